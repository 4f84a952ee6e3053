<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>BackupFolder</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>nelze vytvořit složku %1</translation>
    </message>
    <message>
        <source>cannot restrict the folder %1 to its owner</source>
        <translation>přístup ke složce %1 nelze omezit jen na jejího vlastníka</translation>
    </message>
</context>
<context>
    <name>BackupManage</name>
    <message>
        <source>Backup Management</source>
        <translation>Správa záloh</translation>
    </message>
    <message>
        <source>Backups older than 30 days that no open window uses are removed when Vellora starts.</source>
        <translation>Zálohy starší než 30 dní, které nepoužívá žádné otevřené okno, se odstraní při spuštění aplikace Vellora.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Čas vytvoření</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?</source>
        <translation>Opravdu chcete tuto zálohu odstranit?</translation>
    </message>
</context>
<context>
    <name>BakPreview</name>
    <message>
        <source>Backup Preview</source>
        <translation>Náhled zálohy</translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Code Block Style</source>
        <translation>Styl bloku kódu</translation>
    </message>
    <message>
        <source>Please see CodeMirror theme demo</source>
        <translation>Viz ukázku motivů CodeMirror</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Vzhled</translation>
    </message>
    <message>
        <source>Visual Editor Theme</source>
        <translation>Motiv vizuálního editoru</translation>
    </message>
    <message>
        <source>Code Block Theme</source>
        <translation>Motiv bloku kódu</translation>
    </message>
    <message>
        <source>Editor Theme Settings</source>
        <translation>Nastavení motivu editoru</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>není objekt JSON</translation>
    </message>
    <message>
        <source>the target file already exists</source>
        <translation>cílový soubor již existuje</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>Citace</translation>
    </message>
    <message>
        <source>Bold Color</source>
        <translation>Barva tučného písma</translation>
    </message>
    <message>
        <source>Code Block Color</source>
        <translation>Barva bloku kódu</translation>
    </message>
    <message>
        <source>Editor Background</source>
        <translation>Pozadí editoru</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>Barva nadpisů</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>Vodorovná čára</translation>
    </message>
    <message>
        <source>Image Color</source>
        <translation>Barva obrázků</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Vložený kód</translation>
    </message>
    <message>
        <source>Italic Color</source>
        <translation>Barva kurzívy</translation>
    </message>
    <message>
        <source>Keyword Color</source>
        <translation>Barva klíčových slov</translation>
    </message>
    <message>
        <source>Line Number Bg</source>
        <translation>Pozadí čísel řádků</translation>
    </message>
    <message>
        <source>Line Number Color</source>
        <translation>Barva čísel řádků</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Barva odkazů</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>Barva seznamů</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Přeškrtnuté</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Barva tabulek</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Barva textu</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; has changes that are not saved.</source>
        <translation>Motiv „%1“ obsahuje neuložené změny.</translation>
    </message>
    <message>
        <source>Save them before another theme is shown?</source>
        <translation>Uložit je před zobrazením jiného motivu?</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Soubor nelze přečíst.</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Vybrat barvu</translation>
    </message>
    <message>
        <source>The theme file &quot;%1&quot; could not be read:
%2

Replace it with the settings shown here?</source>
        <translation>Soubor motivu „%1“ nelze přečíst:
%2

Nahradit jej zde zobrazeným nastavením?</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Uložení se nezdařilo!</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Uloženo!</translation>
    </message>
    <message>
        <source>Copy Theme</source>
        <translation>Kopírovat motiv</translation>
    </message>
    <message>
        <source>New theme name:</source>
        <translation>Název nového motivu:</translation>
    </message>
    <message>
        <source>Please enter a plain file name: no folders, no &quot;..&quot;, none of the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>Zadejte prostý název souboru: bez složek, bez „..“ a bez znaků / \ : * ? &quot; &lt; &gt; |.</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>Název již existuje!</translation>
    </message>
    <message>
        <source>Copy failed!</source>
        <translation>Kopírování se nezdařilo!</translation>
    </message>
    <message>
        <source>Copied successfully!</source>
        <translation>Úspěšně zkopírováno!</translation>
    </message>
    <message>
        <source>Delete this theme?</source>
        <translation>Odstranit tento motiv?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>Odstranění se nezdařilo!</translation>
    </message>
    <message>
        <source>Source Editor Theme Settings</source>
        <translation>Nastavení motivu editoru zdrojového kódu</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>Aktuální motiv:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>Uložit motiv</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Písmo</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Velikost písma</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>Možnosti spuštění</translation>
    </message>
    <message>
        <source>Automatic Backup</source>
        <translation>Automatické zálohování</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Zobrazit levý postranní panel</translation>
    </message>
    <message>
        <source>Image Copy Method</source>
        <translation>Způsob kopírování obrázků</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Přidružení souborů</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Podle systému</translation>
    </message>
    <message>
        <source>Your system language is not supported, English will be used.</source>
        <translation>Jazyk vašeho systému není podporován, bude použita angličtina.</translation>
    </message>
    <message>
        <source>Create a blank document</source>
        <translation>Vytvořit prázdný dokument</translation>
    </message>
    <message>
        <source>Open the most recently closed document</source>
        <translation>Otevřít naposledy zavřený dokument</translation>
    </message>
    <message>
        <source>Keep Image Path</source>
        <translation>Zachovat cestu k obrázku</translation>
    </message>
    <message>
        <source>Copy the image to the ./${filename}.assets Folder</source>
        <translation>Kopírovat obrázek do složky ./${filename}.assets</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Rada</translation>
    </message>
    <message>
        <source>Association failed: may require administrator privileges.</source>
        <translation>Přidružení se nezdařilo: mohou být vyžadována oprávnění správce.</translation>
    </message>
    <message>
        <source>Successfully associated with .md files!</source>
        <translation>Soubory .md byly úspěšně přidruženy!</translation>
    </message>
    <message>
        <source>Successfully removed .md file association.</source>
        <translation>Přidružení souborů .md bylo úspěšně odebráno.</translation>
    </message>
    <message>
        <source>Failed to remove association.</source>
        <translation>Odebrání přidružení se nezdařilo.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Povolit</translation>
    </message>
    <message>
        <source>Associate with .md Files</source>
        <translation>Přidružit k souborům .md</translation>
    </message>
    <message>
        <source>Reference images relative to the document</source>
        <translation>Odkazovat na obrázky relativně k dokumentu</translation>
    </message>
    <message>
        <source>Theme Modification Tutorial</source>
        <translation>Návod k úpravě motivu</translation>
    </message>
    <message>
        <source>1. Click the &quot;Open Theme Folder&quot; button below to open the theme directory.</source>
        <translation>1. Klepnutím na tlačítko „Otevřít složku motivů“ níže otevřete adresář motivů.</translation>
    </message>
    <message>
        <source>2. Find the .css file of your current theme and open it with Notepad.</source>
        <translation>2. Najděte soubor .css aktuálního motivu a otevřete jej v Poznámkovém bloku.</translation>
    </message>
    <message>
        <source>3. Find or add this style:</source>
        <translation>3. Najděte nebo přidejte tento styl:</translation>
    </message>
    <message>
        <source>16px = font size</source>
        <translation>16px = velikost písma</translation>
    </message>
    <message>
        <source>Microsoft YaHei = font family</source>
        <translation>Microsoft YaHei = písmo</translation>
    </message>
    <message>
        <source>If you need help, please send us feedback!</source>
        <translation>Pokud potřebujete pomoc, pošlete nám zpětnou vazbu!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>How to customize visual editor theme styles</source>
        <translation>Jak přizpůsobit styly motivu vizuálního editoru</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>Otevřít složku motivů</translation>
    </message>
</context>
<context>
    <name>ExcelHelper</name>
    <message>
        <source>Export Failed</source>
        <translation>Export se nezdařil</translation>
    </message>
    <message>
        <source>The HTML content is empty.</source>
        <translation>Obsah HTML je prázdný.</translation>
    </message>
    <message>
        <source>Failed to parse HTML content.</source>
        <translation>Obsah HTML nelze zpracovat.</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Uložit jako Excel</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Soubory Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Cell %1 of row %2 could not be written.</source>
        <translation>Buňku %1 v řádku %2 nelze zapsat.</translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation>Export dokončen</translation>
    </message>
    <message>
        <source>File saved successfully to:
%1</source>
        <translation>Soubor byl úspěšně uložen do:
%1</translation>
    </message>
    <message>
        <source>Could not save the file. Please check permissions.</source>
        <translation>Soubor nelze uložit. Zkontrolujte oprávnění.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</source>
        <translation>použití: Vellora --export html|doc|pdf SOUBOR.md VÝSTUP [--no-toc]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>nelze přečíst %1: %2</translation>
    </message>
    <message>
        <source>export to %1 failed: %2</source>
        <translation>export do %1 se nezdařil: %2</translation>
    </message>
</context>
<context>
    <name>ExportDocument</name>
    <message>
        <source>The editor page cannot be read.</source>
        <translation>Stránku editoru nelze přečíst.</translation>
    </message>
    <message>
        <source>The editor page did not load.</source>
        <translation>Stránka editoru se nenačetla.</translation>
    </message>
    <message>
        <source>The editor page did not start.</source>
        <translation>Stránka editoru se nespustila.</translation>
    </message>
    <message>
        <source>The editor page was closed.</source>
        <translation>Stránka editoru byla zavřena.</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Export Option</source>
        <translation>Možnosti exportu</translation>
    </message>
    <message>
        <source>Do you want to generate a fixed table of contents sidebar with heading navigation?</source>
        <translation>Chcete vytvořit pevný postranní panel s obsahem pro navigaci podle nadpisů?</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Export proběhl úspěšně</translation>
    </message>
    <message>
        <source>Export failed: %1
%2</source>
        <translation>Export se nezdařil: %1
%2</translation>
    </message>
</context>
<context>
    <name>FeedbackChooser</name>
    <message>
        <source>Feedback</source>
        <translation>Zpětná vazba</translation>
    </message>
    <message>
        <source>Email Feedback</source>
        <translation>Zpětná vazba e-mailem</translation>
    </message>
    <message>
        <source>GitHub Feedback</source>
        <translation>Zpětná vazba na GitHubu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>File Association</source>
        <translation>Přidružení souborů</translation>
    </message>
    <message>
        <source>Do you want to set this application as the default program for opening .md files?
If you select No, you can change it in the settings menu later.</source>
        <translation>Chcete nastavit tuto aplikaci jako výchozí program pro otevírání souborů .md?
Pokud zvolíte Ne, můžete to později změnit v nabídce nastavení.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</source>
        <translation>Výchozí přidružení se nepodařilo nastavit: mohou být vyžadována oprávnění správce nebo operaci zablokovala zásada systému.</translation>
    </message>
</context>
<context>
    <name>FindReplacePanel</name>
    <message>
        <source>Find:</source>
        <translation>Najít:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Nahradit čím:</translation>
    </message>
    <message>
        <source>keyword...</source>
        <translation>klíčové slovo...</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Najít předchozí</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Najít další</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Rozlišovat velikost písmen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Nahradit</translation>
    </message>
    <message>
        <source>Replace &amp;&amp; Find</source>
        <translation>Nahradit a najít</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Nahradit vše</translation>
    </message>
    <message>
        <source>No matching text found!</source>
        <translation>Nebyl nalezen žádný odpovídající text!</translation>
    </message>
    <message>
        <source>Please enter text to find!</source>
        <translation>Zadejte hledaný text!</translation>
    </message>
    <message>
        <source>No matching text to replace!</source>
        <translation>Žádný odpovídající text k nahrazení!</translation>
    </message>
    <message>
        <source>Replaced %1 occurrences!</source>
        <translation>Počet nahrazených výskytů: %1!</translation>
    </message>
</context>
<context>
    <name>GetHtmlDialog</name>
    <message>
        <source>HTML Source</source>
        <translation>Zdrojový kód HTML</translation>
    </message>
    <message>
        <source>Copy All HTML</source>
        <translation>Kopírovat celé HTML</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Zkopírováno!</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help page</source>
        <translation>Stránka nápovědy</translation>
    </message>
    <message>
        <source>The donation page</source>
        <translation>Stránka pro dary</translation>
    </message>
    <message>
        <source>The product page</source>
        <translation>Stránka produktu</translation>
    </message>
    <message>
        <source>The home page</source>
        <translation>Domovská stránka</translation>
    </message>
    <message>
        <source>The feedback e-mail address</source>
        <translation>E-mailová adresa pro zpětnou vazbu</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>Systém nemohl otevřít %1.</translation>
    </message>
    <message>
        <source>%1 is not configured. Set %2 in %3.</source>
        <translation>%1: není nastaveno. Nastavte %2 v %3.</translation>
    </message>
    <message>
        <source>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</source>
        <translation>%1 v nastavení %2 (%3) není adresa, kterou Vellora otevírá: otevírá jen stránky https a e-mailové adresy.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vellora Help</source>
        <translation>Nápověda Vellora</translation>
    </message>
</context>
<context>
    <name>HtmlExportJob</name>
    <message>
        <source>The visual editor did not hand over the document.</source>
        <translation>Vizuální editor dokument nepředal.</translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation>Nastavit hypertextový odkaz</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Zobrazený text:</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Odkaz:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Neplatná adresa URL</translation>
    </message>
</context>
<context>
    <name>ImageHostEditDialog</name>
    <message>
        <source>Image Host Configuration</source>
        <translation>Nastavení hostingu obrázků</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>Adresa URL pro nahrání</translation>
    </message>
    <message>
        <source>Request Method</source>
        <translation>Metoda požadavku</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Pole souboru</translation>
    </message>
    <message>
        <source>JSON URL Path</source>
        <translation>Cesta k URL v JSON</translation>
    </message>
    <message>
        <source>Request Headers</source>
        <translation>Hlavičky požadavku</translation>
    </message>
    <message>
        <source>Form Parameters</source>
        <translation>Parametry formuláře</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klíč</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
</context>
<context>
    <name>ImageHostManagerWidget</name>
    <message>
        <source>Image Host Manager</source>
        <translation>Správa hostingů obrázků</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Test Upload</source>
        <translation>Zkušební nahrání</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>Adresa URL pro nahrání</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Pole souboru</translation>
    </message>
    <message>
        <source>JSON Path</source>
        <translation>Cesta v JSON</translation>
    </message>
    <message>
        <source>Secret Store</source>
        <translation>Úložiště tajných údajů</translation>
    </message>
    <message>
        <source>The header and form values of the image hosts could not be read from the desktop&apos;s secret store.</source>
        <translation>Hodnoty hlaviček a formulářů hostingů obrázků nelze přečíst ze systémového úložiště tajných údajů.</translation>
    </message>
    <message>
        <source>The header and form values could not be kept in the desktop&apos;s secret store, so they were not saved. They are only kept until this window closes.</source>
        <translation>Hodnoty hlaviček a formulářů nelze uchovat v systémovém úložišti tajných údajů, proto nebyly uloženy. Zůstanou zachovány jen do zavření tohoto okna.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrzení</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Opravdu chcete odstranit?</translation>
    </message>
    <message>
        <source>Please select an image host first.</source>
        <translation>Nejprve vyberte hosting obrázků.</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>Obrázky (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Nahrání proběhlo úspěšně</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Nahrání se nezdařilo</translation>
    </message>
</context>
<context>
    <name>IssueForm</name>
    <message>
        <source>Submit GitHub Issue</source>
        <translation>Odeslat issue na GitHub</translation>
    </message>
    <message>
        <source>Please enter feedback title...</source>
        <translation>Zadejte název zpětné vazby...</translation>
    </message>
    <message>
        <source>Please describe your problem or suggestion...</source>
        <translation>Popište svůj problém nebo návrh...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>The issue page</source>
        <translation>Stránka issue</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>The description is too long to travel in the page&apos;s address. It has been copied to the clipboard: paste it into the issue page.</source>
        <translation>Popis je příliš dlouhý, aby se vešel do adresy stránky. Byl zkopírován do schránky: vložte jej na stránku issue.</translation>
    </message>
</context>
<context>
    <name>LaTeXEditorDialog</name>
    <message>
        <source>LaTeX</source>
        <translation>Vzorec LaTeX</translation>
    </message>
    <message>
        <source>The formula contains a &quot;$&quot; without a backslash before it, which ends the formula early in Markdown. Write \$ for a dollar sign.
Use the formula as it is?</source>
        <translation>Vzorec obsahuje „$“ bez zpětného lomítka před ním, což v Markdownu předčasně ukončí vzorec. Znak dolaru zapište jako \$.
Použít vzorec tak, jak je?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Úpravy</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formát</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabulka</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Panel nástrojů</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Nové okno</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Get HTML</source>
        <translation>Získat HTML</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znovu</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Vložit jako prostý text</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrat vše</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Najít</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Nahradit</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Tučné</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kurzíva</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Přeškrtnuté</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Odstavec</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Nadpis 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Nadpis 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Nadpis 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>Nadpis 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>Nadpis 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>Nadpis 6</translation>
    </message>
    <message>
        <source>Paragraph Indent</source>
        <translation>Odsazení odstavce</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Citace</translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation>Číslovaný seznam</translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation>Odrážkový seznam</translation>
    </message>
    <message>
        <source>Horizontal Rule</source>
        <translation>Vodorovná čára</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Vložený kód</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat formát</translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation>Vymazat formátování</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>Vložit tabulku</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Blok kódu</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Odkaz</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Odebrat odkaz</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obrázek</translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation>Vložit řádek nad</translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation>Vložit řádek pod</translation>
    </message>
    <message>
        <source>Insert Column to the Left</source>
        <translation>Vložit sloupec vlevo</translation>
    </message>
    <message>
        <source>Insert Column to the Right</source>
        <translation>Vložit sloupec vpravo</translation>
    </message>
    <message>
        <source>Move Current Row Up</source>
        <translation>Přesunout řádek nahoru</translation>
    </message>
    <message>
        <source>Move Current Row Down</source>
        <translation>Přesunout řádek dolů</translation>
    </message>
    <message>
        <source>Move Current Column Left</source>
        <translation>Přesunout sloupec doleva</translation>
    </message>
    <message>
        <source>Move Current Column to the Right</source>
        <translation>Přesunout sloupec doprava</translation>
    </message>
    <message>
        <source>Align Current Column to the Left</source>
        <translation>Zarovnat sloupec doleva</translation>
    </message>
    <message>
        <source>Center Align the Current Column</source>
        <translation>Zarovnat sloupec na střed</translation>
    </message>
    <message>
        <source>Align the Current Column to the Right</source>
        <translation>Zarovnat sloupec doprava</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>Odstranit řádek</translation>
    </message>
    <message>
        <source>Delete Current Column</source>
        <translation>Odstranit sloupec</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>Odstranit tabulku</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Záloha</translation>
    </message>
    <message>
        <source>Restore Default Zoom</source>
        <translation>Obnovit výchozí lupu</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Oddálit</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Přiblížit</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Přispět</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Zpětná vazba</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Download Portable Version</source>
        <translation>Stáhnout přenosnou verzi</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Zkontrolovat aktualizace</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>Oficiální web</translation>
    </message>
    <message>
        <source>Image Hosting Service</source>
        <translation>Hosting obrázků</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Nadpis</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <translation>Naposledy otevřené</translation>
    </message>
    <message>
        <source>Find &amp; Replace</source>
        <translation>Najít a nahradit</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Bez názvu</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motiv</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Světlý</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tmavý</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>Modré nebe</translation>
    </message>
    <message numerus="yes">
        <source>word</source>
        <translation>
            <numerusform>slovo</numerusform>
            <numerusform>slova</numerusform>
            <numerusform>slov</numerusform>
        </translation>
    </message>
    <message>
        <source>Source Code Editor</source>
        <translation>Editor zdrojového kódu</translation>
    </message>
    <message>
        <source>Visual Editor</source>
        <translation>Vizuální editor</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigace</translation>
    </message>
    <message>
        <source>Enter keywords to search...</source>
        <translation>Zadejte hledaná klíčová slova...</translation>
    </message>
    <message>
        <source>Hide Left Sidebar</source>
        <translation>Skrýt levý postranní panel</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Zobrazit levý postranní panel</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Vybrat složku</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Soubory</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>Prohlížeč souborů</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Barevné schéma</translation>
    </message>
    <message>
        <source>Zoom Ratio %1%</source>
        <translation>Lupa %1%</translation>
    </message>
    <message>
        <source>Paste operation</source>
        <translation>Vložení</translation>
    </message>
    <message>
        <source>The visual editor did not answer; the source text was kept</source>
        <translation>Vizuální editor neodpověděl; zdrojový text zůstal zachován</translation>
    </message>
    <message>
        <source>Please click here...</source>
        <translation>Klepněte sem...</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>The current document has not been saved. Please save the file first before pasting images.</source>
        <translation>Aktuální dokument není uložen. Před vložením obrázků soubor nejprve uložte.</translation>
    </message>
    <message>
        <source>The current file has not been saved. Do you want to discard changes?</source>
        <translation>Aktuální soubor není uložen. Chcete zahodit změny?</translation>
    </message>
    <message>
        <source>Cannot start a new window.</source>
        <translation>Nové okno nelze spustit.</translation>
    </message>
    <message>
        <source>Open the Markdown file</source>
        <translation>Otevřít soubor Markdown</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Soubor %1 nelze otevřít: %2</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</source>
        <translation>Soubor %1 není text v UTF-8. Byl otevřen jako text ISO 8859-1 (Latin-1); před uložením budete dotázáni, zda jej lze převést do UTF-8.</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the editor, so nothing was saved. Please try again.</source>
        <translation>Text dokumentu nelze z editoru přečíst, proto nebylo nic uloženo. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>Save Markdown File</source>
        <translation>Uložit soubor Markdown</translation>
    </message>
    <message>
        <source>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</source>
        <translation>Soubor při otevření nebyl text v UTF-8. Uložení jej zapíše v UTF-8, což změní bajty jeho znaků mimo ASCII. Uložit jej v UTF-8?</translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation>Soubor %1 nelze uložit: %2</translation>
    </message>
    <message>
        <source>Saved Successfully</source>
        <translation>Úspěšně uloženo</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Vybrat adresář</translation>
    </message>
    <message>
        <source>![Image ALT](%1)</source>
        <translation>![Popis obrázku](%1)</translation>
    </message>
    <message>
        <source>Update Prompt</source>
        <translation>Kontrola aktualizací</translation>
    </message>
    <message>
        <source>You are currently using the latest version. No update required.</source>
        <translation>Používáte nejnovější verzi. Aktualizace není potřeba.</translation>
    </message>
    <message>
        <source>Upgrade Prompt</source>
        <translation>Dostupná aktualizace</translation>
    </message>
    <message>
        <source>A new version has been detected</source>
        <translation>Byla zjištěna nová verze</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>Zálohování se nezdařilo: %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Záloha vytvořena</translation>
    </message>
    <message>
        <source>Backup Deleted</source>
        <translation>Záloha odstraněna</translation>
    </message>
    <message>
        <source>an untitled document</source>
        <translation>dokument bez názvu</translation>
    </message>
    <message>
        <source>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</source>
        <translation>Vellora nebyla ukončena správně. Obnovit neuložené změny v %1 ze zálohy z %2?</translation>
    </message>
    <message numerus="yes">
        <source>%n more backup(s) left the same way can be restored from Options &gt; Backup.</source>
        <translation>
            <numerusform>Ještě %n zálohu, která zůstala stejným způsobem, lze obnovit v nabídce Možnosti &gt; Záloha.</numerusform>
            <numerusform>Ještě %n zálohy, které zůstaly stejným způsobem, lze obnovit v nabídce Možnosti &gt; Záloha.</numerusform>
            <numerusform>Ještě %n záloh, které zůstaly stejným způsobem, lze obnovit v nabídce Možnosti &gt; Záloha.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the backup of the document you are editing.</source>
        <translation>Toto je záloha dokumentu, který upravujete.</translation>
    </message>
    <message>
        <source>%1 is not a Vellora backup.</source>
        <translation>%1 není záloha aplikace Vellora.</translation>
    </message>
    <message>
        <source>This backup belongs to a Vellora window that is still open.</source>
        <translation>Tato záloha patří oknu aplikace Vellora, které je stále otevřené.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Export HTML File</source>
        <translation>Exportovat soubor HTML</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>Soubor HTML (*.html)</translation>
    </message>
    <message>
        <source>Export Word File</source>
        <translation>Exportovat soubor Word</translation>
    </message>
    <message>
        <source>Word File (*.doc)</source>
        <translation>Soubor Word (*.doc)</translation>
    </message>
    <message>
        <source>Export PDF File</source>
        <translation>Exportovat soubor PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>Soubor PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print Successful</source>
        <translation>Tisk proběhl úspěšně</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Tisk se nezdařil</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the visual editor. Please try again.</source>
        <translation>Text dokumentu nelze z vizuálního editoru přečíst. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</source>
        <translation>Soubor %1 nevypadá jako text: obsahuje bajty NUL a nemá značku pořadí bajtů UTF-16 ani UTF-32. Nebyl otevřen, aby jej uložení nemohlo zničit.</translation>
    </message>
    <message>
        <source>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</source>
        <translation>Soubor %1 obsahuje znaky NUL (nulové bajty), které editor nedokáže zachovat. Každý je zobrazen jako náhradní znak %2 (U+FFFD) a při uložení se na jeho místo zapíše tento znak.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Set Up Table</source>
        <translation>Nastavit tabulku</translation>
    </message>
    <message>
        <source>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</source>
        <translation>K dispozici je verze %1.
Tato kopie aplikace Vellora byla nainstalována do systému: aktualizujte ji správcem balíčků nebo instalačním programem, který jste použili. Otevřít stránku ke stažení?</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Exportovat do Excelu</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here. Saving replaces those changes with the text in this window. Save anyway?</source>
        <translation>Soubor %1 byl od otevření nebo uložení zde změněn jiným programem. Uložením budou tyto změny nahrazeny textem v tomto okně. Přesto uložit?</translation>
    </message>
    <message>
        <source>The visual editor stopped and was reloaded; your latest changes in it may be missing.</source>
        <translation>Vizuální editor se zastavil a byl znovu načten; vaše poslední změny v něm mohou chybět.</translation>
    </message>
</context>
<context>
    <name>PdfExportJob</name>
    <message>
        <source>The page could not be printed to PDF.</source>
        <translation>Stránku nelze vytisknout do PDF.</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>Neznámá chyba</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The image host list could not be written.</source>
        <translation>Seznam hostingů obrázků nelze zapsat.</translation>
    </message>
</context>
<context>
    <name>SetImageWindow</name>
    <message>
        <source>Set Image</source>
        <translation>Nastavit obrázek</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>Link: (supports local paths or network URLs)</source>
        <translation>Odkaz: (místní cesty nebo síťové adresy URL)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Vybrat obrázek</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</source>
        <translation>Obrázky (*.jpg *.jpeg *.bmp *.png *.gif);;Všechny soubory (*.*)</translation>
    </message>
    <message>
        <source>Invalid Image Path</source>
        <translation>Neplatná cesta k obrázku</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Set Up Table</source>
        <translation>Nastavit tabulku</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Řádky</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Sloupce</translation>
    </message>
</context>
<context>
    <name>UniversalImageUploader</name>
    <message>
        <source>Failed to open file.</source>
        <translation>Soubor nelze otevřít.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Chyba sítě: %1</translation>
    </message>
    <message>
        <source>Response is not a valid JSON object.</source>
        <translation>Odpověď není platný objekt JSON.</translation>
    </message>
    <message>
        <source>Failed to parse image URL from JSON.</source>
        <translation>Z JSON nelze získat adresu URL obrázku.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No update site is configured for this copy of Vellora, so it cannot check for updates.</source>
        <translation>Pro tuto kopii aplikace Vellora není nastaven žádný web aktualizací, proto nelze aktualizace zkontrolovat.</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site %1 is not an https address.</source>
        <translation>Kontrolu aktualizací nelze dokončit: web aktualizací %1 nemá adresu https.</translation>
    </message>
    <message>
        <source>The update check could not be completed: %1</source>
        <translation>Kontrolu aktualizací nelze dokončit: %1</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site sent no version.</source>
        <translation>Kontrolu aktualizací nelze dokončit: web aktualizací neposlal žádnou verzi.</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbookWriter</name>
    <message>
        <source>The workbook could not be created.</source>
        <translation>Sešit nelze vytvořit.</translation>
    </message>
    <message>
        <source>The workbook was saved already.</source>
        <translation>Sešit již byl uložen.</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Us</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>is an easily accessible Markdown editing tool. Users can use it to write documents and it also supports exporting to PDF and other features.</source>
        <translation>je snadno dostupný nástroj pro úpravu Markdownu. Můžete v něm psát dokumenty a podporuje také export do PDF a další funkce.</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>verze %1</translation>
    </message>
</context>
</TS>
