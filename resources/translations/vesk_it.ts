<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CLiveLib</name>
    <message>
        <location filename="../../control/clivefiles.cpp" line="+232" />
        <source>The recording could not keep up with the audio: %1 ms were lost.</source>
        <translation>La registrazione non ha tenuto il passo con l'audio: persi %1 ms.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>The recording could not be written completely to %1.</source>
        <translation>Non è stato possibile scrivere la registrazione per intero in %1.</translation>
    </message>
    <message>
        <location line="+39" />
        <source>Mic off</source>
        <translation>Microfono spento</translation>
    </message>
    <message>
        <location line="+94" />
        <source>You can not call yourself</source>
        <translation>Non puoi chiamare te stesso</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../control/clivelib_tick.cpp" line="+467" />
        <source>No Codec format set.
It's set at "Follow Caller"</source>
        <translation>Nessun formato codec impostato.
È impostato su "Segui il chiamante".</translation>
    </message>
    <message>
        <location line="+94" />
        <source>Nothing was recorded: Record was stopped before any audio arrived.</source>
        <translation>Non è stato registrato nulla: la registrazione è stata fermata prima che arrivasse l'audio.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Nothing was recorded: the microphone was off while Record was on, and a recording takes audio only while the microphone is on.</source>
        <translation>Non è stato registrato nulla: il microfono era spento mentre la registrazione era attiva, e una registrazione prende l'audio solo a microfono acceso.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The empty recording %1 was removed.</source>
        <translation>La registrazione vuota %1 è stata rimossa.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The empty recordings %1 and %2 were removed.</source>
        <translation>Le registrazioni vuote %1 e %2 sono state rimosse.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Nothing of the return audio was recorded: none reached the recording while Record was on.</source>
        <translation>Non è stato registrato nulla dell'audio di ritorno: non ne è arrivato alla registrazione mentre la registrazione era attiva.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The empty recording %1 was removed; %2 keeps the sent audio.</source>
        <translation>La registrazione vuota %1 è stata rimossa; %2 conserva l'audio inviato.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Nothing of the sent audio was recorded: none reached the recording while Record was on.</source>
        <translation>Non è stato registrato nulla dell'audio inviato: non ne è arrivato alla registrazione mentre la registrazione era attiva.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The empty recording %1 was removed; %2 keeps the return audio.</source>
        <translation>La registrazione vuota %1 è stata rimossa; %2 conserva l'audio di ritorno.</translation>
    </message>
    <message>
        <location line="+158" />
        <source>Record is on, but nothing is recorded while the microphone is off.
The recording begins when the microphone is switched on.</source>
        <translation>La registrazione è attiva, ma non si registra nulla finché il microfono è spento.
La registrazione inizia quando si accende il microfono.</translation>
    </message>
    <message>
        <location line="+62" />
        <source>no size info</source>
        <translation>dimensione sconosciuta</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Free</source>
        <translation>Libero</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Remaining</source>
        <translation>Rimanente</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Disk space reached lower limit of %1m</source>
        <translation>Lo spazio su disco ha raggiunto il limite minimo di %1m</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <location line="+161" />
        <source>The part of it to play lies past the end of the file.</source>
        <translation>La parte da riprodurre si trova oltre la fine del file.</translation>
    </message>
    <message>
        <location line="+19" />
        <source>No file to play is chosen.
Please choose a file to play first.</source>
        <translation>Nessun file da riprodurre è stato scelto.
Scegli prima un file da riprodurre.</translation>
    </message>
    <message>
        <location line="+69" />
        <source>The clip could not be started.</source>
        <translation>Impossibile avviare il clip.</translation>
    </message>
    <message>
        <location line="+24" />
        <source>The clip could not be started: the sound could not be set up for the chosen station.
Please check its channels and sample rate.</source>
        <translation>Impossibile avviare il clip: non è stato possibile configurare l'audio per la stazione scelta.
Controllare i canali e la frequenza di campionamento.</translation>
    </message>
    <message>
        <location line="-114" />
        <source>It holds no audio this program can play.</source>
        <translation>Non contiene audio che questo programma possa riprodurre.</translation>
    </message>
    <message>
        <location line="+219" />
        <source>Another file is being imported. Import this one when it is done.</source>
        <translation>È in corso l'importazione di un altro file. Importa questo quando è terminata.</translation>
    </message>
    <message>
        <location line="+24" />
        <source>The WAV file holds audio this program cannot play (channels: %1, bits: %2, rate: %3 Hz, format: %4).</source>
        <translation>Il file WAV contiene audio che questo programma non può riprodurre (canali: %1, bit: %2, frequenza: %3 Hz, formato: %4).</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+44" />
        <source>The file holds no audio this program can import.</source>
        <translation>Il file non contiene audio che questo programma possa importare.</translation>
    </message>
    <message>
        <location line="-42" />
        <source>The WAV file is not finished: its header does not agree with its length.</source>
        <translation>Il file WAV non è completo: la sua intestazione non corrisponde alla sua lunghezza.</translation>
    </message>
    <message>
        <location line="+28" />
        <location line="+15" />
        <source>The recording folder %1 cannot be written: %2</source>
        <translation>Impossibile scrivere nella cartella delle registrazioni %1: %2</translation>
    </message>
    <message>
        <location line="-4" />
        <source>The file cannot be read.</source>
        <translation>Impossibile leggere il file.</translation>
    </message>
    <message>
        <location line="+67" />
        <source>Mixed mono/stereo</source>
        <translation>Mono/stereo misti</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Playlist contains mono and stereo files. Do you want to render to a mono or stereo file ?</source>
        <translation>La playlist contiene file mono e stereo. Vuoi creare un file mono o stereo?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <location filename="../../control/clivelib.cpp" line="+530" />
        <source>Can not start audio Input. Maybe busy?
Please check also the sample-rate or connections.
Input: %1</source>
        <translation>Impossibile avviare l'ingresso audio. Occupato?
Controlla anche la frequenza di campionamento o i collegamenti.
Ingresso: %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Can not start audio Output. Maybe busy?
Please check also the sample-rate or connections.
Output: %2</source>
        <translation>Impossibile avviare l'uscita audio. Occupata?
Controlla anche la frequenza di campionamento o i collegamenti.
Uscita: %2</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Can not start audio I/O.
Please check the sample-rate or connections.
Input: %1
Output: %2</source>
        <translation>Impossibile avviare l'I/O audio.
Controlla la frequenza di campionamento o i collegamenti.
Ingresso: %1
Uscita: %2</translation>
    </message>
    <message>
        <location line="+127" />
        <source>The clip was stopped: the sound could not be set up for the chosen station.
Please check its channels and sample rate.</source>
        <translation>Il clip è stato fermato: non è stato possibile configurare l'audio per la stazione scelta.
Controllare i canali e la frequenza di campionamento.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="+85" />
        <source>A connection is being set up. Please wait.</source>
        <translation>Connessione in corso. Attendere.</translation>
    </message>
    <message>
        <location line="+30" />
        <source>The codec of station %1 is not supported by this version.
Please choose another codec for this station.</source>
        <translation>Il codec della stazione %1 non è supportato da questa versione.
Scegli un altro codec per questa stazione.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>SRT connections are not available in this version.
Station: %1</source>
        <translation>Le connessioni SRT non sono disponibili in questa versione.
Stazione: %1</translation>
    </message>
    <message>
        <location line="+44" />
        <location line="+27" />
        <source>Can not find server: </source>
        <translation>Server non trovato: </translation>
    </message>
    <message>
        <location line="-25" />
        <source>No free local port for the connection.</source>
        <translation>Nessuna porta locale libera per la connessione.</translation>
    </message>
    <message>
        <location line="+13" />
        <source>&lt;p&gt;The server address &lt;b&gt;%1&lt;/b&gt; names only a port.&lt;/p&gt;&lt;p&gt;Listening as an RTP server is not available in this version.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L'indirizzo del server &lt;b&gt;%1&lt;/b&gt; indica solo una porta.&lt;/p&gt;&lt;p&gt;L'ascolto come server RTP non è disponibile in questa versione.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+23" />
        <source>Can not find any free server
Please try again later?</source>
        <translation>Nessun server libero trovato
Riprova più tardi.</translation>
    </message>
    <message>
        <location line="+24" />
        <source>No free local port for the connection (ports %1 to %2 are taken).</source>
        <translation>Nessuna porta locale libera per la connessione (le porte da %1 a %2 sono occupate).</translation>
    </message>
    <message>
        <location line="+11" />
        <location line="+53" />
        <source>No free local port for the connection from port %1 on.</source>
        <translation>Nessuna porta locale libera per la connessione a partire dalla porta %1.</translation>
    </message>
    <message>
        <location line="-40" />
        <source>Can not join multicast group </source>
        <translation>Impossibile unirsi al gruppo multicast </translation>
    </message>
    <message>
        <location line="+327" />
        <source>The %1 encoder can not be opened: %2.
Please choose another codec for station %3.</source>
        <translation>Impossibile aprire l'encoder %1: %2.
Scegli un altro codec per la stazione %3.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Codec busy.</source>
        <translation>Codec occupato.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Codec refused.</source>
        <translation>Codec rifiutato.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No response from server: </source>
        <translation>Nessuna risposta dal server: </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Can not Register to SIP server.
Username or password wrong ?</source>
        <translation>Impossibile registrarsi sul server SIP.
Nome utente o password errati?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No answer.</source>
        <translation>Nessuna risposta.</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+17" />
        <source>Connect error: </source>
        <translation>Errore di connessione: </translation>
    </message>
    <message>
        <location line="-12" />
        <source>The codec of %1 can not be streamed to a streaming server.
Please choose one of these codecs for this station: %2</source>
        <translation>Il codec di %1 non può essere trasmesso a un server di streaming.
Scegliere uno di questi codec per questa stazione: %2</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Unsupported settings.</source>
        <translation>Impostazioni non supportate.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Error in metadata.</source>
        <translation>Errore nei metadati.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Not enough memory.</source>
        <translation>Memoria insufficiente.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Can not logon to: </source>
        <translation>Impossibile accedere a: </translation>
    </message>
    <message>
        <location line="+0" />
        <source>
Error nr:</source>
        <translation>
Errore n.:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Wrong parameter in server settings.</source>
        <translation>Parametro errato nelle impostazioni del server.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_tick.cpp" line="-344" />
        <source>Sending %2: the caller's %1 can not be sent.</source>
        <translation>Invio in %2: il %1 del chiamante non può essere inviato.</translation>
    </message>
    <message>
        <location line="+316" />
        <source>On hold: %1 has put the call on hold.</source>
        <translation>In attesa: %1 ha messo la chiamata in attesa.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Listening only: %1 takes no audio from here.</source>
        <translation>Solo ascolto: %1 non riceve audio da qui.</translation>
    </message>
    <message>
        <location line="+16" />
        <source>A call from %1 was refused: it offers only %2, which this version can not send.</source>
        <translation>Una chiamata da %1 è stata rifiutata: offre solo %2, che questa versione non può inviare.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>A call from %1 was refused: it offers no audio this version can use.</source>
        <translation>Una chiamata da %1 è stata rifiutata: non offre audio utilizzabile da questa versione.</translation>
    </message>
    <message>
        <location line="-6" />
        <source>A call from %1 was refused: its offer has more than %2 media lines, more than this version can answer.</source>
        <translation>Una chiamata da %1 è stata rifiutata: la sua offerta ha più di %2 righe di media, più di quante questa versione possa rispondere.</translation>
    </message>
</context>
<context>
    <name>ChooseURL</name>
    <message>
        <location filename="../../stations/chooseurl.ui" line="+9" />
        <source>Add phonebook from a URL</source>
        <translation>Aggiungi rubrica da un URL</translation>
    </message>
    <message>
        <location line="+24" />
        <location line="+3" />
        <source>url</source>
        <translation>URL</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ConfigSource</name>
    <message>
        <location filename="../../settings/configsource.cpp" line="+84" />
        <location line="+77" />
        <source>The configuration is larger than %1 KiB.</source>
        <translation>La configurazione supera %1 KiB.</translation>
    </message>
    <message>
        <location line="-71" />
        <source>The configuration is not valid UTF-8 text.</source>
        <translation>La configurazione non è testo UTF-8 valido.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>The configuration is not valid JSON (%1 at byte %2).</source>
        <translation>La configurazione non è JSON valido (%1 al byte %2).</translation>
    </message>
    <message>
        <location line="+6" />
        <source>The configuration is not one JSON object.</source>
        <translation>La configurazione non è un singolo oggetto JSON.</translation>
    </message>
    <message>
        <location line="+25" />
        <source>"Options/ConfigURL" is neither an https address nor a file.</source>
        <translation>"Options/ConfigURL" non è né un indirizzo https né un file.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>The file %1 can not be read.</source>
        <translation>Impossibile leggere il file %1.</translation>
    </message>
    <message>
        <location line="+30" />
        <source>the server answered %1</source>
        <translation>il server ha risposto %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>no answer, or a redirect that does not stay on https</source>
        <translation>nessuna risposta, o un reindirizzamento che non resta su https</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The configuration could not be fetched (%1).</source>
        <translation>Impossibile scaricare la configurazione (%1).</translation>
    </message>
</context>
<context>
    <name>Edit</name>
    <message>
        <location filename="../../media/edit.ui" line="+6" />
        <source>VESK EDIT</source>
        <translation>VESK EDIT</translation>
    </message>
    <message>
        <location line="+1" />
        <location filename="../../media/edit.cpp" line="+243" />
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../media/edit.cpp" line="-5" />
        <location filename="../../media/edit_files.cpp" line="+410" />
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../media/edit.cpp" line="+3" />
        <location filename="../../media/edit_render.cpp" line="+364" />
        <source>Create playlist</source>
        <translation>Crea playlist</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../media/edit.cpp" line="+13" />
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../media/edit.cpp" line="+1" />
        <source>OMT</source>
        <translation>OMT</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../media/edit.cpp" line="+1" />
        <source>FT</source>
        <translation>FT</translation>
    </message>
    <message>
        <location line="+2" />
        <source>zade!</source>
        <translation>zade!</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../media/edit.cpp" line="+2" />
        <location filename="../../media/edit_delete.cpp" line="+380" />
        <location filename="../../media/edit_render.cpp" line="+13" />
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Render...</source>
        <translation>Renderizza...</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../media/edit.cpp" line="-8" />
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <location line="+0" />
        <source>delete</source>
        <translation>elimina</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../media/edit.cpp" line="-11" />
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../media/edit.cpp" line="-10" />
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../media/edit.cpp" line="+2" />
        <source>Publish</source>
        <translation>Pubblica</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../media/edit.cpp" line="-1" />
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+1" />
        <source>file list</source>
        <translation>elenco file</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Adjust level in dB</source>
        <translation>Regola il livello in dB</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&lt;a href="level=0"&gt;Level&lt;/a&gt;&lt;br&gt;0 dB</source>
        <translation>&lt;a href="level=0"&gt;Livello&lt;/a&gt;&lt;br&gt;0 dB</translation>
    </message>
    <message>
        <location line="+7" />
        <source>zoom less</source>
        <translation>riduci zoom</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditZoomOut);</source>
        <translation>image: url(:/EditZoomOut);</translation>
    </message>
    <message>
        <location line="+10" />
        <source>zoom more</source>
        <translation>aumenta zoom</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditZoomIn);</source>
        <translation>image: url(:/EditZoomIn);</translation>
    </message>
    <message>
        <location line="+12" />
        <source>rewind</source>
        <translation>riavvolgi</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditRew);</source>
        <translation>image: url(:/EditRew);</translation>
    </message>
    <message>
        <location line="+2" />
        <source>stop</source>
        <translation>stop</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditStop);</source>
        <translation>image: url(:/EditStop);</translation>
    </message>
    <message>
        <location line="+2" />
        <source>play</source>
        <translation>riproduci</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditPlay);</source>
        <translation>image: url(:/EditPlay);</translation>
    </message>
    <message>
        <location line="+2" />
        <source>fast forward</source>
        <translation>avanti veloce</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditFFwd);</source>
        <translation>image: url(:/EditFFwd);</translation>
    </message>
    <message>
        <location line="+2" />
        <source>previous</source>
        <translation>precedente</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditPrevious);</source>
        <translation>image: url(:/EditPrevious);</translation>
    </message>
    <message>
        <location line="+2" />
        <source>kick back</source>
        <translation>salto indietro</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditKickBack);</source>
        <translation>image: url(:/EditKickBack);</translation>
    </message>
    <message>
        <location line="+2" />
        <source>set start</source>
        <translation>imposta inizio</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditSetStart);</source>
        <translation>image: url(:/EditSetStart);</translation>
    </message>
    <message>
        <location line="+2" />
        <source>set end</source>
        <translation>imposta fine</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditSetEnd);</source>
        <translation>image: url(:/EditSetEnd);</translation>
    </message>
    <message>
        <location line="+2" />
        <source>kick forward</source>
        <translation>salto avanti</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditKickFwd);</source>
        <translation>image: url(:/EditKickFwd);</translation>
    </message>
    <message>
        <location line="+2" />
        <source>next</source>
        <translation>successivo</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditNext);</source>
        <translation>image: url(:/EditNext);</translation>
    </message>
    <message>
        <location filename="../../media/edit.cpp" line="+7" />
        <source>Open ...</source>
        <translation>Apri...</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Save as...</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Delete file</source>
        <translation>Elimina file</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Accept</source>
        <translation>Accetta</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fade In</source>
        <translation>Dissolvenza in entrata</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fade Out</source>
        <translation>Dissolvenza in uscita</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Insert</source>
        <translation>Inserisci</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Crop</source>
        <translation>Ritaglia</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+173" />
        <location line="+8" />
        <source>Revert</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <location line="-181" />
        <source>to original file</source>
        <translation>il file originale</translation>
    </message>
    <message>
        <location line="+1" />
        <location filename="../../media/edit_render.cpp" line="-142" />
        <source>Render</source>
        <translation>Renderizza</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Daveve</source>
        <translation>Daveve</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Undo (%1)</source>
        <translation>Annulla (%1)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Redo (%1)</source>
        <translation>Ripeti (%1)</translation>
    </message>
    <message>
        <location line="+129" />
        <source>The edited file keeps its edits and their history.</source>
        <translation>Il file modificato conserva le sue modifiche e la loro cronologia.</translation>
    </message>
    <message numerus="yes">
        <location line="+10" />
        <source>Revert to the original file?
The %n edit(s) made since the file was opened will be lost; Undo can not bring them back.</source>
        <translation>
            <numerusform>Tornare al file originale?
%n modifica fatta dall'apertura del file andrà persa; Annulla non potrà recuperarla.</numerusform>
            <numerusform>Tornare al file originale?
Le %n modifiche fatte dall'apertura del file andranno perse; Annulla non potrà recuperarle.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../media/edit_delete.cpp" line="-191" />
        <location line="+21" />
        <source>Restore edited file</source>
        <translation>Ripristina il file modificato</translation>
    </message>
    <message>
        <location line="-41" />
        <source>The editor was not closed while it edited
%1
Restore the file as it was before those edits ?</source>
        <translation>L'editor non è stato chiuso mentre modificava
%1
Ripristinare il file com'era prima di quelle modifiche?</translation>
    </message>
    <message>
        <location filename="../../media/edit.cpp" line="-15" />
        <location filename="../../media/edit_delete.cpp" line="+42" />
        <location filename="../../media/edit_files.cpp" line="+195" />
        <location filename="../../media/edit_render.cpp" line="-57" />
        <source>%1 could not be written.
%2</source>
        <translation>Impossibile scrivere %1.
%2</translation>
    </message>
    <message>
        <location filename="../../media/edit_delete.cpp" line="-46" />
        <source>The editor was not closed while it edited
%1
The file was changed on %2, after its copy was kept: restoring the copy loses that later work, and Undo can not bring it back.
Restore the file as it was before those edits ?</source>
        <translation>L'editor non è stato chiuso mentre modificava
%1
Il file è stato modificato il %2, dopo che ne era stata conservata la copia: ripristinando la copia quel lavoro successivo va perso e Annulla non potrà recuperarlo.
Ripristinare il file com'era prima di quelle modifiche?</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Copy %1 of the %2 copies kept of this file, the newest first: it holds the file as it was before the edits of %3. The copy restored last is the one the file keeps.</source>
        <translation>Copia %1 delle %2 copie conservate di questo file, la più recente per prima: contiene il file com'era prima delle modifiche del %3. La copia ripristinata per ultima è quella che il file conserva.</translation>
    </message>
    <message>
        <location line="+172" />
        <source>This file is referred to by 1 other file.
Delete both files ?</source>
        <translation>1 altro file fa riferimento a questo file.
Eliminare entrambi i file?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This file is referred to by %1 other files.
Delete all files ?</source>
        <translation>%1 altri file fanno riferimento a questo file.
Eliminare tutti i file?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>File referral</source>
        <translation>Riferimento al file</translation>
    </message>
    <message>
        <location filename="../../media/edit_files.cpp" line="-257" />
        <location line="+3" />
        <source>New Name</source>
        <translation>Nuovo nome</translation>
    </message>
    <message>
        <location line="-2" />
        <source>Rename the playlist item</source>
        <translation>Rinomina la voce della playlist</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Rename the file</source>
        <translation>Rinomina il file</translation>
    </message>
    <message>
        <location line="+59" />
        <source>%1 could not be renamed to %2.
%3</source>
        <translation>Impossibile rinominare %1 in %2.
%3</translation>
    </message>
    <message>
        <location line="+162" />
        <location filename="../../media/edit_render.cpp" line="+36" />
        <location line="+27" />
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Create a new playlist starting with </source>
        <translation>Crea una nuova playlist che inizia con </translation>
    </message>
    <message>
        <location line="+30" />
        <source>Playlist not saved</source>
        <translation>Playlist non salvata</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The editor keeps the change; the next change of the playlist that can be written saves it too.</source>
        <translation>L'editor conserva la modifica; la prossima modifica della playlist che si potrà scrivere la salverà insieme.</translation>
    </message>
    <message>
        <location filename="../../media/edit_import.cpp" line="+18" />
        <source>Import file</source>
        <translation>Importa file</translation>
    </message>
    <message>
        <location line="+1" />
        <source>All supported files (*.wav *.mp2 *.mp3 *.mus *.bwf *.lpl);;Audio files (*.wav *.mp2 *.mp3 *.mus *.bwf);;Playlist (*.lpl)</source>
        <translation>Tutti i file supportati (*.wav *.mp2 *.mp3 *.mus *.bwf *.lpl);;File audio (*.wav *.mp2 *.mp3 *.mus *.bwf);;Playlist (*.lpl)</translation>
    </message>
    <message>
        <location filename="../../media/edit_ops.cpp" line="+188" />
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This file is being recorded. It can be edited when the recording has ended.</source>
        <translation>Questo file è in registrazione. Potrà essere modificato al termine della registrazione.</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Not enough disk space</source>
        <translation>Spazio su disco insufficiente</translation>
    </message>
    <message>
        <location line="+1" />
        <source>There is not enough free disk space for this edit. The file was not changed.</source>
        <translation>Non c'è abbastanza spazio libero su disco per questa modifica. Il file non è stato modificato.</translation>
    </message>
    <message>
        <location line="+280" />
        <source>Adjust level
%1 dB</source>
        <translation>Regola livello
%1 dB</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Level&lt;br&gt;&lt;a href="level=0"&gt;&lt;span style=" text-decoration: none; color:#0000ff;"&gt;%1 dB&lt;/span&gt;&lt;/a&gt;</source>
        <translation>Livello&lt;br&gt;&lt;a href="level=0"&gt;&lt;span style=" text-decoration: none; color:#0000ff;"&gt;%1 dB&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Level
%1 dB</source>
        <translation>Livello
%1 dB</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Action needed</source>
        <translation>Azione necessaria</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You have not applied the level-change yet</source>
        <translation>Non hai ancora applicato la modifica del livello</translation>
    </message>
    <message>
        <location filename="../../media/edit_render.cpp" line="-69" />
        <source>The audio could not be read or converted.</source>
        <translation>Impossibile leggere o convertire l'audio.</translation>
    </message>
    <message>
        <location line="+29" />
        <location line="+61" />
        <source>File exists</source>
        <translation>Il file esiste</translation>
    </message>
    <message>
        <location line="-60" />
        <source>Use </source>
        <translation>Usare </translation>
    </message>
    <message>
        <location line="+0" />
        <source> instead ?</source>
        <translation> invece?</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Save the selected area to a new uncompressed wave file.</source>
        <translation>Salva l'area selezionata in un nuovo file WAV non compresso.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Save the whole playlist to a new uncompressed wave file.</source>
        <translation>Salva l'intera playlist in un nuovo file WAV non compresso.</translation>
    </message>
    <message>
        <location line="+29" />
        <source>Save the edited file to new file.</source>
        <translation>Salva il file modificato in un nuovo file.</translation>
    </message>
    <message>
        <location line="+20" />
        <source>File Exists, Overwrite ?</source>
        <translation>Il file esiste, sovrascrivere?</translation>
    </message>
    <message>
        <location line="+34" />
        <source>%1 was not saved: the edited file could not be returned to its original.</source>
        <translation>%1 non è stato salvato: il file modificato non ha potuto tornare all'originale.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 was saved, but the edited file could not be returned to its original.</source>
        <translation>%1 è stato salvato, ma il file modificato non ha potuto tornare all'originale.</translation>
    </message>
    <message>
        <location line="-42" />
        <location line="+22" />
        <location line="+6" />
        <location line="+15" />
        <source>File error</source>
        <translation>Errore del file</translation>
    </message>
    <message>
        <location line="-21" />
        <source>A recording is being written into this file.</source>
        <translation>In questo file si sta scrivendo una registrazione.</translation>
    </message>
    <message>
        <location filename="../../media/edit.cpp" line="-53" />
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <location line="+12" />
        <location filename="../../media/edit_render.cpp" line="-22" />
        <source>%1 could not be read.
%2</source>
        <translation>Impossibile leggere %1.
%2</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+26" />
        <source>The copy kept in the editor's work folder %1 could not be read.
%2</source>
        <translation>Impossibile leggere la copia conservata nella cartella di lavoro dell'editor %1.
%2</translation>
    </message>
    <message>
        <location line="-21" />
        <location filename="../../media/edit_delete.cpp" line="+28" />
        <source>The editor's work folder %1 could not be written.
%2</source>
        <translation>Impossibile scrivere nella cartella di lavoro dell'editor %1.
%2</translation>
    </message>
</context>
<context>
    <name>HandedArgument</name>
    <message>
        <location filename="../../app/handedargument.cpp" line="+58" />
        <source>The file was named relative to a folder that no longer exists.</source>
        <translation>Il file è stato indicato rispetto a una cartella che non esiste più.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The file was named relative to a folder whose path cannot be read.</source>
        <translation>Il file è stato indicato rispetto a una cartella il cui percorso non può essere letto.</translation>
    </message>
</context>
<context>
    <name>ImportFile</name>
    <message>
        <location filename="../../media/importfile.ui" line="+9" />
        <location filename="../../media/importfile.cpp" line="+57" />
        <source>Audio file import</source>
        <translation>Importa file audio</translation>
    </message>
    <message>
        <location line="+22" />
        <source>What do you want to do ?</source>
        <translation>Cosa vuoi fare?</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Import to Recordings</source>
        <translation>Importa nelle registrazioni</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Import for FT</source>
        <translation>Importa per FT</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../../media/importfile.cpp" line="+0" />
        <source>File import</source>
        <translation>Importa file</translation>
    </message>
    <message>
        <location line="+63" />
        <source>The file could not be imported:</source>
        <translation>Impossibile importare il file:</translation>
    </message>
</context>
<context>
    <name>KeyCommands</name>
    <message>
        <location filename="../../app/keycommands.ui" line="+9" />
        <source>Keyboard shortcuts</source>
        <translation>Scorciatoie da tastiera</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <location filename="../../app/keycommands.cpp" line="+106" />
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play/Pause</source>
        <translation>Riproduci/Pausa</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play/Stop</source>
        <translation>Riproduci/Stop</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mic</source>
        <translation>Micro</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Record</source>
        <translation>Registra</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mic Volume up</source>
        <translation>Volume micro su</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mic Volume down</source>
        <translation>Volume micro giù</translation>
    </message>
    <message>
        <location line="+1" />
        <source>HP Volume up</source>
        <translation>Volume cuffie su</translation>
    </message>
    <message>
        <location line="+1" />
        <source>HP Volume down</source>
        <translation>Volume cuffie giù</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play Volume up</source>
        <translation>Volume riproduzione su</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play Volume down</source>
        <translation>Volume riproduzione giù</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Recordings list</source>
        <translation>Elenco registrazioni</translation>
    </message>
    <message>
        <location line="+83" />
        <source>Space-bar</source>
        <translation>Barra spaziatrice</translation>
    </message>
    <message>
        <location line="+149" />
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <location line="-218" />
        <location line="+156" />
        <source>Type in key. Combine with Ctrl or Alt.</source>
        <translation>Premi un tasto. Combinalo con Ctrl o Alt.</translation>
    </message>
</context>
<context>
    <name>KeyName</name>
    <message>
        <location line="-260" />
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Return</source>
        <translation>Invio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Insert</source>
        <translation>Ins</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Delete</source>
        <translation>Canc</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <location line="+1" />
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Page up</source>
        <translation>Pag su</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Page down</source>
        <translation>Pag giù</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Volume down</source>
        <translation>Abbassa volume</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Volume up</source>
        <translation>Alza volume</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Media play</source>
        <translation>Media riproduci</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Media stop</source>
        <translation>Media stop</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Media previous</source>
        <translation>Media precedente</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Media next</source>
        <translation>Media successivo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Media record</source>
        <translation>Media registra</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Media pause</source>
        <translation>Media pausa</translation>
    </message>
</context>
<context>
    <name>LevelMeter</name>
    <message>
        <location filename="../../app/levelmeter.cpp" line="+130" />
        <source>Frames dropped before sending: %1</source>
        <translation>Frame scartati prima dell'invio: %1</translation>
    </message>
</context>
<context>
    <name>LiveBase</name>
    <message>
        <location filename="../../app/livebase.cpp" line="+252" />
        <source>Button Guard</source>
        <translation>Protezione pulsanti</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This will stop the Live Stream.

Disconnect ?</source>
        <translation>Questo fermerà il flusso live.

Disconnettere?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Audio Disconnected</source>
        <translation>Audio scollegato</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The used audio input device is disconnected</source>
        <translation>Il dispositivo di ingresso audio in uso è scollegato</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The used audio output device is disconnected</source>
        <translation>Il dispositivo di uscita audio in uso è scollegato</translation>
    </message>
    <message>
        <location filename="../../app/livebase_files.cpp" line="+37" />
        <source>Play from... press me</source>
        <translation>Riproduci da... premimi</translation>
    </message>
    <message>
        <location line="+94" />
        <source>Unsupported sample-rate.</source>
        <translation>Frequenza di campionamento non supportata.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Only 16, 24 or 32-bit files allowed.</source>
        <translation>Sono ammessi solo file a 16, 24 o 32 bit.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>File error %1</source>
        <translation>Errore del file %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Unsupported data Format %1</source>
        <translation>Formato dati %1 non supportato</translation>
    </message>
    <message>
        <location line="-19" />
        <source>Can not load playlist</source>
        <translation>Impossibile caricare la playlist</translation>
    </message>
    <message>
        <location line="+33" />
        <source>The play list names a file that cannot be opened:
%1
%2</source>
        <translation>La playlist nomina un file che non si può aprire:
%1
%2</translation>
    </message>
    <message>
        <location line="+3" />
        <source>At least one file has %1</source>
        <translation>Almeno un file ha %1</translation>
    </message>
    <message>
        <location line="-8" />
        <source>Maybe a referred file doesn't exist?</source>
        <translation>Forse un file indicato non esiste?</translation>
    </message>
    <message>
        <location line="-26" />
        <source>Can not load file</source>
        <translation>Impossibile caricare il file</translation>
    </message>
</context>
<context>
    <name>LiveWindow</name>
    <message>
        <location filename="../../app/livewindow.ui" line="+9" />
        <source>Vesk Live</source>
        <translation>Vesk Live</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Select a station...</source>
        <translation>Seleziona una stazione...</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Invite guests via email</source>
        <translation>Invita ospiti via e-mail</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Record to... press me</source>
        <translation>Registra su... premimi</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../../app/livewindow.cpp" line="+887" />
        <source>Choose file to record to...</source>
        <translation>Scegli file di registrazione...</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Play from... press me</source>
        <translation>Riproduci da... premimi</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Open file for playing...</source>
        <translation>Apri file da riprodurre...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Mute Bell</source>
        <translation>Silenzia suoneria</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Headphone level</source>
        <translation>Livello cuffie</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Headphone Mute/Unmute</source>
        <translation>Silenzia/riattiva cuffie</translation>
    </message>
    <message>
        <location line="+0" />
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Talk Back</source>
        <translation>Talkback</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Dial Pad</source>
        <translation>Tastierino</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Mic level</source>
        <translation>Livello micro</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../../app/livewindow.cpp" line="-141" />
        <source>Switch Cue On/Off</source>
        <translation>Cue on/off</translation>
    </message>
    <message>
        <location filename="../../app/livewindow.cpp" line="-303" />
        <source>Pincode incorrect</source>
        <translation>PIN errato</translation>
    </message>
    <message>
        <location line="+6" />
        <location line="+43" />
        <source>Transmit warning</source>
        <translation>Avviso di trasmissione</translation>
    </message>
    <message>
        <location line="-42" />
        <location line="+43" />
        <source>There is no codec destination set.
Waiting for a call...</source>
        <translation>Nessuna destinazione codec impostata.
In attesa di una chiamata...</translation>
    </message>
    <message>
        <location line="-39" />
        <location filename="../../app/livewindow_status.cpp" line="+36" />
        <location line="+119" />
        <location line="+59" />
        <source>Connect error</source>
        <translation>Errore di connessione</translation>
    </message>
    <message>
        <location line="+41" />
        <source>Mic error</source>
        <translation>Errore micro</translation>
    </message>
    <message>
        <location line="+48" />
        <source>Record error</source>
        <translation>Errore di registrazione</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <location line="+63" />
        <source>Play error</source>
        <translation>Errore di riproduzione</translation>
    </message>
    <message>
        <location line="+74" />
        <source>Mic level
-8 dB</source>
        <translation>Livello micro
-8 dB</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Mic level
%1 dB</source>
        <translation>Livello micro
%1 dB</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Headphone level
%1 dB</source>
        <translation>Livello cuffie
%1 dB</translation>
    </message>
    <message>
        <location line="+41" />
        <source>Mic Mute On/Off</source>
        <translation>Micro muto sì/no</translation>
    </message>
    <message>
        <location line="+127" />
        <source>Open file for playing</source>
        <translation>Apri file da riprodurre</translation>
    </message>
    <message>
        <location line="+1" />
        <source>All supported files (*.wav *.bwf *.lpl);;Audio files (*.wav *.bwf);;Playlist (*.lpl)</source>
        <translation>Tutti i file supportati (*.wav *.bwf *.lpl);;File audio (*.wav *.bwf);;Playlist (*.lpl)</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Project Name</source>
        <translation>Nome del progetto</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Construct a name for your new recordings:</source>
        <translation>Componi un nome per le nuove registrazioni:</translation>
    </message>
    <message>
        <location filename="../../app/livewindow_status.cpp" line="-170" />
        <source>Tried to call </source>
        <translation>Tentata chiamata a </translation>
    </message>
    <message>
        <location line="+20" />
        <source>Incoming call from: </source>
        <translation>Chiamata in arrivo da: </translation>
    </message>
    <message>
        <location line="+8" />
        <source>Wrong user name or password.</source>
        <translation>Nome utente o password errati.</translation>
    </message>
    <message>
        <location line="+13" />
        <source>No answer</source>
        <translation>Nessuna risposta</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Can not connect to:
</source>
        <translation>Impossibile connettersi a:
</translation>
    </message>
    <message>
        <location line="+3" />
        <source>
But that user is not online.</source>
        <translation>
Ma quell'utente non è in linea.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>
But that user cancelled the call.</source>
        <translation>
Ma quell'utente ha annullato la chiamata.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>
But that user is busy.</source>
        <translation>
Ma quell'utente è occupato.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>
But that user refused the requested format.</source>
        <translation>
Ma quell'utente ha rifiutato il formato richiesto.</translation>
    </message>
    <message>
        <location line="+13" />
        <source>
But that user does not seem to exist.</source>
        <translation>
Ma quell'utente non sembra esistere.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Call refused by SIP server.
Maybe you're not registered ?</source>
        <translation>Chiamata rifiutata dal server SIP.
Forse non sei registrato?</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Malformed response received.</source>
        <translation>Ricevuta una risposta non valida.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>SIP Server down.</source>
        <translation>Server SIP non disponibile.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Time out.
No input stream anymore.</source>
        <translation>Tempo scaduto.
Nessun flusso in ingresso.</translation>
    </message>
    <message>
        <location line="+14" />
        <source>! No Audio clock from Audioinput !&lt;br&gt;Check Digital Input</source>
        <translation>! Nessun clock audio dall'ingresso audio !&lt;br&gt;Controlla l'ingresso digitale</translation>
    </message>
    <message>
        <location line="+11" />
        <source>SIP registering...</source>
        <translation>Registrazione SIP...</translation>
    </message>
    <message>
        <location line="+15" />
        <source>SIP Server not known,</source>
        <translation>Server SIP sconosciuto,</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Can not register.
Maybe username or password wrong ?</source>
        <translation>Impossibile registrarsi.
Forse nome utente o password errati?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../app/mainwindow.ui" line="+8" />
        <source>VESK Kordanel</source>
        <translation>VESK Kordanel</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Open file for playing...</source>
        <translation>Apri file da riprodurre...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Choose file to record to...</source>
        <translation>Scegli file di registrazione...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Select a station...</source>
        <translation>Seleziona una stazione...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <location line="+3" />
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location line="+5" />
        <source>From a file</source>
        <translation>Da un file</translation>
    </message>
    <message>
        <location line="+3" />
        <source>From a URL</source>
        <translation>Da un URL</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Select audio I/O...</source>
        <translation>Seleziona I/O audio...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Add Station...</source>
        <translation>Aggiungi stazione...</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Options...</source>
        <translation>Opzioni...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Audio Editor</source>
        <translation>Editor audio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <location line="+3" />
        <source>OMT</source>
        <translation>OMT</translation>
    </message>
    <message>
        <location line="+1" />
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <location line="+3" />
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <location line="+1" />
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <location line="+5" />
        <source>available</source>
        <translation>disponibile</translation>
    </message>
    <message>
        <location line="+4" />
        <source>away</source>
        <translation>assente</translation>
    </message>
    <message>
        <location line="+4" />
        <source>on the phone</source>
        <translation>al telefono</translation>
    </message>
    <message>
        <location line="+4" />
        <source>busy</source>
        <translation>occupato</translation>
    </message>
    <message>
        <location line="+4" />
        <source>offline</source>
        <translation>non in linea</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Daveve</source>
        <translation>Daveve</translation>
    </message>
    <message>
        <location line="+3" />
        <source>FT</source>
        <translation>FT</translation>
    </message>
    <message>
        <location line="+1" />
        <source>File Transfer</source>
        <translation>Trasferimento file</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+10" />
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <location line="-7" />
        <source>Select video ...</source>
        <translation>Seleziona video...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Select video</source>
        <translation>Seleziona video</translation>
    </message>
    <message>
        <location line="+1" />
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <location line="+3" />
        <source>STORY</source>
        <translation>STORY</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Story transfer</source>
        <translation>Trasferimento servizi</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Invite guest...</source>
        <translation>Invita ospite...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Invite guest via email</source>
        <translation>Invita un ospite via email</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Mixing console...</source>
        <translation>Mixer...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open Mixing console</source>
        <translation>Apri il mixer</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Guest list</source>
        <translation>Elenco ospiti</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Logging</source>
        <translation>Registro</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Manage ...</source>
        <translation>Gestisci...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open Vantos Manager </source>
        <translation>Apri Vantos Manager </translation>
    </message>
    <message>
        <location line="+3" />
        <source>Answering Machine</source>
        <translation>Segreteria telefonica</translation>
    </message>
    <message>
        <location line="+1" />
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Sound file Player</source>
        <translation>Lettore di file audio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Keyboard shortcuts ...</source>
        <translation>Scorciatoie da tastiera...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Edit keyboard shortcuts</source>
        <translation>Modifica le scorciatoie da tastiera</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="+354" />
        <location filename="../../app/mainwindow_links.cpp" line="+96" />
        <location line="+61" />
        <location line="+7" />
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../../app/mainwindow_links.cpp" line="-68" />
        <source>Add Phonebook</source>
        <translation>Aggiungi rubrica</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Presence</source>
        <translation>Presenza</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Host</source>
        <translation>Conduttore</translation>
    </message>
    <message>
        <location line="+199" />
        <source>Load PhoneBook</source>
        <translation>Carica rubrica</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Phone book loaded successfully</source>
        <translation>Rubrica caricata correttamente</translation>
    </message>
    <message>
        <location line="+84" />
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cannot find %1 Translation Resource</source>
        <translation>Traduzione %1 non trovata</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_options.cpp" line="+51" />
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Due to current system policies,&lt;br&gt;a recording can not be created at this location:&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Please choose a different recording location in Options</source>
        <translation>A causa delle attuali regole di sistema,&lt;br&gt;non è possibile creare una registrazione in questa posizione:&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Scegli un'altra posizione di registrazione nelle Opzioni</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_chooser.cpp" line="+75" />
        <source>Add phonebook from a file</source>
        <translation>Aggiungi rubrica da un file</translation>
    </message>
    <message>
        <location line="+1" />
        <source>csv Files (*.csv)</source>
        <translation>File csv (*.csv)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_backup.cpp" line="+35" />
        <source>Backup data done</source>
        <translation>Backup dei dati completato</translation>
    </message>
    <message>
        <location line="+1" />
        <source>All Data Saved to:
%1</source>
        <translation>Tutti i dati salvati in:
%1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Backup data error</source>
        <translation>Errore nel backup dei dati</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+21" />
        <source>Restore data</source>
        <translation>Ripristina dati</translation>
    </message>
    <message>
        <location line="-20" />
        <source>Are you sure to restore all data from:
%1</source>
        <translation>Ripristinare davvero tutti i dati da:
%1</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Restore data error</source>
        <translation>Errore nel ripristino dei dati</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Restore data done</source>
        <translation>Ripristino dei dati completato</translation>
    </message>
    <message>
        <location line="+1" />
        <source>All Data Restored

Application needs to restart</source>
        <translation>Tutti i dati ripristinati

L'applicazione deve essere riavviata</translation>
    </message>
    <message>
        <location line="+10" />
        <source>The program could not be started again. Please start it yourself.</source>
        <translation>Impossibile riavviare il programma. Avvialo manualmente.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_links.cpp" line="-24" />
        <source>Load as Phonebook: </source>
        <translation>Carica come rubrica: </translation>
    </message>
    <message>
        <location line="+20" />
        <source>This is an address, not a file on this computer.</source>
        <translation>È un indirizzo, non un file di questo computer.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>A phonebook from the web is loaded with %1, "%2", "%3".</source>
        <translation>Una rubrica dal web si carica con %1, "%2", "%3".</translation>
    </message>
    <message>
        <location line="+5" />
        <source>This is a device, a pipe or a socket, not a file.</source>
        <translation>È un dispositivo, una pipe o un socket, non un file.</translation>
    </message>
    <message>
        <location line="+21" />
        <source>The station link was not added.</source>
        <translation>Il link della stazione non è stato aggiunto.</translation>
    </message>
    <message>
        <location line="+15" />
        <source>a recording is running</source>
        <translation>è in corso una registrazione</translation>
    </message>
    <message>
        <location line="+1" />
        <source>a clip is playing</source>
        <translation>è in riproduzione un clip</translation>
    </message>
    <message>
        <location line="+2" />
        <source>a connection is on air</source>
        <translation>un collegamento è in onda</translation>
    </message>
    <message>
        <location line="+8" />
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+38" />
        <source>Station link</source>
        <translation>Link della stazione</translation>
    </message>
    <message>
        <location line="-37" />
        <source>The station link was not added: %1.
It can be opened again once that has ended.</source>
        <translation>Il link della stazione non è stato aggiunto: %1.
Potrà essere riaperto quando sarà terminato.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The file was not opened: %1.
It can be opened again once that has ended.</source>
        <translation>Il file non è stato aperto: %1.
Potrà essere riaperto quando sarà terminato.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The file was not opened.</source>
        <translation>Il file non è stato aperto.</translation>
    </message>
    <message>
        <location line="+12" />
        <source>The phonebook was not added.</source>
        <translation>La rubrica non è stata aggiunta.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Phonebook</source>
        <translation>Rubrica</translation>
    </message>
    <message>
        <location line="-66" />
        <source>This station link asks for the default account and was not added.</source>
        <translation>Questo link della stazione richiede l'account predefinito e non è stato aggiunto.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_live.cpp" line="+228" />
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_names.cpp" line="+56" />
        <source>The program imports WAV, BWF, MP2, MP3 and MUS files, plays play lists (.lpl) and loads phonebooks (.csv) and backup archives.</source>
        <translation>Il programma importa file WAV, BWF, MP2, MP3 e MUS, riproduce le playlist (.lpl) e carica rubriche (.csv) e archivi di backup.</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Import to Recordings</source>
        <translation>Importa nelle registrazioni</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The file lies in the recording folder already:</source>
        <translation>Il file si trova già nella cartella delle registrazioni:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The file was imported into the recording folder as:</source>
        <translation>Il file è stato importato nella cartella delle registrazioni come:</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_addstation.cpp" line="+64" />
        <source>The window "%1" holds what you typed, not stored yet. Store it with Ok or drop it with Cancel there, then try again.</source>
        <translation>La finestra "%1" contiene ciò che hai digitato, non ancora salvato. Salvalo lì con OK o scartalo con Annulla, poi riprova.</translation>
    </message>
</context>
<context>
    <name>MicPopup</name>
    <message>
        <location filename="../../app/micpopup.ui" line="+27" />
        <source>Current Preset Name</source>
        <translation>Nome del preset attuale</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Preset</source>
        <translation>Preset</translation>
    </message>
    <message>
        <location line="+21" />
        <location line="+6" />
        <source>Stereo or Mono input</source>
        <translation>Ingresso stereo o mono</translation>
    </message>
    <message>
        <location line="+1" />
        <source>STEREO</source>
        <translation>STEREO</translation>
    </message>
    <message>
        <location line="+6" />
        <location line="+6" />
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <location line="+1" />
        <source>CUE</source>
        <translation>CUE</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+6" />
        <source>Pre output monitor</source>
        <translation>Monitor prima dell'uscita</translation>
    </message>
    <message>
        <location line="+1" />
        <source>CUE POST OUTPUT FADER</source>
        <translation>CUE DOPO FADER DI USCITA</translation>
    </message>
    <message>
        <location line="+6" />
        <location line="+6" />
        <source>Mute Microphone</source>
        <translation>Silenzia microfono</translation>
    </message>
    <message>
        <location line="+1" />
        <source>MUTE</source>
        <translation>MUTO</translation>
    </message>
    <message>
        <location line="+6" />
        <location line="+6" />
        <source>Lo Cut filter</source>
        <translation>Filtro taglia bassi</translation>
    </message>
    <message>
        <location line="+1" />
        <source>LO CUT</source>
        <translation>TAGLIA BASSI</translation>
    </message>
    <message>
        <location line="+24" />
        <location line="+16" />
        <source>Monitor level in dB</source>
        <translation>Livello monitor in dB</translation>
    </message>
    <message>
        <location line="-8" />
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <location line="+15" />
        <source>CUE  LEVEL</source>
        <translation>LIVELLO CUE</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <location filename="../../settings/options.ui" line="+17" />
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <location line="+13" />
        <location line="+1543" />
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <location line="-1500" />
        <source>Display</source>
        <translation>Display</translation>
    </message>
    <message>
        <location line="+74" />
        <source>Light Theme</source>
        <translation>Tema chiaro</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Dark Theme</source>
        <translation>Tema scuro</translation>
    </message>
    <message>
        <location line="+7" />
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Large Clock Display</source>
        <translation>Orologio grande</translation>
    </message>
    <message>
        <location line="+31" />
        <source>Status Light</source>
        <translation>Spia di stato</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Audio In</source>
        <translation>Ingresso audio</translation>
    </message>
    <message>
        <location line="+53" />
        <source>Microphone Fader as Level Control</source>
        <translation>Fader microfono come controllo di livello</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Mic Mute instead of Cue</source>
        <translation>Micro muto invece di Cue</translation>
    </message>
    <message>
        <location line="+34" />
        <source>TAVO-D Integration</source>
        <translation>Integrazione TAVO-D</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Connection</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Button Guard</source>
        <translation>Protezione pulsanti</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Display network jitter meters</source>
        <translation>Mostra indicatori di jitter di rete</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Connection Lost Alert:</source>
        <translation>Avviso di connessione persa:</translation>
    </message>
    <message>
        <location line="+8" />
        <location line="+1155" />
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <location line="-1150" />
        <source>at 1 second loss</source>
        <translation>a 1 secondo di perdita</translation>
    </message>
    <message>
        <location line="+5" />
        <source>at 2 seconds</source>
        <translation>a 2 secondi</translation>
    </message>
    <message>
        <location line="+5" />
        <source>at 3 seconds</source>
        <translation>a 3 secondi</translation>
    </message>
    <message>
        <location line="+5" />
        <source>at 4 seconds</source>
        <translation>a 4 secondi</translation>
    </message>
    <message>
        <location line="+5" />
        <source>at 5 seconds</source>
        <translation>a 5 secondi</translation>
    </message>
    <message>
        <location line="+29" />
        <location line="+1805" />
        <source>Network interface</source>
        <translation>Interfaccia di rete</translation>
    </message>
    <message>
        <location line="-1774" />
        <source>Auto Connect on Startup</source>
        <translation>Connessione automatica all'avvio</translation>
    </message>
    <message>
        <location line="+34" />
        <source>Call forward automatically</source>
        <translation>Inoltra automaticamente le chiamate</translation>
    </message>
    <message>
        <location line="+7" />
        <source>number On</source>
        <translation>numero se attivato</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>number on</source>
        <translation>numero se attivato</translation>
    </message>
    <message>
        <location line="+7" />
        <source>number Off</source>
        <translation>numero se disattivato</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>number off</source>
        <translation>numero se disattivato</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Logging level :</source>
        <translation>Livello di log:</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>log level</source>
        <translation>livello di log</translation>
    </message>
    <message>
        <location line="+4" />
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <location line="+5" />
        <source>CALLS</source>
        <translation>CHIAMATE</translation>
    </message>
    <message>
        <location line="+5" />
        <source>EVENTS</source>
        <translation>EVENTI</translation>
    </message>
    <message>
        <location line="+5" />
        <source>DETAILED</source>
        <translation>DETTAGLIATO</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Keep log file:</source>
        <translation>Conserva il log:</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>keep log files</source>
        <translation>conserva i file di log</translation>
    </message>
    <message>
        <location line="+4" />
        <source>per Session</source>
        <translation>per sessione</translation>
    </message>
    <message>
        <location line="+5" />
        <source>per Day</source>
        <translation>al giorno</translation>
    </message>
    <message>
        <location line="+5" />
        <source>per 2 Days</source>
        <translation>ogni 2 giorni</translation>
    </message>
    <message>
        <location line="+5" />
        <source>per Week</source>
        <translation>alla settimana</translation>
    </message>
    <message>
        <location line="+5" />
        <source>per Month</source>
        <translation>al mese</translation>
    </message>
    <message>
        <location line="+5" />
        <source>per Year</source>
        <translation>all'anno</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Indefinitely</source>
        <translation>Illimitato</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Log files Base Location :</source>
        <translation>Posizione di base dei log:</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+3" />
        <source>choose log files base location</source>
        <translation>scegli la posizione di base dei log</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Show Files</source>
        <translation>Mostra file</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+3" />
        <source>Show log files</source>
        <translation>Mostra i file di log</translation>
    </message>
    <message>
        <location line="+13" />
        <location line="+3" />
        <source>log files base location</source>
        <translation>posizione di base dei log</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Config</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <location line="+18" />
        <source>User Data:</source>
        <translation>Dati utente:</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Language:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Check for updates automatically</source>
        <translation>Cerca aggiornamenti automaticamente</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Default Phonebook:</source>
        <translation>Rubrica predefinita:</translation>
    </message>
    <message>
        <location line="+7" />
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <location line="+10" />
        <location line="+3" />
        <source>phonebook url</source>
        <translation>URL rubrica</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+394" />
        <source>user</source>
        <translation>utente</translation>
    </message>
    <message>
        <location line="-387" />
        <location line="+3" />
        <source>phonebook user</source>
        <translation>utente rubrica</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+397" />
        <source>password</source>
        <translation>password</translation>
    </message>
    <message>
        <location line="-390" />
        <location line="+3" />
        <source>phonebook password</source>
        <translation>password rubrica</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Load now</source>
        <translation>Carica ora</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Reload at startup</source>
        <translation>Ricarica all'avvio</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Load Configuration</source>
        <translation>Carica configurazione</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Reload remote configuration</source>
        <translation>Ricarica la configurazione remota</translation>
    </message>
    <message>
        <location line="+10" />
        <location filename="../../settings/options_json.cpp" line="+96" />
        <source>Last loaded:</source>
        <translation>Ultimo caricato:</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Recording</source>
        <translation>Registrazione</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Recording location:</source>
        <translation>Posizione di registrazione:</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Choose...</source>
        <translation>Scegli...</translation>
    </message>
    <message>
        <location line="+13" />
        <location line="+3" />
        <source>recording location</source>
        <translation>posizione di registrazione</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Recording Mode:</source>
        <translation>Modalità di registrazione:</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Recording Channels:</source>
        <translation>Canali di registrazione:</translation>
    </message>
    <message>
        <location line="+19" />
        <source>as Station</source>
        <translation>come stazione</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Recording Format:</source>
        <translation>Formato di registrazione:</translation>
    </message>
    <message>
        <location line="+19" />
        <source>16 bit</source>
        <translation>16 bit</translation>
    </message>
    <message>
        <location line="+10" />
        <source>24 bit</source>
        <translation>24 bit</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Auto Record</source>
        <translation>Registrazione automatica</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Auto load recordings for Playing</source>
        <translation>Carica automaticamente le registrazioni per la riproduzione</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Play loaded file in return stream at auto answer</source>
        <translation>Riproduci il file caricato nel ritorno con risposta automatica</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Edit Fade Type:</source>
        <translation>Tipo di dissolvenza dell'editor:</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Linear</source>
        <translation>Lineare</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Log</source>
        <translation>Logaritmico</translation>
    </message>
    <message>
        <location line="+5" />
        <source>dB Log</source>
        <translation>dB Log</translation>
    </message>
    <message>
        <location line="+19" />
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <location line="+18" />
        <location line="+1082" />
        <source>Identity</source>
        <translation>Identità</translation>
    </message>
    <message>
        <location line="-1065" />
        <location line="+3" />
        <location line="+126" />
        <location line="+3" />
        <location line="+17" />
        <location line="+3" />
        <location line="+930" />
        <location line="+3" />
        <source>sip user</source>
        <translation>utente SIP</translation>
    </message>
    <message>
        <location line="-1068" />
        <location line="+3" />
        <location line="+146" />
        <location line="+3" />
        <source>sip password</source>
        <translation>password SIP</translation>
    </message>
    <message>
        <location line="-142" />
        <source>SIP server</source>
        <translation>Server SIP</translation>
    </message>
    <message>
        <location line="+10" />
        <location line="+3" />
        <location line="+146" />
        <location line="+3" />
        <location line="+1118" />
        <location line="+3" />
        <source>sip server</source>
        <translation>server SIP</translation>
    </message>
    <message>
        <location line="-1263" />
        <location line="+149" />
        <source>displayname</source>
        <translation>nome visualizzato</translation>
    </message>
    <message>
        <location line="-139" />
        <location line="+3" />
        <location line="+146" />
        <location line="+3" />
        <source>sip displayname</source>
        <translation>nome visualizzato SIP</translation>
    </message>
    <message>
        <location line="-127" />
        <source>Use extra identities for incoming calls</source>
        <translation>Usa identità aggiuntive per le chiamate in arrivo</translation>
    </message>
    <message>
        <location line="+15" />
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <location line="+12" />
        <location line="+320" />
        <source>name</source>
        <translation>nome</translation>
    </message>
    <message>
        <location line="-300" />
        <location line="+357" />
        <location line="+130" />
        <location line="+113" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;user*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;utente*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="-580" />
        <location line="+357" />
        <location line="+130" />
        <location line="+113" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;password*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;password*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="-583" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SIP server*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Server SIP*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+280" />
        <location line="+150" />
        <location line="+113" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;URL*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;URL*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+123" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Surname*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cognome*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+10" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Telephone*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Telefono*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="-611" />
        <source>Dial number input</source>
        <translation>Inserimento numero</translation>
    </message>
    <message>
        <location line="-1310" />
        <source>Microphone Fader lock</source>
        <translation>Blocca fader microfono</translation>
    </message>
    <message>
        <location line="+1317" />
        <source>Use IPV6 when available</source>
        <translation>Usa IPv6 quando disponibile</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Auto answer</source>
        <translation>Risposta automatica</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+10" />
        <location line="+3" />
        <source>rtp port</source>
        <translation>porta RTP</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Framing timeout</source>
        <translation>Timeout di framing</translation>
    </message>
    <message>
        <location line="+13" />
        <source>1 second</source>
        <translation>1 secondo</translation>
    </message>
    <message>
        <location line="+5" />
        <source>2 seconds</source>
        <translation>2 secondi</translation>
    </message>
    <message>
        <location line="+5" />
        <source>3 seconds</source>
        <translation>3 secondi</translation>
    </message>
    <message>
        <location line="+5" />
        <source>4 seconds</source>
        <translation>4 secondi</translation>
    </message>
    <message>
        <location line="+5" />
        <source>5 seconds</source>
        <translation>5 secondi</translation>
    </message>
    <message>
        <location line="+23" />
        <source>Presence</source>
        <translation>Presenza</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Which stations</source>
        <translation>Quali stazioni</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Upload</source>
        <translation>Carica</translation>
    </message>
    <message>
        <location line="+43" />
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <location line="+10" />
        <source>New Server</source>
        <translation>Nuovo server</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Remove Server</source>
        <translation>Rimuovi server</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+3" />
        <location line="+125" />
        <location line="+3" />
        <source>ftp organisation</source>
        <translation>organizzazione FTP</translation>
    </message>
    <message>
        <location line="-111" />
        <location line="+3" />
        <source>ftp url</source>
        <translation>URL FTP</translation>
    </message>
    <message>
        <location line="+7" />
        <source>directory</source>
        <translation>cartella</translation>
    </message>
    <message>
        <location line="+10" />
        <location line="+3" />
        <source>ftp directory</source>
        <translation>cartella FTP</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+3" />
        <source>ftp user</source>
        <translation>utente FTP</translation>
    </message>
    <message>
        <location line="+14" />
        <location line="+3" />
        <source>ftp password</source>
        <translation>password FTP</translation>
    </message>
    <message>
        <location line="+7" />
        <source>reporter</source>
        <translation>reporter</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>ftp register</source>
        <translation>registrazione FTP</translation>
    </message>
    <message>
        <location line="+7" />
        <source>country code</source>
        <translation>codice paese</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>ftp country code</source>
        <translation>codice paese FTP</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+209" />
        <location line="+151" />
        <source>organisation</source>
        <translation>organizzazione</translation>
    </message>
    <message>
        <location line="-311" />
        <location line="+3" />
        <source>diga url</source>
        <translation>URL DIGA</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+3" />
        <source>diga user</source>
        <translation>utente DIGA</translation>
    </message>
    <message>
        <location line="+14" />
        <location line="+3" />
        <source>diga password</source>
        <translation>password DIGA</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+130" />
        <location line="+151" />
        <source>author</source>
        <translation>autore</translation>
    </message>
    <message>
        <location line="-274" />
        <location line="+3" />
        <source>diga author</source>
        <translation>autore DIGA</translation>
    </message>
    <message>
        <location line="+7" />
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>diga id</source>
        <translation>ID DIGA</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Daveve</source>
        <translation>Daveve</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+3" />
        <location line="+165" />
        <location line="+3" />
        <source>daveve url</source>
        <translation>URL Daveve</translation>
    </message>
    <message>
        <location line="-151" />
        <location line="+3" />
        <source>daveve user</source>
        <translation>utente Daveve</translation>
    </message>
    <message>
        <location line="+14" />
        <location line="+3" />
        <location line="+31" />
        <location line="+3" />
        <location line="+148" />
        <location line="+3" />
        <source>daveve password</source>
        <translation>password Daveve</translation>
    </message>
    <message>
        <location line="-171" />
        <location line="+3" />
        <location line="+148" />
        <location line="+3" />
        <source>daveve organisation</source>
        <translation>organizzazione Daveve</translation>
    </message>
    <message>
        <location line="-112" />
        <source>FT</source>
        <translation>FT</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Given name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+45" />
        <source>Story</source>
        <translation>Servizio</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Cloud Destination</source>
        <translation>Destinazione cloud</translation>
    </message>
    <message>
        <location line="+23" />
        <source>..</source>
        <translation>..</translation>
    </message>
    <message>
        <location line="+10" />
        <source>FTP Destination</source>
        <translation>Destinazione FTP</translation>
    </message>
    <message>
        <location line="+59" />
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <location line="+43" />
        <source>Enable UPNP network tools</source>
        <translation>Attiva strumenti di rete UPnP</translation>
    </message>
    <message>
        <location line="+7" />
        <source>For Port-forward Set and Test.&lt;br&gt;Not all routers support UPNP by default, make sure it is &lt;b&gt;also&lt;/b&gt; enabled in your router at least for this computer.</source>
        <translation>Per impostare e provare l'inoltro delle porte.&lt;br&gt;Non tutti i router supportano UPnP di serie: assicurati che sia attivo &lt;b&gt;anche&lt;/b&gt; nel router, almeno per questo computer.</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Instance</source>
        <translation>Istanza</translation>
    </message>
    <message>
        <location line="+25" />
        <source>instance name</source>
        <translation>nome istanza</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Show instance name as Window title</source>
        <translation>Mostra il nome dell'istanza come titolo della finestra</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Show instance name as Group Tag</source>
        <translation>Mostra il nome dell'istanza come etichetta di gruppo</translation>
    </message>
    <message>
        <location line="+159" />
        <source>Snap to Grid on Move</source>
        <translation>Aggancia alla griglia durante lo spostamento</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Max Number of columns</source>
        <translation>Numero massimo di colonne</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Ember+ port</source>
        <translation>Porta Ember+</translation>
    </message>
    <message>
        <location line="+27" />
        <source>Test Reachability</source>
        <translation>Verifica raggiungibilità</translation>
    </message>
    <message>
        <location line="+33" />
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../../settings/options.cpp" line="+49" />
        <source>Audio input direct</source>
        <translation>Ingresso audio diretto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OUT stream</source>
        <translation>Flusso in USCITA</translation>
    </message>
    <message>
        <location line="+1" />
        <source>IN stream</source>
        <translation>Flusso IN INGRESSO</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OUT and IN stream Mix</source>
        <translation>Mix dei flussi in USCITA e in INGRESSO</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OUT and IN stream as separate channels</source>
        <translation>Flussi in USCITA e in INGRESSO su canali separati</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OUT and IN stream as separate files</source>
        <translation>Flussi in USCITA e in INGRESSO in file separati</translation>
    </message>
    <message>
        <location line="+242" />
        <source>Last 5 Connected</source>
        <translation>Ultime 5 connessioni</translation>
    </message>
    <message>
        <location line="+1" />
        <source>All</source>
        <translation>Tutte</translation>
    </message>
    <message>
        <location line="+37" />
        <source>System Locale (%1)</source>
        <translation>Lingua di sistema (%1)</translation>
    </message>
    <message>
        <location line="+0" />
        <source>System Locale</source>
        <translation>Lingua di sistema</translation>
    </message>
    <message>
        <location line="+227" />
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <location line="+211" />
        <source>Choose Log files base location for all Instances</source>
        <translation>Scegli la posizione di base dei log per tutte le istanze</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Choose location to record to</source>
        <translation>Scegli dove registrare</translation>
    </message>
    <message>
        <location filename="../../settings/options_backup.cpp" line="+15" />
        <source>Choose File Destination for Backup</source>
        <translation>Scegli la destinazione del backup</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+8" />
        <source>Zip Archive (*.zip)</source>
        <translation>Archivio ZIP (*.zip)</translation>
    </message>
    <message>
        <location line="-1" />
        <source>Choose Archive File to Restore</source>
        <translation>Scegli l'archivio da ripristinare</translation>
    </message>
    <message>
        <location filename="../../settings/options.cpp" line="-436" />
        <location line="+37" />
        <location filename="../../settings/optionslists.cpp" line="+168" />
        <location line="+46" />
        <location line="+68" />
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <location filename="../../settings/optionslists.cpp" line="+51" />
        <source>Choose Cloud Directory</source>
        <translation>Scegli la cartella cloud</translation>
    </message>
    <message>
        <location filename="../../settings/options_json.cpp" line="+13" />
        <location line="+155" />
        <source>No configuration available</source>
        <translation>Nessuna configurazione disponibile</translation>
    </message>
    <message>
        <location line="-15" />
        <source>The settings could not be written to %1.</source>
        <translation>Impossibile scrivere le impostazioni in %1.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Configuration not loaded: %1</source>
        <translation>Configurazione non caricata: %1</translation>
    </message>
    <message>
        <location line="+120" />
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
</context>
<context>
    <name>PathAccess</name>
    <message>
        <location filename="../../media/files/pathaccess.cpp" line="+21" />
        <source>The path is %1 bytes long; the system takes paths of at most %2 bytes.</source>
        <translation>Il percorso è lungo %1 byte; il sistema accetta percorsi di al massimo %2 byte.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>The name "%1" is %2 bytes long; the system takes names of at most %3 bytes.</source>
        <translation>Il nome «%1» è lungo %2 byte; il sistema accetta nomi di al massimo %3 byte.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The path is too long for the system.</source>
        <translation>Il percorso è troppo lungo per il sistema.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>File not found</source>
        <translation>File non trovato</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Permission denied: the file or a folder on its path may not be read.</source>
        <translation>Permesso negato: il file o una cartella del suo percorso non può essere letto.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>A part of the path is not a folder.</source>
        <translation>Una parte del percorso non è una cartella.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The path holds too many symbolic links, or a link that leads to itself.</source>
        <translation>Il percorso contiene troppi collegamenti simbolici o un collegamento che porta a se stesso.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>This is a folder, not a file.</source>
        <translation>Questa è una cartella, non un file.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>The folder does not exist.</source>
        <translation>La cartella non esiste.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Permission denied: the file is read-only.</source>
        <translation>Permesso negato: il file è di sola lettura.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Permission denied: the folder may not be written.</source>
        <translation>Permesso negato: la cartella non può essere scritta.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The disk is full.</source>
        <translation>Il disco è pieno.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The disk quota is used up.</source>
        <translation>La quota del disco è esaurita.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The file would be larger than the system allows.</source>
        <translation>Il file sarebbe più grande di quanto il sistema consenta.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The disk is read-only.</source>
        <translation>Il disco è di sola lettura.</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <location filename="../../media/player.ui" line="+6" />
        <source>Sound File Player</source>
        <translation>Lettore di file audio</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Favorite</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Containers</source>
        <translation>Contenitori</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Sound Files</source>
        <translation>File audio</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Pinned Files</source>
        <translation>File fissati</translation>
    </message>
    <message>
        <location line="+23" />
        <location filename="../../media/player.cpp" line="+728" />
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <location filename="../../media/player.cpp" line="-680" />
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Khaki</source>
        <translation>Cachi</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sienna</source>
        <translation>Terra di Siena</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Indianred</source>
        <translation>Rosso indiano</translation>
    </message>
    <message>
        <location line="+1" />
        <source>DarkRed</source>
        <translation>Rosso scuro</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Olive</source>
        <translation>Verde oliva</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Teal</source>
        <translation>Verde petrolio</translation>
    </message>
    <message>
        <location line="+1" />
        <source>SteelBlue</source>
        <translation>Blu acciaio</translation>
    </message>
    <message>
        <location line="+656" />
        <source>Add Folder, Drive or Cloud</source>
        <translation>Aggiungi cartella, unità o cloud</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+4" />
        <source>Remove Container</source>
        <translation>Rimuovi contenitore</translation>
    </message>
    <message>
        <location line="-3" />
        <location line="+10" />
        <source>Add to Pinned list</source>
        <translation>Aggiungi all'elenco dei fissati</translation>
    </message>
    <message>
        <location line="-9" />
        <location line="+10" />
        <source>Remove from Pinned list</source>
        <translation>Rimuovi dall'elenco dei fissati</translation>
    </message>
    <message>
        <location line="-9" />
        <source>Add container</source>
        <translation>Aggiungi contenitore</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Favorite Containers list</source>
        <translation>Elenco dei contenitori preferiti</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+15" />
        <source>Sort List</source>
        <translation>Ordina elenco</translation>
    </message>
    <message>
        <location line="-14" />
        <source>Sorting options</source>
        <translation>Opzioni di ordinamento</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play mode</source>
        <translation>Modalità di riproduzione</translation>
    </message>
    <message>
        <location line="+1" />
        <source>File playing options</source>
        <translation>Opzioni di riproduzione dei file</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sound File list</source>
        <translation>Elenco dei file audio</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Pinned File list</source>
        <translation>Elenco dei file fissati</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Switch Solo On/Off : Only the file is heard</source>
        <translation>Attiva/disattiva solo: si sente solo il file</translation>
    </message>
    <message>
        <location line="+0" />
        <location line="+1" />
        <source>Switch Solo On Off</source>
        <translation>Attiva/disattiva solo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Switch Monitor On/Off</source>
        <translation>Attiva/disattiva monitor</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play level</source>
        <translation>Livello di riproduzione</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <location line="+2" />
        <source>by Time</source>
        <translation>per data</translation>
    </message>
    <message>
        <location line="+1" />
        <source>by Size</source>
        <translation>per dimensione</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Reversed</source>
        <translation>Invertito</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play Mode</source>
        <translation>Modalità di riproduzione</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Double click</source>
        <translation>Doppio clic</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Play - Stop</source>
        <translation>Riproduci - Stop</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Play on Hit</source>
        <translation>Riproduci al clic</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Loop - Stop</source>
        <translation>Loop - Stop</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Set:</source>
        <translation>Imposta:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Set Alias</source>
        <translation>Imposta alias</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Set Shortkey</source>
        <translation>Imposta scorciatoia</translation>
    </message>
    <message>
        <location line="+163" />
        <source>Play level
%1 dB</source>
        <translation>Livello di riproduzione
%1 dB</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../control/clivelib.cpp" line="-561" />
        <source>No station is selected.
Please choose a station first.</source>
        <translation>Nessuna stazione selezionata.
Scegli prima una stazione.</translation>
    </message>
</context>
<context>
    <name>Redial</name>
    <message>
        <location filename="../../app/redial.ui" line="+12" />
        <source>Redial</source>
        <translation>Richiamata</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Redialing in xxx seconds...</source>
        <translation>Nuova chiamata tra xxx secondi...</translation>
    </message>
    <message>
        <location filename="../../app/redial.cpp" line="+9" />
        <source>Redial now</source>
        <translation>Richiama ora</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Number of tries left : %1
Calling:%2</source>
        <translation>Tentativi rimasti: %1
Chiamata a:%2</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Redialing in %1 seconds...</source>
        <translation>Nuova chiamata tra %1 secondi...</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <location filename="../../ui/settingsstore.cpp" line="+114" />
        <source>The key that enciphers their passwords could not be kept in %1.
%2</source>
        <translation>Non è stato possibile conservare in %1 la chiave che cifra le loro password.
%2</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The settings could not be saved in %1.
%2
They are in use, and they are saved as soon as the file can be written; if the program is closed before, they are lost.</source>
        <translation>Non è stato possibile salvare le impostazioni in %1.
%2
Sono in uso e vengono salvate non appena il file può essere scritto; se il programma viene chiuso prima, vanno perse.</translation>
    </message>
</context>
<context>
    <name>Upload</name>
    <message>
        <location filename="../../upload/upload.ui" line="+6" />
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <location line="+2" />
        <source>server</source>
        <translation>server</translation>
    </message>
    <message>
        <location line="+2" />
        <source>file name</source>
        <translation>nome file</translation>
    </message>
    <message>
        <location line="+2" />
        <source>codec</source>
        <translation>codec</translation>
    </message>
    <message>
        <location line="+2" />
        <source>bitrate</source>
        <translation>bitrate</translation>
    </message>
    <message>
        <location line="+2" />
        <source>BWF file</source>
        <translation>File BWF</translation>
    </message>
    <message>
        <location line="+1" />
        <source>description</source>
        <translation>descrizione</translation>
    </message>
    <message>
        <location line="+2" />
        <source>reporter</source>
        <translation>reporter</translation>
    </message>
    <message>
        <location line="+2" />
        <source>country</source>
        <translation>paese</translation>
    </message>
    <message>
        <location line="+2" />
        <source>organisation</source>
        <translation>organizzazione</translation>
    </message>
    <message>
        <location line="+2" />
        <source>department</source>
        <translation>reparto</translation>
    </message>
    <message>
        <location line="+7" />
        <location filename="../../upload/upload.cpp" line="+127" />
        <location line="+508" />
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <location filename="../../upload/upload.cpp" line="-585" />
        <location line="+58" />
        <location line="+436" />
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <location line="-477" />
        <location line="+43" />
        <source>AAC-HE</source>
        <translation>AAC-HE</translation>
    </message>
    <message>
        <location line="-43" />
        <location line="+44" />
        <source>MP2</source>
        <translation>MP2</translation>
    </message>
    <message>
        <location line="-44" />
        <location line="+45" />
        <source>WAVE</source>
        <translation>WAVE</translation>
    </message>
    <message>
        <location line="-45" />
        <location line="+47" />
        <source>AAC-LC</source>
        <translation>AAC-LC</translation>
    </message>
    <message>
        <location filename="../../upload/uploadcodecs.cpp" line="+21" />
        <source>%1 cannot be sent by this build</source>
        <translation>Questa versione non può inviare %1</translation>
    </message>
    <message>
        <location filename="../../upload/upload.cpp" line="+3" />
        <location line="+111" />
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <location line="+137" />
        <source>Line breaks and empty names are not allowed in the file name or directory</source>
        <translation>Interruzioni di riga e nomi vuoti non sono ammessi nel nome del file o nella cartella</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Server address not valid</source>
        <translation>Indirizzo del server non valido</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+63" />
        <location line="+13" />
        <location line="+7" />
        <location line="+34" />
        <location line="+11" />
        <location line="+22" />
        <source>Stopped</source>
        <translation>Fermato</translation>
    </message>
    <message>
        <location line="-131" />
        <source>Connecting...</source>
        <translation>Connessione...</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+60" />
        <location line="+45" />
        <source>Can not start uploading</source>
        <translation>Impossibile avviare il caricamento</translation>
    </message>
    <message>
        <location line="-97" />
        <source>Uploading: </source>
        <translation>Caricamento: </translation>
    </message>
    <message>
        <location line="-319" />
        <location line="+14" />
        <location line="+306" />
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Host key not accepted</source>
        <translation>Chiave host non accettata</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Host key of %1 has changed: not connected</source>
        <translation>La chiave host di %1 è cambiata: non connesso</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+48" />
        <source>Can not connect</source>
        <translation>Impossibile connettersi</translation>
    </message>
    <message>
        <location line="-41" />
        <source>Can not log in</source>
        <translation>Impossibile accedere</translation>
    </message>
    <message>
        <location line="+52" />
        <source>Can not change to directory </source>
        <translation>Impossibile passare alla cartella </translation>
    </message>
    <message>
        <location line="+28" />
        <source>Unknown host key for %1:%2
%3 %4
Trust this server and remember its key?</source>
        <translation>Chiave host sconosciuta per %1:%2
%3 %4
Fidarsi di questo server e memorizzarne la chiave?</translation>
    </message>
    <message>
        <location line="+24" />
        <source>No encoder for %1 in this program</source>
        <translation>Nessun encoder per %1 in questo programma</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Creating the file: </source>
        <translation>Creazione del file: </translation>
    </message>
    <message>
        <location line="+36" />
        <source>Upload ready: </source>
        <translation>Caricamento completato: </translation>
    </message>
    <message>
        <location line="+3" />
        <source>FTP cancelled</source>
        <translation>FTP annullato</translation>
    </message>
    <message>
        <location line="+4" />
        <source>FTP error</source>
        <translation>Errore FTP</translation>
    </message>
    <message>
        <location filename="../../upload/uploadrender.cpp" line="+227" />
        <source>Nothing to render</source>
        <translation>Niente da elaborare</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No encoder for this codec in this program</source>
        <translation>Nessun encoder per questo codec in questo programma</translation>
    </message>
    <message>
        <location line="+2" />
        <source>MP2 is in use by the live stream</source>
        <translation>MP2 è in uso dal flusso live</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No valid sample rate</source>
        <translation>Nessuna frequenza di campionamento valida</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Can not create the file to transfer</source>
        <translation>Impossibile creare il file da trasferire</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Can not write the file to transfer</source>
        <translation>Impossibile scrivere il file da trasferire</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Can not read the audio file</source>
        <translation>Impossibile leggere il file audio</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Codec can not take this audio</source>
        <translation>Il codec non accetta questo audio</translation>
    </message>
    <message>
        <location filename="../../upload/upload.cpp" line="-223" />
        <source>Can not read the file to transfer</source>
        <translation>Impossibile leggere il file da trasferire</translation>
    </message>
</context>
<context>
    <name>VeskAudioDevice</name>
    <message>
        <location filename="../../control/CAudioL.cpp" line="+24" />
        <source>System default</source>
        <translation>Predefinito di sistema</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <location filename="../../app/about.ui" line="+9" />
        <source>About Info</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location line="+15" />
        <location line="+1" />
        <location line="+20" />
        <location line="+1" />
        <source>Quarnell</source>
        <translation>Quarnell</translation>
    </message>
    <message>
        <location line="-5" />
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location filename="../../app/about.cpp" line="+30" />
        <source>VESK Kordanel Build %1</source>
        <translation>VESK Kordanel build %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>VESK Kordanel V %1</source>
        <translation>VESK Kordanel V %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;copy; Quarnell &amp;middot; built with Qt %1</source>
        <translation>&amp;copy; Quarnell &amp;middot; realizzato con Qt %1</translation>
    </message>
</context>
<context>
    <name>addstation</name>
    <message>
        <location filename="../../stations/addstation.ui" line="+6" />
        <location filename="../../stations/addstation.cpp" line="+127" />
        <location line="+10" />
        <source>Edit station</source>
        <translation>Modifica stazione</translation>
    </message>
    <message>
        <location line="+7" />
        <source>name</source>
        <translation>nome</translation>
    </message>
    <message>
        <location line="+0" />
        <source>protocol</source>
        <translation>protocollo</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Set the protocol to use.&lt;/p&gt;&lt;p&gt;RTP&lt;/p&gt;&lt;p&gt;send and receive a symmetric RTP stream with integrated signalling.&lt;/p&gt;&lt;p&gt;SC-RTP&lt;/p&gt;&lt;p&gt;send and receive a symmetric RTP stream with integrated signalling. Send the same stream on all available active network-interfaces. So when you have a 3G dongle and a WIFI connection, Vesk will send 2 streams. This way, if 1 connection breaks up, the studio will still receive the other. In addition to this, Vesk will send also streams via IPV4 and PV6 if the network-interface and the studio support it.&lt;/p&gt;&lt;p&gt;N/ACIP&lt;/p&gt;&lt;p&gt;N/ACIP is an EBU standard that is basically the same as SIP. You can use N/ACIP in combination with formats like G711, G722 to connect to standard VOIP equipment. Or use other codecs like AAC-HE or MP2 to connect to other N/ACIP compliant codecs.&lt;/p&gt;&lt;p&gt;Shoutcast&lt;/p&gt;&lt;p&gt;Vesk can be a source for a Shoutcast internet radio station you operate.&lt;/p&gt;&lt;p&gt;Icecast&lt;/p&gt;&lt;p&gt;Vesk can be a source for an Icecast internet radio station you operate.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Imposta il protocollo da usare.&lt;/p&gt;&lt;p&gt;RTP&lt;/p&gt;&lt;p&gt;Invia e ricevi un flusso RTP simmetrico con segnalazione integrata.&lt;/p&gt;&lt;p&gt;SC-RTP&lt;/p&gt;&lt;p&gt;Invia e ricevi un flusso RTP simmetrico con segnalazione integrata. Invia lo stesso flusso su tutte le interfacce di rete attive disponibili. Quindi, se hai una chiavetta 3G e una connessione WIFI, Vesk invierà 2 flussi. In questo modo, se 1 connessione cade, lo studio riceve comunque l'altra. Inoltre Vesk invierà flussi anche via IPV4 e IPV6 se l'interfaccia di rete e lo studio lo supportano.&lt;/p&gt;&lt;p&gt;N/ACIP&lt;/p&gt;&lt;p&gt;N/ACIP è uno standard UER sostanzialmente uguale a SIP. Puoi usare N/ACIP con formati come G711 o G722 per collegarti ad apparati VOIP standard. Oppure usare altri codec come AAC-HE o MP2 per collegarti ad altri codec conformi a N/ACIP.&lt;/p&gt;&lt;p&gt;Shoutcast&lt;/p&gt;&lt;p&gt;Vesk può fare da sorgente per una radio Internet Shoutcast che gestisci.&lt;/p&gt;&lt;p&gt;Icecast&lt;/p&gt;&lt;p&gt;Vesk può fare da sorgente per una radio Internet Icecast che gestisci.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Redial On</source>
        <translation>Richiamata attiva</translation>
    </message>
    <message>
        <location line="+0" />
        <source>destination</source>
        <translation>destinazione</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Fill in the details of the server/codec you want to connect to.&lt;/p&gt;&lt;p&gt;For protocol RTP&lt;/p&gt;&lt;p&gt;IP:PORT or URL:PORT&lt;/p&gt;&lt;p&gt;192.0.2.10:5004&lt;/p&gt;&lt;p&gt;studio.example.net:5004&lt;/p&gt;&lt;p&gt;SRV DNS record like this:&lt;/p&gt;&lt;p&gt;SRV:&amp;lt;SRV record&amp;gt; for instance:&lt;/p&gt;&lt;p&gt;SRV:_vesk._udp.example.net&lt;/p&gt;&lt;p&gt;For Protocol N/ACIP &lt;/p&gt;&lt;p&gt;CODEC@SIPSERVER or CODEC (when there is no SIP server)&lt;/p&gt;&lt;p&gt;Where SIPSERVER is the URL or IP-address of the SIP-server&lt;/p&gt;&lt;p&gt;codec1@sip.example.net&lt;/p&gt;&lt;p&gt;codec1@192.0.2.20&lt;/p&gt;&lt;p&gt;codec1&lt;/p&gt;&lt;p&gt;For Protocol Shoutcast or Icecast&lt;/p&gt;&lt;p&gt;IP:PORT or URL:PORT&lt;/p&gt;&lt;p&gt;192.0.2.30:8000&lt;/p&gt;&lt;p&gt;stream.example.net:8000&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Inserisci i dati del server/codec a cui vuoi collegarti.&lt;/p&gt;&lt;p&gt;Per il protocollo RTP&lt;/p&gt;&lt;p&gt;IP:PORTA o URL:PORTA&lt;/p&gt;&lt;p&gt;192.0.2.10:5004&lt;/p&gt;&lt;p&gt;studio.example.net:5004&lt;/p&gt;&lt;p&gt;Record DNS SRV in questa forma:&lt;/p&gt;&lt;p&gt;SRV:&amp;lt;record SRV&amp;gt; ad esempio:&lt;/p&gt;&lt;p&gt;SRV:_vesk._udp.example.net&lt;/p&gt;&lt;p&gt;Per il protocollo N/ACIP &lt;/p&gt;&lt;p&gt;CODEC@SIPSERVER o CODEC (se non c'è un server SIP)&lt;/p&gt;&lt;p&gt;Dove SIPSERVER è l'URL o l'indirizzo IP del server SIP&lt;/p&gt;&lt;p&gt;codec1@sip.example.net&lt;/p&gt;&lt;p&gt;codec1@192.0.2.20&lt;/p&gt;&lt;p&gt;codec1&lt;/p&gt;&lt;p&gt;Per il protocollo Shoutcast o Icecast&lt;/p&gt;&lt;p&gt;IP:PORTA o URL:PORTA&lt;/p&gt;&lt;p&gt;192.0.2.30:8000&lt;/p&gt;&lt;p&gt;stream.example.net:8000&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <source>stun</source>
        <translation>STUN</translation>
    </message>
    <message>
        <location line="+0" />
        <source>title</source>
        <translation>titolo</translation>
    </message>
    <message>
        <location line="+0" />
        <source>user</source>
        <translation>utente</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;User can be used with N/ACIP, Shoutcast or Icecast protocol.&lt;/p&gt;&lt;p&gt;These are YOUR Logon credentials.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;L'utente può essere usato con il protocollo N/ACIP, Shoutcast o Icecast.&lt;/p&gt;&lt;p&gt;Sono le TUE credenziali di accesso.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../../stations/addstation_rules.cpp" line="+578" />
        <location line="+26" />
        <location line="+7" />
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <location line="+0" />
        <source>password</source>
        <translation>password</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Password can be used with N/ACIP, Shoutcast or Icecast protocol.&lt;/p&gt;&lt;p&gt;These are YOUR Logon credentials.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;La password può essere usata con il protocollo N/ACIP, Shoutcast o Icecast.&lt;/p&gt;&lt;p&gt;Sono le TUE credenziali di accesso.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <source>mount</source>
        <translation>mount point</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Fill in a mount name when you use the Shoutcast or Icecast protocol.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Inserisci il nome del mount point se usi il protocollo Shoutcast o Icecast.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <source>answer format</source>
        <translation>formato di risposta</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Select the codec format of the outgoing stream to the studio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Seleziona il formato codec del flusso in uscita verso lo studio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <source>description</source>
        <translation>descrizione</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Fill in a description when you use the Shoutcast or Icecast protocol.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Inserisci una descrizione se usi il protocollo Shoutcast o Icecast.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <source>format</source>
        <translation>formato</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Clear Mode</source>
        <translation>Modalità trasparente</translation>
    </message>
    <message>
        <location line="+0" />
        <source>sample rate</source>
        <translation>frequenza di campionamento</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Set the Sample-rate of the codec format you select. For the outgoing stream.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Imposta la frequenza di campionamento del formato codec scelto. Per il flusso in uscita.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <location line="+2" />
        <source>bitrate</source>
        <translation>bitrate</translation>
    </message>
    <message>
        <location line="-2" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Set the bitrate of the codec format you select. For the outgoing stream.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Imposta il bitrate del formato codec scelto. Per il flusso in uscita.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <source>frames</source>
        <translation>frame</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Select the number of audio frames that will be sent in 1 network packet. This enables you to lower the gross bitrate as transmitted on the internet. With each option you see the resulting gross bitrate Rb and packets per second p/s.&lt;/p&gt;&lt;p&gt;Increasing this number will also increase packet length and therefore the delay also a little, but the lower packetrate will make it easier for the network to carry the data.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Seleziona il numero di frame audio inviati in 1 pacchetto di rete. Così puoi ridurre il bitrate lordo trasmesso su Internet. Per ogni opzione vedi il bitrate lordo risultante Rb e i pacchetti al secondo p/s.&lt;/p&gt;&lt;p&gt;Aumentare questo numero aumenta anche la lunghezza dei pacchetti e quindi un po' il ritardo, ma la minore frequenza di pacchetti rende più facile alla rete trasportare i dati.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <source>jitter
buffer(ms)</source>
        <translation>buffer
jitter (ms)</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Enter the Stun server address as URL or IP-address.&lt;/p&gt;&lt;p&gt;Appears only when you choose N/ACIP as Protocol.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Inserisci l'indirizzo del server STUN come URL o indirizzo IP.&lt;/p&gt;&lt;p&gt;Compare solo se scegli N/ACIP come protocollo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+1" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;This is the jitter buffer that Vesk uses for the return stream.&lt;/p&gt;&lt;p&gt;This will not have any influence on the outgoing stream to the studio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;È il buffer di jitter che Vesk usa per il flusso di ritorno.&lt;/p&gt;&lt;p&gt;Non ha alcuna influenza sul flusso in uscita verso lo studio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="-1" />
        <source>jitter buffer</source>
        <translation>buffer jitter</translation>
    </message>
    <message>
        <location line="+0" />
        <source>dynamic jitter
buffer(ms)</source>
        <translation>buffer jitter
dinamico (ms)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>dynamic jitter</source>
        <translation>jitter dinamico</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Talk Back mode ( Push to Talk )</source>
        <translation>Modalità Talkback (premi per parlare)</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Auto Record on</source>
        <translation>Registrazione automatica attiva</translation>
    </message>
    <message>
        <location line="+0" />
        <source>VIDEO</source>
        <translation>VIDEO</translation>
    </message>
    <message>
        <location line="+0" />
        <source>resolution</source>
        <translation>risoluzione</translation>
    </message>
    <message>
        <location line="+0" />
        <source>framerate</source>
        <translation>frequenza fotogrammi</translation>
    </message>
    <message>
        <location line="+0" />
        <source>full frame
interval</source>
        <translation>intervallo
frame completo</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Port Reachability Test</source>
        <translation>Test di raggiungibilità delle porte</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../../stations/addstation.cpp" line="-93" />
        <location line="+84" />
        <source>Force format</source>
        <translation>Forza formato</translation>
    </message>
    <message>
        <location line="-83" />
        <location line="+84" />
        <source>Follow caller</source>
        <translation>Segui il chiamante</translation>
    </message>
    <message>
        <location line="-24" />
        <location line="+22" />
        <source>Add a station</source>
        <translation>Aggiungi una stazione</translation>
    </message>
    <message>
        <location filename="../../stations/addstation_rules.cpp" line="-583" />
        <source>RTP Multicast receiver</source>
        <translation>Ricevitore multicast RTP</translation>
    </message>
    <message>
        <location line="+1" />
        <source>RTP Multicast source</source>
        <translation>Sorgente multicast RTP</translation>
    </message>
    <message>
        <location line="+80" />
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>4-Channel</source>
        <translation>4 canali</translation>
    </message>
    <message>
        <location line="+2" />
        <source>6-Channel</source>
        <translation>6 canali</translation>
    </message>
    <message>
        <location line="+2" />
        <source>8-Channel</source>
        <translation>8 canali</translation>
    </message>
    <message>
        <location line="+37" />
        <source>As stored with the station; the codec does not offer it</source>
        <translation>Come salvato con la stazione; il codec non lo offre</translation>
    </message>
    <message>
        <location line="+152" />
        <location line="+21" />
        <source>%1 cannot be sent by this build</source>
        <translation>Questa versione non può inviare %1</translation>
    </message>
    <message>
        <location line="+252" />
        <source>Default (%1x%2)</source>
        <translation>Predefinito (%1x%2)</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Default (%1)</source>
        <translation>Predefinito (%1)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 fps</source>
        <translation>%1 fps</translation>
    </message>
</context>
<context>
    <name>asktocall</name>
    <message>
        <location filename="../../app/asktocall.ui" line="+9" />
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <location line="+12" />
        <source>TextLabel</source>
        <translation>Testo</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Call</source>
        <translation>Chiama</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <location filename="../../app/asktocall.cpp" line="+35" />
        <source>Added to station list:
</source>
        <translation>Aggiunta all'elenco delle stazioni:
</translation>
    </message>
    <message>
        <location line="+3" />
        <source>To call it, choose another codec in the station editor.</source>
        <translation>Per chiamarla, scegli un altro codec nell'editor delle stazioni.</translation>
    </message>
</context>
<context>
    <name>callwarning</name>
    <message>
        <location filename="../../ui/callwarning.ui" line="+9" />
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <location line="+12" />
        <source>TextLabel</source>
        <translation>Testo</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Pickup call</source>
        <translation>Rispondi</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Reject</source>
        <translation>Rifiuta</translation>
    </message>
</context>
<context>
    <name>chooseaudioio</name>
    <message>
        <location filename="../../setup/chooseaudioio.ui" line="+6" />
        <source>Select audio I/O</source>
        <translation>Seleziona I/O audio</translation>
    </message>
    <message>
        <location line="+3" />
        <source>ASIO</source>
        <translation>ASIO</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+6" />
        <source>Wasapi Latency</source>
        <translation>Latenza WASAPI</translation>
    </message>
    <message>
        <location line="-4" />
        <location line="+46" />
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <location line="-40" />
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+27" />
        <source>Input device</source>
        <translation>Dispositivo di ingresso</translation>
    </message>
    <message>
        <location line="-21" />
        <source>Input FS = 44100 Hz </source>
        <translation>Ingresso FS = 44100 Hz </translation>
    </message>
    <message>
        <location line="+4" />
        <location line="+19" />
        <source>Output device</source>
        <translation>Dispositivo di uscita</translation>
    </message>
    <message>
        <location line="-13" />
        <source>Output FS = 44100 Hz </source>
        <translation>Uscita FS = 44100 Hz </translation>
    </message>
    <message>
        <location line="+6" />
        <source>ASIO device</source>
        <translation>Dispositivo ASIO</translation>
    </message>
    <message>
        <location line="+2" />
        <source>ASIO
Control Panel</source>
        <translation>ASIO
Pannello di controllo</translation>
    </message>
    <message>
        <location line="+3" />
        <source>audio input list</source>
        <translation>elenco ingressi audio</translation>
    </message>
    <message>
        <location line="+2" />
        <source>audio output list</source>
        <translation>elenco uscite audio</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Input channel for mono stream:</source>
        <translation>Canale di ingresso per il flusso mono:</translation>
    </message>
    <message>
        <location line="+4" />
        <location line="+11" />
        <location filename="../../setup/chooseaudioio.cpp" line="+32" />
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <location line="-9" />
        <location line="+11" />
        <location filename="../../setup/chooseaudioio.cpp" line="+0" />
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <location line="-9" />
        <source>Left+Right</source>
        <translation>Sinistra+Destra</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Output channel:</source>
        <translation>Canale di uscita:</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Both</source>
        <translation>Entrambi</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+7" />
        <source>Controller</source>
        <translation>Controller</translation>
    </message>
    <message>
        <location line="-5" />
        <location line="+7" />
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <location line="+7" />
        <source>QPushButton{border-image: url(:/pushbuttongray);}
QPushButton:disabled{border-image: url(:/pushbuttonoffgray);}
QPushButton:checked{border-image: url(:/pushbuttonsel);}
QPushButton:pressed{border-image: url(:/pushbuttonselh);}</source>
        <translation>QPushButton{border-image: url(:/pushbuttongray);}
QPushButton:disabled{border-image: url(:/pushbuttonoffgray);}
QPushButton:checked{border-image: url(:/pushbuttonsel);}
QPushButton:pressed{border-image: url(:/pushbuttonselh);}</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Test Mic to Headphones</source>
        <translation>Prova micro in cuffia</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../../setup/chooseaudioio.cpp" line="-11" />
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+3" />
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <location line="-3" />
        <location line="+3" />
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <location line="-3" />
        <location line="+3" />
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <location line="-2" />
        <location line="+3" />
        <source>LFE</source>
        <translation>LFE</translation>
    </message>
    <message>
        <location line="-3" />
        <source>SL</source>
        <translation>SL</translation>
    </message>
    <message>
        <location line="+0" />
        <source>SR</source>
        <translation>SR</translation>
    </message>
    <message>
        <location line="+3" />
        <source>SLs</source>
        <translation>SLs</translation>
    </message>
    <message>
        <location line="+0" />
        <source>SRs</source>
        <translation>SRs</translation>
    </message>
    <message>
        <location line="+1" />
        <source>SLr</source>
        <translation>SLr</translation>
    </message>
    <message>
        <location line="+0" />
        <source>SRr</source>
        <translation>SRr</translation>
    </message>
</context>
<context>
    <name>choosename</name>
    <message>
        <location filename="../../media/choosename.ui" line="+33" />
        <source>Project name</source>
        <translation>Nome del progetto</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Automated Begin</source>
        <translation>Inizio automatico</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Automated End</source>
        <translation>Fine automatica</translation>
    </message>
    <message>
        <location line="+54" />
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../../media/choosename.cpp" line="+76" />
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <location line="+1" />
        <source>File Counter</source>
        <translation>Contatore file</translation>
    </message>
    <message>
        <location line="+1" />
        <source>DateTime stamp</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Use Project Name</source>
        <translation>Usa nome del progetto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Use Station Name</source>
        <translation>Usa nome della stazione</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Use Caller Id</source>
        <translation>Usa ID chiamante</translation>
    </message>
    <message>
        <location line="+46" />
        <source>Caller Id</source>
        <translation>ID chiamante</translation>
    </message>
</context>
<context>
    <name>choosestation</name>
    <message>
        <location filename="../../stations/choosestation.ui" line="+15" />
        <source>Select a station</source>
        <translation>Seleziona una stazione</translation>
    </message>
    <message>
        <location line="+15" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SIP number&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Numero SIP&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+12" />
        <location line="+3" />
        <source>new</source>
        <translation>nuova</translation>
    </message>
    <message>
        <location line="+3" />
        <source>New...</source>
        <translation>Nuova...</translation>
    </message>
    <message>
        <location line="+10" />
        <location filename="../../stations/choosestation_actions.cpp" line="+192" />
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <location line="+10" />
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>delete</source>
        <translation>elimina</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Sort</source>
        <translation>Ordina</translation>
    </message>
    <message>
        <location line="+50" />
        <location line="+3" />
        <source>clear</source>
        <translation>cancella</translation>
    </message>
    <message>
        <location line="+27" />
        <location line="+3" />
        <source>station list</source>
        <translation>elenco stazioni</translation>
    </message>
    <message>
        <location line="+35" />
        <location filename="../../stations/choosestation_tree.cpp" line="+63" />
        <location line="+14" />
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../stations/choosestation_tree.cpp" line="-14" />
        <location line="+14" />
        <source>Last used</source>
        <translation>Ultimo uso</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_actions.cpp" line="-43" />
        <source>Delete Station</source>
        <translation>Elimina stazione</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Removing "%1",
Are you sure ?</source>
        <translation>"%1" verrà rimosso.
Sei sicuro?</translation>
    </message>
    <message>
        <location line="+46" />
        <location line="+23" />
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <location line="-3" />
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_tree.cpp" line="-34" />
        <location line="+132" />
        <source>Unsupported codec</source>
        <translation>Codec non supportato</translation>
    </message>
    <message>
        <location line="-130" />
        <source>%1 cannot be sent by this build</source>
        <translation>Questa versione non può inviare %1</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_discovery.cpp" line="+136" />
        <location filename="../../stations/choosestation_download.cpp" line="+298" />
        <source>Filename error</source>
        <translation>Errore nel nome del file</translation>
    </message>
    <message>
        <location line="+1" />
        <location filename="../../stations/choosestation_download.cpp" line="+3" />
        <location filename="../../stations/phonebookstorage.cpp" line="+455" />
        <source>The file name "%1" can not be used for a phonebook.</source>
        <translation>Il nome di file "%1" non può essere usato per una rubrica.</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_download.cpp" line="-162" />
        <source>Open error</source>
        <translation>Errore di apertura</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_discovery.cpp" line="+16" />
        <location filename="../../stations/choosestation_download.cpp" line="+13" />
        <location line="+68" />
        <location line="+56" />
        <location line="+3" />
        <location line="+40" />
        <location line="+21" />
        <source>Download error</source>
        <translation>Errore di download</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_download.cpp" line="-187" />
        <source>Only http and https addresses can be loaded.</source>
        <translation>Si possono caricare solo indirizzi http e https.</translation>
    </message>
    <message>
        <location line="+54" />
        <location line="+73" />
        <source>The answer is larger than %1 MiB.</source>
        <translation>La risposta supera %1 MiB.</translation>
    </message>
    <message>
        <location line="-71" />
        <source>No answer for %1 seconds.</source>
        <translation>Nessuna risposta da %1 secondi.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The redirect could not be followed (at most %1 hops, http and https only).</source>
        <translation>Impossibile seguire il reindirizzamento (al massimo %1 passaggi, solo http e https).</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Phonebook URL</source>
        <translation>URL della rubrica</translation>
    </message>
    <message>
        <location line="+58" />
        <source>Incorrect Phonebook type</source>
        <translation>Tipo di rubrica non corretto</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Can not overwrite local phonebook.
Please rename it on your webserver.</source>
        <translation>Impossibile sovrascrivere la rubrica locale.
Rinominala sul tuo server web.</translation>
    </message>
    <message>
        <location line="+19" />
        <source>The answer holds no phonebook stations.</source>
        <translation>La risposta non contiene stazioni di rubrica.</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_links.cpp" line="+47" />
        <source>It is not a station link: station links begin with "vesk://".</source>
        <translation>Non è un link di stazione: i link di stazione iniziano con "vesk://".</translation>
    </message>
    <message>
        <location line="+29" />
        <source>It names protocol %1, which this program does not have.</source>
        <translation>Indica il protocollo %1, che questo programma non ha.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>It names codec %1, which this program does not offer.</source>
        <translation>Indica il codec %1, che questo programma non offre.</translation>
    </message>
    <message>
        <location line="+20" />
        <source>It asks for the default account.</source>
        <translation>Richiede l'account predefinito.</translation>
    </message>
    <message>
        <location line="+22" />
        <source>It names no server, or one too long to keep.</source>
        <translation>Non indica alcun server, o uno troppo lungo da salvare.</translation>
    </message>
    <message>
        <location line="+25" />
        <source>The phonebooks are not loaded yet. Please try again in a moment.</source>
        <translation>Le rubriche non sono ancora caricate. Riprova tra un momento.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>The "Web links" phonebook is full (%1 stations). Please remove stations from it first.</source>
        <translation>La rubrica "Web links" è piena (%1 stazioni). Rimuovi prima alcune stazioni.</translation>
    </message>
    <message>
        <location filename="../../stations/phonebookstorage.cpp" line="-21" />
        <source>The program holds as many phonebooks and folders as it can (%1).</source>
        <translation>Il programma contiene già tutte le rubriche e le cartelle che può gestire (%1).</translation>
    </message>
    <message>
        <location line="+4" />
        <source>This is a device, a pipe or a socket, not a file.</source>
        <translation>È un dispositivo, una pipe o un socket, non un file.</translation>
    </message>
    <message>
        <location line="-224" />
        <location line="+246" />
        <source>The file holds no station this program can read.</source>
        <translation>Il file non contiene alcuna stazione che questo programma possa leggere.</translation>
    </message>
    <message>
        <location line="-251" />
        <source>The local phonebook %1 held no station, so it starts again with the default stations.</source>
        <translation>La rubrica locale %1 non conteneva alcuna stazione, quindi riparte con le stazioni predefinite.</translation>
    </message>
    <message>
        <location line="+14" />
        <source>The phonebook %1 could not be read, and it could not be kept aside.
%2
%3
It is left as it is, and changes to its stations are not stored.</source>
        <translation>Non è stato possibile né leggere la rubrica %1 né metterla da parte.
%2
%3
Resta com'è, e le modifiche alle sue stazioni non vengono salvate.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The local phonebook %1 could not be read, so it starts again with the default stations. The file is kept as %2.
%3</source>
        <translation>Non è stato possibile leggere la rubrica locale %1, quindi riparte con le stazioni predefinite. Il file è conservato come %2.
%3</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The "Web links" phonebook %1 could not be read, so it starts again without stations. The file is kept as %2.
%3</source>
        <translation>Non è stato possibile leggere la rubrica "Web links" %1, quindi riparte senza stazioni. Il file è conservato come %2.
%3</translation>
    </message>
    <message>
        <location line="+157" />
        <source>It holds stations this program could not read, which writing it would lose.</source>
        <translation>Contiene stazioni che questo programma non è riuscito a leggere e che scrivendola andrebbero perse.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The phonebook %1 could not be written, so it keeps the stations it had.
%2</source>
        <translation>Non è stato possibile scrivere la rubrica %1, quindi mantiene le stazioni che aveva.
%2</translation>
    </message>
    <message>
        <location line="+79" />
        <source>Its copy in %1 could not be written.</source>
        <translation>Impossibile scrivere la sua copia in %1.</translation>
    </message>
    <message>
        <location line="+32" />
        <source>The phonebook %1 could not be removed.
%2</source>
        <translation>Non è stato possibile rimuovere la rubrica %1.
%2</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.cpp" line="+120" />
        <location filename="../../stations/phonebookstorage.cpp" line="-230" />
        <location line="+220" />
        <location line="+9" />
        <location line="+43" />
        <source>Phonebook</source>
        <translation>Rubrica</translation>
    </message>
    <message>
        <location line="+51" />
        <source>The phonebook "%1" holds the most stations it can (%2), so the station was not added. Please remove stations from it first.</source>
        <translation>La rubrica "%1" contiene già tutte le stazioni che può contenere (%2), quindi la stazione non è stata aggiunta. Rimuovi prima alcune stazioni.</translation>
    </message>
</context>
<context>
    <name>choosevideoio</name>
    <message>
        <location filename="../../setup/choosevideoio.ui" line="+6" />
        <source>Choose Video</source>
        <translation>Scegli video</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Input Driver</source>
        <translation>Driver di ingresso</translation>
    </message>
    <message>
        <location line="+7" />
        <source>video input list</source>
        <translation>elenco ingressi video</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../../setup/choosevideoio.cpp" line="+29" />
        <source>Input</source>
        <translation>Ingresso</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <location line="+2" />
        <source>resolution selection</source>
        <translation>selezione risoluzione</translation>
    </message>
    <message>
        <location line="+2" />
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <location line="+2" />
        <source>framerate selection</source>
        <translation>selezione frequenza fotogrammi</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Flip Vertical</source>
        <translation>Capovolgi in verticale</translation>
    </message>
    <message>
        <location line="+0" />
        <source>If the picture is upside down</source>
        <translation>Se l'immagine è capovolta</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Flip Horizontal</source>
        <translation>Capovolgi in orizzontale</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Mirror for Front Cameras</source>
        <translation>Specchio per fotocamere frontali</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Output Driver</source>
        <translation>Driver di uscita</translation>
    </message>
    <message>
        <location line="+7" />
        <source>video output list</source>
        <translation>elenco uscite video</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../../setup/choosevideoio.cpp" line="+1" />
        <source>Output</source>
        <translation>Uscita</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>fileview</name>
    <message>
        <location filename="../../media/fileview.cpp" line="+81" />
        <source>The file is being recorded.</source>
        <translation>Il file è in fase di registrazione.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>A name may not contain "/".</source>
        <translation>Un nome non può contenere "/".</translation>
    </message>
    <message>
        <location line="+11" />
        <source>A file of that name exists already.</source>
        <translation>Esiste già un file con questo nome.</translation>
    </message>
</context>
<context>
    <name>playeritem</name>
    <message>
        <location filename="../../media/playeritem.ui" line="+25" />
        <source>Some text</source>
        <translation>Testo di esempio</translation>
    </message>
</context>
<context>
    <name>stationpincode</name>
    <message>
        <location filename="../../stations/stationpincode.ui" line="+15" />
        <source>Enter Code</source>
        <translation>Inserisci codice</translation>
    </message>
    <message>
        <location line="+45" />
        <source>Station Name</source>
        <translation>Nome della stazione</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Enter today's password for the station:</source>
        <translation>Inserisci la password di oggi per la stazione:</translation>
    </message>
    <message>
        <location line="+34" />
        <location line="+3" />
        <source>pincode</source>
        <translation>codice PIN</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>swupdate</name>
    <message>
        <location filename="../../setup/swupdate.ui" line="+6" />
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A newer version is available</source>
        <translation>È disponibile una versione più recente</translation>
    </message>
    <message>
        <location line="+2" />
        <source>history list</source>
        <translation>elenco cronologia</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Skip this version</source>
        <translation>Salta questa versione</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../../setup/swupdate.cpp" line="+141" />
        <source>After downloading, just install the new version over the old one.</source>
        <translation>Dopo il download, installa semplicemente la nuova versione sopra quella vecchia.</translation>
    </message>
    <message>
        <location line="+29" />
        <source>A newer version of %1 is available: %2
Version history since your version %3:</source>
        <translation>È disponibile una versione più recente di %1: %2
Cronologia delle versioni dalla tua versione %3:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>A newer version of %1 is available: %2
%3
Version history since your version %4:</source>
        <translation>È disponibile una versione più recente di %1: %2
%3
Cronologia delle versioni dalla tua versione %4:</translation>
    </message>
</context>
<context>
    <name>uploadDIRA</name>
    <message>
        <location filename="../../upload/uploaddira.ui" line="+13" />
        <location line="+42" />
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <location line="-40" />
        <source>file name</source>
        <translation>nome file</translation>
    </message>
    <message>
        <location line="+0" />
        <source>boxes</source>
        <translation>caselle</translation>
    </message>
    <message>
        <location line="+0" />
        <source>box title</source>
        <translation>titolo della casella</translation>
    </message>
    <message>
        <location line="+0" />
        <source>description</source>
        <translation>descrizione</translation>
    </message>
    <message>
        <location line="+0" />
        <source>remarks</source>
        <translation>osservazioni</translation>
    </message>
    <message>
        <location line="+0" />
        <source>BWF file</source>
        <translation>File BWF</translation>
    </message>
    <message>
        <location line="+0" />
        <source>On</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <location line="+0" />
        <source>audiocodec</source>
        <translation>codec audio</translation>
    </message>
    <message>
        <location line="+0" />
        <source>bitrate</source>
        <translation>bitrate</translation>
    </message>
    <message>
        <location line="+13" />
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <location line="+7" />
        <location filename="../../upload/uploaddira.cpp" line="+132" />
        <location line="+140" />
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <location line="+1" />
        <location filename="../../upload/uploaddira.cpp" line="-140" />
        <location line="+140" />
        <source>Upload date</source>
        <translation>Data di caricamento</translation>
    </message>
    <message>
        <location line="+1" />
        <location filename="../../upload/uploaddira.cpp" line="-140" />
        <location line="+140" />
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <location filename="../../upload/uploaddira.cpp" line="+74" />
        <location line="+20" />
        <location line="+169" />
        <source>Server address not valid</source>
        <translation>Indirizzo del server non valido</translation>
    </message>
    <message>
        <location line="-147" />
        <source>Creating box...</source>
        <translation>Creazione della casella...</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Send file metadata...</source>
        <translation>Invio dei metadati del file...</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Connecting</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Uploading</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <location line="+11" />
        <location line="+199" />
        <source>Error at uploading</source>
        <translation>Errore nel caricamento</translation>
    </message>
    <message>
        <location line="-177" />
        <source>Finishing upload...</source>
        <translation>Completamento del caricamento...</translation>
    </message>
    <message>
        <location line="+29" />
        <location line="+43" />
        <source>No file to send</source>
        <translation>Nessun file da inviare</translation>
    </message>
    <message>
        <location line="-38" />
        <location line="+19" />
        <source>Can not create the file to transfer</source>
        <translation>Impossibile creare il file da trasferire</translation>
    </message>
    <message>
        <location line="-11" />
        <source>Creating the file: </source>
        <translation>Creazione del file: </translation>
    </message>
    <message>
        <location line="+76" />
        <source>Error at upload:%1, status:%2</source>
        <translation>Errore nel caricamento: %1, stato: %2</translation>
    </message>
    <message>
        <location line="+39" />
        <source>Error at creating box</source>
        <translation>Errore nella creazione della casella</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Error at post file metadata</source>
        <translation>Errore nell'invio dei metadati del file</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Ready !</source>
        <translation>Pronto!</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Error at finishing box</source>
        <translation>Errore nella chiusura della casella</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Error at getting destinations:%1, status:%2</source>
        <translation>Errore nel recupero delle destinazioni: %1, stato: %2</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Error at getting destinations: the service did not answer</source>
        <translation>Errore nel recupero delle destinazioni: il servizio non ha risposto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Error at getting destinations: %1</source>
        <translation>Errore nel recupero delle destinazioni: %1</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Error at history:%1, status:%2</source>
        <translation>Errore nella cronologia: %1, stato: %2</translation>
    </message>
</context>
<context>
    <name>uploadOMT</name>
    <message>
        <location filename="../../upload/uploadomt.ui" line="+14" />
        <source>uploadOMT</source>
        <translation>uploadOMT</translation>
    </message>
    <message>
        <location line="+13" />
        <location line="+548" />
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <location line="-526" />
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+3" />
        <source>dateiname</source>
        <translation>nome file</translation>
    </message>
    <message>
        <location line="+7" />
        <source>RA-Zieltabelle</source>
        <translation>Tabella destinazioni RA</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <location line="+391" />
        <location line="+3" />
        <source>zieltabelle</source>
        <translation>tabella destinazioni</translation>
    </message>
    <message>
        <location line="-368" />
        <location line="+3" />
        <source>titel</source>
        <translation>titolo</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Rechteinhaber</source>
        <translation>Titolare dei diritti</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>rechteinhaber</source>
        <translation>titolare dei diritti</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+3" />
        <source>beitragstyp</source>
        <translation>tipo di servizio</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+3" />
        <source>themenkennung</source>
        <translation>codice argomento</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+3" />
        <source>quelle</source>
        <translation>fonte</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Where the material comes from, as the outside system knows it.</source>
        <translation>La provenienza del materiale, come la conosce il sistema esterno.</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+3" />
        <source>aufnahmeort</source>
        <translation>luogo di registrazione</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The place where the material was recorded.</source>
        <translation>Il luogo in cui è stato registrato il materiale.</translation>
    </message>
    <message>
        <location line="-165" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;File name*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nome file*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+49" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Titel*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Titolo*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+37" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Beitragstyp*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tipo di servizio*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+20" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Themenkennung*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Codice argomento*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+20" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Quelle*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Fonte*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+23" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aufnahmeort*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Luogo di registrazione*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+23" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Informat*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Informat*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+13" />
        <location line="+3" />
        <source>informat</source>
        <translation>informat</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The short format code of the outside system, at most 8 characters.</source>
        <translation>Il codice breve del formato del sistema esterno, al massimo 8 caratteri.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Priority</source>
        <translation>Priorità</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>priority</source>
        <translation>priorità</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Sprache</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>sprache</source>
        <translation>lingua</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Ressort</source>
        <translation>Redazione</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>ressort</source>
        <translation>redazione</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Bearbeiter</source>
        <translation>Redattore</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>bearbeiter</source>
        <translation>redattore</translation>
    </message>
    <message>
        <location line="+7" />
        <source>VSat</source>
        <translation>VSat</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+3" />
        <source>vsat</source>
        <translation>vsat</translation>
    </message>
    <message>
        <location line="+7" />
        <source>BWF file</source>
        <translation>File BWF</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+3" />
        <source>bwf</source>
        <translation>bwf</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Kommentar</source>
        <translation>Commento</translation>
    </message>
    <message>
        <location line="+10" />
        <location line="+3" />
        <source>kommentar</source>
        <translation>commento</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Audiocodec</source>
        <translation>Codec audio</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The audio format the file is converted to before it is sent.</source>
        <translation>Il formato audio in cui il file viene convertito prima dell'invio.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The bitrate of the converted file in bit/s.</source>
        <translation>Il bitrate del file convertito in bit/s.</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Verteiler</source>
        <translation>Lista di distribuzione</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <location line="+22" />
        <location line="+3" />
        <source>verteiler</source>
        <translation>lista di distribuzione</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Zieltabelle</source>
        <translation>Tabella destinazioni</translation>
    </message>
    <message>
        <location line="+41" />
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <location line="+16" />
        <location filename="../../upload/uploadomt.cpp" line="+131" />
        <location line="+57" />
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <location line="+5" />
        <location filename="../../upload/uploadomt.cpp" line="-57" />
        <location line="+57" />
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <location line="+5" />
        <location filename="../../upload/uploadomt.cpp" line="-57" />
        <location line="+57" />
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <location line="+5" />
        <location filename="../../upload/uploadomt.cpp" line="-57" />
        <location line="+57" />
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <location line="+45" />
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <location filename="../../upload/uploadomt.cpp" line="-7" />
        <source>File loaded</source>
        <translation>File caricato</translation>
    </message>
    <message>
        <location line="+173" />
        <source>No file to send</source>
        <translation>Nessun file da inviare</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Not logged in</source>
        <translation>Accesso non eseguito</translation>
    </message>
    <message>
        <location line="+10" />
        <location line="+33" />
        <source>Stopped</source>
        <translation>Fermato</translation>
    </message>
    <message>
        <location line="-16" />
        <source>Creating the file: </source>
        <translation>Creazione del file: </translation>
    </message>
    <message>
        <location line="+4" />
        <source>Can not create the file to transfer</source>
        <translation>Impossibile creare il file da trasferire</translation>
    </message>
    <message>
        <location line="+81" />
        <source>Logging in...</source>
        <translation>Accesso in corso...</translation>
    </message>
    <message>
        <location line="+44" />
        <source>Connecting</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Uploading</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <location line="+99" />
        <source>SSL certificate error:
</source>
        <translation>Errore del certificato SSL:
</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Can not log in</source>
        <translation>Impossibile accedere</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Logged in</source>
        <translation>Accesso eseguito</translation>
    </message>
    <message>
        <location line="+73" />
        <source>Can not get transaction ID</source>
        <translation>Impossibile ottenere l'ID della transazione</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Error at upload:%1, status:%2</source>
        <translation>Errore nel caricamento: %1, stato: %2</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Registering upload</source>
        <translation>Registrazione del caricamento</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Ready !</source>
        <translation>Pronto!</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Error at registering upload</source>
        <translation>Errore nella registrazione del caricamento</translation>
    </message>
    <message>
        <location line="+82" />
        <source>No permission for this table.&lt;br&gt;Please contact support.</source>
        <translation>Nessuna autorizzazione per questa tabella.&lt;br&gt;Contatta l'assistenza.</translation>
    </message>
</context>
<context>
    <name>xplatform</name>
    <message>
        <location filename="../../control/xplatform.cpp" line="+112" />
        <location line="+19" />
        <source>Incoming call from:
</source>
        <translation>Chiamata in arrivo da:
</translation>
    </message>
</context>
</TS>