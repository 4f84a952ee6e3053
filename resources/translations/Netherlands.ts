<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>BackupFolder</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>kan de map %1 niet aanmaken</translation>
    </message>
    <message>
        <source>cannot restrict the folder %1 to its owner</source>
        <translation>kan de map %1 niet tot de eigenaar beperken</translation>
    </message>
</context>
<context>
    <name>BackupManage</name>
    <message>
        <source>Backup Management</source>
        <translation>Back-upbeheer</translation>
    </message>
    <message>
        <source>Backups older than 30 days that no open window uses are removed when Vellora starts.</source>
        <translation>Back-ups ouder dan 30 dagen die door geen enkel geopend venster worden gebruikt, worden verwijderd wanneer Vellora start.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Aanmaaktijd</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?</source>
        <translation>Weet u zeker dat u deze back-up wilt verwijderen?</translation>
    </message>
</context>
<context>
    <name>BakPreview</name>
    <message>
        <source>Backup Preview</source>
        <translation>Back-upvoorbeeld</translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Code Block Style</source>
        <translation>Stijl van codeblokken</translation>
    </message>
    <message>
        <source>Please see CodeMirror theme demo</source>
        <translation>Bekijk de demo van de CodeMirror-thema&apos;s</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Uiterlijk</translation>
    </message>
    <message>
        <source>Visual Editor Theme</source>
        <translation>Thema van de visuele editor</translation>
    </message>
    <message>
        <source>Code Block Theme</source>
        <translation>Thema van codeblokken</translation>
    </message>
    <message>
        <source>Editor Theme Settings</source>
        <translation>Instellingen voor het editorthema</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>geen JSON-object</translation>
    </message>
    <message>
        <source>the target file already exists</source>
        <translation>het doelbestand bestaat al</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>Citaatblok</translation>
    </message>
    <message>
        <source>Bold Color</source>
        <translation>Kleur voor vet</translation>
    </message>
    <message>
        <source>Code Block Color</source>
        <translation>Kleur van codeblokken</translation>
    </message>
    <message>
        <source>Editor Background</source>
        <translation>Achtergrond van de editor</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>Kleur van koppen</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>Horizontale lijn</translation>
    </message>
    <message>
        <source>Image Color</source>
        <translation>Kleur van afbeeldingen</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Inline code</translation>
    </message>
    <message>
        <source>Italic Color</source>
        <translation>Kleur voor cursief</translation>
    </message>
    <message>
        <source>Keyword Color</source>
        <translation>Kleur van trefwoorden</translation>
    </message>
    <message>
        <source>Line Number Bg</source>
        <translation>Achtergrond regelnummers</translation>
    </message>
    <message>
        <source>Line Number Color</source>
        <translation>Kleur van regelnummers</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Kleur van koppelingen</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>Kleur van lijsten</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Doorhalen</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Kleur van tabellen</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Tekstkleur</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; has changes that are not saved.</source>
        <translation>Het thema ‘%1’ heeft wijzigingen die niet zijn opgeslagen.</translation>
    </message>
    <message>
        <source>Save them before another theme is shown?</source>
        <translation>Deze opslaan voordat een ander thema wordt getoond?</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Het bestand kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Kleur kiezen</translation>
    </message>
    <message>
        <source>The theme file &quot;%1&quot; could not be read:
%2

Replace it with the settings shown here?</source>
        <translation>Het themabestand ‘%1’ kon niet worden gelezen:
%2

Vervangen door de instellingen die hier worden getoond?</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Opslaan mislukt!</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Opgeslagen!</translation>
    </message>
    <message>
        <source>Copy Theme</source>
        <translation>Thema kopiëren</translation>
    </message>
    <message>
        <source>New theme name:</source>
        <translation>Naam van het nieuwe thema:</translation>
    </message>
    <message>
        <source>Please enter a plain file name: no folders, no &quot;..&quot;, none of the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>Voer een eenvoudige bestandsnaam in: geen mappen, geen ‘..’ en geen van de tekens / \ : * ? &quot; &lt; &gt; |.</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>Naam bestaat al!</translation>
    </message>
    <message>
        <source>Copy failed!</source>
        <translation>Kopiëren mislukt!</translation>
    </message>
    <message>
        <source>Copied successfully!</source>
        <translation>Gekopieerd!</translation>
    </message>
    <message>
        <source>Delete this theme?</source>
        <translation>Dit thema verwijderen?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>Verwijderen mislukt!</translation>
    </message>
    <message>
        <source>Source Editor Theme Settings</source>
        <translation>Instellingen voor het thema van de broncode-editor</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>Huidig thema:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>Thema opslaan</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Lettergrootte</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>Opstartopties</translation>
    </message>
    <message>
        <source>Automatic Backup</source>
        <translation>Automatische back-up</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Linkerzijbalk tonen</translation>
    </message>
    <message>
        <source>Image Copy Method</source>
        <translation>Kopieermethode voor afbeeldingen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomniveau</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Bestandskoppeling</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Systeemstandaard</translation>
    </message>
    <message>
        <source>Your system language is not supported, English will be used.</source>
        <translation>Uw systeemtaal wordt niet ondersteund; Engels wordt gebruikt.</translation>
    </message>
    <message>
        <source>Create a blank document</source>
        <translation>Een leeg document aanmaken</translation>
    </message>
    <message>
        <source>Open the most recently closed document</source>
        <translation>Het laatst gesloten document openen</translation>
    </message>
    <message>
        <source>Keep Image Path</source>
        <translation>Afbeeldingspad behouden</translation>
    </message>
    <message>
        <source>Copy the image to the ./${filename}.assets Folder</source>
        <translation>Afbeelding kopiëren naar de map ./${filename}.assets</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Association failed: may require administrator privileges.</source>
        <translation>Koppelen mislukt: mogelijk zijn beheerdersrechten nodig.</translation>
    </message>
    <message>
        <source>Successfully associated with .md files!</source>
        <translation>Gekoppeld aan .md-bestanden!</translation>
    </message>
    <message>
        <source>Successfully removed .md file association.</source>
        <translation>De koppeling met .md-bestanden is verwijderd.</translation>
    </message>
    <message>
        <source>Failed to remove association.</source>
        <translation>Koppeling verwijderen mislukt.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Associate with .md Files</source>
        <translation>Koppelen aan .md-bestanden</translation>
    </message>
    <message>
        <source>Reference images relative to the document</source>
        <translation>Afbeeldingen relatief ten opzichte van het document verwijzen</translation>
    </message>
    <message>
        <source>Theme Modification Tutorial</source>
        <translation>Handleiding voor het aanpassen van thema&apos;s</translation>
    </message>
    <message>
        <source>1. Click the &quot;Open Theme Folder&quot; button below to open the theme directory.</source>
        <translation>1. Klik hieronder op de knop ‘Themamap openen’ om de map met thema&apos;s te openen.</translation>
    </message>
    <message>
        <source>2. Find the .css file of your current theme and open it with Notepad.</source>
        <translation>2. Zoek het .css-bestand van uw huidige thema en open het met Kladblok.</translation>
    </message>
    <message>
        <source>3. Find or add this style:</source>
        <translation>3. Zoek deze stijl of voeg hem toe:</translation>
    </message>
    <message>
        <source>16px = font size</source>
        <translation>16px = lettergrootte</translation>
    </message>
    <message>
        <source>Microsoft YaHei = font family</source>
        <translation>Microsoft YaHei = lettertype</translation>
    </message>
    <message>
        <source>If you need help, please send us feedback!</source>
        <translation>Hulp nodig? Stuur ons uw feedback!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>How to customize visual editor theme styles</source>
        <translation>Zo past u de stijlen van het thema van de visuele editor aan</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>Themamap openen</translation>
    </message>
</context>
<context>
    <name>ExcelHelper</name>
    <message>
        <source>Export Failed</source>
        <translation>Exporteren mislukt</translation>
    </message>
    <message>
        <source>The HTML content is empty.</source>
        <translation>De HTML-inhoud is leeg.</translation>
    </message>
    <message>
        <source>Failed to parse HTML content.</source>
        <translation>De HTML-inhoud kon niet worden verwerkt.</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Excel-bestand opslaan</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Excel-bestanden (*.xlsx)</translation>
    </message>
    <message>
        <source>Cell %1 of row %2 could not be written.</source>
        <translation>Cel %1 van rij %2 kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation>Exporteren gelukt</translation>
    </message>
    <message>
        <source>File saved successfully to:
%1</source>
        <translation>Bestand opgeslagen in:
%1</translation>
    </message>
    <message>
        <source>Could not save the file. Please check permissions.</source>
        <translation>Het bestand kon niet worden opgeslagen. Controleer de machtigingen.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</source>
        <translation>gebruik: Vellora --export html|doc|pdf BESTAND.md UITVOER [--no-toc]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>export to %1 failed: %2</source>
        <translation>exporteren naar %1 mislukt: %2</translation>
    </message>
</context>
<context>
    <name>ExportDocument</name>
    <message>
        <source>The editor page cannot be read.</source>
        <translation>De editorpagina kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The editor page did not load.</source>
        <translation>De editorpagina is niet geladen.</translation>
    </message>
    <message>
        <source>The editor page did not start.</source>
        <translation>De editorpagina is niet gestart.</translation>
    </message>
    <message>
        <source>The editor page was closed.</source>
        <translation>De editorpagina is gesloten.</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Export Option</source>
        <translation>Exportoptie</translation>
    </message>
    <message>
        <source>Do you want to generate a fixed table of contents sidebar with heading navigation?</source>
        <translation>Wilt u een vaste zijbalk met inhoudsopgave genereren om via de koppen te navigeren?</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Exporteren gelukt</translation>
    </message>
    <message>
        <source>Export failed: %1
%2</source>
        <translation>Exporteren mislukt: %1
%2</translation>
    </message>
</context>
<context>
    <name>FeedbackChooser</name>
    <message>
        <source>Feedback</source>
        <translation>Feedback geven</translation>
    </message>
    <message>
        <source>Email Feedback</source>
        <translation>Feedback per e-mail</translation>
    </message>
    <message>
        <source>GitHub Feedback</source>
        <translation>Feedback via GitHub</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>File Association</source>
        <translation>Bestandskoppeling</translation>
    </message>
    <message>
        <source>Do you want to set this application as the default program for opening .md files?
If you select No, you can change it in the settings menu later.</source>
        <translation>Wilt u deze toepassing instellen als standaardprogramma voor het openen van .md-bestanden?
Als u Nee kiest, kunt u dit later wijzigen in de instellingen.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</source>
        <translation>De standaardkoppeling kon niet worden ingesteld: mogelijk zijn beheerdersrechten nodig of heeft een systeembeleid de bewerking geblokkeerd.</translation>
    </message>
</context>
<context>
    <name>FindReplacePanel</name>
    <message>
        <source>Find:</source>
        <translation>Zoeken:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Vervangen door:</translation>
    </message>
    <message>
        <source>keyword...</source>
        <translation>trefwoord...</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Vorige zoeken</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Volgende zoeken</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Hoofdlettergevoelig</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>Replace &amp;&amp; Find</source>
        <translation>Vervangen &amp;&amp; zoeken</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Alles vervangen</translation>
    </message>
    <message>
        <source>No matching text found!</source>
        <translation>Geen overeenkomende tekst gevonden!</translation>
    </message>
    <message>
        <source>Please enter text to find!</source>
        <translation>Voer tekst in om te zoeken!</translation>
    </message>
    <message>
        <source>No matching text to replace!</source>
        <translation>Geen overeenkomende tekst om te vervangen!</translation>
    </message>
    <message>
        <source>Replaced %1 occurrences!</source>
        <translation>%1 keer vervangen!</translation>
    </message>
</context>
<context>
    <name>GetHtmlDialog</name>
    <message>
        <source>HTML Source</source>
        <translation>HTML-broncode</translation>
    </message>
    <message>
        <source>Copy All HTML</source>
        <translation>Alle HTML kopiëren</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Gekopieerd!</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help page</source>
        <translation>De helppagina</translation>
    </message>
    <message>
        <source>The donation page</source>
        <translation>De donatiepagina</translation>
    </message>
    <message>
        <source>The product page</source>
        <translation>De productpagina</translation>
    </message>
    <message>
        <source>The home page</source>
        <translation>De startpagina</translation>
    </message>
    <message>
        <source>The feedback e-mail address</source>
        <translation>Het e-mailadres voor feedback</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>Het bureaublad kon %1 niet openen.</translation>
    </message>
    <message>
        <source>%1 is not configured. Set %2 in %3.</source>
        <translation>%1 is niet ingesteld. Stel %2 in bij %3.</translation>
    </message>
    <message>
        <source>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</source>
        <translation>%1 in de instelling %2 (%3) is geen adres dat Vellora opent: alleen https-pagina&apos;s en e-mailadressen.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vellora Help</source>
        <translation>Vellora-help</translation>
    </message>
</context>
<context>
    <name>HtmlExportJob</name>
    <message>
        <source>The visual editor did not hand over the document.</source>
        <translation>De visuele editor heeft het document niet doorgegeven.</translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation>Hyperlink instellen</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Koppeling:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Ongeldige URL</translation>
    </message>
</context>
<context>
    <name>ImageHostEditDialog</name>
    <message>
        <source>Image Host Configuration</source>
        <translation>Configuratie van afbeeldingshost</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>Upload-URL</translation>
    </message>
    <message>
        <source>Request Method</source>
        <translation>Aanvraagmethode</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Bestandsveld</translation>
    </message>
    <message>
        <source>JSON URL Path</source>
        <translation>JSON-pad van de URL</translation>
    </message>
    <message>
        <source>Request Headers</source>
        <translation>Aanvraagheaders</translation>
    </message>
    <message>
        <source>Form Parameters</source>
        <translation>Formulierparameters</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Sleutel</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>ImageHostManagerWidget</name>
    <message>
        <source>Image Host Manager</source>
        <translation>Beheer van afbeeldingshosts</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Test Upload</source>
        <translation>Testupload</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>Upload-URL</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Bestandsveld</translation>
    </message>
    <message>
        <source>JSON Path</source>
        <translation>JSON-pad</translation>
    </message>
    <message>
        <source>Secret Store</source>
        <translation>Sleutelbos</translation>
    </message>
    <message>
        <source>The header and form values of the image hosts could not be read from the desktop&apos;s secret store.</source>
        <translation>De header- en formulierwaarden van de afbeeldingshosts konden niet uit de sleutelbos van het bureaublad worden gelezen.</translation>
    </message>
    <message>
        <source>The header and form values could not be kept in the desktop&apos;s secret store, so they were not saved. They are only kept until this window closes.</source>
        <translation>De header- en formulierwaarden konden niet in de sleutelbos van het bureaublad worden bewaard en zijn daarom niet opgeslagen. Ze blijven alleen behouden tot dit venster wordt gesloten.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Weet u zeker dat u wilt verwijderen?</translation>
    </message>
    <message>
        <source>Please select an image host first.</source>
        <translation>Selecteer eerst een afbeeldingshost.</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>Afbeeldingen (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Uploaden gelukt</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Uploaden mislukt</translation>
    </message>
</context>
<context>
    <name>IssueForm</name>
    <message>
        <source>Submit GitHub Issue</source>
        <translation>GitHub-issue indienen</translation>
    </message>
    <message>
        <source>Please enter feedback title...</source>
        <translation>Voer een titel voor uw feedback in...</translation>
    </message>
    <message>
        <source>Please describe your problem or suggestion...</source>
        <translation>Beschrijf uw probleem of suggestie...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The issue page</source>
        <translation>De issuepagina</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>The description is too long to travel in the page&apos;s address. It has been copied to the clipboard: paste it into the issue page.</source>
        <translation>De beschrijving is te lang om via het adres van de pagina te worden verstuurd. Ze is naar het klembord gekopieerd: plak ze op de issuepagina.</translation>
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
        <translation>De formule bevat een ‘$’ zonder backslash ervoor, waardoor de formule in Markdown te vroeg eindigt. Schrijf \$ voor een dollarteken.
De formule ongewijzigd gebruiken?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Opmaak</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabel</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Werkbalk</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Nieuw venster</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Get HTML</source>
        <translation>HTML ophalen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Plakken als platte tekst</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Vet</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursief</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Doorhalen</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Alinea</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Kop 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Kop 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Kop 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>Kop 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>Kop 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>Kop 6</translation>
    </message>
    <message>
        <source>Paragraph Indent</source>
        <translation>Alinea-inspringing</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Citaat</translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation>Genummerde lijst</translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation>Lijst met opsommingstekens</translation>
    </message>
    <message>
        <source>Horizontal Rule</source>
        <translation>Horizontale lijn</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Inline code</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation>Opmaak wissen</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>Tabel invoegen</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Codeblok</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Koppeling</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Koppeling verwijderen</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation>Rij erboven invoegen</translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation>Rij eronder invoegen</translation>
    </message>
    <message>
        <source>Insert Column to the Left</source>
        <translation>Kolom links invoegen</translation>
    </message>
    <message>
        <source>Insert Column to the Right</source>
        <translation>Kolom rechts invoegen</translation>
    </message>
    <message>
        <source>Move Current Row Up</source>
        <translation>Huidige rij omhoog verplaatsen</translation>
    </message>
    <message>
        <source>Move Current Row Down</source>
        <translation>Huidige rij omlaag verplaatsen</translation>
    </message>
    <message>
        <source>Move Current Column Left</source>
        <translation>Huidige kolom naar links verplaatsen</translation>
    </message>
    <message>
        <source>Move Current Column to the Right</source>
        <translation>Huidige kolom naar rechts verplaatsen</translation>
    </message>
    <message>
        <source>Align Current Column to the Left</source>
        <translation>Huidige kolom links uitlijnen</translation>
    </message>
    <message>
        <source>Center Align the Current Column</source>
        <translation>Huidige kolom centreren</translation>
    </message>
    <message>
        <source>Align the Current Column to the Right</source>
        <translation>Huidige kolom rechts uitlijnen</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>Huidige rij verwijderen</translation>
    </message>
    <message>
        <source>Delete Current Column</source>
        <translation>Huidige kolom verwijderen</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>Tabel verwijderen</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Back-up</translation>
    </message>
    <message>
        <source>Restore Default Zoom</source>
        <translation>Standaardzoom herstellen</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Doneren</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback geven</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Over ons</translation>
    </message>
    <message>
        <source>Download Portable Version</source>
        <translation>Draagbare versie downloaden</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>Officiële website</translation>
    </message>
    <message>
        <source>Image Hosting Service</source>
        <translation>Afbeeldingshostingdienst</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <translation>Recent geopend</translation>
    </message>
    <message>
        <source>Find &amp; Replace</source>
        <translation>Zoeken en vervangen</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Naamloos</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Donker</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>Hemelsblauw</translation>
    </message>
    <message numerus="yes">
        <source>word</source>
        <translation>
            <numerusform>woord</numerusform>
            <numerusform>woorden</numerusform>
        </translation>
    </message>
    <message>
        <source>Source Code Editor</source>
        <translation>Broncode-editor</translation>
    </message>
    <message>
        <source>Visual Editor</source>
        <translation>Visuele editor</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigatie</translation>
    </message>
    <message>
        <source>Enter keywords to search...</source>
        <translation>Voer trefwoorden in om te zoeken...</translation>
    </message>
    <message>
        <source>Hide Left Sidebar</source>
        <translation>Linkerzijbalk verbergen</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Linkerzijbalk tonen</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Map selecteren</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>Bestandsverkenner</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Kleurenschema</translation>
    </message>
    <message>
        <source>Zoom Ratio %1%</source>
        <translation>Zoomfactor %1%</translation>
    </message>
    <message>
        <source>Paste operation</source>
        <translation>Plakbewerking</translation>
    </message>
    <message>
        <source>The visual editor did not answer; the source text was kept</source>
        <translation>De visuele editor reageerde niet; de brontekst is behouden</translation>
    </message>
    <message>
        <source>Please click here...</source>
        <translation>Klik hier...</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>The current document has not been saved. Please save the file first before pasting images.</source>
        <translation>Het huidige document is niet opgeslagen. Sla het bestand eerst op voordat u afbeeldingen plakt.</translation>
    </message>
    <message>
        <source>The current file has not been saved. Do you want to discard changes?</source>
        <translation>Het huidige bestand is niet opgeslagen. Wilt u de wijzigingen verwerpen?</translation>
    </message>
    <message>
        <source>Cannot start a new window.</source>
        <translation>Kan geen nieuw venster openen.</translation>
    </message>
    <message>
        <source>Open the Markdown file</source>
        <translation>Markdown-bestand openen</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Kan bestand %1 niet openen: %2</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</source>
        <translation>Het bestand %1 is geen UTF-8-tekst. Het is geopend als ISO 8859-1-tekst (Latin-1); voordat het wordt opgeslagen, wordt u gevraagd of het naar UTF-8 mag worden omgezet.</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the editor, so nothing was saved. Please try again.</source>
        <translation>De tekst van het document kon niet uit de editor worden gelezen, dus er is niets opgeslagen. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Save Markdown File</source>
        <translation>Markdown-bestand opslaan</translation>
    </message>
    <message>
        <source>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</source>
        <translation>Het bestand was bij het openen geen UTF-8-tekst. Bij het opslaan wordt het als UTF-8 geschreven, waardoor de bytes van de niet-ASCII-tekens veranderen. Opslaan als UTF-8?</translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation>Kan bestand %1 niet opslaan: %2</translation>
    </message>
    <message>
        <source>Saved Successfully</source>
        <translation>Opgeslagen</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Map kiezen</translation>
    </message>
    <message>
        <source>![Image ALT](%1)</source>
        <translation>![Alternatieve tekst](%1)</translation>
    </message>
    <message>
        <source>Update Prompt</source>
        <translation>Updatemelding</translation>
    </message>
    <message>
        <source>You are currently using the latest version. No update required.</source>
        <translation>U gebruikt al de nieuwste versie. Bijwerken is niet nodig.</translation>
    </message>
    <message>
        <source>Upgrade Prompt</source>
        <translation>Upgrademelding</translation>
    </message>
    <message>
        <source>A new version has been detected</source>
        <translation>Er is een nieuwe versie gevonden</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>Back-up mislukt: %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Back-up gelukt</translation>
    </message>
    <message>
        <source>Backup Deleted</source>
        <translation>Back-up verwijderd</translation>
    </message>
    <message>
        <source>an untitled document</source>
        <translation>een naamloos document</translation>
    </message>
    <message>
        <source>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</source>
        <translation>Vellora is niet normaal afgesloten. De niet-opgeslagen wijzigingen in %1 herstellen (back-up van %2)?</translation>
    </message>
    <message numerus="yes">
        <source>%n more backup(s) left the same way can be restored from Options &gt; Backup.</source>
        <translation>
            <numerusform>Nog %n back-up die op dezelfde manier is achtergebleven, kan worden hersteld via Opties &gt; Back-up.</numerusform>
            <numerusform>Nog %n back-ups die op dezelfde manier zijn achtergebleven, kunnen worden hersteld via Opties &gt; Back-up.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the backup of the document you are editing.</source>
        <translation>Dit is de back-up van het document dat u bewerkt.</translation>
    </message>
    <message>
        <source>%1 is not a Vellora backup.</source>
        <translation>%1 is geen Vellora-back-up.</translation>
    </message>
    <message>
        <source>This backup belongs to a Vellora window that is still open.</source>
        <translation>Deze back-up hoort bij een Vellora-venster dat nog geopend is.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Export HTML File</source>
        <translation>HTML-bestand exporteren</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML-bestand (*.html)</translation>
    </message>
    <message>
        <source>Export Word File</source>
        <translation>Word-bestand exporteren</translation>
    </message>
    <message>
        <source>Word File (*.doc)</source>
        <translation>Word-bestand (*.doc)</translation>
    </message>
    <message>
        <source>Export PDF File</source>
        <translation>PDF-bestand exporteren</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF-bestand (*.pdf)</translation>
    </message>
    <message>
        <source>Print Successful</source>
        <translation>Afdrukken gelukt</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Afdrukken mislukt</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the visual editor. Please try again.</source>
        <translation>De tekst van het document kon niet uit de visuele editor worden gelezen. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</source>
        <translation>Het bestand %1 lijkt geen tekst te zijn: het bevat NUL-bytes en geen UTF-16- of UTF-32-bytevolgordemarkering. Het is niet geopend, zodat opslaan het niet kan beschadigen.</translation>
    </message>
    <message>
        <source>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</source>
        <translation>Het bestand %1 bevat NUL-tekens (nulbytes), die de editor niet kan behouden. Elk ervan wordt getoond als het vervangingsteken %2 (U+FFFD), en bij het opslaan wordt dat teken op zijn plaats geschreven.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Set Up Table</source>
        <translation>Tabel instellen</translation>
    </message>
    <message>
        <source>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</source>
        <translation>Versie %1 is beschikbaar.
Deze kopie van Vellora is op het systeem geïnstalleerd: werk deze bij met de pakketbeheerder of het installatieprogramma dat u hebt gebruikt. De downloadpagina openen?</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Exporteren naar Excel</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here. Saving replaces those changes with the text in this window. Save anyway?</source>
        <translation>Het bestand %1 is door een ander programma gewijzigd sinds het hier is geopend of opgeslagen. Bij opslaan worden die wijzigingen vervangen door de tekst in dit venster. Toch opslaan?</translation>
    </message>
    <message>
        <source>The visual editor stopped and was reloaded; your latest changes in it may be missing.</source>
        <translation>De visuele editor is gestopt en opnieuw geladen; uw laatste wijzigingen erin kunnen ontbreken.</translation>
    </message>
</context>
<context>
    <name>PdfExportJob</name>
    <message>
        <source>The page could not be printed to PDF.</source>
        <translation>De pagina kon niet naar PDF worden afgedrukt.</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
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
        <translation>Nee</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The image host list could not be written.</source>
        <translation>De lijst met afbeeldingshosts kon niet worden geschreven.</translation>
    </message>
</context>
<context>
    <name>SetImageWindow</name>
    <message>
        <source>Set Image</source>
        <translation>Afbeelding instellen</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>Link: (supports local paths or network URLs)</source>
        <translation>Koppeling: (lokale paden of netwerk-URL&apos;s)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Afbeelding kiezen</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</source>
        <translation>Afbeeldingen (*.jpg *.jpeg *.bmp *.png *.gif);;Alle bestanden (*.*)</translation>
    </message>
    <message>
        <source>Invalid Image Path</source>
        <translation>Ongeldig afbeeldingspad</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Set Up Table</source>
        <translation>Tabel instellen</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rijen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolommen</translation>
    </message>
</context>
<context>
    <name>UniversalImageUploader</name>
    <message>
        <source>Failed to open file.</source>
        <translation>Kan het bestand niet openen.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Netwerkfout: %1</translation>
    </message>
    <message>
        <source>Response is not a valid JSON object.</source>
        <translation>Het antwoord is geen geldig JSON-object.</translation>
    </message>
    <message>
        <source>Failed to parse image URL from JSON.</source>
        <translation>Kan de afbeeldings-URL niet uit de JSON halen.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No update site is configured for this copy of Vellora, so it cannot check for updates.</source>
        <translation>Voor deze kopie van Vellora is geen updatesite ingesteld, dus er kan niet op updates worden gecontroleerd.</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site %1 is not an https address.</source>
        <translation>De controle op updates kon niet worden voltooid: de updatesite %1 is geen https-adres.</translation>
    </message>
    <message>
        <source>The update check could not be completed: %1</source>
        <translation>De controle op updates kon niet worden voltooid: %1</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site sent no version.</source>
        <translation>De controle op updates kon niet worden voltooid: de updatesite heeft geen versie gestuurd.</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbookWriter</name>
    <message>
        <source>The workbook could not be created.</source>
        <translation>De werkmap kon niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The workbook was saved already.</source>
        <translation>De werkmap is al opgeslagen.</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Us</source>
        <translation>Over ons</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>is an easily accessible Markdown editing tool. Users can use it to write documents and it also supports exporting to PDF and other features.</source>
        <translation>is een toegankelijk hulpmiddel om Markdown te bewerken. U schrijft er documenten mee en het ondersteunt onder meer exporteren naar PDF.</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>versie %1</translation>
    </message>
</context>
</TS>
