<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk" sourcelanguage="en">
<context>
    <name>BackupFolder</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>nie je možné vytvoriť priečinok %1</translation>
    </message>
    <message>
        <source>cannot restrict the folder %1 to its owner</source>
        <translation>prístup k priečinku %1 nie je možné obmedziť len na jeho vlastníka</translation>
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
        <translation>Zálohy staršie ako 30 dní, ktoré nepoužíva žiadne otvorené okno, sa odstránia pri spustení aplikácie Vellora.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Ukážka</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Čas vytvorenia</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?</source>
        <translation>Naozaj chcete odstrániť túto zálohu?</translation>
    </message>
</context>
<context>
    <name>BakPreview</name>
    <message>
        <source>Backup Preview</source>
        <translation>Ukážka zálohy</translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Code Block Style</source>
        <translation>Štýl bloku kódu</translation>
    </message>
    <message>
        <source>Please see CodeMirror theme demo</source>
        <translation>Pozrite si ukážku motívov CodeMirror</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Všeobecné</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Vzhľad</translation>
    </message>
    <message>
        <source>Visual Editor Theme</source>
        <translation>Motív vizuálneho editora</translation>
    </message>
    <message>
        <source>Code Block Theme</source>
        <translation>Motív bloku kódu</translation>
    </message>
    <message>
        <source>Editor Theme Settings</source>
        <translation>Nastavenia motívu editora</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>nie je objekt JSON</translation>
    </message>
    <message>
        <source>the target file already exists</source>
        <translation>cieľový súbor už existuje</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>Citát</translation>
    </message>
    <message>
        <source>Bold Color</source>
        <translation>Farba tučného písma</translation>
    </message>
    <message>
        <source>Code Block Color</source>
        <translation>Farba bloku kódu</translation>
    </message>
    <message>
        <source>Editor Background</source>
        <translation>Pozadie editora</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>Farba nadpisov</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>Vodorovná čiara</translation>
    </message>
    <message>
        <source>Image Color</source>
        <translation>Farba obrázkov</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Vložený kód</translation>
    </message>
    <message>
        <source>Italic Color</source>
        <translation>Farba kurzívy</translation>
    </message>
    <message>
        <source>Keyword Color</source>
        <translation>Farba kľúčových slov</translation>
    </message>
    <message>
        <source>Line Number Bg</source>
        <translation>Pozadie čísel riadkov</translation>
    </message>
    <message>
        <source>Line Number Color</source>
        <translation>Farba čísel riadkov</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Farba odkazov</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>Farba zoznamov</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Prečiarknuté</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Farba tabuliek</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Farba textu</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; has changes that are not saved.</source>
        <translation>Motív „%1“ obsahuje neuložené zmeny.</translation>
    </message>
    <message>
        <source>Save them before another theme is shown?</source>
        <translation>Uložiť ich pred zobrazením iného motívu?</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Súbor nie je možné prečítať.</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Vybrať farbu</translation>
    </message>
    <message>
        <source>The theme file &quot;%1&quot; could not be read:
%2

Replace it with the settings shown here?</source>
        <translation>Súbor motívu „%1“ nie je možné prečítať:
%2

Nahradiť ho tu zobrazenými nastaveniami?</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Uloženie zlyhalo!</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Uložené!</translation>
    </message>
    <message>
        <source>Copy Theme</source>
        <translation>Kopírovať motív</translation>
    </message>
    <message>
        <source>New theme name:</source>
        <translation>Názov nového motívu:</translation>
    </message>
    <message>
        <source>Please enter a plain file name: no folders, no &quot;..&quot;, none of the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>Zadajte jednoduchý názov súboru: bez priečinkov, bez „..“ a bez znakov / \ : * ? &quot; &lt; &gt; |.</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>Názov už existuje!</translation>
    </message>
    <message>
        <source>Copy failed!</source>
        <translation>Kopírovanie zlyhalo!</translation>
    </message>
    <message>
        <source>Copied successfully!</source>
        <translation>Úspešne skopírované!</translation>
    </message>
    <message>
        <source>Delete this theme?</source>
        <translation>Odstrániť tento motív?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>Odstránenie zlyhalo!</translation>
    </message>
    <message>
        <source>Source Editor Theme Settings</source>
        <translation>Nastavenia motívu editora zdrojového kódu</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>Aktuálny motív:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>Uložiť motív</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Písmo</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Veľkosť písma</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>Možnosti spustenia</translation>
    </message>
    <message>
        <source>Automatic Backup</source>
        <translation>Automatické zálohovanie</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Zobraziť ľavý bočný panel</translation>
    </message>
    <message>
        <source>Image Copy Method</source>
        <translation>Spôsob kopírovania obrázkov</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Lupa</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Priradenie súborov</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Podľa systému</translation>
    </message>
    <message>
        <source>Your system language is not supported, English will be used.</source>
        <translation>Jazyk vášho systému nie je podporovaný, použije sa angličtina.</translation>
    </message>
    <message>
        <source>Create a blank document</source>
        <translation>Vytvoriť prázdny dokument</translation>
    </message>
    <message>
        <source>Open the most recently closed document</source>
        <translation>Otvoriť naposledy zatvorený dokument</translation>
    </message>
    <message>
        <source>Keep Image Path</source>
        <translation>Zachovať cestu k obrázku</translation>
    </message>
    <message>
        <source>Copy the image to the ./${filename}.assets Folder</source>
        <translation>Kopírovať obrázok do priečinka ./${filename}.assets</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Rada</translation>
    </message>
    <message>
        <source>Association failed: may require administrator privileges.</source>
        <translation>Priradenie zlyhalo: môžu byť potrebné oprávnenia správcu.</translation>
    </message>
    <message>
        <source>Successfully associated with .md files!</source>
        <translation>Súbory .md boli úspešne priradené!</translation>
    </message>
    <message>
        <source>Successfully removed .md file association.</source>
        <translation>Priradenie súborov .md bolo úspešne odstránené.</translation>
    </message>
    <message>
        <source>Failed to remove association.</source>
        <translation>Odstránenie priradenia zlyhalo.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Povoliť</translation>
    </message>
    <message>
        <source>Associate with .md Files</source>
        <translation>Priradiť k súborom .md</translation>
    </message>
    <message>
        <source>Reference images relative to the document</source>
        <translation>Odkazovať na obrázky relatívne k dokumentu</translation>
    </message>
    <message>
        <source>Theme Modification Tutorial</source>
        <translation>Návod na úpravu motívu</translation>
    </message>
    <message>
        <source>1. Click the &quot;Open Theme Folder&quot; button below to open the theme directory.</source>
        <translation>1. Kliknutím na tlačidlo „Otvoriť priečinok motívov“ nižšie otvoríte adresár motívov.</translation>
    </message>
    <message>
        <source>2. Find the .css file of your current theme and open it with Notepad.</source>
        <translation>2. Nájdite súbor .css aktuálneho motívu a otvorte ho v Poznámkovom bloku.</translation>
    </message>
    <message>
        <source>3. Find or add this style:</source>
        <translation>3. Nájdite alebo pridajte tento štýl:</translation>
    </message>
    <message>
        <source>16px = font size</source>
        <translation>16px = veľkosť písma</translation>
    </message>
    <message>
        <source>Microsoft YaHei = font family</source>
        <translation>Microsoft YaHei = písmo</translation>
    </message>
    <message>
        <source>If you need help, please send us feedback!</source>
        <translation>Ak potrebujete pomoc, pošlite nám spätnú väzbu!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>How to customize visual editor theme styles</source>
        <translation>Ako prispôsobiť štýly motívu vizuálneho editora</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>Otvoriť priečinok motívov</translation>
    </message>
</context>
<context>
    <name>ExcelHelper</name>
    <message>
        <source>Export Failed</source>
        <translation>Export zlyhal</translation>
    </message>
    <message>
        <source>The HTML content is empty.</source>
        <translation>Obsah HTML je prázdny.</translation>
    </message>
    <message>
        <source>Failed to parse HTML content.</source>
        <translation>Obsah HTML nie je možné spracovať.</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Uložiť ako Excel</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Súbory Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Cell %1 of row %2 could not be written.</source>
        <translation>Bunku %1 v riadku %2 nie je možné zapísať.</translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation>Export dokončený</translation>
    </message>
    <message>
        <source>File saved successfully to:
%1</source>
        <translation>Súbor bol úspešne uložený do:
%1</translation>
    </message>
    <message>
        <source>Could not save the file. Please check permissions.</source>
        <translation>Súbor nie je možné uložiť. Skontrolujte oprávnenia.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</source>
        <translation>použitie: Vellora --export html|doc|pdf SÚBOR.md VÝSTUP [--no-toc]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>nie je možné prečítať %1: %2</translation>
    </message>
    <message>
        <source>export to %1 failed: %2</source>
        <translation>export do %1 zlyhal: %2</translation>
    </message>
</context>
<context>
    <name>ExportDocument</name>
    <message>
        <source>The editor page cannot be read.</source>
        <translation>Stránku editora nie je možné prečítať.</translation>
    </message>
    <message>
        <source>The editor page did not load.</source>
        <translation>Stránka editora sa nenačítala.</translation>
    </message>
    <message>
        <source>The editor page did not start.</source>
        <translation>Stránka editora sa nespustila.</translation>
    </message>
    <message>
        <source>The editor page was closed.</source>
        <translation>Stránka editora bola zatvorená.</translation>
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
        <translation>Chcete vytvoriť pevný bočný panel s obsahom na navigáciu podľa nadpisov?</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Export prebehol úspešne</translation>
    </message>
    <message>
        <source>Export failed: %1
%2</source>
        <translation>Export zlyhal: %1
%2</translation>
    </message>
</context>
<context>
    <name>FeedbackChooser</name>
    <message>
        <source>Feedback</source>
        <translation>Spätná väzba</translation>
    </message>
    <message>
        <source>Email Feedback</source>
        <translation>Spätná väzba e-mailom</translation>
    </message>
    <message>
        <source>GitHub Feedback</source>
        <translation>Spätná väzba na GitHube</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>File Association</source>
        <translation>Priradenie súborov</translation>
    </message>
    <message>
        <source>Do you want to set this application as the default program for opening .md files?
If you select No, you can change it in the settings menu later.</source>
        <translation>Chcete nastaviť túto aplikáciu ako predvolený program na otváranie súborov .md?
Ak zvolíte Nie, môžete to neskôr zmeniť v ponuke nastavení.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</source>
        <translation>Predvolené priradenie sa nepodarilo nastaviť: môžu byť potrebné oprávnenia správcu alebo operáciu zablokovala politika systému.</translation>
    </message>
</context>
<context>
    <name>FindReplacePanel</name>
    <message>
        <source>Find:</source>
        <translation>Hľadať:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Nahradiť čím:</translation>
    </message>
    <message>
        <source>keyword...</source>
        <translation>kľúčové slovo...</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Hľadať predchádzajúce</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Hľadať ďalšie</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Rozlišovať veľkosť písmen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Nahradiť</translation>
    </message>
    <message>
        <source>Replace &amp;&amp; Find</source>
        <translation>Nahradiť a hľadať</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Nahradiť všetko</translation>
    </message>
    <message>
        <source>No matching text found!</source>
        <translation>Nenašiel sa žiadny zodpovedajúci text!</translation>
    </message>
    <message>
        <source>Please enter text to find!</source>
        <translation>Zadajte hľadaný text!</translation>
    </message>
    <message>
        <source>No matching text to replace!</source>
        <translation>Žiadny zodpovedajúci text na nahradenie!</translation>
    </message>
    <message>
        <source>Replaced %1 occurrences!</source>
        <translation>Počet nahradených výskytov: %1!</translation>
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
        <translation>Kopírovať celé HTML</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Skopírované!</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help page</source>
        <translation>Stránka pomocníka</translation>
    </message>
    <message>
        <source>The donation page</source>
        <translation>Stránka pre dary</translation>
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
        <translation>E-mailová adresa pre spätnú väzbu</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>Systém nemohol otvoriť %1.</translation>
    </message>
    <message>
        <source>%1 is not configured. Set %2 in %3.</source>
        <translation>%1: nie je nastavené. Nastavte %2 v %3.</translation>
    </message>
    <message>
        <source>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</source>
        <translation>%1 v nastavení %2 (%3) nie je adresa, ktorú Vellora otvára: otvára iba stránky https a e-mailové adresy.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vellora Help</source>
        <translation>Pomocník Vellora</translation>
    </message>
</context>
<context>
    <name>HtmlExportJob</name>
    <message>
        <source>The visual editor did not hand over the document.</source>
        <translation>Vizuálny editor neodovzdal dokument.</translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation>Nastaviť hypertextový odkaz</translation>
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
        <translation>Potvrdiť</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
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
        <translation>Nastavenie hostingu obrázkov</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>Adresa URL na nahrávanie</translation>
    </message>
    <message>
        <source>Request Method</source>
        <translation>Metóda požiadavky</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Pole súboru</translation>
    </message>
    <message>
        <source>JSON URL Path</source>
        <translation>Cesta k URL v JSON</translation>
    </message>
    <message>
        <source>Request Headers</source>
        <translation>Hlavičky požiadavky</translation>
    </message>
    <message>
        <source>Form Parameters</source>
        <translation>Parametre formulára</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Kľúč</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Hodnota</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
</context>
<context>
    <name>ImageHostManagerWidget</name>
    <message>
        <source>Image Host Manager</source>
        <translation>Správa hostingov obrázkov</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Test Upload</source>
        <translation>Skúšobné nahratie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>Adresa URL na nahrávanie</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Pole súboru</translation>
    </message>
    <message>
        <source>JSON Path</source>
        <translation>Cesta v JSON</translation>
    </message>
    <message>
        <source>Secret Store</source>
        <translation>Úložisko tajných údajov</translation>
    </message>
    <message>
        <source>The header and form values of the image hosts could not be read from the desktop&apos;s secret store.</source>
        <translation>Hodnoty hlavičiek a formulárov hostingov obrázkov nie je možné prečítať zo systémového úložiska tajných údajov.</translation>
    </message>
    <message>
        <source>The header and form values could not be kept in the desktop&apos;s secret store, so they were not saved. They are only kept until this window closes.</source>
        <translation>Hodnoty hlavičiek a formulárov nie je možné uchovať v systémovom úložisku tajných údajov, preto neboli uložené. Zostanú zachované iba do zatvorenia tohto okna.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdenie</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Naozaj chcete odstrániť?</translation>
    </message>
    <message>
        <source>Please select an image host first.</source>
        <translation>Najprv vyberte hosting obrázkov.</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>Obrázky (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Nahratie prebehlo úspešne</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Nahratie zlyhalo</translation>
    </message>
</context>
<context>
    <name>IssueForm</name>
    <message>
        <source>Submit GitHub Issue</source>
        <translation>Odoslať issue na GitHub</translation>
    </message>
    <message>
        <source>Please enter feedback title...</source>
        <translation>Zadajte názov spätnej väzby...</translation>
    </message>
    <message>
        <source>Please describe your problem or suggestion...</source>
        <translation>Opíšte svoj problém alebo návrh...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Odoslať</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>The issue page</source>
        <translation>Stránka issue</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>The description is too long to travel in the page&apos;s address. It has been copied to the clipboard: paste it into the issue page.</source>
        <translation>Popis je príliš dlhý na to, aby sa zmestil do adresy stránky. Bol skopírovaný do schránky: vložte ho na stránku issue.</translation>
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
        <translation>Vzorec obsahuje „$“ bez spätnej lomky pred ním, čo v Markdowne predčasne ukončí vzorec. Znak dolára napíšte ako \$.
Použiť vzorec tak, ako je?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation>Súbor</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovať</translation>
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
        <translation>Tabuľka</translation>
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
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Panel nástrojov</translation>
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
        <translation>Otvoriť</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložiť</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Uložiť ako</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tlačiť</translation>
    </message>
    <message>
        <source>Get HTML</source>
        <translation>Získať HTML</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Späť</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Znova</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Vystrihnúť</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Prilepiť</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Prilepiť ako obyčajný text</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrať všetko</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Hľadať</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Nahradiť</translation>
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
        <translation>Prečiarknuté</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Odsek</translation>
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
        <translation>Odsadenie odseku</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Citát</translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation>Číslovaný zoznam</translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation>Zoznam s odrážkami</translation>
    </message>
    <message>
        <source>Horizontal Rule</source>
        <translation>Vodorovná čiara</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Vložený kód</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazať formát</translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation>Vymazať formátovanie</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>Vložiť tabuľku</translation>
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
        <translation>Odstrániť odkaz</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obrázok</translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation>Vložiť riadok nad</translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation>Vložiť riadok pod</translation>
    </message>
    <message>
        <source>Insert Column to the Left</source>
        <translation>Vložiť stĺpec vľavo</translation>
    </message>
    <message>
        <source>Insert Column to the Right</source>
        <translation>Vložiť stĺpec vpravo</translation>
    </message>
    <message>
        <source>Move Current Row Up</source>
        <translation>Presunúť riadok nahor</translation>
    </message>
    <message>
        <source>Move Current Row Down</source>
        <translation>Presunúť riadok nadol</translation>
    </message>
    <message>
        <source>Move Current Column Left</source>
        <translation>Presunúť stĺpec doľava</translation>
    </message>
    <message>
        <source>Move Current Column to the Right</source>
        <translation>Presunúť stĺpec doprava</translation>
    </message>
    <message>
        <source>Align Current Column to the Left</source>
        <translation>Zarovnať stĺpec doľava</translation>
    </message>
    <message>
        <source>Center Align the Current Column</source>
        <translation>Zarovnať stĺpec na stred</translation>
    </message>
    <message>
        <source>Align the Current Column to the Right</source>
        <translation>Zarovnať stĺpec doprava</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>Odstrániť riadok</translation>
    </message>
    <message>
        <source>Delete Current Column</source>
        <translation>Odstrániť stĺpec</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>Odstrániť tabuľku</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Nastavenia</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Záloha</translation>
    </message>
    <message>
        <source>Restore Default Zoom</source>
        <translation>Obnoviť predvolenú lupu</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Oddialiť</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Priblížiť</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Prispieť</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Spätná väzba</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>O aplikácii</translation>
    </message>
    <message>
        <source>Download Portable Version</source>
        <translation>Stiahnuť prenosnú verziu</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Skontrolovať aktualizácie</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>Oficiálna webová stránka</translation>
    </message>
    <message>
        <source>Image Hosting Service</source>
        <translation>Hosting obrázkov</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Nadpis</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <translation>Naposledy otvorené</translation>
    </message>
    <message>
        <source>Find &amp; Replace</source>
        <translation>Hľadať a nahradiť</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Bez názvu</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Motív</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Svetlý</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tmavý</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>Modrá obloha</translation>
    </message>
    <message numerus="yes">
        <source>word</source>
        <translation>
            <numerusform>slovo</numerusform>
            <numerusform>slová</numerusform>
            <numerusform>slov</numerusform>
        </translation>
    </message>
    <message>
        <source>Source Code Editor</source>
        <translation>Editor zdrojového kódu</translation>
    </message>
    <message>
        <source>Visual Editor</source>
        <translation>Vizuálny editor</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigácia</translation>
    </message>
    <message>
        <source>Enter keywords to search...</source>
        <translation>Zadajte hľadané kľúčové slová...</translation>
    </message>
    <message>
        <source>Hide Left Sidebar</source>
        <translation>Skryť ľavý bočný panel</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Zobraziť ľavý bočný panel</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Vybrať priečinok</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Súbory</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>Prehliadač súborov</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predvolený</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Farebná schéma</translation>
    </message>
    <message>
        <source>Zoom Ratio %1%</source>
        <translation>Lupa %1%</translation>
    </message>
    <message>
        <source>Paste operation</source>
        <translation>Prilepenie</translation>
    </message>
    <message>
        <source>The visual editor did not answer; the source text was kept</source>
        <translation>Vizuálny editor neodpovedal; zdrojový text zostal zachovaný</translation>
    </message>
    <message>
        <source>Please click here...</source>
        <translation>Kliknite sem...</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>The current document has not been saved. Please save the file first before pasting images.</source>
        <translation>Aktuálny dokument nie je uložený. Pred vložením obrázkov súbor najprv uložte.</translation>
    </message>
    <message>
        <source>The current file has not been saved. Do you want to discard changes?</source>
        <translation>Aktuálny súbor nie je uložený. Chcete zahodiť zmeny?</translation>
    </message>
    <message>
        <source>Cannot start a new window.</source>
        <translation>Nové okno nie je možné spustiť.</translation>
    </message>
    <message>
        <source>Open the Markdown file</source>
        <translation>Otvoriť súbor Markdown</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Súbor %1 nie je možné otvoriť: %2</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</source>
        <translation>Súbor %1 nie je text v UTF-8. Bol otvorený ako text ISO 8859-1 (Latin-1); pred uložením dostanete otázku, či ho možno previesť do UTF-8.</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the editor, so nothing was saved. Please try again.</source>
        <translation>Text dokumentu nie je možné prečítať z editora, preto sa nič neuložilo. Skúste to znova.</translation>
    </message>
    <message>
        <source>Save Markdown File</source>
        <translation>Uložiť súbor Markdown</translation>
    </message>
    <message>
        <source>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</source>
        <translation>Súbor pri otvorení nebol text v UTF-8. Uloženie ho zapíše v UTF-8, čo zmení bajty jeho znakov mimo ASCII. Uložiť ho v UTF-8?</translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation>Súbor %1 nie je možné uložiť: %2</translation>
    </message>
    <message>
        <source>Saved Successfully</source>
        <translation>Úspešne uložené</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Vybrať adresár</translation>
    </message>
    <message>
        <source>![Image ALT](%1)</source>
        <translation>![Popis obrázka](%1)</translation>
    </message>
    <message>
        <source>Update Prompt</source>
        <translation>Kontrola aktualizácií</translation>
    </message>
    <message>
        <source>You are currently using the latest version. No update required.</source>
        <translation>Používate najnovšiu verziu. Aktualizácia nie je potrebná.</translation>
    </message>
    <message>
        <source>Upgrade Prompt</source>
        <translation>Dostupná aktualizácia</translation>
    </message>
    <message>
        <source>A new version has been detected</source>
        <translation>Zistila sa nová verzia</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>Zálohovanie zlyhalo: %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Záloha vytvorená</translation>
    </message>
    <message>
        <source>Backup Deleted</source>
        <translation>Záloha odstránená</translation>
    </message>
    <message>
        <source>an untitled document</source>
        <translation>dokument bez názvu</translation>
    </message>
    <message>
        <source>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</source>
        <translation>Vellora sa neukončila správne. Obnoviť neuložené zmeny v %1 zo zálohy z %2?</translation>
    </message>
    <message numerus="yes">
        <source>%n more backup(s) left the same way can be restored from Options &gt; Backup.</source>
        <translation>
            <numerusform>Ešte %n zálohu, ktorá zostala rovnakým spôsobom, možno obnoviť v ponuke Možnosti &gt; Záloha.</numerusform>
            <numerusform>Ešte %n zálohy, ktoré zostali rovnakým spôsobom, možno obnoviť v ponuke Možnosti &gt; Záloha.</numerusform>
            <numerusform>Ešte %n záloh, ktoré zostali rovnakým spôsobom, možno obnoviť v ponuke Možnosti &gt; Záloha.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the backup of the document you are editing.</source>
        <translation>Toto je záloha dokumentu, ktorý upravujete.</translation>
    </message>
    <message>
        <source>%1 is not a Vellora backup.</source>
        <translation>%1 nie je záloha aplikácie Vellora.</translation>
    </message>
    <message>
        <source>This backup belongs to a Vellora window that is still open.</source>
        <translation>Táto záloha patrí oknu aplikácie Vellora, ktoré je stále otvorené.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Upraviť</translation>
    </message>
    <message>
        <source>Export HTML File</source>
        <translation>Exportovať súbor HTML</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>Súbor HTML (*.html)</translation>
    </message>
    <message>
        <source>Export Word File</source>
        <translation>Exportovať súbor Word</translation>
    </message>
    <message>
        <source>Word File (*.doc)</source>
        <translation>Súbor Word (*.doc)</translation>
    </message>
    <message>
        <source>Export PDF File</source>
        <translation>Exportovať súbor PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>Súbor PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print Successful</source>
        <translation>Tlač prebehla úspešne</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Tlač zlyhala</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the visual editor. Please try again.</source>
        <translation>Text dokumentu nie je možné prečítať z vizuálneho editora. Skúste to znova.</translation>
    </message>
    <message>
        <source>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</source>
        <translation>Súbor %1 nevyzerá ako text: obsahuje bajty NUL a nemá značku poradia bajtov UTF-16 ani UTF-32. Nebol otvorený, aby ho uloženie nemohlo zničiť.</translation>
    </message>
    <message>
        <source>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</source>
        <translation>Súbor %1 obsahuje znaky NUL (nulové bajty), ktoré editor nedokáže zachovať. Každý je zobrazený ako náhradný znak %2 (U+FFFD) a pri uložení sa na jeho miesto zapíše tento znak.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>Set Up Table</source>
        <translation>Nastaviť tabuľku</translation>
    </message>
    <message>
        <source>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</source>
        <translation>K dispozícii je verzia %1.
Táto kópia aplikácie Vellora bola nainštalovaná do systému: aktualizujte ju správcom balíkov alebo inštalátorom, ktorý ste použili. Otvoriť stránku na stiahnutie?</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Exportovať do Excelu</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here. Saving replaces those changes with the text in this window. Save anyway?</source>
        <translation>Súbor %1 bol od otvorenia alebo uloženia tu zmenený iným programom. Uložením sa tieto zmeny nahradia textom v tomto okne. Napriek tomu uložiť?</translation>
    </message>
    <message>
        <source>The visual editor stopped and was reloaded; your latest changes in it may be missing.</source>
        <translation>Vizuálny editor sa zastavil a bol znova načítaný; vaše posledné zmeny v ňom môžu chýbať.</translation>
    </message>
</context>
<context>
    <name>PdfExportJob</name>
    <message>
        <source>The page could not be printed to PDF.</source>
        <translation>Stránku nie je možné vytlačiť do PDF.</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>Neznáma chyba</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Yes</source>
        <translation>Áno</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The image host list could not be written.</source>
        <translation>Zoznam hostingov obrázkov nie je možné zapísať.</translation>
    </message>
</context>
<context>
    <name>SetImageWindow</name>
    <message>
        <source>Set Image</source>
        <translation>Nastaviť obrázok</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Vybrať</translation>
    </message>
    <message>
        <source>Link: (supports local paths or network URLs)</source>
        <translation>Odkaz: (miestne cesty alebo sieťové adresy URL)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Vybrať obrázok</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</source>
        <translation>Obrázky (*.jpg *.jpeg *.bmp *.png *.gif);;Všetky súbory (*.*)</translation>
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
        <translation>Nastaviť tabuľku</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Riadky</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Stĺpce</translation>
    </message>
</context>
<context>
    <name>UniversalImageUploader</name>
    <message>
        <source>Failed to open file.</source>
        <translation>Súbor nie je možné otvoriť.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Chyba siete: %1</translation>
    </message>
    <message>
        <source>Response is not a valid JSON object.</source>
        <translation>Odpoveď nie je platný objekt JSON.</translation>
    </message>
    <message>
        <source>Failed to parse image URL from JSON.</source>
        <translation>Z JSON nie je možné získať adresu URL obrázka.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No update site is configured for this copy of Vellora, so it cannot check for updates.</source>
        <translation>Pre túto kópiu aplikácie Vellora nie je nastavená žiadna stránka aktualizácií, preto nie je možné aktualizácie skontrolovať.</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site %1 is not an https address.</source>
        <translation>Kontrolu aktualizácií nie je možné dokončiť: stránka aktualizácií %1 nemá adresu https.</translation>
    </message>
    <message>
        <source>The update check could not be completed: %1</source>
        <translation>Kontrolu aktualizácií nie je možné dokončiť: %1</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site sent no version.</source>
        <translation>Kontrolu aktualizácií nie je možné dokončiť: stránka aktualizácií neposlala žiadnu verziu.</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbookWriter</name>
    <message>
        <source>The workbook could not be created.</source>
        <translation>Zošit nie je možné vytvoriť.</translation>
    </message>
    <message>
        <source>The workbook was saved already.</source>
        <translation>Zošit už bol uložený.</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Us</source>
        <translation>O aplikácii</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>is an easily accessible Markdown editing tool. Users can use it to write documents and it also supports exporting to PDF and other features.</source>
        <translation>je ľahko dostupný nástroj na úpravu Markdownu. Môžete v ňom písať dokumenty a podporuje aj export do PDF a ďalšie funkcie.</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>verzia %1</translation>
    </message>
</context>
</TS>
