<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>BackupFolder</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>kan inte skapa mappen %1</translation>
    </message>
    <message>
        <source>cannot restrict the folder %1 to its owner</source>
        <translation>kan inte begränsa mappen %1 till dess ägare</translation>
    </message>
</context>
<context>
    <name>BackupManage</name>
    <message>
        <source>Backup Management</source>
        <translation>Hantering av säkerhetskopior</translation>
    </message>
    <message>
        <source>Backups older than 30 days that no open window uses are removed when Vellora starts.</source>
        <translation>Säkerhetskopior som är äldre än 30 dagar och som inget öppet fönster använder tas bort när Vellora startar.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsgranska</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Skapad</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?</source>
        <translation>Vill du verkligen ta bort den här säkerhetskopian?</translation>
    </message>
</context>
<context>
    <name>BakPreview</name>
    <message>
        <source>Backup Preview</source>
        <translation>Förhandsgranskning av säkerhetskopia</translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Code Block Style</source>
        <translation>Kodblocksstil</translation>
    </message>
    <message>
        <source>Please see CodeMirror theme demo</source>
        <translation>Se CodeMirrors temademo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Utseende</translation>
    </message>
    <message>
        <source>Visual Editor Theme</source>
        <translation>Tema för visuell redigerare</translation>
    </message>
    <message>
        <source>Code Block Theme</source>
        <translation>Kodblockstema</translation>
    </message>
    <message>
        <source>Editor Theme Settings</source>
        <translation>Temainställningar för redigeraren</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>inte ett JSON-objekt</translation>
    </message>
    <message>
        <source>the target file already exists</source>
        <translation>målfilen finns redan</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>Blockcitat</translation>
    </message>
    <message>
        <source>Bold Color</source>
        <translation>Färg för fet stil</translation>
    </message>
    <message>
        <source>Code Block Color</source>
        <translation>Färg för kodblock</translation>
    </message>
    <message>
        <source>Editor Background</source>
        <translation>Redigerarens bakgrund</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>Färg för rubriker</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>Vågrät linje</translation>
    </message>
    <message>
        <source>Image Color</source>
        <translation>Färg för bilder</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Kod i löptext</translation>
    </message>
    <message>
        <source>Italic Color</source>
        <translation>Färg för kursiv stil</translation>
    </message>
    <message>
        <source>Keyword Color</source>
        <translation>Färg för nyckelord</translation>
    </message>
    <message>
        <source>Line Number Bg</source>
        <translation>Bakgrund för radnummer</translation>
    </message>
    <message>
        <source>Line Number Color</source>
        <translation>Färg för radnummer</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Färg för länkar</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>Färg för listor</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Genomstruken</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Färg för tabeller</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Textfärg</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; has changes that are not saved.</source>
        <translation>Temat &quot;%1&quot; har ändringar som inte har sparats.</translation>
    </message>
    <message>
        <source>Save them before another theme is shown?</source>
        <translation>Vill du spara dem innan ett annat tema visas?</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Filen kan inte läsas.</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Välj färg</translation>
    </message>
    <message>
        <source>The theme file &quot;%1&quot; could not be read:
%2

Replace it with the settings shown here?</source>
        <translation>Temafilen &quot;%1&quot; kunde inte läsas:
%2

Vill du ersätta den med inställningarna som visas här?</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Det gick inte att spara!</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Sparat!</translation>
    </message>
    <message>
        <source>Copy Theme</source>
        <translation>Kopiera tema</translation>
    </message>
    <message>
        <source>New theme name:</source>
        <translation>Namn på nytt tema:</translation>
    </message>
    <message>
        <source>Please enter a plain file name: no folders, no &quot;..&quot;, none of the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>Ange ett vanligt filnamn: inga mappar, inga &quot;..&quot;, och inga av tecknen / \ : * ? &quot; &lt; &gt; |.</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>Namnet finns redan!</translation>
    </message>
    <message>
        <source>Copy failed!</source>
        <translation>Det gick inte att kopiera!</translation>
    </message>
    <message>
        <source>Copied successfully!</source>
        <translation>Kopierat!</translation>
    </message>
    <message>
        <source>Delete this theme?</source>
        <translation>Vill du ta bort det här temat?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>Det gick inte att ta bort!</translation>
    </message>
    <message>
        <source>Source Editor Theme Settings</source>
        <translation>Temainställningar för källkodsredigeraren</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>Aktuellt tema:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>Spara tema</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Teckensnitt</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Teckenstorlek</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>Startalternativ</translation>
    </message>
    <message>
        <source>Automatic Backup</source>
        <translation>Automatisk säkerhetskopiering</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Visa vänster sidopanel</translation>
    </message>
    <message>
        <source>Image Copy Method</source>
        <translation>Metod för att kopiera bilder</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zooma</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Filassociation</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>Your system language is not supported, English will be used.</source>
        <translation>Systemets språk stöds inte, engelska används.</translation>
    </message>
    <message>
        <source>Create a blank document</source>
        <translation>Skapa ett tomt dokument</translation>
    </message>
    <message>
        <source>Open the most recently closed document</source>
        <translation>Öppna det senast stängda dokumentet</translation>
    </message>
    <message>
        <source>Keep Image Path</source>
        <translation>Behåll bildens sökväg</translation>
    </message>
    <message>
        <source>Copy the image to the ./${filename}.assets Folder</source>
        <translation>Kopiera bilden till mappen ./${filename}.assets</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Association failed: may require administrator privileges.</source>
        <translation>Associationen misslyckades: administratörsbehörighet kan krävas.</translation>
    </message>
    <message>
        <source>Successfully associated with .md files!</source>
        <translation>.md-filer har associerats!</translation>
    </message>
    <message>
        <source>Successfully removed .md file association.</source>
        <translation>Associationen för .md-filer har tagits bort.</translation>
    </message>
    <message>
        <source>Failed to remove association.</source>
        <translation>Det gick inte att ta bort associationen.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivera</translation>
    </message>
    <message>
        <source>Associate with .md Files</source>
        <translation>Associera med .md-filer</translation>
    </message>
    <message>
        <source>Reference images relative to the document</source>
        <translation>Referera till bilder relativt till dokumentet</translation>
    </message>
    <message>
        <source>Theme Modification Tutorial</source>
        <translation>Guide för att ändra teman</translation>
    </message>
    <message>
        <source>1. Click the &quot;Open Theme Folder&quot; button below to open the theme directory.</source>
        <translation>1. Klicka på knappen &quot;Öppna temamappen&quot; nedan för att öppna temamappen.</translation>
    </message>
    <message>
        <source>2. Find the .css file of your current theme and open it with Notepad.</source>
        <translation>2. Leta upp .css-filen för ditt aktuella tema och öppna den i Anteckningar.</translation>
    </message>
    <message>
        <source>3. Find or add this style:</source>
        <translation>3. Leta upp eller lägg till den här stilen:</translation>
    </message>
    <message>
        <source>16px = font size</source>
        <translation>16px = teckenstorlek</translation>
    </message>
    <message>
        <source>Microsoft YaHei = font family</source>
        <translation>Microsoft YaHei = teckensnitt</translation>
    </message>
    <message>
        <source>If you need help, please send us feedback!</source>
        <translation>Om du behöver hjälp får du gärna skicka oss återkoppling!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>How to customize visual editor theme styles</source>
        <translation>Så anpassar du stilarna i den visuella redigerarens tema</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>Öppna temamappen</translation>
    </message>
</context>
<context>
    <name>ExcelHelper</name>
    <message>
        <source>Export Failed</source>
        <translation>Exporten misslyckades</translation>
    </message>
    <message>
        <source>The HTML content is empty.</source>
        <translation>HTML-innehållet är tomt.</translation>
    </message>
    <message>
        <source>Failed to parse HTML content.</source>
        <translation>Det gick inte att tolka HTML-innehållet.</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Spara Excel</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Excel-filer (*.xlsx)</translation>
    </message>
    <message>
        <source>Cell %1 of row %2 could not be written.</source>
        <translation>Cell %1 på rad %2 kunde inte skrivas.</translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation>Exporten lyckades</translation>
    </message>
    <message>
        <source>File saved successfully to:
%1</source>
        <translation>Filen har sparats till:
%1</translation>
    </message>
    <message>
        <source>Could not save the file. Please check permissions.</source>
        <translation>Det gick inte att spara filen. Kontrollera behörigheterna.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</source>
        <translation>användning: Vellora --export html|doc|pdf FIL.md UT [--no-toc]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>kan inte läsa %1: %2</translation>
    </message>
    <message>
        <source>export to %1 failed: %2</source>
        <translation>export till %1 misslyckades: %2</translation>
    </message>
</context>
<context>
    <name>ExportDocument</name>
    <message>
        <source>The editor page cannot be read.</source>
        <translation>Redigerarsidan kan inte läsas.</translation>
    </message>
    <message>
        <source>The editor page did not load.</source>
        <translation>Redigerarsidan lästes inte in.</translation>
    </message>
    <message>
        <source>The editor page did not start.</source>
        <translation>Redigerarsidan startade inte.</translation>
    </message>
    <message>
        <source>The editor page was closed.</source>
        <translation>Redigerarsidan stängdes.</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Export Option</source>
        <translation>Exportalternativ</translation>
    </message>
    <message>
        <source>Do you want to generate a fixed table of contents sidebar with heading navigation?</source>
        <translation>Vill du skapa en fast sidopanel med innehållsförteckning och navigering mellan rubriker?</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Exporten lyckades</translation>
    </message>
    <message>
        <source>Export failed: %1
%2</source>
        <translation>Exporten misslyckades: %1
%2</translation>
    </message>
</context>
<context>
    <name>FeedbackChooser</name>
    <message>
        <source>Feedback</source>
        <translation>Återkoppling</translation>
    </message>
    <message>
        <source>Email Feedback</source>
        <translation>Återkoppling via e-post</translation>
    </message>
    <message>
        <source>GitHub Feedback</source>
        <translation>Återkoppling via GitHub</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>File Association</source>
        <translation>Filassociation</translation>
    </message>
    <message>
        <source>Do you want to set this application as the default program for opening .md files?
If you select No, you can change it in the settings menu later.</source>
        <translation>Vill du ange det här programmet som standardprogram för att öppna .md-filer?
Om du väljer Nej kan du ändra det senare i inställningarna.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</source>
        <translation>Det gick inte att ange standardassociationen: administratörsbehörighet kan krävas, eller så blockerade en systemprincip åtgärden.</translation>
    </message>
</context>
<context>
    <name>FindReplacePanel</name>
    <message>
        <source>Find:</source>
        <translation>Sök:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Ersätt med:</translation>
    </message>
    <message>
        <source>keyword...</source>
        <translation>sökord...</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Sök föregående</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Sök nästa</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Skiftlägeskänslig</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersätt</translation>
    </message>
    <message>
        <source>Replace &amp;&amp; Find</source>
        <translation>Ersätt &amp;&amp; sök</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Ersätt alla</translation>
    </message>
    <message>
        <source>No matching text found!</source>
        <translation>Ingen matchande text hittades!</translation>
    </message>
    <message>
        <source>Please enter text to find!</source>
        <translation>Ange text att söka efter!</translation>
    </message>
    <message>
        <source>No matching text to replace!</source>
        <translation>Ingen matchande text att ersätta!</translation>
    </message>
    <message>
        <source>Replaced %1 occurrences!</source>
        <translation>%1 förekomster ersattes!</translation>
    </message>
</context>
<context>
    <name>GetHtmlDialog</name>
    <message>
        <source>HTML Source</source>
        <translation>HTML-källkod</translation>
    </message>
    <message>
        <source>Copy All HTML</source>
        <translation>Kopiera all HTML</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Kopierat!</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help page</source>
        <translation>Hjälpsidan</translation>
    </message>
    <message>
        <source>The donation page</source>
        <translation>Donationssidan</translation>
    </message>
    <message>
        <source>The product page</source>
        <translation>Produktsidan</translation>
    </message>
    <message>
        <source>The home page</source>
        <translation>Startsidan</translation>
    </message>
    <message>
        <source>The feedback e-mail address</source>
        <translation>E-postadressen för återkoppling</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>Skrivbordsmiljön kunde inte öppna %1.</translation>
    </message>
    <message>
        <source>%1 is not configured. Set %2 in %3.</source>
        <translation>%1 är inte konfigurerat. Ange %2 i %3.</translation>
    </message>
    <message>
        <source>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</source>
        <translation>%1 i inställningen %2 (%3) är inte en adress som Vellora öppnar: endast https-sidor och e-postadresser öppnas.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vellora Help</source>
        <translation>Vellora Hjälp</translation>
    </message>
</context>
<context>
    <name>HtmlExportJob</name>
    <message>
        <source>The visual editor did not hand over the document.</source>
        <translation>Den visuella redigeraren lämnade inte över dokumentet.</translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation>Ange hyperlänk</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Visningstext:</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Länk:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekräfta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Ogiltig URL</translation>
    </message>
</context>
<context>
    <name>ImageHostEditDialog</name>
    <message>
        <source>Image Host Configuration</source>
        <translation>Konfiguration av bildvärd</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>Uppladdnings-URL</translation>
    </message>
    <message>
        <source>Request Method</source>
        <translation>Begärandemetod</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Filfält</translation>
    </message>
    <message>
        <source>JSON URL Path</source>
        <translation>JSON-sökväg till URL</translation>
    </message>
    <message>
        <source>Request Headers</source>
        <translation>Begärandehuvuden</translation>
    </message>
    <message>
        <source>Form Parameters</source>
        <translation>Formulärparametrar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Nyckel</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>ImageHostManagerWidget</name>
    <message>
        <source>Image Host Manager</source>
        <translation>Hantering av bildvärdar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Test Upload</source>
        <translation>Testa uppladdning</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>Uppladdnings-URL</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Filfält</translation>
    </message>
    <message>
        <source>JSON Path</source>
        <translation>JSON-sökväg</translation>
    </message>
    <message>
        <source>Secret Store</source>
        <translation>Hemlighetslager</translation>
    </message>
    <message>
        <source>The header and form values of the image hosts could not be read from the desktop&apos;s secret store.</source>
        <translation>Bildvärdarnas huvud- och formulärvärden kunde inte läsas från skrivbordsmiljöns hemlighetslager.</translation>
    </message>
    <message>
        <source>The header and form values could not be kept in the desktop&apos;s secret store, so they were not saved. They are only kept until this window closes.</source>
        <translation>Huvud- och formulärvärdena kunde inte förvaras i skrivbordsmiljöns hemlighetslager, så de sparades inte. De behålls bara tills det här fönstret stängs.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekräfta</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Vill du verkligen ta bort?</translation>
    </message>
    <message>
        <source>Please select an image host first.</source>
        <translation>Välj en bildvärd först.</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>Bilder (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Uppladdningen lyckades</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Uppladdningen misslyckades</translation>
    </message>
</context>
<context>
    <name>IssueForm</name>
    <message>
        <source>Submit GitHub Issue</source>
        <translation>Skicka ärende till GitHub</translation>
    </message>
    <message>
        <source>Please enter feedback title...</source>
        <translation>Ange en rubrik för din återkoppling...</translation>
    </message>
    <message>
        <source>Please describe your problem or suggestion...</source>
        <translation>Beskriv ditt problem eller förslag...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>The issue page</source>
        <translation>Ärendesidan</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>The description is too long to travel in the page&apos;s address. It has been copied to the clipboard: paste it into the issue page.</source>
        <translation>Beskrivningen är för lång för att skickas i sidans adress. Den har kopierats till urklipp: klistra in den på ärendesidan.</translation>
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
        <translation>Formeln innehåller ett &quot;$&quot; utan omvänt snedstreck framför, vilket avslutar formeln för tidigt i Markdown. Skriv \$ för ett dollartecken.
Vill du använda formeln som den är?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatering</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabell</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zooma</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Verktygsfält</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Nytt fönster</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Spara som</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Get HTML</source>
        <translation>Hämta HTML</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gör om</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Klistra in som oformaterad text</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera allt</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersätt</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fet</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Genomstruken</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Stycke</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Rubrik 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Rubrik 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Rubrik 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>Rubrik 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>Rubrik 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>Rubrik 6</translation>
    </message>
    <message>
        <source>Paragraph Indent</source>
        <translation>Styckeindrag</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Citat</translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation>Numrerad lista</translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation>Punktlista</translation>
    </message>
    <message>
        <source>Horizontal Rule</source>
        <translation>Vågrät linje</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Kod i löptext</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation>Rensa formatering</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>Infoga tabell</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Kodblock</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Länk</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Ta bort länk</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation>Infoga rad ovanför</translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation>Infoga rad nedanför</translation>
    </message>
    <message>
        <source>Insert Column to the Left</source>
        <translation>Infoga kolumn till vänster</translation>
    </message>
    <message>
        <source>Insert Column to the Right</source>
        <translation>Infoga kolumn till höger</translation>
    </message>
    <message>
        <source>Move Current Row Up</source>
        <translation>Flytta aktuell rad uppåt</translation>
    </message>
    <message>
        <source>Move Current Row Down</source>
        <translation>Flytta aktuell rad nedåt</translation>
    </message>
    <message>
        <source>Move Current Column Left</source>
        <translation>Flytta aktuell kolumn åt vänster</translation>
    </message>
    <message>
        <source>Move Current Column to the Right</source>
        <translation>Flytta aktuell kolumn åt höger</translation>
    </message>
    <message>
        <source>Align Current Column to the Left</source>
        <translation>Vänsterjustera aktuell kolumn</translation>
    </message>
    <message>
        <source>Center Align the Current Column</source>
        <translation>Centrera aktuell kolumn</translation>
    </message>
    <message>
        <source>Align the Current Column to the Right</source>
        <translation>Högerjustera aktuell kolumn</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>Ta bort aktuell rad</translation>
    </message>
    <message>
        <source>Delete Current Column</source>
        <translation>Ta bort aktuell kolumn</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>Ta bort tabell</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Säkerhetskopia</translation>
    </message>
    <message>
        <source>Restore Default Zoom</source>
        <translation>Återställ standardzoom</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Donera</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Återkoppling</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Om oss</translation>
    </message>
    <message>
        <source>Download Portable Version</source>
        <translation>Hämta den portabla versionen</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>Officiell webbplats</translation>
    </message>
    <message>
        <source>Image Hosting Service</source>
        <translation>Bildvärdtjänst</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Rubrik</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <translation>Senast öppnade</translation>
    </message>
    <message>
        <source>Find &amp; Replace</source>
        <translation>Sök och ersätt</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Namnlös</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Ljust</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Mörkt</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>Himmelsblått</translation>
    </message>
    <message numerus="yes">
        <source>word</source>
        <translation>
            <numerusform>ord</numerusform>
            <numerusform>ord</numerusform>
        </translation>
    </message>
    <message>
        <source>Source Code Editor</source>
        <translation>Källkodsredigerare</translation>
    </message>
    <message>
        <source>Visual Editor</source>
        <translation>Visuell redigerare</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigering</translation>
    </message>
    <message>
        <source>Enter keywords to search...</source>
        <translation>Ange sökord...</translation>
    </message>
    <message>
        <source>Hide Left Sidebar</source>
        <translation>Dölj vänster sidopanel</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Visa vänster sidopanel</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Välj mapp</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>Filbläddrare</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Färgschema</translation>
    </message>
    <message>
        <source>Zoom Ratio %1%</source>
        <translation>Zoomnivå %1%</translation>
    </message>
    <message>
        <source>Paste operation</source>
        <translation>Inklistring</translation>
    </message>
    <message>
        <source>The visual editor did not answer; the source text was kept</source>
        <translation>Den visuella redigeraren svarade inte; källtexten behölls</translation>
    </message>
    <message>
        <source>Please click here...</source>
        <translation>Klicka här...</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>The current document has not been saved. Please save the file first before pasting images.</source>
        <translation>Det aktuella dokumentet har inte sparats. Spara filen innan du klistrar in bilder.</translation>
    </message>
    <message>
        <source>The current file has not been saved. Do you want to discard changes?</source>
        <translation>Den aktuella filen har inte sparats. Vill du ignorera ändringarna?</translation>
    </message>
    <message>
        <source>Cannot start a new window.</source>
        <translation>Det går inte att öppna ett nytt fönster.</translation>
    </message>
    <message>
        <source>Open the Markdown file</source>
        <translation>Öppna Markdown-filen</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Kan inte öppna filen %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</source>
        <translation>Filen %1 är inte UTF-8-text. Den har öppnats som ISO 8859-1-text (Latin-1); innan den sparas får du frågan om den får konverteras till UTF-8.</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the editor, so nothing was saved. Please try again.</source>
        <translation>Dokumentets text kunde inte läsas från redigeraren, så ingenting sparades. Försök igen.</translation>
    </message>
    <message>
        <source>Save Markdown File</source>
        <translation>Spara Markdown-fil</translation>
    </message>
    <message>
        <source>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</source>
        <translation>Filen var inte UTF-8-text när den öppnades. När den sparas skrivs den som UTF-8, vilket ändrar byten för dess icke-ASCII-tecken. Vill du spara den som UTF-8?</translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation>Kan inte spara filen %1: %2</translation>
    </message>
    <message>
        <source>Saved Successfully</source>
        <translation>Sparades</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Välj katalog</translation>
    </message>
    <message>
        <source>![Image ALT](%1)</source>
        <translation>![Bildtext](%1)</translation>
    </message>
    <message>
        <source>Update Prompt</source>
        <translation>Uppdatering</translation>
    </message>
    <message>
        <source>You are currently using the latest version. No update required.</source>
        <translation>Du använder redan den senaste versionen. Ingen uppdatering behövs.</translation>
    </message>
    <message>
        <source>Upgrade Prompt</source>
        <translation>Uppgradering</translation>
    </message>
    <message>
        <source>A new version has been detected</source>
        <translation>En ny version har hittats</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>Säkerhetskopieringen misslyckades: %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Säkerhetskopieringen lyckades</translation>
    </message>
    <message>
        <source>Backup Deleted</source>
        <translation>Säkerhetskopian har tagits bort</translation>
    </message>
    <message>
        <source>an untitled document</source>
        <translation>ett namnlöst dokument</translation>
    </message>
    <message>
        <source>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</source>
        <translation>Vellora avslutades inte normalt. Vill du återställa de osparade ändringarna i %1, säkerhetskopierade %2?</translation>
    </message>
    <message numerus="yes">
        <source>%n more backup(s) left the same way can be restored from Options &gt; Backup.</source>
        <translation>
            <numerusform>%n säkerhetskopia till som lämnats kvar på samma sätt kan återställas från Alternativ &gt; Säkerhetskopia.</numerusform>
            <numerusform>%n säkerhetskopior till som lämnats kvar på samma sätt kan återställas från Alternativ &gt; Säkerhetskopia.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the backup of the document you are editing.</source>
        <translation>Det här är säkerhetskopian av dokumentet som du redigerar.</translation>
    </message>
    <message>
        <source>%1 is not a Vellora backup.</source>
        <translation>%1 är inte en säkerhetskopia från Vellora.</translation>
    </message>
    <message>
        <source>This backup belongs to a Vellora window that is still open.</source>
        <translation>Den här säkerhetskopian tillhör ett Vellora-fönster som fortfarande är öppet.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Export HTML File</source>
        <translation>Exportera HTML-fil</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML-fil (*.html)</translation>
    </message>
    <message>
        <source>Export Word File</source>
        <translation>Exportera Word-fil</translation>
    </message>
    <message>
        <source>Word File (*.doc)</source>
        <translation>Word-fil (*.doc)</translation>
    </message>
    <message>
        <source>Export PDF File</source>
        <translation>Exportera PDF-fil</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF-fil (*.pdf)</translation>
    </message>
    <message>
        <source>Print Successful</source>
        <translation>Utskriften lyckades</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Utskriften misslyckades</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the visual editor. Please try again.</source>
        <translation>Dokumentets text kunde inte läsas från den visuella redigeraren. Försök igen.</translation>
    </message>
    <message>
        <source>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</source>
        <translation>Filen %1 ser inte ut som text: den innehåller NUL-byte och ingen byteordningsmarkering för UTF-16 eller UTF-32. Den har inte öppnats, så att den inte kan förstöras när den sparas.</translation>
    </message>
    <message>
        <source>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</source>
        <translation>Filen %1 innehåller NUL-tecken (nollbyte), som redigeraren inte kan behålla. Vart och ett visas som ersättningstecknet %2 (U+FFFD), och när filen sparas skrivs det tecknet i stället.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Set Up Table</source>
        <translation>Konfigurera tabell</translation>
    </message>
    <message>
        <source>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</source>
        <translation>Version %1 finns tillgänglig.
Den här kopian av Vellora har installerats i systemet: uppdatera den med pakethanteraren eller installationsprogrammet som du använde. Vill du öppna hämtningssidan?</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Exportera till Excel</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here. Saving replaces those changes with the text in this window. Save anyway?</source>
        <translation>Filen %1 har ändrats av ett annat program sedan den öppnades eller sparades här. Om du sparar ersätts de ändringarna av texten i det här fönstret. Spara ändå?</translation>
    </message>
    <message>
        <source>The visual editor stopped and was reloaded; your latest changes in it may be missing.</source>
        <translation>Den visuella redigeraren stannade och lästes in på nytt; dina senaste ändringar i den kan saknas.</translation>
    </message>
</context>
<context>
    <name>PdfExportJob</name>
    <message>
        <source>The page could not be printed to PDF.</source>
        <translation>Sidan kunde inte skrivas ut till PDF.</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>Okänt fel</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The image host list could not be written.</source>
        <translation>Listan över bildvärdar kunde inte skrivas.</translation>
    </message>
</context>
<context>
    <name>SetImageWindow</name>
    <message>
        <source>Set Image</source>
        <translation>Ange bild</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Välj</translation>
    </message>
    <message>
        <source>Link: (supports local paths or network URLs)</source>
        <translation>Länk: (stöder lokala sökvägar eller nätverks-URL:er)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Välj bild</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</source>
        <translation>Bilder (*.jpg *.jpeg *.bmp *.png *.gif);;Alla filer (*.*)</translation>
    </message>
    <message>
        <source>Invalid Image Path</source>
        <translation>Ogiltig bildsökväg</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Set Up Table</source>
        <translation>Konfigurera tabell</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rader</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolumner</translation>
    </message>
</context>
<context>
    <name>UniversalImageUploader</name>
    <message>
        <source>Failed to open file.</source>
        <translation>Det gick inte att öppna filen.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Nätverksfel: %1</translation>
    </message>
    <message>
        <source>Response is not a valid JSON object.</source>
        <translation>Svaret är inte ett giltigt JSON-objekt.</translation>
    </message>
    <message>
        <source>Failed to parse image URL from JSON.</source>
        <translation>Det gick inte att läsa bildens URL från JSON.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No update site is configured for this copy of Vellora, so it cannot check for updates.</source>
        <translation>Ingen uppdateringsplats har konfigurerats för den här kopian av Vellora, så den kan inte söka efter uppdateringar.</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site %1 is not an https address.</source>
        <translation>Uppdateringskontrollen kunde inte slutföras: uppdateringsplatsen %1 är inte en https-adress.</translation>
    </message>
    <message>
        <source>The update check could not be completed: %1</source>
        <translation>Uppdateringskontrollen kunde inte slutföras: %1</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site sent no version.</source>
        <translation>Uppdateringskontrollen kunde inte slutföras: uppdateringsplatsen skickade ingen version.</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbookWriter</name>
    <message>
        <source>The workbook could not be created.</source>
        <translation>Arbetsboken kunde inte skapas.</translation>
    </message>
    <message>
        <source>The workbook was saved already.</source>
        <translation>Arbetsboken har redan sparats.</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Us</source>
        <translation>Om oss</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>is an easily accessible Markdown editing tool. Users can use it to write documents and it also supports exporting to PDF and other features.</source>
        <translation>är ett lättillgängligt verktyg för att redigera Markdown. Användare kan skriva dokument med det, och det stöder även export till PDF och andra funktioner.</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
</TS>
