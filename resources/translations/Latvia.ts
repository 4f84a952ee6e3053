<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv" sourcelanguage="en">
<context>
    <name>BackupFolder</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>nevar izveidot mapi %1</translation>
    </message>
    <message>
        <source>cannot restrict the folder %1 to its owner</source>
        <translation>mapes %1 piekļuvi nevar ierobežot tikai tās īpašniekam</translation>
    </message>
</context>
<context>
    <name>BackupManage</name>
    <message>
        <source>Backup Management</source>
        <translation>Rezerves kopiju pārvaldība</translation>
    </message>
    <message>
        <source>Backups older than 30 days that no open window uses are removed when Vellora starts.</source>
        <translation>Rezerves kopijas, kas vecākas par 30 dienām un kuras neizmanto neviens atvērts logs, tiek noņemtas, kad Vellora tiek palaista.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Priekšskatījums</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Atjaunot</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nosaukums</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Izveides laiks</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Paziņojums</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?</source>
        <translation>Vai tiešām vēlaties dzēst šo rezerves kopiju?</translation>
    </message>
</context>
<context>
    <name>BakPreview</name>
    <message>
        <source>Backup Preview</source>
        <translation>Rezerves kopijas priekšskatījums</translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Code Block Style</source>
        <translation>Koda bloka stils</translation>
    </message>
    <message>
        <source>Please see CodeMirror theme demo</source>
        <translation>Skatiet CodeMirror dizainu demonstrāciju</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Vispārīgi</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Izskats</translation>
    </message>
    <message>
        <source>Visual Editor Theme</source>
        <translation>Vizuālā redaktora dizains</translation>
    </message>
    <message>
        <source>Code Block Theme</source>
        <translation>Koda bloka dizains</translation>
    </message>
    <message>
        <source>Editor Theme Settings</source>
        <translation>Redaktora dizaina iestatījumi</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Iestatījumi</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>nav JSON objekts</translation>
    </message>
    <message>
        <source>the target file already exists</source>
        <translation>mērķa fails jau pastāv</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>Citāts</translation>
    </message>
    <message>
        <source>Bold Color</source>
        <translation>Treknraksta krāsa</translation>
    </message>
    <message>
        <source>Code Block Color</source>
        <translation>Koda bloka krāsa</translation>
    </message>
    <message>
        <source>Editor Background</source>
        <translation>Redaktora fons</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>Virsrakstu krāsa</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>Horizontāla līnija</translation>
    </message>
    <message>
        <source>Image Color</source>
        <translation>Attēlu krāsa</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Iekļautais kods</translation>
    </message>
    <message>
        <source>Italic Color</source>
        <translation>Slīpraksta krāsa</translation>
    </message>
    <message>
        <source>Keyword Color</source>
        <translation>Atslēgvārdu krāsa</translation>
    </message>
    <message>
        <source>Line Number Bg</source>
        <translation>Rindu numuru fons</translation>
    </message>
    <message>
        <source>Line Number Color</source>
        <translation>Rindu numuru krāsa</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Saišu krāsa</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>Sarakstu krāsa</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Pārsvītrots</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Tabulu krāsa</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Teksta krāsa</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; has changes that are not saved.</source>
        <translation>Dizainā “%1” ir nesaglabātas izmaiņas.</translation>
    </message>
    <message>
        <source>Save them before another theme is shown?</source>
        <translation>Vai saglabāt tās, pirms tiek parādīts cits dizains?</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Failu nevar nolasīt.</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Izvēlēties krāsu</translation>
    </message>
    <message>
        <source>The theme file &quot;%1&quot; could not be read:
%2

Replace it with the settings shown here?</source>
        <translation>Dizaina failu “%1” nevarēja nolasīt:
%2

Vai aizstāt to ar šeit redzamajiem iestatījumiem?</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Saglabāšana neizdevās!</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Saglabāts!</translation>
    </message>
    <message>
        <source>Copy Theme</source>
        <translation>Kopēt dizainu</translation>
    </message>
    <message>
        <source>New theme name:</source>
        <translation>Jaunā dizaina nosaukums:</translation>
    </message>
    <message>
        <source>Please enter a plain file name: no folders, no &quot;..&quot;, none of the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>Ievadiet vienkāršu faila nosaukumu: bez mapēm, bez “..” un bez rakstzīmēm / \ : * ? &quot; &lt; &gt; |.</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>Šāds nosaukums jau pastāv!</translation>
    </message>
    <message>
        <source>Copy failed!</source>
        <translation>Kopēšana neizdevās!</translation>
    </message>
    <message>
        <source>Copied successfully!</source>
        <translation>Veiksmīgi nokopēts!</translation>
    </message>
    <message>
        <source>Delete this theme?</source>
        <translation>Vai dzēst šo dizainu?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>Dzēšana neizdevās!</translation>
    </message>
    <message>
        <source>Source Editor Theme Settings</source>
        <translation>Pirmkoda redaktora dizaina iestatījumi</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>Pašreizējais dizains:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopēt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>Saglabāt dizainu</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Fontu saime</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Fonta lielums</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Valoda</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>Startēšanas opcijas</translation>
    </message>
    <message>
        <source>Automatic Backup</source>
        <translation>Automātiska rezerves kopēšana</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Rādīt kreiso sānjoslu</translation>
    </message>
    <message>
        <source>Image Copy Method</source>
        <translation>Attēlu kopēšanas veids</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Tālummaiņa</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Failu saistīšana</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Sistēmas noklusējums</translation>
    </message>
    <message>
        <source>Your system language is not supported, English will be used.</source>
        <translation>Jūsu sistēmas valoda netiek atbalstīta, tiks izmantota angļu valoda.</translation>
    </message>
    <message>
        <source>Create a blank document</source>
        <translation>Izveidot tukšu dokumentu</translation>
    </message>
    <message>
        <source>Open the most recently closed document</source>
        <translation>Atvērt pēdējo aizvērto dokumentu</translation>
    </message>
    <message>
        <source>Keep Image Path</source>
        <translation>Saglabāt attēla ceļu</translation>
    </message>
    <message>
        <source>Copy the image to the ./${filename}.assets Folder</source>
        <translation>Kopēt attēlu mapē ./${filename}.assets</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Padoms</translation>
    </message>
    <message>
        <source>Association failed: may require administrator privileges.</source>
        <translation>Saistīšana neizdevās: var būt nepieciešamas administratora tiesības.</translation>
    </message>
    <message>
        <source>Successfully associated with .md files!</source>
        <translation>Veiksmīgi saistīts ar .md failiem!</translation>
    </message>
    <message>
        <source>Successfully removed .md file association.</source>
        <translation>Saistījums ar .md failiem veiksmīgi noņemts.</translation>
    </message>
    <message>
        <source>Failed to remove association.</source>
        <translation>Neizdevās noņemt saistījumu.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Iespējot</translation>
    </message>
    <message>
        <source>Associate with .md Files</source>
        <translation>Saistīt ar .md failiem</translation>
    </message>
    <message>
        <source>Reference images relative to the document</source>
        <translation>Atsaukties uz attēliem relatīvi pret dokumentu</translation>
    </message>
    <message>
        <source>Theme Modification Tutorial</source>
        <translation>Dizaina pielāgošanas pamācība</translation>
    </message>
    <message>
        <source>1. Click the &quot;Open Theme Folder&quot; button below to open the theme directory.</source>
        <translation>1. Noklikšķiniet uz pogas “Atvērt dizainu mapi” zemāk, lai atvērtu dizainu direktoriju.</translation>
    </message>
    <message>
        <source>2. Find the .css file of your current theme and open it with Notepad.</source>
        <translation>2. Atrodiet pašreizējā dizaina .css failu un atveriet to ar Notepad.</translation>
    </message>
    <message>
        <source>3. Find or add this style:</source>
        <translation>3. Atrodiet vai pievienojiet šo stilu:</translation>
    </message>
    <message>
        <source>16px = font size</source>
        <translation>16px = fonta lielums</translation>
    </message>
    <message>
        <source>Microsoft YaHei = font family</source>
        <translation>Microsoft YaHei = fontu saime</translation>
    </message>
    <message>
        <source>If you need help, please send us feedback!</source>
        <translation>Ja jums nepieciešama palīdzība, lūdzu, nosūtiet mums atsauksmi!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Aizvērt</translation>
    </message>
    <message>
        <source>How to customize visual editor theme styles</source>
        <translation>Kā pielāgot vizuālā redaktora dizaina stilus</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>Atvērt dizainu mapi</translation>
    </message>
</context>
<context>
    <name>ExcelHelper</name>
    <message>
        <source>Export Failed</source>
        <translation>Eksportēšana neizdevās</translation>
    </message>
    <message>
        <source>The HTML content is empty.</source>
        <translation>HTML saturs ir tukšs.</translation>
    </message>
    <message>
        <source>Failed to parse HTML content.</source>
        <translation>Neizdevās parsēt HTML saturu.</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Saglabāt Excel failu</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Excel faili (*.xlsx)</translation>
    </message>
    <message>
        <source>Cell %1 of row %2 could not be written.</source>
        <translation>Rindas %2 šūnu %1 nevarēja ierakstīt.</translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation>Eksportēšana izdevās</translation>
    </message>
    <message>
        <source>File saved successfully to:
%1</source>
        <translation>Fails veiksmīgi saglabāts:
%1</translation>
    </message>
    <message>
        <source>Could not save the file. Please check permissions.</source>
        <translation>Failu nevarēja saglabāt. Lūdzu, pārbaudiet atļaujas.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</source>
        <translation>lietojums: Vellora --export html|doc|pdf FAILS.md IZVADE [--no-toc]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>nevar nolasīt %1: %2</translation>
    </message>
    <message>
        <source>export to %1 failed: %2</source>
        <translation>eksportēšana uz %1 neizdevās: %2</translation>
    </message>
</context>
<context>
    <name>ExportDocument</name>
    <message>
        <source>The editor page cannot be read.</source>
        <translation>Redaktora lapu nevar nolasīt.</translation>
    </message>
    <message>
        <source>The editor page did not load.</source>
        <translation>Redaktora lapa netika ielādēta.</translation>
    </message>
    <message>
        <source>The editor page did not start.</source>
        <translation>Redaktora lapa netika palaista.</translation>
    </message>
    <message>
        <source>The editor page was closed.</source>
        <translation>Redaktora lapa tika aizvērta.</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Export Option</source>
        <translation>Eksportēšanas opcija</translation>
    </message>
    <message>
        <source>Do you want to generate a fixed table of contents sidebar with heading navigation?</source>
        <translation>Vai izveidot fiksētu satura rādītāja sānjoslu ar navigāciju pa virsrakstiem?</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Paziņojums</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Eksportēšana veiksmīga</translation>
    </message>
    <message>
        <source>Export failed: %1
%2</source>
        <translation>Eksportēšana neizdevās: %1
%2</translation>
    </message>
</context>
<context>
    <name>FeedbackChooser</name>
    <message>
        <source>Feedback</source>
        <translation>Atsauksmes</translation>
    </message>
    <message>
        <source>Email Feedback</source>
        <translation>Atsauksme pa e-pastu</translation>
    </message>
    <message>
        <source>GitHub Feedback</source>
        <translation>Atsauksme GitHub vietnē</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Aizvērt</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>File Association</source>
        <translation>Failu saistīšana</translation>
    </message>
    <message>
        <source>Do you want to set this application as the default program for opening .md files?
If you select No, you can change it in the settings menu later.</source>
        <translation>Vai iestatīt šo lietotni kā noklusējuma programmu .md failu atvēršanai?
Ja izvēlēsieties “Nē”, to vēlāk varēsiet mainīt iestatījumu izvēlnē.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Brīdinājums</translation>
    </message>
    <message>
        <source>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</source>
        <translation>Neizdevās iestatīt noklusējuma saistījumu: var būt nepieciešamas administratora tiesības, vai arī darbību bloķēja sistēmas politika.</translation>
    </message>
</context>
<context>
    <name>FindReplacePanel</name>
    <message>
        <source>Find:</source>
        <translation>Meklēt:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Aizstāt ar:</translation>
    </message>
    <message>
        <source>keyword...</source>
        <translation>atslēgvārds...</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Meklēt iepriekšējo</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Meklēt nākamo</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Reģistrjutīgs</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Aizstāt</translation>
    </message>
    <message>
        <source>Replace &amp;&amp; Find</source>
        <translation>Aizstāt un meklēt</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Aizstāt visu</translation>
    </message>
    <message>
        <source>No matching text found!</source>
        <translation>Atbilstošs teksts netika atrasts!</translation>
    </message>
    <message>
        <source>Please enter text to find!</source>
        <translation>Lūdzu, ievadiet meklējamo tekstu!</translation>
    </message>
    <message>
        <source>No matching text to replace!</source>
        <translation>Nav atbilstoša teksta, ko aizstāt!</translation>
    </message>
    <message>
        <source>Replaced %1 occurrences!</source>
        <translation>Aizstāto gadījumu skaits: %1!</translation>
    </message>
</context>
<context>
    <name>GetHtmlDialog</name>
    <message>
        <source>HTML Source</source>
        <translation>HTML pirmkods</translation>
    </message>
    <message>
        <source>Copy All HTML</source>
        <translation>Kopēt visu HTML</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Nokopēts!</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help page</source>
        <translation>Palīdzības lapa</translation>
    </message>
    <message>
        <source>The donation page</source>
        <translation>Ziedojumu lapa</translation>
    </message>
    <message>
        <source>The product page</source>
        <translation>Produkta lapa</translation>
    </message>
    <message>
        <source>The home page</source>
        <translation>Sākumlapa</translation>
    </message>
    <message>
        <source>The feedback e-mail address</source>
        <translation>Atsauksmju e-pasta adrese</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Paziņojums</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>Sistēma nevarēja atvērt %1.</translation>
    </message>
    <message>
        <source>%1 is not configured. Set %2 in %3.</source>
        <translation>%1: nav konfigurēts. Iestatiet %2 failā %3.</translation>
    </message>
    <message>
        <source>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</source>
        <translation>%1 iestatījumā %2 (%3) nav adrese, ko Vellora atver: tiek atvērtas tikai https lapas un e-pasta adreses.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vellora Help</source>
        <translation>Vellora palīdzība</translation>
    </message>
</context>
<context>
    <name>HtmlExportJob</name>
    <message>
        <source>The visual editor did not hand over the document.</source>
        <translation>Vizuālais redaktors nenodeva dokumentu.</translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation>Iestatīt hipersaiti</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Teksts:</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Saite:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Apstiprināt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Nederīgs URL</translation>
    </message>
</context>
<context>
    <name>ImageHostEditDialog</name>
    <message>
        <source>Image Host Configuration</source>
        <translation>Attēlu mitināšanas konfigurācija</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nosaukums</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>Augšupielādes URL</translation>
    </message>
    <message>
        <source>Request Method</source>
        <translation>Pieprasījuma metode</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Faila lauks</translation>
    </message>
    <message>
        <source>JSON URL Path</source>
        <translation>JSON URL ceļš</translation>
    </message>
    <message>
        <source>Request Headers</source>
        <translation>Pieprasījuma galvenes</translation>
    </message>
    <message>
        <source>Form Parameters</source>
        <translation>Veidlapas parametri</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Atslēga</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Vērtība</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pievienot</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
</context>
<context>
    <name>ImageHostManagerWidget</name>
    <message>
        <source>Image Host Manager</source>
        <translation>Attēlu mitināšanas pārvaldnieks</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pievienot</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediģēt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>Test Upload</source>
        <translation>Testa augšupielāde</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nosaukums</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>Augšupielādes URL</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Faila lauks</translation>
    </message>
    <message>
        <source>JSON Path</source>
        <translation>JSON ceļš</translation>
    </message>
    <message>
        <source>Secret Store</source>
        <translation>Noslēpumu krātuve</translation>
    </message>
    <message>
        <source>The header and form values of the image hosts could not be read from the desktop&apos;s secret store.</source>
        <translation>Attēlu mitināšanas pakalpojumu galveņu un veidlapu vērtības nevarēja nolasīt no sistēmas noslēpumu krātuves.</translation>
    </message>
    <message>
        <source>The header and form values could not be kept in the desktop&apos;s secret store, so they were not saved. They are only kept until this window closes.</source>
        <translation>Galveņu un veidlapu vērtības nevarēja saglabāt sistēmas noslēpumu krātuvē, tāpēc tās netika saglabātas. Tās tiek glabātas tikai līdz šī loga aizvēršanai.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Apstiprināt</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Vai tiešām vēlaties dzēst?</translation>
    </message>
    <message>
        <source>Please select an image host first.</source>
        <translation>Lūdzu, vispirms izvēlieties attēlu mitināšanas pakalpojumu.</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>Attēli (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Augšupielāde izdevās</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Augšupielāde neizdevās</translation>
    </message>
</context>
<context>
    <name>IssueForm</name>
    <message>
        <source>Submit GitHub Issue</source>
        <translation>Iesniegt GitHub pieteikumu</translation>
    </message>
    <message>
        <source>Please enter feedback title...</source>
        <translation>Lūdzu, ievadiet atsauksmes virsrakstu...</translation>
    </message>
    <message>
        <source>Please describe your problem or suggestion...</source>
        <translation>Lūdzu, aprakstiet savu problēmu vai ieteikumu...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Iesniegt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>The issue page</source>
        <translation>Pieteikuma lapa</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Paziņojums</translation>
    </message>
    <message>
        <source>The description is too long to travel in the page&apos;s address. It has been copied to the clipboard: paste it into the issue page.</source>
        <translation>Apraksts ir pārāk garš, lai to nodotu lapas adresē. Tas ir nokopēts starpliktuvē: ielīmējiet to pieteikuma lapā.</translation>
    </message>
</context>
<context>
    <name>LaTeXEditorDialog</name>
    <message>
        <source>LaTeX</source>
        <translation>LaTeX formula</translation>
    </message>
    <message>
        <source>The formula contains a &quot;$&quot; without a backslash before it, which ends the formula early in Markdown. Write \$ for a dollar sign.
Use the formula as it is?</source>
        <translation>Formulā ir “$” bez atpakaļvērstās slīpsvītras pirms tā, un Markdown to uztver kā formulas priekšlaicīgas beigas. Dolāra zīmei rakstiet \$.
Vai izmantot formulu, kāda tā ir?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation>Fails</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportēt</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediģēt</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formāts</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabula</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcijas</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Tālummaiņa</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Palīdzība</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Rīkjosla</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Jauns</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Jauns logs</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Atvērt</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Saglabāt</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Saglabāt kā</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukāt</translation>
    </message>
    <message>
        <source>Get HTML</source>
        <translation>Iegūt HTML</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Aizvērt</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Atsaukt</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Atcelt atsaukšanu</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopēt</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Izgriezt</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Ielīmēt</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Ielīmēt kā vienkāršu tekstu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Atlasīt visu</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Meklēt</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Aizstāt</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Treknraksts</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Slīpraksts</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Pārsvītrots</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Rindkopa</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Virsraksts 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Virsraksts 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Virsraksts 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>Virsraksts 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>Virsraksts 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>Virsraksts 6</translation>
    </message>
    <message>
        <source>Paragraph Indent</source>
        <translation>Rindkopas atkāpe</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Citāts</translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation>Numurēts saraksts</translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation>Aizzīmju saraksts</translation>
    </message>
    <message>
        <source>Horizontal Rule</source>
        <translation>Horizontāla līnija</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Iekļautais kods</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Notīrīt formātu</translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation>Notīrīt formatējumu</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>Ievietot tabulu</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Koda bloks</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Saite</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Noņemt saiti</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Attēls</translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation>Ievietot rindu virs</translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation>Ievietot rindu zem</translation>
    </message>
    <message>
        <source>Insert Column to the Left</source>
        <translation>Ievietot kolonnu pa kreisi</translation>
    </message>
    <message>
        <source>Insert Column to the Right</source>
        <translation>Ievietot kolonnu pa labi</translation>
    </message>
    <message>
        <source>Move Current Row Up</source>
        <translation>Pārvietot pašreizējo rindu uz augšu</translation>
    </message>
    <message>
        <source>Move Current Row Down</source>
        <translation>Pārvietot pašreizējo rindu uz leju</translation>
    </message>
    <message>
        <source>Move Current Column Left</source>
        <translation>Pārvietot pašreizējo kolonnu pa kreisi</translation>
    </message>
    <message>
        <source>Move Current Column to the Right</source>
        <translation>Pārvietot pašreizējo kolonnu pa labi</translation>
    </message>
    <message>
        <source>Align Current Column to the Left</source>
        <translation>Līdzināt pašreizējo kolonnu pa kreisi</translation>
    </message>
    <message>
        <source>Center Align the Current Column</source>
        <translation>Centrēt pašreizējo kolonnu</translation>
    </message>
    <message>
        <source>Align the Current Column to the Right</source>
        <translation>Līdzināt pašreizējo kolonnu pa labi</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>Dzēst pašreizējo rindu</translation>
    </message>
    <message>
        <source>Delete Current Column</source>
        <translation>Dzēst pašreizējo kolonnu</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>Dzēst tabulu</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Iestatījumi</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Rezerves kopija</translation>
    </message>
    <message>
        <source>Restore Default Zoom</source>
        <translation>Atjaunot noklusējuma tālummaiņu</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Tālināt</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Tuvināt</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Ziedot</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Atsauksmes</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Par mums</translation>
    </message>
    <message>
        <source>Download Portable Version</source>
        <translation>Lejupielādēt pārnēsājamo versiju</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Pārbaudīt atjauninājumus</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>Oficiālā vietne</translation>
    </message>
    <message>
        <source>Image Hosting Service</source>
        <translation>Attēlu mitināšanas pakalpojums</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Virsraksts</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <translation>Nesen atvērtie</translation>
    </message>
    <message>
        <source>Find &amp; Replace</source>
        <translation>Meklēt un aizstāt</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Bez nosaukuma</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Dizains</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Gaišs</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tumšs</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>Zilas debesis</translation>
    </message>
    <message numerus="yes">
        <source>word</source>
        <translation>
            <numerusform>vārds</numerusform>
            <numerusform>vārdi</numerusform>
            <numerusform>vārdu</numerusform>
        </translation>
    </message>
    <message>
        <source>Source Code Editor</source>
        <translation>Pirmkoda redaktors</translation>
    </message>
    <message>
        <source>Visual Editor</source>
        <translation>Vizuālais redaktors</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigācija</translation>
    </message>
    <message>
        <source>Enter keywords to search...</source>
        <translation>Ievadiet meklējamos atslēgvārdus...</translation>
    </message>
    <message>
        <source>Hide Left Sidebar</source>
        <translation>Paslēpt kreiso sānjoslu</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Rādīt kreiso sānjoslu</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Izvēlēties mapi</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Faili</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>Failu pārlūks</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Noklusējums</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Krāsu shēma</translation>
    </message>
    <message>
        <source>Zoom Ratio %1%</source>
        <translation>Tālummaiņa %1%</translation>
    </message>
    <message>
        <source>Paste operation</source>
        <translation>Ielīmēšana</translation>
    </message>
    <message>
        <source>The visual editor did not answer; the source text was kept</source>
        <translation>Vizuālais redaktors neatbildēja; pirmteksts saglabāts nemainīts</translation>
    </message>
    <message>
        <source>Please click here...</source>
        <translation>Lūdzu, noklikšķiniet šeit...</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Paziņojums</translation>
    </message>
    <message>
        <source>The current document has not been saved. Please save the file first before pasting images.</source>
        <translation>Pašreizējais dokuments nav saglabāts. Pirms attēlu ielīmēšanas, lūdzu, saglabājiet failu.</translation>
    </message>
    <message>
        <source>The current file has not been saved. Do you want to discard changes?</source>
        <translation>Pašreizējais fails nav saglabāts. Vai atmest izmaiņas?</translation>
    </message>
    <message>
        <source>Cannot start a new window.</source>
        <translation>Nevar atvērt jaunu logu.</translation>
    </message>
    <message>
        <source>Open the Markdown file</source>
        <translation>Atvērt Markdown failu</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Nevar atvērt failu %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</source>
        <translation>Fails %1 nav UTF-8 teksts. Tas ir atvērts kā ISO 8859-1 (Latin-1) teksts; pirms saglabāšanas jums jautās, vai to drīkst pārvērst UTF-8 kodējumā.</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the editor, so nothing was saved. Please try again.</source>
        <translation>Dokumenta tekstu nevarēja nolasīt no redaktora, tāpēc nekas netika saglabāts. Lūdzu, mēģiniet vēlreiz.</translation>
    </message>
    <message>
        <source>Save Markdown File</source>
        <translation>Saglabāt Markdown failu</translation>
    </message>
    <message>
        <source>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</source>
        <translation>Atvēršanas brīdī fails nebija UTF-8 teksts. Saglabājot tas tiks ierakstīts UTF-8 kodējumā, kas mainīs tā ne-ASCII rakstzīmju baitus. Vai saglabāt to UTF-8 kodējumā?</translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation>Nevar saglabāt failu %1: %2</translation>
    </message>
    <message>
        <source>Saved Successfully</source>
        <translation>Veiksmīgi saglabāts</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Izvēlēties direktoriju</translation>
    </message>
    <message>
        <source>![Image ALT](%1)</source>
        <translation>![Attēla apraksts](%1)</translation>
    </message>
    <message>
        <source>Update Prompt</source>
        <translation>Atjauninājuma paziņojums</translation>
    </message>
    <message>
        <source>You are currently using the latest version. No update required.</source>
        <translation>Jūs izmantojat jaunāko versiju. Atjaunināšana nav nepieciešama.</translation>
    </message>
    <message>
        <source>Upgrade Prompt</source>
        <translation>Jaunināšanas paziņojums</translation>
    </message>
    <message>
        <source>A new version has been detected</source>
        <translation>Ir pieejama jauna versija</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>Rezerves kopēšana neizdevās: %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Rezerves kopija izveidota</translation>
    </message>
    <message>
        <source>Backup Deleted</source>
        <translation>Rezerves kopija izdzēsta</translation>
    </message>
    <message>
        <source>an untitled document</source>
        <translation>dokuments bez nosaukuma</translation>
    </message>
    <message>
        <source>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</source>
        <translation>Vellora netika aizvērta pareizi. Vai atjaunot nesaglabātās izmaiņas failā %1 no rezerves kopijas, kas izveidota %2?</translation>
    </message>
    <message numerus="yes">
        <source>%n more backup(s) left the same way can be restored from Options &gt; Backup.</source>
        <translation>
            <numerusform>Vēl %n rezerves kopiju, kas palikusi tādā pašā veidā, var atjaunot sadaļā Opcijas &gt; Rezerves kopija.</numerusform>
            <numerusform>Vēl %n rezerves kopijas, kas palikušas tādā pašā veidā, var atjaunot sadaļā Opcijas &gt; Rezerves kopija.</numerusform>
            <numerusform>Vēl %n rezerves kopiju, kas palikušas tādā pašā veidā, var atjaunot sadaļā Opcijas &gt; Rezerves kopija.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the backup of the document you are editing.</source>
        <translation>Šī ir rediģējamā dokumenta rezerves kopija.</translation>
    </message>
    <message>
        <source>%1 is not a Vellora backup.</source>
        <translation>%1 nav Vellora rezerves kopija.</translation>
    </message>
    <message>
        <source>This backup belongs to a Vellora window that is still open.</source>
        <translation>Šī rezerves kopija pieder Vellora logam, kas joprojām ir atvērts.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Mainīt</translation>
    </message>
    <message>
        <source>Export HTML File</source>
        <translation>Eksportēt HTML failu</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML fails (*.html)</translation>
    </message>
    <message>
        <source>Export Word File</source>
        <translation>Eksportēt Word failu</translation>
    </message>
    <message>
        <source>Word File (*.doc)</source>
        <translation>Word fails (*.doc)</translation>
    </message>
    <message>
        <source>Export PDF File</source>
        <translation>Eksportēt PDF failu</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF fails (*.pdf)</translation>
    </message>
    <message>
        <source>Print Successful</source>
        <translation>Drukāšana izdevās</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Drukāšana neizdevās</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the visual editor. Please try again.</source>
        <translation>Dokumenta tekstu nevarēja nolasīt no vizuālā redaktora. Lūdzu, mēģiniet vēlreiz.</translation>
    </message>
    <message>
        <source>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</source>
        <translation>Fails %1 neizskatās pēc teksta: tajā ir NUL baiti un nav UTF-16 vai UTF-32 baitu secības zīmes. Tas netika atvērts, lai saglabāšana to nesabojātu.</translation>
    </message>
    <message>
        <source>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</source>
        <translation>Failā %1 ir NUL rakstzīmes (nulles baiti), kuras redaktors nevar saglabāt. Katra no tām tiek rādīta kā aizstājējrakstzīme %2 (U+FFFD), un saglabājot tās vietā tiek ierakstīta šī rakstzīme.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pievienot</translation>
    </message>
    <message>
        <source>Set Up Table</source>
        <translation>Iestatīt tabulu</translation>
    </message>
    <message>
        <source>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</source>
        <translation>Ir pieejama versija %1.
Šī Vellora kopija ir instalēta sistēmā: atjauniniet to ar pakotņu pārvaldnieku vai instalētāju, ko izmantojāt. Vai atvērt lejupielādes lapu?</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Eksportēt uz Excel</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here. Saving replaces those changes with the text in this window. Save anyway?</source>
        <translation>Kopš faila %1 atvēršanas vai saglabāšanas šeit to ir mainījusi cita programma. Saglabājot šīs izmaiņas tiks aizstātas ar šī loga tekstu. Vai tomēr saglabāt?</translation>
    </message>
    <message>
        <source>The visual editor stopped and was reloaded; your latest changes in it may be missing.</source>
        <translation>Vizuālais redaktors apstājās un tika ielādēts no jauna; jūsu pēdējās izmaiņas tajā var trūkt.</translation>
    </message>
</context>
<context>
    <name>PdfExportJob</name>
    <message>
        <source>The page could not be printed to PDF.</source>
        <translation>Lapu nevarēja izdrukāt PDF formātā.</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>Nezināma kļūda</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Yes</source>
        <translation>Jā</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nē</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>The image host list could not be written.</source>
        <translation>Attēlu mitināšanas pakalpojumu sarakstu nevarēja ierakstīt.</translation>
    </message>
</context>
<context>
    <name>SetImageWindow</name>
    <message>
        <source>Set Image</source>
        <translation>Iestatīt attēlu</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Izvēlēties</translation>
    </message>
    <message>
        <source>Link: (supports local paths or network URLs)</source>
        <translation>Saite: (atbalsta lokālus ceļus vai tīkla URL)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Izvēlēties attēlu</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</source>
        <translation>Attēli (*.jpg *.jpeg *.bmp *.png *.gif);;Visi faili (*.*)</translation>
    </message>
    <message>
        <source>Invalid Image Path</source>
        <translation>Nederīgs attēla ceļš</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Set Up Table</source>
        <translation>Iestatīt tabulu</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rindas</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolonnas</translation>
    </message>
</context>
<context>
    <name>UniversalImageUploader</name>
    <message>
        <source>Failed to open file.</source>
        <translation>Neizdevās atvērt failu.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Tīkla kļūda: %1</translation>
    </message>
    <message>
        <source>Response is not a valid JSON object.</source>
        <translation>Atbilde nav derīgs JSON objekts.</translation>
    </message>
    <message>
        <source>Failed to parse image URL from JSON.</source>
        <translation>Neizdevās iegūt attēla URL no JSON.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No update site is configured for this copy of Vellora, so it cannot check for updates.</source>
        <translation>Šai Vellora kopijai nav konfigurēta atjauninājumu vietne, tāpēc tā nevar pārbaudīt atjauninājumus.</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site %1 is not an https address.</source>
        <translation>Atjauninājumu pārbaudi nevarēja pabeigt: atjauninājumu vietne %1 nav https adrese.</translation>
    </message>
    <message>
        <source>The update check could not be completed: %1</source>
        <translation>Atjauninājumu pārbaudi nevarēja pabeigt: %1</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site sent no version.</source>
        <translation>Atjauninājumu pārbaudi nevarēja pabeigt: atjauninājumu vietne nenosūtīja versiju.</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbookWriter</name>
    <message>
        <source>The workbook could not be created.</source>
        <translation>Darbgrāmatu nevarēja izveidot.</translation>
    </message>
    <message>
        <source>The workbook was saved already.</source>
        <translation>Darbgrāmata jau ir saglabāta.</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Us</source>
        <translation>Par mums</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>is an easily accessible Markdown editing tool. Users can use it to write documents and it also supports exporting to PDF and other features.</source>
        <translation>ir viegli pieejams Markdown rediģēšanas rīks. Ar to var rakstīt dokumentus, un tas atbalsta arī eksportēšanu uz PDF un citas funkcijas.</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>versija %1</translation>
    </message>
</context>
</TS>
