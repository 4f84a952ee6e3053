<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lb">
<context>
    <name>AuthenticateDialog</name>
    <message>
        <location filename="../authenticatedialog.cpp" line="+13"/>
        <source>Dialog</source>
        <translation>Umeldung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please provide the user name and password for the download location</source>
        <translation>Gitt w.e.g. de Benotzernumm an d’Passwuert fir d’Downloadplaz un</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User name:</source>
        <translation>Benotzernumm:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>Passwuert:</translation>
    </message>
</context>
<context>
    <name>Downloader</name>
    <message>
        <location filename="../downloader.cpp" line="+92"/>
        <source>Updater</source>
        <translation>Aktualiséierung</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Downloading updates</source>
        <translation>Aktualiséierunge ginn erofgelueden</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Time remaining: 0 minutes</source>
        <translation>Verbleiwend Zäit: 0 Minutten</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Open</source>
        <translation>Opmaachen</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+55"/>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downloading update package</source>
        <translation>Aktualiséierungspak gëtt erofgelueden</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+48"/>
        <location line="+32"/>
        <source>Remaining time</source>
        <translation>Verbleiwend Zäit</translation>
    </message>
    <message>
        <location line="-80"/>
        <location line="+48"/>
        <source>Unknown</source>
        <translation>Onbekannt</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+20"/>
        <source>Downloading update</source>
        <translation>Aktualiséierung gëtt erofgelueden</translation>
    </message>
    <message>
        <location line="+61"/>
        <location line="+9"/>
        <source>Close</source>
        <translation>Zoumaachen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download complete!</source>
        <translation>Download fäerdeg!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The installer will open separately</source>
        <translation>Den Installatiounsprogramm gëtt separat opgemaach</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Click &quot;OK&quot; to update the installation package</source>
        <translation>Klickt op „OK“ fir den Installatiounspak ze aktualiséieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To install the update, you may need to exit the application. This is a mandatory update, and exiting now will close the application.</source>
        <translation>Fir d’Aktualiséierung z’installéieren, musst Dir d’Applikatioun eventuell zoumaachen. Dëst ass eng obligatoresch Aktualiséierung; wann Dir elo ophält, gëtt d’Applikatioun zougemaach.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may need to quit the application to install the update.</source>
        <translation>Dir musst d’Applikatioun eventuell zoumaachen, fir d’Aktualiséierung z’installéieren.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Click the &quot;Open&quot; button to apply the update.</source>
        <translation>Klickt op de Knäppchen „Opmaachen“, fir d’Aktualiséierung unzewenden.</translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+43"/>
        <location line="+9"/>
        <source>Error</source>
        <translation>Feeler</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Unable to find the update package!</source>
        <translation>Den Aktualiséierungspak gouf net fonnt!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The update package could not be verified.</source>
        <translation>Den Aktualiséierungspak konnt net iwwerpréift ginn.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Update program</source>
        <translation>Aktualiséierungsprogramm</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Are you sure you want to cancel the download? This is a mandatory update, and exiting now will close the application.</source>
        <translation>Wëllt Dir den Download wierklech ofbriechen? Dëst ass eng obligatoresch Aktualiséierung; wann Dir elo ophält, gëtt d’Applikatioun zougemaach.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to cancel the download?</source>
        <translation>Wëllt Dir den Download wierklech ofbriechen?</translation>
    </message>
    <message>
        <location filename="../downloadtexts.cpp" line="+30"/>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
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
        <translation>Ongeféier 1 Stonn</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>About %1 hours</source>
        <translation>Ongeféier %1 Stonnen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 minute</source>
        <translation>1 Minutt</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 minute</source>
        <translation>%1 Minutten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 second</source>
        <translation>1 Sekonn</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 second</source>
        <translation>%1 Sekonnen</translation>
    </message>
</context>
<context>
    <name>Renlift</name>
    <message>
        <location filename="../installedcopy.cpp" line="+16"/>
        <source>This copy of %1 is installed on the system: it is updated by the package manager or the installer you used, not by Renlift.</source>
        <translation>Dës Kopie vun %1 ass um System installéiert: si gëtt vum Paketmanager oder vum Installatiounsprogramm aktualiséiert, deen Dir benotzt hutt, net vu Renlift.</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <location filename="../updater.cpp" line="+94"/>
        <source>The update address %1 is not an https address, so its answer could not be trusted.</source>
        <translation>D’Aktualiséierungsadress %1 ass keng https-Adress, dofir konnt een hirer Äntwert net trauen.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The update description could not be fetched: %1</source>
        <translation>D’Aktualiséierungsbeschreiwung konnt net ofgeruff ginn: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The update description is not valid.</source>
        <translation>D’Aktualiséierungsbeschreiwung ass net gëlteg.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The update description names no version for this system.</source>
        <translation>D’Aktualiséierungsbeschreiwung nennt keng Versioun fir dëse System.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The update check could not be completed</source>
        <translation>D’Sich no Aktualiséierunge konnt net ofgeschloss ginn</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Would you like to download the update now?&lt;br /&gt;This is a mandatory update, exiting now will close the application.</source>
        <translation>Wëllt Dir d’Aktualiséierung elo eroflueden?&lt;br /&gt;Dëst ass eng obligatoresch Aktualiséierung; wann Dir elo ophält, gëtt d’Applikatioun zougemaach.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Would you like to download the update now?</source>
        <translation>Wëllt Dir d’Aktualiséierung elo eroflueden?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update Log:</source>
        <translation>Ännerungsprotokoll:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version %1 of %2 has been released!</source>
        <translation>Versioun %1 vun %2 ass erauskomm!</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Congratulations! You are running the latest version of %1</source>
        <translation>Félicitatiounen! Dir benotzt déi neiste Versioun vun %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No updates are available for the moment</source>
        <translation>Momentan sinn keng Aktualiséierunge verfügbar</translation>
    </message>
</context>
</TS>
