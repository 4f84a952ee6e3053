<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ga" sourcelanguage="en">
<context>
    <name>BackupFolder</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>ní féidir an fillteán %1 a chruthú</translation>
    </message>
    <message>
        <source>cannot restrict the folder %1 to its owner</source>
        <translation>ní féidir an fillteán %1 a theorannú dá úinéir</translation>
    </message>
</context>
<context>
    <name>BackupManage</name>
    <message>
        <source>Backup Management</source>
        <translation>Bainistíocht Cúltacaí</translation>
    </message>
    <message>
        <source>Backups older than 30 days that no open window uses are removed when Vellora starts.</source>
        <translation>Baintear cúltacaí atá níos sine ná 30 lá agus nach bhfuil in úsáid ag aon fhuinneog oscailte nuair a thosaíonn Vellora.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Réamhamharc</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Scrios</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Aischuir</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ainm</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Am Cruthaithe</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Fógra</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?</source>
        <translation>An bhfuil tú cinnte gur mian leat an cúltaca seo a scriosadh?</translation>
    </message>
</context>
<context>
    <name>BakPreview</name>
    <message>
        <source>Backup Preview</source>
        <translation>Réamhamharc ar an gCúltaca</translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Code Block Style</source>
        <translation>Stíl an Bhloic Cóid</translation>
    </message>
    <message>
        <source>Please see CodeMirror theme demo</source>
        <translation>Féach ar thaispeántas téamaí CodeMirror</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ginearálta</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Cuma</translation>
    </message>
    <message>
        <source>Visual Editor Theme</source>
        <translation>Téama an Eagarthóra Amhairc</translation>
    </message>
    <message>
        <source>Code Block Theme</source>
        <translation>Téama an Bhloic Cóid</translation>
    </message>
    <message>
        <source>Editor Theme Settings</source>
        <translation>Socruithe Téama an Eagarthóra</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Socruithe</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>ní réad JSON é</translation>
    </message>
    <message>
        <source>the target file already exists</source>
        <translation>tá an sprioc-chomhad ann cheana</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>Athfhriotal</translation>
    </message>
    <message>
        <source>Bold Color</source>
        <translation>Dath an Chló Throim</translation>
    </message>
    <message>
        <source>Code Block Color</source>
        <translation>Dath an Bhloic Cóid</translation>
    </message>
    <message>
        <source>Editor Background</source>
        <translation>Cúlra an Eagarthóra</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>Dath na gCeannteideal</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>Líne Chothrománach</translation>
    </message>
    <message>
        <source>Image Color</source>
        <translation>Dath na nÍomhánna</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Cód Inlíne</translation>
    </message>
    <message>
        <source>Italic Color</source>
        <translation>Dath an Chló Iodálaigh</translation>
    </message>
    <message>
        <source>Keyword Color</source>
        <translation>Dath na nEochairfhocal</translation>
    </message>
    <message>
        <source>Line Number Bg</source>
        <translation>Cúlra Uimhreacha Líne</translation>
    </message>
    <message>
        <source>Line Number Color</source>
        <translation>Dath Uimhreacha Líne</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Dath na Nasc</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>Dath na Liostaí</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Líne tríd</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Dath na dTáblaí</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Dath an Téacs</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; has changes that are not saved.</source>
        <translation>Tá athruithe sa téama &quot;%1&quot; nár sábháladh.</translation>
    </message>
    <message>
        <source>Save them before another theme is shown?</source>
        <translation>An sábhálfar iad sula dtaispeánfar téama eile?</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Ní féidir an comhad a léamh.</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Roghnaigh Dath</translation>
    </message>
    <message>
        <source>The theme file &quot;%1&quot; could not be read:
%2

Replace it with the settings shown here?</source>
        <translation>Níorbh fhéidir comhad an téama &quot;%1&quot; a léamh:
%2

Cuir na socruithe a thaispeántar anseo ina áit?</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Theip ar an sábháil!</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Sábháilte!</translation>
    </message>
    <message>
        <source>Copy Theme</source>
        <translation>Cóipeáil an Téama</translation>
    </message>
    <message>
        <source>New theme name:</source>
        <translation>Ainm an téama nua:</translation>
    </message>
    <message>
        <source>Please enter a plain file name: no folders, no &quot;..&quot;, none of the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>Cuir isteach ainm comhaid simplí: gan fillteáin, gan &quot;..&quot;, agus gan aon cheann de na carachtair / \ : * ? &quot; &lt; &gt; |.</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>Tá an t-ainm ann cheana!</translation>
    </message>
    <message>
        <source>Copy failed!</source>
        <translation>Theip ar an gcóipeáil!</translation>
    </message>
    <message>
        <source>Copied successfully!</source>
        <translation>Cóipeáladh go rathúil!</translation>
    </message>
    <message>
        <source>Delete this theme?</source>
        <translation>An scriosfar an téama seo?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>Theip ar an scriosadh!</translation>
    </message>
    <message>
        <source>Source Editor Theme Settings</source>
        <translation>Socruithe Téama an Eagarthóra Foinse</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>Téama Reatha:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Cóipeáil</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Scrios</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>Sábháil an Téama</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Clófhoireann</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Méid an Chló</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Teanga</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>Roghanna Tosaithe</translation>
    </message>
    <message>
        <source>Automatic Backup</source>
        <translation>Cúltaca Uathoibríoch</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Taispeáin an Taobhbharra Clé</translation>
    </message>
    <message>
        <source>Image Copy Method</source>
        <translation>Modh Cóipeála Íomhánna</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Súmáil</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Comhcheangal Comhad</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Réamhshocrú an Chórais</translation>
    </message>
    <message>
        <source>Your system language is not supported, English will be used.</source>
        <translation>Ní thacaítear le teanga do chórais; úsáidfear an Béarla.</translation>
    </message>
    <message>
        <source>Create a blank document</source>
        <translation>Cruthaigh doiciméad bán</translation>
    </message>
    <message>
        <source>Open the most recently closed document</source>
        <translation>Oscail an doiciméad is déanaí a dúnadh</translation>
    </message>
    <message>
        <source>Keep Image Path</source>
        <translation>Coinnigh Conair na hÍomhá</translation>
    </message>
    <message>
        <source>Copy the image to the ./${filename}.assets Folder</source>
        <translation>Cóipeáil an íomhá chuig an bhfillteán ./${filename}.assets</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Leid</translation>
    </message>
    <message>
        <source>Association failed: may require administrator privileges.</source>
        <translation>Theip ar an gcomhcheangal: b&apos;fhéidir go bhfuil pribhléidí riarthóra de dhíth.</translation>
    </message>
    <message>
        <source>Successfully associated with .md files!</source>
        <translation>Comhcheangal le comhaid .md déanta!</translation>
    </message>
    <message>
        <source>Successfully removed .md file association.</source>
        <translation>Baineadh an comhcheangal le comhaid .md.</translation>
    </message>
    <message>
        <source>Failed to remove association.</source>
        <translation>Theip ar an gcomhcheangal a bhaint.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Cumasaigh</translation>
    </message>
    <message>
        <source>Associate with .md Files</source>
        <translation>Comhcheangail le Comhaid .md</translation>
    </message>
    <message>
        <source>Reference images relative to the document</source>
        <translation>Tagair d&apos;íomhánna i gcoibhneas leis an doiciméad</translation>
    </message>
    <message>
        <source>Theme Modification Tutorial</source>
        <translation>Treoir chun Téamaí a Athrú</translation>
    </message>
    <message>
        <source>1. Click the &quot;Open Theme Folder&quot; button below to open the theme directory.</source>
        <translation>1. Cliceáil an cnaipe &quot;Oscail Fillteán na dTéamaí&quot; thíos chun fillteán na dtéamaí a oscailt.</translation>
    </message>
    <message>
        <source>2. Find the .css file of your current theme and open it with Notepad.</source>
        <translation>2. Aimsigh comhad .css do théama reatha agus oscail é le Notepad.</translation>
    </message>
    <message>
        <source>3. Find or add this style:</source>
        <translation>3. Aimsigh nó cuir leis an stíl seo:</translation>
    </message>
    <message>
        <source>16px = font size</source>
        <translation>16px = méid an chló</translation>
    </message>
    <message>
        <source>Microsoft YaHei = font family</source>
        <translation>Microsoft YaHei = clófhoireann</translation>
    </message>
    <message>
        <source>If you need help, please send us feedback!</source>
        <translation>Má tá cabhair uait, seol aiseolas chugainn!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Dún</translation>
    </message>
    <message>
        <source>How to customize visual editor theme styles</source>
        <translation>Conas stíleanna téama an eagarthóra amhairc a shaincheapadh</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>Oscail Fillteán na dTéamaí</translation>
    </message>
</context>
<context>
    <name>ExcelHelper</name>
    <message>
        <source>Export Failed</source>
        <translation>Theip ar an Easpórtáil</translation>
    </message>
    <message>
        <source>The HTML content is empty.</source>
        <translation>Tá an t-ábhar HTML folamh.</translation>
    </message>
    <message>
        <source>Failed to parse HTML content.</source>
        <translation>Theip ar pharsáil an ábhair HTML.</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Sábháil Excel</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Comhaid Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Cell %1 of row %2 could not be written.</source>
        <translation>Níorbh fhéidir cill %1 de ró %2 a scríobh.</translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation>D&apos;éirigh leis an Easpórtáil</translation>
    </message>
    <message>
        <source>File saved successfully to:
%1</source>
        <translation>Sábháladh an comhad go rathúil i:
%1</translation>
    </message>
    <message>
        <source>Could not save the file. Please check permissions.</source>
        <translation>Níorbh fhéidir an comhad a shábháil. Seiceáil na ceadanna.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</source>
        <translation>úsáid: Vellora --export html|doc|pdf COMHAD.md AMACH [--no-toc]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>ní féidir %1 a léamh: %2</translation>
    </message>
    <message>
        <source>export to %1 failed: %2</source>
        <translation>theip ar an easpórtáil go %1: %2</translation>
    </message>
</context>
<context>
    <name>ExportDocument</name>
    <message>
        <source>The editor page cannot be read.</source>
        <translation>Ní féidir leathanach an eagarthóra a léamh.</translation>
    </message>
    <message>
        <source>The editor page did not load.</source>
        <translation>Níor lódáladh leathanach an eagarthóra.</translation>
    </message>
    <message>
        <source>The editor page did not start.</source>
        <translation>Níor thosaigh leathanach an eagarthóra.</translation>
    </message>
    <message>
        <source>The editor page was closed.</source>
        <translation>Dúnadh leathanach an eagarthóra.</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Export Option</source>
        <translation>Rogha Easpórtála</translation>
    </message>
    <message>
        <source>Do you want to generate a fixed table of contents sidebar with heading navigation?</source>
        <translation>Ar mhaith leat taobhbharra seasta le clár ábhair agus nascleanúint de réir ceannteideal a ghiniúint?</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Fógra</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>D&apos;éirigh leis an Easpórtáil</translation>
    </message>
    <message>
        <source>Export failed: %1
%2</source>
        <translation>Theip ar an easpórtáil: %1
%2</translation>
    </message>
</context>
<context>
    <name>FeedbackChooser</name>
    <message>
        <source>Feedback</source>
        <translation>Aiseolas</translation>
    </message>
    <message>
        <source>Email Feedback</source>
        <translation>Aiseolas trí Ríomhphost</translation>
    </message>
    <message>
        <source>GitHub Feedback</source>
        <translation>Aiseolas ar GitHub</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Dún</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>File Association</source>
        <translation>Comhcheangal Comhad</translation>
    </message>
    <message>
        <source>Do you want to set this application as the default program for opening .md files?
If you select No, you can change it in the settings menu later.</source>
        <translation>Ar mhaith leat an feidhmchlár seo a shocrú mar an clár réamhshocraithe chun comhaid .md a oscailt?
Má roghnaíonn tú Níl, is féidir é a athrú níos déanaí sa roghchlár socruithe.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Rabhadh</translation>
    </message>
    <message>
        <source>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</source>
        <translation>Theip ar an gcomhcheangal réamhshocraithe a shocrú: b&apos;fhéidir go bhfuil pribhléidí riarthóra de dhíth nó gur chuir polasaí an chórais bac ar an oibríocht.</translation>
    </message>
</context>
<context>
    <name>FindReplacePanel</name>
    <message>
        <source>Find:</source>
        <translation>Aimsigh:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Ionadaigh le:</translation>
    </message>
    <message>
        <source>keyword...</source>
        <translation>eochairfhocal...</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Aimsigh an Ceann Roimhe</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Aimsigh an Chéad Cheann Eile</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Cásíogair</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ionadaigh</translation>
    </message>
    <message>
        <source>Replace &amp;&amp; Find</source>
        <translation>Ionadaigh &amp;&amp; Aimsigh</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Ionadaigh Uile</translation>
    </message>
    <message>
        <source>No matching text found!</source>
        <translation>Níor aimsíodh téacs comhoiriúnach!</translation>
    </message>
    <message>
        <source>Please enter text to find!</source>
        <translation>Cuir isteach téacs le haimsiú!</translation>
    </message>
    <message>
        <source>No matching text to replace!</source>
        <translation>Níl aon téacs comhoiriúnach le hionadú!</translation>
    </message>
    <message>
        <source>Replaced %1 occurrences!</source>
        <translation>Ionadaíodh %1 teagmhas!</translation>
    </message>
</context>
<context>
    <name>GetHtmlDialog</name>
    <message>
        <source>HTML Source</source>
        <translation>Foinse HTML</translation>
    </message>
    <message>
        <source>Copy All HTML</source>
        <translation>Cóipeáil an HTML Ar Fad</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Cóipeáilte!</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help page</source>
        <translation>An leathanach cabhrach</translation>
    </message>
    <message>
        <source>The donation page</source>
        <translation>An leathanach síntiús</translation>
    </message>
    <message>
        <source>The product page</source>
        <translation>Leathanach an táirge</translation>
    </message>
    <message>
        <source>The home page</source>
        <translation>An leathanach baile</translation>
    </message>
    <message>
        <source>The feedback e-mail address</source>
        <translation>An seoladh ríomhphoist aiseolais</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Fógra</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>Níorbh fhéidir leis an deasc %1 a oscailt.</translation>
    </message>
    <message>
        <source>%1 is not configured. Set %2 in %3.</source>
        <translation>Níl %1 cumraithe. Socraigh %2 i %3.</translation>
    </message>
    <message>
        <source>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</source>
        <translation>Ní seoladh a osclaíonn Vellora é %1 sa socrú %2 (%3): ní osclaíonn sé ach leathanaigh https agus seoltaí ríomhphoist.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vellora Help</source>
        <translation>Cabhair Vellora</translation>
    </message>
</context>
<context>
    <name>HtmlExportJob</name>
    <message>
        <source>The visual editor did not hand over the document.</source>
        <translation>Níor thug an t-eagarthóir amhairc an doiciméad uaidh.</translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation>Socraigh Hipearnasc</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Téacs:</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Nasc:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Deimhnigh</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cealaigh</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL neamhbhailí</translation>
    </message>
</context>
<context>
    <name>ImageHostEditDialog</name>
    <message>
        <source>Image Host Configuration</source>
        <translation>Cumraíocht an Óstaigh Íomhánna</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ainm</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>URL Uaslódála</translation>
    </message>
    <message>
        <source>Request Method</source>
        <translation>Modh an Iarratais</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Réimse an Chomhaid</translation>
    </message>
    <message>
        <source>JSON URL Path</source>
        <translation>Conair URL sa JSON</translation>
    </message>
    <message>
        <source>Request Headers</source>
        <translation>Ceanntásca an Iarratais</translation>
    </message>
    <message>
        <source>Form Parameters</source>
        <translation>Paraiméadair na Foirme</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cealaigh</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Eochair</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Luach</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Cuir Leis</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Scrios</translation>
    </message>
</context>
<context>
    <name>ImageHostManagerWidget</name>
    <message>
        <source>Image Host Manager</source>
        <translation>Bainisteoir Óstach Íomhánna</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Cuir Leis</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Cuir in Eagar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Scrios</translation>
    </message>
    <message>
        <source>Test Upload</source>
        <translation>Uaslódáil Thástála</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ainm</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>URL Uaslódála</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Réimse an Chomhaid</translation>
    </message>
    <message>
        <source>JSON Path</source>
        <translation>Conair JSON</translation>
    </message>
    <message>
        <source>Secret Store</source>
        <translation>Stór Rún</translation>
    </message>
    <message>
        <source>The header and form values of the image hosts could not be read from the desktop&apos;s secret store.</source>
        <translation>Níorbh fhéidir luachanna ceanntásc agus foirme na n-óstach íomhánna a léamh ó stór rún na deisce.</translation>
    </message>
    <message>
        <source>The header and form values could not be kept in the desktop&apos;s secret store, so they were not saved. They are only kept until this window closes.</source>
        <translation>Níorbh fhéidir luachanna na gceanntásc agus na foirme a choinneáil i stór rún na deisce, mar sin níor sábháladh iad. Ní choinnítear iad ach go ndúnfar an fhuinneog seo.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Deimhnigh</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>An bhfuil tú cinnte gur mian leat é a scriosadh?</translation>
    </message>
    <message>
        <source>Please select an image host first.</source>
        <translation>Roghnaigh óstach íomhánna ar dtús.</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>Íomhánna (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>D&apos;éirigh leis an Uaslódáil</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Theip ar an Uaslódáil</translation>
    </message>
</context>
<context>
    <name>IssueForm</name>
    <message>
        <source>Submit GitHub Issue</source>
        <translation>Cuir Ceist Isteach ar GitHub</translation>
    </message>
    <message>
        <source>Please enter feedback title...</source>
        <translation>Cuir isteach teideal an aiseolais...</translation>
    </message>
    <message>
        <source>Please describe your problem or suggestion...</source>
        <translation>Déan cur síos ar d&apos;fhadhb nó ar do mholadh...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Seol</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cealaigh</translation>
    </message>
    <message>
        <source>The issue page</source>
        <translation>Leathanach na ceiste</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Fógra</translation>
    </message>
    <message>
        <source>The description is too long to travel in the page&apos;s address. It has been copied to the clipboard: paste it into the issue page.</source>
        <translation>Tá an cur síos rófhada le taisteal i seoladh an leathanaigh. Cóipeáladh chuig an ngearrthaisce é: greamaigh isteach i leathanach na ceiste é.</translation>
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
        <translation>Tá &quot;$&quot; san fhoirmle gan cúlslais roimhe, rud a chríochnaíonn an fhoirmle go luath in Markdown. Scríobh \$ le haghaidh comhartha dollair.
Úsáid an fhoirmle mar atá sí?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation>Comhad</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Easpórtáil</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Eagar</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formáid</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tábla</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Roghanna</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Súmáil</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Cabhair</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra uirlisí</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nua</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Fuinneog Nua</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Oscail</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sábháil</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Sábháil Mar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Priontáil</translation>
    </message>
    <message>
        <source>Get HTML</source>
        <translation>Faigh HTML</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Dún</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cealaigh</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Athdhéan</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Cóipeáil</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Gearr</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Greamaigh</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Greamaigh mar Ghnáth-théacs</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Scrios</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Roghnaigh Uile</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Aimsigh</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ionadaigh</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Trom</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Iodálach</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Líne tríd</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Ceannteideal 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Ceannteideal 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Ceannteideal 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>Ceannteideal 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>Ceannteideal 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>Ceannteideal 6</translation>
    </message>
    <message>
        <source>Paragraph Indent</source>
        <translation>Eangú Ailt</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Athfhriotal</translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation>Liosta Uimhrithe</translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation>Liosta Urchar</translation>
    </message>
    <message>
        <source>Horizontal Rule</source>
        <translation>Riail Chothrománach</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Cód Inlíne</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Glan</translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation>Glan an Formáidiú</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>Ionsáigh Tábla</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Bloc cóid</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Nasc</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Bain an Nasc</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Íomhá</translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation>Ionsáigh Ró Os a Chionn</translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation>Ionsáigh Ró Faoi</translation>
    </message>
    <message>
        <source>Insert Column to the Left</source>
        <translation>Ionsáigh Colún ar Chlé</translation>
    </message>
    <message>
        <source>Insert Column to the Right</source>
        <translation>Ionsáigh Colún ar Dheis</translation>
    </message>
    <message>
        <source>Move Current Row Up</source>
        <translation>Bog an Ró Reatha Suas</translation>
    </message>
    <message>
        <source>Move Current Row Down</source>
        <translation>Bog an Ró Reatha Síos</translation>
    </message>
    <message>
        <source>Move Current Column Left</source>
        <translation>Bog an Colún Reatha ar Chlé</translation>
    </message>
    <message>
        <source>Move Current Column to the Right</source>
        <translation>Bog an Colún Reatha ar Dheis</translation>
    </message>
    <message>
        <source>Align Current Column to the Left</source>
        <translation>Ailínigh an Colún Reatha ar Chlé</translation>
    </message>
    <message>
        <source>Center Align the Current Column</source>
        <translation>Láraigh an Colún Reatha</translation>
    </message>
    <message>
        <source>Align the Current Column to the Right</source>
        <translation>Ailínigh an Colún Reatha ar Dheis</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>Scrios an Ró Reatha</translation>
    </message>
    <message>
        <source>Delete Current Column</source>
        <translation>Scrios an Colún Reatha</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>Scrios an Tábla</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Socruithe</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Cúltaca</translation>
    </message>
    <message>
        <source>Restore Default Zoom</source>
        <translation>Athshocraigh an Súmáil Réamhshocraithe</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Súmáil Amach</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Súmáil Isteach</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Tabhair Síntiús</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Aiseolas</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Fúinn</translation>
    </message>
    <message>
        <source>Download Portable Version</source>
        <translation>Íoslódáil an Leagan Iniompartha</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Seiceáil le haghaidh Nuashonruithe</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>Suíomh Gréasáin Oifigiúil</translation>
    </message>
    <message>
        <source>Image Hosting Service</source>
        <translation>Seirbhís Óstála Íomhánna</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Teideal</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <translation>Osclaíodh le Déanaí</translation>
    </message>
    <message>
        <source>Find &amp; Replace</source>
        <translation>Aimsigh agus Ionadaigh</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Gan Teideal</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Téama</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Geal</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dorcha</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>Spéir Ghorm</translation>
    </message>
    <message numerus="yes">
        <source>word</source>
        <translation>
            <numerusform>focal</numerusform>
            <numerusform>fhocal</numerusform>
            <numerusform>focal</numerusform>
        </translation>
    </message>
    <message>
        <source>Source Code Editor</source>
        <translation>Eagarthóir cóid foinse</translation>
    </message>
    <message>
        <source>Visual Editor</source>
        <translation>Eagarthóir amhairc</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Nascleanúint</translation>
    </message>
    <message>
        <source>Enter keywords to search...</source>
        <translation>Cuir isteach eochairfhocail le cuardach...</translation>
    </message>
    <message>
        <source>Hide Left Sidebar</source>
        <translation>Folaigh an Taobhbharra Clé</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Taispeáin an Taobhbharra Clé</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Roghnaigh Fillteán</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Comhaid</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>Brabhsálaí Comhad</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Réamhshocrú</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Scéim dathanna</translation>
    </message>
    <message>
        <source>Zoom Ratio %1%</source>
        <translation>Cóimheas Súmála %1%</translation>
    </message>
    <message>
        <source>Paste operation</source>
        <translation>Oibríocht ghreamaithe</translation>
    </message>
    <message>
        <source>The visual editor did not answer; the source text was kept</source>
        <translation>Níor fhreagair an t-eagarthóir amhairc; coinníodh an téacs foinse</translation>
    </message>
    <message>
        <source>Please click here...</source>
        <translation>Cliceáil anseo...</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Fógra</translation>
    </message>
    <message>
        <source>The current document has not been saved. Please save the file first before pasting images.</source>
        <translation>Níor sábháladh an doiciméad reatha. Sábháil an comhad ar dtús sula ngreamaíonn tú íomhánna.</translation>
    </message>
    <message>
        <source>The current file has not been saved. Do you want to discard changes?</source>
        <translation>Níor sábháladh an comhad reatha. Ar mhaith leat na hathruithe a chaitheamh uait?</translation>
    </message>
    <message>
        <source>Cannot start a new window.</source>
        <translation>Ní féidir fuinneog nua a thosú.</translation>
    </message>
    <message>
        <source>Open the Markdown file</source>
        <translation>Oscail an comhad Markdown</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Ní féidir an comhad %1 a oscailt: %2</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</source>
        <translation>Ní téacs UTF-8 é an comhad %1. Osclaíodh é mar théacs ISO 8859-1 (Latin-1); sula sábháiltear é fiafrófar díot an féidir é a thiontú go UTF-8.</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the editor, so nothing was saved. Please try again.</source>
        <translation>Níorbh fhéidir téacs an doiciméid a léamh ón eagarthóir, mar sin níor sábháladh faic. Bain triail eile as.</translation>
    </message>
    <message>
        <source>Save Markdown File</source>
        <translation>Sábháil Comhad Markdown</translation>
    </message>
    <message>
        <source>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</source>
        <translation>Ní téacs UTF-8 a bhí sa chomhad nuair a osclaíodh é. Scríobhann an tsábháil é mar UTF-8, rud a athraíonn bearta a charachtar neamh-ASCII. É a shábháil mar UTF-8?</translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation>Ní féidir an comhad %1 a shábháil: %2</translation>
    </message>
    <message>
        <source>Saved Successfully</source>
        <translation>Sábháladh go Rathúil</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Roghnaigh Eolaire</translation>
    </message>
    <message>
        <source>![Image ALT](%1)</source>
        <translation>![Téacs malartach íomhá](%1)</translation>
    </message>
    <message>
        <source>Update Prompt</source>
        <translation>Fógra Nuashonraithe</translation>
    </message>
    <message>
        <source>You are currently using the latest version. No update required.</source>
        <translation>Tá an leagan is déanaí in úsáid agat. Níl gá le nuashonrú.</translation>
    </message>
    <message>
        <source>Upgrade Prompt</source>
        <translation>Fógra Uasghrádaithe</translation>
    </message>
    <message>
        <source>A new version has been detected</source>
        <translation>Aimsíodh leagan nua</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>Theip ar an gcúltaca: %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>D&apos;éirigh leis an gCúltaca</translation>
    </message>
    <message>
        <source>Backup Deleted</source>
        <translation>Scriosadh an Cúltaca</translation>
    </message>
    <message>
        <source>an untitled document</source>
        <translation>doiciméad gan teideal</translation>
    </message>
    <message>
        <source>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</source>
        <translation>Níor dúnadh Vellora mar is gnáth. An n-aischuirfear na hathruithe nár sábháladh i %1, a cuireadh i gcúltaca ag %2?</translation>
    </message>
    <message numerus="yes">
        <source>%n more backup(s) left the same way can be restored from Options &gt; Backup.</source>
        <translation>
            <numerusform>Is féidir %n chúltaca eile a fágadh ar an gcaoi chéanna a aischur ó Roghanna &gt; Cúltaca.</numerusform>
            <numerusform>Is féidir %n chúltaca eile a fágadh ar an gcaoi chéanna a aischur ó Roghanna &gt; Cúltaca.</numerusform>
            <numerusform>Is féidir %n cúltaca eile a fágadh ar an gcaoi chéanna a aischur ó Roghanna &gt; Cúltaca.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the backup of the document you are editing.</source>
        <translation>Seo cúltaca an doiciméid atá á chur in eagar agat.</translation>
    </message>
    <message>
        <source>%1 is not a Vellora backup.</source>
        <translation>Ní cúltaca Vellora é %1.</translation>
    </message>
    <message>
        <source>This backup belongs to a Vellora window that is still open.</source>
        <translation>Baineann an cúltaca seo le fuinneog Vellora atá fós oscailte.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Athraigh</translation>
    </message>
    <message>
        <source>Export HTML File</source>
        <translation>Easpórtáil Comhad HTML</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>Comhad HTML (*.html)</translation>
    </message>
    <message>
        <source>Export Word File</source>
        <translation>Easpórtáil Comhad Word</translation>
    </message>
    <message>
        <source>Word File (*.doc)</source>
        <translation>Comhad Word (*.doc)</translation>
    </message>
    <message>
        <source>Export PDF File</source>
        <translation>Easpórtáil Comhad PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>Comhad PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print Successful</source>
        <translation>D&apos;éirigh leis an bPriontáil</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Theip ar an bPriontáil</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the visual editor. Please try again.</source>
        <translation>Níorbh fhéidir téacs an doiciméid a léamh ón eagarthóir amhairc. Bain triail eile as.</translation>
    </message>
    <message>
        <source>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</source>
        <translation>Ní cosúil gur téacs é an comhad %1: tá bearta NUL ann agus níl marc ord beart UTF-16 ná UTF-32 ann. Níor osclaíodh é, ionas nach féidir le sábháil é a mhilleadh.</translation>
    </message>
    <message>
        <source>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</source>
        <translation>Tá carachtair NUL (bearta nialasacha) sa chomhad %1, rud nach féidir leis an eagarthóir a choinneáil. Taispeántar gach ceann acu mar an carachtar ionaid %2 (U+FFFD), agus scríobhann an tsábháil an carachtar sin ina áit.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Cuir Leis</translation>
    </message>
    <message>
        <source>Set Up Table</source>
        <translation>Socraigh an Tábla</translation>
    </message>
    <message>
        <source>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</source>
        <translation>Tá leagan %1 ar fáil.
Suiteáladh an chóip seo de Vellora ar an gcóras: nuashonraigh í leis an mbainisteoir pacáistí nó leis an suiteálaí a d&apos;úsáid tú. An osclófar an leathanach íoslódála?</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Easpórtáil go Excel</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here. Saving replaces those changes with the text in this window. Save anyway?</source>
        <translation>Tá an comhad %1 athraithe ag ríomhchlár eile ó osclaíodh nó ó sábháladh anseo é. Má shábhálann tú, cuirfear an téacs san fhuinneog seo in áit na n-athruithe sin. Sábháil mar sin féin?</translation>
    </message>
    <message>
        <source>The visual editor stopped and was reloaded; your latest changes in it may be missing.</source>
        <translation>Stop an t-eagarthóir amhairc agus athlódáladh é; d’fhéadfadh go bhfuil na hathruithe is déanaí a rinne tú ann ar iarraidh.</translation>
    </message>
</context>
<context>
    <name>PdfExportJob</name>
    <message>
        <source>The page could not be printed to PDF.</source>
        <translation>Níorbh fhéidir an leathanach a phriontáil go PDF.</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>Earráid anaithnid</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Yes</source>
        <translation>Tá</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Níl</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The image host list could not be written.</source>
        <translation>Níorbh fhéidir liosta na n-óstach íomhánna a scríobh.</translation>
    </message>
</context>
<context>
    <name>SetImageWindow</name>
    <message>
        <source>Set Image</source>
        <translation>Socraigh Íomhá</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Roghnaigh</translation>
    </message>
    <message>
        <source>Link: (supports local paths or network URLs)</source>
        <translation>Nasc: (tacaíonn sé le conairí áitiúla nó le URLanna líonra)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cealaigh</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Roghnaigh Íomhá</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</source>
        <translation>Íomhánna (*.jpg *.jpeg *.bmp *.png *.gif);;Gach Comhad (*.*)</translation>
    </message>
    <message>
        <source>Invalid Image Path</source>
        <translation>Conair Íomhá Neamhbhailí</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Set Up Table</source>
        <translation>Socraigh an Tábla</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rónna</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colúin</translation>
    </message>
</context>
<context>
    <name>UniversalImageUploader</name>
    <message>
        <source>Failed to open file.</source>
        <translation>Theip ar an gcomhad a oscailt.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Earráid líonra: %1</translation>
    </message>
    <message>
        <source>Response is not a valid JSON object.</source>
        <translation>Ní réad JSON bailí é an freagra.</translation>
    </message>
    <message>
        <source>Failed to parse image URL from JSON.</source>
        <translation>Theip ar pharsáil URL na híomhá ón JSON.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No update site is configured for this copy of Vellora, so it cannot check for updates.</source>
        <translation>Níl aon suíomh nuashonraithe cumraithe don chóip seo de Vellora, mar sin ní féidir léi nuashonruithe a sheiceáil.</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site %1 is not an https address.</source>
        <translation>Níorbh fhéidir an seiceáil nuashonraithe a chríochnú: ní seoladh https é an suíomh nuashonraithe %1.</translation>
    </message>
    <message>
        <source>The update check could not be completed: %1</source>
        <translation>Níorbh fhéidir an seiceáil nuashonraithe a chríochnú: %1</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site sent no version.</source>
        <translation>Níorbh fhéidir an seiceáil nuashonraithe a chríochnú: níor sheol an suíomh nuashonraithe aon leagan.</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbookWriter</name>
    <message>
        <source>The workbook could not be created.</source>
        <translation>Níorbh fhéidir an leabhar oibre a chruthú.</translation>
    </message>
    <message>
        <source>The workbook was saved already.</source>
        <translation>Sábháladh an leabhar oibre cheana.</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Us</source>
        <translation>Fúinn</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>is an easily accessible Markdown editing tool. Users can use it to write documents and it also supports exporting to PDF and other features.</source>
        <translation>is uirlis eagarthóireachta Markdown í atá éasca le húsáid. Is féidir le húsáideoirí í a úsáid chun doiciméid a scríobh, agus tacaíonn sí freisin le heaspórtáil go PDF agus le gnéithe eile.</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>leagan %1</translation>
    </message>
</context>
</TS>
