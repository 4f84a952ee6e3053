<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt" sourcelanguage="en">
<context>
    <name>BackupFolder</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>nepavyksta sukurti aplanko %1</translation>
    </message>
    <message>
        <source>cannot restrict the folder %1 to its owner</source>
        <translation>nepavyksta apriboti aplanko %1 prieigos tik jo savininkui</translation>
    </message>
</context>
<context>
    <name>BackupManage</name>
    <message>
        <source>Backup Management</source>
        <translation>Atsarginių kopijų tvarkymas</translation>
    </message>
    <message>
        <source>Backups older than 30 days that no open window uses are removed when Vellora starts.</source>
        <translation>Senesnės nei 30 dienų atsarginės kopijos, kurių nenaudoja nė vienas atvertas langas, pašalinamos paleidžiant Vellora.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Peržiūra</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Šalinti</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Atkurti</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Pavadinimas</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Sukūrimo laikas</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Pranešimas</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?</source>
        <translation>Ar tikrai norite pašalinti šią atsarginę kopiją?</translation>
    </message>
</context>
<context>
    <name>BakPreview</name>
    <message>
        <source>Backup Preview</source>
        <translation>Atsarginės kopijos peržiūra</translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Code Block Style</source>
        <translation>Kodo bloko stilius</translation>
    </message>
    <message>
        <source>Please see CodeMirror theme demo</source>
        <translation>Žr. CodeMirror temų demonstraciją</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Bendrosios</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Išvaizda</translation>
    </message>
    <message>
        <source>Visual Editor Theme</source>
        <translation>Vaizdinės rengyklės tema</translation>
    </message>
    <message>
        <source>Code Block Theme</source>
        <translation>Kodo bloko tema</translation>
    </message>
    <message>
        <source>Editor Theme Settings</source>
        <translation>Rengyklės temos nuostatos</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Nuostatos</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>tai ne JSON objektas</translation>
    </message>
    <message>
        <source>the target file already exists</source>
        <translation>paskirties failas jau yra</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>Citata</translation>
    </message>
    <message>
        <source>Bold Color</source>
        <translation>Pusjuodžio teksto spalva</translation>
    </message>
    <message>
        <source>Code Block Color</source>
        <translation>Kodo bloko spalva</translation>
    </message>
    <message>
        <source>Editor Background</source>
        <translation>Rengyklės fonas</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>Antraščių spalva</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>Horizontali linija</translation>
    </message>
    <message>
        <source>Image Color</source>
        <translation>Paveikslėlių spalva</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Įterptasis kodas</translation>
    </message>
    <message>
        <source>Italic Color</source>
        <translation>Kursyvo spalva</translation>
    </message>
    <message>
        <source>Keyword Color</source>
        <translation>Raktažodžių spalva</translation>
    </message>
    <message>
        <source>Line Number Bg</source>
        <translation>Eilučių numerių fonas</translation>
    </message>
    <message>
        <source>Line Number Color</source>
        <translation>Eilučių numerių spalva</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Saitų spalva</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>Sąrašų spalva</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Perbrauktas</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Lentelių spalva</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Teksto spalva</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; has changes that are not saved.</source>
        <translation>Temoje „%1“ yra neįrašytų pakeitimų.</translation>
    </message>
    <message>
        <source>Save them before another theme is shown?</source>
        <translation>Ar įrašyti juos prieš rodant kitą temą?</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Failo nepavyksta perskaityti.</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Pasirinkti spalvą</translation>
    </message>
    <message>
        <source>The theme file &quot;%1&quot; could not be read:
%2

Replace it with the settings shown here?</source>
        <translation>Nepavyko perskaityti temos failo „%1“:
%2

Ar pakeisti jį čia rodomomis nuostatomis?</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Įrašyti nepavyko!</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Įrašyta!</translation>
    </message>
    <message>
        <source>Copy Theme</source>
        <translation>Kopijuoti temą</translation>
    </message>
    <message>
        <source>New theme name:</source>
        <translation>Naujos temos pavadinimas:</translation>
    </message>
    <message>
        <source>Please enter a plain file name: no folders, no &quot;..&quot;, none of the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>Įveskite paprastą failo vardą: be aplankų, be „..“ ir be simbolių / \ : * ? &quot; &lt; &gt; |.</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>Toks pavadinimas jau yra!</translation>
    </message>
    <message>
        <source>Copy failed!</source>
        <translation>Kopijuoti nepavyko!</translation>
    </message>
    <message>
        <source>Copied successfully!</source>
        <translation>Sėkmingai nukopijuota!</translation>
    </message>
    <message>
        <source>Delete this theme?</source>
        <translation>Ar pašalinti šią temą?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>Pašalinti nepavyko!</translation>
    </message>
    <message>
        <source>Source Editor Theme Settings</source>
        <translation>Pirminio kodo rengyklės temos nuostatos</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>Dabartinė tema:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopijuoti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Šalinti</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>Įrašyti temą</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Šriftų šeima</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Šrifto dydis</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kalba</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>Paleidimo parinktys</translation>
    </message>
    <message>
        <source>Automatic Backup</source>
        <translation>Automatinė atsarginė kopija</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Rodyti kairiąją šoninę juostą</translation>
    </message>
    <message>
        <source>Image Copy Method</source>
        <translation>Paveikslėlių kopijavimo būdas</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Mastelis</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Failų susiejimas</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Sistemos numatytoji</translation>
    </message>
    <message>
        <source>Your system language is not supported, English will be used.</source>
        <translation>Jūsų sistemos kalba nepalaikoma, bus naudojama anglų kalba.</translation>
    </message>
    <message>
        <source>Create a blank document</source>
        <translation>Sukurti tuščią dokumentą</translation>
    </message>
    <message>
        <source>Open the most recently closed document</source>
        <translation>Atverti paskutinį užvertą dokumentą</translation>
    </message>
    <message>
        <source>Keep Image Path</source>
        <translation>Palikti paveikslėlio kelią</translation>
    </message>
    <message>
        <source>Copy the image to the ./${filename}.assets Folder</source>
        <translation>Kopijuoti paveikslėlį į aplanką ./${filename}.assets</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Patarimas</translation>
    </message>
    <message>
        <source>Association failed: may require administrator privileges.</source>
        <translation>Susieti nepavyko: gali reikėti administratoriaus teisių.</translation>
    </message>
    <message>
        <source>Successfully associated with .md files!</source>
        <translation>Sėkmingai susieta su .md failais!</translation>
    </message>
    <message>
        <source>Successfully removed .md file association.</source>
        <translation>Susiejimas su .md failais sėkmingai pašalintas.</translation>
    </message>
    <message>
        <source>Failed to remove association.</source>
        <translation>Nepavyko pašalinti susiejimo.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Įjungti</translation>
    </message>
    <message>
        <source>Associate with .md Files</source>
        <translation>Susieti su .md failais</translation>
    </message>
    <message>
        <source>Reference images relative to the document</source>
        <translation>Nurodyti paveikslėlius santykinai dokumento atžvilgiu</translation>
    </message>
    <message>
        <source>Theme Modification Tutorial</source>
        <translation>Temos keitimo vadovas</translation>
    </message>
    <message>
        <source>1. Click the &quot;Open Theme Folder&quot; button below to open the theme directory.</source>
        <translation>1. Spustelėkite toliau esantį mygtuką „Atverti temų aplanką“, kad atvertumėte temų katalogą.</translation>
    </message>
    <message>
        <source>2. Find the .css file of your current theme and open it with Notepad.</source>
        <translation>2. Raskite dabartinės temos .css failą ir atverkite jį Užrašinėje.</translation>
    </message>
    <message>
        <source>3. Find or add this style:</source>
        <translation>3. Raskite arba pridėkite šį stilių:</translation>
    </message>
    <message>
        <source>16px = font size</source>
        <translation>16px = šrifto dydis</translation>
    </message>
    <message>
        <source>Microsoft YaHei = font family</source>
        <translation>Microsoft YaHei = šriftų šeima</translation>
    </message>
    <message>
        <source>If you need help, please send us feedback!</source>
        <translation>Jei reikia pagalbos, atsiųskite mums atsiliepimą!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Užverti</translation>
    </message>
    <message>
        <source>How to customize visual editor theme styles</source>
        <translation>Kaip pritaikyti vaizdinės rengyklės temos stilius</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>Atverti temų aplanką</translation>
    </message>
</context>
<context>
    <name>ExcelHelper</name>
    <message>
        <source>Export Failed</source>
        <translation>Eksportuoti nepavyko</translation>
    </message>
    <message>
        <source>The HTML content is empty.</source>
        <translation>HTML turinys tuščias.</translation>
    </message>
    <message>
        <source>Failed to parse HTML content.</source>
        <translation>Nepavyko išnagrinėti HTML turinio.</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Įrašyti kaip Excel</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Excel failai (*.xlsx)</translation>
    </message>
    <message>
        <source>Cell %1 of row %2 could not be written.</source>
        <translation>Nepavyko įrašyti %2 eilutės %1 langelio.</translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation>Eksportuota sėkmingai</translation>
    </message>
    <message>
        <source>File saved successfully to:
%1</source>
        <translation>Failas sėkmingai įrašytas į:
%1</translation>
    </message>
    <message>
        <source>Could not save the file. Please check permissions.</source>
        <translation>Nepavyko įrašyti failo. Patikrinkite teises.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</source>
        <translation>naudojimas: Vellora --export html|doc|pdf FAILAS.md IŠVESTIS [--no-toc]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>nepavyksta perskaityti %1: %2</translation>
    </message>
    <message>
        <source>export to %1 failed: %2</source>
        <translation>eksportuoti į %1 nepavyko: %2</translation>
    </message>
</context>
<context>
    <name>ExportDocument</name>
    <message>
        <source>The editor page cannot be read.</source>
        <translation>Rengyklės puslapio nepavyksta perskaityti.</translation>
    </message>
    <message>
        <source>The editor page did not load.</source>
        <translation>Rengyklės puslapis neįkeltas.</translation>
    </message>
    <message>
        <source>The editor page did not start.</source>
        <translation>Rengyklės puslapis nepasileido.</translation>
    </message>
    <message>
        <source>The editor page was closed.</source>
        <translation>Rengyklės puslapis buvo užvertas.</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Export Option</source>
        <translation>Eksportavimo parinktis</translation>
    </message>
    <message>
        <source>Do you want to generate a fixed table of contents sidebar with heading navigation?</source>
        <translation>Ar sukurti fiksuotą turinio šoninę juostą su naršymu pagal antraštes?</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Pranešimas</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Eksportuota sėkmingai</translation>
    </message>
    <message>
        <source>Export failed: %1
%2</source>
        <translation>Eksportuoti nepavyko: %1
%2</translation>
    </message>
</context>
<context>
    <name>FeedbackChooser</name>
    <message>
        <source>Feedback</source>
        <translation>Atsiliepimai</translation>
    </message>
    <message>
        <source>Email Feedback</source>
        <translation>Atsiliepimas el. paštu</translation>
    </message>
    <message>
        <source>GitHub Feedback</source>
        <translation>Atsiliepimas per GitHub</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Užverti</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>File Association</source>
        <translation>Failų susiejimas</translation>
    </message>
    <message>
        <source>Do you want to set this application as the default program for opening .md files?
If you select No, you can change it in the settings menu later.</source>
        <translation>Ar nustatyti šią programą numatytąja .md failams atverti?
Jei pasirinksite „Ne“, vėliau tai galėsite pakeisti nuostatų meniu.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Įspėjimas</translation>
    </message>
    <message>
        <source>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</source>
        <translation>Nepavyko nustatyti numatytojo susiejimo: gali reikėti administratoriaus teisių arba veiksmą užblokavo sistemos politika.</translation>
    </message>
</context>
<context>
    <name>FindReplacePanel</name>
    <message>
        <source>Find:</source>
        <translation>Ieškoti:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Pakeisti į:</translation>
    </message>
    <message>
        <source>keyword...</source>
        <translation>raktažodis...</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Ieškoti ankstesnio</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Ieškoti kito</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Skirti didžiąsias ir mažąsias raides</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Pakeisti</translation>
    </message>
    <message>
        <source>Replace &amp;&amp; Find</source>
        <translation>Pakeisti ir ieškoti</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Pakeisti visus</translation>
    </message>
    <message>
        <source>No matching text found!</source>
        <translation>Atitinkančio teksto nerasta!</translation>
    </message>
    <message>
        <source>Please enter text to find!</source>
        <translation>Įveskite ieškomą tekstą!</translation>
    </message>
    <message>
        <source>No matching text to replace!</source>
        <translation>Nėra atitinkančio teksto pakeisti!</translation>
    </message>
    <message>
        <source>Replaced %1 occurrences!</source>
        <translation>Pakeista atvejų: %1!</translation>
    </message>
</context>
<context>
    <name>GetHtmlDialog</name>
    <message>
        <source>HTML Source</source>
        <translation>HTML pirminis kodas</translation>
    </message>
    <message>
        <source>Copy All HTML</source>
        <translation>Kopijuoti visą HTML</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Nukopijuota!</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help page</source>
        <translation>Žinyno puslapis</translation>
    </message>
    <message>
        <source>The donation page</source>
        <translation>Paramos puslapis</translation>
    </message>
    <message>
        <source>The product page</source>
        <translation>Produkto puslapis</translation>
    </message>
    <message>
        <source>The home page</source>
        <translation>Pagrindinis puslapis</translation>
    </message>
    <message>
        <source>The feedback e-mail address</source>
        <translation>Atsiliepimų el. pašto adresas</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Pranešimas</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>Sistemai nepavyko atverti %1.</translation>
    </message>
    <message>
        <source>%1 is not configured. Set %2 in %3.</source>
        <translation>%1: nesukonfigūruota. Nustatykite %2 faile %3.</translation>
    </message>
    <message>
        <source>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</source>
        <translation>%1 nuostatoje %2 (%3) nėra adresas, kurį Vellora atveria: atveriami tik https puslapiai ir el. pašto adresai.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vellora Help</source>
        <translation>Vellora žinynas</translation>
    </message>
</context>
<context>
    <name>HtmlExportJob</name>
    <message>
        <source>The visual editor did not hand over the document.</source>
        <translation>Vaizdinė rengyklė neperdavė dokumento.</translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation>Nustatyti hipersaitą</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Tekstas:</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Saitas:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Patvirtinti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Netinkamas URL</translation>
    </message>
</context>
<context>
    <name>ImageHostEditDialog</name>
    <message>
        <source>Image Host Configuration</source>
        <translation>Paveikslėlių talpinimo konfigūracija</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Pavadinimas</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>Įkėlimo URL</translation>
    </message>
    <message>
        <source>Request Method</source>
        <translation>Užklausos metodas</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Failo laukas</translation>
    </message>
    <message>
        <source>JSON URL Path</source>
        <translation>JSON URL kelias</translation>
    </message>
    <message>
        <source>Request Headers</source>
        <translation>Užklausos antraštės</translation>
    </message>
    <message>
        <source>Form Parameters</source>
        <translation>Formos parametrai</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Raktas</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Reikšmė</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridėti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Šalinti</translation>
    </message>
</context>
<context>
    <name>ImageHostManagerWidget</name>
    <message>
        <source>Image Host Manager</source>
        <translation>Paveikslėlių talpinimo tvarkytuvė</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridėti</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Taisyti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Šalinti</translation>
    </message>
    <message>
        <source>Test Upload</source>
        <translation>Bandomasis įkėlimas</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Pavadinimas</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>Įkėlimo URL</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Failo laukas</translation>
    </message>
    <message>
        <source>JSON Path</source>
        <translation>JSON kelias</translation>
    </message>
    <message>
        <source>Secret Store</source>
        <translation>Slaptųjų duomenų saugykla</translation>
    </message>
    <message>
        <source>The header and form values of the image hosts could not be read from the desktop&apos;s secret store.</source>
        <translation>Nepavyko perskaityti paveikslėlių talpinimo paslaugų antraščių ir formos reikšmių iš sistemos slaptųjų duomenų saugyklos.</translation>
    </message>
    <message>
        <source>The header and form values could not be kept in the desktop&apos;s secret store, so they were not saved. They are only kept until this window closes.</source>
        <translation>Antraščių ir formos reikšmių nepavyko išsaugoti sistemos slaptųjų duomenų saugykloje, todėl jos neįrašytos. Jos saugomos tik kol šis langas neužvertas.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Patvirtinimas</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Ar tikrai norite pašalinti?</translation>
    </message>
    <message>
        <source>Please select an image host first.</source>
        <translation>Pirmiausia pasirinkite paveikslėlių talpinimo paslaugą.</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>Paveikslėliai (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Įkelta sėkmingai</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Įkelti nepavyko</translation>
    </message>
</context>
<context>
    <name>IssueForm</name>
    <message>
        <source>Submit GitHub Issue</source>
        <translation>Pateikti GitHub problemą</translation>
    </message>
    <message>
        <source>Please enter feedback title...</source>
        <translation>Įveskite atsiliepimo pavadinimą...</translation>
    </message>
    <message>
        <source>Please describe your problem or suggestion...</source>
        <translation>Aprašykite savo problemą arba pasiūlymą...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Pateikti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>The issue page</source>
        <translation>Problemos puslapis</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Pranešimas</translation>
    </message>
    <message>
        <source>The description is too long to travel in the page&apos;s address. It has been copied to the clipboard: paste it into the issue page.</source>
        <translation>Aprašas per ilgas, kad tilptų puslapio adrese. Jis nukopijuotas į iškarpinę: įklijuokite jį problemos puslapyje.</translation>
    </message>
</context>
<context>
    <name>LaTeXEditorDialog</name>
    <message>
        <source>LaTeX</source>
        <translation>LaTeX formulė</translation>
    </message>
    <message>
        <source>The formula contains a &quot;$&quot; without a backslash before it, which ends the formula early in Markdown. Write \$ for a dollar sign.
Use the formula as it is?</source>
        <translation>Formulėje yra „$“ be atvirkštinio pasvirojo brūkšnio prieš jį, todėl Markdown formulė baigiasi per anksti. Dolerio ženklui rašykite \$.
Ar naudoti formulę tokią, kokia yra?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation>Failas</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuoti</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Taisa</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatas</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Lentelė</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Parinktys</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Mastelis</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Žinynas</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Įrankių juosta</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Naujas</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Naujas langas</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Atverti</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Įrašyti</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Įrašyti kaip</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Spausdinti</translation>
    </message>
    <message>
        <source>Get HTML</source>
        <translation>Gauti HTML</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Užverti</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Grąžinti</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopijuoti</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Iškirpti</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Įklijuoti</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Įklijuoti kaip grynąjį tekstą</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Šalinti</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Žymėti viską</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Ieškoti</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Pakeisti</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Pusjuodis</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursyvas</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Perbrauktas</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Pastraipa</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>1 antraštė</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>2 antraštė</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>3 antraštė</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>4 antraštė</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>5 antraštė</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>6 antraštė</translation>
    </message>
    <message>
        <source>Paragraph Indent</source>
        <translation>Pastraipos įtrauka</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Citata</translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation>Numeruotas sąrašas</translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation>Sąrašas su ženkleliais</translation>
    </message>
    <message>
        <source>Horizontal Rule</source>
        <translation>Horizontali linija</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Įterptasis kodas</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Valyti formatą</translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation>Valyti formatavimą</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>Įterpti lentelę</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Kodo blokas</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Saitas</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Šalinti saitą</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Paveikslėlis</translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation>Įterpti eilutę aukščiau</translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation>Įterpti eilutę žemiau</translation>
    </message>
    <message>
        <source>Insert Column to the Left</source>
        <translation>Įterpti stulpelį kairėje</translation>
    </message>
    <message>
        <source>Insert Column to the Right</source>
        <translation>Įterpti stulpelį dešinėje</translation>
    </message>
    <message>
        <source>Move Current Row Up</source>
        <translation>Perkelti dabartinę eilutę aukštyn</translation>
    </message>
    <message>
        <source>Move Current Row Down</source>
        <translation>Perkelti dabartinę eilutę žemyn</translation>
    </message>
    <message>
        <source>Move Current Column Left</source>
        <translation>Perkelti dabartinį stulpelį kairėn</translation>
    </message>
    <message>
        <source>Move Current Column to the Right</source>
        <translation>Perkelti dabartinį stulpelį dešinėn</translation>
    </message>
    <message>
        <source>Align Current Column to the Left</source>
        <translation>Lygiuoti dabartinį stulpelį kairėje</translation>
    </message>
    <message>
        <source>Center Align the Current Column</source>
        <translation>Centruoti dabartinį stulpelį</translation>
    </message>
    <message>
        <source>Align the Current Column to the Right</source>
        <translation>Lygiuoti dabartinį stulpelį dešinėje</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>Šalinti dabartinę eilutę</translation>
    </message>
    <message>
        <source>Delete Current Column</source>
        <translation>Šalinti dabartinį stulpelį</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>Šalinti lentelę</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Nuostatos</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Atsarginė kopija</translation>
    </message>
    <message>
        <source>Restore Default Zoom</source>
        <translation>Atkurti numatytąjį mastelį</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Mažinti</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Didinti</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Paremti</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Atsiliepimai</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Apie mus</translation>
    </message>
    <message>
        <source>Download Portable Version</source>
        <translation>Atsisiųsti nešiojamąją versiją</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Tikrinti naujinimus</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>Oficiali svetainė</translation>
    </message>
    <message>
        <source>Image Hosting Service</source>
        <translation>Paveikslėlių talpinimo paslauga</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Antraštė</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <translation>Neseniai atverti</translation>
    </message>
    <message>
        <source>Find &amp; Replace</source>
        <translation>Ieškoti ir pakeisti</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Be pavadinimo</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Šviesi</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tamsi</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>Mėlynas dangus</translation>
    </message>
    <message numerus="yes">
        <source>word</source>
        <translation>
            <numerusform>žodis</numerusform>
            <numerusform>žodžiai</numerusform>
            <numerusform>žodžių</numerusform>
        </translation>
    </message>
    <message>
        <source>Source Code Editor</source>
        <translation>Pirminio kodo rengyklė</translation>
    </message>
    <message>
        <source>Visual Editor</source>
        <translation>Vaizdinė rengyklė</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Naršymas</translation>
    </message>
    <message>
        <source>Enter keywords to search...</source>
        <translation>Įveskite ieškomus raktažodžius...</translation>
    </message>
    <message>
        <source>Hide Left Sidebar</source>
        <translation>Slėpti kairiąją šoninę juostą</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Rodyti kairiąją šoninę juostą</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Pasirinkti aplanką</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Failai</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>Failų naršyklė</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Numatytoji</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Spalvų schema</translation>
    </message>
    <message>
        <source>Zoom Ratio %1%</source>
        <translation>Mastelis %1%</translation>
    </message>
    <message>
        <source>Paste operation</source>
        <translation>Įklijavimas</translation>
    </message>
    <message>
        <source>The visual editor did not answer; the source text was kept</source>
        <translation>Vaizdinė rengyklė neatsakė; pirminis tekstas paliktas nepakeistas</translation>
    </message>
    <message>
        <source>Please click here...</source>
        <translation>Spustelėkite čia...</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Pranešimas</translation>
    </message>
    <message>
        <source>The current document has not been saved. Please save the file first before pasting images.</source>
        <translation>Dabartinis dokumentas neįrašytas. Prieš įklijuodami paveikslėlius, pirmiausia įrašykite failą.</translation>
    </message>
    <message>
        <source>The current file has not been saved. Do you want to discard changes?</source>
        <translation>Dabartinis failas neįrašytas. Ar atmesti pakeitimus?</translation>
    </message>
    <message>
        <source>Cannot start a new window.</source>
        <translation>Nepavyksta atverti naujo lango.</translation>
    </message>
    <message>
        <source>Open the Markdown file</source>
        <translation>Atverti Markdown failą</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Nepavyksta atverti failo %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</source>
        <translation>Failas %1 nėra UTF-8 tekstas. Jis atvertas kaip ISO 8859-1 (Latin-1) tekstas; prieš įrašant jūsų bus paklausta, ar jį galima konvertuoti į UTF-8.</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the editor, so nothing was saved. Please try again.</source>
        <translation>Nepavyko perskaityti dokumento teksto iš rengyklės, todėl niekas neįrašyta. Bandykite dar kartą.</translation>
    </message>
    <message>
        <source>Save Markdown File</source>
        <translation>Įrašyti Markdown failą</translation>
    </message>
    <message>
        <source>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</source>
        <translation>Atveriant failas nebuvo UTF-8 tekstas. Įrašant jis bus įrašytas UTF-8 koduote, todėl pasikeis jo ne ASCII simbolių baitai. Ar įrašyti UTF-8 koduote?</translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation>Nepavyksta įrašyti failo %1: %2</translation>
    </message>
    <message>
        <source>Saved Successfully</source>
        <translation>Įrašyta sėkmingai</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Pasirinkti katalogą</translation>
    </message>
    <message>
        <source>![Image ALT](%1)</source>
        <translation>![Paveikslėlio aprašas](%1)</translation>
    </message>
    <message>
        <source>Update Prompt</source>
        <translation>Naujinimo pranešimas</translation>
    </message>
    <message>
        <source>You are currently using the latest version. No update required.</source>
        <translation>Naudojate naujausią versiją. Naujinti nereikia.</translation>
    </message>
    <message>
        <source>Upgrade Prompt</source>
        <translation>Naujinimo pasiūlymas</translation>
    </message>
    <message>
        <source>A new version has been detected</source>
        <translation>Aptikta nauja versija</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>Nepavyko sukurti atsarginės kopijos: %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Atsarginė kopija sukurta</translation>
    </message>
    <message>
        <source>Backup Deleted</source>
        <translation>Atsarginė kopija pašalinta</translation>
    </message>
    <message>
        <source>an untitled document</source>
        <translation>dokumentas be pavadinimo</translation>
    </message>
    <message>
        <source>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</source>
        <translation>Vellora buvo užverta netinkamai. Ar atkurti neįrašytus %1 pakeitimus iš atsarginės kopijos, sukurtos %2?</translation>
    </message>
    <message numerus="yes">
        <source>%n more backup(s) left the same way can be restored from Options &gt; Backup.</source>
        <translation>
            <numerusform>Dar %n taip pat likusią atsarginę kopiją galima atkurti per Parinktys &gt; Atsarginė kopija.</numerusform>
            <numerusform>Dar %n taip pat likusias atsargines kopijas galima atkurti per Parinktys &gt; Atsarginė kopija.</numerusform>
            <numerusform>Dar %n taip pat likusių atsarginių kopijų galima atkurti per Parinktys &gt; Atsarginė kopija.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the backup of the document you are editing.</source>
        <translation>Tai jūsų redaguojamo dokumento atsarginė kopija.</translation>
    </message>
    <message>
        <source>%1 is not a Vellora backup.</source>
        <translation>%1 nėra Vellora atsarginė kopija.</translation>
    </message>
    <message>
        <source>This backup belongs to a Vellora window that is still open.</source>
        <translation>Ši atsarginė kopija priklauso Vellora langui, kuris vis dar atvertas.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Keisti</translation>
    </message>
    <message>
        <source>Export HTML File</source>
        <translation>Eksportuoti HTML failą</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML failas (*.html)</translation>
    </message>
    <message>
        <source>Export Word File</source>
        <translation>Eksportuoti Word failą</translation>
    </message>
    <message>
        <source>Word File (*.doc)</source>
        <translation>Word failas (*.doc)</translation>
    </message>
    <message>
        <source>Export PDF File</source>
        <translation>Eksportuoti PDF failą</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF failas (*.pdf)</translation>
    </message>
    <message>
        <source>Print Successful</source>
        <translation>Išspausdinta sėkmingai</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Spausdinti nepavyko</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the visual editor. Please try again.</source>
        <translation>Nepavyko perskaityti dokumento teksto iš vaizdinės rengyklės. Bandykite dar kartą.</translation>
    </message>
    <message>
        <source>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</source>
        <translation>Failas %1 neatrodo kaip tekstas: jame yra NUL baitų ir nėra UTF-16 ar UTF-32 baitų tvarkos žymės. Jis neatvertas, kad įrašymas jo nesugadintų.</translation>
    </message>
    <message>
        <source>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</source>
        <translation>Faile %1 yra NUL simbolių (nulinių baitų), kurių rengyklė negali išlaikyti. Kiekvienas rodomas kaip pakaitos simbolis %2 (U+FFFD), o įrašant jo vietoje įrašomas šis simbolis.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Pridėti</translation>
    </message>
    <message>
        <source>Set Up Table</source>
        <translation>Nustatyti lentelę</translation>
    </message>
    <message>
        <source>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</source>
        <translation>Yra %1 versija.
Ši Vellora kopija įdiegta sistemoje: atnaujinkite ją naudotu paketų tvarkytuvu arba diegimo programa. Ar atverti atsisiuntimo puslapį?</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Eksportuoti į Excel</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here. Saving replaces those changes with the text in this window. Save anyway?</source>
        <translation>Failą %1 pakeitė kita programa po to, kai jis buvo atidarytas arba įrašytas čia. Įrašius tie pakeitimai bus pakeisti šio lango tekstu. Vis tiek įrašyti?</translation>
    </message>
    <message>
        <source>The visual editor stopped and was reloaded; your latest changes in it may be missing.</source>
        <translation>Vaizdinė rengyklė sustojo ir buvo įkelta iš naujo; naujausių jūsų pakeitimų joje gali trūkti.</translation>
    </message>
</context>
<context>
    <name>PdfExportJob</name>
    <message>
        <source>The page could not be printed to PDF.</source>
        <translation>Nepavyko išspausdinti puslapio į PDF.</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>Nežinoma klaida</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Yes</source>
        <translation>Taip</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>The image host list could not be written.</source>
        <translation>Nepavyko įrašyti paveikslėlių talpinimo paslaugų sąrašo.</translation>
    </message>
</context>
<context>
    <name>SetImageWindow</name>
    <message>
        <source>Set Image</source>
        <translation>Nustatyti paveikslėlį</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Pasirinkti</translation>
    </message>
    <message>
        <source>Link: (supports local paths or network URLs)</source>
        <translation>Saitas: (palaikomi vietiniai keliai arba tinklo URL)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atšaukti</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Pasirinkti paveikslėlį</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</source>
        <translation>Paveikslėliai (*.jpg *.jpeg *.bmp *.png *.gif);;Visi failai (*.*)</translation>
    </message>
    <message>
        <source>Invalid Image Path</source>
        <translation>Netinkamas paveikslėlio kelias</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Set Up Table</source>
        <translation>Nustatyti lentelę</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Eilutės</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Stulpeliai</translation>
    </message>
</context>
<context>
    <name>UniversalImageUploader</name>
    <message>
        <source>Failed to open file.</source>
        <translation>Nepavyko atverti failo.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Tinklo klaida: %1</translation>
    </message>
    <message>
        <source>Response is not a valid JSON object.</source>
        <translation>Atsakymas nėra tinkamas JSON objektas.</translation>
    </message>
    <message>
        <source>Failed to parse image URL from JSON.</source>
        <translation>Nepavyko gauti paveikslėlio URL iš JSON.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No update site is configured for this copy of Vellora, so it cannot check for updates.</source>
        <translation>Šiai Vellora kopijai nesukonfigūruota naujinimų svetainė, todėl ji negali tikrinti naujinimų.</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site %1 is not an https address.</source>
        <translation>Nepavyko baigti naujinimų tikrinimo: naujinimų svetainė %1 nėra https adresas.</translation>
    </message>
    <message>
        <source>The update check could not be completed: %1</source>
        <translation>Nepavyko baigti naujinimų tikrinimo: %1</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site sent no version.</source>
        <translation>Nepavyko baigti naujinimų tikrinimo: naujinimų svetainė neatsiuntė versijos.</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbookWriter</name>
    <message>
        <source>The workbook could not be created.</source>
        <translation>Nepavyko sukurti darbaknygės.</translation>
    </message>
    <message>
        <source>The workbook was saved already.</source>
        <translation>Darbaknygė jau įrašyta.</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Us</source>
        <translation>Apie mus</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>is an easily accessible Markdown editing tool. Users can use it to write documents and it also supports exporting to PDF and other features.</source>
        <translation>yra lengvai prieinamas Markdown rengimo įrankis. Juo galima rašyti dokumentus, be to, jis palaiko eksportavimą į PDF ir kitas funkcijas.</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>versija %1</translation>
    </message>
</context>
</TS>
