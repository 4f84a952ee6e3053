<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur">
<context>
    <name>AuthenticateDialog</name>
    <message>
        <location filename="../authenticatedialog.cpp" line="+13"/>
        <source>Dialog</source>
        <translation>تصدیق</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please provide the user name and password for the download location</source>
        <translation>براہ کرم ڈاؤن لوڈ کے مقام کے لیے صارف نام اور پاس ورڈ درج کریں</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User name:</source>
        <translation>صارف نام:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>پاس ورڈ:</translation>
    </message>
</context>
<context>
    <name>Downloader</name>
    <message>
        <location filename="../downloader.cpp" line="+92"/>
        <source>Updater</source>
        <translation>اپ ڈیٹر</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Downloading updates</source>
        <translation>اپ ڈیٹس ڈاؤن لوڈ ہو رہی ہیں</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Time remaining: 0 minutes</source>
        <translation>باقی وقت: 0 منٹ</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Open</source>
        <translation>کھولیں</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+55"/>
        <source>Stop</source>
        <translation>روکیں</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downloading update package</source>
        <translation>اپ ڈیٹ پیکیج ڈاؤن لوڈ ہو رہا ہے</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+48"/>
        <location line="+32"/>
        <source>Remaining time</source>
        <translation>باقی وقت</translation>
    </message>
    <message>
        <location line="-80"/>
        <location line="+48"/>
        <source>Unknown</source>
        <translation>نامعلوم</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+20"/>
        <source>Downloading update</source>
        <translation>اپ ڈیٹ ڈاؤن لوڈ ہو رہی ہے</translation>
    </message>
    <message>
        <location line="+61"/>
        <location line="+9"/>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download complete!</source>
        <translation>ڈاؤن لوڈ مکمل ہو گیا!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The installer will open separately</source>
        <translation>انسٹالر الگ سے کھلے گا</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Click &quot;OK&quot; to update the installation package</source>
        <translation>انسٹالیشن پیکیج کو اپ ڈیٹ کرنے کے لیے ”OK“ پر کلک کریں</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To install the update, you may need to exit the application. This is a mandatory update, and exiting now will close the application.</source>
        <translation>اپ ڈیٹ انسٹال کرنے کے لیے آپ کو ایپلیکیشن بند کرنی پڑ سکتی ہے۔ یہ لازمی اپ ڈیٹ ہے، اور ابھی باہر نکلنے سے ایپلیکیشن بند ہو جائے گی۔</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may need to quit the application to install the update.</source>
        <translation>اپ ڈیٹ انسٹال کرنے کے لیے آپ کو ایپلیکیشن بند کرنی پڑ سکتی ہے۔</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Click the &quot;Open&quot; button to apply the update.</source>
        <translation>اپ ڈیٹ لاگو کرنے کے لیے ”کھولیں“ بٹن پر کلک کریں۔</translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+43"/>
        <location line="+9"/>
        <source>Error</source>
        <translation>خرابی</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Unable to find the update package!</source>
        <translation>اپ ڈیٹ پیکیج نہیں ملا!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The update package could not be verified.</source>
        <translation>اپ ڈیٹ پیکیج کی تصدیق نہیں ہو سکی۔</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Update program</source>
        <translation>اپ ڈیٹ پروگرام</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Are you sure you want to cancel the download? This is a mandatory update, and exiting now will close the application.</source>
        <translation>کیا آپ واقعی ڈاؤن لوڈ منسوخ کرنا چاہتے ہیں؟ یہ لازمی اپ ڈیٹ ہے، اور ابھی باہر نکلنے سے ایپلیکیشن بند ہو جائے گی۔</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to cancel the download?</source>
        <translation>کیا آپ واقعی ڈاؤن لوڈ منسوخ کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <location filename="../downloadtexts.cpp" line="+30"/>
        <source>%1 bytes</source>
        <translation>%1 بائٹس</translation>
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
        <translation>تقریباً 1 گھنٹہ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>About %1 hours</source>
        <translation>تقریباً %1 گھنٹے</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 minute</source>
        <translation>1 منٹ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 minute</source>
        <translation>%1 منٹ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 second</source>
        <translation>1 سیکنڈ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 second</source>
        <translation>%1 سیکنڈ</translation>
    </message>
</context>
<context>
    <name>Renlift</name>
    <message>
        <location filename="../installedcopy.cpp" line="+16"/>
        <source>This copy of %1 is installed on the system: it is updated by the package manager or the installer you used, not by Renlift.</source>
        <translation>%1 کی یہ کاپی سسٹم پر انسٹال ہے: اسے Renlift نہیں بلکہ وہ پیکیج مینیجر یا انسٹالر اپ ڈیٹ کرتا ہے جو آپ نے استعمال کیا تھا۔</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <location filename="../updater.cpp" line="+94"/>
        <source>The update address %1 is not an https address, so its answer could not be trusted.</source>
        <translation>اپ ڈیٹ کا پتہ %1 https پتہ نہیں ہے، اس لیے اس کے جواب پر بھروسا نہیں کیا جا سکا۔</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The update description could not be fetched: %1</source>
        <translation>اپ ڈیٹ کی تفصیل حاصل نہیں ہو سکی: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The update description is not valid.</source>
        <translation>اپ ڈیٹ کی تفصیل درست نہیں ہے۔</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The update description names no version for this system.</source>
        <translation>اپ ڈیٹ کی تفصیل میں اس سسٹم کے لیے کوئی ورژن درج نہیں ہے۔</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The update check could not be completed</source>
        <translation>اپ ڈیٹ کی جانچ مکمل نہیں ہو سکی</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Would you like to download the update now?&lt;br /&gt;This is a mandatory update, exiting now will close the application.</source>
        <translation>کیا آپ ابھی اپ ڈیٹ ڈاؤن لوڈ کرنا چاہتے ہیں؟&lt;br /&gt;یہ لازمی اپ ڈیٹ ہے، اور ابھی باہر نکلنے سے ایپلیکیشن بند ہو جائے گی۔</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Would you like to download the update now?</source>
        <translation>کیا آپ ابھی اپ ڈیٹ ڈاؤن لوڈ کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update Log:</source>
        <translation>تبدیلیوں کی فہرست:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version %1 of %2 has been released!</source>
        <translation>%2 کا ورژن %1 جاری ہو گیا ہے!</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Congratulations! You are running the latest version of %1</source>
        <translation>مبارک ہو! آپ %1 کا تازہ ترین ورژن استعمال کر رہے ہیں</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No updates are available for the moment</source>
        <translation>فی الحال کوئی اپ ڈیٹ دستیاب نہیں</translation>
    </message>
</context>
</TS>
