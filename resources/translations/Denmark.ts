<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>BackupFolder</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>kan ikke oprette mappen %1</translation>
    </message>
    <message>
        <source>cannot restrict the folder %1 to its owner</source>
        <translation>kan ikke begrænse mappen %1 til dens ejer</translation>
    </message>
</context>
<context>
    <name>BackupManage</name>
    <message>
        <source>Backup Management</source>
        <translation>Administration af sikkerhedskopier</translation>
    </message>
    <message>
        <source>Backups older than 30 days that no open window uses are removed when Vellora starts.</source>
        <translation>Sikkerhedskopier, der er ældre end 30 dage, og som intet åbent vindue bruger, fjernes, når Vellora starter.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Forhåndsvisning</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gendan</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Oprettelsestidspunkt</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Meddelelse</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?</source>
        <translation>Er du sikker på, at du vil slette denne sikkerhedskopi?</translation>
    </message>
</context>
<context>
    <name>BakPreview</name>
    <message>
        <source>Backup Preview</source>
        <translation>Forhåndsvisning af sikkerhedskopi</translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Code Block Style</source>
        <translation>Kodeblokstil</translation>
    </message>
    <message>
        <source>Please see CodeMirror theme demo</source>
        <translation>Se CodeMirrors temademo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Udseende</translation>
    </message>
    <message>
        <source>Visual Editor Theme</source>
        <translation>Tema for visuel editor</translation>
    </message>
    <message>
        <source>Code Block Theme</source>
        <translation>Kodeblokstema</translation>
    </message>
    <message>
        <source>Editor Theme Settings</source>
        <translation>Indstillinger for editortema</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>ikke et JSON-objekt</translation>
    </message>
    <message>
        <source>the target file already exists</source>
        <translation>målfilen findes allerede</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>Blokcitat</translation>
    </message>
    <message>
        <source>Bold Color</source>
        <translation>Farve for fed</translation>
    </message>
    <message>
        <source>Code Block Color</source>
        <translation>Farve for kodeblok</translation>
    </message>
    <message>
        <source>Editor Background</source>
        <translation>Editorbaggrund</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>Farve for overskrift</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>Vandret linje</translation>
    </message>
    <message>
        <source>Image Color</source>
        <translation>Farve for billede</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Indlejret kode</translation>
    </message>
    <message>
        <source>Italic Color</source>
        <translation>Farve for kursiv</translation>
    </message>
    <message>
        <source>Keyword Color</source>
        <translation>Farve for nøgleord</translation>
    </message>
    <message>
        <source>Line Number Bg</source>
        <translation>Baggrund for linjenumre</translation>
    </message>
    <message>
        <source>Line Number Color</source>
        <translation>Farve for linjenumre</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Farve for link</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>Farve for liste</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Gennemstreget</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Farve for tabel</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Tekstfarve</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; has changes that are not saved.</source>
        <translation>Temaet &quot;%1&quot; har ændringer, der ikke er gemt.</translation>
    </message>
    <message>
        <source>Save them before another theme is shown?</source>
        <translation>Vil du gemme dem, før et andet tema vises?</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Filen kan ikke læses.</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Vælg farve</translation>
    </message>
    <message>
        <source>The theme file &quot;%1&quot; could not be read:
%2

Replace it with the settings shown here?</source>
        <translation>Temafilen &quot;%1&quot; kunne ikke læses:
%2

Vil du erstatte den med de indstillinger, der vises her?</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Kunne ikke gemme!</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Gemt!</translation>
    </message>
    <message>
        <source>Copy Theme</source>
        <translation>Kopiér tema</translation>
    </message>
    <message>
        <source>New theme name:</source>
        <translation>Navn på nyt tema:</translation>
    </message>
    <message>
        <source>Please enter a plain file name: no folders, no &quot;..&quot;, none of the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>Angiv et almindeligt filnavn: ingen mapper, ingen &quot;..&quot;, og ingen af tegnene / \ : * ? &quot; &lt; &gt; |.</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>Navnet findes allerede!</translation>
    </message>
    <message>
        <source>Copy failed!</source>
        <translation>Kunne ikke kopiere!</translation>
    </message>
    <message>
        <source>Copied successfully!</source>
        <translation>Kopieret!</translation>
    </message>
    <message>
        <source>Delete this theme?</source>
        <translation>Vil du slette dette tema?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>Kunne ikke slette!</translation>
    </message>
    <message>
        <source>Source Editor Theme Settings</source>
        <translation>Indstillinger for kildeeditorens tema</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>Aktuelt tema:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>Gem tema</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Skrifttype</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Skriftstørrelse</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprog</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>Indstillinger for opstart</translation>
    </message>
    <message>
        <source>Automatic Backup</source>
        <translation>Automatisk sikkerhedskopi</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Vis venstre sidepanel</translation>
    </message>
    <message>
        <source>Image Copy Method</source>
        <translation>Metode til kopiering af billeder</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomning</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Filtilknytning</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>Your system language is not supported, English will be used.</source>
        <translation>Dit systemsprog understøttes ikke, så engelsk bruges.</translation>
    </message>
    <message>
        <source>Create a blank document</source>
        <translation>Opret et tomt dokument</translation>
    </message>
    <message>
        <source>Open the most recently closed document</source>
        <translation>Åbn det senest lukkede dokument</translation>
    </message>
    <message>
        <source>Keep Image Path</source>
        <translation>Bevar billedstien</translation>
    </message>
    <message>
        <source>Copy the image to the ./${filename}.assets Folder</source>
        <translation>Kopiér billedet til mappen ./${filename}.assets</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Association failed: may require administrator privileges.</source>
        <translation>Tilknytningen mislykkedes: kræver muligvis administratorrettigheder.</translation>
    </message>
    <message>
        <source>Successfully associated with .md files!</source>
        <translation>.md-filer er nu tilknyttet!</translation>
    </message>
    <message>
        <source>Successfully removed .md file association.</source>
        <translation>Tilknytningen af .md-filer er fjernet.</translation>
    </message>
    <message>
        <source>Failed to remove association.</source>
        <translation>Tilknytningen kunne ikke fjernes.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivér</translation>
    </message>
    <message>
        <source>Associate with .md Files</source>
        <translation>Tilknyt .md-filer</translation>
    </message>
    <message>
        <source>Reference images relative to the document</source>
        <translation>Henvis til billeder relativt til dokumentet</translation>
    </message>
    <message>
        <source>Theme Modification Tutorial</source>
        <translation>Vejledning i tilpasning af temaer</translation>
    </message>
    <message>
        <source>1. Click the &quot;Open Theme Folder&quot; button below to open the theme directory.</source>
        <translation>1. Klik på knappen &quot;Åbn temamappe&quot; nedenfor for at åbne temamappen.</translation>
    </message>
    <message>
        <source>2. Find the .css file of your current theme and open it with Notepad.</source>
        <translation>2. Find .css-filen for dit aktuelle tema, og åbn den med Notesblok.</translation>
    </message>
    <message>
        <source>3. Find or add this style:</source>
        <translation>3. Find eller tilføj denne typografi:</translation>
    </message>
    <message>
        <source>16px = font size</source>
        <translation>16px = skriftstørrelse</translation>
    </message>
    <message>
        <source>Microsoft YaHei = font family</source>
        <translation>Microsoft YaHei = skrifttype</translation>
    </message>
    <message>
        <source>If you need help, please send us feedback!</source>
        <translation>Hvis du har brug for hjælp, så send os en tilbagemelding!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>How to customize visual editor theme styles</source>
        <translation>Sådan tilpasser du typografierne i den visuelle editors tema</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>Åbn temamappe</translation>
    </message>
</context>
<context>
    <name>ExcelHelper</name>
    <message>
        <source>Export Failed</source>
        <translation>Eksporten mislykkedes</translation>
    </message>
    <message>
        <source>The HTML content is empty.</source>
        <translation>HTML-indholdet er tomt.</translation>
    </message>
    <message>
        <source>Failed to parse HTML content.</source>
        <translation>HTML-indholdet kunne ikke fortolkes.</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Gem Excel</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Excel-filer (*.xlsx)</translation>
    </message>
    <message>
        <source>Cell %1 of row %2 could not be written.</source>
        <translation>Celle %1 i række %2 kunne ikke skrives.</translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation>Eksporten lykkedes</translation>
    </message>
    <message>
        <source>File saved successfully to:
%1</source>
        <translation>Filen er gemt i:
%1</translation>
    </message>
    <message>
        <source>Could not save the file. Please check permissions.</source>
        <translation>Filen kunne ikke gemmes. Kontrollér rettighederne.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</source>
        <translation>brug: Vellora --export html|doc|pdf FIL.md UD [--no-toc]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>kan ikke læse %1: %2</translation>
    </message>
    <message>
        <source>export to %1 failed: %2</source>
        <translation>eksport til %1 mislykkedes: %2</translation>
    </message>
</context>
<context>
    <name>ExportDocument</name>
    <message>
        <source>The editor page cannot be read.</source>
        <translation>Editorsiden kan ikke læses.</translation>
    </message>
    <message>
        <source>The editor page did not load.</source>
        <translation>Editorsiden blev ikke indlæst.</translation>
    </message>
    <message>
        <source>The editor page did not start.</source>
        <translation>Editorsiden startede ikke.</translation>
    </message>
    <message>
        <source>The editor page was closed.</source>
        <translation>Editorsiden blev lukket.</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Export Option</source>
        <translation>Eksportindstilling</translation>
    </message>
    <message>
        <source>Do you want to generate a fixed table of contents sidebar with heading navigation?</source>
        <translation>Vil du oprette et fast sidepanel med indholdsfortegnelse og navigation mellem overskrifter?</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Meddelelse</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Eksporten lykkedes</translation>
    </message>
    <message>
        <source>Export failed: %1
%2</source>
        <translation>Eksporten mislykkedes: %1
%2</translation>
    </message>
</context>
<context>
    <name>FeedbackChooser</name>
    <message>
        <source>Feedback</source>
        <translation>Tilbagemelding</translation>
    </message>
    <message>
        <source>Email Feedback</source>
        <translation>Tilbagemelding via e-mail</translation>
    </message>
    <message>
        <source>GitHub Feedback</source>
        <translation>Tilbagemelding via GitHub</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>File Association</source>
        <translation>Filtilknytning</translation>
    </message>
    <message>
        <source>Do you want to set this application as the default program for opening .md files?
If you select No, you can change it in the settings menu later.</source>
        <translation>Vil du angive dette program som standardprogram til at åbne .md-filer?
Hvis du vælger Nej, kan du ændre det senere i indstillingerne.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</source>
        <translation>Standardtilknytningen kunne ikke angives: Der kræves muligvis administratorrettigheder, eller en systempolitik blokerede handlingen.</translation>
    </message>
</context>
<context>
    <name>FindReplacePanel</name>
    <message>
        <source>Find:</source>
        <translation>Søg efter:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Erstat med:</translation>
    </message>
    <message>
        <source>keyword...</source>
        <translation>søgeord...</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Søg forrige</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Søg næste</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Forskel på store og små bogstaver</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Erstat</translation>
    </message>
    <message>
        <source>Replace &amp;&amp; Find</source>
        <translation>Erstat &amp;&amp; søg</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Erstat alle</translation>
    </message>
    <message>
        <source>No matching text found!</source>
        <translation>Der blev ikke fundet nogen matchende tekst!</translation>
    </message>
    <message>
        <source>Please enter text to find!</source>
        <translation>Angiv den tekst, der skal søges efter!</translation>
    </message>
    <message>
        <source>No matching text to replace!</source>
        <translation>Der er ingen matchende tekst at erstatte!</translation>
    </message>
    <message>
        <source>Replaced %1 occurrences!</source>
        <translation>%1 forekomster blev erstattet!</translation>
    </message>
</context>
<context>
    <name>GetHtmlDialog</name>
    <message>
        <source>HTML Source</source>
        <translation>HTML-kildekode</translation>
    </message>
    <message>
        <source>Copy All HTML</source>
        <translation>Kopiér al HTML</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Kopieret!</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help page</source>
        <translation>Hjælpesiden</translation>
    </message>
    <message>
        <source>The donation page</source>
        <translation>Donationssiden</translation>
    </message>
    <message>
        <source>The product page</source>
        <translation>Produktsiden</translation>
    </message>
    <message>
        <source>The home page</source>
        <translation>Startsiden</translation>
    </message>
    <message>
        <source>The feedback e-mail address</source>
        <translation>E-mailadressen til feedback</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Meddelelse</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>Skrivebordet kunne ikke åbne %1.</translation>
    </message>
    <message>
        <source>%1 is not configured. Set %2 in %3.</source>
        <translation>%1 er ikke konfigureret. Angiv %2 i %3.</translation>
    </message>
    <message>
        <source>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</source>
        <translation>%1 i indstillingen %2 (%3) er ikke en adresse, som Vellora åbner: kun https-sider og e-mailadresser.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vellora Help</source>
        <translation>Vellora Hjælp</translation>
    </message>
</context>
<context>
    <name>HtmlExportJob</name>
    <message>
        <source>The visual editor did not hand over the document.</source>
        <translation>Den visuelle editor afleverede ikke dokumentet.</translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation>Angiv hyperlink</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Link:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekræft</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Ugyldig URL</translation>
    </message>
</context>
<context>
    <name>ImageHostEditDialog</name>
    <message>
        <source>Image Host Configuration</source>
        <translation>Konfiguration af billedvært</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>Upload-URL</translation>
    </message>
    <message>
        <source>Request Method</source>
        <translation>Anmodningsmetode</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Filfelt</translation>
    </message>
    <message>
        <source>JSON URL Path</source>
        <translation>JSON-sti til URL</translation>
    </message>
    <message>
        <source>Request Headers</source>
        <translation>Anmodningsheadere</translation>
    </message>
    <message>
        <source>Form Parameters</source>
        <translation>Formularparametre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Nøgle</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Værdi</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
</context>
<context>
    <name>ImageHostManagerWidget</name>
    <message>
        <source>Image Host Manager</source>
        <translation>Administration af billedværter</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Test Upload</source>
        <translation>Test upload</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>Upload-URL</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Filfelt</translation>
    </message>
    <message>
        <source>JSON Path</source>
        <translation>JSON-sti</translation>
    </message>
    <message>
        <source>Secret Store</source>
        <translation>Hemmelighedslager</translation>
    </message>
    <message>
        <source>The header and form values of the image hosts could not be read from the desktop&apos;s secret store.</source>
        <translation>Billedværternes header- og formularværdier kunne ikke læses fra skrivebordets hemmelighedslager.</translation>
    </message>
    <message>
        <source>The header and form values could not be kept in the desktop&apos;s secret store, so they were not saved. They are only kept until this window closes.</source>
        <translation>Header- og formularværdierne kunne ikke opbevares i skrivebordets hemmelighedslager, så de blev ikke gemt. De bevares kun, indtil dette vindue lukkes.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekræft</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Er du sikker på, at du vil slette?</translation>
    </message>
    <message>
        <source>Please select an image host first.</source>
        <translation>Vælg først en billedvært.</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>Billeder (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Upload lykkedes</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Upload mislykkedes</translation>
    </message>
</context>
<context>
    <name>IssueForm</name>
    <message>
        <source>Submit GitHub Issue</source>
        <translation>Indsend GitHub-sag</translation>
    </message>
    <message>
        <source>Please enter feedback title...</source>
        <translation>Angiv en titel på din feedback...</translation>
    </message>
    <message>
        <source>Please describe your problem or suggestion...</source>
        <translation>Beskriv dit problem eller forslag...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Indsend</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>The issue page</source>
        <translation>Sagssiden</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Meddelelse</translation>
    </message>
    <message>
        <source>The description is too long to travel in the page&apos;s address. It has been copied to the clipboard: paste it into the issue page.</source>
        <translation>Beskrivelsen er for lang til at sendes i sidens adresse. Den er kopieret til udklipsholderen: indsæt den på sagssiden.</translation>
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
        <translation>Formlen indeholder et &quot;$&quot; uden en omvendt skråstreg foran, hvilket afslutter formlen for tidligt i Markdown. Skriv \$ for et dollartegn.
Vil du bruge formlen, som den er?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportér</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatér</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabel</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomning</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Værktøjslinje</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Nyt vindue</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Gem som</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Udskriv</translation>
    </message>
    <message>
        <source>Get HTML</source>
        <translation>Hent HTML</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Fortryd</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gentag</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klip</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Indsæt</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Indsæt som ren tekst</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markér alt</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Erstat</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fed</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Gennemstreget</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Afsnit</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Overskrift 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Overskrift 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Overskrift 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>Overskrift 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>Overskrift 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>Overskrift 6</translation>
    </message>
    <message>
        <source>Paragraph Indent</source>
        <translation>Afsnitsindrykning</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Citat</translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation>Nummereret liste</translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation>Punktopstilling</translation>
    </message>
    <message>
        <source>Horizontal Rule</source>
        <translation>Vandret streg</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Indlejret kode</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation>Ryd formatering</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>Indsæt tabel</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Kodeblok</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Fjern link</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Billede</translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation>Indsæt række ovenfor</translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation>Indsæt række nedenfor</translation>
    </message>
    <message>
        <source>Insert Column to the Left</source>
        <translation>Indsæt kolonne til venstre</translation>
    </message>
    <message>
        <source>Insert Column to the Right</source>
        <translation>Indsæt kolonne til højre</translation>
    </message>
    <message>
        <source>Move Current Row Up</source>
        <translation>Flyt aktuel række op</translation>
    </message>
    <message>
        <source>Move Current Row Down</source>
        <translation>Flyt aktuel række ned</translation>
    </message>
    <message>
        <source>Move Current Column Left</source>
        <translation>Flyt aktuel kolonne til venstre</translation>
    </message>
    <message>
        <source>Move Current Column to the Right</source>
        <translation>Flyt aktuel kolonne til højre</translation>
    </message>
    <message>
        <source>Align Current Column to the Left</source>
        <translation>Venstrejustér aktuel kolonne</translation>
    </message>
    <message>
        <source>Center Align the Current Column</source>
        <translation>Centrér aktuel kolonne</translation>
    </message>
    <message>
        <source>Align the Current Column to the Right</source>
        <translation>Højrejustér aktuel kolonne</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>Slet aktuel række</translation>
    </message>
    <message>
        <source>Delete Current Column</source>
        <translation>Slet aktuel kolonne</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>Slet tabel</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sikkerhedskopi</translation>
    </message>
    <message>
        <source>Restore Default Zoom</source>
        <translation>Gendan standardzoom</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom ud</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom ind</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Donér</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Tilbagemelding</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Om os</translation>
    </message>
    <message>
        <source>Download Portable Version</source>
        <translation>Hent den bærbare version</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Søg efter opdateringer</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>Officielt websted</translation>
    </message>
    <message>
        <source>Image Hosting Service</source>
        <translation>Billedhostingtjeneste</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <translation>Senest åbnede</translation>
    </message>
    <message>
        <source>Find &amp; Replace</source>
        <translation>Søg og erstat</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unavngivet</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lyst</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Mørkt</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>Himmelblå</translation>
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
        <translation>Kildekodeeditor</translation>
    </message>
    <message>
        <source>Visual Editor</source>
        <translation>Visuel editor</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigering</translation>
    </message>
    <message>
        <source>Enter keywords to search...</source>
        <translation>Angiv søgeord...</translation>
    </message>
    <message>
        <source>Hide Left Sidebar</source>
        <translation>Skjul venstre sidepanel</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Vis venstre sidepanel</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Vælg mappe</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>Filbrowser</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Farveskema</translation>
    </message>
    <message>
        <source>Zoom Ratio %1%</source>
        <translation>Zoomniveau %1%</translation>
    </message>
    <message>
        <source>Paste operation</source>
        <translation>Indsætning</translation>
    </message>
    <message>
        <source>The visual editor did not answer; the source text was kept</source>
        <translation>Den visuelle editor svarede ikke; kildeteksten blev bevaret</translation>
    </message>
    <message>
        <source>Please click here...</source>
        <translation>Klik her...</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Meddelelse</translation>
    </message>
    <message>
        <source>The current document has not been saved. Please save the file first before pasting images.</source>
        <translation>Det aktuelle dokument er ikke gemt. Gem filen, før du indsætter billeder.</translation>
    </message>
    <message>
        <source>The current file has not been saved. Do you want to discard changes?</source>
        <translation>Den aktuelle fil er ikke gemt. Vil du kassere ændringerne?</translation>
    </message>
    <message>
        <source>Cannot start a new window.</source>
        <translation>Der kan ikke åbnes et nyt vindue.</translation>
    </message>
    <message>
        <source>Open the Markdown file</source>
        <translation>Åbn Markdown-filen</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Kan ikke åbne filen %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</source>
        <translation>Filen %1 er ikke UTF-8-tekst. Den er åbnet som ISO 8859-1-tekst (Latin-1); før den gemmes, bliver du spurgt, om den må konverteres til UTF-8.</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the editor, so nothing was saved. Please try again.</source>
        <translation>Dokumentets tekst kunne ikke læses fra editoren, så intet blev gemt. Prøv igen.</translation>
    </message>
    <message>
        <source>Save Markdown File</source>
        <translation>Gem Markdown-fil</translation>
    </message>
    <message>
        <source>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</source>
        <translation>Filen var ikke UTF-8-tekst, da den blev åbnet. Når den gemmes, skrives den som UTF-8, hvilket ændrer byte for dens ikke-ASCII-tegn. Vil du gemme den som UTF-8?</translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation>Kan ikke gemme filen %1: %2</translation>
    </message>
    <message>
        <source>Saved Successfully</source>
        <translation>Gemt</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Vælg mappe</translation>
    </message>
    <message>
        <source>![Image ALT](%1)</source>
        <translation>![Billedtekst](%1)</translation>
    </message>
    <message>
        <source>Update Prompt</source>
        <translation>Opdatering</translation>
    </message>
    <message>
        <source>You are currently using the latest version. No update required.</source>
        <translation>Du bruger allerede den nyeste version. Der kræves ingen opdatering.</translation>
    </message>
    <message>
        <source>Upgrade Prompt</source>
        <translation>Opgradering</translation>
    </message>
    <message>
        <source>A new version has been detected</source>
        <translation>Der er fundet en ny version</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>Sikkerhedskopieringen mislykkedes: %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Sikkerhedskopieringen lykkedes</translation>
    </message>
    <message>
        <source>Backup Deleted</source>
        <translation>Sikkerhedskopien er slettet</translation>
    </message>
    <message>
        <source>an untitled document</source>
        <translation>et unavngivet dokument</translation>
    </message>
    <message>
        <source>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</source>
        <translation>Vellora blev ikke lukket normalt. Vil du gendanne de ikke-gemte ændringer i %1, sikkerhedskopieret %2?</translation>
    </message>
    <message numerus="yes">
        <source>%n more backup(s) left the same way can be restored from Options &gt; Backup.</source>
        <translation>
            <numerusform>%n sikkerhedskopi mere, der er efterladt på samme måde, kan gendannes fra Indstillinger &gt; Sikkerhedskopi.</numerusform>
            <numerusform>%n sikkerhedskopier mere, der er efterladt på samme måde, kan gendannes fra Indstillinger &gt; Sikkerhedskopi.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the backup of the document you are editing.</source>
        <translation>Dette er sikkerhedskopien af det dokument, du redigerer.</translation>
    </message>
    <message>
        <source>%1 is not a Vellora backup.</source>
        <translation>%1 er ikke en sikkerhedskopi fra Vellora.</translation>
    </message>
    <message>
        <source>This backup belongs to a Vellora window that is still open.</source>
        <translation>Denne sikkerhedskopi tilhører et Vellora-vindue, der stadig er åbent.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Export HTML File</source>
        <translation>Eksportér HTML-fil</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML-fil (*.html)</translation>
    </message>
    <message>
        <source>Export Word File</source>
        <translation>Eksportér Word-fil</translation>
    </message>
    <message>
        <source>Word File (*.doc)</source>
        <translation>Word-fil (*.doc)</translation>
    </message>
    <message>
        <source>Export PDF File</source>
        <translation>Eksportér PDF-fil</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF-fil (*.pdf)</translation>
    </message>
    <message>
        <source>Print Successful</source>
        <translation>Udskrivningen lykkedes</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Udskrivningen mislykkedes</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the visual editor. Please try again.</source>
        <translation>Dokumentets tekst kunne ikke læses fra den visuelle editor. Prøv igen.</translation>
    </message>
    <message>
        <source>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</source>
        <translation>Filen %1 ligner ikke tekst: den indeholder NUL-byte og intet byterækkefølgemærke for UTF-16 eller UTF-32. Den er ikke åbnet, så den ikke kan ødelægges ved at blive gemt.</translation>
    </message>
    <message>
        <source>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</source>
        <translation>Filen %1 indeholder NUL-tegn (nulbyte), som editoren ikke kan bevare. Hvert af dem vises som erstatningstegnet %2 (U+FFFD), og når filen gemmes, skrives dette tegn i stedet.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>Set Up Table</source>
        <translation>Opsæt tabel</translation>
    </message>
    <message>
        <source>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</source>
        <translation>Version %1 er tilgængelig.
Denne kopi af Vellora er installeret på systemet: opdater den med den pakkehåndtering eller det installationsprogram, du brugte. Vil du åbne downloadsiden?</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Eksportér til Excel</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here. Saving replaces those changes with the text in this window. Save anyway?</source>
        <translation>Filen %1 er blevet ændret af et andet program, siden den blev åbnet eller gemt her. Hvis du gemmer, erstattes disse ændringer af teksten i dette vindue. Vil du gemme alligevel?</translation>
    </message>
    <message>
        <source>The visual editor stopped and was reloaded; your latest changes in it may be missing.</source>
        <translation>Den visuelle editor stoppede og blev genindlæst; dine seneste ændringer i den mangler muligvis.</translation>
    </message>
</context>
<context>
    <name>PdfExportJob</name>
    <message>
        <source>The page could not be printed to PDF.</source>
        <translation>Siden kunne ikke udskrives til PDF.</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>Ukendt fejl</translation>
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
        <translation>Listen over billedværter kunne ikke skrives.</translation>
    </message>
</context>
<context>
    <name>SetImageWindow</name>
    <message>
        <source>Set Image</source>
        <translation>Angiv billede</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Vælg</translation>
    </message>
    <message>
        <source>Link: (supports local paths or network URLs)</source>
        <translation>Link: (understøtter lokale stier eller netværks-URL&apos;er)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Vælg billede</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</source>
        <translation>Billeder (*.jpg *.jpeg *.bmp *.png *.gif);;Alle filer (*.*)</translation>
    </message>
    <message>
        <source>Invalid Image Path</source>
        <translation>Ugyldig billedsti</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Set Up Table</source>
        <translation>Opsæt tabel</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rækker</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolonner</translation>
    </message>
</context>
<context>
    <name>UniversalImageUploader</name>
    <message>
        <source>Failed to open file.</source>
        <translation>Filen kunne ikke åbnes.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Netværksfejl: %1</translation>
    </message>
    <message>
        <source>Response is not a valid JSON object.</source>
        <translation>Svaret er ikke et gyldigt JSON-objekt.</translation>
    </message>
    <message>
        <source>Failed to parse image URL from JSON.</source>
        <translation>Billedets URL kunne ikke læses fra JSON.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No update site is configured for this copy of Vellora, so it cannot check for updates.</source>
        <translation>Der er ikke konfigureret noget opdateringswebsted for denne kopi af Vellora, så den kan ikke søge efter opdateringer.</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site %1 is not an https address.</source>
        <translation>Søgningen efter opdateringer kunne ikke fuldføres: opdateringswebstedet %1 er ikke en https-adresse.</translation>
    </message>
    <message>
        <source>The update check could not be completed: %1</source>
        <translation>Søgningen efter opdateringer kunne ikke fuldføres: %1</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site sent no version.</source>
        <translation>Søgningen efter opdateringer kunne ikke fuldføres: opdateringswebstedet sendte ingen version.</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbookWriter</name>
    <message>
        <source>The workbook could not be created.</source>
        <translation>Projektmappen kunne ikke oprettes.</translation>
    </message>
    <message>
        <source>The workbook was saved already.</source>
        <translation>Projektmappen er allerede gemt.</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Us</source>
        <translation>Om os</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>is an easily accessible Markdown editing tool. Users can use it to write documents and it also supports exporting to PDF and other features.</source>
        <translation>er et let tilgængeligt værktøj til redigering af Markdown. Brugere kan skrive dokumenter med det, og det understøtter også eksport til PDF og andre funktioner.</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
</TS>
