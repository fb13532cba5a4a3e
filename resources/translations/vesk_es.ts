<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CLiveLib</name>
    <message>
        <location filename="../../control/clivefiles.cpp" line="185" />
        <source>The recording could not keep up with the audio: %1 ms were lost.</source>
        <translation>La grabación no pudo seguir el audio: se perdieron %1 ms.</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="190" />
        <source>The recording could not be written completely to %1.</source>
        <translation>La grabación no se pudo escribir completa en %1.</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="229" />
        <source>Mic off</source>
        <translation>Micro apagado</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="317" />
        <source>You can not call yourself</source>
        <translation>No puede llamarse a sí mismo</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="319" />
        <source>No Codec format set.
It's set at "Follow Caller"</source>
        <translation>No hay formato de códec.
Está en "Follow Caller"</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="561" />
        <source>no size info</source>
        <translation>sin información de tamaño</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="565" />
        <source>Free</source>
        <translation>Libre</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="574" />
        <source>Remaining</source>
        <translation>Restante</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="602" />
        <source>Disk space reached lower limit of %1m</source>
        <translation>El espacio en disco llegó al límite inferior de %1m</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="613" />
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="884" />
        <source>Mixed mono/stereo</source>
        <translation>Mono/estéreo mezclados</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="885" />
        <source>Playlist contains mono and stereo files. Do you want to render to a mono or stereo file ?</source>
        <translation>La lista contiene archivos mono y estéreo. ¿Desea generar un archivo mono o estéreo?</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="886" />
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <location filename="../../control/clivefiles.cpp" line="887" />
        <source>Stereo</source>
        <translation>Estéreo</translation>
    </message>
    <message>
        <location filename="../../control/clivelib.cpp" line="494" />
        <source>Can not start audio Input. Maybe busy?
Please check also the sample-rate or connections.
Input: %1</source>
        <translation>No se puede iniciar la entrada de audio. ¿Ocupada?
Compruebe también la frecuencia de muestreo o las conexiones.
Entrada: %1</translation>
    </message>
    <message>
        <location filename="../../control/clivelib.cpp" line="497" />
        <source>Can not start audio Output. Maybe busy?
Please check also the sample-rate or connections.
Output: %2</source>
        <translation>No se puede iniciar la salida de audio. ¿Ocupada?
Compruebe también la frecuencia de muestreo o las conexiones.
Salida: %2</translation>
    </message>
    <message>
        <location filename="../../control/clivelib.cpp" line="500" />
        <source>Can not start audio I/O.
Please check the sample-rate or connections.
Input: %1
Output: %2</source>
        <translation>No se puede iniciar la E/S de audio.
Compruebe la frecuencia de muestreo o las conexiones.
Entrada: %1
Salida: %2</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="83" />
        <source>A connection is being set up. Please wait.</source>
        <translation>Se está estableciendo una conexión. Espere.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="110" />
        <source>The codec of station %1 is not supported by this version.
Please choose another codec for this station.</source>
        <translation>El códec de la estación %1 no es compatible con esta versión.
Elija otro códec para esta estación.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="119" />
        <source>SRT connections are not available in this version.
Station: %1</source>
        <translation>Las conexiones SRT no están disponibles en esta versión.
Estación: %1</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="157" />
        <location filename="../../control/clivelib_connect.cpp" line="178" />
        <source>Can not find server: </source>
        <translation>No se encuentra el servidor: </translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="159" />
        <source>No free local port for the connection.</source>
        <translation>No hay ningún puerto local libre para la conexión.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="172" />
        <source>&lt;p&gt;The server address &lt;b&gt;%1&lt;/b&gt; names only a port.&lt;/p&gt;&lt;p&gt;Listening as an RTP server is not available in this version.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La dirección del servidor &lt;b&gt;%1&lt;/b&gt; solo indica un puerto.&lt;/p&gt;&lt;p&gt;Escuchar como servidor RTP no está disponible en esta versión.&lt;/p&gt;</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="189" />
        <source>Can not find any free server
Please try again later?</source>
        <translation>No se encuentra ningún servidor libre
¿Puede intentarlo más tarde?</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="213" />
        <source>No free local port for the connection (ports %1 to %2 are taken).</source>
        <translation>No hay puerto local libre para la conexión (los puertos %1 a %2 están ocupados).</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="224" />
        <location filename="../../control/clivelib_connect.cpp" line="277" />
        <source>No free local port for the connection from port %1 on.</source>
        <translation>No hay puerto local libre para la conexión a partir del puerto %1.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="237" />
        <source>Can not join multicast group </source>
        <translation>No se puede unir al grupo multicast </translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="546" />
        <source>The %1 encoder can not be opened: %2.
Please choose another codec for station %3.</source>
        <translation>No se puede abrir el codificador %1: %2.
Elija otro códec para la estación %3.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="557" />
        <source>Codec busy.</source>
        <translation>Códec ocupado.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="558" />
        <source>Codec refused.</source>
        <translation>Códec rechazado.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="559" />
        <source>No response from server: </source>
        <translation>Sin respuesta del servidor: </translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="560" />
        <source>Can not Register to SIP server.
Username or password wrong ?</source>
        <translation>No se puede registrar en el servidor SIP.
¿Usuario o contraseña incorrectos?</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="561" />
        <source>No answer.</source>
        <translation>Sin respuesta.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="562" />
        <location filename="../../control/clivelib_connect.cpp" line="577" />
        <source>Connect error: </source>
        <translation>Error de conexión: </translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="567" />
        <source>The codec of %1 can not be streamed to a streaming server.
Please choose MP2 or AAC (LC, HE or HEv2) for this station.</source>
        <translation>El códec de %1 no se puede emitir a un servidor de streaming.
Elija MP2 o AAC (LC, HE o HEv2) para esta estación.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="571" />
        <source>Unsupported settings.</source>
        <translation>Ajustes no admitidos.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="572" />
        <source>Error in metadata.</source>
        <translation>Error en los metadatos.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="573" />
        <source>Not enough memory.</source>
        <translation>Memoria insuficiente.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="575" />
        <source>Can not logon to: </source>
        <translation>No se puede iniciar sesión en: </translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="575" />
        <source>
Error nr:</source>
        <translation>
Error n.º:</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="576" />
        <source>Wrong parameter in server settings.</source>
        <translation>Parámetro incorrecto en los ajustes del servidor.</translation>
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
        <translation>Abrir archivo para reproducir...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="19" />
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="22" />
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="26" />
        <source>Choose file to record to...</source>
        <translation>Elegir archivo de grabación...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="27" />
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="30" />
        <source>Select a station...</source>
        <translation>Seleccionar una estación...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="31" />
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="34" />
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="39" />
        <source>From a file</source>
        <translation>Desde un archivo</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="42" />
        <source>From a URL</source>
        <translation>Desde una URL</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="45" />
        <source>Select audio I/O...</source>
        <translation>Seleccionar E/S de audio...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="46" />
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="49" />
        <source>Add Station...</source>
        <translation>Añadir estación...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="52" />
        <source>Options...</source>
        <translation>Opciones...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="53" />
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="57" />
        <source>Audio Editor</source>
        <translation>Editor de audio</translation>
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
        <translation>ausente</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="79" />
        <source>on the phone</source>
        <translation>al teléfono</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="83" />
        <source>busy</source>
        <translation>ocupado</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="87" />
        <source>offline</source>
        <translation>desconectado</translation>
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
        <translation>Transferencia de archivos</translation>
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
        <translation>Seleccionar vídeo ...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="99" />
        <source>Select video</source>
        <translation>Seleccionar vídeo</translation>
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
        <translation>Transferencia de noticias</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="108" />
        <source>Invite guest...</source>
        <translation>Invitar a un invitado...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="109" />
        <source>Invite guest via email</source>
        <translation>Invitar a un invitado por correo</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="112" />
        <source>Mixing console...</source>
        <translation>Mesa de mezclas...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="113" />
        <source>Open Mixing console</source>
        <translation>Abrir la mesa de mezclas</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="116" />
        <source>Guest list</source>
        <translation>Lista de invitados</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="119" />
        <source>Logging</source>
        <translation>Registro</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="122" />
        <source>Manage ...</source>
        <translation>Gestionar ...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="123" />
        <source>Open Vantos Manager </source>
        <translation>Abrir Vantos Manager </translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="126" />
        <source>Answering Machine</source>
        <translation>Contestador</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="127" />
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="130" />
        <source>Sound file Player</source>
        <translation>Reproductor de archivos de sonido</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="131" />
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="134" />
        <source>Keyboard shortcuts ...</source>
        <translation>Atajos de teclado ...</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.ui" line="135" />
        <source>Edit keyboard shortcuts</source>
        <translation>Editar atajos de teclado</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="280" />
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="280" />
        <source>Add Phonebook</source>
        <translation>Añadir agenda</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="281" />
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="281" />
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="282" />
        <source>Presence</source>
        <translation>Presencia</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="282" />
        <source>Host</source>
        <translation>Anfitrión</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="480" />
        <source>Load PhoneBook</source>
        <translation>Cargar agenda</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="480" />
        <source>Phone book loaded succesfully</source>
        <translation>Agenda cargada correctamente</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="556" />
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="557" />
        <source>Cannot find %1 Translation Resource</source>
        <translation>No se encuentra la traducción al %1</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="637" />
        <source>Added to station list:
</source>
        <translation>Añadida a la lista de estaciones:
</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="664" />
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="665" />
        <source>Due to current system policies,&lt;br&gt;a recording can not be created at this location:&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Please choose a different recording location in Options</source>
        <translation>Debido a las directivas actuales del sistema,&lt;br&gt;no se puede crear una grabación en esta ubicación:&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Elija otra ubicación de grabación en Opciones</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_chooser.cpp" line="65" />
        <source>Add phonebook from a file</source>
        <translation>Añadir agenda desde un archivo</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_chooser.cpp" line="66" />
        <source>csv Files (*.csv)</source>
        <translation>Archivos csv (*.csv)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../control/clivelib.cpp" line="103" />
        <source>No station is selected.
Please choose a station first.</source>
        <translation>No hay ninguna estación seleccionada.
Elija primero una estación.</translation>
    </message>
</context>
<context>
    <name>Redial</name>
    <message>
        <location filename="../../app/redial.ui" line="12" />
        <source>Redial</source>
        <translation>Rellamada</translation>
    </message>
    <message>
        <location filename="../../app/redial.ui" line="28" />
        <source>Redialing in xxx seconds...</source>
        <translation>Rellamada en xxx segundos...</translation>
    </message>
    <message>
        <location filename="../../app/redial.cpp" line="9" />
        <source>Redial now</source>
        <translation>Volver a llamar ahora</translation>
    </message>
    <message>
        <location filename="../../app/redial.cpp" line="33" />
        <source>Number of tries left : %1
Calling:%2</source>
        <translation>Intentos restantes: %1
Llamando a:%2</translation>
    </message>
    <message>
        <location filename="../../app/redial.cpp" line="41" />
        <source>Redialing in %1 seconds...</source>
        <translation>Rellamada en %1 segundos...</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <location filename="../../app/about.ui" line="9" />
        <source>About Info</source>
        <translation>Información</translation>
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
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../../app/about.cpp" line="29" />
        <source>VESK Kordanel Build %1</source>
        <translation>VESK Kordanel compilación %1</translation>
    </message>
    <message>
        <location filename="../../app/about.cpp" line="31" />
        <source>VESK Kordanel V %1</source>
        <translation>VESK Kordanel V %1</translation>
    </message>
    <message>
        <location filename="../../app/about.cpp" line="32" />
        <source>&amp;copy; Quarnell &amp;middot; built with Qt %1</source>
        <translation>&amp;copy; Quarnell &amp;middot; creado con Qt %1</translation>
    </message>
</context>
<context>
    <name>asktocall</name>
    <message>
        <location filename="../../app/asktocall.ui" line="9" />
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <location filename="../../app/asktocall.ui" line="21" />
        <source>TextLabel</source>
        <translation>Texto</translation>
    </message>
    <message>
        <location filename="../../app/asktocall.ui" line="42" />
        <source>Call</source>
        <translation>Llamar</translation>
    </message>
    <message>
        <location filename="../../app/asktocall.ui" line="55" />
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>callwarning</name>
    <message>
        <location filename="../../app/callwarning.ui" line="9" />
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <location filename="../../app/callwarning.ui" line="21" />
        <source>TextLabel</source>
        <translation>Texto</translation>
    </message>
    <message>
        <location filename="../../app/callwarning.ui" line="42" />
        <source>Pickup call</source>
        <translation>Contestar</translation>
    </message>
    <message>
        <location filename="../../app/callwarning.ui" line="55" />
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <location filename="../../app/callwarning.ui" line="65" />
        <source>Reject</source>
        <translation>Rechazar</translation>
    </message>
</context>
<context>
    <name>choosestation</name>
    <message>
        <location filename="../../stations/choosestation.ui" line="15" />
        <source>Select a station</source>
        <translation>Seleccionar una estación</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="30" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SIP number&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Número SIP&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="42" />
        <location filename="../../stations/choosestation.ui" line="45" />
        <source>new</source>
        <translation>nueva</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="48" />
        <source>New..</source>
        <translation>Nueva..</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="58" />
        <location filename="../../stations/choosestation_actions.cpp" line="186" />
        <source>Edit</source>
        <translation>Editar</translation>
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
        <translation>eliminar</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="81" />
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="98" />
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="148" />
        <location filename="../../stations/choosestation.ui" line="151" />
        <source>clear</source>
        <translation>borrar</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="178" />
        <location filename="../../stations/choosestation.ui" line="181" />
        <source>station list</source>
        <translation>lista de estaciones</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="216" />
        <location filename="../../stations/choosestation_tree.cpp" line="54" />
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="218" />
        <location filename="../../stations/choosestation_tree.cpp" line="54" />
        <source>Last used</source>
        <translation>Último uso</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.ui" line="236" />
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_actions.cpp" line="143" />
        <source>Delete Station</source>
        <translation>Eliminar estación</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_actions.cpp" line="144" />
        <source>Removing "%1",
Are you sure ?</source>
        <translation>Se eliminará «%1»,
¿Está seguro?</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_actions.cpp" line="190" />
        <location filename="../../stations/choosestation_actions.cpp" line="212" />
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_actions.cpp" line="209" />
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_tree.cpp" line="114" />
        <source>Unsupported codec</source>
        <translation>Códec no compatible</translation>
    </message>
</context>
<context>
    <name>xplatform</name>
    <message>
        <location filename="../../control/xplatform.cpp" line="124" />
        <source>Incoming call from:
</source>
        <translation>Llamada entrante de:
</translation>
    </message>
</context>
</TS>