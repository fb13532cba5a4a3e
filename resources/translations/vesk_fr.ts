<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CLiveLib</name>
    <message>
        <location filename="../../control/clivefiles.cpp" line="+232" />
        <source>The recording could not keep up with the audio: %1 ms were lost.</source>
        <translation>L'enregistrement n'a pas suivi l'audio : %1 ms ont été perdues.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>The recording could not be written completely to %1.</source>
        <translation>L'enregistrement n'a pas pu être écrit entièrement dans %1.</translation>
    </message>
    <message>
        <location line="+39" />
        <source>Mic off</source>
        <translation>Micro coupé</translation>
    </message>
    <message>
        <location line="+94" />
        <source>You can not call yourself</source>
        <translation>Vous ne pouvez pas vous appeler vous-même</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../control/clivelib_tick.cpp" line="+467" />
        <source>No Codec format set.
It's set at "Follow Caller"</source>
        <translation>Aucun format de codec défini.
Il est réglé sur « Suivre l'appelant ».</translation>
    </message>
    <message>
        <location line="+94" />
        <source>Nothing was recorded: Record was stopped before any audio arrived.</source>
        <translation>Rien n'a été enregistré : l'enregistrement a été arrêté avant l'arrivée du son.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Nothing was recorded: the microphone was off while Record was on, and a recording takes audio only while the microphone is on.</source>
        <translation>Rien n'a été enregistré : le micro était coupé pendant que l'enregistrement était activé, et un enregistrement ne prend du son que lorsque le micro est allumé.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The empty recording %1 was removed.</source>
        <translation>L'enregistrement vide %1 a été supprimé.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The empty recordings %1 and %2 were removed.</source>
        <translation>Les enregistrements vides %1 et %2 ont été supprimés.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Nothing of the return audio was recorded: none reached the recording while Record was on.</source>
        <translation>Rien du son de retour n'a été enregistré : aucun n'est parvenu à l'enregistrement pendant que l'enregistrement était activé.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The empty recording %1 was removed; %2 keeps the sent audio.</source>
        <translation>L'enregistrement vide %1 a été supprimé ; %2 garde le son envoyé.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Nothing of the sent audio was recorded: none reached the recording while Record was on.</source>
        <translation>Rien du son envoyé n'a été enregistré : aucun n'est parvenu à l'enregistrement pendant que l'enregistrement était activé.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The empty recording %1 was removed; %2 keeps the return audio.</source>
        <translation>L'enregistrement vide %1 a été supprimé ; %2 garde le son de retour.</translation>
    </message>
    <message>
        <location line="+158" />
        <source>Record is on, but nothing is recorded while the microphone is off.
The recording begins when the microphone is switched on.</source>
        <translation>L'enregistrement est activé, mais rien n'est enregistré tant que le micro est coupé.
L'enregistrement commence quand le micro est allumé.</translation>
    </message>
    <message>
        <location line="+62" />
        <source>no size info</source>
        <translation>taille inconnue</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Remaining</source>
        <translation>Restant</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Disk space reached lower limit of %1m</source>
        <translation>L'espace disque a atteint la limite basse de %1m</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location line="+161" />
        <source>The part of it to play lies past the end of the file.</source>
        <translation>La partie à lire se trouve après la fin du fichier.</translation>
    </message>
    <message>
        <location line="+19" />
        <source>No file to play is chosen.
Please choose a file to play first.</source>
        <translation>Aucun fichier à lire n'est choisi.
Veuillez d'abord choisir un fichier à lire.</translation>
    </message>
    <message>
        <location line="+69" />
        <source>The clip could not be started.</source>
        <translation>Le clip n'a pas pu démarrer.</translation>
    </message>
    <message>
        <location line="+24" />
        <source>The clip could not be started: the sound could not be set up for the chosen station.
Please check its channels and sample rate.</source>
        <translation>Le clip n'a pas pu démarrer : le son n'a pas pu être configuré pour la station choisie.
Veuillez vérifier ses canaux et sa fréquence d'échantillonnage.</translation>
    </message>
    <message>
        <location line="-114" />
        <source>It holds no audio this program can play.</source>
        <translation>Il ne contient aucun son que ce programme peut lire.</translation>
    </message>
    <message>
        <location line="+219" />
        <source>Another file is being imported. Import this one when it is done.</source>
        <translation>Un autre fichier est en cours d'importation. Importez celui-ci quand il sera terminé.</translation>
    </message>
    <message>
        <location line="+24" />
        <source>The WAV file holds audio this program cannot play (channels: %1, bits: %2, rate: %3 Hz, format: %4).</source>
        <translation>Le fichier WAV contient un son que ce programme ne peut pas lire (canaux : %1, bits : %2, fréquence : %3 Hz, format : %4).</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+44" />
        <source>The file holds no audio this program can import.</source>
        <translation>Le fichier ne contient aucun son que ce programme puisse importer.</translation>
    </message>
    <message>
        <location line="-42" />
        <source>The WAV file is not finished: its header does not agree with its length.</source>
        <translation>Le fichier WAV n'est pas terminé : son en-tête ne correspond pas à sa longueur.</translation>
    </message>
    <message>
        <location line="+28" />
        <location line="+15" />
        <source>The recording folder %1 cannot be written: %2</source>
        <translation>Impossible d'écrire dans le dossier d'enregistrement %1 : %2</translation>
    </message>
    <message>
        <location line="-4" />
        <source>The file cannot be read.</source>
        <translation>Le fichier ne peut pas être lu.</translation>
    </message>
    <message>
        <location line="+67" />
        <source>Mixed mono/stereo</source>
        <translation>Mono/stéréo mélangés</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Playlist contains mono and stereo files. Do you want to render to a mono or stereo file ?</source>
        <translation>La liste contient des fichiers mono et stéréo. Voulez-vous produire un fichier mono ou stéréo ?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stereo</source>
        <translation>Stéréo</translation>
    </message>
    <message>
        <location filename="../../control/clivelib.cpp" line="+530" />
        <source>Can not start audio Input. Maybe busy?
Please check also the sample-rate or connections.
Input: %1</source>
        <translation>Impossible de démarrer l'entrée audio. Occupée ?
Vérifiez aussi la fréquence d'échantillonnage et les connexions.
Entrée : %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Can not start audio Output. Maybe busy?
Please check also the sample-rate or connections.
Output: %2</source>
        <translation>Impossible de démarrer la sortie audio. Occupée ?
Vérifiez aussi la fréquence d'échantillonnage et les connexions.
Sortie : %2</translation>
    </message>
    <message>
        <location line="+3" />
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
        <location line="+127" />
        <source>The clip was stopped: the sound could not be set up for the chosen station.
Please check its channels and sample rate.</source>
        <translation>Le clip a été arrêté : le son n'a pas pu être configuré pour la station choisie.
Veuillez vérifier ses canaux et sa fréquence d'échantillonnage.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="+85" />
        <source>A connection is being set up. Please wait.</source>
        <translation>Une connexion est en cours d'établissement. Veuillez patienter.</translation>
    </message>
    <message>
        <location line="+30" />
        <source>The codec of station %1 is not supported by this version.
Please choose another codec for this station.</source>
        <translation>Le codec de la station %1 n'est pas pris en charge par cette version.
Veuillez choisir un autre codec pour cette station.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>SRT connections are not available in this version.
Station: %1</source>
        <translation>Les connexions SRT ne sont pas disponibles dans cette version.
Station : %1</translation>
    </message>
    <message>
        <location line="+44" />
        <location line="+27" />
        <source>Can not find server: </source>
        <translation>Serveur introuvable : </translation>
    </message>
    <message>
        <location line="-25" />
        <source>No free local port for the connection.</source>
        <translation>Aucun port local libre pour la connexion.</translation>
    </message>
    <message>
        <location line="+13" />
        <source>&lt;p&gt;The server address &lt;b&gt;%1&lt;/b&gt; names only a port.&lt;/p&gt;&lt;p&gt;Listening as an RTP server is not available in this version.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L'adresse du serveur &lt;b&gt;%1&lt;/b&gt; ne donne qu'un port.&lt;/p&gt;&lt;p&gt;L'écoute en tant que serveur RTP n'est pas disponible dans cette version.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+23" />
        <source>Can not find any free server
Please try again later?</source>
        <translation>Aucun serveur libre trouvé
Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <location line="+24" />
        <source>No free local port for the connection (ports %1 to %2 are taken).</source>
        <translation>Aucun port local libre pour la connexion (les ports %1 à %2 sont pris).</translation>
    </message>
    <message>
        <location line="+11" />
        <location line="+53" />
        <source>No free local port for the connection from port %1 on.</source>
        <translation>Aucun port local libre pour la connexion à partir du port %1.</translation>
    </message>
    <message>
        <location line="-40" />
        <source>Can not join multicast group </source>
        <translation>Impossible de rejoindre le groupe multicast </translation>
    </message>
    <message>
        <location line="+327" />
        <source>The %1 encoder can not be opened: %2.
Please choose another codec for station %3.</source>
        <translation>Impossible d'ouvrir l'encodeur %1 : %2.
Veuillez choisir un autre codec pour la station %3.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Codec busy.</source>
        <translation>Codec occupé.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Codec refused.</source>
        <translation>Codec refusé.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No response from server: </source>
        <translation>Pas de réponse du serveur : </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Can not Register to SIP server.
Username or password wrong ?</source>
        <translation>Impossible de s'enregistrer sur le serveur SIP.
Nom d'utilisateur ou mot de passe erroné ?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No answer.</source>
        <translation>Pas de réponse.</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+17" />
        <source>Connect error: </source>
        <translation>Erreur de connexion : </translation>
    </message>
    <message>
        <location line="-12" />
        <source>The codec of %1 can not be streamed to a streaming server.
Please choose one of these codecs for this station: %2</source>
        <translation>Le codec de %1 ne peut pas être diffusé vers un serveur de streaming.
Veuillez choisir l'un de ces codecs pour cette station : %2</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Unsupported settings.</source>
        <translation>Réglages non pris en charge.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Error in metadata.</source>
        <translation>Erreur dans les métadonnées.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Not enough memory.</source>
        <translation>Mémoire insuffisante.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Can not logon to: </source>
        <translation>Connexion impossible à : </translation>
    </message>
    <message>
        <location line="+0" />
        <source>
Error nr:</source>
        <translation>
Erreur n° :</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Wrong parameter in server settings.</source>
        <translation>Paramètre erroné dans les réglages du serveur.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_tick.cpp" line="-344" />
        <source>Sending %2: the caller's %1 can not be sent.</source>
        <translation>Envoi en %2 : le %1 de l'appelant ne peut pas être envoyé.</translation>
    </message>
    <message>
        <location line="+316" />
        <source>On hold: %1 has put the call on hold.</source>
        <translation>En attente : %1 a mis l'appel en attente.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Listening only: %1 takes no audio from here.</source>
        <translation>Écoute seule : %1 ne reçoit pas de son d'ici.</translation>
    </message>
    <message>
        <location line="+16" />
        <source>A call from %1 was refused: it offers only %2, which this version can not send.</source>
        <translation>Un appel de %1 a été refusé : il ne propose que %2, que cette version ne peut pas envoyer.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>A call from %1 was refused: it offers no audio this version can use.</source>
        <translation>Un appel de %1 a été refusé : il ne propose aucun audio utilisable par cette version.</translation>
    </message>
    <message>
        <location line="-6" />
        <source>A call from %1 was refused: its offer has more than %2 media lines, more than this version can answer.</source>
        <translation>Un appel de %1 a été refusé : son offre compte plus de %2 lignes de média, plus que cette version ne peut en répondre.</translation>
    </message>
</context>
<context>
    <name>ChooseURL</name>
    <message>
        <location filename="../../stations/chooseurl.ui" line="+9" />
        <source>Add phonebook from a URL</source>
        <translation>Ajouter un annuaire depuis une URL</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ConfigSource</name>
    <message>
        <location filename="../../settings/configsource.cpp" line="+84" />
        <location line="+77" />
        <source>The configuration is larger than %1 KiB.</source>
        <translation>La configuration dépasse %1 Kio.</translation>
    </message>
    <message>
        <location line="-71" />
        <source>The configuration is not valid UTF-8 text.</source>
        <translation>La configuration n'est pas un texte UTF-8 valide.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>The configuration is not valid JSON (%1 at byte %2).</source>
        <translation>La configuration n'est pas du JSON valide (%1 à l'octet %2).</translation>
    </message>
    <message>
        <location line="+6" />
        <source>The configuration is not one JSON object.</source>
        <translation>La configuration n'est pas un objet JSON unique.</translation>
    </message>
    <message>
        <location line="+25" />
        <source>"Options/ConfigURL" is neither an https address nor a file.</source>
        <translation>"Options/ConfigURL" n'est ni une adresse https ni un fichier.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>The file %1 can not be read.</source>
        <translation>Le fichier %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <location line="+30" />
        <source>the server answered %1</source>
        <translation>le serveur a répondu %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>no answer, or a redirect that does not stay on https</source>
        <translation>pas de réponse, ou une redirection qui ne reste pas en https</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The configuration could not be fetched (%1).</source>
        <translation>La configuration n'a pas pu être récupérée (%1).</translation>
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
        <translation>Terminé</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../media/edit.cpp" line="-5" />
        <location filename="../../media/edit_files.cpp" line="+410" />
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../media/edit.cpp" line="+3" />
        <location filename="../../media/edit_render.cpp" line="+364" />
        <source>Create playlist</source>
        <translation>Créer une liste de lecture</translation>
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
        <translation>Partager</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Render...</source>
        <translation>Effectuer le rendu...</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../media/edit.cpp" line="-8" />
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+0" />
        <source>delete</source>
        <translation>supprimer</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../media/edit.cpp" line="-11" />
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../media/edit.cpp" line="-10" />
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../media/edit.cpp" line="+2" />
        <source>Publish</source>
        <translation>Publier</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../media/edit.cpp" line="-1" />
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+1" />
        <source>file list</source>
        <translation>liste des fichiers</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Adjust level in dB</source>
        <translation>Régler le niveau en dB</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&lt;a href="level=0"&gt;Level&lt;/a&gt;&lt;br&gt;0 dB</source>
        <translation>&lt;a href="level=0"&gt;Niveau&lt;/a&gt;&lt;br&gt;0 dB</translation>
    </message>
    <message>
        <location line="+7" />
        <source>zoom less</source>
        <translation>zoom arrière</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditZoomOut);</source>
        <translation>image: url(:/EditZoomOut);</translation>
    </message>
    <message>
        <location line="+10" />
        <source>zoom more</source>
        <translation>zoom avant</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditZoomIn);</source>
        <translation>image: url(:/EditZoomIn);</translation>
    </message>
    <message>
        <location line="+12" />
        <source>rewind</source>
        <translation>retour rapide</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditRew);</source>
        <translation>image: url(:/EditRew);</translation>
    </message>
    <message>
        <location line="+2" />
        <source>stop</source>
        <translation>arrêt</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditStop);</source>
        <translation>image: url(:/EditStop);</translation>
    </message>
    <message>
        <location line="+2" />
        <source>play</source>
        <translation>lecture</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditPlay);</source>
        <translation>image: url(:/EditPlay);</translation>
    </message>
    <message>
        <location line="+2" />
        <source>fast forward</source>
        <translation>avance rapide</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditFFwd);</source>
        <translation>image: url(:/EditFFwd);</translation>
    </message>
    <message>
        <location line="+2" />
        <source>previous</source>
        <translation>précédent</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditPrevious);</source>
        <translation>image: url(:/EditPrevious);</translation>
    </message>
    <message>
        <location line="+2" />
        <source>kick back</source>
        <translation>petit saut arrière</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditKickBack);</source>
        <translation>image: url(:/EditKickBack);</translation>
    </message>
    <message>
        <location line="+2" />
        <source>set start</source>
        <translation>définir le début</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditSetStart);</source>
        <translation>image: url(:/EditSetStart);</translation>
    </message>
    <message>
        <location line="+2" />
        <source>set end</source>
        <translation>définir la fin</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditSetEnd);</source>
        <translation>image: url(:/EditSetEnd);</translation>
    </message>
    <message>
        <location line="+2" />
        <source>kick forward</source>
        <translation>petit saut avant</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditKickFwd);</source>
        <translation>image: url(:/EditKickFwd);</translation>
    </message>
    <message>
        <location line="+2" />
        <source>next</source>
        <translation>suivant</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditNext);</source>
        <translation>image: url(:/EditNext);</translation>
    </message>
    <message>
        <location filename="../../media/edit.cpp" line="+7" />
        <source>Open ...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Save as...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Delete file</source>
        <translation>Supprimer le fichier</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fade In</source>
        <translation>Fondu d'entrée</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fade Out</source>
        <translation>Fondu de sortie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Crop</source>
        <translation>Rogner</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+173" />
        <location line="+8" />
        <source>Revert</source>
        <translation>Revenir</translation>
    </message>
    <message>
        <location line="-181" />
        <source>to original file</source>
        <translation>au fichier d'origine</translation>
    </message>
    <message>
        <location line="+1" />
        <location filename="../../media/edit_render.cpp" line="-142" />
        <source>Render</source>
        <translation>Effectuer le rendu</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Daveve</source>
        <translation>Daveve</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Undo (%1)</source>
        <translation>Annuler (%1)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Redo (%1)</source>
        <translation>Rétablir (%1)</translation>
    </message>
    <message>
        <location line="+129" />
        <source>The edited file keeps its edits and their history.</source>
        <translation>Le fichier modifié garde ses modifications et leur historique.</translation>
    </message>
    <message numerus="yes">
        <location line="+10" />
        <source>Revert to the original file?
The %n edit(s) made since the file was opened will be lost; Undo can not bring them back.</source>
        <translation>
            <numerusform>Revenir au fichier d'origine ?
%n modification faite depuis l'ouverture du fichier sera perdue ; Annuler ne pourra pas la rétablir.</numerusform>
            <numerusform>Revenir au fichier d'origine ?
Les %n modifications faites depuis l'ouverture du fichier seront perdues ; Annuler ne pourra pas les rétablir.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../media/edit_delete.cpp" line="-191" />
        <location line="+21" />
        <source>Restore edited file</source>
        <translation>Restaurer le fichier modifié</translation>
    </message>
    <message>
        <location line="-41" />
        <source>The editor was not closed while it edited
%1
Restore the file as it was before those edits ?</source>
        <translation>L'éditeur n'a pas été fermé pendant qu'il modifiait
%1
Restaurer le fichier tel qu'il était avant ces modifications ?</translation>
    </message>
    <message>
        <location filename="../../media/edit.cpp" line="-15" />
        <location filename="../../media/edit_delete.cpp" line="+42" />
        <location filename="../../media/edit_files.cpp" line="+195" />
        <location filename="../../media/edit_render.cpp" line="-57" />
        <source>%1 could not be written.
%2</source>
        <translation>Impossible d'écrire %1.
%2</translation>
    </message>
    <message>
        <location filename="../../media/edit_delete.cpp" line="-46" />
        <source>The editor was not closed while it edited
%1
The file was changed on %2, after its copy was kept: restoring the copy loses that later work, and Undo can not bring it back.
Restore the file as it was before those edits ?</source>
        <translation>L'éditeur n'a pas été fermé pendant qu'il modifiait
%1
Le fichier a été modifié le %2, après la conservation de sa copie : restaurer la copie fait perdre ce travail ultérieur, et Annuler ne pourra pas le rétablir.
Restaurer le fichier tel qu'il était avant ces modifications ?</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Copy %1 of the %2 copies kept of this file, the newest first: it holds the file as it was before the edits of %3. The copy restored last is the one the file keeps.</source>
        <translation>Copie %1 des %2 copies conservées de ce fichier, la plus récente d'abord : elle contient le fichier tel qu'il était avant les modifications du %3. La copie restaurée en dernier est celle que le fichier garde.</translation>
    </message>
    <message>
        <location line="+172" />
        <source>This file is referred to by 1 other file.
Delete both files ?</source>
        <translation>1 autre fichier fait référence à ce fichier.
Supprimer les deux fichiers ?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This file is referred to by %1 other files.
Delete all files ?</source>
        <translation>%1 autres fichiers font référence à ce fichier.
Supprimer tous les fichiers ?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>File referral</source>
        <translation>Référence de fichier</translation>
    </message>
    <message>
        <location filename="../../media/edit_files.cpp" line="-257" />
        <location line="+3" />
        <source>New Name</source>
        <translation>Nouveau nom</translation>
    </message>
    <message>
        <location line="-2" />
        <source>Rename the playlist item</source>
        <translation>Renommer l'élément de la liste de lecture</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Rename the file</source>
        <translation>Renommer le fichier</translation>
    </message>
    <message>
        <location line="+59" />
        <source>%1 could not be renamed to %2.
%3</source>
        <translation>%1 n'a pas pu être renommé en %2.
%3</translation>
    </message>
    <message>
        <location line="+162" />
        <location filename="../../media/edit_render.cpp" line="+36" />
        <location line="+27" />
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Create a new playlist starting with </source>
        <translation>Créer une nouvelle liste de lecture commençant par </translation>
    </message>
    <message>
        <location line="+30" />
        <source>Playlist not saved</source>
        <translation>Liste de lecture non enregistrée</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The editor keeps the change; the next change of the playlist that can be written saves it too.</source>
        <translation>L'éditeur garde la modification ; la prochaine modification de la liste qui pourra être écrite l'enregistrera aussi.</translation>
    </message>
    <message>
        <location filename="../../media/edit_import.cpp" line="+18" />
        <source>Import file</source>
        <translation>Importer un fichier</translation>
    </message>
    <message>
        <location line="+1" />
        <source>All supported files (*.wav *.mp2 *.mp3 *.mus *.bwf *.lpl);;Audio files (*.wav *.mp2 *.mp3 *.mus *.bwf);;Playlist (*.lpl)</source>
        <translation>Tous les fichiers pris en charge (*.wav *.mp2 *.mp3 *.mus *.bwf *.lpl);;Fichiers audio (*.wav *.mp2 *.mp3 *.mus *.bwf);;Liste de lecture (*.lpl)</translation>
    </message>
    <message>
        <location filename="../../media/edit_ops.cpp" line="+188" />
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This file is being recorded. It can be edited when the recording has ended.</source>
        <translation>Ce fichier est en cours d'enregistrement. Il pourra être modifié à la fin de l'enregistrement.</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Not enough disk space</source>
        <translation>Espace disque insuffisant</translation>
    </message>
    <message>
        <location line="+1" />
        <source>There is not enough free disk space for this edit. The file was not changed.</source>
        <translation>L'espace disque libre est insuffisant pour cette modification. Le fichier n'a pas été modifié.</translation>
    </message>
    <message>
        <location line="+280" />
        <source>Adjust level
%1 dB</source>
        <translation>Régler le niveau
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
        <translation>Action requise</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You have not applied the level-change yet</source>
        <translation>Vous n'avez pas encore appliqué le changement de niveau</translation>
    </message>
    <message>
        <location filename="../../media/edit_render.cpp" line="-69" />
        <source>The audio could not be read or converted.</source>
        <translation>L'audio n'a pas pu être lu ou converti.</translation>
    </message>
    <message>
        <location line="+29" />
        <location line="+61" />
        <source>File exists</source>
        <translation>Le fichier existe</translation>
    </message>
    <message>
        <location line="-60" />
        <source>Use </source>
        <translation>Utiliser </translation>
    </message>
    <message>
        <location line="+0" />
        <source> instead ?</source>
        <translation> à la place ?</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Save the selected area to a new uncompressed wave file.</source>
        <translation>Enregistrer la zone sélectionnée dans un nouveau fichier WAV non compressé.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Save the whole playlist to a new uncompressed wave file.</source>
        <translation>Enregistrer toute la liste de lecture dans un nouveau fichier WAV non compressé.</translation>
    </message>
    <message>
        <location line="+29" />
        <source>Save the edited file to new file.</source>
        <translation>Enregistrer le fichier modifié dans un nouveau fichier.</translation>
    </message>
    <message>
        <location line="+20" />
        <source>File Exists, Overwrite ?</source>
        <translation>Le fichier existe, l'écraser ?</translation>
    </message>
    <message>
        <location line="+34" />
        <source>%1 was not saved: the edited file could not be returned to its original.</source>
        <translation>%1 n'a pas été enregistré : le fichier modifié n'a pas pu revenir à son original.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 was saved, but the edited file could not be returned to its original.</source>
        <translation>%1 a été enregistré, mais le fichier modifié n'a pas pu revenir à son original.</translation>
    </message>
    <message>
        <location line="-42" />
        <location line="+22" />
        <location line="+6" />
        <location line="+15" />
        <source>File error</source>
        <translation>Erreur de fichier</translation>
    </message>
    <message>
        <location line="-21" />
        <source>A recording is being written into this file.</source>
        <translation>Un enregistrement est en cours d'écriture dans ce fichier.</translation>
    </message>
    <message>
        <location filename="../../media/edit.cpp" line="-53" />
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <location line="+12" />
        <location filename="../../media/edit_render.cpp" line="-22" />
        <source>%1 could not be read.
%2</source>
        <translation>Impossible de lire %1.
%2</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+26" />
        <source>The copy kept in the editor's work folder %1 could not be read.
%2</source>
        <translation>Impossible de lire la copie conservée dans le dossier de travail de l'éditeur %1.
%2</translation>
    </message>
    <message>
        <location line="-21" />
        <location filename="../../media/edit_delete.cpp" line="+28" />
        <source>The editor's work folder %1 could not be written.
%2</source>
        <translation>Impossible d'écrire dans le dossier de travail de l'éditeur %1.
%2</translation>
    </message>
</context>
<context>
    <name>HandedArgument</name>
    <message>
        <location filename="../../app/handedargument.cpp" line="+58" />
        <source>The file was named relative to a folder that no longer exists.</source>
        <translation>Le fichier a été désigné par rapport à un dossier qui n'existe plus.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The file was named relative to a folder whose path cannot be read.</source>
        <translation>Le fichier a été désigné par rapport à un dossier dont le chemin ne peut pas être lu.</translation>
    </message>
</context>
<context>
    <name>ImportFile</name>
    <message>
        <location filename="../../media/importfile.ui" line="+9" />
        <location filename="../../media/importfile.cpp" line="+57" />
        <source>Audio file import</source>
        <translation>Importation de fichier audio</translation>
    </message>
    <message>
        <location line="+22" />
        <source>What do you want to do ?</source>
        <translation>Que voulez-vous faire ?</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Import to Recordings</source>
        <translation>Importer dans les enregistrements</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Import for FT</source>
        <translation>Importer pour FT</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../media/importfile.cpp" line="+0" />
        <source>File import</source>
        <translation>Importation de fichier</translation>
    </message>
    <message>
        <location line="+63" />
        <source>The file could not be imported:</source>
        <translation>Le fichier n'a pas pu être importé :</translation>
    </message>
</context>
<context>
    <name>KeyCommands</name>
    <message>
        <location filename="../../app/keycommands.ui" line="+9" />
        <source>Keyboard shortcuts</source>
        <translation>Raccourcis clavier</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location filename="../../app/keycommands.cpp" line="+106" />
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play/Pause</source>
        <translation>Lecture/Pause</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play/Stop</source>
        <translation>Lecture/Arrêt</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mic</source>
        <translation>Micro</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mic Volume up</source>
        <translation>Volume micro plus</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mic Volume down</source>
        <translation>Volume micro moins</translation>
    </message>
    <message>
        <location line="+1" />
        <source>HP Volume up</source>
        <translation>Volume casque plus</translation>
    </message>
    <message>
        <location line="+1" />
        <source>HP Volume down</source>
        <translation>Volume casque moins</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play Volume up</source>
        <translation>Volume de lecture plus</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play Volume down</source>
        <translation>Volume de lecture moins</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Recordings list</source>
        <translation>Liste des enregistrements</translation>
    </message>
    <message>
        <location line="+83" />
        <source>Space-bar</source>
        <translation>Barre d'espace</translation>
    </message>
    <message>
        <location line="+149" />
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <location line="-218" />
        <location line="+156" />
        <source>Type in key. Combine with Ctrl or Alt.</source>
        <translation>Appuyez sur une touche. Combinez avec Ctrl ou Alt.</translation>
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
        <translation>Retour</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Insert</source>
        <translation>Inser</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Delete</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Home</source>
        <translation>Début</translation>
    </message>
    <message>
        <location line="+1" />
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Page up</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Page down</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Volume down</source>
        <translation>Baisser le volume</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Volume up</source>
        <translation>Monter le volume</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Media play</source>
        <translation>Média lecture</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Media stop</source>
        <translation>Média arrêt</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Media previous</source>
        <translation>Média précédent</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Media next</source>
        <translation>Média suivant</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Media record</source>
        <translation>Média enregistrer</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Media pause</source>
        <translation>Média pause</translation>
    </message>
</context>
<context>
    <name>LevelMeter</name>
    <message>
        <location filename="../../app/levelmeter.cpp" line="+130" />
        <source>Frames dropped before sending: %1</source>
        <translation>Trames abandonnées avant l'envoi : %1</translation>
    </message>
</context>
<context>
    <name>LiveBase</name>
    <message>
        <location filename="../../app/livebase.cpp" line="+252" />
        <source>Button Guard</source>
        <translation>Protection des boutons</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This will stop the Live Stream.

Disconnect ?</source>
        <translation>Cela arrêtera le flux en direct.

Déconnecter ?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Audio Disconnected</source>
        <translation>Audio déconnecté</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The used audio input device is disconnected</source>
        <translation>Le périphérique d'entrée audio utilisé est déconnecté</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The used audio output device is disconnected</source>
        <translation>Le périphérique de sortie audio utilisé est déconnecté</translation>
    </message>
    <message>
        <location filename="../../app/livebase_files.cpp" line="+37" />
        <source>Play from... press me</source>
        <translation>Lire depuis... appuyez ici</translation>
    </message>
    <message>
        <location line="+94" />
        <source>Unsupported sample-rate.</source>
        <translation>Fréquence d'échantillonnage non prise en charge.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Only 16, 24 or 32-bit files allowed.</source>
        <translation>Seuls les fichiers 16, 24 ou 32 bits sont autorisés.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>File error %1</source>
        <translation>Erreur de fichier %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Unsupported data Format %1</source>
        <translation>Format de données %1 non pris en charge</translation>
    </message>
    <message>
        <location line="-19" />
        <source>Can not load playlist</source>
        <translation>Impossible de charger la liste de lecture</translation>
    </message>
    <message>
        <location line="+33" />
        <source>The play list names a file that cannot be opened:
%1
%2</source>
        <translation>La liste de lecture nomme un fichier qui ne peut pas être ouvert :
%1
%2</translation>
    </message>
    <message>
        <location line="+3" />
        <source>At least one file has %1</source>
        <translation>Au moins un fichier a %1</translation>
    </message>
    <message>
        <location line="-8" />
        <source>Maybe a referred file doesn't exist?</source>
        <translation>Un fichier référencé n'existe peut-être pas ?</translation>
    </message>
    <message>
        <location line="-26" />
        <source>Can not load file</source>
        <translation>Impossible de charger le fichier</translation>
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
        <translation>Choisir une station...</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Invite guests via email</source>
        <translation>Inviter des invités par e-mail</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Record to... press me</source>
        <translation>Enregistrer vers... appuyez ici</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../../app/livewindow.cpp" line="+887" />
        <source>Choose file to record to...</source>
        <translation>Choisir le fichier d'enregistrement...</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Play from... press me</source>
        <translation>Lire depuis... appuyez ici</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Open file for playing...</source>
        <translation>Ouvrir un fichier à lire...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Mute Bell</source>
        <translation>Couper la sonnerie</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Headphone level</source>
        <translation>Niveau du casque</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Headphone Mute/Unmute</source>
        <translation>Couper/rétablir le casque</translation>
    </message>
    <message>
        <location line="+0" />
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Talk Back</source>
        <translation>Talkback</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Dial Pad</source>
        <translation>Clavier numérique</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Mic level</source>
        <translation>Niveau micro</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../../app/livewindow.cpp" line="-141" />
        <source>Switch Cue On/Off</source>
        <translation>Cue marche/arrêt</translation>
    </message>
    <message>
        <location filename="../../app/livewindow.cpp" line="-303" />
        <source>Pincode incorrect</source>
        <translation>Code PIN incorrect</translation>
    </message>
    <message>
        <location line="+6" />
        <location line="+43" />
        <source>Transmit warning</source>
        <translation>Avertissement d'émission</translation>
    </message>
    <message>
        <location line="-42" />
        <location line="+43" />
        <source>There is no codec destination set.
Waiting for a call...</source>
        <translation>Aucune destination de codec n'est définie.
En attente d'un appel...</translation>
    </message>
    <message>
        <location line="-39" />
        <location filename="../../app/livewindow_status.cpp" line="+36" />
        <location line="+119" />
        <location line="+59" />
        <source>Connect error</source>
        <translation>Erreur de connexion</translation>
    </message>
    <message>
        <location line="+41" />
        <source>Mic error</source>
        <translation>Erreur micro</translation>
    </message>
    <message>
        <location line="+48" />
        <source>Record error</source>
        <translation>Erreur d'enregistrement</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <location line="+63" />
        <source>Play error</source>
        <translation>Erreur de lecture</translation>
    </message>
    <message>
        <location line="+74" />
        <source>Mic level
-8 dB</source>
        <translation>Niveau micro
-8 dB</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Mic level
%1 dB</source>
        <translation>Niveau micro
%1 dB</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Headphone level
%1 dB</source>
        <translation>Niveau du casque
%1 dB</translation>
    </message>
    <message>
        <location line="+41" />
        <source>Mic Mute On/Off</source>
        <translation>Micro muet oui/non</translation>
    </message>
    <message>
        <location line="+127" />
        <source>Open file for playing</source>
        <translation>Ouvrir un fichier à lire</translation>
    </message>
    <message>
        <location line="+1" />
        <source>All supported files (*.wav *.bwf *.lpl);;Audio files (*.wav *.bwf);;Playlist (*.lpl)</source>
        <translation>Tous les fichiers pris en charge (*.wav *.bwf *.lpl);;Fichiers audio (*.wav *.bwf);;Liste de lecture (*.lpl)</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Project Name</source>
        <translation>Nom du projet</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Construct a name for your new recordings:</source>
        <translation>Composez un nom pour vos nouveaux enregistrements :</translation>
    </message>
    <message>
        <location filename="../../app/livewindow_status.cpp" line="-170" />
        <source>Tried to call </source>
        <translation>Tentative d'appel vers </translation>
    </message>
    <message>
        <location line="+20" />
        <source>Incoming call from: </source>
        <translation>Appel entrant de : </translation>
    </message>
    <message>
        <location line="+8" />
        <source>Wrong user name or password.</source>
        <translation>Nom d'utilisateur ou mot de passe erroné.</translation>
    </message>
    <message>
        <location line="+13" />
        <source>No answer</source>
        <translation>Pas de réponse</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Can not connect to:
</source>
        <translation>Connexion impossible à :
</translation>
    </message>
    <message>
        <location line="+3" />
        <source>
But that user is not online.</source>
        <translation>
Mais cet utilisateur n'est pas en ligne.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>
But that user cancelled the call.</source>
        <translation>
Mais cet utilisateur a annulé l'appel.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>
But that user is busy.</source>
        <translation>
Mais cet utilisateur est occupé.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>
But that user refused the requested format.</source>
        <translation>
Mais cet utilisateur a refusé le format demandé.</translation>
    </message>
    <message>
        <location line="+13" />
        <source>
But that user does not seem to exist.</source>
        <translation>
Mais cet utilisateur ne semble pas exister.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Call refused by SIP server.
Maybe you're not registered ?</source>
        <translation>Appel refusé par le serveur SIP.
Peut-être n'êtes-vous pas enregistré ?</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Malformed response received.</source>
        <translation>Réponse mal formée reçue.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>SIP Server down.</source>
        <translation>Serveur SIP hors service.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Time out.
No input stream anymore.</source>
        <translation>Délai dépassé.
Plus de flux entrant.</translation>
    </message>
    <message>
        <location line="+14" />
        <source>! No Audio clock from Audioinput !&lt;br&gt;Check Digital Input</source>
        <translation>! Pas d'horloge audio sur l'entrée audio !&lt;br&gt;Vérifiez l'entrée numérique</translation>
    </message>
    <message>
        <location line="+11" />
        <source>SIP registering...</source>
        <translation>Enregistrement SIP...</translation>
    </message>
    <message>
        <location line="+15" />
        <source>SIP Server not known,</source>
        <translation>Serveur SIP inconnu,</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Can not register.
Maybe username or password wrong ?</source>
        <translation>Enregistrement impossible.
Nom d'utilisateur ou mot de passe erroné ?</translation>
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
        <translation>Ouvrir un fichier à lire...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Choose file to record to...</source>
        <translation>Choisir le fichier d'enregistrement...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Select a station...</source>
        <translation>Choisir une station...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <location line="+3" />
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+5" />
        <source>From a file</source>
        <translation>Depuis un fichier</translation>
    </message>
    <message>
        <location line="+3" />
        <source>From a URL</source>
        <translation>Depuis une URL</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Select audio I/O...</source>
        <translation>Choisir les E/S audio...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Add Station...</source>
        <translation>Ajouter une station...</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Options...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Audio Editor</source>
        <translation>Éditeur audio</translation>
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
        <translation>disponible</translation>
    </message>
    <message>
        <location line="+4" />
        <source>away</source>
        <translation>absent</translation>
    </message>
    <message>
        <location line="+4" />
        <source>on the phone</source>
        <translation>au téléphone</translation>
    </message>
    <message>
        <location line="+4" />
        <source>busy</source>
        <translation>occupé</translation>
    </message>
    <message>
        <location line="+4" />
        <source>offline</source>
        <translation>hors ligne</translation>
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
        <translation>Transfert de fichiers</translation>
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
        <translation>Choisir la vidéo...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Select video</source>
        <translation>Choisir la vidéo</translation>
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
        <translation>Transfert de sujets</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Invite guest...</source>
        <translation>Inviter un invité...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Invite guest via email</source>
        <translation>Inviter un invité par courriel</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Mixing console...</source>
        <translation>Console de mixage...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open Mixing console</source>
        <translation>Ouvrir la console de mixage</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Guest list</source>
        <translation>Liste des invités</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Logging</source>
        <translation>Journal</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Manage ...</source>
        <translation>Gérer...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open Vantos Manager </source>
        <translation>Ouvrir Vantos Manager </translation>
    </message>
    <message>
        <location line="+3" />
        <source>Answering Machine</source>
        <translation>Répondeur</translation>
    </message>
    <message>
        <location line="+1" />
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Sound file Player</source>
        <translation>Lecteur de fichiers son</translation>
    </message>
    <message>
        <location line="+1" />
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Keyboard shortcuts ...</source>
        <translation>Raccourcis clavier...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Edit keyboard shortcuts</source>
        <translation>Modifier les raccourcis clavier</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="+354" />
        <location filename="../../app/mainwindow_links.cpp" line="+96" />
        <location line="+61" />
        <location line="+7" />
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../../app/mainwindow_links.cpp" line="-68" />
        <source>Add Phonebook</source>
        <translation>Ajouter un annuaire</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Presence</source>
        <translation>Présence</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <location line="+199" />
        <source>Load PhoneBook</source>
        <translation>Charger l'annuaire</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Phone book loaded successfully</source>
        <translation>Annuaire chargé avec succès</translation>
    </message>
    <message>
        <location line="+84" />
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cannot find %1 Translation Resource</source>
        <translation>Traduction %1 introuvable</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_options.cpp" line="+51" />
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Due to current system policies,&lt;br&gt;a recording can not be created at this location:&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Please choose a different recording location in Options</source>
        <translation>En raison des règles actuelles du système,&lt;br&gt;aucun enregistrement ne peut être créé à cet emplacement :&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Veuillez choisir un autre emplacement d'enregistrement dans les Options</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_chooser.cpp" line="+75" />
        <source>Add phonebook from a file</source>
        <translation>Ajouter un annuaire depuis un fichier</translation>
    </message>
    <message>
        <location line="+1" />
        <source>csv Files (*.csv)</source>
        <translation>Fichiers csv (*.csv)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_backup.cpp" line="+35" />
        <source>Backup data done</source>
        <translation>Sauvegarde des données terminée</translation>
    </message>
    <message>
        <location line="+1" />
        <source>All Data Saved to:
%1</source>
        <translation>Toutes les données enregistrées dans :
%1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Backup data error</source>
        <translation>Erreur de sauvegarde des données</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+21" />
        <source>Restore data</source>
        <translation>Restaurer les données</translation>
    </message>
    <message>
        <location line="-20" />
        <source>Are you sure to restore all data from:
%1</source>
        <translation>Voulez-vous vraiment restaurer toutes les données depuis :
%1</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Restore data error</source>
        <translation>Erreur de restauration des données</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Restore data done</source>
        <translation>Restauration des données terminée</translation>
    </message>
    <message>
        <location line="+1" />
        <source>All Data Restored

Application needs to restart</source>
        <translation>Toutes les données sont restaurées

L'application doit redémarrer</translation>
    </message>
    <message>
        <location line="+10" />
        <source>The program could not be started again. Please start it yourself.</source>
        <translation>Le programme n'a pas pu être relancé. Veuillez le démarrer vous-même.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_links.cpp" line="-24" />
        <source>Load as Phonebook: </source>
        <translation>Charger comme annuaire : </translation>
    </message>
    <message>
        <location line="+20" />
        <source>This is an address, not a file on this computer.</source>
        <translation>C'est une adresse, pas un fichier de cet ordinateur.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>A phonebook from the web is loaded with %1, "%2", "%3".</source>
        <translation>Un annuaire du web se charge avec %1, « %2 », « %3 ».</translation>
    </message>
    <message>
        <location line="+5" />
        <source>This is a device, a pipe or a socket, not a file.</source>
        <translation>C'est un périphérique, un tube ou un socket, pas un fichier.</translation>
    </message>
    <message>
        <location line="+21" />
        <source>The station link was not added.</source>
        <translation>Le lien de station n'a pas été ajouté.</translation>
    </message>
    <message>
        <location line="+15" />
        <source>a recording is running</source>
        <translation>un enregistrement est en cours</translation>
    </message>
    <message>
        <location line="+1" />
        <source>a clip is playing</source>
        <translation>un clip est en lecture</translation>
    </message>
    <message>
        <location line="+2" />
        <source>a connection is on air</source>
        <translation>une connexion est à l'antenne</translation>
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
        <translation>Lien de station</translation>
    </message>
    <message>
        <location line="-37" />
        <source>The station link was not added: %1.
It can be opened again once that has ended.</source>
        <translation>Le lien de station n'a pas été ajouté : %1.
Il pourra être rouvert une fois cela terminé.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The file was not opened: %1.
It can be opened again once that has ended.</source>
        <translation>Le fichier n'a pas été ouvert : %1.
Il pourra être rouvert une fois cela terminé.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The file was not opened.</source>
        <translation>Le fichier n'a pas été ouvert.</translation>
    </message>
    <message>
        <location line="+12" />
        <source>The phonebook was not added.</source>
        <translation>L'annuaire n'a pas été ajouté.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Phonebook</source>
        <translation>Annuaire</translation>
    </message>
    <message>
        <location line="-66" />
        <source>This station link asks for the default account and was not added.</source>
        <translation>Ce lien de station demande le compte par défaut et n'a pas été ajouté.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_live.cpp" line="+228" />
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_names.cpp" line="+56" />
        <source>The program imports WAV, BWF, MP2, MP3 and MUS files, plays play lists (.lpl) and loads phonebooks (.csv) and backup archives.</source>
        <translation>Le programme importe les fichiers WAV, BWF, MP2, MP3 et MUS, lit les listes de lecture (.lpl) et charge les annuaires (.csv) et les archives de sauvegarde.</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Import to Recordings</source>
        <translation>Importer dans les enregistrements</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The file lies in the recording folder already:</source>
        <translation>Le fichier se trouve déjà dans le dossier d'enregistrement :</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The file was imported into the recording folder as:</source>
        <translation>Le fichier a été importé dans le dossier d'enregistrement sous :</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_addstation.cpp" line="+64" />
        <source>The window "%1" holds what you typed, not stored yet. Store it with Ok or drop it with Cancel there, then try again.</source>
        <translation>La fenêtre « %1 » contient ce que vous avez saisi, pas encore enregistré. Enregistrez-le avec OK ou abandonnez-le avec Annuler, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>MicPopup</name>
    <message>
        <location filename="../../app/micpopup.ui" line="+27" />
        <source>Current Preset Name</source>
        <translation>Nom du préréglage actuel</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <location line="+21" />
        <location line="+6" />
        <source>Stereo or Mono input</source>
        <translation>Entrée stéréo ou mono</translation>
    </message>
    <message>
        <location line="+1" />
        <source>STEREO</source>
        <translation>STÉRÉO</translation>
    </message>
    <message>
        <location line="+6" />
        <location line="+6" />
        <source>Monitor</source>
        <translation>Écoute</translation>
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
        <translation>Écoute avant la sortie</translation>
    </message>
    <message>
        <location line="+1" />
        <source>CUE POST OUTPUT FADER</source>
        <translation>CUE APRÈS FADER DE SORTIE</translation>
    </message>
    <message>
        <location line="+6" />
        <location line="+6" />
        <source>Mute Microphone</source>
        <translation>Couper le micro</translation>
    </message>
    <message>
        <location line="+1" />
        <source>MUTE</source>
        <translation>MUET</translation>
    </message>
    <message>
        <location line="+6" />
        <location line="+6" />
        <source>Lo Cut filter</source>
        <translation>Filtre coupe-bas</translation>
    </message>
    <message>
        <location line="+1" />
        <source>LO CUT</source>
        <translation>COUPE-BAS</translation>
    </message>
    <message>
        <location line="+24" />
        <location line="+16" />
        <source>Monitor level in dB</source>
        <translation>Niveau d'écoute en dB</translation>
    </message>
    <message>
        <location line="-8" />
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <location line="+15" />
        <source>CUE  LEVEL</source>
        <translation>NIVEAU CUE</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <location filename="../../settings/options.ui" line="+17" />
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <location line="+13" />
        <location line="+1543" />
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <location line="-1500" />
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <location line="+74" />
        <source>Light Theme</source>
        <translation>Thème clair</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Dark Theme</source>
        <translation>Thème sombre</translation>
    </message>
    <message>
        <location line="+7" />
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Large Clock Display</source>
        <translation>Grande horloge</translation>
    </message>
    <message>
        <location line="+31" />
        <source>Status Light</source>
        <translation>Voyant d'état</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Audio In</source>
        <translation>Entrée audio</translation>
    </message>
    <message>
        <location line="+53" />
        <source>Microphone Fader as Level Control</source>
        <translation>Fader micro comme réglage de niveau</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Mic Mute instead of Cue</source>
        <translation>Micro muet au lieu de Cue</translation>
    </message>
    <message>
        <location line="+34" />
        <source>TAVO-D Integration</source>
        <translation>Intégration TAVO-D</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Button Guard</source>
        <translation>Protection des boutons</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Display network jitter meters</source>
        <translation>Afficher les indicateurs de gigue réseau</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Connection Lost Alert:</source>
        <translation>Alerte de connexion perdue :</translation>
    </message>
    <message>
        <location line="+8" />
        <location line="+1155" />
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <location line="-1150" />
        <source>at 1 second loss</source>
        <translation>à 1 seconde de perte</translation>
    </message>
    <message>
        <location line="+5" />
        <source>at 2 seconds</source>
        <translation>à 2 secondes</translation>
    </message>
    <message>
        <location line="+5" />
        <source>at 3 seconds</source>
        <translation>à 3 secondes</translation>
    </message>
    <message>
        <location line="+5" />
        <source>at 4 seconds</source>
        <translation>à 4 secondes</translation>
    </message>
    <message>
        <location line="+5" />
        <source>at 5 seconds</source>
        <translation>à 5 secondes</translation>
    </message>
    <message>
        <location line="+29" />
        <location line="+1805" />
        <source>Network interface</source>
        <translation>Interface réseau</translation>
    </message>
    <message>
        <location line="-1774" />
        <source>Auto Connect on Startup</source>
        <translation>Connexion automatique au démarrage</translation>
    </message>
    <message>
        <location line="+34" />
        <source>Call forward automatically</source>
        <translation>Renvoyer automatiquement les appels</translation>
    </message>
    <message>
        <location line="+7" />
        <source>number On</source>
        <translation>numéro si activé</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>number on</source>
        <translation>numéro si activé</translation>
    </message>
    <message>
        <location line="+7" />
        <source>number Off</source>
        <translation>numéro si désactivé</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>number off</source>
        <translation>numéro si désactivé</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Logging level :</source>
        <translation>Niveau de journalisation :</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>log level</source>
        <translation>niveau de journalisation</translation>
    </message>
    <message>
        <location line="+4" />
        <source>OFF</source>
        <translation>ARRÊT</translation>
    </message>
    <message>
        <location line="+5" />
        <source>CALLS</source>
        <translation>APPELS</translation>
    </message>
    <message>
        <location line="+5" />
        <source>EVENTS</source>
        <translation>ÉVÉNEMENTS</translation>
    </message>
    <message>
        <location line="+5" />
        <source>DETAILED</source>
        <translation>DÉTAILLÉ</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Keep log file:</source>
        <translation>Conserver le journal :</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>keep log files</source>
        <translation>conserver les journaux</translation>
    </message>
    <message>
        <location line="+4" />
        <source>per Session</source>
        <translation>par session</translation>
    </message>
    <message>
        <location line="+5" />
        <source>per Day</source>
        <translation>par jour</translation>
    </message>
    <message>
        <location line="+5" />
        <source>per 2 Days</source>
        <translation>tous les 2 jours</translation>
    </message>
    <message>
        <location line="+5" />
        <source>per Week</source>
        <translation>par semaine</translation>
    </message>
    <message>
        <location line="+5" />
        <source>per Month</source>
        <translation>par mois</translation>
    </message>
    <message>
        <location line="+5" />
        <source>per Year</source>
        <translation>par an</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Indefinitely</source>
        <translation>Indéfiniment</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Log files Base Location :</source>
        <translation>Emplacement de base des journaux :</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+3" />
        <source>choose log files base location</source>
        <translation>choisir l'emplacement de base des journaux</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Show Files</source>
        <translation>Afficher les fichiers</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+3" />
        <source>Show log files</source>
        <translation>Afficher les journaux</translation>
    </message>
    <message>
        <location line="+13" />
        <location line="+3" />
        <source>log files base location</source>
        <translation>emplacement de base des journaux</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Config</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <location line="+18" />
        <source>User Data:</source>
        <translation>Données utilisateur :</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Check for updates automatically</source>
        <translation>Rechercher automatiquement les mises à jour</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Default Phonebook:</source>
        <translation>Annuaire par défaut :</translation>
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
        <translation>URL de l'annuaire</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+394" />
        <source>user</source>
        <translation>utilisateur</translation>
    </message>
    <message>
        <location line="-387" />
        <location line="+3" />
        <source>phonebook user</source>
        <translation>utilisateur de l'annuaire</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+397" />
        <source>password</source>
        <translation>mot de passe</translation>
    </message>
    <message>
        <location line="-390" />
        <location line="+3" />
        <source>phonebook password</source>
        <translation>mot de passe de l'annuaire</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Load now</source>
        <translation>Charger maintenant</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Reload at startup</source>
        <translation>Recharger au démarrage</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Load Configuration</source>
        <translation>Charger la configuration</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Reload remote configuration</source>
        <translation>Recharger la configuration distante</translation>
    </message>
    <message>
        <location line="+10" />
        <location filename="../../settings/options_json.cpp" line="+96" />
        <source>Last loaded:</source>
        <translation>Dernier chargé :</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Recording location:</source>
        <translation>Emplacement d'enregistrement :</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Choose...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <location line="+13" />
        <location line="+3" />
        <source>recording location</source>
        <translation>emplacement d'enregistrement</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Recording Mode:</source>
        <translation>Mode d'enregistrement :</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Recording Channels:</source>
        <translation>Canaux d'enregistrement :</translation>
    </message>
    <message>
        <location line="+19" />
        <source>as Station</source>
        <translation>comme station</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Stereo</source>
        <translation>Stéréo</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Recording Format:</source>
        <translation>Format d'enregistrement :</translation>
    </message>
    <message>
        <location line="+19" />
        <source>16 bit</source>
        <translation>16 bits</translation>
    </message>
    <message>
        <location line="+10" />
        <source>24 bit</source>
        <translation>24 bits</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Auto Record</source>
        <translation>Enregistrement automatique</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Auto load recordings for Playing</source>
        <translation>Charger automatiquement les enregistrements pour la lecture</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Play loaded file in return stream at auto answer</source>
        <translation>Lire le fichier chargé dans le retour en réponse automatique</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Edit Fade Type:</source>
        <translation>Type de fondu de l'éditeur :</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Linear</source>
        <translation>Linéaire</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Log</source>
        <translation>Logarithmique</translation>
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
        <translation>Identité</translation>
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
        <translation>utilisateur SIP</translation>
    </message>
    <message>
        <location line="-1068" />
        <location line="+3" />
        <location line="+146" />
        <location line="+3" />
        <source>sip password</source>
        <translation>mot de passe SIP</translation>
    </message>
    <message>
        <location line="-142" />
        <source>SIP server</source>
        <translation>Serveur SIP</translation>
    </message>
    <message>
        <location line="+10" />
        <location line="+3" />
        <location line="+146" />
        <location line="+3" />
        <location line="+1118" />
        <location line="+3" />
        <source>sip server</source>
        <translation>serveur SIP</translation>
    </message>
    <message>
        <location line="-1263" />
        <location line="+149" />
        <source>displayname</source>
        <translation>nom affiché</translation>
    </message>
    <message>
        <location line="-139" />
        <location line="+3" />
        <location line="+146" />
        <location line="+3" />
        <source>sip displayname</source>
        <translation>nom affiché SIP</translation>
    </message>
    <message>
        <location line="-127" />
        <source>Use extra identities for incoming calls</source>
        <translation>Utiliser des identités supplémentaires pour les appels entrants</translation>
    </message>
    <message>
        <location line="+15" />
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <location line="+12" />
        <location line="+320" />
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <location line="-300" />
        <location line="+357" />
        <location line="+130" />
        <location line="+113" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;user*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;utilisateur*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="-580" />
        <location line="+357" />
        <location line="+130" />
        <location line="+113" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;password*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;mot de passe*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="-583" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SIP server*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Serveur SIP*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nom*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+10" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Telephone*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Téléphone*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="-611" />
        <source>Dial number input</source>
        <translation>Saisie du numéro</translation>
    </message>
    <message>
        <location line="-1310" />
        <source>Microphone Fader lock</source>
        <translation>Verrouiller le fader micro</translation>
    </message>
    <message>
        <location line="+1317" />
        <source>Use IPV6 when available</source>
        <translation>Utiliser IPv6 si disponible</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Auto answer</source>
        <translation>Réponse automatique</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+10" />
        <location line="+3" />
        <source>rtp port</source>
        <translation>port RTP</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Framing timeout</source>
        <translation>Délai de trame dépassé</translation>
    </message>
    <message>
        <location line="+13" />
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <location line="+5" />
        <source>2 seconds</source>
        <translation>2 secondes</translation>
    </message>
    <message>
        <location line="+5" />
        <source>3 seconds</source>
        <translation>3 secondes</translation>
    </message>
    <message>
        <location line="+5" />
        <source>4 seconds</source>
        <translation>4 secondes</translation>
    </message>
    <message>
        <location line="+5" />
        <source>5 seconds</source>
        <translation>5 secondes</translation>
    </message>
    <message>
        <location line="+23" />
        <source>Presence</source>
        <translation>Présence</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Which stations</source>
        <translation>Quelles stations</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Upload</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <location line="+43" />
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <location line="+10" />
        <source>New Server</source>
        <translation>Nouveau serveur</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Remove Server</source>
        <translation>Retirer le serveur</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+3" />
        <location line="+125" />
        <location line="+3" />
        <source>ftp organisation</source>
        <translation>organisation FTP</translation>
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
        <translation>dossier</translation>
    </message>
    <message>
        <location line="+10" />
        <location line="+3" />
        <source>ftp directory</source>
        <translation>dossier FTP</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+3" />
        <source>ftp user</source>
        <translation>utilisateur FTP</translation>
    </message>
    <message>
        <location line="+14" />
        <location line="+3" />
        <source>ftp password</source>
        <translation>mot de passe FTP</translation>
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
        <translation>enregistrement FTP</translation>
    </message>
    <message>
        <location line="+7" />
        <source>country code</source>
        <translation>code pays</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>ftp country code</source>
        <translation>code pays FTP</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+209" />
        <location line="+151" />
        <source>organisation</source>
        <translation>organisation</translation>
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
        <translation>utilisateur DIGA</translation>
    </message>
    <message>
        <location line="+14" />
        <location line="+3" />
        <source>diga password</source>
        <translation>mot de passe DIGA</translation>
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
        <translation>auteur DIGA</translation>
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
        <translation>identifiant DIGA</translation>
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
        <translation>utilisateur Daveve</translation>
    </message>
    <message>
        <location line="+14" />
        <location line="+3" />
        <location line="+31" />
        <location line="+3" />
        <location line="+148" />
        <location line="+3" />
        <source>daveve password</source>
        <translation>mot de passe Daveve</translation>
    </message>
    <message>
        <location line="-171" />
        <location line="+3" />
        <location line="+148" />
        <location line="+3" />
        <source>daveve organisation</source>
        <translation>organisation Daveve</translation>
    </message>
    <message>
        <location line="-112" />
        <source>FT</source>
        <translation>FT</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Given name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <location line="+45" />
        <source>Story</source>
        <translation>Sujet</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Cloud Destination</source>
        <translation>Destination cloud</translation>
    </message>
    <message>
        <location line="+23" />
        <source>..</source>
        <translation>..</translation>
    </message>
    <message>
        <location line="+10" />
        <source>FTP Destination</source>
        <translation>Destination FTP</translation>
    </message>
    <message>
        <location line="+59" />
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <location line="+43" />
        <source>Enable UPNP network tools</source>
        <translation>Activer les outils réseau UPnP</translation>
    </message>
    <message>
        <location line="+7" />
        <source>For Port-forward Set and Test.&lt;br&gt;Not all routers support UPNP by default, make sure it is &lt;b&gt;also&lt;/b&gt; enabled in your router at least for this computer.</source>
        <translation>Pour configurer et tester la redirection de ports.&lt;br&gt;Tous les routeurs ne prennent pas en charge UPnP par défaut ; vérifiez qu'il est &lt;b&gt;aussi&lt;/b&gt; activé dans votre routeur, au moins pour cet ordinateur.</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Instance</source>
        <translation>Instance</translation>
    </message>
    <message>
        <location line="+25" />
        <source>instance name</source>
        <translation>nom d'instance</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Show instance name as Window title</source>
        <translation>Afficher le nom d'instance comme titre de fenêtre</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Show instance name as Group Tag</source>
        <translation>Afficher le nom d'instance comme étiquette de groupe</translation>
    </message>
    <message>
        <location line="+159" />
        <source>Snap to Grid on Move</source>
        <translation>Aligner sur la grille lors du déplacement</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Max Number of columns</source>
        <translation>Nombre maximal de colonnes</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Ember+ port</source>
        <translation>Port Ember+</translation>
    </message>
    <message>
        <location line="+27" />
        <source>Test Reachability</source>
        <translation>Tester l'accessibilité</translation>
    </message>
    <message>
        <location line="+33" />
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../settings/options.cpp" line="+49" />
        <source>Audio input direct</source>
        <translation>Entrée audio directe</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OUT stream</source>
        <translation>Flux SORTANT</translation>
    </message>
    <message>
        <location line="+1" />
        <source>IN stream</source>
        <translation>Flux ENTRANT</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OUT and IN stream Mix</source>
        <translation>Mélange des flux SORTANT et ENTRANT</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OUT and IN stream as separate channels</source>
        <translation>Flux SORTANT et ENTRANT sur des canaux séparés</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OUT and IN stream as separate files</source>
        <translation>Flux SORTANT et ENTRANT dans des fichiers séparés</translation>
    </message>
    <message>
        <location line="+242" />
        <source>Last 5 Connected</source>
        <translation>5 dernières connexions</translation>
    </message>
    <message>
        <location line="+1" />
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <location line="+37" />
        <source>System Locale (%1)</source>
        <translation>Langue du système (%1)</translation>
    </message>
    <message>
        <location line="+0" />
        <source>System Locale</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <location line="+227" />
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <location line="+211" />
        <source>Choose Log files base location for all Instances</source>
        <translation>Choisir l'emplacement de base des journaux pour toutes les instances</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Choose location to record to</source>
        <translation>Choisir l'emplacement d'enregistrement</translation>
    </message>
    <message>
        <location filename="../../settings/options_backup.cpp" line="+15" />
        <source>Choose File Destination for Backup</source>
        <translation>Choisir la destination de la sauvegarde</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+8" />
        <source>Zip Archive (*.zip)</source>
        <translation>Archive ZIP (*.zip)</translation>
    </message>
    <message>
        <location line="-1" />
        <source>Choose Archive File to Restore</source>
        <translation>Choisir l'archive à restaurer</translation>
    </message>
    <message>
        <location filename="../../settings/options.cpp" line="-436" />
        <location line="+37" />
        <location filename="../../settings/optionslists.cpp" line="+168" />
        <location line="+46" />
        <location line="+68" />
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <location filename="../../settings/optionslists.cpp" line="+51" />
        <source>Choose Cloud Directory</source>
        <translation>Choisir le dossier cloud</translation>
    </message>
    <message>
        <location filename="../../settings/options_json.cpp" line="+13" />
        <location line="+155" />
        <source>No configuration available</source>
        <translation>Aucune configuration disponible</translation>
    </message>
    <message>
        <location line="-15" />
        <source>The settings could not be written to %1.</source>
        <translation>Les réglages n'ont pas pu être écrits dans %1.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Configuration not loaded: %1</source>
        <translation>Configuration non chargée : %1</translation>
    </message>
    <message>
        <location line="+120" />
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
</context>
<context>
    <name>PathAccess</name>
    <message>
        <location filename="../../media/files/pathaccess.cpp" line="+21" />
        <source>The path is %1 bytes long; the system takes paths of at most %2 bytes.</source>
        <translation>Le chemin fait %1 octets ; le système accepte des chemins de %2 octets au plus.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>The name "%1" is %2 bytes long; the system takes names of at most %3 bytes.</source>
        <translation>Le nom « %1 » fait %2 octets ; le système accepte des noms de %3 octets au plus.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The path is too long for the system.</source>
        <translation>Le chemin est trop long pour le système.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Permission denied: the file or a folder on its path may not be read.</source>
        <translation>Permission refusée : le fichier ou un dossier de son chemin ne peut pas être lu.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>A part of the path is not a folder.</source>
        <translation>Une partie du chemin n'est pas un dossier.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The path holds too many symbolic links, or a link that leads to itself.</source>
        <translation>Le chemin contient trop de liens symboliques, ou un lien qui mène à lui-même.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>This is a folder, not a file.</source>
        <translation>Ceci est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>The folder does not exist.</source>
        <translation>Le dossier n'existe pas.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Permission denied: the file is read-only.</source>
        <translation>Accès refusé : le fichier est en lecture seule.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Permission denied: the folder may not be written.</source>
        <translation>Accès refusé : le dossier n'est pas accessible en écriture.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The disk quota is used up.</source>
        <translation>Le quota de disque est épuisé.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The file would be larger than the system allows.</source>
        <translation>Le fichier serait plus grand que ce que le système permet.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The disk is read-only.</source>
        <translation>Le disque est en lecture seule.</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <location filename="../../media/player.ui" line="+6" />
        <source>Sound File Player</source>
        <translation>Lecteur de fichiers son</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Favorite</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Containers</source>
        <translation>Conteneurs</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Sound Files</source>
        <translation>Fichiers son</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Pinned Files</source>
        <translation>Fichiers épinglés</translation>
    </message>
    <message>
        <location line="+23" />
        <location filename="../../media/player.cpp" line="+728" />
        <source>Monitor</source>
        <translation>Écoute</translation>
    </message>
    <message>
        <location filename="../../media/player.cpp" line="-680" />
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Khaki</source>
        <translation>Kaki</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sienna</source>
        <translation>Terre de Sienne</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Indianred</source>
        <translation>Rouge indien</translation>
    </message>
    <message>
        <location line="+1" />
        <source>DarkRed</source>
        <translation>Rouge foncé</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Teal</source>
        <translation>Bleu canard</translation>
    </message>
    <message>
        <location line="+1" />
        <source>SteelBlue</source>
        <translation>Bleu acier</translation>
    </message>
    <message>
        <location line="+656" />
        <source>Add Folder, Drive or Cloud</source>
        <translation>Ajouter un dossier, un lecteur ou un cloud</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+4" />
        <source>Remove Container</source>
        <translation>Retirer le conteneur</translation>
    </message>
    <message>
        <location line="-3" />
        <location line="+10" />
        <source>Add to Pinned list</source>
        <translation>Ajouter à la liste des épinglés</translation>
    </message>
    <message>
        <location line="-9" />
        <location line="+10" />
        <source>Remove from Pinned list</source>
        <translation>Retirer de la liste des épinglés</translation>
    </message>
    <message>
        <location line="-9" />
        <source>Add container</source>
        <translation>Ajouter un conteneur</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Favorite Containers list</source>
        <translation>Liste des conteneurs favoris</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+15" />
        <source>Sort List</source>
        <translation>Trier la liste</translation>
    </message>
    <message>
        <location line="-14" />
        <source>Sorting options</source>
        <translation>Options de tri</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play mode</source>
        <translation>Mode de lecture</translation>
    </message>
    <message>
        <location line="+1" />
        <source>File playing options</source>
        <translation>Options de lecture des fichiers</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sound File list</source>
        <translation>Liste des fichiers son</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Pinned File list</source>
        <translation>Liste des fichiers épinglés</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Switch Solo On/Off : Only the file is heard</source>
        <translation>Activer/désactiver le solo : seul le fichier est entendu</translation>
    </message>
    <message>
        <location line="+0" />
        <location line="+1" />
        <source>Switch Solo On Off</source>
        <translation>Activer/désactiver le solo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Switch Monitor On/Off</source>
        <translation>Activer/désactiver l'écoute</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play level</source>
        <translation>Niveau de lecture</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <location line="+2" />
        <source>by Time</source>
        <translation>par date</translation>
    </message>
    <message>
        <location line="+1" />
        <source>by Size</source>
        <translation>par taille</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Reversed</source>
        <translation>Inversé</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play Mode</source>
        <translation>Mode de lecture</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Double click</source>
        <translation>Double-clic</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Play - Stop</source>
        <translation>Lecture - Arrêt</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Play on Hit</source>
        <translation>Lecture au clic</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Loop - Stop</source>
        <translation>Boucle - Arrêt</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Set:</source>
        <translation>Définir :</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Set Alias</source>
        <translation>Définir un alias</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Set Shortkey</source>
        <translation>Définir un raccourci</translation>
    </message>
    <message>
        <location line="+163" />
        <source>Play level
%1 dB</source>
        <translation>Niveau de lecture
%1 dB</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../control/clivelib.cpp" line="-561" />
        <source>No station is selected.
Please choose a station first.</source>
        <translation>Aucune station n'est choisie.
Veuillez d'abord choisir une station.</translation>
    </message>
</context>
<context>
    <name>Redial</name>
    <message>
        <location filename="../../app/redial.ui" line="+12" />
        <source>Redial</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Redialing in xxx seconds...</source>
        <translation>Rappel dans xxx secondes...</translation>
    </message>
    <message>
        <location filename="../../app/redial.cpp" line="+9" />
        <source>Redial now</source>
        <translation>Rappeler maintenant</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Number of tries left : %1
Calling:%2</source>
        <translation>Tentatives restantes : %1
Appel de :%2</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Redialing in %1 seconds...</source>
        <translation>Rappel dans %1 secondes...</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <location filename="../../ui/settingsstore.cpp" line="+114" />
        <source>The key that enciphers their passwords could not be kept in %1.
%2</source>
        <translation>La clé qui chiffre leurs mots de passe n'a pas pu être conservée dans %1.
%2</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The settings could not be saved in %1.
%2
They are in use, and they are saved as soon as the file can be written; if the program is closed before, they are lost.</source>
        <translation>Les réglages n'ont pas pu être enregistrés dans %1.
%2
Ils sont en vigueur et sont enregistrés dès que le fichier peut être écrit ; si le programme est fermé avant, ils sont perdus.</translation>
    </message>
</context>
<context>
    <name>Upload</name>
    <message>
        <location filename="../../upload/upload.ui" line="+6" />
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <location line="+2" />
        <source>server</source>
        <translation>serveur</translation>
    </message>
    <message>
        <location line="+2" />
        <source>file name</source>
        <translation>nom du fichier</translation>
    </message>
    <message>
        <location line="+2" />
        <source>codec</source>
        <translation>codec</translation>
    </message>
    <message>
        <location line="+2" />
        <source>bitrate</source>
        <translation>débit</translation>
    </message>
    <message>
        <location line="+2" />
        <source>BWF file</source>
        <translation>Fichier BWF</translation>
    </message>
    <message>
        <location line="+1" />
        <source>description</source>
        <translation>description</translation>
    </message>
    <message>
        <location line="+2" />
        <source>reporter</source>
        <translation>reporter</translation>
    </message>
    <message>
        <location line="+2" />
        <source>country</source>
        <translation>pays</translation>
    </message>
    <message>
        <location line="+2" />
        <source>organisation</source>
        <translation>organisation</translation>
    </message>
    <message>
        <location line="+2" />
        <source>department</source>
        <translation>service</translation>
    </message>
    <message>
        <location line="+7" />
        <location filename="../../upload/upload.cpp" line="+127" />
        <location line="+508" />
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send</source>
        <translation>Envoyer</translation>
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
        <translation>Cette version ne peut pas envoyer %1</translation>
    </message>
    <message>
        <location filename="../../upload/upload.cpp" line="+3" />
        <location line="+111" />
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <location line="+137" />
        <source>Line breaks and empty names are not allowed in the file name or directory</source>
        <translation>Les sauts de ligne et les noms vides ne sont pas autorisés dans le nom de fichier ou le dossier</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Server address not valid</source>
        <translation>Adresse du serveur non valide</translation>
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
        <translation>Arrêté</translation>
    </message>
    <message>
        <location line="-131" />
        <source>Connecting...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+60" />
        <location line="+45" />
        <source>Can not start uploading</source>
        <translation>Impossible de démarrer l'envoi</translation>
    </message>
    <message>
        <location line="-97" />
        <source>Uploading: </source>
        <translation>Envoi : </translation>
    </message>
    <message>
        <location line="-319" />
        <location line="+14" />
        <location line="+306" />
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Host key not accepted</source>
        <translation>Clé d'hôte refusée</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Host key of %1 has changed: not connected</source>
        <translation>La clé d'hôte de %1 a changé : non connecté</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+48" />
        <source>Can not connect</source>
        <translation>Connexion impossible</translation>
    </message>
    <message>
        <location line="-41" />
        <source>Can not log in</source>
        <translation>Connexion impossible</translation>
    </message>
    <message>
        <location line="+52" />
        <source>Can not change to directory </source>
        <translation>Impossible d'aller dans le répertoire </translation>
    </message>
    <message>
        <location line="+28" />
        <source>Unknown host key for %1:%2
%3 %4
Trust this server and remember its key?</source>
        <translation>Clé d'hôte inconnue pour %1:%2
%3 %4
Faire confiance à ce serveur et mémoriser sa clé ?</translation>
    </message>
    <message>
        <location line="+24" />
        <source>No encoder for %1 in this program</source>
        <translation>Aucun encodeur pour %1 dans ce programme</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Creating the file: </source>
        <translation>Création du fichier : </translation>
    </message>
    <message>
        <location line="+36" />
        <source>Upload ready: </source>
        <translation>Envoi terminé : </translation>
    </message>
    <message>
        <location line="+3" />
        <source>FTP cancelled</source>
        <translation>FTP annulé</translation>
    </message>
    <message>
        <location line="+4" />
        <source>FTP error</source>
        <translation>Erreur FTP</translation>
    </message>
    <message>
        <location filename="../../upload/uploadrender.cpp" line="+227" />
        <source>Nothing to render</source>
        <translation>Rien à rendre</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No encoder for this codec in this program</source>
        <translation>Aucun encodeur pour ce codec dans ce programme</translation>
    </message>
    <message>
        <location line="+2" />
        <source>MP2 is in use by the live stream</source>
        <translation>MP2 est utilisé par le flux en direct</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No valid sample rate</source>
        <translation>Aucune fréquence d'échantillonnage valide</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Can not create the file to transfer</source>
        <translation>Impossible de créer le fichier à transférer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Can not write the file to transfer</source>
        <translation>Impossible d'écrire le fichier à transférer</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Can not read the audio file</source>
        <translation>Impossible de lire le fichier audio</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Codec can not take this audio</source>
        <translation>Le codec ne peut pas prendre cet audio</translation>
    </message>
    <message>
        <location filename="../../upload/upload.cpp" line="-223" />
        <source>Can not read the file to transfer</source>
        <translation>Impossible de lire le fichier à transférer</translation>
    </message>
</context>
<context>
    <name>VeskAudioDevice</name>
    <message>
        <location filename="../../control/CAudioL.cpp" line="+24" />
        <source>System default</source>
        <translation>Par défaut du système</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <location filename="../../app/about.ui" line="+9" />
        <source>About Info</source>
        <translation>À propos</translation>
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
        <translation>Fermer</translation>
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
        <translation>&amp;copy; Quarnell &amp;middot; conçu avec Qt %1</translation>
    </message>
</context>
<context>
    <name>addstation</name>
    <message>
        <location filename="../../stations/addstation.ui" line="+6" />
        <location filename="../../stations/addstation.cpp" line="+127" />
        <location line="+10" />
        <source>Edit station</source>
        <translation>Modifier la station</translation>
    </message>
    <message>
        <location line="+7" />
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <location line="+0" />
        <source>protocol</source>
        <translation>protocole</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Set the protocol to use.&lt;/p&gt;&lt;p&gt;RTP&lt;/p&gt;&lt;p&gt;send and receive a symmetric RTP stream with integrated signalling.&lt;/p&gt;&lt;p&gt;SC-RTP&lt;/p&gt;&lt;p&gt;send and receive a symmetric RTP stream with integrated signalling. Send the same stream on all available active network-interfaces. So when you have a 3G dongle and a WIFI connection, Vesk will send 2 streams. This way, if 1 connection breaks up, the studio will still receive the other. In addition to this, Vesk will send also streams via IPV4 and PV6 if the network-interface and the studio support it.&lt;/p&gt;&lt;p&gt;N/ACIP&lt;/p&gt;&lt;p&gt;N/ACIP is an EBU standard that is basically the same as SIP. You can use N/ACIP in combination with formats like G711, G722 to connect to standard VOIP equipment. Or use other codecs like AAC-HE or MP2 to connect to other N/ACIP compliant codecs.&lt;/p&gt;&lt;p&gt;Shoutcast&lt;/p&gt;&lt;p&gt;Vesk can be a source for a Shoutcast internet radio station you operate.&lt;/p&gt;&lt;p&gt;Icecast&lt;/p&gt;&lt;p&gt;Vesk can be a source for an Icecast internet radio station you operate.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Définissez le protocole à utiliser.&lt;/p&gt;&lt;p&gt;RTP&lt;/p&gt;&lt;p&gt;Envoyer et recevoir un flux RTP symétrique avec signalisation intégrée.&lt;/p&gt;&lt;p&gt;SC-RTP&lt;/p&gt;&lt;p&gt;Envoyer et recevoir un flux RTP symétrique avec signalisation intégrée. Envoyer le même flux sur toutes les interfaces réseau actives disponibles. Si vous avez une clé 3G et une connexion WIFI, Vesk enverra donc 2 flux. Ainsi, si 1 connexion est coupée, le studio reçoit toujours l'autre. De plus, Vesk enverra aussi des flux via IPV4 et IPV6 si l'interface réseau et le studio le prennent en charge.&lt;/p&gt;&lt;p&gt;N/ACIP&lt;/p&gt;&lt;p&gt;N/ACIP est une norme de l'UER qui équivaut pour l'essentiel à SIP. Vous pouvez utiliser N/ACIP avec des formats comme G711 ou G722 pour vous connecter à des équipements VOIP standard. Ou utiliser d'autres codecs comme AAC-HE ou MP2 pour vous connecter à d'autres codecs conformes à N/ACIP.&lt;/p&gt;&lt;p&gt;Shoutcast&lt;/p&gt;&lt;p&gt;Vesk peut servir de source à une station de radio Internet Shoutcast que vous exploitez.&lt;/p&gt;&lt;p&gt;Icecast&lt;/p&gt;&lt;p&gt;Vesk peut servir de source à une station de radio Internet Icecast que vous exploitez.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Redial On</source>
        <translation>Rappel activé</translation>
    </message>
    <message>
        <location line="+0" />
        <source>destination</source>
        <translation>destination</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Fill in the details of the server/codec you want to connect to.&lt;/p&gt;&lt;p&gt;For protocol RTP&lt;/p&gt;&lt;p&gt;IP:PORT or URL:PORT&lt;/p&gt;&lt;p&gt;192.0.2.10:5004&lt;/p&gt;&lt;p&gt;studio.example.net:5004&lt;/p&gt;&lt;p&gt;SRV DNS record like this:&lt;/p&gt;&lt;p&gt;SRV:&amp;lt;SRV record&amp;gt; for instance:&lt;/p&gt;&lt;p&gt;SRV:_vesk._udp.example.net&lt;/p&gt;&lt;p&gt;For Protocol N/ACIP &lt;/p&gt;&lt;p&gt;CODEC@SIPSERVER or CODEC (when there is no SIP server)&lt;/p&gt;&lt;p&gt;Where SIPSERVER is the URL or IP-address of the SIP-server&lt;/p&gt;&lt;p&gt;codec1@sip.example.net&lt;/p&gt;&lt;p&gt;codec1@192.0.2.20&lt;/p&gt;&lt;p&gt;codec1&lt;/p&gt;&lt;p&gt;For Protocol Shoutcast or Icecast&lt;/p&gt;&lt;p&gt;IP:PORT or URL:PORT&lt;/p&gt;&lt;p&gt;192.0.2.30:8000&lt;/p&gt;&lt;p&gt;stream.example.net:8000&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Saisissez les coordonnées du serveur/codec auquel vous voulez vous connecter.&lt;/p&gt;&lt;p&gt;Pour le protocole RTP&lt;/p&gt;&lt;p&gt;IP:PORT ou URL:PORT&lt;/p&gt;&lt;p&gt;192.0.2.10:5004&lt;/p&gt;&lt;p&gt;studio.example.net:5004&lt;/p&gt;&lt;p&gt;Enregistrement DNS SRV sous cette forme :&lt;/p&gt;&lt;p&gt;SRV:&amp;lt;enregistrement SRV&amp;gt; par exemple :&lt;/p&gt;&lt;p&gt;SRV:_vesk._udp.example.net&lt;/p&gt;&lt;p&gt;Pour le protocole N/ACIP &lt;/p&gt;&lt;p&gt;CODEC@SIPSERVER ou CODEC (s'il n'y a pas de serveur SIP)&lt;/p&gt;&lt;p&gt;Où SIPSERVER est l'URL ou l'adresse IP du serveur SIP&lt;/p&gt;&lt;p&gt;codec1@sip.example.net&lt;/p&gt;&lt;p&gt;codec1@192.0.2.20&lt;/p&gt;&lt;p&gt;codec1&lt;/p&gt;&lt;p&gt;Pour le protocole Shoutcast ou Icecast&lt;/p&gt;&lt;p&gt;IP:PORT ou URL:PORT&lt;/p&gt;&lt;p&gt;192.0.2.30:8000&lt;/p&gt;&lt;p&gt;stream.example.net:8000&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <source>stun</source>
        <translation>STUN</translation>
    </message>
    <message>
        <location line="+0" />
        <source>title</source>
        <translation>titre</translation>
    </message>
    <message>
        <location line="+0" />
        <source>user</source>
        <translation>utilisateur</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;User can be used with N/ACIP, Shoutcast or Icecast protocol.&lt;/p&gt;&lt;p&gt;These are YOUR Logon credentials.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;L'utilisateur peut servir avec le protocole N/ACIP, Shoutcast ou Icecast.&lt;/p&gt;&lt;p&gt;Ce sont VOS identifiants de connexion.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../../stations/addstation_rules.cpp" line="+578" />
        <location line="+26" />
        <location line="+7" />
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <location line="+0" />
        <source>password</source>
        <translation>mot de passe</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Password can be used with N/ACIP, Shoutcast or Icecast protocol.&lt;/p&gt;&lt;p&gt;These are YOUR Logon credentials.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Le mot de passe peut servir avec le protocole N/ACIP, Shoutcast ou Icecast.&lt;/p&gt;&lt;p&gt;Ce sont VOS identifiants de connexion.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <source>mount</source>
        <translation>point de montage</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Fill in a mount name when you use the Shoutcast or Icecast protocol.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Saisissez un nom de point de montage si vous utilisez le protocole Shoutcast ou Icecast.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <source>answer format</source>
        <translation>format de réponse</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Select the codec format of the outgoing stream to the studio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Choisissez le format de codec du flux sortant vers le studio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <source>description</source>
        <translation>description</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Fill in a description when you use the Shoutcast or Icecast protocol.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Saisissez une description si vous utilisez le protocole Shoutcast ou Icecast.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <source>format</source>
        <translation>format</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Clear Mode</source>
        <translation>Mode transparent</translation>
    </message>
    <message>
        <location line="+0" />
        <source>sample rate</source>
        <translation>fréquence d'échantillonnage</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Set the Sample-rate of the codec format you select. For the outgoing stream.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Réglez la fréquence d'échantillonnage du format de codec choisi. Pour le flux sortant.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <location line="+2" />
        <source>bitrate</source>
        <translation>débit</translation>
    </message>
    <message>
        <location line="-2" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Set the bitrate of the codec format you select. For the outgoing stream.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Réglez le débit du format de codec choisi. Pour le flux sortant.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <source>frames</source>
        <translation>trames</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Select the number of audio frames that will be sent in 1 network packet. This enables you to lower the gross bitrate as transmitted on the internet. With each option you see the resulting gross bitrate Rb and packets per second p/s.&lt;/p&gt;&lt;p&gt;Increasing this number will also increase packet length and therefore the delay also a little, but the lower packetrate will make it easier for the network to carry the data.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Choisissez le nombre de trames audio envoyées dans 1 paquet réseau. Cela permet de réduire le débit brut transmis sur Internet. Pour chaque option, vous voyez le débit brut obtenu Rb et le nombre de paquets par seconde p/s.&lt;/p&gt;&lt;p&gt;Augmenter ce nombre allonge aussi les paquets et donc un peu le délai, mais le débit de paquets plus faible facilite le transport des données par le réseau.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <source>jitter
buffer(ms)</source>
        <translation>tampon de
gigue (ms)</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Enter the Stun server address as URL or IP-address.&lt;/p&gt;&lt;p&gt;Appears only when you choose N/ACIP as Protocol.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Saisissez l'adresse du serveur STUN sous forme d'URL ou d'adresse IP.&lt;/p&gt;&lt;p&gt;N'apparaît que si vous choisissez N/ACIP comme protocole.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+1" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;This is the jitter buffer that Vesk uses for the return stream.&lt;/p&gt;&lt;p&gt;This will not have any influence on the outgoing stream to the studio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;C'est la mémoire tampon de gigue que Vesk utilise pour le flux retour.&lt;/p&gt;&lt;p&gt;Elle n'a aucune influence sur le flux sortant vers le studio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="-1" />
        <source>jitter buffer</source>
        <translation>tampon de gigue</translation>
    </message>
    <message>
        <location line="+0" />
        <source>dynamic jitter
buffer(ms)</source>
        <translation>tampon de gigue
dynamique (ms)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>dynamic jitter</source>
        <translation>gigue dynamique</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Talk Back mode ( Push to Talk )</source>
        <translation>Mode Talkback (appuyer pour parler)</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Auto Record on</source>
        <translation>Enregistrement automatique activé</translation>
    </message>
    <message>
        <location line="+0" />
        <source>VIDEO</source>
        <translation>VIDÉO</translation>
    </message>
    <message>
        <location line="+0" />
        <source>resolution</source>
        <translation>résolution</translation>
    </message>
    <message>
        <location line="+0" />
        <source>framerate</source>
        <translation>fréquence d'images</translation>
    </message>
    <message>
        <location line="+0" />
        <source>full frame
interval</source>
        <translation>intervalle
d'image complète</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Port Reachability Test</source>
        <translation>Test d'accessibilité des ports</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../stations/addstation.cpp" line="-93" />
        <location line="+84" />
        <source>Force format</source>
        <translation>Imposer le format</translation>
    </message>
    <message>
        <location line="-83" />
        <location line="+84" />
        <source>Follow caller</source>
        <translation>Suivre l'appelant</translation>
    </message>
    <message>
        <location line="-24" />
        <location line="+22" />
        <source>Add a station</source>
        <translation>Ajouter une station</translation>
    </message>
    <message>
        <location filename="../../stations/addstation_rules.cpp" line="-583" />
        <source>RTP Multicast receiver</source>
        <translation>Récepteur multicast RTP</translation>
    </message>
    <message>
        <location line="+1" />
        <source>RTP Multicast source</source>
        <translation>Source multicast RTP</translation>
    </message>
    <message>
        <location line="+80" />
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Stereo</source>
        <translation>Stéréo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>4-Channel</source>
        <translation>4 canaux</translation>
    </message>
    <message>
        <location line="+2" />
        <source>6-Channel</source>
        <translation>6 canaux</translation>
    </message>
    <message>
        <location line="+2" />
        <source>8-Channel</source>
        <translation>8 canaux</translation>
    </message>
    <message>
        <location line="+37" />
        <source>As stored with the station; the codec does not offer it</source>
        <translation>Tel qu'enregistré avec la station ; le codec ne le propose pas</translation>
    </message>
    <message>
        <location line="+152" />
        <location line="+21" />
        <source>%1 cannot be sent by this build</source>
        <translation>Cette version ne peut pas envoyer %1</translation>
    </message>
    <message>
        <location line="+252" />
        <source>Default (%1x%2)</source>
        <translation>Par défaut (%1x%2)</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Default (%1)</source>
        <translation>Par défaut (%1)</translation>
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
        <translation>Dialogue</translation>
    </message>
    <message>
        <location line="+12" />
        <source>TextLabel</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Call</source>
        <translation>Appeler</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location filename="../../app/asktocall.cpp" line="+35" />
        <source>Added to station list:
</source>
        <translation>Ajoutée à la liste des stations :
</translation>
    </message>
    <message>
        <location line="+3" />
        <source>To call it, choose another codec in the station editor.</source>
        <translation>Pour l'appeler, choisissez un autre codec dans l'éditeur de stations.</translation>
    </message>
</context>
<context>
    <name>callwarning</name>
    <message>
        <location filename="../../ui/callwarning.ui" line="+9" />
        <source>Dialog</source>
        <translation>Dialogue</translation>
    </message>
    <message>
        <location line="+12" />
        <source>TextLabel</source>
        <translation>Texte</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Pickup call</source>
        <translation>Décrocher</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Reject</source>
        <translation>Refuser</translation>
    </message>
</context>
<context>
    <name>chooseaudioio</name>
    <message>
        <location filename="../../setup/chooseaudioio.ui" line="+6" />
        <source>Select audio I/O</source>
        <translation>Choisir les E/S audio</translation>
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
        <translation>Latence WASAPI</translation>
    </message>
    <message>
        <location line="-4" />
        <location line="+46" />
        <source>Default</source>
        <translation>Par défaut</translation>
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
        <translation>Périphérique d'entrée</translation>
    </message>
    <message>
        <location line="-21" />
        <source>Input FS = 44100 Hz </source>
        <translation>Entrée FS = 44100 Hz </translation>
    </message>
    <message>
        <location line="+4" />
        <location line="+19" />
        <source>Output device</source>
        <translation>Périphérique de sortie</translation>
    </message>
    <message>
        <location line="-13" />
        <source>Output FS = 44100 Hz </source>
        <translation>Sortie FS = 44100 Hz </translation>
    </message>
    <message>
        <location line="+6" />
        <source>ASIO device</source>
        <translation>Périphérique ASIO</translation>
    </message>
    <message>
        <location line="+2" />
        <source>ASIO
Control Panel</source>
        <translation>ASIO
Panneau de configuration</translation>
    </message>
    <message>
        <location line="+3" />
        <source>audio input list</source>
        <translation>liste des entrées audio</translation>
    </message>
    <message>
        <location line="+2" />
        <source>audio output list</source>
        <translation>liste des sorties audio</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Input channel for mono stream:</source>
        <translation>Canal d'entrée pour le flux mono :</translation>
    </message>
    <message>
        <location line="+4" />
        <location line="+11" />
        <location filename="../../setup/chooseaudioio.cpp" line="+32" />
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <location line="-9" />
        <location line="+11" />
        <location filename="../../setup/chooseaudioio.cpp" line="+0" />
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <location line="-9" />
        <source>Left+Right</source>
        <translation>Gauche+Droite</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Output channel:</source>
        <translation>Canal de sortie :</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+7" />
        <source>Controller</source>
        <translation>Contrôleur</translation>
    </message>
    <message>
        <location line="-5" />
        <location line="+7" />
        <source>Open</source>
        <translation>Ouvrir</translation>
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
        <translation>Tester le micro dans le casque</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Nom du projet</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Automated Begin</source>
        <translation>Début automatique</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Automated End</source>
        <translation>Fin automatique</translation>
    </message>
    <message>
        <location line="+54" />
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../media/choosename.cpp" line="+76" />
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <location line="+1" />
        <source>File Counter</source>
        <translation>Compteur de fichiers</translation>
    </message>
    <message>
        <location line="+1" />
        <source>DateTime stamp</source>
        <translation>Horodatage</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Use Project Name</source>
        <translation>Utiliser le nom du projet</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Use Station Name</source>
        <translation>Utiliser le nom de la station</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Use Caller Id</source>
        <translation>Utiliser l'identifiant de l'appelant</translation>
    </message>
    <message>
        <location line="+46" />
        <source>Caller Id</source>
        <translation>Identifiant de l'appelant</translation>
    </message>
</context>
<context>
    <name>choosestation</name>
    <message>
        <location filename="../../stations/choosestation.ui" line="+15" />
        <source>Select a station</source>
        <translation>Choisir une station</translation>
    </message>
    <message>
        <location line="+15" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SIP number&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Numéro SIP&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+12" />
        <location line="+3" />
        <source>new</source>
        <translation>nouvelle</translation>
    </message>
    <message>
        <location line="+3" />
        <source>New...</source>
        <translation>Nouvelle...</translation>
    </message>
    <message>
        <location line="+10" />
        <location filename="../../stations/choosestation_actions.cpp" line="+192" />
        <source>Edit</source>
        <translation>Modifier</translation>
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
        <translation>supprimer</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <location line="+50" />
        <location line="+3" />
        <source>clear</source>
        <translation>effacer</translation>
    </message>
    <message>
        <location line="+27" />
        <location line="+3" />
        <source>station list</source>
        <translation>liste des stations</translation>
    </message>
    <message>
        <location line="+35" />
        <location filename="../../stations/choosestation_tree.cpp" line="+63" />
        <location line="+14" />
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../stations/choosestation_tree.cpp" line="-14" />
        <location line="+14" />
        <source>Last used</source>
        <translation>Dernière utilisation</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_actions.cpp" line="-43" />
        <source>Delete Station</source>
        <translation>Supprimer la station</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Removing "%1",
Are you sure ?</source>
        <translation>« %1 » sera supprimé.
Êtes-vous sûr ?</translation>
    </message>
    <message>
        <location line="+46" />
        <location line="+23" />
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <location line="-3" />
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_tree.cpp" line="-34" />
        <location line="+132" />
        <source>Unsupported codec</source>
        <translation>Codec non pris en charge</translation>
    </message>
    <message>
        <location line="-130" />
        <source>%1 cannot be sent by this build</source>
        <translation>Cette version ne peut pas envoyer %1</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_discovery.cpp" line="+136" />
        <location filename="../../stations/choosestation_download.cpp" line="+298" />
        <source>Filename error</source>
        <translation>Erreur de nom de fichier</translation>
    </message>
    <message>
        <location line="+1" />
        <location filename="../../stations/choosestation_download.cpp" line="+3" />
        <location filename="../../stations/phonebookstorage.cpp" line="+455" />
        <source>The file name "%1" can not be used for a phonebook.</source>
        <translation>Le nom de fichier « %1 » ne peut pas être utilisé pour un annuaire.</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_download.cpp" line="-162" />
        <source>Open error</source>
        <translation>Erreur d'ouverture</translation>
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
        <translation>Erreur de téléchargement</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_download.cpp" line="-187" />
        <source>Only http and https addresses can be loaded.</source>
        <translation>Seules les adresses http et https peuvent être chargées.</translation>
    </message>
    <message>
        <location line="+54" />
        <location line="+73" />
        <source>The answer is larger than %1 MiB.</source>
        <translation>La réponse dépasse %1 Mio.</translation>
    </message>
    <message>
        <location line="-71" />
        <source>No answer for %1 seconds.</source>
        <translation>Aucune réponse depuis %1 secondes.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The redirect could not be followed (at most %1 hops, http and https only).</source>
        <translation>La redirection n'a pas pu être suivie (au plus %1 sauts, http et https uniquement).</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Phonebook URL</source>
        <translation>URL de l'annuaire</translation>
    </message>
    <message>
        <location line="+58" />
        <source>Incorrect Phonebook type</source>
        <translation>Type d'annuaire incorrect</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Can not overwrite local phonebook.
Please rename it on your webserver.</source>
        <translation>Impossible d'écraser l'annuaire local.
Veuillez le renommer sur votre serveur web.</translation>
    </message>
    <message>
        <location line="+19" />
        <source>The answer holds no phonebook stations.</source>
        <translation>La réponse ne contient aucune station d'annuaire.</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_links.cpp" line="+47" />
        <source>It is not a station link: station links begin with "vesk://".</source>
        <translation>Ce n'est pas un lien de station : les liens de station commencent par « vesk:// ».</translation>
    </message>
    <message>
        <location line="+29" />
        <source>It names protocol %1, which this program does not have.</source>
        <translation>Il indique le protocole %1, que ce programme ne connaît pas.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>It names codec %1, which this program does not offer.</source>
        <translation>Il indique le codec %1, que ce programme ne propose pas.</translation>
    </message>
    <message>
        <location line="+20" />
        <source>It asks for the default account.</source>
        <translation>Il demande le compte par défaut.</translation>
    </message>
    <message>
        <location line="+22" />
        <source>It names no server, or one too long to keep.</source>
        <translation>Il n'indique aucun serveur, ou un serveur trop long pour être enregistré.</translation>
    </message>
    <message>
        <location line="+25" />
        <source>The phonebooks are not loaded yet. Please try again in a moment.</source>
        <translation>Les annuaires ne sont pas encore chargés. Veuillez réessayer dans un instant.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>The "Web links" phonebook is full (%1 stations). Please remove stations from it first.</source>
        <translation>L'annuaire « Web links » est plein (%1 stations). Veuillez d'abord en retirer des stations.</translation>
    </message>
    <message>
        <location filename="../../stations/phonebookstorage.cpp" line="-21" />
        <source>The program holds as many phonebooks and folders as it can (%1).</source>
        <translation>Le programme contient déjà autant d'annuaires et de dossiers qu'il le peut (%1).</translation>
    </message>
    <message>
        <location line="+4" />
        <source>This is a device, a pipe or a socket, not a file.</source>
        <translation>C'est un périphérique, un tube ou un socket, pas un fichier.</translation>
    </message>
    <message>
        <location line="-224" />
        <location line="+246" />
        <source>The file holds no station this program can read.</source>
        <translation>Le fichier ne contient aucune station que ce programme puisse lire.</translation>
    </message>
    <message>
        <location line="-251" />
        <source>The local phonebook %1 held no station, so it starts again with the default stations.</source>
        <translation>L'annuaire local %1 ne contenait aucune station ; il repart donc avec les stations par défaut.</translation>
    </message>
    <message>
        <location line="+14" />
        <source>The phonebook %1 could not be read, and it could not be kept aside.
%2
%3
It is left as it is, and changes to its stations are not stored.</source>
        <translation>L'annuaire %1 n'a pu être ni lu ni mis de côté.
%2
%3
Il reste tel quel, et les modifications de ses stations ne sont pas enregistrées.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The local phonebook %1 could not be read, so it starts again with the default stations. The file is kept as %2.
%3</source>
        <translation>L'annuaire local %1 n'a pas pu être lu ; il repart donc avec les stations par défaut. Le fichier est conservé sous le nom %2.
%3</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The "Web links" phonebook %1 could not be read, so it starts again without stations. The file is kept as %2.
%3</source>
        <translation>L'annuaire « Web links » %1 n'a pas pu être lu ; il repart donc sans stations. Le fichier est conservé sous le nom %2.
%3</translation>
    </message>
    <message>
        <location line="+157" />
        <source>It holds stations this program could not read, which writing it would lose.</source>
        <translation>Il contient des stations que ce programme n'a pas pu lire et qu'une écriture ferait perdre.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The phonebook %1 could not be written, so it keeps the stations it had.
%2</source>
        <translation>L'annuaire %1 n'a pas pu être écrit ; il garde donc les stations qu'il avait.
%2</translation>
    </message>
    <message>
        <location line="+79" />
        <source>Its copy in %1 could not be written.</source>
        <translation>Sa copie dans %1 n'a pas pu être écrite.</translation>
    </message>
    <message>
        <location line="+32" />
        <source>The phonebook %1 could not be removed.
%2</source>
        <translation>L'annuaire %1 n'a pas pu être supprimé.
%2</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.cpp" line="+120" />
        <location filename="../../stations/phonebookstorage.cpp" line="-230" />
        <location line="+220" />
        <location line="+9" />
        <location line="+43" />
        <source>Phonebook</source>
        <translation>Annuaire</translation>
    </message>
    <message>
        <location line="+51" />
        <source>The phonebook "%1" holds the most stations it can (%2), so the station was not added. Please remove stations from it first.</source>
        <translation>L'annuaire « %1 » contient déjà autant de stations qu'il le peut (%2) ; la station n'a donc pas été ajoutée. Veuillez d'abord en retirer des stations.</translation>
    </message>
</context>
<context>
    <name>choosevideoio</name>
    <message>
        <location filename="../../setup/choosevideoio.ui" line="+6" />
        <source>Choose Video</source>
        <translation>Choisir la vidéo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Input Driver</source>
        <translation>Pilote d'entrée</translation>
    </message>
    <message>
        <location line="+7" />
        <source>video input list</source>
        <translation>liste des entrées vidéo</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../../setup/choosevideoio.cpp" line="+29" />
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <location line="+2" />
        <source>resolution selection</source>
        <translation>choix de la résolution</translation>
    </message>
    <message>
        <location line="+2" />
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <location line="+2" />
        <source>framerate selection</source>
        <translation>choix de la fréquence d'images</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Flip Vertical</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <location line="+0" />
        <source>If the picture is upside down</source>
        <translation>Si l'image est à l'envers</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Flip Horizontal</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Mirror for Front Cameras</source>
        <translation>Miroir pour caméras frontales</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Output Driver</source>
        <translation>Pilote de sortie</translation>
    </message>
    <message>
        <location line="+7" />
        <source>video output list</source>
        <translation>liste des sorties vidéo</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../../setup/choosevideoio.cpp" line="+1" />
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>fileview</name>
    <message>
        <location filename="../../media/fileview.cpp" line="+81" />
        <source>The file is being recorded.</source>
        <translation>Le fichier est en cours d'enregistrement.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>A name may not contain "/".</source>
        <translation>Un nom ne peut pas contenir « / ».</translation>
    </message>
    <message>
        <location line="+11" />
        <source>A file of that name exists already.</source>
        <translation>Un fichier de ce nom existe déjà.</translation>
    </message>
</context>
<context>
    <name>playeritem</name>
    <message>
        <location filename="../../media/playeritem.ui" line="+25" />
        <source>Some text</source>
        <translation>Texte d'exemple</translation>
    </message>
</context>
<context>
    <name>stationpincode</name>
    <message>
        <location filename="../../stations/stationpincode.ui" line="+15" />
        <source>Enter Code</source>
        <translation>Saisir le code</translation>
    </message>
    <message>
        <location line="+45" />
        <source>Station Name</source>
        <translation>Nom de la station</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Enter today's password for the station:</source>
        <translation>Saisissez le mot de passe du jour pour la station :</translation>
    </message>
    <message>
        <location line="+34" />
        <location line="+3" />
        <source>pincode</source>
        <translation>code PIN</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>swupdate</name>
    <message>
        <location filename="../../setup/swupdate.ui" line="+6" />
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A newer version is available</source>
        <translation>Une version plus récente est disponible</translation>
    </message>
    <message>
        <location line="+2" />
        <source>history list</source>
        <translation>liste de l'historique</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Skip this version</source>
        <translation>Ignorer cette version</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../../setup/swupdate.cpp" line="+141" />
        <source>After downloading, just install the new version over the old one.</source>
        <translation>Après le téléchargement, installez simplement la nouvelle version par-dessus l'ancienne.</translation>
    </message>
    <message>
        <location line="+29" />
        <source>A newer version of %1 is available: %2
Version history since your version %3:</source>
        <translation>Une version plus récente de %1 est disponible : %2
Historique des versions depuis votre version %3 :</translation>
    </message>
    <message>
        <location line="+2" />
        <source>A newer version of %1 is available: %2
%3
Version history since your version %4:</source>
        <translation>Une version plus récente de %1 est disponible : %2
%3
Historique des versions depuis votre version %4 :</translation>
    </message>
</context>
<context>
    <name>uploadDIRA</name>
    <message>
        <location filename="../../upload/uploaddira.ui" line="+13" />
        <location line="+42" />
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <location line="-40" />
        <source>file name</source>
        <translation>nom du fichier</translation>
    </message>
    <message>
        <location line="+0" />
        <source>boxes</source>
        <translation>boîtes</translation>
    </message>
    <message>
        <location line="+0" />
        <source>box title</source>
        <translation>titre de la boîte</translation>
    </message>
    <message>
        <location line="+0" />
        <source>description</source>
        <translation>description</translation>
    </message>
    <message>
        <location line="+0" />
        <source>remarks</source>
        <translation>remarques</translation>
    </message>
    <message>
        <location line="+0" />
        <source>BWF file</source>
        <translation>Fichier BWF</translation>
    </message>
    <message>
        <location line="+0" />
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <location line="+0" />
        <source>audiocodec</source>
        <translation>codec audio</translation>
    </message>
    <message>
        <location line="+0" />
        <source>bitrate</source>
        <translation>débit</translation>
    </message>
    <message>
        <location line="+13" />
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <location line="+7" />
        <location filename="../../upload/uploaddira.cpp" line="+132" />
        <location line="+140" />
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <location line="+1" />
        <location filename="../../upload/uploaddira.cpp" line="-140" />
        <location line="+140" />
        <source>Upload date</source>
        <translation>Date d'envoi</translation>
    </message>
    <message>
        <location line="+1" />
        <location filename="../../upload/uploaddira.cpp" line="-140" />
        <location line="+140" />
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location filename="../../upload/uploaddira.cpp" line="+74" />
        <location line="+20" />
        <location line="+169" />
        <source>Server address not valid</source>
        <translation>Adresse du serveur non valide</translation>
    </message>
    <message>
        <location line="-147" />
        <source>Creating box...</source>
        <translation>Création de la boîte...</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Send file metadata...</source>
        <translation>Envoi des métadonnées du fichier...</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Connecting</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Uploading</source>
        <translation>Envoi en cours</translation>
    </message>
    <message>
        <location line="+11" />
        <location line="+199" />
        <source>Error at uploading</source>
        <translation>Erreur lors de l'envoi</translation>
    </message>
    <message>
        <location line="-177" />
        <source>Finishing upload...</source>
        <translation>Finalisation de l'envoi...</translation>
    </message>
    <message>
        <location line="+29" />
        <location line="+43" />
        <source>No file to send</source>
        <translation>Aucun fichier à envoyer</translation>
    </message>
    <message>
        <location line="-38" />
        <location line="+19" />
        <source>Can not create the file to transfer</source>
        <translation>Impossible de créer le fichier à transférer</translation>
    </message>
    <message>
        <location line="-11" />
        <source>Creating the file: </source>
        <translation>Création du fichier : </translation>
    </message>
    <message>
        <location line="+76" />
        <source>Error at upload:%1, status:%2</source>
        <translation>Erreur d'envoi : %1, état : %2</translation>
    </message>
    <message>
        <location line="+39" />
        <source>Error at creating box</source>
        <translation>Erreur lors de la création de la boîte</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Error at post file metadata</source>
        <translation>Erreur lors de l'envoi des métadonnées du fichier</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Ready !</source>
        <translation>Prêt !</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Error at finishing box</source>
        <translation>Erreur lors de la finalisation de la boîte</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Error at getting destinations:%1, status:%2</source>
        <translation>Erreur lors de la lecture des destinations : %1, état : %2</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Error at getting destinations: the service did not answer</source>
        <translation>Erreur lors de la lecture des destinations : le service n'a pas répondu</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Error at getting destinations: %1</source>
        <translation>Erreur lors de la lecture des destinations : %1</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Error at history:%1, status:%2</source>
        <translation>Erreur de l'historique : %1, état : %2</translation>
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
        <translation>Envoyer</translation>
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
        <translation>nom du fichier</translation>
    </message>
    <message>
        <location line="+7" />
        <source>RA-Zieltabelle</source>
        <translation>Table de destinations RA</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <location line="+391" />
        <location line="+3" />
        <source>zieltabelle</source>
        <translation>table de destinations</translation>
    </message>
    <message>
        <location line="-368" />
        <location line="+3" />
        <source>titel</source>
        <translation>titre</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Rechteinhaber</source>
        <translation>Ayant droit</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>rechteinhaber</source>
        <translation>ayant droit</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+3" />
        <source>beitragstyp</source>
        <translation>type de sujet</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+3" />
        <source>themenkennung</source>
        <translation>code du thème</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+3" />
        <source>quelle</source>
        <translation>source</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Where the material comes from, as the outside system knows it.</source>
        <translation>La provenance du contenu, telle que la connaît le système externe.</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+3" />
        <source>aufnahmeort</source>
        <translation>lieu d'enregistrement</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The place where the material was recorded.</source>
        <translation>Le lieu où le contenu a été enregistré.</translation>
    </message>
    <message>
        <location line="-165" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;File name*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nom du fichier*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+49" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Titel*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Titre*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+37" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Beitragstyp*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Type de sujet*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+20" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Themenkennung*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Code du thème*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+20" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Quelle*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Source*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+23" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aufnahmeort*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Lieu d'enregistrement*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>Le code de format court du système externe, 8 caractères au plus.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>priority</source>
        <translation>priorité</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Sprache</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>sprache</source>
        <translation>langue</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Ressort</source>
        <translation>Rubrique</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>ressort</source>
        <translation>rubrique</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Bearbeiter</source>
        <translation>Rédacteur</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>bearbeiter</source>
        <translation>rédacteur</translation>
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
        <translation>Fichier BWF</translation>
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
        <translation>Commentaire</translation>
    </message>
    <message>
        <location line="+10" />
        <location line="+3" />
        <source>kommentar</source>
        <translation>commentaire</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Audiocodec</source>
        <translation>Codec audio</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The audio format the file is converted to before it is sent.</source>
        <translation>Le format audio dans lequel le fichier est converti avant l'envoi.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Bitrate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The bitrate of the converted file in bit/s.</source>
        <translation>Le débit du fichier converti en bit/s.</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Verteiler</source>
        <translation>Liste de diffusion</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location line="+22" />
        <location line="+3" />
        <source>verteiler</source>
        <translation>liste de diffusion</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Zieltabelle</source>
        <translation>Table de destinations</translation>
    </message>
    <message>
        <location line="+41" />
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <location line="+16" />
        <location filename="../../upload/uploadomt.cpp" line="+131" />
        <location line="+57" />
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <location line="+5" />
        <location filename="../../upload/uploadomt.cpp" line="-57" />
        <location line="+57" />
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+5" />
        <location filename="../../upload/uploadomt.cpp" line="-57" />
        <location line="+57" />
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+5" />
        <location filename="../../upload/uploadomt.cpp" line="-57" />
        <location line="+57" />
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <location line="+45" />
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location filename="../../upload/uploadomt.cpp" line="-7" />
        <source>File loaded</source>
        <translation>Fichier chargé</translation>
    </message>
    <message>
        <location line="+173" />
        <source>No file to send</source>
        <translation>Aucun fichier à envoyer</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Not logged in</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <location line="+10" />
        <location line="+33" />
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <location line="-16" />
        <source>Creating the file: </source>
        <translation>Création du fichier : </translation>
    </message>
    <message>
        <location line="+4" />
        <source>Can not create the file to transfer</source>
        <translation>Impossible de créer le fichier à transférer</translation>
    </message>
    <message>
        <location line="+81" />
        <source>Logging in...</source>
        <translation>Connexion...</translation>
    </message>
    <message>
        <location line="+44" />
        <source>Connecting</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Uploading</source>
        <translation>Envoi en cours</translation>
    </message>
    <message>
        <location line="+99" />
        <source>SSL certificate error:
</source>
        <translation>Erreur de certificat SSL :
</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Can not log in</source>
        <translation>Connexion impossible</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Logged in</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <location line="+73" />
        <source>Can not get transaction ID</source>
        <translation>Impossible d'obtenir l'identifiant de transaction</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Error at upload:%1, status:%2</source>
        <translation>Erreur d'envoi : %1, état : %2</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Registering upload</source>
        <translation>Enregistrement de l'envoi</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Ready !</source>
        <translation>Prêt !</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Error at registering upload</source>
        <translation>Erreur lors de l'enregistrement de l'envoi</translation>
    </message>
    <message>
        <location line="+82" />
        <source>No permission for this table.&lt;br&gt;Please contact support.</source>
        <translation>Aucune autorisation pour cette table.&lt;br&gt;Veuillez contacter le support.</translation>
    </message>
</context>
<context>
    <name>xplatform</name>
    <message>
        <location filename="../../control/xplatform.cpp" line="+112" />
        <location line="+19" />
        <source>Incoming call from:
</source>
        <translation>Appel entrant de :
</translation>
    </message>
</context>
</TS>