<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CLiveLib</name>
    <message>
        <location filename="../../control/clivefiles.cpp" line="185" />
        <source>The recording could not keep up with the audio: %1 ms were lost.</source>
        <translation>Die Aufnahme kam mit dem Audio nicht mit: %1 ms gingen verloren.</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="190" />
        <source>The recording could not be written completely to %1.</source>
        <translation>Die Aufnahme konnte nicht vollständig nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="229" />
        <source>Mic off</source>
        <translation>Mikro aus</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="317" />
        <source>You can not call yourself</source>
        <translation>Sie können sich nicht selbst anrufen</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="319" />
        <source>No Codec format set.
It's set at "Follow Caller"</source>
        <translation>Kein Codec-Format gesetzt.
Es steht auf "Follow Caller"</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="561" />
        <source>no size info</source>
        <translation>keine Größenangabe</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="565" />
        <source>Free</source>
        <translation>Frei</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="574" />
        <source>Remaining</source>
        <translation>Verbleibend</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="602" />
        <source>Disk space reached lower limit of %1m</source>
        <translation>Speicherplatz hat die Untergrenze von %1m erreicht</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="613" />
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="884" />
        <source>Mixed mono/stereo</source>
        <translation>Mono/Stereo gemischt</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="885" />
        <source>Playlist contains mono and stereo files. Do you want to render to a mono or stereo file ?</source>
        <translation>Die Wiedergabeliste enthält Mono- und Stereodateien. Soll eine Mono- oder eine Stereodatei erzeugt werden?</translation>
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
        <translation>Audio-Eingang kann nicht gestartet werden. Vielleicht belegt?
Bitte auch Abtastrate und Anschlüsse prüfen.
Eingang: %1</translation>
    </message>
    <message>
        <location filename="../../control/clivelib.cpp" line="497" />
        <source>Can not start audio Output. Maybe busy?
Please check also the sample-rate or connections.
Output: %2</source>
        <translation>Audio-Ausgang kann nicht gestartet werden. Vielleicht belegt?
Bitte auch Abtastrate und Anschlüsse prüfen.
Ausgang: %2</translation>
    </message>
    <message>
        <location filename="../../control/clivelib.cpp" line="500" />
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
        <location filename="../../control/clivelib_connect.cpp" line="83" />
        <source>A connection is being set up. Please wait.</source>
        <translation>Eine Verbindung wird aufgebaut. Bitte warten.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="110" />
        <source>The codec of station %1 is not supported by this version.
Please choose another codec for this station.</source>
        <translation>Der Codec der Station %1 wird von dieser Version nicht unterstützt.
Bitte wählen Sie einen anderen Codec für diese Station.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="119" />
        <source>SRT connections are not available in this version.
Station: %1</source>
        <translation>SRT-Verbindungen sind in dieser Version nicht verfügbar.
Station: %1</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="157" />
        <location filename="../../control/clivelib_connect.cpp" line="178" />
        <source>Can not find server: </source>
        <translation>Server nicht gefunden: </translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="159" />
        <source>No free local port for the connection.</source>
        <translation>Kein freier lokaler Port für die Verbindung.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="172" />
        <source>&lt;p&gt;The server address &lt;b&gt;%1&lt;/b&gt; names only a port.&lt;/p&gt;&lt;p&gt;Listening as an RTP server is not available in this version.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Serveradresse &lt;b&gt;%1&lt;/b&gt; nennt nur einen Port.&lt;/p&gt;&lt;p&gt;Das Warten als RTP-Server ist in dieser Version nicht verfügbar.&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="189" />
        <source>Can not find any free server
Please try again later?</source>
        <translation>Kein freier Server gefunden
Bitte später erneut versuchen.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="213" />
        <source>No free local port for the connection (ports %1 to %2 are taken).</source>
        <translation>Kein freier lokaler Port für die Verbindung (Ports %1 bis %2 sind belegt).</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="224" />
        <location filename="../../control/clivelib_connect.cpp" line="277" />
        <source>No free local port for the connection from port %1 on.</source>
        <translation>Kein freier lokaler Port für die Verbindung ab Port %1.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="237" />
        <source>Can not join multicast group </source>
        <translation>Multicast-Gruppe kann nicht beigetreten werden: </translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="546" />
        <source>The %1 encoder can not be opened: %2.
Please choose another codec for station %3.</source>
        <translation>Der %1-Encoder kann nicht geöffnet werden: %2.
Bitte wählen Sie für Station %3 einen anderen Codec.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="557" />
        <source>Codec busy.</source>
        <translation>Codec belegt.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="558" />
        <source>Codec refused.</source>
        <translation>Codec abgelehnt.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="559" />
        <source>No response from server: </source>
        <translation>Keine Antwort vom Server: </translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="560" />
        <source>Can not Register to SIP server.
Username or password wrong ?</source>
        <translation>Anmeldung am SIP-Server nicht möglich.
Benutzername oder Passwort falsch?</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="561" />
        <source>No answer.</source>
        <translation>Keine Antwort.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="562" />
        <location filename="../../control/clivelib_connect.cpp" line="577" />
        <source>Connect error: </source>
        <translation>Verbindungsfehler: </translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="567" />
        <source>The codec of %1 can not be streamed to a streaming server.
Please choose MP2 or AAC (LC, HE or HEv2) for this station.</source>
        <translation>Der Codec von %1 kann nicht an einen Streaming-Server gesendet werden.
Bitte wählen Sie MP2 oder AAC (LC, HE oder HEv2) für diese Station.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="571" />
        <source>Unsupported settings.</source>
        <translation>Nicht unterstützte Einstellungen.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="572" />
        <source>Error in metadata.</source>
        <translation>Fehler in den Metadaten.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="573" />
        <source>Not enough memory.</source>
        <translation>Nicht genug Speicher.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="575" />
        <source>Can not logon to: </source>
        <translation>Anmeldung nicht möglich bei: </translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="575" />
        <source>
Error nr:</source>
        <translation>
Fehlernr.:</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="576" />
        <source>Wrong parameter in server settings.</source>
        <translation>Falscher Parameter in den Servereinstellungen.</translation>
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
        <translation>Datei zum Abspielen öffnen...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="19" />
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="22" />
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="26" />
        <source>Choose file to record to...</source>
        <translation>Aufnahmedatei wählen...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="27" />
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="30" />
        <source>Select a station...</source>
        <translation>Station wählen...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="31" />
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="34" />
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="39" />
        <source>From a file</source>
        <translation>Aus einer Datei</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="42" />
        <source>From a URL</source>
        <translation>Von einer URL</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="45" />
        <source>Select audio I/O...</source>
        <translation>Audio-Ein-/Ausgabe wählen...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="46" />
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="49" />
        <source>Add Station...</source>
        <translation>Station hinzufügen...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="52" />
        <source>Options...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="53" />
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="57" />
        <source>Audio Editor</source>
        <translation>Audio-Editor</translation>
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
        <translation>verfügbar</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="75" />
        <source>away</source>
        <translation>abwesend</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="79" />
        <source>on the phone</source>
        <translation>am Telefon</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="83" />
        <source>busy</source>
        <translation>beschäftigt</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="87" />
        <source>offline</source>
        <translation>offline</translation>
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
        <translation>Dateiübertragung</translation>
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
        <translation>Video wählen ...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="99" />
        <source>Select video</source>
        <translation>Video wählen</translation>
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
        <translation>Beitragsübertragung</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="108" />
        <source>Invite guest...</source>
        <translation>Gast einladen...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="109" />
        <source>Invite guest via email</source>
        <translation>Gast per E-Mail einladen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="112" />
        <source>Mixing console...</source>
        <translation>Mischpult...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="113" />
        <source>Open Mixing console</source>
        <translation>Mischpult öffnen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="116" />
        <source>Guest list</source>
        <translation>Gästeliste</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="119" />
        <source>Logging</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="122" />
        <source>Manage ...</source>
        <translation>Verwalten ...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="123" />
        <source>Open Vantos Manager </source>
        <translation>Vantos Manager öffnen </translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="126" />
        <source>Answering Machine</source>
        <translation>Anrufbeantworter</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="127" />
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="130" />
        <source>Sound file Player</source>
        <translation>Audiodatei-Player</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="131" />
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="134" />
        <source>Keyboard shortcuts ...</source>
        <translation>Tastenkürzel ...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="135" />
        <source>Edit keyboard shortcuts</source>
        <translation>Tastenkürzel bearbeiten</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="280" />
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="280" />
        <source>Add Phonebook</source>
        <translation>Telefonbuch hinzufügen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="281" />
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="281" />
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="282" />
        <source>Presence</source>
        <translation>Präsenz</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="282" />
        <source>Host</source>
        <translation>Gastgeber</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="480" />
        <source>Load PhoneBook</source>
        <translation>Telefonbuch laden</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="480" />
        <source>Phone book loaded succesfully</source>
        <translation>Telefonbuch erfolgreich geladen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="556" />
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="557" />
        <source>Cannot find %1 Translation Resource</source>
        <translation>Übersetzung für %1 nicht gefunden</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="637" />
        <source>Added to station list:
</source>
        <translation>Zur Stationsliste hinzugefügt:
</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="664" />
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="665" />
        <source>Due to current system policies,&lt;br&gt;a recording can not be created at this location:&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Please choose a different recording location in Options</source>
        <translation>Wegen der aktuellen Systemrichtlinien&lt;br&gt;kann an diesem Ort keine Aufnahme angelegt werden:&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Bitte wählen Sie in den Einstellungen einen anderen Aufnahmeort</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_chooser.cpp" line="65" />
        <source>Add phonebook from a file</source>
        <translation>Telefonbuch aus einer Datei hinzufügen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_chooser.cpp" line="66" />
        <source>csv Files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../control/clivelib.cpp" line="103" />
        <source>No station is selected.
Please choose a station first.</source>
        <translation>Keine Station gewählt.
Bitte wählen Sie zuerst eine Station.</translation>
    </message>
</context>
<context>
    <name>Redial</name>
    <message>
        <location filename="../../app/redial.ui" line="12" />
        <source>Redial</source>
        <translation>Wahlwiederholung</translation>
    </message>
    <message>
        <location filename="../../app/redial.ui" line="28" />
        <source>Redialing in xxx seconds...</source>
        <translation>Neuer Anruf in xxx Sekunden...</translation>
    </message>
    <message>
        <location filename="../../app/redial.cpp" line="9" />
        <source>Redial now</source>
        <translation>Jetzt neu wählen</translation>
    </message>
    <message>
        <location filename="../../app/redial.cpp" line="33" />
        <source>Number of tries left : %1
Calling:%2</source>
        <translation>Verbleibende Versuche: %1
Anruf an:%2</translation>
    </message>
    <message>
        <location filename="../../app/redial.cpp" line="41" />
        <source>Redialing in %1 seconds...</source>
        <translation>Neuer Anruf in %1 Sekunden...</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <location filename="../../app/about.ui" line="9" />
        <source>About Info</source>
        <translation>Info</translation>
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
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../../app/about.cpp" line="29" />
        <source>VESK Kordanel Build %1</source>
        <translation>VESK Kordanel Build %1</translation>
    </message>
    <message>
        <location filename="../../app/about.cpp" line="31" />
        <source>VESK Kordanel V %1</source>
        <translation>VESK Kordanel V %1</translation>
    </message>
    <message>
        <location filename="../../app/about.cpp" line="32" />
        <source>&amp;copy; Quarnell &amp;middot; built with Qt %1</source>
        <translation>&amp;copy; Quarnell &amp;middot; erstellt mit Qt %1</translation>
    </message>
</context>
<context>
    <name>asktocall</name>
    <message>
        <location filename="../../app/asktocall.ui" line="9" />
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location filename="../../app/asktocall.ui" line="21" />
        <source>TextLabel</source>
        <translation>Text</translation>
    </message>
    <message>
        <location filename="../../app/asktocall.ui" line="42" />
        <source>Call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <location filename="../../app/asktocall.ui" line="55" />
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>callwarning</name>
    <message>
        <location filename="../../app/callwarning.ui" line="9" />
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location filename="../../app/callwarning.ui" line="21" />
        <source>TextLabel</source>
        <translation>Text</translation>
    </message>
    <message>
        <location filename="../../app/callwarning.ui" line="42" />
        <source>Pickup call</source>
        <translation>Anruf annehmen</translation>
    </message>
    <message>
        <location filename="../../app/callwarning.ui" line="55" />
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <location filename="../../app/callwarning.ui" line="65" />
        <source>Reject</source>
        <translation>Ablehnen</translation>
    </message>
</context>
<context>
    <name>choosestation</name>
    <message>
        <location filename="../../stations/choosestation.ui" line="15" />
        <source>Select a station</source>
        <translation>Station wählen</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="30" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SIP number&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SIP-Nummer&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="42" />
        <location filename="../../stations/choosestation.ui" line="45" />
        <source>new</source>
        <translation>neu</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="48" />
        <source>New..</source>
        <translation>Neu..</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="58" />
        <location filename="../../stations/choosestation_actions.cpp" line="186" />
        <source>Edit</source>
        <translation>Bearbeiten</translation>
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
        <translation>löschen</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="81" />
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="98" />
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="148" />
        <location filename="../../stations/choosestation.ui" line="151" />
        <source>clear</source>
        <translation>leeren</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="178" />
        <location filename="../../stations/choosestation.ui" line="181" />
        <source>station list</source>
        <translation>Stationsliste</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="216" />
        <location filename="../../stations/choosestation_tree.cpp" line="54" />
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="218" />
        <location filename="../../stations/choosestation_tree.cpp" line="54" />
        <source>Last used</source>
        <translation>Zuletzt benutzt</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="236" />
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_actions.cpp" line="143" />
        <source>Delete Station</source>
        <translation>Station löschen</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_actions.cpp" line="144" />
        <source>Removing "%1",
Are you sure ?</source>
        <translation>„%1“ wird entfernt,
Sind Sie sicher?</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_actions.cpp" line="190" />
        <location filename="../../stations/choosestation_actions.cpp" line="212" />
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_actions.cpp" line="209" />
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_tree.cpp" line="114" />
        <source>Unsupported codec</source>
        <translation>Codec nicht unterstützt</translation>
    </message>
</context>
<context>
    <name>xplatform</name>
    <message>
        <location filename="../../control/xplatform.cpp" line="124" />
        <source>Incoming call from:
</source>
        <translation>Eingehender Anruf von:
</translation>
    </message>
</context>
</TS>