#!/usr/bin/env python3
# Fills the translations of the program's .ts files from the table below. Run after lupdate:
#   cd app && lupdate *.cpp *.h *.ui ../control/*.cpp ../stations/*.cpp ../stations/*.ui -ts ../resources/translations/vesk_*.ts
#   python3 ../resources/translations/fill.py
# Texts that must stay as they are (shortcut letters, product and service names) are listed in
# SAME; a text missing from both tables is left unfinished and reported.
import os
import sys
import xml.etree.ElementTree as ET

LANGS = ["de", "es", "fr", "it", "nl", "pt"]
SAME = {"VESK Kordanel", "L", "R", "S", "A", "O", "E", "U", "F", "T", "V", "M", "P", "D",
        "OMT", "FTP", "FT", "STORY", "Daveve", "Quarnell"}

T = {
# ---- station chooser
"Select a station": ["Station wählen", "Seleccionar una estación", "Choisir une station", "Seleziona una stazione", "Station kiezen", "Selecionar uma estação"],
"<html><head/><body><p>SIP number</p></body></html>": ["<html><head/><body><p>SIP-Nummer</p></body></html>", "<html><head/><body><p>Número SIP</p></body></html>", "<html><head/><body><p>Numéro SIP</p></body></html>", "<html><head/><body><p>Numero SIP</p></body></html>", "<html><head/><body><p>SIP-nummer</p></body></html>", "<html><head/><body><p>Número SIP</p></body></html>"],
"?": ["?", "?", "?", "?", "?", "?"],
"New..": ["Neu..", "Nueva..", "Nouvelle..", "Nuova..", "Nieuw..", "Nova.."],
"Edit": ["Bearbeiten", "Editar", "Modifier", "Modifica", "Bewerken", "Editar"],
"Delete": ["Löschen", "Eliminar", "Supprimer", "Elimina", "Verwijderen", "Eliminar"],
"Sort": ["Sortieren", "Ordenar", "Trier", "Ordina", "Sorteren", "Ordenar"],
"Done": ["Fertig", "Hecho", "Terminé", "Fatto", "Klaar", "Concluído"],
"Name": ["Name", "Nombre", "Nom", "Nome", "Naam", "Nome"],
"Last used": ["Zuletzt benutzt", "Último uso", "Dernière utilisation", "Ultimo uso", "Laatst gebruikt", "Última utilização"],
"Unsupported codec": ["Codec nicht unterstützt", "Códec no compatible", "Codec non pris en charge", "Codec non supportato", "Codec niet ondersteund", "Codec não suportado"],
"Delete Station": ["Station löschen", "Eliminar estación", "Supprimer la station", "Elimina stazione", "Station verwijderen", "Eliminar estação"],
"Removing \"%1\",\nAre you sure ?": ["„%1“ wird entfernt,\nSind Sie sicher?", "Se eliminará «%1»,\n¿Está seguro?", "Suppression de « %1 »,\nÊtes-vous sûr ?", "Rimozione di \"%1\",\nSei sicuro?", "\"%1\" wordt verwijderd,\nWeet u het zeker?", "A remover \"%1\",\nTem a certeza?"],
"Remove": ["Entfernen", "Quitar", "Retirer", "Rimuovi", "Verwijderen", "Remover"],
"Update": ["Aktualisieren", "Actualizar", "Mettre à jour", "Aggiorna", "Bijwerken", "Atualizar"],
"new": ["neu", "nueva", "nouvelle", "nuova", "nieuw", "nova"],
"delete": ["löschen", "eliminar", "supprimer", "elimina", "verwijderen", "eliminar"],
"clear": ["leeren", "borrar", "effacer", "cancella", "wissen", "limpar"],
"station list": ["Stationsliste", "lista de estaciones", "liste des stations", "elenco stazioni", "stationslijst", "lista de estações"],
"Add phonebook from a file": ["Telefonbuch aus einer Datei hinzufügen", "Añadir agenda desde un archivo", "Ajouter un annuaire depuis un fichier", "Aggiungi rubrica da un file", "Telefoonboek uit een bestand toevoegen", "Adicionar lista telefónica de um ficheiro"],
"csv Files (*.csv)": ["CSV-Dateien (*.csv)", "Archivos csv (*.csv)", "Fichiers csv (*.csv)", "File csv (*.csv)", "csv-bestanden (*.csv)", "Ficheiros csv (*.csv)"],
"The codec of station %1 is not supported by this version.\nPlease choose another codec for this station.": ["Der Codec der Station %1 wird von dieser Version nicht unterstützt.\nBitte wählen Sie einen anderen Codec für diese Station.", "El códec de la estación %1 no es compatible con esta versión.\nElija otro códec para esta estación.", "Le codec de la station %1 n'est pas pris en charge par cette version.\nVeuillez choisir un autre codec pour cette station.", "Il codec della stazione %1 non è supportato da questa versione.\nScegli un altro codec per questa stazione.", "De codec van station %1 wordt door deze versie niet ondersteund.\nKies een andere codec voor dit station.", "O codec da estação %1 não é suportado por esta versão.\nEscolha outro codec para esta estação."],
# ---- main window: menus and actions
"Open file for playing...": ["Datei zum Abspielen öffnen...", "Abrir archivo para reproducir...", "Ouvrir un fichier à lire...", "Apri file da riprodurre...", "Bestand openen om af te spelen...", "Abrir ficheiro para reproduzir..."],
"Exit": ["Beenden", "Salir", "Quitter", "Esci", "Afsluiten", "Sair"],
"Choose file to record to...": ["Aufnahmedatei wählen...", "Elegir archivo de grabación...", "Choisir le fichier d'enregistrement...", "Scegli file di registrazione...", "Opnamebestand kiezen...", "Escolher ficheiro de gravação..."],
"Select a station...": ["Station wählen...", "Seleccionar una estación...", "Choisir une station...", "Seleziona una stazione...", "Station kiezen...", "Selecionar uma estação..."],
"About": ["Über", "Acerca de", "À propos", "Informazioni", "Over", "Acerca de"],
"From a file": ["Aus einer Datei", "Desde un archivo", "Depuis un fichier", "Da un file", "Uit een bestand", "De um ficheiro"],
"From a URL": ["Von einer URL", "Desde una URL", "Depuis une URL", "Da un URL", "Van een URL", "De um URL"],
"Select audio I/O...": ["Audio-Ein-/Ausgabe wählen...", "Seleccionar E/S de audio...", "Choisir les E/S audio...", "Seleziona I/O audio...", "Audio-in/uitvoer kiezen...", "Selecionar E/S de áudio..."],
"Add Station...": ["Station hinzufügen...", "Añadir estación...", "Ajouter une station...", "Aggiungi stazione...", "Station toevoegen...", "Adicionar estação..."],
"Options...": ["Einstellungen...", "Opciones...", "Options...", "Opzioni...", "Opties...", "Opções..."],
"Audio Editor": ["Audio-Editor", "Editor de audio", "Éditeur audio", "Editor audio", "Audio-editor", "Editor de áudio"],
"available": ["verfügbar", "disponible", "disponible", "disponibile", "beschikbaar", "disponível"],
"away": ["abwesend", "ausente", "absent", "assente", "afwezig", "ausente"],
"on the phone": ["am Telefon", "al teléfono", "au téléphone", "al telefono", "aan de telefoon", "ao telefone"],
"busy": ["beschäftigt", "ocupado", "occupé", "occupato", "bezet", "ocupado"],
"offline": ["offline", "desconectado", "hors ligne", "non in linea", "offline", "desligado"],
"File Transfer": ["Dateiübertragung", "Transferencia de archivos", "Transfert de fichiers", "Trasferimento file", "Bestandsoverdracht", "Transferência de ficheiros"],
"Select video ...": ["Video wählen ...", "Seleccionar vídeo ...", "Choisir la vidéo ...", "Seleziona video ...", "Video kiezen ...", "Selecionar vídeo ..."],
"Select video": ["Video wählen", "Seleccionar vídeo", "Choisir la vidéo", "Seleziona video", "Video kiezen", "Selecionar vídeo"],
"Story transfer": ["Beitragsübertragung", "Transferencia de noticias", "Transfert de sujets", "Trasferimento servizi", "Reportage-overdracht", "Transferência de reportagens"],
"Invite guest...": ["Gast einladen...", "Invitar a un invitado...", "Inviter un invité...", "Invita ospite...", "Gast uitnodigen...", "Convidar um convidado..."],
"Invite guest via email": ["Gast per E-Mail einladen", "Invitar a un invitado por correo", "Inviter un invité par courriel", "Invita un ospite via email", "Gast uitnodigen per e-mail", "Convidar um convidado por email"],
"Mixing console...": ["Mischpult...", "Mesa de mezclas...", "Console de mixage...", "Mixer...", "Mengpaneel...", "Mesa de mistura..."],
"Open Mixing console": ["Mischpult öffnen", "Abrir la mesa de mezclas", "Ouvrir la console de mixage", "Apri il mixer", "Mengpaneel openen", "Abrir a mesa de mistura"],
"Guest list": ["Gästeliste", "Lista de invitados", "Liste des invités", "Elenco ospiti", "Gastenlijst", "Lista de convidados"],
"Logging": ["Protokoll", "Registro", "Journal", "Registro", "Logboek", "Registo"],
"Manage ...": ["Verwalten ...", "Gestionar ...", "Gérer ...", "Gestisci ...", "Beheren ...", "Gerir ..."],
"Open Vantos Manager ": ["Vantos Manager öffnen ", "Abrir Vantos Manager ", "Ouvrir Vantos Manager ", "Apri Vantos Manager ", "Vantos Manager openen ", "Abrir o Vantos Manager "],
"Answering Machine": ["Anrufbeantworter", "Contestador", "Répondeur", "Segreteria telefonica", "Antwoordapparaat", "Atendedor de chamadas"],
"Sound file Player": ["Audiodatei-Player", "Reproductor de archivos de sonido", "Lecteur de fichiers son", "Lettore di file audio", "Geluidsbestandspeler", "Leitor de ficheiros de som"],
"Keyboard shortcuts ...": ["Tastenkürzel ...", "Atajos de teclado ...", "Raccourcis clavier ...", "Scorciatoie da tastiera ...", "Sneltoetsen ...", "Atalhos de teclado ..."],
"Edit keyboard shortcuts": ["Tastenkürzel bearbeiten", "Editar atajos de teclado", "Modifier les raccourcis clavier", "Modifica le scorciatoie da tastiera", "Sneltoetsen bewerken", "Editar atalhos de teclado"],
"File": ["Datei", "Archivo", "Fichier", "File", "Bestand", "Ficheiro"],
"Add Phonebook": ["Telefonbuch hinzufügen", "Añadir agenda", "Ajouter un annuaire", "Aggiungi rubrica", "Telefoonboek toevoegen", "Adicionar lista telefónica"],
"Tools": ["Werkzeuge", "Herramientas", "Outils", "Strumenti", "Extra", "Ferramentas"],
"Settings": ["Einstellungen", "Ajustes", "Réglages", "Impostazioni", "Instellingen", "Definições"],
"Presence": ["Präsenz", "Presencia", "Présence", "Presenza", "Aanwezigheid", "Presença"],
"Host": ["Gastgeber", "Anfitrión", "Hôte", "Conduttore", "Host", "Anfitrião"],
"Load PhoneBook": ["Telefonbuch laden", "Cargar agenda", "Charger l'annuaire", "Carica rubrica", "Telefoonboek laden", "Carregar lista telefónica"],
"Phone book loaded succesfully": ["Telefonbuch erfolgreich geladen", "Agenda cargada correctamente", "Annuaire chargé avec succès", "Rubrica caricata correttamente", "Telefoonboek geladen", "Lista telefónica carregada com sucesso"],
"Language": ["Sprache", "Idioma", "Langue", "Lingua", "Taal", "Idioma"],
"Cannot find %1 Translation Resource": ["Übersetzung für %1 nicht gefunden", "No se encuentra la traducción al %1", "Traduction %1 introuvable", "Traduzione %1 non trovata", "Vertaling voor %1 niet gevonden", "Tradução para %1 não encontrada"],
"Added to station list:\n": ["Zur Stationsliste hinzugefügt:\n", "Añadida a la lista de estaciones:\n", "Ajoutée à la liste des stations :\n", "Aggiunta all'elenco delle stazioni:\n", "Toegevoegd aan de stationslijst:\n", "Adicionada à lista de estações:\n"],
"Error": ["Fehler", "Error", "Erreur", "Errore", "Fout", "Erro"],
"Due to current system policies,<br>a recording can not be created at this location:<br><b>%1</b><br>Please choose a different recording location in Options": [
 "Wegen der aktuellen Systemrichtlinien<br>kann an diesem Ort keine Aufnahme angelegt werden:<br><b>%1</b><br>Bitte wählen Sie in den Einstellungen einen anderen Aufnahmeort",
 "Debido a las directivas actuales del sistema,<br>no se puede crear una grabación en esta ubicación:<br><b>%1</b><br>Elija otra ubicación de grabación en Opciones",
 "En raison des règles actuelles du système,<br>aucun enregistrement ne peut être créé à cet emplacement :<br><b>%1</b><br>Veuillez choisir un autre emplacement d'enregistrement dans les Options",
 "A causa delle attuali regole di sistema,<br>non è possibile creare una registrazione in questa posizione:<br><b>%1</b><br>Scegli un'altra posizione di registrazione nelle Opzioni",
 "Door het huidige systeembeleid<br>kan op deze locatie geen opname worden gemaakt:<br><b>%1</b><br>Kies in Opties een andere opnamelocatie",
 "Devido às políticas atuais do sistema,<br>não é possível criar uma gravação neste local:<br><b>%1</b><br>Escolha outro local de gravação nas Opções"],
# ---- about box
"About Info": ["Info", "Información", "À propos", "Informazioni", "Info", "Informações"],
"Close": ["Schließen", "Cerrar", "Fermer", "Chiudi", "Sluiten", "Fechar"],
"VESK Kordanel Build %1": ["VESK Kordanel Build %1", "VESK Kordanel compilación %1", "VESK Kordanel build %1", "VESK Kordanel build %1", "VESK Kordanel build %1", "VESK Kordanel compilação %1"],
"VESK Kordanel V %1": ["VESK Kordanel V %1", "VESK Kordanel V %1", "VESK Kordanel V %1", "VESK Kordanel V %1", "VESK Kordanel V %1", "VESK Kordanel V %1"],
"&copy; Quarnell &middot; built with Qt %1": ["&copy; Quarnell &middot; erstellt mit Qt %1", "&copy; Quarnell &middot; creado con Qt %1", "&copy; Quarnell &middot; conçu avec Qt %1", "&copy; Quarnell &middot; realizzato con Qt %1", "&copy; Quarnell &middot; gebouwd met Qt %1", "&copy; Quarnell &middot; feito com Qt %1"],
# ---- call dialogs
"Dialog": ["Dialog", "Diálogo", "Dialogue", "Finestra", "Dialoog", "Diálogo"],
"TextLabel": ["Text", "Texto", "Texte", "Testo", "Tekst", "Texto"],
"Call": ["Anrufen", "Llamar", "Appeler", "Chiama", "Bellen", "Ligar"],
"Done": ["Fertig", "Hecho", "Terminé", "Fatto", "Klaar", "Concluído"],
"Pickup call": ["Anruf annehmen", "Contestar", "Décrocher", "Rispondi", "Opnemen", "Atender"],
"Ignore": ["Ignorieren", "Ignorar", "Ignorer", "Ignora", "Negeren", "Ignorar"],
"Reject": ["Ablehnen", "Rechazar", "Refuser", "Rifiuta", "Weigeren", "Rejeitar"],
"Redial": ["Wahlwiederholung", "Rellamada", "Rappel", "Richiamata", "Opnieuw bellen", "Remarcação"],
"Redialing in xxx seconds...": ["Neuer Anruf in xxx Sekunden...", "Rellamada en xxx segundos...", "Rappel dans xxx secondes...", "Nuova chiamata tra xxx secondi...", "Opnieuw bellen over xxx seconden...", "Nova chamada em xxx segundos..."],
"Redial now": ["Jetzt neu wählen", "Volver a llamar ahora", "Rappeler maintenant", "Richiama ora", "Nu opnieuw bellen", "Ligar novamente agora"],
"Number of tries left : %1\nCalling:%2": ["Verbleibende Versuche: %1\nAnruf an:%2", "Intentos restantes: %1\nLlamando a:%2", "Tentatives restantes : %1\nAppel de :%2", "Tentativi rimasti: %1\nChiamata a:%2", "Resterende pogingen: %1\nBellen naar:%2", "Tentativas restantes: %1\nA ligar para:%2"],
"Redialing in %1 seconds...": ["Neuer Anruf in %1 Sekunden...", "Rellamada en %1 segundos...", "Rappel dans %1 secondes...", "Nuova chiamata tra %1 secondi...", "Opnieuw bellen over %1 seconden...", "Nova chamada em %1 segundos..."],
"Incoming call from:\n": ["Eingehender Anruf von:\n", "Llamada entrante de:\n", "Appel entrant de :\n", "Chiamata in arrivo da:\n", "Inkomende oproep van:\n", "Chamada recebida de:\n"],
"No station is selected.\nPlease choose a station first.": ["Keine Station gewählt.\nBitte wählen Sie zuerst eine Station.", "No hay ninguna estación seleccionada.\nElija primero una estación.", "Aucune station n'est choisie.\nVeuillez d'abord choisir une station.", "Nessuna stazione selezionata.\nScegli prima una stazione.", "Er is geen station gekozen.\nKies eerst een station.", "Nenhuma estação selecionada.\nEscolha primeiro uma estação."],
# ---- engine owner messages
"The recording could not keep up with the audio: %1 ms were lost.": ["Die Aufnahme kam mit dem Audio nicht mit: %1 ms gingen verloren.", "La grabación no pudo seguir el audio: se perdieron %1 ms.", "L'enregistrement n'a pas suivi l'audio : %1 ms ont été perdues.", "La registrazione non ha tenuto il passo con l'audio: persi %1 ms.", "De opname kon het geluid niet bijhouden: %1 ms ging verloren.", "A gravação não acompanhou o áudio: perderam-se %1 ms."],
"The recording could not be written completely to %1.": ["Die Aufnahme konnte nicht vollständig nach %1 geschrieben werden.", "La grabación no se pudo escribir completa en %1.", "L'enregistrement n'a pas pu être écrit entièrement dans %1.", "Non è stato possibile scrivere la registrazione per intero in %1.", "De opname kon niet volledig naar %1 worden geschreven.", "Não foi possível escrever a gravação completa em %1."],
"Mic off": ["Mikro aus", "Micro apagado", "Micro coupé", "Microfono spento", "Microfoon uit", "Microfone desligado"],
"You can not call yourself": ["Sie können sich nicht selbst anrufen", "No puede llamarse a sí mismo", "Vous ne pouvez pas vous appeler vous-même", "Non puoi chiamare te stesso", "U kunt uzelf niet bellen", "Não se pode ligar a si próprio"],
"No Codec format set.\nIt's set at \"Follow Caller\"": ["Kein Codec-Format gesetzt.\nEs steht auf \"Follow Caller\"", "No hay formato de códec.\nEstá en \"Follow Caller\"", "Aucun format de codec défini.\nIl est réglé sur « Follow Caller »", "Nessun formato codec impostato.\nÈ impostato su \"Follow Caller\"", "Geen codec-formaat ingesteld.\nHet staat op \"Follow Caller\"", "Nenhum formato de codec definido.\nEstá em \"Follow Caller\""],
"no size info": ["keine Größenangabe", "sin información de tamaño", "taille inconnue", "dimensione sconosciuta", "geen grootte bekend", "sem informação de tamanho"],
"Free": ["Frei", "Libre", "Libre", "Libero", "Vrij", "Livre"],
"Remaining": ["Verbleibend", "Restante", "Restant", "Rimanente", "Resterend", "Restante"],
"Disk space reached lower limit of %1m": ["Speicherplatz hat die Untergrenze von %1m erreicht", "El espacio en disco llegó al límite inferior de %1m", "L'espace disque a atteint la limite basse de %1m", "Lo spazio su disco ha raggiunto il limite minimo di %1m", "Schijfruimte heeft de ondergrens van %1m bereikt", "O espaço em disco atingiu o limite mínimo de %1m"],
"Mixed mono/stereo": ["Mono/Stereo gemischt", "Mono/estéreo mezclados", "Mono/stéréo mélangés", "Mono/stereo misti", "Mono/stereo gemengd", "Mono/estéreo misturados"],
"Playlist contains mono and stereo files. Do you want to render to a mono or stereo file ?": ["Die Wiedergabeliste enthält Mono- und Stereodateien. Soll eine Mono- oder eine Stereodatei erzeugt werden?", "La lista contiene archivos mono y estéreo. ¿Desea generar un archivo mono o estéreo?", "La liste contient des fichiers mono et stéréo. Voulez-vous produire un fichier mono ou stéréo ?", "La playlist contiene file mono e stereo. Vuoi creare un file mono o stereo?", "De afspeellijst bevat mono- en stereobestanden. Wilt u een mono- of stereobestand maken?", "A lista contém ficheiros mono e estéreo. Pretende criar um ficheiro mono ou estéreo?"],
"Stop": ["Stopp", "Detener", "Arrêter", "Ferma", "Stoppen", "Parar"],
"Mono": ["Mono", "Mono", "Mono", "Mono", "Mono", "Mono"],
"Stereo": ["Stereo", "Estéreo", "Stéréo", "Stereo", "Stereo", "Estéreo"],
"Can not start audio Input. Maybe busy?\nPlease check also the sample-rate or connections.\nInput: %1": ["Audio-Eingang kann nicht gestartet werden. Vielleicht belegt?\nBitte auch Abtastrate und Anschlüsse prüfen.\nEingang: %1", "No se puede iniciar la entrada de audio. ¿Ocupada?\nCompruebe también la frecuencia de muestreo o las conexiones.\nEntrada: %1", "Impossible de démarrer l'entrée audio. Occupée ?\nVérifiez aussi la fréquence d'échantillonnage et les connexions.\nEntrée : %1", "Impossibile avviare l'ingresso audio. Occupato?\nControlla anche la frequenza di campionamento o i collegamenti.\nIngresso: %1", "Audio-ingang kan niet starten. Misschien bezet?\nControleer ook de samplefrequentie en de aansluitingen.\nIngang: %1", "Não é possível iniciar a entrada de áudio. Ocupada?\nVerifique também a frequência de amostragem ou as ligações.\nEntrada: %1"],
"Can not start audio Output. Maybe busy?\nPlease check also the sample-rate or connections.\nOutput: %2": ["Audio-Ausgang kann nicht gestartet werden. Vielleicht belegt?\nBitte auch Abtastrate und Anschlüsse prüfen.\nAusgang: %2", "No se puede iniciar la salida de audio. ¿Ocupada?\nCompruebe también la frecuencia de muestreo o las conexiones.\nSalida: %2", "Impossible de démarrer la sortie audio. Occupée ?\nVérifiez aussi la fréquence d'échantillonnage et les connexions.\nSortie : %2", "Impossibile avviare l'uscita audio. Occupata?\nControlla anche la frequenza di campionamento o i collegamenti.\nUscita: %2", "Audio-uitgang kan niet starten. Misschien bezet?\nControleer ook de samplefrequentie en de aansluitingen.\nUitgang: %2", "Não é possível iniciar a saída de áudio. Ocupada?\nVerifique também a frequência de amostragem ou as ligações.\nSaída: %2"],
"Can not start audio I/O.\nPlease check the sample-rate or connections.\nInput: %1\nOutput: %2": ["Audio-Ein-/Ausgabe kann nicht gestartet werden.\nBitte Abtastrate und Anschlüsse prüfen.\nEingang: %1\nAusgang: %2", "No se puede iniciar la E/S de audio.\nCompruebe la frecuencia de muestreo o las conexiones.\nEntrada: %1\nSalida: %2", "Impossible de démarrer les E/S audio.\nVérifiez la fréquence d'échantillonnage et les connexions.\nEntrée : %1\nSortie : %2", "Impossibile avviare l'I/O audio.\nControlla la frequenza di campionamento o i collegamenti.\nIngresso: %1\nUscita: %2", "Audio-in/uitvoer kan niet starten.\nControleer de samplefrequentie en de aansluitingen.\nIngang: %1\nUitgang: %2", "Não é possível iniciar a E/S de áudio.\nVerifique a frequência de amostragem ou as ligações.\nEntrada: %1\nSaída: %2"],
"A connection is being set up. Please wait.": ["Eine Verbindung wird aufgebaut. Bitte warten.", "Se está estableciendo una conexión. Espere.", "Une connexion est en cours d'établissement. Veuillez patienter.", "Connessione in corso. Attendere.", "Er wordt een verbinding opgezet. Even geduld.", "A estabelecer uma ligação. Aguarde."],
"SRT connections are not available in this version.\nStation: %1": ["SRT-Verbindungen sind in dieser Version nicht verfügbar.\nStation: %1", "Las conexiones SRT no están disponibles en esta versión.\nEstación: %1", "Les connexions SRT ne sont pas disponibles dans cette version.\nStation : %1", "Le connessioni SRT non sono disponibili in questa versione.\nStazione: %1", "SRT-verbindingen zijn in deze versie niet beschikbaar.\nStation: %1", "As ligações SRT não estão disponíveis nesta versão.\nEstação: %1"],
"Can not find server: ": ["Server nicht gefunden: ", "No se encuentra el servidor: ", "Serveur introuvable : ", "Server non trovato: ", "Server niet gevonden: ", "Servidor não encontrado: "],
"No free local port for the connection.": ["Kein freier lokaler Port für die Verbindung.", "No hay ningún puerto local libre para la conexión.", "Aucun port local libre pour la connexion.", "Nessuna porta locale libera per la connessione.", "Geen vrije lokale poort voor de verbinding.", "Nenhuma porta local livre para a ligação."],
"<p>The server address <b>%1</b> names only a port.</p><p>Listening as an RTP server is not available in this version.</p>": ["<p>Die Serveradresse <b>%1</b> nennt nur einen Port.</p><p>Das Warten als RTP-Server ist in dieser Version nicht verfügbar.</p>", "<p>La dirección del servidor <b>%1</b> solo indica un puerto.</p><p>Escuchar como servidor RTP no está disponible en esta versión.</p>", "<p>L'adresse du serveur <b>%1</b> ne donne qu'un port.</p><p>L'écoute en tant que serveur RTP n'est pas disponible dans cette version.</p>", "<p>L'indirizzo del server <b>%1</b> indica solo una porta.</p><p>L'ascolto come server RTP non è disponibile in questa versione.</p>", "<p>Het serveradres <b>%1</b> noemt alleen een poort.</p><p>Luisteren als RTP-server is in deze versie niet beschikbaar.</p>", "<p>O endereço do servidor <b>%1</b> indica apenas uma porta.</p><p>Escutar como servidor RTP não está disponível nesta versão.</p>"],
"Can not find any free server\nPlease try again later?": ["Kein freier Server gefunden\nBitte später erneut versuchen.", "No se encuentra ningún servidor libre\n¿Puede intentarlo más tarde?", "Aucun serveur libre trouvé\nVeuillez réessayer plus tard.", "Nessun server libero trovato\nRiprova più tardi.", "Geen vrije server gevonden\nProbeer het later opnieuw.", "Nenhum servidor livre encontrado\nTente novamente mais tarde."],
"No free local port for the connection (ports %1 to %2 are taken).": ["Kein freier lokaler Port für die Verbindung (Ports %1 bis %2 sind belegt).", "No hay puerto local libre para la conexión (los puertos %1 a %2 están ocupados).", "Aucun port local libre pour la connexion (les ports %1 à %2 sont pris).", "Nessuna porta locale libera per la connessione (le porte da %1 a %2 sono occupate).", "Geen vrije lokale poort voor de verbinding (poorten %1 tot %2 zijn bezet).", "Nenhuma porta local livre para a ligação (as portas %1 a %2 estão ocupadas)."],
"No free local port for the connection from port %1 on.": ["Kein freier lokaler Port für die Verbindung ab Port %1.", "No hay puerto local libre para la conexión a partir del puerto %1.", "Aucun port local libre pour la connexion à partir du port %1.", "Nessuna porta locale libera per la connessione a partire dalla porta %1.", "Geen vrije lokale poort voor de verbinding vanaf poort %1.", "Nenhuma porta local livre para a ligação a partir da porta %1."],
"Can not join multicast group ": ["Multicast-Gruppe kann nicht beigetreten werden: ", "No se puede unir al grupo multicast ", "Impossible de rejoindre le groupe multicast ", "Impossibile unirsi al gruppo multicast ", "Kan niet deelnemen aan multicastgroep ", "Não é possível aderir ao grupo multicast "],
"The %1 encoder can not be opened: %2.\nPlease choose another codec for station %3.": ["Der %1-Encoder kann nicht geöffnet werden: %2.\nBitte wählen Sie für Station %3 einen anderen Codec.", "No se puede abrir el codificador %1: %2.\nElija otro códec para la estación %3.", "Impossible d'ouvrir l'encodeur %1 : %2.\nVeuillez choisir un autre codec pour la station %3.", "Impossibile aprire l'encoder %1: %2.\nScegli un altro codec per la stazione %3.", "De %1-encoder kan niet worden geopend: %2.\nKies een andere codec voor station %3.", "Não é possível abrir o codificador %1: %2.\nEscolha outro codec para a estação %3."],
"Codec busy.": ["Codec belegt.", "Códec ocupado.", "Codec occupé.", "Codec occupato.", "Codec bezet.", "Codec ocupado."],
"Codec refused.": ["Codec abgelehnt.", "Códec rechazado.", "Codec refusé.", "Codec rifiutato.", "Codec geweigerd.", "Codec recusado."],
"No response from server: ": ["Keine Antwort vom Server: ", "Sin respuesta del servidor: ", "Pas de réponse du serveur : ", "Nessuna risposta dal server: ", "Geen antwoord van server: ", "Sem resposta do servidor: "],
"Can not Register to SIP server.\nUsername or password wrong ?": ["Anmeldung am SIP-Server nicht möglich.\nBenutzername oder Passwort falsch?", "No se puede registrar en el servidor SIP.\n¿Usuario o contraseña incorrectos?", "Impossible de s'enregistrer sur le serveur SIP.\nNom d'utilisateur ou mot de passe erroné ?", "Impossibile registrarsi sul server SIP.\nNome utente o password errati?", "Registreren bij de SIP-server lukt niet.\nGebruikersnaam of wachtwoord onjuist?", "Não é possível registar no servidor SIP.\nUtilizador ou palavra-passe errados?"],
"No answer.": ["Keine Antwort.", "Sin respuesta.", "Pas de réponse.", "Nessuna risposta.", "Geen antwoord.", "Sem resposta."],
"Connect error: ": ["Verbindungsfehler: ", "Error de conexión: ", "Erreur de connexion : ", "Errore di connessione: ", "Verbindingsfout: ", "Erro de ligação: "],
"The codec of %1 can not be streamed to a streaming server.\nPlease choose MP2 or AAC (LC, HE or HEv2) for this station.": ["Der Codec von %1 kann nicht an einen Streaming-Server gesendet werden.\nBitte wählen Sie MP2 oder AAC (LC, HE oder HEv2) für diese Station.", "El códec de %1 no se puede emitir a un servidor de streaming.\nElija MP2 o AAC (LC, HE o HEv2) para esta estación.", "Le codec de %1 ne peut pas être diffusé vers un serveur de streaming.\nVeuillez choisir MP2 ou AAC (LC, HE ou HEv2) pour cette station.", "Il codec di %1 non può essere inviato a un server di streaming.\nScegli MP2 o AAC (LC, HE o HEv2) per questa stazione.", "De codec van %1 kan niet naar een streamingserver worden gestuurd.\nKies MP2 of AAC (LC, HE of HEv2) voor dit station.", "O codec de %1 não pode ser transmitido para um servidor de streaming.\nEscolha MP2 ou AAC (LC, HE ou HEv2) para esta estação."],
"Unsupported settings.": ["Nicht unterstützte Einstellungen.", "Ajustes no admitidos.", "Réglages non pris en charge.", "Impostazioni non supportate.", "Niet-ondersteunde instellingen.", "Definições não suportadas."],
"Error in metadata.": ["Fehler in den Metadaten.", "Error en los metadatos.", "Erreur dans les métadonnées.", "Errore nei metadati.", "Fout in de metadata.", "Erro nos metadados."],
"Not enough memory.": ["Nicht genug Speicher.", "Memoria insuficiente.", "Mémoire insuffisante.", "Memoria insufficiente.", "Onvoldoende geheugen.", "Memória insuficiente."],
"Can not logon to: ": ["Anmeldung nicht möglich bei: ", "No se puede iniciar sesión en: ", "Connexion impossible à : ", "Impossibile accedere a: ", "Aanmelden mislukt bij: ", "Não é possível iniciar sessão em: "],
"\nError nr:": ["\nFehlernr.:", "\nError n.º:", "\nErreur n° :", "\nErrore n.:", "\nFoutnr.:", "\nErro n.º:"],
"Wrong parameter in server settings.": ["Falscher Parameter in den Servereinstellungen.", "Parámetro incorrecto en los ajustes del servidor.", "Paramètre erroné dans les réglages du serveur.", "Parametro errato nelle impostazioni del server.", "Onjuiste parameter in de serverinstellingen.", "Parâmetro errado nas definições do servidor."],
}

def main():
    folder = os.path.dirname(os.path.abspath(__file__))
    missing = set()
    for i, lang in enumerate(LANGS):
        path = os.path.join(folder, "vesk_%s.ts" % lang)
        tree = ET.parse(path)
        root = tree.getroot()
        root.set("language", lang)
        for message in root.iter("message"):
            source = message.find("source").text or ""
            tr = message.find("translation")
            if source in T:
                text = T[source][i]
            elif source in SAME:
                text = source
            else:
                missing.add(source)
                continue
            tr.text = text
            tr.attrib.pop("type", None)
        tree.write(path, encoding="utf-8", xml_declaration=True)
        with open(path, "r+", encoding="utf-8") as f:
            body = f.read().replace("<?xml version='1.0' encoding='utf-8'?>", '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>', 1)
            f.seek(0)
            f.write(body)
            f.truncate()
    for m in sorted(missing):
        print("untranslated:", repr(m), file=sys.stderr)
    return 1 if missing else 0

if __name__ == "__main__":
    sys.exit(main())
