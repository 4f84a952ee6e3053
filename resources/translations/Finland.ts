<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>BackupFolder</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>kansiota %1 ei voi luoda</translation>
    </message>
    <message>
        <source>cannot restrict the folder %1 to its owner</source>
        <translation>kansion %1 käyttöä ei voi rajata sen omistajalle</translation>
    </message>
</context>
<context>
    <name>BackupManage</name>
    <message>
        <source>Backup Management</source>
        <translation>Varmuuskopioiden hallinta</translation>
    </message>
    <message>
        <source>Backups older than 30 days that no open window uses are removed when Vellora starts.</source>
        <translation>Yli 30 päivää vanhat varmuuskopiot, joita mikään avoin ikkuna ei käytä, poistetaan, kun Vellora käynnistyy.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Esikatselu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Palauta</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Luontiaika</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Ilmoitus</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?</source>
        <translation>Haluatko varmasti poistaa tämän varmuuskopion?</translation>
    </message>
</context>
<context>
    <name>BakPreview</name>
    <message>
        <source>Backup Preview</source>
        <translation>Varmuuskopion esikatselu</translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Code Block Style</source>
        <translation>Koodilohkon tyyli</translation>
    </message>
    <message>
        <source>Please see CodeMirror theme demo</source>
        <translation>Katso CodeMirrorin teemaesittely</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Yleiset</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Ulkoasu</translation>
    </message>
    <message>
        <source>Visual Editor Theme</source>
        <translation>Visuaalisen editorin teema</translation>
    </message>
    <message>
        <source>Code Block Theme</source>
        <translation>Koodilohkon teema</translation>
    </message>
    <message>
        <source>Editor Theme Settings</source>
        <translation>Editorin teema-asetukset</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Määritykset</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>ei ole JSON-objekti</translation>
    </message>
    <message>
        <source>the target file already exists</source>
        <translation>kohdetiedosto on jo olemassa</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>Lainauslohko</translation>
    </message>
    <message>
        <source>Bold Color</source>
        <translation>Lihavoinnin väri</translation>
    </message>
    <message>
        <source>Code Block Color</source>
        <translation>Koodilohkon väri</translation>
    </message>
    <message>
        <source>Editor Background</source>
        <translation>Editorin tausta</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>Otsikon väri</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>Vaakaviiva</translation>
    </message>
    <message>
        <source>Image Color</source>
        <translation>Kuvan väri</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Tekstinsisäinen koodi</translation>
    </message>
    <message>
        <source>Italic Color</source>
        <translation>Kursivoinnin väri</translation>
    </message>
    <message>
        <source>Keyword Color</source>
        <translation>Avainsanan väri</translation>
    </message>
    <message>
        <source>Line Number Bg</source>
        <translation>Rivinumeroiden tausta</translation>
    </message>
    <message>
        <source>Line Number Color</source>
        <translation>Rivinumeroiden väri</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Linkin väri</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>Luettelon väri</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Yliviivattu</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Taulukon väri</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Tekstin väri</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; has changes that are not saved.</source>
        <translation>Teemassa &quot;%1&quot; on tallentamattomia muutoksia.</translation>
    </message>
    <message>
        <source>Save them before another theme is shown?</source>
        <translation>Tallennetaanko ne ennen kuin toinen teema näytetään?</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Tiedostoa ei voi lukea.</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Valitse väri</translation>
    </message>
    <message>
        <source>The theme file &quot;%1&quot; could not be read:
%2

Replace it with the settings shown here?</source>
        <translation>Teematiedostoa &quot;%1&quot; ei voitu lukea:
%2

Korvataanko se tässä näkyvillä asetuksilla?</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Tallennus epäonnistui!</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Tallennettu!</translation>
    </message>
    <message>
        <source>Copy Theme</source>
        <translation>Kopioi teema</translation>
    </message>
    <message>
        <source>New theme name:</source>
        <translation>Uuden teeman nimi:</translation>
    </message>
    <message>
        <source>Please enter a plain file name: no folders, no &quot;..&quot;, none of the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>Anna pelkkä tiedostonimi: ei kansioita, ei &quot;..&quot;, eikä mitään merkeistä / \ : * ? &quot; &lt; &gt; |.</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>Nimi on jo olemassa!</translation>
    </message>
    <message>
        <source>Copy failed!</source>
        <translation>Kopiointi epäonnistui!</translation>
    </message>
    <message>
        <source>Copied successfully!</source>
        <translation>Kopioitu!</translation>
    </message>
    <message>
        <source>Delete this theme?</source>
        <translation>Poistetaanko tämä teema?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>Poisto epäonnistui!</translation>
    </message>
    <message>
        <source>Source Editor Theme Settings</source>
        <translation>Lähdekoodieditorin teema-asetukset</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>Nykyinen teema:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>Tallenna teema</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Fonttiperhe</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Fonttikoko</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Kieli</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>Käynnistysasetukset</translation>
    </message>
    <message>
        <source>Automatic Backup</source>
        <translation>Automaattinen varmuuskopiointi</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Näytä vasen sivupaneeli</translation>
    </message>
    <message>
        <source>Image Copy Method</source>
        <translation>Kuvien kopiointitapa</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomaus</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Tiedostokytkentä</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Järjestelmän oletus</translation>
    </message>
    <message>
        <source>Your system language is not supported, English will be used.</source>
        <translation>Järjestelmäsi kieltä ei tueta, joten käytetään englantia.</translation>
    </message>
    <message>
        <source>Create a blank document</source>
        <translation>Luo tyhjä asiakirja</translation>
    </message>
    <message>
        <source>Open the most recently closed document</source>
        <translation>Avaa viimeksi suljettu asiakirja</translation>
    </message>
    <message>
        <source>Keep Image Path</source>
        <translation>Säilytä kuvan polku</translation>
    </message>
    <message>
        <source>Copy the image to the ./${filename}.assets Folder</source>
        <translation>Kopioi kuva kansioon ./${filename}.assets</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Vinkki</translation>
    </message>
    <message>
        <source>Association failed: may require administrator privileges.</source>
        <translation>Kytkentä epäonnistui: järjestelmänvalvojan oikeudet voivat olla tarpeen.</translation>
    </message>
    <message>
        <source>Successfully associated with .md files!</source>
        <translation>.md-tiedostot kytkettiin onnistuneesti!</translation>
    </message>
    <message>
        <source>Successfully removed .md file association.</source>
        <translation>.md-tiedostojen kytkentä poistettiin.</translation>
    </message>
    <message>
        <source>Failed to remove association.</source>
        <translation>Kytkennän poistaminen epäonnistui.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ota käyttöön</translation>
    </message>
    <message>
        <source>Associate with .md Files</source>
        <translation>Kytke .md-tiedostot</translation>
    </message>
    <message>
        <source>Reference images relative to the document</source>
        <translation>Viittaa kuviin suhteessa asiakirjaan</translation>
    </message>
    <message>
        <source>Theme Modification Tutorial</source>
        <translation>Teeman muokkausohje</translation>
    </message>
    <message>
        <source>1. Click the &quot;Open Theme Folder&quot; button below to open the theme directory.</source>
        <translation>1. Avaa teemakansio napsauttamalla alla olevaa &quot;Avaa teemakansio&quot; -painiketta.</translation>
    </message>
    <message>
        <source>2. Find the .css file of your current theme and open it with Notepad.</source>
        <translation>2. Etsi nykyisen teemasi .css-tiedosto ja avaa se Muistiossa.</translation>
    </message>
    <message>
        <source>3. Find or add this style:</source>
        <translation>3. Etsi tai lisää tämä tyyli:</translation>
    </message>
    <message>
        <source>16px = font size</source>
        <translation>16px = fonttikoko</translation>
    </message>
    <message>
        <source>Microsoft YaHei = font family</source>
        <translation>Microsoft YaHei = fonttiperhe</translation>
    </message>
    <message>
        <source>If you need help, please send us feedback!</source>
        <translation>Jos tarvitset apua, lähetä meille palautetta!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>How to customize visual editor theme styles</source>
        <translation>Visuaalisen editorin teeman tyylien mukauttaminen</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>Avaa teemakansio</translation>
    </message>
</context>
<context>
    <name>ExcelHelper</name>
    <message>
        <source>Export Failed</source>
        <translation>Vienti epäonnistui</translation>
    </message>
    <message>
        <source>The HTML content is empty.</source>
        <translation>HTML-sisältö on tyhjä.</translation>
    </message>
    <message>
        <source>Failed to parse HTML content.</source>
        <translation>HTML-sisällön jäsentäminen epäonnistui.</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Tallenna Excel</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Excel-tiedostot (*.xlsx)</translation>
    </message>
    <message>
        <source>Cell %1 of row %2 could not be written.</source>
        <translation>Rivin %2 solua %1 ei voitu kirjoittaa.</translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation>Vienti onnistui</translation>
    </message>
    <message>
        <source>File saved successfully to:
%1</source>
        <translation>Tiedosto tallennettiin sijaintiin:
%1</translation>
    </message>
    <message>
        <source>Could not save the file. Please check permissions.</source>
        <translation>Tiedostoa ei voitu tallentaa. Tarkista käyttöoikeudet.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</source>
        <translation>käyttö: Vellora --export html|doc|pdf TIEDOSTO.md KOHDE [--no-toc]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>kohdetta %1 ei voi lukea: %2</translation>
    </message>
    <message>
        <source>export to %1 failed: %2</source>
        <translation>vienti muotoon %1 epäonnistui: %2</translation>
    </message>
</context>
<context>
    <name>ExportDocument</name>
    <message>
        <source>The editor page cannot be read.</source>
        <translation>Editorin sivua ei voi lukea.</translation>
    </message>
    <message>
        <source>The editor page did not load.</source>
        <translation>Editorin sivu ei latautunut.</translation>
    </message>
    <message>
        <source>The editor page did not start.</source>
        <translation>Editorin sivu ei käynnistynyt.</translation>
    </message>
    <message>
        <source>The editor page was closed.</source>
        <translation>Editorin sivu suljettiin.</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Export Option</source>
        <translation>Vientiasetus</translation>
    </message>
    <message>
        <source>Do you want to generate a fixed table of contents sidebar with heading navigation?</source>
        <translation>Haluatko luoda kiinteän sisällysluettelon sivupaneelin, jossa voi siirtyä otsikoihin?</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Ilmoitus</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Vienti onnistui</translation>
    </message>
    <message>
        <source>Export failed: %1
%2</source>
        <translation>Vienti epäonnistui: %1
%2</translation>
    </message>
</context>
<context>
    <name>FeedbackChooser</name>
    <message>
        <source>Feedback</source>
        <translation>Palaute</translation>
    </message>
    <message>
        <source>Email Feedback</source>
        <translation>Palaute sähköpostitse</translation>
    </message>
    <message>
        <source>GitHub Feedback</source>
        <translation>Palaute GitHubissa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>File Association</source>
        <translation>Tiedostokytkentä</translation>
    </message>
    <message>
        <source>Do you want to set this application as the default program for opening .md files?
If you select No, you can change it in the settings menu later.</source>
        <translation>Haluatko asettaa tämän sovelluksen .md-tiedostojen oletusohjelmaksi?
Jos valitset Ei, voit muuttaa tätä myöhemmin asetuksista.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</source>
        <translation>Oletuskytkennän asettaminen epäonnistui: järjestelmänvalvojan oikeudet voivat olla tarpeen, tai järjestelmäkäytäntö esti toiminnon.</translation>
    </message>
</context>
<context>
    <name>FindReplacePanel</name>
    <message>
        <source>Find:</source>
        <translation>Etsi:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Korvaa tekstillä:</translation>
    </message>
    <message>
        <source>keyword...</source>
        <translation>hakusana...</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Etsi edellinen</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Etsi seuraava</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Sama kirjainkoko</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Korvaa</translation>
    </message>
    <message>
        <source>Replace &amp;&amp; Find</source>
        <translation>Korvaa &amp;&amp; etsi</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Korvaa kaikki</translation>
    </message>
    <message>
        <source>No matching text found!</source>
        <translation>Vastaavaa tekstiä ei löytynyt!</translation>
    </message>
    <message>
        <source>Please enter text to find!</source>
        <translation>Anna etsittävä teksti!</translation>
    </message>
    <message>
        <source>No matching text to replace!</source>
        <translation>Korvattavaa tekstiä ei löytynyt!</translation>
    </message>
    <message>
        <source>Replaced %1 occurrences!</source>
        <translation>%1 esiintymää korvattiin!</translation>
    </message>
</context>
<context>
    <name>GetHtmlDialog</name>
    <message>
        <source>HTML Source</source>
        <translation>HTML-lähdekoodi</translation>
    </message>
    <message>
        <source>Copy All HTML</source>
        <translation>Kopioi kaikki HTML</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Kopioitu!</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help page</source>
        <translation>Ohjesivu</translation>
    </message>
    <message>
        <source>The donation page</source>
        <translation>Lahjoitussivu</translation>
    </message>
    <message>
        <source>The product page</source>
        <translation>Tuotesivu</translation>
    </message>
    <message>
        <source>The home page</source>
        <translation>Kotisivu</translation>
    </message>
    <message>
        <source>The feedback e-mail address</source>
        <translation>Palautteen sähköpostiosoite</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Ilmoitus</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>Työpöytä ei voinut avata kohdetta %1.</translation>
    </message>
    <message>
        <source>%1 is not configured. Set %2 in %3.</source>
        <translation>%1 ei ole määritetty. Aseta %2 kohdassa %3.</translation>
    </message>
    <message>
        <source>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</source>
        <translation>%1 asetuksessa %2 (%3) ei ole osoite, jonka Vellora avaa: vain https-sivut ja sähköpostiosoitteet avataan.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vellora Help</source>
        <translation>Vellora-ohje</translation>
    </message>
</context>
<context>
    <name>HtmlExportJob</name>
    <message>
        <source>The visual editor did not hand over the document.</source>
        <translation>Visuaalinen editori ei luovuttanut asiakirjaa.</translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation>Aseta hyperlinkki</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Teksti:</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Linkki:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Vahvista</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Virheellinen URL</translation>
    </message>
</context>
<context>
    <name>ImageHostEditDialog</name>
    <message>
        <source>Image Host Configuration</source>
        <translation>Kuvapalvelun määritys</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>Latauksen URL</translation>
    </message>
    <message>
        <source>Request Method</source>
        <translation>Pyyntömenetelmä</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Tiedostokenttä</translation>
    </message>
    <message>
        <source>JSON URL Path</source>
        <translation>URL-osoitteen JSON-polku</translation>
    </message>
    <message>
        <source>Request Headers</source>
        <translation>Pyynnön otsakkeet</translation>
    </message>
    <message>
        <source>Form Parameters</source>
        <translation>Lomakkeen parametrit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Avain</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Arvo</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
</context>
<context>
    <name>ImageHostManagerWidget</name>
    <message>
        <source>Image Host Manager</source>
        <translation>Kuvapalveluiden hallinta</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Muokkaa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Test Upload</source>
        <translation>Testaa lataus</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>Latauksen URL</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Tiedostokenttä</translation>
    </message>
    <message>
        <source>JSON Path</source>
        <translation>JSON-polku</translation>
    </message>
    <message>
        <source>Secret Store</source>
        <translation>Salaisuusvarasto</translation>
    </message>
    <message>
        <source>The header and form values of the image hosts could not be read from the desktop&apos;s secret store.</source>
        <translation>Kuvapalveluiden otsake- ja lomakearvoja ei voitu lukea työpöydän salaisuusvarastosta.</translation>
    </message>
    <message>
        <source>The header and form values could not be kept in the desktop&apos;s secret store, so they were not saved. They are only kept until this window closes.</source>
        <translation>Otsake- ja lomakearvoja ei voitu säilyttää työpöydän salaisuusvarastossa, joten niitä ei tallennettu. Ne säilyvät vain, kunnes tämä ikkuna suljetaan.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Vahvista</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Haluatko varmasti poistaa?</translation>
    </message>
    <message>
        <source>Please select an image host first.</source>
        <translation>Valitse ensin kuvapalvelu.</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>Kuvat (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Lataus onnistui</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Lataus epäonnistui</translation>
    </message>
</context>
<context>
    <name>IssueForm</name>
    <message>
        <source>Submit GitHub Issue</source>
        <translation>Lähetä GitHub-ilmoitus</translation>
    </message>
    <message>
        <source>Please enter feedback title...</source>
        <translation>Anna palautteen otsikko...</translation>
    </message>
    <message>
        <source>Please describe your problem or suggestion...</source>
        <translation>Kuvaile ongelmasi tai ehdotuksesi...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Lähetä</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>The issue page</source>
        <translation>Ilmoitussivu</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Ilmoitus</translation>
    </message>
    <message>
        <source>The description is too long to travel in the page&apos;s address. It has been copied to the clipboard: paste it into the issue page.</source>
        <translation>Kuvaus on liian pitkä välitettäväksi sivun osoitteessa. Se on kopioitu leikepöydälle: liitä se ilmoitussivulle.</translation>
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
        <translation>Kaava sisältää &quot;$&quot;-merkin ilman edeltävää kenoviivaa, mikä päättää kaavan liian aikaisin Markdownissa. Kirjoita dollarimerkiksi \$.
Käytetäänkö kaavaa sellaisenaan?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation>Tiedosto</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Muokkaa</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Muotoilu</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Taulukko</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomaus</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Työkalupalkki</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Uusi</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Uusi ikkuna</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Tallenna nimellä</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tulosta</translation>
    </message>
    <message>
        <source>Get HTML</source>
        <translation>Hae HTML</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Kumoa</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Tee uudelleen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Leikkaa</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Liitä</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Liitä pelkkänä tekstinä</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Valitse kaikki</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Etsi</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Korvaa</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Lihavoitu</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursivoitu</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Yliviivattu</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Kappale</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Otsikko 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Otsikko 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Otsikko 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>Otsikko 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>Otsikko 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>Otsikko 6</translation>
    </message>
    <message>
        <source>Paragraph Indent</source>
        <translation>Kappaleen sisennys</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Lainaus</translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation>Numeroitu luettelo</translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation>Luettelomerkitty luettelo</translation>
    </message>
    <message>
        <source>Horizontal Rule</source>
        <translation>Vaakaviiva</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Tekstinsisäinen koodi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tyhjennä</translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation>Poista muotoilu</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>Lisää taulukko</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Koodilohko</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Linkki</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Poista linkki</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Kuva</translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation>Lisää rivi yläpuolelle</translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation>Lisää rivi alapuolelle</translation>
    </message>
    <message>
        <source>Insert Column to the Left</source>
        <translation>Lisää sarake vasemmalle</translation>
    </message>
    <message>
        <source>Insert Column to the Right</source>
        <translation>Lisää sarake oikealle</translation>
    </message>
    <message>
        <source>Move Current Row Up</source>
        <translation>Siirrä nykyistä riviä ylöspäin</translation>
    </message>
    <message>
        <source>Move Current Row Down</source>
        <translation>Siirrä nykyistä riviä alaspäin</translation>
    </message>
    <message>
        <source>Move Current Column Left</source>
        <translation>Siirrä nykyistä saraketta vasemmalle</translation>
    </message>
    <message>
        <source>Move Current Column to the Right</source>
        <translation>Siirrä nykyistä saraketta oikealle</translation>
    </message>
    <message>
        <source>Align Current Column to the Left</source>
        <translation>Tasaa nykyinen sarake vasemmalle</translation>
    </message>
    <message>
        <source>Center Align the Current Column</source>
        <translation>Keskitä nykyinen sarake</translation>
    </message>
    <message>
        <source>Align the Current Column to the Right</source>
        <translation>Tasaa nykyinen sarake oikealle</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>Poista nykyinen rivi</translation>
    </message>
    <message>
        <source>Delete Current Column</source>
        <translation>Poista nykyinen sarake</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>Poista taulukko</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Määritykset</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Varmuuskopio</translation>
    </message>
    <message>
        <source>Restore Default Zoom</source>
        <translation>Palauta oletuszoomaus</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Loitonna</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Lähennä</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Lahjoita</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Palaute</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Tietoja meistä</translation>
    </message>
    <message>
        <source>Download Portable Version</source>
        <translation>Lataa siirrettävä versio</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Tarkista päivitykset</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>Virallinen verkkosivusto</translation>
    </message>
    <message>
        <source>Image Hosting Service</source>
        <translation>Kuvapalvelu</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Otsikko</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <translation>Viimeksi avatut</translation>
    </message>
    <message>
        <source>Find &amp; Replace</source>
        <translation>Etsi ja korvaa</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Nimetön</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Teema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Vaalea</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tumma</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>Taivaansininen</translation>
    </message>
    <message numerus="yes">
        <source>word</source>
        <translation>
            <numerusform>sana</numerusform>
            <numerusform>sanaa</numerusform>
        </translation>
    </message>
    <message>
        <source>Source Code Editor</source>
        <translation>Lähdekoodieditori</translation>
    </message>
    <message>
        <source>Visual Editor</source>
        <translation>Visuaalinen editori</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigointi</translation>
    </message>
    <message>
        <source>Enter keywords to search...</source>
        <translation>Anna hakusanat...</translation>
    </message>
    <message>
        <source>Hide Left Sidebar</source>
        <translation>Piilota vasen sivupaneeli</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Näytä vasen sivupaneeli</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Valitse kansio</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Tiedostot</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>Tiedostoselain</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Oletus</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Värimalli</translation>
    </message>
    <message>
        <source>Zoom Ratio %1%</source>
        <translation>Zoomaus %1%</translation>
    </message>
    <message>
        <source>Paste operation</source>
        <translation>Liittäminen</translation>
    </message>
    <message>
        <source>The visual editor did not answer; the source text was kept</source>
        <translation>Visuaalinen editori ei vastannut; lähdeteksti säilytettiin</translation>
    </message>
    <message>
        <source>Please click here...</source>
        <translation>Napsauta tästä...</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Ilmoitus</translation>
    </message>
    <message>
        <source>The current document has not been saved. Please save the file first before pasting images.</source>
        <translation>Nykyistä asiakirjaa ei ole tallennettu. Tallenna tiedosto ennen kuvien liittämistä.</translation>
    </message>
    <message>
        <source>The current file has not been saved. Do you want to discard changes?</source>
        <translation>Nykyistä tiedostoa ei ole tallennettu. Haluatko hylätä muutokset?</translation>
    </message>
    <message>
        <source>Cannot start a new window.</source>
        <translation>Uutta ikkunaa ei voi avata.</translation>
    </message>
    <message>
        <source>Open the Markdown file</source>
        <translation>Avaa Markdown-tiedosto</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Tiedostoa %1 ei voi avata: %2</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</source>
        <translation>Tiedosto %1 ei ole UTF-8-tekstiä. Se on avattu ISO 8859-1 -tekstinä (Latin-1); ennen tallennusta sinulta kysytään, saako sen muuntaa UTF-8:ksi.</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the editor, so nothing was saved. Please try again.</source>
        <translation>Asiakirjan tekstiä ei voitu lukea editorista, joten mitään ei tallennettu. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>Save Markdown File</source>
        <translation>Tallenna Markdown-tiedosto</translation>
    </message>
    <message>
        <source>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</source>
        <translation>Tiedosto ei ollut UTF-8-tekstiä, kun se avattiin. Tallennus kirjoittaa sen UTF-8-muodossa, mikä muuttaa sen ei-ASCII-merkkien tavuja. Tallennetaanko se UTF-8-muodossa?</translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation>Tiedostoa %1 ei voi tallentaa: %2</translation>
    </message>
    <message>
        <source>Saved Successfully</source>
        <translation>Tallennus onnistui</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Valitse hakemisto</translation>
    </message>
    <message>
        <source>![Image ALT](%1)</source>
        <translation>![Kuvan vaihtoehtoinen teksti](%1)</translation>
    </message>
    <message>
        <source>Update Prompt</source>
        <translation>Päivitys</translation>
    </message>
    <message>
        <source>You are currently using the latest version. No update required.</source>
        <translation>Käytät jo uusinta versiota. Päivitystä ei tarvita.</translation>
    </message>
    <message>
        <source>Upgrade Prompt</source>
        <translation>Päivitys saatavilla</translation>
    </message>
    <message>
        <source>A new version has been detected</source>
        <translation>Uusi versio on havaittu</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>Varmuuskopiointi epäonnistui: %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Varmuuskopiointi onnistui</translation>
    </message>
    <message>
        <source>Backup Deleted</source>
        <translation>Varmuuskopio poistettu</translation>
    </message>
    <message>
        <source>an untitled document</source>
        <translation>nimetön asiakirja</translation>
    </message>
    <message>
        <source>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</source>
        <translation>Velloraa ei suljettu normaalisti. Palautetaanko tallentamattomat muutokset tiedostoon %1, varmuuskopioitu %2?</translation>
    </message>
    <message numerus="yes">
        <source>%n more backup(s) left the same way can be restored from Options &gt; Backup.</source>
        <translation>
            <numerusform>%n muu samalla tavalla jäänyt varmuuskopio voidaan palauttaa kohdasta Asetukset &gt; Varmuuskopio.</numerusform>
            <numerusform>%n muuta samalla tavalla jäänyttä varmuuskopiota voidaan palauttaa kohdasta Asetukset &gt; Varmuuskopio.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the backup of the document you are editing.</source>
        <translation>Tämä on muokkaamasi asiakirjan varmuuskopio.</translation>
    </message>
    <message>
        <source>%1 is not a Vellora backup.</source>
        <translation>%1 ei ole Velloran varmuuskopio.</translation>
    </message>
    <message>
        <source>This backup belongs to a Vellora window that is still open.</source>
        <translation>Tämä varmuuskopio kuuluu Vellora-ikkunaan, joka on yhä auki.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Muokkaa</translation>
    </message>
    <message>
        <source>Export HTML File</source>
        <translation>Vie HTML-tiedosto</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML-tiedosto (*.html)</translation>
    </message>
    <message>
        <source>Export Word File</source>
        <translation>Vie Word-tiedosto</translation>
    </message>
    <message>
        <source>Word File (*.doc)</source>
        <translation>Word-tiedosto (*.doc)</translation>
    </message>
    <message>
        <source>Export PDF File</source>
        <translation>Vie PDF-tiedosto</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF-tiedosto (*.pdf)</translation>
    </message>
    <message>
        <source>Print Successful</source>
        <translation>Tulostus onnistui</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Tulostus epäonnistui</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the visual editor. Please try again.</source>
        <translation>Asiakirjan tekstiä ei voitu lukea visuaalisesta editorista. Yritä uudelleen.</translation>
    </message>
    <message>
        <source>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</source>
        <translation>Tiedosto %1 ei näytä tekstiltä: se sisältää NUL-tavuja eikä UTF-16- tai UTF-32-tavujärjestysmerkkiä. Sitä ei avattu, jotta tallennus ei voi tuhota sitä.</translation>
    </message>
    <message>
        <source>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</source>
        <translation>Tiedosto %1 sisältää NUL-merkkejä (nollatavuja), joita editori ei voi säilyttää. Kukin näytetään korvausmerkkinä %2 (U+FFFD), ja tallennus kirjoittaa sen merkin niiden tilalle.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Set Up Table</source>
        <translation>Määritä taulukko</translation>
    </message>
    <message>
        <source>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</source>
        <translation>Versio %1 on saatavilla.
Tämä Velloran kopio on asennettu järjestelmään: päivitä se käyttämälläsi paketinhallinnalla tai asennusohjelmalla. Avataanko lataussivu?</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Vie Exceliin</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here. Saving replaces those changes with the text in this window. Save anyway?</source>
        <translation>Toinen ohjelma on muuttanut tiedostoa %1 sen jälkeen, kun se avattiin tai tallennettiin täällä. Tallentaminen korvaa nämä muutokset tämän ikkunan tekstillä. Tallennetaanko silti?</translation>
    </message>
    <message>
        <source>The visual editor stopped and was reloaded; your latest changes in it may be missing.</source>
        <translation>Visuaalinen editori pysähtyi ja ladattiin uudelleen; viimeisimmät muutoksesi siinä saattavat puuttua.</translation>
    </message>
</context>
<context>
    <name>PdfExportJob</name>
    <message>
        <source>The page could not be printed to PDF.</source>
        <translation>Sivua ei voitu tulostaa PDF-muotoon.</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>Tuntematon virhe</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Yes</source>
        <translation>Kyllä</translation>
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
        <translation>Kuvapalveluluetteloa ei voitu kirjoittaa.</translation>
    </message>
</context>
<context>
    <name>SetImageWindow</name>
    <message>
        <source>Set Image</source>
        <translation>Aseta kuva</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Valitse</translation>
    </message>
    <message>
        <source>Link: (supports local paths or network URLs)</source>
        <translation>Linkki: (tukee paikallisia polkuja ja verkko-osoitteita)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Valitse kuva</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</source>
        <translation>Kuvat (*.jpg *.jpeg *.bmp *.png *.gif);;Kaikki tiedostot (*.*)</translation>
    </message>
    <message>
        <source>Invalid Image Path</source>
        <translation>Virheellinen kuvan polku</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Set Up Table</source>
        <translation>Määritä taulukko</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rivit</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Sarakkeet</translation>
    </message>
</context>
<context>
    <name>UniversalImageUploader</name>
    <message>
        <source>Failed to open file.</source>
        <translation>Tiedoston avaaminen epäonnistui.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Verkkovirhe: %1</translation>
    </message>
    <message>
        <source>Response is not a valid JSON object.</source>
        <translation>Vastaus ei ole kelvollinen JSON-objekti.</translation>
    </message>
    <message>
        <source>Failed to parse image URL from JSON.</source>
        <translation>Kuvan URL-osoitteen jäsentäminen JSONista epäonnistui.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No update site is configured for this copy of Vellora, so it cannot check for updates.</source>
        <translation>Tälle Velloran kopiolle ei ole määritetty päivityssivustoa, joten se ei voi tarkistaa päivityksiä.</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site %1 is not an https address.</source>
        <translation>Päivitysten tarkistusta ei voitu suorittaa loppuun: päivityssivusto %1 ei ole https-osoite.</translation>
    </message>
    <message>
        <source>The update check could not be completed: %1</source>
        <translation>Päivitysten tarkistusta ei voitu suorittaa loppuun: %1</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site sent no version.</source>
        <translation>Päivitysten tarkistusta ei voitu suorittaa loppuun: päivityssivusto ei lähettänyt versiota.</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbookWriter</name>
    <message>
        <source>The workbook could not be created.</source>
        <translation>Työkirjaa ei voitu luoda.</translation>
    </message>
    <message>
        <source>The workbook was saved already.</source>
        <translation>Työkirja on jo tallennettu.</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Us</source>
        <translation>Tietoja meistä</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>is an easily accessible Markdown editing tool. Users can use it to write documents and it also supports exporting to PDF and other features.</source>
        <translation>on helppokäyttöinen Markdown-muokkaustyökalu. Käyttäjät voivat kirjoittaa sillä asiakirjoja, ja se tukee myös vientiä PDF-muotoon ja muita ominaisuuksia.</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>versio %1</translation>
    </message>
</context>
</TS>
