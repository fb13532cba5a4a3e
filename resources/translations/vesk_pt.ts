<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>CLiveLib</name>
    <message>
        <location filename="../../control/clivefiles.cpp" line="+232" />
        <source>The recording could not keep up with the audio: %1 ms were lost.</source>
        <translation>A gravação não acompanhou o áudio: perderam-se %1 ms.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>The recording could not be written completely to %1.</source>
        <translation>Não foi possível escrever a gravação completa em %1.</translation>
    </message>
    <message>
        <location line="+39" />
        <source>Mic off</source>
        <translation>Microfone desligado</translation>
    </message>
    <message>
        <location line="+94" />
        <source>You can not call yourself</source>
        <translation>Não se pode ligar a si próprio</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../control/clivelib_tick.cpp" line="+467" />
        <source>No Codec format set.
It's set at "Follow Caller"</source>
        <translation>Nenhum formato de codec definido.
Está em "Seguir o chamador".</translation>
    </message>
    <message>
        <location line="+94" />
        <source>Nothing was recorded: Record was stopped before any audio arrived.</source>
        <translation>Nada foi gravado: a gravação foi parada antes de chegar áudio.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Nothing was recorded: the microphone was off while Record was on, and a recording takes audio only while the microphone is on.</source>
        <translation>Nada foi gravado: o microfone estava desligado enquanto Gravar estava ligado, e uma gravação só recebe áudio com o microfone ligado.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The empty recording %1 was removed.</source>
        <translation>A gravação vazia %1 foi removida.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The empty recordings %1 and %2 were removed.</source>
        <translation>As gravações vazias %1 e %2 foram removidas.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Nothing of the return audio was recorded: none reached the recording while Record was on.</source>
        <translation>Nada do áudio de retorno foi gravado: nenhum chegou à gravação enquanto Gravar estava ligado.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The empty recording %1 was removed; %2 keeps the sent audio.</source>
        <translation>A gravação vazia %1 foi removida; %2 guarda o áudio enviado.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Nothing of the sent audio was recorded: none reached the recording while Record was on.</source>
        <translation>Nada do áudio enviado foi gravado: nenhum chegou à gravação enquanto Gravar estava ligado.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The empty recording %1 was removed; %2 keeps the return audio.</source>
        <translation>A gravação vazia %1 foi removida; %2 guarda o áudio de retorno.</translation>
    </message>
    <message>
        <location line="+158" />
        <source>Record is on, but nothing is recorded while the microphone is off.
The recording begins when the microphone is switched on.</source>
        <translation>Gravar está ligado, mas nada é gravado enquanto o microfone está desligado.
A gravação começa quando o microfone é ligado.</translation>
    </message>
    <message>
        <location line="+62" />
        <source>no size info</source>
        <translation>sem informação de tamanho</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Free</source>
        <translation>Livre</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Remaining</source>
        <translation>Restante</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Disk space reached lower limit of %1m</source>
        <translation>O espaço em disco atingiu o limite mínimo de %1m</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <location line="+161" />
        <source>The part of it to play lies past the end of the file.</source>
        <translation>A parte a reproduzir fica para lá do fim do ficheiro.</translation>
    </message>
    <message>
        <location line="+19" />
        <source>No file to play is chosen.
Please choose a file to play first.</source>
        <translation>Nenhum ficheiro para reproduzir foi escolhido.
Escolha primeiro um ficheiro para reproduzir.</translation>
    </message>
    <message>
        <location line="+69" />
        <source>The clip could not be started.</source>
        <translation>Não foi possível iniciar o clip.</translation>
    </message>
    <message>
        <location line="+24" />
        <source>The clip could not be started: the sound could not be set up for the chosen station.
Please check its channels and sample rate.</source>
        <translation>Não foi possível iniciar o clip: não foi possível configurar o som para a estação escolhida.
Verifique os canais e a frequência de amostragem.</translation>
    </message>
    <message>
        <location line="-114" />
        <source>It holds no audio this program can play.</source>
        <translation>Não contém áudio que este programa consiga reproduzir.</translation>
    </message>
    <message>
        <location line="+219" />
        <source>Another file is being imported. Import this one when it is done.</source>
        <translation>Outro ficheiro está a ser importado. Importe este quando terminar.</translation>
    </message>
    <message>
        <location line="+24" />
        <source>The WAV file holds audio this program cannot play (channels: %1, bits: %2, rate: %3 Hz, format: %4).</source>
        <translation>O ficheiro WAV contém áudio que este programa não consegue reproduzir (canais: %1, bits: %2, frequência: %3 Hz, formato: %4).</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+44" />
        <source>The file holds no audio this program can import.</source>
        <translation>O ficheiro não contém áudio que este programa possa importar.</translation>
    </message>
    <message>
        <location line="-42" />
        <source>The WAV file is not finished: its header does not agree with its length.</source>
        <translation>O ficheiro WAV não está concluído: o cabeçalho não corresponde ao comprimento.</translation>
    </message>
    <message>
        <location line="+28" />
        <location line="+15" />
        <source>The recording folder %1 cannot be written: %2</source>
        <translation>Não é possível escrever na pasta de gravações %1: %2</translation>
    </message>
    <message>
        <location line="-4" />
        <source>The file cannot be read.</source>
        <translation>Não é possível ler o ficheiro.</translation>
    </message>
    <message>
        <location line="+67" />
        <source>Mixed mono/stereo</source>
        <translation>Mono/estéreo misturados</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Playlist contains mono and stereo files. Do you want to render to a mono or stereo file ?</source>
        <translation>A lista contém ficheiros mono e estéreo. Pretende criar um ficheiro mono ou estéreo?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stereo</source>
        <translation>Estéreo</translation>
    </message>
    <message>
        <location filename="../../control/clivelib.cpp" line="+530" />
        <source>Can not start audio Input. Maybe busy?
Please check also the sample-rate or connections.
Input: %1</source>
        <translation>Não é possível iniciar a entrada de áudio. Ocupada?
Verifique também a frequência de amostragem ou as ligações.
Entrada: %1</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Can not start audio Output. Maybe busy?
Please check also the sample-rate or connections.
Output: %2</source>
        <translation>Não é possível iniciar a saída de áudio. Ocupada?
Verifique também a frequência de amostragem ou as ligações.
Saída: %2</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Can not start audio I/O.
Please check the sample-rate or connections.
Input: %1
Output: %2</source>
        <translation>Não é possível iniciar a E/S de áudio.
Verifique a frequência de amostragem ou as ligações.
Entrada: %1
Saída: %2</translation>
    </message>
    <message>
        <location line="+127" />
        <source>The clip was stopped: the sound could not be set up for the chosen station.
Please check its channels and sample rate.</source>
        <translation>O clip foi parado: não foi possível configurar o som para a estação escolhida.
Verifique os canais e a frequência de amostragem.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_connect.cpp" line="+85" />
        <source>A connection is being set up. Please wait.</source>
        <translation>A estabelecer uma ligação. Aguarde.</translation>
    </message>
    <message>
        <location line="+30" />
        <source>The codec of station %1 is not supported by this version.
Please choose another codec for this station.</source>
        <translation>O codec da estação %1 não é suportado por esta versão.
Escolha outro codec para esta estação.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>SRT connections are not available in this version.
Station: %1</source>
        <translation>As ligações SRT não estão disponíveis nesta versão.
Estação: %1</translation>
    </message>
    <message>
        <location line="+44" />
        <location line="+27" />
        <source>Can not find server: </source>
        <translation>Servidor não encontrado: </translation>
    </message>
    <message>
        <location line="-25" />
        <source>No free local port for the connection.</source>
        <translation>Nenhuma porta local livre para a ligação.</translation>
    </message>
    <message>
        <location line="+13" />
        <source>&lt;p&gt;The server address &lt;b&gt;%1&lt;/b&gt; names only a port.&lt;/p&gt;&lt;p&gt;Listening as an RTP server is not available in this version.&lt;/p&gt;</source>
        <translation>&lt;p&gt;O endereço do servidor &lt;b&gt;%1&lt;/b&gt; indica apenas uma porta.&lt;/p&gt;&lt;p&gt;Escutar como servidor RTP não está disponível nesta versão.&lt;/p&gt;</translation>
    </message>
    <message>
        <location line="+23" />
        <source>Can not find any free server
Please try again later?</source>
        <translation>Nenhum servidor livre encontrado
Tente novamente mais tarde.</translation>
    </message>
    <message>
        <location line="+24" />
        <source>No free local port for the connection (ports %1 to %2 are taken).</source>
        <translation>Nenhuma porta local livre para a ligação (as portas %1 a %2 estão ocupadas).</translation>
    </message>
    <message>
        <location line="+11" />
        <location line="+53" />
        <source>No free local port for the connection from port %1 on.</source>
        <translation>Nenhuma porta local livre para a ligação a partir da porta %1.</translation>
    </message>
    <message>
        <location line="-40" />
        <source>Can not join multicast group </source>
        <translation>Não é possível aderir ao grupo multicast </translation>
    </message>
    <message>
        <location line="+327" />
        <source>The %1 encoder can not be opened: %2.
Please choose another codec for station %3.</source>
        <translation>Não é possível abrir o codificador %1: %2.
Escolha outro codec para a estação %3.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Codec busy.</source>
        <translation>Codec ocupado.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Codec refused.</source>
        <translation>Codec recusado.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No response from server: </source>
        <translation>Sem resposta do servidor: </translation>
    </message>
    <message>
        <location line="+1" />
        <source>Can not Register to SIP server.
Username or password wrong ?</source>
        <translation>Não é possível registar no servidor SIP.
Utilizador ou palavra-passe errados?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No answer.</source>
        <translation>Sem resposta.</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+17" />
        <source>Connect error: </source>
        <translation>Erro de ligação: </translation>
    </message>
    <message>
        <location line="-12" />
        <source>The codec of %1 can not be streamed to a streaming server.
Please choose one of these codecs for this station: %2</source>
        <translation>O codec de %1 não pode ser transmitido para um servidor de streaming.
Escolha um destes codecs para esta estação: %2</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Unsupported settings.</source>
        <translation>Definições não suportadas.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Error in metadata.</source>
        <translation>Erro nos metadados.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Not enough memory.</source>
        <translation>Memória insuficiente.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Can not logon to: </source>
        <translation>Não é possível iniciar sessão em: </translation>
    </message>
    <message>
        <location line="+0" />
        <source>
Error nr:</source>
        <translation>
Erro n.º:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Wrong parameter in server settings.</source>
        <translation>Parâmetro errado nas definições do servidor.</translation>
    </message>
    <message>
        <location filename="../../control/clivelib_tick.cpp" line="-344" />
        <source>Sending %2: the caller's %1 can not be sent.</source>
        <translation>A enviar %2: o %1 de quem chama não pode ser enviado.</translation>
    </message>
    <message>
        <location line="+316" />
        <source>On hold: %1 has put the call on hold.</source>
        <translation>Em espera: %1 colocou a chamada em espera.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Listening only: %1 takes no audio from here.</source>
        <translation>Só escuta: %1 não recebe som daqui.</translation>
    </message>
    <message>
        <location line="+16" />
        <source>A call from %1 was refused: it offers only %2, which this version can not send.</source>
        <translation>Uma chamada de %1 foi recusada: só oferece %2, que esta versão não consegue enviar.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>A call from %1 was refused: it offers no audio this version can use.</source>
        <translation>Uma chamada de %1 foi recusada: não oferece áudio que esta versão possa usar.</translation>
    </message>
    <message>
        <location line="-6" />
        <source>A call from %1 was refused: its offer has more than %2 media lines, more than this version can answer.</source>
        <translation>Uma chamada de %1 foi recusada: a oferta tem mais de %2 linhas de média, mais do que esta versão consegue responder.</translation>
    </message>
</context>
<context>
    <name>ChooseURL</name>
    <message>
        <location filename="../../stations/chooseurl.ui" line="+9" />
        <source>Add phonebook from a URL</source>
        <translation>Adicionar lista telefónica a partir de um URL</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ConfigSource</name>
    <message>
        <location filename="../../settings/configsource.cpp" line="+84" />
        <location line="+77" />
        <source>The configuration is larger than %1 KiB.</source>
        <translation>A configuração é maior do que %1 KiB.</translation>
    </message>
    <message>
        <location line="-71" />
        <source>The configuration is not valid UTF-8 text.</source>
        <translation>A configuração não é texto UTF-8 válido.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>The configuration is not valid JSON (%1 at byte %2).</source>
        <translation>A configuração não é JSON válido (%1 no byte %2).</translation>
    </message>
    <message>
        <location line="+6" />
        <source>The configuration is not one JSON object.</source>
        <translation>A configuração não é um único objeto JSON.</translation>
    </message>
    <message>
        <location line="+25" />
        <source>"Options/ConfigURL" is neither an https address nor a file.</source>
        <translation>"Options/ConfigURL" não é um endereço https nem um ficheiro.</translation>
    </message>
    <message>
        <location line="+6" />
        <source>The file %1 can not be read.</source>
        <translation>Não é possível ler o ficheiro %1.</translation>
    </message>
    <message>
        <location line="+30" />
        <source>the server answered %1</source>
        <translation>o servidor respondeu %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>no answer, or a redirect that does not stay on https</source>
        <translation>sem resposta, ou um redirecionamento que não se mantém em https</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The configuration could not be fetched (%1).</source>
        <translation>Não foi possível obter a configuração (%1).</translation>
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
        <translation>Concluído</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../media/edit.cpp" line="-5" />
        <location filename="../../media/edit_files.cpp" line="+410" />
        <source>Rename</source>
        <translation>Mudar o nome</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../media/edit.cpp" line="+3" />
        <location filename="../../media/edit_render.cpp" line="+364" />
        <source>Create playlist</source>
        <translation>Criar lista de reprodução</translation>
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
        <translation>Partilhar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Render...</source>
        <translation>Renderizar...</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../media/edit.cpp" line="-8" />
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+0" />
        <source>delete</source>
        <translation>eliminar</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../media/edit.cpp" line="-11" />
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../media/edit.cpp" line="-10" />
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../media/edit.cpp" line="+2" />
        <source>Publish</source>
        <translation>Publicar</translation>
    </message>
    <message>
        <location line="+2" />
        <location filename="../../media/edit.cpp" line="-1" />
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+1" />
        <source>file list</source>
        <translation>lista de ficheiros</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Adjust level in dB</source>
        <translation>Ajustar o nível em dB</translation>
    </message>
    <message>
        <location line="+2" />
        <source>&lt;a href="level=0"&gt;Level&lt;/a&gt;&lt;br&gt;0 dB</source>
        <translation>&lt;a href="level=0"&gt;Nível&lt;/a&gt;&lt;br&gt;0 dB</translation>
    </message>
    <message>
        <location line="+7" />
        <source>zoom less</source>
        <translation>afastar</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditZoomOut);</source>
        <translation>image: url(:/EditZoomOut);</translation>
    </message>
    <message>
        <location line="+10" />
        <source>zoom more</source>
        <translation>aproximar</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditZoomIn);</source>
        <translation>image: url(:/EditZoomIn);</translation>
    </message>
    <message>
        <location line="+12" />
        <source>rewind</source>
        <translation>recuar</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditRew);</source>
        <translation>image: url(:/EditRew);</translation>
    </message>
    <message>
        <location line="+2" />
        <source>stop</source>
        <translation>parar</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditStop);</source>
        <translation>image: url(:/EditStop);</translation>
    </message>
    <message>
        <location line="+2" />
        <source>play</source>
        <translation>reproduzir</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditPlay);</source>
        <translation>image: url(:/EditPlay);</translation>
    </message>
    <message>
        <location line="+2" />
        <source>fast forward</source>
        <translation>avanço rápido</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditFFwd);</source>
        <translation>image: url(:/EditFFwd);</translation>
    </message>
    <message>
        <location line="+2" />
        <source>previous</source>
        <translation>anterior</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditPrevious);</source>
        <translation>image: url(:/EditPrevious);</translation>
    </message>
    <message>
        <location line="+2" />
        <source>kick back</source>
        <translation>saltar para trás</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditKickBack);</source>
        <translation>image: url(:/EditKickBack);</translation>
    </message>
    <message>
        <location line="+2" />
        <source>set start</source>
        <translation>definir início</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditSetStart);</source>
        <translation>image: url(:/EditSetStart);</translation>
    </message>
    <message>
        <location line="+2" />
        <source>set end</source>
        <translation>definir fim</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditSetEnd);</source>
        <translation>image: url(:/EditSetEnd);</translation>
    </message>
    <message>
        <location line="+2" />
        <source>kick forward</source>
        <translation>saltar para a frente</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditKickFwd);</source>
        <translation>image: url(:/EditKickFwd);</translation>
    </message>
    <message>
        <location line="+2" />
        <source>next</source>
        <translation>seguinte</translation>
    </message>
    <message>
        <location line="+0" />
        <source>image: url(:/EditNext);</source>
        <translation>image: url(:/EditNext);</translation>
    </message>
    <message>
        <location filename="../../media/edit.cpp" line="+7" />
        <source>Open ...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Save as...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Delete file</source>
        <translation>Eliminar ficheiro</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Accept</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fade In</source>
        <translation>Fade in</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Fade Out</source>
        <translation>Fade out</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Insert</source>
        <translation>Inserir</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+173" />
        <location line="+8" />
        <source>Revert</source>
        <translation>Reverter</translation>
    </message>
    <message>
        <location line="-181" />
        <source>to original file</source>
        <translation>para o ficheiro original</translation>
    </message>
    <message>
        <location line="+1" />
        <location filename="../../media/edit_render.cpp" line="-142" />
        <source>Render</source>
        <translation>Renderizar</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Daveve</source>
        <translation>Daveve</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Undo (%1)</source>
        <translation>Anular (%1)</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Redo (%1)</source>
        <translation>Refazer (%1)</translation>
    </message>
    <message>
        <location line="+129" />
        <source>The edited file keeps its edits and their history.</source>
        <translation>O ficheiro editado mantém as suas alterações e o respetivo histórico.</translation>
    </message>
    <message numerus="yes">
        <location line="+10" />
        <source>Revert to the original file?
The %n edit(s) made since the file was opened will be lost; Undo can not bring them back.</source>
        <translation>
            <numerusform>Voltar ao ficheiro original?
%n edição feita desde que o ficheiro foi aberto será perdida; Anular não a poderá recuperar.</numerusform>
            <numerusform>Voltar ao ficheiro original?
As %n edições feitas desde que o ficheiro foi aberto serão perdidas; Anular não as poderá recuperar.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../media/edit_delete.cpp" line="-191" />
        <location line="+21" />
        <source>Restore edited file</source>
        <translation>Restaurar o ficheiro editado</translation>
    </message>
    <message>
        <location line="-41" />
        <source>The editor was not closed while it edited
%1
Restore the file as it was before those edits ?</source>
        <translation>O editor não foi fechado enquanto editava
%1
Restaurar o ficheiro como estava antes dessas edições?</translation>
    </message>
    <message>
        <location filename="../../media/edit.cpp" line="-15" />
        <location filename="../../media/edit_delete.cpp" line="+42" />
        <location filename="../../media/edit_files.cpp" line="+195" />
        <location filename="../../media/edit_render.cpp" line="-57" />
        <source>%1 could not be written.
%2</source>
        <translation>Não foi possível escrever %1.
%2</translation>
    </message>
    <message>
        <location filename="../../media/edit_delete.cpp" line="-46" />
        <source>The editor was not closed while it edited
%1
The file was changed on %2, after its copy was kept: restoring the copy loses that later work, and Undo can not bring it back.
Restore the file as it was before those edits ?</source>
        <translation>O editor não foi fechado enquanto editava
%1
O ficheiro foi alterado em %2, depois de a sua cópia ter sido guardada: restaurar a cópia perde esse trabalho posterior, e Anular não o poderá recuperar.
Restaurar o ficheiro como estava antes dessas edições?</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Copy %1 of the %2 copies kept of this file, the newest first: it holds the file as it was before the edits of %3. The copy restored last is the one the file keeps.</source>
        <translation>Cópia %1 das %2 cópias guardadas deste ficheiro, a mais recente primeiro: contém o ficheiro como estava antes das edições de %3. A cópia restaurada por último é a que o ficheiro mantém.</translation>
    </message>
    <message>
        <location line="+172" />
        <source>This file is referred to by 1 other file.
Delete both files ?</source>
        <translation>Este ficheiro é referido por 1 outro ficheiro.
Eliminar ambos os ficheiros?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This file is referred to by %1 other files.
Delete all files ?</source>
        <translation>Este ficheiro é referido por %1 outros ficheiros.
Eliminar todos os ficheiros?</translation>
    </message>
    <message>
        <location line="+2" />
        <source>File referral</source>
        <translation>Referência de ficheiro</translation>
    </message>
    <message>
        <location filename="../../media/edit_files.cpp" line="-257" />
        <location line="+3" />
        <source>New Name</source>
        <translation>Novo nome</translation>
    </message>
    <message>
        <location line="-2" />
        <source>Rename the playlist item</source>
        <translation>Mudar o nome do item da lista de reprodução</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Rename the file</source>
        <translation>Mudar o nome do ficheiro</translation>
    </message>
    <message>
        <location line="+59" />
        <source>%1 could not be renamed to %2.
%3</source>
        <translation>Não foi possível mudar o nome de %1 para %2.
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
        <translation>Criar uma lista de reprodução nova que começa com </translation>
    </message>
    <message>
        <location line="+30" />
        <source>Playlist not saved</source>
        <translation>Lista de reprodução não guardada</translation>
    </message>
    <message>
        <location line="+4" />
        <source>The editor keeps the change; the next change of the playlist that can be written saves it too.</source>
        <translation>O editor mantém a alteração; a próxima alteração da lista que possa ser escrita também a guarda.</translation>
    </message>
    <message>
        <location filename="../../media/edit_import.cpp" line="+18" />
        <source>Import file</source>
        <translation>Importar ficheiro</translation>
    </message>
    <message>
        <location line="+1" />
        <source>All supported files (*.wav *.mp2 *.mp3 *.mus *.bwf *.lpl);;Audio files (*.wav *.mp2 *.mp3 *.mus *.bwf);;Playlist (*.lpl)</source>
        <translation>Todos os ficheiros suportados (*.wav *.mp2 *.mp3 *.mus *.bwf *.lpl);;Ficheiros de áudio (*.wav *.mp2 *.mp3 *.mus *.bwf);;Lista de reprodução (*.lpl)</translation>
    </message>
    <message>
        <location filename="../../media/edit_ops.cpp" line="+188" />
        <source>Recording</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This file is being recorded. It can be edited when the recording has ended.</source>
        <translation>Este ficheiro está a ser gravado. Poderá ser editado quando a gravação terminar.</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Not enough disk space</source>
        <translation>Espaço em disco insuficiente</translation>
    </message>
    <message>
        <location line="+1" />
        <source>There is not enough free disk space for this edit. The file was not changed.</source>
        <translation>Não há espaço livre em disco suficiente para esta edição. O ficheiro não foi alterado.</translation>
    </message>
    <message>
        <location line="+280" />
        <source>Adjust level
%1 dB</source>
        <translation>Ajustar nível
%1 dB</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Level&lt;br&gt;&lt;a href="level=0"&gt;&lt;span style=" text-decoration: none; color:#0000ff;"&gt;%1 dB&lt;/span&gt;&lt;/a&gt;</source>
        <translation>Nível&lt;br&gt;&lt;a href="level=0"&gt;&lt;span style=" text-decoration: none; color:#0000ff;"&gt;%1 dB&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Level
%1 dB</source>
        <translation>Nível
%1 dB</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Action needed</source>
        <translation>Ação necessária</translation>
    </message>
    <message>
        <location line="+1" />
        <source>You have not applied the level-change yet</source>
        <translation>Ainda não aplicou a alteração de nível</translation>
    </message>
    <message>
        <location filename="../../media/edit_render.cpp" line="-69" />
        <source>The audio could not be read or converted.</source>
        <translation>Não foi possível ler ou converter o áudio.</translation>
    </message>
    <message>
        <location line="+29" />
        <location line="+61" />
        <source>File exists</source>
        <translation>O ficheiro existe</translation>
    </message>
    <message>
        <location line="-60" />
        <source>Use </source>
        <translation>Usar </translation>
    </message>
    <message>
        <location line="+0" />
        <source> instead ?</source>
        <translation> em vez disso?</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Save the selected area to a new uncompressed wave file.</source>
        <translation>Guardar a área selecionada num novo ficheiro WAV sem compressão.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Save the whole playlist to a new uncompressed wave file.</source>
        <translation>Guardar toda a lista de reprodução num novo ficheiro WAV sem compressão.</translation>
    </message>
    <message>
        <location line="+29" />
        <source>Save the edited file to new file.</source>
        <translation>Guardar o ficheiro editado num ficheiro novo.</translation>
    </message>
    <message>
        <location line="+20" />
        <source>File Exists, Overwrite ?</source>
        <translation>O ficheiro existe, substituir?</translation>
    </message>
    <message>
        <location line="+34" />
        <source>%1 was not saved: the edited file could not be returned to its original.</source>
        <translation>%1 não foi guardado: não foi possível repor o ficheiro editado no seu original.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 was saved, but the edited file could not be returned to its original.</source>
        <translation>%1 foi guardado, mas não foi possível repor o ficheiro editado no seu original.</translation>
    </message>
    <message>
        <location line="-42" />
        <location line="+22" />
        <location line="+6" />
        <location line="+15" />
        <source>File error</source>
        <translation>Erro de ficheiro</translation>
    </message>
    <message>
        <location line="-21" />
        <source>A recording is being written into this file.</source>
        <translation>Está a ser gravada uma gravação neste ficheiro.</translation>
    </message>
    <message>
        <location filename="../../media/edit.cpp" line="-53" />
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <location line="+12" />
        <location filename="../../media/edit_render.cpp" line="-22" />
        <source>%1 could not be read.
%2</source>
        <translation>Não foi possível ler %1.
%2</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+26" />
        <source>The copy kept in the editor's work folder %1 could not be read.
%2</source>
        <translation>Não foi possível ler a cópia guardada na pasta de trabalho do editor %1.
%2</translation>
    </message>
    <message>
        <location line="-21" />
        <location filename="../../media/edit_delete.cpp" line="+28" />
        <source>The editor's work folder %1 could not be written.
%2</source>
        <translation>Não foi possível escrever na pasta de trabalho do editor %1.
%2</translation>
    </message>
</context>
<context>
    <name>HandedArgument</name>
    <message>
        <location filename="../../app/handedargument.cpp" line="+58" />
        <source>The file was named relative to a folder that no longer exists.</source>
        <translation>O ficheiro foi indicado em relação a uma pasta que já não existe.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The file was named relative to a folder whose path cannot be read.</source>
        <translation>O ficheiro foi indicado em relação a uma pasta cujo caminho não pode ser lido.</translation>
    </message>
</context>
<context>
    <name>ImportFile</name>
    <message>
        <location filename="../../media/importfile.ui" line="+9" />
        <location filename="../../media/importfile.cpp" line="+57" />
        <source>Audio file import</source>
        <translation>Importar ficheiro de áudio</translation>
    </message>
    <message>
        <location line="+22" />
        <source>What do you want to do ?</source>
        <translation>O que pretende fazer?</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Import to Recordings</source>
        <translation>Importar para gravações</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Import for FT</source>
        <translation>Importar para FT</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../../media/importfile.cpp" line="+0" />
        <source>File import</source>
        <translation>Importar ficheiro</translation>
    </message>
    <message>
        <location line="+63" />
        <source>The file could not be imported:</source>
        <translation>Não foi possível importar o ficheiro:</translation>
    </message>
</context>
<context>
    <name>KeyCommands</name>
    <message>
        <location filename="../../app/keycommands.ui" line="+9" />
        <source>Keyboard shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Default</source>
        <translation>Predefinido</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location filename="../../app/keycommands.cpp" line="+106" />
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play/Pause</source>
        <translation>Reproduzir/Pausa</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play/Stop</source>
        <translation>Reproduzir/Parar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mic</source>
        <translation>Micro</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Connect</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mic Volume up</source>
        <translation>Volume do micro para cima</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Mic Volume down</source>
        <translation>Volume do micro para baixo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>HP Volume up</source>
        <translation>Volume dos auscultadores para cima</translation>
    </message>
    <message>
        <location line="+1" />
        <source>HP Volume down</source>
        <translation>Volume dos auscultadores para baixo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play Volume up</source>
        <translation>Volume de reprodução para cima</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play Volume down</source>
        <translation>Volume de reprodução para baixo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Next</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Recordings list</source>
        <translation>Lista de gravações</translation>
    </message>
    <message>
        <location line="+83" />
        <source>Space-bar</source>
        <translation>Barra de espaço</translation>
    </message>
    <message>
        <location line="+149" />
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <location line="-218" />
        <location line="+156" />
        <source>Type in key. Combine with Ctrl or Alt.</source>
        <translation>Prima uma tecla. Combine com Ctrl ou Alt.</translation>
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
        <translation>Esquerda</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Up</source>
        <translation>Cima</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Down</source>
        <translation>Baixo</translation>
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
        <translation>Baixar volume</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Volume up</source>
        <translation>Subir volume</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Media play</source>
        <translation>Multimédia reproduzir</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Media stop</source>
        <translation>Multimédia parar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Media previous</source>
        <translation>Multimédia anterior</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Media next</source>
        <translation>Multimédia seguinte</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Media record</source>
        <translation>Multimédia gravar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Media pause</source>
        <translation>Multimédia pausa</translation>
    </message>
</context>
<context>
    <name>LevelMeter</name>
    <message>
        <location filename="../../app/levelmeter.cpp" line="+130" />
        <source>Frames dropped before sending: %1</source>
        <translation>Tramas descartadas antes do envio: %1</translation>
    </message>
</context>
<context>
    <name>LiveBase</name>
    <message>
        <location filename="../../app/livebase.cpp" line="+252" />
        <source>Button Guard</source>
        <translation>Proteção de botões</translation>
    </message>
    <message>
        <location line="+1" />
        <source>This will stop the Live Stream.

Disconnect ?</source>
        <translation>Isto vai parar o fluxo em direto.

Desligar?</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <location line="+1" />
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Audio Disconnected</source>
        <translation>Áudio desligado</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The used audio input device is disconnected</source>
        <translation>O dispositivo de entrada de áudio em uso está desligado</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The used audio output device is disconnected</source>
        <translation>O dispositivo de saída de áudio em uso está desligado</translation>
    </message>
    <message>
        <location filename="../../app/livebase_files.cpp" line="+37" />
        <source>Play from... press me</source>
        <translation>Reproduzir de... prima aqui</translation>
    </message>
    <message>
        <location line="+94" />
        <source>Unsupported sample-rate.</source>
        <translation>Frequência de amostragem não suportada.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Only 16, 24 or 32-bit files allowed.</source>
        <translation>Só são permitidos ficheiros de 16, 24 ou 32 bits.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>File error %1</source>
        <translation>Erro de ficheiro %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Unsupported data Format %1</source>
        <translation>Formato de dados %1 não suportado</translation>
    </message>
    <message>
        <location line="-19" />
        <source>Can not load playlist</source>
        <translation>Não é possível carregar a lista de reprodução</translation>
    </message>
    <message>
        <location line="+33" />
        <source>The play list names a file that cannot be opened:
%1
%2</source>
        <translation>A lista de reprodução indica um ficheiro que não pode ser aberto:
%1
%2</translation>
    </message>
    <message>
        <location line="+3" />
        <source>At least one file has %1</source>
        <translation>Pelo menos um ficheiro tem %1</translation>
    </message>
    <message>
        <location line="-8" />
        <source>Maybe a referred file doesn't exist?</source>
        <translation>Talvez um ficheiro referido não exista?</translation>
    </message>
    <message>
        <location line="-26" />
        <source>Can not load file</source>
        <translation>Não é possível carregar o ficheiro</translation>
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
        <translation>Selecionar uma estação...</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Invite guests via email</source>
        <translation>Convidar por e-mail</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Record to... press me</source>
        <translation>Gravar para... prima aqui</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../../app/livewindow.cpp" line="+887" />
        <source>Choose file to record to...</source>
        <translation>Escolher ficheiro de gravação...</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Play from... press me</source>
        <translation>Reproduzir de... prima aqui</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Open file for playing...</source>
        <translation>Abrir ficheiro para reproduzir...</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Mute Bell</source>
        <translation>Silenciar toque</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Headphone level</source>
        <translation>Nível dos auscultadores</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Headphone Mute/Unmute</source>
        <translation>Silenciar/ativar auscultadores</translation>
    </message>
    <message>
        <location line="+0" />
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Talk Back</source>
        <translation>Talkback</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Dial Pad</source>
        <translation>Teclado de marcação</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Mic level</source>
        <translation>Nível do micro</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../../app/livewindow.cpp" line="-141" />
        <source>Switch Cue On/Off</source>
        <translation>Cue ligar/desligar</translation>
    </message>
    <message>
        <location filename="../../app/livewindow.cpp" line="-303" />
        <source>Pincode incorrect</source>
        <translation>PIN incorreto</translation>
    </message>
    <message>
        <location line="+6" />
        <location line="+43" />
        <source>Transmit warning</source>
        <translation>Aviso de transmissão</translation>
    </message>
    <message>
        <location line="-42" />
        <location line="+43" />
        <source>There is no codec destination set.
Waiting for a call...</source>
        <translation>Não há destino de codec definido.
À espera de uma chamada...</translation>
    </message>
    <message>
        <location line="-39" />
        <location filename="../../app/livewindow_status.cpp" line="+36" />
        <location line="+119" />
        <location line="+59" />
        <source>Connect error</source>
        <translation>Erro de ligação</translation>
    </message>
    <message>
        <location line="+41" />
        <source>Mic error</source>
        <translation>Erro do micro</translation>
    </message>
    <message>
        <location line="+48" />
        <source>Record error</source>
        <translation>Erro de gravação</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Recording</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <location line="+63" />
        <source>Play error</source>
        <translation>Erro de reprodução</translation>
    </message>
    <message>
        <location line="+74" />
        <source>Mic level
-8 dB</source>
        <translation>Nível do micro
-8 dB</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Mic level
%1 dB</source>
        <translation>Nível do micro
%1 dB</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Headphone level
%1 dB</source>
        <translation>Nível dos auscultadores
%1 dB</translation>
    </message>
    <message>
        <location line="+41" />
        <source>Mic Mute On/Off</source>
        <translation>Silenciar micro sim/não</translation>
    </message>
    <message>
        <location line="+127" />
        <source>Open file for playing</source>
        <translation>Abrir ficheiro para reproduzir</translation>
    </message>
    <message>
        <location line="+1" />
        <source>All supported files (*.wav *.bwf *.lpl);;Audio files (*.wav *.bwf);;Playlist (*.lpl)</source>
        <translation>Todos os ficheiros suportados (*.wav *.bwf *.lpl);;Ficheiros de áudio (*.wav *.bwf);;Lista de reprodução (*.lpl)</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Project Name</source>
        <translation>Nome do projeto</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Construct a name for your new recordings:</source>
        <translation>Componha um nome para as suas novas gravações:</translation>
    </message>
    <message>
        <location filename="../../app/livewindow_status.cpp" line="-170" />
        <source>Tried to call </source>
        <translation>Tentativa de chamada para </translation>
    </message>
    <message>
        <location line="+20" />
        <source>Incoming call from: </source>
        <translation>Chamada recebida de: </translation>
    </message>
    <message>
        <location line="+8" />
        <source>Wrong user name or password.</source>
        <translation>Utilizador ou palavra-passe errados.</translation>
    </message>
    <message>
        <location line="+13" />
        <source>No answer</source>
        <translation>Sem resposta</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Can not connect to:
</source>
        <translation>Não é possível ligar a:
</translation>
    </message>
    <message>
        <location line="+3" />
        <source>
But that user is not online.</source>
        <translation>
Mas esse utilizador não está ligado.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>
But that user cancelled the call.</source>
        <translation>
Mas esse utilizador cancelou a chamada.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>
But that user is busy.</source>
        <translation>
Mas esse utilizador está ocupado.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>
But that user refused the requested format.</source>
        <translation>
Mas esse utilizador recusou o formato pedido.</translation>
    </message>
    <message>
        <location line="+13" />
        <source>
But that user does not seem to exist.</source>
        <translation>
Mas esse utilizador parece não existir.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Call refused by SIP server.
Maybe you're not registered ?</source>
        <translation>Chamada recusada pelo servidor SIP.
Talvez não esteja registado?</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Malformed response received.</source>
        <translation>Foi recebida uma resposta mal formada.</translation>
    </message>
    <message>
        <location line="+4" />
        <source>SIP Server down.</source>
        <translation>Servidor SIP em baixo.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Time out.
No input stream anymore.</source>
        <translation>Tempo esgotado.
Já não há fluxo de entrada.</translation>
    </message>
    <message>
        <location line="+14" />
        <source>! No Audio clock from Audioinput !&lt;br&gt;Check Digital Input</source>
        <translation>! Sem relógio de áudio na entrada de áudio !&lt;br&gt;Verifique a entrada digital</translation>
    </message>
    <message>
        <location line="+11" />
        <source>SIP registering...</source>
        <translation>Registo SIP...</translation>
    </message>
    <message>
        <location line="+15" />
        <source>SIP Server not known,</source>
        <translation>Servidor SIP desconhecido,</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Can not register.
Maybe username or password wrong ?</source>
        <translation>Não é possível registar.
Talvez o utilizador ou a palavra-passe estejam errados?</translation>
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
        <translation>Abrir ficheiro para reproduzir...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Choose file to record to...</source>
        <translation>Escolher ficheiro de gravação...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Select a station...</source>
        <translation>Selecionar uma estação...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <location line="+3" />
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="+5" />
        <source>From a file</source>
        <translation>De um ficheiro</translation>
    </message>
    <message>
        <location line="+3" />
        <source>From a URL</source>
        <translation>De um URL</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Select audio I/O...</source>
        <translation>Selecionar E/S de áudio...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Add Station...</source>
        <translation>Adicionar estação...</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Options...</source>
        <translation>Opções...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Audio Editor</source>
        <translation>Editor de áudio</translation>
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
        <translation>disponível</translation>
    </message>
    <message>
        <location line="+4" />
        <source>away</source>
        <translation>ausente</translation>
    </message>
    <message>
        <location line="+4" />
        <source>on the phone</source>
        <translation>ao telefone</translation>
    </message>
    <message>
        <location line="+4" />
        <source>busy</source>
        <translation>ocupado</translation>
    </message>
    <message>
        <location line="+4" />
        <source>offline</source>
        <translation>desligado</translation>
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
        <translation>Transferência de ficheiros</translation>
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
        <translation>Selecionar vídeo...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Select video</source>
        <translation>Selecionar vídeo</translation>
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
        <translation>Transferência de reportagens</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Invite guest...</source>
        <translation>Convidar um convidado...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Invite guest via email</source>
        <translation>Convidar um convidado por email</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Mixing console...</source>
        <translation>Mesa de mistura...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open Mixing console</source>
        <translation>Abrir a mesa de mistura</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Guest list</source>
        <translation>Lista de convidados</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Logging</source>
        <translation>Registo</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Manage ...</source>
        <translation>Gerir...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Open Vantos Manager </source>
        <translation>Abrir o Vantos Manager </translation>
    </message>
    <message>
        <location line="+3" />
        <source>Answering Machine</source>
        <translation>Atendedor de chamadas</translation>
    </message>
    <message>
        <location line="+1" />
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Sound file Player</source>
        <translation>Leitor de ficheiros de som</translation>
    </message>
    <message>
        <location line="+1" />
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Keyboard shortcuts ...</source>
        <translation>Atalhos de teclado...</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Edit keyboard shortcuts</source>
        <translation>Editar atalhos de teclado</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow.cpp" line="+354" />
        <location filename="../../app/mainwindow_links.cpp" line="+96" />
        <location line="+61" />
        <location line="+7" />
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../../app/mainwindow_links.cpp" line="-68" />
        <source>Add Phonebook</source>
        <translation>Adicionar lista telefónica</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Presence</source>
        <translation>Presença</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Host</source>
        <translation>Anfitrião</translation>
    </message>
    <message>
        <location line="+199" />
        <source>Load PhoneBook</source>
        <translation>Carregar lista telefónica</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Phone book loaded successfully</source>
        <translation>Lista telefónica carregada com sucesso</translation>
    </message>
    <message>
        <location line="+84" />
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cannot find %1 Translation Resource</source>
        <translation>Tradução para %1 não encontrada</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_options.cpp" line="+51" />
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Due to current system policies,&lt;br&gt;a recording can not be created at this location:&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Please choose a different recording location in Options</source>
        <translation>Devido às políticas atuais do sistema,&lt;br&gt;não é possível criar uma gravação neste local:&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Escolha outro local de gravação nas Opções</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_chooser.cpp" line="+75" />
        <source>Add phonebook from a file</source>
        <translation>Adicionar lista telefónica de um ficheiro</translation>
    </message>
    <message>
        <location line="+1" />
        <source>csv Files (*.csv)</source>
        <translation>Ficheiros csv (*.csv)</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_backup.cpp" line="+35" />
        <source>Backup data done</source>
        <translation>Cópia de segurança concluída</translation>
    </message>
    <message>
        <location line="+1" />
        <source>All Data Saved to:
%1</source>
        <translation>Todos os dados guardados em:
%1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Backup data error</source>
        <translation>Erro na cópia de segurança</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+21" />
        <source>Restore data</source>
        <translation>Restaurar dados</translation>
    </message>
    <message>
        <location line="-20" />
        <source>Are you sure to restore all data from:
%1</source>
        <translation>Tem a certeza de que quer restaurar todos os dados de:
%1</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Restore data error</source>
        <translation>Erro no restauro</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Restore data done</source>
        <translation>Restauro concluído</translation>
    </message>
    <message>
        <location line="+1" />
        <source>All Data Restored

Application needs to restart</source>
        <translation>Todos os dados restaurados

A aplicação tem de reiniciar</translation>
    </message>
    <message>
        <location line="+10" />
        <source>The program could not be started again. Please start it yourself.</source>
        <translation>Não foi possível reiniciar o programa. Inicie-o manualmente.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_links.cpp" line="-24" />
        <source>Load as Phonebook: </source>
        <translation>Carregar como lista telefónica: </translation>
    </message>
    <message>
        <location line="+20" />
        <source>This is an address, not a file on this computer.</source>
        <translation>É um endereço, não um ficheiro deste computador.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>A phonebook from the web is loaded with %1, "%2", "%3".</source>
        <translation>Uma lista telefónica da web carrega-se com %1, "%2", "%3".</translation>
    </message>
    <message>
        <location line="+5" />
        <source>This is a device, a pipe or a socket, not a file.</source>
        <translation>É um dispositivo, um pipe ou um socket, não um ficheiro.</translation>
    </message>
    <message>
        <location line="+21" />
        <source>The station link was not added.</source>
        <translation>A ligação da estação não foi adicionada.</translation>
    </message>
    <message>
        <location line="+15" />
        <source>a recording is running</source>
        <translation>está a decorrer uma gravação</translation>
    </message>
    <message>
        <location line="+1" />
        <source>a clip is playing</source>
        <translation>está a ser reproduzido um clip</translation>
    </message>
    <message>
        <location line="+2" />
        <source>a connection is on air</source>
        <translation>uma ligação está no ar</translation>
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
        <translation>Ligação da estação</translation>
    </message>
    <message>
        <location line="-37" />
        <source>The station link was not added: %1.
It can be opened again once that has ended.</source>
        <translation>A ligação da estação não foi adicionada: %1.
Pode ser aberta de novo quando isso terminar.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The file was not opened: %1.
It can be opened again once that has ended.</source>
        <translation>O ficheiro não foi aberto: %1.
Pode ser aberto de novo quando isso terminar.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The file was not opened.</source>
        <translation>O ficheiro não foi aberto.</translation>
    </message>
    <message>
        <location line="+12" />
        <source>The phonebook was not added.</source>
        <translation>A lista telefónica não foi adicionada.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Phonebook</source>
        <translation>Lista telefónica</translation>
    </message>
    <message>
        <location line="-66" />
        <source>This station link asks for the default account and was not added.</source>
        <translation>Esta ligação de estação pede a conta predefinida e não foi adicionada.</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_live.cpp" line="+228" />
        <source>Recording</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_names.cpp" line="+56" />
        <source>The program imports WAV, BWF, MP2, MP3 and MUS files, plays play lists (.lpl) and loads phonebooks (.csv) and backup archives.</source>
        <translation>O programa importa ficheiros WAV, BWF, MP2, MP3 e MUS, reproduz listas de reprodução (.lpl) e carrega listas telefónicas (.csv) e arquivos de cópia de segurança.</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Import to Recordings</source>
        <translation>Importar para gravações</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The file lies in the recording folder already:</source>
        <translation>O ficheiro já está na pasta de gravações:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The file was imported into the recording folder as:</source>
        <translation>O ficheiro foi importado para a pasta de gravações como:</translation>
    </message>
    <message>
        <location filename="../../app/mainwindow_addstation.cpp" line="+64" />
        <source>The window "%1" holds what you typed, not stored yet. Store it with Ok or drop it with Cancel there, then try again.</source>
        <translation>A janela "%1" contém o que escreveu, ainda não guardado. Guarde-o aí com OK ou descarte-o com Cancelar e tente novamente.</translation>
    </message>
</context>
<context>
    <name>MicPopup</name>
    <message>
        <location filename="../../app/micpopup.ui" line="+27" />
        <source>Current Preset Name</source>
        <translation>Nome da predefinição atual</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Preset</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <location line="+21" />
        <location line="+6" />
        <source>Stereo or Mono input</source>
        <translation>Entrada estéreo ou mono</translation>
    </message>
    <message>
        <location line="+1" />
        <source>STEREO</source>
        <translation>ESTÉREO</translation>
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
        <translation>Monitor antes da saída</translation>
    </message>
    <message>
        <location line="+1" />
        <source>CUE POST OUTPUT FADER</source>
        <translation>CUE APÓS FADER DE SAÍDA</translation>
    </message>
    <message>
        <location line="+6" />
        <location line="+6" />
        <source>Mute Microphone</source>
        <translation>Silenciar microfone</translation>
    </message>
    <message>
        <location line="+1" />
        <source>MUTE</source>
        <translation>SILÊNCIO</translation>
    </message>
    <message>
        <location line="+6" />
        <location line="+6" />
        <source>Lo Cut filter</source>
        <translation>Filtro de corte de graves</translation>
    </message>
    <message>
        <location line="+1" />
        <source>LO CUT</source>
        <translation>CORTE DE GRAVES</translation>
    </message>
    <message>
        <location line="+24" />
        <location line="+16" />
        <source>Monitor level in dB</source>
        <translation>Nível de monitor em dB</translation>
    </message>
    <message>
        <location line="-8" />
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <location line="+15" />
        <source>CUE  LEVEL</source>
        <translation>NÍVEL CUE</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <location filename="../../settings/options.ui" line="+17" />
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <location line="+13" />
        <location line="+1543" />
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <location line="-1500" />
        <source>Display</source>
        <translation>Ecrã</translation>
    </message>
    <message>
        <location line="+74" />
        <source>Light Theme</source>
        <translation>Tema claro</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Dark Theme</source>
        <translation>Tema escuro</translation>
    </message>
    <message>
        <location line="+7" />
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Large Clock Display</source>
        <translation>Relógio grande</translation>
    </message>
    <message>
        <location line="+31" />
        <source>Status Light</source>
        <translation>Luz de estado</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Audio In</source>
        <translation>Entrada de áudio</translation>
    </message>
    <message>
        <location line="+53" />
        <source>Microphone Fader as Level Control</source>
        <translation>Fader do microfone como controlo de nível</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Mic Mute instead of Cue</source>
        <translation>Silenciar micro em vez de Cue</translation>
    </message>
    <message>
        <location line="+34" />
        <source>TAVO-D Integration</source>
        <translation>Integração TAVO-D</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Connection</source>
        <translation>Ligação</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Button Guard</source>
        <translation>Proteção de botões</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Display network jitter meters</source>
        <translation>Mostrar medidores de jitter da rede</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Connection Lost Alert:</source>
        <translation>Alerta de ligação perdida:</translation>
    </message>
    <message>
        <location line="+8" />
        <location line="+1155" />
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <location line="-1150" />
        <source>at 1 second loss</source>
        <translation>com 1 segundo de perda</translation>
    </message>
    <message>
        <location line="+5" />
        <source>at 2 seconds</source>
        <translation>com 2 segundos</translation>
    </message>
    <message>
        <location line="+5" />
        <source>at 3 seconds</source>
        <translation>com 3 segundos</translation>
    </message>
    <message>
        <location line="+5" />
        <source>at 4 seconds</source>
        <translation>com 4 segundos</translation>
    </message>
    <message>
        <location line="+5" />
        <source>at 5 seconds</source>
        <translation>com 5 segundos</translation>
    </message>
    <message>
        <location line="+29" />
        <location line="+1805" />
        <source>Network interface</source>
        <translation>Interface de rede</translation>
    </message>
    <message>
        <location line="-1774" />
        <source>Auto Connect on Startup</source>
        <translation>Ligar automaticamente no arranque</translation>
    </message>
    <message>
        <location line="+34" />
        <source>Call forward automatically</source>
        <translation>Reencaminhar chamadas automaticamente</translation>
    </message>
    <message>
        <location line="+7" />
        <source>number On</source>
        <translation>número se ligado</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>number on</source>
        <translation>número se ligado</translation>
    </message>
    <message>
        <location line="+7" />
        <source>number Off</source>
        <translation>número se desligado</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>number off</source>
        <translation>número se desligado</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Logging level :</source>
        <translation>Nível de registo:</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>log level</source>
        <translation>nível de registo</translation>
    </message>
    <message>
        <location line="+4" />
        <source>OFF</source>
        <translation>DESL.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>CALLS</source>
        <translation>CHAMADAS</translation>
    </message>
    <message>
        <location line="+5" />
        <source>EVENTS</source>
        <translation>EVENTOS</translation>
    </message>
    <message>
        <location line="+5" />
        <source>DETAILED</source>
        <translation>DETALHADO</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Keep log file:</source>
        <translation>Manter registo:</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>keep log files</source>
        <translation>manter ficheiros de registo</translation>
    </message>
    <message>
        <location line="+4" />
        <source>per Session</source>
        <translation>por sessão</translation>
    </message>
    <message>
        <location line="+5" />
        <source>per Day</source>
        <translation>por dia</translation>
    </message>
    <message>
        <location line="+5" />
        <source>per 2 Days</source>
        <translation>a cada 2 dias</translation>
    </message>
    <message>
        <location line="+5" />
        <source>per Week</source>
        <translation>por semana</translation>
    </message>
    <message>
        <location line="+5" />
        <source>per Month</source>
        <translation>por mês</translation>
    </message>
    <message>
        <location line="+5" />
        <source>per Year</source>
        <translation>por ano</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Indefinitely</source>
        <translation>Indefinidamente</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Log files Base Location :</source>
        <translation>Localização base dos registos:</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+3" />
        <source>choose log files base location</source>
        <translation>escolher a localização base dos registos</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Show Files</source>
        <translation>Mostrar ficheiros</translation>
    </message>
    <message>
        <location line="+3" />
        <location line="+3" />
        <source>Show log files</source>
        <translation>Mostrar ficheiros de registo</translation>
    </message>
    <message>
        <location line="+13" />
        <location line="+3" />
        <source>log files base location</source>
        <translation>localização base dos registos</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Config</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <location line="+18" />
        <source>User Data:</source>
        <translation>Dados do utilizador:</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Backup</source>
        <translation>Cópia de segurança</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Check for updates automatically</source>
        <translation>Procurar atualizações automaticamente</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Default Phonebook:</source>
        <translation>Lista telefónica predefinida:</translation>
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
        <translation>URL da lista telefónica</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+394" />
        <source>user</source>
        <translation>utilizador</translation>
    </message>
    <message>
        <location line="-387" />
        <location line="+3" />
        <source>phonebook user</source>
        <translation>utilizador da lista telefónica</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+397" />
        <source>password</source>
        <translation>palavra-passe</translation>
    </message>
    <message>
        <location line="-390" />
        <location line="+3" />
        <source>phonebook password</source>
        <translation>palavra-passe da lista telefónica</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Load now</source>
        <translation>Carregar agora</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Reload at startup</source>
        <translation>Recarregar no arranque</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Load Configuration</source>
        <translation>Carregar configuração</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Reload remote configuration</source>
        <translation>Recarregar a configuração remota</translation>
    </message>
    <message>
        <location line="+10" />
        <location filename="../../settings/options_json.cpp" line="+96" />
        <source>Last loaded:</source>
        <translation>Último carregado:</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Recording</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Recording location:</source>
        <translation>Localização da gravação:</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Choose...</source>
        <translation>Escolher...</translation>
    </message>
    <message>
        <location line="+13" />
        <location line="+3" />
        <source>recording location</source>
        <translation>localização da gravação</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Recording Mode:</source>
        <translation>Modo de gravação:</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Recording Channels:</source>
        <translation>Canais de gravação:</translation>
    </message>
    <message>
        <location line="+19" />
        <source>as Station</source>
        <translation>como estação</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Stereo</source>
        <translation>Estéreo</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Recording Format:</source>
        <translation>Formato de gravação:</translation>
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
        <translation>Gravação automática</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Auto load recordings for Playing</source>
        <translation>Carregar gravações automaticamente para reproduzir</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Play loaded file in return stream at auto answer</source>
        <translation>Reproduzir o ficheiro carregado no retorno no atendimento automático</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Edit Fade Type:</source>
        <translation>Tipo de desvanecimento do editor:</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Log</source>
        <translation>Logarítmico</translation>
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
        <translation>Identidade</translation>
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
        <translation>utilizador SIP</translation>
    </message>
    <message>
        <location line="-1068" />
        <location line="+3" />
        <location line="+146" />
        <location line="+3" />
        <source>sip password</source>
        <translation>palavra-passe SIP</translation>
    </message>
    <message>
        <location line="-142" />
        <source>SIP server</source>
        <translation>Servidor SIP</translation>
    </message>
    <message>
        <location line="+10" />
        <location line="+3" />
        <location line="+146" />
        <location line="+3" />
        <location line="+1118" />
        <location line="+3" />
        <source>sip server</source>
        <translation>servidor SIP</translation>
    </message>
    <message>
        <location line="-1263" />
        <location line="+149" />
        <source>displayname</source>
        <translation>nome a mostrar</translation>
    </message>
    <message>
        <location line="-139" />
        <location line="+3" />
        <location line="+146" />
        <location line="+3" />
        <source>sip displayname</source>
        <translation>nome a mostrar SIP</translation>
    </message>
    <message>
        <location line="-127" />
        <source>Use extra identities for incoming calls</source>
        <translation>Usar identidades adicionais para chamadas recebidas</translation>
    </message>
    <message>
        <location line="+15" />
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Remove</source>
        <translation>Remover</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;utilizador*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="-580" />
        <location line="+357" />
        <location line="+130" />
        <location line="+113" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;password*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;palavra-passe*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="-583" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SIP server*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Servidor SIP*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Apelido*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+10" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Telephone*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Telefone*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="-611" />
        <source>Dial number input</source>
        <translation>Introdução do número</translation>
    </message>
    <message>
        <location line="-1310" />
        <source>Microphone Fader lock</source>
        <translation>Bloquear fader do microfone</translation>
    </message>
    <message>
        <location line="+1317" />
        <source>Use IPV6 when available</source>
        <translation>Usar IPv6 quando disponível</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Auto answer</source>
        <translation>Atendimento automático</translation>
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
        <translation>Tempo limite de enquadramento</translation>
    </message>
    <message>
        <location line="+13" />
        <source>1 second</source>
        <translation>1 segundo</translation>
    </message>
    <message>
        <location line="+5" />
        <source>2 seconds</source>
        <translation>2 segundos</translation>
    </message>
    <message>
        <location line="+5" />
        <source>3 seconds</source>
        <translation>3 segundos</translation>
    </message>
    <message>
        <location line="+5" />
        <source>4 seconds</source>
        <translation>4 segundos</translation>
    </message>
    <message>
        <location line="+5" />
        <source>5 seconds</source>
        <translation>5 segundos</translation>
    </message>
    <message>
        <location line="+23" />
        <source>Presence</source>
        <translation>Presença</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Which stations</source>
        <translation>Que estações</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Upload</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <location line="+43" />
        <source>FTP</source>
        <translation>FTP</translation>
    </message>
    <message>
        <location line="+10" />
        <source>New Server</source>
        <translation>Novo servidor</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Remove Server</source>
        <translation>Remover servidor</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+3" />
        <location line="+125" />
        <location line="+3" />
        <source>ftp organisation</source>
        <translation>organização FTP</translation>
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
        <translation>pasta</translation>
    </message>
    <message>
        <location line="+10" />
        <location line="+3" />
        <source>ftp directory</source>
        <translation>pasta FTP</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+3" />
        <source>ftp user</source>
        <translation>utilizador FTP</translation>
    </message>
    <message>
        <location line="+14" />
        <location line="+3" />
        <source>ftp password</source>
        <translation>palavra-passe FTP</translation>
    </message>
    <message>
        <location line="+7" />
        <source>reporter</source>
        <translation>repórter</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>ftp register</source>
        <translation>registo FTP</translation>
    </message>
    <message>
        <location line="+7" />
        <source>country code</source>
        <translation>código do país</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>ftp country code</source>
        <translation>código do país FTP</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+209" />
        <location line="+151" />
        <source>organisation</source>
        <translation>organização</translation>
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
        <translation>utilizador DIGA</translation>
    </message>
    <message>
        <location line="+14" />
        <location line="+3" />
        <source>diga password</source>
        <translation>palavra-passe DIGA</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+130" />
        <location line="+151" />
        <source>author</source>
        <translation>autor</translation>
    </message>
    <message>
        <location line="-274" />
        <location line="+3" />
        <source>diga author</source>
        <translation>autor DIGA</translation>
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
        <translation>utilizador Daveve</translation>
    </message>
    <message>
        <location line="+14" />
        <location line="+3" />
        <location line="+31" />
        <location line="+3" />
        <location line="+148" />
        <location line="+3" />
        <source>daveve password</source>
        <translation>palavra-passe Daveve</translation>
    </message>
    <message>
        <location line="-171" />
        <location line="+3" />
        <location line="+148" />
        <location line="+3" />
        <source>daveve organisation</source>
        <translation>organização Daveve</translation>
    </message>
    <message>
        <location line="-112" />
        <source>FT</source>
        <translation>FT</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Given name</source>
        <translation>Nome próprio</translation>
    </message>
    <message>
        <location line="+45" />
        <source>Story</source>
        <translation>Reportagem</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Cloud Destination</source>
        <translation>Destino na nuvem</translation>
    </message>
    <message>
        <location line="+23" />
        <source>..</source>
        <translation>..</translation>
    </message>
    <message>
        <location line="+10" />
        <source>FTP Destination</source>
        <translation>Destino FTP</translation>
    </message>
    <message>
        <location line="+59" />
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <location line="+43" />
        <source>Enable UPNP network tools</source>
        <translation>Ativar ferramentas de rede UPnP</translation>
    </message>
    <message>
        <location line="+7" />
        <source>For Port-forward Set and Test.&lt;br&gt;Not all routers support UPNP by default, make sure it is &lt;b&gt;also&lt;/b&gt; enabled in your router at least for this computer.</source>
        <translation>Para configurar e testar o reencaminhamento de portas.&lt;br&gt;Nem todos os routers suportam UPnP por predefinição; confirme que está &lt;b&gt;também&lt;/b&gt; ativado no seu router, pelo menos para este computador.</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Instance</source>
        <translation>Instância</translation>
    </message>
    <message>
        <location line="+25" />
        <source>instance name</source>
        <translation>nome da instância</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Show instance name as Window title</source>
        <translation>Mostrar o nome da instância como título da janela</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Show instance name as Group Tag</source>
        <translation>Mostrar o nome da instância como etiqueta de grupo</translation>
    </message>
    <message>
        <location line="+159" />
        <source>Snap to Grid on Move</source>
        <translation>Ajustar à grelha ao mover</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Max Number of columns</source>
        <translation>Número máximo de colunas</translation>
    </message>
    <message>
        <location line="+22" />
        <source>Ember+ port</source>
        <translation>Porta Ember+</translation>
    </message>
    <message>
        <location line="+27" />
        <source>Test Reachability</source>
        <translation>Testar acessibilidade</translation>
    </message>
    <message>
        <location line="+33" />
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../../settings/options.cpp" line="+49" />
        <source>Audio input direct</source>
        <translation>Entrada de áudio direta</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OUT stream</source>
        <translation>Fluxo de SAÍDA</translation>
    </message>
    <message>
        <location line="+1" />
        <source>IN stream</source>
        <translation>Fluxo de ENTRADA</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OUT and IN stream Mix</source>
        <translation>Mistura dos fluxos de SAÍDA e ENTRADA</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OUT and IN stream as separate channels</source>
        <translation>Fluxos de SAÍDA e ENTRADA em canais separados</translation>
    </message>
    <message>
        <location line="+1" />
        <source>OUT and IN stream as separate files</source>
        <translation>Fluxos de SAÍDA e ENTRADA em ficheiros separados</translation>
    </message>
    <message>
        <location line="+242" />
        <source>Last 5 Connected</source>
        <translation>Últimas 5 ligações</translation>
    </message>
    <message>
        <location line="+1" />
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <location line="+37" />
        <source>System Locale (%1)</source>
        <translation>Idioma do sistema (%1)</translation>
    </message>
    <message>
        <location line="+0" />
        <source>System Locale</source>
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <location line="+227" />
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <location line="+211" />
        <source>Choose Log files base location for all Instances</source>
        <translation>Escolher a localização base dos registos para todas as instâncias</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Choose location to record to</source>
        <translation>Escolher onde gravar</translation>
    </message>
    <message>
        <location filename="../../settings/options_backup.cpp" line="+15" />
        <source>Choose File Destination for Backup</source>
        <translation>Escolher o destino da cópia de segurança</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+8" />
        <source>Zip Archive (*.zip)</source>
        <translation>Arquivo ZIP (*.zip)</translation>
    </message>
    <message>
        <location line="-1" />
        <source>Choose Archive File to Restore</source>
        <translation>Escolher o arquivo a restaurar</translation>
    </message>
    <message>
        <location filename="../../settings/options.cpp" line="-436" />
        <location line="+37" />
        <location filename="../../settings/optionslists.cpp" line="+168" />
        <location line="+46" />
        <location line="+68" />
        <source>Default</source>
        <translation>Predefinido</translation>
    </message>
    <message>
        <location filename="../../settings/optionslists.cpp" line="+51" />
        <source>Choose Cloud Directory</source>
        <translation>Escolher pasta na nuvem</translation>
    </message>
    <message>
        <location filename="../../settings/options_json.cpp" line="+13" />
        <location line="+155" />
        <source>No configuration available</source>
        <translation>Nenhuma configuração disponível</translation>
    </message>
    <message>
        <location line="-15" />
        <source>The settings could not be written to %1.</source>
        <translation>Não foi possível gravar as definições em %1.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Configuration not loaded: %1</source>
        <translation>Configuração não carregada: %1</translation>
    </message>
    <message>
        <location line="+120" />
        <source>Loading...</source>
        <translation>A carregar...</translation>
    </message>
</context>
<context>
    <name>PathAccess</name>
    <message>
        <location filename="../../media/files/pathaccess.cpp" line="+21" />
        <source>The path is %1 bytes long; the system takes paths of at most %2 bytes.</source>
        <translation>O caminho tem %1 bytes; o sistema aceita caminhos de no máximo %2 bytes.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>The name "%1" is %2 bytes long; the system takes names of at most %3 bytes.</source>
        <translation>O nome «%1» tem %2 bytes; o sistema aceita nomes de no máximo %3 bytes.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The path is too long for the system.</source>
        <translation>O caminho é demasiado longo para o sistema.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>File not found</source>
        <translation>Ficheiro não encontrado</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Permission denied: the file or a folder on its path may not be read.</source>
        <translation>Permissão negada: o ficheiro ou uma pasta do seu caminho não pode ser lido.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>A part of the path is not a folder.</source>
        <translation>Uma parte do caminho não é uma pasta.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The path holds too many symbolic links, or a link that leads to itself.</source>
        <translation>O caminho contém demasiadas ligações simbólicas, ou uma ligação que leva a si própria.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>This is a folder, not a file.</source>
        <translation>Isto é uma pasta, não um ficheiro.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>The folder does not exist.</source>
        <translation>A pasta não existe.</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Permission denied: the file is read-only.</source>
        <translation>Permissão negada: o ficheiro é só de leitura.</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Permission denied: the folder may not be written.</source>
        <translation>Permissão negada: a pasta não pode ser escrita.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The disk is full.</source>
        <translation>O disco está cheio.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The disk quota is used up.</source>
        <translation>A quota do disco está esgotada.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The file would be larger than the system allows.</source>
        <translation>O ficheiro seria maior do que o sistema permite.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The disk is read-only.</source>
        <translation>O disco é só de leitura.</translation>
    </message>
</context>
<context>
    <name>Player</name>
    <message>
        <location filename="../../media/player.ui" line="+6" />
        <source>Sound File Player</source>
        <translation>Leitor de ficheiros de som</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Favorite</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Containers</source>
        <translation>Contentores</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Sound Files</source>
        <translation>Ficheiros de som</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Pinned Files</source>
        <translation>Ficheiros afixados</translation>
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
        <translation>Nenhum</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Khaki</source>
        <translation>Caqui</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sienna</source>
        <translation>Siena</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Indianred</source>
        <translation>Vermelho indiano</translation>
    </message>
    <message>
        <location line="+1" />
        <source>DarkRed</source>
        <translation>Vermelho escuro</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Olive</source>
        <translation>Verde-oliva</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Teal</source>
        <translation>Azul-petróleo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>SteelBlue</source>
        <translation>Azul-aço</translation>
    </message>
    <message>
        <location line="+656" />
        <source>Add Folder, Drive or Cloud</source>
        <translation>Adicionar pasta, unidade ou nuvem</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+4" />
        <source>Remove Container</source>
        <translation>Remover contentor</translation>
    </message>
    <message>
        <location line="-3" />
        <location line="+10" />
        <source>Add to Pinned list</source>
        <translation>Adicionar à lista de afixados</translation>
    </message>
    <message>
        <location line="-9" />
        <location line="+10" />
        <source>Remove from Pinned list</source>
        <translation>Remover da lista de afixados</translation>
    </message>
    <message>
        <location line="-9" />
        <source>Add container</source>
        <translation>Adicionar contentor</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Favorite Containers list</source>
        <translation>Lista de contentores favoritos</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+15" />
        <source>Sort List</source>
        <translation>Ordenar lista</translation>
    </message>
    <message>
        <location line="-14" />
        <source>Sorting options</source>
        <translation>Opções de ordenação</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play mode</source>
        <translation>Modo de reprodução</translation>
    </message>
    <message>
        <location line="+1" />
        <source>File playing options</source>
        <translation>Opções de reprodução de ficheiros</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Sound File list</source>
        <translation>Lista de ficheiros de som</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Pinned File list</source>
        <translation>Lista de ficheiros afixados</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Switch Solo On/Off : Only the file is heard</source>
        <translation>Ligar/desligar solo: só se ouve o ficheiro</translation>
    </message>
    <message>
        <location line="+0" />
        <location line="+1" />
        <source>Switch Solo On Off</source>
        <translation>Ligar/desligar solo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Switch Monitor On/Off</source>
        <translation>Ligar/desligar monitor</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play level</source>
        <translation>Nível de reprodução</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <location line="+2" />
        <source>by Time</source>
        <translation>por data</translation>
    </message>
    <message>
        <location line="+1" />
        <source>by Size</source>
        <translation>por tamanho</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Reversed</source>
        <translation>Invertido</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Play Mode</source>
        <translation>Modo de reprodução</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Double click</source>
        <translation>Duplo clique</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Play - Stop</source>
        <translation>Reproduzir - Parar</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Play on Hit</source>
        <translation>Reproduzir ao clicar</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Loop - Stop</source>
        <translation>Ciclo - Parar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Set:</source>
        <translation>Definir:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Set Alias</source>
        <translation>Definir alias</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Set Shortkey</source>
        <translation>Definir atalho</translation>
    </message>
    <message>
        <location line="+163" />
        <source>Play level
%1 dB</source>
        <translation>Nível de reprodução
%1 dB</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../control/clivelib.cpp" line="-561" />
        <source>No station is selected.
Please choose a station first.</source>
        <translation>Nenhuma estação selecionada.
Escolha primeiro uma estação.</translation>
    </message>
</context>
<context>
    <name>Redial</name>
    <message>
        <location filename="../../app/redial.ui" line="+12" />
        <source>Redial</source>
        <translation>Remarcação</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Redialing in xxx seconds...</source>
        <translation>Nova chamada em xxx segundos...</translation>
    </message>
    <message>
        <location filename="../../app/redial.cpp" line="+9" />
        <source>Redial now</source>
        <translation>Ligar novamente agora</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Number of tries left : %1
Calling:%2</source>
        <translation>Tentativas restantes: %1
A ligar para:%2</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Redialing in %1 seconds...</source>
        <translation>Nova chamada em %1 segundos...</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <location filename="../../ui/settingsstore.cpp" line="+114" />
        <source>The key that enciphers their passwords could not be kept in %1.
%2</source>
        <translation>Não foi possível guardar em %1 a chave que cifra as suas palavras-passe.
%2</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The settings could not be saved in %1.
%2
They are in use, and they are saved as soon as the file can be written; if the program is closed before, they are lost.</source>
        <translation>Não foi possível guardar as definições em %1.
%2
Estão em uso e são guardadas assim que o ficheiro puder ser escrito; se o programa for fechado antes, perdem-se.</translation>
    </message>
</context>
<context>
    <name>Upload</name>
    <message>
        <location filename="../../upload/upload.ui" line="+6" />
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>server</source>
        <translation>servidor</translation>
    </message>
    <message>
        <location line="+2" />
        <source>file name</source>
        <translation>nome do ficheiro</translation>
    </message>
    <message>
        <location line="+2" />
        <source>codec</source>
        <translation>codec</translation>
    </message>
    <message>
        <location line="+2" />
        <source>bitrate</source>
        <translation>taxa de bits</translation>
    </message>
    <message>
        <location line="+2" />
        <source>BWF file</source>
        <translation>Ficheiro BWF</translation>
    </message>
    <message>
        <location line="+1" />
        <source>description</source>
        <translation>descrição</translation>
    </message>
    <message>
        <location line="+2" />
        <source>reporter</source>
        <translation>repórter</translation>
    </message>
    <message>
        <location line="+2" />
        <source>country</source>
        <translation>país</translation>
    </message>
    <message>
        <location line="+2" />
        <source>organisation</source>
        <translation>organização</translation>
    </message>
    <message>
        <location line="+2" />
        <source>department</source>
        <translation>departamento</translation>
    </message>
    <message>
        <location line="+7" />
        <location filename="../../upload/upload.cpp" line="+127" />
        <location line="+508" />
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Send</source>
        <translation>Enviar</translation>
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
        <translation>Esta versão não pode enviar %1</translation>
    </message>
    <message>
        <location filename="../../upload/upload.cpp" line="+3" />
        <location line="+111" />
        <source>Default</source>
        <translation>Predefinido</translation>
    </message>
    <message>
        <location line="+137" />
        <source>Line breaks and empty names are not allowed in the file name or directory</source>
        <translation>Quebras de linha e nomes vazios não são permitidos no nome do ficheiro ou na pasta</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Server address not valid</source>
        <translation>Endereço do servidor inválido</translation>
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
        <translation>Parado</translation>
    </message>
    <message>
        <location line="-131" />
        <source>Connecting...</source>
        <translation>A ligar...</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+60" />
        <location line="+45" />
        <source>Can not start uploading</source>
        <translation>Não é possível iniciar o envio</translation>
    </message>
    <message>
        <location line="-97" />
        <source>Uploading: </source>
        <translation>A enviar: </translation>
    </message>
    <message>
        <location line="-319" />
        <location line="+14" />
        <location line="+306" />
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <location line="+20" />
        <source>Host key not accepted</source>
        <translation>Chave do anfitrião não aceite</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Host key of %1 has changed: not connected</source>
        <translation>A chave do anfitrião %1 mudou: não ligado</translation>
    </message>
    <message>
        <location line="+2" />
        <location line="+48" />
        <source>Can not connect</source>
        <translation>Não é possível ligar</translation>
    </message>
    <message>
        <location line="-41" />
        <source>Can not log in</source>
        <translation>Não é possível iniciar sessão</translation>
    </message>
    <message>
        <location line="+52" />
        <source>Can not change to directory </source>
        <translation>Não é possível mudar para a pasta </translation>
    </message>
    <message>
        <location line="+28" />
        <source>Unknown host key for %1:%2
%3 %4
Trust this server and remember its key?</source>
        <translation>Chave de anfitrião desconhecida para %1:%2
%3 %4
Confiar neste servidor e memorizar a chave?</translation>
    </message>
    <message>
        <location line="+24" />
        <source>No encoder for %1 in this program</source>
        <translation>Não há codificador para %1 neste programa</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Creating the file: </source>
        <translation>A criar o ficheiro: </translation>
    </message>
    <message>
        <location line="+36" />
        <source>Upload ready: </source>
        <translation>Envio concluído: </translation>
    </message>
    <message>
        <location line="+3" />
        <source>FTP cancelled</source>
        <translation>FTP cancelado</translation>
    </message>
    <message>
        <location line="+4" />
        <source>FTP error</source>
        <translation>Erro de FTP</translation>
    </message>
    <message>
        <location filename="../../upload/uploadrender.cpp" line="+227" />
        <source>Nothing to render</source>
        <translation>Nada para processar</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No encoder for this codec in this program</source>
        <translation>Não há codificador para este codec neste programa</translation>
    </message>
    <message>
        <location line="+2" />
        <source>MP2 is in use by the live stream</source>
        <translation>O MP2 está a ser usado pelo fluxo em direto</translation>
    </message>
    <message>
        <location line="+2" />
        <source>No valid sample rate</source>
        <translation>Nenhuma frequência de amostragem válida</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Can not create the file to transfer</source>
        <translation>Não é possível criar o ficheiro a transferir</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Can not write the file to transfer</source>
        <translation>Não é possível escrever o ficheiro a transferir</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Can not read the audio file</source>
        <translation>Não é possível ler o ficheiro de áudio</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Codec can not take this audio</source>
        <translation>O codec não aceita este áudio</translation>
    </message>
    <message>
        <location filename="../../upload/upload.cpp" line="-223" />
        <source>Can not read the file to transfer</source>
        <translation>Não é possível ler o ficheiro a transferir</translation>
    </message>
</context>
<context>
    <name>VeskAudioDevice</name>
    <message>
        <location filename="../../control/CAudioL.cpp" line="+24" />
        <source>System default</source>
        <translation>Predefinição do sistema</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <location filename="../../app/about.ui" line="+9" />
        <source>About Info</source>
        <translation>Informações</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <location filename="../../app/about.cpp" line="+30" />
        <source>VESK Kordanel Build %1</source>
        <translation>VESK Kordanel compilação %1</translation>
    </message>
    <message>
        <location line="+2" />
        <source>VESK Kordanel V %1</source>
        <translation>VESK Kordanel V %1</translation>
    </message>
    <message>
        <location line="+1" />
        <source>&amp;copy; Quarnell &amp;middot; built with Qt %1</source>
        <translation>&amp;copy; Quarnell &amp;middot; feito com Qt %1</translation>
    </message>
</context>
<context>
    <name>addstation</name>
    <message>
        <location filename="../../stations/addstation.ui" line="+6" />
        <location filename="../../stations/addstation.cpp" line="+127" />
        <location line="+10" />
        <source>Edit station</source>
        <translation>Editar estação</translation>
    </message>
    <message>
        <location line="+7" />
        <source>name</source>
        <translation>nome</translation>
    </message>
    <message>
        <location line="+0" />
        <source>protocol</source>
        <translation>protocolo</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Set the protocol to use.&lt;/p&gt;&lt;p&gt;RTP&lt;/p&gt;&lt;p&gt;send and receive a symmetric RTP stream with integrated signalling.&lt;/p&gt;&lt;p&gt;SC-RTP&lt;/p&gt;&lt;p&gt;send and receive a symmetric RTP stream with integrated signalling. Send the same stream on all available active network-interfaces. So when you have a 3G dongle and a WIFI connection, Vesk will send 2 streams. This way, if 1 connection breaks up, the studio will still receive the other. In addition to this, Vesk will send also streams via IPV4 and PV6 if the network-interface and the studio support it.&lt;/p&gt;&lt;p&gt;N/ACIP&lt;/p&gt;&lt;p&gt;N/ACIP is an EBU standard that is basically the same as SIP. You can use N/ACIP in combination with formats like G711, G722 to connect to standard VOIP equipment. Or use other codecs like AAC-HE or MP2 to connect to other N/ACIP compliant codecs.&lt;/p&gt;&lt;p&gt;Shoutcast&lt;/p&gt;&lt;p&gt;Vesk can be a source for a Shoutcast internet radio station you operate.&lt;/p&gt;&lt;p&gt;Icecast&lt;/p&gt;&lt;p&gt;Vesk can be a source for an Icecast internet radio station you operate.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Defina o protocolo a usar.&lt;/p&gt;&lt;p&gt;RTP&lt;/p&gt;&lt;p&gt;Enviar e receber um fluxo RTP simétrico com sinalização integrada.&lt;/p&gt;&lt;p&gt;SC-RTP&lt;/p&gt;&lt;p&gt;Enviar e receber um fluxo RTP simétrico com sinalização integrada. Enviar o mesmo fluxo por todas as interfaces de rede ativas disponíveis. Assim, se tiver uma pen 3G e uma ligação WIFI, o Vesk envia 2 fluxos. Desta forma, se 1 ligação cair, o estúdio continua a receber a outra. Além disso, o Vesk envia também fluxos por IPV4 e IPV6 se a interface de rede e o estúdio o suportarem.&lt;/p&gt;&lt;p&gt;N/ACIP&lt;/p&gt;&lt;p&gt;O N/ACIP é uma norma da UER basicamente igual ao SIP. Pode usar o N/ACIP com formatos como G711 ou G722 para se ligar a equipamento VOIP comum. Ou usar outros codecs como AAC-HE ou MP2 para se ligar a outros codecs compatíveis com N/ACIP.&lt;/p&gt;&lt;p&gt;Shoutcast&lt;/p&gt;&lt;p&gt;O Vesk pode ser a fonte de uma estação de rádio na Internet Shoutcast que opere.&lt;/p&gt;&lt;p&gt;Icecast&lt;/p&gt;&lt;p&gt;O Vesk pode ser a fonte de uma estação de rádio na Internet Icecast que opere.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Redial On</source>
        <translation>Remarcação ligada</translation>
    </message>
    <message>
        <location line="+0" />
        <source>destination</source>
        <translation>destino</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Fill in the details of the server/codec you want to connect to.&lt;/p&gt;&lt;p&gt;For protocol RTP&lt;/p&gt;&lt;p&gt;IP:PORT or URL:PORT&lt;/p&gt;&lt;p&gt;192.0.2.10:5004&lt;/p&gt;&lt;p&gt;studio.example.net:5004&lt;/p&gt;&lt;p&gt;SRV DNS record like this:&lt;/p&gt;&lt;p&gt;SRV:&amp;lt;SRV record&amp;gt; for instance:&lt;/p&gt;&lt;p&gt;SRV:_vesk._udp.example.net&lt;/p&gt;&lt;p&gt;For Protocol N/ACIP &lt;/p&gt;&lt;p&gt;CODEC@SIPSERVER or CODEC (when there is no SIP server)&lt;/p&gt;&lt;p&gt;Where SIPSERVER is the URL or IP-address of the SIP-server&lt;/p&gt;&lt;p&gt;codec1@sip.example.net&lt;/p&gt;&lt;p&gt;codec1@192.0.2.20&lt;/p&gt;&lt;p&gt;codec1&lt;/p&gt;&lt;p&gt;For Protocol Shoutcast or Icecast&lt;/p&gt;&lt;p&gt;IP:PORT or URL:PORT&lt;/p&gt;&lt;p&gt;192.0.2.30:8000&lt;/p&gt;&lt;p&gt;stream.example.net:8000&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Introduza os dados do servidor/codec ao qual se pretende ligar.&lt;/p&gt;&lt;p&gt;Para o protocolo RTP&lt;/p&gt;&lt;p&gt;IP:PORTA ou URL:PORTA&lt;/p&gt;&lt;p&gt;192.0.2.10:5004&lt;/p&gt;&lt;p&gt;studio.example.net:5004&lt;/p&gt;&lt;p&gt;Registo DNS SRV desta forma:&lt;/p&gt;&lt;p&gt;SRV:&amp;lt;registo SRV&amp;gt; por exemplo:&lt;/p&gt;&lt;p&gt;SRV:_vesk._udp.example.net&lt;/p&gt;&lt;p&gt;Para o protocolo N/ACIP &lt;/p&gt;&lt;p&gt;CODEC@SIPSERVER ou CODEC (quando não há servidor SIP)&lt;/p&gt;&lt;p&gt;Em que SIPSERVER é o URL ou o endereço IP do servidor SIP&lt;/p&gt;&lt;p&gt;codec1@sip.example.net&lt;/p&gt;&lt;p&gt;codec1@192.0.2.20&lt;/p&gt;&lt;p&gt;codec1&lt;/p&gt;&lt;p&gt;Para o protocolo Shoutcast ou Icecast&lt;/p&gt;&lt;p&gt;IP:PORTA ou URL:PORTA&lt;/p&gt;&lt;p&gt;192.0.2.30:8000&lt;/p&gt;&lt;p&gt;stream.example.net:8000&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <source>stun</source>
        <translation>STUN</translation>
    </message>
    <message>
        <location line="+0" />
        <source>title</source>
        <translation>título</translation>
    </message>
    <message>
        <location line="+0" />
        <source>user</source>
        <translation>utilizador</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;User can be used with N/ACIP, Shoutcast or Icecast protocol.&lt;/p&gt;&lt;p&gt;These are YOUR Logon credentials.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;O utilizador pode ser usado com o protocolo N/ACIP, Shoutcast ou Icecast.&lt;/p&gt;&lt;p&gt;Estas são AS SUAS credenciais de início de sessão.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../../stations/addstation_rules.cpp" line="+578" />
        <location line="+26" />
        <location line="+7" />
        <source>Default</source>
        <translation>Predefinido</translation>
    </message>
    <message>
        <location line="+0" />
        <source>password</source>
        <translation>palavra-passe</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Password can be used with N/ACIP, Shoutcast or Icecast protocol.&lt;/p&gt;&lt;p&gt;These are YOUR Logon credentials.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;A palavra-passe pode ser usada com o protocolo N/ACIP, Shoutcast ou Icecast.&lt;/p&gt;&lt;p&gt;Estas são AS SUAS credenciais de início de sessão.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <source>mount</source>
        <translation>ponto de montagem</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Fill in a mount name when you use the Shoutcast or Icecast protocol.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Introduza um nome de ponto de montagem se utilizar o protocolo Shoutcast ou Icecast.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <source>answer format</source>
        <translation>formato de resposta</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Select the codec format of the outgoing stream to the studio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Selecione o formato de codec do fluxo de saída para o estúdio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <source>description</source>
        <translation>descrição</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Fill in a description when you use the Shoutcast or Icecast protocol.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Introduza uma descrição se utilizar o protocolo Shoutcast ou Icecast.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <source>format</source>
        <translation>formato</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Clear Mode</source>
        <translation>Modo transparente</translation>
    </message>
    <message>
        <location line="+0" />
        <source>sample rate</source>
        <translation>frequência de amostragem</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Set the Sample-rate of the codec format you select. For the outgoing stream.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Defina a frequência de amostragem do formato de codec escolhido. Para o fluxo de saída.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <location line="+2" />
        <source>bitrate</source>
        <translation>taxa de bits</translation>
    </message>
    <message>
        <location line="-2" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Set the bitrate of the codec format you select. For the outgoing stream.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Defina a taxa de bits do formato de codec escolhido. Para o fluxo de saída.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <source>frames</source>
        <translation>tramas</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Select the number of audio frames that will be sent in 1 network packet. This enables you to lower the gross bitrate as transmitted on the internet. With each option you see the resulting gross bitrate Rb and packets per second p/s.&lt;/p&gt;&lt;p&gt;Increasing this number will also increase packet length and therefore the delay also a little, but the lower packetrate will make it easier for the network to carry the data.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Selecione o número de tramas de áudio enviadas em 1 pacote de rede. Assim pode reduzir a taxa de bits bruta transmitida pela Internet. Em cada opção vê a taxa de bits bruta resultante Rb e os pacotes por segundo p/s.&lt;/p&gt;&lt;p&gt;Aumentar este número também aumenta o comprimento dos pacotes e, por isso, um pouco o atraso, mas a menor taxa de pacotes facilita à rede o transporte dos dados.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+0" />
        <source>jitter
buffer(ms)</source>
        <translation>buffer de
jitter (ms)</translation>
    </message>
    <message>
        <location line="+0" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;Enter the Stun server address as URL or IP-address.&lt;/p&gt;&lt;p&gt;Appears only when you choose N/ACIP as Protocol.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;Introduza o endereço do servidor STUN como URL ou endereço IP.&lt;/p&gt;&lt;p&gt;Só aparece se escolher N/ACIP como protocolo.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+1" />
        <source>&lt;html&gt;&lt;body&gt;&lt;p&gt;This is the jitter buffer that Vesk uses for the return stream.&lt;/p&gt;&lt;p&gt;This will not have any influence on the outgoing stream to the studio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;p&gt;É o buffer de jitter que o Vesk usa para o fluxo de retorno.&lt;/p&gt;&lt;p&gt;Não tem qualquer influência no fluxo de saída para o estúdio.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="-1" />
        <source>jitter buffer</source>
        <translation>buffer de jitter</translation>
    </message>
    <message>
        <location line="+0" />
        <source>dynamic jitter
buffer(ms)</source>
        <translation>buffer de jitter
dinâmico (ms)</translation>
    </message>
    <message>
        <location line="+1" />
        <source>dynamic jitter</source>
        <translation>jitter dinâmico</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Talk Back mode ( Push to Talk )</source>
        <translation>Modo Talkback (premir para falar)</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Auto Record on</source>
        <translation>Gravação automática ligada</translation>
    </message>
    <message>
        <location line="+0" />
        <source>VIDEO</source>
        <translation>VÍDEO</translation>
    </message>
    <message>
        <location line="+0" />
        <source>resolution</source>
        <translation>resolução</translation>
    </message>
    <message>
        <location line="+0" />
        <source>framerate</source>
        <translation>taxa de fotogramas</translation>
    </message>
    <message>
        <location line="+0" />
        <source>full frame
interval</source>
        <translation>intervalo de
fotograma completo</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Port Reachability Test</source>
        <translation>Teste de acessibilidade das portas</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../../stations/addstation.cpp" line="-93" />
        <location line="+84" />
        <source>Force format</source>
        <translation>Forçar formato</translation>
    </message>
    <message>
        <location line="-83" />
        <location line="+84" />
        <source>Follow caller</source>
        <translation>Seguir o chamador</translation>
    </message>
    <message>
        <location line="-24" />
        <location line="+22" />
        <source>Add a station</source>
        <translation>Adicionar uma estação</translation>
    </message>
    <message>
        <location filename="../../stations/addstation_rules.cpp" line="-583" />
        <source>RTP Multicast receiver</source>
        <translation>Recetor multicast RTP</translation>
    </message>
    <message>
        <location line="+1" />
        <source>RTP Multicast source</source>
        <translation>Fonte multicast RTP</translation>
    </message>
    <message>
        <location line="+80" />
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Stereo</source>
        <translation>Estéreo</translation>
    </message>
    <message>
        <location line="+2" />
        <source>4-Channel</source>
        <translation>4 canais</translation>
    </message>
    <message>
        <location line="+2" />
        <source>6-Channel</source>
        <translation>6 canais</translation>
    </message>
    <message>
        <location line="+2" />
        <source>8-Channel</source>
        <translation>8 canais</translation>
    </message>
    <message>
        <location line="+37" />
        <source>As stored with the station; the codec does not offer it</source>
        <translation>Tal como guardado com a estação; o codec não o oferece</translation>
    </message>
    <message>
        <location line="+152" />
        <location line="+21" />
        <source>%1 cannot be sent by this build</source>
        <translation>Esta versão não pode enviar %1</translation>
    </message>
    <message>
        <location line="+252" />
        <source>Default (%1x%2)</source>
        <translation>Predefinição (%1x%2)</translation>
    </message>
    <message>
        <location line="+25" />
        <source>Default (%1)</source>
        <translation>Predefinição (%1)</translation>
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
        <translation>Diálogo</translation>
    </message>
    <message>
        <location line="+12" />
        <source>TextLabel</source>
        <translation>Texto</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Call</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <location filename="../../app/asktocall.cpp" line="+35" />
        <source>Added to station list:
</source>
        <translation>Adicionada à lista de estações:
</translation>
    </message>
    <message>
        <location line="+3" />
        <source>To call it, choose another codec in the station editor.</source>
        <translation>Para a chamar, escolha outro codec no editor de estações.</translation>
    </message>
</context>
<context>
    <name>callwarning</name>
    <message>
        <location filename="../../ui/callwarning.ui" line="+9" />
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <location line="+12" />
        <source>TextLabel</source>
        <translation>Texto</translation>
    </message>
    <message>
        <location line="+21" />
        <source>Pickup call</source>
        <translation>Atender</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Reject</source>
        <translation>Rejeitar</translation>
    </message>
</context>
<context>
    <name>chooseaudioio</name>
    <message>
        <location filename="../../setup/chooseaudioio.ui" line="+6" />
        <source>Select audio I/O</source>
        <translation>Selecionar E/S de áudio</translation>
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
        <translation>Latência WASAPI</translation>
    </message>
    <message>
        <location line="-4" />
        <location line="+46" />
        <source>Default</source>
        <translation>Predefinido</translation>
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
        <translation>Dispositivo de entrada</translation>
    </message>
    <message>
        <location line="-21" />
        <source>Input FS = 44100 Hz </source>
        <translation>Entrada FS = 44100 Hz </translation>
    </message>
    <message>
        <location line="+4" />
        <location line="+19" />
        <source>Output device</source>
        <translation>Dispositivo de saída</translation>
    </message>
    <message>
        <location line="-13" />
        <source>Output FS = 44100 Hz </source>
        <translation>Saída FS = 44100 Hz </translation>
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
Painel de controlo</translation>
    </message>
    <message>
        <location line="+3" />
        <source>audio input list</source>
        <translation>lista de entradas de áudio</translation>
    </message>
    <message>
        <location line="+2" />
        <source>audio output list</source>
        <translation>lista de saídas de áudio</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Input channel for mono stream:</source>
        <translation>Canal de entrada para fluxo mono:</translation>
    </message>
    <message>
        <location line="+4" />
        <location line="+11" />
        <location filename="../../setup/chooseaudioio.cpp" line="+32" />
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <location line="-9" />
        <location line="+11" />
        <location filename="../../setup/chooseaudioio.cpp" line="+0" />
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <location line="-9" />
        <source>Left+Right</source>
        <translation>Esquerda+Direita</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Output channel:</source>
        <translation>Canal de saída:</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Both</source>
        <translation>Ambos</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+7" />
        <source>Controller</source>
        <translation>Controlador</translation>
    </message>
    <message>
        <location line="-5" />
        <location line="+7" />
        <source>Open</source>
        <translation>Abrir</translation>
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
        <translation>Testar micro nos auscultadores</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Nome do projeto</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Automated Begin</source>
        <translation>Início automático</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Automated End</source>
        <translation>Fim automático</translation>
    </message>
    <message>
        <location line="+54" />
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../../media/choosename.cpp" line="+76" />
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <location line="+1" />
        <source>File Counter</source>
        <translation>Contador de ficheiros</translation>
    </message>
    <message>
        <location line="+1" />
        <source>DateTime stamp</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Use Project Name</source>
        <translation>Usar nome do projeto</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Use Station Name</source>
        <translation>Usar nome da estação</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Use Caller Id</source>
        <translation>Usar identificação do chamador</translation>
    </message>
    <message>
        <location line="+46" />
        <source>Caller Id</source>
        <translation>Identificação do chamador</translation>
    </message>
</context>
<context>
    <name>choosestation</name>
    <message>
        <location filename="../../stations/choosestation.ui" line="+15" />
        <source>Select a station</source>
        <translation>Selecionar uma estação</translation>
    </message>
    <message>
        <location line="+15" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SIP number&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Número SIP&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+12" />
        <location line="+3" />
        <source>new</source>
        <translation>nova</translation>
    </message>
    <message>
        <location line="+3" />
        <source>New...</source>
        <translation>Nova...</translation>
    </message>
    <message>
        <location line="+10" />
        <location filename="../../stations/choosestation_actions.cpp" line="+192" />
        <source>Edit</source>
        <translation>Editar</translation>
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
        <translation>eliminar</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <location line="+50" />
        <location line="+3" />
        <source>clear</source>
        <translation>limpar</translation>
    </message>
    <message>
        <location line="+27" />
        <location line="+3" />
        <source>station list</source>
        <translation>lista de estações</translation>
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
        <translation>Última utilização</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_actions.cpp" line="-43" />
        <source>Delete Station</source>
        <translation>Eliminar estação</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Removing "%1",
Are you sure ?</source>
        <translation>"%1" será removido.
Tem a certeza?</translation>
    </message>
    <message>
        <location line="+46" />
        <location line="+23" />
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <location line="-3" />
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_tree.cpp" line="-34" />
        <location line="+132" />
        <source>Unsupported codec</source>
        <translation>Codec não suportado</translation>
    </message>
    <message>
        <location line="-130" />
        <source>%1 cannot be sent by this build</source>
        <translation>Esta versão não pode enviar %1</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_discovery.cpp" line="+136" />
        <location filename="../../stations/choosestation_download.cpp" line="+298" />
        <source>Filename error</source>
        <translation>Erro no nome do ficheiro</translation>
    </message>
    <message>
        <location line="+1" />
        <location filename="../../stations/choosestation_download.cpp" line="+3" />
        <location filename="../../stations/phonebookstorage.cpp" line="+455" />
        <source>The file name "%1" can not be used for a phonebook.</source>
        <translation>O nome de ficheiro "%1" não pode ser usado para uma lista telefónica.</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_download.cpp" line="-162" />
        <source>Open error</source>
        <translation>Erro ao abrir</translation>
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
        <translation>Erro de transferência</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_download.cpp" line="-187" />
        <source>Only http and https addresses can be loaded.</source>
        <translation>Só podem ser carregados endereços http e https.</translation>
    </message>
    <message>
        <location line="+54" />
        <location line="+73" />
        <source>The answer is larger than %1 MiB.</source>
        <translation>A resposta é maior do que %1 MiB.</translation>
    </message>
    <message>
        <location line="-71" />
        <source>No answer for %1 seconds.</source>
        <translation>Sem resposta há %1 segundos.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The redirect could not be followed (at most %1 hops, http and https only).</source>
        <translation>Não foi possível seguir o redirecionamento (no máximo %1 saltos, só http e https).</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Phonebook URL</source>
        <translation>URL da lista telefónica</translation>
    </message>
    <message>
        <location line="+58" />
        <source>Incorrect Phonebook type</source>
        <translation>Tipo de lista telefónica incorreto</translation>
    </message>
    <message>
        <location line="+24" />
        <source>Can not overwrite local phonebook.
Please rename it on your webserver.</source>
        <translation>Não é possível substituir a lista telefónica local.
Mude-lhe o nome no seu servidor web.</translation>
    </message>
    <message>
        <location line="+19" />
        <source>The answer holds no phonebook stations.</source>
        <translation>A resposta não contém estações de lista telefónica.</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation_links.cpp" line="+47" />
        <source>It is not a station link: station links begin with "vesk://".</source>
        <translation>Não é uma ligação de estação: as ligações de estação começam por "vesk://".</translation>
    </message>
    <message>
        <location line="+29" />
        <source>It names protocol %1, which this program does not have.</source>
        <translation>Indica o protocolo %1, que este programa não tem.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>It names codec %1, which this program does not offer.</source>
        <translation>Indica o codec %1, que este programa não oferece.</translation>
    </message>
    <message>
        <location line="+20" />
        <source>It asks for the default account.</source>
        <translation>Pede a conta predefinida.</translation>
    </message>
    <message>
        <location line="+22" />
        <source>It names no server, or one too long to keep.</source>
        <translation>Não indica nenhum servidor, ou um demasiado longo para guardar.</translation>
    </message>
    <message>
        <location line="+25" />
        <source>The phonebooks are not loaded yet. Please try again in a moment.</source>
        <translation>As listas telefónicas ainda não estão carregadas. Tente novamente dentro de momentos.</translation>
    </message>
    <message>
        <location line="+8" />
        <source>The "Web links" phonebook is full (%1 stations). Please remove stations from it first.</source>
        <translation>A lista telefónica "Web links" está cheia (%1 estações). Remova primeiro estações dela.</translation>
    </message>
    <message>
        <location filename="../../stations/phonebookstorage.cpp" line="-21" />
        <source>The program holds as many phonebooks and folders as it can (%1).</source>
        <translation>O programa já contém tantas listas telefónicas e pastas quantas consegue (%1).</translation>
    </message>
    <message>
        <location line="+4" />
        <source>This is a device, a pipe or a socket, not a file.</source>
        <translation>É um dispositivo, um pipe ou um socket, não um ficheiro.</translation>
    </message>
    <message>
        <location line="-224" />
        <location line="+246" />
        <source>The file holds no station this program can read.</source>
        <translation>O ficheiro não contém nenhuma estação que este programa consiga ler.</translation>
    </message>
    <message>
        <location line="-251" />
        <source>The local phonebook %1 held no station, so it starts again with the default stations.</source>
        <translation>A lista telefónica local %1 não continha nenhuma estação, por isso recomeça com as estações predefinidas.</translation>
    </message>
    <message>
        <location line="+14" />
        <source>The phonebook %1 could not be read, and it could not be kept aside.
%2
%3
It is left as it is, and changes to its stations are not stored.</source>
        <translation>Não foi possível ler a lista telefónica %1 nem pô-la de parte.
%2
%3
Fica como está, e as alterações às suas estações não são guardadas.</translation>
    </message>
    <message>
        <location line="+5" />
        <source>The local phonebook %1 could not be read, so it starts again with the default stations. The file is kept as %2.
%3</source>
        <translation>Não foi possível ler a lista telefónica local %1, por isso recomeça com as estações predefinidas. O ficheiro é guardado como %2.
%3</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The "Web links" phonebook %1 could not be read, so it starts again without stations. The file is kept as %2.
%3</source>
        <translation>Não foi possível ler a lista telefónica "Web links" %1, por isso recomeça sem estações. O ficheiro é guardado como %2.
%3</translation>
    </message>
    <message>
        <location line="+157" />
        <source>It holds stations this program could not read, which writing it would lose.</source>
        <translation>Contém estações que este programa não conseguiu ler e que se perderiam ao escrevê-la.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>The phonebook %1 could not be written, so it keeps the stations it had.
%2</source>
        <translation>Não foi possível escrever a lista telefónica %1, por isso mantém as estações que tinha.
%2</translation>
    </message>
    <message>
        <location line="+79" />
        <source>Its copy in %1 could not be written.</source>
        <translation>Não foi possível escrever a sua cópia em %1.</translation>
    </message>
    <message>
        <location line="+32" />
        <source>The phonebook %1 could not be removed.
%2</source>
        <translation>Não foi possível remover a lista telefónica %1.
%2</translation>
    </message>
    <message>
        <location filename="../../stations/choosestation.cpp" line="+120" />
        <location filename="../../stations/phonebookstorage.cpp" line="-230" />
        <location line="+220" />
        <location line="+9" />
        <location line="+43" />
        <source>Phonebook</source>
        <translation>Lista telefónica</translation>
    </message>
    <message>
        <location line="+51" />
        <source>The phonebook "%1" holds the most stations it can (%2), so the station was not added. Please remove stations from it first.</source>
        <translation>A lista telefónica "%1" já contém tantas estações quantas consegue (%2), por isso a estação não foi adicionada. Remova primeiro estações dela.</translation>
    </message>
</context>
<context>
    <name>choosevideoio</name>
    <message>
        <location filename="../../setup/choosevideoio.ui" line="+6" />
        <source>Choose Video</source>
        <translation>Escolher vídeo</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Input Driver</source>
        <translation>Controlador de entrada</translation>
    </message>
    <message>
        <location line="+7" />
        <source>video input list</source>
        <translation>lista de entradas de vídeo</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../../setup/choosevideoio.cpp" line="+29" />
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <location line="+2" />
        <source>resolution selection</source>
        <translation>seleção da resolução</translation>
    </message>
    <message>
        <location line="+2" />
        <source>fps</source>
        <translation>fps</translation>
    </message>
    <message>
        <location line="+2" />
        <source>framerate selection</source>
        <translation>seleção da taxa de fotogramas</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Flip Vertical</source>
        <translation>Inverter na vertical</translation>
    </message>
    <message>
        <location line="+0" />
        <source>If the picture is upside down</source>
        <translation>Se a imagem estiver ao contrário</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Flip Horizontal</source>
        <translation>Inverter na horizontal</translation>
    </message>
    <message>
        <location line="+0" />
        <source>Mirror for Front Cameras</source>
        <translation>Espelho para câmaras frontais</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Output Driver</source>
        <translation>Controlador de saída</translation>
    </message>
    <message>
        <location line="+7" />
        <source>video output list</source>
        <translation>lista de saídas de vídeo</translation>
    </message>
    <message>
        <location line="+0" />
        <location filename="../../setup/choosevideoio.cpp" line="+1" />
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>fileview</name>
    <message>
        <location filename="../../media/fileview.cpp" line="+81" />
        <source>The file is being recorded.</source>
        <translation>O ficheiro está a ser gravado.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>A name may not contain "/".</source>
        <translation>Um nome não pode conter "/".</translation>
    </message>
    <message>
        <location line="+11" />
        <source>A file of that name exists already.</source>
        <translation>Já existe um ficheiro com esse nome.</translation>
    </message>
</context>
<context>
    <name>playeritem</name>
    <message>
        <location filename="../../media/playeritem.ui" line="+25" />
        <source>Some text</source>
        <translation>Texto de exemplo</translation>
    </message>
</context>
<context>
    <name>stationpincode</name>
    <message>
        <location filename="../../stations/stationpincode.ui" line="+15" />
        <source>Enter Code</source>
        <translation>Introduzir código</translation>
    </message>
    <message>
        <location line="+45" />
        <source>Station Name</source>
        <translation>Nome da estação</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Enter today's password for the station:</source>
        <translation>Introduza a palavra-passe de hoje para a estação:</translation>
    </message>
    <message>
        <location line="+34" />
        <location line="+3" />
        <source>pincode</source>
        <translation>código PIN</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>swupdate</name>
    <message>
        <location filename="../../setup/swupdate.ui" line="+6" />
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <location line="+1" />
        <source>A newer version is available</source>
        <translation>Está disponível uma versão mais recente</translation>
    </message>
    <message>
        <location line="+2" />
        <source>history list</source>
        <translation>lista do histórico</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Download</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Skip this version</source>
        <translation>Ignorar esta versão</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location filename="../../setup/swupdate.cpp" line="+141" />
        <source>After downloading, just install the new version over the old one.</source>
        <translation>Depois de transferir, instale simplesmente a nova versão por cima da antiga.</translation>
    </message>
    <message>
        <location line="+29" />
        <source>A newer version of %1 is available: %2
Version history since your version %3:</source>
        <translation>Está disponível uma versão mais recente de %1: %2
Histórico de versões desde a sua versão %3:</translation>
    </message>
    <message>
        <location line="+2" />
        <source>A newer version of %1 is available: %2
%3
Version history since your version %4:</source>
        <translation>Está disponível uma versão mais recente de %1: %2
%3
Histórico de versões desde a sua versão %4:</translation>
    </message>
</context>
<context>
    <name>uploadDIRA</name>
    <message>
        <location filename="../../upload/uploaddira.ui" line="+13" />
        <location line="+42" />
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <location line="-40" />
        <source>file name</source>
        <translation>nome do ficheiro</translation>
    </message>
    <message>
        <location line="+0" />
        <source>boxes</source>
        <translation>caixas</translation>
    </message>
    <message>
        <location line="+0" />
        <source>box title</source>
        <translation>título da caixa</translation>
    </message>
    <message>
        <location line="+0" />
        <source>description</source>
        <translation>descrição</translation>
    </message>
    <message>
        <location line="+0" />
        <source>remarks</source>
        <translation>observações</translation>
    </message>
    <message>
        <location line="+0" />
        <source>BWF file</source>
        <translation>Ficheiro BWF</translation>
    </message>
    <message>
        <location line="+0" />
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <location line="+0" />
        <source>audiocodec</source>
        <translation>codec de áudio</translation>
    </message>
    <message>
        <location line="+0" />
        <source>bitrate</source>
        <translation>taxa de bits</translation>
    </message>
    <message>
        <location line="+13" />
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <location line="+7" />
        <location filename="../../upload/uploaddira.cpp" line="+132" />
        <location line="+140" />
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <location line="+1" />
        <location filename="../../upload/uploaddira.cpp" line="-140" />
        <location line="+140" />
        <source>Upload date</source>
        <translation>Data de envio</translation>
    </message>
    <message>
        <location line="+1" />
        <location filename="../../upload/uploaddira.cpp" line="-140" />
        <location line="+140" />
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+17" />
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <location filename="../../upload/uploaddira.cpp" line="+74" />
        <location line="+20" />
        <location line="+169" />
        <source>Server address not valid</source>
        <translation>Endereço do servidor inválido</translation>
    </message>
    <message>
        <location line="-147" />
        <source>Creating box...</source>
        <translation>A criar caixa...</translation>
    </message>
    <message>
        <location line="+15" />
        <source>Send file metadata...</source>
        <translation>A enviar metadados do ficheiro...</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Connecting</source>
        <translation>A ligar</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Uploading</source>
        <translation>A enviar</translation>
    </message>
    <message>
        <location line="+11" />
        <location line="+199" />
        <source>Error at uploading</source>
        <translation>Erro ao enviar</translation>
    </message>
    <message>
        <location line="-177" />
        <source>Finishing upload...</source>
        <translation>A concluir o envio...</translation>
    </message>
    <message>
        <location line="+29" />
        <location line="+43" />
        <source>No file to send</source>
        <translation>Nenhum ficheiro a enviar</translation>
    </message>
    <message>
        <location line="-38" />
        <location line="+19" />
        <source>Can not create the file to transfer</source>
        <translation>Não é possível criar o ficheiro a transferir</translation>
    </message>
    <message>
        <location line="-11" />
        <source>Creating the file: </source>
        <translation>A criar o ficheiro: </translation>
    </message>
    <message>
        <location line="+76" />
        <source>Error at upload:%1, status:%2</source>
        <translation>Erro no envio: %1, estado: %2</translation>
    </message>
    <message>
        <location line="+39" />
        <source>Error at creating box</source>
        <translation>Erro ao criar a caixa</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Error at post file metadata</source>
        <translation>Erro ao enviar os metadados do ficheiro</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Ready !</source>
        <translation>Pronto!</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Error at finishing box</source>
        <translation>Erro ao concluir a caixa</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Error at getting destinations:%1, status:%2</source>
        <translation>Erro ao obter os destinos: %1, estado: %2</translation>
    </message>
    <message>
        <location line="+8" />
        <source>Error at getting destinations: the service did not answer</source>
        <translation>Erro ao obter os destinos: o serviço não respondeu</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Error at getting destinations: %1</source>
        <translation>Erro ao obter os destinos: %1</translation>
    </message>
    <message>
        <location line="+30" />
        <source>Error at history:%1, status:%2</source>
        <translation>Erro no histórico: %1, estado: %2</translation>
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
        <translation>Enviar</translation>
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
        <translation>nome do ficheiro</translation>
    </message>
    <message>
        <location line="+7" />
        <source>RA-Zieltabelle</source>
        <translation>Tabela de destinos RA</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <location line="+391" />
        <location line="+3" />
        <source>zieltabelle</source>
        <translation>tabela de destinos</translation>
    </message>
    <message>
        <location line="-368" />
        <location line="+3" />
        <source>titel</source>
        <translation>título</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Rechteinhaber</source>
        <translation>Titular dos direitos</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>rechteinhaber</source>
        <translation>titular dos direitos</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+3" />
        <source>beitragstyp</source>
        <translation>tipo de peça</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+3" />
        <source>themenkennung</source>
        <translation>código do tema</translation>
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
        <translation>A origem do material, tal como o sistema externo a conhece.</translation>
    </message>
    <message>
        <location line="+17" />
        <location line="+3" />
        <source>aufnahmeort</source>
        <translation>local de gravação</translation>
    </message>
    <message>
        <location line="+3" />
        <source>The place where the material was recorded.</source>
        <translation>O local onde o material foi gravado.</translation>
    </message>
    <message>
        <location line="-165" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;File name*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Nome do ficheiro*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+49" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Titel*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Título*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+37" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Beitragstyp*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tipo de peça*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+20" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Themenkennung*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Código do tema*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+20" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Quelle*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Fonte*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <location line="+23" />
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Aufnahmeort*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Local de gravação*&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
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
        <translation>O código curto de formato do sistema externo, no máximo 8 carateres.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Priority</source>
        <translation>Prioridade</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>priority</source>
        <translation>prioridade</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Sprache</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>sprache</source>
        <translation>idioma</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Ressort</source>
        <translation>Secção</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>ressort</source>
        <translation>secção</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Bearbeiter</source>
        <translation>Editor</translation>
    </message>
    <message>
        <location line="+7" />
        <location line="+3" />
        <source>bearbeiter</source>
        <translation>editor</translation>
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
        <translation>Ficheiro BWF</translation>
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
        <translation>Comentário</translation>
    </message>
    <message>
        <location line="+10" />
        <location line="+3" />
        <source>kommentar</source>
        <translation>comentário</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Audiocodec</source>
        <translation>Codec de áudio</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The audio format the file is converted to before it is sent.</source>
        <translation>O formato de áudio para o qual o ficheiro é convertido antes do envio.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Bitrate</source>
        <translation>Taxa de bits</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The bitrate of the converted file in bit/s.</source>
        <translation>A taxa de bits do ficheiro convertido em bit/s.</translation>
    </message>
    <message>
        <location line="+16" />
        <source>Verteiler</source>
        <translation>Lista de distribuição</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <location line="+22" />
        <location line="+3" />
        <source>verteiler</source>
        <translation>lista de distribuição</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Zieltabelle</source>
        <translation>Tabela de destinos</translation>
    </message>
    <message>
        <location line="+41" />
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <location line="+16" />
        <location filename="../../upload/uploadomt.cpp" line="+131" />
        <location line="+57" />
        <source>Title</source>
        <translation>Título</translation>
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
        <translation>Hora</translation>
    </message>
    <message>
        <location line="+5" />
        <location filename="../../upload/uploadomt.cpp" line="-57" />
        <location line="+57" />
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <location line="+45" />
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <location line="+10" />
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <location filename="../../upload/uploadomt.cpp" line="-7" />
        <source>File loaded</source>
        <translation>Ficheiro carregado</translation>
    </message>
    <message>
        <location line="+173" />
        <source>No file to send</source>
        <translation>Nenhum ficheiro a enviar</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Not logged in</source>
        <translation>Sessão não iniciada</translation>
    </message>
    <message>
        <location line="+10" />
        <location line="+33" />
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <location line="-16" />
        <source>Creating the file: </source>
        <translation>A criar o ficheiro: </translation>
    </message>
    <message>
        <location line="+4" />
        <source>Can not create the file to transfer</source>
        <translation>Não é possível criar o ficheiro a transferir</translation>
    </message>
    <message>
        <location line="+81" />
        <source>Logging in...</source>
        <translation>A iniciar sessão...</translation>
    </message>
    <message>
        <location line="+44" />
        <source>Connecting</source>
        <translation>A ligar</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Uploading</source>
        <translation>A enviar</translation>
    </message>
    <message>
        <location line="+99" />
        <source>SSL certificate error:
</source>
        <translation>Erro de certificado SSL:
</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Can not log in</source>
        <translation>Não é possível iniciar sessão</translation>
    </message>
    <message>
        <location line="+7" />
        <source>Logged in</source>
        <translation>Sessão iniciada</translation>
    </message>
    <message>
        <location line="+73" />
        <source>Can not get transaction ID</source>
        <translation>Não é possível obter o ID da transação</translation>
    </message>
    <message>
        <location line="+9" />
        <source>Error at upload:%1, status:%2</source>
        <translation>Erro no envio: %1, estado: %2</translation>
    </message>
    <message>
        <location line="+13" />
        <source>Registering upload</source>
        <translation>A registar o envio</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Ready !</source>
        <translation>Pronto!</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Error at registering upload</source>
        <translation>Erro ao registar o envio</translation>
    </message>
    <message>
        <location line="+82" />
        <source>No permission for this table.&lt;br&gt;Please contact support.</source>
        <translation>Sem permissão para esta tabela.&lt;br&gt;Contacte o suporte.</translation>
    </message>
</context>
<context>
    <name>xplatform</name>
    <message>
        <location filename="../../control/xplatform.cpp" line="+112" />
        <location line="+19" />
        <source>Incoming call from:
</source>
        <translation>Chamada recebida de:
</translation>
    </message>
</context>
</TS>