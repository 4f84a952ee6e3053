<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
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
        <translation>
            <numerusform>word</numerusform>
            <numerusform>words</numerusform>
        </translation>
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
