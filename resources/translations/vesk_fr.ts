<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CLiveLib</name>
    <message>
        <location filename="../../control/clivefiles.cpp" line="185" />
        <source>The recording could not keep up with the audio: %1 ms were lost.</source>
        <translation>L'enregistrement n'a pas suivi l'audio : %1 ms ont été perdues.</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="190" />
        <source>The recording could not be written completely to %1.</source>
        <translation>L'enregistrement n'a pas pu être écrit entièrement dans %1.</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="229" />
        <source>Mic off</source>
        <translation>Micro coupé</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="317" />
        <source>You can not call yourself</source>
        <translation>Vous ne pouvez pas vous appeler vous-même</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="319" />
        <source>No Codec format set.
It's set at "Follow Caller"</source>
        <translation>Aucun format de codec défini.
Il est réglé sur « Follow Caller »</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="561" />
        <source>no size info</source>
        <translation>taille inconnue</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="565" />
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="574" />
        <source>Remaining</source>
        <translation>Restant</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="602" />
        <source>Disk space reached lower limit of %1m</source>
        <translation>L'espace disque a atteint la limite basse de %1m</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="613" />
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="884" />
        <source>Mixed mono/stereo</source>
        <translation>Mono/stéréo mélangés</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="885" />
        <source>Playlist contains mono and stereo files. Do you want to render to a mono or stereo file ?</source>
        <translation>La liste contient des fichiers mono et stéréo. Voulez-vous produire un fichier mono ou stéréo ?</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="886" />
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="887" />
        <source>Stereo</source>
        <translation>Stéréo</translation>
    </message>
    <message>
        <location filename="../../control/clivelib.cpp" line="494" />
        <source>Can not start audio Input. Maybe busy?
Please check also the sample-rate or connections.
Input: %1</source>
        <translation>Impossible de démarrer l'entrée audio. Occupée ?
Vérifiez aussi la fréquence d'échantillonnage et les connexions.
Entrée : %1</translation>
    </message>
    <message>
        <location filename="../../control/clivelib.cpp" line="497" />
        <source>Can not start audio Output. Maybe busy?
Please check also the sample-rate or connections.
Output: %2</source>
        <translation>Impossible de démarrer la sortie audio. Occupée ?
Vérifiez aussi la fréquence d'échantillonnage et les connexions.
Sortie : %2</translation>
    </message>
    <message>
        <location filename="../../control/clivelib.cpp" line="500" />
        <source>Can not start audio I/O.
Please check the sample-rate or connections.
Input: %1
Output: %2</source>
        <translation>Impossible de démarrer les E/S audio.
Vérifiez la fréquence d'échantillonnage et les connexions.
Entrée : %1
Sortie : %2</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="83" />
        <source>A connection is being set up. Please wait.</source>
        <translation>Une connexion est en cours d'établissement. Veuillez patienter.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="110" />
        <source>The codec of station %1 is not supported by this version.
Please choose another codec for this station.</source>
        <translation>Le codec de la station %1 n'est pas pris en charge par cette version.
Veuillez choisir un autre codec pour cette station.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="119" />
        <source>SRT connections are not available in this version.
Station: %1</source>
        <translation>Les connexions SRT ne sont pas disponibles dans cette version.
Station : %1</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="157" />
        <location filename="../../control/clivelib_connect.cpp" line="178" />
        <source>Can not find server: </source>
        <translation>Serveur introuvable : </translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="159" />
        <source>No free local port for the connection.</source>
        <translation>Aucun port local libre pour la connexion.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="172" />
        <source>&lt;p&gt;The server address &lt;b&gt;%1&lt;/b&gt; names only a port.&lt;/p&gt;&lt;p&gt;Listening as an RTP server is not available in this version.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L'adresse du serveur &lt;b&gt;%1&lt;/b&gt; ne donne qu'un port.&lt;/p&gt;&lt;p&gt;L'écoute en tant que serveur RTP n'est pas disponible dans cette version.&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="189" />
        <source>Can not find any free server
Please try again later?</source>
        <translation>Aucun serveur libre trouvé
Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="213" />
        <source>No free local port for the connection (ports %1 to %2 are taken).</source>
        <translation>Aucun port local libre pour la connexion (les ports %1 à %2 sont pris).</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="224" />
        <location filename="../../control/clivelib_connect.cpp" line="277" />
        <source>No free local port for the connection from port %1 on.</source>
        <translation>Aucun port local libre pour la connexion à partir du port %1.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="237" />
        <source>Can not join multicast group </source>
        <translation>Impossible de rejoindre le groupe multicast </translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="546" />
        <source>The %1 encoder can not be opened: %2.
Please choose another codec for station %3.</source>
        <translation>Impossible d'ouvrir l'encodeur %1 : %2.
Veuillez choisir un autre codec pour la station %3.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="557" />
        <source>Codec busy.</source>
        <translation>Codec occupé.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="558" />
        <source>Codec refused.</source>
        <translation>Codec refusé.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="559" />
        <source>No response from server: </source>
        <translation>Pas de réponse du serveur : </translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="560" />
        <source>Can not Register to SIP server.
Username or password wrong ?</source>
        <translation>Impossible de s'enregistrer sur le serveur SIP.
Nom d'utilisateur ou mot de passe erroné ?</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="561" />
        <source>No answer.</source>
        <translation>Pas de réponse.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="562" />
        <location filename="../../control/clivelib_connect.cpp" line="577" />
        <source>Connect error: </source>
        <translation>Erreur de connexion : </translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="567" />
        <source>The codec of %1 can not be streamed to a streaming server.
Please choose MP2 or AAC (LC, HE or HEv2) for this station.</source>
        <translation>Le codec de %1 ne peut pas être diffusé vers un serveur de streaming.
Veuillez choisir MP2 ou AAC (LC, HE ou HEv2) pour cette station.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="571" />
        <source>Unsupported settings.</source>
        <translation>Réglages non pris en charge.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="572" />
        <source>Error in metadata.</source>
        <translation>Erreur dans les métadonnées.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="573" />
        <source>Not enough memory.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="575" />
        <source>Can not logon to: </source>
        <translation>Connexion impossible à : </translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="575" />
        <source>
Error nr:</source>
        <translation>
Erreur n° :</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="576" />
        <source>Wrong parameter in server settings.</source>
        <translation>Paramètre erroné dans les réglages du serveur.</translation>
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
        <translation>Ouvrir un fichier à lire...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="19" />
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="22" />
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="26" />
        <source>Choose file to record to...</source>
        <translation>Choisir le fichier d'enregistrement...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="27" />
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="30" />
        <source>Select a station...</source>
        <translation>Choisir une station...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="31" />
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="34" />
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="39" />
        <source>From a file</source>
        <translation>Depuis un fichier</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="42" />
        <source>From a URL</source>
        <translation>Depuis une URL</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="45" />
        <source>Select audio I/O...</source>
        <translation>Choisir les E/S audio...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="46" />
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="49" />
        <source>Add Station...</source>
        <translation>Ajouter une station...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="52" />
        <source>Options...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="53" />
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="57" />
        <source>Audio Editor</source>
        <translation>Éditeur audio</translation>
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
        <translation>disponible</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="75" />
        <source>away</source>
        <translation>absent</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="79" />
        <source>on the phone</source>
        <translation>au téléphone</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="83" />
        <source>busy</source>
        <translation>occupé</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="87" />
        <source>offline</source>
        <translation>hors ligne</translation>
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
        <translation>Transfert de fichiers</translation>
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
        <translation>Choisir la vidéo ...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="99" />
        <source>Select video</source>
        <translation>Choisir la vidéo</translation>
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
        <translation>Transfert de sujets</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="108" />
        <source>Invite guest...</source>
        <translation>Inviter un invité...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="109" />
        <source>Invite guest via email</source>
        <translation>Inviter un invité par courriel</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="112" />
        <source>Mixing console...</source>
        <translation>Console de mixage...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="113" />
        <source>Open Mixing console</source>
        <translation>Ouvrir la console de mixage</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="116" />
        <source>Guest list</source>
        <translation>Liste des invités</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="119" />
        <source>Logging</source>
        <translation>Journal</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="122" />
        <source>Manage ...</source>
        <translation>Gérer ...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="123" />
        <source>Open Vantos Manager </source>
        <translation>Ouvrir Vantos Manager </translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="126" />
        <source>Answering Machine</source>
        <translation>Répondeur</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="127" />
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="130" />
        <source>Sound file Player</source>
        <translation>Lecteur de fichiers son</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="131" />
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="134" />
        <source>Keyboard shortcuts ...</source>
        <translation>Raccourcis clavier ...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="135" />
        <source>Edit keyboard shortcuts</source>
        <translation>Modifier les raccourcis clavier</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="280" />
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="280" />
        <source>Add Phonebook</source>
        <translation>Ajouter un annuaire</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="281" />
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="281" />
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="282" />
        <source>Presence</source>
        <translation>Présence</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="282" />
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="480" />
        <source>Load PhoneBook</source>
        <translation>Charger l'annuaire</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="480" />
        <source>Phone book loaded succesfully</source>
        <translation>Annuaire chargé avec succès</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="556" />
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="557" />
        <source>Cannot find %1 Translation Resource</source>
        <translation>Traduction %1 introuvable</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="637" />
        <source>Added to station list:
</source>
        <translation>Ajoutée à la liste des stations :
</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="664" />
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="665" />
        <source>Due to current system policies,&lt;br&gt;a recording can not be created at this location:&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Please choose a different recording location in Options</source>
        <translation>En raison des règles actuelles du système,&lt;br&gt;aucun enregistrement ne peut être créé à cet emplacement :&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Veuillez choisir un autre emplacement d'enregistrement dans les Options</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_chooser.cpp" line="65" />
        <source>Add phonebook from a file</source>
        <translation>Ajouter un annuaire depuis un fichier</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_chooser.cpp" line="66" />
        <source>csv Files (*.csv)</source>
        <translation>Fichiers csv (*.csv)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../control/clivelib.cpp" line="103" />
        <source>No station is selected.
Please choose a station first.</source>
        <translation>Aucune station n'est choisie.
Veuillez d'abord choisir une station.</translation>
    </message>
</context>
<context>
    <name>Redial</name>
    <message>
        <location filename="../../app/redial.ui" line="12" />
        <source>Redial</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <location filename="../../app/redial.ui" line="28" />
        <source>Redialing in xxx seconds...</source>
        <translation>Rappel dans xxx secondes...</translation>
    </message>
    <message>
        <location filename="../../app/redial.cpp" line="9" />
        <source>Redial now</source>
        <translation>Rappeler maintenant</translation>
    </message>
    <message>
        <location filename="../../app/redial.cpp" line="33" />
        <source>Number of tries left : %1
Calling:%2</source>
        <translation>Tentatives restantes : %1
Appel de :%2</translation>
    </message>
    <message>
        <location filename="../../app/redial.cpp" line="41" />
        <source>Redialing in %1 seconds...</source>
        <translation>Rappel dans %1 secondes...</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <location filename="../../app/about.ui" line="9" />
        <source>About Info</source>
        <translation>À propos</translation>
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
        <translation>Fermer</translation>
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
        <translation>&amp;copy; Quarnell &amp;middot; conçu avec Qt %1</translation>
    </message>
</context>
<context>
    <name>asktocall</name>
    <message>
        <location filename="../../app/asktocall.ui" line="9" />
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <location filename="../../app/asktocall.ui" line="21" />
        <source>TextLabel</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location filename="../../app/asktocall.ui" line="42" />
        <source>Call</source>
        <translation>Appeler</translation>
    </message>
    <message>
        <location filename="../../app/asktocall.ui" line="55" />
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>callwarning</name>
    <message>
        <location filename="../../app/callwarning.ui" line="9" />
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <location filename="../../app/callwarning.ui" line="21" />
        <source>TextLabel</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location filename="../../app/callwarning.ui" line="42" />
        <source>Pickup call</source>
        <translation>Décrocher</translation>
    </message>
    <message>
        <location filename="../../app/callwarning.ui" line="55" />
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <location filename="../../app/callwarning.ui" line="65" />
        <source>Reject</source>
        <translation>Refuser</translation>
    </message>
</context>
<context>
    <name>choosestation</name>
    <message>
        <location filename="../../stations/choosestation.ui" line="15" />
        <source>Select a station</source>
        <translation>Choisir une station</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="30" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SIP number&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Numéro SIP&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="42" />
        <location filename="../../stations/choosestation.ui" line="45" />
        <source>new</source>
        <translation>nouvelle</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="48" />
        <source>New..</source>
        <translation>Nouvelle..</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="58" />
        <location filename="../../stations/choosestation_actions.cpp" line="186" />
        <source>Edit</source>
        <translation>Modifier</translation>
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
        <translation>supprimer</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="81" />
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="98" />
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="148" />
        <location filename="../../stations/choosestation.ui" line="151" />
        <source>clear</source>
        <translation>effacer</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="178" />
        <location filename="../../stations/choosestation.ui" line="181" />
        <source>station list</source>
        <translation>liste des stations</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="216" />
        <location filename="../../stations/choosestation_tree.cpp" line="54" />
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="218" />
        <location filename="../../stations/choosestation_tree.cpp" line="54" />
        <source>Last used</source>
        <translation>Dernière utilisation</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="236" />
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_actions.cpp" line="143" />
        <source>Delete Station</source>
        <translation>Supprimer la station</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_actions.cpp" line="144" />
        <source>Removing "%1",
Are you sure ?</source>
        <translation>Suppression de « %1 »,
Êtes-vous sûr ?</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_actions.cpp" line="190" />
        <location filename="../../stations/choosestation_actions.cpp" line="212" />
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_actions.cpp" line="209" />
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_tree.cpp" line="114" />
        <source>Unsupported codec</source>
        <translation>Codec non pris en charge</translation>
    </message>
</context>
<context>
    <name>xplatform</name>
    <message>
        <location filename="../../control/xplatform.cpp" line="124" />
        <source>Incoming call from:
</source>
        <translation>Appel entrant de :
</translation>
    </message>
</context>
</TS>