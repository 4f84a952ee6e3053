<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AuthenticateDialog</name>
    <message>
        <location filename="../authenticatedialog.cpp" line="+13"/>
        <source>Dialog</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please provide the user name and password for the download location</source>
        <translation>Geef de gebruikersnaam en het wachtwoord voor de downloadlocatie op</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
</context>
<context>
    <name>Downloader</name>
    <message>
        <location filename="../downloader.cpp" line="+92"/>
        <source>Updater</source>
        <translation>Updateprogramma</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Downloading updates</source>
        <translation>Updates downloaden</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Time remaining: 0 minutes</source>
        <translation>Resterende tijd: 0 minuten</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Open</source>
        <translation>Openen</translation>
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
        <translation>Updatepakket downloaden</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+48"/>
        <location line="+32"/>
        <source>Remaining time</source>
        <translation>Resterende tijd</translation>
    </message>
    <message>
        <location line="-80"/>
        <location line="+48"/>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+20"/>
        <source>Downloading update</source>
        <translation>Update downloaden</translation>
    </message>
    <message>
        <location line="+61"/>
        <location line="+9"/>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download complete!</source>
        <translation>Download voltooid!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The installer will open separately</source>
        <translation>Het installatieprogramma wordt apart geopend</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Click &quot;OK&quot; to update the installation package</source>
        <translation>Klik op ‘OK’ om het installatiepakket bij te werken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To install the update, you may need to exit the application. This is a mandatory update, and exiting now will close the application.</source>
        <translation>Om de update te installeren moet u de toepassing mogelijk afsluiten. Dit is een verplichte update: nu afsluiten sluit de toepassing.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may need to quit the application to install the update.</source>
        <translation>Mogelijk moet u de toepassing afsluiten om de update te installeren.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Click the &quot;Open&quot; button to apply the update.</source>
        <translation>Klik op de knop ‘Openen’ om de update toe te passen.</translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+43"/>
        <location line="+9"/>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Unable to find the update package!</source>
        <translation>Het updatepakket is niet gevonden!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The update package could not be verified.</source>
        <translation>Het updatepakket kan niet worden geverifieerd.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Update program</source>
        <translation>Updateprogramma</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Are you sure you want to cancel the download? This is a mandatory update, and exiting now will close the application.</source>
        <translation>Weet u zeker dat u het downloaden wilt annuleren? Dit is een verplichte update: nu afsluiten sluit de toepassing.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to cancel the download?</source>
        <translation>Weet u zeker dat u het downloaden wilt annuleren?</translation>
    </message>
    <message>
        <location filename="../downloadtexts.cpp" line="+30"/>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 KB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>About 1 hour</source>
        <translation>Ongeveer 1 uur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>About %1 hours</source>
        <translation>Ongeveer %1 uur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 minute</source>
        <translation>1 minuut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 minute</source>
        <translation>%1 minuten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 second</source>
        <translation>%1 seconden</translation>
    </message>
</context>
<context>
    <name>Renlift</name>
    <message>
        <location filename="../installedcopy.cpp" line="+16"/>
        <source>This copy of %1 is installed on the system: it is updated by the package manager or the installer you used, not by Renlift.</source>
        <translation>Deze kopie van %1 is op het systeem geïnstalleerd: ze wordt bijgewerkt door de pakketbeheerder of het installatieprogramma dat u hebt gebruikt, niet door Renlift.</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <location filename="../updater.cpp" line="+94"/>
        <source>The update address %1 is not an https address, so its answer could not be trusted.</source>
        <translation>Het updateadres %1 is geen https-adres, dus het antwoord ervan kon niet worden vertrouwd.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The update description could not be fetched: %1</source>
        <translation>De updatebeschrijving kan niet worden opgehaald: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The update description is not valid.</source>
        <translation>De updatebeschrijving is ongeldig.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The update description names no version for this system.</source>
        <translation>De updatebeschrijving noemt geen versie voor dit systeem.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The update check could not be completed</source>
        <translation>De controle op updates kan niet worden voltooid</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Would you like to download the update now?&lt;br /&gt;This is a mandatory update, exiting now will close the application.</source>
        <translation>Wilt u de update nu downloaden?&lt;br /&gt;Dit is een verplichte update: nu afsluiten sluit de toepassing.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Would you like to download the update now?</source>
        <translation>Wilt u de update nu downloaden?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update Log:</source>
        <translation>Wijzigingen:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version %1 of %2 has been released!</source>
        <translation>Versie %1 van %2 is uitgebracht!</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Congratulations! You are running the latest version of %1</source>
        <translation>Gefeliciteerd! U gebruikt de nieuwste versie van %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No updates are available for the moment</source>
        <translation>Er zijn op dit moment geen updates beschikbaar</translation>
    </message>
</context>
</TS>
