<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et" sourcelanguage="en">
<context>
    <name>BackupFolder</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>kausta %1 ei saa luua</translation>
    </message>
    <message>
        <source>cannot restrict the folder %1 to its owner</source>
        <translation>kausta %1 ei saa piirata selle omanikule</translation>
    </message>
</context>
<context>
    <name>BackupManage</name>
    <message>
        <source>Backup Management</source>
        <translation>Varukoopiate haldus</translation>
    </message>
    <message>
        <source>Backups older than 30 days that no open window uses are removed when Vellora starts.</source>
        <translation>Üle 30 päeva vanad varukoopiad, mida ükski avatud aken ei kasuta, eemaldatakse Vellora käivitumisel.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Eelvaade</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Taasta</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Loomise aeg</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Teade</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?</source>
        <translation>Kas soovite kindlasti selle varukoopia kustutada?</translation>
    </message>
</context>
<context>
    <name>BakPreview</name>
    <message>
        <source>Backup Preview</source>
        <translation>Varukoopia eelvaade</translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Code Block Style</source>
        <translation>Koodiploki stiil</translation>
    </message>
    <message>
        <source>Please see CodeMirror theme demo</source>
        <translation>Vaadake CodeMirrori teemade demot</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Üldine</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Välimus</translation>
    </message>
    <message>
        <source>Visual Editor Theme</source>
        <translation>Visuaalse redaktori teema</translation>
    </message>
    <message>
        <source>Code Block Theme</source>
        <translation>Koodiploki teema</translation>
    </message>
    <message>
        <source>Editor Theme Settings</source>
        <translation>Redaktori teema sätted</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Sätted</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>pole JSON-objekt</translation>
    </message>
    <message>
        <source>the target file already exists</source>
        <translation>sihtfail on juba olemas</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>Tsitaadiplokk</translation>
    </message>
    <message>
        <source>Bold Color</source>
        <translation>Paksu kirja värv</translation>
    </message>
    <message>
        <source>Code Block Color</source>
        <translation>Koodiploki värv</translation>
    </message>
    <message>
        <source>Editor Background</source>
        <translation>Redaktori taust</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>Pealkirja värv</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>Horisontaaljoon</translation>
    </message>
    <message>
        <source>Image Color</source>
        <translation>Pildi värv</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Reasisene kood</translation>
    </message>
    <message>
        <source>Italic Color</source>
        <translation>Kursiivi värv</translation>
    </message>
    <message>
        <source>Keyword Color</source>
        <translation>Võtmesõna värv</translation>
    </message>
    <message>
        <source>Line Number Bg</source>
        <translation>Reanumbrite taust</translation>
    </message>
    <message>
        <source>Line Number Color</source>
        <translation>Reanumbrite värv</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Lingi värv</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>Loendi värv</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Läbikriipsutus</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Tabeli värv</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Teksti värv</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; has changes that are not saved.</source>
        <translation>Teemas „%1“ on salvestamata muudatusi.</translation>
    </message>
    <message>
        <source>Save them before another theme is shown?</source>
        <translation>Kas salvestada need enne teise teema kuvamist?</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Faili ei saa lugeda.</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Vali värv</translation>
    </message>
    <message>
        <source>The theme file &quot;%1&quot; could not be read:
%2

Replace it with the settings shown here?</source>
        <translation>Teemafaili „%1“ ei saanud lugeda:
%2

Kas asendada see siin kuvatud sätetega?</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Salvestamine nurjus!</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Salvestatud!</translation>
    </message>
    <message>
        <source>Copy Theme</source>
        <translation>Kopeeri teema</translation>
    </message>
    <message>
        <source>New theme name:</source>
        <translation>Uue teema nimi:</translation>
    </message>
    <message>
        <source>Please enter a plain file name: no folders, no &quot;..&quot;, none of the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>Sisestage lihtne failinimi: ilma kaustadeta, ilma &quot;..&quot; ja ilma märkideta / \ : * ? &quot; &lt; &gt; |.</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>Nimi on juba olemas!</translation>
    </message>
    <message>
        <source>Copy failed!</source>
        <translation>Kopeerimine nurjus!</translation>
    </message>
    <message>
        <source>Copied successfully!</source>
        <translation>Kopeeritud!</translation>
    </message>
    <message>
        <source>Delete this theme?</source>
        <translation>Kas kustutada see teema?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>Kustutamine nurjus!</translation>
    </message>
    <message>
        <source>Source Editor Theme Settings</source>
        <translation>Lähtekoodi redaktori teema sätted</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>Praegune teema:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopeeri</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>Salvesta teema</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Fondipere</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Fondi suurus</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Keel</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>Käivitamise valikud</translation>
    </message>
    <message>
        <source>Automatic Backup</source>
        <translation>Automaatne varundamine</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Näita vasakut külgriba</translation>
    </message>
    <message>
        <source>Image Copy Method</source>
        <translation>Piltide kopeerimise viis</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Suurendus</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Failiseos</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Süsteemi vaikeväärtus</translation>
    </message>
    <message>
        <source>Your system language is not supported, English will be used.</source>
        <translation>Teie süsteemi keelt ei toetata, kasutatakse inglise keelt.</translation>
    </message>
    <message>
        <source>Create a blank document</source>
        <translation>Loo tühi dokument</translation>
    </message>
    <message>
        <source>Open the most recently closed document</source>
        <translation>Ava viimati suletud dokument</translation>
    </message>
    <message>
        <source>Keep Image Path</source>
        <translation>Säilita pildi asukoht</translation>
    </message>
    <message>
        <source>Copy the image to the ./${filename}.assets Folder</source>
        <translation>Kopeeri pilt kausta ./${filename}.assets</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Vihje</translation>
    </message>
    <message>
        <source>Association failed: may require administrator privileges.</source>
        <translation>Seostamine nurjus: võib vajada administraatori õigusi.</translation>
    </message>
    <message>
        <source>Successfully associated with .md files!</source>
        <translation>.md-failid on edukalt seostatud!</translation>
    </message>
    <message>
        <source>Successfully removed .md file association.</source>
        <translation>.md-failide seos on eemaldatud.</translation>
    </message>
    <message>
        <source>Failed to remove association.</source>
        <translation>Seose eemaldamine nurjus.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Luba</translation>
    </message>
    <message>
        <source>Associate with .md Files</source>
        <translation>Seosta .md-failidega</translation>
    </message>
    <message>
        <source>Reference images relative to the document</source>
        <translation>Viita piltidele dokumendi suhtes</translation>
    </message>
    <message>
        <source>Theme Modification Tutorial</source>
        <translation>Teema muutmise juhend</translation>
    </message>
    <message>
        <source>1. Click the &quot;Open Theme Folder&quot; button below to open the theme directory.</source>
        <translation>1. Teemakausta avamiseks klõpsake allolevat nuppu „Ava teemakaust“.</translation>
    </message>
    <message>
        <source>2. Find the .css file of your current theme and open it with Notepad.</source>
        <translation>2. Leidke praeguse teema .css-fail ja avage see Notepadiga.</translation>
    </message>
    <message>
        <source>3. Find or add this style:</source>
        <translation>3. Leidke või lisage see stiil:</translation>
    </message>
    <message>
        <source>16px = font size</source>
        <translation>16px = fondi suurus</translation>
    </message>
    <message>
        <source>Microsoft YaHei = font family</source>
        <translation>Microsoft YaHei = fondipere</translation>
    </message>
    <message>
        <source>If you need help, please send us feedback!</source>
        <translation>Kui vajate abi, saatke meile tagasisidet!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulge</translation>
    </message>
    <message>
        <source>How to customize visual editor theme styles</source>
        <translation>Kuidas kohandada visuaalse redaktori teema stiile</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>Ava teemakaust</translation>
    </message>
</context>
<context>
    <name>ExcelHelper</name>
    <message>
        <source>Export Failed</source>
        <translation>Eksportimine nurjus</translation>
    </message>
    <message>
        <source>The HTML content is empty.</source>
        <translation>HTML-sisu on tühi.</translation>
    </message>
    <message>
        <source>Failed to parse HTML content.</source>
        <translation>HTML-sisu parsimine nurjus.</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Salvesta Excel</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Exceli failid (*.xlsx)</translation>
    </message>
    <message>
        <source>Cell %1 of row %2 could not be written.</source>
        <translation>Rea %2 lahtrit %1 ei saanud kirjutada.</translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation>Eksportimine õnnestus</translation>
    </message>
    <message>
        <source>File saved successfully to:
%1</source>
        <translation>Fail salvestati asukohta:
%1</translation>
    </message>
    <message>
        <source>Could not save the file. Please check permissions.</source>
        <translation>Faili ei saanud salvestada. Kontrollige õigusi.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</source>
        <translation>kasutus: Vellora --export html|doc|pdf FAIL.md VÄLJUND [--no-toc]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 ei saa lugeda: %2</translation>
    </message>
    <message>
        <source>export to %1 failed: %2</source>
        <translation>eksportimine vormingusse %1 nurjus: %2</translation>
    </message>
</context>
<context>
    <name>ExportDocument</name>
    <message>
        <source>The editor page cannot be read.</source>
        <translation>Redaktori lehte ei saa lugeda.</translation>
    </message>
    <message>
        <source>The editor page did not load.</source>
        <translation>Redaktori leht ei laadinud.</translation>
    </message>
    <message>
        <source>The editor page did not start.</source>
        <translation>Redaktori leht ei käivitunud.</translation>
    </message>
    <message>
        <source>The editor page was closed.</source>
        <translation>Redaktori leht suleti.</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Export Option</source>
        <translation>Ekspordi valik</translation>
    </message>
    <message>
        <source>Do you want to generate a fixed table of contents sidebar with heading navigation?</source>
        <translation>Kas soovite luua fikseeritud sisukorra külgriba pealkirjade vahel liikumiseks?</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Teade</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Eksportimine õnnestus</translation>
    </message>
    <message>
        <source>Export failed: %1
%2</source>
        <translation>Eksportimine nurjus: %1
%2</translation>
    </message>
</context>
<context>
    <name>FeedbackChooser</name>
    <message>
        <source>Feedback</source>
        <translation>Tagasiside</translation>
    </message>
    <message>
        <source>Email Feedback</source>
        <translation>Tagasiside e-posti teel</translation>
    </message>
    <message>
        <source>GitHub Feedback</source>
        <translation>Tagasiside GitHubis</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulge</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>File Association</source>
        <translation>Failiseos</translation>
    </message>
    <message>
        <source>Do you want to set this application as the default program for opening .md files?
If you select No, you can change it in the settings menu later.</source>
        <translation>Kas soovite määrata selle rakenduse .md-failide avamise vaikeprogrammiks?
Kui valite Ei, saate seda hiljem sätetes muuta.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Hoiatus</translation>
    </message>
    <message>
        <source>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</source>
        <translation>Vaikeseose määramine nurjus: võivad olla vajalikud administraatori õigused või blokeeris toimingu süsteemipoliitika.</translation>
    </message>
</context>
<context>
    <name>FindReplacePanel</name>
    <message>
        <source>Find:</source>
        <translation>Otsi:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Asenda järgmisega:</translation>
    </message>
    <message>
        <source>keyword...</source>
        <translation>märksõna...</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Otsi eelmine</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Otsi järgmine</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Tõstutundlik</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Asenda</translation>
    </message>
    <message>
        <source>Replace &amp;&amp; Find</source>
        <translation>Asenda &amp;&amp; otsi</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Asenda kõik</translation>
    </message>
    <message>
        <source>No matching text found!</source>
        <translation>Sobivat teksti ei leitud!</translation>
    </message>
    <message>
        <source>Please enter text to find!</source>
        <translation>Sisestage otsitav tekst!</translation>
    </message>
    <message>
        <source>No matching text to replace!</source>
        <translation>Asendatavat sobivat teksti pole!</translation>
    </message>
    <message>
        <source>Replaced %1 occurrences!</source>
        <translation>Asendati %1 esinemist!</translation>
    </message>
</context>
<context>
    <name>GetHtmlDialog</name>
    <message>
        <source>HTML Source</source>
        <translation>HTML-lähtekood</translation>
    </message>
    <message>
        <source>Copy All HTML</source>
        <translation>Kopeeri kogu HTML</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Kopeeritud!</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help page</source>
        <translation>Abileht</translation>
    </message>
    <message>
        <source>The donation page</source>
        <translation>Annetuste leht</translation>
    </message>
    <message>
        <source>The product page</source>
        <translation>Tooteleht</translation>
    </message>
    <message>
        <source>The home page</source>
        <translation>Koduleht</translation>
    </message>
    <message>
        <source>The feedback e-mail address</source>
        <translation>Tagasiside e-posti aadress</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Teade</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>Töölaud ei saanud avada: %1.</translation>
    </message>
    <message>
        <source>%1 is not configured. Set %2 in %3.</source>
        <translation>%1 pole seadistatud. Määrake %2 failis %3.</translation>
    </message>
    <message>
        <source>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</source>
        <translation>%1 sättes %2 (%3) pole aadress, mida Vellora avab: avatakse ainult https-lehti ja e-posti aadresse.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vellora Help</source>
        <translation>Vellora abi</translation>
    </message>
</context>
<context>
    <name>HtmlExportJob</name>
    <message>
        <source>The visual editor did not hand over the document.</source>
        <translation>Visuaalne redaktor ei andnud dokumenti üle.</translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation>Määra hüperlink</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Hüperlink:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Kinnita</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Vigane URL</translation>
    </message>
</context>
<context>
    <name>ImageHostEditDialog</name>
    <message>
        <source>Image Host Configuration</source>
        <translation>Pildimajutuse seadistus</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>Üleslaadimise URL</translation>
    </message>
    <message>
        <source>Request Method</source>
        <translation>Päringu meetod</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Failiväli</translation>
    </message>
    <message>
        <source>JSON URL Path</source>
        <translation>URL-i JSON-tee</translation>
    </message>
    <message>
        <source>Request Headers</source>
        <translation>Päringu päised</translation>
    </message>
    <message>
        <source>Form Parameters</source>
        <translation>Vormi parameetrid</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Võti</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Väärtus</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Kustuta</translation>
    </message>
</context>
<context>
    <name>ImageHostManagerWidget</name>
    <message>
        <source>Image Host Manager</source>
        <translation>Pildimajutuste haldur</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisa</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigeeri</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>Test Upload</source>
        <translation>Proovi üleslaadimist</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>Üleslaadimise URL</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Failiväli</translation>
    </message>
    <message>
        <source>JSON Path</source>
        <translation>JSON-tee</translation>
    </message>
    <message>
        <source>Secret Store</source>
        <translation>Saladuste hoidla</translation>
    </message>
    <message>
        <source>The header and form values of the image hosts could not be read from the desktop&apos;s secret store.</source>
        <translation>Pildimajutuste päise- ja vormiväärtusi ei saanud töölaua saladuste hoidlast lugeda.</translation>
    </message>
    <message>
        <source>The header and form values could not be kept in the desktop&apos;s secret store, so they were not saved. They are only kept until this window closes.</source>
        <translation>Päise- ja vormiväärtusi ei saanud töölaua saladuste hoidlas hoida, seega neid ei salvestatud. Neid hoitakse ainult selle akna sulgemiseni.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Kinnita</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Kas soovite kindlasti kustutada?</translation>
    </message>
    <message>
        <source>Please select an image host first.</source>
        <translation>Valige esmalt pildimajutus.</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>Pildid (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Üleslaadimine õnnestus</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Üleslaadimine nurjus</translation>
    </message>
</context>
<context>
    <name>IssueForm</name>
    <message>
        <source>Submit GitHub Issue</source>
        <translation>Esita GitHubi probleemiteade</translation>
    </message>
    <message>
        <source>Please enter feedback title...</source>
        <translation>Sisestage tagasiside pealkiri...</translation>
    </message>
    <message>
        <source>Please describe your problem or suggestion...</source>
        <translation>Kirjeldage oma probleemi või ettepanekut...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Esita</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>The issue page</source>
        <translation>Probleemiteate leht</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Teade</translation>
    </message>
    <message>
        <source>The description is too long to travel in the page&apos;s address. It has been copied to the clipboard: paste it into the issue page.</source>
        <translation>Kirjeldus on lehe aadressis edastamiseks liiga pikk. See on kopeeritud lõikelauale: kleepige see probleemiteate lehele.</translation>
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
        <translation>Valem sisaldab märki „$“, mille ees pole kurakaldkriipsu, ja see lõpetab valemi Markdownis liiga vara. Dollarimärgi jaoks kirjutage \$.
Kas kasutada valemit nii, nagu see on?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation>Fail</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Ekspordi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigeerimine</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Vorming</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabel</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Valikud</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Suurendus</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Abi</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Tööriistariba</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Uus</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Uus aken</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ava</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvesta</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salvesta kui</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Prindi</translation>
    </message>
    <message>
        <source>Get HTML</source>
        <translation>Hangi HTML</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulge</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Võta tagasi</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Tee uuesti</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopeeri</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Lõika</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Kleebi</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Kleebi lihttekstina</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vali kõik</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Otsi</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Asenda</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Paks</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiiv</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Läbikriipsutus</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Lõik</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Pealkiri 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Pealkiri 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Pealkiri 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>Pealkiri 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>Pealkiri 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>Pealkiri 6</translation>
    </message>
    <message>
        <source>Paragraph Indent</source>
        <translation>Lõigu taane</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Tsitaat</translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation>Nummerdatud loend</translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation>Täpploend</translation>
    </message>
    <message>
        <source>Horizontal Rule</source>
        <translation>Horisontaaljoon</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Reasisene kood</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tühjenda</translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation>Eemalda vorming</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>Lisa tabel</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Koodiplokk</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Hüperlink</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Eemalda hüperlink</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Pilt</translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation>Lisa rida üles</translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation>Lisa rida alla</translation>
    </message>
    <message>
        <source>Insert Column to the Left</source>
        <translation>Lisa veerg vasakule</translation>
    </message>
    <message>
        <source>Insert Column to the Right</source>
        <translation>Lisa veerg paremale</translation>
    </message>
    <message>
        <source>Move Current Row Up</source>
        <translation>Liiguta praegune rida üles</translation>
    </message>
    <message>
        <source>Move Current Row Down</source>
        <translation>Liiguta praegune rida alla</translation>
    </message>
    <message>
        <source>Move Current Column Left</source>
        <translation>Liiguta praegune veerg vasakule</translation>
    </message>
    <message>
        <source>Move Current Column to the Right</source>
        <translation>Liiguta praegune veerg paremale</translation>
    </message>
    <message>
        <source>Align Current Column to the Left</source>
        <translation>Joonda praegune veerg vasakule</translation>
    </message>
    <message>
        <source>Center Align the Current Column</source>
        <translation>Joonda praegune veerg keskele</translation>
    </message>
    <message>
        <source>Align the Current Column to the Right</source>
        <translation>Joonda praegune veerg paremale</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>Kustuta praegune rida</translation>
    </message>
    <message>
        <source>Delete Current Column</source>
        <translation>Kustuta praegune veerg</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>Kustuta tabel</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Sätted</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Varukoopia</translation>
    </message>
    <message>
        <source>Restore Default Zoom</source>
        <translation>Taasta vaikesuurendus</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Vähenda</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Suurenda</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Anneta</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Tagasiside</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Meist</translation>
    </message>
    <message>
        <source>Download Portable Version</source>
        <translation>Laadi alla kaasaskantav versioon</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Otsi uuendusi</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>Ametlik veebisait</translation>
    </message>
    <message>
        <source>Image Hosting Service</source>
        <translation>Pildimajutusteenus</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Pealkiri</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <translation>Hiljuti avatud</translation>
    </message>
    <message>
        <source>Find &amp; Replace</source>
        <translation>Otsi ja asenda</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Nimeta</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Teema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hele</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tume</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>Taevasinine</translation>
    </message>
    <message numerus="yes">
        <source>word</source>
        <translation>
            <numerusform>sõna</numerusform>
            <numerusform>sõna</numerusform>
        </translation>
    </message>
    <message>
        <source>Source Code Editor</source>
        <translation>Lähtekoodi redaktor</translation>
    </message>
    <message>
        <source>Visual Editor</source>
        <translation>Visuaalne redaktor</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigeerimine</translation>
    </message>
    <message>
        <source>Enter keywords to search...</source>
        <translation>Sisestage otsingusõnad...</translation>
    </message>
    <message>
        <source>Hide Left Sidebar</source>
        <translation>Peida vasak külgriba</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Näita vasakut külgriba</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Vali kaust</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Failid</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>Failibrauser</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Vaikimisi</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Värviskeem</translation>
    </message>
    <message>
        <source>Zoom Ratio %1%</source>
        <translation>Suurendus %1%</translation>
    </message>
    <message>
        <source>Paste operation</source>
        <translation>Kleepimine</translation>
    </message>
    <message>
        <source>The visual editor did not answer; the source text was kept</source>
        <translation>Visuaalne redaktor ei vastanud; lähtetekst säilitati</translation>
    </message>
    <message>
        <source>Please click here...</source>
        <translation>Klõpsake siia...</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Teade</translation>
    </message>
    <message>
        <source>The current document has not been saved. Please save the file first before pasting images.</source>
        <translation>Praegune dokument pole salvestatud. Enne piltide kleepimist salvestage fail.</translation>
    </message>
    <message>
        <source>The current file has not been saved. Do you want to discard changes?</source>
        <translation>Praegune fail pole salvestatud. Kas loobuda muudatustest?</translation>
    </message>
    <message>
        <source>Cannot start a new window.</source>
        <translation>Uut akent ei saa avada.</translation>
    </message>
    <message>
        <source>Open the Markdown file</source>
        <translation>Ava Markdowni fail</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Faili %1 ei saa avada: %2</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</source>
        <translation>Fail %1 pole UTF-8-tekst. See avati ISO 8859-1 (Latin-1) tekstina; enne salvestamist küsitakse teilt, kas selle võib teisendada UTF-8-ks.</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the editor, so nothing was saved. Please try again.</source>
        <translation>Dokumendi teksti ei saanud redaktorist lugeda, seega midagi ei salvestatud. Proovige uuesti.</translation>
    </message>
    <message>
        <source>Save Markdown File</source>
        <translation>Salvesta Markdowni fail</translation>
    </message>
    <message>
        <source>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</source>
        <translation>Fail polnud avamisel UTF-8-tekst. Salvestamine kirjutab selle UTF-8-na, mis muudab selle mitte-ASCII-märkide baite. Kas salvestada see UTF-8-na?</translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation>Faili %1 ei saa salvestada: %2</translation>
    </message>
    <message>
        <source>Saved Successfully</source>
        <translation>Salvestamine õnnestus</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Vali kataloog</translation>
    </message>
    <message>
        <source>![Image ALT](%1)</source>
        <translation>![Pildi asendustekst](%1)</translation>
    </message>
    <message>
        <source>Update Prompt</source>
        <translation>Uuendus</translation>
    </message>
    <message>
        <source>You are currently using the latest version. No update required.</source>
        <translation>Kasutate juba uusimat versiooni. Uuendamine pole vajalik.</translation>
    </message>
    <message>
        <source>Upgrade Prompt</source>
        <translation>Uuendamine</translation>
    </message>
    <message>
        <source>A new version has been detected</source>
        <translation>Leiti uus versioon</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>Varundamine nurjus: %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Varundamine õnnestus</translation>
    </message>
    <message>
        <source>Backup Deleted</source>
        <translation>Varukoopia kustutatud</translation>
    </message>
    <message>
        <source>an untitled document</source>
        <translation>nimetu dokument</translation>
    </message>
    <message>
        <source>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</source>
        <translation>Vellora ei sulgunud tavapäraselt. Kas taastada dokumendi %1 salvestamata muudatused, mis varundati %2?</translation>
    </message>
    <message numerus="yes">
        <source>%n more backup(s) left the same way can be restored from Options &gt; Backup.</source>
        <translation>
            <numerusform>Veel %n samamoodi järele jäänud varukoopia saab taastada menüüst Valikud &gt; Varukoopia.</numerusform>
            <numerusform>Veel %n samamoodi järele jäänud varukoopiat saab taastada menüüst Valikud &gt; Varukoopia.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the backup of the document you are editing.</source>
        <translation>See on redigeeritava dokumendi varukoopia.</translation>
    </message>
    <message>
        <source>%1 is not a Vellora backup.</source>
        <translation>%1 pole Vellora varukoopia.</translation>
    </message>
    <message>
        <source>This backup belongs to a Vellora window that is still open.</source>
        <translation>See varukoopia kuulub Vellora aknale, mis on endiselt avatud.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Muuda</translation>
    </message>
    <message>
        <source>Export HTML File</source>
        <translation>Ekspordi HTML-fail</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML-fail (*.html)</translation>
    </message>
    <message>
        <source>Export Word File</source>
        <translation>Ekspordi Wordi fail</translation>
    </message>
    <message>
        <source>Word File (*.doc)</source>
        <translation>Wordi fail (*.doc)</translation>
    </message>
    <message>
        <source>Export PDF File</source>
        <translation>Ekspordi PDF-fail</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF-fail (*.pdf)</translation>
    </message>
    <message>
        <source>Print Successful</source>
        <translation>Printimine õnnestus</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Printimine nurjus</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the visual editor. Please try again.</source>
        <translation>Dokumendi teksti ei saanud visuaalsest redaktorist lugeda. Proovige uuesti.</translation>
    </message>
    <message>
        <source>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</source>
        <translation>Fail %1 ei näe välja nagu tekst: see sisaldab NUL-baite ega sisalda UTF-16 ega UTF-32 baidijärjestuse märki. Seda ei avatud, et salvestamine seda ei rikuks.</translation>
    </message>
    <message>
        <source>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</source>
        <translation>Fail %1 sisaldab NUL-märke (nullbaite), mida redaktor ei saa säilitada. Igaüks neist kuvatakse asendusmärgina %2 (U+FFFD) ja salvestamisel kirjutatakse see märk nende asemele.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisa</translation>
    </message>
    <message>
        <source>Set Up Table</source>
        <translation>Tabeli seadistamine</translation>
    </message>
    <message>
        <source>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</source>
        <translation>Versioon %1 on saadaval.
See Vellora koopia on süsteemi paigaldatud: uuendage seda kasutatud paketihalduri või paigaldusprogrammiga. Kas avada allalaadimisleht?</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Ekspordi Excelisse</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here. Saving replaces those changes with the text in this window. Save anyway?</source>
        <translation>Faili %1 on pärast siin avamist või salvestamist muutnud mõni teine programm. Salvestamine asendab need muudatused selle akna tekstiga. Kas salvestada ikkagi?</translation>
    </message>
    <message>
        <source>The visual editor stopped and was reloaded; your latest changes in it may be missing.</source>
        <translation>Visuaalne redaktor peatus ja laaditi uuesti; teie viimased muudatused selles võivad puududa.</translation>
    </message>
</context>
<context>
    <name>PdfExportJob</name>
    <message>
        <source>The page could not be printed to PDF.</source>
        <translation>Lehte ei saanud PDF-i printida.</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>Tundmatu viga</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Yes</source>
        <translation>Jah</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ei</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The image host list could not be written.</source>
        <translation>Pildimajutuste loendit ei saanud kirjutada.</translation>
    </message>
</context>
<context>
    <name>SetImageWindow</name>
    <message>
        <source>Set Image</source>
        <translation>Määra pilt</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Vali</translation>
    </message>
    <message>
        <source>Link: (supports local paths or network URLs)</source>
        <translation>Hüperlink: (toetab kohalikke teid ja võrgu-URL-e)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Vali pilt</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</source>
        <translation>Pildid (*.jpg *.jpeg *.bmp *.png *.gif);;Kõik failid (*.*)</translation>
    </message>
    <message>
        <source>Invalid Image Path</source>
        <translation>Vigane pildi tee</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Set Up Table</source>
        <translation>Tabeli seadistamine</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Veerud</translation>
    </message>
</context>
<context>
    <name>UniversalImageUploader</name>
    <message>
        <source>Failed to open file.</source>
        <translation>Faili avamine nurjus.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Võrguviga: %1</translation>
    </message>
    <message>
        <source>Response is not a valid JSON object.</source>
        <translation>Vastus pole kehtiv JSON-objekt.</translation>
    </message>
    <message>
        <source>Failed to parse image URL from JSON.</source>
        <translation>Pildi URL-i parsimine JSON-ist nurjus.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No update site is configured for this copy of Vellora, so it cannot check for updates.</source>
        <translation>Selle Vellora koopia jaoks pole uuenduste saiti seadistatud, seega ei saa see uuendusi otsida.</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site %1 is not an https address.</source>
        <translation>Uuenduste kontrolli ei saanud lõpetada: uuenduste sait %1 pole https-aadress.</translation>
    </message>
    <message>
        <source>The update check could not be completed: %1</source>
        <translation>Uuenduste kontrolli ei saanud lõpetada: %1</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site sent no version.</source>
        <translation>Uuenduste kontrolli ei saanud lõpetada: uuenduste sait ei saatnud versiooni.</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbookWriter</name>
    <message>
        <source>The workbook could not be created.</source>
        <translation>Töövihikut ei saanud luua.</translation>
    </message>
    <message>
        <source>The workbook was saved already.</source>
        <translation>Töövihik on juba salvestatud.</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Us</source>
        <translation>Meist</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>is an easily accessible Markdown editing tool. Users can use it to write documents and it also supports exporting to PDF and other features.</source>
        <translation>on hõlpsasti kasutatav Markdowni redigeerimistööriist. Kasutajad saavad sellega dokumente kirjutada ning see toetab ka eksportimist PDF-i ja muid funktsioone.</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>versioon %1</translation>
    </message>
</context>
</TS>
