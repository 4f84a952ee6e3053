<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>AuthenticateDialog</name>
    <message>
        <location filename="../authenticatedialog.cpp" line="+13"/>
        <source>Dialog</source>
        <translation>احراز هویت</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please provide the user name and password for the download location</source>
        <translation>لطفاً نام کاربری و گذرواژهٔ محل بارگیری را وارد کنید</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User name:</source>
        <translation>نام کاربری:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>گذرواژه:</translation>
    </message>
</context>
<context>
    <name>Downloader</name>
    <message>
        <location filename="../downloader.cpp" line="+92"/>
        <source>Updater</source>
        <translation>به‌روزرسان</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Downloading updates</source>
        <translation>در حال بارگیری به‌روزرسانی‌ها</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Time remaining: 0 minutes</source>
        <translation>زمان باقی‌مانده: ۰ دقیقه</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Open</source>
        <translation>باز کردن</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+55"/>
        <source>Stop</source>
        <translation>توقف</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downloading update package</source>
        <translation>در حال بارگیری بستهٔ به‌روزرسانی</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+48"/>
        <location line="+32"/>
        <source>Remaining time</source>
        <translation>زمان باقی‌مانده</translation>
    </message>
    <message>
        <location line="-80"/>
        <location line="+48"/>
        <source>Unknown</source>
        <translation>نامشخص</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+20"/>
        <source>Downloading update</source>
        <translation>در حال بارگیری به‌روزرسانی</translation>
    </message>
    <message>
        <location line="+61"/>
        <location line="+9"/>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download complete!</source>
        <translation>بارگیری کامل شد!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The installer will open separately</source>
        <translation>برنامهٔ نصب جداگانه باز می‌شود</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Click &quot;OK&quot; to update the installation package</source>
        <translation>برای به‌روزرسانی بستهٔ نصب روی «تأیید» کلیک کنید</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To install the update, you may need to exit the application. This is a mandatory update, and exiting now will close the application.</source>
        <translation>برای نصب به‌روزرسانی ممکن است لازم باشد از برنامه خارج شوید. این به‌روزرسانی اجباری است و خروج در این لحظه برنامه را می‌بندد.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may need to quit the application to install the update.</source>
        <translation>برای نصب به‌روزرسانی ممکن است لازم باشد از برنامه خارج شوید.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Click the &quot;Open&quot; button to apply the update.</source>
        <translation>برای اعمال به‌روزرسانی روی دکمهٔ «باز کردن» کلیک کنید.</translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+43"/>
        <location line="+9"/>
        <source>Error</source>
        <translation>خطا</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Unable to find the update package!</source>
        <translation>بستهٔ به‌روزرسانی پیدا نشد!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The update package could not be verified.</source>
        <translation>بستهٔ به‌روزرسانی تأیید نشد.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Update program</source>
        <translation>برنامهٔ به‌روزرسانی</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Are you sure you want to cancel the download? This is a mandatory update, and exiting now will close the application.</source>
        <translation>آیا مطمئنید که می‌خواهید بارگیری را لغو کنید؟ این به‌روزرسانی اجباری است و خروج در این لحظه برنامه را می‌بندد.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to cancel the download?</source>
        <translation>آیا مطمئنید که می‌خواهید بارگیری را لغو کنید؟</translation>
    </message>
    <message>
        <location filename="../downloadtexts.cpp" line="+30"/>
        <source>%1 bytes</source>
        <translation>%1 بایت</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 KB</source>
        <translation>%1 کیلوبایت</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 MB</source>
        <translation>%1 مگابایت</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>About 1 hour</source>
        <translation>حدود ۱ ساعت</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>About %1 hours</source>
        <translation>حدود %1 ساعت</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 minute</source>
        <translation>۱ دقیقه</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 minute</source>
        <translation>%1 دقیقه</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 second</source>
        <translation>۱ ثانیه</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 second</source>
        <translation>%1 ثانیه</translation>
    </message>
</context>
<context>
    <name>Renlift</name>
    <message>
        <location filename="../installedcopy.cpp" line="+16"/>
        <source>This copy of %1 is installed on the system: it is updated by the package manager or the installer you used, not by Renlift.</source>
        <translation>این نسخه از %1 روی سیستم نصب شده است: آن را مدیر بسته یا برنامهٔ نصبی که به کار برده‌اید به‌روز می‌کند، نه Renlift.</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <location filename="../updater.cpp" line="+94"/>
        <source>The update address %1 is not an https address, so its answer could not be trusted.</source>
        <translation>نشانی به‌روزرسانی %1 یک نشانی https نیست، بنابراین نمی‌شد به پاسخ آن اعتماد کرد.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The update description could not be fetched: %1</source>
        <translation>شرح به‌روزرسانی دریافت نشد: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The update description is not valid.</source>
        <translation>شرح به‌روزرسانی معتبر نیست.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The update description names no version for this system.</source>
        <translation>شرح به‌روزرسانی هیچ نسخه‌ای برای این سیستم نام نمی‌برد.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The update check could not be completed</source>
        <translation>بررسی به‌روزرسانی کامل نشد</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Would you like to download the update now?&lt;br /&gt;This is a mandatory update, exiting now will close the application.</source>
        <translation>آیا می‌خواهید اکنون به‌روزرسانی را بارگیری کنید؟&lt;br /&gt;این به‌روزرسانی اجباری است و خروج در این لحظه برنامه را می‌بندد.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Would you like to download the update now?</source>
        <translation>آیا می‌خواهید اکنون به‌روزرسانی را بارگیری کنید؟</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update Log:</source>
        <translation>گزارش تغییرات:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version %1 of %2 has been released!</source>
        <translation>نسخهٔ %1 از %2 منتشر شد!</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Congratulations! You are running the latest version of %1</source>
        <translation>تبریک! شما از جدیدترین نسخهٔ %1 استفاده می‌کنید</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No updates are available for the moment</source>
        <translation>در حال حاضر به‌روزرسانی‌ای موجود نیست</translation>
    </message>
</context>
</TS>
