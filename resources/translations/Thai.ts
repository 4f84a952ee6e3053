<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th" sourcelanguage="en">
<context>
    <name>BackupFolder</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>ไม่สามารถสร้างโฟลเดอร์ %1</translation>
    </message>
    <message>
        <source>cannot restrict the folder %1 to its owner</source>
        <translation>ไม่สามารถจำกัดสิทธิ์โฟลเดอร์ %1 ให้เฉพาะเจ้าของได้</translation>
    </message>
</context>
<context>
    <name>BackupManage</name>
    <message>
        <source>Backup Management</source>
        <translation>การจัดการข้อมูลสำรอง</translation>
    </message>
    <message>
        <source>Backups older than 30 days that no open window uses are removed when Vellora starts.</source>
        <translation>ข้อมูลสำรองที่เก่ากว่า 30 วันและไม่มีหน้าต่างใดที่เปิดอยู่ใช้งาน จะถูกลบเมื่อ Vellora เริ่มทำงาน</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>แสดงตัวอย่าง</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>กู้คืน</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>เวลาที่สร้าง</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>แจ้งเตือน</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการลบข้อมูลสำรองนี้</translation>
    </message>
</context>
<context>
    <name>BakPreview</name>
    <message>
        <source>Backup Preview</source>
        <translation>ตัวอย่างข้อมูลสำรอง</translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Code Block Style</source>
        <translation>รูปแบบบล็อกโค้ด</translation>
    </message>
    <message>
        <source>Please see CodeMirror theme demo</source>
        <translation>โปรดดูตัวอย่างธีมของ CodeMirror</translation>
    </message>
    <message>
        <source>General</source>
        <translation>ทั่วไป</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>ลักษณะที่ปรากฏ</translation>
    </message>
    <message>
        <source>Visual Editor Theme</source>
        <translation>ธีมของตัวแก้ไขแบบภาพ</translation>
    </message>
    <message>
        <source>Code Block Theme</source>
        <translation>ธีมของบล็อกโค้ด</translation>
    </message>
    <message>
        <source>Editor Theme Settings</source>
        <translation>การตั้งค่าธีมของตัวแก้ไข</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>ไม่ใช่ออบเจ็กต์ JSON</translation>
    </message>
    <message>
        <source>the target file already exists</source>
        <translation>มีไฟล์ปลายทางอยู่แล้ว</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>บล็อกอ้างอิง</translation>
    </message>
    <message>
        <source>Bold Color</source>
        <translation>สีตัวหนา</translation>
    </message>
    <message>
        <source>Code Block Color</source>
        <translation>สีบล็อกโค้ด</translation>
    </message>
    <message>
        <source>Editor Background</source>
        <translation>พื้นหลังตัวแก้ไข</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>สีหัวเรื่อง</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>เส้นแนวนอน</translation>
    </message>
    <message>
        <source>Image Color</source>
        <translation>สีรูปภาพ</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>โค้ดในบรรทัด</translation>
    </message>
    <message>
        <source>Italic Color</source>
        <translation>สีตัวเอียง</translation>
    </message>
    <message>
        <source>Keyword Color</source>
        <translation>สีคำสำคัญ</translation>
    </message>
    <message>
        <source>Line Number Bg</source>
        <translation>พื้นหลังหมายเลขบรรทัด</translation>
    </message>
    <message>
        <source>Line Number Color</source>
        <translation>สีหมายเลขบรรทัด</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>สีลิงก์</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>สีรายการ</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>ขีดทับ</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>สีตาราง</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>สีข้อความ</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; has changes that are not saved.</source>
        <translation>ธีม &quot;%1&quot; มีการเปลี่ยนแปลงที่ยังไม่ได้บันทึก</translation>
    </message>
    <message>
        <source>Save them before another theme is shown?</source>
        <translation>ต้องการบันทึกก่อนแสดงธีมอื่นหรือไม่</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>ไม่สามารถอ่านไฟล์ได้</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>เลือกสี</translation>
    </message>
    <message>
        <source>The theme file &quot;%1&quot; could not be read:
%2

Replace it with the settings shown here?</source>
        <translation>ไม่สามารถอ่านไฟล์ธีม &quot;%1&quot;:
%2

ต้องการแทนที่ด้วยการตั้งค่าที่แสดงอยู่ที่นี่หรือไม่</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>บันทึกไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>บันทึกแล้ว!</translation>
    </message>
    <message>
        <source>Copy Theme</source>
        <translation>คัดลอกธีม</translation>
    </message>
    <message>
        <source>New theme name:</source>
        <translation>ชื่อธีมใหม่:</translation>
    </message>
    <message>
        <source>Please enter a plain file name: no folders, no &quot;..&quot;, none of the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>โปรดป้อนชื่อไฟล์ธรรมดา: ห้ามมีโฟลเดอร์ ห้ามมี &quot;..&quot; และห้ามมีอักขระ / \ : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>มีชื่อนี้อยู่แล้ว!</translation>
    </message>
    <message>
        <source>Copy failed!</source>
        <translation>คัดลอกไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Copied successfully!</source>
        <translation>คัดลอกสำเร็จ!</translation>
    </message>
    <message>
        <source>Delete this theme?</source>
        <translation>ลบธีมนี้หรือไม่</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>ลบไม่สำเร็จ!</translation>
    </message>
    <message>
        <source>Source Editor Theme Settings</source>
        <translation>การตั้งค่าธีมของตัวแก้ไขซอร์ส</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>ธีมปัจจุบัน:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>บันทึกธีม</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>แบบอักษร</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>ขนาดแบบอักษร</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>ตัวเลือกการเริ่มต้น</translation>
    </message>
    <message>
        <source>Automatic Backup</source>
        <translation>สำรองข้อมูลอัตโนมัติ</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>แสดงแถบด้านข้างซ้าย</translation>
    </message>
    <message>
        <source>Image Copy Method</source>
        <translation>วิธีคัดลอกรูปภาพ</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ซูม</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>การเชื่อมโยงไฟล์</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>ค่าเริ่มต้นของระบบ</translation>
    </message>
    <message>
        <source>Your system language is not supported, English will be used.</source>
        <translation>ไม่รองรับภาษาของระบบของคุณ จะใช้ภาษาอังกฤษแทน</translation>
    </message>
    <message>
        <source>Create a blank document</source>
        <translation>สร้างเอกสารเปล่า</translation>
    </message>
    <message>
        <source>Open the most recently closed document</source>
        <translation>เปิดเอกสารที่ปิดล่าสุด</translation>
    </message>
    <message>
        <source>Keep Image Path</source>
        <translation>คงเส้นทางรูปภาพเดิม</translation>
    </message>
    <message>
        <source>Copy the image to the ./${filename}.assets Folder</source>
        <translation>คัดลอกรูปภาพไปยังโฟลเดอร์ ./${filename}.assets</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>เคล็ดลับ</translation>
    </message>
    <message>
        <source>Association failed: may require administrator privileges.</source>
        <translation>เชื่อมโยงไม่สำเร็จ: อาจต้องใช้สิทธิ์ผู้ดูแลระบบ</translation>
    </message>
    <message>
        <source>Successfully associated with .md files!</source>
        <translation>เชื่อมโยงกับไฟล์ .md สำเร็จแล้ว!</translation>
    </message>
    <message>
        <source>Successfully removed .md file association.</source>
        <translation>ยกเลิกการเชื่อมโยงไฟล์ .md สำเร็จแล้ว</translation>
    </message>
    <message>
        <source>Failed to remove association.</source>
        <translation>ยกเลิกการเชื่อมโยงไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>เปิดใช้งาน</translation>
    </message>
    <message>
        <source>Associate with .md Files</source>
        <translation>เชื่อมโยงกับไฟล์ .md</translation>
    </message>
    <message>
        <source>Reference images relative to the document</source>
        <translation>อ้างอิงรูปภาพแบบสัมพัทธ์กับเอกสาร</translation>
    </message>
    <message>
        <source>Theme Modification Tutorial</source>
        <translation>วิธีแก้ไขธีม</translation>
    </message>
    <message>
        <source>1. Click the &quot;Open Theme Folder&quot; button below to open the theme directory.</source>
        <translation>1. คลิกปุ่ม &quot;เปิดโฟลเดอร์ธีม&quot; ด้านล่างเพื่อเปิดไดเรกทอรีธีม</translation>
    </message>
    <message>
        <source>2. Find the .css file of your current theme and open it with Notepad.</source>
        <translation>2. ค้นหาไฟล์ .css ของธีมปัจจุบัน แล้วเปิดด้วย Notepad</translation>
    </message>
    <message>
        <source>3. Find or add this style:</source>
        <translation>3. ค้นหาหรือเพิ่มสไตล์นี้:</translation>
    </message>
    <message>
        <source>16px = font size</source>
        <translation>16px = ขนาดแบบอักษร</translation>
    </message>
    <message>
        <source>Microsoft YaHei = font family</source>
        <translation>Microsoft YaHei = แบบอักษร</translation>
    </message>
    <message>
        <source>If you need help, please send us feedback!</source>
        <translation>หากต้องการความช่วยเหลือ โปรดส่งความคิดเห็นถึงเรา!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>How to customize visual editor theme styles</source>
        <translation>วิธีปรับแต่งสไตล์ธีมของตัวแก้ไขแบบภาพ</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>เปิดโฟลเดอร์ธีม</translation>
    </message>
</context>
<context>
    <name>ExcelHelper</name>
    <message>
        <source>Export Failed</source>
        <translation>ส่งออกไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The HTML content is empty.</source>
        <translation>เนื้อหา HTML ว่างเปล่า</translation>
    </message>
    <message>
        <source>Failed to parse HTML content.</source>
        <translation>ไม่สามารถแยกวิเคราะห์เนื้อหา HTML</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>บันทึก Excel</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>ไฟล์ Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Cell %1 of row %2 could not be written.</source>
        <translation>ไม่สามารถเขียนเซลล์ที่ %1 ของแถวที่ %2</translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation>ส่งออกสำเร็จ</translation>
    </message>
    <message>
        <source>File saved successfully to:
%1</source>
        <translation>บันทึกไฟล์สำเร็จที่:
%1</translation>
    </message>
    <message>
        <source>Could not save the file. Please check permissions.</source>
        <translation>ไม่สามารถบันทึกไฟล์ได้ โปรดตรวจสอบสิทธิ์</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</source>
        <translation>วิธีใช้: Vellora --export html|doc|pdf ไฟล์.md ปลายทาง [--no-toc]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>ไม่สามารถอ่าน %1: %2</translation>
    </message>
    <message>
        <source>export to %1 failed: %2</source>
        <translation>ส่งออกเป็น %1 ไม่สำเร็จ: %2</translation>
    </message>
</context>
<context>
    <name>ExportDocument</name>
    <message>
        <source>The editor page cannot be read.</source>
        <translation>ไม่สามารถอ่านหน้าของตัวแก้ไข</translation>
    </message>
    <message>
        <source>The editor page did not load.</source>
        <translation>หน้าของตัวแก้ไขไม่โหลด</translation>
    </message>
    <message>
        <source>The editor page did not start.</source>
        <translation>หน้าของตัวแก้ไขไม่เริ่มทำงาน</translation>
    </message>
    <message>
        <source>The editor page was closed.</source>
        <translation>หน้าของตัวแก้ไขถูกปิดแล้ว</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Export Option</source>
        <translation>ตัวเลือกการส่งออก</translation>
    </message>
    <message>
        <source>Do you want to generate a fixed table of contents sidebar with heading navigation?</source>
        <translation>ต้องการสร้างแถบสารบัญด้านข้างแบบคงที่พร้อมการนำทางตามหัวเรื่องหรือไม่</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>แจ้งเตือน</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>ส่งออกสำเร็จ</translation>
    </message>
    <message>
        <source>Export failed: %1
%2</source>
        <translation>ส่งออกไม่สำเร็จ: %1
%2</translation>
    </message>
</context>
<context>
    <name>FeedbackChooser</name>
    <message>
        <source>Feedback</source>
        <translation>ความคิดเห็น</translation>
    </message>
    <message>
        <source>Email Feedback</source>
        <translation>ส่งความคิดเห็นทางอีเมล</translation>
    </message>
    <message>
        <source>GitHub Feedback</source>
        <translation>ส่งความคิดเห็นทาง GitHub</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>File Association</source>
        <translation>การเชื่อมโยงไฟล์</translation>
    </message>
    <message>
        <source>Do you want to set this application as the default program for opening .md files?
If you select No, you can change it in the settings menu later.</source>
        <translation>ต้องการตั้งแอปพลิเคชันนี้เป็นโปรแกรมเริ่มต้นสำหรับเปิดไฟล์ .md หรือไม่
หากเลือก &quot;ไม่&quot; คุณสามารถเปลี่ยนได้ภายหลังในเมนูการตั้งค่า</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>คำเตือน</translation>
    </message>
    <message>
        <source>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</source>
        <translation>ตั้งค่าการเชื่อมโยงเริ่มต้นไม่สำเร็จ: อาจต้องใช้สิทธิ์ผู้ดูแลระบบ หรือนโยบายของระบบได้บล็อกการดำเนินการนี้</translation>
    </message>
</context>
<context>
    <name>FindReplacePanel</name>
    <message>
        <source>Find:</source>
        <translation>ค้นหา:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>แทนที่ด้วย:</translation>
    </message>
    <message>
        <source>keyword...</source>
        <translation>คำสำคัญ...</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>ค้นหาก่อนหน้า</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>ค้นหาถัดไป</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>ตรงตามตัวพิมพ์เล็ก/ใหญ่</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>แทนที่</translation>
    </message>
    <message>
        <source>Replace &amp;&amp; Find</source>
        <translation>แทนที่และค้นหา</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>แทนที่ทั้งหมด</translation>
    </message>
    <message>
        <source>No matching text found!</source>
        <translation>ไม่พบข้อความที่ตรงกัน!</translation>
    </message>
    <message>
        <source>Please enter text to find!</source>
        <translation>โปรดป้อนข้อความที่จะค้นหา!</translation>
    </message>
    <message>
        <source>No matching text to replace!</source>
        <translation>ไม่มีข้อความที่ตรงกันให้แทนที่!</translation>
    </message>
    <message>
        <source>Replaced %1 occurrences!</source>
        <translation>แทนที่แล้ว %1 แห่ง!</translation>
    </message>
</context>
<context>
    <name>GetHtmlDialog</name>
    <message>
        <source>HTML Source</source>
        <translation>ซอร์ส HTML</translation>
    </message>
    <message>
        <source>Copy All HTML</source>
        <translation>คัดลอก HTML ทั้งหมด</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>คัดลอกแล้ว!</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help page</source>
        <translation>หน้าวิธีใช้</translation>
    </message>
    <message>
        <source>The donation page</source>
        <translation>หน้าการบริจาค</translation>
    </message>
    <message>
        <source>The product page</source>
        <translation>หน้าผลิตภัณฑ์</translation>
    </message>
    <message>
        <source>The home page</source>
        <translation>หน้าแรก</translation>
    </message>
    <message>
        <source>The feedback e-mail address</source>
        <translation>ที่อยู่อีเมลสำหรับส่งความคิดเห็น</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>แจ้งเตือน</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>เดสก์ท็อปไม่สามารถเปิด %1</translation>
    </message>
    <message>
        <source>%1 is not configured. Set %2 in %3.</source>
        <translation>ยังไม่ได้กำหนดค่า %1 โปรดตั้งค่า %2 ใน %3</translation>
    </message>
    <message>
        <source>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</source>
        <translation>%1 ในการตั้งค่า %2 (%3) ไม่ใช่ที่อยู่ที่ Vellora เปิดได้: เปิดได้เฉพาะหน้า https และที่อยู่อีเมลเท่านั้น</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vellora Help</source>
        <translation>วิธีใช้ Vellora</translation>
    </message>
</context>
<context>
    <name>HtmlExportJob</name>
    <message>
        <source>The visual editor did not hand over the document.</source>
        <translation>ตัวแก้ไขแบบภาพไม่ได้ส่งมอบเอกสาร</translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation>ตั้งค่าไฮเปอร์ลิงก์</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>ข้อความ:</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>ลิงก์:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>ยืนยัน</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL ไม่ถูกต้อง</translation>
    </message>
</context>
<context>
    <name>ImageHostEditDialog</name>
    <message>
        <source>Image Host Configuration</source>
        <translation>การกำหนดค่าโฮสต์รูปภาพ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>URL สำหรับอัปโหลด</translation>
    </message>
    <message>
        <source>Request Method</source>
        <translation>วิธีการร้องขอ</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>ฟิลด์ไฟล์</translation>
    </message>
    <message>
        <source>JSON URL Path</source>
        <translation>เส้นทาง URL ใน JSON</translation>
    </message>
    <message>
        <source>Request Headers</source>
        <translation>ส่วนหัวของคำขอ</translation>
    </message>
    <message>
        <source>Form Parameters</source>
        <translation>พารามิเตอร์ของฟอร์ม</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>คีย์</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ค่า</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
</context>
<context>
    <name>ImageHostManagerWidget</name>
    <message>
        <source>Image Host Manager</source>
        <translation>ตัวจัดการโฮสต์รูปภาพ</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Test Upload</source>
        <translation>ทดสอบอัปโหลด</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>ชื่อ</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>URL สำหรับอัปโหลด</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>ฟิลด์ไฟล์</translation>
    </message>
    <message>
        <source>JSON Path</source>
        <translation>เส้นทาง JSON</translation>
    </message>
    <message>
        <source>Secret Store</source>
        <translation>ที่เก็บข้อมูลลับ</translation>
    </message>
    <message>
        <source>The header and form values of the image hosts could not be read from the desktop&apos;s secret store.</source>
        <translation>ไม่สามารถอ่านค่าส่วนหัวและค่าฟอร์มของโฮสต์รูปภาพจากที่เก็บข้อมูลลับของเดสก์ท็อป</translation>
    </message>
    <message>
        <source>The header and form values could not be kept in the desktop&apos;s secret store, so they were not saved. They are only kept until this window closes.</source>
        <translation>ไม่สามารถเก็บค่าส่วนหัวและค่าฟอร์มไว้ในที่เก็บข้อมูลลับของเดสก์ท็อป จึงไม่ได้บันทึก ค่าเหล่านี้จะถูกเก็บไว้จนกว่าจะปิดหน้าต่างนี้เท่านั้น</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>ยืนยัน</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการลบ</translation>
    </message>
    <message>
        <source>Please select an image host first.</source>
        <translation>โปรดเลือกโฮสต์รูปภาพก่อน</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>รูปภาพ (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>อัปโหลดสำเร็จ</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>อัปโหลดไม่สำเร็จ</translation>
    </message>
</context>
<context>
    <name>IssueForm</name>
    <message>
        <source>Submit GitHub Issue</source>
        <translation>ส่ง Issue ไปยัง GitHub</translation>
    </message>
    <message>
        <source>Please enter feedback title...</source>
        <translation>โปรดป้อนหัวข้อความคิดเห็น...</translation>
    </message>
    <message>
        <source>Please describe your problem or suggestion...</source>
        <translation>โปรดอธิบายปัญหาหรือข้อเสนอแนะของคุณ...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>ส่ง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>The issue page</source>
        <translation>หน้า Issue</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>แจ้งเตือน</translation>
    </message>
    <message>
        <source>The description is too long to travel in the page&apos;s address. It has been copied to the clipboard: paste it into the issue page.</source>
        <translation>คำอธิบายยาวเกินกว่าจะส่งผ่านที่อยู่ของหน้าได้ ระบบได้คัดลอกไปยังคลิปบอร์ดแล้ว: โปรดวางลงในหน้า Issue</translation>
    </message>
</context>
<context>
    <name>LaTeXEditorDialog</name>
    <message>
        <source>LaTeX</source>
        <translation>สูตร LaTeX</translation>
    </message>
    <message>
        <source>The formula contains a &quot;$&quot; without a backslash before it, which ends the formula early in Markdown. Write \$ for a dollar sign.
Use the formula as it is?</source>
        <translation>สูตรมี &quot;$&quot; ที่ไม่มีแบ็กสแลชนำหน้า ซึ่งจะทำให้สูตรสิ้นสุดก่อนกำหนดใน Markdown ให้เขียน \$ สำหรับเครื่องหมายดอลลาร์
ต้องการใช้สูตรตามที่เป็นอยู่หรือไม่</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation>ไฟล์</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>ส่งออก</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>รูปแบบ</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>ตาราง</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>ตัวเลือก</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ซูม</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ช่วยเหลือ</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>แถบเครื่องมือ</translation>
    </message>
    <message>
        <source>New</source>
        <translation>ใหม่</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>หน้าต่างใหม่</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>บันทึก</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>บันทึกเป็น</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>พิมพ์</translation>
    </message>
    <message>
        <source>Get HTML</source>
        <translation>รับ HTML</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>เลิกทำ</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>ทำซ้ำ</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>ตัด</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>วาง</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>วางเป็นข้อความธรรมดา</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>เลือกทั้งหมด</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>ค้นหา</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>แทนที่</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>ตัวหนา</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>ตัวเอียง</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>ขีดทับ</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>ย่อหน้า</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>หัวเรื่อง 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>หัวเรื่อง 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>หัวเรื่อง 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>หัวเรื่อง 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>หัวเรื่อง 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>หัวเรื่อง 6</translation>
    </message>
    <message>
        <source>Paragraph Indent</source>
        <translation>เยื้องย่อหน้า</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>อ้างอิง</translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation>รายการลำดับเลข</translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation>รายการสัญลักษณ์</translation>
    </message>
    <message>
        <source>Horizontal Rule</source>
        <translation>เส้นคั่นแนวนอน</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>โค้ดในบรรทัด</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ล้าง</translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation>ล้างรูปแบบ</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>แทรกตาราง</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>บล็อกโค้ด</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>ลิงก์</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>เอาลิงก์ออก</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>รูปภาพ</translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation>แทรกแถวด้านบน</translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation>แทรกแถวด้านล่าง</translation>
    </message>
    <message>
        <source>Insert Column to the Left</source>
        <translation>แทรกคอลัมน์ทางซ้าย</translation>
    </message>
    <message>
        <source>Insert Column to the Right</source>
        <translation>แทรกคอลัมน์ทางขวา</translation>
    </message>
    <message>
        <source>Move Current Row Up</source>
        <translation>ย้ายแถวปัจจุบันขึ้น</translation>
    </message>
    <message>
        <source>Move Current Row Down</source>
        <translation>ย้ายแถวปัจจุบันลง</translation>
    </message>
    <message>
        <source>Move Current Column Left</source>
        <translation>ย้ายคอลัมน์ปัจจุบันไปทางซ้าย</translation>
    </message>
    <message>
        <source>Move Current Column to the Right</source>
        <translation>ย้ายคอลัมน์ปัจจุบันไปทางขวา</translation>
    </message>
    <message>
        <source>Align Current Column to the Left</source>
        <translation>จัดคอลัมน์ปัจจุบันชิดซ้าย</translation>
    </message>
    <message>
        <source>Center Align the Current Column</source>
        <translation>จัดคอลัมน์ปัจจุบันกึ่งกลาง</translation>
    </message>
    <message>
        <source>Align the Current Column to the Right</source>
        <translation>จัดคอลัมน์ปัจจุบันชิดขวา</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>ลบแถวปัจจุบัน</translation>
    </message>
    <message>
        <source>Delete Current Column</source>
        <translation>ลบคอลัมน์ปัจจุบัน</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>ลบตาราง</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>ข้อมูลสำรอง</translation>
    </message>
    <message>
        <source>Restore Default Zoom</source>
        <translation>คืนค่าการซูมเริ่มต้น</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>ซูมออก</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>ซูมเข้า</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>บริจาค</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>ความคิดเห็น</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>เกี่ยวกับเรา</translation>
    </message>
    <message>
        <source>Download Portable Version</source>
        <translation>ดาวน์โหลดเวอร์ชันพกพา</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>ตรวจหาการอัปเดต</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>เว็บไซต์ทางการ</translation>
    </message>
    <message>
        <source>Image Hosting Service</source>
        <translation>บริการโฮสต์รูปภาพ</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>หัวเรื่อง</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <translation>เปิดล่าสุด</translation>
    </message>
    <message>
        <source>Find &amp; Replace</source>
        <translation>ค้นหาและแทนที่</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>ไม่มีชื่อ</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>ธีม</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>สว่าง</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>มืด</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>ฟ้าคราม</translation>
    </message>
    <message numerus="yes">
        <source>word</source>
        <translation>
            <numerusform>คำ</numerusform>
        </translation>
    </message>
    <message>
        <source>Source Code Editor</source>
        <translation>ตัวแก้ไขซอร์สโค้ด</translation>
    </message>
    <message>
        <source>Visual Editor</source>
        <translation>ตัวแก้ไขแบบภาพ</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>การนำทาง</translation>
    </message>
    <message>
        <source>Enter keywords to search...</source>
        <translation>ป้อนคำสำคัญเพื่อค้นหา...</translation>
    </message>
    <message>
        <source>Hide Left Sidebar</source>
        <translation>ซ่อนแถบด้านข้างซ้าย</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>แสดงแถบด้านข้างซ้าย</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>เลือกโฟลเดอร์</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ไฟล์</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>เบราว์เซอร์ไฟล์</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>ชุดสี</translation>
    </message>
    <message>
        <source>Zoom Ratio %1%</source>
        <translation>อัตราการซูม %1%</translation>
    </message>
    <message>
        <source>Paste operation</source>
        <translation>การวาง</translation>
    </message>
    <message>
        <source>The visual editor did not answer; the source text was kept</source>
        <translation>ตัวแก้ไขแบบภาพไม่ตอบสนอง จึงคงข้อความต้นฉบับไว้</translation>
    </message>
    <message>
        <source>Please click here...</source>
        <translation>โปรดคลิกที่นี่...</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>แจ้งเตือน</translation>
    </message>
    <message>
        <source>The current document has not been saved. Please save the file first before pasting images.</source>
        <translation>เอกสารปัจจุบันยังไม่ได้บันทึก โปรดบันทึกไฟล์ก่อนวางรูปภาพ</translation>
    </message>
    <message>
        <source>The current file has not been saved. Do you want to discard changes?</source>
        <translation>ไฟล์ปัจจุบันยังไม่ได้บันทึก ต้องการละทิ้งการเปลี่ยนแปลงหรือไม่</translation>
    </message>
    <message>
        <source>Cannot start a new window.</source>
        <translation>ไม่สามารถเปิดหน้าต่างใหม่</translation>
    </message>
    <message>
        <source>Open the Markdown file</source>
        <translation>เปิดไฟล์ Markdown</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>ไม่สามารถเปิดไฟล์ %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</source>
        <translation>ไฟล์ %1 ไม่ใช่ข้อความ UTF-8 จึงเปิดเป็นข้อความ ISO 8859-1 (Latin-1) ก่อนบันทึกระบบจะถามว่าแปลงเป็น UTF-8 ได้หรือไม่</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the editor, so nothing was saved. Please try again.</source>
        <translation>ไม่สามารถอ่านข้อความของเอกสารจากตัวแก้ไข จึงไม่ได้บันทึกสิ่งใด โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>Save Markdown File</source>
        <translation>บันทึกไฟล์ Markdown</translation>
    </message>
    <message>
        <source>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</source>
        <translation>ไฟล์นี้ไม่ใช่ข้อความ UTF-8 เมื่อเปิด การบันทึกจะเขียนเป็น UTF-8 ซึ่งจะเปลี่ยนไบต์ของอักขระที่ไม่ใช่ ASCII ต้องการบันทึกเป็น UTF-8 หรือไม่</translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation>ไม่สามารถบันทึกไฟล์ %1: %2</translation>
    </message>
    <message>
        <source>Saved Successfully</source>
        <translation>บันทึกสำเร็จ</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>เลือกไดเรกทอรี</translation>
    </message>
    <message>
        <source>![Image ALT](%1)</source>
        <translation>![คำอธิบายรูปภาพ](%1)</translation>
    </message>
    <message>
        <source>Update Prompt</source>
        <translation>แจ้งเตือนการอัปเดต</translation>
    </message>
    <message>
        <source>You are currently using the latest version. No update required.</source>
        <translation>คุณกำลังใช้เวอร์ชันล่าสุดอยู่แล้ว ไม่จำเป็นต้องอัปเดต</translation>
    </message>
    <message>
        <source>Upgrade Prompt</source>
        <translation>แจ้งเตือนการอัปเกรด</translation>
    </message>
    <message>
        <source>A new version has been detected</source>
        <translation>พบเวอร์ชันใหม่</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>สำรองข้อมูลไม่สำเร็จ: %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>สำรองข้อมูลสำเร็จ</translation>
    </message>
    <message>
        <source>Backup Deleted</source>
        <translation>ลบข้อมูลสำรองแล้ว</translation>
    </message>
    <message>
        <source>an untitled document</source>
        <translation>เอกสารที่ไม่มีชื่อ</translation>
    </message>
    <message>
        <source>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</source>
        <translation>Vellora ไม่ได้ปิดตามปกติ ต้องการกู้คืนการเปลี่ยนแปลงที่ยังไม่ได้บันทึกของ %1 ซึ่งสำรองไว้ที่ %2 หรือไม่</translation>
    </message>
    <message numerus="yes">
        <source>%n more backup(s) left the same way can be restored from Options &gt; Backup.</source>
        <translation>
            <numerusform>ข้อมูลสำรองอีก %n รายการที่เหลืออยู่ในลักษณะเดียวกัน สามารถกู้คืนได้จาก ตัวเลือก &gt; ข้อมูลสำรอง</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the backup of the document you are editing.</source>
        <translation>นี่คือข้อมูลสำรองของเอกสารที่คุณกำลังแก้ไข</translation>
    </message>
    <message>
        <source>%1 is not a Vellora backup.</source>
        <translation>%1 ไม่ใช่ข้อมูลสำรองของ Vellora</translation>
    </message>
    <message>
        <source>This backup belongs to a Vellora window that is still open.</source>
        <translation>ข้อมูลสำรองนี้เป็นของหน้าต่าง Vellora ที่ยังเปิดอยู่</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>แก้ไขสูตร</translation>
    </message>
    <message>
        <source>Export HTML File</source>
        <translation>ส่งออกไฟล์ HTML</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>ไฟล์ HTML (*.html)</translation>
    </message>
    <message>
        <source>Export Word File</source>
        <translation>ส่งออกไฟล์ Word</translation>
    </message>
    <message>
        <source>Word File (*.doc)</source>
        <translation>ไฟล์ Word (*.doc)</translation>
    </message>
    <message>
        <source>Export PDF File</source>
        <translation>ส่งออกไฟล์ PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>ไฟล์ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print Successful</source>
        <translation>พิมพ์สำเร็จ</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>พิมพ์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the visual editor. Please try again.</source>
        <translation>ไม่สามารถอ่านข้อความของเอกสารจากตัวแก้ไขแบบภาพ โปรดลองอีกครั้ง</translation>
    </message>
    <message>
        <source>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</source>
        <translation>ไฟล์ %1 ดูไม่เหมือนข้อความ: มีไบต์ NUL และไม่มีเครื่องหมายลำดับไบต์ UTF-16 หรือ UTF-32 จึงไม่ได้เปิดไฟล์ เพื่อไม่ให้การบันทึกทำลายไฟล์</translation>
    </message>
    <message>
        <source>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</source>
        <translation>ไฟล์ %1 มีอักขระ NUL (ไบต์ศูนย์) ที่ตัวแก้ไขเก็บไว้ไม่ได้ อักขระแต่ละตัวจะแสดงเป็นอักขระแทนที่ %2 (U+FFFD) และเมื่อบันทึกจะเขียนอักขระนั้นแทน</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>เพิ่ม</translation>
    </message>
    <message>
        <source>Set Up Table</source>
        <translation>ตั้งค่าตาราง</translation>
    </message>
    <message>
        <source>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</source>
        <translation>เวอร์ชัน %1 พร้อมใช้งานแล้ว
Vellora ชุดนี้ติดตั้งไว้ในระบบ: โปรดอัปเดตด้วยตัวจัดการแพ็กเกจหรือโปรแกรมติดตั้งที่คุณใช้ ต้องการเปิดหน้าดาวน์โหลดหรือไม่</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>ส่งออกเป็น Excel</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here. Saving replaces those changes with the text in this window. Save anyway?</source>
        <translation>ไฟล์ %1 ถูกโปรแกรมอื่นแก้ไขหลังจากเปิดหรือบันทึกที่นี่ การบันทึกจะแทนที่การแก้ไขเหล่านั้นด้วยข้อความในหน้าต่างนี้ ต้องการบันทึกต่อหรือไม่?</translation>
    </message>
    <message>
        <source>The visual editor stopped and was reloaded; your latest changes in it may be missing.</source>
        <translation>ตัวแก้ไขแบบภาพหยุดทำงานและถูกโหลดใหม่ การเปลี่ยนแปลงล่าสุดของคุณในตัวแก้ไขอาจหายไป</translation>
    </message>
</context>
<context>
    <name>PdfExportJob</name>
    <message>
        <source>The page could not be printed to PDF.</source>
        <translation>ไม่สามารถพิมพ์หน้าเป็น PDF</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>ข้อผิดพลาดที่ไม่รู้จัก</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>The image host list could not be written.</source>
        <translation>ไม่สามารถเขียนรายการโฮสต์รูปภาพ</translation>
    </message>
</context>
<context>
    <name>SetImageWindow</name>
    <message>
        <source>Set Image</source>
        <translation>ตั้งค่ารูปภาพ</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>เลือก</translation>
    </message>
    <message>
        <source>Link: (supports local paths or network URLs)</source>
        <translation>ลิงก์: (รองรับเส้นทางในเครื่องหรือ URL บนเครือข่าย)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>เลือกรูปภาพ</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</source>
        <translation>รูปภาพ (*.jpg *.jpeg *.bmp *.png *.gif);;ไฟล์ทั้งหมด (*.*)</translation>
    </message>
    <message>
        <source>Invalid Image Path</source>
        <translation>เส้นทางรูปภาพไม่ถูกต้อง</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Set Up Table</source>
        <translation>ตั้งค่าตาราง</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>แถว</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>คอลัมน์</translation>
    </message>
</context>
<context>
    <name>UniversalImageUploader</name>
    <message>
        <source>Failed to open file.</source>
        <translation>เปิดไฟล์ไม่สำเร็จ</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>ข้อผิดพลาดของเครือข่าย: %1</translation>
    </message>
    <message>
        <source>Response is not a valid JSON object.</source>
        <translation>การตอบกลับไม่ใช่ออบเจ็กต์ JSON ที่ถูกต้อง</translation>
    </message>
    <message>
        <source>Failed to parse image URL from JSON.</source>
        <translation>ไม่สามารถแยก URL ของรูปภาพจาก JSON</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No update site is configured for this copy of Vellora, so it cannot check for updates.</source>
        <translation>Vellora ชุดนี้ไม่ได้กำหนดไซต์อัปเดตไว้ จึงไม่สามารถตรวจหาการอัปเดตได้</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site %1 is not an https address.</source>
        <translation>ตรวจหาการอัปเดตไม่สำเร็จ: ไซต์อัปเดต %1 ไม่ใช่ที่อยู่ https</translation>
    </message>
    <message>
        <source>The update check could not be completed: %1</source>
        <translation>ตรวจหาการอัปเดตไม่สำเร็จ: %1</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site sent no version.</source>
        <translation>ตรวจหาการอัปเดตไม่สำเร็จ: ไซต์อัปเดตไม่ได้ส่งหมายเลขเวอร์ชันมา</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbookWriter</name>
    <message>
        <source>The workbook could not be created.</source>
        <translation>ไม่สามารถสร้างเวิร์กบุ๊ก</translation>
    </message>
    <message>
        <source>The workbook was saved already.</source>
        <translation>บันทึกเวิร์กบุ๊กไปแล้ว</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Us</source>
        <translation>เกี่ยวกับเรา</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>is an easily accessible Markdown editing tool. Users can use it to write documents and it also supports exporting to PDF and other features.</source>
        <translation>เป็นเครื่องมือแก้ไข Markdown ที่ใช้งานง่าย ผู้ใช้สามารถใช้เขียนเอกสาร และยังรองรับการส่งออกเป็น PDF และฟีเจอร์อื่น ๆ</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>เวอร์ชัน %1</translation>
    </message>
</context>
</TS>
