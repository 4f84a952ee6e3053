<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ga">
<context>
    <name>AuthenticateDialog</name>
    <message>
        <location filename="../authenticatedialog.cpp" line="+13"/>
        <source>Dialog</source>
        <translation>Fíordheimhniú</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please provide the user name and password for the download location</source>
        <translation>Tabhair an t-ainm úsáideora agus an focal faire don suíomh íoslódála</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User name:</source>
        <translation>Ainm úsáideora:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>Focal faire:</translation>
    </message>
</context>
<context>
    <name>Downloader</name>
    <message>
        <location filename="../downloader.cpp" line="+92"/>
        <source>Updater</source>
        <translation>Nuashonraitheoir</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Downloading updates</source>
        <translation>Nuashonruithe á n-íoslódáil</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Time remaining: 0 minutes</source>
        <translation>Am fágtha: 0 nóiméad</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Open</source>
        <translation>Oscail</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+55"/>
        <source>Stop</source>
        <translation>Stad</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downloading update package</source>
        <translation>Pacáiste nuashonraithe á íoslódáil</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+48"/>
        <location line="+32"/>
        <source>Remaining time</source>
        <translation>Am fágtha</translation>
    </message>
    <message>
        <location line="-80"/>
        <location line="+48"/>
        <source>Unknown</source>
        <translation>Anaithnid</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+20"/>
        <source>Downloading update</source>
        <translation>Nuashonrú á íoslódáil</translation>
    </message>
    <message>
        <location line="+61"/>
        <location line="+9"/>
        <source>Close</source>
        <translation>Dún</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download complete!</source>
        <translation>Íoslódáil críochnaithe!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The installer will open separately</source>
        <translation>Osclófar an suiteálaí ar leith</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Click &quot;OK&quot; to update the installation package</source>
        <translation>Cliceáil “OK” chun an pacáiste suiteála a nuashonrú</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To install the update, you may need to exit the application. This is a mandatory update, and exiting now will close the application.</source>
        <translation>Chun an nuashonrú a shuiteáil, b’fhéidir go mbeidh ort an feidhmchlár a scor. Is nuashonrú éigeantach é seo, agus dúnfar an feidhmchlár má scoireann tú anois.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may need to quit the application to install the update.</source>
        <translation>B’fhéidir go mbeidh ort an feidhmchlár a scor chun an nuashonrú a shuiteáil.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Click the &quot;Open&quot; button to apply the update.</source>
        <translation>Cliceáil an cnaipe “Oscail” chun an nuashonrú a chur i bhfeidhm.</translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+43"/>
        <location line="+9"/>
        <source>Error</source>
        <translation>Earráid</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Unable to find the update package!</source>
        <translation>Níl an pacáiste nuashonraithe le fáil!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The update package could not be verified.</source>
        <translation>Níorbh fhéidir an pacáiste nuashonraithe a fhíorú.</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Update program</source>
        <translation>Ríomhchlár nuashonraithe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Are you sure you want to cancel the download? This is a mandatory update, and exiting now will close the application.</source>
        <translation>An bhfuil tú cinnte gur mian leat an íoslódáil a chealú? Is nuashonrú éigeantach é seo, agus dúnfar an feidhmchlár má scoireann tú anois.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to cancel the download?</source>
        <translation>An bhfuil tú cinnte gur mian leat an íoslódáil a chealú?</translation>
    </message>
    <message>
        <location filename="../downloadtexts.cpp" line="+30"/>
        <source>%1 bytes</source>
        <translation>%1 beart</translation>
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
        <translation>Thart ar uair an chloig</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>About %1 hours</source>
        <translation>Thart ar %1 uair an chloig</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 minute</source>
        <translation>1 nóiméad</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 minute</source>
        <translation>%1 nóiméad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 second</source>
        <translation>1 soicind</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 second</source>
        <translation>%1 soicind</translation>
    </message>
</context>
<context>
    <name>Renlift</name>
    <message>
        <location filename="../installedcopy.cpp" line="+16"/>
        <source>This copy of %1 is installed on the system: it is updated by the package manager or the installer you used, not by Renlift.</source>
        <translation>Tá an chóip seo de %1 suiteáilte ar an gcóras: is é an bainisteoir pacáistí nó an suiteálaí a d’úsáid tú a nuashonraíonn í, ní Renlift.</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <location filename="../updater.cpp" line="+94"/>
        <source>The update address %1 is not an https address, so its answer could not be trusted.</source>
        <translation>Ní seoladh https é seoladh nuashonraithe %1, mar sin níorbh fhéidir muinín a bheith as a fhreagra.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The update description could not be fetched: %1</source>
        <translation>Níorbh fhéidir cur síos an nuashonraithe a fháil: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The update description is not valid.</source>
        <translation>Níl cur síos an nuashonraithe bailí.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The update description names no version for this system.</source>
        <translation>Ní luaitear aon leagan don chóras seo i gcur síos an nuashonraithe.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The update check could not be completed</source>
        <translation>Níorbh fhéidir an tseiceáil nuashonraithe a chríochnú</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Would you like to download the update now?&lt;br /&gt;This is a mandatory update, exiting now will close the application.</source>
        <translation>Ar mhaith leat an nuashonrú a íoslódáil anois?&lt;br /&gt;Is nuashonrú éigeantach é seo, agus dúnfar an feidhmchlár má scoireann tú anois.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Would you like to download the update now?</source>
        <translation>Ar mhaith leat an nuashonrú a íoslódáil anois?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update Log:</source>
        <translation>Loga na n-athruithe:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version %1 of %2 has been released!</source>
        <translation>Tá leagan %1 de %2 eisithe!</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Congratulations! You are running the latest version of %1</source>
        <translation>Comhghairdeas! Tá an leagan is déanaí de %1 agat</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No updates are available for the moment</source>
        <translation>Níl aon nuashonrú ar fáil faoi láthair</translation>
    </message>
</context>
</TS>
