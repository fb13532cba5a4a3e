<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CLiveLib</name>
    <message>
        <location filename="../../control/clivefiles.cpp" line="+232" />
        <source>The recording could not keep up with the audio: %1 ms were lost.</source>
        <translation>De opname kon het geluid niet bijhouden: %1 ms ging verloren.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>The recording could not be written completely to %1.</source>
        <translation>De opname kon niet volledig naar %1 worden geschreven.</translation>
    </message>
    <message>
        <location line="+39" />
        <source>Mic off</source>
        <translation>Microfoon uit</translation>
    </message>
    <message>
        <location line="+94" />
        <source>You can not call yourself</source>
        <translation>U kunt uzelf niet bellen</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../control/clivelib_tick.cpp" line="+467" />
        <source>No Codec format set.
It's set at "Follow Caller"</source>
        <translation>Geen codec-formaat ingesteld.
Het staat op "Beller volgen".</translation>
    </message>
    <message>
        <location line="+94" />
        <source>Nothing was recorded: Record was stopped before any audio arrived.</source>
        <translation>Er is niets opgenomen: Opnemen werd gestopt voordat er geluid binnenkwam.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Nothing was recorded: the microphone was off while Record was on, and a recording takes audio only while the microphone is on.</source>
        <translation>Er is niets opgenomen: de microfoon stond uit terwijl Opnemen aan stond, en een opname neemt alleen geluid op als de microfoon aan staat.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The empty recording %1 was removed.</source>
        <translation>De lege opname %1 is verwijderd.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The empty recordings %1 and %2 were removed.</source>
        <translation>De lege opnamen %1 en %2 zijn verwijderd.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Nothing of the return audio was recorded: none reached the recording while Record was on.</source>
        <translation>Er is niets van het retourgeluid opgenomen: er kwam niets bij de opname aan terwijl Opnemen aan stond.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The empty recording %1 was removed; %2 keeps the sent audio.</source>
        <translation>De lege opname %1 is verwijderd; %2 bevat het verzonden geluid.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Nothing of the sent audio was recorded: none reached the recording while Record was on.</source>
        <translation>Er is niets van het verzonden geluid opgenomen: er kwam niets bij de opname aan terwijl Opnemen aan stond.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The empty recording %1 was removed; %2 keeps the return audio.</source>
        <translation>De lege opname %1 is verwijderd; %2 bevat het retourgeluid.</translation>
    </message>
    <message>
        <location line="+158" />
        <source>Record is on, but nothing is recorded while the microphone is off.
The recording begins when the microphone is switched on.</source>
        <translation>Opnemen staat aan, maar zolang de microfoon uit is, wordt er niets opgenomen.
De opname begint zodra de microfoon wordt ingeschakeld.</translation>
    </message>
    <message>
        <location line="+62" />
        <source>no size info</source>
        <translation>geen grootte bekend</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Free</source>
        <translation>Vrij</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Remaining</source>
        <translation>Resterend</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Disk space reached lower limit of %1m</source>
        <translation>Schijfruimte heeft de ondergrens van %1m bereikt</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <location line="+161" />
        <source>The part of it to play lies past the end of the file.</source>
        <translation>Het af te spelen deel ligt voorbij het einde van het bestand.</translation>
    </message>
    <message>
        <location line="+19" />
        <source>No file to play is chosen.
Please choose a file to play first.</source>
        <translation>Er is geen bestand gekozen om af te spelen.
Kies eerst een bestand om af te spelen.</translation>
    </message>
    <message>
        <location line="+69" />
        <source>The clip could not be started.</source>
        <translation>De clip kon niet starten.</translation>
    </message>
    <message>
        <location line="+24" />
        <source>The clip could not be started: the sound could not be set up for the chosen station.
Please check its channels and sample rate.</source>
        <translation>De clip kon niet starten: het geluid kon niet worden ingesteld voor het gekozen station.
Controleer de kanalen en de samplefrequentie.</translation>
    </message>
    <message>
        <location line="-114" />
        <source>It holds no audio this program can play.</source>
        <translation>Het bevat geen geluid dat dit programma kan afspelen.</translation>
    </message>
    <message>
        <location line="+219" />
        <source>Another file is being imported. Import this one when it is done.</source>
        <translation>Er wordt al een ander bestand geïmporteerd. Importeer dit bestand wanneer dat klaar is.</translation>
    </message>
    <message>
        <location line="+24" />
        <source>The WAV file holds audio this program cannot play (channels: %1, bits: %2, rate: %3 Hz, format: %4).</source>
        <translation>Het WAV-bestand bevat audio die dit programma niet kan afspelen (kanalen: %1, bits: %2, samplefrequentie: %3 Hz, formaat: %4).</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+44" />
        <source>The file holds no audio this program can import.</source>
        <translation>Het bestand bevat geen audio die dit programma kan importeren.</translation>
    </message>
    <message>
        <location line="-42" />
        <source>The WAV file is not finished: its header does not agree with its length.</source>
        <translation>Het WAV-bestand is niet af: de header klopt niet met de lengte.</translation>
    </message>
    <message>
        <location line="+28" />
        <location line="+15" />
        <source>The recording folder %1 cannot be written: %2</source>
        <translation>Er kan niet in de opnamemap %1 worden geschreven: %2</translation>
    </message>
    <message>
        <location line="-4" />
        <source>The file cannot be read.</source>
        <translation>Het bestand kan niet worden gelezen.</translation>
    </message>
    <message>
        <location line="+67" />
        <source>Mixed mono/stereo</source>
        <translation>Mono/stereo gemengd</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Playlist contains mono and stereo files. Do you want to render to a mono or stereo file ?</source>
        <translation>De afspeellijst bevat mono- en stereobestanden. Wilt u een mono- of stereobestand maken?</translation>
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
        <translation>Audio-ingang kan niet starten. Misschien bezet?
Controleer ook de samplefrequentie en de aansluitingen.
Ingang: %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Can not start audio Output. Maybe busy?
Please check also the sample-rate or connections.
Output: %2</source>
        <translation>Audio-uitgang kan niet starten. Misschien bezet?
Controleer ook de samplefrequentie en de aansluitingen.
Uitgang: %2</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Can not start audio I/O.
Please check the sample-rate or connections.
Input: %1
Output: %2</source>
        <translation>Audio-in/uitvoer kan niet starten.
Controleer de samplefrequentie en de aansluitingen.
Ingang: %1
Uitgang: %2</translation>
    </message>
    <message>
        <location line="+127" />
        <source>The clip was stopped: the sound could not be set up for the chosen station.
Please check its channels and sample rate.</source>
        <translation>De clip is gestopt: het geluid kon niet worden ingesteld voor het gekozen station.
Controleer de kanalen en de samplefrequentie.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="+85" />
        <source>A connection is being set up. Please wait.</source>
        <translation>Er wordt een verbinding opgezet. Even geduld.</translation>
    </message>
    <message>
        <location line="+30" />
        <source>The codec of station %1 is not supported by this version.
Please choose another codec for this station.</source>
        <translation>De codec van station %1 wordt door deze versie niet ondersteund.
Kies een andere codec voor dit station.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>SRT connections are not available in this version.
Station: %1</source>
        <translation>SRT-verbindingen zijn in deze versie niet beschikbaar.
Station: %1</translation>
    </message>
    <message>
        <location line="+44" />
        <location line="+27" />
        <source>Can not find server: </source>
        <translation>Server niet gevonden: </translation>
    </message>
    <message>
        <location line="-25" />
        <source>No free local port for the connection.</source>
        <translation>Geen vrije lokale poort voor de verbinding.</translation>
    </message>
    <message>
        <location line="+13" />
        <source>&lt;p&gt;The server address &lt;b&gt;%1&lt;/b&gt; names only a port.&lt;/p&gt;&lt;p&gt;Listening as an RTP server is not available in this version.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Het serveradres &lt;b&gt;%1&lt;/b&gt; noemt alleen een poort.&lt;/p&gt;&lt;p&gt;Luisteren als RTP-server is in deze versie niet beschikbaar.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+23" />
        <source>Can not find any free server
Please try again later?</source>
        <translation>Geen vrije server gevonden
Probeer het later opnieuw.</translation>
    </message>
    <message>
        <location line="+24" />
        <source>No free local port for the connection (ports %1 to %2 are taken).</source>
        <translation>Geen vrije lokale poort voor de verbinding (poorten %1 tot %2 zijn bezet).</translation>
    </message>
    <message>
        <location line="+11" />
        <location line="+53" />
        <source>No free local port for the connection from port %1 on.</source>
        <translation>Geen vrije lokale poort voor de verbinding vanaf poort %1.</translation>
    </message>
    <message>
        <location line="-40" />
        <source>Can not join multicast group </source>
        <translation>Kan niet deelnemen aan multicastgroep </translation>
    </message>
    <message>
        <location line="+327" />
        <source>The %1 encoder can not be opened: %2.
Please choose another codec for station %3.</source>
        <translation>De %1-encoder kan niet worden geopend: %2.
Kies een andere codec voor station %3.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Codec busy.</source>
        <translation>Codec bezet.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Codec refused.</source>
        <translation>Codec geweigerd.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No response from server: </source>
        <translation>Geen antwoord van server: </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Can not Register to SIP server.
Username or password wrong ?</source>
        <translation>Registreren bij de SIP-server lukt niet.
Gebruikersnaam of wachtwoord onjuist?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No answer.</source>
        <translation>Geen antwoord.</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+17" />
        <source>Connect error: </source>
        <translation>Verbindingsfout: </translation>
    </message>
    <message>
        <location line="-12" />
        <source>The codec of %1 can not be streamed to a streaming server.
Please choose one of these codecs for this station: %2</source>
        <translation>De codec van %1 kan niet naar een streamingserver worden gestreamd.
Kies een van deze codecs voor dit station: %2</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Unsupported settings.</source>
        <translation>Niet-ondersteunde instellingen.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Error in metadata.</source>
        <translation>Fout in de metadata.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Not enough memory.</source>
        <translation>Onvoldoende geheugen.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Can not logon to: </source>
        <translation>Aanmelden mislukt bij: </translation>
    </message>
    <message>
        <location line="+0" />
        <source>
Error nr:</source>
        <translation>
Foutnr.:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Wrong parameter in server settings.</source>
        <translation>Onjuiste parameter in de serverinstellingen.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_tick.cpp" line="-344" />
        <source>Sending %2: the caller's %1 can not be sent.</source>
        <translation>%2 wordt verzonden: de %1 van de beller kan niet worden verzonden.</translation>
    </message>
    <message>
        <location line="+316" />
        <source>On hold: %1 has put the call on hold.</source>
        <translation>In de wacht: %1 heeft de oproep in de wacht gezet.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Listening only: %1 takes no audio from here.</source>
        <translation>Alleen luisteren: %1 ontvangt geen geluid van hier.</translation>
    </message>
    <message>
        <location line="+16" />
        <source>A call from %1 was refused: it offers only %2, which this version can not send.</source>
        <translation>Een oproep van %1 is geweigerd: deze biedt alleen %2 aan, dat deze versie niet kan verzenden.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>A call from %1 was refused: it offers no audio this version can use.</source>
        <translation>Een oproep van %1 is geweigerd: deze biedt geen audio aan die deze versie kan gebruiken.</translation>
    </message>
    <message>
        <location line="-6" />
        <source>A call from %1 was refused: its offer has more than %2 media lines, more than this version can answer.</source>
        <translation>Een oproep van %1 is geweigerd: het aanbod heeft meer dan %2 medialijnen, meer dan deze versie kan beantwoorden.</translation>
    </message>
</context>
<context>
    <name>ChooseURL</name>
    <message>
        <location filename="../../stations/chooseurl.ui" line="+9" />
        <source>Add phonebook from a URL</source>
        <translation>Telefoonboek van een URL toevoegen</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>ConfigSource</name>
    <message>
        <location filename="../../settings/configsource.cpp" line="+84" />
        <location line="+77" />
        <source>The configuration is larger than %1 KiB.</source>
        <translation>De configuratie is groter dan %1 KiB.</translation>
    </message>
    <message>
        <location line="-71" />
        <source>The configuration is not valid UTF-8 text.</source>
        <translation>De configuratie is geen geldige UTF-8-tekst.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>The configuration is not valid JSON (%1 at byte %2).</source>
        <translation>De configuratie is geen geldige JSON (%1 bij byte %2).</translation>
    </message>
    <message>
        <location line="+6" />
        <source>The configuration is not one JSON object.</source>
        <translation>De configuratie is niet één JSON-object.</translation>
    </message>
    <message>
        <location line="+25" />
        <source>"Options/ConfigURL" is neither an https address nor a file.</source>
        <translation>"Options/ConfigURL" is geen https-adres en geen bestand.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>The file %1 can not be read.</source>
        <translation>Het bestand %1 kan niet worden gelezen.</translation>
    </message>
    <message>
        <location line="+30" />
        <source>the server answered %1</source>
        <translation>de server antwoordde %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>no answer, or a redirect that does not stay on https</source>
        <translation>geen antwoord, of een omleiding die niet op https blijft</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The configuration could not be fetched (%1).</source>
        <translation>De configuratie kon niet worden opgehaald (%1).</translation>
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
        <translation>Klaar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../media/edit.cpp" line="-5" />
        <location filename="../../media/edit_files.cpp" line="+410" />
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../media/edit.cpp" line="+3" />
        <location filename="../../media/edit_render.cpp" line="+364" />
        <source>Create playlist</source>
        <translation>Afspeellijst maken</translation>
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
        <translation>Delen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Render...</source>
        <translation>Renderen...</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../media/edit.cpp" line="-8" />
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>delete</source>
        <translation>verwijderen</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../media/edit.cpp" line="-11" />
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../media/edit.cpp" line="-10" />
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../media/edit.cpp" line="+2" />
        <source>Publish</source>
        <translation>Publiceren</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../media/edit.cpp" line="-1" />
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+1" />
        <source>file list</source>
        <translation>bestandslijst</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Adjust level in dB</source>
        <translation>Niveau in dB aanpassen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&lt;a href="level=0"&gt;Level&lt;/a&gt;&lt;br&gt;0 dB</source>
        <translation>&lt;a href="level=0"&gt;Niveau&lt;/a&gt;&lt;br&gt;0 dB</translation>
    </message>
    <message>
        <location line="+7" />
        <source>zoom less</source>
        <translation>uitzoomen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditZoomOut);</source>
        <translation>image: url(:/EditZoomOut);</translation>
    </message>
    <message>
        <location line="+10" />
        <source>zoom more</source>
        <translation>inzoomen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditZoomIn);</source>
        <translation>image: url(:/EditZoomIn);</translation>
    </message>
    <message>
        <location line="+12" />
        <source>rewind</source>
        <translation>terugspoelen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditRew);</source>
        <translation>image: url(:/EditRew);</translation>
    </message>
    <message>
        <location line="+2" />
        <source>stop</source>
        <translation>stoppen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditStop);</source>
        <translation>image: url(:/EditStop);</translation>
    </message>
    <message>
        <location line="+2" />
        <source>play</source>
        <translation>afspelen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditPlay);</source>
        <translation>image: url(:/EditPlay);</translation>
    </message>
    <message>
        <location line="+2" />
        <source>fast forward</source>
        <translation>snel vooruit</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditFFwd);</source>
        <translation>image: url(:/EditFFwd);</translation>
    </message>
    <message>
        <location line="+2" />
        <source>previous</source>
        <translation>vorige</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditPrevious);</source>
        <translation>image: url(:/EditPrevious);</translation>
    </message>
    <message>
        <location line="+2" />
        <source>kick back</source>
        <translation>stukje terug</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditKickBack);</source>
        <translation>image: url(:/EditKickBack);</translation>
    </message>
    <message>
        <location line="+2" />
        <source>set start</source>
        <translation>begin instellen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditSetStart);</source>
        <translation>image: url(:/EditSetStart);</translation>
    </message>
    <message>
        <location line="+2" />
        <source>set end</source>
        <translation>einde instellen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditSetEnd);</source>
        <translation>image: url(:/EditSetEnd);</translation>
    </message>
    <message>
        <location line="+2" />
        <source>kick forward</source>
        <translation>stukje vooruit</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditKickFwd);</source>
        <translation>image: url(:/EditKickFwd);</translation>
    </message>
    <message>
        <location line="+2" />
        <source>next</source>
        <translation>volgende</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditNext);</source>
        <translation>image: url(:/EditNext);</translation>
    </message>
    <message>
        <location filename="../../media/edit.cpp" line="+7" />
        <source>Open ...</source>
        <translation>Openen...</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Save as...</source>
        <translation>Opslaan als...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Delete file</source>
        <translation>Bestand verwijderen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Accept</source>
        <translation>Accepteren</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fade In</source>
        <translation>Infaden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fade Out</source>
        <translation>Uitfaden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Insert</source>
        <translation>Invoegen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Crop</source>
        <translation>Bijsnijden</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+173" />
        <location line="+8" />
        <source>Revert</source>
        <translation>Terugzetten</translation>
    </message>
    <message>
        <location line="-181" />
        <source>to original file</source>
        <translation>naar het originele bestand</translation>
    </message>
    <message>
        <location line="+1" />
        <location filename="../../media/edit_render.cpp" line="-142" />
        <source>Render</source>
        <translation>Renderen</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Daveve</source>
        <translation>Daveve</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Undo (%1)</source>
        <translation>Ongedaan maken (%1)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Redo (%1)</source>
        <translation>Opnieuw (%1)</translation>
    </message>
    <message>
        <location line="+129" />
        <source>The edited file keeps its edits and their history.</source>
        <translation>Het bewerkte bestand behoudt zijn wijzigingen en hun geschiedenis.</translation>
    </message>
    <message numerus="yes">
        <location line="+10" />
        <source>Revert to the original file?
The %n edit(s) made since the file was opened will be lost; Undo can not bring them back.</source>
        <translation>
            <numerusform>Terug naar het oorspronkelijke bestand?
%n bewerking sinds het openen van het bestand gaat verloren; Ongedaan maken kan die niet terughalen.</numerusform>
            <numerusform>Terug naar het oorspronkelijke bestand?
De %n bewerkingen sinds het openen van het bestand gaan verloren; Ongedaan maken kan ze niet terughalen.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../media/edit_delete.cpp" line="-191" />
        <location line="+21" />
        <source>Restore edited file</source>
        <translation>Bewerkt bestand herstellen</translation>
    </message>
    <message>
        <location line="-41" />
        <source>The editor was not closed while it edited
%1
Restore the file as it was before those edits ?</source>
        <translation>De editor is niet gesloten terwijl hij
%1
bewerkte. Het bestand herstellen zoals het vóór die bewerkingen was?</translation>
    </message>
    <message>
        <location filename="../../media/edit.cpp" line="-15" />
        <location filename="../../media/edit_delete.cpp" line="+42" />
        <location filename="../../media/edit_files.cpp" line="+195" />
        <location filename="../../media/edit_render.cpp" line="-57" />
        <source>%1 could not be written.
%2</source>
        <translation>%1 kon niet worden geschreven.
%2</translation>
    </message>
    <message>
        <location filename="../../media/edit_delete.cpp" line="-46" />
        <source>The editor was not closed while it edited
%1
The file was changed on %2, after its copy was kept: restoring the copy loses that later work, and Undo can not bring it back.
Restore the file as it was before those edits ?</source>
        <translation>De editor is niet gesloten terwijl hij
%1
bewerkte. Het bestand is op %2 gewijzigd, nadat de kopie ervan werd bewaard: wie de kopie herstelt, verliest dat latere werk, en Ongedaan maken kan het niet terughalen.
Het bestand herstellen zoals het vóór die bewerkingen was?</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Copy %1 of the %2 copies kept of this file, the newest first: it holds the file as it was before the edits of %3. The copy restored last is the one the file keeps.</source>
        <translation>Kopie %1 van de %2 bewaarde kopieën van dit bestand, de nieuwste eerst: ze bevat het bestand zoals het was vóór de bewerkingen van %3. De laatst herstelde kopie is de kopie die het bestand houdt.</translation>
    </message>
    <message>
        <location line="+172" />
        <source>This file is referred to by 1 other file.
Delete both files ?</source>
        <translation>Er verwijst 1 ander bestand naar dit bestand.
Beide bestanden verwijderen?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This file is referred to by %1 other files.
Delete all files ?</source>
        <translation>Er verwijzen %1 andere bestanden naar dit bestand.
Alle bestanden verwijderen?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>File referral</source>
        <translation>Bestandsverwijzing</translation>
    </message>
    <message>
        <location filename="../../media/edit_files.cpp" line="-257" />
        <location line="+3" />
        <source>New Name</source>
        <translation>Nieuwe naam</translation>
    </message>
    <message>
        <location line="-2" />
        <source>Rename the playlist item</source>
        <translation>Naam van het playlist-item wijzigen</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Rename the file</source>
        <translation>Naam van het bestand wijzigen</translation>
    </message>
    <message>
        <location line="+59" />
        <source>%1 could not be renamed to %2.
%3</source>
        <translation>%1 kon niet worden hernoemd naar %2.
%3</translation>
    </message>
    <message>
        <location line="+162" />
        <location filename="../../media/edit_render.cpp" line="+36" />
        <location line="+27" />
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Create a new playlist starting with </source>
        <translation>Nieuwe playlist maken die begint met </translation>
    </message>
    <message>
        <location line="+30" />
        <source>Playlist not saved</source>
        <translation>Afspeellijst niet opgeslagen</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The editor keeps the change; the next change of the playlist that can be written saves it too.</source>
        <translation>De editor houdt de wijziging vast; de volgende wijziging van de afspeellijst die geschreven kan worden, slaat haar mee op.</translation>
    </message>
    <message>
        <location filename="../../media/edit_import.cpp" line="+18" />
        <source>Import file</source>
        <translation>Bestand importeren</translation>
    </message>
    <message>
        <location line="+1" />
        <source>All supported files (*.wav *.mp2 *.mp3 *.mus *.bwf *.lpl);;Audio files (*.wav *.mp2 *.mp3 *.mus *.bwf);;Playlist (*.lpl)</source>
        <translation>Alle ondersteunde bestanden (*.wav *.mp2 *.mp3 *.mus *.bwf *.lpl);;Audiobestanden (*.wav *.mp2 *.mp3 *.mus *.bwf);;Afspeellijst (*.lpl)</translation>
    </message>
    <message>
        <location filename="../../media/edit_ops.cpp" line="+188" />
        <source>Recording</source>
        <translation>Opname</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This file is being recorded. It can be edited when the recording has ended.</source>
        <translation>Dit bestand wordt opgenomen. Het kan worden bewerkt wanneer de opname is beëindigd.</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Not enough disk space</source>
        <translation>Onvoldoende schijfruimte</translation>
    </message>
    <message>
        <location line="+1" />
        <source>There is not enough free disk space for this edit. The file was not changed.</source>
        <translation>Er is niet genoeg vrije schijfruimte voor deze bewerking. Het bestand is niet gewijzigd.</translation>
    </message>
    <message>
        <location line="+280" />
        <source>Adjust level
%1 dB</source>
        <translation>Niveau aanpassen
%1 dB</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Level&lt;br&gt;&lt;a href="level=0"&gt;&lt;span style=" text-decoration: none; color:#0000ff;"&gt;%1 dB&lt;/span&gt;&lt;/a&gt;</source>
        <translation>Niveau&lt;br&gt;&lt;a href="level=0"&gt;&lt;span style=" text-decoration: none; color:#0000ff;"&gt;%1 dB&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Level
%1 dB</source>
        <translation>Niveau
%1 dB</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Action needed</source>
        <translation>Actie vereist</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You have not applied the level-change yet</source>
        <translation>U hebt de niveauwijziging nog niet toegepast</translation>
    </message>
    <message>
        <location filename="../../media/edit_render.cpp" line="-69" />
        <source>The audio could not be read or converted.</source>
        <translation>De audio kon niet worden gelezen of omgezet.</translation>
    </message>
    <message>
        <location line="+29" />
        <location line="+61" />
        <source>File exists</source>
        <translation>Bestand bestaat</translation>
    </message>
    <message>
        <location line="-60" />
        <source>Use </source>
        <translation>In plaats daarvan </translation>
    </message>
    <message>
        <location line="+0" />
        <source> instead ?</source>
        <translation> gebruiken?</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Save the selected area to a new uncompressed wave file.</source>
        <translation>Het geselecteerde gebied opslaan in een nieuw ongecomprimeerd WAV-bestand.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Save the whole playlist to a new uncompressed wave file.</source>
        <translation>De hele afspeellijst opslaan in een nieuw ongecomprimeerd WAV-bestand.</translation>
    </message>
    <message>
        <location line="+29" />
        <source>Save the edited file to new file.</source>
        <translation>Het bewerkte bestand opslaan als nieuw bestand.</translation>
    </message>
    <message>
        <location line="+20" />
        <source>File Exists, Overwrite ?</source>
        <translation>Bestand bestaat, overschrijven?</translation>
    </message>
    <message>
        <location line="+34" />
        <source>%1 was not saved: the edited file could not be returned to its original.</source>
        <translation>%1 is niet opgeslagen: het bewerkte bestand kon niet naar het origineel worden teruggezet.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 was saved, but the edited file could not be returned to its original.</source>
        <translation>%1 is opgeslagen, maar het bewerkte bestand kon niet naar het origineel worden teruggezet.</translation>
    </message>
    <message>
        <location line="-42" />
        <location line="+22" />
        <location line="+6" />
        <location line="+15" />
        <source>File error</source>
        <translation>Bestandsfout</translation>
    </message>
    <message>
        <location line="-21" />
        <source>A recording is being written into this file.</source>
        <translation>Er wordt een opname in dit bestand geschreven.</translation>
    </message>
    <message>
        <location filename="../../media/edit.cpp" line="-53" />
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <location line="+12" />
        <location filename="../../media/edit_render.cpp" line="-22" />
        <source>%1 could not be read.
%2</source>
        <translation>%1 kon niet worden gelezen.
%2</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+26" />
        <source>The copy kept in the editor's work folder %1 could not be read.
%2</source>
        <translation>De kopie in de werkmap van de editor %1 kon niet worden gelezen.
%2</translation>
    </message>
    <message>
        <location line="-21" />
        <location filename="../../media/edit_delete.cpp" line="+28" />
        <source>The editor's work folder %1 could not be written.
%2</source>
        <translation>Er kon niet worden geschreven in de werkmap van de editor %1.
%2</translation>
    </message>
</context>
<context>
    <name>HandedArgument</name>
    <message>
        <location filename="../../app/handedargument.cpp" line="+58" />
        <source>The file was named relative to a folder that no longer exists.</source>
        <translation>Het bestand werd opgegeven ten opzichte van een map die niet meer bestaat.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The file was named relative to a folder whose path cannot be read.</source>
        <translation>Het bestand werd opgegeven ten opzichte van een map waarvan het pad niet kan worden gelezen.</translation>
    </message>
</context>
<context>
    <name>ImportFile</name>
    <message>
        <location filename="../../media/importfile.ui" line="+9" />
        <location filename="../../media/importfile.cpp" line="+57" />
        <source>Audio file import</source>
        <translation>Audiobestand importeren</translation>
    </message>
    <message>
        <location line="+22" />
        <source>What do you want to do ?</source>
        <translation>Wat wilt u doen?</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Import to Recordings</source>
        <translation>Importeren naar opnamen</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Import for FT</source>
        <translation>Importeren voor FT</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location filename="../../media/importfile.cpp" line="+0" />
        <source>File import</source>
        <translation>Bestand importeren</translation>
    </message>
    <message>
        <location line="+63" />
        <source>The file could not be imported:</source>
        <translation>Het bestand kon niet worden geïmporteerd:</translation>
    </message>
</context>
<context>
    <name>KeyCommands</name>
    <message>
        <location filename="../../app/keycommands.ui" line="+9" />
        <source>Keyboard shortcuts</source>
        <translation>Sneltoetsen</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Reset</source>
        <translation>Opnieuw instellen</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <location filename="../../app/keycommands.cpp" line="+106" />
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play/Pause</source>
        <translation>Afspelen/Pauze</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play/Stop</source>
        <translation>Afspelen/Stoppen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mic</source>
        <translation>Micro</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Record</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mic Volume up</source>
        <translation>Microvolume omhoog</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mic Volume down</source>
        <translation>Microvolume omlaag</translation>
    </message>
    <message>
        <location line="+1" />
        <source>HP Volume up</source>
        <translation>Koptelefoonvolume omhoog</translation>
    </message>
    <message>
        <location line="+1" />
        <source>HP Volume down</source>
        <translation>Koptelefoonvolume omlaag</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play Volume up</source>
        <translation>Afspeelvolume omhoog</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play Volume down</source>
        <translation>Afspeelvolume omlaag</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Recordings list</source>
        <translation>Opnamelijst</translation>
    </message>
    <message>
        <location line="+83" />
        <source>Space-bar</source>
        <translation>Spatiebalk</translation>
    </message>
    <message>
        <location line="+149" />
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <location line="-218" />
        <location line="+156" />
        <source>Type in key. Combine with Ctrl or Alt.</source>
        <translation>Druk op een toets. Combineer met Ctrl of Alt.</translation>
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
        <translation>Return</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <location line="+1" />
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Page up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Page down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Volume down</source>
        <translation>Volume omlaag</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Volume up</source>
        <translation>Volume omhoog</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Media play</source>
        <translation>Media afspelen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Media stop</source>
        <translation>Media stoppen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Media previous</source>
        <translation>Media vorige</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Media next</source>
        <translation>Media volgende</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Media record</source>
        <translation>Media opnemen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Media pause</source>
        <translation>Media pauze</translation>
    </message>
</context>
<context>
    <name>LevelMeter</name>
    <message>
        <location filename="../../app/levelmeter.cpp" line="+130" />
        <source>Frames dropped before sending: %1</source>
        <translation>Frames verworpen voor het verzenden: %1</translation>
    </message>
</context>
<context>
    <name>LiveBase</name>
    <message>
        <location filename="../../app/livebase.cpp" line="+252" />
        <source>Button Guard</source>
        <translation>Knopbeveiliging</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This will stop the Live Stream.

Disconnect ?</source>
        <translation>Hiermee stopt de livestream.

Verbinding verbreken?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Audio Disconnected</source>
        <translation>Audio losgekoppeld</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The used audio input device is disconnected</source>
        <translation>Het gebruikte audio-invoerapparaat is losgekoppeld</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The used audio output device is disconnected</source>
        <translation>Het gebruikte audio-uitvoerapparaat is losgekoppeld</translation>
    </message>
    <message>
        <location filename="../../app/livebase_files.cpp" line="+37" />
        <source>Play from... press me</source>
        <translation>Afspelen vanaf... druk hier</translation>
    </message>
    <message>
        <location line="+94" />
        <source>Unsupported sample-rate.</source>
        <translation>Niet-ondersteunde samplefrequentie.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Only 16, 24 or 32-bit files allowed.</source>
        <translation>Alleen 16-, 24- of 32-bits bestanden toegestaan.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>File error %1</source>
        <translation>Bestandsfout %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Unsupported data Format %1</source>
        <translation>Niet-ondersteund gegevensformaat %1</translation>
    </message>
    <message>
        <location line="-19" />
        <source>Can not load playlist</source>
        <translation>Afspeellijst kan niet worden geladen</translation>
    </message>
    <message>
        <location line="+33" />
        <source>The play list names a file that cannot be opened:
%1
%2</source>
        <translation>De afspeellijst noemt een bestand dat niet kan worden geopend:
%1
%2</translation>
    </message>
    <message>
        <location line="+3" />
        <source>At least one file has %1</source>
        <translation>Minstens één bestand heeft %1</translation>
    </message>
    <message>
        <location line="-8" />
        <source>Maybe a referred file doesn't exist?</source>
        <translation>Misschien bestaat een genoemd bestand niet?</translation>
    </message>
    <message>
        <location line="-26" />
        <source>Can not load file</source>
        <translation>Bestand kan niet worden geladen</translation>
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
        <translation>Station kiezen...</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Invite guests via email</source>
        <translation>Gasten uitnodigen per e-mail</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Record to... press me</source>
        <translation>Opnemen naar... druk hier</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../../app/livewindow.cpp" line="+887" />
        <source>Choose file to record to...</source>
        <translation>Opnamebestand kiezen...</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Play from... press me</source>
        <translation>Afspelen vanaf... druk hier</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Open file for playing...</source>
        <translation>Bestand openen om af te spelen...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Mute Bell</source>
        <translation>Bel dempen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Headphone level</source>
        <translation>Koptelefoonniveau</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Headphone Mute/Unmute</source>
        <translation>Koptelefoon dempen/aan</translation>
    </message>
    <message>
        <location line="+0" />
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Talk Back</source>
        <translation>Talkback</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Dial Pad</source>
        <translation>Kiestoetsen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Mic level</source>
        <translation>Microniveau</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../../app/livewindow.cpp" line="-141" />
        <source>Switch Cue On/Off</source>
        <translation>Cue aan/uit</translation>
    </message>
    <message>
        <location filename="../../app/livewindow.cpp" line="-303" />
        <source>Pincode incorrect</source>
        <translation>Pincode onjuist</translation>
    </message>
    <message>
        <location line="+6" />
        <location line="+43" />
        <source>Transmit warning</source>
        <translation>Zendwaarschuwing</translation>
    </message>
    <message>
        <location line="-42" />
        <location line="+43" />
        <source>There is no codec destination set.
Waiting for a call...</source>
        <translation>Er is geen codecbestemming ingesteld.
Wachten op een oproep...</translation>
    </message>
    <message>
        <location line="-39" />
        <location filename="../../app/livewindow_status.cpp" line="+36" />
        <location line="+119" />
        <location line="+59" />
        <source>Connect error</source>
        <translation>Verbindingsfout</translation>
    </message>
    <message>
        <location line="+41" />
        <source>Mic error</source>
        <translation>Microfout</translation>
    </message>
    <message>
        <location line="+48" />
        <source>Record error</source>
        <translation>Opnamefout</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Recording</source>
        <translation>Opname</translation>
    </message>
    <message>
        <location line="+63" />
        <source>Play error</source>
        <translation>Afspeelfout</translation>
    </message>
    <message>
        <location line="+74" />
        <source>Mic level
-8 dB</source>
        <translation>Microniveau
-8 dB</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Mic level
%1 dB</source>
        <translation>Microniveau
%1 dB</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Headphone level
%1 dB</source>
        <translation>Koptelefoonniveau
%1 dB</translation>
    </message>
    <message>
        <location line="+41" />
        <source>Mic Mute On/Off</source>
        <translation>Micro dempen aan/uit</translation>
    </message>
    <message>
        <location line="+127" />
        <source>Open file for playing</source>
        <translation>Bestand openen om af te spelen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>All supported files (*.wav *.bwf *.lpl);;Audio files (*.wav *.bwf);;Playlist (*.lpl)</source>
        <translation>Alle ondersteunde bestanden (*.wav *.bwf *.lpl);;Audiobestanden (*.wav *.bwf);;Afspeellijst (*.lpl)</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Project Name</source>
        <translation>Projectnaam</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Construct a name for your new recordings:</source>
        <translation>Stel een naam samen voor uw nieuwe opnames:</translation>
    </message>
    <message>
        <location filename="../../app/livewindow_status.cpp" line="-170" />
        <source>Tried to call </source>
        <translation>Geprobeerd te bellen: </translation>
    </message>
    <message>
        <location line="+20" />
        <source>Incoming call from: </source>
        <translation>Inkomende oproep van: </translation>
    </message>
    <message>
        <location line="+8" />
        <source>Wrong user name or password.</source>
        <translation>Onjuiste gebruikersnaam of wachtwoord.</translation>
    </message>
    <message>
        <location line="+13" />
        <source>No answer</source>
        <translation>Geen antwoord</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Can not connect to:
</source>
        <translation>Kan geen verbinding maken met:
</translation>
    </message>
    <message>
        <location line="+3" />
        <source>
But that user is not online.</source>
        <translation>
Maar die gebruiker is niet online.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>
But that user cancelled the call.</source>
        <translation>
Maar die gebruiker heeft de oproep geannuleerd.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>
But that user is busy.</source>
        <translation>
Maar die gebruiker is bezet.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>
But that user refused the requested format.</source>
        <translation>
Maar die gebruiker heeft het gevraagde formaat geweigerd.</translation>
    </message>
    <message>
        <location line="+13" />
        <source>
But that user does not seem to exist.</source>
        <translation>
Maar die gebruiker lijkt niet te bestaan.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Call refused by SIP server.
Maybe you're not registered ?</source>
        <translation>Oproep geweigerd door de SIP-server.
Misschien bent u niet geregistreerd?</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Malformed response received.</source>
        <translation>Ongeldig antwoord ontvangen.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>SIP Server down.</source>
        <translation>SIP-server onbereikbaar.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Time out.
No input stream anymore.</source>
        <translation>Time-out.
Geen inkomende stream meer.</translation>
    </message>
    <message>
        <location line="+14" />
        <source>! No Audio clock from Audioinput !&lt;br&gt;Check Digital Input</source>
        <translation>! Geen audioklok van de audio-ingang !&lt;br&gt;Controleer de digitale ingang</translation>
    </message>
    <message>
        <location line="+11" />
        <source>SIP registering...</source>
        <translation>SIP-registratie...</translation>
    </message>
    <message>
        <location line="+15" />
        <source>SIP Server not known,</source>
        <translation>SIP-server onbekend,</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Can not register.
Maybe username or password wrong ?</source>
        <translation>Registreren niet mogelijk.
Misschien gebruikersnaam of wachtwoord onjuist?</translation>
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
        <translation>Bestand openen om af te spelen...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Choose file to record to...</source>
        <translation>Opnamebestand kiezen...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Select a station...</source>
        <translation>Station kiezen...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <location line="+3" />
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <location line="+5" />
        <source>From a file</source>
        <translation>Uit een bestand</translation>
    </message>
    <message>
        <location line="+3" />
        <source>From a URL</source>
        <translation>Van een URL</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Select audio I/O...</source>
        <translation>Audio-in/uitvoer kiezen...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Add Station...</source>
        <translation>Station toevoegen...</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Options...</source>
        <translation>Opties...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Audio Editor</source>
        <translation>Audio-editor</translation>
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
        <translation>beschikbaar</translation>
    </message>
    <message>
        <location line="+4" />
        <source>away</source>
        <translation>afwezig</translation>
    </message>
    <message>
        <location line="+4" />
        <source>on the phone</source>
        <translation>aan de telefoon</translation>
    </message>
    <message>
        <location line="+4" />
        <source>busy</source>
        <translation>bezet</translation>
    </message>
    <message>
        <location line="+4" />
        <source>offline</source>
        <translation>offline</translation>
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
        <translation>Bestandsoverdracht</translation>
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
        <translation>Video kiezen...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Select video</source>
        <translation>Video kiezen</translation>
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
        <translation>Reportage-overdracht</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Invite guest...</source>
        <translation>Gast uitnodigen...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Invite guest via email</source>
        <translation>Gast uitnodigen per e-mail</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Mixing console...</source>
        <translation>Mengpaneel...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open Mixing console</source>
        <translation>Mengpaneel openen</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Guest list</source>
        <translation>Gastenlijst</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Logging</source>
        <translation>Logboek</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Manage ...</source>
        <translation>Beheren...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open Vantos Manager </source>
        <translation>Vantos Manager openen </translation>
    </message>
    <message>
        <location line="+3" />
        <source>Answering Machine</source>
        <translation>Antwoordapparaat</translation>
    </message>
    <message>
        <location line="+1" />
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Sound file Player</source>
        <translation>Geluidsbestandspeler</translation>
    </message>
    <message>
        <location line="+1" />
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Keyboard shortcuts ...</source>
        <translation>Sneltoetsen...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Edit keyboard shortcuts</source>
        <translation>Sneltoetsen bewerken</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="+354" />
        <location filename="../../app/mainwindow_links.cpp" line="+96" />
        <location line="+61" />
        <location line="+7" />
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../../app/mainwindow_links.cpp" line="-68" />
        <source>Add Phonebook</source>
        <translation>Telefoonboek toevoegen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Tools</source>
        <translation>Extra</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Presence</source>
        <translation>Aanwezigheid</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <location line="+199" />
        <source>Load PhoneBook</source>
        <translation>Telefoonboek laden</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Phone book loaded successfully</source>
        <translation>Telefoonboek geladen</translation>
    </message>
    <message>
        <location line="+84" />
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cannot find %1 Translation Resource</source>
        <translation>Vertaling voor %1 niet gevonden</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_options.cpp" line="+51" />
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Due to current system policies,&lt;br&gt;a recording can not be created at this location:&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Please choose a different recording location in Options</source>
        <translation>Door het huidige systeembeleid&lt;br&gt;kan op deze locatie geen opname worden gemaakt:&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Kies in Opties een andere opnamelocatie</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_chooser.cpp" line="+75" />
        <source>Add phonebook from a file</source>
        <translation>Telefoonboek uit een bestand toevoegen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>csv Files (*.csv)</source>
        <translation>csv-bestanden (*.csv)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_backup.cpp" line="+35" />
        <source>Backup data done</source>
        <translation>Back-up van gegevens voltooid</translation>
    </message>
    <message>
        <location line="+1" />
        <source>All Data Saved to:
%1</source>
        <translation>Alle gegevens opgeslagen in:
%1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Backup data error</source>
        <translation>Fout bij back-up van gegevens</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+21" />
        <source>Restore data</source>
        <translation>Gegevens herstellen</translation>
    </message>
    <message>
        <location line="-20" />
        <source>Are you sure to restore all data from:
%1</source>
        <translation>Weet u zeker dat u alle gegevens wilt herstellen uit:
%1</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Restore data error</source>
        <translation>Fout bij herstel van gegevens</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Restore data done</source>
        <translation>Herstel van gegevens voltooid</translation>
    </message>
    <message>
        <location line="+1" />
        <source>All Data Restored

Application needs to restart</source>
        <translation>Alle gegevens hersteld

Het programma moet opnieuw starten</translation>
    </message>
    <message>
        <location line="+10" />
        <source>The program could not be started again. Please start it yourself.</source>
        <translation>Het programma kon niet opnieuw worden gestart. Start het zelf.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_links.cpp" line="-24" />
        <source>Load as Phonebook: </source>
        <translation>Laden als telefoonboek: </translation>
    </message>
    <message>
        <location line="+20" />
        <source>This is an address, not a file on this computer.</source>
        <translation>Dit is een adres, geen bestand op deze computer.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>A phonebook from the web is loaded with %1, "%2", "%3".</source>
        <translation>Een telefoonboek van het web laadt u met %1, "%2", "%3".</translation>
    </message>
    <message>
        <location line="+5" />
        <source>This is a device, a pipe or a socket, not a file.</source>
        <translation>Dit is een apparaat, een pipe of een socket, geen bestand.</translation>
    </message>
    <message>
        <location line="+21" />
        <source>The station link was not added.</source>
        <translation>De stationslink is niet toegevoegd.</translation>
    </message>
    <message>
        <location line="+15" />
        <source>a recording is running</source>
        <translation>er loopt een opname</translation>
    </message>
    <message>
        <location line="+1" />
        <source>a clip is playing</source>
        <translation>er wordt een clip afgespeeld</translation>
    </message>
    <message>
        <location line="+2" />
        <source>a connection is on air</source>
        <translation>er is een verbinding in de lucht</translation>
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
        <translation>Stationslink</translation>
    </message>
    <message>
        <location line="-37" />
        <source>The station link was not added: %1.
It can be opened again once that has ended.</source>
        <translation>De stationslink is niet toegevoegd: %1.
Hij kan opnieuw worden geopend zodra dat is afgelopen.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The file was not opened: %1.
It can be opened again once that has ended.</source>
        <translation>Het bestand is niet geopend: %1.
Het kan opnieuw worden geopend zodra dat is afgelopen.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The file was not opened.</source>
        <translation>Het bestand is niet geopend.</translation>
    </message>
    <message>
        <location line="+12" />
        <source>The phonebook was not added.</source>
        <translation>Het telefoonboek is niet toegevoegd.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Phonebook</source>
        <translation>Telefoonboek</translation>
    </message>
    <message>
        <location line="-66" />
        <source>This station link asks for the default account and was not added.</source>
        <translation>Deze stationslink vraagt om het standaardaccount en is niet toegevoegd.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_live.cpp" line="+228" />
        <source>Recording</source>
        <translation>Opname</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_names.cpp" line="+56" />
        <source>The program imports WAV, BWF, MP2, MP3 and MUS files, plays play lists (.lpl) and loads phonebooks (.csv) and backup archives.</source>
        <translation>Het programma importeert WAV-, BWF-, MP2-, MP3- en MUS-bestanden, speelt afspeellijsten (.lpl) af en laadt telefoonboeken (.csv) en back-uparchieven.</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Import to Recordings</source>
        <translation>Importeren naar opnamen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The file lies in the recording folder already:</source>
        <translation>Het bestand staat al in de opnamemap:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The file was imported into the recording folder as:</source>
        <translation>Het bestand is in de opnamemap geïmporteerd als:</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_addstation.cpp" line="+64" />
        <source>The window "%1" holds what you typed, not stored yet. Store it with Ok or drop it with Cancel there, then try again.</source>
        <translation>Het venster "%1" bevat wat u hebt getypt, nog niet opgeslagen. Sla het daar op met OK of verwerp het met Annuleren en probeer het dan opnieuw.</translation>
    </message>
</context>
<context>
    <name>MicPopup</name>
    <message>
        <location filename="../../app/micpopup.ui" line="+27" />
        <source>Current Preset Name</source>
        <translation>Naam van huidige voorinstelling</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Preset</source>
        <translation>Voorinstelling</translation>
    </message>
    <message>
        <location line="+21" />
        <location line="+6" />
        <source>Stereo or Mono input</source>
        <translation>Stereo- of mono-ingang</translation>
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
        <translation>Monitor vóór de uitgang</translation>
    </message>
    <message>
        <location line="+1" />
        <source>CUE POST OUTPUT FADER</source>
        <translation>CUE NA UITGANGSFADER</translation>
    </message>
    <message>
        <location line="+6" />
        <location line="+6" />
        <source>Mute Microphone</source>
        <translation>Microfoon dempen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>MUTE</source>
        <translation>DEMPEN</translation>
    </message>
    <message>
        <location line="+6" />
        <location line="+6" />
        <source>Lo Cut filter</source>
        <translation>Laagafsnijfilter</translation>
    </message>
    <message>
        <location line="+1" />
        <source>LO CUT</source>
        <translation>LAAGAFSNIJDING</translation>
    </message>
    <message>
        <location line="+24" />
        <location line="+16" />
        <source>Monitor level in dB</source>
        <translation>Monitorniveau in dB</translation>
    </message>
    <message>
        <location line="-8" />
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <location line="+15" />
        <source>CUE  LEVEL</source>
        <translation>CUE-NIVEAU</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <location filename="../../settings/options.ui" line="+17" />
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <location line="+13" />
        <location line="+1543" />
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <location line="-1500" />
        <source>Display</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <location line="+74" />
        <source>Light Theme</source>
        <translation>Licht thema</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Dark Theme</source>
        <translation>Donker thema</translation>
    </message>
    <message>
        <location line="+7" />
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Large Clock Display</source>
        <translation>Grote klok</translation>
    </message>
    <message>
        <location line="+31" />
        <source>Status Light</source>
        <translation>Statuslampje</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Audio In</source>
        <translation>Audio-ingang</translation>
    </message>
    <message>
        <location line="+53" />
        <source>Microphone Fader as Level Control</source>
        <translation>Microfader als niveauregeling</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Mic Mute instead of Cue</source>
        <translation>Micro dempen in plaats van Cue</translation>
    </message>
    <message>
        <location line="+34" />
        <source>TAVO-D Integration</source>
        <translation>TAVO-D-integratie</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Connection</source>
        <translation>Verbinding</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Button Guard</source>
        <translation>Knopbeveiliging</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Display network jitter meters</source>
        <translation>Netwerkjittermeters tonen</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Connection Lost Alert:</source>
        <translation>Melding bij verbroken verbinding:</translation>
    </message>
    <message>
        <location line="+8" />
        <location line="+1155" />
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <location line="-1150" />
        <source>at 1 second loss</source>
        <translation>bij 1 seconde uitval</translation>
    </message>
    <message>
        <location line="+5" />
        <source>at 2 seconds</source>
        <translation>bij 2 seconden</translation>
    </message>
    <message>
        <location line="+5" />
        <source>at 3 seconds</source>
        <translation>bij 3 seconden</translation>
    </message>
    <message>
        <location line="+5" />
        <source>at 4 seconds</source>
        <translation>bij 4 seconden</translation>
    </message>
    <message>
        <location line="+5" />
        <source>at 5 seconds</source>
        <translation>bij 5 seconden</translation>
    </message>
    <message>
        <location line="+29" />
        <location line="+1805" />
        <source>Network interface</source>
        <translation>Netwerkinterface</translation>
    </message>
    <message>
        <location line="-1774" />
        <source>Auto Connect on Startup</source>
        <translation>Automatisch verbinden bij opstarten</translation>
    </message>
    <message>
        <location line="+34" />
        <source>Call forward automatically</source>
        <translation>Automatisch doorschakelen</translation>
    </message>
    <message>
        <location line="+7" />
        <source>number On</source>
        <translation>nummer bij aan</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>number on</source>
        <translation>nummer bij aan</translation>
    </message>
    <message>
        <location line="+7" />
        <source>number Off</source>
        <translation>nummer bij uit</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>number off</source>
        <translation>nummer bij uit</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Logging level :</source>
        <translation>Logniveau:</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>log level</source>
        <translation>logniveau</translation>
    </message>
    <message>
        <location line="+4" />
        <source>OFF</source>
        <translation>UIT</translation>
    </message>
    <message>
        <location line="+5" />
        <source>CALLS</source>
        <translation>OPROEPEN</translation>
    </message>
    <message>
        <location line="+5" />
        <source>EVENTS</source>
        <translation>GEBEURTENISSEN</translation>
    </message>
    <message>
        <location line="+5" />
        <source>DETAILED</source>
        <translation>GEDETAILLEERD</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Keep log file:</source>
        <translation>Logbestand bewaren:</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>keep log files</source>
        <translation>logbestanden bewaren</translation>
    </message>
    <message>
        <location line="+4" />
        <source>per Session</source>
        <translation>per sessie</translation>
    </message>
    <message>
        <location line="+5" />
        <source>per Day</source>
        <translation>per dag</translation>
    </message>
    <message>
        <location line="+5" />
        <source>per 2 Days</source>
        <translation>per 2 dagen</translation>
    </message>
    <message>
        <location line="+5" />
        <source>per Week</source>
        <translation>per week</translation>
    </message>
    <message>
        <location line="+5" />
        <source>per Month</source>
        <translation>per maand</translation>
    </message>
    <message>
        <location line="+5" />
        <source>per Year</source>
        <translation>per jaar</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Indefinitely</source>
        <translation>Onbeperkt</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Log files Base Location :</source>
        <translation>Basislocatie logbestanden:</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+3" />
        <source>choose log files base location</source>
        <translation>basislocatie van logbestanden kiezen</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Show Files</source>
        <translation>Bestanden tonen</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+3" />
        <source>Show log files</source>
        <translation>Logbestanden tonen</translation>
    </message>
    <message>
        <location line="+13" />
        <location line="+3" />
        <source>log files base location</source>
        <translation>basislocatie van logbestanden</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Config</source>
        <translation>Configuratie</translation>
    </message>
    <message>
        <location line="+18" />
        <source>User Data:</source>
        <translation>Gebruikersgegevens:</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Backup</source>
        <translation>Back-up</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Language:</source>
        <translation>Taal:</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Check for updates automatically</source>
        <translation>Automatisch naar updates zoeken</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Default Phonebook:</source>
        <translation>Standaardtelefoonboek:</translation>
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
        <translation>URL telefoonboek</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+394" />
        <source>user</source>
        <translation>gebruiker</translation>
    </message>
    <message>
        <location line="-387" />
        <location line="+3" />
        <source>phonebook user</source>
        <translation>gebruiker telefoonboek</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+397" />
        <source>password</source>
        <translation>wachtwoord</translation>
    </message>
    <message>
        <location line="-390" />
        <location line="+3" />
        <source>phonebook password</source>
        <translation>wachtwoord telefoonboek</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Load now</source>
        <translation>Nu laden</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Reload at startup</source>
        <translation>Herladen bij opstarten</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Load Configuration</source>
        <translation>Configuratie laden</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Reload remote configuration</source>
        <translation>Externe configuratie herladen</translation>
    </message>
    <message>
        <location line="+10" />
        <location filename="../../settings/options_json.cpp" line="+96" />
        <source>Last loaded:</source>
        <translation>Laatst geladen:</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Recording</source>
        <translation>Opname</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Recording location:</source>
        <translation>Opnamelocatie:</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Choose...</source>
        <translation>Kiezen...</translation>
    </message>
    <message>
        <location line="+13" />
        <location line="+3" />
        <source>recording location</source>
        <translation>opnamelocatie</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Recording Mode:</source>
        <translation>Opnamemodus:</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Recording Channels:</source>
        <translation>Opnamekanalen:</translation>
    </message>
    <message>
        <location line="+19" />
        <source>as Station</source>
        <translation>als station</translation>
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
        <translation>Opnameformaat:</translation>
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
        <translation>Automatisch opnemen</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Auto load recordings for Playing</source>
        <translation>Opnames automatisch laden om af te spelen</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Play loaded file in return stream at auto answer</source>
        <translation>Geladen bestand in de retourstream afspelen bij automatisch beantwoorden</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Edit Fade Type:</source>
        <translation>Soort fade in de editor:</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Linear</source>
        <translation>Lineair</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Log</source>
        <translation>Logaritmisch</translation>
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
        <translation>Identiteit</translation>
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
        <translation>SIP-gebruiker</translation>
    </message>
    <message>
        <location line="-1068" />
        <location line="+3" />
        <location line="+146" />
        <location line="+3" />
        <source>sip password</source>
        <translation>SIP-wachtwoord</translation>
    </message>
    <message>
        <location line="-142" />
        <source>SIP server</source>
        <translation>SIP-server</translation>
    </message>
    <message>
        <location line="+10" />
        <location line="+3" />
        <location line="+146" />
        <location line="+3" />
        <location line="+1118" />
        <location line="+3" />
        <source>sip server</source>
        <translation>SIP-server</translation>
    </message>
    <message>
        <location line="-1263" />
        <location line="+149" />
        <source>displayname</source>
        <translation>weergavenaam</translation>
    </message>
    <message>
        <location line="-139" />
        <location line="+3" />
        <location line="+146" />
        <location line="+3" />
        <source>sip displayname</source>
        <translation>SIP-weergavenaam</translation>
    </message>
    <message>
        <location line="-127" />
        <source>Use extra identities for incoming calls</source>
        <translation>Extra identiteiten gebruiken voor inkomende oproepen</translation>
    </message>
    <message>
        <location line="+15" />
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <location line="+12" />
        <location line="+320" />
        <source>name</source>
        <translation>naam</translation>
    </message>
    <message>
        <location line="-300" />
        <location line="+357" />
        <location line="+130" />
        <location line="+113" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;user*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;gebruiker*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="-580" />
        <location line="+357" />
        <location line="+130" />
        <location line="+113" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;password*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;wachtwoord*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="-583" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SIP server*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SIP-server*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Achternaam*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+10" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Telephone*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Telefoon*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="-611" />
        <source>Dial number input</source>
        <translation>Nummer invoeren</translation>
    </message>
    <message>
        <location line="-1310" />
        <source>Microphone Fader lock</source>
        <translation>Microfader vergrendelen</translation>
    </message>
    <message>
        <location line="+1317" />
        <source>Use IPV6 when available</source>
        <translation>IPv6 gebruiken indien beschikbaar</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Auto answer</source>
        <translation>Automatisch beantwoorden</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+10" />
        <location line="+3" />
        <source>rtp port</source>
        <translation>RTP-poort</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Framing timeout</source>
        <translation>Time-out bij framing</translation>
    </message>
    <message>
        <location line="+13" />
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <location line="+5" />
        <source>2 seconds</source>
        <translation>2 seconden</translation>
    </message>
    <message>
        <location line="+5" />
        <source>3 seconds</source>
        <translation>3 seconden</translation>
    </message>
    <message>
        <location line="+5" />
        <source>4 seconds</source>
        <translation>4 seconden</translation>
    </message>
    <message>
        <location line="+5" />
        <source>5 seconds</source>
        <translation>5 seconden</translation>
    </message>
    <message>
        <location line="+23" />
        <source>Presence</source>
        <translation>Aanwezigheid</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Which stations</source>
        <translation>Welke stations</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Upload</source>
        <translation>Uploaden</translation>
    </message>
    <message>
        <location line="+43" />
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <location line="+10" />
        <source>New Server</source>
        <translation>Nieuwe server</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Remove Server</source>
        <translation>Server verwijderen</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+3" />
        <location line="+125" />
        <location line="+3" />
        <source>ftp organisation</source>
        <translation>FTP-organisatie</translation>
    </message>
    <message>
        <location line="-111" />
        <location line="+3" />
        <source>ftp url</source>
        <translation>FTP-URL</translation>
    </message>
    <message>
        <location line="+7" />
        <source>directory</source>
        <translation>map</translation>
    </message>
    <message>
        <location line="+10" />
        <location line="+3" />
        <source>ftp directory</source>
        <translation>FTP-map</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+3" />
        <source>ftp user</source>
        <translation>FTP-gebruiker</translation>
    </message>
    <message>
        <location line="+14" />
        <location line="+3" />
        <source>ftp password</source>
        <translation>FTP-wachtwoord</translation>
    </message>
    <message>
        <location line="+7" />
        <source>reporter</source>
        <translation>verslaggever</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>ftp register</source>
        <translation>FTP-registratie</translation>
    </message>
    <message>
        <location line="+7" />
        <source>country code</source>
        <translation>landcode</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>ftp country code</source>
        <translation>FTP-landcode</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+209" />
        <location line="+151" />
        <source>organisation</source>
        <translation>organisatie</translation>
    </message>
    <message>
        <location line="-311" />
        <location line="+3" />
        <source>diga url</source>
        <translation>DIGA-URL</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+3" />
        <source>diga user</source>
        <translation>DIGA-gebruiker</translation>
    </message>
    <message>
        <location line="+14" />
        <location line="+3" />
        <source>diga password</source>
        <translation>DIGA-wachtwoord</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+130" />
        <location line="+151" />
        <source>author</source>
        <translation>auteur</translation>
    </message>
    <message>
        <location line="-274" />
        <location line="+3" />
        <source>diga author</source>
        <translation>DIGA-auteur</translation>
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
        <translation>DIGA-ID</translation>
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
        <translation>Daveve-URL</translation>
    </message>
    <message>
        <location line="-151" />
        <location line="+3" />
        <source>daveve user</source>
        <translation>Daveve-gebruiker</translation>
    </message>
    <message>
        <location line="+14" />
        <location line="+3" />
        <location line="+31" />
        <location line="+3" />
        <location line="+148" />
        <location line="+3" />
        <source>daveve password</source>
        <translation>Daveve-wachtwoord</translation>
    </message>
    <message>
        <location line="-171" />
        <location line="+3" />
        <location line="+148" />
        <location line="+3" />
        <source>daveve organisation</source>
        <translation>Daveve-organisatie</translation>
    </message>
    <message>
        <location line="-112" />
        <source>FT</source>
        <translation>FT</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Given name</source>
        <translation>Voornaam</translation>
    </message>
    <message>
        <location line="+45" />
        <source>Story</source>
        <translation>Reportage</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Cloud Destination</source>
        <translation>Cloudbestemming</translation>
    </message>
    <message>
        <location line="+23" />
        <source>..</source>
        <translation>..</translation>
    </message>
    <message>
        <location line="+10" />
        <source>FTP Destination</source>
        <translation>FTP-bestemming</translation>
    </message>
    <message>
        <location line="+59" />
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
    <message>
        <location line="+43" />
        <source>Enable UPNP network tools</source>
        <translation>UPnP-netwerkhulpmiddelen inschakelen</translation>
    </message>
    <message>
        <location line="+7" />
        <source>For Port-forward Set and Test.&lt;br&gt;Not all routers support UPNP by default, make sure it is &lt;b&gt;also&lt;/b&gt; enabled in your router at least for this computer.</source>
        <translation>Voor het instellen en testen van port forwarding.&lt;br&gt;Niet alle routers ondersteunen standaard UPnP; zorg dat het &lt;b&gt;ook&lt;/b&gt; in uw router is ingeschakeld, in elk geval voor deze computer.</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Instance</source>
        <translation>Instantie</translation>
    </message>
    <message>
        <location line="+25" />
        <source>instance name</source>
        <translation>instantienaam</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Show instance name as Window title</source>
        <translation>Instantienaam tonen als venstertitel</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Show instance name as Group Tag</source>
        <translation>Instantienaam tonen als groepslabel</translation>
    </message>
    <message>
        <location line="+159" />
        <source>Snap to Grid on Move</source>
        <translation>Uitlijnen op raster bij verplaatsen</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Max Number of columns</source>
        <translation>Maximaal aantal kolommen</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Ember+ port</source>
        <translation>Ember+-poort</translation>
    </message>
    <message>
        <location line="+27" />
        <source>Test Reachability</source>
        <translation>Bereikbaarheid testen</translation>
    </message>
    <message>
        <location line="+33" />
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location filename="../../settings/options.cpp" line="+49" />
        <source>Audio input direct</source>
        <translation>Audio-ingang direct</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OUT stream</source>
        <translation>UITGAANDE stream</translation>
    </message>
    <message>
        <location line="+1" />
        <source>IN stream</source>
        <translation>INKOMENDE stream</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OUT and IN stream Mix</source>
        <translation>Mix van UITGAANDE en INKOMENDE stream</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OUT and IN stream as separate channels</source>
        <translation>UITGAANDE en INKOMENDE stream als aparte kanalen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OUT and IN stream as separate files</source>
        <translation>UITGAANDE en INKOMENDE stream als aparte bestanden</translation>
    </message>
    <message>
        <location line="+242" />
        <source>Last 5 Connected</source>
        <translation>Laatste 5 verbindingen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <location line="+37" />
        <source>System Locale (%1)</source>
        <translation>Systeemtaal (%1)</translation>
    </message>
    <message>
        <location line="+0" />
        <source>System Locale</source>
        <translation>Systeemtaal</translation>
    </message>
    <message>
        <location line="+227" />
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <location line="+211" />
        <source>Choose Log files base location for all Instances</source>
        <translation>Basislocatie van logbestanden voor alle instanties kiezen</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Choose location to record to</source>
        <translation>Opnamelocatie kiezen</translation>
    </message>
    <message>
        <location filename="../../settings/options_backup.cpp" line="+15" />
        <source>Choose File Destination for Backup</source>
        <translation>Doelbestand voor de back-up kiezen</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+8" />
        <source>Zip Archive (*.zip)</source>
        <translation>ZIP-archief (*.zip)</translation>
    </message>
    <message>
        <location line="-1" />
        <source>Choose Archive File to Restore</source>
        <translation>Archiefbestand kiezen om te herstellen</translation>
    </message>
    <message>
        <location filename="../../settings/options.cpp" line="-436" />
        <location line="+37" />
        <location filename="../../settings/optionslists.cpp" line="+168" />
        <location line="+46" />
        <location line="+68" />
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <location filename="../../settings/optionslists.cpp" line="+51" />
        <source>Choose Cloud Directory</source>
        <translation>Cloudmap kiezen</translation>
    </message>
    <message>
        <location filename="../../settings/options_json.cpp" line="+13" />
        <location line="+155" />
        <source>No configuration available</source>
        <translation>Geen configuratie beschikbaar</translation>
    </message>
    <message>
        <location line="-15" />
        <source>The settings could not be written to %1.</source>
        <translation>De instellingen konden niet naar %1 worden geschreven.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Configuration not loaded: %1</source>
        <translation>Configuratie niet geladen: %1</translation>
    </message>
    <message>
        <location line="+120" />
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
</context>
<context>
    <name>PathAccess</name>
    <message>
        <location filename="../../media/files/pathaccess.cpp" line="+21" />
        <source>The path is %1 bytes long; the system takes paths of at most %2 bytes.</source>
        <translation>Het pad is %1 bytes lang; het systeem neemt paden van hoogstens %2 bytes.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>The name "%1" is %2 bytes long; the system takes names of at most %3 bytes.</source>
        <translation>De naam "%1" is %2 bytes lang; het systeem neemt namen van hoogstens %3 bytes.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The path is too long for the system.</source>
        <translation>Het pad is te lang voor het systeem.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>File not found</source>
        <translation>Bestand niet gevonden</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Permission denied: the file or a folder on its path may not be read.</source>
        <translation>Toegang geweigerd: het bestand of een map op het pad mag niet worden gelezen.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>A part of the path is not a folder.</source>
        <translation>Een deel van het pad is geen map.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The path holds too many symbolic links, or a link that leads to itself.</source>
        <translation>Het pad bevat te veel symbolische koppelingen, of een koppeling die naar zichzelf leidt.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>This is a folder, not a file.</source>
        <translation>Dit is een map, geen bestand.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>The folder does not exist.</source>
        <translation>De map bestaat niet.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Permission denied: the file is read-only.</source>
        <translation>Toegang geweigerd: het bestand is alleen-lezen.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Permission denied: the folder may not be written.</source>
        <translation>Toegang geweigerd: in de map mag niet worden geschreven.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The disk is full.</source>
        <translation>De schijf is vol.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The disk quota is used up.</source>
        <translation>Het schijfquotum is op.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The file would be larger than the system allows.</source>
        <translation>Het bestand zou groter zijn dan het systeem toestaat.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The disk is read-only.</source>
        <translation>De schijf is alleen-lezen.</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <location filename="../../media/player.ui" line="+6" />
        <source>Sound File Player</source>
        <translation>Geluidsbestandspeler</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Favorite</source>
        <translation>Favorieten</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Containers</source>
        <translation>Containers</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Sound Files</source>
        <translation>Geluidsbestanden</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Pinned Files</source>
        <translation>Vastgemaakte bestanden</translation>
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
        <translation>Geen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Khaki</source>
        <translation>Kaki</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sienna</source>
        <translation>Sienna</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Indianred</source>
        <translation>Indisch rood</translation>
    </message>
    <message>
        <location line="+1" />
        <source>DarkRed</source>
        <translation>Donkerrood</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Olive</source>
        <translation>Olijfgroen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Teal</source>
        <translation>Groenblauw</translation>
    </message>
    <message>
        <location line="+1" />
        <source>SteelBlue</source>
        <translation>Staalblauw</translation>
    </message>
    <message>
        <location line="+656" />
        <source>Add Folder, Drive or Cloud</source>
        <translation>Map, station of cloud toevoegen</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+4" />
        <source>Remove Container</source>
        <translation>Container verwijderen</translation>
    </message>
    <message>
        <location line="-3" />
        <location line="+10" />
        <source>Add to Pinned list</source>
        <translation>Toevoegen aan vastgemaakte lijst</translation>
    </message>
    <message>
        <location line="-9" />
        <location line="+10" />
        <source>Remove from Pinned list</source>
        <translation>Verwijderen uit vastgemaakte lijst</translation>
    </message>
    <message>
        <location line="-9" />
        <source>Add container</source>
        <translation>Container toevoegen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Favorite Containers list</source>
        <translation>Lijst met favoriete containers</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+15" />
        <source>Sort List</source>
        <translation>Lijst sorteren</translation>
    </message>
    <message>
        <location line="-14" />
        <source>Sorting options</source>
        <translation>Sorteeropties</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play mode</source>
        <translation>Afspeelmodus</translation>
    </message>
    <message>
        <location line="+1" />
        <source>File playing options</source>
        <translation>Afspeelopties voor bestanden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sound File list</source>
        <translation>Lijst met geluidsbestanden</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Pinned File list</source>
        <translation>Lijst met vastgemaakte bestanden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Switch Solo On/Off : Only the file is heard</source>
        <translation>Solo aan/uit: alleen het bestand is te horen</translation>
    </message>
    <message>
        <location line="+0" />
        <location line="+1" />
        <source>Switch Solo On Off</source>
        <translation>Solo aan/uit</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Switch Monitor On/Off</source>
        <translation>Monitor aan/uit</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play level</source>
        <translation>Afspeelniveau</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <location line="+2" />
        <source>by Time</source>
        <translation>op tijd</translation>
    </message>
    <message>
        <location line="+1" />
        <source>by Size</source>
        <translation>op grootte</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Reversed</source>
        <translation>Omgekeerd</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play Mode</source>
        <translation>Afspeelmodus</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Double click</source>
        <translation>Dubbelklikken</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Play - Stop</source>
        <translation>Afspelen - Stop</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Play on Hit</source>
        <translation>Afspelen bij klik</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Loop - Stop</source>
        <translation>Lus - Stop</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Set:</source>
        <translation>Instellen:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Set Alias</source>
        <translation>Alias instellen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Set Shortkey</source>
        <translation>Sneltoets instellen</translation>
    </message>
    <message>
        <location line="+163" />
        <source>Play level
%1 dB</source>
        <translation>Afspeelniveau
%1 dB</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../control/clivelib.cpp" line="-561" />
        <source>No station is selected.
Please choose a station first.</source>
        <translation>Er is geen station gekozen.
Kies eerst een station.</translation>
    </message>
</context>
<context>
    <name>Redial</name>
    <message>
        <location filename="../../app/redial.ui" line="+12" />
        <source>Redial</source>
        <translation>Opnieuw bellen</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Redialing in xxx seconds...</source>
        <translation>Opnieuw bellen over xxx seconden...</translation>
    </message>
    <message>
        <location filename="../../app/redial.cpp" line="+9" />
        <source>Redial now</source>
        <translation>Nu opnieuw bellen</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Number of tries left : %1
Calling:%2</source>
        <translation>Resterende pogingen: %1
Bellen naar:%2</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Redialing in %1 seconds...</source>
        <translation>Opnieuw bellen over %1 seconden...</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <location filename="../../ui/settingsstore.cpp" line="+114" />
        <source>The key that enciphers their passwords could not be kept in %1.
%2</source>
        <translation>De sleutel waarmee hun wachtwoorden worden versleuteld, kon niet in %1 worden bewaard.
%2</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The settings could not be saved in %1.
%2
They are in use, and they are saved as soon as the file can be written; if the program is closed before, they are lost.</source>
        <translation>De instellingen konden niet in %1 worden opgeslagen.
%2
Ze zijn in gebruik en worden opgeslagen zodra het bestand kan worden geschreven; wordt het programma eerder gesloten, dan gaan ze verloren.</translation>
    </message>
</context>
<context>
    <name>Upload</name>
    <message>
        <location filename="../../upload/upload.ui" line="+6" />
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <location line="+2" />
        <source>server</source>
        <translation>server</translation>
    </message>
    <message>
        <location line="+2" />
        <source>file name</source>
        <translation>bestandsnaam</translation>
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
        <translation>BWF-bestand</translation>
    </message>
    <message>
        <location line="+1" />
        <source>description</source>
        <translation>beschrijving</translation>
    </message>
    <message>
        <location line="+2" />
        <source>reporter</source>
        <translation>verslaggever</translation>
    </message>
    <message>
        <location line="+2" />
        <source>country</source>
        <translation>land</translation>
    </message>
    <message>
        <location line="+2" />
        <source>organisation</source>
        <translation>organisatie</translation>
    </message>
    <message>
        <location line="+2" />
        <source>department</source>
        <translation>afdeling</translation>
    </message>
    <message>
        <location line="+7" />
        <location filename="../../upload/upload.cpp" line="+127" />
        <location line="+508" />
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send</source>
        <translation>Verzenden</translation>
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
        <translation>Deze versie kan %1 niet verzenden</translation>
    </message>
    <message>
        <location filename="../../upload/upload.cpp" line="+3" />
        <location line="+111" />
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <location line="+137" />
        <source>Line breaks and empty names are not allowed in the file name or directory</source>
        <translation>Regeleinden en lege namen zijn niet toegestaan in de bestandsnaam of map</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Server address not valid</source>
        <translation>Serveradres ongeldig</translation>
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
        <translation>Gestopt</translation>
    </message>
    <message>
        <location line="-131" />
        <source>Connecting...</source>
        <translation>Verbinden...</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+60" />
        <location line="+45" />
        <source>Can not start uploading</source>
        <translation>Uploaden kan niet worden gestart</translation>
    </message>
    <message>
        <location line="-97" />
        <source>Uploading: </source>
        <translation>Uploaden: </translation>
    </message>
    <message>
        <location line="-319" />
        <location line="+14" />
        <location line="+306" />
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Host key not accepted</source>
        <translation>Hostsleutel niet geaccepteerd</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Host key of %1 has changed: not connected</source>
        <translation>De hostsleutel van %1 is gewijzigd: niet verbonden</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+48" />
        <source>Can not connect</source>
        <translation>Verbinden niet mogelijk</translation>
    </message>
    <message>
        <location line="-41" />
        <source>Can not log in</source>
        <translation>Aanmelden niet mogelijk</translation>
    </message>
    <message>
        <location line="+52" />
        <source>Can not change to directory </source>
        <translation>Kan niet naar map gaan: </translation>
    </message>
    <message>
        <location line="+28" />
        <source>Unknown host key for %1:%2
%3 %4
Trust this server and remember its key?</source>
        <translation>Onbekende hostsleutel voor %1:%2
%3 %4
Deze server vertrouwen en de sleutel onthouden?</translation>
    </message>
    <message>
        <location line="+24" />
        <source>No encoder for %1 in this program</source>
        <translation>Geen encoder voor %1 in dit programma</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Creating the file: </source>
        <translation>Bestand wordt aangemaakt: </translation>
    </message>
    <message>
        <location line="+36" />
        <source>Upload ready: </source>
        <translation>Upload klaar: </translation>
    </message>
    <message>
        <location line="+3" />
        <source>FTP cancelled</source>
        <translation>FTP geannuleerd</translation>
    </message>
    <message>
        <location line="+4" />
        <source>FTP error</source>
        <translation>FTP-fout</translation>
    </message>
    <message>
        <location filename="../../upload/uploadrender.cpp" line="+227" />
        <source>Nothing to render</source>
        <translation>Niets te renderen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No encoder for this codec in this program</source>
        <translation>Geen encoder voor deze codec in dit programma</translation>
    </message>
    <message>
        <location line="+2" />
        <source>MP2 is in use by the live stream</source>
        <translation>MP2 wordt door de livestream gebruikt</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No valid sample rate</source>
        <translation>Geen geldige samplefrequentie</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Can not create the file to transfer</source>
        <translation>Het over te dragen bestand kan niet worden gemaakt</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Can not write the file to transfer</source>
        <translation>Het over te dragen bestand kan niet worden geschreven</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Can not read the audio file</source>
        <translation>Het audiobestand kan niet worden gelezen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Codec can not take this audio</source>
        <translation>De codec kan deze audio niet verwerken</translation>
    </message>
    <message>
        <location filename="../../upload/upload.cpp" line="-223" />
        <source>Can not read the file to transfer</source>
        <translation>Het over te dragen bestand kan niet worden gelezen</translation>
    </message>
</context>
<context>
    <name>VeskAudioDevice</name>
    <message>
        <location filename="../../control/CAudioL.cpp" line="+24" />
        <source>System default</source>
        <translation>Systeemstandaard</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <location filename="../../app/about.ui" line="+9" />
        <source>About Info</source>
        <translation>Info</translation>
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
        <translation>Sluiten</translation>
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
        <translation>&amp;copy; Quarnell &amp;middot; gebouwd met Qt %1</translation>
    </message>
</context>
<context>
    <name>addstation</name>
    <message>
        <location filename="../../stations/addstation.ui" line="+6" />
        <location filename="../../stations/addstation.cpp" line="+127" />
        <location line="+10" />
        <source>Edit station</source>
        <translation>Station bewerken</translation>
    </message>
    <message>
        <location line="+7" />
        <source>name</source>
        <translation>naam</translation>
    </message>
    <message>
        <location line="+0" />
        <source>protocol</source>
        <translation>protocol</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Set the protocol to use.&lt;/p&gt;&lt;p&gt;RTP&lt;/p&gt;&lt;p&gt;send and receive a symmetric RTP stream with integrated signalling.&lt;/p&gt;&lt;p&gt;SC-RTP&lt;/p&gt;&lt;p&gt;send and receive a symmetric RTP stream with integrated signalling. Send the same stream on all available active network-interfaces. So when you have a 3G dongle and a WIFI connection, Vesk will send 2 streams. This way, if 1 connection breaks up, the studio will still receive the other. In addition to this, Vesk will send also streams via IPV4 and PV6 if the network-interface and the studio support it.&lt;/p&gt;&lt;p&gt;N/ACIP&lt;/p&gt;&lt;p&gt;N/ACIP is an EBU standard that is basically the same as SIP. You can use N/ACIP in combination with formats like G711, G722 to connect to standard VOIP equipment. Or use other codecs like AAC-HE or MP2 to connect to other N/ACIP compliant codecs.&lt;/p&gt;&lt;p&gt;Shoutcast&lt;/p&gt;&lt;p&gt;Vesk can be a source for a Shoutcast internet radio station you operate.&lt;/p&gt;&lt;p&gt;Icecast&lt;/p&gt;&lt;p&gt;Vesk can be a source for an Icecast internet radio station you operate.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Stel het te gebruiken protocol in.&lt;/p&gt;&lt;p&gt;RTP&lt;/p&gt;&lt;p&gt;Een symmetrische RTP-stream met geïntegreerde signalering verzenden en ontvangen.&lt;/p&gt;&lt;p&gt;SC-RTP&lt;/p&gt;&lt;p&gt;Een symmetrische RTP-stream met geïntegreerde signalering verzenden en ontvangen. Dezelfde stream over alle beschikbare actieve netwerkinterfaces verzenden. Hebt u dus een 3G-dongle en een wifiverbinding, dan verzendt Vesk 2 streams. Valt 1 verbinding weg, dan ontvangt de studio nog steeds de andere. Bovendien verzendt Vesk ook streams via IPV4 en IPV6 als de netwerkinterface en de studio dat ondersteunen.&lt;/p&gt;&lt;p&gt;N/ACIP&lt;/p&gt;&lt;p&gt;N/ACIP is een EBU-standaard die in wezen gelijk is aan SIP. U kunt N/ACIP combineren met formaten als G711 of G722 om verbinding te maken met standaard VOIP-apparatuur. Of gebruik andere codecs zoals AAC-HE of MP2 om verbinding te maken met andere N/ACIP-compatibele codecs.&lt;/p&gt;&lt;p&gt;Shoutcast&lt;/p&gt;&lt;p&gt;Vesk kan de bron zijn voor een Shoutcast-internetradiostation dat u beheert.&lt;/p&gt;&lt;p&gt;Icecast&lt;/p&gt;&lt;p&gt;Vesk kan de bron zijn voor een Icecast-internetradiostation dat u beheert.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Redial On</source>
        <translation>Opnieuw bellen aan</translation>
    </message>
    <message>
        <location line="+0" />
        <source>destination</source>
        <translation>bestemming</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Fill in the details of the server/codec you want to connect to.&lt;/p&gt;&lt;p&gt;For protocol RTP&lt;/p&gt;&lt;p&gt;IP:PORT or URL:PORT&lt;/p&gt;&lt;p&gt;192.0.2.10:5004&lt;/p&gt;&lt;p&gt;studio.example.net:5004&lt;/p&gt;&lt;p&gt;SRV DNS record like this:&lt;/p&gt;&lt;p&gt;SRV:&amp;lt;SRV record&amp;gt; for instance:&lt;/p&gt;&lt;p&gt;SRV:_vesk._udp.example.net&lt;/p&gt;&lt;p&gt;For Protocol N/ACIP &lt;/p&gt;&lt;p&gt;CODEC@SIPSERVER or CODEC (when there is no SIP server)&lt;/p&gt;&lt;p&gt;Where SIPSERVER is the URL or IP-address of the SIP-server&lt;/p&gt;&lt;p&gt;codec1@sip.example.net&lt;/p&gt;&lt;p&gt;codec1@192.0.2.20&lt;/p&gt;&lt;p&gt;codec1&lt;/p&gt;&lt;p&gt;For Protocol Shoutcast or Icecast&lt;/p&gt;&lt;p&gt;IP:PORT or URL:PORT&lt;/p&gt;&lt;p&gt;192.0.2.30:8000&lt;/p&gt;&lt;p&gt;stream.example.net:8000&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Vul de gegevens in van de server/codec waarmee u verbinding wilt maken.&lt;/p&gt;&lt;p&gt;Voor protocol RTP&lt;/p&gt;&lt;p&gt;IP:POORT of URL:POORT&lt;/p&gt;&lt;p&gt;192.0.2.10:5004&lt;/p&gt;&lt;p&gt;studio.example.net:5004&lt;/p&gt;&lt;p&gt;SRV-DNS-record in deze vorm:&lt;/p&gt;&lt;p&gt;SRV:&amp;lt;SRV-record&amp;gt; bijvoorbeeld:&lt;/p&gt;&lt;p&gt;SRV:_vesk._udp.example.net&lt;/p&gt;&lt;p&gt;Voor protocol N/ACIP &lt;/p&gt;&lt;p&gt;CODEC@SIPSERVER of CODEC (als er geen SIP-server is)&lt;/p&gt;&lt;p&gt;Waarbij SIPSERVER de URL of het IP-adres van de SIP-server is&lt;/p&gt;&lt;p&gt;codec1@sip.example.net&lt;/p&gt;&lt;p&gt;codec1@192.0.2.20&lt;/p&gt;&lt;p&gt;codec1&lt;/p&gt;&lt;p&gt;Voor protocol Shoutcast of Icecast&lt;/p&gt;&lt;p&gt;IP:POORT of URL:POORT&lt;/p&gt;&lt;p&gt;192.0.2.30:8000&lt;/p&gt;&lt;p&gt;stream.example.net:8000&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <source>stun</source>
        <translation>STUN</translation>
    </message>
    <message>
        <location line="+0" />
        <source>title</source>
        <translation>titel</translation>
    </message>
    <message>
        <location line="+0" />
        <source>user</source>
        <translation>gebruiker</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;User can be used with N/ACIP, Shoutcast or Icecast protocol.&lt;/p&gt;&lt;p&gt;These are YOUR Logon credentials.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;De gebruiker kan worden gebruikt met het protocol N/ACIP, Shoutcast of Icecast.&lt;/p&gt;&lt;p&gt;Dit zijn UW inloggegevens.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../../stations/addstation_rules.cpp" line="+578" />
        <location line="+26" />
        <location line="+7" />
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <location line="+0" />
        <source>password</source>
        <translation>wachtwoord</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Password can be used with N/ACIP, Shoutcast or Icecast protocol.&lt;/p&gt;&lt;p&gt;These are YOUR Logon credentials.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Het wachtwoord kan worden gebruikt met het protocol N/ACIP, Shoutcast of Icecast.&lt;/p&gt;&lt;p&gt;Dit zijn UW inloggegevens.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <source>mount</source>
        <translation>mountpoint</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Fill in a mount name when you use the Shoutcast or Icecast protocol.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Vul een mountpointnaam in als u het protocol Shoutcast of Icecast gebruikt.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <source>answer format</source>
        <translation>antwoordformaat</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Select the codec format of the outgoing stream to the studio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Kies het codec-formaat van de uitgaande stream naar de studio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <source>description</source>
        <translation>beschrijving</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Fill in a description when you use the Shoutcast or Icecast protocol.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Vul een beschrijving in als u het protocol Shoutcast of Icecast gebruikt.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <source>format</source>
        <translation>formaat</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Clear Mode</source>
        <translation>Clear Mode</translation>
    </message>
    <message>
        <location line="+0" />
        <source>sample rate</source>
        <translation>samplefrequentie</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Set the Sample-rate of the codec format you select. For the outgoing stream.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Stel de samplefrequentie van het gekozen codec-formaat in. Voor de uitgaande stream.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Stel de bitrate van het gekozen codec-formaat in. Voor de uitgaande stream.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <source>frames</source>
        <translation>frames</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Select the number of audio frames that will be sent in 1 network packet. This enables you to lower the gross bitrate as transmitted on the internet. With each option you see the resulting gross bitrate Rb and packets per second p/s.&lt;/p&gt;&lt;p&gt;Increasing this number will also increase packet length and therefore the delay also a little, but the lower packetrate will make it easier for the network to carry the data.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Kies het aantal audioframes dat in 1 netwerkpakket wordt verzonden. Zo kunt u de brutobitrate over het internet verlagen. Bij elke optie ziet u de resulterende brutobitrate Rb en het aantal pakketten per seconde p/s.&lt;/p&gt;&lt;p&gt;Een hoger aantal maakt de pakketten ook langer en daardoor de vertraging iets groter, maar door de lagere pakketrate kan het netwerk de gegevens makkelijker vervoeren.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <source>jitter
buffer(ms)</source>
        <translation>jitterbuffer
(ms)</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Enter the Stun server address as URL or IP-address.&lt;/p&gt;&lt;p&gt;Appears only when you choose N/ACIP as Protocol.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Voer het adres van de STUN-server in als URL of IP-adres.&lt;/p&gt;&lt;p&gt;Verschijnt alleen als u N/ACIP als protocol kiest.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+1" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;This is the jitter buffer that Vesk uses for the return stream.&lt;/p&gt;&lt;p&gt;This will not have any influence on the outgoing stream to the studio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Dit is de jitterbuffer die Vesk voor de retourstream gebruikt.&lt;/p&gt;&lt;p&gt;Deze heeft geen invloed op de uitgaande stream naar de studio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="-1" />
        <source>jitter buffer</source>
        <translation>jitterbuffer</translation>
    </message>
    <message>
        <location line="+0" />
        <source>dynamic jitter
buffer(ms)</source>
        <translation>dynamische
jitterbuffer (ms)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>dynamic jitter</source>
        <translation>dynamische jitter</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Talk Back mode ( Push to Talk )</source>
        <translation>Talkback-modus (push-to-talk)</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Auto Record on</source>
        <translation>Automatisch opnemen aan</translation>
    </message>
    <message>
        <location line="+0" />
        <source>VIDEO</source>
        <translation>VIDEO</translation>
    </message>
    <message>
        <location line="+0" />
        <source>resolution</source>
        <translation>resolutie</translation>
    </message>
    <message>
        <location line="+0" />
        <source>framerate</source>
        <translation>framerate</translation>
    </message>
    <message>
        <location line="+0" />
        <source>full frame
interval</source>
        <translation>interval
volledig frame</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Port Reachability Test</source>
        <translation>Bereikbaarheidstest van poorten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location filename="../../stations/addstation.cpp" line="-93" />
        <location line="+84" />
        <source>Force format</source>
        <translation>Formaat afdwingen</translation>
    </message>
    <message>
        <location line="-83" />
        <location line="+84" />
        <source>Follow caller</source>
        <translation>Beller volgen</translation>
    </message>
    <message>
        <location line="-24" />
        <location line="+22" />
        <source>Add a station</source>
        <translation>Station toevoegen</translation>
    </message>
    <message>
        <location filename="../../stations/addstation_rules.cpp" line="-583" />
        <source>RTP Multicast receiver</source>
        <translation>RTP-multicastontvanger</translation>
    </message>
    <message>
        <location line="+1" />
        <source>RTP Multicast source</source>
        <translation>RTP-multicastbron</translation>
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
        <translation>4 kanalen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>6-Channel</source>
        <translation>6 kanalen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>8-Channel</source>
        <translation>8 kanalen</translation>
    </message>
    <message>
        <location line="+37" />
        <source>As stored with the station; the codec does not offer it</source>
        <translation>Zoals bij het station opgeslagen; de codec biedt deze waarde niet aan</translation>
    </message>
    <message>
        <location line="+152" />
        <location line="+21" />
        <source>%1 cannot be sent by this build</source>
        <translation>Deze versie kan %1 niet verzenden</translation>
    </message>
    <message>
        <location line="+252" />
        <source>Default (%1x%2)</source>
        <translation>Standaard (%1x%2)</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Default (%1)</source>
        <translation>Standaard (%1)</translation>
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
        <translation>Dialoog</translation>
    </message>
    <message>
        <location line="+12" />
        <source>TextLabel</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Call</source>
        <translation>Bellen</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <location filename="../../app/asktocall.cpp" line="+35" />
        <source>Added to station list:
</source>
        <translation>Toegevoegd aan de stationslijst:
</translation>
    </message>
    <message>
        <location line="+3" />
        <source>To call it, choose another codec in the station editor.</source>
        <translation>Kies in de stationseditor een andere codec om het station te bellen.</translation>
    </message>
</context>
<context>
    <name>callwarning</name>
    <message>
        <location filename="../../ui/callwarning.ui" line="+9" />
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <location line="+12" />
        <source>TextLabel</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Pickup call</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Ignore</source>
        <translation>Negeren</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Reject</source>
        <translation>Weigeren</translation>
    </message>
</context>
<context>
    <name>chooseaudioio</name>
    <message>
        <location filename="../../setup/chooseaudioio.ui" line="+6" />
        <source>Select audio I/O</source>
        <translation>Audio-in/uitvoer kiezen</translation>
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
        <translation>WASAPI-latentie</translation>
    </message>
    <message>
        <location line="-4" />
        <location line="+46" />
        <source>Default</source>
        <translation>Standaard</translation>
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
        <translation>Invoerapparaat</translation>
    </message>
    <message>
        <location line="-21" />
        <source>Input FS = 44100 Hz </source>
        <translation>Ingang FS = 44100 Hz </translation>
    </message>
    <message>
        <location line="+4" />
        <location line="+19" />
        <source>Output device</source>
        <translation>Uitvoerapparaat</translation>
    </message>
    <message>
        <location line="-13" />
        <source>Output FS = 44100 Hz </source>
        <translation>Uitgang FS = 44100 Hz </translation>
    </message>
    <message>
        <location line="+6" />
        <source>ASIO device</source>
        <translation>ASIO-apparaat</translation>
    </message>
    <message>
        <location line="+2" />
        <source>ASIO
Control Panel</source>
        <translation>ASIO
Configuratiescherm</translation>
    </message>
    <message>
        <location line="+3" />
        <source>audio input list</source>
        <translation>lijst van audio-ingangen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>audio output list</source>
        <translation>lijst van audio-uitgangen</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Input channel for mono stream:</source>
        <translation>Ingangskanaal voor monostream:</translation>
    </message>
    <message>
        <location line="+4" />
        <location line="+11" />
        <location filename="../../setup/chooseaudioio.cpp" line="+32" />
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <location line="-9" />
        <location line="+11" />
        <location filename="../../setup/chooseaudioio.cpp" line="+0" />
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <location line="-9" />
        <source>Left+Right</source>
        <translation>Links+Rechts</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Output channel:</source>
        <translation>Uitgangskanaal:</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Both</source>
        <translation>Beide</translation>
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
        <translation>Openen</translation>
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
        <translation>Micro testen op koptelefoon</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Projectnaam</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Automated Begin</source>
        <translation>Automatisch begin</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Automated End</source>
        <translation>Automatisch einde</translation>
    </message>
    <message>
        <location line="+54" />
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location filename="../../media/choosename.cpp" line="+76" />
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>File Counter</source>
        <translation>Bestandsteller</translation>
    </message>
    <message>
        <location line="+1" />
        <source>DateTime stamp</source>
        <translation>Datum en tijd</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Use Project Name</source>
        <translation>Projectnaam gebruiken</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Use Station Name</source>
        <translation>Stationsnaam gebruiken</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Use Caller Id</source>
        <translation>Beller-ID gebruiken</translation>
    </message>
    <message>
        <location line="+46" />
        <source>Caller Id</source>
        <translation>Beller-ID</translation>
    </message>
</context>
<context>
    <name>choosestation</name>
    <message>
        <location filename="../../stations/choosestation.ui" line="+15" />
        <source>Select a station</source>
        <translation>Station kiezen</translation>
    </message>
    <message>
        <location line="+15" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SIP number&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SIP-nummer&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+12" />
        <location line="+3" />
        <source>new</source>
        <translation>nieuw</translation>
    </message>
    <message>
        <location line="+3" />
        <source>New...</source>
        <translation>Nieuw...</translation>
    </message>
    <message>
        <location line="+10" />
        <location filename="../../stations/choosestation_actions.cpp" line="+192" />
        <source>Edit</source>
        <translation>Bewerken</translation>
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
        <translation>verwijderen</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Sort</source>
        <translation>Sorteren</translation>
    </message>
    <message>
        <location line="+50" />
        <location line="+3" />
        <source>clear</source>
        <translation>wissen</translation>
    </message>
    <message>
        <location line="+27" />
        <location line="+3" />
        <source>station list</source>
        <translation>stationslijst</translation>
    </message>
    <message>
        <location line="+35" />
        <location filename="../../stations/choosestation_tree.cpp" line="+63" />
        <location line="+14" />
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../stations/choosestation_tree.cpp" line="-14" />
        <location line="+14" />
        <source>Last used</source>
        <translation>Laatst gebruikt</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_actions.cpp" line="-43" />
        <source>Delete Station</source>
        <translation>Station verwijderen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Removing "%1",
Are you sure ?</source>
        <translation>"%1" wordt verwijderd.
Weet u het zeker?</translation>
    </message>
    <message>
        <location line="+46" />
        <location line="+23" />
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <location line="-3" />
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_tree.cpp" line="-34" />
        <location line="+132" />
        <source>Unsupported codec</source>
        <translation>Codec niet ondersteund</translation>
    </message>
    <message>
        <location line="-130" />
        <source>%1 cannot be sent by this build</source>
        <translation>Deze versie kan %1 niet verzenden</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_discovery.cpp" line="+136" />
        <location filename="../../stations/choosestation_download.cpp" line="+298" />
        <source>Filename error</source>
        <translation>Fout in bestandsnaam</translation>
    </message>
    <message>
        <location line="+1" />
        <location filename="../../stations/choosestation_download.cpp" line="+3" />
        <location filename="../../stations/phonebookstorage.cpp" line="+455" />
        <source>The file name "%1" can not be used for a phonebook.</source>
        <translation>De bestandsnaam "%1" kan niet voor een telefoonboek worden gebruikt.</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_download.cpp" line="-162" />
        <source>Open error</source>
        <translation>Fout bij openen</translation>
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
        <translation>Downloadfout</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_download.cpp" line="-187" />
        <source>Only http and https addresses can be loaded.</source>
        <translation>Alleen http- en https-adressen kunnen worden geladen.</translation>
    </message>
    <message>
        <location line="+54" />
        <location line="+73" />
        <source>The answer is larger than %1 MiB.</source>
        <translation>Het antwoord is groter dan %1 MiB.</translation>
    </message>
    <message>
        <location line="-71" />
        <source>No answer for %1 seconds.</source>
        <translation>Al %1 seconden geen antwoord.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The redirect could not be followed (at most %1 hops, http and https only).</source>
        <translation>De doorverwijzing kon niet worden gevolgd (hoogstens %1 stappen, alleen http en https).</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Phonebook URL</source>
        <translation>URL van het telefoonboek</translation>
    </message>
    <message>
        <location line="+58" />
        <source>Incorrect Phonebook type</source>
        <translation>Onjuist type telefoonboek</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Can not overwrite local phonebook.
Please rename it on your webserver.</source>
        <translation>Het lokale telefoonboek kan niet worden overschreven.
Geef het op uw webserver een andere naam.</translation>
    </message>
    <message>
        <location line="+19" />
        <source>The answer holds no phonebook stations.</source>
        <translation>Het antwoord bevat geen stations van een telefoonboek.</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_links.cpp" line="+47" />
        <source>It is not a station link: station links begin with "vesk://".</source>
        <translation>Dit is geen stationslink: stationslinks beginnen met "vesk://".</translation>
    </message>
    <message>
        <location line="+29" />
        <source>It names protocol %1, which this program does not have.</source>
        <translation>Hij noemt protocol %1, dat dit programma niet kent.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>It names codec %1, which this program does not offer.</source>
        <translation>Hij noemt codec %1, die dit programma niet aanbiedt.</translation>
    </message>
    <message>
        <location line="+20" />
        <source>It asks for the default account.</source>
        <translation>Hij vraagt om het standaardaccount.</translation>
    </message>
    <message>
        <location line="+22" />
        <source>It names no server, or one too long to keep.</source>
        <translation>Hij noemt geen server, of een die te lang is om te bewaren.</translation>
    </message>
    <message>
        <location line="+25" />
        <source>The phonebooks are not loaded yet. Please try again in a moment.</source>
        <translation>De telefoonboeken zijn nog niet geladen. Probeer het zo meteen opnieuw.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>The "Web links" phonebook is full (%1 stations). Please remove stations from it first.</source>
        <translation>Het telefoonboek "Web links" is vol (%1 stations). Verwijder er eerst stations uit.</translation>
    </message>
    <message>
        <location filename="../../stations/phonebookstorage.cpp" line="-21" />
        <source>The program holds as many phonebooks and folders as it can (%1).</source>
        <translation>Het programma bevat al zoveel telefoonboeken en mappen als het kan (%1).</translation>
    </message>
    <message>
        <location line="+4" />
        <source>This is a device, a pipe or a socket, not a file.</source>
        <translation>Dit is een apparaat, een pipe of een socket, geen bestand.</translation>
    </message>
    <message>
        <location line="-224" />
        <location line="+246" />
        <source>The file holds no station this program can read.</source>
        <translation>Het bestand bevat geen station dat dit programma kan lezen.</translation>
    </message>
    <message>
        <location line="-251" />
        <source>The local phonebook %1 held no station, so it starts again with the default stations.</source>
        <translation>Het lokale telefoonboek %1 bevatte geen station en begint daarom opnieuw met de standaardstations.</translation>
    </message>
    <message>
        <location line="+14" />
        <source>The phonebook %1 could not be read, and it could not be kept aside.
%2
%3
It is left as it is, and changes to its stations are not stored.</source>
        <translation>Het telefoonboek %1 kon niet worden gelezen en ook niet apart worden gezet.
%2
%3
Het blijft zoals het is, en wijzigingen aan de stations worden niet opgeslagen.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The local phonebook %1 could not be read, so it starts again with the default stations. The file is kept as %2.
%3</source>
        <translation>Het lokale telefoonboek %1 kon niet worden gelezen en begint daarom opnieuw met de standaardstations. Het bestand wordt bewaard als %2.
%3</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The "Web links" phonebook %1 could not be read, so it starts again without stations. The file is kept as %2.
%3</source>
        <translation>Het telefoonboek "Web links" %1 kon niet worden gelezen en begint daarom opnieuw zonder stations. Het bestand wordt bewaard als %2.
%3</translation>
    </message>
    <message>
        <location line="+157" />
        <source>It holds stations this program could not read, which writing it would lose.</source>
        <translation>Het bevat stations die dit programma niet kon lezen en die bij het schrijven verloren zouden gaan.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The phonebook %1 could not be written, so it keeps the stations it had.
%2</source>
        <translation>Het telefoonboek %1 kon niet worden geschreven en houdt daarom de stations die het had.
%2</translation>
    </message>
    <message>
        <location line="+79" />
        <source>Its copy in %1 could not be written.</source>
        <translation>De kopie ervan in %1 kon niet worden geschreven.</translation>
    </message>
    <message>
        <location line="+32" />
        <source>The phonebook %1 could not be removed.
%2</source>
        <translation>Het telefoonboek %1 kon niet worden verwijderd.
%2</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.cpp" line="+120" />
        <location filename="../../stations/phonebookstorage.cpp" line="-230" />
        <location line="+220" />
        <location line="+9" />
        <location line="+43" />
        <source>Phonebook</source>
        <translation>Telefoonboek</translation>
    </message>
    <message>
        <location line="+51" />
        <source>The phonebook "%1" holds the most stations it can (%2), so the station was not added. Please remove stations from it first.</source>
        <translation>Het telefoonboek "%1" bevat al zoveel stations als het kan (%2), dus het station is niet toegevoegd. Verwijder er eerst stations uit.</translation>
    </message>
</context>
<context>
    <name>choosevideoio</name>
    <message>
        <location filename="../../setup/choosevideoio.ui" line="+6" />
        <source>Choose Video</source>
        <translation>Video kiezen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Input Driver</source>
        <translation>Invoerstuurprogramma</translation>
    </message>
    <message>
        <location line="+7" />
        <source>video input list</source>
        <translation>lijst van video-ingangen</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../../setup/choosevideoio.cpp" line="+29" />
        <source>Input</source>
        <translation>Ingang</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Resolution</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <location line="+2" />
        <source>resolution selection</source>
        <translation>keuze van resolutie</translation>
    </message>
    <message>
        <location line="+2" />
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <location line="+2" />
        <source>framerate selection</source>
        <translation>keuze van framerate</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Flip Vertical</source>
        <translation>Verticaal spiegelen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>If the picture is upside down</source>
        <translation>Als het beeld ondersteboven staat</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Flip Horizontal</source>
        <translation>Horizontaal spiegelen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Mirror for Front Cameras</source>
        <translation>Spiegelen voor frontcamera's</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Output Driver</source>
        <translation>Uitvoerstuurprogramma</translation>
    </message>
    <message>
        <location line="+7" />
        <source>video output list</source>
        <translation>lijst van video-uitgangen</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../../setup/choosevideoio.cpp" line="+1" />
        <source>Output</source>
        <translation>Uitgang</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>fileview</name>
    <message>
        <location filename="../../media/fileview.cpp" line="+81" />
        <source>The file is being recorded.</source>
        <translation>Het bestand wordt opgenomen.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>A name may not contain "/".</source>
        <translation>Een naam mag geen "/" bevatten.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>A file of that name exists already.</source>
        <translation>Er bestaat al een bestand met die naam.</translation>
    </message>
</context>
<context>
    <name>playeritem</name>
    <message>
        <location filename="../../media/playeritem.ui" line="+25" />
        <source>Some text</source>
        <translation>Voorbeeldtekst</translation>
    </message>
</context>
<context>
    <name>stationpincode</name>
    <message>
        <location filename="../../stations/stationpincode.ui" line="+15" />
        <source>Enter Code</source>
        <translation>Code invoeren</translation>
    </message>
    <message>
        <location line="+45" />
        <source>Station Name</source>
        <translation>Stationsnaam</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Enter today's password for the station:</source>
        <translation>Voer het wachtwoord van vandaag voor het station in:</translation>
    </message>
    <message>
        <location line="+34" />
        <location line="+3" />
        <source>pincode</source>
        <translation>pincode</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>swupdate</name>
    <message>
        <location filename="../../setup/swupdate.ui" line="+6" />
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A newer version is available</source>
        <translation>Er is een nieuwere versie beschikbaar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>history list</source>
        <translation>geschiedenislijst</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Skip this version</source>
        <translation>Deze versie overslaan</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <location filename="../../setup/swupdate.cpp" line="+141" />
        <source>After downloading, just install the new version over the old one.</source>
        <translation>Installeer de nieuwe versie na het downloaden gewoon over de oude heen.</translation>
    </message>
    <message>
        <location line="+29" />
        <source>A newer version of %1 is available: %2
Version history since your version %3:</source>
        <translation>Er is een nieuwere versie van %1 beschikbaar: %2
Versiegeschiedenis sinds uw versie %3:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>A newer version of %1 is available: %2
%3
Version history since your version %4:</source>
        <translation>Er is een nieuwere versie van %1 beschikbaar: %2
%3
Versiegeschiedenis sinds uw versie %4:</translation>
    </message>
</context>
<context>
    <name>uploadDIRA</name>
    <message>
        <location filename="../../upload/uploaddira.ui" line="+13" />
        <location line="+42" />
        <source>Send</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <location line="-40" />
        <source>file name</source>
        <translation>bestandsnaam</translation>
    </message>
    <message>
        <location line="+0" />
        <source>boxes</source>
        <translation>boxen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>box title</source>
        <translation>titel van de box</translation>
    </message>
    <message>
        <location line="+0" />
        <source>description</source>
        <translation>beschrijving</translation>
    </message>
    <message>
        <location line="+0" />
        <source>remarks</source>
        <translation>opmerkingen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>BWF file</source>
        <translation>BWF-bestand</translation>
    </message>
    <message>
        <location line="+0" />
        <source>On</source>
        <translation>Aan</translation>
    </message>
    <message>
        <location line="+0" />
        <source>audiocodec</source>
        <translation>audiocodec</translation>
    </message>
    <message>
        <location line="+0" />
        <source>bitrate</source>
        <translation>bitrate</translation>
    </message>
    <message>
        <location line="+13" />
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <location line="+7" />
        <location filename="../../upload/uploaddira.cpp" line="+132" />
        <location line="+140" />
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location line="+1" />
        <location filename="../../upload/uploaddira.cpp" line="-140" />
        <location line="+140" />
        <source>Upload date</source>
        <translation>Uploaddatum</translation>
    </message>
    <message>
        <location line="+1" />
        <location filename="../../upload/uploaddira.cpp" line="-140" />
        <location line="+140" />
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <location filename="../../upload/uploaddira.cpp" line="+74" />
        <location line="+20" />
        <location line="+169" />
        <source>Server address not valid</source>
        <translation>Serveradres ongeldig</translation>
    </message>
    <message>
        <location line="-147" />
        <source>Creating box...</source>
        <translation>Box wordt aangemaakt...</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Send file metadata...</source>
        <translation>Bestandsmetadata verzenden...</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Connecting</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Uploading</source>
        <translation>Uploaden</translation>
    </message>
    <message>
        <location line="+11" />
        <location line="+199" />
        <source>Error at uploading</source>
        <translation>Fout bij uploaden</translation>
    </message>
    <message>
        <location line="-177" />
        <source>Finishing upload...</source>
        <translation>Upload wordt afgerond...</translation>
    </message>
    <message>
        <location line="+29" />
        <location line="+43" />
        <source>No file to send</source>
        <translation>Geen bestand om te verzenden</translation>
    </message>
    <message>
        <location line="-38" />
        <location line="+19" />
        <source>Can not create the file to transfer</source>
        <translation>Het over te dragen bestand kan niet worden gemaakt</translation>
    </message>
    <message>
        <location line="-11" />
        <source>Creating the file: </source>
        <translation>Bestand wordt aangemaakt: </translation>
    </message>
    <message>
        <location line="+76" />
        <source>Error at upload:%1, status:%2</source>
        <translation>Fout bij uploaden: %1, status: %2</translation>
    </message>
    <message>
        <location line="+39" />
        <source>Error at creating box</source>
        <translation>Fout bij het aanmaken van de box</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Error at post file metadata</source>
        <translation>Fout bij verzenden van bestandsmetadata</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Ready !</source>
        <translation>Gereed!</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Error at finishing box</source>
        <translation>Fout bij het afsluiten van de box</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Error at getting destinations:%1, status:%2</source>
        <translation>Fout bij ophalen van bestemmingen: %1, status: %2</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Error at getting destinations: the service did not answer</source>
        <translation>Fout bij ophalen van bestemmingen: de dienst heeft niet geantwoord</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Error at getting destinations: %1</source>
        <translation>Fout bij ophalen van bestemmingen: %1</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Error at history:%1, status:%2</source>
        <translation>Fout bij geschiedenis: %1, status: %2</translation>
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
        <translation>Verzenden</translation>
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
        <translation>bestandsnaam</translation>
    </message>
    <message>
        <location line="+7" />
        <source>RA-Zieltabelle</source>
        <translation>RA-doeltabel</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <location line="+391" />
        <location line="+3" />
        <source>zieltabelle</source>
        <translation>doeltabel</translation>
    </message>
    <message>
        <location line="-368" />
        <location line="+3" />
        <source>titel</source>
        <translation>titel</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Rechteinhaber</source>
        <translation>Rechthebbende</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>rechteinhaber</source>
        <translation>rechthebbende</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+3" />
        <source>beitragstyp</source>
        <translation>soort bijdrage</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+3" />
        <source>themenkennung</source>
        <translation>onderwerpcode</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+3" />
        <source>quelle</source>
        <translation>bron</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Where the material comes from, as the outside system knows it.</source>
        <translation>Waar het materiaal vandaan komt, zoals het externe systeem het kent.</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+3" />
        <source>aufnahmeort</source>
        <translation>opnamelocatie</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The place where the material was recorded.</source>
        <translation>De plaats waar het materiaal is opgenomen.</translation>
    </message>
    <message>
        <location line="-165" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;File name*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bestandsnaam*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+49" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Titel*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Titel*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+37" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Beitragstyp*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Soort bijdrage*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+20" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Themenkennung*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Onderwerpcode*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+20" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Quelle*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Bron*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+23" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aufnahmeort*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Opnamelocatie*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>De korte formaatcode van het externe systeem, hoogstens 8 tekens.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Priority</source>
        <translation>Prioriteit</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>priority</source>
        <translation>prioriteit</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Sprache</source>
        <translation>Taal</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>sprache</source>
        <translation>taal</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Ressort</source>
        <translation>Redactie</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>ressort</source>
        <translation>redactie</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Bearbeiter</source>
        <translation>Bewerker</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>bearbeiter</source>
        <translation>bewerker</translation>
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
        <translation>BWF-bestand</translation>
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
        <translation>Opmerking</translation>
    </message>
    <message>
        <location line="+10" />
        <location line="+3" />
        <source>kommentar</source>
        <translation>opmerking</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Audiocodec</source>
        <translation>Audiocodec</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The audio format the file is converted to before it is sent.</source>
        <translation>Het audioformaat waarnaar het bestand vóór verzending wordt omgezet.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The bitrate of the converted file in bit/s.</source>
        <translation>De bitrate van het omgezette bestand in bit/s.</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Verteiler</source>
        <translation>Distributielijst</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <location line="+22" />
        <location line="+3" />
        <source>verteiler</source>
        <translation>distributielijst</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Zieltabelle</source>
        <translation>Doeltabel</translation>
    </message>
    <message>
        <location line="+41" />
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <location line="+16" />
        <location filename="../../upload/uploadomt.cpp" line="+131" />
        <location line="+57" />
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location line="+5" />
        <location filename="../../upload/uploadomt.cpp" line="-57" />
        <location line="+57" />
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+5" />
        <location filename="../../upload/uploadomt.cpp" line="-57" />
        <location line="+57" />
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <location line="+5" />
        <location filename="../../upload/uploadomt.cpp" line="-57" />
        <location line="+57" />
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="+45" />
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <location filename="../../upload/uploadomt.cpp" line="-7" />
        <source>File loaded</source>
        <translation>Bestand geladen</translation>
    </message>
    <message>
        <location line="+173" />
        <source>No file to send</source>
        <translation>Geen bestand om te verzenden</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Not logged in</source>
        <translation>Niet aangemeld</translation>
    </message>
    <message>
        <location line="+10" />
        <location line="+33" />
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <location line="-16" />
        <source>Creating the file: </source>
        <translation>Bestand wordt aangemaakt: </translation>
    </message>
    <message>
        <location line="+4" />
        <source>Can not create the file to transfer</source>
        <translation>Het over te dragen bestand kan niet worden gemaakt</translation>
    </message>
    <message>
        <location line="+81" />
        <source>Logging in...</source>
        <translation>Aanmelden...</translation>
    </message>
    <message>
        <location line="+44" />
        <source>Connecting</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Uploading</source>
        <translation>Uploaden</translation>
    </message>
    <message>
        <location line="+99" />
        <source>SSL certificate error:
</source>
        <translation>SSL-certificaatfout:
</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Can not log in</source>
        <translation>Aanmelden niet mogelijk</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Logged in</source>
        <translation>Aangemeld</translation>
    </message>
    <message>
        <location line="+73" />
        <source>Can not get transaction ID</source>
        <translation>Transactie-ID niet ontvangen</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Error at upload:%1, status:%2</source>
        <translation>Fout bij uploaden: %1, status: %2</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Registering upload</source>
        <translation>Upload wordt geregistreerd</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Ready !</source>
        <translation>Gereed!</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Error at registering upload</source>
        <translation>Fout bij registreren van de upload</translation>
    </message>
    <message>
        <location line="+82" />
        <source>No permission for this table.&lt;br&gt;Please contact support.</source>
        <translation>Geen toestemming voor deze tabel.&lt;br&gt;Neem contact op met support.</translation>
    </message>
</context>
<context>
    <name>xplatform</name>
    <message>
        <location filename="../../control/xplatform.cpp" line="+112" />
        <location line="+19" />
        <source>Incoming call from:
</source>
        <translation>Inkomende oproep van:
</translation>
    </message>
</context>
</TS>