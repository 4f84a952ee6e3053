<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>BackupFolder</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>cannot restrict the folder %1 to its owner</source>
        <translation>impossibile limitare l&apos;accesso alla cartella %1 al solo proprietario</translation>
    </message>
</context>
<context>
    <name>BackupManage</name>
    <message>
        <source>Backup Management</source>
        <translation>Gestione dei backup</translation>
    </message>
    <message>
        <source>Backups older than 30 days that no open window uses are removed when Vellora starts.</source>
        <translation>I backup più vecchi di 30 giorni non usati da nessuna finestra aperta vengono rimossi all&apos;avvio di Vellora.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Data di creazione</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?</source>
        <translation>Eliminare questo backup?</translation>
    </message>
</context>
<context>
    <name>BakPreview</name>
    <message>
        <source>Backup Preview</source>
        <translation>Anteprima del backup</translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Code Block Style</source>
        <translation>Stile dei blocchi di codice</translation>
    </message>
    <message>
        <source>Please see CodeMirror theme demo</source>
        <translation>Vedi la demo dei temi di CodeMirror</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Visual Editor Theme</source>
        <translation>Tema dell&apos;editor visuale</translation>
    </message>
    <message>
        <source>Code Block Theme</source>
        <translation>Tema dei blocchi di codice</translation>
    </message>
    <message>
        <source>Editor Theme Settings</source>
        <translation>Impostazioni del tema dell&apos;editor</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>non è un oggetto JSON</translation>
    </message>
    <message>
        <source>the target file already exists</source>
        <translation>il file di destinazione esiste già</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>Blocco di citazione</translation>
    </message>
    <message>
        <source>Bold Color</source>
        <translation>Colore del grassetto</translation>
    </message>
    <message>
        <source>Code Block Color</source>
        <translation>Colore dei blocchi di codice</translation>
    </message>
    <message>
        <source>Editor Background</source>
        <translation>Sfondo dell&apos;editor</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>Colore delle intestazioni</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>Linea orizzontale</translation>
    </message>
    <message>
        <source>Image Color</source>
        <translation>Colore delle immagini</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Codice in linea</translation>
    </message>
    <message>
        <source>Italic Color</source>
        <translation>Colore del corsivo</translation>
    </message>
    <message>
        <source>Keyword Color</source>
        <translation>Colore delle parole chiave</translation>
    </message>
    <message>
        <source>Line Number Bg</source>
        <translation>Sfondo dei numeri di riga</translation>
    </message>
    <message>
        <source>Line Number Color</source>
        <translation>Colore dei numeri di riga</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Colore dei collegamenti</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>Colore degli elenchi</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Barrato</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Colore delle tabelle</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Colore del testo</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; has changes that are not saved.</source>
        <translation>Il tema &quot;%1&quot; ha modifiche non salvate.</translation>
    </message>
    <message>
        <source>Save them before another theme is shown?</source>
        <translation>Salvarle prima di mostrare un altro tema?</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Impossibile leggere il file.</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Seleziona colore</translation>
    </message>
    <message>
        <source>The theme file &quot;%1&quot; could not be read:
%2

Replace it with the settings shown here?</source>
        <translation>Impossibile leggere il file del tema &quot;%1&quot;:
%2

Sostituirlo con le impostazioni mostrate qui?</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Salvataggio non riuscito!</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Salvato!</translation>
    </message>
    <message>
        <source>Copy Theme</source>
        <translation>Copia tema</translation>
    </message>
    <message>
        <source>New theme name:</source>
        <translation>Nome del nuovo tema:</translation>
    </message>
    <message>
        <source>Please enter a plain file name: no folders, no &quot;..&quot;, none of the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>Inserisci un semplice nome di file: niente cartelle, niente &quot;..&quot;, nessuno dei caratteri / \ : * ? &quot; &lt; &gt; |.</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>Il nome esiste già!</translation>
    </message>
    <message>
        <source>Copy failed!</source>
        <translation>Copia non riuscita!</translation>
    </message>
    <message>
        <source>Copied successfully!</source>
        <translation>Copia riuscita!</translation>
    </message>
    <message>
        <source>Delete this theme?</source>
        <translation>Eliminare questo tema?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>Eliminazione non riuscita!</translation>
    </message>
    <message>
        <source>Source Editor Theme Settings</source>
        <translation>Impostazioni del tema dell&apos;editor del sorgente</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>Tema attuale:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>Salva tema</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Tipo di carattere</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Dimensione del carattere</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>Opzioni di avvio</translation>
    </message>
    <message>
        <source>Automatic Backup</source>
        <translation>Backup automatico</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Mostra la barra laterale sinistra</translation>
    </message>
    <message>
        <source>Image Copy Method</source>
        <translation>Metodo di copia delle immagini</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Livello di zoom</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Associazione file</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Predefinita del sistema</translation>
    </message>
    <message>
        <source>Your system language is not supported, English will be used.</source>
        <translation>La lingua del sistema non è supportata, verrà usato l&apos;inglese.</translation>
    </message>
    <message>
        <source>Create a blank document</source>
        <translation>Crea un documento vuoto</translation>
    </message>
    <message>
        <source>Open the most recently closed document</source>
        <translation>Apri l&apos;ultimo documento chiuso</translation>
    </message>
    <message>
        <source>Keep Image Path</source>
        <translation>Mantieni il percorso dell&apos;immagine</translation>
    </message>
    <message>
        <source>Copy the image to the ./${filename}.assets Folder</source>
        <translation>Copia l&apos;immagine nella cartella ./${filename}.assets</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Association failed: may require administrator privileges.</source>
        <translation>Associazione non riuscita: potrebbero essere necessari i privilegi di amministratore.</translation>
    </message>
    <message>
        <source>Successfully associated with .md files!</source>
        <translation>Associazione ai file .md riuscita!</translation>
    </message>
    <message>
        <source>Successfully removed .md file association.</source>
        <translation>Associazione dei file .md rimossa.</translation>
    </message>
    <message>
        <source>Failed to remove association.</source>
        <translation>Impossibile rimuovere l&apos;associazione.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Associate with .md Files</source>
        <translation>Associa ai file .md</translation>
    </message>
    <message>
        <source>Reference images relative to the document</source>
        <translation>Riferisci le immagini in modo relativo al documento</translation>
    </message>
    <message>
        <source>Theme Modification Tutorial</source>
        <translation>Guida alla modifica dei temi</translation>
    </message>
    <message>
        <source>1. Click the &quot;Open Theme Folder&quot; button below to open the theme directory.</source>
        <translation>1. Fai clic sul pulsante &quot;Apri cartella dei temi&quot; qui sotto per aprire la cartella dei temi.</translation>
    </message>
    <message>
        <source>2. Find the .css file of your current theme and open it with Notepad.</source>
        <translation>2. Trova il file .css del tema attuale e aprilo con il Blocco note.</translation>
    </message>
    <message>
        <source>3. Find or add this style:</source>
        <translation>3. Trova o aggiungi questo stile:</translation>
    </message>
    <message>
        <source>16px = font size</source>
        <translation>16px = dimensione del carattere</translation>
    </message>
    <message>
        <source>Microsoft YaHei = font family</source>
        <translation>Microsoft YaHei = tipo di carattere</translation>
    </message>
    <message>
        <source>If you need help, please send us feedback!</source>
        <translation>Se hai bisogno di aiuto, inviaci un commento!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>How to customize visual editor theme styles</source>
        <translation>Come personalizzare gli stili del tema dell&apos;editor visuale</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>Apri cartella dei temi</translation>
    </message>
</context>
<context>
    <name>ExcelHelper</name>
    <message>
        <source>Export Failed</source>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message>
        <source>The HTML content is empty.</source>
        <translation>Il contenuto HTML è vuoto.</translation>
    </message>
    <message>
        <source>Failed to parse HTML content.</source>
        <translation>Impossibile analizzare il contenuto HTML.</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Salva in Excel</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>File Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Cell %1 of row %2 could not be written.</source>
        <translation>Impossibile scrivere la cella %1 della riga %2.</translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation>Esportazione riuscita</translation>
    </message>
    <message>
        <source>File saved successfully to:
%1</source>
        <translation>File salvato in:
%1</translation>
    </message>
    <message>
        <source>Could not save the file. Please check permissions.</source>
        <translation>Impossibile salvare il file. Controlla i permessi.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</source>
        <translation>uso: Vellora --export html|doc|pdf FILE.md USCITA [--no-toc]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>export to %1 failed: %2</source>
        <translation>esportazione in %1 non riuscita: %2</translation>
    </message>
</context>
<context>
    <name>ExportDocument</name>
    <message>
        <source>The editor page cannot be read.</source>
        <translation>Impossibile leggere la pagina dell&apos;editor.</translation>
    </message>
    <message>
        <source>The editor page did not load.</source>
        <translation>La pagina dell&apos;editor non è stata caricata.</translation>
    </message>
    <message>
        <source>The editor page did not start.</source>
        <translation>La pagina dell&apos;editor non si è avviata.</translation>
    </message>
    <message>
        <source>The editor page was closed.</source>
        <translation>La pagina dell&apos;editor è stata chiusa.</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Export Option</source>
        <translation>Opzione di esportazione</translation>
    </message>
    <message>
        <source>Do you want to generate a fixed table of contents sidebar with heading navigation?</source>
        <translation>Generare una barra laterale fissa con il sommario per navigare tra le intestazioni?</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Esportazione riuscita</translation>
    </message>
    <message>
        <source>Export failed: %1
%2</source>
        <translation>Esportazione non riuscita: %1
%2</translation>
    </message>
</context>
<context>
    <name>FeedbackChooser</name>
    <message>
        <source>Feedback</source>
        <translation>Commenti e suggerimenti</translation>
    </message>
    <message>
        <source>Email Feedback</source>
        <translation>Commenti via e-mail</translation>
    </message>
    <message>
        <source>GitHub Feedback</source>
        <translation>Commenti su GitHub</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>File Association</source>
        <translation>Associazione file</translation>
    </message>
    <message>
        <source>Do you want to set this application as the default program for opening .md files?
If you select No, you can change it in the settings menu later.</source>
        <translation>Impostare questa applicazione come programma predefinito per aprire i file .md?
Se scegli No, potrai cambiarlo più tardi nelle impostazioni.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</source>
        <translation>Impossibile impostare l&apos;associazione predefinita: potrebbero essere necessari i privilegi di amministratore oppure un criterio di sistema ha bloccato l&apos;operazione.</translation>
    </message>
</context>
<context>
    <name>FindReplacePanel</name>
    <message>
        <source>Find:</source>
        <translation>Trova:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Sostituisci con:</translation>
    </message>
    <message>
        <source>keyword...</source>
        <translation>parola chiave...</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Trova precedente</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Trova successivo</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Maiuscole/minuscole</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Replace &amp;&amp; Find</source>
        <translation>Sostituisci &amp;&amp; trova</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Sostituisci tutto</translation>
    </message>
    <message>
        <source>No matching text found!</source>
        <translation>Nessun testo corrispondente trovato!</translation>
    </message>
    <message>
        <source>Please enter text to find!</source>
        <translation>Inserisci il testo da cercare!</translation>
    </message>
    <message>
        <source>No matching text to replace!</source>
        <translation>Nessun testo corrispondente da sostituire!</translation>
    </message>
    <message>
        <source>Replaced %1 occurrences!</source>
        <translation>%1 occorrenze sostituite!</translation>
    </message>
</context>
<context>
    <name>GetHtmlDialog</name>
    <message>
        <source>HTML Source</source>
        <translation>Sorgente HTML</translation>
    </message>
    <message>
        <source>Copy All HTML</source>
        <translation>Copia tutto l&apos;HTML</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Copiato!</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help page</source>
        <translation>La pagina della guida</translation>
    </message>
    <message>
        <source>The donation page</source>
        <translation>La pagina delle donazioni</translation>
    </message>
    <message>
        <source>The product page</source>
        <translation>La pagina del prodotto</translation>
    </message>
    <message>
        <source>The home page</source>
        <translation>La pagina principale</translation>
    </message>
    <message>
        <source>The feedback e-mail address</source>
        <translation>L&apos;indirizzo e-mail per i commenti</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>Il desktop non è riuscito ad aprire %1.</translation>
    </message>
    <message>
        <source>%1 is not configured. Set %2 in %3.</source>
        <translation>%1 non è configurato. Imposta %2 in %3.</translation>
    </message>
    <message>
        <source>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</source>
        <translation>%1 nell&apos;impostazione %2 (%3) non è un indirizzo che Vellora apre: apre solo pagine https e indirizzi e-mail.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vellora Help</source>
        <translation>Guida di Vellora</translation>
    </message>
</context>
<context>
    <name>HtmlExportJob</name>
    <message>
        <source>The visual editor did not hand over the document.</source>
        <translation>L&apos;editor visuale non ha consegnato il documento.</translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation>Imposta collegamento</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Testo:</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Collegamento:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL non valido</translation>
    </message>
</context>
<context>
    <name>ImageHostEditDialog</name>
    <message>
        <source>Image Host Configuration</source>
        <translation>Configurazione dell&apos;hosting di immagini</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>URL di caricamento</translation>
    </message>
    <message>
        <source>Request Method</source>
        <translation>Metodo della richiesta</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Campo del file</translation>
    </message>
    <message>
        <source>JSON URL Path</source>
        <translation>Percorso JSON dell&apos;URL</translation>
    </message>
    <message>
        <source>Request Headers</source>
        <translation>Intestazioni della richiesta</translation>
    </message>
    <message>
        <source>Form Parameters</source>
        <translation>Parametri del modulo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Chiave</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>ImageHostManagerWidget</name>
    <message>
        <source>Image Host Manager</source>
        <translation>Gestione degli hosting di immagini</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Test Upload</source>
        <translation>Prova caricamento</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>URL di caricamento</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Campo del file</translation>
    </message>
    <message>
        <source>JSON Path</source>
        <translation>Percorso JSON</translation>
    </message>
    <message>
        <source>Secret Store</source>
        <translation>Archivio delle credenziali</translation>
    </message>
    <message>
        <source>The header and form values of the image hosts could not be read from the desktop&apos;s secret store.</source>
        <translation>Impossibile leggere i valori delle intestazioni e del modulo degli hosting di immagini dall&apos;archivio delle credenziali del desktop.</translation>
    </message>
    <message>
        <source>The header and form values could not be kept in the desktop&apos;s secret store, so they were not saved. They are only kept until this window closes.</source>
        <translation>Impossibile conservare i valori delle intestazioni e del modulo nell&apos;archivio delle credenziali del desktop, quindi non sono stati salvati. Restano disponibili solo fino alla chiusura di questa finestra.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Eliminare davvero?</translation>
    </message>
    <message>
        <source>Please select an image host first.</source>
        <translation>Seleziona prima un hosting di immagini.</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>Immagini (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Caricamento riuscito</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Caricamento non riuscito</translation>
    </message>
</context>
<context>
    <name>IssueForm</name>
    <message>
        <source>Submit GitHub Issue</source>
        <translation>Invia una segnalazione su GitHub</translation>
    </message>
    <message>
        <source>Please enter feedback title...</source>
        <translation>Inserisci il titolo del commento...</translation>
    </message>
    <message>
        <source>Please describe your problem or suggestion...</source>
        <translation>Descrivi il problema o il suggerimento...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>The issue page</source>
        <translation>La pagina delle segnalazioni</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The description is too long to travel in the page&apos;s address. It has been copied to the clipboard: paste it into the issue page.</source>
        <translation>La descrizione è troppo lunga per essere inserita nell&apos;indirizzo della pagina. È stata copiata negli appunti: incollala nella pagina della segnalazione.</translation>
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
        <translation>La formula contiene un &quot;$&quot; senza barra rovesciata davanti, che in Markdown chiude la formula in anticipo. Scrivi \$ per il simbolo del dollaro.
Usare la formula così com&apos;è?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabella</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Ingrandimento</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Nuova finestra</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Get HTML</source>
        <translation>Ottieni HTML</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Incolla come testo semplice</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Barrato</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Paragrafo</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Intestazione 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Intestazione 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Intestazione 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>Intestazione 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>Intestazione 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>Intestazione 6</translation>
    </message>
    <message>
        <source>Paragraph Indent</source>
        <translation>Rientro del paragrafo</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Citazione</translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation>Elenco numerato</translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation>Elenco puntato</translation>
    </message>
    <message>
        <source>Horizontal Rule</source>
        <translation>Linea orizzontale</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Codice in linea</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation>Cancella formattazione</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>Inserisci tabella</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Blocco di codice</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Collegamento</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Rimuovi collegamento</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation>Inserisci riga sopra</translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation>Inserisci riga sotto</translation>
    </message>
    <message>
        <source>Insert Column to the Left</source>
        <translation>Inserisci colonna a sinistra</translation>
    </message>
    <message>
        <source>Insert Column to the Right</source>
        <translation>Inserisci colonna a destra</translation>
    </message>
    <message>
        <source>Move Current Row Up</source>
        <translation>Sposta la riga corrente in alto</translation>
    </message>
    <message>
        <source>Move Current Row Down</source>
        <translation>Sposta la riga corrente in basso</translation>
    </message>
    <message>
        <source>Move Current Column Left</source>
        <translation>Sposta la colonna corrente a sinistra</translation>
    </message>
    <message>
        <source>Move Current Column to the Right</source>
        <translation>Sposta la colonna corrente a destra</translation>
    </message>
    <message>
        <source>Align Current Column to the Left</source>
        <translation>Allinea a sinistra la colonna corrente</translation>
    </message>
    <message>
        <source>Center Align the Current Column</source>
        <translation>Centra la colonna corrente</translation>
    </message>
    <message>
        <source>Align the Current Column to the Right</source>
        <translation>Allinea a destra la colonna corrente</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>Elimina la riga corrente</translation>
    </message>
    <message>
        <source>Delete Current Column</source>
        <translation>Elimina la colonna corrente</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>Elimina tabella</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Restore Default Zoom</source>
        <translation>Ripristina lo zoom predefinito</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Fai una donazione</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Invia commenti</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Download Portable Version</source>
        <translation>Scarica la versione portatile</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controlla aggiornamenti</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>Sito ufficiale</translation>
    </message>
    <message>
        <source>Image Hosting Service</source>
        <translation>Servizio di hosting di immagini</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <translation>Aperti di recente</translation>
    </message>
    <message>
        <source>Find &amp; Replace</source>
        <translation>Trova e sostituisci</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>Cielo azzurro</translation>
    </message>
    <message numerus="yes">
        <source>word</source>
        <translation>
            <numerusform>parola</numerusform>
            <numerusform>parole</numerusform>
        </translation>
    </message>
    <message>
        <source>Source Code Editor</source>
        <translation>Editor del sorgente</translation>
    </message>
    <message>
        <source>Visual Editor</source>
        <translation>Editor visuale</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigazione</translation>
    </message>
    <message>
        <source>Enter keywords to search...</source>
        <translation>Inserisci le parole chiave da cercare...</translation>
    </message>
    <message>
        <source>Hide Left Sidebar</source>
        <translation>Nascondi la barra laterale sinistra</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Mostra la barra laterale sinistra</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>Esplora file</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Schema di colori</translation>
    </message>
    <message>
        <source>Zoom Ratio %1%</source>
        <translation>Zoom al %1%</translation>
    </message>
    <message>
        <source>Paste operation</source>
        <translation>Operazione di incolla</translation>
    </message>
    <message>
        <source>The visual editor did not answer; the source text was kept</source>
        <translation>L&apos;editor visuale non ha risposto; il testo sorgente è stato mantenuto</translation>
    </message>
    <message>
        <source>Please click here...</source>
        <translation>Fai clic qui...</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>The current document has not been saved. Please save the file first before pasting images.</source>
        <translation>Il documento corrente non è stato salvato. Salva il file prima di incollare immagini.</translation>
    </message>
    <message>
        <source>The current file has not been saved. Do you want to discard changes?</source>
        <translation>Il file corrente non è stato salvato. Scartare le modifiche?</translation>
    </message>
    <message>
        <source>Cannot start a new window.</source>
        <translation>Impossibile aprire una nuova finestra.</translation>
    </message>
    <message>
        <source>Open the Markdown file</source>
        <translation>Apri il file Markdown</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Impossibile aprire il file %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</source>
        <translation>Il file %1 non è testo UTF-8. È stato aperto come testo ISO 8859-1 (Latin-1); prima di salvarlo ti verrà chiesto se può essere convertito in UTF-8.</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the editor, so nothing was saved. Please try again.</source>
        <translation>Impossibile leggere il testo del documento dall&apos;editor, quindi non è stato salvato nulla. Riprova.</translation>
    </message>
    <message>
        <source>Save Markdown File</source>
        <translation>Salva file Markdown</translation>
    </message>
    <message>
        <source>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</source>
        <translation>Il file non era testo UTF-8 quando è stato aperto. Il salvataggio lo scrive in UTF-8, cambiando i byte dei suoi caratteri non ASCII. Salvarlo in UTF-8?</translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation>Impossibile salvare il file %1: %2</translation>
    </message>
    <message>
        <source>Saved Successfully</source>
        <translation>Salvataggio riuscito</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Seleziona directory</translation>
    </message>
    <message>
        <source>![Image ALT](%1)</source>
        <translation>![Testo alternativo](%1)</translation>
    </message>
    <message>
        <source>Update Prompt</source>
        <translation>Avviso di aggiornamento</translation>
    </message>
    <message>
        <source>You are currently using the latest version. No update required.</source>
        <translation>Stai già usando la versione più recente. Nessun aggiornamento necessario.</translation>
    </message>
    <message>
        <source>Upgrade Prompt</source>
        <translation>Avviso di nuova versione</translation>
    </message>
    <message>
        <source>A new version has been detected</source>
        <translation>È stata rilevata una nuova versione</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>Backup non riuscito: %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Backup riuscito</translation>
    </message>
    <message>
        <source>Backup Deleted</source>
        <translation>Backup eliminato</translation>
    </message>
    <message>
        <source>an untitled document</source>
        <translation>un documento senza titolo</translation>
    </message>
    <message>
        <source>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</source>
        <translation>Vellora non è stato chiuso correttamente. Ripristinare le modifiche non salvate di %1, dal backup del %2?</translation>
    </message>
    <message numerus="yes">
        <source>%n more backup(s) left the same way can be restored from Options &gt; Backup.</source>
        <translation>
            <numerusform>%n altro backup rimasto allo stesso modo può essere ripristinato da Opzioni &gt; Backup.</numerusform>
            <numerusform>Altri %n backup rimasti allo stesso modo possono essere ripristinati da Opzioni &gt; Backup.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the backup of the document you are editing.</source>
        <translation>Questo è il backup del documento che stai modificando.</translation>
    </message>
    <message>
        <source>%1 is not a Vellora backup.</source>
        <translation>%1 non è un backup di Vellora.</translation>
    </message>
    <message>
        <source>This backup belongs to a Vellora window that is still open.</source>
        <translation>Questo backup appartiene a una finestra di Vellora ancora aperta.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Export HTML File</source>
        <translation>Esporta file HTML</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>File HTML (*.html)</translation>
    </message>
    <message>
        <source>Export Word File</source>
        <translation>Esporta file Word</translation>
    </message>
    <message>
        <source>Word File (*.doc)</source>
        <translation>File Word (*.doc)</translation>
    </message>
    <message>
        <source>Export PDF File</source>
        <translation>Esporta file PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print Successful</source>
        <translation>Stampa riuscita</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Stampa non riuscita</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the visual editor. Please try again.</source>
        <translation>Impossibile leggere il testo del documento dall&apos;editor visuale. Riprova.</translation>
    </message>
    <message>
        <source>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</source>
        <translation>Il file %1 non sembra testo: contiene byte NUL e nessun indicatore dell&apos;ordine dei byte UTF-16 o UTF-32. Non è stato aperto, così che il salvataggio non possa distruggerlo.</translation>
    </message>
    <message>
        <source>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</source>
        <translation>Il file %1 contiene caratteri NUL (byte zero), che l&apos;editor non può conservare. Ognuno viene mostrato come carattere sostitutivo %2 (U+FFFD) e il salvataggio scrive quel carattere al suo posto.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Set Up Table</source>
        <translation>Imposta tabella</translation>
    </message>
    <message>
        <source>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</source>
        <translation>È disponibile la versione %1.
Questa copia di Vellora è stata installata nel sistema: aggiornala con il gestore di pacchetti o con il programma di installazione che hai usato. Aprire la pagina di download?</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Esporta in Excel</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here. Saving replaces those changes with the text in this window. Save anyway?</source>
        <translation>Il file %1 è stato modificato da un altro programma da quando è stato aperto o salvato qui. Salvando, quelle modifiche verranno sostituite dal testo di questa finestra. Salvare comunque?</translation>
    </message>
    <message>
        <source>The visual editor stopped and was reloaded; your latest changes in it may be missing.</source>
        <translation>L’editor visuale si è interrotto ed è stato ricaricato; le tue ultime modifiche al suo interno potrebbero mancare.</translation>
    </message>
</context>
<context>
    <name>PdfExportJob</name>
    <message>
        <source>The page could not be printed to PDF.</source>
        <translation>Impossibile stampare la pagina in PDF.</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The image host list could not be written.</source>
        <translation>Impossibile scrivere l&apos;elenco degli hosting di immagini.</translation>
    </message>
</context>
<context>
    <name>SetImageWindow</name>
    <message>
        <source>Set Image</source>
        <translation>Imposta immagine</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Scegli</translation>
    </message>
    <message>
        <source>Link: (supports local paths or network URLs)</source>
        <translation>Collegamento: (supporta percorsi locali o URL di rete)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Scegli immagine</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</source>
        <translation>Immagini (*.jpg *.jpeg *.bmp *.png *.gif);;Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Invalid Image Path</source>
        <translation>Percorso dell&apos;immagine non valido</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Set Up Table</source>
        <translation>Imposta tabella</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Righe</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonne</translation>
    </message>
</context>
<context>
    <name>UniversalImageUploader</name>
    <message>
        <source>Failed to open file.</source>
        <translation>Impossibile aprire il file.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Errore di rete: %1</translation>
    </message>
    <message>
        <source>Response is not a valid JSON object.</source>
        <translation>La risposta non è un oggetto JSON valido.</translation>
    </message>
    <message>
        <source>Failed to parse image URL from JSON.</source>
        <translation>Impossibile ricavare l&apos;URL dell&apos;immagine dal JSON.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No update site is configured for this copy of Vellora, so it cannot check for updates.</source>
        <translation>Per questa copia di Vellora non è configurato alcun sito di aggiornamento, quindi non può controllare gli aggiornamenti.</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site %1 is not an https address.</source>
        <translation>Impossibile completare il controllo degli aggiornamenti: il sito di aggiornamento %1 non è un indirizzo https.</translation>
    </message>
    <message>
        <source>The update check could not be completed: %1</source>
        <translation>Impossibile completare il controllo degli aggiornamenti: %1</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site sent no version.</source>
        <translation>Impossibile completare il controllo degli aggiornamenti: il sito di aggiornamento non ha inviato alcuna versione.</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbookWriter</name>
    <message>
        <source>The workbook could not be created.</source>
        <translation>Impossibile creare la cartella di lavoro.</translation>
    </message>
    <message>
        <source>The workbook was saved already.</source>
        <translation>La cartella di lavoro è già stata salvata.</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Us</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>is an easily accessible Markdown editing tool. Users can use it to write documents and it also supports exporting to PDF and other features.</source>
        <translation>è uno strumento di scrittura Markdown facile da usare. Permette di scrivere documenti e supporta, tra le altre funzioni, l&apos;esportazione in PDF.</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>versione %1</translation>
    </message>
</context>
</TS>
