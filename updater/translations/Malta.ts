<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mt">
<context>
    <name>AuthenticateDialog</name>
    <message>
        <location filename="../authenticatedialog.cpp" line="+13"/>
        <source>Dialog</source>
        <translation>Awtentikazzjoni</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please provide the user name and password for the download location</source>
        <translation>Jekk jogħġbok agħti l-isem tal-utent u l-password għall-post tat-tniżżil</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User name:</source>
        <translation>Isem tal-utent:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
</context>
<context>
    <name>Downloader</name>
    <message>
        <location filename="../downloader.cpp" line="+92"/>
        <source>Updater</source>
        <translation>Aġġornatur</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Downloading updates</source>
        <translation>Qed jitniżżlu l-aġġornamenti</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Time remaining: 0 minutes</source>
        <translation>Ħin li fadal: 0 minuti</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Open</source>
        <translation>Iftaħ</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+55"/>
        <source>Stop</source>
        <translation>Waqqaf</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downloading update package</source>
        <translation>Qed jitniżżel il-pakkett tal-aġġornament</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+48"/>
        <location line="+32"/>
        <source>Remaining time</source>
        <translation>Ħin li fadal</translation>
    </message>
    <message>
        <location line="-80"/>
        <location line="+48"/>
        <source>Unknown</source>
        <translation>Mhux magħruf</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+20"/>
        <source>Downloading update</source>
        <translation>Qed jitniżżel l-aġġornament</translation>
    </message>
    <message>
        <location line="+61"/>
        <location line="+9"/>
        <source>Close</source>
        <translation>Agħlaq</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download complete!</source>
        <translation>It-tniżżil tlesta!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The installer will open separately</source>
        <translation>L-installatur se jinfetaħ għalih</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Click &quot;OK&quot; to update the installation package</source>
        <translation>Ikklikkja “OK” biex taġġorna l-pakkett tal-installazzjoni</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To install the update, you may need to exit the application. This is a mandatory update, and exiting now will close the application.</source>
        <translation>Biex tinstalla l-aġġornament, jista’ jkollok toħroġ mill-applikazzjoni. Dan huwa aġġornament obbligatorju, u jekk toħroġ issa l-applikazzjoni tingħalaq.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may need to quit the application to install the update.</source>
        <translation>Jista’ jkollok toħroġ mill-applikazzjoni biex tinstalla l-aġġornament.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Click the &quot;Open&quot; button to apply the update.</source>
        <translation>Ikklikkja l-buttuna “Iftaħ” biex tapplika l-aġġornament.</translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+43"/>
        <location line="+9"/>
        <source>Error</source>
        <translation>Żball</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Unable to find the update package!</source>
        <translation>Il-pakkett tal-aġġornament ma nstabx!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The update package could not be verified.</source>
        <translation>Il-pakkett tal-aġġornament ma setax jiġi vverifikat.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Update program</source>
        <translation>Programm tal-aġġornament</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Are you sure you want to cancel the download? This is a mandatory update, and exiting now will close the application.</source>
        <translation>Żgur li trid tikkanċella t-tniżżil? Dan huwa aġġornament obbligatorju, u jekk toħroġ issa l-applikazzjoni tingħalaq.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to cancel the download?</source>
        <translation>Żgur li trid tikkanċella t-tniżżil?</translation>
    </message>
    <message>
        <location filename="../downloadtexts.cpp" line="+30"/>
        <source>%1 bytes</source>
        <translation>%1 byte</translation>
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
        <translation>Madwar siegħa</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>About %1 hours</source>
        <translation>Madwar %1 sigħat</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 minute</source>
        <translation>Minuta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 minute</source>
        <translation>%1 minuti</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 second</source>
        <translation>Sekonda</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 second</source>
        <translation>%1 sekondi</translation>
    </message>
</context>
<context>
    <name>Renlift</name>
    <message>
        <location filename="../installedcopy.cpp" line="+16"/>
        <source>This copy of %1 is installed on the system: it is updated by the package manager or the installer you used, not by Renlift.</source>
        <translation>Din il-kopja ta’ %1 hija installata fuq is-sistema: tiġi aġġornata mill-maniġer tal-pakketti jew mill-installatur li użajt, mhux minn Renlift.</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <location filename="../updater.cpp" line="+94"/>
        <source>The update address %1 is not an https address, so its answer could not be trusted.</source>
        <translation>L-indirizz tal-aġġornament %1 mhuwiex indirizz https, għalhekk ma setax ikun hemm fiduċja fit-tweġiba tiegħu.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The update description could not be fetched: %1</source>
        <translation>Id-deskrizzjoni tal-aġġornament ma setgħetx tinġieb: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The update description is not valid.</source>
        <translation>Id-deskrizzjoni tal-aġġornament mhijiex valida.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The update description names no version for this system.</source>
        <translation>Id-deskrizzjoni tal-aġġornament ma ssemmi l-ebda verżjoni għal din is-sistema.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The update check could not be completed</source>
        <translation>Il-verifika tal-aġġornamenti ma setgħetx titlesta</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Would you like to download the update now?&lt;br /&gt;This is a mandatory update, exiting now will close the application.</source>
        <translation>Trid tniżżel l-aġġornament issa?&lt;br /&gt;Dan huwa aġġornament obbligatorju, u jekk toħroġ issa l-applikazzjoni tingħalaq.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Would you like to download the update now?</source>
        <translation>Trid tniżżel l-aġġornament issa?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update Log:</source>
        <translation>Reġistru tal-bidliet:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version %1 of %2 has been released!</source>
        <translation>Ħarġet il-verżjoni %1 ta’ %2!</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Congratulations! You are running the latest version of %1</source>
        <translation>Prosit! Qed tuża l-aħħar verżjoni ta’ %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No updates are available for the moment</source>
        <translation>M’hemm l-ebda aġġornament disponibbli bħalissa</translation>
    </message>
</context>
</TS>
