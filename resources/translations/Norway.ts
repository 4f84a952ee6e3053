<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="no" sourcelanguage="en">
<context>
    <name>BackupFolder</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>kan ikke opprette mappen %1</translation>
    </message>
    <message>
        <source>cannot restrict the folder %1 to its owner</source>
        <translation>kan ikke begrense mappen %1 til eieren</translation>
    </message>
</context>
<context>
    <name>BackupManage</name>
    <message>
        <source>Backup Management</source>
        <translation>Behandling av sikkerhetskopier</translation>
    </message>
    <message>
        <source>Backups older than 30 days that no open window uses are removed when Vellora starts.</source>
        <translation>Sikkerhetskopier som er eldre enn 30 dager, og som ingen åpne vinduer bruker, fjernes når Vellora starter.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Forhåndsvisning</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gjenopprett</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Opprettet</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?</source>
        <translation>Er du sikker på at du vil slette denne sikkerhetskopien?</translation>
    </message>
</context>
<context>
    <name>BakPreview</name>
    <message>
        <source>Backup Preview</source>
        <translation>Forhåndsvisning av sikkerhetskopi</translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Code Block Style</source>
        <translation>Kodeblokkstil</translation>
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
        <translation>Utseende</translation>
    </message>
    <message>
        <source>Visual Editor Theme</source>
        <translation>Tema for visuell redigering</translation>
    </message>
    <message>
        <source>Code Block Theme</source>
        <translation>Kodeblokktema</translation>
    </message>
    <message>
        <source>Editor Theme Settings</source>
        <translation>Temainnstillinger for redigeringsprogrammet</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>ikke et JSON-objekt</translation>
    </message>
    <message>
        <source>the target file already exists</source>
        <translation>målfilen finnes allerede</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>Blokksitat</translation>
    </message>
    <message>
        <source>Bold Color</source>
        <translation>Farge for fet skrift</translation>
    </message>
    <message>
        <source>Code Block Color</source>
        <translation>Farge for kodeblokk</translation>
    </message>
    <message>
        <source>Editor Background</source>
        <translation>Bakgrunn for redigering</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>Farge for overskrifter</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>Vannrett linje</translation>
    </message>
    <message>
        <source>Image Color</source>
        <translation>Farge for bilder</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Innebygd kode</translation>
    </message>
    <message>
        <source>Italic Color</source>
        <translation>Farge for kursiv</translation>
    </message>
    <message>
        <source>Keyword Color</source>
        <translation>Farge for nøkkelord</translation>
    </message>
    <message>
        <source>Line Number Bg</source>
        <translation>Bakgrunn for linjenumre</translation>
    </message>
    <message>
        <source>Line Number Color</source>
        <translation>Farge for linjenumre</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Farge for lenker</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>Farge for lister</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Gjennomstreking</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Farge for tabeller</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Tekstfarge</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; has changes that are not saved.</source>
        <translation>Temaet «%1» har endringer som ikke er lagret.</translation>
    </message>
    <message>
        <source>Save them before another theme is shown?</source>
        <translation>Vil du lagre dem før et annet tema vises?</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Filen kan ikke leses.</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Velg farge</translation>
    </message>
    <message>
        <source>The theme file &quot;%1&quot; could not be read:
%2

Replace it with the settings shown here?</source>
        <translation>Temafilen «%1» kunne ikke leses:
%2

Vil du erstatte den med innstillingene som vises her?</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Lagring mislyktes!</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Lagret!</translation>
    </message>
    <message>
        <source>Copy Theme</source>
        <translation>Kopier tema</translation>
    </message>
    <message>
        <source>New theme name:</source>
        <translation>Navn på nytt tema:</translation>
    </message>
    <message>
        <source>Please enter a plain file name: no folders, no &quot;..&quot;, none of the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>Skriv inn et vanlig filnavn: ingen mapper, ingen &quot;..&quot;, og ingen av tegnene / \ : * ? &quot; &lt; &gt; |.</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>Navnet finnes allerede!</translation>
    </message>
    <message>
        <source>Copy failed!</source>
        <translation>Kopiering mislyktes!</translation>
    </message>
    <message>
        <source>Copied successfully!</source>
        <translation>Kopiert!</translation>
    </message>
    <message>
        <source>Delete this theme?</source>
        <translation>Vil du slette dette temaet?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>Sletting mislyktes!</translation>
    </message>
    <message>
        <source>Source Editor Theme Settings</source>
        <translation>Temainnstillinger for kildekoderedigering</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>Gjeldende tema:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>Lagre tema</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Skriftfamilie</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Skriftstørrelse</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>Oppstartsalternativer</translation>
    </message>
    <message>
        <source>Automatic Backup</source>
        <translation>Automatisk sikkerhetskopiering</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Vis venstre sidepanel</translation>
    </message>
    <message>
        <source>Image Copy Method</source>
        <translation>Metode for kopiering av bilder</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zooming</translation>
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
        <translation>Systemspråket ditt støttes ikke, så engelsk brukes.</translation>
    </message>
    <message>
        <source>Create a blank document</source>
        <translation>Opprett et tomt dokument</translation>
    </message>
    <message>
        <source>Open the most recently closed document</source>
        <translation>Åpne det sist lukkede dokumentet</translation>
    </message>
    <message>
        <source>Keep Image Path</source>
        <translation>Behold bildebanen</translation>
    </message>
    <message>
        <source>Copy the image to the ./${filename}.assets Folder</source>
        <translation>Kopier bildet til mappen ./${filename}.assets</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Association failed: may require administrator privileges.</source>
        <translation>Tilknytningen mislyktes: kan kreve administratorrettigheter.</translation>
    </message>
    <message>
        <source>Successfully associated with .md files!</source>
        <translation>.md-filer er nå tilknyttet!</translation>
    </message>
    <message>
        <source>Successfully removed .md file association.</source>
        <translation>Tilknytningen av .md-filer er fjernet.</translation>
    </message>
    <message>
        <source>Failed to remove association.</source>
        <translation>Kunne ikke fjerne tilknytningen.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktiver</translation>
    </message>
    <message>
        <source>Associate with .md Files</source>
        <translation>Tilknytt .md-filer</translation>
    </message>
    <message>
        <source>Reference images relative to the document</source>
        <translation>Henvis til bilder relativt til dokumentet</translation>
    </message>
    <message>
        <source>Theme Modification Tutorial</source>
        <translation>Veiledning for endring av temaer</translation>
    </message>
    <message>
        <source>1. Click the &quot;Open Theme Folder&quot; button below to open the theme directory.</source>
        <translation>1. Klikk på knappen «Åpne temamappe» nedenfor for å åpne temamappen.</translation>
    </message>
    <message>
        <source>2. Find the .css file of your current theme and open it with Notepad.</source>
        <translation>2. Finn .css-filen for det gjeldende temaet ditt, og åpne den med Notisblokk.</translation>
    </message>
    <message>
        <source>3. Find or add this style:</source>
        <translation>3. Finn eller legg til denne stilen:</translation>
    </message>
    <message>
        <source>16px = font size</source>
        <translation>16px = skriftstørrelse</translation>
    </message>
    <message>
        <source>Microsoft YaHei = font family</source>
        <translation>Microsoft YaHei = skriftfamilie</translation>
    </message>
    <message>
        <source>If you need help, please send us feedback!</source>
        <translation>Hvis du trenger hjelp, kan du gjerne sende oss en tilbakemelding!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>How to customize visual editor theme styles</source>
        <translation>Slik tilpasser du stilene i temaet for visuell redigering</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>Åpne temamappe</translation>
    </message>
</context>
<context>
    <name>ExcelHelper</name>
    <message>
        <source>Export Failed</source>
        <translation>Eksporten mislyktes</translation>
    </message>
    <message>
        <source>The HTML content is empty.</source>
        <translation>HTML-innholdet er tomt.</translation>
    </message>
    <message>
        <source>Failed to parse HTML content.</source>
        <translation>Kunne ikke tolke HTML-innholdet.</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Lagre Excel</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Excel-filer (*.xlsx)</translation>
    </message>
    <message>
        <source>Cell %1 of row %2 could not be written.</source>
        <translation>Celle %1 i rad %2 kunne ikke skrives.</translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation>Eksporten var vellykket</translation>
    </message>
    <message>
        <source>File saved successfully to:
%1</source>
        <translation>Filen ble lagret i:
%1</translation>
    </message>
    <message>
        <source>Could not save the file. Please check permissions.</source>
        <translation>Kunne ikke lagre filen. Kontroller tillatelsene.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</source>
        <translation>bruk: Vellora --export html|doc|pdf FIL.md UT [--no-toc]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>kan ikke lese %1: %2</translation>
    </message>
    <message>
        <source>export to %1 failed: %2</source>
        <translation>eksport til %1 mislyktes: %2</translation>
    </message>
</context>
<context>
    <name>ExportDocument</name>
    <message>
        <source>The editor page cannot be read.</source>
        <translation>Redigeringssiden kan ikke leses.</translation>
    </message>
    <message>
        <source>The editor page did not load.</source>
        <translation>Redigeringssiden ble ikke lastet inn.</translation>
    </message>
    <message>
        <source>The editor page did not start.</source>
        <translation>Redigeringssiden startet ikke.</translation>
    </message>
    <message>
        <source>The editor page was closed.</source>
        <translation>Redigeringssiden ble lukket.</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Export Option</source>
        <translation>Eksportalternativ</translation>
    </message>
    <message>
        <source>Do you want to generate a fixed table of contents sidebar with heading navigation?</source>
        <translation>Vil du lage et fast sidepanel med innholdsfortegnelse og navigering mellom overskrifter?</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Eksporten var vellykket</translation>
    </message>
    <message>
        <source>Export failed: %1
%2</source>
        <translation>Eksporten mislyktes: %1
%2</translation>
    </message>
</context>
<context>
    <name>FeedbackChooser</name>
    <message>
        <source>Feedback</source>
        <translation>Tilbakemelding</translation>
    </message>
    <message>
        <source>Email Feedback</source>
        <translation>Tilbakemelding via e-post</translation>
    </message>
    <message>
        <source>GitHub Feedback</source>
        <translation>Tilbakemelding via GitHub</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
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
        <translation>Vil du angi dette programmet som standardprogram for å åpne .md-filer?
Hvis du velger Nei, kan du endre det senere i innstillingene.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</source>
        <translation>Kunne ikke angi standardtilknytningen: Det kan kreves administratorrettigheter, eller en systempolicy blokkerte handlingen.</translation>
    </message>
</context>
<context>
    <name>FindReplacePanel</name>
    <message>
        <source>Find:</source>
        <translation>Søk etter:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Erstatt med:</translation>
    </message>
    <message>
        <source>keyword...</source>
        <translation>søkeord...</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Søk forrige</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Søk neste</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Skill mellom store og små bokstaver</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Erstatt</translation>
    </message>
    <message>
        <source>Replace &amp;&amp; Find</source>
        <translation>Erstatt &amp;&amp; søk</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Erstatt alle</translation>
    </message>
    <message>
        <source>No matching text found!</source>
        <translation>Fant ingen samsvarende tekst!</translation>
    </message>
    <message>
        <source>Please enter text to find!</source>
        <translation>Skriv inn teksten du vil søke etter!</translation>
    </message>
    <message>
        <source>No matching text to replace!</source>
        <translation>Ingen samsvarende tekst å erstatte!</translation>
    </message>
    <message>
        <source>Replaced %1 occurrences!</source>
        <translation>%1 forekomster ble erstattet!</translation>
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
        <translation>Kopier all HTML</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Kopiert!</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help page</source>
        <translation>Hjelpesiden</translation>
    </message>
    <message>
        <source>The donation page</source>
        <translation>Donasjonssiden</translation>
    </message>
    <message>
        <source>The product page</source>
        <translation>Produktsiden</translation>
    </message>
    <message>
        <source>The home page</source>
        <translation>Hjemmesiden</translation>
    </message>
    <message>
        <source>The feedback e-mail address</source>
        <translation>E-postadressen for tilbakemeldinger</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>Skrivebordet kunne ikke åpne %1.</translation>
    </message>
    <message>
        <source>%1 is not configured. Set %2 in %3.</source>
        <translation>%1 er ikke konfigurert. Angi %2 i %3.</translation>
    </message>
    <message>
        <source>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</source>
        <translation>%1 i innstillingen %2 (%3) er ikke en adresse som Vellora åpner: bare https-sider og e-postadresser åpnes.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vellora Help</source>
        <translation>Vellora Hjelp</translation>
    </message>
</context>
<context>
    <name>HtmlExportJob</name>
    <message>
        <source>The visual editor did not hand over the document.</source>
        <translation>Den visuelle redigeringen leverte ikke dokumentet.</translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation>Angi hyperkobling</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Lenke:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekreft</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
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
        <translation>Konfigurasjon av bildevert</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>Opplastings-URL</translation>
    </message>
    <message>
        <source>Request Method</source>
        <translation>Forespørselsmetode</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Filfelt</translation>
    </message>
    <message>
        <source>JSON URL Path</source>
        <translation>JSON-bane til URL</translation>
    </message>
    <message>
        <source>Request Headers</source>
        <translation>Forespørselshoder</translation>
    </message>
    <message>
        <source>Form Parameters</source>
        <translation>Skjemaparametere</translation>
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
        <translation>Nøkkel</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Verdi</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
</context>
<context>
    <name>ImageHostManagerWidget</name>
    <message>
        <source>Image Host Manager</source>
        <translation>Behandling av bildeverter</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Test Upload</source>
        <translation>Test opplasting</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>Opplastings-URL</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Filfelt</translation>
    </message>
    <message>
        <source>JSON Path</source>
        <translation>JSON-bane</translation>
    </message>
    <message>
        <source>Secret Store</source>
        <translation>Hemmelighetslager</translation>
    </message>
    <message>
        <source>The header and form values of the image hosts could not be read from the desktop&apos;s secret store.</source>
        <translation>Bildevertenes hode- og skjemaverdier kunne ikke leses fra skrivebordets hemmelighetslager.</translation>
    </message>
    <message>
        <source>The header and form values could not be kept in the desktop&apos;s secret store, so they were not saved. They are only kept until this window closes.</source>
        <translation>Hode- og skjemaverdiene kunne ikke oppbevares i skrivebordets hemmelighetslager, så de ble ikke lagret. De beholdes bare til dette vinduet lukkes.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekreft</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Er du sikker på at du vil slette?</translation>
    </message>
    <message>
        <source>Please select an image host first.</source>
        <translation>Velg en bildevert først.</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>Bilder (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Opplastingen var vellykket</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Opplastingen mislyktes</translation>
    </message>
</context>
<context>
    <name>IssueForm</name>
    <message>
        <source>Submit GitHub Issue</source>
        <translation>Send inn GitHub-sak</translation>
    </message>
    <message>
        <source>Please enter feedback title...</source>
        <translation>Skriv inn en tittel på tilbakemeldingen...</translation>
    </message>
    <message>
        <source>Please describe your problem or suggestion...</source>
        <translation>Beskriv problemet eller forslaget ditt...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Send inn</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>The issue page</source>
        <translation>Sakssiden</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>The description is too long to travel in the page&apos;s address. It has been copied to the clipboard: paste it into the issue page.</source>
        <translation>Beskrivelsen er for lang til å sendes i sidens adresse. Den er kopiert til utklippstavlen: lim den inn på sakssiden.</translation>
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
        <translation>Formelen inneholder et &quot;$&quot; uten omvendt skråstrek foran, noe som avslutter formelen for tidlig i Markdown. Skriv \$ for et dollartegn.
Vil du bruke formelen som den er?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksporter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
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
        <translation>Alternativer</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zooming</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Verktøylinje</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Nytt vindu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Lagre som</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Get HTML</source>
        <translation>Hent HTML</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Angre</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Gjør om</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lim inn</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Lim inn som ren tekst</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Merk alt</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Søk</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Erstatt</translation>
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
        <translation>Gjennomstreking</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Avsnitt</translation>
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
        <translation>Avsnittsinnrykk</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Sitat</translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation>Nummerert liste</translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation>Punktliste</translation>
    </message>
    <message>
        <source>Horizontal Rule</source>
        <translation>Vannrett linje</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Innebygd kode</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation>Fjern formatering</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>Sett inn tabell</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Kodeblokk</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lenke</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Fjern lenke</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bilde</translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation>Sett inn rad over</translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation>Sett inn rad under</translation>
    </message>
    <message>
        <source>Insert Column to the Left</source>
        <translation>Sett inn kolonne til venstre</translation>
    </message>
    <message>
        <source>Insert Column to the Right</source>
        <translation>Sett inn kolonne til høyre</translation>
    </message>
    <message>
        <source>Move Current Row Up</source>
        <translation>Flytt gjeldende rad opp</translation>
    </message>
    <message>
        <source>Move Current Row Down</source>
        <translation>Flytt gjeldende rad ned</translation>
    </message>
    <message>
        <source>Move Current Column Left</source>
        <translation>Flytt gjeldende kolonne til venstre</translation>
    </message>
    <message>
        <source>Move Current Column to the Right</source>
        <translation>Flytt gjeldende kolonne til høyre</translation>
    </message>
    <message>
        <source>Align Current Column to the Left</source>
        <translation>Venstrejuster gjeldende kolonne</translation>
    </message>
    <message>
        <source>Center Align the Current Column</source>
        <translation>Midtstill gjeldende kolonne</translation>
    </message>
    <message>
        <source>Align the Current Column to the Right</source>
        <translation>Høyrejuster gjeldende kolonne</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>Slett gjeldende rad</translation>
    </message>
    <message>
        <source>Delete Current Column</source>
        <translation>Slett gjeldende kolonne</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>Slett tabell</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sikkerhetskopi</translation>
    </message>
    <message>
        <source>Restore Default Zoom</source>
        <translation>Tilbakestill standardzoom</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom ut</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom inn</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Doner</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Tilbakemelding</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Om oss</translation>
    </message>
    <message>
        <source>Download Portable Version</source>
        <translation>Last ned den bærbare versjonen</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Se etter oppdateringer</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>Offisielt nettsted</translation>
    </message>
    <message>
        <source>Image Hosting Service</source>
        <translation>Bildevertstjeneste</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tittel</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <translation>Nylig åpnet</translation>
    </message>
    <message>
        <source>Find &amp; Replace</source>
        <translation>Søk og erstatt</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Uten navn</translation>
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
        <translation>Kildekoderedigering</translation>
    </message>
    <message>
        <source>Visual Editor</source>
        <translation>Visuell redigering</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigering</translation>
    </message>
    <message>
        <source>Enter keywords to search...</source>
        <translation>Skriv inn søkeord...</translation>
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
        <translation>Velg mappe</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>Filutforsker</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Fargeoppsett</translation>
    </message>
    <message>
        <source>Zoom Ratio %1%</source>
        <translation>Zoomnivå %1%</translation>
    </message>
    <message>
        <source>Paste operation</source>
        <translation>Innliming</translation>
    </message>
    <message>
        <source>The visual editor did not answer; the source text was kept</source>
        <translation>Den visuelle redigeringen svarte ikke; kildeteksten ble beholdt</translation>
    </message>
    <message>
        <source>Please click here...</source>
        <translation>Klikk her...</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>The current document has not been saved. Please save the file first before pasting images.</source>
        <translation>Det gjeldende dokumentet er ikke lagret. Lagre filen før du limer inn bilder.</translation>
    </message>
    <message>
        <source>The current file has not been saved. Do you want to discard changes?</source>
        <translation>Den gjeldende filen er ikke lagret. Vil du forkaste endringene?</translation>
    </message>
    <message>
        <source>Cannot start a new window.</source>
        <translation>Kan ikke åpne et nytt vindu.</translation>
    </message>
    <message>
        <source>Open the Markdown file</source>
        <translation>Åpne Markdown-filen</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Kan ikke åpne filen %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</source>
        <translation>Filen %1 er ikke UTF-8-tekst. Den er åpnet som ISO 8859-1-tekst (Latin-1); før den lagres, blir du spurt om den kan konverteres til UTF-8.</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the editor, so nothing was saved. Please try again.</source>
        <translation>Dokumentets tekst kunne ikke leses fra redigeringsprogrammet, så ingenting ble lagret. Prøv igjen.</translation>
    </message>
    <message>
        <source>Save Markdown File</source>
        <translation>Lagre Markdown-fil</translation>
    </message>
    <message>
        <source>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</source>
        <translation>Filen var ikke UTF-8-tekst da den ble åpnet. Når den lagres, skrives den som UTF-8, noe som endrer bytene for tegn utenfor ASCII. Vil du lagre den som UTF-8?</translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation>Kan ikke lagre filen %1: %2</translation>
    </message>
    <message>
        <source>Saved Successfully</source>
        <translation>Lagret</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Velg katalog</translation>
    </message>
    <message>
        <source>![Image ALT](%1)</source>
        <translation>![Bildetekst](%1)</translation>
    </message>
    <message>
        <source>Update Prompt</source>
        <translation>Oppdatering</translation>
    </message>
    <message>
        <source>You are currently using the latest version. No update required.</source>
        <translation>Du bruker allerede den nyeste versjonen. Ingen oppdatering er nødvendig.</translation>
    </message>
    <message>
        <source>Upgrade Prompt</source>
        <translation>Oppgradering</translation>
    </message>
    <message>
        <source>A new version has been detected</source>
        <translation>En ny versjon er funnet</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>Sikkerhetskopieringen mislyktes: %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Sikkerhetskopieringen var vellykket</translation>
    </message>
    <message>
        <source>Backup Deleted</source>
        <translation>Sikkerhetskopien er slettet</translation>
    </message>
    <message>
        <source>an untitled document</source>
        <translation>et dokument uten navn</translation>
    </message>
    <message>
        <source>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</source>
        <translation>Vellora ble ikke avsluttet normalt. Vil du gjenopprette de ulagrede endringene i %1, sikkerhetskopiert %2?</translation>
    </message>
    <message numerus="yes">
        <source>%n more backup(s) left the same way can be restored from Options &gt; Backup.</source>
        <translation>
            <numerusform>%n sikkerhetskopi til som er etterlatt på samme måte, kan gjenopprettes fra Alternativer &gt; Sikkerhetskopi.</numerusform>
            <numerusform>%n sikkerhetskopier til som er etterlatt på samme måte, kan gjenopprettes fra Alternativer &gt; Sikkerhetskopi.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the backup of the document you are editing.</source>
        <translation>Dette er sikkerhetskopien av dokumentet du redigerer.</translation>
    </message>
    <message>
        <source>%1 is not a Vellora backup.</source>
        <translation>%1 er ikke en sikkerhetskopi fra Vellora.</translation>
    </message>
    <message>
        <source>This backup belongs to a Vellora window that is still open.</source>
        <translation>Denne sikkerhetskopien tilhører et Vellora-vindu som fortsatt er åpent.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Endre</translation>
    </message>
    <message>
        <source>Export HTML File</source>
        <translation>Eksporter HTML-fil</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML-fil (*.html)</translation>
    </message>
    <message>
        <source>Export Word File</source>
        <translation>Eksporter Word-fil</translation>
    </message>
    <message>
        <source>Word File (*.doc)</source>
        <translation>Word-fil (*.doc)</translation>
    </message>
    <message>
        <source>Export PDF File</source>
        <translation>Eksporter PDF-fil</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF-fil (*.pdf)</translation>
    </message>
    <message>
        <source>Print Successful</source>
        <translation>Utskriften var vellykket</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Utskriften mislyktes</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the visual editor. Please try again.</source>
        <translation>Dokumentets tekst kunne ikke leses fra den visuelle redigeringen. Prøv igjen.</translation>
    </message>
    <message>
        <source>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</source>
        <translation>Filen %1 ser ikke ut som tekst: den inneholder NUL-byte og ikke noe byterekkefølgemerke for UTF-16 eller UTF-32. Den er ikke åpnet, slik at lagring ikke kan ødelegge den.</translation>
    </message>
    <message>
        <source>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</source>
        <translation>Filen %1 inneholder NUL-tegn (nullbyte), som redigeringsprogrammet ikke kan beholde. Hvert av dem vises som erstatningstegnet %2 (U+FFFD), og ved lagring skrives det tegnet i stedet.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
    </message>
    <message>
        <source>Set Up Table</source>
        <translation>Konfigurer tabell</translation>
    </message>
    <message>
        <source>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</source>
        <translation>Versjon %1 er tilgjengelig.
Denne kopien av Vellora er installert på systemet: oppdater den med pakkebehandleren eller installasjonsprogrammet du brukte. Vil du åpne nedlastingssiden?</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Eksporter til Excel</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here. Saving replaces those changes with the text in this window. Save anyway?</source>
        <translation>Filen %1 er endret av et annet program siden den ble åpnet eller lagret her. Hvis du lagrer, erstattes disse endringene av teksten i dette vinduet. Vil du lagre likevel?</translation>
    </message>
    <message>
        <source>The visual editor stopped and was reloaded; your latest changes in it may be missing.</source>
        <translation>Den visuelle redigeringen stoppet og ble lastet inn på nytt; de siste endringene dine i den kan mangle.</translation>
    </message>
</context>
<context>
    <name>PdfExportJob</name>
    <message>
        <source>The page could not be printed to PDF.</source>
        <translation>Siden kunne ikke skrives ut til PDF.</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>Ukjent feil</translation>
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
        <translation>Nei</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The image host list could not be written.</source>
        <translation>Listen over bildeverter kunne ikke skrives.</translation>
    </message>
</context>
<context>
    <name>SetImageWindow</name>
    <message>
        <source>Set Image</source>
        <translation>Angi bilde</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Velg</translation>
    </message>
    <message>
        <source>Link: (supports local paths or network URLs)</source>
        <translation>Lenke: (støtter lokale baner eller nettverks-URL-er)</translation>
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
        <translation>Velg bilde</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</source>
        <translation>Bilder (*.jpg *.jpeg *.bmp *.png *.gif);;Alle filer (*.*)</translation>
    </message>
    <message>
        <source>Invalid Image Path</source>
        <translation>Ugyldig bildebane</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Set Up Table</source>
        <translation>Konfigurer tabell</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rader</translation>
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
        <translation>Kunne ikke åpne filen.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Nettverksfeil: %1</translation>
    </message>
    <message>
        <source>Response is not a valid JSON object.</source>
        <translation>Svaret er ikke et gyldig JSON-objekt.</translation>
    </message>
    <message>
        <source>Failed to parse image URL from JSON.</source>
        <translation>Kunne ikke lese bildets URL fra JSON.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No update site is configured for this copy of Vellora, so it cannot check for updates.</source>
        <translation>Ingen oppdateringsside er konfigurert for denne kopien av Vellora, så den kan ikke se etter oppdateringer.</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site %1 is not an https address.</source>
        <translation>Oppdateringssjekken kunne ikke fullføres: oppdateringssiden %1 er ikke en https-adresse.</translation>
    </message>
    <message>
        <source>The update check could not be completed: %1</source>
        <translation>Oppdateringssjekken kunne ikke fullføres: %1</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site sent no version.</source>
        <translation>Oppdateringssjekken kunne ikke fullføres: oppdateringssiden sendte ingen versjon.</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbookWriter</name>
    <message>
        <source>The workbook could not be created.</source>
        <translation>Arbeidsboken kunne ikke opprettes.</translation>
    </message>
    <message>
        <source>The workbook was saved already.</source>
        <translation>Arbeidsboken er allerede lagret.</translation>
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
        <translation>er et lett tilgjengelig verktøy for redigering av Markdown. Brukere kan skrive dokumenter med det, og det støtter også eksport til PDF og andre funksjoner.</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>versjon %1</translation>
    </message>
</context>
</TS>
