<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>BackupFolder</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>não é possível criar a pasta %1</translation>
    </message>
    <message>
        <source>cannot restrict the folder %1 to its owner</source>
        <translation>não é possível restringir a pasta %1 ao seu proprietário</translation>
    </message>
</context>
<context>
    <name>BackupManage</name>
    <message>
        <source>Backup Management</source>
        <translation>Gerenciamento de backups</translation>
    </message>
    <message>
        <source>Backups older than 30 days that no open window uses are removed when Vellora starts.</source>
        <translation>Backups com mais de 30 dias que nenhuma janela aberta usa são removidos quando o Vellora é iniciado.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Data de criação</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?</source>
        <translation>Tem certeza de que deseja excluir este backup?</translation>
    </message>
</context>
<context>
    <name>BakPreview</name>
    <message>
        <source>Backup Preview</source>
        <translation>Visualização do backup</translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Code Block Style</source>
        <translation>Estilo dos blocos de código</translation>
    </message>
    <message>
        <source>Please see CodeMirror theme demo</source>
        <translation>Veja a demonstração de temas do CodeMirror</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Visual Editor Theme</source>
        <translation>Tema do editor visual</translation>
    </message>
    <message>
        <source>Code Block Theme</source>
        <translation>Tema dos blocos de código</translation>
    </message>
    <message>
        <source>Editor Theme Settings</source>
        <translation>Configurações do tema do editor</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>não é um objeto JSON</translation>
    </message>
    <message>
        <source>the target file already exists</source>
        <translation>o arquivo de destino já existe</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>Bloco de citação</translation>
    </message>
    <message>
        <source>Bold Color</source>
        <translation>Cor do negrito</translation>
    </message>
    <message>
        <source>Code Block Color</source>
        <translation>Cor dos blocos de código</translation>
    </message>
    <message>
        <source>Editor Background</source>
        <translation>Fundo do editor</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>Cor dos títulos</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>Linha horizontal</translation>
    </message>
    <message>
        <source>Image Color</source>
        <translation>Cor das imagens</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Código embutido</translation>
    </message>
    <message>
        <source>Italic Color</source>
        <translation>Cor do itálico</translation>
    </message>
    <message>
        <source>Keyword Color</source>
        <translation>Cor das palavras-chave</translation>
    </message>
    <message>
        <source>Line Number Bg</source>
        <translation>Fundo dos números de linha</translation>
    </message>
    <message>
        <source>Line Number Color</source>
        <translation>Cor dos números de linha</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Cor dos links</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>Cor das listas</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Cor das tabelas</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; has changes that are not saved.</source>
        <translation>O tema &quot;%1&quot; tem alterações não salvas.</translation>
    </message>
    <message>
        <source>Save them before another theme is shown?</source>
        <translation>Salvá-las antes de mostrar outro tema?</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Não é possível ler o arquivo.</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Selecionar cor</translation>
    </message>
    <message>
        <source>The theme file &quot;%1&quot; could not be read:
%2

Replace it with the settings shown here?</source>
        <translation>Não foi possível ler o arquivo de tema &quot;%1&quot;:
%2

Substituí-lo pelas configurações mostradas aqui?</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Falha ao salvar!</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Salvo!</translation>
    </message>
    <message>
        <source>Copy Theme</source>
        <translation>Copiar tema</translation>
    </message>
    <message>
        <source>New theme name:</source>
        <translation>Nome do novo tema:</translation>
    </message>
    <message>
        <source>Please enter a plain file name: no folders, no &quot;..&quot;, none of the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>Digite um nome de arquivo simples: sem pastas, sem &quot;..&quot;, sem nenhum dos caracteres / \ : * ? &quot; &lt; &gt; |.</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>O nome já existe!</translation>
    </message>
    <message>
        <source>Copy failed!</source>
        <translation>Falha ao copiar!</translation>
    </message>
    <message>
        <source>Copied successfully!</source>
        <translation>Copiado com sucesso!</translation>
    </message>
    <message>
        <source>Delete this theme?</source>
        <translation>Excluir este tema?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>Falha ao excluir!</translation>
    </message>
    <message>
        <source>Source Editor Theme Settings</source>
        <translation>Configurações do tema do editor de código-fonte</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>Tema atual:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>Salvar tema</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamanho da fonte</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>Opções de inicialização</translation>
    </message>
    <message>
        <source>Automatic Backup</source>
        <translation>Backup automático</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Mostrar barra lateral esquerda</translation>
    </message>
    <message>
        <source>Image Copy Method</source>
        <translation>Método de cópia de imagens</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Nível de zoom</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Associação de arquivos</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>Your system language is not supported, English will be used.</source>
        <translation>O idioma do seu sistema não é suportado; será usado o inglês.</translation>
    </message>
    <message>
        <source>Create a blank document</source>
        <translation>Criar um documento em branco</translation>
    </message>
    <message>
        <source>Open the most recently closed document</source>
        <translation>Abrir o último documento fechado</translation>
    </message>
    <message>
        <source>Keep Image Path</source>
        <translation>Manter o caminho da imagem</translation>
    </message>
    <message>
        <source>Copy the image to the ./${filename}.assets Folder</source>
        <translation>Copiar a imagem para a pasta ./${filename}.assets</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>Association failed: may require administrator privileges.</source>
        <translation>Falha na associação: talvez sejam necessários privilégios de administrador.</translation>
    </message>
    <message>
        <source>Successfully associated with .md files!</source>
        <translation>Associado aos arquivos .md com sucesso!</translation>
    </message>
    <message>
        <source>Successfully removed .md file association.</source>
        <translation>A associação dos arquivos .md foi removida.</translation>
    </message>
    <message>
        <source>Failed to remove association.</source>
        <translation>Falha ao remover a associação.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Associate with .md Files</source>
        <translation>Associar aos arquivos .md</translation>
    </message>
    <message>
        <source>Reference images relative to the document</source>
        <translation>Referenciar imagens em relação ao documento</translation>
    </message>
    <message>
        <source>Theme Modification Tutorial</source>
        <translation>Tutorial de modificação de temas</translation>
    </message>
    <message>
        <source>1. Click the &quot;Open Theme Folder&quot; button below to open the theme directory.</source>
        <translation>1. Clique no botão &quot;Abrir pasta de temas&quot; abaixo para abrir a pasta de temas.</translation>
    </message>
    <message>
        <source>2. Find the .css file of your current theme and open it with Notepad.</source>
        <translation>2. Encontre o arquivo .css do seu tema atual e abra-o com o Bloco de Notas.</translation>
    </message>
    <message>
        <source>3. Find or add this style:</source>
        <translation>3. Encontre ou adicione este estilo:</translation>
    </message>
    <message>
        <source>16px = font size</source>
        <translation>16px = tamanho da fonte</translation>
    </message>
    <message>
        <source>Microsoft YaHei = font family</source>
        <translation>Microsoft YaHei = fonte</translation>
    </message>
    <message>
        <source>If you need help, please send us feedback!</source>
        <translation>Se precisar de ajuda, envie-nos sua opinião!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>How to customize visual editor theme styles</source>
        <translation>Como personalizar os estilos do tema do editor visual</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>Abrir pasta de temas</translation>
    </message>
</context>
<context>
    <name>ExcelHelper</name>
    <message>
        <source>Export Failed</source>
        <translation>Falha na exportação</translation>
    </message>
    <message>
        <source>The HTML content is empty.</source>
        <translation>O conteúdo HTML está vazio.</translation>
    </message>
    <message>
        <source>Failed to parse HTML content.</source>
        <translation>Falha ao analisar o conteúdo HTML.</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Salvar como Excel</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Arquivos do Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Cell %1 of row %2 could not be written.</source>
        <translation>Não foi possível gravar a célula %1 da linha %2.</translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation>Exportação concluída</translation>
    </message>
    <message>
        <source>File saved successfully to:
%1</source>
        <translation>Arquivo salvo com sucesso em:
%1</translation>
    </message>
    <message>
        <source>Could not save the file. Please check permissions.</source>
        <translation>Não foi possível salvar o arquivo. Verifique as permissões.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</source>
        <translation>uso: Vellora --export html|doc|pdf ARQUIVO.md SAÍDA [--no-toc]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>export to %1 failed: %2</source>
        <translation>falha ao exportar para %1: %2</translation>
    </message>
</context>
<context>
    <name>ExportDocument</name>
    <message>
        <source>The editor page cannot be read.</source>
        <translation>Não é possível ler a página do editor.</translation>
    </message>
    <message>
        <source>The editor page did not load.</source>
        <translation>A página do editor não carregou.</translation>
    </message>
    <message>
        <source>The editor page did not start.</source>
        <translation>A página do editor não iniciou.</translation>
    </message>
    <message>
        <source>The editor page was closed.</source>
        <translation>A página do editor foi fechada.</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Export Option</source>
        <translation>Opção de exportação</translation>
    </message>
    <message>
        <source>Do you want to generate a fixed table of contents sidebar with heading navigation?</source>
        <translation>Deseja gerar uma barra lateral fixa com o sumário para navegar pelos títulos?</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Exportação concluída</translation>
    </message>
    <message>
        <source>Export failed: %1
%2</source>
        <translation>Falha na exportação: %1
%2</translation>
    </message>
</context>
<context>
    <name>FeedbackChooser</name>
    <message>
        <source>Feedback</source>
        <translation>Enviar opinião</translation>
    </message>
    <message>
        <source>Email Feedback</source>
        <translation>Opinião por e-mail</translation>
    </message>
    <message>
        <source>GitHub Feedback</source>
        <translation>Opinião pelo GitHub</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>File Association</source>
        <translation>Associação de arquivos</translation>
    </message>
    <message>
        <source>Do you want to set this application as the default program for opening .md files?
If you select No, you can change it in the settings menu later.</source>
        <translation>Deseja definir este aplicativo como programa padrão para abrir arquivos .md?
Se escolher Não, você poderá alterar isso depois nas configurações.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Atenção</translation>
    </message>
    <message>
        <source>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</source>
        <translation>Falha ao definir a associação padrão: talvez sejam necessários privilégios de administrador ou uma política do sistema bloqueou a operação.</translation>
    </message>
</context>
<context>
    <name>FindReplacePanel</name>
    <message>
        <source>Find:</source>
        <translation>Localizar:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Substituir por:</translation>
    </message>
    <message>
        <source>keyword...</source>
        <translation>palavra-chave...</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Localizar anterior</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Localizar próxima</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Diferenciar maiúsculas e minúsculas</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Replace &amp;&amp; Find</source>
        <translation>Substituir &amp;&amp; localizar</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Substituir tudo</translation>
    </message>
    <message>
        <source>No matching text found!</source>
        <translation>Nenhum texto correspondente encontrado!</translation>
    </message>
    <message>
        <source>Please enter text to find!</source>
        <translation>Digite o texto a localizar!</translation>
    </message>
    <message>
        <source>No matching text to replace!</source>
        <translation>Nenhum texto correspondente para substituir!</translation>
    </message>
    <message>
        <source>Replaced %1 occurrences!</source>
        <translation>%1 ocorrências substituídas!</translation>
    </message>
</context>
<context>
    <name>GetHtmlDialog</name>
    <message>
        <source>HTML Source</source>
        <translation>Código-fonte HTML</translation>
    </message>
    <message>
        <source>Copy All HTML</source>
        <translation>Copiar todo o HTML</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Copiado!</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help page</source>
        <translation>A página de ajuda</translation>
    </message>
    <message>
        <source>The donation page</source>
        <translation>A página de doações</translation>
    </message>
    <message>
        <source>The product page</source>
        <translation>A página do produto</translation>
    </message>
    <message>
        <source>The home page</source>
        <translation>A página inicial</translation>
    </message>
    <message>
        <source>The feedback e-mail address</source>
        <translation>O endereço de e-mail para opiniões</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>A área de trabalho não conseguiu abrir %1.</translation>
    </message>
    <message>
        <source>%1 is not configured. Set %2 in %3.</source>
        <translation>%1 não está configurado. Defina %2 em %3.</translation>
    </message>
    <message>
        <source>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</source>
        <translation>%1 na configuração %2 (%3) não é um endereço que o Vellora abra: só abre páginas https e endereços de e-mail.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vellora Help</source>
        <translation>Ajuda do Vellora</translation>
    </message>
</context>
<context>
    <name>HtmlExportJob</name>
    <message>
        <source>The visual editor did not hand over the document.</source>
        <translation>O editor visual não entregou o documento.</translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation>Definir hiperlink</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Endereço:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL inválida</translation>
    </message>
</context>
<context>
    <name>ImageHostEditDialog</name>
    <message>
        <source>Image Host Configuration</source>
        <translation>Configuração de hospedagem de imagens</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>URL de envio</translation>
    </message>
    <message>
        <source>Request Method</source>
        <translation>Método da requisição</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Campo do arquivo</translation>
    </message>
    <message>
        <source>JSON URL Path</source>
        <translation>Caminho JSON da URL</translation>
    </message>
    <message>
        <source>Request Headers</source>
        <translation>Cabeçalhos da requisição</translation>
    </message>
    <message>
        <source>Form Parameters</source>
        <translation>Parâmetros do formulário</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Chave</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>ImageHostManagerWidget</name>
    <message>
        <source>Image Host Manager</source>
        <translation>Gerenciador de hospedagens de imagens</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Test Upload</source>
        <translation>Testar envio</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>URL de envio</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Campo do arquivo</translation>
    </message>
    <message>
        <source>JSON Path</source>
        <translation>Caminho JSON</translation>
    </message>
    <message>
        <source>Secret Store</source>
        <translation>Cofre de senhas</translation>
    </message>
    <message>
        <source>The header and form values of the image hosts could not be read from the desktop&apos;s secret store.</source>
        <translation>Não foi possível ler os valores de cabeçalho e formulário das hospedagens de imagens no cofre de senhas da área de trabalho.</translation>
    </message>
    <message>
        <source>The header and form values could not be kept in the desktop&apos;s secret store, so they were not saved. They are only kept until this window closes.</source>
        <translation>Não foi possível guardar os valores de cabeçalho e formulário no cofre de senhas da área de trabalho, por isso eles não foram salvos. Eles só são mantidos até esta janela ser fechada.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Tem certeza de que deseja excluir?</translation>
    </message>
    <message>
        <source>Please select an image host first.</source>
        <translation>Selecione primeiro uma hospedagem de imagens.</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>Imagens (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Envio concluído</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Falha no envio</translation>
    </message>
</context>
<context>
    <name>IssueForm</name>
    <message>
        <source>Submit GitHub Issue</source>
        <translation>Enviar um problema no GitHub</translation>
    </message>
    <message>
        <source>Please enter feedback title...</source>
        <translation>Digite o título da sua opinião...</translation>
    </message>
    <message>
        <source>Please describe your problem or suggestion...</source>
        <translation>Descreva seu problema ou sugestão...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The issue page</source>
        <translation>A página de problemas</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The description is too long to travel in the page&apos;s address. It has been copied to the clipboard: paste it into the issue page.</source>
        <translation>A descrição é longa demais para caber no endereço da página. Ela foi copiada para a área de transferência: cole-a na página do problema.</translation>
    </message>
</context>
<context>
    <name>LaTeXEditorDialog</name>
    <message>
        <source>LaTeX</source>
        <translation>LaTeX</translation>
    </message>
    <message>
        <source>The formula contains a &quot;$&quot; without a backslash before it, which ends the formula early in Markdown. Write \$ for a dollar sign.
Use the formula as it is?</source>
        <translation>A fórmula contém um &quot;$&quot; sem barra invertida antes, o que encerra a fórmula antes do tempo no Markdown. Escreva \$ para um cifrão.
Usar a fórmula como está?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatar</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Ampliação</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Nova janela</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvar como</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Get HTML</source>
        <translation>Obter HTML</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Colar como texto sem formatação</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Substituir</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Parágrafo</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Título 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Título 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Título 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>Título 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>Título 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>Título 6</translation>
    </message>
    <message>
        <source>Paragraph Indent</source>
        <translation>Recuo de parágrafo</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Citação</translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation>Lista numerada</translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation>Lista com marcadores</translation>
    </message>
    <message>
        <source>Horizontal Rule</source>
        <translation>Linha horizontal</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Código embutido</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation>Limpar formatação</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>Inserir tabela</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Bloco de código</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Hiperlink</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Remover hiperlink</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation>Inserir linha acima</translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation>Inserir linha abaixo</translation>
    </message>
    <message>
        <source>Insert Column to the Left</source>
        <translation>Inserir coluna à esquerda</translation>
    </message>
    <message>
        <source>Insert Column to the Right</source>
        <translation>Inserir coluna à direita</translation>
    </message>
    <message>
        <source>Move Current Row Up</source>
        <translation>Mover linha atual para cima</translation>
    </message>
    <message>
        <source>Move Current Row Down</source>
        <translation>Mover linha atual para baixo</translation>
    </message>
    <message>
        <source>Move Current Column Left</source>
        <translation>Mover coluna atual para a esquerda</translation>
    </message>
    <message>
        <source>Move Current Column to the Right</source>
        <translation>Mover coluna atual para a direita</translation>
    </message>
    <message>
        <source>Align Current Column to the Left</source>
        <translation>Alinhar coluna atual à esquerda</translation>
    </message>
    <message>
        <source>Center Align the Current Column</source>
        <translation>Centralizar coluna atual</translation>
    </message>
    <message>
        <source>Align the Current Column to the Right</source>
        <translation>Alinhar coluna atual à direita</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>Excluir linha atual</translation>
    </message>
    <message>
        <source>Delete Current Column</source>
        <translation>Excluir coluna atual</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>Excluir tabela</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backups</translation>
    </message>
    <message>
        <source>Restore Default Zoom</source>
        <translation>Restaurar zoom padrão</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Fazer uma doação</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Enviar opinião</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Download Portable Version</source>
        <translation>Baixar versão portátil</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>Site oficial</translation>
    </message>
    <message>
        <source>Image Hosting Service</source>
        <translation>Serviço de hospedagem de imagens</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <translation>Abertos recentemente</translation>
    </message>
    <message>
        <source>Find &amp; Replace</source>
        <translation>Localizar e substituir</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sem título</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>Céu azul</translation>
    </message>
    <message numerus="yes">
        <source>word</source>
        <translation>
            <numerusform>palavra</numerusform>
            <numerusform>palavras</numerusform>
        </translation>
    </message>
    <message>
        <source>Source Code Editor</source>
        <translation>Editor de código-fonte</translation>
    </message>
    <message>
        <source>Visual Editor</source>
        <translation>Editor visual</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegação</translation>
    </message>
    <message>
        <source>Enter keywords to search...</source>
        <translation>Digite palavras-chave para pesquisar...</translation>
    </message>
    <message>
        <source>Hide Left Sidebar</source>
        <translation>Ocultar barra lateral esquerda</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Mostrar barra lateral esquerda</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Selecionar pasta</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>Navegador de arquivos</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Esquema de cores</translation>
    </message>
    <message>
        <source>Zoom Ratio %1%</source>
        <translation>Zoom em %1%</translation>
    </message>
    <message>
        <source>Paste operation</source>
        <translation>Operação de colagem</translation>
    </message>
    <message>
        <source>The visual editor did not answer; the source text was kept</source>
        <translation>O editor visual não respondeu; o texto-fonte foi mantido</translation>
    </message>
    <message>
        <source>Please click here...</source>
        <translation>Clique aqui...</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The current document has not been saved. Please save the file first before pasting images.</source>
        <translation>O documento atual não foi salvo. Salve o arquivo antes de colar imagens.</translation>
    </message>
    <message>
        <source>The current file has not been saved. Do you want to discard changes?</source>
        <translation>O arquivo atual não foi salvo. Deseja descartar as alterações?</translation>
    </message>
    <message>
        <source>Cannot start a new window.</source>
        <translation>Não é possível abrir uma nova janela.</translation>
    </message>
    <message>
        <source>Open the Markdown file</source>
        <translation>Abrir o arquivo Markdown</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Não é possível abrir o arquivo %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</source>
        <translation>O arquivo %1 não é texto UTF-8. Ele foi aberto como texto ISO 8859-1 (Latin-1); antes de salvá-lo, você será perguntado se ele pode ser convertido para UTF-8.</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the editor, so nothing was saved. Please try again.</source>
        <translation>Não foi possível ler o texto do documento no editor, por isso nada foi salvo. Tente novamente.</translation>
    </message>
    <message>
        <source>Save Markdown File</source>
        <translation>Salvar arquivo Markdown</translation>
    </message>
    <message>
        <source>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</source>
        <translation>O arquivo não era texto UTF-8 quando foi aberto. Salvar grava-o como UTF-8, o que altera os bytes de seus caracteres não ASCII. Salvar como UTF-8?</translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation>Não é possível salvar o arquivo %1: %2</translation>
    </message>
    <message>
        <source>Saved Successfully</source>
        <translation>Salvo com sucesso</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Selecionar diretório</translation>
    </message>
    <message>
        <source>![Image ALT](%1)</source>
        <translation>![Texto alternativo](%1)</translation>
    </message>
    <message>
        <source>Update Prompt</source>
        <translation>Aviso de atualização</translation>
    </message>
    <message>
        <source>You are currently using the latest version. No update required.</source>
        <translation>Você já está usando a versão mais recente. Nenhuma atualização necessária.</translation>
    </message>
    <message>
        <source>Upgrade Prompt</source>
        <translation>Aviso de nova versão</translation>
    </message>
    <message>
        <source>A new version has been detected</source>
        <translation>Uma nova versão foi detectada</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>Falha no backup: %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Backup concluído</translation>
    </message>
    <message>
        <source>Backup Deleted</source>
        <translation>Backup excluído</translation>
    </message>
    <message>
        <source>an untitled document</source>
        <translation>um documento sem título</translation>
    </message>
    <message>
        <source>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</source>
        <translation>O Vellora não foi fechado normalmente. Restaurar as alterações não salvas de %1, do backup de %2?</translation>
    </message>
    <message numerus="yes">
        <source>%n more backup(s) left the same way can be restored from Options &gt; Backup.</source>
        <translation>
            <numerusform>Mais %n backup deixado da mesma forma pode ser restaurado em Opções &gt; Backups.</numerusform>
            <numerusform>Mais %n backups deixados da mesma forma podem ser restaurados em Opções &gt; Backups.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the backup of the document you are editing.</source>
        <translation>Este é o backup do documento que você está editando.</translation>
    </message>
    <message>
        <source>%1 is not a Vellora backup.</source>
        <translation>%1 não é um backup do Vellora.</translation>
    </message>
    <message>
        <source>This backup belongs to a Vellora window that is still open.</source>
        <translation>Este backup pertence a uma janela do Vellora que ainda está aberta.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Export HTML File</source>
        <translation>Exportar arquivo HTML</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>Arquivo HTML (*.html)</translation>
    </message>
    <message>
        <source>Export Word File</source>
        <translation>Exportar arquivo do Word</translation>
    </message>
    <message>
        <source>Word File (*.doc)</source>
        <translation>Arquivo do Word (*.doc)</translation>
    </message>
    <message>
        <source>Export PDF File</source>
        <translation>Exportar arquivo PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>Arquivo PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print Successful</source>
        <translation>Impressão concluída</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Falha na impressão</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the visual editor. Please try again.</source>
        <translation>Não foi possível ler o texto do documento no editor visual. Tente novamente.</translation>
    </message>
    <message>
        <source>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</source>
        <translation>O arquivo %1 não parece ser texto: contém bytes NUL e nenhuma marca de ordem de bytes UTF-16 ou UTF-32. Ele não foi aberto, para que salvá-lo não possa destruí-lo.</translation>
    </message>
    <message>
        <source>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</source>
        <translation>O arquivo %1 contém caracteres NUL (bytes zero), que o editor não consegue manter. Cada um é mostrado como o caractere de substituição %2 (U+FFFD), e salvar grava esse caractere no lugar dele.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Set Up Table</source>
        <translation>Configurar tabela</translation>
    </message>
    <message>
        <source>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</source>
        <translation>A versão %1 está disponível.
Esta cópia do Vellora foi instalada no sistema: atualize-a com o gerenciador de pacotes ou o instalador que você usou. Abrir a página de download?</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Exportar para o Excel</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here. Saving replaces those changes with the text in this window. Save anyway?</source>
        <translation>O arquivo %1 foi alterado por outro programa desde que foi aberto ou salvo aqui. Salvar substituirá essas alterações pelo texto desta janela. Salvar mesmo assim?</translation>
    </message>
    <message>
        <source>The visual editor stopped and was reloaded; your latest changes in it may be missing.</source>
        <translation>O editor visual parou e foi recarregado; suas alterações mais recentes nele podem estar faltando.</translation>
    </message>
</context>
<context>
    <name>PdfExportJob</name>
    <message>
        <source>The page could not be printed to PDF.</source>
        <translation>Não foi possível imprimir a página em PDF.</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The image host list could not be written.</source>
        <translation>Não foi possível gravar a lista de hospedagens de imagens.</translation>
    </message>
</context>
<context>
    <name>SetImageWindow</name>
    <message>
        <source>Set Image</source>
        <translation>Definir imagem</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>Link: (supports local paths or network URLs)</source>
        <translation>Endereço: (aceita caminhos locais ou URLs da rede)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Escolher imagem</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</source>
        <translation>Imagens (*.jpg *.jpeg *.bmp *.png *.gif);;Todos os arquivos (*.*)</translation>
    </message>
    <message>
        <source>Invalid Image Path</source>
        <translation>Caminho da imagem inválido</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Set Up Table</source>
        <translation>Configurar tabela</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colunas</translation>
    </message>
</context>
<context>
    <name>UniversalImageUploader</name>
    <message>
        <source>Failed to open file.</source>
        <translation>Falha ao abrir o arquivo.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Erro de rede: %1</translation>
    </message>
    <message>
        <source>Response is not a valid JSON object.</source>
        <translation>A resposta não é um objeto JSON válido.</translation>
    </message>
    <message>
        <source>Failed to parse image URL from JSON.</source>
        <translation>Falha ao obter a URL da imagem do JSON.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No update site is configured for this copy of Vellora, so it cannot check for updates.</source>
        <translation>Nenhum site de atualização está configurado para esta cópia do Vellora, por isso ela não pode verificar atualizações.</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site %1 is not an https address.</source>
        <translation>Não foi possível concluir a verificação de atualizações: o site de atualização %1 não é um endereço https.</translation>
    </message>
    <message>
        <source>The update check could not be completed: %1</source>
        <translation>Não foi possível concluir a verificação de atualizações: %1</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site sent no version.</source>
        <translation>Não foi possível concluir a verificação de atualizações: o site de atualização não enviou nenhuma versão.</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbookWriter</name>
    <message>
        <source>The workbook could not be created.</source>
        <translation>Não foi possível criar a pasta de trabalho.</translation>
    </message>
    <message>
        <source>The workbook was saved already.</source>
        <translation>A pasta de trabalho já foi salva.</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Us</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>is an easily accessible Markdown editing tool. Users can use it to write documents and it also supports exporting to PDF and other features.</source>
        <translation>é uma ferramenta de edição de Markdown fácil de usar. Com ela é possível escrever documentos, e ela também permite exportar para PDF, entre outros recursos.</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>versão %1</translation>
    </message>
</context>
</TS>
