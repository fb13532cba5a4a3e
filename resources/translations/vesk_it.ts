<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CLiveLib</name>
    <message>
        <location filename="../../control/clivefiles.cpp" line="185" />
        <source>The recording could not keep up with the audio: %1 ms were lost.</source>
        <translation>La registrazione non ha tenuto il passo con l'audio: persi %1 ms.</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="190" />
        <source>The recording could not be written completely to %1.</source>
        <translation>Non è stato possibile scrivere la registrazione per intero in %1.</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="229" />
        <source>Mic off</source>
        <translation>Microfono spento</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="317" />
        <source>You can not call yourself</source>
        <translation>Non puoi chiamare te stesso</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="319" />
        <source>No Codec format set.
It's set at "Follow Caller"</source>
        <translation>Nessun formato codec impostato.
È impostato su "Follow Caller"</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="561" />
        <source>no size info</source>
        <translation>dimensione sconosciuta</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="565" />
        <source>Free</source>
        <translation>Libero</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="574" />
        <source>Remaining</source>
        <translation>Rimanente</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="602" />
        <source>Disk space reached lower limit of %1m</source>
        <translation>Lo spazio su disco ha raggiunto il limite minimo di %1m</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="613" />
        <source>Stop</source>
        <translation>Ferma</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="884" />
        <source>Mixed mono/stereo</source>
        <translation>Mono/stereo misti</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="885" />
        <source>Playlist contains mono and stereo files. Do you want to render to a mono or stereo file ?</source>
        <translation>La playlist contiene file mono e stereo. Vuoi creare un file mono o stereo?</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="886" />
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="887" />
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <location filename="../../control/clivelib.cpp" line="494" />
        <source>Can not start audio Input. Maybe busy?
Please check also the sample-rate or connections.
Input: %1</source>
        <translation>Impossibile avviare l'ingresso audio. Occupato?
Controlla anche la frequenza di campionamento o i collegamenti.
Ingresso: %1</translation>
    </message>
    <message>
        <location filename="../../control/clivelib.cpp" line="497" />
        <source>Can not start audio Output. Maybe busy?
Please check also the sample-rate or connections.
Output: %2</source>
        <translation>Impossibile avviare l'uscita audio. Occupata?
Controlla anche la frequenza di campionamento o i collegamenti.
Uscita: %2</translation>
    </message>
    <message>
        <location filename="../../control/clivelib.cpp" line="500" />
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
        <location filename="../../control/clivelib_connect.cpp" line="83" />
        <source>A connection is being set up. Please wait.</source>
        <translation>Connessione in corso. Attendere.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="110" />
        <source>The codec of station %1 is not supported by this version.
Please choose another codec for this station.</source>
        <translation>Il codec della stazione %1 non è supportato da questa versione.
Scegli un altro codec per questa stazione.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="119" />
        <source>SRT connections are not available in this version.
Station: %1</source>
        <translation>Le connessioni SRT non sono disponibili in questa versione.
Stazione: %1</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="157" />
        <location filename="../../control/clivelib_connect.cpp" line="178" />
        <source>Can not find server: </source>
        <translation>Server non trovato: </translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="159" />
        <source>No free local port for the connection.</source>
        <translation>Nessuna porta locale libera per la connessione.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="172" />
        <source>&lt;p&gt;The server address &lt;b&gt;%1&lt;/b&gt; names only a port.&lt;/p&gt;&lt;p&gt;Listening as an RTP server is not available in this version.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L'indirizzo del server &lt;b&gt;%1&lt;/b&gt; indica solo una porta.&lt;/p&gt;&lt;p&gt;L'ascolto come server RTP non è disponibile in questa versione.&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="189" />
        <source>Can not find any free server
Please try again later?</source>
        <translation>Nessun server libero trovato
Riprova più tardi.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="213" />
        <source>No free local port for the connection (ports %1 to %2 are taken).</source>
        <translation>Nessuna porta locale libera per la connessione (le porte da %1 a %2 sono occupate).</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="224" />
        <location filename="../../control/clivelib_connect.cpp" line="277" />
        <source>No free local port for the connection from port %1 on.</source>
        <translation>Nessuna porta locale libera per la connessione a partire dalla porta %1.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="237" />
        <source>Can not join multicast group </source>
        <translation>Impossibile unirsi al gruppo multicast </translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="546" />
        <source>The %1 encoder can not be opened: %2.
Please choose another codec for station %3.</source>
        <translation>Impossibile aprire l'encoder %1: %2.
Scegli un altro codec per la stazione %3.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="557" />
        <source>Codec busy.</source>
        <translation>Codec occupato.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="558" />
        <source>Codec refused.</source>
        <translation>Codec rifiutato.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="559" />
        <source>No response from server: </source>
        <translation>Nessuna risposta dal server: </translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="560" />
        <source>Can not Register to SIP server.
Username or password wrong ?</source>
        <translation>Impossibile registrarsi sul server SIP.
Nome utente o password errati?</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="561" />
        <source>No answer.</source>
        <translation>Nessuna risposta.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="562" />
        <location filename="../../control/clivelib_connect.cpp" line="577" />
        <source>Connect error: </source>
        <translation>Errore di connessione: </translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="567" />
        <source>The codec of %1 can not be streamed to a streaming server.
Please choose MP2 or AAC (LC, HE or HEv2) for this station.</source>
        <translation>Il codec di %1 non può essere inviato a un server di streaming.
Scegli MP2 o AAC (LC, HE o HEv2) per questa stazione.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="571" />
        <source>Unsupported settings.</source>
        <translation>Impostazioni non supportate.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="572" />
        <source>Error in metadata.</source>
        <translation>Errore nei metadati.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="573" />
        <source>Not enough memory.</source>
        <translation>Memoria insufficiente.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="575" />
        <source>Can not logon to: </source>
        <translation>Impossibile accedere a: </translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="575" />
        <source>
Error nr:</source>
        <translation>
Errore n.:</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="576" />
        <source>Wrong parameter in server settings.</source>
        <translation>Parametro errato nelle impostazioni del server.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../app/mainwindow.ui" line="8" />
        <source>VESK Kordanel</source>
        <translation>VESK Kordanel</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="18" />
        <source>Open file for playing...</source>
        <translation>Apri file da riprodurre...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="19" />
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="22" />
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="26" />
        <source>Choose file to record to...</source>
        <translation>Scegli file di registrazione...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="27" />
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="30" />
        <source>Select a station...</source>
        <translation>Seleziona una stazione...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="31" />
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="34" />
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="39" />
        <source>From a file</source>
        <translation>Da un file</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="42" />
        <source>From a URL</source>
        <translation>Da un URL</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="45" />
        <source>Select audio I/O...</source>
        <translation>Seleziona I/O audio...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="46" />
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="49" />
        <source>Add Station...</source>
        <translation>Aggiungi stazione...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="52" />
        <source>Options...</source>
        <translation>Opzioni...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="53" />
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="57" />
        <source>Audio Editor</source>
        <translation>Editor audio</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="58" />
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="61" />
        <source>OMT</source>
        <translation>OMT</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="62" />
        <source>U</source>
        <translation>U</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="65" />
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="66" />
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="71" />
        <source>available</source>
        <translation>disponibile</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="75" />
        <source>away</source>
        <translation>assente</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="79" />
        <source>on the phone</source>
        <translation>al telefono</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="83" />
        <source>busy</source>
        <translation>occupato</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="87" />
        <source>offline</source>
        <translation>non in linea</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="90" />
        <source>Daveve</source>
        <translation>Daveve</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="93" />
        <source>FT</source>
        <translation>FT</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="94" />
        <source>File Transfer</source>
        <translation>Trasferimento file</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="95" />
        <location filename="../../app/mainwindow.ui" line="105" />
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="98" />
        <source>Select video ...</source>
        <translation>Seleziona video ...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="99" />
        <source>Select video</source>
        <translation>Seleziona video</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="100" />
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="103" />
        <source>STORY</source>
        <translation>STORY</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="104" />
        <source>Story transfer</source>
        <translation>Trasferimento servizi</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="108" />
        <source>Invite guest...</source>
        <translation>Invita ospite...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="109" />
        <source>Invite guest via email</source>
        <translation>Invita un ospite via email</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="112" />
        <source>Mixing console...</source>
        <translation>Mixer...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="113" />
        <source>Open Mixing console</source>
        <translation>Apri il mixer</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="116" />
        <source>Guest list</source>
        <translation>Elenco ospiti</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="119" />
        <source>Logging</source>
        <translation>Registro</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="122" />
        <source>Manage ...</source>
        <translation>Gestisci ...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="123" />
        <source>Open Vantos Manager </source>
        <translation>Apri Vantos Manager </translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="126" />
        <source>Answering Machine</source>
        <translation>Segreteria telefonica</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="127" />
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="130" />
        <source>Sound file Player</source>
        <translation>Lettore di file audio</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="131" />
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="134" />
        <source>Keyboard shortcuts ...</source>
        <translation>Scorciatoie da tastiera ...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="135" />
        <source>Edit keyboard shortcuts</source>
        <translation>Modifica le scorciatoie da tastiera</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="280" />
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="280" />
        <source>Add Phonebook</source>
        <translation>Aggiungi rubrica</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="281" />
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="281" />
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="282" />
        <source>Presence</source>
        <translation>Presenza</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="282" />
        <source>Host</source>
        <translation>Conduttore</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="480" />
        <source>Load PhoneBook</source>
        <translation>Carica rubrica</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="480" />
        <source>Phone book loaded succesfully</source>
        <translation>Rubrica caricata correttamente</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="556" />
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="557" />
        <source>Cannot find %1 Translation Resource</source>
        <translation>Traduzione %1 non trovata</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="637" />
        <source>Added to station list:
</source>
        <translation>Aggiunta all'elenco delle stazioni:
</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="664" />
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="665" />
        <source>Due to current system policies,&lt;br&gt;a recording can not be created at this location:&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Please choose a different recording location in Options</source>
        <translation>A causa delle attuali regole di sistema,&lt;br&gt;non è possibile creare una registrazione in questa posizione:&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Scegli un'altra posizione di registrazione nelle Opzioni</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_chooser.cpp" line="65" />
        <source>Add phonebook from a file</source>
        <translation>Aggiungi rubrica da un file</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_chooser.cpp" line="66" />
        <source>csv Files (*.csv)</source>
        <translation>File csv (*.csv)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../control/clivelib.cpp" line="103" />
        <source>No station is selected.
Please choose a station first.</source>
        <translation>Nessuna stazione selezionata.
Scegli prima una stazione.</translation>
    </message>
</context>
<context>
    <name>Redial</name>
    <message>
        <location filename="../../app/redial.ui" line="12" />
        <source>Redial</source>
        <translation>Richiamata</translation>
    </message>
    <message>
        <location filename="../../app/redial.ui" line="28" />
        <source>Redialing in xxx seconds...</source>
        <translation>Nuova chiamata tra xxx secondi...</translation>
    </message>
    <message>
        <location filename="../../app/redial.cpp" line="9" />
        <source>Redial now</source>
        <translation>Richiama ora</translation>
    </message>
    <message>
        <location filename="../../app/redial.cpp" line="33" />
        <source>Number of tries left : %1
Calling:%2</source>
        <translation>Tentativi rimasti: %1
Chiamata a:%2</translation>
    </message>
    <message>
        <location filename="../../app/redial.cpp" line="41" />
        <source>Redialing in %1 seconds...</source>
        <translation>Nuova chiamata tra %1 secondi...</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <location filename="../../app/about.ui" line="9" />
        <source>About Info</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location filename="../../app/about.ui" line="24" />
        <location filename="../../app/about.ui" line="25" />
        <location filename="../../app/about.ui" line="45" />
        <location filename="../../app/about.ui" line="46" />
        <source>Quarnell</source>
        <translation>Quarnell</translation>
    </message>
    <message>
        <location filename="../../app/about.ui" line="41" />
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <location filename="../../app/about.cpp" line="29" />
        <source>VESK Kordanel Build %1</source>
        <translation>VESK Kordanel build %1</translation>
    </message>
    <message>
        <location filename="../../app/about.cpp" line="31" />
        <source>VESK Kordanel V %1</source>
        <translation>VESK Kordanel V %1</translation>
    </message>
    <message>
        <location filename="../../app/about.cpp" line="32" />
        <source>&amp;copy; Quarnell &amp;middot; built with Qt %1</source>
        <translation>&amp;copy; Quarnell &amp;middot; realizzato con Qt %1</translation>
    </message>
</context>
<context>
    <name>asktocall</name>
    <message>
        <location filename="../../app/asktocall.ui" line="9" />
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <location filename="../../app/asktocall.ui" line="21" />
        <source>TextLabel</source>
        <translation>Testo</translation>
    </message>
    <message>
        <location filename="../../app/asktocall.ui" line="42" />
        <source>Call</source>
        <translation>Chiama</translation>
    </message>
    <message>
        <location filename="../../app/asktocall.ui" line="55" />
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
</context>
<context>
    <name>callwarning</name>
    <message>
        <location filename="../../app/callwarning.ui" line="9" />
        <source>Dialog</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <location filename="../../app/callwarning.ui" line="21" />
        <source>TextLabel</source>
        <translation>Testo</translation>
    </message>
    <message>
        <location filename="../../app/callwarning.ui" line="42" />
        <source>Pickup call</source>
        <translation>Rispondi</translation>
    </message>
    <message>
        <location filename="../../app/callwarning.ui" line="55" />
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <location filename="../../app/callwarning.ui" line="65" />
        <source>Reject</source>
        <translation>Rifiuta</translation>
    </message>
</context>
<context>
    <name>choosestation</name>
    <message>
        <location filename="../../stations/choosestation.ui" line="15" />
        <source>Select a station</source>
        <translation>Seleziona una stazione</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="30" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SIP number&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Numero SIP&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="42" />
        <location filename="../../stations/choosestation.ui" line="45" />
        <source>new</source>
        <translation>nuova</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="48" />
        <source>New..</source>
        <translation>Nuova..</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="58" />
        <location filename="../../stations/choosestation_actions.cpp" line="186" />
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="68" />
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="75" />
        <location filename="../../stations/choosestation.ui" line="78" />
        <source>delete</source>
        <translation>elimina</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="81" />
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="98" />
        <source>Sort</source>
        <translation>Ordina</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="148" />
        <location filename="../../stations/choosestation.ui" line="151" />
        <source>clear</source>
        <translation>cancella</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="178" />
        <location filename="../../stations/choosestation.ui" line="181" />
        <source>station list</source>
        <translation>elenco stazioni</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="216" />
        <location filename="../../stations/choosestation_tree.cpp" line="54" />
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="218" />
        <location filename="../../stations/choosestation_tree.cpp" line="54" />
        <source>Last used</source>
        <translation>Ultimo uso</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="236" />
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_actions.cpp" line="143" />
        <source>Delete Station</source>
        <translation>Elimina stazione</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_actions.cpp" line="144" />
        <source>Removing "%1",
Are you sure ?</source>
        <translation>Rimozione di "%1",
Sei sicuro?</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_actions.cpp" line="190" />
        <location filename="../../stations/choosestation_actions.cpp" line="212" />
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_actions.cpp" line="209" />
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_tree.cpp" line="114" />
        <source>Unsupported codec</source>
        <translation>Codec non supportato</translation>
    </message>
</context>
<context>
    <name>xplatform</name>
    <message>
        <location filename="../../control/xplatform.cpp" line="124" />
        <source>Incoming call from:
</source>
        <translation>Chiamata in arrivo da:
</translation>
    </message>
</context>
</TS>