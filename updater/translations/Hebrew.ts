<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>AuthenticateDialog</name>
    <message>
        <location filename="../authenticatedialog.cpp" line="+13"/>
        <source>Dialog</source>
        <translation>אימות</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please provide the user name and password for the download location</source>
        <translation>נא לספק את שם המשתמש והסיסמה עבור מיקום ההורדה</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User name:</source>
        <translation>שם משתמש:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>סיסמה:</translation>
    </message>
</context>
<context>
    <name>Downloader</name>
    <message>
        <location filename="../downloader.cpp" line="+92"/>
        <source>Updater</source>
        <translation>מעדכן</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Downloading updates</source>
        <translation>מוריד עדכונים</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Time remaining: 0 minutes</source>
        <translation>זמן שנותר: 0 דקות</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Open</source>
        <translation>פתיחה</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+55"/>
        <source>Stop</source>
        <translation>עצירה</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downloading update package</source>
        <translation>מוריד את חבילת העדכון</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+48"/>
        <location line="+32"/>
        <source>Remaining time</source>
        <translation>זמן שנותר</translation>
    </message>
    <message>
        <location line="-80"/>
        <location line="+48"/>
        <source>Unknown</source>
        <translation>לא ידוע</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+20"/>
        <source>Downloading update</source>
        <translation>מוריד את העדכון</translation>
    </message>
    <message>
        <location line="+61"/>
        <location line="+9"/>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download complete!</source>
        <translation>ההורדה הושלמה!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The installer will open separately</source>
        <translation>תוכנית ההתקנה תיפתח בנפרד</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Click &quot;OK&quot; to update the installation package</source>
        <translation>יש ללחוץ על „אישור” כדי לעדכן את חבילת ההתקנה</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To install the update, you may need to exit the application. This is a mandatory update, and exiting now will close the application.</source>
        <translation>כדי להתקין את העדכון ייתכן שיהיה צורך לצאת מהיישום. זהו עדכון חובה, ויציאה כעת תסגור את היישום.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may need to quit the application to install the update.</source>
        <translation>ייתכן שיהיה צורך לצאת מהיישום כדי להתקין את העדכון.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Click the &quot;Open&quot; button to apply the update.</source>
        <translation>יש ללחוץ על הכפתור „פתיחה” כדי להחיל את העדכון.</translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+43"/>
        <location line="+9"/>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Unable to find the update package!</source>
        <translation>חבילת העדכון לא נמצאה!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The update package could not be verified.</source>
        <translation>לא ניתן היה לאמת את חבילת העדכון.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Update program</source>
        <translation>תוכנית העדכון</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Are you sure you want to cancel the download? This is a mandatory update, and exiting now will close the application.</source>
        <translation>לבטל את ההורדה? זהו עדכון חובה, ויציאה כעת תסגור את היישום.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to cancel the download?</source>
        <translation>לבטל את ההורדה?</translation>
    </message>
    <message>
        <location filename="../downloadtexts.cpp" line="+30"/>
        <source>%1 bytes</source>
        <translation>%1 בתים</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 KB</source>
        <translation>%1 ק״ב</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 MB</source>
        <translation>%1 מ״ב</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>About 1 hour</source>
        <translation>כשעה</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>About %1 hours</source>
        <translation>כ־%1 שעות</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 minute</source>
        <translation>דקה אחת</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 minute</source>
        <translation>%1 דקות</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 second</source>
        <translation>שנייה אחת</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 second</source>
        <translation>%1 שניות</translation>
    </message>
</context>
<context>
    <name>Renlift</name>
    <message>
        <location filename="../installedcopy.cpp" line="+16"/>
        <source>This copy of %1 is installed on the system: it is updated by the package manager or the installer you used, not by Renlift.</source>
        <translation>עותק זה של %1 מותקן במערכת: הוא מתעדכן דרך מנהל החבילות או תוכנית ההתקנה שבהם השתמשת, ולא דרך Renlift.</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <location filename="../updater.cpp" line="+94"/>
        <source>The update address %1 is not an https address, so its answer could not be trusted.</source>
        <translation>כתובת העדכון %1 אינה כתובת https, ולכן לא ניתן היה לסמוך על התשובה ממנה.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The update description could not be fetched: %1</source>
        <translation>לא ניתן היה להביא את תיאור העדכון: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The update description is not valid.</source>
        <translation>תיאור העדכון אינו תקין.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The update description names no version for this system.</source>
        <translation>תיאור העדכון אינו מציין גרסה למערכת זו.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The update check could not be completed</source>
        <translation>לא ניתן היה להשלים את הבדיקה לעדכונים</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Would you like to download the update now?&lt;br /&gt;This is a mandatory update, exiting now will close the application.</source>
        <translation>להוריד את העדכון כעת?&lt;br /&gt;זהו עדכון חובה, ויציאה כעת תסגור את היישום.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Would you like to download the update now?</source>
        <translation>להוריד את העדכון כעת?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update Log:</source>
        <translation>יומן שינויים:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version %1 of %2 has been released!</source>
        <translation>גרסה %1 של %2 יצאה!</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Congratulations! You are running the latest version of %1</source>
        <translation>ברכות! הגרסה העדכנית ביותר של %1 כבר מותקנת אצלך</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No updates are available for the moment</source>
        <translation>אין עדכונים זמינים כרגע</translation>
    </message>
</context>
</TS>
