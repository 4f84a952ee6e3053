<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mt" sourcelanguage="en">
<context>
    <name>BackupFolder</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>il-folder %1 ma jistax jinħoloq</translation>
    </message>
    <message>
        <source>cannot restrict the folder %1 to its owner</source>
        <translation>il-folder %1 ma jistax jiġi ristrett għas-sid tiegħu</translation>
    </message>
</context>
<context>
    <name>BackupManage</name>
    <message>
        <source>Backup Management</source>
        <translation>Ġestjoni tal-Kopji ta&apos; Riżerva</translation>
    </message>
    <message>
        <source>Backups older than 30 days that no open window uses are removed when Vellora starts.</source>
        <translation>Il-kopji ta&apos; riżerva eqdem minn 30 jum li l-ebda tieqa miftuħa ma tuża jitneħħew meta Vellora jibda.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Dehra minn qabel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ħassar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Irrestawra</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Isem</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Ħin tal-Ħolqien</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Avviż</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?</source>
        <translation>Żgur li trid tħassar din il-kopja ta&apos; riżerva?</translation>
    </message>
</context>
<context>
    <name>BakPreview</name>
    <message>
        <source>Backup Preview</source>
        <translation>Dehra minn qabel tal-Kopja ta&apos; Riżerva</translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Code Block Style</source>
        <translation>Stil tal-Blokk tal-Kodiċi</translation>
    </message>
    <message>
        <source>Please see CodeMirror theme demo</source>
        <translation>Jekk jogħġbok ara d-dimostrazzjoni tat-temi ta&apos; CodeMirror</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ġenerali</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Dehra</translation>
    </message>
    <message>
        <source>Visual Editor Theme</source>
        <translation>Tema tal-Editur Viżiv</translation>
    </message>
    <message>
        <source>Code Block Theme</source>
        <translation>Tema tal-Blokk tal-Kodiċi</translation>
    </message>
    <message>
        <source>Editor Theme Settings</source>
        <translation>Issettjar tat-Tema tal-Editur</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Issettjar</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>mhux oġġett JSON</translation>
    </message>
    <message>
        <source>the target file already exists</source>
        <translation>il-fajl fid-destinazzjoni diġà jeżisti</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>Kwotazzjoni</translation>
    </message>
    <message>
        <source>Bold Color</source>
        <translation>Kulur tat-Tipa Grassa</translation>
    </message>
    <message>
        <source>Code Block Color</source>
        <translation>Kulur tal-Blokk tal-Kodiċi</translation>
    </message>
    <message>
        <source>Editor Background</source>
        <translation>Sfond tal-Editur</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>Kulur tal-Intestaturi</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>Linja Orizzontali</translation>
    </message>
    <message>
        <source>Image Color</source>
        <translation>Kulur tal-Immaġnijiet</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Kodiċi fil-Linja</translation>
    </message>
    <message>
        <source>Italic Color</source>
        <translation>Kulur tal-Korsiv</translation>
    </message>
    <message>
        <source>Keyword Color</source>
        <translation>Kulur tal-Kliem Ewlieni</translation>
    </message>
    <message>
        <source>Line Number Bg</source>
        <translation>Sfond tan-Numri tal-Linji</translation>
    </message>
    <message>
        <source>Line Number Color</source>
        <translation>Kulur tan-Numri tal-Linji</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Kulur tar-Rabtiet</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>Kulur tal-Listi</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Ingassat</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Kulur tat-Tabelli</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Kulur tat-Test</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; has changes that are not saved.</source>
        <translation>It-tema &quot;%1&quot; għandha bidliet li mhumiex issejvjati.</translation>
    </message>
    <message>
        <source>Save them before another theme is shown?</source>
        <translation>Tissejvjahom qabel ma tintwera tema oħra?</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Il-fajl ma jistax jinqara.</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Agħżel Kulur</translation>
    </message>
    <message>
        <source>The theme file &quot;%1&quot; could not be read:
%2

Replace it with the settings shown here?</source>
        <translation>Il-fajl tat-tema &quot;%1&quot; ma setax jinqara:
%2

Tibdlu bl-issettjar muri hawn?</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>L-issejvjar ma rnexxiex!</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Issejvjat!</translation>
    </message>
    <message>
        <source>Copy Theme</source>
        <translation>Ikkopja t-Tema</translation>
    </message>
    <message>
        <source>New theme name:</source>
        <translation>Isem it-tema l-ġdida:</translation>
    </message>
    <message>
        <source>Please enter a plain file name: no folders, no &quot;..&quot;, none of the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>Jekk jogħġbok daħħal isem sempliċi ta&apos; fajl: l-ebda folder, l-ebda &quot;..&quot;, u l-ebda wieħed mill-karattri / \ : * ? &quot; &lt; &gt; |.</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>L-isem diġà jeżisti!</translation>
    </message>
    <message>
        <source>Copy failed!</source>
        <translation>L-ikkopjar ma rnexxiex!</translation>
    </message>
    <message>
        <source>Copied successfully!</source>
        <translation>Ikkopjat b&apos;suċċess!</translation>
    </message>
    <message>
        <source>Delete this theme?</source>
        <translation>Tħassar din it-tema?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>It-tħassir ma rnexxiex!</translation>
    </message>
    <message>
        <source>Source Editor Theme Settings</source>
        <translation>Issettjar tat-Tema tal-Editur tal-Kodiċi Sors</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>Tema Attwali:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Ikkopja</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ħassar</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>Issejvja t-Tema</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Familja tat-Tipa</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Daqs tat-Tipa</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingwa</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>Għażliet tal-Bidu</translation>
    </message>
    <message>
        <source>Automatic Backup</source>
        <translation>Kopja ta&apos; Riżerva Awtomatika</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Uri l-Pannell tax-Xellug</translation>
    </message>
    <message>
        <source>Image Copy Method</source>
        <translation>Metodu tal-Ikkopjar tal-Immaġnijiet</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Żum</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Assoċjazzjoni tal-Fajls</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Predefinit tas-Sistema</translation>
    </message>
    <message>
        <source>Your system language is not supported, English will be used.</source>
        <translation>Il-lingwa tas-sistema tiegħek mhix appoġġjata, se jintuża l-Ingliż.</translation>
    </message>
    <message>
        <source>Create a blank document</source>
        <translation>Oħloq dokument vojt</translation>
    </message>
    <message>
        <source>Open the most recently closed document</source>
        <translation>Iftaħ l-aħħar dokument li ngħalaq</translation>
    </message>
    <message>
        <source>Keep Image Path</source>
        <translation>Żomm il-Mogħdija tal-Immaġni</translation>
    </message>
    <message>
        <source>Copy the image to the ./${filename}.assets Folder</source>
        <translation>Ikkopja l-immaġni fil-folder ./${filename}.assets</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Suġġeriment</translation>
    </message>
    <message>
        <source>Association failed: may require administrator privileges.</source>
        <translation>L-assoċjazzjoni ma rnexxietx: jistgħu jkunu meħtieġa privileġġi ta&apos; amministratur.</translation>
    </message>
    <message>
        <source>Successfully associated with .md files!</source>
        <translation>Assoċjat b&apos;suċċess mal-fajls .md!</translation>
    </message>
    <message>
        <source>Successfully removed .md file association.</source>
        <translation>L-assoċjazzjoni mal-fajls .md tneħħiet b&apos;suċċess.</translation>
    </message>
    <message>
        <source>Failed to remove association.</source>
        <translation>It-tneħħija tal-assoċjazzjoni ma rnexxietx.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Associate with .md Files</source>
        <translation>Assoċja mal-Fajls .md</translation>
    </message>
    <message>
        <source>Reference images relative to the document</source>
        <translation>Irreferi għall-immaġnijiet relattivament għad-dokument</translation>
    </message>
    <message>
        <source>Theme Modification Tutorial</source>
        <translation>Gwida għat-Tibdil tat-Temi</translation>
    </message>
    <message>
        <source>1. Click the &quot;Open Theme Folder&quot; button below to open the theme directory.</source>
        <translation>1. Ikklikkja l-buttuna &quot;Iftaħ il-Folder tat-Temi&quot; hawn taħt biex tiftaħ id-direttorju tat-temi.</translation>
    </message>
    <message>
        <source>2. Find the .css file of your current theme and open it with Notepad.</source>
        <translation>2. Sib il-fajl .css tat-tema attwali tiegħek u iftħu bin-Notepad.</translation>
    </message>
    <message>
        <source>3. Find or add this style:</source>
        <translation>3. Sib jew żid dan l-istil:</translation>
    </message>
    <message>
        <source>16px = font size</source>
        <translation>16px = daqs tat-tipa</translation>
    </message>
    <message>
        <source>Microsoft YaHei = font family</source>
        <translation>Microsoft YaHei = familja tat-tipa</translation>
    </message>
    <message>
        <source>If you need help, please send us feedback!</source>
        <translation>Jekk għandek bżonn għajnuna, jekk jogħġbok ibgħatilna r-rispons tiegħek!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Agħlaq</translation>
    </message>
    <message>
        <source>How to customize visual editor theme styles</source>
        <translation>Kif tippersonalizza l-istili tat-tema tal-editur viżiv</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>Iftaħ il-Folder tat-Temi</translation>
    </message>
</context>
<context>
    <name>ExcelHelper</name>
    <message>
        <source>Export Failed</source>
        <translation>L-Esportazzjoni Ma Rnexxietx</translation>
    </message>
    <message>
        <source>The HTML content is empty.</source>
        <translation>Il-kontenut HTML huwa vojt.</translation>
    </message>
    <message>
        <source>Failed to parse HTML content.</source>
        <translation>Il-kontenut HTML ma setax jiġi analizzat.</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Issejvja Excel</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Fajls Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Cell %1 of row %2 could not be written.</source>
        <translation>Iċ-ċellola %1 tar-ringiela %2 ma setgħetx tinkiteb.</translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation>Esportazzjoni b&apos;Suċċess</translation>
    </message>
    <message>
        <source>File saved successfully to:
%1</source>
        <translation>Il-fajl ġie ssejvjat b&apos;suċċess f&apos;:
%1</translation>
    </message>
    <message>
        <source>Could not save the file. Please check permissions.</source>
        <translation>Il-fajl ma setax jiġi ssejvjat. Jekk jogħġbok iċċekkja l-permessi.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</source>
        <translation>użu: Vellora --export html|doc|pdf FAJL.md OUTPUT [--no-toc]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 ma jistax jinqara: %2</translation>
    </message>
    <message>
        <source>export to %1 failed: %2</source>
        <translation>l-esportazzjoni għal %1 ma rnexxietx: %2</translation>
    </message>
</context>
<context>
    <name>ExportDocument</name>
    <message>
        <source>The editor page cannot be read.</source>
        <translation>Il-paġna tal-editur ma tistax tinqara.</translation>
    </message>
    <message>
        <source>The editor page did not load.</source>
        <translation>Il-paġna tal-editur ma tellgħetx.</translation>
    </message>
    <message>
        <source>The editor page did not start.</source>
        <translation>Il-paġna tal-editur ma bdietx.</translation>
    </message>
    <message>
        <source>The editor page was closed.</source>
        <translation>Il-paġna tal-editur ingħalqet.</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Export Option</source>
        <translation>Għażla tal-Esportazzjoni</translation>
    </message>
    <message>
        <source>Do you want to generate a fixed table of contents sidebar with heading navigation?</source>
        <translation>Trid toħloq pannell fiss b&apos;werrej tal-kontenut u navigazzjoni skont l-intestaturi?</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Avviż</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Esportazzjoni b&apos;Suċċess</translation>
    </message>
    <message>
        <source>Export failed: %1
%2</source>
        <translation>L-esportazzjoni ma rnexxietx: %1
%2</translation>
    </message>
</context>
<context>
    <name>FeedbackChooser</name>
    <message>
        <source>Feedback</source>
        <translation>Rispons</translation>
    </message>
    <message>
        <source>Email Feedback</source>
        <translation>Rispons bl-Email</translation>
    </message>
    <message>
        <source>GitHub Feedback</source>
        <translation>Rispons fuq GitHub</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Agħlaq</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>File Association</source>
        <translation>Assoċjazzjoni tal-Fajls</translation>
    </message>
    <message>
        <source>Do you want to set this application as the default program for opening .md files?
If you select No, you can change it in the settings menu later.</source>
        <translation>Trid tissettja din l-applikazzjoni bħala l-programm predefinit biex jinfetħu l-fajls .md?
Jekk tagħżel Le, tista&apos; tibdlu aktar tard fil-menu tal-issettjar.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Twissija</translation>
    </message>
    <message>
        <source>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</source>
        <translation>L-assoċjazzjoni predefinita ma setgħetx tiġi ssettjata: jistgħu jkunu meħtieġa privileġġi ta&apos; amministratur jew il-politika tas-sistema mblukkat l-operazzjoni.</translation>
    </message>
</context>
<context>
    <name>FindReplacePanel</name>
    <message>
        <source>Find:</source>
        <translation>Fittex:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Ibdel bi:</translation>
    </message>
    <message>
        <source>keyword...</source>
        <translation>kelma ewlenija...</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Fittex ta&apos; Qabel</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Fittex li Jmiss</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Sensittiv għall-Ittri Kbar u Żgħar</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ibdel</translation>
    </message>
    <message>
        <source>Replace &amp;&amp; Find</source>
        <translation>Ibdel &amp;&amp; Fittex</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Ibdel Kollox</translation>
    </message>
    <message>
        <source>No matching text found!</source>
        <translation>Ma nstab l-ebda test li jaqbel!</translation>
    </message>
    <message>
        <source>Please enter text to find!</source>
        <translation>Jekk jogħġbok daħħal test biex tfittex!</translation>
    </message>
    <message>
        <source>No matching text to replace!</source>
        <translation>M&apos;hemm l-ebda test li jaqbel biex jinbidel!</translation>
    </message>
    <message>
        <source>Replaced %1 occurrences!</source>
        <translation>Inbidlu %1 okkorrenzi!</translation>
    </message>
</context>
<context>
    <name>GetHtmlDialog</name>
    <message>
        <source>HTML Source</source>
        <translation>Sors HTML</translation>
    </message>
    <message>
        <source>Copy All HTML</source>
        <translation>Ikkopja l-HTML Kollu</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Ikkopjat!</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help page</source>
        <translation>Il-paġna tal-għajnuna</translation>
    </message>
    <message>
        <source>The donation page</source>
        <translation>Il-paġna tad-donazzjonijiet</translation>
    </message>
    <message>
        <source>The product page</source>
        <translation>Il-paġna tal-prodott</translation>
    </message>
    <message>
        <source>The home page</source>
        <translation>Il-paġna ewlenija</translation>
    </message>
    <message>
        <source>The feedback e-mail address</source>
        <translation>L-indirizz tal-email għar-rispons</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Avviż</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>Id-desktop ma setax jiftaħ %1.</translation>
    </message>
    <message>
        <source>%1 is not configured. Set %2 in %3.</source>
        <translation>%1 mhux ikkonfigurat. Issettja %2 f&apos;%3.</translation>
    </message>
    <message>
        <source>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</source>
        <translation>%1 fl-issettjar %2 (%3) mhuwiex indirizz li jiftaħ Vellora: jiftaħ biss paġni https u indirizzi tal-email.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vellora Help</source>
        <translation>Għajnuna ta&apos; Vellora</translation>
    </message>
</context>
<context>
    <name>HtmlExportJob</name>
    <message>
        <source>The visual editor did not hand over the document.</source>
        <translation>L-editur viżiv ma għaddiex id-dokument.</translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation>Issettja Iperrabta</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Test:</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Rabta:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Ikkonferma</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ikkanċella</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL Invalidu</translation>
    </message>
</context>
<context>
    <name>ImageHostEditDialog</name>
    <message>
        <source>Image Host Configuration</source>
        <translation>Konfigurazzjoni tal-Host tal-Immaġnijiet</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Isem</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>URL tat-Tlugħ</translation>
    </message>
    <message>
        <source>Request Method</source>
        <translation>Metodu tat-Talba</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Qasam tal-Fajl</translation>
    </message>
    <message>
        <source>JSON URL Path</source>
        <translation>Mogħdija tal-URL fil-JSON</translation>
    </message>
    <message>
        <source>Request Headers</source>
        <translation>Headers tat-Talba</translation>
    </message>
    <message>
        <source>Form Parameters</source>
        <translation>Parametri tal-Formola</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ikkanċella</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Ċavetta</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valur</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Żid</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ħassar</translation>
    </message>
</context>
<context>
    <name>ImageHostManagerWidget</name>
    <message>
        <source>Image Host Manager</source>
        <translation>Maniġer tal-Hosts tal-Immaġnijiet</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Żid</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editja</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ħassar</translation>
    </message>
    <message>
        <source>Test Upload</source>
        <translation>Prova t-Tlugħ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Isem</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>URL tat-Tlugħ</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Qasam tal-Fajl</translation>
    </message>
    <message>
        <source>JSON Path</source>
        <translation>Mogħdija JSON</translation>
    </message>
    <message>
        <source>Secret Store</source>
        <translation>Maħżen Sigriet</translation>
    </message>
    <message>
        <source>The header and form values of the image hosts could not be read from the desktop&apos;s secret store.</source>
        <translation>Il-valuri tal-headers u tal-formola tal-hosts tal-immaġnijiet ma setgħux jinqraw mill-maħżen sigriet tad-desktop.</translation>
    </message>
    <message>
        <source>The header and form values could not be kept in the desktop&apos;s secret store, so they were not saved. They are only kept until this window closes.</source>
        <translation>Il-valuri tal-headers u tal-formola ma setgħux jinżammu fil-maħżen sigriet tad-desktop, għalhekk ma ġewx issejvjati. Jinżammu biss sakemm tingħalaq din it-tieqa.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Ikkonferma</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Żgur li trid tħassar?</translation>
    </message>
    <message>
        <source>Please select an image host first.</source>
        <translation>Jekk jogħġbok agħżel host tal-immaġnijiet l-ewwel.</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>Immaġnijiet (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>It-Tlugħ Irnexxa</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>It-Tlugħ Ma Rnexxiex</translation>
    </message>
</context>
<context>
    <name>IssueForm</name>
    <message>
        <source>Submit GitHub Issue</source>
        <translation>Ibgħat Issue fuq GitHub</translation>
    </message>
    <message>
        <source>Please enter feedback title...</source>
        <translation>Jekk jogħġbok daħħal it-titlu tar-rispons...</translation>
    </message>
    <message>
        <source>Please describe your problem or suggestion...</source>
        <translation>Jekk jogħġbok iddeskrivi l-problema jew is-suġġeriment tiegħek...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Ibgħat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ikkanċella</translation>
    </message>
    <message>
        <source>The issue page</source>
        <translation>Il-paġna tal-issue</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Avviż</translation>
    </message>
    <message>
        <source>The description is too long to travel in the page&apos;s address. It has been copied to the clipboard: paste it into the issue page.</source>
        <translation>Id-deskrizzjoni hija twila wisq biex tgħaddi fl-indirizz tal-paġna. Ġiet ikkopjata fil-clipboard: waħħalha fil-paġna tal-issue.</translation>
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
        <translation>Il-formula fiha &quot;$&quot; mingħajr backslash qablu, li jtemm il-formula kmieni wisq f&apos;Markdown. Ikteb \$ għal sinjal tad-dollaru.
Tuża l-formula kif inhi?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation>Fajl</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editja</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formattjar</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabella</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Għażliet</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Żum</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Għajnuna</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Vara tal-għodod</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ġdid</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Tieqa Ġdida</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Iftaħ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Issejvja</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Issejvja bħala</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Ipprintja</translation>
    </message>
    <message>
        <source>Get HTML</source>
        <translation>Ikseb l-HTML</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Agħlaq</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ħassar l-aħħar azzjoni</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Erġa’ agħmel</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Ikkopja</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Aqta’</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Waħħal</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Waħħal bħala Test Sempliċi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ħassar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Agħżel Kollox</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Fittex</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ibdel</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Tipa grassa</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Korsiv</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Ingassat</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Paragrafu</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Intestatura 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Intestatura 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Intestatura 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>Intestatura 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>Intestatura 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>Intestatura 6</translation>
    </message>
    <message>
        <source>Paragraph Indent</source>
        <translation>Daħla tal-Paragrafu</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Kwotazzjoni</translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation>Lista Numerata</translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation>Lista b&apos;Balal</translation>
    </message>
    <message>
        <source>Horizontal Rule</source>
        <translation>Linja Orizzontali</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Kodiċi fil-Linja</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Naddaf</translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation>Neħħi l-Formattjar</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>Daħħal Tabella</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Blokk tal-kodiċi</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Rabta</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Neħħi r-Rabta</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immaġni</translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation>Daħħal Ringiela Fuq</translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation>Daħħal Ringiela Taħt</translation>
    </message>
    <message>
        <source>Insert Column to the Left</source>
        <translation>Daħħal Kolonna fuq ix-Xellug</translation>
    </message>
    <message>
        <source>Insert Column to the Right</source>
        <translation>Daħħal Kolonna fuq il-Lemin</translation>
    </message>
    <message>
        <source>Move Current Row Up</source>
        <translation>Ċaqlaq ir-Ringiela Attwali &apos;l Fuq</translation>
    </message>
    <message>
        <source>Move Current Row Down</source>
        <translation>Ċaqlaq ir-Ringiela Attwali &apos;l Isfel</translation>
    </message>
    <message>
        <source>Move Current Column Left</source>
        <translation>Ċaqlaq il-Kolonna Attwali lejn ix-Xellug</translation>
    </message>
    <message>
        <source>Move Current Column to the Right</source>
        <translation>Ċaqlaq il-Kolonna Attwali lejn il-Lemin</translation>
    </message>
    <message>
        <source>Align Current Column to the Left</source>
        <translation>Allinja l-Kolonna Attwali lejn ix-Xellug</translation>
    </message>
    <message>
        <source>Center Align the Current Column</source>
        <translation>Iċċentra l-Kolonna Attwali</translation>
    </message>
    <message>
        <source>Align the Current Column to the Right</source>
        <translation>Allinja l-Kolonna Attwali lejn il-Lemin</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>Ħassar ir-Ringiela Attwali</translation>
    </message>
    <message>
        <source>Delete Current Column</source>
        <translation>Ħassar il-Kolonna Attwali</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>Ħassar it-Tabella</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Issettjar</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Kopja ta&apos; Riżerva</translation>
    </message>
    <message>
        <source>Restore Default Zoom</source>
        <translation>Irrestawra ż-Żum Predefinit</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Żum &apos;il Barra</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Żum &apos;il Ġewwa</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Agħti Donazzjoni</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Rispons</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Dwarna</translation>
    </message>
    <message>
        <source>Download Portable Version</source>
        <translation>Niżżel il-Verżjoni Portabbli</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Iċċekkja għal Aġġornamenti</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>Sit Web Uffiċjali</translation>
    </message>
    <message>
        <source>Image Hosting Service</source>
        <translation>Servizz ta&apos; Hosting tal-Immaġnijiet</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titlu</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <translation>Miftuħa Reċentement</translation>
    </message>
    <message>
        <source>Find &amp; Replace</source>
        <translation>Fittex u Ibdel</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Bla Titlu</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Ċar</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Skur</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>Sema Blu</translation>
    </message>
    <message numerus="yes">
        <source>word</source>
        <translation>
            <numerusform>kelma</numerusform>
            <numerusform>kliem</numerusform>
            <numerusform>kelma</numerusform>
            <numerusform>kelma</numerusform>
        </translation>
    </message>
    <message>
        <source>Source Code Editor</source>
        <translation>Editur tal-kodiċi sors</translation>
    </message>
    <message>
        <source>Visual Editor</source>
        <translation>Editur viżiv</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigazzjoni</translation>
    </message>
    <message>
        <source>Enter keywords to search...</source>
        <translation>Daħħal kliem ewlieni biex tfittex...</translation>
    </message>
    <message>
        <source>Hide Left Sidebar</source>
        <translation>Aħbi l-Pannell tax-Xellug</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Uri l-Pannell tax-Xellug</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Agħżel Folder</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fajls</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>Browser tal-Fajls</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinit</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Skema tal-kuluri</translation>
    </message>
    <message>
        <source>Zoom Ratio %1%</source>
        <translation>Proporzjon taż-Żum %1%</translation>
    </message>
    <message>
        <source>Paste operation</source>
        <translation>Operazzjoni tat-twaħħil</translation>
    </message>
    <message>
        <source>The visual editor did not answer; the source text was kept</source>
        <translation>L-editur viżiv ma weġibx; it-test sors inżamm</translation>
    </message>
    <message>
        <source>Please click here...</source>
        <translation>Jekk jogħġbok ikklikkja hawn...</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Avviż</translation>
    </message>
    <message>
        <source>The current document has not been saved. Please save the file first before pasting images.</source>
        <translation>Id-dokument attwali għadu mhux issejvjat. Jekk jogħġbok issejvja l-fajl qabel ma twaħħal immaġnijiet.</translation>
    </message>
    <message>
        <source>The current file has not been saved. Do you want to discard changes?</source>
        <translation>Il-fajl attwali għadu mhux issejvjat. Trid tarmi l-bidliet?</translation>
    </message>
    <message>
        <source>Cannot start a new window.</source>
        <translation>Ma tistax tinfetaħ tieqa ġdida.</translation>
    </message>
    <message>
        <source>Open the Markdown file</source>
        <translation>Iftaħ il-fajl Markdown</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Il-fajl %1 ma jistax jinfetaħ: %2</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</source>
        <translation>Il-fajl %1 mhuwiex test UTF-8. Infetaħ bħala test ISO 8859-1 (Latin-1); qabel ma jiġi ssejvjat tiġi mistoqsi jekk jistax jiġi kkonvertit għal UTF-8.</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the editor, so nothing was saved. Please try again.</source>
        <translation>It-test tad-dokument ma setax jinqara mill-editur, għalhekk ma ġie ssejvjat xejn. Jekk jogħġbok erġa&apos; pprova.</translation>
    </message>
    <message>
        <source>Save Markdown File</source>
        <translation>Issejvja Fajl Markdown</translation>
    </message>
    <message>
        <source>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</source>
        <translation>Il-fajl ma kienx test UTF-8 meta nfetaħ. L-issejvjar jiktbu bħala UTF-8, u dan ibiddel il-bytes tal-karattri mhux ASCII tiegħu. Tissejvjah bħala UTF-8?</translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation>Il-fajl %1 ma jistax jiġi ssejvjat: %2</translation>
    </message>
    <message>
        <source>Saved Successfully</source>
        <translation>Issejvjat b&apos;Suċċess</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Agħżel Direttorju</translation>
    </message>
    <message>
        <source>![Image ALT](%1)</source>
        <translation>![Test alternattiv tal-immaġni](%1)</translation>
    </message>
    <message>
        <source>Update Prompt</source>
        <translation>Avviż ta&apos; Aġġornament</translation>
    </message>
    <message>
        <source>You are currently using the latest version. No update required.</source>
        <translation>Qed tuża l-aħħar verżjoni. M&apos;hemmx bżonn ta&apos; aġġornament.</translation>
    </message>
    <message>
        <source>Upgrade Prompt</source>
        <translation>Avviż ta&apos; Titjib</translation>
    </message>
    <message>
        <source>A new version has been detected</source>
        <translation>Instabet verżjoni ġdida</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>Il-kopja ta&apos; riżerva ma rnexxietx: %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Il-Kopja ta&apos; Riżerva Rnexxiet</translation>
    </message>
    <message>
        <source>Backup Deleted</source>
        <translation>Il-Kopja ta&apos; Riżerva Tħassret</translation>
    </message>
    <message>
        <source>an untitled document</source>
        <translation>dokument bla titlu</translation>
    </message>
    <message>
        <source>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</source>
        <translation>Vellora ma ngħalaqx b&apos;mod normali. Tirrestawra l-bidliet mhux issejvjati f&apos;%1, li ġew salvati f&apos;kopja ta&apos; riżerva fi %2?</translation>
    </message>
    <message numerus="yes">
        <source>%n more backup(s) left the same way can be restored from Options &gt; Backup.</source>
        <translation>
            <numerusform>%n kopja oħra ta&apos; riżerva li tħalliet bl-istess mod tista&apos; tiġi rrestawrata minn Għażliet &gt; Kopja ta&apos; Riżerva.</numerusform>
            <numerusform>%n kopji oħra ta&apos; riżerva li tħallew bl-istess mod jistgħu jiġu rrestawrati minn Għażliet &gt; Kopja ta&apos; Riżerva.</numerusform>
            <numerusform>%n-il kopja oħra ta&apos; riżerva li tħallew bl-istess mod jistgħu jiġu rrestawrati minn Għażliet &gt; Kopja ta&apos; Riżerva.</numerusform>
            <numerusform>%n kopja oħra ta&apos; riżerva li tħallew bl-istess mod jistgħu jiġu rrestawrati minn Għażliet &gt; Kopja ta&apos; Riżerva.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the backup of the document you are editing.</source>
        <translation>Din hija l-kopja ta&apos; riżerva tad-dokument li qed teditja.</translation>
    </message>
    <message>
        <source>%1 is not a Vellora backup.</source>
        <translation>%1 mhix kopja ta&apos; riżerva ta&apos; Vellora.</translation>
    </message>
    <message>
        <source>This backup belongs to a Vellora window that is still open.</source>
        <translation>Din il-kopja ta&apos; riżerva tappartjeni lil tieqa ta&apos; Vellora li għadha miftuħa.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ibdel</translation>
    </message>
    <message>
        <source>Export HTML File</source>
        <translation>Esporta Fajl HTML</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>Fajl HTML (*.html)</translation>
    </message>
    <message>
        <source>Export Word File</source>
        <translation>Esporta Fajl Word</translation>
    </message>
    <message>
        <source>Word File (*.doc)</source>
        <translation>Fajl Word (*.doc)</translation>
    </message>
    <message>
        <source>Export PDF File</source>
        <translation>Esporta Fajl PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>Fajl PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print Successful</source>
        <translation>L-Ipprintjar Irnexxa</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>L-Ipprintjar Ma Rnexxiex</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the visual editor. Please try again.</source>
        <translation>It-test tad-dokument ma setax jinqara mill-editur viżiv. Jekk jogħġbok erġa&apos; pprova.</translation>
    </message>
    <message>
        <source>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</source>
        <translation>Il-fajl %1 ma jidhirx li hu test: fih bytes NUL u l-ebda marka tal-ordni tal-bytes UTF-16 jew UTF-32. Ma nfetaħx, biex l-issejvjar ma jkunx jista&apos; jeqirdu.</translation>
    </message>
    <message>
        <source>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</source>
        <translation>Il-fajl %1 fih karattri NUL (bytes żero), li l-editur ma jistax iżomm. Kull wieħed jintwera bħala l-karattru ta&apos; sostituzzjoni %2 (U+FFFD), u l-issejvjar jikteb dak il-karattru minflok.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Żid</translation>
    </message>
    <message>
        <source>Set Up Table</source>
        <translation>Issettja t-Tabella</translation>
    </message>
    <message>
        <source>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</source>
        <translation>Il-verżjoni %1 hija disponibbli.
Din il-kopja ta&apos; Vellora ġiet installata fis-sistema: aġġornaha bil-package manager jew bl-installer li użajt. Tiftaħ il-paġna tat-tniżżil?</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Esporta għal Excel</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here. Saving replaces those changes with the text in this window. Save anyway?</source>
        <translation>Il-fajl %1 inbidel minn programm ieħor minn meta nfetaħ jew ġie ssejvjat hawn. Jekk tissejvja, dawk il-bidliet jiġu sostitwiti bit-test f’din it-tieqa. Tissejvja xorta waħda?</translation>
    </message>
    <message>
        <source>The visual editor stopped and was reloaded; your latest changes in it may be missing.</source>
        <translation>L-editur viżiv waqaf u reġa’ ttella’; l-aħħar bidliet tiegħek fih jistgħu jkunu neqsin.</translation>
    </message>
</context>
<context>
    <name>PdfExportJob</name>
    <message>
        <source>The page could not be printed to PDF.</source>
        <translation>Il-paġna ma setgħetx tiġi pprintjata f&apos;PDF.</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>Żball mhux magħruf</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Yes</source>
        <translation>Iva</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Le</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The image host list could not be written.</source>
        <translation>Il-lista tal-hosts tal-immaġnijiet ma setgħetx tinkiteb.</translation>
    </message>
</context>
<context>
    <name>SetImageWindow</name>
    <message>
        <source>Set Image</source>
        <translation>Issettja l-Immaġni</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Agħżel</translation>
    </message>
    <message>
        <source>Link: (supports local paths or network URLs)</source>
        <translation>Rabta: (tappoġġja mogħdijiet lokali jew URLs tan-netwerk)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ikkanċella</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Agħżel Immaġni</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</source>
        <translation>Immaġnijiet (*.jpg *.jpeg *.bmp *.png *.gif);;Il-Fajls Kollha (*.*)</translation>
    </message>
    <message>
        <source>Invalid Image Path</source>
        <translation>Mogħdija tal-Immaġni Invalida</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Set Up Table</source>
        <translation>Issettja t-Tabella</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Ringieli</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolonni</translation>
    </message>
</context>
<context>
    <name>UniversalImageUploader</name>
    <message>
        <source>Failed to open file.</source>
        <translation>Il-fajl ma setax jinfetaħ.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Żball tan-netwerk: %1</translation>
    </message>
    <message>
        <source>Response is not a valid JSON object.</source>
        <translation>It-tweġiba mhix oġġett JSON validu.</translation>
    </message>
    <message>
        <source>Failed to parse image URL from JSON.</source>
        <translation>L-URL tal-immaġni ma setax jinqara mill-JSON.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No update site is configured for this copy of Vellora, so it cannot check for updates.</source>
        <translation>L-ebda sit ta&apos; aġġornament mhu kkonfigurat għal din il-kopja ta&apos; Vellora, għalhekk ma tistax tiċċekkja għal aġġornamenti.</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site %1 is not an https address.</source>
        <translation>L-iċċekkjar għal aġġornamenti ma setax jitlesta: is-sit ta&apos; aġġornament %1 mhuwiex indirizz https.</translation>
    </message>
    <message>
        <source>The update check could not be completed: %1</source>
        <translation>L-iċċekkjar għal aġġornamenti ma setax jitlesta: %1</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site sent no version.</source>
        <translation>L-iċċekkjar għal aġġornamenti ma setax jitlesta: is-sit ta&apos; aġġornament ma bagħat l-ebda verżjoni.</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbookWriter</name>
    <message>
        <source>The workbook could not be created.</source>
        <translation>Il-workbook ma setax jinħoloq.</translation>
    </message>
    <message>
        <source>The workbook was saved already.</source>
        <translation>Il-workbook diġà ġie ssejvjat.</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Us</source>
        <translation>Dwarna</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>is an easily accessible Markdown editing tool. Users can use it to write documents and it also supports exporting to PDF and other features.</source>
        <translation>hija għodda faċli biex teditja Markdown. L-utenti jistgħu jużawha biex jiktbu dokumenti u tappoġġja wkoll l-esportazzjoni għal PDF u karatteristiċi oħra.</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>verżjoni %1</translation>
    </message>
</context>
</TS>
