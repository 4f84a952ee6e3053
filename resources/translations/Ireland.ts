<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ga" sourcelanguage="en">
<context>
    <name>BackupFolder</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot restrict the folder %1 to its owner</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackupManage</name>
    <message>
        <source>Backup Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backups older than 30 days that no open window uses are removed when Vellora starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BakPreview</name>
    <message>
        <source>Backup Preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Code Block Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please see CodeMirror theme demo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visual Editor Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code Block Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editor Theme Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the target file already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code Block Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editor Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyword Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Number Bg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Number Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; has changes that are not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save them before another theme is shown?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The theme file &quot;%1&quot; could not be read:
%2

Replace it with the settings shown here?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New theme name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a plain file name: no folders, no &quot;..&quot;, none of the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copied successfully!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete this theme?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source Editor Theme Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Copy Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Association</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your system language is not supported, English will be used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a blank document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the most recently closed document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Image Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the image to the ./${filename}.assets Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Association failed: may require administrator privileges.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successfully associated with .md files!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successfully removed .md file association.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to remove association.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Associate with .md Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference images relative to the document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme Modification Tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Click the &quot;Open Theme Folder&quot; button below to open the theme directory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Find the .css file of your current theme and open it with Notepad.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Find or add this style:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>16px = font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Microsoft YaHei = font family</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you need help, please send us feedback!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to customize visual editor theme styles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExcelHelper</name>
    <message>
        <source>Export Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The HTML content is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to parse HTML content.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell %1 of row %2 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File saved successfully to:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the file. Please check permissions.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>export to %1 failed: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportDocument</name>
    <message>
        <source>The editor page cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The editor page did not load.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The editor page did not start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The editor page was closed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Export Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to generate a fixed table of contents sidebar with heading navigation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export failed: %1
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FeedbackChooser</name>
    <message>
        <source>Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GitHub Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>File Association</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to set this application as the default program for opening .md files?
If you select No, you can change it in the settings menu later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FindReplacePanel</name>
    <message>
        <source>Find:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keyword...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace &amp;&amp; Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matching text found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter text to find!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No matching text to replace!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replaced %1 occurrences!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GetHtmlDialog</name>
    <message>
        <source>HTML 源码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制全部 HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已复制！</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The donation page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The product page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The home page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The feedback e-mail address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not configured. Set %2 in %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vellora Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HtmlExportJob</name>
    <message>
        <source>The visual editor did not hand over the document.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageHostEditDialog</name>
    <message>
        <source>Image Host Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON URL Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request Headers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImageHostManagerWidget</name>
    <message>
        <source>Image Host Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secret Store</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The header and form values of the image hosts could not be read from the desktop&apos;s secret store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The header and form values could not be kept in the desktop&apos;s secret store, so they were not saved. They are only kept until this window closes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select an image host first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IssueForm</name>
    <message>
        <source>Submit GitHub Issue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter feedback title...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please describe your problem or suggestion...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The issue page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The description is too long to travel in the page&apos;s address. It has been copied to the clipboard: paste it into the issue page.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LaTeXEditorDialog</name>
    <message>
        <source>LaTeX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The formula contains a &quot;$&quot; without a backslash before it, which ends the formula early in Markdown. Write \$ for a dollar sign.
Use the formula as it is?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paragraph Indent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quote</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal Rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Column to the Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Column to the Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Current Row Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Current Row Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Current Column Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Current Column to the Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Current Column to the Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center Align the Current Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align the Current Column to the Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Current Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Default Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Portable Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Hosting Service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp; Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Theme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>word</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Source Code Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visual Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter keywords to search...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Left Sidebar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Ratio %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The visual editor did not answer; the source text was kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please click here...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current document has not been saved. Please save the file first before pasting images.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current file has not been saved. Do you want to discard changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot start a new window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the Markdown file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the editor, so nothing was saved. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Markdown File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved Successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>![Image ALT](%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are currently using the latest version. No update required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upgrade Prompt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new version has been detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an untitled document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n more backup(s) left the same way can be restored from Options &gt; Backup.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>This is the backup of the document you are editing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a Vellora backup.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This backup belongs to a Vellora window that is still open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export HTML File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Word File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word File (*.doc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export PDF File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the visual editor. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Up Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PdfExportJob</name>
    <message>
        <source>The page could not be printed to PDF.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image host list could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetImageWindow</name>
    <message>
        <source>Set Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link: (supports local paths or network URLs)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Image Path</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Set Up Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UniversalImageUploader</name>
    <message>
        <source>Failed to open file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response is not a valid JSON object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to parse image URL from JSON.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No update site is configured for this copy of Vellora, so it cannot check for updates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site %1 is not an https address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update check could not be completed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site sent no version.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XlsxWorkbookWriter</name>
    <message>
        <source>The workbook could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workbook was saved already.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Us</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is an easily accessible Markdown editing tool. Users can use it to write documents and it also supports exporting to PDF and other features.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>version %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
