<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>BackupFolder</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>nem hozható létre a(z) %1 mappa</translation>
    </message>
    <message>
        <source>cannot restrict the folder %1 to its owner</source>
        <translation>a(z) %1 mappa nem korlátozható a tulajdonosára</translation>
    </message>
</context>
<context>
    <name>BackupManage</name>
    <message>
        <source>Backup Management</source>
        <translation>Biztonsági mentések kezelése</translation>
    </message>
    <message>
        <source>Backups older than 30 days that no open window uses are removed when Vellora starts.</source>
        <translation>A 30 napnál régebbi biztonsági mentéseket, amelyeket egyetlen nyitott ablak sem használ, a Vellora indításkor eltávolítja.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Előnézet</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Létrehozás ideje</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Értesítés</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?</source>
        <translation>Biztosan törli ezt a biztonsági mentést?</translation>
    </message>
</context>
<context>
    <name>BakPreview</name>
    <message>
        <source>Backup Preview</source>
        <translation>Biztonsági mentés előnézete</translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Code Block Style</source>
        <translation>Kódblokk stílusa</translation>
    </message>
    <message>
        <source>Please see CodeMirror theme demo</source>
        <translation>Lásd a CodeMirror témabemutatóját</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Általános</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Megjelenés</translation>
    </message>
    <message>
        <source>Visual Editor Theme</source>
        <translation>Vizuális szerkesztő témája</translation>
    </message>
    <message>
        <source>Code Block Theme</source>
        <translation>Kódblokk témája</translation>
    </message>
    <message>
        <source>Editor Theme Settings</source>
        <translation>Szerkesztőtéma beállításai</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguráció</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>nem JSON-objektum</translation>
    </message>
    <message>
        <source>the target file already exists</source>
        <translation>a célfájl már létezik</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>Idézet</translation>
    </message>
    <message>
        <source>Bold Color</source>
        <translation>Félkövér szín</translation>
    </message>
    <message>
        <source>Code Block Color</source>
        <translation>Kódblokk színe</translation>
    </message>
    <message>
        <source>Editor Background</source>
        <translation>Szerkesztő háttere</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>Címsor színe</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>Vízszintes vonal</translation>
    </message>
    <message>
        <source>Image Color</source>
        <translation>Kép színe</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Beágyazott kód</translation>
    </message>
    <message>
        <source>Italic Color</source>
        <translation>Dőlt szín</translation>
    </message>
    <message>
        <source>Keyword Color</source>
        <translation>Kulcsszó színe</translation>
    </message>
    <message>
        <source>Line Number Bg</source>
        <translation>Sorszámok háttere</translation>
    </message>
    <message>
        <source>Line Number Color</source>
        <translation>Sorszámok színe</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Hivatkozás színe</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>Lista színe</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Áthúzott</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Táblázat színe</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Szöveg színe</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; has changes that are not saved.</source>
        <translation>A(z) „%1” téma nem mentett módosításokat tartalmaz.</translation>
    </message>
    <message>
        <source>Save them before another theme is shown?</source>
        <translation>Menti őket, mielőtt egy másik téma megjelenik?</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>A fájl nem olvasható.</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Szín kiválasztása</translation>
    </message>
    <message>
        <source>The theme file &quot;%1&quot; could not be read:
%2

Replace it with the settings shown here?</source>
        <translation>A(z) „%1” témafájl nem olvasható:
%2

Lecseréli az itt látható beállításokra?</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>A mentés sikertelen!</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Mentve!</translation>
    </message>
    <message>
        <source>Copy Theme</source>
        <translation>Téma másolása</translation>
    </message>
    <message>
        <source>New theme name:</source>
        <translation>Az új téma neve:</translation>
    </message>
    <message>
        <source>Please enter a plain file name: no folders, no &quot;..&quot;, none of the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>Adjon meg egy egyszerű fájlnevet: mappák, „..” és a következő karakterek nélkül: / \ : * ? &quot; &lt; &gt; |.</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>Ez a név már létezik!</translation>
    </message>
    <message>
        <source>Copy failed!</source>
        <translation>A másolás sikertelen!</translation>
    </message>
    <message>
        <source>Copied successfully!</source>
        <translation>Sikeres másolás!</translation>
    </message>
    <message>
        <source>Delete this theme?</source>
        <translation>Törli ezt a témát?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>A törlés sikertelen!</translation>
    </message>
    <message>
        <source>Source Editor Theme Settings</source>
        <translation>Forráskód-szerkesztő témájának beállításai</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>Jelenlegi téma:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>Téma mentése</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Betűcsalád</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Betűméret</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>Indítási beállítások</translation>
    </message>
    <message>
        <source>Automatic Backup</source>
        <translation>Automatikus biztonsági mentés</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Bal oldalsáv megjelenítése</translation>
    </message>
    <message>
        <source>Image Copy Method</source>
        <translation>Képmásolás módja</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Fájltársítás</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Rendszer alapértelmezése</translation>
    </message>
    <message>
        <source>Your system language is not supported, English will be used.</source>
        <translation>A rendszer nyelve nem támogatott, az angol nyelv lesz használatban.</translation>
    </message>
    <message>
        <source>Create a blank document</source>
        <translation>Üres dokumentum létrehozása</translation>
    </message>
    <message>
        <source>Open the most recently closed document</source>
        <translation>A legutóbb bezárt dokumentum megnyitása</translation>
    </message>
    <message>
        <source>Keep Image Path</source>
        <translation>Kép elérési útjának megtartása</translation>
    </message>
    <message>
        <source>Copy the image to the ./${filename}.assets Folder</source>
        <translation>A kép másolása a ./${filename}.assets mappába</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Association failed: may require administrator privileges.</source>
        <translation>A társítás sikertelen: rendszergazdai jogosultság lehet szükséges.</translation>
    </message>
    <message>
        <source>Successfully associated with .md files!</source>
        <translation>A .md fájlok társítása sikerült!</translation>
    </message>
    <message>
        <source>Successfully removed .md file association.</source>
        <translation>A .md fájlok társítása sikeresen megszűnt.</translation>
    </message>
    <message>
        <source>Failed to remove association.</source>
        <translation>A társítás megszüntetése sikertelen.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Engedélyezés</translation>
    </message>
    <message>
        <source>Associate with .md Files</source>
        <translation>Társítás a .md fájlokkal</translation>
    </message>
    <message>
        <source>Reference images relative to the document</source>
        <translation>Képek hivatkozása a dokumentumhoz képest</translation>
    </message>
    <message>
        <source>Theme Modification Tutorial</source>
        <translation>Útmutató a téma módosításához</translation>
    </message>
    <message>
        <source>1. Click the &quot;Open Theme Folder&quot; button below to open the theme directory.</source>
        <translation>1. Kattintson az alábbi „Témamappa megnyitása” gombra a témák mappájának megnyitásához.</translation>
    </message>
    <message>
        <source>2. Find the .css file of your current theme and open it with Notepad.</source>
        <translation>2. Keresse meg a jelenlegi téma .css fájlját, és nyissa meg a Jegyzettömbbel.</translation>
    </message>
    <message>
        <source>3. Find or add this style:</source>
        <translation>3. Keresse meg vagy adja hozzá ezt a stílust:</translation>
    </message>
    <message>
        <source>16px = font size</source>
        <translation>16px = betűméret</translation>
    </message>
    <message>
        <source>Microsoft YaHei = font family</source>
        <translation>Microsoft YaHei = betűcsalád</translation>
    </message>
    <message>
        <source>If you need help, please send us feedback!</source>
        <translation>Ha segítségre van szüksége, küldjön nekünk visszajelzést!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>How to customize visual editor theme styles</source>
        <translation>A vizuális szerkesztő témastílusainak testreszabása</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>Témamappa megnyitása</translation>
    </message>
</context>
<context>
    <name>ExcelHelper</name>
    <message>
        <source>Export Failed</source>
        <translation>Sikertelen exportálás</translation>
    </message>
    <message>
        <source>The HTML content is empty.</source>
        <translation>A HTML-tartalom üres.</translation>
    </message>
    <message>
        <source>Failed to parse HTML content.</source>
        <translation>A HTML-tartalom nem dolgozható fel.</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Mentés Excelbe</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Excel-fájlok (*.xlsx)</translation>
    </message>
    <message>
        <source>Cell %1 of row %2 could not be written.</source>
        <translation>A(z) %2. sor %1. cellája nem írható.</translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation>Sikeres exportálás</translation>
    </message>
    <message>
        <source>File saved successfully to:
%1</source>
        <translation>A fájl sikeresen mentve ide:
%1</translation>
    </message>
    <message>
        <source>Could not save the file. Please check permissions.</source>
        <translation>A fájl nem menthető. Ellenőrizze a jogosultságokat.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</source>
        <translation>használat: Vellora --export html|doc|pdf FÁJL.md KIMENET [--no-toc]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 nem olvasható: %2</translation>
    </message>
    <message>
        <source>export to %1 failed: %2</source>
        <translation>nem sikerült exportálni ide: %1: %2</translation>
    </message>
</context>
<context>
    <name>ExportDocument</name>
    <message>
        <source>The editor page cannot be read.</source>
        <translation>A szerkesztőoldal nem olvasható.</translation>
    </message>
    <message>
        <source>The editor page did not load.</source>
        <translation>A szerkesztőoldal nem töltődött be.</translation>
    </message>
    <message>
        <source>The editor page did not start.</source>
        <translation>A szerkesztőoldal nem indult el.</translation>
    </message>
    <message>
        <source>The editor page was closed.</source>
        <translation>A szerkesztőoldal bezárult.</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Export Option</source>
        <translation>Exportálási beállítás</translation>
    </message>
    <message>
        <source>Do you want to generate a fixed table of contents sidebar with heading navigation?</source>
        <translation>Létrehoz egy rögzített tartalomjegyzék-oldalsávot a címsorok közötti navigációhoz?</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Értesítés</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Sikeres exportálás</translation>
    </message>
    <message>
        <source>Export failed: %1
%2</source>
        <translation>Sikertelen exportálás: %1
%2</translation>
    </message>
</context>
<context>
    <name>FeedbackChooser</name>
    <message>
        <source>Feedback</source>
        <translation>Visszajelzés</translation>
    </message>
    <message>
        <source>Email Feedback</source>
        <translation>Visszajelzés e-mailben</translation>
    </message>
    <message>
        <source>GitHub Feedback</source>
        <translation>Visszajelzés a GitHubon</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>File Association</source>
        <translation>Fájltársítás</translation>
    </message>
    <message>
        <source>Do you want to set this application as the default program for opening .md files?
If you select No, you can change it in the settings menu later.</source>
        <translation>Beállítja ezt az alkalmazást a .md fájlok megnyitásának alapértelmezett programjaként?
Ha a Nem lehetőséget választja, később a beállítások menüben módosíthatja.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</source>
        <translation>Az alapértelmezett társítás beállítása sikertelen: rendszergazdai jogosultság lehet szükséges, vagy a rendszer házirendje letiltotta a műveletet.</translation>
    </message>
</context>
<context>
    <name>FindReplacePanel</name>
    <message>
        <source>Find:</source>
        <translation>Keresés:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Csere erre:</translation>
    </message>
    <message>
        <source>keyword...</source>
        <translation>kulcsszó...</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Előző keresése</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Következő keresése</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Kis- és nagybetűk megkülönböztetése</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Csere</translation>
    </message>
    <message>
        <source>Replace &amp;&amp; Find</source>
        <translation>Csere és keresés</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Az összes cseréje</translation>
    </message>
    <message>
        <source>No matching text found!</source>
        <translation>Nincs egyező szöveg!</translation>
    </message>
    <message>
        <source>Please enter text to find!</source>
        <translation>Adja meg a keresendő szöveget!</translation>
    </message>
    <message>
        <source>No matching text to replace!</source>
        <translation>Nincs cserélhető egyező szöveg!</translation>
    </message>
    <message>
        <source>Replaced %1 occurrences!</source>
        <translation>Lecserélt előfordulások: %1!</translation>
    </message>
</context>
<context>
    <name>GetHtmlDialog</name>
    <message>
        <source>HTML Source</source>
        <translation>HTML-forráskód</translation>
    </message>
    <message>
        <source>Copy All HTML</source>
        <translation>Teljes HTML másolása</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Másolva!</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help page</source>
        <translation>A súgóoldal</translation>
    </message>
    <message>
        <source>The donation page</source>
        <translation>Az adományozási oldal</translation>
    </message>
    <message>
        <source>The product page</source>
        <translation>A termékoldal</translation>
    </message>
    <message>
        <source>The home page</source>
        <translation>A kezdőlap</translation>
    </message>
    <message>
        <source>The feedback e-mail address</source>
        <translation>A visszajelzések e-mail-címe</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Értesítés</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>A rendszer nem tudta megnyitni ezt: %1.</translation>
    </message>
    <message>
        <source>%1 is not configured. Set %2 in %3.</source>
        <translation>%1: nincs beállítva. Adja meg: %2, itt: %3.</translation>
    </message>
    <message>
        <source>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</source>
        <translation>%1 a(z) %2 beállításban (%3) nem olyan cím, amelyet a Vellora megnyit: csak https-oldalakat és e-mail-címeket nyit meg.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vellora Help</source>
        <translation>Vellora súgó</translation>
    </message>
</context>
<context>
    <name>HtmlExportJob</name>
    <message>
        <source>The visual editor did not hand over the document.</source>
        <translation>A vizuális szerkesztő nem adta át a dokumentumot.</translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation>Hiperhivatkozás beállítása</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Szöveg:</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Hivatkozás:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Megerősítés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Érvénytelen URL</translation>
    </message>
</context>
<context>
    <name>ImageHostEditDialog</name>
    <message>
        <source>Image Host Configuration</source>
        <translation>Képtárhely beállítása</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>Feltöltési URL</translation>
    </message>
    <message>
        <source>Request Method</source>
        <translation>Kérési metódus</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Fájlmező</translation>
    </message>
    <message>
        <source>JSON URL Path</source>
        <translation>JSON URL-útvonal</translation>
    </message>
    <message>
        <source>Request Headers</source>
        <translation>Kérésfejlécek</translation>
    </message>
    <message>
        <source>Form Parameters</source>
        <translation>Űrlapparaméterek</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Kulcs</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Érték</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
</context>
<context>
    <name>ImageHostManagerWidget</name>
    <message>
        <source>Image Host Manager</source>
        <translation>Képtárhelyek kezelése</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Test Upload</source>
        <translation>Próbafeltöltés</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>Feltöltési URL</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Fájlmező</translation>
    </message>
    <message>
        <source>JSON Path</source>
        <translation>JSON-útvonal</translation>
    </message>
    <message>
        <source>Secret Store</source>
        <translation>Titoktár</translation>
    </message>
    <message>
        <source>The header and form values of the image hosts could not be read from the desktop&apos;s secret store.</source>
        <translation>A képtárhelyek fejléc- és űrlapértékei nem olvashatók ki a rendszer titoktárából.</translation>
    </message>
    <message>
        <source>The header and form values could not be kept in the desktop&apos;s secret store, so they were not saved. They are only kept until this window closes.</source>
        <translation>A fejléc- és űrlapértékeket nem sikerült a rendszer titoktárában tárolni, ezért nem lettek mentve. Csak az ablak bezárásáig maradnak meg.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Megerősítés</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Biztosan törli?</translation>
    </message>
    <message>
        <source>Please select an image host first.</source>
        <translation>Előbb válasszon ki egy képtárhelyet.</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>Képek (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Sikeres feltöltés</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Sikertelen feltöltés</translation>
    </message>
</context>
<context>
    <name>IssueForm</name>
    <message>
        <source>Submit GitHub Issue</source>
        <translation>GitHub-hibajegy beküldése</translation>
    </message>
    <message>
        <source>Please enter feedback title...</source>
        <translation>Adja meg a visszajelzés címét...</translation>
    </message>
    <message>
        <source>Please describe your problem or suggestion...</source>
        <translation>Írja le a problémáját vagy javaslatát...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Beküldés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>The issue page</source>
        <translation>A hibajegy oldala</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Értesítés</translation>
    </message>
    <message>
        <source>The description is too long to travel in the page&apos;s address. It has been copied to the clipboard: paste it into the issue page.</source>
        <translation>A leírás túl hosszú ahhoz, hogy az oldal címében továbbítható legyen. A vágólapra másoltuk: illessze be a hibajegy oldalára.</translation>
    </message>
</context>
<context>
    <name>LaTeXEditorDialog</name>
    <message>
        <source>LaTeX</source>
        <translation>LaTeX-képlet</translation>
    </message>
    <message>
        <source>The formula contains a &quot;$&quot; without a backslash before it, which ends the formula early in Markdown. Write \$ for a dollar sign.
Use the formula as it is?</source>
        <translation>A képlet egy „$” jelet tartalmaz, amely előtt nincs fordított perjel, így Markdownban idő előtt lezárja a képletet. Dollárjelhez írjon \$ jelet.
Használja a képletet így, ahogy van?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation>Fájl</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formátum</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Táblázat</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Eszköztár</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Új</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Új ablak</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Mentés másként</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>Get HTML</source>
        <translation>HTML lekérése</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Visszavonás</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kivágás</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Beillesztés</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Beillesztés egyszerű szövegként</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Az összes kijelölése</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Csere</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Félkövér</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Dőlt</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Áthúzott</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Bekezdés</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Címsor 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Címsor 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Címsor 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>Címsor 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>Címsor 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>Címsor 6</translation>
    </message>
    <message>
        <source>Paragraph Indent</source>
        <translation>Bekezdés behúzása</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Idézet</translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation>Számozott lista</translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation>Felsorolásjeles lista</translation>
    </message>
    <message>
        <source>Horizontal Rule</source>
        <translation>Vízszintes vonal</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Beágyazott kód</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Formázás törlése</translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation>Formázás törlése</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>Táblázat beszúrása</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Kódblokk</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Hivatkozás</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Hivatkozás eltávolítása</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Kép</translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation>Sor beszúrása fölé</translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation>Sor beszúrása alá</translation>
    </message>
    <message>
        <source>Insert Column to the Left</source>
        <translation>Oszlop beszúrása balra</translation>
    </message>
    <message>
        <source>Insert Column to the Right</source>
        <translation>Oszlop beszúrása jobbra</translation>
    </message>
    <message>
        <source>Move Current Row Up</source>
        <translation>Aktuális sor mozgatása felfelé</translation>
    </message>
    <message>
        <source>Move Current Row Down</source>
        <translation>Aktuális sor mozgatása lefelé</translation>
    </message>
    <message>
        <source>Move Current Column Left</source>
        <translation>Aktuális oszlop mozgatása balra</translation>
    </message>
    <message>
        <source>Move Current Column to the Right</source>
        <translation>Aktuális oszlop mozgatása jobbra</translation>
    </message>
    <message>
        <source>Align Current Column to the Left</source>
        <translation>Aktuális oszlop balra igazítása</translation>
    </message>
    <message>
        <source>Center Align the Current Column</source>
        <translation>Aktuális oszlop középre igazítása</translation>
    </message>
    <message>
        <source>Align the Current Column to the Right</source>
        <translation>Aktuális oszlop jobbra igazítása</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>Aktuális sor törlése</translation>
    </message>
    <message>
        <source>Delete Current Column</source>
        <translation>Aktuális oszlop törlése</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>Táblázat törlése</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguráció</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Biztonsági mentés</translation>
    </message>
    <message>
        <source>Restore Default Zoom</source>
        <translation>Alapértelmezett nagyítás visszaállítása</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Kicsinyítés</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Adományozás</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Visszajelzés</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Download Portable Version</source>
        <translation>Hordozható verzió letöltése</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Frissítések keresése</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>Hivatalos webhely</translation>
    </message>
    <message>
        <source>Image Hosting Service</source>
        <translation>Képtárhely-szolgáltatás</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <translation>Legutóbb megnyitott</translation>
    </message>
    <message>
        <source>Find &amp; Replace</source>
        <translation>Keresés és csere</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Névtelen</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Téma</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Világos</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sötét</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>Kék ég</translation>
    </message>
    <message numerus="yes">
        <source>word</source>
        <translation>
            <numerusform>szó</numerusform>
        </translation>
    </message>
    <message>
        <source>Source Code Editor</source>
        <translation>Forráskód-szerkesztő</translation>
    </message>
    <message>
        <source>Visual Editor</source>
        <translation>Vizuális szerkesztő</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigáció</translation>
    </message>
    <message>
        <source>Enter keywords to search...</source>
        <translation>Adja meg a keresendő kulcsszavakat...</translation>
    </message>
    <message>
        <source>Hide Left Sidebar</source>
        <translation>Bal oldalsáv elrejtése</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Bal oldalsáv megjelenítése</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Mappa kiválasztása</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fájlok</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>Fájlböngésző</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Alapértelmezett</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Színséma</translation>
    </message>
    <message>
        <source>Zoom Ratio %1%</source>
        <translation>Nagyítás: %1%</translation>
    </message>
    <message>
        <source>Paste operation</source>
        <translation>Beillesztés</translation>
    </message>
    <message>
        <source>The visual editor did not answer; the source text was kept</source>
        <translation>A vizuális szerkesztő nem válaszolt; a forrásszöveg változatlan maradt</translation>
    </message>
    <message>
        <source>Please click here...</source>
        <translation>Kattintson ide...</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Értesítés</translation>
    </message>
    <message>
        <source>The current document has not been saved. Please save the file first before pasting images.</source>
        <translation>Az aktuális dokumentum nincs mentve. Képek beillesztése előtt mentse a fájlt.</translation>
    </message>
    <message>
        <source>The current file has not been saved. Do you want to discard changes?</source>
        <translation>Az aktuális fájl nincs mentve. Elveti a módosításokat?</translation>
    </message>
    <message>
        <source>Cannot start a new window.</source>
        <translation>Nem indítható új ablak.</translation>
    </message>
    <message>
        <source>Open the Markdown file</source>
        <translation>Markdown-fájl megnyitása</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>A(z) %1 fájl nem nyitható meg: %2</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</source>
        <translation>A(z) %1 fájl nem UTF-8 szöveg. ISO 8859-1 (Latin-1) szövegként nyílt meg; mentés előtt a program megkérdezi, átalakíthatja-e UTF-8-ra.</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the editor, so nothing was saved. Please try again.</source>
        <translation>A dokumentum szövege nem olvasható ki a szerkesztőből, így semmi sem lett mentve. Próbálja újra.</translation>
    </message>
    <message>
        <source>Save Markdown File</source>
        <translation>Markdown-fájl mentése</translation>
    </message>
    <message>
        <source>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</source>
        <translation>A fájl megnyitáskor nem UTF-8 szöveg volt. A mentés UTF-8-ként írja ki, ami megváltoztatja a nem ASCII karakterek bájtjait. Menti UTF-8-ként?</translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation>A(z) %1 fájl nem menthető: %2</translation>
    </message>
    <message>
        <source>Saved Successfully</source>
        <translation>Sikeres mentés</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Könyvtár kiválasztása</translation>
    </message>
    <message>
        <source>![Image ALT](%1)</source>
        <translation>![Kép leírása](%1)</translation>
    </message>
    <message>
        <source>Update Prompt</source>
        <translation>Frissítési értesítés</translation>
    </message>
    <message>
        <source>You are currently using the latest version. No update required.</source>
        <translation>A legújabb verziót használja. Nincs szükség frissítésre.</translation>
    </message>
    <message>
        <source>Upgrade Prompt</source>
        <translation>Frissítés érhető el</translation>
    </message>
    <message>
        <source>A new version has been detected</source>
        <translation>Új verzió érhető el</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>Sikertelen biztonsági mentés: %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Sikeres biztonsági mentés</translation>
    </message>
    <message>
        <source>Backup Deleted</source>
        <translation>Biztonsági mentés törölve</translation>
    </message>
    <message>
        <source>an untitled document</source>
        <translation>egy névtelen dokumentum</translation>
    </message>
    <message>
        <source>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</source>
        <translation>A Vellora nem szabályosan zárult be. Visszaállítja a(z) %1 nem mentett módosításait a(z) %2 időpontban készült biztonsági mentésből?</translation>
    </message>
    <message numerus="yes">
        <source>%n more backup(s) left the same way can be restored from Options &gt; Backup.</source>
        <translation>
            <numerusform>További %n, ugyanígy hátramaradt biztonsági mentés állítható vissza a Beállítások &gt; Biztonsági mentés menüben.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the backup of the document you are editing.</source>
        <translation>Ez a szerkesztett dokumentum biztonsági mentése.</translation>
    </message>
    <message>
        <source>%1 is not a Vellora backup.</source>
        <translation>%1 nem a Vellora biztonsági mentése.</translation>
    </message>
    <message>
        <source>This backup belongs to a Vellora window that is still open.</source>
        <translation>Ez a biztonsági mentés egy még nyitott Vellora-ablakhoz tartozik.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Módosítás</translation>
    </message>
    <message>
        <source>Export HTML File</source>
        <translation>HTML-fájl exportálása</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML-fájl (*.html)</translation>
    </message>
    <message>
        <source>Export Word File</source>
        <translation>Word-fájl exportálása</translation>
    </message>
    <message>
        <source>Word File (*.doc)</source>
        <translation>Word-fájl (*.doc)</translation>
    </message>
    <message>
        <source>Export PDF File</source>
        <translation>PDF-fájl exportálása</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF-fájl (*.pdf)</translation>
    </message>
    <message>
        <source>Print Successful</source>
        <translation>Sikeres nyomtatás</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Sikertelen nyomtatás</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the visual editor. Please try again.</source>
        <translation>A dokumentum szövege nem olvasható ki a vizuális szerkesztőből. Próbálja újra.</translation>
    </message>
    <message>
        <source>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</source>
        <translation>A(z) %1 fájl nem tűnik szövegnek: NUL bájtokat tartalmaz, és nincs benne UTF-16 vagy UTF-32 bájtsorrend-jel. Nem nyílt meg, így a mentés nem teheti tönkre.</translation>
    </message>
    <message>
        <source>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</source>
        <translation>A(z) %1 fájl NUL karaktereket (nulla bájtokat) tartalmaz, amelyeket a szerkesztő nem tud megőrizni. Mindegyik a(z) %2 helyettesítő karakterként (U+FFFD) jelenik meg, és mentéskor ez a karakter kerül a helyére.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Set Up Table</source>
        <translation>Táblázat beállítása</translation>
    </message>
    <message>
        <source>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</source>
        <translation>Elérhető a(z) %1 verzió.
A Vellora ezen példánya a rendszerre lett telepítve: frissítse a használt csomagkezelővel vagy telepítővel. Megnyitja a letöltési oldalt?</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Exportálás Excelbe</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here. Saving replaces those changes with the text in this window. Save anyway?</source>
        <translation>A(z) %1 fájlt egy másik program módosította, mióta itt megnyitották vagy mentették. A mentés ezeket a módosításokat az ablak szövegére cseréli. Mégis menti?</translation>
    </message>
    <message>
        <source>The visual editor stopped and was reloaded; your latest changes in it may be missing.</source>
        <translation>A vizuális szerkesztő leállt, és újra lett töltve; a benne végzett legutóbbi módosításai hiányozhatnak.</translation>
    </message>
</context>
<context>
    <name>PdfExportJob</name>
    <message>
        <source>The page could not be printed to PDF.</source>
        <translation>Az oldal nem nyomtatható PDF-be.</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>Ismeretlen hiba</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The image host list could not be written.</source>
        <translation>A képtárhelyek listája nem írható.</translation>
    </message>
</context>
<context>
    <name>SetImageWindow</name>
    <message>
        <source>Set Image</source>
        <translation>Kép beállítása</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Tallózás</translation>
    </message>
    <message>
        <source>Link: (supports local paths or network URLs)</source>
        <translation>Hivatkozás: (helyi elérési utak vagy hálózati URL-ek)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Kép kiválasztása</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</source>
        <translation>Képek (*.jpg *.jpeg *.bmp *.png *.gif);;Minden fájl (*.*)</translation>
    </message>
    <message>
        <source>Invalid Image Path</source>
        <translation>Érvénytelen képútvonal</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Set Up Table</source>
        <translation>Táblázat beállítása</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Sorok</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Oszlopok</translation>
    </message>
</context>
<context>
    <name>UniversalImageUploader</name>
    <message>
        <source>Failed to open file.</source>
        <translation>A fájl nem nyitható meg.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Hálózati hiba: %1</translation>
    </message>
    <message>
        <source>Response is not a valid JSON object.</source>
        <translation>A válasz nem érvényes JSON-objektum.</translation>
    </message>
    <message>
        <source>Failed to parse image URL from JSON.</source>
        <translation>A kép URL-je nem olvasható ki a JSON-ból.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No update site is configured for this copy of Vellora, so it cannot check for updates.</source>
        <translation>A Vellora ezen példányához nincs beállítva frissítési webhely, ezért nem tud frissítéseket keresni.</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site %1 is not an https address.</source>
        <translation>A frissítések keresése nem fejeződött be: a(z) %1 frissítési webhely nem https-cím.</translation>
    </message>
    <message>
        <source>The update check could not be completed: %1</source>
        <translation>A frissítések keresése nem fejeződött be: %1</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site sent no version.</source>
        <translation>A frissítések keresése nem fejeződött be: a frissítési webhely nem küldött verziót.</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbookWriter</name>
    <message>
        <source>The workbook could not be created.</source>
        <translation>A munkafüzet nem hozható létre.</translation>
    </message>
    <message>
        <source>The workbook was saved already.</source>
        <translation>A munkafüzet már mentve van.</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Us</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>is an easily accessible Markdown editing tool. Users can use it to write documents and it also supports exporting to PDF and other features.</source>
        <translation>egy könnyen elérhető Markdown-szerkesztő eszköz. Dokumentumokat írhat vele, és többek között PDF-be is exportálhat.</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>%1 verzió</translation>
    </message>
</context>
</TS>
