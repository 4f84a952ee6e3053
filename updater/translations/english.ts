<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AuthenticateDialog</name>
    <message>
        <location filename="../authenticatedialog.cpp" line="+13" />
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <location line="+5" />
        <source>Please provide the user name and password for the download location</source>
        <translation>Please provide the user name and password for the download location</translation>
    </message>
    <message>
        <location line="+10" />
        <source>User name:</source>
        <translation>User name:</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
</context>
<context>
    <name>Downloader</name>
    <message>
        <location filename="../downloader.cpp" line="+92" />
        <source>Updater</source>
        <translation>Updater</translation>
    </message>
    <message>
        <location line="+28" />
        <source>Downloading updates</source>
        <translation>Downloading updates</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Time remaining: 0 minutes</source>
        <translation>Time remaining: 0 minutes</translation>
    </message>
    <message>
        <location line="+12" />
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <location line="+5" />
        <location line="+55" />
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Downloading update package</source>
        <translation>Downloading update package</translation>
    </message>
    <message>
        <location line="+1" />
        <location line="+48" />
        <location line="+32" />
        <source>Remaining time</source>
        <translation>Remaining time</translation>
    </message>
    <message>
        <location line="-80" />
        <location line="+48" />
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <location line="-1" />
        <location line="+20" />
        <source>Downloading update</source>
        <translation>Downloading update</translation>
    </message>
    <message>
        <location line="+61" />
        <location line="+9" />
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+1" />
        <source>Download complete!</source>
        <translation>Download complete!</translation>
    </message>
    <message>
        <location line="+1" />
        <source>The installer will open separately</source>
        <translation>The installer will open separately</translation>
    </message>
    <message>
        <location line="+6" />
        <source>Click "OK" to update the installation package</source>
        <translation>Click "OK" to update the installation package</translation>
    </message>
    <message>
        <location line="+2" />
        <source>To install the update, you may need to exit the application. This is a mandatory update, and exiting now will close the application.</source>
        <translation>To install the update, you may need to exit the application. This is a mandatory update, and exiting now will close the application.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>You may need to quit the application to install the update.</source>
        <translation>You may need to quit the application to install the update.</translation>
    </message>
    <message>
        <location line="+11" />
        <source>Click the "Open" button to apply the update.</source>
        <translation>Click the "Open" button to apply the update.</translation>
    </message>
    <message>
        <location line="-37" />
        <location line="+43" />
        <location line="+9" />
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="-9" />
        <source>Unable to find the update package!</source>
        <translation>Unable to find the update package!</translation>
    </message>
    <message>
        <location line="+8" />
        <source>The update package could not be verified.</source>
        <translation>The update package could not be verified.</translation>
    </message>
    <message>
        <location line="+32" />
        <source>Update program</source>
        <translation>Update program</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Are you sure you want to cancel the download? This is a mandatory update, and exiting now will close the application.</source>
        <translation>Are you sure you want to cancel the download? This is a mandatory update, and exiting now will close the application.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Are you sure you want to cancel the download?</source>
        <translation>Are you sure you want to cancel the download?</translation>
    </message>
    <message>
        <location filename="../downloadtexts.cpp" line="+30" />
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <location line="+2" />
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <location line="+1" />
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <location line="+7" />
        <source>About 1 hour</source>
        <translation>About 1 hour</translation>
    </message>
    <message>
        <location line="+0" />
        <source>About %1 hours</source>
        <translation>About %1 hours</translation>
    </message>
    <message>
        <location line="+4" />
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <location line="+0" />
        <source>%1 minute</source>
        <translation>%1 minute</translation>
    </message>
    <message>
        <location line="+2" />
        <source>1 second</source>
        <translation>1 second</translation>
    </message>
    <message>
        <location line="+0" />
        <source>%1 second</source>
        <translation>%1 second</translation>
    </message>
</context>
<context>
    <name>Renlift</name>
    <message>
        <location filename="../installedcopy.cpp" line="+16" />
        <source>This copy of %1 is installed on the system: it is updated by the package manager or the installer you used, not by Renlift.</source>
        <translation>This copy of %1 is installed on the system: it is updated by the package manager or the installer you used, not by Renlift.</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <location filename="../updater.cpp" line="+94" />
        <source>The update address %1 is not an https address, so its answer could not be trusted.</source>
        <translation>The update address %1 is not an https address, so its answer could not be trusted.</translation>
    </message>
    <message>
        <location line="+26" />
        <source>The update description could not be fetched: %1</source>
        <translation>The update description could not be fetched: %1</translation>
    </message>
    <message>
        <location line="+11" />
        <source>The update description is not valid.</source>
        <translation>The update description is not valid.</translation>
    </message>
    <message>
        <location line="+7" />
        <source>The update description names no version for this system.</source>
        <translation>The update description names no version for this system.</translation>
    </message>
    <message>
        <location line="+27" />
        <source>The update check could not be completed</source>
        <translation>The update check could not be completed</translation>
    </message>
    <message>
        <location line="+18" />
        <source>Would you like to download the update now?&lt;br /&gt;This is a mandatory update, exiting now will close the application.</source>
        <translation>Would you like to download the update now?&lt;br /&gt;This is a mandatory update, exiting now will close the application.</translation>
    </message>
    <message>
        <location line="+2" />
        <source>Would you like to download the update now?</source>
        <translation>Would you like to download the update now?</translation>
    </message>
    <message>
        <location line="+3" />
        <source>Update Log:</source>
        <translation>Update Log:</translation>
    </message>
    <message>
        <location line="+4" />
        <source>Version %1 of %2 has been released!</source>
        <translation>Version %1 of %2 has been released!</translation>
    </message>
    <message>
        <location line="+14" />
        <source>Congratulations! You are running the latest version of %1</source>
        <translation>Congratulations! You are running the latest version of %1</translation>
    </message>
    <message>
        <location line="+3" />
        <source>No updates are available for the moment</source>
        <translation>No updates are available for the moment</translation>
    </message>
</context>
</TS>
