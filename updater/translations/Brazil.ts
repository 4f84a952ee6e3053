<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AuthenticateDialog</name>
    <message>
        <location filename="../authenticatedialog.cpp" line="+13"/>
        <source>Dialog</source>
        <translation>Autenticação</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please provide the user name and password for the download location</source>
        <translation>Informe o nome de usuário e a senha do local de download</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User name:</source>
        <translation>Nome de usuário:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
</context>
<context>
    <name>Downloader</name>
    <message>
        <location filename="../downloader.cpp" line="+92"/>
        <source>Updater</source>
        <translation>Atualizador</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Downloading updates</source>
        <translation>Baixando atualizações</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Time remaining: 0 minutes</source>
        <translation>Tempo restante: 0 minutos</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+55"/>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downloading update package</source>
        <translation>Baixando o pacote de atualização</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+48"/>
        <location line="+32"/>
        <source>Remaining time</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <location line="-80"/>
        <location line="+48"/>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+20"/>
        <source>Downloading update</source>
        <translation>Baixando a atualização</translation>
    </message>
    <message>
        <location line="+61"/>
        <location line="+9"/>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download complete!</source>
        <translation>Download concluído!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The installer will open separately</source>
        <translation>O instalador será aberto separadamente</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Click &quot;OK&quot; to update the installation package</source>
        <translation>Clique em &quot;OK&quot; para atualizar o pacote de instalação</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To install the update, you may need to exit the application. This is a mandatory update, and exiting now will close the application.</source>
        <translation>Para instalar a atualização, talvez seja necessário sair do aplicativo. Esta atualização é obrigatória: sair agora fechará o aplicativo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may need to quit the application to install the update.</source>
        <translation>Talvez seja necessário sair do aplicativo para instalar a atualização.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Click the &quot;Open&quot; button to apply the update.</source>
        <translation>Clique no botão &quot;Abrir&quot; para aplicar a atualização.</translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+43"/>
        <location line="+9"/>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Unable to find the update package!</source>
        <translation>Não foi possível encontrar o pacote de atualização!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The update package could not be verified.</source>
        <translation>Não foi possível verificar o pacote de atualização.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Update program</source>
        <translation>Programa de atualização</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Are you sure you want to cancel the download? This is a mandatory update, and exiting now will close the application.</source>
        <translation>Tem certeza de que deseja cancelar o download? Esta atualização é obrigatória: sair agora fechará o aplicativo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to cancel the download?</source>
        <translation>Tem certeza de que deseja cancelar o download?</translation>
    </message>
    <message>
        <location filename="../downloadtexts.cpp" line="+30"/>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>About 1 hour</source>
        <translation>Cerca de 1 hora</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>About %1 hours</source>
        <translation>Cerca de %1 horas</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 minute</source>
        <translation>%1 minutos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 second</source>
        <translation>1 segundo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 second</source>
        <translation>%1 segundos</translation>
    </message>
</context>
<context>
    <name>Renlift</name>
    <message>
        <location filename="../installedcopy.cpp" line="+16"/>
        <source>This copy of %1 is installed on the system: it is updated by the package manager or the installer you used, not by Renlift.</source>
        <translation>Esta cópia do %1 está instalada no sistema: ela é atualizada pelo gerenciador de pacotes ou pelo instalador que você usou, não pelo Renlift.</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <location filename="../updater.cpp" line="+94"/>
        <source>The update address %1 is not an https address, so its answer could not be trusted.</source>
        <translation>O endereço de atualização %1 não é um endereço https, por isso a resposta dele não pôde ser considerada confiável.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The update description could not be fetched: %1</source>
        <translation>Não foi possível obter a descrição da atualização: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The update description is not valid.</source>
        <translation>A descrição da atualização não é válida.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The update description names no version for this system.</source>
        <translation>A descrição da atualização não indica nenhuma versão para este sistema.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The update check could not be completed</source>
        <translation>Não foi possível concluir a verificação de atualizações</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Would you like to download the update now?&lt;br /&gt;This is a mandatory update, exiting now will close the application.</source>
        <translation>Deseja baixar a atualização agora?&lt;br /&gt;Esta atualização é obrigatória: sair agora fechará o aplicativo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Would you like to download the update now?</source>
        <translation>Deseja baixar a atualização agora?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update Log:</source>
        <translation>Registro de alterações:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version %1 of %2 has been released!</source>
        <translation>A versão %1 de %2 foi lançada!</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Congratulations! You are running the latest version of %1</source>
        <translation>Parabéns! Você está usando a versão mais recente de %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No updates are available for the moment</source>
        <translation>Nenhuma atualização disponível no momento</translation>
    </message>
</context>
</TS>
