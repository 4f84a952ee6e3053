<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv">
<context>
    <name>AuthenticateDialog</name>
    <message>
        <location filename="../authenticatedialog.cpp" line="+13"/>
        <source>Dialog</source>
        <translation>Autentifikācija</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please provide the user name and password for the download location</source>
        <translation>Ievadiet lietotājvārdu un paroli lejupielādes vietai</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User name:</source>
        <translation>Lietotājvārds:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>Parole:</translation>
    </message>
</context>
<context>
    <name>Downloader</name>
    <message>
        <location filename="../downloader.cpp" line="+92"/>
        <source>Updater</source>
        <translation>Atjauninātājs</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Downloading updates</source>
        <translation>Lejupielādē atjauninājumus</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Time remaining: 0 minutes</source>
        <translation>Atlikušais laiks: 0 min</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Open</source>
        <translation>Atvērt</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+55"/>
        <source>Stop</source>
        <translation>Apturēt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downloading update package</source>
        <translation>Lejupielādē atjauninājuma pakotni</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+48"/>
        <location line="+32"/>
        <source>Remaining time</source>
        <translation>Atlikušais laiks</translation>
    </message>
    <message>
        <location line="-80"/>
        <location line="+48"/>
        <source>Unknown</source>
        <translation>Nezināms</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+20"/>
        <source>Downloading update</source>
        <translation>Lejupielādē atjauninājumu</translation>
    </message>
    <message>
        <location line="+61"/>
        <location line="+9"/>
        <source>Close</source>
        <translation>Aizvērt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download complete!</source>
        <translation>Lejupielāde pabeigta!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The installer will open separately</source>
        <translation>Instalētājs tiks atvērts atsevišķi</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Click &quot;OK&quot; to update the installation package</source>
        <translation>Noklikšķiniet uz “Labi”, lai atjauninātu instalācijas pakotni</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To install the update, you may need to exit the application. This is a mandatory update, and exiting now will close the application.</source>
        <translation>Lai instalētu atjauninājumu, iespējams, būs jāiziet no lietotnes. Šis ir obligāts atjauninājums, un, izejot tagad, lietotne tiks aizvērta.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may need to quit the application to install the update.</source>
        <translation>Lai instalētu atjauninājumu, iespējams, būs jāiziet no lietotnes.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Click the &quot;Open&quot; button to apply the update.</source>
        <translation>Noklikšķiniet uz pogas “Atvērt”, lai lietotu atjauninājumu.</translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+43"/>
        <location line="+9"/>
        <source>Error</source>
        <translation>Kļūda</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Unable to find the update package!</source>
        <translation>Atjauninājuma pakotne nav atrasta!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The update package could not be verified.</source>
        <translation>Atjauninājuma pakotni nevarēja pārbaudīt.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Update program</source>
        <translation>Atjaunināšanas programma</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Are you sure you want to cancel the download? This is a mandatory update, and exiting now will close the application.</source>
        <translation>Vai tiešām atcelt lejupielādi? Šis ir obligāts atjauninājums, un, izejot tagad, lietotne tiks aizvērta.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to cancel the download?</source>
        <translation>Vai tiešām atcelt lejupielādi?</translation>
    </message>
    <message>
        <location filename="../downloadtexts.cpp" line="+30"/>
        <source>%1 bytes</source>
        <translation>%1 baiti</translation>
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
        <translation>Apmēram 1 stunda</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>About %1 hours</source>
        <translation>Apmēram %1 h</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 minute</source>
        <translation>1 minūte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 minute</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 second</source>
        <translation>1 sekunde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 second</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>Renlift</name>
    <message>
        <location filename="../installedcopy.cpp" line="+16"/>
        <source>This copy of %1 is installed on the system: it is updated by the package manager or the installer you used, not by Renlift.</source>
        <translation>Šī %1 kopija ir instalēta sistēmā: to atjaunina jūsu izmantotais pakotņu pārvaldnieks vai instalētājs, nevis Renlift.</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <location filename="../updater.cpp" line="+94"/>
        <source>The update address %1 is not an https address, so its answer could not be trusted.</source>
        <translation>Atjauninājumu adrese %1 nav https adrese, tāpēc tās atbildei nevarēja uzticēties.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The update description could not be fetched: %1</source>
        <translation>Atjauninājuma aprakstu nevarēja ielādēt: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The update description is not valid.</source>
        <translation>Atjauninājuma apraksts nav derīgs.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The update description names no version for this system.</source>
        <translation>Atjauninājuma aprakstā nav norādīta neviena versija šai sistēmai.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The update check could not be completed</source>
        <translation>Atjauninājumu pārbaudi nevarēja pabeigt</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Would you like to download the update now?&lt;br /&gt;This is a mandatory update, exiting now will close the application.</source>
        <translation>Vai lejupielādēt atjauninājumu tagad?&lt;br /&gt;Šis ir obligāts atjauninājums, un, izejot tagad, lietotne tiks aizvērta.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Would you like to download the update now?</source>
        <translation>Vai lejupielādēt atjauninājumu tagad?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update Log:</source>
        <translation>Izmaiņu žurnāls:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version %1 of %2 has been released!</source>
        <translation>Izlaista %2 versija %1!</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Congratulations! You are running the latest version of %1</source>
        <translation>Apsveicam! Jūs izmantojat jaunāko %1 versiju</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No updates are available for the moment</source>
        <translation>Pašlaik atjauninājumu nav</translation>
    </message>
</context>
</TS>
