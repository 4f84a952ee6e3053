<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>AuthenticateDialog</name>
    <message>
        <location filename="../authenticatedialog.cpp" line="+13"/>
        <source>Dialog</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please provide the user name and password for the download location</source>
        <translation>من فضلك اكتب اسم المستخدم وكلمة السر بتوع مكان التنزيل</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User name:</source>
        <translation>اسم المستخدم:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>كلمة السر:</translation>
    </message>
</context>
<context>
    <name>Downloader</name>
    <message>
        <location filename="../downloader.cpp" line="+92"/>
        <source>Updater</source>
        <translation>المحدِّث</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Downloading updates</source>
        <translation>بيتم تنزيل التحديثات</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Time remaining: 0 minutes</source>
        <translation>الوقت الباقي: 0 دقيقة</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+55"/>
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downloading update package</source>
        <translation>بيتم تنزيل حزمة التحديث</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+48"/>
        <location line="+32"/>
        <source>Remaining time</source>
        <translation>الوقت الباقي</translation>
    </message>
    <message>
        <location line="-80"/>
        <location line="+48"/>
        <source>Unknown</source>
        <translation>مش معروف</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+20"/>
        <source>Downloading update</source>
        <translation>بيتم تنزيل التحديث</translation>
    </message>
    <message>
        <location line="+61"/>
        <location line="+9"/>
        <source>Close</source>
        <translation>قفل</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download complete!</source>
        <translation>التنزيل خلص!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The installer will open separately</source>
        <translation>برنامج التثبيت هيتفتح لوحده</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Click &quot;OK&quot; to update the installation package</source>
        <translation>دوس «حسنًا» علشان تحدّث حزمة التثبيت</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To install the update, you may need to exit the application. This is a mandatory update, and exiting now will close the application.</source>
        <translation>علشان تثبّت التحديث ممكن تحتاج تقفل البرنامج. ده تحديث إجباري، ولو خرجت دلوقتي البرنامج هيتقفل.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may need to quit the application to install the update.</source>
        <translation>ممكن تحتاج تقفل البرنامج علشان تثبّت التحديث.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Click the &quot;Open&quot; button to apply the update.</source>
        <translation>دوس على زرار «فتح» علشان تطبّق التحديث.</translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+43"/>
        <location line="+9"/>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Unable to find the update package!</source>
        <translation>مش لاقيين حزمة التحديث!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The update package could not be verified.</source>
        <translation>ماقدرناش نتأكد من حزمة التحديث.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Update program</source>
        <translation>برنامج التحديث</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Are you sure you want to cancel the download? This is a mandatory update, and exiting now will close the application.</source>
        <translation>متأكد إنك عايز تلغي التنزيل؟ ده تحديث إجباري، ولو خرجت دلوقتي البرنامج هيتقفل.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to cancel the download?</source>
        <translation>متأكد إنك عايز تلغي التنزيل؟</translation>
    </message>
    <message>
        <location filename="../downloadtexts.cpp" line="+30"/>
        <source>%1 bytes</source>
        <translation>%1 بايت</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 KB</source>
        <translation>%1 ك.بايت</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 MB</source>
        <translation>%1 م.بايت</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>About 1 hour</source>
        <translation>حوالي ساعة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>About %1 hours</source>
        <translation>حوالي %1 ساعة</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 minute</source>
        <translation>دقيقة واحدة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 minute</source>
        <translation>%1 دقيقة</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 second</source>
        <translation>ثانية واحدة</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 second</source>
        <translation>%1 ثانية</translation>
    </message>
</context>
<context>
    <name>Renlift</name>
    <message>
        <location filename="../installedcopy.cpp" line="+16"/>
        <source>This copy of %1 is installed on the system: it is updated by the package manager or the installer you used, not by Renlift.</source>
        <translation>النسخة دي من %1 متثبّتة على النظام: اللي بيحدّثها هو مدير الحزم أو المثبّت اللي إنت استخدمته، مش Renlift.</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <location filename="../updater.cpp" line="+94"/>
        <source>The update address %1 is not an https address, so its answer could not be trusted.</source>
        <translation>عنوان التحديث %1 مش عنوان https، علشان كده ماقدرناش نثق في الرد بتاعه.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The update description could not be fetched: %1</source>
        <translation>ماقدرناش نجيب وصف التحديث: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The update description is not valid.</source>
        <translation>وصف التحديث مش صالح.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The update description names no version for this system.</source>
        <translation>وصف التحديث مافيهوش أي إصدار للنظام ده.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The update check could not be completed</source>
        <translation>ماقدرناش نكمّل البحث عن التحديثات</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Would you like to download the update now?&lt;br /&gt;This is a mandatory update, exiting now will close the application.</source>
        <translation>عايز تنزّل التحديث دلوقتي؟&lt;br /&gt;ده تحديث إجباري، ولو خرجت دلوقتي البرنامج هيتقفل.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Would you like to download the update now?</source>
        <translation>عايز تنزّل التحديث دلوقتي؟</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update Log:</source>
        <translation>سجل التغييرات:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version %1 of %2 has been released!</source>
        <translation>الإصدار %1 من %2 نزل!</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Congratulations! You are running the latest version of %1</source>
        <translation>مبروك! إنت بتستخدم أحدث إصدار من %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No updates are available for the moment</source>
        <translation>مفيش تحديثات متاحة دلوقتي</translation>
    </message>
</context>
</TS>
