<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fil" sourcelanguage="en">
<context>
    <name>BackupFolder</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>hindi malikha ang folder na %1</translation>
    </message>
    <message>
        <source>cannot restrict the folder %1 to its owner</source>
        <translation>hindi malimitahan ang folder na %1 sa may-ari nito</translation>
    </message>
</context>
<context>
    <name>BackupManage</name>
    <message>
        <source>Backup Management</source>
        <translation>Pamamahala ng mga Reserbang Kopya</translation>
    </message>
    <message>
        <source>Backups older than 30 days that no open window uses are removed when Vellora starts.</source>
        <translation>Ang mga reserbang kopya na mas luma sa 30 araw at hindi ginagamit ng anumang bukas na window ay inaalis kapag nagsimula ang Vellora.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Silipin</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Burahin</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ibalik</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Pangalan</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Oras ng Paglikha</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Paalala</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?</source>
        <translation>Sigurado ka bang gusto mong burahin ang reserbang kopyang ito?</translation>
    </message>
</context>
<context>
    <name>BakPreview</name>
    <message>
        <source>Backup Preview</source>
        <translation>Silip sa Reserbang Kopya</translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Code Block Style</source>
        <translation>Estilo ng Bloke ng Code</translation>
    </message>
    <message>
        <source>Please see CodeMirror theme demo</source>
        <translation>Pakitingnan ang demo ng mga tema ng CodeMirror</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Pangkalahatan</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Hitsura</translation>
    </message>
    <message>
        <source>Visual Editor Theme</source>
        <translation>Tema ng Biswal na Editor</translation>
    </message>
    <message>
        <source>Code Block Theme</source>
        <translation>Tema ng Bloke ng Code</translation>
    </message>
    <message>
        <source>Editor Theme Settings</source>
        <translation>Mga Setting ng Tema ng Editor</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Mga Setting</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>hindi isang JSON object</translation>
    </message>
    <message>
        <source>the target file already exists</source>
        <translation>umiiral na ang target na talaksan</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>Sipi</translation>
    </message>
    <message>
        <source>Bold Color</source>
        <translation>Kulay ng Makapal</translation>
    </message>
    <message>
        <source>Code Block Color</source>
        <translation>Kulay ng Bloke ng Code</translation>
    </message>
    <message>
        <source>Editor Background</source>
        <translation>Background ng Editor</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>Kulay ng Ulong-pamagat</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>Pahalang na Linya</translation>
    </message>
    <message>
        <source>Image Color</source>
        <translation>Kulay ng Larawan</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Inline na Code</translation>
    </message>
    <message>
        <source>Italic Color</source>
        <translation>Kulay ng Pahilig</translation>
    </message>
    <message>
        <source>Keyword Color</source>
        <translation>Kulay ng Susing-salita</translation>
    </message>
    <message>
        <source>Line Number Bg</source>
        <translation>Background ng Numero ng Linya</translation>
    </message>
    <message>
        <source>Line Number Color</source>
        <translation>Kulay ng Numero ng Linya</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Kulay ng Kawing</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>Kulay ng Listahan</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Guhit sa gitna</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Kulay ng Talahanayan</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Kulay ng Teksto</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; has changes that are not saved.</source>
        <translation>May mga pagbabago sa temang &quot;%1&quot; na hindi pa naka-save.</translation>
    </message>
    <message>
        <source>Save them before another theme is shown?</source>
        <translation>I-save muna ang mga ito bago ipakita ang ibang tema?</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Hindi mabasa ang talaksan.</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Pumili ng Kulay</translation>
    </message>
    <message>
        <source>The theme file &quot;%1&quot; could not be read:
%2

Replace it with the settings shown here?</source>
        <translation>Hindi mabasa ang talaksan ng temang &quot;%1&quot;:
%2

Palitan ito ng mga setting na ipinapakita rito?</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Nabigo ang pag-save!</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Na-save!</translation>
    </message>
    <message>
        <source>Copy Theme</source>
        <translation>Kopyahin ang Tema</translation>
    </message>
    <message>
        <source>New theme name:</source>
        <translation>Pangalan ng bagong tema:</translation>
    </message>
    <message>
        <source>Please enter a plain file name: no folders, no &quot;..&quot;, none of the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>Maglagay ng simpleng pangalan ng talaksan: walang folder, walang &quot;..&quot;, at wala sa mga character na / \ : * ? &quot; &lt; &gt; |.</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>Umiiral na ang pangalan!</translation>
    </message>
    <message>
        <source>Copy failed!</source>
        <translation>Nabigo ang pagkopya!</translation>
    </message>
    <message>
        <source>Copied successfully!</source>
        <translation>Matagumpay na nakopya!</translation>
    </message>
    <message>
        <source>Delete this theme?</source>
        <translation>Burahin ang temang ito?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>Nabigo ang pagbura!</translation>
    </message>
    <message>
        <source>Source Editor Theme Settings</source>
        <translation>Mga Setting ng Tema ng Source Editor</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>Kasalukuyang Tema:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyahin</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Burahin</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>I-save ang Tema</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Pamilya ng Font</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Laki ng Font</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Wika</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>Mga Opsyon sa Pagsisimula</translation>
    </message>
    <message>
        <source>Automatic Backup</source>
        <translation>Awtomatikong Reserbang Kopya</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Ipakita ang Kaliwang Sidebar</translation>
    </message>
    <message>
        <source>Image Copy Method</source>
        <translation>Paraan ng Pagkopya ng Larawan</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Pag-zoom</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Pag-uugnay ng Talaksan</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Default ng Sistema</translation>
    </message>
    <message>
        <source>Your system language is not supported, English will be used.</source>
        <translation>Hindi suportado ang wika ng iyong sistema, Ingles ang gagamitin.</translation>
    </message>
    <message>
        <source>Create a blank document</source>
        <translation>Gumawa ng blangkong dokumento</translation>
    </message>
    <message>
        <source>Open the most recently closed document</source>
        <translation>Buksan ang huling isinarang dokumento</translation>
    </message>
    <message>
        <source>Keep Image Path</source>
        <translation>Panatilihin ang Path ng Larawan</translation>
    </message>
    <message>
        <source>Copy the image to the ./${filename}.assets Folder</source>
        <translation>Kopyahin ang larawan sa folder na ./${filename}.assets</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Payo</translation>
    </message>
    <message>
        <source>Association failed: may require administrator privileges.</source>
        <translation>Nabigo ang pag-uugnay: maaaring kailangan ng pribilehiyo ng administrator.</translation>
    </message>
    <message>
        <source>Successfully associated with .md files!</source>
        <translation>Matagumpay na naiugnay sa mga .md na talaksan!</translation>
    </message>
    <message>
        <source>Successfully removed .md file association.</source>
        <translation>Matagumpay na naalis ang pag-uugnay ng .md na talaksan.</translation>
    </message>
    <message>
        <source>Failed to remove association.</source>
        <translation>Nabigong alisin ang pag-uugnay.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Paganahin</translation>
    </message>
    <message>
        <source>Associate with .md Files</source>
        <translation>Iugnay sa mga .md na Talaksan</translation>
    </message>
    <message>
        <source>Reference images relative to the document</source>
        <translation>I-reference ang mga larawan nang relatibo sa dokumento</translation>
    </message>
    <message>
        <source>Theme Modification Tutorial</source>
        <translation>Gabay sa Pagbabago ng Tema</translation>
    </message>
    <message>
        <source>1. Click the &quot;Open Theme Folder&quot; button below to open the theme directory.</source>
        <translation>1. I-click ang button na &quot;Buksan ang Folder ng Tema&quot; sa ibaba upang buksan ang direktoryo ng tema.</translation>
    </message>
    <message>
        <source>2. Find the .css file of your current theme and open it with Notepad.</source>
        <translation>2. Hanapin ang .css na talaksan ng kasalukuyan mong tema at buksan ito gamit ang Notepad.</translation>
    </message>
    <message>
        <source>3. Find or add this style:</source>
        <translation>3. Hanapin o idagdag ang estilong ito:</translation>
    </message>
    <message>
        <source>16px = font size</source>
        <translation>16px = laki ng font</translation>
    </message>
    <message>
        <source>Microsoft YaHei = font family</source>
        <translation>Microsoft YaHei = pamilya ng font</translation>
    </message>
    <message>
        <source>If you need help, please send us feedback!</source>
        <translation>Kung kailangan mo ng tulong, magpadala sa amin ng puna!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Isara</translation>
    </message>
    <message>
        <source>How to customize visual editor theme styles</source>
        <translation>Paano i-customize ang mga estilo ng tema ng biswal na editor</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>Buksan ang Folder ng Tema</translation>
    </message>
</context>
<context>
    <name>ExcelHelper</name>
    <message>
        <source>Export Failed</source>
        <translation>Nabigo ang Pag-export</translation>
    </message>
    <message>
        <source>The HTML content is empty.</source>
        <translation>Walang laman ang HTML.</translation>
    </message>
    <message>
        <source>Failed to parse HTML content.</source>
        <translation>Nabigong i-parse ang HTML.</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>I-save ang Excel</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Mga Talaksang Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Cell %1 of row %2 could not be written.</source>
        <translation>Hindi maisulat ang cell %1 ng row %2.</translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation>Matagumpay ang Pag-export</translation>
    </message>
    <message>
        <source>File saved successfully to:
%1</source>
        <translation>Matagumpay na na-save ang talaksan sa:
%1</translation>
    </message>
    <message>
        <source>Could not save the file. Please check permissions.</source>
        <translation>Hindi ma-save ang talaksan. Pakisuri ang mga pahintulot.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</source>
        <translation>paggamit: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>hindi mabasa ang %1: %2</translation>
    </message>
    <message>
        <source>export to %1 failed: %2</source>
        <translation>nabigo ang pag-export sa %1: %2</translation>
    </message>
</context>
<context>
    <name>ExportDocument</name>
    <message>
        <source>The editor page cannot be read.</source>
        <translation>Hindi mabasa ang pahina ng editor.</translation>
    </message>
    <message>
        <source>The editor page did not load.</source>
        <translation>Hindi nag-load ang pahina ng editor.</translation>
    </message>
    <message>
        <source>The editor page did not start.</source>
        <translation>Hindi nagsimula ang pahina ng editor.</translation>
    </message>
    <message>
        <source>The editor page was closed.</source>
        <translation>Naisara ang pahina ng editor.</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Export Option</source>
        <translation>Opsyon sa Pag-export</translation>
    </message>
    <message>
        <source>Do you want to generate a fixed table of contents sidebar with heading navigation?</source>
        <translation>Gusto mo bang gumawa ng nakapirming sidebar ng talaan ng nilalaman na may nabigasyon ayon sa ulong-pamagat?</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Paalala</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Matagumpay ang Pag-export</translation>
    </message>
    <message>
        <source>Export failed: %1
%2</source>
        <translation>Nabigo ang pag-export: %1
%2</translation>
    </message>
</context>
<context>
    <name>FeedbackChooser</name>
    <message>
        <source>Feedback</source>
        <translation>Puna</translation>
    </message>
    <message>
        <source>Email Feedback</source>
        <translation>Puna sa Email</translation>
    </message>
    <message>
        <source>GitHub Feedback</source>
        <translation>Puna sa GitHub</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Isara</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>File Association</source>
        <translation>Pag-uugnay ng Talaksan</translation>
    </message>
    <message>
        <source>Do you want to set this application as the default program for opening .md files?
If you select No, you can change it in the settings menu later.</source>
        <translation>Gusto mo bang itakda ang application na ito bilang default na program sa pagbukas ng mga .md na talaksan?
Kung pipiliin mo ang Hindi, mababago mo ito mamaya sa menu ng mga setting.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Babala</translation>
    </message>
    <message>
        <source>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</source>
        <translation>Nabigong itakda ang default na pag-uugnay: maaaring kailangan ng pribilehiyo ng administrator o hinarang ng patakaran ng sistema ang operasyon.</translation>
    </message>
</context>
<context>
    <name>FindReplacePanel</name>
    <message>
        <source>Find:</source>
        <translation>Hanapin:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Palitan ng:</translation>
    </message>
    <message>
        <source>keyword...</source>
        <translation>susing-salita...</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Hanapin ang Nauna</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Hanapin ang Susunod</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Tugma sa Laki ng Titik</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Palitan</translation>
    </message>
    <message>
        <source>Replace &amp;&amp; Find</source>
        <translation>Palitan &amp;&amp; Hanapin</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Palitan Lahat</translation>
    </message>
    <message>
        <source>No matching text found!</source>
        <translation>Walang nakitang tugmang teksto!</translation>
    </message>
    <message>
        <source>Please enter text to find!</source>
        <translation>Maglagay ng tekstong hahanapin!</translation>
    </message>
    <message>
        <source>No matching text to replace!</source>
        <translation>Walang tugmang tekstong papalitan!</translation>
    </message>
    <message>
        <source>Replaced %1 occurrences!</source>
        <translation>Napalitan ang %1 na paglitaw!</translation>
    </message>
</context>
<context>
    <name>GetHtmlDialog</name>
    <message>
        <source>HTML Source</source>
        <translation>Pinagmulan ng HTML</translation>
    </message>
    <message>
        <source>Copy All HTML</source>
        <translation>Kopyahin Lahat ng HTML</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Nakopya na!</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help page</source>
        <translation>Ang pahina ng tulong</translation>
    </message>
    <message>
        <source>The donation page</source>
        <translation>Ang pahina ng donasyon</translation>
    </message>
    <message>
        <source>The product page</source>
        <translation>Ang pahina ng produkto</translation>
    </message>
    <message>
        <source>The home page</source>
        <translation>Ang home page</translation>
    </message>
    <message>
        <source>The feedback e-mail address</source>
        <translation>Ang email address para sa puna</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Paalala</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>Hindi mabuksan ng desktop ang %1.</translation>
    </message>
    <message>
        <source>%1 is not configured. Set %2 in %3.</source>
        <translation>Hindi naka-configure ang %1. Itakda ang %2 sa %3.</translation>
    </message>
    <message>
        <source>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</source>
        <translation>Ang %1 sa setting na %2 (%3) ay hindi address na binubuksan ng Vellora: mga https na pahina at email address lamang ang binubuksan nito.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vellora Help</source>
        <translation>Tulong sa Vellora</translation>
    </message>
</context>
<context>
    <name>HtmlExportJob</name>
    <message>
        <source>The visual editor did not hand over the document.</source>
        <translation>Hindi ibinigay ng biswal na editor ang dokumento.</translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation>Itakda ang Hyperlink</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Teksto:</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Kawing:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Kumpirmahin</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselahin</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Di-wastong URL</translation>
    </message>
</context>
<context>
    <name>ImageHostEditDialog</name>
    <message>
        <source>Image Host Configuration</source>
        <translation>Configuration ng Image Host</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Pangalan</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>URL ng Pag-upload</translation>
    </message>
    <message>
        <source>Request Method</source>
        <translation>Paraan ng Request</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Field ng Talaksan</translation>
    </message>
    <message>
        <source>JSON URL Path</source>
        <translation>Path ng URL sa JSON</translation>
    </message>
    <message>
        <source>Request Headers</source>
        <translation>Mga Header ng Request</translation>
    </message>
    <message>
        <source>Form Parameters</source>
        <translation>Mga Parameter ng Form</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselahin</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Susi</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Halaga</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Idagdag</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Burahin</translation>
    </message>
</context>
<context>
    <name>ImageHostManagerWidget</name>
    <message>
        <source>Image Host Manager</source>
        <translation>Tagapamahala ng Image Host</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Idagdag</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>I-edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Burahin</translation>
    </message>
    <message>
        <source>Test Upload</source>
        <translation>Subukang Mag-upload</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Pangalan</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>URL ng Pag-upload</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Field ng Talaksan</translation>
    </message>
    <message>
        <source>JSON Path</source>
        <translation>Path sa JSON</translation>
    </message>
    <message>
        <source>Secret Store</source>
        <translation>Imbakan ng Lihim</translation>
    </message>
    <message>
        <source>The header and form values of the image hosts could not be read from the desktop&apos;s secret store.</source>
        <translation>Hindi mabasa ang mga value ng header at form ng mga image host mula sa imbakan ng lihim ng desktop.</translation>
    </message>
    <message>
        <source>The header and form values could not be kept in the desktop&apos;s secret store, so they were not saved. They are only kept until this window closes.</source>
        <translation>Hindi maitago ang mga value ng header at form sa imbakan ng lihim ng desktop, kaya hindi na-save ang mga ito. Mananatili lamang ang mga ito hanggang maisara ang window na ito.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Kumpirmahin</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Sigurado ka bang gusto mong burahin?</translation>
    </message>
    <message>
        <source>Please select an image host first.</source>
        <translation>Pumili muna ng image host.</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>Mga Larawan (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Matagumpay ang Pag-upload</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Nabigo ang Pag-upload</translation>
    </message>
</context>
<context>
    <name>IssueForm</name>
    <message>
        <source>Submit GitHub Issue</source>
        <translation>Magsumite ng Isyu sa GitHub</translation>
    </message>
    <message>
        <source>Please enter feedback title...</source>
        <translation>Ilagay ang pamagat ng puna...</translation>
    </message>
    <message>
        <source>Please describe your problem or suggestion...</source>
        <translation>Ilarawan ang iyong problema o mungkahi...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Isumite</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselahin</translation>
    </message>
    <message>
        <source>The issue page</source>
        <translation>Ang pahina ng isyu</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Paalala</translation>
    </message>
    <message>
        <source>The description is too long to travel in the page&apos;s address. It has been copied to the clipboard: paste it into the issue page.</source>
        <translation>Masyadong mahaba ang paglalarawan para maisama sa address ng pahina. Kinopya ito sa clipboard: i-paste ito sa pahina ng isyu.</translation>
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
        <translation>May &quot;$&quot; ang pormula na walang backslash bago nito, na maagang nagtatapos sa pormula sa Markdown. Isulat ang \$ para sa dollar sign.
Gamitin ang pormula nang ganito?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation>Talaksan</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>I-export</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>I-edit</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Pormat</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Talahanayan</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Mga Opsyon</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Pag-zoom</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Tulong</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Bago</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Bagong Window</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Buksan</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>I-save</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>I-save Bilang</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>I-print</translation>
    </message>
    <message>
        <source>Get HTML</source>
        <translation>Kunin ang HTML</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Isara</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>I-undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>I-redo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyahin</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>I-cut</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>I-paste</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>I-paste bilang Plain Text</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Burahin</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Piliin Lahat</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Hanapin</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Palitan</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Makapal</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Pahilig</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Guhit sa gitna</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Talata</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Ulong-pamagat 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Ulong-pamagat 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Ulong-pamagat 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>Ulong-pamagat 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>Ulong-pamagat 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>Ulong-pamagat 6</translation>
    </message>
    <message>
        <source>Paragraph Indent</source>
        <translation>Indent ng Talata</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Sipi</translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation>May Numerong Listahan</translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation>Listahang Walang Numero</translation>
    </message>
    <message>
        <source>Horizontal Rule</source>
        <translation>Pahalang na Guhit</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Inline na Code</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>I-clear</translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation>Alisin ang Pormat</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>Magpasok ng Talahanayan</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Bloke ng code</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Kawing</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Alisin ang Kawing</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Larawan</translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation>Magpasok ng Row sa Itaas</translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation>Magpasok ng Row sa Ibaba</translation>
    </message>
    <message>
        <source>Insert Column to the Left</source>
        <translation>Magpasok ng Column sa Kaliwa</translation>
    </message>
    <message>
        <source>Insert Column to the Right</source>
        <translation>Magpasok ng Column sa Kanan</translation>
    </message>
    <message>
        <source>Move Current Row Up</source>
        <translation>Ilipat Pataas ang Kasalukuyang Row</translation>
    </message>
    <message>
        <source>Move Current Row Down</source>
        <translation>Ilipat Pababa ang Kasalukuyang Row</translation>
    </message>
    <message>
        <source>Move Current Column Left</source>
        <translation>Ilipat sa Kaliwa ang Kasalukuyang Column</translation>
    </message>
    <message>
        <source>Move Current Column to the Right</source>
        <translation>Ilipat sa Kanan ang Kasalukuyang Column</translation>
    </message>
    <message>
        <source>Align Current Column to the Left</source>
        <translation>I-align sa Kaliwa ang Kasalukuyang Column</translation>
    </message>
    <message>
        <source>Center Align the Current Column</source>
        <translation>I-align sa Gitna ang Kasalukuyang Column</translation>
    </message>
    <message>
        <source>Align the Current Column to the Right</source>
        <translation>I-align sa Kanan ang Kasalukuyang Column</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>Burahin ang Kasalukuyang Row</translation>
    </message>
    <message>
        <source>Delete Current Column</source>
        <translation>Burahin ang Kasalukuyang Column</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>Burahin ang Talahanayan</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Mga Setting</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Reserbang Kopya</translation>
    </message>
    <message>
        <source>Restore Default Zoom</source>
        <translation>Ibalik ang Default na Zoom</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Mag-zoom Out</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Mag-zoom In</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Mag-donate</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Puna</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Tungkol sa Amin</translation>
    </message>
    <message>
        <source>Download Portable Version</source>
        <translation>I-download ang Portable na Bersyon</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Tingnan kung may Update</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>Opisyal na Website</translation>
    </message>
    <message>
        <source>Image Hosting Service</source>
        <translation>Serbisyo ng Image Hosting</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Pamagat</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <translation>Kamakailang Binuksan</translation>
    </message>
    <message>
        <source>Find &amp; Replace</source>
        <translation>Hanapin at Palitan</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Walang Pamagat</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Maliwanag</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Madilim</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>Bughaw na Langit</translation>
    </message>
    <message numerus="yes">
        <source>word</source>
        <translation>
            <numerusform>salita</numerusform>
            <numerusform>salita</numerusform>
        </translation>
    </message>
    <message>
        <source>Source Code Editor</source>
        <translation>Editor ng source code</translation>
    </message>
    <message>
        <source>Visual Editor</source>
        <translation>Biswal na editor</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Nabigasyon</translation>
    </message>
    <message>
        <source>Enter keywords to search...</source>
        <translation>Maglagay ng mga susing-salita na hahanapin...</translation>
    </message>
    <message>
        <source>Hide Left Sidebar</source>
        <translation>Itago ang Kaliwang Sidebar</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Ipakita ang Kaliwang Sidebar</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Pumili ng Folder</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Mga Talaksan</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>Tagapag-browse ng Talaksan</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Karaniwan</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Hanay ng kulay</translation>
    </message>
    <message>
        <source>Zoom Ratio %1%</source>
        <translation>Ratio ng Zoom %1%</translation>
    </message>
    <message>
        <source>Paste operation</source>
        <translation>Operasyon ng pag-paste</translation>
    </message>
    <message>
        <source>The visual editor did not answer; the source text was kept</source>
        <translation>Hindi sumagot ang biswal na editor; pinanatili ang source na teksto</translation>
    </message>
    <message>
        <source>Please click here...</source>
        <translation>Mag-click dito...</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Paalala</translation>
    </message>
    <message>
        <source>The current document has not been saved. Please save the file first before pasting images.</source>
        <translation>Hindi pa naka-save ang kasalukuyang dokumento. Paki-save muna ang talaksan bago mag-paste ng mga larawan.</translation>
    </message>
    <message>
        <source>The current file has not been saved. Do you want to discard changes?</source>
        <translation>Hindi pa naka-save ang kasalukuyang talaksan. Gusto mo bang itapon ang mga pagbabago?</translation>
    </message>
    <message>
        <source>Cannot start a new window.</source>
        <translation>Hindi makapagsimula ng bagong window.</translation>
    </message>
    <message>
        <source>Open the Markdown file</source>
        <translation>Buksan ang talaksang Markdown</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Hindi mabuksan ang talaksang %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</source>
        <translation>Ang talaksang %1 ay hindi UTF-8 na teksto. Binuksan ito bilang ISO 8859-1 (Latin-1) na teksto; bago ito i-save, tatanungin ka kung maaari itong i-convert sa UTF-8.</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the editor, so nothing was saved. Please try again.</source>
        <translation>Hindi mabasa mula sa editor ang teksto ng dokumento, kaya walang na-save. Pakisubukang muli.</translation>
    </message>
    <message>
        <source>Save Markdown File</source>
        <translation>I-save ang Talaksang Markdown</translation>
    </message>
    <message>
        <source>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</source>
        <translation>Hindi UTF-8 na teksto ang talaksan nang buksan ito. Isusulat ito ng pag-save bilang UTF-8, na magbabago sa mga byte ng mga hindi ASCII na character nito. I-save ito bilang UTF-8?</translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation>Hindi ma-save ang talaksang %1: %2</translation>
    </message>
    <message>
        <source>Saved Successfully</source>
        <translation>Matagumpay na Na-save</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Pumili ng Direktoryo</translation>
    </message>
    <message>
        <source>![Image ALT](%1)</source>
        <translation>![ALT ng Larawan](%1)</translation>
    </message>
    <message>
        <source>Update Prompt</source>
        <translation>Paalala sa Update</translation>
    </message>
    <message>
        <source>You are currently using the latest version. No update required.</source>
        <translation>Ginagamit mo na ang pinakabagong bersyon. Hindi kailangang mag-update.</translation>
    </message>
    <message>
        <source>Upgrade Prompt</source>
        <translation>Paalala sa Pag-upgrade</translation>
    </message>
    <message>
        <source>A new version has been detected</source>
        <translation>May natuklasang bagong bersyon</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>Nabigo ang pag-backup: %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Matagumpay ang Pag-backup</translation>
    </message>
    <message>
        <source>Backup Deleted</source>
        <translation>Nabura ang Reserbang Kopya</translation>
    </message>
    <message>
        <source>an untitled document</source>
        <translation>isang dokumentong walang pamagat</translation>
    </message>
    <message>
        <source>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</source>
        <translation>Hindi normal na nagsara ang Vellora. Ibalik ang mga hindi naka-save na pagbabago sa %1, na may reserbang kopya mula %2?</translation>
    </message>
    <message numerus="yes">
        <source>%n more backup(s) left the same way can be restored from Options &gt; Backup.</source>
        <translation>
            <numerusform>%n pang reserbang kopya na naiwan sa parehong paraan ang maibabalik mula sa Mga Opsyon &gt; Reserbang Kopya.</numerusform>
            <numerusform>%n pang reserbang kopya na naiwan sa parehong paraan ang maibabalik mula sa Mga Opsyon &gt; Reserbang Kopya.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the backup of the document you are editing.</source>
        <translation>Ito ang reserbang kopya ng dokumentong ine-edit mo.</translation>
    </message>
    <message>
        <source>%1 is not a Vellora backup.</source>
        <translation>Ang %1 ay hindi reserbang kopya ng Vellora.</translation>
    </message>
    <message>
        <source>This backup belongs to a Vellora window that is still open.</source>
        <translation>Ang reserbang kopyang ito ay pag-aari ng isang window ng Vellora na bukas pa.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Baguhin</translation>
    </message>
    <message>
        <source>Export HTML File</source>
        <translation>I-export ang Talaksang HTML</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>Talaksang HTML (*.html)</translation>
    </message>
    <message>
        <source>Export Word File</source>
        <translation>I-export ang Talaksang Word</translation>
    </message>
    <message>
        <source>Word File (*.doc)</source>
        <translation>Talaksang Word (*.doc)</translation>
    </message>
    <message>
        <source>Export PDF File</source>
        <translation>I-export ang Talaksang PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>Talaksang PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print Successful</source>
        <translation>Matagumpay ang Pag-print</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Nabigo ang Pag-print</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the visual editor. Please try again.</source>
        <translation>Hindi mabasa mula sa biswal na editor ang teksto ng dokumento. Pakisubukang muli.</translation>
    </message>
    <message>
        <source>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</source>
        <translation>Mukhang hindi teksto ang talaksang %1: may mga NUL byte ito at walang byte-order mark ng UTF-16 o UTF-32. Hindi ito binuksan, upang hindi ito masira ng pag-save.</translation>
    </message>
    <message>
        <source>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</source>
        <translation>May mga NUL character (zero byte) ang talaksang %1, na hindi kayang panatilihin ng editor. Ipinapakita ang bawat isa bilang replacement character na %2 (U+FFFD), at isusulat ng pag-save ang character na iyon sa lugar nito.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Idagdag</translation>
    </message>
    <message>
        <source>Set Up Table</source>
        <translation>I-set Up ang Talahanayan</translation>
    </message>
    <message>
        <source>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</source>
        <translation>Available na ang bersyon %1.
Naka-install sa sistema ang kopyang ito ng Vellora: i-update ito gamit ang package manager o installer na ginamit mo. Buksan ang pahina ng pag-download?</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>I-export sa Excel</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here. Saving replaces those changes with the text in this window. Save anyway?</source>
        <translation>Binago ng ibang program ang file na %1 mula nang buksan o i-save ito rito. Kapag nag-save, papalitan ang mga pagbabagong iyon ng teksto sa window na ito. I-save pa rin?</translation>
    </message>
    <message>
        <source>The visual editor stopped and was reloaded; your latest changes in it may be missing.</source>
        <translation>Huminto ang biswal na editor at ni-reload ito; maaaring nawawala ang iyong pinakahuling mga pagbabago rito.</translation>
    </message>
</context>
<context>
    <name>PdfExportJob</name>
    <message>
        <source>The page could not be printed to PDF.</source>
        <translation>Hindi ma-print sa PDF ang pahina.</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>Hindi kilalang error</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Yes</source>
        <translation>Oo</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The image host list could not be written.</source>
        <translation>Hindi maisulat ang listahan ng mga image host.</translation>
    </message>
</context>
<context>
    <name>SetImageWindow</name>
    <message>
        <source>Set Image</source>
        <translation>Itakda ang Larawan</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Pumili</translation>
    </message>
    <message>
        <source>Link: (supports local paths or network URLs)</source>
        <translation>Kawing: (sinusuportahan ang mga lokal na path o network URL)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kanselahin</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Pumili ng Larawan</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</source>
        <translation>Mga Larawan (*.jpg *.jpeg *.bmp *.png *.gif);;Lahat ng Talaksan (*.*)</translation>
    </message>
    <message>
        <source>Invalid Image Path</source>
        <translation>Di-wastong Path ng Larawan</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Set Up Table</source>
        <translation>I-set Up ang Talahanayan</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Mga Row</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Mga Column</translation>
    </message>
</context>
<context>
    <name>UniversalImageUploader</name>
    <message>
        <source>Failed to open file.</source>
        <translation>Nabigong buksan ang talaksan.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Error sa network: %1</translation>
    </message>
    <message>
        <source>Response is not a valid JSON object.</source>
        <translation>Ang tugon ay hindi wastong JSON object.</translation>
    </message>
    <message>
        <source>Failed to parse image URL from JSON.</source>
        <translation>Nabigong i-parse ang URL ng larawan mula sa JSON.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No update site is configured for this copy of Vellora, so it cannot check for updates.</source>
        <translation>Walang naka-configure na update site para sa kopyang ito ng Vellora, kaya hindi ito makapag-check ng mga update.</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site %1 is not an https address.</source>
        <translation>Hindi makumpleto ang pag-check ng update: ang update site na %1 ay hindi https na address.</translation>
    </message>
    <message>
        <source>The update check could not be completed: %1</source>
        <translation>Hindi makumpleto ang pag-check ng update: %1</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site sent no version.</source>
        <translation>Hindi makumpleto ang pag-check ng update: walang ipinadalang bersyon ang update site.</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbookWriter</name>
    <message>
        <source>The workbook could not be created.</source>
        <translation>Hindi malikha ang workbook.</translation>
    </message>
    <message>
        <source>The workbook was saved already.</source>
        <translation>Na-save na ang workbook.</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Us</source>
        <translation>Tungkol sa Amin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>is an easily accessible Markdown editing tool. Users can use it to write documents and it also supports exporting to PDF and other features.</source>
        <translation>ay isang madaling gamiting tool sa pag-edit ng Markdown. Magagamit ito ng mga user sa pagsulat ng mga dokumento at sinusuportahan din nito ang pag-export sa PDF at iba pang feature.</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>bersyon %1</translation>
    </message>
</context>
</TS>
