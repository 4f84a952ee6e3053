<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et">
<context>
    <name>AuthenticateDialog</name>
    <message>
        <location filename="../authenticatedialog.cpp" line="+13"/>
        <source>Dialog</source>
        <translation>Autentimine</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please provide the user name and password for the download location</source>
        <translation>Sisestage allalaadimiskoha kasutajanimi ja parool</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User name:</source>
        <translation>Kasutajanimi:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>Parool:</translation>
    </message>
</context>
<context>
    <name>Downloader</name>
    <message>
        <location filename="../downloader.cpp" line="+92"/>
        <source>Updater</source>
        <translation>Uuendaja</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Downloading updates</source>
        <translation>Uuenduste allalaadimine</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Time remaining: 0 minutes</source>
        <translation>Jäänud aega: 0 minutit</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Open</source>
        <translation>Ava</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+55"/>
        <source>Stop</source>
        <translation>Peata</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downloading update package</source>
        <translation>Uuenduspaketi allalaadimine</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+48"/>
        <location line="+32"/>
        <source>Remaining time</source>
        <translation>Jäänud aega</translation>
    </message>
    <message>
        <location line="-80"/>
        <location line="+48"/>
        <source>Unknown</source>
        <translation>Teadmata</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+20"/>
        <source>Downloading update</source>
        <translation>Uuenduse allalaadimine</translation>
    </message>
    <message>
        <location line="+61"/>
        <location line="+9"/>
        <source>Close</source>
        <translation>Sulge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download complete!</source>
        <translation>Allalaadimine on lõpetatud!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The installer will open separately</source>
        <translation>Paigaldusprogramm avaneb eraldi</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Click &quot;OK&quot; to update the installation package</source>
        <translation>Paigalduspaketi uuendamiseks klõpsake „OK“</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To install the update, you may need to exit the application. This is a mandatory update, and exiting now will close the application.</source>
        <translation>Uuenduse paigaldamiseks peate võib-olla rakendusest väljuma. See on kohustuslik uuendus ja kohe väljumine sulgeb rakenduse.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may need to quit the application to install the update.</source>
        <translation>Uuenduse paigaldamiseks peate võib-olla rakendusest väljuma.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Click the &quot;Open&quot; button to apply the update.</source>
        <translation>Uuenduse rakendamiseks klõpsake nuppu „Ava“.</translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+43"/>
        <location line="+9"/>
        <source>Error</source>
        <translation>Viga</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Unable to find the update package!</source>
        <translation>Uuenduspaketti ei leitud!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The update package could not be verified.</source>
        <translation>Uuenduspaketti ei õnnestunud kontrollida.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Update program</source>
        <translation>Uuendusprogramm</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Are you sure you want to cancel the download? This is a mandatory update, and exiting now will close the application.</source>
        <translation>Kas soovite kindlasti allalaadimise katkestada? See on kohustuslik uuendus ja kohe väljumine sulgeb rakenduse.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to cancel the download?</source>
        <translation>Kas soovite kindlasti allalaadimise katkestada?</translation>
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
        <translation>Umbes 1 tund</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>About %1 hours</source>
        <translation>Umbes %1 tundi</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 minute</source>
        <translation>1 minut</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 minute</source>
        <translation>%1 minutit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 second</source>
        <translation>1 sekund</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 second</source>
        <translation>%1 sekundit</translation>
    </message>
</context>
<context>
    <name>Renlift</name>
    <message>
        <location filename="../installedcopy.cpp" line="+16"/>
        <source>This copy of %1 is installed on the system: it is updated by the package manager or the installer you used, not by Renlift.</source>
        <translation>See rakenduse %1 koopia on süsteemi paigaldatud: seda uuendab paketihaldur või paigaldusprogramm, mida kasutasite, mitte Renlift.</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <location filename="../updater.cpp" line="+94"/>
        <source>The update address %1 is not an https address, so its answer could not be trusted.</source>
        <translation>Uuenduste aadress %1 ei ole https-aadress, seetõttu ei saanud selle vastust usaldada.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The update description could not be fetched: %1</source>
        <translation>Uuenduse kirjeldust ei õnnestunud hankida: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The update description is not valid.</source>
        <translation>Uuenduse kirjeldus ei ole kehtiv.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The update description names no version for this system.</source>
        <translation>Uuenduse kirjelduses pole ühtegi versiooni selle süsteemi jaoks.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The update check could not be completed</source>
        <translation>Uuenduste kontrollimist ei õnnestunud lõpule viia</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Would you like to download the update now?&lt;br /&gt;This is a mandatory update, exiting now will close the application.</source>
        <translation>Kas soovite uuenduse kohe alla laadida?&lt;br /&gt;See on kohustuslik uuendus ja kohe väljumine sulgeb rakenduse.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Would you like to download the update now?</source>
        <translation>Kas soovite uuenduse kohe alla laadida?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update Log:</source>
        <translation>Muudatuste logi:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version %1 of %2 has been released!</source>
        <translation>%2 versioon %1 on välja antud!</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Congratulations! You are running the latest version of %1</source>
        <translation>Palju õnne! Kasutate rakenduse %1 uusimat versiooni</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No updates are available for the moment</source>
        <translation>Praegu pole uuendusi saadaval</translation>
    </message>
</context>
</TS>
