<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CLiveLib</name>
    <message>
        <location filename="../../control/clivelib.cpp" line="+664" />
        <source>The clip was stopped: the sound could not be set up for the chosen station.
Please check its channels and sample rate.</source>
        <translation>Der Clip wurde angehalten: Der Ton ließ sich für die gewählte Station nicht einrichten.
Bitte prüfen Sie deren Kanäle und Abtastrate.</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="+232" />
        <source>The recording could not keep up with the audio: %1 ms were lost.</source>
        <translation>Die Aufnahme kam mit dem Audio nicht mit: %1 ms gingen verloren.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>The recording could not be written completely to %1.</source>
        <translation>Die Aufnahme konnte nicht vollständig nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <location line="+39" />
        <source>Mic off</source>
        <translation>Mikro aus</translation>
    </message>
    <message>
        <location line="+94" />
        <source>You can not call yourself</source>
        <translation>Sie können sich nicht selbst anrufen</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../control/clivelib_tick.cpp" line="+467" />
        <source>No Codec format set.
It's set at "Follow Caller"</source>
        <translation>Kein Codec-Format gesetzt.
Es steht auf „Anrufer folgen“.</translation>
    </message>
    <message>
        <location line="+94" />
        <source>Nothing was recorded: Record was stopped before any audio arrived.</source>
        <translation>Es wurde nichts aufgenommen: Die Aufnahme wurde beendet, bevor Audio ankam.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Nothing was recorded: the microphone was off while Record was on, and a recording takes audio only while the microphone is on.</source>
        <translation>Es wurde nichts aufgenommen: Das Mikrofon war aus, während die Aufnahme an war, und eine Aufnahme nimmt Audio nur bei eingeschaltetem Mikrofon auf.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The empty recording %1 was removed.</source>
        <translation>Die leere Aufnahme %1 wurde entfernt.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The empty recordings %1 and %2 were removed.</source>
        <translation>Die leeren Aufnahmen %1 und %2 wurden entfernt.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Nothing of the return audio was recorded: none reached the recording while Record was on.</source>
        <translation>Vom Rückkanal wurde nichts aufgenommen: Solange die Aufnahme an war, kam kein Audio von ihm bei der Aufnahme an.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The empty recording %1 was removed; %2 keeps the sent audio.</source>
        <translation>Die leere Aufnahme %1 wurde entfernt; %2 enthält das gesendete Audio.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Nothing of the sent audio was recorded: none reached the recording while Record was on.</source>
        <translation>Vom gesendeten Audio wurde nichts aufgenommen: Solange die Aufnahme an war, kam keines bei der Aufnahme an.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The empty recording %1 was removed; %2 keeps the return audio.</source>
        <translation>Die leere Aufnahme %1 wurde entfernt; %2 enthält das Audio des Rückkanals.</translation>
    </message>
    <message>
        <location line="+158" />
        <source>Record is on, but nothing is recorded while the microphone is off.
The recording begins when the microphone is switched on.</source>
        <translation>Aufnahme ist an, doch solange das Mikrofon aus ist, wird nichts aufgenommen.
Die Aufnahme beginnt, wenn das Mikrofon eingeschaltet wird.</translation>
    </message>
    <message>
        <location line="+62" />
        <source>no size info</source>
        <translation>keine Größenangabe</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Remaining</source>
        <translation>Verbleibend</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Disk space reached lower limit of %1m</source>
        <translation>Speicherplatz hat die Untergrenze von %1m erreicht</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="+161" />
        <source>The part of it to play lies past the end of the file.</source>
        <translation>Der abzuspielende Teil liegt hinter dem Ende der Datei.</translation>
    </message>
    <message>
        <location line="+19" />
        <source>No file to play is chosen.
Please choose a file to play first.</source>
        <translation>Es ist keine Datei zum Abspielen gewählt.
Bitte wählen Sie zuerst eine Datei zum Abspielen.</translation>
    </message>
    <message>
        <location line="+69" />
        <source>The clip could not be started.</source>
        <translation>Der Clip konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <location line="+24" />
        <source>The clip could not be started: the sound could not be set up for the chosen station.
Please check its channels and sample rate.</source>
        <translation>Der Clip konnte nicht gestartet werden: Der Ton ließ sich für die gewählte Station nicht einrichten.
Bitte prüfen Sie deren Kanäle und Abtastrate.</translation>
    </message>
    <message>
        <location line="-114" />
        <source>It holds no audio this program can play.</source>
        <translation>Er enthält keinen Ton, den dieses Programm abspielen kann.</translation>
    </message>
    <message>
        <location line="+219" />
        <source>Another file is being imported. Import this one when it is done.</source>
        <translation>Eine andere Datei wird gerade importiert. Importieren Sie diese, wenn das abgeschlossen ist.</translation>
    </message>
    <message>
        <location line="+24" />
        <source>The WAV file holds audio this program cannot play (channels: %1, bits: %2, rate: %3 Hz, format: %4).</source>
        <translation>Die WAV-Datei enthält Audio, das dieses Programm nicht abspielen kann (Kanäle: %1, Bit: %2, Abtastrate: %3 Hz, Format: %4).</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+44" />
        <source>The file holds no audio this program can import.</source>
        <translation>Die Datei enthält kein Audio, das dieses Programm importieren kann.</translation>
    </message>
    <message>
        <location line="-42" />
        <source>The WAV file is not finished: its header does not agree with its length.</source>
        <translation>Die WAV-Datei ist nicht fertig geschrieben: Ihr Kopf passt nicht zu ihrer Länge.</translation>
    </message>
    <message>
        <location line="+28" />
        <location line="+15" />
        <source>The recording folder %1 cannot be written: %2</source>
        <translation>In den Aufnahmeordner %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="-4" />
        <source>The file cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+67" />
        <source>Mixed mono/stereo</source>
        <translation>Mono/Stereo gemischt</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Playlist contains mono and stereo files. Do you want to render to a mono or stereo file ?</source>
        <translation>Die Wiedergabeliste enthält Mono- und Stereodateien. Soll eine Mono- oder eine Stereodatei erzeugt werden?</translation>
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
        <location filename="../../control/clivelib.cpp" line="-134" />
        <source>Can not start audio Input. Maybe busy?
Please check also the sample-rate or connections.
Input: %1</source>
        <translation>Audio-Eingang kann nicht gestartet werden. Vielleicht belegt?
Bitte auch Abtastrate und Anschlüsse prüfen.
Eingang: %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Can not start audio Output. Maybe busy?
Please check also the sample-rate or connections.
Output: %2</source>
        <translation>Audio-Ausgang kann nicht gestartet werden. Vielleicht belegt?
Bitte auch Abtastrate und Anschlüsse prüfen.
Ausgang: %2</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Can not start audio I/O.
Please check the sample-rate or connections.
Input: %1
Output: %2</source>
        <translation>Audio-Ein-/Ausgabe kann nicht gestartet werden.
Bitte Abtastrate und Anschlüsse prüfen.
Eingang: %1
Ausgang: %2</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="+85" />
        <source>A connection is being set up. Please wait.</source>
        <translation>Eine Verbindung wird aufgebaut. Bitte warten.</translation>
    </message>
    <message>
        <location line="+30" />
        <source>The codec of station %1 is not supported by this version.
Please choose another codec for this station.</source>
        <translation>Der Codec der Station %1 wird von dieser Version nicht unterstützt.
Bitte wählen Sie einen anderen Codec für diese Station.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>SRT connections are not available in this version.
Station: %1</source>
        <translation>SRT-Verbindungen sind in dieser Version nicht verfügbar.
Station: %1</translation>
    </message>
    <message>
        <location line="+44" />
        <location line="+27" />
        <source>Can not find server: </source>
        <translation>Server nicht gefunden: </translation>
    </message>
    <message>
        <location line="-25" />
        <source>No free local port for the connection.</source>
        <translation>Kein freier lokaler Port für die Verbindung.</translation>
    </message>
    <message>
        <location line="+13" />
        <source>&lt;p&gt;The server address &lt;b&gt;%1&lt;/b&gt; names only a port.&lt;/p&gt;&lt;p&gt;Listening as an RTP server is not available in this version.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Serveradresse &lt;b&gt;%1&lt;/b&gt; nennt nur einen Port.&lt;/p&gt;&lt;p&gt;Das Warten als RTP-Server ist in dieser Version nicht verfügbar.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+23" />
        <source>Can not find any free server
Please try again later?</source>
        <translation>Kein freier Server gefunden
Bitte später erneut versuchen.</translation>
    </message>
    <message>
        <location line="+24" />
        <source>No free local port for the connection (ports %1 to %2 are taken).</source>
        <translation>Kein freier lokaler Port für die Verbindung (Ports %1 bis %2 sind belegt).</translation>
    </message>
    <message>
        <location line="+11" />
        <location line="+53" />
        <source>No free local port for the connection from port %1 on.</source>
        <translation>Kein freier lokaler Port für die Verbindung ab Port %1.</translation>
    </message>
    <message>
        <location line="-40" />
        <source>Can not join multicast group </source>
        <translation>Beitritt zur Multicast-Gruppe nicht möglich: </translation>
    </message>
    <message>
        <location line="+327" />
        <source>The %1 encoder can not be opened: %2.
Please choose another codec for station %3.</source>
        <translation>Der %1-Encoder kann nicht geöffnet werden: %2.
Bitte wählen Sie für Station %3 einen anderen Codec.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Codec busy.</source>
        <translation>Codec belegt.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Codec refused.</source>
        <translation>Codec abgelehnt.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No response from server: </source>
        <translation>Keine Antwort vom Server: </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Can not Register to SIP server.
Username or password wrong ?</source>
        <translation>Anmeldung am SIP-Server nicht möglich.
Benutzername oder Passwort falsch?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No answer.</source>
        <translation>Keine Antwort.</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+17" />
        <source>Connect error: </source>
        <translation>Verbindungsfehler: </translation>
    </message>
    <message>
        <location line="-12" />
        <source>The codec of %1 can not be streamed to a streaming server.
Please choose one of these codecs for this station: %2</source>
        <translation>Der Codec von %1 kann nicht an einen Streaming-Server gesendet werden.
Bitte wählen Sie für diese Station einen dieser Codecs: %2</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Unsupported settings.</source>
        <translation>Nicht unterstützte Einstellungen.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Error in metadata.</source>
        <translation>Fehler in den Metadaten.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Not enough memory.</source>
        <translation>Nicht genug Speicher.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Can not logon to: </source>
        <translation>Anmeldung nicht möglich bei: </translation>
    </message>
    <message>
        <location line="+0" />
        <source>
Error nr:</source>
        <translation>
Fehlernr.:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Wrong parameter in server settings.</source>
        <translation>Falscher Parameter in den Servereinstellungen.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_tick.cpp" line="-344" />
        <source>Sending %2: the caller's %1 can not be sent.</source>
        <translation>Sende %2: %1 des Anrufers kann nicht gesendet werden.</translation>
    </message>
    <message>
        <location line="+316" />
        <source>On hold: %1 has put the call on hold.</source>
        <translation>Gehalten: %1 hat den Anruf auf Halten gesetzt.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Listening only: %1 takes no audio from here.</source>
        <translation>Nur Empfang: %1 empfängt keinen Ton von hier.</translation>
    </message>
    <message>
        <location line="+16" />
        <source>A call from %1 was refused: it offers only %2, which this version can not send.</source>
        <translation>Ein Anruf von %1 wurde abgewiesen: Er bietet nur %2 an, was diese Version nicht senden kann.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>A call from %1 was refused: it offers no audio this version can use.</source>
        <translation>Ein Anruf von %1 wurde abgewiesen: Er bietet kein Audio an, das diese Version verwenden kann.</translation>
    </message>
    <message>
        <location line="-6" />
        <source>A call from %1 was refused: its offer has more than %2 media lines, more than this version can answer.</source>
        <translation>Ein Anruf von %1 wurde abgewiesen: Sein Angebot hat mehr als %2 Medienzeilen, mehr als diese Version beantworten kann.</translation>
    </message>
</context>
<context>
    <name>ChooseURL</name>
    <message>
        <location filename="../../stations/chooseurl.ui" line="+9" />
        <source>Add phonebook from a URL</source>
        <translation>Telefonbuch von einer URL hinzufügen</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ConfigSource</name>
    <message>
        <location filename="../../settings/configsource.cpp" line="+84" />
        <location line="+77" />
        <source>The configuration is larger than %1 KiB.</source>
        <translation>Die Konfiguration ist größer als %1 KiB.</translation>
    </message>
    <message>
        <location line="-71" />
        <source>The configuration is not valid UTF-8 text.</source>
        <translation>Die Konfiguration ist kein gültiger UTF-8-Text.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>The configuration is not valid JSON (%1 at byte %2).</source>
        <translation>Die Konfiguration ist kein gültiges JSON (%1 bei Byte %2).</translation>
    </message>
    <message>
        <location line="+6" />
        <source>The configuration is not one JSON object.</source>
        <translation>Die Konfiguration ist nicht genau ein JSON-Objekt.</translation>
    </message>
    <message>
        <location line="+25" />
        <source>"Options/ConfigURL" is neither an https address nor a file.</source>
        <translation>"Options/ConfigURL" ist weder eine https-Adresse noch eine Datei.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>The file %1 can not be read.</source>
        <translation>Die Datei %1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+30" />
        <source>the server answered %1</source>
        <translation>der Server antwortete %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>no answer, or a redirect that does not stay on https</source>
        <translation>keine Antwort oder eine Umleitung, die nicht bei https bleibt</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The configuration could not be fetched (%1).</source>
        <translation>Die Konfiguration konnte nicht abgerufen werden (%1).</translation>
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
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../media/edit.cpp" line="-5" />
        <location filename="../../media/edit_files.cpp" line="+410" />
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../media/edit.cpp" line="+3" />
        <location filename="../../media/edit_render.cpp" line="+364" />
        <source>Create playlist</source>
        <translation>Wiedergabeliste erstellen</translation>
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
        <translation>Teilen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Render...</source>
        <translation>Rendern...</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../media/edit.cpp" line="-8" />
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>delete</source>
        <translation>löschen</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../media/edit.cpp" line="-11" />
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../media/edit.cpp" line="-10" />
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../media/edit.cpp" line="+2" />
        <source>Publish</source>
        <translation>Veröffentlichen</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../media/edit.cpp" line="-1" />
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+1" />
        <source>file list</source>
        <translation>Dateiliste</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Adjust level in dB</source>
        <translation>Pegel in dB anpassen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&lt;a href="level=0"&gt;Level&lt;/a&gt;&lt;br&gt;0 dB</source>
        <translation>&lt;a href="level=0"&gt;Pegel&lt;/a&gt;&lt;br&gt;0 dB</translation>
    </message>
    <message>
        <location line="+7" />
        <source>zoom less</source>
        <translation>verkleinern</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditZoomOut);</source>
        <translation>image: url(:/EditZoomOut);</translation>
    </message>
    <message>
        <location line="+10" />
        <source>zoom more</source>
        <translation>vergrößern</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditZoomIn);</source>
        <translation>image: url(:/EditZoomIn);</translation>
    </message>
    <message>
        <location line="+12" />
        <source>rewind</source>
        <translation>Rücklauf</translation>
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
        <translation>abspielen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditPlay);</source>
        <translation>image: url(:/EditPlay);</translation>
    </message>
    <message>
        <location line="+2" />
        <source>fast forward</source>
        <translation>schneller Vorlauf</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditFFwd);</source>
        <translation>image: url(:/EditFFwd);</translation>
    </message>
    <message>
        <location line="+2" />
        <source>previous</source>
        <translation>vorherige Marke</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditPrevious);</source>
        <translation>image: url(:/EditPrevious);</translation>
    </message>
    <message>
        <location line="+2" />
        <source>kick back</source>
        <translation>kleiner Sprung zurück</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditKickBack);</source>
        <translation>image: url(:/EditKickBack);</translation>
    </message>
    <message>
        <location line="+2" />
        <source>set start</source>
        <translation>Anfang setzen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditSetStart);</source>
        <translation>image: url(:/EditSetStart);</translation>
    </message>
    <message>
        <location line="+2" />
        <source>set end</source>
        <translation>Ende setzen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditSetEnd);</source>
        <translation>image: url(:/EditSetEnd);</translation>
    </message>
    <message>
        <location line="+2" />
        <source>kick forward</source>
        <translation>kleiner Sprung vor</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditKickFwd);</source>
        <translation>image: url(:/EditKickFwd);</translation>
    </message>
    <message>
        <location line="+2" />
        <source>next</source>
        <translation>nächste Marke</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditNext);</source>
        <translation>image: url(:/EditNext);</translation>
    </message>
    <message>
        <location filename="../../media/edit.cpp" line="+7" />
        <source>Open ...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Delete file</source>
        <translation>Datei löschen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Accept</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fade In</source>
        <translation>Einblenden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fade Out</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+173" />
        <location line="+8" />
        <source>Revert</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location line="-181" />
        <source>to original file</source>
        <translation>auf die Originaldatei</translation>
    </message>
    <message>
        <location line="+1" />
        <location filename="../../media/edit_render.cpp" line="-142" />
        <source>Render</source>
        <translation>Rendern</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Daveve</source>
        <translation>Daveve</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Undo (%1)</source>
        <translation>Rückgängig (%1)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Redo (%1)</source>
        <translation>Wiederholen (%1)</translation>
    </message>
    <message>
        <location line="+129" />
        <source>The edited file keeps its edits and their history.</source>
        <translation>Die bearbeitete Datei behält ihre Änderungen und deren Verlauf.</translation>
    </message>
    <message numerus="yes">
        <location line="+10" />
        <source>Revert to the original file?
The %n edit(s) made since the file was opened will be lost; Undo can not bring them back.</source>
        <translation>
            <numerusform>Zur Originaldatei zurückkehren?
%n Änderung seit dem Öffnen der Datei geht verloren; Rückgängig kann sie nicht zurückholen.</numerusform>
            <numerusform>Zur Originaldatei zurückkehren?
Die %n Änderungen seit dem Öffnen der Datei gehen verloren; Rückgängig kann sie nicht zurückholen.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../media/edit_delete.cpp" line="-191" />
        <location line="+21" />
        <source>Restore edited file</source>
        <translation>Bearbeitete Datei wiederherstellen</translation>
    </message>
    <message>
        <location line="-41" />
        <source>The editor was not closed while it edited
%1
Restore the file as it was before those edits ?</source>
        <translation>Der Editor wurde nicht geschlossen, während er
%1
bearbeitete. Die Datei so wiederherstellen, wie sie vor diesen Änderungen war?</translation>
    </message>
    <message>
        <location line="-4" />
        <source>The editor was not closed while it edited
%1
The file was changed on %2, after its copy was kept: restoring the copy loses that later work, and Undo can not bring it back.
Restore the file as it was before those edits ?</source>
        <translation>Der Editor wurde nicht geschlossen, während er
%1
bearbeitete. Die Datei wurde am %2 geändert, nachdem ihre Kopie aufbewahrt wurde: Wird die Kopie wiederhergestellt, geht diese spätere Arbeit verloren, und Rückgängig kann sie nicht zurückholen.
Die Datei so wiederherstellen, wie sie vor diesen Änderungen war?</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Copy %1 of the %2 copies kept of this file, the newest first: it holds the file as it was before the edits of %3. The copy restored last is the one the file keeps.</source>
        <translation>Kopie %1 der %2 von dieser Datei aufbewahrten Kopien, die neueste zuerst: Sie enthält die Datei, wie sie vor den Änderungen vom %3 war. Die zuletzt wiederhergestellte Kopie ist die, die die Datei behält.</translation>
    </message>
    <message>
        <location line="+172" />
        <source>This file is referred to by 1 other file.
Delete both files ?</source>
        <translation>Auf diese Datei verweist 1 andere Datei.
Beide Dateien löschen?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This file is referred to by %1 other files.
Delete all files ?</source>
        <translation>Auf diese Datei verweisen %1 andere Dateien.
Alle Dateien löschen?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>File referral</source>
        <translation>Dateiverweis</translation>
    </message>
    <message>
        <location filename="../../media/edit_files.cpp" line="-62" />
        <location line="+3" />
        <source>New Name</source>
        <translation>Neuer Name</translation>
    </message>
    <message>
        <location line="-2" />
        <source>Rename the playlist item</source>
        <translation>Eintrag der Wiedergabeliste umbenennen</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Rename the file</source>
        <translation>Datei umbenennen</translation>
    </message>
    <message>
        <location line="+59" />
        <source>%1 could not be renamed to %2.
%3</source>
        <translation>%1 konnte nicht in %2 umbenannt werden.
%3</translation>
    </message>
    <message>
        <location line="+162" />
        <location filename="../../media/edit_render.cpp" line="-21" />
        <location line="+27" />
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Create a new playlist starting with </source>
        <translation>Neue Wiedergabeliste erstellen, beginnend mit </translation>
    </message>
    <message>
        <location line="+30" />
        <source>Playlist not saved</source>
        <translation>Wiedergabeliste nicht gespeichert</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The editor keeps the change; the next change of the playlist that can be written saves it too.</source>
        <translation>Der Editor behält die Änderung; die nächste Änderung der Wiedergabeliste, die geschrieben werden kann, speichert sie mit.</translation>
    </message>
    <message>
        <location filename="../../media/edit_import.cpp" line="+18" />
        <source>Import file</source>
        <translation>Datei importieren</translation>
    </message>
    <message>
        <location line="+1" />
        <source>All supported files (*.wav *.mp2 *.mp3 *.mus *.bwf *.lpl);;Audio files (*.wav *.mp2 *.mp3 *.mus *.bwf);;Playlist (*.lpl)</source>
        <translation>Alle unterstützten Dateien (*.wav *.mp2 *.mp3 *.mus *.bwf *.lpl);;Audiodateien (*.wav *.mp2 *.mp3 *.mus *.bwf);;Wiedergabeliste (*.lpl)</translation>
    </message>
    <message>
        <location filename="../../media/edit_ops.cpp" line="+188" />
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This file is being recorded. It can be edited when the recording has ended.</source>
        <translation>Diese Datei wird gerade aufgenommen. Sie kann bearbeitet werden, wenn die Aufnahme beendet ist.</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Not enough disk space</source>
        <translation>Nicht genügend Speicherplatz</translation>
    </message>
    <message>
        <location line="+1" />
        <source>There is not enough free disk space for this edit. The file was not changed.</source>
        <translation>Für diese Bearbeitung ist nicht genügend freier Speicherplatz vorhanden. Die Datei wurde nicht geändert.</translation>
    </message>
    <message>
        <location line="+280" />
        <source>Adjust level
%1 dB</source>
        <translation>Pegel anpassen
%1 dB</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Level&lt;br&gt;&lt;a href="level=0"&gt;&lt;span style=" text-decoration: none; color:#0000ff;"&gt;%1 dB&lt;/span&gt;&lt;/a&gt;</source>
        <translation>Pegel&lt;br&gt;&lt;a href="level=0"&gt;&lt;span style=" text-decoration: none; color:#0000ff;"&gt;%1 dB&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Level
%1 dB</source>
        <translation>Pegel
%1 dB</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Action needed</source>
        <translation>Aktion erforderlich</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You have not applied the level-change yet</source>
        <translation>Sie haben die Pegeländerung noch nicht übernommen</translation>
    </message>
    <message>
        <location filename="../../media/edit_render.cpp" line="-40" />
        <location line="+61" />
        <source>File exists</source>
        <translation>Datei existiert</translation>
    </message>
    <message>
        <location line="-60" />
        <source>Use </source>
        <translation>Stattdessen </translation>
    </message>
    <message>
        <location line="+0" />
        <source> instead ?</source>
        <translation> verwenden?</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Save the selected area to a new uncompressed wave file.</source>
        <translation>Den ausgewählten Bereich in einer neuen unkomprimierten WAV-Datei speichern.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Save the whole playlist to a new uncompressed wave file.</source>
        <translation>Die ganze Playlist in einer neuen unkomprimierten WAV-Datei speichern.</translation>
    </message>
    <message>
        <location line="+29" />
        <source>Save the edited file to new file.</source>
        <translation>Die bearbeitete Datei in einer neuen Datei speichern.</translation>
    </message>
    <message>
        <location line="+20" />
        <source>File Exists, Overwrite ?</source>
        <translation>Datei existiert, überschreiben?</translation>
    </message>
    <message>
        <location line="+34" />
        <source>%1 was not saved: the edited file could not be returned to its original.</source>
        <translation>%1 wurde nicht gespeichert: Die bearbeitete Datei konnte nicht auf ihr Original zurückgesetzt werden.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 was saved, but the edited file could not be returned to its original.</source>
        <translation>%1 wurde gespeichert, aber die bearbeitete Datei konnte nicht auf ihr Original zurückgesetzt werden.</translation>
    </message>
    <message>
        <location line="-42" />
        <location line="+22" />
        <location line="+6" />
        <location line="+15" />
        <source>File error</source>
        <translation>Dateifehler</translation>
    </message>
    <message>
        <location filename="../../media/edit.cpp" line="-15" />
        <location filename="../../media/edit_delete.cpp" line="-141" />
        <location filename="../../media/edit_files.cpp" line="-3" />
        <location filename="../../media/edit_render.cpp" line="-120" />
        <source>%1 could not be written.
%2</source>
        <translation>%1 konnte nicht geschrieben werden.
%2</translation>
    </message>
    <message>
        <location filename="../../media/edit_render.cpp" line="-6" />
        <source>The audio could not be read or converted.</source>
        <translation>Der Ton konnte nicht gelesen oder umgewandelt werden.</translation>
    </message>
    <message>
        <location line="+105" />
        <source>A recording is being written into this file.</source>
        <translation>In diese Datei wird gerade eine Aufnahme geschrieben.</translation>
    </message>
    <message>
        <location filename="../../media/edit.cpp" line="-53" />
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <location line="+12" />
        <location filename="../../media/edit_render.cpp" line="-22" />
        <source>%1 could not be read.
%2</source>
        <translation>%1 konnte nicht gelesen werden.
%2</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+26" />
        <source>The copy kept in the editor's work folder %1 could not be read.
%2</source>
        <translation>Die Kopie im Arbeitsordner des Editors %1 konnte nicht gelesen werden.
%2</translation>
    </message>
    <message>
        <location line="-21" />
        <location filename="../../media/edit_delete.cpp" line="+169" />
        <source>The editor's work folder %1 could not be written.
%2</source>
        <translation>In den Arbeitsordner des Editors %1 konnte nicht geschrieben werden.
%2</translation>
    </message>
</context>
<context>
    <name>HandedArgument</name>
    <message>
        <location filename="../../app/handedargument.cpp" line="+58" />
        <source>The file was named relative to a folder that no longer exists.</source>
        <translation>Die Datei wurde relativ zu einem Ordner angegeben, den es nicht mehr gibt.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The file was named relative to a folder whose path cannot be read.</source>
        <translation>Die Datei wurde relativ zu einem Ordner angegeben, dessen Pfad sich nicht lesen lässt.</translation>
    </message>
</context>
<context>
    <name>ImportFile</name>
    <message>
        <location filename="../../media/importfile.ui" line="+9" />
        <location filename="../../media/importfile.cpp" line="+57" />
        <source>Audio file import</source>
        <translation>Audiodatei importieren</translation>
    </message>
    <message>
        <location line="+22" />
        <source>What do you want to do ?</source>
        <translation>Was möchten Sie tun?</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Import to Recordings</source>
        <translation>In Aufnahmen importieren</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Import for FT</source>
        <translation>Für FT importieren</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../media/importfile.cpp" line="+0" />
        <source>File import</source>
        <translation>Datei importieren</translation>
    </message>
    <message>
        <location line="+63" />
        <source>The file could not be imported:</source>
        <translation>Die Datei konnte nicht importiert werden:</translation>
    </message>
</context>
<context>
    <name>KeyCommands</name>
    <message>
        <location filename="../../app/keycommands.ui" line="+9" />
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location filename="../../app/keycommands.cpp" line="+106" />
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play/Pause</source>
        <translation>Abspielen/Pause</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play/Stop</source>
        <translation>Abspielen/Stopp</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mic</source>
        <translation>Mikro</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mic Volume up</source>
        <translation>Mikro lauter</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mic Volume down</source>
        <translation>Mikro leiser</translation>
    </message>
    <message>
        <location line="+1" />
        <source>HP Volume up</source>
        <translation>KH lauter</translation>
    </message>
    <message>
        <location line="+1" />
        <source>HP Volume down</source>
        <translation>KH leiser</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play Volume up</source>
        <translation>Wiedergabe lauter</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play Volume down</source>
        <translation>Wiedergabe leiser</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Recordings list</source>
        <translation>Aufnahmeliste</translation>
    </message>
    <message>
        <location line="+83" />
        <source>Space-bar</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <location line="+149" />
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="-218" />
        <location line="+156" />
        <source>Type in key. Combine with Ctrl or Alt.</source>
        <translation>Taste drücken. Mit Strg oder Alt kombinieren.</translation>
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
        <translation>Eingabe</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Insert</source>
        <translation>Einfg</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Delete</source>
        <translation>Entf</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Page up</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Page down</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Volume down</source>
        <translation>Leiser</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Volume up</source>
        <translation>Lauter</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Media play</source>
        <translation>Medien-Wiedergabe</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Media stop</source>
        <translation>Medien-Stopp</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Media previous</source>
        <translation>Medien-Zurück</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Media next</source>
        <translation>Medien-Weiter</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Media record</source>
        <translation>Medien-Aufnahme</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Media pause</source>
        <translation>Medien-Pause</translation>
    </message>
</context>
<context>
    <name>LevelMeter</name>
    <message>
        <location filename="../../app/levelmeter.cpp" line="+130" />
        <source>Frames dropped before sending: %1</source>
        <translation>Vor dem Senden verworfene Frames: %1</translation>
    </message>
</context>
<context>
    <name>LiveBase</name>
    <message>
        <location filename="../../app/livebase.cpp" line="+252" />
        <source>Button Guard</source>
        <translation>Tastenschutz</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This will stop the Live Stream.

Disconnect ?</source>
        <translation>Dadurch wird der Live-Stream beendet.

Trennen?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Audio Disconnected</source>
        <translation>Audio getrennt</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The used audio input device is disconnected</source>
        <translation>Das benutzte Audio-Eingabegerät ist getrennt</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The used audio output device is disconnected</source>
        <translation>Das benutzte Audio-Ausgabegerät ist getrennt</translation>
    </message>
    <message>
        <location filename="../../app/livebase_files.cpp" line="+37" />
        <source>Play from... press me</source>
        <translation>Abspielen von... hier drücken</translation>
    </message>
    <message>
        <location line="+94" />
        <source>Unsupported sample-rate.</source>
        <translation>Nicht unterstützte Abtastrate.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Only 16, 24 or 32-bit files allowed.</source>
        <translation>Nur 16-, 24- oder 32-Bit-Dateien erlaubt.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>File error %1</source>
        <translation>Dateifehler %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Unsupported data Format %1</source>
        <translation>Nicht unterstütztes Datenformat %1</translation>
    </message>
    <message>
        <location line="-19" />
        <source>Can not load playlist</source>
        <translation>Wiedergabeliste kann nicht geladen werden</translation>
    </message>
    <message>
        <location line="+36" />
        <source>At least one file has %1</source>
        <translation>Mindestens eine Datei hat %1</translation>
    </message>
    <message>
        <location line="-8" />
        <source>Maybe a referred file doesn't exist?</source>
        <translation>Vielleicht fehlt eine genannte Datei?</translation>
    </message>
    <message>
        <location line="-26" />
        <source>Can not load file</source>
        <translation>Datei kann nicht geladen werden</translation>
    </message>
    <message>
        <location line="+31" />
        <source>The play list names a file that cannot be opened:
%1
%2</source>
        <translation>Die Wiedergabeliste nennt eine Datei, die sich nicht öffnen lässt:
%1
%2</translation>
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
        <translation>Station wählen...</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Invite guests via email</source>
        <translation>Gäste per E-Mail einladen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Record to... press me</source>
        <translation>Aufnehmen nach... hier drücken</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../../app/livewindow.cpp" line="+887" />
        <source>Choose file to record to...</source>
        <translation>Aufnahmedatei wählen...</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Play from... press me</source>
        <translation>Abspielen von... hier drücken</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Open file for playing...</source>
        <translation>Datei zum Abspielen öffnen...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Mute Bell</source>
        <translation>Klingel stumm</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Headphone level</source>
        <translation>Kopfhörerpegel</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Headphone Mute/Unmute</source>
        <translation>Kopfhörer stumm/laut</translation>
    </message>
    <message>
        <location line="+0" />
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Talk Back</source>
        <translation>Talkback</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Dial Pad</source>
        <translation>Wähltastatur</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Mic level</source>
        <translation>Mikropegel</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../../app/livewindow.cpp" line="-141" />
        <source>Switch Cue On/Off</source>
        <translation>Cue ein/aus</translation>
    </message>
    <message>
        <location filename="../../app/livewindow.cpp" line="-303" />
        <source>Pincode incorrect</source>
        <translation>PIN falsch</translation>
    </message>
    <message>
        <location line="+6" />
        <location line="+43" />
        <source>Transmit warning</source>
        <translation>Sendewarnung</translation>
    </message>
    <message>
        <location line="-42" />
        <location line="+43" />
        <source>There is no codec destination set.
Waiting for a call...</source>
        <translation>Es ist kein Codec-Ziel eingestellt.
Warte auf einen Anruf...</translation>
    </message>
    <message>
        <location line="-39" />
        <location filename="../../app/livewindow_status.cpp" line="+36" />
        <location line="+119" />
        <location line="+59" />
        <source>Connect error</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <location line="+41" />
        <source>Mic error</source>
        <translation>Mikrofehler</translation>
    </message>
    <message>
        <location line="+48" />
        <source>Record error</source>
        <translation>Aufnahmefehler</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <location line="+63" />
        <source>Play error</source>
        <translation>Wiedergabefehler</translation>
    </message>
    <message>
        <location line="+74" />
        <source>Mic level
-8 dB</source>
        <translation>Mikropegel
-8 dB</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Mic level
%1 dB</source>
        <translation>Mikropegel
%1 dB</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Headphone level
%1 dB</source>
        <translation>Kopfhörerpegel
%1 dB</translation>
    </message>
    <message>
        <location line="+41" />
        <source>Mic Mute On/Off</source>
        <translation>Mikro stumm an/aus</translation>
    </message>
    <message>
        <location line="+127" />
        <source>Open file for playing</source>
        <translation>Datei zum Abspielen öffnen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>All supported files (*.wav *.bwf *.lpl);;Audio files (*.wav *.bwf);;Playlist (*.lpl)</source>
        <translation>Alle unterstützten Dateien (*.wav *.bwf *.lpl);;Audiodateien (*.wav *.bwf);;Wiedergabeliste (*.lpl)</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Project Name</source>
        <translation>Projektname</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Construct a name for your new recordings:</source>
        <translation>Namen für neue Aufnahmen zusammenstellen:</translation>
    </message>
    <message>
        <location filename="../../app/livewindow_status.cpp" line="-170" />
        <source>Tried to call </source>
        <translation>Anrufversuch bei </translation>
    </message>
    <message>
        <location line="+20" />
        <source>Incoming call from: </source>
        <translation>Eingehender Anruf von: </translation>
    </message>
    <message>
        <location line="+8" />
        <source>Wrong user name or password.</source>
        <translation>Falscher Benutzername oder falsches Passwort.</translation>
    </message>
    <message>
        <location line="+13" />
        <source>No answer</source>
        <translation>Keine Antwort</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Can not connect to:
</source>
        <translation>Verbindung nicht möglich mit:
</translation>
    </message>
    <message>
        <location line="+3" />
        <source>
But that user is not online.</source>
        <translation>
Aber dieser Teilnehmer ist nicht online.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>
But that user cancelled the call.</source>
        <translation>
Aber dieser Teilnehmer hat den Anruf abgebrochen.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>
But that user is busy.</source>
        <translation>
Aber dieser Teilnehmer ist besetzt.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>
But that user refused the requested format.</source>
        <translation>
Aber dieser Teilnehmer hat das angefragte Format abgelehnt.</translation>
    </message>
    <message>
        <location line="+13" />
        <source>
But that user does not seem to exist.</source>
        <translation>
Aber dieser Teilnehmer scheint nicht zu existieren.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Call refused by SIP server.
Maybe you're not registered ?</source>
        <translation>Anruf vom SIP-Server abgelehnt.
Vielleicht sind Sie nicht angemeldet?</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Malformed response received.</source>
        <translation>Fehlerhafte Antwort erhalten.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>SIP Server down.</source>
        <translation>SIP-Server nicht erreichbar.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Time out.
No input stream anymore.</source>
        <translation>Zeitüberschreitung.
Kein Eingangsstream mehr.</translation>
    </message>
    <message>
        <location line="+14" />
        <source>! No Audio clock from Audioinput !&lt;br&gt;Check Digital Input</source>
        <translation>! Kein Audiotakt vom Audioeingang !&lt;br&gt;Digitaleingang prüfen</translation>
    </message>
    <message>
        <location line="+11" />
        <source>SIP registering...</source>
        <translation>SIP-Anmeldung...</translation>
    </message>
    <message>
        <location line="+15" />
        <source>SIP Server not known,</source>
        <translation>SIP-Server unbekannt,</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Can not register.
Maybe username or password wrong ?</source>
        <translation>Anmeldung nicht möglich.
Vielleicht Benutzername oder Passwort falsch?</translation>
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
        <translation>Datei zum Abspielen öffnen...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Choose file to record to...</source>
        <translation>Aufnahmedatei wählen...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Select a station...</source>
        <translation>Station wählen...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <location line="+3" />
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location line="+5" />
        <source>From a file</source>
        <translation>Aus einer Datei</translation>
    </message>
    <message>
        <location line="+3" />
        <source>From a URL</source>
        <translation>Von einer URL</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Select audio I/O...</source>
        <translation>Audio-Ein-/Ausgabe wählen...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Add Station...</source>
        <translation>Station hinzufügen...</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Options...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Audio Editor</source>
        <translation>Audio-Editor</translation>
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
        <translation>verfügbar</translation>
    </message>
    <message>
        <location line="+4" />
        <source>away</source>
        <translation>abwesend</translation>
    </message>
    <message>
        <location line="+4" />
        <source>on the phone</source>
        <translation>am Telefon</translation>
    </message>
    <message>
        <location line="+4" />
        <source>busy</source>
        <translation>beschäftigt</translation>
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
        <translation>Dateiübertragung</translation>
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
        <translation>Video wählen...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Select video</source>
        <translation>Video wählen</translation>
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
        <translation>Beitragsübertragung</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Invite guest...</source>
        <translation>Gast einladen...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Invite guest via email</source>
        <translation>Gast per E-Mail einladen</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Mixing console...</source>
        <translation>Mischpult...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open Mixing console</source>
        <translation>Mischpult öffnen</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Guest list</source>
        <translation>Gästeliste</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Logging</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Manage ...</source>
        <translation>Verwalten...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open Vantos Manager </source>
        <translation>Vantos Manager öffnen </translation>
    </message>
    <message>
        <location line="+3" />
        <source>Answering Machine</source>
        <translation>Anrufbeantworter</translation>
    </message>
    <message>
        <location line="+1" />
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Sound file Player</source>
        <translation>Audiodatei-Player</translation>
    </message>
    <message>
        <location line="+1" />
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Keyboard shortcuts ...</source>
        <translation>Tastenkürzel...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Edit keyboard shortcuts</source>
        <translation>Tastenkürzel bearbeiten</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="+354" />
        <location filename="../../app/mainwindow_links.cpp" line="+96" />
        <location line="+61" />
        <location line="+7" />
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../../app/mainwindow_links.cpp" line="-68" />
        <source>Add Phonebook</source>
        <translation>Telefonbuch hinzufügen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Presence</source>
        <translation>Präsenz</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Host</source>
        <translation>Gastgeber</translation>
    </message>
    <message>
        <location line="+199" />
        <source>Load PhoneBook</source>
        <translation>Telefonbuch laden</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Phone book loaded successfully</source>
        <translation>Telefonbuch erfolgreich geladen</translation>
    </message>
    <message>
        <location line="+84" />
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cannot find %1 Translation Resource</source>
        <translation>Übersetzung für %1 nicht gefunden</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_options.cpp" line="+51" />
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Due to current system policies,&lt;br&gt;a recording can not be created at this location:&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Please choose a different recording location in Options</source>
        <translation>Wegen der aktuellen Systemrichtlinien&lt;br&gt;kann an diesem Ort keine Aufnahme angelegt werden:&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Bitte wählen Sie in den Einstellungen einen anderen Aufnahmeort</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_chooser.cpp" line="+75" />
        <source>Add phonebook from a file</source>
        <translation>Telefonbuch aus einer Datei hinzufügen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>csv Files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_backup.cpp" line="+35" />
        <source>Backup data done</source>
        <translation>Datensicherung abgeschlossen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>All Data Saved to:
%1</source>
        <translation>Alle Daten gespeichert in:
%1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Backup data error</source>
        <translation>Fehler bei der Datensicherung</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+21" />
        <source>Restore data</source>
        <translation>Daten wiederherstellen</translation>
    </message>
    <message>
        <location line="-20" />
        <source>Are you sure to restore all data from:
%1</source>
        <translation>Wirklich alle Daten wiederherstellen aus:
%1</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Restore data error</source>
        <translation>Fehler bei der Wiederherstellung</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Restore data done</source>
        <translation>Wiederherstellung abgeschlossen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>All Data Restored

Application needs to restart</source>
        <translation>Alle Daten wiederhergestellt

Das Programm muss neu starten</translation>
    </message>
    <message>
        <location line="+10" />
        <source>The program could not be started again. Please start it yourself.</source>
        <translation>Das Programm konnte nicht neu gestartet werden. Bitte starten Sie es selbst.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_links.cpp" line="-24" />
        <source>Load as Phonebook: </source>
        <translation>Als Telefonbuch laden: </translation>
    </message>
    <message>
        <location line="+20" />
        <source>This is an address, not a file on this computer.</source>
        <translation>Dies ist eine Adresse, keine Datei auf diesem Computer.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>A phonebook from the web is loaded with %1, "%2", "%3".</source>
        <translation>Ein Telefonbuch aus dem Web wird mit %1, „%2“, „%3“ geladen.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>This is a device, a pipe or a socket, not a file.</source>
        <translation>Dies ist ein Gerät, eine Pipe oder ein Socket, keine Datei.</translation>
    </message>
    <message>
        <location line="+21" />
        <source>The station link was not added.</source>
        <translation>Der Stationslink wurde nicht hinzugefügt.</translation>
    </message>
    <message>
        <location line="+15" />
        <source>a recording is running</source>
        <translation>eine Aufnahme läuft</translation>
    </message>
    <message>
        <location line="+1" />
        <source>a clip is playing</source>
        <translation>ein Clip wird abgespielt</translation>
    </message>
    <message>
        <location line="+2" />
        <source>a connection is on air</source>
        <translation>eine Verbindung ist auf Sendung</translation>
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
        <translation>Der Stationslink wurde nicht hinzugefügt: %1.
Er kann wieder geöffnet werden, sobald das beendet ist.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The file was not opened: %1.
It can be opened again once that has ended.</source>
        <translation>Die Datei wurde nicht geöffnet: %1.
Sie kann wieder geöffnet werden, sobald das beendet ist.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The file was not opened.</source>
        <translation>Die Datei wurde nicht geöffnet.</translation>
    </message>
    <message>
        <location line="+12" />
        <source>The phonebook was not added.</source>
        <translation>Das Telefonbuch wurde nicht hinzugefügt.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Phonebook</source>
        <translation>Telefonbuch</translation>
    </message>
    <message>
        <location line="-66" />
        <source>This station link asks for the default account and was not added.</source>
        <translation>Dieser Stationslink verlangt das Standardkonto und wurde nicht hinzugefügt.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_live.cpp" line="+228" />
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_names.cpp" line="+56" />
        <source>The program imports WAV, BWF, MP2, MP3 and MUS files, plays play lists (.lpl) and loads phonebooks (.csv) and backup archives.</source>
        <translation>Das Programm importiert WAV-, BWF-, MP2-, MP3- und MUS-Dateien, spielt Wiedergabelisten (.lpl) ab und lädt Telefonbücher (.csv) und Sicherungsarchive.</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Import to Recordings</source>
        <translation>In Aufnahmen importieren</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The file lies in the recording folder already:</source>
        <translation>Die Datei liegt bereits im Aufnahmeordner:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The file was imported into the recording folder as:</source>
        <translation>Die Datei wurde in den Aufnahmeordner importiert als:</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_addstation.cpp" line="+64" />
        <source>The window "%1" holds what you typed, not stored yet. Store it with Ok or drop it with Cancel there, then try again.</source>
        <translation>Das Fenster „%1“ enthält Ihre Eingaben, die noch nicht gespeichert sind. Speichern Sie sie dort mit OK oder verwerfen Sie sie mit Abbrechen und versuchen Sie es dann erneut.</translation>
    </message>
</context>
<context>
    <name>MicPopup</name>
    <message>
        <location filename="../../app/micpopup.ui" line="+27" />
        <source>Current Preset Name</source>
        <translation>Name der aktuellen Voreinstellung</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Preset</source>
        <translation>Voreinstellung</translation>
    </message>
    <message>
        <location line="+21" />
        <location line="+6" />
        <source>Stereo or Mono input</source>
        <translation>Stereo- oder Mono-Eingang</translation>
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
        <translation>Abhöre</translation>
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
        <translation>Abhöre vor dem Ausgang</translation>
    </message>
    <message>
        <location line="+1" />
        <source>CUE POST OUTPUT FADER</source>
        <translation>CUE NACH AUSGANGSREGLER</translation>
    </message>
    <message>
        <location line="+6" />
        <location line="+6" />
        <source>Mute Microphone</source>
        <translation>Mikrofon stumm</translation>
    </message>
    <message>
        <location line="+1" />
        <source>MUTE</source>
        <translation>STUMM</translation>
    </message>
    <message>
        <location line="+6" />
        <location line="+6" />
        <source>Lo Cut filter</source>
        <translation>Tiefenfilter</translation>
    </message>
    <message>
        <location line="+1" />
        <source>LO CUT</source>
        <translation>TIEFENFILTER</translation>
    </message>
    <message>
        <location line="+24" />
        <location line="+16" />
        <source>Monitor level in dB</source>
        <translation>Abhörpegel in dB</translation>
    </message>
    <message>
        <location line="-8" />
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <location line="+15" />
        <source>CUE  LEVEL</source>
        <translation>CUE-PEGEL</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <location filename="../../settings/options.ui" line="+17" />
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+13" />
        <location line="+1543" />
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location line="-1500" />
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <location line="+74" />
        <source>Light Theme</source>
        <translation>Helles Design</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Dark Theme</source>
        <translation>Dunkles Design</translation>
    </message>
    <message>
        <location line="+7" />
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Large Clock Display</source>
        <translation>Große Uhranzeige</translation>
    </message>
    <message>
        <location line="+31" />
        <source>Status Light</source>
        <translation>Statusleuchte</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Audio In</source>
        <translation>Audioeingang</translation>
    </message>
    <message>
        <location line="+53" />
        <source>Microphone Fader as Level Control</source>
        <translation>Mikrofonregler als Pegelsteller</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Mic Mute instead of Cue</source>
        <translation>Mikro stumm statt Cue</translation>
    </message>
    <message>
        <location line="+34" />
        <source>TAVO-D Integration</source>
        <translation>TAVO-D-Anbindung</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Button Guard</source>
        <translation>Tastenschutz</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Display network jitter meters</source>
        <translation>Netzwerk-Jitteranzeigen einblenden</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Connection Lost Alert:</source>
        <translation>Warnung bei Verbindungsverlust:</translation>
    </message>
    <message>
        <location line="+8" />
        <location line="+1155" />
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <location line="-1150" />
        <source>at 1 second loss</source>
        <translation>bei 1 Sekunde Ausfall</translation>
    </message>
    <message>
        <location line="+5" />
        <source>at 2 seconds</source>
        <translation>bei 2 Sekunden</translation>
    </message>
    <message>
        <location line="+5" />
        <source>at 3 seconds</source>
        <translation>bei 3 Sekunden</translation>
    </message>
    <message>
        <location line="+5" />
        <source>at 4 seconds</source>
        <translation>bei 4 Sekunden</translation>
    </message>
    <message>
        <location line="+5" />
        <source>at 5 seconds</source>
        <translation>bei 5 Sekunden</translation>
    </message>
    <message>
        <location line="+29" />
        <location line="+1805" />
        <source>Network interface</source>
        <translation>Netzwerkschnittstelle</translation>
    </message>
    <message>
        <location line="-1774" />
        <source>Auto Connect on Startup</source>
        <translation>Beim Start automatisch verbinden</translation>
    </message>
    <message>
        <location line="+34" />
        <source>Call forward automatically</source>
        <translation>Automatisch weiterleiten</translation>
    </message>
    <message>
        <location line="+7" />
        <source>number On</source>
        <translation>Nummer bei Ein</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>number on</source>
        <translation>Nummer bei Ein</translation>
    </message>
    <message>
        <location line="+7" />
        <source>number Off</source>
        <translation>Nummer bei Aus</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>number off</source>
        <translation>Nummer bei Aus</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Logging level :</source>
        <translation>Protokollstufe:</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>log level</source>
        <translation>Protokollstufe</translation>
    </message>
    <message>
        <location line="+4" />
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <location line="+5" />
        <source>CALLS</source>
        <translation>ANRUFE</translation>
    </message>
    <message>
        <location line="+5" />
        <source>EVENTS</source>
        <translation>EREIGNISSE</translation>
    </message>
    <message>
        <location line="+5" />
        <source>DETAILED</source>
        <translation>AUSFÜHRLICH</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Keep log file:</source>
        <translation>Protokolldatei behalten:</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>keep log files</source>
        <translation>Protokolldateien behalten</translation>
    </message>
    <message>
        <location line="+4" />
        <source>per Session</source>
        <translation>pro Sitzung</translation>
    </message>
    <message>
        <location line="+5" />
        <source>per Day</source>
        <translation>pro Tag</translation>
    </message>
    <message>
        <location line="+5" />
        <source>per 2 Days</source>
        <translation>alle 2 Tage</translation>
    </message>
    <message>
        <location line="+5" />
        <source>per Week</source>
        <translation>pro Woche</translation>
    </message>
    <message>
        <location line="+5" />
        <source>per Month</source>
        <translation>pro Monat</translation>
    </message>
    <message>
        <location line="+5" />
        <source>per Year</source>
        <translation>pro Jahr</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Indefinitely</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Log files Base Location :</source>
        <translation>Basisort der Protokolldateien:</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+3" />
        <source>choose log files base location</source>
        <translation>Basisort der Protokolldateien wählen</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Show Files</source>
        <translation>Dateien anzeigen</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+3" />
        <source>Show log files</source>
        <translation>Protokolldateien anzeigen</translation>
    </message>
    <message>
        <location line="+13" />
        <location line="+3" />
        <source>log files base location</source>
        <translation>Basisort der Protokolldateien</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Config</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <location line="+18" />
        <source>User Data:</source>
        <translation>Benutzerdaten:</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Check for updates automatically</source>
        <translation>Automatisch nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Default Phonebook:</source>
        <translation>Standard-Telefonbuch:</translation>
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
        <translation>Telefonbuch-URL</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+394" />
        <source>user</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <location line="-387" />
        <location line="+3" />
        <source>phonebook user</source>
        <translation>Telefonbuch-Benutzer</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+397" />
        <source>password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <location line="-390" />
        <location line="+3" />
        <source>phonebook password</source>
        <translation>Telefonbuch-Passwort</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Load now</source>
        <translation>Jetzt laden</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Reload at startup</source>
        <translation>Beim Start neu laden</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Load Configuration</source>
        <translation>Konfiguration laden</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Reload remote configuration</source>
        <translation>Entfernte Konfiguration neu laden</translation>
    </message>
    <message>
        <location line="+10" />
        <location filename="../../settings/options_json.cpp" line="+96" />
        <source>Last loaded:</source>
        <translation>Zuletzt geladen:</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Recording location:</source>
        <translation>Aufnahmeort:</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Choose...</source>
        <translation>Wählen...</translation>
    </message>
    <message>
        <location line="+13" />
        <location line="+3" />
        <source>recording location</source>
        <translation>Aufnahmeort</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Recording Mode:</source>
        <translation>Aufnahmemodus:</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Recording Channels:</source>
        <translation>Aufnahmekanäle:</translation>
    </message>
    <message>
        <location line="+19" />
        <source>as Station</source>
        <translation>wie Station</translation>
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
        <translation>Aufnahmeformat:</translation>
    </message>
    <message>
        <location line="+19" />
        <source>16 bit</source>
        <translation>16 Bit</translation>
    </message>
    <message>
        <location line="+10" />
        <source>24 bit</source>
        <translation>24 Bit</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Auto Record</source>
        <translation>Automatisch aufnehmen</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Auto load recordings for Playing</source>
        <translation>Aufnahmen automatisch zum Abspielen laden</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Play loaded file in return stream at auto answer</source>
        <translation>Geladene Datei bei automatischer Annahme im Rückweg abspielen</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Edit Fade Type:</source>
        <translation>Art der Blende im Editor:</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Log</source>
        <translation>Logarithmisch</translation>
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
        <translation>Identität</translation>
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
        <translation>SIP-Benutzer</translation>
    </message>
    <message>
        <location line="-1068" />
        <location line="+3" />
        <location line="+146" />
        <location line="+3" />
        <source>sip password</source>
        <translation>SIP-Passwort</translation>
    </message>
    <message>
        <location line="-142" />
        <source>SIP server</source>
        <translation>SIP-Server</translation>
    </message>
    <message>
        <location line="+10" />
        <location line="+3" />
        <location line="+146" />
        <location line="+3" />
        <location line="+1118" />
        <location line="+3" />
        <source>sip server</source>
        <translation>SIP-Server</translation>
    </message>
    <message>
        <location line="-1263" />
        <location line="+149" />
        <source>displayname</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <location line="-139" />
        <location line="+3" />
        <location line="+146" />
        <location line="+3" />
        <source>sip displayname</source>
        <translation>SIP-Anzeigename</translation>
    </message>
    <message>
        <location line="-127" />
        <source>Use extra identities for incoming calls</source>
        <translation>Zusätzliche Identitäten für eingehende Anrufe nutzen</translation>
    </message>
    <message>
        <location line="+15" />
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location line="+12" />
        <location line="+320" />
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="-300" />
        <location line="+357" />
        <location line="+130" />
        <location line="+113" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;user*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Benutzer*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="-580" />
        <location line="+357" />
        <location line="+130" />
        <location line="+113" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;password*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Passwort*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="-583" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SIP server*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SIP-Server*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nachname*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+10" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Telephone*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Telefon*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="-611" />
        <source>Dial number input</source>
        <translation>Eingabe der Rufnummer</translation>
    </message>
    <message>
        <location line="-1310" />
        <source>Microphone Fader lock</source>
        <translation>Mikrofonregler sperren</translation>
    </message>
    <message>
        <location line="+1317" />
        <source>Use IPV6 when available</source>
        <translation>IPv6 nutzen, wenn verfügbar</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Auto answer</source>
        <translation>Automatisch annehmen</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+10" />
        <location line="+3" />
        <source>rtp port</source>
        <translation>RTP-Port</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Framing timeout</source>
        <translation>Zeitüberschreitung bei der Rahmung</translation>
    </message>
    <message>
        <location line="+13" />
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <location line="+5" />
        <source>2 seconds</source>
        <translation>2 Sekunden</translation>
    </message>
    <message>
        <location line="+5" />
        <source>3 seconds</source>
        <translation>3 Sekunden</translation>
    </message>
    <message>
        <location line="+5" />
        <source>4 seconds</source>
        <translation>4 Sekunden</translation>
    </message>
    <message>
        <location line="+5" />
        <source>5 seconds</source>
        <translation>5 Sekunden</translation>
    </message>
    <message>
        <location line="+23" />
        <source>Presence</source>
        <translation>Präsenz</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Which stations</source>
        <translation>Welche Stationen</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <location line="+43" />
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <location line="+10" />
        <source>New Server</source>
        <translation>Neuer Server</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Remove Server</source>
        <translation>Server entfernen</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+3" />
        <location line="+125" />
        <location line="+3" />
        <source>ftp organisation</source>
        <translation>FTP-Organisation</translation>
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
        <translation>Verzeichnis</translation>
    </message>
    <message>
        <location line="+10" />
        <location line="+3" />
        <source>ftp directory</source>
        <translation>FTP-Verzeichnis</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+3" />
        <source>ftp user</source>
        <translation>FTP-Benutzer</translation>
    </message>
    <message>
        <location line="+14" />
        <location line="+3" />
        <source>ftp password</source>
        <translation>FTP-Passwort</translation>
    </message>
    <message>
        <location line="+7" />
        <source>reporter</source>
        <translation>Reporter</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>ftp register</source>
        <translation>FTP-Anmeldung</translation>
    </message>
    <message>
        <location line="+7" />
        <source>country code</source>
        <translation>Ländercode</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>ftp country code</source>
        <translation>FTP-Ländercode</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+209" />
        <location line="+151" />
        <source>organisation</source>
        <translation>Organisation</translation>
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
        <translation>DIGA-Benutzer</translation>
    </message>
    <message>
        <location line="+14" />
        <location line="+3" />
        <source>diga password</source>
        <translation>DIGA-Passwort</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+130" />
        <location line="+151" />
        <source>author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <location line="-274" />
        <location line="+3" />
        <source>diga author</source>
        <translation>DIGA-Autor</translation>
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
        <translation>DIGA-Kennung</translation>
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
        <translation>Daveve-Benutzer</translation>
    </message>
    <message>
        <location line="+14" />
        <location line="+3" />
        <location line="+31" />
        <location line="+3" />
        <location line="+148" />
        <location line="+3" />
        <source>daveve password</source>
        <translation>Daveve-Passwort</translation>
    </message>
    <message>
        <location line="-171" />
        <location line="+3" />
        <location line="+148" />
        <location line="+3" />
        <source>daveve organisation</source>
        <translation>Daveve-Organisation</translation>
    </message>
    <message>
        <location line="-112" />
        <source>FT</source>
        <translation>FT</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Given name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <location line="+45" />
        <source>Story</source>
        <translation>Beitrag</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Cloud Destination</source>
        <translation>Cloud-Ziel</translation>
    </message>
    <message>
        <location line="+23" />
        <source>..</source>
        <translation>..</translation>
    </message>
    <message>
        <location line="+10" />
        <source>FTP Destination</source>
        <translation>FTP-Ziel</translation>
    </message>
    <message>
        <location line="+59" />
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <location line="+43" />
        <source>Enable UPNP network tools</source>
        <translation>UPnP-Netzwerkwerkzeuge einschalten</translation>
    </message>
    <message>
        <location line="+7" />
        <source>For Port-forward Set and Test.&lt;br&gt;Not all routers support UPNP by default, make sure it is &lt;b&gt;also&lt;/b&gt; enabled in your router at least for this computer.</source>
        <translation>Zum Einrichten und Testen der Portweiterleitung.&lt;br&gt;Nicht alle Router unterstützen UPnP von Haus aus; stellen Sie sicher, dass es &lt;b&gt;auch&lt;/b&gt; in Ihrem Router zumindest für diesen Computer eingeschaltet ist.</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Instance</source>
        <translation>Instanz</translation>
    </message>
    <message>
        <location line="+25" />
        <source>instance name</source>
        <translation>Instanzname</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Show instance name as Window title</source>
        <translation>Instanzname als Fenstertitel anzeigen</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Show instance name as Group Tag</source>
        <translation>Instanzname als Gruppenkennung anzeigen</translation>
    </message>
    <message>
        <location line="+159" />
        <source>Snap to Grid on Move</source>
        <translation>Beim Verschieben am Raster ausrichten</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Max Number of columns</source>
        <translation>Höchstzahl der Spalten</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Ember+ port</source>
        <translation>Ember+-Port</translation>
    </message>
    <message>
        <location line="+27" />
        <source>Test Reachability</source>
        <translation>Erreichbarkeit testen</translation>
    </message>
    <message>
        <location line="+33" />
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../settings/options.cpp" line="+49" />
        <source>Audio input direct</source>
        <translation>Audioeingang direkt</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OUT stream</source>
        <translation>Sendestream</translation>
    </message>
    <message>
        <location line="+1" />
        <source>IN stream</source>
        <translation>Empfangsstream</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OUT and IN stream Mix</source>
        <translation>Sende- und Empfangsstream gemischt</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OUT and IN stream as separate channels</source>
        <translation>Sende- und Empfangsstream als getrennte Kanäle</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OUT and IN stream as separate files</source>
        <translation>Sende- und Empfangsstream als getrennte Dateien</translation>
    </message>
    <message>
        <location line="+242" />
        <source>Last 5 Connected</source>
        <translation>Letzte 5 Verbindungen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <location line="+37" />
        <source>System Locale (%1)</source>
        <translation>Systemsprache (%1)</translation>
    </message>
    <message>
        <location line="+0" />
        <source>System Locale</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <location line="+227" />
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+211" />
        <source>Choose Log files base location for all Instances</source>
        <translation>Basisort der Protokolldateien für alle Instanzen wählen</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Choose location to record to</source>
        <translation>Aufnahmeort wählen</translation>
    </message>
    <message>
        <location filename="../../settings/options_backup.cpp" line="+15" />
        <source>Choose File Destination for Backup</source>
        <translation>Zieldatei für die Sicherung wählen</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+8" />
        <source>Zip Archive (*.zip)</source>
        <translation>ZIP-Archiv (*.zip)</translation>
    </message>
    <message>
        <location line="-1" />
        <source>Choose Archive File to Restore</source>
        <translation>Archivdatei zum Wiederherstellen wählen</translation>
    </message>
    <message>
        <location filename="../../settings/options.cpp" line="-436" />
        <location line="+37" />
        <location filename="../../settings/optionslists.cpp" line="+168" />
        <location line="+46" />
        <location line="+68" />
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location filename="../../settings/optionslists.cpp" line="+51" />
        <source>Choose Cloud Directory</source>
        <translation>Cloud-Verzeichnis wählen</translation>
    </message>
    <message>
        <location filename="../../settings/options_json.cpp" line="+13" />
        <location line="+155" />
        <source>No configuration available</source>
        <translation>Keine Konfiguration verfügbar</translation>
    </message>
    <message>
        <location line="-15" />
        <source>The settings could not be written to %1.</source>
        <translation>Die Einstellungen konnten nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Configuration not loaded: %1</source>
        <translation>Konfiguration nicht geladen: %1</translation>
    </message>
    <message>
        <location line="+120" />
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
</context>
<context>
    <name>PathAccess</name>
    <message>
        <location filename="../../media/files/pathaccess.cpp" line="+21" />
        <source>The path is %1 bytes long; the system takes paths of at most %2 bytes.</source>
        <translation>Der Pfad ist %1 Byte lang; das System nimmt Pfade von höchstens %2 Byte.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>The name "%1" is %2 bytes long; the system takes names of at most %3 bytes.</source>
        <translation>Der Name „%1“ ist %2 Byte lang; das System nimmt Namen von höchstens %3 Byte.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The path is too long for the system.</source>
        <translation>Der Pfad ist für das System zu lang.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Permission denied: the file or a folder on its path may not be read.</source>
        <translation>Zugriff verweigert: Die Datei oder ein Ordner auf ihrem Pfad darf nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>A part of the path is not a folder.</source>
        <translation>Ein Teil des Pfades ist kein Ordner.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The path holds too many symbolic links, or a link that leads to itself.</source>
        <translation>Der Pfad enthält zu viele symbolische Verknüpfungen oder eine Verknüpfung, die auf sich selbst zeigt.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>This is a folder, not a file.</source>
        <translation>Dies ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>The folder does not exist.</source>
        <translation>Der Ordner existiert nicht.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Permission denied: the file is read-only.</source>
        <translation>Zugriff verweigert: Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Permission denied: the folder may not be written.</source>
        <translation>Zugriff verweigert: In den Ordner darf nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The disk quota is used up.</source>
        <translation>Das Kontingent auf dem Datenträger ist aufgebraucht.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The file would be larger than the system allows.</source>
        <translation>Die Datei wäre größer, als das System erlaubt.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The disk is read-only.</source>
        <translation>Der Datenträger ist schreibgeschützt.</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <location filename="../../media/player.ui" line="+6" />
        <source>Sound File Player</source>
        <translation>Audiodatei-Player</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Favorite</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Containers</source>
        <translation>Container</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Sound Files</source>
        <translation>Audiodateien</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Pinned Files</source>
        <translation>Angeheftete Dateien</translation>
    </message>
    <message>
        <location line="+23" />
        <location filename="../../media/player.cpp" line="+728" />
        <source>Monitor</source>
        <translation>Abhöre</translation>
    </message>
    <message>
        <location filename="../../media/player.cpp" line="-680" />
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Khaki</source>
        <translation>Khaki</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sienna</source>
        <translation>Siena</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Indianred</source>
        <translation>Indischrot</translation>
    </message>
    <message>
        <location line="+1" />
        <source>DarkRed</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Olive</source>
        <translation>Olivgrün</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Teal</source>
        <translation>Petrol</translation>
    </message>
    <message>
        <location line="+1" />
        <source>SteelBlue</source>
        <translation>Stahlblau</translation>
    </message>
    <message>
        <location line="+656" />
        <source>Add Folder, Drive or Cloud</source>
        <translation>Ordner, Laufwerk oder Cloud hinzufügen</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+4" />
        <source>Remove Container</source>
        <translation>Container entfernen</translation>
    </message>
    <message>
        <location line="-3" />
        <location line="+10" />
        <source>Add to Pinned list</source>
        <translation>Zur Liste der angehefteten Dateien hinzufügen</translation>
    </message>
    <message>
        <location line="-9" />
        <location line="+10" />
        <source>Remove from Pinned list</source>
        <translation>Aus der Liste der angehefteten Dateien entfernen</translation>
    </message>
    <message>
        <location line="-9" />
        <source>Add container</source>
        <translation>Container hinzufügen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Favorite Containers list</source>
        <translation>Liste der Lieblingscontainer</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+15" />
        <source>Sort List</source>
        <translation>Liste sortieren</translation>
    </message>
    <message>
        <location line="-14" />
        <source>Sorting options</source>
        <translation>Sortieroptionen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play mode</source>
        <translation>Wiedergabemodus</translation>
    </message>
    <message>
        <location line="+1" />
        <source>File playing options</source>
        <translation>Wiedergabeoptionen für Dateien</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sound File list</source>
        <translation>Liste der Audiodateien</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Pinned File list</source>
        <translation>Liste der angehefteten Dateien</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Switch Solo On/Off : Only the file is heard</source>
        <translation>Solo ein/aus: Nur die Datei ist zu hören</translation>
    </message>
    <message>
        <location line="+0" />
        <location line="+1" />
        <source>Switch Solo On Off</source>
        <translation>Solo ein/aus</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Switch Monitor On/Off</source>
        <translation>Abhöre ein/aus</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play level</source>
        <translation>Wiedergabepegel</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <location line="+2" />
        <source>by Time</source>
        <translation>nach Zeit</translation>
    </message>
    <message>
        <location line="+1" />
        <source>by Size</source>
        <translation>nach Größe</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Reversed</source>
        <translation>Umgekehrt</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play Mode</source>
        <translation>Wiedergabemodus</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Double click</source>
        <translation>Doppelklick</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Play - Stop</source>
        <translation>Abspielen - Stopp</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Play on Hit</source>
        <translation>Abspielen per Klick</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Loop - Stop</source>
        <translation>Schleife - Stopp</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Set:</source>
        <translation>Festlegen:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Set Alias</source>
        <translation>Alias festlegen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Set Shortkey</source>
        <translation>Tastenkürzel festlegen</translation>
    </message>
    <message>
        <location line="+163" />
        <source>Play level
%1 dB</source>
        <translation>Wiedergabepegel
%1 dB</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../control/clivelib.cpp" line="-434" />
        <source>No station is selected.
Please choose a station first.</source>
        <translation>Keine Station gewählt.
Bitte wählen Sie zuerst eine Station.</translation>
    </message>
</context>
<context>
    <name>Redial</name>
    <message>
        <location filename="../../app/redial.ui" line="+12" />
        <source>Redial</source>
        <translation>Wahlwiederholung</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Redialing in xxx seconds...</source>
        <translation>Neuer Anruf in xxx Sekunden...</translation>
    </message>
    <message>
        <location filename="../../app/redial.cpp" line="+9" />
        <source>Redial now</source>
        <translation>Jetzt neu wählen</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Number of tries left : %1
Calling:%2</source>
        <translation>Verbleibende Versuche: %1
Anruf an:%2</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Redialing in %1 seconds...</source>
        <translation>Neuer Anruf in %1 Sekunden...</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <location filename="../../ui/settingsstore.cpp" line="+114" />
        <source>The key that enciphers their passwords could not be kept in %1.
%2</source>
        <translation>Der Schlüssel, mit dem ihre Passwörter verschlüsselt werden, konnte nicht in %1 gespeichert werden.
%2</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The settings could not be saved in %1.
%2
They are in use, and they are saved as soon as the file can be written; if the program is closed before, they are lost.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden.
%2
Sie sind in Gebrauch und werden gespeichert, sobald die Datei geschrieben werden kann; wird das Programm vorher beendet, gehen sie verloren.</translation>
    </message>
</context>
<context>
    <name>Upload</name>
    <message>
        <location filename="../../upload/upload.ui" line="+6" />
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location line="+2" />
        <source>server</source>
        <translation>Server</translation>
    </message>
    <message>
        <location line="+2" />
        <source>file name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <location line="+2" />
        <source>codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <location line="+2" />
        <source>bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <location line="+2" />
        <source>BWF file</source>
        <translation>BWF-Datei</translation>
    </message>
    <message>
        <location line="+1" />
        <source>description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location line="+2" />
        <source>reporter</source>
        <translation>Reporter</translation>
    </message>
    <message>
        <location line="+2" />
        <source>country</source>
        <translation>Land</translation>
    </message>
    <message>
        <location line="+2" />
        <source>organisation</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <location line="+2" />
        <source>department</source>
        <translation>Abteilung</translation>
    </message>
    <message>
        <location line="+7" />
        <location filename="../../upload/upload.cpp" line="+127" />
        <location line="+508" />
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send</source>
        <translation>Senden</translation>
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
        <translation>%1 kann von dieser Version nicht gesendet werden</translation>
    </message>
    <message>
        <location filename="../../upload/upload.cpp" line="+3" />
        <location line="+111" />
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+137" />
        <source>Line breaks and empty names are not allowed in the file name or directory</source>
        <translation>Zeilenumbrüche und leere Namen sind im Dateinamen oder Verzeichnis nicht erlaubt</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Server address not valid</source>
        <translation>Serveradresse ungültig</translation>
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
        <translation>Gestoppt</translation>
    </message>
    <message>
        <location line="-131" />
        <source>Connecting...</source>
        <translation>Verbinde...</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+60" />
        <location line="+45" />
        <source>Can not start uploading</source>
        <translation>Hochladen kann nicht gestartet werden</translation>
    </message>
    <message>
        <location line="-97" />
        <source>Uploading: </source>
        <translation>Hochladen: </translation>
    </message>
    <message>
        <location line="-319" />
        <location line="+14" />
        <location line="+306" />
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Host key not accepted</source>
        <translation>Hostschlüssel nicht akzeptiert</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Host key of %1 has changed: not connected</source>
        <translation>Der Hostschlüssel von %1 hat sich geändert: nicht verbunden</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+48" />
        <source>Can not connect</source>
        <translation>Verbindung nicht möglich</translation>
    </message>
    <message>
        <location line="-41" />
        <source>Can not log in</source>
        <translation>Anmeldung nicht möglich</translation>
    </message>
    <message>
        <location line="+52" />
        <source>Can not change to directory </source>
        <translation>Wechsel in Verzeichnis nicht möglich: </translation>
    </message>
    <message>
        <location line="+28" />
        <source>Unknown host key for %1:%2
%3 %4
Trust this server and remember its key?</source>
        <translation>Unbekannter Hostschlüssel für %1:%2
%3 %4
Diesem Server vertrauen und seinen Schlüssel merken?</translation>
    </message>
    <message>
        <location line="+24" />
        <source>No encoder for %1 in this program</source>
        <translation>Kein Encoder für %1 in diesem Programm</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Creating the file: </source>
        <translation>Datei wird angelegt: </translation>
    </message>
    <message>
        <location line="+36" />
        <source>Upload ready: </source>
        <translation>Hochladen fertig: </translation>
    </message>
    <message>
        <location line="+3" />
        <source>FTP cancelled</source>
        <translation>FTP abgebrochen</translation>
    </message>
    <message>
        <location line="+4" />
        <source>FTP error</source>
        <translation>FTP-Fehler</translation>
    </message>
    <message>
        <location filename="../../upload/uploadrender.cpp" line="+227" />
        <source>Nothing to render</source>
        <translation>Nichts zu berechnen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No encoder for this codec in this program</source>
        <translation>Kein Encoder für diesen Codec in diesem Programm</translation>
    </message>
    <message>
        <location line="+2" />
        <source>MP2 is in use by the live stream</source>
        <translation>MP2 wird vom Live-Stream benutzt</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No valid sample rate</source>
        <translation>Keine gültige Abtastrate</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Can not create the file to transfer</source>
        <translation>Die zu übertragende Datei kann nicht erstellt werden</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Can not write the file to transfer</source>
        <translation>Die zu übertragende Datei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Can not read the audio file</source>
        <translation>Die Audiodatei kann nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Codec can not take this audio</source>
        <translation>Der Codec kann dieses Audio nicht verarbeiten</translation>
    </message>
    <message>
        <location filename="../../upload/upload.cpp" line="-223" />
        <source>Can not read the file to transfer</source>
        <translation>Die zu übertragende Datei kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>VeskAudioDevice</name>
    <message>
        <location filename="../../control/CAudioL.cpp" line="+24" />
        <source>System default</source>
        <translation>Systemstandard</translation>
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
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../../app/about.cpp" line="+30" />
        <source>VESK Kordanel Build %1</source>
        <translation>VESK Kordanel Build %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>VESK Kordanel V %1</source>
        <translation>VESK Kordanel V %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;copy; Quarnell &amp;middot; built with Qt %1</source>
        <translation>&amp;copy; Quarnell &amp;middot; erstellt mit Qt %1</translation>
    </message>
</context>
<context>
    <name>addstation</name>
    <message>
        <location filename="../../stations/addstation.ui" line="+6" />
        <location filename="../../stations/addstation.cpp" line="+127" />
        <location line="+10" />
        <source>Edit station</source>
        <translation>Station bearbeiten</translation>
    </message>
    <message>
        <location line="+7" />
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0" />
        <source>protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Set the protocol to use.&lt;/p&gt;&lt;p&gt;RTP&lt;/p&gt;&lt;p&gt;send and receive a symmetric RTP stream with integrated signalling.&lt;/p&gt;&lt;p&gt;SC-RTP&lt;/p&gt;&lt;p&gt;send and receive a symmetric RTP stream with integrated signalling. Send the same stream on all available active network-interfaces. So when you have a 3G dongle and a WIFI connection, Vesk will send 2 streams. This way, if 1 connection breaks up, the studio will still receive the other. In addition to this, Vesk will send also streams via IPV4 and PV6 if the network-interface and the studio support it.&lt;/p&gt;&lt;p&gt;N/ACIP&lt;/p&gt;&lt;p&gt;N/ACIP is an EBU standard that is basically the same as SIP. You can use N/ACIP in combination with formats like G711, G722 to connect to standard VOIP equipment. Or use other codecs like AAC-HE or MP2 to connect to other N/ACIP compliant codecs.&lt;/p&gt;&lt;p&gt;Shoutcast&lt;/p&gt;&lt;p&gt;Vesk can be a source for a Shoutcast internet radio station you operate.&lt;/p&gt;&lt;p&gt;Icecast&lt;/p&gt;&lt;p&gt;Vesk can be a source for an Icecast internet radio station you operate.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Legen Sie das zu verwendende Protokoll fest.&lt;/p&gt;&lt;p&gt;RTP&lt;/p&gt;&lt;p&gt;Einen symmetrischen RTP-Stream mit integrierter Signalisierung senden und empfangen.&lt;/p&gt;&lt;p&gt;SC-RTP&lt;/p&gt;&lt;p&gt;Einen symmetrischen RTP-Stream mit integrierter Signalisierung senden und empfangen. Denselben Stream über alle verfügbaren aktiven Netzwerkschnittstellen senden. Wenn Sie also einen 3G-Stick und eine WLAN-Verbindung haben, sendet Vesk 2 Streams. Bricht 1 Verbindung ab, empfängt das Studio so weiterhin die andere. Außerdem sendet Vesk auch Streams über IPV4 und IPV6, wenn die Netzwerkschnittstelle und das Studio dies unterstützen.&lt;/p&gt;&lt;p&gt;N/ACIP&lt;/p&gt;&lt;p&gt;N/ACIP ist ein EBU-Standard, der im Grunde SIP entspricht. Sie können N/ACIP zusammen mit Formaten wie G711 oder G722 verwenden, um sich mit üblichen VOIP-Geräten zu verbinden. Oder nutzen Sie andere Codecs wie AAC-HE oder MP2, um sich mit anderen N/ACIP-kompatiblen Codecs zu verbinden.&lt;/p&gt;&lt;p&gt;Shoutcast&lt;/p&gt;&lt;p&gt;Vesk kann als Quelle für einen Shoutcast-Internetradiosender dienen, den Sie betreiben.&lt;/p&gt;&lt;p&gt;Icecast&lt;/p&gt;&lt;p&gt;Vesk kann als Quelle für einen Icecast-Internetradiosender dienen, den Sie betreiben.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Redial On</source>
        <translation>Wahlwiederholung ein</translation>
    </message>
    <message>
        <location line="+0" />
        <source>destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Fill in the details of the server/codec you want to connect to.&lt;/p&gt;&lt;p&gt;For protocol RTP&lt;/p&gt;&lt;p&gt;IP:PORT or URL:PORT&lt;/p&gt;&lt;p&gt;192.0.2.10:5004&lt;/p&gt;&lt;p&gt;studio.example.net:5004&lt;/p&gt;&lt;p&gt;SRV DNS record like this:&lt;/p&gt;&lt;p&gt;SRV:&amp;lt;SRV record&amp;gt; for instance:&lt;/p&gt;&lt;p&gt;SRV:_vesk._udp.example.net&lt;/p&gt;&lt;p&gt;For Protocol N/ACIP &lt;/p&gt;&lt;p&gt;CODEC@SIPSERVER or CODEC (when there is no SIP server)&lt;/p&gt;&lt;p&gt;Where SIPSERVER is the URL or IP-address of the SIP-server&lt;/p&gt;&lt;p&gt;codec1@sip.example.net&lt;/p&gt;&lt;p&gt;codec1@192.0.2.20&lt;/p&gt;&lt;p&gt;codec1&lt;/p&gt;&lt;p&gt;For Protocol Shoutcast or Icecast&lt;/p&gt;&lt;p&gt;IP:PORT or URL:PORT&lt;/p&gt;&lt;p&gt;192.0.2.30:8000&lt;/p&gt;&lt;p&gt;stream.example.net:8000&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Geben Sie die Daten des Servers/Codecs ein, mit dem Sie sich verbinden wollen.&lt;/p&gt;&lt;p&gt;Für das Protokoll RTP&lt;/p&gt;&lt;p&gt;IP:PORT oder URL:PORT&lt;/p&gt;&lt;p&gt;192.0.2.10:5004&lt;/p&gt;&lt;p&gt;studio.example.net:5004&lt;/p&gt;&lt;p&gt;SRV-DNS-Eintrag in dieser Form:&lt;/p&gt;&lt;p&gt;SRV:&amp;lt;SRV-Eintrag&amp;gt; zum Beispiel:&lt;/p&gt;&lt;p&gt;SRV:_vesk._udp.example.net&lt;/p&gt;&lt;p&gt;Für das Protokoll N/ACIP &lt;/p&gt;&lt;p&gt;CODEC@SIPSERVER oder CODEC (wenn es keinen SIP-Server gibt)&lt;/p&gt;&lt;p&gt;Wobei SIPSERVER die URL oder IP-Adresse des SIP-Servers ist&lt;/p&gt;&lt;p&gt;codec1@sip.example.net&lt;/p&gt;&lt;p&gt;codec1@192.0.2.20&lt;/p&gt;&lt;p&gt;codec1&lt;/p&gt;&lt;p&gt;Für das Protokoll Shoutcast oder Icecast&lt;/p&gt;&lt;p&gt;IP:PORT oder URL:PORT&lt;/p&gt;&lt;p&gt;192.0.2.30:8000&lt;/p&gt;&lt;p&gt;stream.example.net:8000&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <source>stun</source>
        <translation>STUN</translation>
    </message>
    <message>
        <location line="+0" />
        <source>title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location line="+0" />
        <source>user</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;User can be used with N/ACIP, Shoutcast or Icecast protocol.&lt;/p&gt;&lt;p&gt;These are YOUR Logon credentials.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Der Benutzer kann mit dem Protokoll N/ACIP, Shoutcast oder Icecast verwendet werden.&lt;/p&gt;&lt;p&gt;Das sind IHRE Anmeldedaten.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../../stations/addstation_rules.cpp" line="+578" />
        <location line="+26" />
        <location line="+7" />
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+0" />
        <source>password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Password can be used with N/ACIP, Shoutcast or Icecast protocol.&lt;/p&gt;&lt;p&gt;These are YOUR Logon credentials.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Das Passwort kann mit dem Protokoll N/ACIP, Shoutcast oder Icecast verwendet werden.&lt;/p&gt;&lt;p&gt;Das sind IHRE Anmeldedaten.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <source>mount</source>
        <translation>Mountpoint</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Fill in a mount name when you use the Shoutcast or Icecast protocol.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Geben Sie einen Mountpoint-Namen ein, wenn Sie das Protokoll Shoutcast oder Icecast verwenden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <source>answer format</source>
        <translation>Antwortformat</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Select the codec format of the outgoing stream to the studio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Wählen Sie das Codec-Format des abgehenden Streams zum Studio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <source>description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Fill in a description when you use the Shoutcast or Icecast protocol.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Geben Sie eine Beschreibung ein, wenn Sie das Protokoll Shoutcast oder Icecast verwenden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <source>format</source>
        <translation>Format</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Clear Mode</source>
        <translation>Clear Mode</translation>
    </message>
    <message>
        <location line="+0" />
        <source>sample rate</source>
        <translation>Abtastrate</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Set the Sample-rate of the codec format you select. For the outgoing stream.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Stellen Sie die Abtastrate des gewählten Codec-Formats ein. Für den abgehenden Stream.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <location line="+2" />
        <source>bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <location line="-2" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Set the bitrate of the codec format you select. For the outgoing stream.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Stellen Sie die Bitrate des gewählten Codec-Formats ein. Für den abgehenden Stream.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <source>frames</source>
        <translation>Frames</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Select the number of audio frames that will be sent in 1 network packet. This enables you to lower the gross bitrate as transmitted on the internet. With each option you see the resulting gross bitrate Rb and packets per second p/s.&lt;/p&gt;&lt;p&gt;Increasing this number will also increase packet length and therefore the delay also a little, but the lower packetrate will make it easier for the network to carry the data.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Wählen Sie die Anzahl der Audio-Frames, die in 1 Netzwerkpaket gesendet werden. So können Sie die Bruttobitrate senken, die über das Internet übertragen wird. Bei jeder Option sehen Sie die resultierende Bruttobitrate Rb und die Pakete pro Sekunde p/s.&lt;/p&gt;&lt;p&gt;Eine höhere Zahl vergrößert auch die Paketlänge und damit etwas die Verzögerung, aber die niedrigere Paketrate erleichtert dem Netzwerk den Transport der Daten.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <source>jitter
buffer(ms)</source>
        <translation>Jitterpuffer
(ms)</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Enter the Stun server address as URL or IP-address.&lt;/p&gt;&lt;p&gt;Appears only when you choose N/ACIP as Protocol.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Geben Sie die Adresse des STUN-Servers als URL oder IP-Adresse ein.&lt;/p&gt;&lt;p&gt;Erscheint nur, wenn Sie N/ACIP als Protokoll wählen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+1" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;This is the jitter buffer that Vesk uses for the return stream.&lt;/p&gt;&lt;p&gt;This will not have any influence on the outgoing stream to the studio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Das ist der Jitterpuffer, den Vesk für den Rückkanal verwendet.&lt;/p&gt;&lt;p&gt;Er hat keinen Einfluss auf den abgehenden Stream zum Studio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="-1" />
        <source>jitter buffer</source>
        <translation>Jitterpuffer</translation>
    </message>
    <message>
        <location line="+0" />
        <source>dynamic jitter
buffer(ms)</source>
        <translation>Dynamischer
Jitterpuffer (ms)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>dynamic jitter</source>
        <translation>dynamischer Jitter</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Talk Back mode ( Push to Talk )</source>
        <translation>Talkback-Modus (Push-to-Talk)</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Auto Record on</source>
        <translation>Automatische Aufnahme ein</translation>
    </message>
    <message>
        <location line="+0" />
        <source>VIDEO</source>
        <translation>VIDEO</translation>
    </message>
    <message>
        <location line="+0" />
        <source>resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <location line="+0" />
        <source>framerate</source>
        <translation>Bildrate</translation>
    </message>
    <message>
        <location line="+0" />
        <source>full frame
interval</source>
        <translation>Vollbild-
Intervall</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Port Reachability Test</source>
        <translation>Test der Port-Erreichbarkeit</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../stations/addstation.cpp" line="-93" />
        <location line="+84" />
        <source>Force format</source>
        <translation>Format erzwingen</translation>
    </message>
    <message>
        <location line="-83" />
        <location line="+84" />
        <source>Follow caller</source>
        <translation>Anrufer folgen</translation>
    </message>
    <message>
        <location line="-24" />
        <location line="+22" />
        <source>Add a station</source>
        <translation>Station hinzufügen</translation>
    </message>
    <message>
        <location filename="../../stations/addstation_rules.cpp" line="-583" />
        <source>RTP Multicast receiver</source>
        <translation>RTP-Multicast-Empfänger</translation>
    </message>
    <message>
        <location line="+1" />
        <source>RTP Multicast source</source>
        <translation>RTP-Multicast-Quelle</translation>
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
        <translation>4 Kanäle</translation>
    </message>
    <message>
        <location line="+2" />
        <source>6-Channel</source>
        <translation>6 Kanäle</translation>
    </message>
    <message>
        <location line="+2" />
        <source>8-Channel</source>
        <translation>8 Kanäle</translation>
    </message>
    <message>
        <location line="+37" />
        <source>As stored with the station; the codec does not offer it</source>
        <translation>Wie bei der Station gespeichert; der Codec bietet diesen Wert nicht an</translation>
    </message>
    <message>
        <location line="+152" />
        <location line="+21" />
        <source>%1 cannot be sent by this build</source>
        <translation>%1 kann von dieser Version nicht gesendet werden</translation>
    </message>
    <message>
        <location line="+252" />
        <source>Default (%1x%2)</source>
        <translation>Standard (%1x%2)</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Default (%1)</source>
        <translation>Standard (%1)</translation>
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
        <translation>Dialog</translation>
    </message>
    <message>
        <location line="+12" />
        <source>TextLabel</source>
        <translation>Text</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location filename="../../app/asktocall.cpp" line="+35" />
        <source>Added to station list:
</source>
        <translation>Zur Stationsliste hinzugefügt:
</translation>
    </message>
    <message>
        <location line="+3" />
        <source>To call it, choose another codec in the station editor.</source>
        <translation>Um sie anzurufen, wählen Sie im Stationseditor einen anderen Codec.</translation>
    </message>
</context>
<context>
    <name>callwarning</name>
    <message>
        <location filename="../../ui/callwarning.ui" line="+9" />
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location line="+12" />
        <source>TextLabel</source>
        <translation>Text</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Pickup call</source>
        <translation>Anruf annehmen</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Reject</source>
        <translation>Ablehnen</translation>
    </message>
</context>
<context>
    <name>chooseaudioio</name>
    <message>
        <location filename="../../setup/chooseaudioio.ui" line="+6" />
        <source>Select audio I/O</source>
        <translation>Audio-Ein-/Ausgabe wählen</translation>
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
        <translation>WASAPI-Latenz</translation>
    </message>
    <message>
        <location line="-4" />
        <location line="+46" />
        <source>Default</source>
        <translation>Standard</translation>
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
        <translation>Eingabegerät</translation>
    </message>
    <message>
        <location line="-21" />
        <source>Input FS = 44100 Hz </source>
        <translation>Eingang FS = 44100 Hz </translation>
    </message>
    <message>
        <location line="+4" />
        <location line="+19" />
        <source>Output device</source>
        <translation>Ausgabegerät</translation>
    </message>
    <message>
        <location line="-13" />
        <source>Output FS = 44100 Hz </source>
        <translation>Ausgang FS = 44100 Hz </translation>
    </message>
    <message>
        <location line="+6" />
        <source>ASIO device</source>
        <translation>ASIO-Gerät</translation>
    </message>
    <message>
        <location line="+2" />
        <source>ASIO
Control Panel</source>
        <translation>ASIO
Systemsteuerung</translation>
    </message>
    <message>
        <location line="+3" />
        <source>audio input list</source>
        <translation>Liste der Audioeingänge</translation>
    </message>
    <message>
        <location line="+2" />
        <source>audio output list</source>
        <translation>Liste der Audioausgänge</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Input channel for mono stream:</source>
        <translation>Eingangskanal für Mono-Stream:</translation>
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
        <translation>Ausgangskanal:</translation>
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
        <translation>Öffnen</translation>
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
        <translation>Mikro auf Kopfhörer testen</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Projektname</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Automated Begin</source>
        <translation>Automatischer Anfang</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Automated End</source>
        <translation>Automatische Endung</translation>
    </message>
    <message>
        <location line="+54" />
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../media/choosename.cpp" line="+76" />
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <location line="+1" />
        <source>File Counter</source>
        <translation>Dateizähler</translation>
    </message>
    <message>
        <location line="+1" />
        <source>DateTime stamp</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Use Project Name</source>
        <translation>Projektname verwenden</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Use Station Name</source>
        <translation>Stationsname verwenden</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Use Caller Id</source>
        <translation>Anrufer-ID verwenden</translation>
    </message>
    <message>
        <location line="+46" />
        <source>Caller Id</source>
        <translation>Anrufer-ID</translation>
    </message>
</context>
<context>
    <name>choosestation</name>
    <message>
        <location filename="../../stations/choosestation.ui" line="+15" />
        <source>Select a station</source>
        <translation>Station wählen</translation>
    </message>
    <message>
        <location line="+15" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SIP number&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SIP-Nummer&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+12" />
        <location line="+3" />
        <source>new</source>
        <translation>neu</translation>
    </message>
    <message>
        <location line="+3" />
        <source>New...</source>
        <translation>Neu...</translation>
    </message>
    <message>
        <location line="+10" />
        <location filename="../../stations/choosestation_actions.cpp" line="+192" />
        <source>Edit</source>
        <translation>Bearbeiten</translation>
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
        <translation>löschen</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <location line="+50" />
        <location line="+3" />
        <source>clear</source>
        <translation>leeren</translation>
    </message>
    <message>
        <location line="+27" />
        <location line="+3" />
        <source>station list</source>
        <translation>Stationsliste</translation>
    </message>
    <message>
        <location line="+35" />
        <location filename="../../stations/choosestation_tree.cpp" line="+63" />
        <location line="+14" />
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../stations/choosestation_tree.cpp" line="-14" />
        <location line="+14" />
        <source>Last used</source>
        <translation>Zuletzt benutzt</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_actions.cpp" line="-43" />
        <source>Delete Station</source>
        <translation>Station löschen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Removing "%1",
Are you sure ?</source>
        <translation>„%1“ wird entfernt.
Sind Sie sicher?</translation>
    </message>
    <message>
        <location line="+46" />
        <location line="+23" />
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location line="-3" />
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_tree.cpp" line="-34" />
        <location line="+132" />
        <source>Unsupported codec</source>
        <translation>Codec nicht unterstützt</translation>
    </message>
    <message>
        <location line="-130" />
        <source>%1 cannot be sent by this build</source>
        <translation>%1 kann von dieser Version nicht gesendet werden</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_discovery.cpp" line="+136" />
        <location filename="../../stations/choosestation_download.cpp" line="+298" />
        <source>Filename error</source>
        <translation>Fehler im Dateinamen</translation>
    </message>
    <message>
        <location line="+1" />
        <location filename="../../stations/choosestation_download.cpp" line="+3" />
        <location filename="../../stations/phonebookstorage.cpp" line="+455" />
        <source>The file name "%1" can not be used for a phonebook.</source>
        <translation>Der Dateiname „%1“ kann nicht für ein Telefonbuch verwendet werden.</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_download.cpp" line="-162" />
        <source>Open error</source>
        <translation>Fehler beim Öffnen</translation>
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
        <translation>Download-Fehler</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_download.cpp" line="-187" />
        <source>Only http and https addresses can be loaded.</source>
        <translation>Nur http- und https-Adressen können geladen werden.</translation>
    </message>
    <message>
        <location line="+54" />
        <location line="+73" />
        <source>The answer is larger than %1 MiB.</source>
        <translation>Die Antwort ist größer als %1 MiB.</translation>
    </message>
    <message>
        <location line="-71" />
        <source>No answer for %1 seconds.</source>
        <translation>Seit %1 Sekunden keine Antwort.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The redirect could not be followed (at most %1 hops, http and https only).</source>
        <translation>Der Weiterleitung konnte nicht gefolgt werden (höchstens %1 Schritte, nur http und https).</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Phonebook URL</source>
        <translation>Telefonbuch-URL</translation>
    </message>
    <message>
        <location line="+58" />
        <source>Incorrect Phonebook type</source>
        <translation>Falscher Telefonbuchtyp</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Can not overwrite local phonebook.
Please rename it on your webserver.</source>
        <translation>Das lokale Telefonbuch kann nicht überschrieben werden.
Bitte benennen Sie es auf Ihrem Webserver um.</translation>
    </message>
    <message>
        <location line="+19" />
        <source>The answer holds no phonebook stations.</source>
        <translation>Die Antwort enthält keine Stationen eines Telefonbuchs.</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_links.cpp" line="+47" />
        <source>It is not a station link: station links begin with "vesk://".</source>
        <translation>Das ist kein Stationslink: Stationslinks beginnen mit „vesk://“.</translation>
    </message>
    <message>
        <location line="+29" />
        <source>It names protocol %1, which this program does not have.</source>
        <translation>Er nennt das Protokoll %1, das dieses Programm nicht kennt.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>It names codec %1, which this program does not offer.</source>
        <translation>Er nennt den Codec %1, den dieses Programm nicht anbietet.</translation>
    </message>
    <message>
        <location line="+20" />
        <source>It asks for the default account.</source>
        <translation>Er verlangt das Standardkonto.</translation>
    </message>
    <message>
        <location line="+22" />
        <source>It names no server, or one too long to keep.</source>
        <translation>Er nennt keinen Server oder einen, der zu lang zum Speichern ist.</translation>
    </message>
    <message>
        <location line="+25" />
        <source>The phonebooks are not loaded yet. Please try again in a moment.</source>
        <translation>Die Telefonbücher sind noch nicht geladen. Bitte versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>The "Web links" phonebook is full (%1 stations). Please remove stations from it first.</source>
        <translation>Das Telefonbuch „Web links“ ist voll (%1 Stationen). Bitte entfernen Sie zuerst Stationen daraus.</translation>
    </message>
    <message>
        <location filename="../../stations/phonebookstorage.cpp" line="-21" />
        <source>The program holds as many phonebooks and folders as it can (%1).</source>
        <translation>Das Programm hat bereits so viele Telefonbücher und Ordner, wie es fassen kann (%1).</translation>
    </message>
    <message>
        <location line="+4" />
        <source>This is a device, a pipe or a socket, not a file.</source>
        <translation>Dies ist ein Gerät, eine Pipe oder ein Socket, keine Datei.</translation>
    </message>
    <message>
        <location line="-224" />
        <location line="+246" />
        <source>The file holds no station this program can read.</source>
        <translation>Die Datei enthält keine Station, die dieses Programm lesen kann.</translation>
    </message>
    <message>
        <location line="-251" />
        <source>The local phonebook %1 held no station, so it starts again with the default stations.</source>
        <translation>Das lokale Telefonbuch %1 enthielt keine Station; es beginnt daher neu mit den Standardstationen.</translation>
    </message>
    <message>
        <location line="+14" />
        <source>The phonebook %1 could not be read, and it could not be kept aside.
%2
%3
It is left as it is, and changes to its stations are not stored.</source>
        <translation>Das Telefonbuch %1 konnte weder gelesen noch beiseitegelegt werden.
%2
%3
Es bleibt, wie es ist, und Änderungen an seinen Stationen werden nicht gespeichert.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The local phonebook %1 could not be read, so it starts again with the default stations. The file is kept as %2.
%3</source>
        <translation>Das lokale Telefonbuch %1 konnte nicht gelesen werden; es beginnt daher neu mit den Standardstationen. Die Datei wird als %2 aufbewahrt.
%3</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The "Web links" phonebook %1 could not be read, so it starts again without stations. The file is kept as %2.
%3</source>
        <translation>Das Telefonbuch „Web links“ %1 konnte nicht gelesen werden; es beginnt daher neu ohne Stationen. Die Datei wird als %2 aufbewahrt.
%3</translation>
    </message>
    <message>
        <location line="+157" />
        <source>It holds stations this program could not read, which writing it would lose.</source>
        <translation>Es enthält Stationen, die dieses Programm nicht lesen konnte und die beim Schreiben verloren gingen.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The phonebook %1 could not be written, so it keeps the stations it had.
%2</source>
        <translation>Das Telefonbuch %1 konnte nicht geschrieben werden; es behält daher die Stationen, die es hatte.
%2</translation>
    </message>
    <message>
        <location line="+79" />
        <source>Its copy in %1 could not be written.</source>
        <translation>Seine Kopie in %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+32" />
        <source>The phonebook %1 could not be removed.
%2</source>
        <translation>Das Telefonbuch %1 konnte nicht entfernt werden.
%2</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.cpp" line="+120" />
        <location filename="../../stations/phonebookstorage.cpp" line="-230" />
        <location line="+220" />
        <location line="+9" />
        <location line="+43" />
        <source>Phonebook</source>
        <translation>Telefonbuch</translation>
    </message>
    <message>
        <location line="+51" />
        <source>The phonebook "%1" holds the most stations it can (%2), so the station was not added. Please remove stations from it first.</source>
        <translation>Das Telefonbuch „%1“ enthält bereits so viele Stationen, wie es fassen kann (%2); die Station wurde daher nicht hinzugefügt. Bitte entfernen Sie zuerst Stationen daraus.</translation>
    </message>
</context>
<context>
    <name>choosevideoio</name>
    <message>
        <location filename="../../setup/choosevideoio.ui" line="+6" />
        <source>Choose Video</source>
        <translation>Video wählen</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Input Driver</source>
        <translation>Eingangstreiber</translation>
    </message>
    <message>
        <location line="+7" />
        <source>video input list</source>
        <translation>Liste der Videoeingänge</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../../setup/choosevideoio.cpp" line="+29" />
        <source>Input</source>
        <translation>Eingang</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <location line="+2" />
        <source>resolution selection</source>
        <translation>Auswahl der Auflösung</translation>
    </message>
    <message>
        <location line="+2" />
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <location line="+2" />
        <source>framerate selection</source>
        <translation>Auswahl der Bildrate</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Flip Vertical</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <location line="+0" />
        <source>If the picture is upside down</source>
        <translation>Falls das Bild auf dem Kopf steht</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Flip Horizontal</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Mirror for Front Cameras</source>
        <translation>Spiegeln für Frontkameras</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Output Driver</source>
        <translation>Ausgangstreiber</translation>
    </message>
    <message>
        <location line="+7" />
        <source>video output list</source>
        <translation>Liste der Videoausgänge</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../../setup/choosevideoio.cpp" line="+1" />
        <source>Output</source>
        <translation>Ausgang</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>fileview</name>
    <message>
        <location filename="../../media/fileview.cpp" line="+81" />
        <source>The file is being recorded.</source>
        <translation>Die Datei wird gerade aufgenommen.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>A name may not contain "/".</source>
        <translation>Ein Name darf kein „/“ enthalten.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>A file of that name exists already.</source>
        <translation>Eine Datei dieses Namens gibt es bereits.</translation>
    </message>
</context>
<context>
    <name>playeritem</name>
    <message>
        <location filename="../../media/playeritem.ui" line="+25" />
        <source>Some text</source>
        <translation>Beispieltext</translation>
    </message>
</context>
<context>
    <name>stationpincode</name>
    <message>
        <location filename="../../stations/stationpincode.ui" line="+15" />
        <source>Enter Code</source>
        <translation>Code eingeben</translation>
    </message>
    <message>
        <location line="+45" />
        <source>Station Name</source>
        <translation>Stationsname</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Enter today's password for the station:</source>
        <translation>Geben Sie das heutige Passwort für die Station ein:</translation>
    </message>
    <message>
        <location line="+34" />
        <location line="+3" />
        <source>pincode</source>
        <translation>PIN-Code</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>swupdate</name>
    <message>
        <location filename="../../setup/swupdate.ui" line="+6" />
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A newer version is available</source>
        <translation>Eine neuere Version ist verfügbar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>history list</source>
        <translation>Verlaufsliste</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Skip this version</source>
        <translation>Diese Version überspringen</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../setup/swupdate.cpp" line="+141" />
        <source>After downloading, just install the new version over the old one.</source>
        <translation>Installieren Sie die neue Version nach dem Herunterladen einfach über die alte.</translation>
    </message>
    <message>
        <location line="+29" />
        <source>A newer version of %1 is available: %2
Version history since your version %3:</source>
        <translation>Eine neuere Version von %1 ist verfügbar: %2
Versionsgeschichte seit Ihrer Version %3:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>A newer version of %1 is available: %2
%3
Version history since your version %4:</source>
        <translation>Eine neuere Version von %1 ist verfügbar: %2
%3
Versionsgeschichte seit Ihrer Version %4:</translation>
    </message>
</context>
<context>
    <name>uploadDIRA</name>
    <message>
        <location filename="../../upload/uploaddira.ui" line="+13" />
        <location line="+42" />
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <location line="-40" />
        <source>file name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <location line="+0" />
        <source>boxes</source>
        <translation>Boxen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>box title</source>
        <translation>Box-Titel</translation>
    </message>
    <message>
        <location line="+0" />
        <source>description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location line="+0" />
        <source>remarks</source>
        <translation>Bemerkungen</translation>
    </message>
    <message>
        <location line="+0" />
        <source>BWF file</source>
        <translation>BWF-Datei</translation>
    </message>
    <message>
        <location line="+0" />
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <location line="+0" />
        <source>audiocodec</source>
        <translation>Audiocodec</translation>
    </message>
    <message>
        <location line="+0" />
        <source>bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <location line="+13" />
        <source>History</source>
        <translation>Verlauf</translation>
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
        <translation>Upload-Datum</translation>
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
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location filename="../../upload/uploaddira.cpp" line="+74" />
        <location line="+20" />
        <location line="+169" />
        <source>Server address not valid</source>
        <translation>Serveradresse ungültig</translation>
    </message>
    <message>
        <location line="-147" />
        <source>Creating box...</source>
        <translation>Box wird angelegt...</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Send file metadata...</source>
        <translation>Dateimetadaten werden gesendet...</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Connecting</source>
        <translation>Verbinde</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Uploading</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <location line="+11" />
        <location line="+199" />
        <source>Error at uploading</source>
        <translation>Fehler beim Hochladen</translation>
    </message>
    <message>
        <location line="-177" />
        <source>Finishing upload...</source>
        <translation>Upload wird abgeschlossen...</translation>
    </message>
    <message>
        <location line="+29" />
        <location line="+43" />
        <source>No file to send</source>
        <translation>Keine Datei zum Senden</translation>
    </message>
    <message>
        <location line="-38" />
        <location line="+19" />
        <source>Can not create the file to transfer</source>
        <translation>Die zu übertragende Datei kann nicht erstellt werden</translation>
    </message>
    <message>
        <location line="-11" />
        <source>Creating the file: </source>
        <translation>Datei wird angelegt: </translation>
    </message>
    <message>
        <location line="+76" />
        <source>Error at upload:%1, status:%2</source>
        <translation>Fehler beim Hochladen: %1, Status: %2</translation>
    </message>
    <message>
        <location line="+39" />
        <source>Error at creating box</source>
        <translation>Fehler beim Anlegen der Box</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Error at post file metadata</source>
        <translation>Fehler beim Senden der Dateimetadaten</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Ready !</source>
        <translation>Bereit!</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Error at finishing box</source>
        <translation>Fehler beim Abschließen der Box</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Error at getting destinations:%1, status:%2</source>
        <translation>Fehler beim Abrufen der Ziele: %1, Status: %2</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Error at getting destinations: the service did not answer</source>
        <translation>Fehler beim Abrufen der Ziele: Der Dienst hat nicht geantwortet</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Error at getting destinations: %1</source>
        <translation>Fehler beim Abrufen der Ziele: %1</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Error at history:%1, status:%2</source>
        <translation>Fehler beim Verlauf: %1, Status: %2</translation>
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
        <translation>Senden</translation>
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
        <translation>Dateiname</translation>
    </message>
    <message>
        <location line="+7" />
        <source>RA-Zieltabelle</source>
        <translation>RA-Zieltabelle</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <location line="+391" />
        <location line="+3" />
        <source>zieltabelle</source>
        <translation>Zieltabelle</translation>
    </message>
    <message>
        <location line="-368" />
        <location line="+3" />
        <source>titel</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Rechteinhaber</source>
        <translation>Rechteinhaber</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>rechteinhaber</source>
        <translation>Rechteinhaber</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+3" />
        <source>beitragstyp</source>
        <translation>Beitragstyp</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+3" />
        <source>themenkennung</source>
        <translation>Themenkennung</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+3" />
        <source>quelle</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Where the material comes from, as the outside system knows it.</source>
        <translation>Woher das Material stammt, wie es das Fremdsystem kennt.</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+3" />
        <source>aufnahmeort</source>
        <translation>Aufnahmeort</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The place where the material was recorded.</source>
        <translation>Der Ort, an dem das Material aufgenommen wurde.</translation>
    </message>
    <message>
        <location line="-165" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;File name*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Dateiname*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+49" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Titel*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Titel*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+37" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Beitragstyp*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Beitragstyp*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+20" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Themenkennung*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Themenkennung*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+20" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Quelle*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Quelle*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+23" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aufnahmeort*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aufnahmeort*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Das kurze Formatkürzel des Fremdsystems, höchstens 8 Zeichen.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Sprache</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>sprache</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Ressort</source>
        <translation>Ressort</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>ressort</source>
        <translation>Ressort</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Bearbeiter</source>
        <translation>Bearbeiter</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>bearbeiter</source>
        <translation>Bearbeiter</translation>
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
        <translation>BWF-Datei</translation>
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
        <translation>Kommentar</translation>
    </message>
    <message>
        <location line="+10" />
        <location line="+3" />
        <source>kommentar</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Audiocodec</source>
        <translation>Audiocodec</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The audio format the file is converted to before it is sent.</source>
        <translation>Das Audioformat, in das die Datei vor dem Senden umgewandelt wird.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Bitrate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The bitrate of the converted file in bit/s.</source>
        <translation>Die Bitrate der umgewandelten Datei in Bit/s.</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Verteiler</source>
        <translation>Verteiler</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <location line="+22" />
        <location line="+3" />
        <source>verteiler</source>
        <translation>Verteiler</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Zieltabelle</source>
        <translation>Zieltabelle</translation>
    </message>
    <message>
        <location line="+41" />
        <source>History</source>
        <translation>Verlauf</translation>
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
        <translation>Zeit</translation>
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
        <translation>Fertig</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location filename="../../upload/uploadomt.cpp" line="-7" />
        <source>File loaded</source>
        <translation>Datei geladen</translation>
    </message>
    <message>
        <location line="+173" />
        <source>No file to send</source>
        <translation>Keine Datei zum Senden</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Not logged in</source>
        <translation>Nicht angemeldet</translation>
    </message>
    <message>
        <location line="+10" />
        <location line="+33" />
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <location line="-16" />
        <source>Creating the file: </source>
        <translation>Datei wird angelegt: </translation>
    </message>
    <message>
        <location line="+4" />
        <source>Can not create the file to transfer</source>
        <translation>Die zu übertragende Datei kann nicht erstellt werden</translation>
    </message>
    <message>
        <location line="+81" />
        <source>Logging in...</source>
        <translation>Anmeldung läuft...</translation>
    </message>
    <message>
        <location line="+44" />
        <source>Connecting</source>
        <translation>Verbinde</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Uploading</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <location line="+99" />
        <source>SSL certificate error:
</source>
        <translation>SSL-Zertifikatsfehler:
</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Can not log in</source>
        <translation>Anmeldung nicht möglich</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Logged in</source>
        <translation>Angemeldet</translation>
    </message>
    <message>
        <location line="+73" />
        <source>Can not get transaction ID</source>
        <translation>Transaktionskennung nicht erhalten</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Error at upload:%1, status:%2</source>
        <translation>Fehler beim Hochladen: %1, Status: %2</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Registering upload</source>
        <translation>Upload wird angemeldet</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Ready !</source>
        <translation>Bereit!</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Error at registering upload</source>
        <translation>Fehler beim Anmelden des Uploads</translation>
    </message>
    <message>
        <location line="+82" />
        <source>No permission for this table.&lt;br&gt;Please contact support.</source>
        <translation>Keine Berechtigung für diese Tabelle.&lt;br&gt;Bitte wenden Sie sich an den Support.</translation>
    </message>
</context>
<context>
    <name>xplatform</name>
    <message>
        <location filename="../../control/xplatform.cpp" line="+112" />
        <location line="+19" />
        <source>Incoming call from:
</source>
        <translation>Eingehender Anruf von:
</translation>
    </message>
</context>
</TS>