<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="is" sourcelanguage="en">
<context>
    <name>BackupFolder</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>ekki er hægt að búa til möppuna %1</translation>
    </message>
    <message>
        <source>cannot restrict the folder %1 to its owner</source>
        <translation>ekki er hægt að takmarka möppuna %1 við eiganda hennar</translation>
    </message>
</context>
<context>
    <name>BackupManage</name>
    <message>
        <source>Backup Management</source>
        <translation>Umsjón öryggisafrita</translation>
    </message>
    <message>
        <source>Backups older than 30 days that no open window uses are removed when Vellora starts.</source>
        <translation>Öryggisafrit sem eru eldri en 30 daga og enginn opinn gluggi notar eru fjarlægð þegar Vellora ræsist.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Forskoðun</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eyða</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Endurheimta</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Heiti</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Búið til</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Skilaboð</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?</source>
        <translation>Ertu viss um að þú viljir eyða þessu öryggisafriti?</translation>
    </message>
</context>
<context>
    <name>BakPreview</name>
    <message>
        <source>Backup Preview</source>
        <translation>Forskoðun öryggisafrits</translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Code Block Style</source>
        <translation>Stíll kóðablokka</translation>
    </message>
    <message>
        <source>Please see CodeMirror theme demo</source>
        <translation>Sjá sýnishorn af þemum CodeMirror</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Almennt</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Útlit</translation>
    </message>
    <message>
        <source>Visual Editor Theme</source>
        <translation>Þema myndræna ritilsins</translation>
    </message>
    <message>
        <source>Code Block Theme</source>
        <translation>Þema kóðablokka</translation>
    </message>
    <message>
        <source>Editor Theme Settings</source>
        <translation>Þemastillingar ritils</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Stillingar</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>ekki JSON-hlutur</translation>
    </message>
    <message>
        <source>the target file already exists</source>
        <translation>markskráin er þegar til</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>Tilvitnunarblokk</translation>
    </message>
    <message>
        <source>Bold Color</source>
        <translation>Litur feitletrunar</translation>
    </message>
    <message>
        <source>Code Block Color</source>
        <translation>Litur kóðablokka</translation>
    </message>
    <message>
        <source>Editor Background</source>
        <translation>Bakgrunnur ritils</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>Litur fyrirsagna</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>Lárétt lína</translation>
    </message>
    <message>
        <source>Image Color</source>
        <translation>Litur mynda</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Kóði í línu</translation>
    </message>
    <message>
        <source>Italic Color</source>
        <translation>Litur skáletrunar</translation>
    </message>
    <message>
        <source>Keyword Color</source>
        <translation>Litur lykilorða</translation>
    </message>
    <message>
        <source>Line Number Bg</source>
        <translation>Bakgrunnur línunúmera</translation>
    </message>
    <message>
        <source>Line Number Color</source>
        <translation>Litur línunúmera</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Litur tengla</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>Litur lista</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Yfirstrikað</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Litur taflna</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Litur texta</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; has changes that are not saved.</source>
        <translation>Þemað „%1“ hefur breytingar sem ekki hafa verið vistaðar.</translation>
    </message>
    <message>
        <source>Save them before another theme is shown?</source>
        <translation>Viltu vista þær áður en annað þema er sýnt?</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Ekki er hægt að lesa skrána.</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Veldu lit</translation>
    </message>
    <message>
        <source>The theme file &quot;%1&quot; could not be read:
%2

Replace it with the settings shown here?</source>
        <translation>Ekki tókst að lesa þemaskrána „%1“:
%2

Viltu skipta henni út fyrir stillingarnar sem sýndar eru hér?</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Vistun mistókst!</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Vistað!</translation>
    </message>
    <message>
        <source>Copy Theme</source>
        <translation>Afrita þema</translation>
    </message>
    <message>
        <source>New theme name:</source>
        <translation>Heiti nýs þema:</translation>
    </message>
    <message>
        <source>Please enter a plain file name: no folders, no &quot;..&quot;, none of the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>Sláðu inn einfalt skráarheiti: engar möppur, ekkert &quot;..&quot;, og ekkert af táknunum / \ : * ? &quot; &lt; &gt; |.</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>Heitið er þegar til!</translation>
    </message>
    <message>
        <source>Copy failed!</source>
        <translation>Afritun mistókst!</translation>
    </message>
    <message>
        <source>Copied successfully!</source>
        <translation>Afritað!</translation>
    </message>
    <message>
        <source>Delete this theme?</source>
        <translation>Eyða þessu þema?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>Eyðing mistókst!</translation>
    </message>
    <message>
        <source>Source Editor Theme Settings</source>
        <translation>Þemastillingar frumkóðaritils</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>Núverandi þema:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Afrita</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eyða</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>Vista þema</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Leturgerð</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Leturstærð</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Tungumál</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>Valkostir við ræsingu</translation>
    </message>
    <message>
        <source>Automatic Backup</source>
        <translation>Sjálfvirk öryggisafritun</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Sýna vinstri hliðarstiku</translation>
    </message>
    <message>
        <source>Image Copy Method</source>
        <translation>Aðferð við afritun mynda</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Aðdráttur</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Skráatenging</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Sjálfgefið kerfisins</translation>
    </message>
    <message>
        <source>Your system language is not supported, English will be used.</source>
        <translation>Tungumál kerfisins er ekki stutt, enska verður notuð.</translation>
    </message>
    <message>
        <source>Create a blank document</source>
        <translation>Búa til autt skjal</translation>
    </message>
    <message>
        <source>Open the most recently closed document</source>
        <translation>Opna skjalið sem síðast var lokað</translation>
    </message>
    <message>
        <source>Keep Image Path</source>
        <translation>Halda slóð myndar</translation>
    </message>
    <message>
        <source>Copy the image to the ./${filename}.assets Folder</source>
        <translation>Afrita myndina í möppuna ./${filename}.assets</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Ábending</translation>
    </message>
    <message>
        <source>Association failed: may require administrator privileges.</source>
        <translation>Tenging mistókst: gæti þurft stjórnandaréttindi.</translation>
    </message>
    <message>
        <source>Successfully associated with .md files!</source>
        <translation>Tenging við .md-skrár tókst!</translation>
    </message>
    <message>
        <source>Successfully removed .md file association.</source>
        <translation>Tenging .md-skráa var fjarlægð.</translation>
    </message>
    <message>
        <source>Failed to remove association.</source>
        <translation>Ekki tókst að fjarlægja tenginguna.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Virkja</translation>
    </message>
    <message>
        <source>Associate with .md Files</source>
        <translation>Tengja við .md-skrár</translation>
    </message>
    <message>
        <source>Reference images relative to the document</source>
        <translation>Vísa í myndir miðað við skjalið</translation>
    </message>
    <message>
        <source>Theme Modification Tutorial</source>
        <translation>Leiðbeiningar um breytingar á þema</translation>
    </message>
    <message>
        <source>1. Click the &quot;Open Theme Folder&quot; button below to open the theme directory.</source>
        <translation>1. Smelltu á hnappinn „Opna þemamöppu“ hér fyrir neðan til að opna þemamöppuna.</translation>
    </message>
    <message>
        <source>2. Find the .css file of your current theme and open it with Notepad.</source>
        <translation>2. Finndu .css-skrá núverandi þema og opnaðu hana með Notepad.</translation>
    </message>
    <message>
        <source>3. Find or add this style:</source>
        <translation>3. Finndu eða bættu við þessum stíl:</translation>
    </message>
    <message>
        <source>16px = font size</source>
        <translation>16px = leturstærð</translation>
    </message>
    <message>
        <source>Microsoft YaHei = font family</source>
        <translation>Microsoft YaHei = leturgerð</translation>
    </message>
    <message>
        <source>If you need help, please send us feedback!</source>
        <translation>Ef þú þarft aðstoð skaltu endilega senda okkur ábendingu!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Loka</translation>
    </message>
    <message>
        <source>How to customize visual editor theme styles</source>
        <translation>Hvernig á að sérsníða stíla í þema myndræna ritilsins</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>Opna þemamöppu</translation>
    </message>
</context>
<context>
    <name>ExcelHelper</name>
    <message>
        <source>Export Failed</source>
        <translation>Útflutningur mistókst</translation>
    </message>
    <message>
        <source>The HTML content is empty.</source>
        <translation>HTML-efnið er tómt.</translation>
    </message>
    <message>
        <source>Failed to parse HTML content.</source>
        <translation>Ekki tókst að þátta HTML-efnið.</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Vista Excel</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Excel-skrár (*.xlsx)</translation>
    </message>
    <message>
        <source>Cell %1 of row %2 could not be written.</source>
        <translation>Ekki tókst að skrifa reit %1 í röð %2.</translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation>Útflutningur tókst</translation>
    </message>
    <message>
        <source>File saved successfully to:
%1</source>
        <translation>Skráin var vistuð í:
%1</translation>
    </message>
    <message>
        <source>Could not save the file. Please check permissions.</source>
        <translation>Ekki tókst að vista skrána. Athugaðu heimildir.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</source>
        <translation>notkun: Vellora --export html|doc|pdf SKRÁ.md ÚTTAK [--no-toc]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>ekki er hægt að lesa %1: %2</translation>
    </message>
    <message>
        <source>export to %1 failed: %2</source>
        <translation>útflutningur í %1 mistókst: %2</translation>
    </message>
</context>
<context>
    <name>ExportDocument</name>
    <message>
        <source>The editor page cannot be read.</source>
        <translation>Ekki er hægt að lesa síðu ritilsins.</translation>
    </message>
    <message>
        <source>The editor page did not load.</source>
        <translation>Síða ritilsins hlóðst ekki.</translation>
    </message>
    <message>
        <source>The editor page did not start.</source>
        <translation>Síða ritilsins ræstist ekki.</translation>
    </message>
    <message>
        <source>The editor page was closed.</source>
        <translation>Síðu ritilsins var lokað.</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Export Option</source>
        <translation>Valkostur útflutnings</translation>
    </message>
    <message>
        <source>Do you want to generate a fixed table of contents sidebar with heading navigation?</source>
        <translation>Viltu búa til fasta hliðarstiku með efnisyfirliti og flakki milli fyrirsagna?</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Skilaboð</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Útflutningur tókst</translation>
    </message>
    <message>
        <source>Export failed: %1
%2</source>
        <translation>Útflutningur mistókst: %1
%2</translation>
    </message>
</context>
<context>
    <name>FeedbackChooser</name>
    <message>
        <source>Feedback</source>
        <translation>Endurgjöf</translation>
    </message>
    <message>
        <source>Email Feedback</source>
        <translation>Endurgjöf með tölvupósti</translation>
    </message>
    <message>
        <source>GitHub Feedback</source>
        <translation>Endurgjöf á GitHub</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Loka</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>File Association</source>
        <translation>Skráatenging</translation>
    </message>
    <message>
        <source>Do you want to set this application as the default program for opening .md files?
If you select No, you can change it in the settings menu later.</source>
        <translation>Viltu gera þetta forrit að sjálfgefnu forriti til að opna .md-skrár?
Ef þú velur Nei geturðu breytt þessu síðar í stillingunum.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Viðvörun</translation>
    </message>
    <message>
        <source>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</source>
        <translation>Ekki tókst að stilla sjálfgefna tengingu: gæti þurft stjórnandaréttindi, eða kerfisregla hindraði aðgerðina.</translation>
    </message>
</context>
<context>
    <name>FindReplacePanel</name>
    <message>
        <source>Find:</source>
        <translation>Finna:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Skipta út fyrir:</translation>
    </message>
    <message>
        <source>keyword...</source>
        <translation>leitarorð...</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Finna fyrra</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Finna næsta</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Gera greinarmun á há- og lágstöfum</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Skipta út</translation>
    </message>
    <message>
        <source>Replace &amp;&amp; Find</source>
        <translation>Skipta út &amp;&amp; finna</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Skipta út öllu</translation>
    </message>
    <message>
        <source>No matching text found!</source>
        <translation>Enginn samsvarandi texti fannst!</translation>
    </message>
    <message>
        <source>Please enter text to find!</source>
        <translation>Sláðu inn texta til að leita að!</translation>
    </message>
    <message>
        <source>No matching text to replace!</source>
        <translation>Enginn samsvarandi texti til að skipta út!</translation>
    </message>
    <message>
        <source>Replaced %1 occurrences!</source>
        <translation>%1 tilvikum var skipt út!</translation>
    </message>
</context>
<context>
    <name>GetHtmlDialog</name>
    <message>
        <source>HTML Source</source>
        <translation>HTML-frumkóði</translation>
    </message>
    <message>
        <source>Copy All HTML</source>
        <translation>Afrita allt HTML</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Afritað!</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help page</source>
        <translation>Hjálparsíðan</translation>
    </message>
    <message>
        <source>The donation page</source>
        <translation>Framlagasíðan</translation>
    </message>
    <message>
        <source>The product page</source>
        <translation>Vörusíðan</translation>
    </message>
    <message>
        <source>The home page</source>
        <translation>Heimasíðan</translation>
    </message>
    <message>
        <source>The feedback e-mail address</source>
        <translation>Netfang fyrir endurgjöf</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Skilaboð</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>Skjáborðið gat ekki opnað %1.</translation>
    </message>
    <message>
        <source>%1 is not configured. Set %2 in %3.</source>
        <translation>%1 er ekki stillt. Stilltu %2 í %3.</translation>
    </message>
    <message>
        <source>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</source>
        <translation>%1 í stillingunni %2 (%3) er ekki vistfang sem Vellora opnar: aðeins https-síður og netföng eru opnuð.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vellora Help</source>
        <translation>Hjálp fyrir Vellora</translation>
    </message>
</context>
<context>
    <name>HtmlExportJob</name>
    <message>
        <source>The visual editor did not hand over the document.</source>
        <translation>Myndræni ritillinn afhenti ekki skjalið.</translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation>Stilla tengil</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texti:</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Tengill:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Staðfesta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hætta við</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Ógild vefslóð</translation>
    </message>
</context>
<context>
    <name>ImageHostEditDialog</name>
    <message>
        <source>Image Host Configuration</source>
        <translation>Stillingar myndhýsingar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Heiti</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>Slóð fyrir upphleðslu</translation>
    </message>
    <message>
        <source>Request Method</source>
        <translation>Beiðniaðferð</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Skráarreitur</translation>
    </message>
    <message>
        <source>JSON URL Path</source>
        <translation>JSON-slóð að vefslóð</translation>
    </message>
    <message>
        <source>Request Headers</source>
        <translation>Hausar beiðni</translation>
    </message>
    <message>
        <source>Form Parameters</source>
        <translation>Færibreytur eyðublaðs</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Í lagi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hætta við</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Lykill</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Gildi</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Bæta við</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eyða</translation>
    </message>
</context>
<context>
    <name>ImageHostManagerWidget</name>
    <message>
        <source>Image Host Manager</source>
        <translation>Umsjón myndhýsinga</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Bæta við</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Breyta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eyða</translation>
    </message>
    <message>
        <source>Test Upload</source>
        <translation>Prófa upphleðslu</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Heiti</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>Slóð fyrir upphleðslu</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Skráarreitur</translation>
    </message>
    <message>
        <source>JSON Path</source>
        <translation>JSON-slóð</translation>
    </message>
    <message>
        <source>Secret Store</source>
        <translation>Leyndarmálageymsla</translation>
    </message>
    <message>
        <source>The header and form values of the image hosts could not be read from the desktop&apos;s secret store.</source>
        <translation>Ekki tókst að lesa gildi hausa og eyðublaða myndhýsinganna úr leyndarmálageymslu skjáborðsins.</translation>
    </message>
    <message>
        <source>The header and form values could not be kept in the desktop&apos;s secret store, so they were not saved. They are only kept until this window closes.</source>
        <translation>Ekki tókst að geyma gildi hausa og eyðublaða í leyndarmálageymslu skjáborðsins, svo þau voru ekki vistuð. Þau eru aðeins geymd þar til þessum glugga er lokað.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Staðfesta</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Ertu viss um að þú viljir eyða?</translation>
    </message>
    <message>
        <source>Please select an image host first.</source>
        <translation>Veldu fyrst myndhýsingu.</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>Myndir (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Upphleðsla tókst</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Upphleðsla mistókst</translation>
    </message>
</context>
<context>
    <name>IssueForm</name>
    <message>
        <source>Submit GitHub Issue</source>
        <translation>Senda inn mál á GitHub</translation>
    </message>
    <message>
        <source>Please enter feedback title...</source>
        <translation>Sláðu inn titil endurgjafar...</translation>
    </message>
    <message>
        <source>Please describe your problem or suggestion...</source>
        <translation>Lýstu vandamálinu eða tillögunni...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Senda</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hætta við</translation>
    </message>
    <message>
        <source>The issue page</source>
        <translation>Málasíðan</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Skilaboð</translation>
    </message>
    <message>
        <source>The description is too long to travel in the page&apos;s address. It has been copied to the clipboard: paste it into the issue page.</source>
        <translation>Lýsingin er of löng til að komast fyrir í vistfangi síðunnar. Hún hefur verið afrituð á klippispjaldið: límdu hana inn á málasíðuna.</translation>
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
        <translation>Formúlan inniheldur „$“ án bakstriks á undan, sem endar formúluna of snemma í Markdown. Skrifaðu \$ fyrir dollaramerki.
Nota formúluna eins og hún er?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation>Skrá</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Flytja út</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Breyta</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Snið</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tafla</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Valkostir</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Aðdráttur</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjálp</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Verkfærastika</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nýtt</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Nýr gluggi</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Opna</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Vista sem</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Prenta</translation>
    </message>
    <message>
        <source>Get HTML</source>
        <translation>Sækja HTML</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Loka</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Afturkalla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Endurgera</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Afrita</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klippa</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Líma</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Líma sem hreinan texta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eyða</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Velja allt</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Finna</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Skipta út</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Feitletrað</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Skáletrað</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Yfirstrikað</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Málsgrein</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Fyrirsögn 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Fyrirsögn 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Fyrirsögn 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>Fyrirsögn 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>Fyrirsögn 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>Fyrirsögn 6</translation>
    </message>
    <message>
        <source>Paragraph Indent</source>
        <translation>Inndráttur málsgreinar</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Tilvitnun</translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation>Númeraður listi</translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation>Punktalisti</translation>
    </message>
    <message>
        <source>Horizontal Rule</source>
        <translation>Lárétt lína</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Kóði í línu</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Hreinsa</translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation>Hreinsa snið</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>Setja inn töflu</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Kóðablokk</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Tengill</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Fjarlægja tengil</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Mynd</translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation>Setja inn röð fyrir ofan</translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation>Setja inn röð fyrir neðan</translation>
    </message>
    <message>
        <source>Insert Column to the Left</source>
        <translation>Setja inn dálk til vinstri</translation>
    </message>
    <message>
        <source>Insert Column to the Right</source>
        <translation>Setja inn dálk til hægri</translation>
    </message>
    <message>
        <source>Move Current Row Up</source>
        <translation>Færa núverandi röð upp</translation>
    </message>
    <message>
        <source>Move Current Row Down</source>
        <translation>Færa núverandi röð niður</translation>
    </message>
    <message>
        <source>Move Current Column Left</source>
        <translation>Færa núverandi dálk til vinstri</translation>
    </message>
    <message>
        <source>Move Current Column to the Right</source>
        <translation>Færa núverandi dálk til hægri</translation>
    </message>
    <message>
        <source>Align Current Column to the Left</source>
        <translation>Vinstrijafna núverandi dálk</translation>
    </message>
    <message>
        <source>Center Align the Current Column</source>
        <translation>Miðjujafna núverandi dálk</translation>
    </message>
    <message>
        <source>Align the Current Column to the Right</source>
        <translation>Hægrijafna núverandi dálk</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>Eyða núverandi röð</translation>
    </message>
    <message>
        <source>Delete Current Column</source>
        <translation>Eyða núverandi dálki</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>Eyða töflu</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Stillingar</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Öryggisafrit</translation>
    </message>
    <message>
        <source>Restore Default Zoom</source>
        <translation>Endurstilla sjálfgefinn aðdrátt</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Minnka aðdrátt</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Auka aðdrátt</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Styrkja</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Endurgjöf</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Um okkur</translation>
    </message>
    <message>
        <source>Download Portable Version</source>
        <translation>Sækja ferðaútgáfu</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Leita að uppfærslum</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>Opinbert vefsvæði</translation>
    </message>
    <message>
        <source>Image Hosting Service</source>
        <translation>Myndhýsingarþjónusta</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titill</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <translation>Nýlega opnað</translation>
    </message>
    <message>
        <source>Find &amp; Replace</source>
        <translation>Finna og skipta út</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Ónefnt</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Þema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Ljóst</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dökkt</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>Himinblátt</translation>
    </message>
    <message numerus="yes">
        <source>word</source>
        <translation>
            <numerusform>orð</numerusform>
            <numerusform>orð</numerusform>
        </translation>
    </message>
    <message>
        <source>Source Code Editor</source>
        <translation>Frumkóðaritill</translation>
    </message>
    <message>
        <source>Visual Editor</source>
        <translation>Myndrænn ritill</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Flakk</translation>
    </message>
    <message>
        <source>Enter keywords to search...</source>
        <translation>Sláðu inn leitarorð...</translation>
    </message>
    <message>
        <source>Hide Left Sidebar</source>
        <translation>Fela vinstri hliðarstiku</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Sýna vinstri hliðarstiku</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Veldu möppu</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Skrár</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>Skráavafri</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Sjálfgefið</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Litastef</translation>
    </message>
    <message>
        <source>Zoom Ratio %1%</source>
        <translation>Aðdráttur %1%</translation>
    </message>
    <message>
        <source>Paste operation</source>
        <translation>Líming</translation>
    </message>
    <message>
        <source>The visual editor did not answer; the source text was kept</source>
        <translation>Myndræni ritillinn svaraði ekki; frumtextanum var haldið</translation>
    </message>
    <message>
        <source>Please click here...</source>
        <translation>Smelltu hér...</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Skilaboð</translation>
    </message>
    <message>
        <source>The current document has not been saved. Please save the file first before pasting images.</source>
        <translation>Núverandi skjal hefur ekki verið vistað. Vistaðu skrána áður en þú límir inn myndir.</translation>
    </message>
    <message>
        <source>The current file has not been saved. Do you want to discard changes?</source>
        <translation>Núverandi skrá hefur ekki verið vistuð. Viltu henda breytingunum?</translation>
    </message>
    <message>
        <source>Cannot start a new window.</source>
        <translation>Ekki er hægt að opna nýjan glugga.</translation>
    </message>
    <message>
        <source>Open the Markdown file</source>
        <translation>Opna Markdown-skrána</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Ekki er hægt að opna skrána %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</source>
        <translation>Skráin %1 er ekki UTF-8-texti. Hún hefur verið opnuð sem ISO 8859-1-texti (Latin-1); áður en hún er vistuð verður þú spurð(ur) hvort umbreyta megi henni í UTF-8.</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the editor, so nothing was saved. Please try again.</source>
        <translation>Ekki tókst að lesa texta skjalsins úr ritlinum, svo ekkert var vistað. Reyndu aftur.</translation>
    </message>
    <message>
        <source>Save Markdown File</source>
        <translation>Vista Markdown-skrá</translation>
    </message>
    <message>
        <source>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</source>
        <translation>Skráin var ekki UTF-8-texti þegar hún var opnuð. Vistun skrifar hana sem UTF-8, sem breytir bætum stafa hennar utan ASCII. Vista hana sem UTF-8?</translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation>Ekki er hægt að vista skrána %1: %2</translation>
    </message>
    <message>
        <source>Saved Successfully</source>
        <translation>Vistun tókst</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Veldu skráasafn</translation>
    </message>
    <message>
        <source>![Image ALT](%1)</source>
        <translation>![Alt-texti myndar](%1)</translation>
    </message>
    <message>
        <source>Update Prompt</source>
        <translation>Uppfærsla</translation>
    </message>
    <message>
        <source>You are currently using the latest version. No update required.</source>
        <translation>Þú ert þegar með nýjustu útgáfuna. Engin uppfærsla nauðsynleg.</translation>
    </message>
    <message>
        <source>Upgrade Prompt</source>
        <translation>Uppfærsla í boði</translation>
    </message>
    <message>
        <source>A new version has been detected</source>
        <translation>Ný útgáfa hefur fundist</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>Öryggisafritun mistókst: %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Öryggisafritun tókst</translation>
    </message>
    <message>
        <source>Backup Deleted</source>
        <translation>Öryggisafriti eytt</translation>
    </message>
    <message>
        <source>an untitled document</source>
        <translation>ónefnt skjal</translation>
    </message>
    <message>
        <source>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</source>
        <translation>Vellora lokaðist ekki eðlilega. Endurheimta óvistaðar breytingar á %1, afritaðar %2?</translation>
    </message>
    <message numerus="yes">
        <source>%n more backup(s) left the same way can be restored from Options &gt; Backup.</source>
        <translation>
            <numerusform>%n öryggisafrit til viðbótar sem varð eftir á sama hátt má endurheimta úr Valkostir &gt; Öryggisafrit.</numerusform>
            <numerusform>%n öryggisafrit til viðbótar sem urðu eftir á sama hátt má endurheimta úr Valkostir &gt; Öryggisafrit.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the backup of the document you are editing.</source>
        <translation>Þetta er öryggisafrit skjalsins sem þú ert að breyta.</translation>
    </message>
    <message>
        <source>%1 is not a Vellora backup.</source>
        <translation>%1 er ekki öryggisafrit frá Vellora.</translation>
    </message>
    <message>
        <source>This backup belongs to a Vellora window that is still open.</source>
        <translation>Þetta öryggisafrit tilheyrir Vellora-glugga sem er enn opinn.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Breyta</translation>
    </message>
    <message>
        <source>Export HTML File</source>
        <translation>Flytja út HTML-skrá</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML-skrá (*.html)</translation>
    </message>
    <message>
        <source>Export Word File</source>
        <translation>Flytja út Word-skrá</translation>
    </message>
    <message>
        <source>Word File (*.doc)</source>
        <translation>Word-skrá (*.doc)</translation>
    </message>
    <message>
        <source>Export PDF File</source>
        <translation>Flytja út PDF-skrá</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF-skrá (*.pdf)</translation>
    </message>
    <message>
        <source>Print Successful</source>
        <translation>Prentun tókst</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Prentun mistókst</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the visual editor. Please try again.</source>
        <translation>Ekki tókst að lesa texta skjalsins úr myndræna ritlinum. Reyndu aftur.</translation>
    </message>
    <message>
        <source>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</source>
        <translation>Skráin %1 lítur ekki út fyrir að vera texti: hún inniheldur NUL-bæti og ekkert bætaraðarmerki fyrir UTF-16 eða UTF-32. Hún hefur ekki verið opnuð, svo vistun geti ekki eyðilagt hana.</translation>
    </message>
    <message>
        <source>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</source>
        <translation>Skráin %1 inniheldur NUL-stafi (núllbæti), sem ritillinn getur ekki haldið. Hver þeirra er sýndur sem staðgöngustafurinn %2 (U+FFFD), og vistun skrifar þann staf í hans stað.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Bæta við</translation>
    </message>
    <message>
        <source>Set Up Table</source>
        <translation>Setja upp töflu</translation>
    </message>
    <message>
        <source>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</source>
        <translation>Útgáfa %1 er í boði.
Þetta eintak af Vellora var sett upp á kerfinu: uppfærðu það með pakkastjóranum eða uppsetningarforritinu sem þú notaðir. Opna niðurhalssíðuna?</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Flytja út í Excel</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here. Saving replaces those changes with the text in this window. Save anyway?</source>
        <translation>Annað forrit hefur breytt skránni %1 síðan hún var opnuð eða vistuð hér. Ef þú vistar koma textinn í þessum glugga í stað þeirra breytinga. Vista samt?</translation>
    </message>
    <message>
        <source>The visual editor stopped and was reloaded; your latest changes in it may be missing.</source>
        <translation>Myndræni ritillinn stöðvaðist og var hlaðinn aftur; nýjustu breytingarnar þínar í honum gætu vantað.</translation>
    </message>
</context>
<context>
    <name>PdfExportJob</name>
    <message>
        <source>The page could not be printed to PDF.</source>
        <translation>Ekki tókst að prenta síðuna í PDF.</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>Óþekkt villa</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Yes</source>
        <translation>Já</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nei</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Í lagi</translation>
    </message>
    <message>
        <source>The image host list could not be written.</source>
        <translation>Ekki tókst að skrifa lista myndhýsinga.</translation>
    </message>
</context>
<context>
    <name>SetImageWindow</name>
    <message>
        <source>Set Image</source>
        <translation>Stilla mynd</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Velja</translation>
    </message>
    <message>
        <source>Link: (supports local paths or network URLs)</source>
        <translation>Tengill: (styður staðbundnar slóðir eða vefslóðir)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Í lagi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hætta við</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Veldu mynd</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</source>
        <translation>Myndir (*.jpg *.jpeg *.bmp *.png *.gif);;Allar skrár (*.*)</translation>
    </message>
    <message>
        <source>Invalid Image Path</source>
        <translation>Ógild slóð myndar</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Set Up Table</source>
        <translation>Setja upp töflu</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Raðir</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Dálkar</translation>
    </message>
</context>
<context>
    <name>UniversalImageUploader</name>
    <message>
        <source>Failed to open file.</source>
        <translation>Ekki tókst að opna skrána.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Netvilla: %1</translation>
    </message>
    <message>
        <source>Response is not a valid JSON object.</source>
        <translation>Svarið er ekki gildur JSON-hlutur.</translation>
    </message>
    <message>
        <source>Failed to parse image URL from JSON.</source>
        <translation>Ekki tókst að lesa vefslóð myndarinnar úr JSON.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No update site is configured for this copy of Vellora, so it cannot check for updates.</source>
        <translation>Ekkert uppfærsluvefsvæði er stillt fyrir þetta eintak af Vellora, svo það getur ekki leitað að uppfærslum.</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site %1 is not an https address.</source>
        <translation>Ekki tókst að ljúka leit að uppfærslum: uppfærsluvefsvæðið %1 er ekki https-vistfang.</translation>
    </message>
    <message>
        <source>The update check could not be completed: %1</source>
        <translation>Ekki tókst að ljúka leit að uppfærslum: %1</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site sent no version.</source>
        <translation>Ekki tókst að ljúka leit að uppfærslum: uppfærsluvefsvæðið sendi enga útgáfu.</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbookWriter</name>
    <message>
        <source>The workbook could not be created.</source>
        <translation>Ekki tókst að búa til vinnubókina.</translation>
    </message>
    <message>
        <source>The workbook was saved already.</source>
        <translation>Vinnubókin hefur þegar verið vistuð.</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Us</source>
        <translation>Um okkur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Í lagi</translation>
    </message>
    <message>
        <source>is an easily accessible Markdown editing tool. Users can use it to write documents and it also supports exporting to PDF and other features.</source>
        <translation>er aðgengilegt verkfæri til að skrifa Markdown. Notendur geta skrifað skjöl með því og það styður einnig útflutning í PDF og fleiri eiginleika.</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>útgáfa %1</translation>
    </message>
</context>
</TS>
