<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CLiveLib</name>
    <message>
        <location filename="../../control/clivefiles.cpp" line="185" />
        <source>The recording could not keep up with the audio: %1 ms were lost.</source>
        <translation>De opname kon het geluid niet bijhouden: %1 ms ging verloren.</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="190" />
        <source>The recording could not be written completely to %1.</source>
        <translation>De opname kon niet volledig naar %1 worden geschreven.</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="229" />
        <source>Mic off</source>
        <translation>Microfoon uit</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="317" />
        <source>You can not call yourself</source>
        <translation>U kunt uzelf niet bellen</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="319" />
        <source>No Codec format set.
It's set at "Follow Caller"</source>
        <translation>Geen codec-formaat ingesteld.
Het staat op "Follow Caller"</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="561" />
        <source>no size info</source>
        <translation>geen grootte bekend</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="565" />
        <source>Free</source>
        <translation>Vrij</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="574" />
        <source>Remaining</source>
        <translation>Resterend</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="602" />
        <source>Disk space reached lower limit of %1m</source>
        <translation>Schijfruimte heeft de ondergrens van %1m bereikt</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="613" />
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="884" />
        <source>Mixed mono/stereo</source>
        <translation>Mono/stereo gemengd</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="885" />
        <source>Playlist contains mono and stereo files. Do you want to render to a mono or stereo file ?</source>
        <translation>De afspeellijst bevat mono- en stereobestanden. Wilt u een mono- of stereobestand maken?</translation>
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
        <translation>Audio-ingang kan niet starten. Misschien bezet?
Controleer ook de samplefrequentie en de aansluitingen.
Ingang: %1</translation>
    </message>
    <message>
        <location filename="../../control/clivelib.cpp" line="497" />
        <source>Can not start audio Output. Maybe busy?
Please check also the sample-rate or connections.
Output: %2</source>
        <translation>Audio-uitgang kan niet starten. Misschien bezet?
Controleer ook de samplefrequentie en de aansluitingen.
Uitgang: %2</translation>
    </message>
    <message>
        <location filename="../../control/clivelib.cpp" line="500" />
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
        <location filename="../../control/clivelib_connect.cpp" line="83" />
        <source>A connection is being set up. Please wait.</source>
        <translation>Er wordt een verbinding opgezet. Even geduld.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="110" />
        <source>The codec of station %1 is not supported by this version.
Please choose another codec for this station.</source>
        <translation>De codec van station %1 wordt door deze versie niet ondersteund.
Kies een andere codec voor dit station.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="119" />
        <source>SRT connections are not available in this version.
Station: %1</source>
        <translation>SRT-verbindingen zijn in deze versie niet beschikbaar.
Station: %1</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="157" />
        <location filename="../../control/clivelib_connect.cpp" line="178" />
        <source>Can not find server: </source>
        <translation>Server niet gevonden: </translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="159" />
        <source>No free local port for the connection.</source>
        <translation>Geen vrije lokale poort voor de verbinding.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="172" />
        <source>&lt;p&gt;The server address &lt;b&gt;%1&lt;/b&gt; names only a port.&lt;/p&gt;&lt;p&gt;Listening as an RTP server is not available in this version.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Het serveradres &lt;b&gt;%1&lt;/b&gt; noemt alleen een poort.&lt;/p&gt;&lt;p&gt;Luisteren als RTP-server is in deze versie niet beschikbaar.&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="189" />
        <source>Can not find any free server
Please try again later?</source>
        <translation>Geen vrije server gevonden
Probeer het later opnieuw.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="213" />
        <source>No free local port for the connection (ports %1 to %2 are taken).</source>
        <translation>Geen vrije lokale poort voor de verbinding (poorten %1 tot %2 zijn bezet).</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="224" />
        <location filename="../../control/clivelib_connect.cpp" line="277" />
        <source>No free local port for the connection from port %1 on.</source>
        <translation>Geen vrije lokale poort voor de verbinding vanaf poort %1.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="237" />
        <source>Can not join multicast group </source>
        <translation>Kan niet deelnemen aan multicastgroep </translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="546" />
        <source>The %1 encoder can not be opened: %2.
Please choose another codec for station %3.</source>
        <translation>De %1-encoder kan niet worden geopend: %2.
Kies een andere codec voor station %3.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="557" />
        <source>Codec busy.</source>
        <translation>Codec bezet.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="558" />
        <source>Codec refused.</source>
        <translation>Codec geweigerd.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="559" />
        <source>No response from server: </source>
        <translation>Geen antwoord van server: </translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="560" />
        <source>Can not Register to SIP server.
Username or password wrong ?</source>
        <translation>Registreren bij de SIP-server lukt niet.
Gebruikersnaam of wachtwoord onjuist?</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="561" />
        <source>No answer.</source>
        <translation>Geen antwoord.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="562" />
        <location filename="../../control/clivelib_connect.cpp" line="577" />
        <source>Connect error: </source>
        <translation>Verbindingsfout: </translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="567" />
        <source>The codec of %1 can not be streamed to a streaming server.
Please choose MP2 or AAC (LC, HE or HEv2) for this station.</source>
        <translation>De codec van %1 kan niet naar een streamingserver worden gestuurd.
Kies MP2 of AAC (LC, HE of HEv2) voor dit station.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="571" />
        <source>Unsupported settings.</source>
        <translation>Niet-ondersteunde instellingen.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="572" />
        <source>Error in metadata.</source>
        <translation>Fout in de metadata.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="573" />
        <source>Not enough memory.</source>
        <translation>Onvoldoende geheugen.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="575" />
        <source>Can not logon to: </source>
        <translation>Aanmelden mislukt bij: </translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="575" />
        <source>
Error nr:</source>
        <translation>
Foutnr.:</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="576" />
        <source>Wrong parameter in server settings.</source>
        <translation>Onjuiste parameter in de serverinstellingen.</translation>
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
        <translation>Bestand openen om af te spelen...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="19" />
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="22" />
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="26" />
        <source>Choose file to record to...</source>
        <translation>Opnamebestand kiezen...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="27" />
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="30" />
        <source>Select a station...</source>
        <translation>Station kiezen...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="31" />
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="34" />
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="39" />
        <source>From a file</source>
        <translation>Uit een bestand</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="42" />
        <source>From a URL</source>
        <translation>Van een URL</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="45" />
        <source>Select audio I/O...</source>
        <translation>Audio-in/uitvoer kiezen...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="46" />
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="49" />
        <source>Add Station...</source>
        <translation>Station toevoegen...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="52" />
        <source>Options...</source>
        <translation>Opties...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="53" />
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="57" />
        <source>Audio Editor</source>
        <translation>Audio-editor</translation>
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
        <translation>beschikbaar</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="75" />
        <source>away</source>
        <translation>afwezig</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="79" />
        <source>on the phone</source>
        <translation>aan de telefoon</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="83" />
        <source>busy</source>
        <translation>bezet</translation>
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
        <translation>Bestandsoverdracht</translation>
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
        <translation>Video kiezen ...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="99" />
        <source>Select video</source>
        <translation>Video kiezen</translation>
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
        <translation>Reportage-overdracht</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="108" />
        <source>Invite guest...</source>
        <translation>Gast uitnodigen...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="109" />
        <source>Invite guest via email</source>
        <translation>Gast uitnodigen per e-mail</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="112" />
        <source>Mixing console...</source>
        <translation>Mengpaneel...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="113" />
        <source>Open Mixing console</source>
        <translation>Mengpaneel openen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="116" />
        <source>Guest list</source>
        <translation>Gastenlijst</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="119" />
        <source>Logging</source>
        <translation>Logboek</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="122" />
        <source>Manage ...</source>
        <translation>Beheren ...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="123" />
        <source>Open Vantos Manager </source>
        <translation>Vantos Manager openen </translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="126" />
        <source>Answering Machine</source>
        <translation>Antwoordapparaat</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="127" />
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="130" />
        <source>Sound file Player</source>
        <translation>Geluidsbestandspeler</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="131" />
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="134" />
        <source>Keyboard shortcuts ...</source>
        <translation>Sneltoetsen ...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="135" />
        <source>Edit keyboard shortcuts</source>
        <translation>Sneltoetsen bewerken</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="280" />
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="280" />
        <source>Add Phonebook</source>
        <translation>Telefoonboek toevoegen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="281" />
        <source>Tools</source>
        <translation>Extra</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="281" />
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="282" />
        <source>Presence</source>
        <translation>Aanwezigheid</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="282" />
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="480" />
        <source>Load PhoneBook</source>
        <translation>Telefoonboek laden</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="480" />
        <source>Phone book loaded succesfully</source>
        <translation>Telefoonboek geladen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="556" />
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="557" />
        <source>Cannot find %1 Translation Resource</source>
        <translation>Vertaling voor %1 niet gevonden</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="637" />
        <source>Added to station list:
</source>
        <translation>Toegevoegd aan de stationslijst:
</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="664" />
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="665" />
        <source>Due to current system policies,&lt;br&gt;a recording can not be created at this location:&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Please choose a different recording location in Options</source>
        <translation>Door het huidige systeembeleid&lt;br&gt;kan op deze locatie geen opname worden gemaakt:&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Kies in Opties een andere opnamelocatie</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_chooser.cpp" line="65" />
        <source>Add phonebook from a file</source>
        <translation>Telefoonboek uit een bestand toevoegen</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_chooser.cpp" line="66" />
        <source>csv Files (*.csv)</source>
        <translation>csv-bestanden (*.csv)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../control/clivelib.cpp" line="103" />
        <source>No station is selected.
Please choose a station first.</source>
        <translation>Er is geen station gekozen.
Kies eerst een station.</translation>
    </message>
</context>
<context>
    <name>Redial</name>
    <message>
        <location filename="../../app/redial.ui" line="12" />
        <source>Redial</source>
        <translation>Opnieuw bellen</translation>
    </message>
    <message>
        <location filename="../../app/redial.ui" line="28" />
        <source>Redialing in xxx seconds...</source>
        <translation>Opnieuw bellen over xxx seconden...</translation>
    </message>
    <message>
        <location filename="../../app/redial.cpp" line="9" />
        <source>Redial now</source>
        <translation>Nu opnieuw bellen</translation>
    </message>
    <message>
        <location filename="../../app/redial.cpp" line="33" />
        <source>Number of tries left : %1
Calling:%2</source>
        <translation>Resterende pogingen: %1
Bellen naar:%2</translation>
    </message>
    <message>
        <location filename="../../app/redial.cpp" line="41" />
        <source>Redialing in %1 seconds...</source>
        <translation>Opnieuw bellen over %1 seconden...</translation>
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
        <translation>Sluiten</translation>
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
        <translation>&amp;copy; Quarnell &amp;middot; gebouwd met Qt %1</translation>
    </message>
</context>
<context>
    <name>asktocall</name>
    <message>
        <location filename="../../app/asktocall.ui" line="9" />
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <location filename="../../app/asktocall.ui" line="21" />
        <source>TextLabel</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <location filename="../../app/asktocall.ui" line="42" />
        <source>Call</source>
        <translation>Bellen</translation>
    </message>
    <message>
        <location filename="../../app/asktocall.ui" line="55" />
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
</context>
<context>
    <name>callwarning</name>
    <message>
        <location filename="../../app/callwarning.ui" line="9" />
        <source>Dialog</source>
        <translation>Dialoog</translation>
    </message>
    <message>
        <location filename="../../app/callwarning.ui" line="21" />
        <source>TextLabel</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <location filename="../../app/callwarning.ui" line="42" />
        <source>Pickup call</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <location filename="../../app/callwarning.ui" line="55" />
        <source>Ignore</source>
        <translation>Negeren</translation>
    </message>
    <message>
        <location filename="../../app/callwarning.ui" line="65" />
        <source>Reject</source>
        <translation>Weigeren</translation>
    </message>
</context>
<context>
    <name>choosestation</name>
    <message>
        <location filename="../../stations/choosestation.ui" line="15" />
        <source>Select a station</source>
        <translation>Station kiezen</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="30" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SIP number&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SIP-nummer&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="42" />
        <location filename="../../stations/choosestation.ui" line="45" />
        <source>new</source>
        <translation>nieuw</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="48" />
        <source>New..</source>
        <translation>Nieuw..</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="58" />
        <location filename="../../stations/choosestation_actions.cpp" line="186" />
        <source>Edit</source>
        <translation>Bewerken</translation>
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
        <translation>verwijderen</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="81" />
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="98" />
        <source>Sort</source>
        <translation>Sorteren</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="148" />
        <location filename="../../stations/choosestation.ui" line="151" />
        <source>clear</source>
        <translation>wissen</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="178" />
        <location filename="../../stations/choosestation.ui" line="181" />
        <source>station list</source>
        <translation>stationslijst</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="216" />
        <location filename="../../stations/choosestation_tree.cpp" line="54" />
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="218" />
        <location filename="../../stations/choosestation_tree.cpp" line="54" />
        <source>Last used</source>
        <translation>Laatst gebruikt</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="236" />
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_actions.cpp" line="143" />
        <source>Delete Station</source>
        <translation>Station verwijderen</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_actions.cpp" line="144" />
        <source>Removing "%1",
Are you sure ?</source>
        <translation>"%1" wordt verwijderd,
Weet u het zeker?</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_actions.cpp" line="190" />
        <location filename="../../stations/choosestation_actions.cpp" line="212" />
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_actions.cpp" line="209" />
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_tree.cpp" line="114" />
        <source>Unsupported codec</source>
        <translation>Codec niet ondersteund</translation>
    </message>
</context>
<context>
    <name>xplatform</name>
    <message>
        <location filename="../../control/xplatform.cpp" line="124" />
        <source>Incoming call from:
</source>
        <translation>Inkomende oproep van:
</translation>
    </message>
</context>
</TS>