<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BackupFolder</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot restrict the folder %1 to its owner</source>
        <translation>Der Zugriff auf den Ordner %1 kann nicht auf den Eigentümer beschränkt werden</translation>
    </message>
</context>
<context>
    <name>BackupManage</name>
    <message>
        <source>Backup Management</source>
        <translation>Sicherungsverwaltung</translation>
    </message>
    <message>
        <source>Backups older than 30 days that no open window uses are removed when Vellora starts.</source>
        <translation>Sicherungen, die älter als 30 Tage sind und von keinem geöffneten Fenster verwendet werden, werden beim Start von Vellora entfernt.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Erstellungszeit</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?</source>
        <translation>Möchten Sie diese Sicherung wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>BakPreview</name>
    <message>
        <source>Backup Preview</source>
        <translation>Sicherungsvorschau</translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Code Block Style</source>
        <translation>Stil der Codeblöcke</translation>
    </message>
    <message>
        <source>Please see CodeMirror theme demo</source>
        <translation>Demo der CodeMirror-Designs ansehen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Visual Editor Theme</source>
        <translation>Design des visuellen Editors</translation>
    </message>
    <message>
        <source>Code Block Theme</source>
        <translation>Design der Codeblöcke</translation>
    </message>
    <message>
        <source>Editor Theme Settings</source>
        <translation>Einstellungen des Editor-Designs</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>kein JSON-Objekt</translation>
    </message>
    <message>
        <source>the target file already exists</source>
        <translation>die Zieldatei ist bereits vorhanden</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>Zitatblock</translation>
    </message>
    <message>
        <source>Bold Color</source>
        <translation>Farbe für Fett</translation>
    </message>
    <message>
        <source>Code Block Color</source>
        <translation>Farbe der Codeblöcke</translation>
    </message>
    <message>
        <source>Editor Background</source>
        <translation>Editor-Hintergrund</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>Farbe der Überschriften</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>Horizontale Linie</translation>
    </message>
    <message>
        <source>Image Color</source>
        <translation>Farbe der Bilder</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Inline-Code</translation>
    </message>
    <message>
        <source>Italic Color</source>
        <translation>Farbe für Kursiv</translation>
    </message>
    <message>
        <source>Keyword Color</source>
        <translation>Farbe der Schlüsselwörter</translation>
    </message>
    <message>
        <source>Line Number Bg</source>
        <translation>Hintergrund der Zeilennummern</translation>
    </message>
    <message>
        <source>Line Number Color</source>
        <translation>Farbe der Zeilennummern</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Farbe der Links</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>Farbe der Listen</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Farbe der Tabellen</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; has changes that are not saved.</source>
        <translation>Das Design „%1“ hat ungespeicherte Änderungen.</translation>
    </message>
    <message>
        <source>Save them before another theme is shown?</source>
        <translation>Sollen sie gespeichert werden, bevor ein anderes Design angezeigt wird?</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Farbe auswählen</translation>
    </message>
    <message>
        <source>The theme file &quot;%1&quot; could not be read:
%2

Replace it with the settings shown here?</source>
        <translation>Die Designdatei „%1“ konnte nicht gelesen werden:
%2

Durch die hier angezeigten Einstellungen ersetzen?</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Speichern fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Gespeichert!</translation>
    </message>
    <message>
        <source>Copy Theme</source>
        <translation>Design kopieren</translation>
    </message>
    <message>
        <source>New theme name:</source>
        <translation>Name des neuen Designs:</translation>
    </message>
    <message>
        <source>Please enter a plain file name: no folders, no &quot;..&quot;, none of the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>Bitte einen einfachen Dateinamen eingeben: keine Ordner, kein „..“ und keines der Zeichen / \ : * ? &quot; &lt; &gt; |.</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>Der Name ist bereits vorhanden!</translation>
    </message>
    <message>
        <source>Copy failed!</source>
        <translation>Kopieren fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Copied successfully!</source>
        <translation>Erfolgreich kopiert!</translation>
    </message>
    <message>
        <source>Delete this theme?</source>
        <translation>Dieses Design löschen?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>Löschen fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Source Editor Theme Settings</source>
        <translation>Einstellungen des Quelltext-Designs</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>Aktuelles Design:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>Design speichern</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>Startoptionen</translation>
    </message>
    <message>
        <source>Automatic Backup</source>
        <translation>Automatische Sicherung</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Linke Seitenleiste anzeigen</translation>
    </message>
    <message>
        <source>Image Copy Method</source>
        <translation>Kopiermethode für Bilder</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomfaktor</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Dateizuordnung</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>Your system language is not supported, English will be used.</source>
        <translation>Ihre Systemsprache wird nicht unterstützt, es wird Englisch verwendet.</translation>
    </message>
    <message>
        <source>Create a blank document</source>
        <translation>Ein leeres Dokument anlegen</translation>
    </message>
    <message>
        <source>Open the most recently closed document</source>
        <translation>Das zuletzt geschlossene Dokument öffnen</translation>
    </message>
    <message>
        <source>Keep Image Path</source>
        <translation>Bildpfad beibehalten</translation>
    </message>
    <message>
        <source>Copy the image to the ./${filename}.assets Folder</source>
        <translation>Bild in den Ordner ./${filename}.assets kopieren</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Association failed: may require administrator privileges.</source>
        <translation>Zuordnung fehlgeschlagen: möglicherweise sind Administratorrechte erforderlich.</translation>
    </message>
    <message>
        <source>Successfully associated with .md files!</source>
        <translation>Erfolgreich mit .md-Dateien verknüpft!</translation>
    </message>
    <message>
        <source>Successfully removed .md file association.</source>
        <translation>Die Zuordnung der .md-Dateien wurde entfernt.</translation>
    </message>
    <message>
        <source>Failed to remove association.</source>
        <translation>Die Zuordnung konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Associate with .md Files</source>
        <translation>Mit .md-Dateien verknüpfen</translation>
    </message>
    <message>
        <source>Reference images relative to the document</source>
        <translation>Bilder relativ zum Dokument referenzieren</translation>
    </message>
    <message>
        <source>Theme Modification Tutorial</source>
        <translation>Anleitung zum Anpassen von Designs</translation>
    </message>
    <message>
        <source>1. Click the &quot;Open Theme Folder&quot; button below to open the theme directory.</source>
        <translation>1. Klicken Sie unten auf „Design-Ordner öffnen“, um den Ordner der Designs zu öffnen.</translation>
    </message>
    <message>
        <source>2. Find the .css file of your current theme and open it with Notepad.</source>
        <translation>2. Suchen Sie die .css-Datei Ihres aktuellen Designs und öffnen Sie sie mit dem Editor.</translation>
    </message>
    <message>
        <source>3. Find or add this style:</source>
        <translation>3. Suchen Sie diesen Stil oder fügen Sie ihn hinzu:</translation>
    </message>
    <message>
        <source>16px = font size</source>
        <translation>16px = Schriftgröße</translation>
    </message>
    <message>
        <source>Microsoft YaHei = font family</source>
        <translation>Microsoft YaHei = Schriftart</translation>
    </message>
    <message>
        <source>If you need help, please send us feedback!</source>
        <translation>Wenn Sie Hilfe benötigen, senden Sie uns gern eine Rückmeldung!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>How to customize visual editor theme styles</source>
        <translation>So passen Sie die Stile des visuellen Editors an</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>Design-Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>ExcelHelper</name>
    <message>
        <source>Export Failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>The HTML content is empty.</source>
        <translation>Der HTML-Inhalt ist leer.</translation>
    </message>
    <message>
        <source>Failed to parse HTML content.</source>
        <translation>Der HTML-Inhalt konnte nicht verarbeitet werden.</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Excel-Datei speichern</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Excel-Dateien (*.xlsx)</translation>
    </message>
    <message>
        <source>Cell %1 of row %2 could not be written.</source>
        <translation>Zelle %1 in Zeile %2 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation>Export erfolgreich</translation>
    </message>
    <message>
        <source>File saved successfully to:
%1</source>
        <translation>Datei erfolgreich gespeichert unter:
%1</translation>
    </message>
    <message>
        <source>Could not save the file. Please check permissions.</source>
        <translation>Die Datei konnte nicht gespeichert werden. Bitte prüfen Sie die Berechtigungen.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</source>
        <translation>Aufruf: Vellora --export html|doc|pdf DATEI.md AUSGABE [--no-toc]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>export to %1 failed: %2</source>
        <translation>Export nach %1 fehlgeschlagen: %2</translation>
    </message>
</context>
<context>
    <name>ExportDocument</name>
    <message>
        <source>The editor page cannot be read.</source>
        <translation>Die Editorseite kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The editor page did not load.</source>
        <translation>Die Editorseite wurde nicht geladen.</translation>
    </message>
    <message>
        <source>The editor page did not start.</source>
        <translation>Die Editorseite wurde nicht gestartet.</translation>
    </message>
    <message>
        <source>The editor page was closed.</source>
        <translation>Die Editorseite wurde geschlossen.</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Export Option</source>
        <translation>Exportoption</translation>
    </message>
    <message>
        <source>Do you want to generate a fixed table of contents sidebar with heading navigation?</source>
        <translation>Soll eine feste Seitenleiste mit Inhaltsverzeichnis zur Navigation über die Überschriften erzeugt werden?</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Export erfolgreich</translation>
    </message>
    <message>
        <source>Export failed: %1
%2</source>
        <translation>Export fehlgeschlagen: %1
%2</translation>
    </message>
</context>
<context>
    <name>FeedbackChooser</name>
    <message>
        <source>Feedback</source>
        <translation>Rückmeldung</translation>
    </message>
    <message>
        <source>Email Feedback</source>
        <translation>Rückmeldung per E-Mail</translation>
    </message>
    <message>
        <source>GitHub Feedback</source>
        <translation>Rückmeldung über GitHub</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>File Association</source>
        <translation>Dateizuordnung</translation>
    </message>
    <message>
        <source>Do you want to set this application as the default program for opening .md files?
If you select No, you can change it in the settings menu later.</source>
        <translation>Soll dieses Programm als Standardprogramm zum Öffnen von .md-Dateien festgelegt werden?
Wenn Sie „Nein“ wählen, können Sie dies später in den Einstellungen ändern.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</source>
        <translation>Die Standardzuordnung konnte nicht festgelegt werden: Möglicherweise sind Administratorrechte erforderlich oder eine Systemrichtlinie hat den Vorgang blockiert.</translation>
    </message>
</context>
<context>
    <name>FindReplacePanel</name>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Ersetzen durch:</translation>
    </message>
    <message>
        <source>keyword...</source>
        <translation>Suchbegriff …</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Vorheriges suchen</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Nächstes suchen</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Replace &amp;&amp; Find</source>
        <translation>Ersetzen &amp;&amp; Suchen</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Alle ersetzen</translation>
    </message>
    <message>
        <source>No matching text found!</source>
        <translation>Kein passender Text gefunden!</translation>
    </message>
    <message>
        <source>Please enter text to find!</source>
        <translation>Bitte geben Sie einen Suchtext ein!</translation>
    </message>
    <message>
        <source>No matching text to replace!</source>
        <translation>Kein passender Text zum Ersetzen!</translation>
    </message>
    <message>
        <source>Replaced %1 occurrences!</source>
        <translation>%1 Vorkommen ersetzt!</translation>
    </message>
</context>
<context>
    <name>GetHtmlDialog</name>
    <message>
        <source>HTML Source</source>
        <translation>HTML-Quelltext</translation>
    </message>
    <message>
        <source>Copy All HTML</source>
        <translation>Gesamtes HTML kopieren</translation>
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
        <translation>Die Hilfeseite</translation>
    </message>
    <message>
        <source>The donation page</source>
        <translation>Die Spendenseite</translation>
    </message>
    <message>
        <source>The product page</source>
        <translation>Die Produktseite</translation>
    </message>
    <message>
        <source>The home page</source>
        <translation>Die Startseite</translation>
    </message>
    <message>
        <source>The feedback e-mail address</source>
        <translation>Die E-Mail-Adresse für Rückmeldungen</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>Die Arbeitsumgebung konnte %1 nicht öffnen.</translation>
    </message>
    <message>
        <source>%1 is not configured. Set %2 in %3.</source>
        <translation>%1 ist nicht eingerichtet. Legen Sie %2 in %3 fest.</translation>
    </message>
    <message>
        <source>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</source>
        <translation>%1 in der Einstellung %2 (%3) ist keine Adresse, die Vellora öffnet: nur https-Seiten und E-Mail-Adressen werden geöffnet.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vellora Help</source>
        <translation>Vellora-Hilfe</translation>
    </message>
</context>
<context>
    <name>HtmlExportJob</name>
    <message>
        <source>The visual editor did not hand over the document.</source>
        <translation>Der visuelle Editor hat das Dokument nicht übergeben.</translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation>Hyperlink festlegen</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Anzeigetext:</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Ungültige URL</translation>
    </message>
</context>
<context>
    <name>ImageHostEditDialog</name>
    <message>
        <source>Image Host Configuration</source>
        <translation>Bildhoster-Einstellungen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>Upload-URL</translation>
    </message>
    <message>
        <source>Request Method</source>
        <translation>Anfragemethode</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Dateifeld</translation>
    </message>
    <message>
        <source>JSON URL Path</source>
        <translation>JSON-Pfad der URL</translation>
    </message>
    <message>
        <source>Request Headers</source>
        <translation>Anfrage-Header</translation>
    </message>
    <message>
        <source>Form Parameters</source>
        <translation>Formularparameter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>ImageHostManagerWidget</name>
    <message>
        <source>Image Host Manager</source>
        <translation>Bildhoster-Verwaltung</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Test Upload</source>
        <translation>Test-Upload</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>Upload-URL</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Dateifeld</translation>
    </message>
    <message>
        <source>JSON Path</source>
        <translation>JSON-Pfad</translation>
    </message>
    <message>
        <source>Secret Store</source>
        <translation>Schlüsselbund</translation>
    </message>
    <message>
        <source>The header and form values of the image hosts could not be read from the desktop&apos;s secret store.</source>
        <translation>Die Header- und Formularwerte der Bildhoster konnten nicht aus dem Schlüsselbund der Arbeitsumgebung gelesen werden.</translation>
    </message>
    <message>
        <source>The header and form values could not be kept in the desktop&apos;s secret store, so they were not saved. They are only kept until this window closes.</source>
        <translation>Die Header- und Formularwerte konnten nicht im Schlüsselbund der Arbeitsumgebung abgelegt werden und wurden daher nicht gespeichert. Sie bleiben nur erhalten, bis dieses Fenster geschlossen wird.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Wirklich löschen?</translation>
    </message>
    <message>
        <source>Please select an image host first.</source>
        <translation>Bitte wählen Sie zuerst einen Bildhoster aus.</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>Bilder (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Upload erfolgreich</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Upload fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>IssueForm</name>
    <message>
        <source>Submit GitHub Issue</source>
        <translation>GitHub-Issue einreichen</translation>
    </message>
    <message>
        <source>Please enter feedback title...</source>
        <translation>Bitte Titel der Rückmeldung eingeben …</translation>
    </message>
    <message>
        <source>Please describe your problem or suggestion...</source>
        <translation>Bitte beschreiben Sie Ihr Problem oder Ihren Vorschlag …</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Absenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The issue page</source>
        <translation>Die Issue-Seite</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>The description is too long to travel in the page&apos;s address. It has been copied to the clipboard: paste it into the issue page.</source>
        <translation>Die Beschreibung ist zu lang für die Adresse der Seite. Sie wurde in die Zwischenablage kopiert: Fügen Sie sie auf der Issue-Seite ein.</translation>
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
        <translation>Die Formel enthält ein „$“ ohne vorangestellten Backslash, das die Formel in Markdown vorzeitig beendet. Schreiben Sie \$ für ein Dollarzeichen.
Die Formel unverändert verwenden?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatierung</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Neues Fenster</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Get HTML</source>
        <translation>HTML abrufen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Als reinen Text einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Absatz</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Überschrift 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Überschrift 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Überschrift 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>Überschrift 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>Überschrift 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>Überschrift 6</translation>
    </message>
    <message>
        <source>Paragraph Indent</source>
        <translation>Absatzeinzug</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Zitat</translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation>Nummerierte Liste</translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation>Aufzählung</translation>
    </message>
    <message>
        <source>Horizontal Rule</source>
        <translation>Horizontale Linie</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Inline-Code</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Formatierung löschen</translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation>Formatierung entfernen</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>Tabelle einfügen</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Codeblock</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Hyperlink</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Hyperlink entfernen</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation>Zeile oberhalb einfügen</translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation>Zeile unterhalb einfügen</translation>
    </message>
    <message>
        <source>Insert Column to the Left</source>
        <translation>Spalte links einfügen</translation>
    </message>
    <message>
        <source>Insert Column to the Right</source>
        <translation>Spalte rechts einfügen</translation>
    </message>
    <message>
        <source>Move Current Row Up</source>
        <translation>Aktuelle Zeile nach oben verschieben</translation>
    </message>
    <message>
        <source>Move Current Row Down</source>
        <translation>Aktuelle Zeile nach unten verschieben</translation>
    </message>
    <message>
        <source>Move Current Column Left</source>
        <translation>Aktuelle Spalte nach links verschieben</translation>
    </message>
    <message>
        <source>Move Current Column to the Right</source>
        <translation>Aktuelle Spalte nach rechts verschieben</translation>
    </message>
    <message>
        <source>Align Current Column to the Left</source>
        <translation>Aktuelle Spalte linksbündig ausrichten</translation>
    </message>
    <message>
        <source>Center Align the Current Column</source>
        <translation>Aktuelle Spalte zentrieren</translation>
    </message>
    <message>
        <source>Align the Current Column to the Right</source>
        <translation>Aktuelle Spalte rechtsbündig ausrichten</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>Aktuelle Zeile löschen</translation>
    </message>
    <message>
        <source>Delete Current Column</source>
        <translation>Aktuelle Spalte löschen</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>Tabelle löschen</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>Restore Default Zoom</source>
        <translation>Standardzoom wiederherstellen</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Spenden</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Rückmeldung senden</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Über uns</translation>
    </message>
    <message>
        <source>Download Portable Version</source>
        <translation>Portable Version herunterladen</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>Offizielle Website</translation>
    </message>
    <message>
        <source>Image Hosting Service</source>
        <translation>Bildhosting-Dienst</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Find &amp; Replace</source>
        <translation>Suchen und Ersetzen</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>Himmelblau</translation>
    </message>
    <message numerus="yes">
        <source>word</source>
        <translation>
            <numerusform>Wort</numerusform>
            <numerusform>Wörter</numerusform>
        </translation>
    </message>
    <message>
        <source>Source Code Editor</source>
        <translation>Quelltext-Editor</translation>
    </message>
    <message>
        <source>Visual Editor</source>
        <translation>Visueller Editor</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Gliederung</translation>
    </message>
    <message>
        <source>Enter keywords to search...</source>
        <translation>Suchbegriffe eingeben …</translation>
    </message>
    <message>
        <source>Hide Left Sidebar</source>
        <translation>Linke Seitenleiste ausblenden</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Linke Seitenleiste anzeigen</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>Dateibrowser</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Farbschema</translation>
    </message>
    <message>
        <source>Zoom Ratio %1%</source>
        <translation>Zoomstufe %1%</translation>
    </message>
    <message>
        <source>Paste operation</source>
        <translation>Einfügevorgang</translation>
    </message>
    <message>
        <source>The visual editor did not answer; the source text was kept</source>
        <translation>Der visuelle Editor hat nicht geantwortet; der Quelltext wurde beibehalten</translation>
    </message>
    <message>
        <source>Please click here...</source>
        <translation>Bitte hier klicken …</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>The current document has not been saved. Please save the file first before pasting images.</source>
        <translation>Das aktuelle Dokument wurde noch nicht gespeichert. Bitte speichern Sie die Datei, bevor Sie Bilder einfügen.</translation>
    </message>
    <message>
        <source>The current file has not been saved. Do you want to discard changes?</source>
        <translation>Die aktuelle Datei wurde nicht gespeichert. Möchten Sie die Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>Cannot start a new window.</source>
        <translation>Es kann kein neues Fenster geöffnet werden.</translation>
    </message>
    <message>
        <source>Open the Markdown file</source>
        <translation>Markdown-Datei öffnen</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Die Datei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</source>
        <translation>Die Datei %1 ist kein UTF-8-Text. Sie wurde als Text in ISO 8859-1 (Latin-1) geöffnet; vor dem Speichern werden Sie gefragt, ob sie in UTF-8 umgewandelt werden darf.</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the editor, so nothing was saved. Please try again.</source>
        <translation>Der Text des Dokuments konnte nicht aus dem Editor gelesen werden, daher wurde nichts gespeichert. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Save Markdown File</source>
        <translation>Markdown-Datei speichern</translation>
    </message>
    <message>
        <source>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</source>
        <translation>Die Datei war beim Öffnen kein UTF-8-Text. Beim Speichern wird sie als UTF-8 geschrieben, wodurch sich die Bytes ihrer Nicht-ASCII-Zeichen ändern. Als UTF-8 speichern?</translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation>Die Datei %1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Saved Successfully</source>
        <translation>Erfolgreich gespeichert</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Verzeichnis auswählen</translation>
    </message>
    <message>
        <source>![Image ALT](%1)</source>
        <translation>![Bildbeschreibung](%1)</translation>
    </message>
    <message>
        <source>Update Prompt</source>
        <translation>Aktualisierungshinweis</translation>
    </message>
    <message>
        <source>You are currently using the latest version. No update required.</source>
        <translation>Sie verwenden bereits die neueste Version. Keine Aktualisierung erforderlich.</translation>
    </message>
    <message>
        <source>Upgrade Prompt</source>
        <translation>Upgrade-Hinweis</translation>
    </message>
    <message>
        <source>A new version has been detected</source>
        <translation>Eine neue Version ist verfügbar</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>Sicherung fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Sicherung erfolgreich</translation>
    </message>
    <message>
        <source>Backup Deleted</source>
        <translation>Sicherung gelöscht</translation>
    </message>
    <message>
        <source>an untitled document</source>
        <translation>ein unbenanntes Dokument</translation>
    </message>
    <message>
        <source>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</source>
        <translation>Vellora wurde nicht ordnungsgemäß beendet. Nicht gespeicherte Änderungen wiederherstellen? Dokument: %1, gesichert am %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n more backup(s) left the same way can be restored from Options &gt; Backup.</source>
        <translation>
            <numerusform>%n weitere auf dieselbe Weise hinterlassene Sicherung kann unter Optionen &gt; Sicherung wiederhergestellt werden.</numerusform>
            <numerusform>%n weitere auf dieselbe Weise hinterlassene Sicherungen können unter Optionen &gt; Sicherung wiederhergestellt werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the backup of the document you are editing.</source>
        <translation>Dies ist die Sicherung des Dokuments, das Sie gerade bearbeiten.</translation>
    </message>
    <message>
        <source>%1 is not a Vellora backup.</source>
        <translation>%1 ist keine Vellora-Sicherung.</translation>
    </message>
    <message>
        <source>This backup belongs to a Vellora window that is still open.</source>
        <translation>Diese Sicherung gehört zu einem Vellora-Fenster, das noch geöffnet ist.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Export HTML File</source>
        <translation>HTML-Datei exportieren</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML-Datei (*.html)</translation>
    </message>
    <message>
        <source>Export Word File</source>
        <translation>Word-Datei exportieren</translation>
    </message>
    <message>
        <source>Word File (*.doc)</source>
        <translation>Word-Datei (*.doc)</translation>
    </message>
    <message>
        <source>Export PDF File</source>
        <translation>PDF-Datei exportieren</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
    <message>
        <source>Print Successful</source>
        <translation>Drucken erfolgreich</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Drucken fehlgeschlagen</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the visual editor. Please try again.</source>
        <translation>Der Text des Dokuments konnte nicht aus dem visuellen Editor gelesen werden. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</source>
        <translation>Die Datei %1 scheint kein Text zu sein: Sie enthält NUL-Bytes und keine UTF-16- oder UTF-32-Bytereihenfolgemarkierung. Sie wurde nicht geöffnet, damit sie beim Speichern nicht zerstört werden kann.</translation>
    </message>
    <message>
        <source>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</source>
        <translation>Die Datei %1 enthält NUL-Zeichen (Nullbytes), die der Editor nicht beibehalten kann. Jedes wird als Ersatzzeichen %2 (U+FFFD) angezeigt, und beim Speichern wird an seiner Stelle dieses Zeichen geschrieben.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Set Up Table</source>
        <translation>Tabelle einrichten</translation>
    </message>
    <message>
        <source>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</source>
        <translation>Version %1 ist verfügbar.
Diese Vellora-Kopie wurde im System installiert: Aktualisieren Sie sie mit der Paketverwaltung oder dem Installationsprogramm, das Sie verwendet haben. Die Download-Seite öffnen?</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Nach Excel exportieren</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here. Saving replaces those changes with the text in this window. Save anyway?</source>
        <translation>Die Datei %1 wurde von einem anderen Programm geändert, seit sie hier geöffnet oder gespeichert wurde. Beim Speichern werden diese Änderungen durch den Text in diesem Fenster ersetzt. Trotzdem speichern?</translation>
    </message>
    <message>
        <source>The visual editor stopped and was reloaded; your latest changes in it may be missing.</source>
        <translation>Der visuelle Editor wurde beendet und neu geladen; Ihre letzten Änderungen darin fehlen möglicherweise.</translation>
    </message>
</context>
<context>
    <name>PdfExportJob</name>
    <message>
        <source>The page could not be printed to PDF.</source>
        <translation>Die Seite konnte nicht als PDF gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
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
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The image host list could not be written.</source>
        <translation>Die Liste der Bildhoster konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>SetImageWindow</name>
    <message>
        <source>Set Image</source>
        <translation>Bild festlegen</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Link: (supports local paths or network URLs)</source>
        <translation>Adresse: (lokale Pfade oder Netzwerk-URLs)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</source>
        <translation>Bilder (*.jpg *.jpeg *.bmp *.png *.gif);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Invalid Image Path</source>
        <translation>Ungültiger Bildpfad</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Set Up Table</source>
        <translation>Tabelle einrichten</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
</context>
<context>
    <name>UniversalImageUploader</name>
    <message>
        <source>Failed to open file.</source>
        <translation>Die Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Netzwerkfehler: %1</translation>
    </message>
    <message>
        <source>Response is not a valid JSON object.</source>
        <translation>Die Antwort ist kein gültiges JSON-Objekt.</translation>
    </message>
    <message>
        <source>Failed to parse image URL from JSON.</source>
        <translation>Die Bild-URL konnte nicht aus dem JSON gelesen werden.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No update site is configured for this copy of Vellora, so it cannot check for updates.</source>
        <translation>Für diese Vellora-Kopie ist keine Update-Seite eingerichtet, daher kann nicht nach Aktualisierungen gesucht werden.</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site %1 is not an https address.</source>
        <translation>Die Suche nach Aktualisierungen konnte nicht abgeschlossen werden: Die Update-Seite %1 ist keine https-Adresse.</translation>
    </message>
    <message>
        <source>The update check could not be completed: %1</source>
        <translation>Die Suche nach Aktualisierungen konnte nicht abgeschlossen werden: %1</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site sent no version.</source>
        <translation>Die Suche nach Aktualisierungen konnte nicht abgeschlossen werden: Die Update-Seite hat keine Version gesendet.</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbookWriter</name>
    <message>
        <source>The workbook could not be created.</source>
        <translation>Die Arbeitsmappe konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The workbook was saved already.</source>
        <translation>Die Arbeitsmappe wurde bereits gespeichert.</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Us</source>
        <translation>Über uns</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>is an easily accessible Markdown editing tool. Users can use it to write documents and it also supports exporting to PDF and other features.</source>
        <translation>ist ein leicht zugängliches Werkzeug zum Bearbeiten von Markdown. Damit lassen sich Dokumente schreiben, und es unterstützt unter anderem den Export als PDF.</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
</TS>
