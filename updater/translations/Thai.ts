<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name>AuthenticateDialog</name>
    <message>
        <location filename="../authenticatedialog.cpp" line="+13"/>
        <source>Dialog</source>
        <translation>การยืนยันตัวตน</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please provide the user name and password for the download location</source>
        <translation>โปรดระบุชื่อผู้ใช้และรหัสผ่านสำหรับตำแหน่งดาวน์โหลด</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User name:</source>
        <translation>ชื่อผู้ใช้:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>รหัสผ่าน:</translation>
    </message>
</context>
<context>
    <name>Downloader</name>
    <message>
        <location filename="../downloader.cpp" line="+92"/>
        <source>Updater</source>
        <translation>ตัวอัปเดต</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Downloading updates</source>
        <translation>กำลังดาวน์โหลดการอัปเดต</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Time remaining: 0 minutes</source>
        <translation>เวลาที่เหลือ: 0 นาที</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Open</source>
        <translation>เปิด</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+55"/>
        <source>Stop</source>
        <translation>หยุด</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downloading update package</source>
        <translation>กำลังดาวน์โหลดแพ็กเกจอัปเดต</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+48"/>
        <location line="+32"/>
        <source>Remaining time</source>
        <translation>เวลาที่เหลือ</translation>
    </message>
    <message>
        <location line="-80"/>
        <location line="+48"/>
        <source>Unknown</source>
        <translation>ไม่ทราบ</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+20"/>
        <source>Downloading update</source>
        <translation>กำลังดาวน์โหลดการอัปเดต</translation>
    </message>
    <message>
        <location line="+61"/>
        <location line="+9"/>
        <source>Close</source>
        <translation>ปิด</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download complete!</source>
        <translation>ดาวน์โหลดเสร็จสมบูรณ์!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The installer will open separately</source>
        <translation>ตัวติดตั้งจะเปิดแยกต่างหาก</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Click &quot;OK&quot; to update the installation package</source>
        <translation>คลิก &quot;OK&quot; เพื่ออัปเดตแพ็กเกจการติดตั้ง</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To install the update, you may need to exit the application. This is a mandatory update, and exiting now will close the application.</source>
        <translation>ในการติดตั้งการอัปเดต คุณอาจต้องออกจากแอปพลิเคชัน นี่เป็นการอัปเดตที่จำเป็น การออกตอนนี้จะปิดแอปพลิเคชัน</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may need to quit the application to install the update.</source>
        <translation>คุณอาจต้องออกจากแอปพลิเคชันเพื่อติดตั้งการอัปเดต</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Click the &quot;Open&quot; button to apply the update.</source>
        <translation>คลิกปุ่ม &quot;เปิด&quot; เพื่อใช้การอัปเดต</translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+43"/>
        <location line="+9"/>
        <source>Error</source>
        <translation>ข้อผิดพลาด</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Unable to find the update package!</source>
        <translation>ไม่พบแพ็กเกจอัปเดต!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The update package could not be verified.</source>
        <translation>ไม่สามารถตรวจสอบแพ็กเกจอัปเดตได้</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Update program</source>
        <translation>โปรแกรมอัปเดต</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Are you sure you want to cancel the download? This is a mandatory update, and exiting now will close the application.</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการยกเลิกการดาวน์โหลด? นี่เป็นการอัปเดตที่จำเป็น การออกตอนนี้จะปิดแอปพลิเคชัน</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to cancel the download?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการยกเลิกการดาวน์โหลด?</translation>
    </message>
    <message>
        <location filename="../downloadtexts.cpp" line="+30"/>
        <source>%1 bytes</source>
        <translation>%1 ไบต์</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>About 1 hour</source>
        <translation>ประมาณ 1 ชั่วโมง</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>About %1 hours</source>
        <translation>ประมาณ %1 ชั่วโมง</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 minute</source>
        <translation>1 นาที</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 minute</source>
        <translation>%1 นาที</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 second</source>
        <translation>1 วินาที</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 second</source>
        <translation>%1 วินาที</translation>
    </message>
</context>
<context>
    <name>Renlift</name>
    <message>
        <location filename="../installedcopy.cpp" line="+16"/>
        <source>This copy of %1 is installed on the system: it is updated by the package manager or the installer you used, not by Renlift.</source>
        <translation>สำเนา %1 นี้ติดตั้งอยู่ในระบบ: ตัวจัดการแพ็กเกจหรือตัวติดตั้งที่คุณใช้เป็นผู้อัปเดต ไม่ใช่ Renlift</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <location filename="../updater.cpp" line="+94"/>
        <source>The update address %1 is not an https address, so its answer could not be trusted.</source>
        <translation>ที่อยู่อัปเดต %1 ไม่ใช่ที่อยู่ https จึงไม่สามารถเชื่อถือการตอบกลับได้</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The update description could not be fetched: %1</source>
        <translation>ไม่สามารถดึงคำอธิบายการอัปเดตได้: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The update description is not valid.</source>
        <translation>คำอธิบายการอัปเดตไม่ถูกต้อง</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The update description names no version for this system.</source>
        <translation>คำอธิบายการอัปเดตไม่ได้ระบุเวอร์ชันสำหรับระบบนี้</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The update check could not be completed</source>
        <translation>ไม่สามารถตรวจหาการอัปเดตให้เสร็จสมบูรณ์ได้</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Would you like to download the update now?&lt;br /&gt;This is a mandatory update, exiting now will close the application.</source>
        <translation>คุณต้องการดาวน์โหลดการอัปเดตตอนนี้หรือไม่?&lt;br /&gt;นี่เป็นการอัปเดตที่จำเป็น การออกตอนนี้จะปิดแอปพลิเคชัน</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Would you like to download the update now?</source>
        <translation>คุณต้องการดาวน์โหลดการอัปเดตตอนนี้หรือไม่?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update Log:</source>
        <translation>บันทึกการเปลี่ยนแปลง:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version %1 of %2 has been released!</source>
        <translation>%2 เวอร์ชัน %1 ออกแล้ว!</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Congratulations! You are running the latest version of %1</source>
        <translation>ยินดีด้วย! คุณกำลังใช้ %1 เวอร์ชันล่าสุด</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No updates are available for the moment</source>
        <translation>ยังไม่มีการอัปเดตในขณะนี้</translation>
    </message>
</context>
</TS>
