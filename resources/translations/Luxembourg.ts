<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lb" sourcelanguage="en">
<context>
    <name>BackupFolder</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>den Dossier %1 kann net ugeluecht ginn</translation>
    </message>
    <message>
        <source>cannot restrict the folder %1 to its owner</source>
        <translation>den Dossier %1 kann net op säi Besëtzer beschränkt ginn</translation>
    </message>
</context>
<context>
    <name>BackupManage</name>
    <message>
        <source>Backup Management</source>
        <translation>Gestioun vun de Sécherheetskopien</translation>
    </message>
    <message>
        <source>Backups older than 30 days that no open window uses are removed when Vellora starts.</source>
        <translation>Sécherheetskopien, déi méi al wéi 30 Deeg sinn an déi keng oppen Fënster benotzt, ginn ewechgeholl, wann Vellora start.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Virschau</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Läschen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restauréieren</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Numm</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Erstellungszäit</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Hiweis</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?</source>
        <translation>Sidd Dir sécher, datt Dir dës Sécherheetskopie läsche wëllt?</translation>
    </message>
</context>
<context>
    <name>BakPreview</name>
    <message>
        <source>Backup Preview</source>
        <translation>Virschau vun der Sécherheetskopie</translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Code Block Style</source>
        <translation>Stil vum Codeblock</translation>
    </message>
    <message>
        <source>Please see CodeMirror theme demo</source>
        <translation>Kuckt w.e.g. d&apos;Demo vun de CodeMirror-Designen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemeng</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>Visual Editor Theme</source>
        <translation>Design vum visuellen Editor</translation>
    </message>
    <message>
        <source>Code Block Theme</source>
        <translation>Design vum Codeblock</translation>
    </message>
    <message>
        <source>Editor Theme Settings</source>
        <translation>Designastellunge vum Editor</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Astellungen</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>keen JSON-Objet</translation>
    </message>
    <message>
        <source>the target file already exists</source>
        <translation>de Zilfichier gëtt et schonn</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>Zitat</translation>
    </message>
    <message>
        <source>Bold Color</source>
        <translation>Faarf fir Fett</translation>
    </message>
    <message>
        <source>Code Block Color</source>
        <translation>Faarf vum Codeblock</translation>
    </message>
    <message>
        <source>Editor Background</source>
        <translation>Hannergrond vum Editor</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>Faarf vun den Iwwerschrëften</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>Horizontal Linn</translation>
    </message>
    <message>
        <source>Image Color</source>
        <translation>Faarf vun de Biller</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Inline-Code</translation>
    </message>
    <message>
        <source>Italic Color</source>
        <translation>Faarf fir Kursiv</translation>
    </message>
    <message>
        <source>Keyword Color</source>
        <translation>Faarf vun de Schlësselwierder</translation>
    </message>
    <message>
        <source>Line Number Bg</source>
        <translation>Hannergrond vun den Zeilennummeren</translation>
    </message>
    <message>
        <source>Line Number Color</source>
        <translation>Faarf vun den Zeilennummeren</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Faarf vun de Linken</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>Faarf vun de Lëschten</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Duerchgestrach</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Faarf vun den Tabellen</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Textfaarf</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; has changes that are not saved.</source>
        <translation>Am Design &quot;%1&quot; sinn Ännerungen, déi net gespäichert sinn.</translation>
    </message>
    <message>
        <source>Save them before another theme is shown?</source>
        <translation>Sollen se gespäichert ginn, ier en aneren Design gewise gëtt?</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>De Fichier kann net gelies ginn.</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Faarf auswielen</translation>
    </message>
    <message>
        <source>The theme file &quot;%1&quot; could not be read:
%2

Replace it with the settings shown here?</source>
        <translation>De Designfichier &quot;%1&quot; konnt net gelies ginn:
%2

Mat den Astellungen ersetzen, déi hei gewise ginn?</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Späicheren ass feelgeschloen!</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Gespäichert!</translation>
    </message>
    <message>
        <source>Copy Theme</source>
        <translation>Design kopéieren</translation>
    </message>
    <message>
        <source>New theme name:</source>
        <translation>Numm vum neien Design:</translation>
    </message>
    <message>
        <source>Please enter a plain file name: no folders, no &quot;..&quot;, none of the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>Gitt w.e.g. en einfachen Fichiersnumm an: keng Dossieren, keen &quot;..&quot;, a keent vun den Zeechen / \ : * ? &quot; &lt; &gt; |.</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>Den Numm gëtt et schonn!</translation>
    </message>
    <message>
        <source>Copy failed!</source>
        <translation>Kopéieren ass feelgeschloen!</translation>
    </message>
    <message>
        <source>Copied successfully!</source>
        <translation>Erfollegräich kopéiert!</translation>
    </message>
    <message>
        <source>Delete this theme?</source>
        <translation>Dësen Design läschen?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>Läschen ass feelgeschloen!</translation>
    </message>
    <message>
        <source>Source Editor Theme Settings</source>
        <translation>Designastellunge vum Quelltext-Editor</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>Aktuellen Design:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopéieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Läschen</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>Design späicheren</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Schrëftfamill</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schrëftgréisst</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprooch</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>Startoptiounen</translation>
    </message>
    <message>
        <source>Automatic Backup</source>
        <translation>Automatesch Sécherheetskopie</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Lénks Säiteleescht weisen</translation>
    </message>
    <message>
        <source>Image Copy Method</source>
        <translation>Method fir Biller ze kopéieren</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Vergréisserung</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Fichiersverknëppung</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>Your system language is not supported, English will be used.</source>
        <translation>Är Systemsprooch gëtt net ënnerstëtzt, Englesch gëtt benotzt.</translation>
    </message>
    <message>
        <source>Create a blank document</source>
        <translation>En eidelt Dokument uleeën</translation>
    </message>
    <message>
        <source>Open the most recently closed document</source>
        <translation>Dat zulescht zougemaachent Dokument opmaachen</translation>
    </message>
    <message>
        <source>Keep Image Path</source>
        <translation>Bildpfad behalen</translation>
    </message>
    <message>
        <source>Copy the image to the ./${filename}.assets Folder</source>
        <translation>D&apos;Bild an den Dossier ./${filename}.assets kopéieren</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Association failed: may require administrator privileges.</source>
        <translation>Verknëppung feelgeschloen: eventuell si Administratorrechter néideg.</translation>
    </message>
    <message>
        <source>Successfully associated with .md files!</source>
        <translation>Erfollegräich mat .md-Fichiere verknëppt!</translation>
    </message>
    <message>
        <source>Successfully removed .md file association.</source>
        <translation>D&apos;Verknëppung mat .md-Fichieren ass erfollegräich ewechgeholl.</translation>
    </message>
    <message>
        <source>Failed to remove association.</source>
        <translation>D&apos;Verknëppung konnt net ewechgeholl ginn.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivéieren</translation>
    </message>
    <message>
        <source>Associate with .md Files</source>
        <translation>Mat .md-Fichiere verknëppen</translation>
    </message>
    <message>
        <source>Reference images relative to the document</source>
        <translation>Biller relativ zum Dokument referenzéieren</translation>
    </message>
    <message>
        <source>Theme Modification Tutorial</source>
        <translation>Uleedung fir Designen z&apos;änneren</translation>
    </message>
    <message>
        <source>1. Click the &quot;Open Theme Folder&quot; button below to open the theme directory.</source>
        <translation>1. Klickt ënnen op de Knäppchen &quot;Designdossier opmaachen&quot;, fir den Dossier vun den Designen opzemaachen.</translation>
    </message>
    <message>
        <source>2. Find the .css file of your current theme and open it with Notepad.</source>
        <translation>2. Sicht de .css-Fichier vun Ärem aktuellen Design a maacht en mat Notepad op.</translation>
    </message>
    <message>
        <source>3. Find or add this style:</source>
        <translation>3. Sicht dëse Stil oder setzt en derbäi:</translation>
    </message>
    <message>
        <source>16px = font size</source>
        <translation>16px = Schrëftgréisst</translation>
    </message>
    <message>
        <source>Microsoft YaHei = font family</source>
        <translation>Microsoft YaHei = Schrëftfamill</translation>
    </message>
    <message>
        <source>If you need help, please send us feedback!</source>
        <translation>Wann Dir Hëllef braucht, schéckt eis w.e.g. eng Réckmeldung!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zoumaachen</translation>
    </message>
    <message>
        <source>How to customize visual editor theme styles</source>
        <translation>Wéi een d&apos;Designstiler vum visuellen Editor upasst</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>Designdossier opmaachen</translation>
    </message>
</context>
<context>
    <name>ExcelHelper</name>
    <message>
        <source>Export Failed</source>
        <translation>Export feelgeschloen</translation>
    </message>
    <message>
        <source>The HTML content is empty.</source>
        <translation>Den HTML-Inhalt ass eidel.</translation>
    </message>
    <message>
        <source>Failed to parse HTML content.</source>
        <translation>Den HTML-Inhalt konnt net analyséiert ginn.</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Excel späicheren</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Excel-Fichieren (*.xlsx)</translation>
    </message>
    <message>
        <source>Cell %1 of row %2 could not be written.</source>
        <translation>D&apos;Zell %1 vun der Zeil %2 konnt net geschriwwe ginn.</translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation>Export erfollegräich</translation>
    </message>
    <message>
        <source>File saved successfully to:
%1</source>
        <translation>De Fichier gouf erfollegräich gespäichert ënner:
%1</translation>
    </message>
    <message>
        <source>Could not save the file. Please check permissions.</source>
        <translation>De Fichier konnt net gespäichert ginn. Kontrolléiert w.e.g. d&apos;Rechter.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</source>
        <translation>Benotzung: Vellora --export html|doc|pdf FICHIER.md ZIL [--no-toc]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann net gelies ginn: %2</translation>
    </message>
    <message>
        <source>export to %1 failed: %2</source>
        <translation>Export op %1 feelgeschloen: %2</translation>
    </message>
</context>
<context>
    <name>ExportDocument</name>
    <message>
        <source>The editor page cannot be read.</source>
        <translation>D&apos;Säit vum Editor kann net gelies ginn.</translation>
    </message>
    <message>
        <source>The editor page did not load.</source>
        <translation>D&apos;Säit vum Editor ass net gelueden.</translation>
    </message>
    <message>
        <source>The editor page did not start.</source>
        <translation>D&apos;Säit vum Editor ass net gestart.</translation>
    </message>
    <message>
        <source>The editor page was closed.</source>
        <translation>D&apos;Säit vum Editor gouf zougemaach.</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Export Option</source>
        <translation>Exportoptioun</translation>
    </message>
    <message>
        <source>Do you want to generate a fixed table of contents sidebar with heading navigation?</source>
        <translation>Wëllt Dir eng fix Säiteleescht mat Inhaltsverzeechnes an Navigatioun no Iwwerschrëfte generéieren?</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Hiweis</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Export erfollegräich</translation>
    </message>
    <message>
        <source>Export failed: %1
%2</source>
        <translation>Export feelgeschloen: %1
%2</translation>
    </message>
</context>
<context>
    <name>FeedbackChooser</name>
    <message>
        <source>Feedback</source>
        <translation>Réckmeldung</translation>
    </message>
    <message>
        <source>Email Feedback</source>
        <translation>Réckmeldung per E-Mail</translation>
    </message>
    <message>
        <source>GitHub Feedback</source>
        <translation>Réckmeldung op GitHub</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zoumaachen</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>File Association</source>
        <translation>Fichiersverknëppung</translation>
    </message>
    <message>
        <source>Do you want to set this application as the default program for opening .md files?
If you select No, you can change it in the settings menu later.</source>
        <translation>Wëllt Dir dës Applikatioun als Standardprogramm fir .md-Fichieren opzemaache festleeën?
Wann Dir Neen auswielt, kënnt Dir dat méi spéit am Astellungsmenü änneren.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</source>
        <translation>D&apos;Standardverknëppung konnt net festgeluecht ginn: eventuell si Administratorrechter néideg oder d&apos;Systemrichtlinn huet d&apos;Operatioun blockéiert.</translation>
    </message>
</context>
<context>
    <name>FindReplacePanel</name>
    <message>
        <source>Find:</source>
        <translation>Sichen:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Ersetzen duerch:</translation>
    </message>
    <message>
        <source>keyword...</source>
        <translation>Schlësselwuert...</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Virdrun sichen</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Weider sichen</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Grouss-/Klengschreiwung beuechten</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Replace &amp;&amp; Find</source>
        <translation>Ersetzen &amp;&amp; Sichen</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Alles ersetzen</translation>
    </message>
    <message>
        <source>No matching text found!</source>
        <translation>Keen passenden Text fonnt!</translation>
    </message>
    <message>
        <source>Please enter text to find!</source>
        <translation>Gitt w.e.g. en Text an, deen ze siche gëtt!</translation>
    </message>
    <message>
        <source>No matching text to replace!</source>
        <translation>Keen passenden Text fir z&apos;ersetzen!</translation>
    </message>
    <message>
        <source>Replaced %1 occurrences!</source>
        <translation>%1 Virkomme ersat!</translation>
    </message>
</context>
<context>
    <name>GetHtmlDialog</name>
    <message>
        <source>HTML Source</source>
        <translation>HTML-Quelltext</translation>
    </message>
    <message>
        <source>Copy All HTML</source>
        <translation>All den HTML kopéieren</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Kopéiert!</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help page</source>
        <translation>D&apos;Hëllefsäit</translation>
    </message>
    <message>
        <source>The donation page</source>
        <translation>D&apos;Spendesäit</translation>
    </message>
    <message>
        <source>The product page</source>
        <translation>D&apos;Produktsäit</translation>
    </message>
    <message>
        <source>The home page</source>
        <translation>D&apos;Haaptsäit</translation>
    </message>
    <message>
        <source>The feedback e-mail address</source>
        <translation>D&apos;E-Mail-Adress fir Réckmeldungen</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Hiweis</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>Den Desktop konnt %1 net opmaachen.</translation>
    </message>
    <message>
        <source>%1 is not configured. Set %2 in %3.</source>
        <translation>%1 ass net konfiguréiert. Setzt %2 an %3.</translation>
    </message>
    <message>
        <source>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</source>
        <translation>%1 an der Astellung %2 (%3) ass keng Adress, déi Vellora opmécht: nëmmen https-Säiten an E-Mail-Adresse ginn opgemaach.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vellora Help</source>
        <translation>Vellora-Hëllef</translation>
    </message>
</context>
<context>
    <name>HtmlExportJob</name>
    <message>
        <source>The visual editor did not hand over the document.</source>
        <translation>De visuellen Editor huet d&apos;Dokument net iwwerginn.</translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation>Hyperlink setzen</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Linktext:</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Linkadress:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirméieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ofbriechen</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Ongëlteg URL</translation>
    </message>
</context>
<context>
    <name>ImageHostEditDialog</name>
    <message>
        <source>Image Host Configuration</source>
        <translation>Konfiguratioun vum Bildhost</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Numm</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>Upload-URL</translation>
    </message>
    <message>
        <source>Request Method</source>
        <translation>Ufromethod</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Fichiersfeld</translation>
    </message>
    <message>
        <source>JSON URL Path</source>
        <translation>URL-Pfad am JSON</translation>
    </message>
    <message>
        <source>Request Headers</source>
        <translation>Ufro-Headeren</translation>
    </message>
    <message>
        <source>Form Parameters</source>
        <translation>Formularparameteren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ofbriechen</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Schlëssel</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wäert</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Derbäisetzen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Läschen</translation>
    </message>
</context>
<context>
    <name>ImageHostManagerWidget</name>
    <message>
        <source>Image Host Manager</source>
        <translation>Gestioun vun de Bildhosten</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Derbäisetzen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Änneren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Läschen</translation>
    </message>
    <message>
        <source>Test Upload</source>
        <translation>Test-Upload</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Numm</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>Upload-URL</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Fichiersfeld</translation>
    </message>
    <message>
        <source>JSON Path</source>
        <translation>JSON-Pfad</translation>
    </message>
    <message>
        <source>Secret Store</source>
        <translation>Geheimnisspäicher</translation>
    </message>
    <message>
        <source>The header and form values of the image hosts could not be read from the desktop&apos;s secret store.</source>
        <translation>D&apos;Header- a Formularwäerter vun de Bildhoste konnten net aus dem Geheimnisspäicher vum Desktop gelies ginn.</translation>
    </message>
    <message>
        <source>The header and form values could not be kept in the desktop&apos;s secret store, so they were not saved. They are only kept until this window closes.</source>
        <translation>D&apos;Header- a Formularwäerter konnten net am Geheimnisspäicher vum Desktop gehale ginn, dofir goufe se net gespäichert. Si bleiwen nëmme bis dës Fënster zougemaach gëtt.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirméieren</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Sidd Dir sécher, datt Dir läsche wëllt?</translation>
    </message>
    <message>
        <source>Please select an image host first.</source>
        <translation>Wielt w.e.g. fir d&apos;éischt e Bildhost aus.</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>Biller (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Upload erfollegräich</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Upload feelgeschloen</translation>
    </message>
</context>
<context>
    <name>IssueForm</name>
    <message>
        <source>Submit GitHub Issue</source>
        <translation>GitHub-Issue areechen</translation>
    </message>
    <message>
        <source>Please enter feedback title...</source>
        <translation>Gitt w.e.g. den Titel vun Ärer Réckmeldung an...</translation>
    </message>
    <message>
        <source>Please describe your problem or suggestion...</source>
        <translation>Beschreift w.e.g. Äre Problem oder Är Propositioun...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Areechen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ofbriechen</translation>
    </message>
    <message>
        <source>The issue page</source>
        <translation>D&apos;Issue-Säit</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Hiweis</translation>
    </message>
    <message>
        <source>The description is too long to travel in the page&apos;s address. It has been copied to the clipboard: paste it into the issue page.</source>
        <translation>D&apos;Beschreiwung ass ze laang fir an der Adress vun der Säit matzegoen. Si gouf an d&apos;Tëschenoflag kopéiert: fügt se op der Issue-Säit an.</translation>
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
        <translation>D&apos;Formel enthält en &quot;$&quot; ouni Backslash dervir, wat d&apos;Formel am Markdown ze fréi ofschléisst. Schreift \$ fir en Dollarzeechen.
D&apos;Formel esou benotzen?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportéieren</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Änneren</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatéieren</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabell</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optiounen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Vergréisserung</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hëllef</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Geschiererleescht</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nei</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Nei Fënster</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Opmaachen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Späicheren</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Späicheren ënner</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drécken</translation>
    </message>
    <message>
        <source>Get HTML</source>
        <translation>HTML kréien</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zoumaachen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Réckgängeg</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Widderhuelen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopéieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Apechen</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Als einfachen Text apechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Läschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswielen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Sichen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Duerchgestrach</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Paragraf</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Iwwerschrëft 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Iwwerschrëft 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Iwwerschrëft 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>Iwwerschrëft 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>Iwwerschrëft 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>Iwwerschrëft 6</translation>
    </message>
    <message>
        <source>Paragraph Indent</source>
        <translation>Paragrafenandrock</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Zitat</translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation>Nummeréiert Lëscht</translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation>Punktelëscht</translation>
    </message>
    <message>
        <source>Horizontal Rule</source>
        <translation>Horizontal Linn</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Inline-Code</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Eidel maachen</translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation>Formatéierung ewechhuelen</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>Tabell asetzen</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Codeblock</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Verlinkung</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Verlinkung ewechhuelen</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation>Zeil uewendriwwer asetzen</translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation>Zeil ënnendrënner asetzen</translation>
    </message>
    <message>
        <source>Insert Column to the Left</source>
        <translation>Kolonn lénks asetzen</translation>
    </message>
    <message>
        <source>Insert Column to the Right</source>
        <translation>Kolonn riets asetzen</translation>
    </message>
    <message>
        <source>Move Current Row Up</source>
        <translation>Aktuell Zeil eropréckelen</translation>
    </message>
    <message>
        <source>Move Current Row Down</source>
        <translation>Aktuell Zeil erofréckelen</translation>
    </message>
    <message>
        <source>Move Current Column Left</source>
        <translation>Aktuell Kolonn no lénks réckelen</translation>
    </message>
    <message>
        <source>Move Current Column to the Right</source>
        <translation>Aktuell Kolonn no riets réckelen</translation>
    </message>
    <message>
        <source>Align Current Column to the Left</source>
        <translation>Aktuell Kolonn lénks ausriichten</translation>
    </message>
    <message>
        <source>Center Align the Current Column</source>
        <translation>Aktuell Kolonn zentréieren</translation>
    </message>
    <message>
        <source>Align the Current Column to the Right</source>
        <translation>Aktuell Kolonn riets ausriichten</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>Aktuell Zeil läschen</translation>
    </message>
    <message>
        <source>Delete Current Column</source>
        <translation>Aktuell Kolonn läschen</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>Tabell läschen</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Astellungen</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sécherheetskopie</translation>
    </message>
    <message>
        <source>Restore Default Zoom</source>
        <translation>Standardvergréisserung restauréieren</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verklengeren</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergréisseren</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Spenden</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Réckmeldung</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Iwwer eis</translation>
    </message>
    <message>
        <source>Download Portable Version</source>
        <translation>Portabel Versioun eroflueden</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>No Aktualiséierunge sichen</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>Offiziell Websäit</translation>
    </message>
    <message>
        <source>Image Hosting Service</source>
        <translation>Bildhosting-Service</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <translation>Rezent opgemaach</translation>
    </message>
    <message>
        <source>Find &amp; Replace</source>
        <translation>Sichen an Ersetzen</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Ouni Titel</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Donkel</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>Bloen Himmel</translation>
    </message>
    <message numerus="yes">
        <source>word</source>
        <translation>
            <numerusform>Wuert</numerusform>
            <numerusform>Wierder</numerusform>
        </translation>
    </message>
    <message>
        <source>Source Code Editor</source>
        <translation>Quelltext-Editor</translation>
    </message>
    <message>
        <source>Visual Editor</source>
        <translation>Visuellen Editor</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigatioun</translation>
    </message>
    <message>
        <source>Enter keywords to search...</source>
        <translation>Gitt Schlësselwierder fir ze sichen an...</translation>
    </message>
    <message>
        <source>Hide Left Sidebar</source>
        <translation>Lénks Säiteleescht verstoppen</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Lénks Säiteleescht weisen</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Dossier auswielen</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichieren</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>Fichiersbrowser</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Faarfschema</translation>
    </message>
    <message>
        <source>Zoom Ratio %1%</source>
        <translation>Vergréisserungsfaktor %1%</translation>
    </message>
    <message>
        <source>Paste operation</source>
        <translation>Apechen</translation>
    </message>
    <message>
        <source>The visual editor did not answer; the source text was kept</source>
        <translation>De visuellen Editor huet net geäntwert; de Quelltext gouf behalen</translation>
    </message>
    <message>
        <source>Please click here...</source>
        <translation>Klickt w.e.g. hei...</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Hiweis</translation>
    </message>
    <message>
        <source>The current document has not been saved. Please save the file first before pasting images.</source>
        <translation>Dat aktuellt Dokument ass nach net gespäichert. Späichert w.e.g. de Fichier, ier Dir Biller apecht.</translation>
    </message>
    <message>
        <source>The current file has not been saved. Do you want to discard changes?</source>
        <translation>Den aktuelle Fichier ass net gespäichert. Wëllt Dir d&apos;Ännerunge verwerfen?</translation>
    </message>
    <message>
        <source>Cannot start a new window.</source>
        <translation>Eng nei Fënster kann net gestart ginn.</translation>
    </message>
    <message>
        <source>Open the Markdown file</source>
        <translation>Markdown-Fichier opmaachen</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>De Fichier %1 kann net opgemaach ginn: %2</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</source>
        <translation>De Fichier %1 ass keen UTF-8-Text. E gouf als ISO 8859-1 (Latin-1) Text opgemaach; ier e gespäichert gëtt, gitt Dir gefrot, ob en an UTF-8 ëmgewandelt däerf ginn.</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the editor, so nothing was saved. Please try again.</source>
        <translation>Den Text vum Dokument konnt net aus dem Editor gelies ginn, dofir gouf näischt gespäichert. Probéiert w.e.g. nach eng Kéier.</translation>
    </message>
    <message>
        <source>Save Markdown File</source>
        <translation>Markdown-Fichier späicheren</translation>
    </message>
    <message>
        <source>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</source>
        <translation>De Fichier war keen UTF-8-Text, wéi e opgemaach gouf. Beim Späichere gëtt en als UTF-8 geschriwwen, wat d&apos;Bytes vu senge Net-ASCII-Zeechen ännert. Als UTF-8 späicheren?</translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation>De Fichier %1 kann net gespäichert ginn: %2</translation>
    </message>
    <message>
        <source>Saved Successfully</source>
        <translation>Erfollegräich gespäichert</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Verzeechnes auswielen</translation>
    </message>
    <message>
        <source>![Image ALT](%1)</source>
        <translation>![Alternativtext vum Bild](%1)</translation>
    </message>
    <message>
        <source>Update Prompt</source>
        <translation>Aktualiséierungshiweis</translation>
    </message>
    <message>
        <source>You are currently using the latest version. No update required.</source>
        <translation>Dir benotzt déi neiste Versioun. Keng Aktualiséierung néideg.</translation>
    </message>
    <message>
        <source>Upgrade Prompt</source>
        <translation>Upgrade-Hiweis</translation>
    </message>
    <message>
        <source>A new version has been detected</source>
        <translation>Eng nei Versioun gouf fonnt</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>Sécherheetskopie feelgeschloen: %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Sécherheetskopie erfollegräich</translation>
    </message>
    <message>
        <source>Backup Deleted</source>
        <translation>Sécherheetskopie geläscht</translation>
    </message>
    <message>
        <source>an untitled document</source>
        <translation>en Dokument ouni Titel</translation>
    </message>
    <message>
        <source>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</source>
        <translation>Vellora gouf net normal zougemaach. Déi net gespäichert Ännerungen un %1 restauréieren, déi um %2 gesécht goufen?</translation>
    </message>
    <message numerus="yes">
        <source>%n more backup(s) left the same way can be restored from Options &gt; Backup.</source>
        <translation>
            <numerusform>%n weider Sécherheetskopie, déi esou zeréckbliwwen ass, kann iwwer Optiounen &gt; Sécherheetskopie restauréiert ginn.</numerusform>
            <numerusform>%n weider Sécherheetskopien, déi esou zeréckbliwwe sinn, kënnen iwwer Optiounen &gt; Sécherheetskopie restauréiert ginn.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the backup of the document you are editing.</source>
        <translation>Dëst ass d&apos;Sécherheetskopie vum Dokument, dat Dir grad ännert.</translation>
    </message>
    <message>
        <source>%1 is not a Vellora backup.</source>
        <translation>%1 ass keng Vellora-Sécherheetskopie.</translation>
    </message>
    <message>
        <source>This backup belongs to a Vellora window that is still open.</source>
        <translation>Dës Sécherheetskopie gehéiert zu enger Vellora-Fënster, déi nach op ass.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Änneren</translation>
    </message>
    <message>
        <source>Export HTML File</source>
        <translation>HTML-Fichier exportéieren</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML-Fichier (*.html)</translation>
    </message>
    <message>
        <source>Export Word File</source>
        <translation>Word-Fichier exportéieren</translation>
    </message>
    <message>
        <source>Word File (*.doc)</source>
        <translation>Word-Fichier (*.doc)</translation>
    </message>
    <message>
        <source>Export PDF File</source>
        <translation>PDF-Fichier exportéieren</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF-Fichier (*.pdf)</translation>
    </message>
    <message>
        <source>Print Successful</source>
        <translation>Drécken erfollegräich</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Drécken feelgeschloen</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the visual editor. Please try again.</source>
        <translation>Den Text vum Dokument konnt net aus dem visuellen Editor gelies ginn. Probéiert w.e.g. nach eng Kéier.</translation>
    </message>
    <message>
        <source>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</source>
        <translation>De Fichier %1 gesäit net no Text aus: en enthält NUL-Bytes a keng UTF-16- oder UTF-32-Byte-Order-Mark. E gouf net opgemaach, fir datt d&apos;Späicheren en net zerstéiere kann.</translation>
    </message>
    <message>
        <source>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</source>
        <translation>De Fichier %1 enthält NUL-Zeechen (Null-Bytes), déi den Editor net behale kann. Jidderee gëtt als Ersatzzeechen %2 (U+FFFD) gewisen, an d&apos;Späichere schreift dat Zeechen op seng Plaz.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Derbäisetzen</translation>
    </message>
    <message>
        <source>Set Up Table</source>
        <translation>Tabell astellen</translation>
    </message>
    <message>
        <source>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</source>
        <translation>D&apos;Versioun %1 ass disponibel.
Dës Kopie vu Vellora gouf um System installéiert: aktualiséiert se mam Package-Manager oder mam Installatiounsprogramm, deen Dir benotzt hutt. D&apos;Downloadsäit opmaachen?</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>An Excel exportéieren</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here. Saving replaces those changes with the text in this window. Save anyway?</source>
        <translation>De Fichier %1 gouf vun engem anere Programm geännert, zënter datt en hei opgemaach oder gespäichert gouf. Beim Späicheren ginn dës Ännerungen duerch den Text an dëser Fënster ersat. Trotzdeem späicheren?</translation>
    </message>
    <message>
        <source>The visual editor stopped and was reloaded; your latest changes in it may be missing.</source>
        <translation>De visuellen Editor ass gestoppt a gouf nei gelueden; Är lescht Ännerungen dran kéinte feelen.</translation>
    </message>
</context>
<context>
    <name>PdfExportJob</name>
    <message>
        <source>The page could not be printed to PDF.</source>
        <translation>D&apos;Säit konnt net als PDF gedréckt ginn.</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>Onbekannte Feeler</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Yes</source>
        <translation>Jo</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Neen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The image host list could not be written.</source>
        <translation>D&apos;Lëscht vun de Bildhoste konnt net geschriwwe ginn.</translation>
    </message>
</context>
<context>
    <name>SetImageWindow</name>
    <message>
        <source>Set Image</source>
        <translation>Bild setzen</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Auswielen</translation>
    </message>
    <message>
        <source>Link: (supports local paths or network URLs)</source>
        <translation>Link: (ënnerstëtzt lokal Pfaden oder Netzwierk-URLen)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ofbriechen</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Bild auswielen</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</source>
        <translation>Biller (*.jpg *.jpeg *.bmp *.png *.gif);;All Fichieren (*.*)</translation>
    </message>
    <message>
        <source>Invalid Image Path</source>
        <translation>Ongëltege Bildpfad</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Set Up Table</source>
        <translation>Tabell astellen</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolonnen</translation>
    </message>
</context>
<context>
    <name>UniversalImageUploader</name>
    <message>
        <source>Failed to open file.</source>
        <translation>De Fichier konnt net opgemaach ginn.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Netzwierkfeeler: %1</translation>
    </message>
    <message>
        <source>Response is not a valid JSON object.</source>
        <translation>D&apos;Äntwert ass kee gëltegen JSON-Objet.</translation>
    </message>
    <message>
        <source>Failed to parse image URL from JSON.</source>
        <translation>D&apos;Bild-URL konnt net aus dem JSON gelies ginn.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No update site is configured for this copy of Vellora, so it cannot check for updates.</source>
        <translation>Fir dës Kopie vu Vellora ass keen Aktualiséierungsserver konfiguréiert, dofir ka se net no Aktualiséierunge sichen.</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site %1 is not an https address.</source>
        <translation>D&apos;Sich no Aktualiséierunge konnt net ofgeschloss ginn: den Aktualiséierungsserver %1 ass keng https-Adress.</translation>
    </message>
    <message>
        <source>The update check could not be completed: %1</source>
        <translation>D&apos;Sich no Aktualiséierunge konnt net ofgeschloss ginn: %1</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site sent no version.</source>
        <translation>D&apos;Sich no Aktualiséierunge konnt net ofgeschloss ginn: den Aktualiséierungsserver huet keng Versioun geschéckt.</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbookWriter</name>
    <message>
        <source>The workbook could not be created.</source>
        <translation>D&apos;Aarbechtsmapp konnt net ugeluecht ginn.</translation>
    </message>
    <message>
        <source>The workbook was saved already.</source>
        <translation>D&apos;Aarbechtsmapp gouf schonn gespäichert.</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Us</source>
        <translation>Iwwer eis</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>is an easily accessible Markdown editing tool. Users can use it to write documents and it also supports exporting to PDF and other features.</source>
        <translation>ass en einfach zougängleche Markdown-Editor. Benotzer kënnen en benotze fir Dokumenter ze schreiwen, an en ënnerstëtzt och den Export op PDF an aner Funktiounen.</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>Versioun %1</translation>
    </message>
</context>
</TS>
