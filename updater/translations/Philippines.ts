<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fil">
<context>
    <name>AuthenticateDialog</name>
    <message>
        <location filename="../authenticatedialog.cpp" line="13"/>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../authenticatedialog.cpp" line="18"/>
        <source>Please provide the user name and password for the download location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../authenticatedialog.cpp" line="28"/>
        <source>User name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../authenticatedialog.cpp" line="29"/>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Downloader</name>
    <message>
        <location filename="../downloader.cpp" line="92"/>
        <source>Updater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../downloader.cpp" line="120"/>
        <source>Downloading updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../downloader.cpp" line="134"/>
        <source>Time remaining: 0 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../downloader.cpp" line="146"/>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../downloader.cpp" line="151"/>
        <location filename="../downloader.cpp" line="206"/>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../downloader.cpp" line="209"/>
        <source>Downloading update package</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../downloader.cpp" line="210"/>
        <location filename="../downloader.cpp" line="258"/>
        <location filename="../downloader.cpp" line="290"/>
        <source>Remaining time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../downloader.cpp" line="210"/>
        <location filename="../downloader.cpp" line="258"/>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../downloader.cpp" line="257"/>
        <location filename="../downloader.cpp" line="277"/>
        <source>Downloading update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../downloader.cpp" line="325"/>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../downloader.cpp" line="326"/>
        <source>Download complete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../downloader.cpp" line="327"/>
        <source>The installer will open separately</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../downloader.cpp" line="333"/>
        <source>Click &quot;OK&quot; to update the installation package</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../downloader.cpp" line="335"/>
        <source>To install the update, you may need to exit the application. This is a mandatory update, and exiting now will close the application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../downloader.cpp" line="337"/>
        <source>You may need to quit the application to install the update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../downloader.cpp" line="348"/>
        <source>Click the &quot;Open&quot; button to apply the update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../downloader.cpp" line="354"/>
        <location filename="../downloader.cpp" line="362"/>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../downloader.cpp" line="354"/>
        <source>Unable to find the update package!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../downloader.cpp" line="362"/>
        <source>The update package could not be verified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../downloader.cpp" line="393"/>
        <source>Update program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../downloader.cpp" line="397"/>
        <source>Are you sure you want to cancel the download? This is a mandatory update, and exiting now will close the application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../downloader.cpp" line="399"/>
        <source>Are you sure you want to cancel the download?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../downloadtexts.cpp" line="30"/>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../downloadtexts.cpp" line="32"/>
        <source>%1 KB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../downloadtexts.cpp" line="33"/>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../downloadtexts.cpp" line="40"/>
        <source>About 1 hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../downloadtexts.cpp" line="40"/>
        <source>About %1 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../downloadtexts.cpp" line="44"/>
        <source>1 minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../downloadtexts.cpp" line="44"/>
        <source>%1 minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../downloadtexts.cpp" line="46"/>
        <source>1 second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../downloadtexts.cpp" line="46"/>
        <source>%1 second</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <location filename="../updater.cpp" line="159"/>
        <source>Would you like to download the update now?&lt;br /&gt;This is a mandatory update, exiting now will close the application.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../updater.cpp" line="161"/>
        <source>Would you like to download the update now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../updater.cpp" line="164"/>
        <source>Update Log:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../updater.cpp" line="168"/>
        <source>Version %1 of %2 has been released!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../updater.cpp" line="182"/>
        <source>Congratulations! You are running the latest version of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="../updater.cpp" line="185"/>
        <source>No updates are available for the moment</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
