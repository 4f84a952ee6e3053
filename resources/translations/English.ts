<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>BackupFolder</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>cannot create the folder %1</translation>
    </message>
    <message>
        <source>cannot restrict the folder %1 to its owner</source>
        <translation>cannot restrict the folder %1 to its owner</translation>
    </message>
</context>
<context>
    <name>BackupManage</name>
    <message>
        <source>Backup Management</source>
        <translation>Backup Management</translation>
    </message>
    <message>
        <source>Backups older than 30 days that no open window uses are removed when Vellora starts.</source>
        <translation>Backups older than 30 days that no open window uses are removed when Vellora starts.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Creation Time</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?</source>
        <translation>Are you sure you want to delete this backup?</translation>
    </message>
</context>
<context>
    <name>BakPreview</name>
    <message>
        <source>Backup Preview</source>
        <translation>Backup Preview</translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Code Block Style</source>
        <translation>Code Block Style</translation>
    </message>
    <message>
        <source>Please see CodeMirror theme demo</source>
        <translation>Please see CodeMirror theme demo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Visual Editor Theme</source>
        <translation>Visual Editor Theme</translation>
    </message>
    <message>
        <source>Code Block Theme</source>
        <translation>Code Block Theme</translation>
    </message>
    <message>
        <source>Editor Theme Settings</source>
        <translation>Editor Theme Settings</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>not a JSON object</translation>
    </message>
    <message>
        <source>the target file already exists</source>
        <translation>the target file already exists</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>Blockquote</translation>
    </message>
    <message>
        <source>Bold Color</source>
        <translation>Bold Color</translation>
    </message>
    <message>
        <source>Code Block Color</source>
        <translation>Code Block Color</translation>
    </message>
    <message>
        <source>Editor Background</source>
        <translation>Editor Background</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>Heading Color</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>Horizontal Line</translation>
    </message>
    <message>
        <source>Image Color</source>
        <translation>Image Color</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Inline Code</translation>
    </message>
    <message>
        <source>Italic Color</source>
        <translation>Italic Color</translation>
    </message>
    <message>
        <source>Keyword Color</source>
        <translation>Keyword Color</translation>
    </message>
    <message>
        <source>Line Number Bg</source>
        <translation>Line Number Bg</translation>
    </message>
    <message>
        <source>Line Number Color</source>
        <translation>Line Number Color</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Link Color</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>List Color</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Strikethrough</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Table Color</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Text Color</translation>
    </message>
    <message>
        <source>The theme "%1" has changes that are not saved.</source>
        <translation>The theme "%1" has changes that are not saved.</translation>
    </message>
    <message>
        <source>Save them before another theme is shown?</source>
        <translation>Save them before another theme is shown?</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>The file cannot be read.</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Select Color</translation>
    </message>
    <message>
        <source>The theme file "%1" could not be read:
%2

Replace it with the settings shown here?</source>
        <translation>The theme file "%1" could not be read:
%2

Replace it with the settings shown here?</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Save failed!</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Saved!</translation>
    </message>
    <message>
        <source>Copy Theme</source>
        <translation>Copy Theme</translation>
    </message>
    <message>
        <source>New theme name:</source>
        <translation>New theme name:</translation>
    </message>
    <message>
        <source>Please enter a plain file name: no folders, no "..", none of the characters / \ : * ? " &lt; &gt; |.</source>
        <translation>Please enter a plain file name: no folders, no "..", none of the characters / \ : * ? " &lt; &gt; |.</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>Name already exists!</translation>
    </message>
    <message>
        <source>Copy failed!</source>
        <translation>Copy failed!</translation>
    </message>
    <message>
        <source>Copied successfully!</source>
        <translation>Copied successfully!</translation>
    </message>
    <message>
        <source>Delete this theme?</source>
        <translation>Delete this theme?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>Delete failed!</translation>
    </message>
    <message>
        <source>Source Editor Theme Settings</source>
        <translation>Source Editor Theme Settings</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>Current Theme:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>Save Theme</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Font Family</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Font Size</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>Startup Options</translation>
    </message>
    <message>
        <source>Automatic Backup</source>
        <translation>Automatic Backup</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Show Left Sidebar</translation>
    </message>
    <message>
        <source>Image Copy Method</source>
        <translation>Image Copy Method</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>File Association</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>System Default</translation>
    </message>
    <message>
        <source>Your system language is not supported, English will be used.</source>
        <translation>Your system language is not supported, English will be used.</translation>
    </message>
    <message>
        <source>Create a blank document</source>
        <translation>Create a blank document</translation>
    </message>
    <message>
        <source>Open the most recently closed document</source>
        <translation>Open the most recently closed document</translation>
    </message>
    <message>
        <source>Keep Image Path</source>
        <translation>Keep Image Path</translation>
    </message>
    <message>
        <source>Copy the image to the ./${filename}.assets Folder</source>
        <translation>Copy the image to the ./${filename}.assets Folder</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Association failed: may require administrator privileges.</source>
        <translation>Association failed: may require administrator privileges.</translation>
    </message>
    <message>
        <source>Successfully associated with .md files!</source>
        <translation>Successfully associated with .md files!</translation>
    </message>
    <message>
        <source>Successfully removed .md file association.</source>
        <translation>Successfully removed .md file association.</translation>
    </message>
    <message>
        <source>Failed to remove association.</source>
        <translation>Failed to remove association.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>Associate with .md Files</source>
        <translation>Associate with .md Files</translation>
    </message>
    <message>
        <source>Reference images relative to the document</source>
        <translation>Reference images relative to the document</translation>
    </message>
    <message>
        <source>Theme Modification Tutorial</source>
        <translation>Theme Modification Tutorial</translation>
    </message>
    <message>
        <source>1. Click the "Open Theme Folder" button below to open the theme directory.</source>
        <translation>1. Click the "Open Theme Folder" button below to open the theme directory.</translation>
    </message>
    <message>
        <source>2. Find the .css file of your current theme and open it with Notepad.</source>
        <translation>2. Find the .css file of your current theme and open it with Notepad.</translation>
    </message>
    <message>
        <source>3. Find or add this style:</source>
        <translation>3. Find or add this style:</translation>
    </message>
    <message>
        <source>16px = font size</source>
        <translation>16px = font size</translation>
    </message>
    <message>
        <source>Microsoft YaHei = font family</source>
        <translation>Microsoft YaHei = font family</translation>
    </message>
    <message>
        <source>If you need help, please send us feedback!</source>
        <translation>If you need help, please send us feedback!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>How to customize visual editor theme styles</source>
        <translation>How to customize visual editor theme styles</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>Open Theme Folder</translation>
    </message>
</context>
<context>
    <name>ExcelHelper</name>
    <message>
        <source>Export Failed</source>
        <translation>Export Failed</translation>
    </message>
    <message>
        <source>The HTML content is empty.</source>
        <translation>The HTML content is empty.</translation>
    </message>
    <message>
        <source>Failed to parse HTML content.</source>
        <translation>Failed to parse HTML content.</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Save Excel</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Excel Files (*.xlsx)</translation>
    </message>
    <message>
        <source>Cell %1 of row %2 could not be written.</source>
        <translation>Cell %1 of row %2 could not be written.</translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation>Export Success</translation>
    </message>
    <message>
        <source>File saved successfully to:
%1</source>
        <translation>File saved successfully to:
%1</translation>
    </message>
    <message>
        <source>Could not save the file. Please check permissions.</source>
        <translation>Could not save the file. Please check permissions.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</source>
        <translation>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>export to %1 failed: %2</source>
        <translation>export to %1 failed: %2</translation>
    </message>
</context>
<context>
    <name>ExportDocument</name>
    <message>
        <source>The editor page cannot be read.</source>
        <translation>The editor page cannot be read.</translation>
    </message>
    <message>
        <source>The editor page did not load.</source>
        <translation>The editor page did not load.</translation>
    </message>
    <message>
        <source>The editor page did not start.</source>
        <translation>The editor page did not start.</translation>
    </message>
    <message>
        <source>The editor page was closed.</source>
        <translation>The editor page was closed.</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Export Option</source>
        <translation>Export Option</translation>
    </message>
    <message>
        <source>Do you want to generate a fixed table of contents sidebar with heading navigation?</source>
        <translation>Do you want to generate a fixed table of contents sidebar with heading navigation?</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Export Successful</translation>
    </message>
    <message>
        <source>Export failed: %1
%2</source>
        <translation>Export failed: %1
%2</translation>
    </message>
</context>
<context>
    <name>FeedbackChooser</name>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Email Feedback</source>
        <translation>Email Feedback</translation>
    </message>
    <message>
        <source>GitHub Feedback</source>
        <translation>GitHub Feedback</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>File Association</source>
        <translation>File Association</translation>
    </message>
    <message>
        <source>Do you want to set this application as the default program for opening .md files?
If you select No, you can change it in the settings menu later.</source>
        <translation>Do you want to set this application as the default program for opening .md files?
If you select No, you can change it in the settings menu later.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</source>
        <translation>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</translation>
    </message>
</context>
<context>
    <name>FindReplacePanel</name>
    <message>
        <source>Find:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Replace with:</translation>
    </message>
    <message>
        <source>keyword...</source>
        <translation>keyword...</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Find Previous</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Find Next</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Case Sensitive</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Replace &amp;&amp; Find</source>
        <translation>Replace &amp;&amp; Find</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Replace All</translation>
    </message>
    <message>
        <source>No matching text found!</source>
        <translation>No matching text found!</translation>
    </message>
    <message>
        <source>Please enter text to find!</source>
        <translation>Please enter text to find!</translation>
    </message>
    <message>
        <source>No matching text to replace!</source>
        <translation>No matching text to replace!</translation>
    </message>
    <message>
        <source>Replaced %1 occurrences!</source>
        <translation>Replaced %1 occurrences!</translation>
    </message>
</context>
<context>
    <name>GetHtmlDialog</name>
    <message>
        <source>HTML Source</source>
        <translation>HTML Source</translation>
    </message>
    <message>
        <source>Copy All HTML</source>
        <translation>Copy All HTML</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Copied!</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help page</source>
        <translation>The help page</translation>
    </message>
    <message>
        <source>The donation page</source>
        <translation>The donation page</translation>
    </message>
    <message>
        <source>The product page</source>
        <translation>The product page</translation>
    </message>
    <message>
        <source>The home page</source>
        <translation>The home page</translation>
    </message>
    <message>
        <source>The feedback e-mail address</source>
        <translation>The feedback e-mail address</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>The desktop could not open %1.</translation>
    </message>
    <message>
        <source>%1 is not configured. Set %2 in %3.</source>
        <translation>%1 is not configured. Set %2 in %3.</translation>
    </message>
    <message>
        <source>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</source>
        <translation>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vellora Help</source>
        <translation>Vellora Help</translation>
    </message>
</context>
<context>
    <name>HtmlExportJob</name>
    <message>
        <source>The visual editor did not hand over the document.</source>
        <translation>The visual editor did not hand over the document.</translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation>Set Hyperlink</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Link:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Invalid URL</translation>
    </message>
</context>
<context>
    <name>ImageHostEditDialog</name>
    <message>
        <source>Image Host Configuration</source>
        <translation>Image Host Configuration</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>Upload URL</translation>
    </message>
    <message>
        <source>Request Method</source>
        <translation>Request Method</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>File Field</translation>
    </message>
    <message>
        <source>JSON URL Path</source>
        <translation>JSON URL Path</translation>
    </message>
    <message>
        <source>Request Headers</source>
        <translation>Request Headers</translation>
    </message>
    <message>
        <source>Form Parameters</source>
        <translation>Form Parameters</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>ImageHostManagerWidget</name>
    <message>
        <source>Image Host Manager</source>
        <translation>Image Host Manager</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Test Upload</source>
        <translation>Test Upload</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>Upload URL</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>File Field</translation>
    </message>
    <message>
        <source>JSON Path</source>
        <translation>JSON Path</translation>
    </message>
    <message>
        <source>Secret Store</source>
        <translation>Secret Store</translation>
    </message>
    <message>
        <source>The header and form values of the image hosts could not be read from the desktop's secret store.</source>
        <translation>The header and form values of the image hosts could not be read from the desktop's secret store.</translation>
    </message>
    <message>
        <source>The header and form values could not be kept in the desktop's secret store, so they were not saved. They are only kept until this window closes.</source>
        <translation>The header and form values could not be kept in the desktop's secret store, so they were not saved. They are only kept until this window closes.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Are you sure to delete?</translation>
    </message>
    <message>
        <source>Please select an image host first.</source>
        <translation>Please select an image host first.</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>Images (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Upload Success</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Upload Failed</translation>
    </message>
</context>
<context>
    <name>IssueForm</name>
    <message>
        <source>Submit GitHub Issue</source>
        <translation>Submit GitHub Issue</translation>
    </message>
    <message>
        <source>Please enter feedback title...</source>
        <translation>Please enter feedback title...</translation>
    </message>
    <message>
        <source>Please describe your problem or suggestion...</source>
        <translation>Please describe your problem or suggestion...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>The issue page</source>
        <translation>The issue page</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>The description is too long to travel in the page's address. It has been copied to the clipboard: paste it into the issue page.</source>
        <translation>The description is too long to travel in the page's address. It has been copied to the clipboard: paste it into the issue page.</translation>
    </message>
</context>
<context>
    <name>LaTeXEditorDialog</name>
    <message>
        <source>LaTeX</source>
        <translation>LaTeX</translation>
    </message>
    <message>
        <source>The formula contains a "$" without a backslash before it, which ends the formula early in Markdown. Write \$ for a dollar sign.
Use the formula as it is?</source>
        <translation>The formula contains a "$" without a backslash before it, which ends the formula early in Markdown. Write \$ for a dollar sign.
Use the formula as it is?</translation>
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
        <translation>Export</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>toolBar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>New Window</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Get HTML</source>
        <translation>Get HTML</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Paste as Plain Text</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Strikethrough</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Paragraph</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Heading 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Heading 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Heading 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>Heading 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>Heading 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>Heading 6</translation>
    </message>
    <message>
        <source>Paragraph Indent</source>
        <translation>Paragraph Indent</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Quote</translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation>Ordered List</translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation>Unordered List</translation>
    </message>
    <message>
        <source>Horizontal Rule</source>
        <translation>Horizontal Rule</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Inline Code</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation>Clear Formatting</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>Insert Table</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Code Block</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Remove Link</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation>Insert Row Above</translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation>Insert Row Below</translation>
    </message>
    <message>
        <source>Insert Column to the Left</source>
        <translation>Insert Column to the Left</translation>
    </message>
    <message>
        <source>Insert Column to the Right</source>
        <translation>Insert Column to the Right</translation>
    </message>
    <message>
        <source>Move Current Row Up</source>
        <translation>Move Current Row Up</translation>
    </message>
    <message>
        <source>Move Current Row Down</source>
        <translation>Move Current Row Down</translation>
    </message>
    <message>
        <source>Move Current Column Left</source>
        <translation>Move Current Column Left</translation>
    </message>
    <message>
        <source>Move Current Column to the Right</source>
        <translation>Move Current Column to the Right</translation>
    </message>
    <message>
        <source>Align Current Column to the Left</source>
        <translation>Align Current Column to the Left</translation>
    </message>
    <message>
        <source>Center Align the Current Column</source>
        <translation>Center Align the Current Column</translation>
    </message>
    <message>
        <source>Align the Current Column to the Right</source>
        <translation>Align the Current Column to the Right</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>Delete Current Row</translation>
    </message>
    <message>
        <source>Delete Current Column</source>
        <translation>Delete Current Column</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>Delete Table</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Restore Default Zoom</source>
        <translation>Restore Default Zoom</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Donate</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>About Us</translation>
    </message>
    <message>
        <source>Download Portable Version</source>
        <translation>Download Portable Version</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>Official Website</translation>
    </message>
    <message>
        <source>Image Hosting Service</source>
        <translation>Image Hosting Service</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <translation>Recently Opened</translation>
    </message>
    <message>
        <source>Find &amp; Replace</source>
        <translation>Find &amp; Replace</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>Blue Sky</translation>
    </message>
    <message numerus="yes">
        <source>word</source>
        <translation><numerusform>word</numerusform><numerusform>words</numerusform></translation>
    </message>
    <message>
        <source>Source Code Editor</source>
        <translation>Source Code Editor</translation>
    </message>
    <message>
        <source>Visual Editor</source>
        <translation>Visual Editor</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Enter keywords to search...</source>
        <translation>Enter keywords to search...</translation>
    </message>
    <message>
        <source>Hide Left Sidebar</source>
        <translation>Hide Left Sidebar</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Show Left Sidebar</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Select Folder</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>File Browser</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Color scheme</translation>
    </message>
    <message>
        <source>Zoom Ratio %1%</source>
        <translation>Zoom Ratio %1%</translation>
    </message>
    <message>
        <source>Paste operation</source>
        <translation>Paste operation</translation>
    </message>
    <message>
        <source>The visual editor did not answer; the source text was kept</source>
        <translation>The visual editor did not answer; the source text was kept</translation>
    </message>
    <message>
        <source>Please click here...</source>
        <translation>Please click here...</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <source>The current document has not been saved. Please save the file first before pasting images.</source>
        <translation>The current document has not been saved. Please save the file first before pasting images.</translation>
    </message>
    <message>
        <source>The current file has not been saved. Do you want to discard changes?</source>
        <translation>The current file has not been saved. Do you want to discard changes?</translation>
    </message>
    <message>
        <source>Cannot start a new window.</source>
        <translation>Cannot start a new window.</translation>
    </message>
    <message>
        <source>Open the Markdown file</source>
        <translation>Open the Markdown file</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Cannot open file %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</source>
        <translation>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</translation>
    </message>
    <message>
        <source>The document's text could not be read from the editor, so nothing was saved. Please try again.</source>
        <translation>The document's text could not be read from the editor, so nothing was saved. Please try again.</translation>
    </message>
    <message>
        <source>Save Markdown File</source>
        <translation>Save Markdown File</translation>
    </message>
    <message>
        <source>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</source>
        <translation>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation>Cannot save file %1: %2</translation>
    </message>
    <message>
        <source>Saved Successfully</source>
        <translation>Saved Successfully</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Select Directory</translation>
    </message>
    <message>
        <source>![Image ALT](%1)</source>
        <translation>![Image ALT](%1)</translation>
    </message>
    <message>
        <source>Update Prompt</source>
        <translation>Update Prompt</translation>
    </message>
    <message>
        <source>You are currently using the latest version. No update required.</source>
        <translation>You are currently using the latest version. No update required.</translation>
    </message>
    <message>
        <source>Upgrade Prompt</source>
        <translation>Upgrade Prompt</translation>
    </message>
    <message>
        <source>A new version has been detected</source>
        <translation>A new version has been detected</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>Backup failed: %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Backup Successful</translation>
    </message>
    <message>
        <source>Backup Deleted</source>
        <translation>Backup Deleted</translation>
    </message>
    <message>
        <source>an untitled document</source>
        <translation>an untitled document</translation>
    </message>
    <message>
        <source>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</source>
        <translation>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</translation>
    </message>
    <message numerus="yes">
        <source>%n more backup(s) left the same way can be restored from Options &gt; Backup.</source>
        <translation><numerusform>%n more backup left the same way can be restored from Options &gt; Backup.</numerusform><numerusform>%n more backups left the same way can be restored from Options &gt; Backup.</numerusform></translation>
    </message>
    <message>
        <source>This is the backup of the document you are editing.</source>
        <translation>This is the backup of the document you are editing.</translation>
    </message>
    <message>
        <source>%1 is not a Vellora backup.</source>
        <translation>%1 is not a Vellora backup.</translation>
    </message>
    <message>
        <source>This backup belongs to a Vellora window that is still open.</source>
        <translation>This backup belongs to a Vellora window that is still open.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Export HTML File</source>
        <translation>Export HTML File</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML File (*.html)</translation>
    </message>
    <message>
        <source>Export Word File</source>
        <translation>Export Word File</translation>
    </message>
    <message>
        <source>Word File (*.doc)</source>
        <translation>Word File (*.doc)</translation>
    </message>
    <message>
        <source>Export PDF File</source>
        <translation>Export PDF File</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF File (*.pdf)</translation>
    </message>
    <message>
        <source>Print Successful</source>
        <translation>Print Successful</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Print Failed</translation>
    </message>
    <message>
        <source>The document's text could not be read from the visual editor. Please try again.</source>
        <translation>The document's text could not be read from the visual editor. Please try again.</translation>
    </message>
    <message>
        <source>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</source>
        <translation>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</translation>
    </message>
    <message>
        <source>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</source>
        <translation>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Set Up Table</source>
        <translation>Set Up Table</translation>
    </message>
    <message>
        <source>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</source>
        <translation>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here. Saving replaces those changes with the text in this window. Save anyway?</source>
        <translation>The file %1 has been changed by another program since it was opened or saved here. Saving replaces those changes with the text in this window. Save anyway?</translation>
    </message>
    <message>
        <source>The visual editor stopped and was reloaded; your latest changes in it may be missing.</source>
        <translation>The visual editor stopped and was reloaded; your latest changes in it may be missing.</translation>
    </message>
</context>
<context>
    <name>PdfExportJob</name>
    <message>
        <source>The page could not be printed to PDF.</source>
        <translation>The page could not be printed to PDF.</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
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
        <translation>The image host list could not be written.</translation>
    </message>
</context>
<context>
    <name>SetImageWindow</name>
    <message>
        <source>Set Image</source>
        <translation>Set Image</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Link: (supports local paths or network URLs)</source>
        <translation>Link: (supports local paths or network URLs)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Choose Image</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</source>
        <translation>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</translation>
    </message>
    <message>
        <source>Invalid Image Path</source>
        <translation>Invalid Image Path</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Set Up Table</source>
        <translation>Set Up Table</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columns</translation>
    </message>
</context>
<context>
    <name>UniversalImageUploader</name>
    <message>
        <source>Failed to open file.</source>
        <translation>Failed to open file.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Network error: %1</translation>
    </message>
    <message>
        <source>Response is not a valid JSON object.</source>
        <translation>Response is not a valid JSON object.</translation>
    </message>
    <message>
        <source>Failed to parse image URL from JSON.</source>
        <translation>Failed to parse image URL from JSON.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No update site is configured for this copy of Vellora, so it cannot check for updates.</source>
        <translation>No update site is configured for this copy of Vellora, so it cannot check for updates.</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site %1 is not an https address.</source>
        <translation>The update check could not be completed: the update site %1 is not an https address.</translation>
    </message>
    <message>
        <source>The update check could not be completed: %1</source>
        <translation>The update check could not be completed: %1</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site sent no version.</source>
        <translation>The update check could not be completed: the update site sent no version.</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbookWriter</name>
    <message>
        <source>The workbook could not be created.</source>
        <translation>The workbook could not be created.</translation>
    </message>
    <message>
        <source>The workbook was saved already.</source>
        <translation>The workbook was saved already.</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Us</source>
        <translation>About Us</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>is an easily accessible Markdown editing tool. Users can use it to write documents and it also supports exporting to PDF and other features.</source>
        <translation>is an easily accessible Markdown editing tool. Users can use it to write documents and it also supports exporting to PDF and other features.</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>version %1</translation>
    </message>
</context>
</TS>
