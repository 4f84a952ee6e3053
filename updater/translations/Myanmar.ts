<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="my">
<context>
    <name>AuthenticateDialog</name>
    <message>
        <location filename="../authenticatedialog.cpp" line="+13"/>
        <source>Dialog</source>
        <translation>အထောက်အထားစိစစ်ခြင်း</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please provide the user name and password for the download location</source>
        <translation>ဒေါင်းလုဒ်တည်နေရာအတွက် အသုံးပြုသူအမည်နှင့် စကားဝှက်ကို ထည့်ပါ</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User name:</source>
        <translation>အသုံးပြုသူအမည်-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>စကားဝှက်-</translation>
    </message>
</context>
<context>
    <name>Downloader</name>
    <message>
        <location filename="../downloader.cpp" line="+92"/>
        <source>Updater</source>
        <translation>အပ်ဒိတ်လုပ်စနစ်</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Downloading updates</source>
        <translation>အပ်ဒိတ်များ ဒေါင်းလုဒ်လုပ်နေသည်</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Time remaining: 0 minutes</source>
        <translation>ကျန်ချိန်- 0 မိနစ်</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Open</source>
        <translation>ဖွင့်ရန်</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+55"/>
        <source>Stop</source>
        <translation>ရပ်ရန်</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downloading update package</source>
        <translation>အပ်ဒိတ်ပက်ကေ့ဂျ် ဒေါင်းလုဒ်လုပ်နေသည်</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+48"/>
        <location line="+32"/>
        <source>Remaining time</source>
        <translation>ကျန်ချိန်</translation>
    </message>
    <message>
        <location line="-80"/>
        <location line="+48"/>
        <source>Unknown</source>
        <translation>မသိပါ</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+20"/>
        <source>Downloading update</source>
        <translation>အပ်ဒိတ် ဒေါင်းလုဒ်လုပ်နေသည်</translation>
    </message>
    <message>
        <location line="+61"/>
        <location line="+9"/>
        <source>Close</source>
        <translation>ပိတ်ရန်</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download complete!</source>
        <translation>ဒေါင်းလုဒ် ပြီးပါပြီ!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The installer will open separately</source>
        <translation>ထည့်သွင်းရေးပရိုဂရမ်ကို သီးခြားဖွင့်ပါမည်</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Click &quot;OK&quot; to update the installation package</source>
        <translation>ထည့်သွင်းရေးပက်ကေ့ဂျ်ကို အပ်ဒိတ်လုပ်ရန် &quot;OK&quot; ကို နှိပ်ပါ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To install the update, you may need to exit the application. This is a mandatory update, and exiting now will close the application.</source>
        <translation>အပ်ဒိတ်ကို ထည့်သွင်းရန် အပလီကေးရှင်းမှ ထွက်ရန် လိုအပ်နိုင်သည်။ ဤအပ်ဒိတ်သည် မဖြစ်မနေ လုပ်ရမည့်အပ်ဒိတ်ဖြစ်ပြီး ယခုထွက်ပါက အပလီကေးရှင်း ပိတ်သွားပါမည်။</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may need to quit the application to install the update.</source>
        <translation>အပ်ဒိတ်ကို ထည့်သွင်းရန် အပလီကေးရှင်းမှ ထွက်ရန် လိုအပ်နိုင်သည်။</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Click the &quot;Open&quot; button to apply the update.</source>
        <translation>အပ်ဒိတ်ကို အသုံးချရန် &quot;ဖွင့်ရန်&quot; ခလုတ်ကို နှိပ်ပါ။</translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+43"/>
        <location line="+9"/>
        <source>Error</source>
        <translation>အမှား</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Unable to find the update package!</source>
        <translation>အပ်ဒိတ်ပက်ကေ့ဂျ်ကို ရှာမတွေ့ပါ!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The update package could not be verified.</source>
        <translation>အပ်ဒိတ်ပက်ကေ့ဂျ်ကို စစ်ဆေး၍ မရပါ။</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Update program</source>
        <translation>အပ်ဒိတ်ပရိုဂရမ်</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Are you sure you want to cancel the download? This is a mandatory update, and exiting now will close the application.</source>
        <translation>ဒေါင်းလုဒ်ကို ပယ်ဖျက်လိုသည်မှာ သေချာပါသလား။ ဤအပ်ဒိတ်သည် မဖြစ်မနေ လုပ်ရမည့်အပ်ဒိတ်ဖြစ်ပြီး ယခုထွက်ပါက အပလီကေးရှင်း ပိတ်သွားပါမည်။</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to cancel the download?</source>
        <translation>ဒေါင်းလုဒ်ကို ပယ်ဖျက်လိုသည်မှာ သေချာပါသလား။</translation>
    </message>
    <message>
        <location filename="../downloadtexts.cpp" line="+30"/>
        <source>%1 bytes</source>
        <translation>%1 ဘိုက်</translation>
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
        <translation>၁ နာရီခန့်</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>About %1 hours</source>
        <translation>%1 နာရီခန့်</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 minute</source>
        <translation>၁ မိနစ်</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 minute</source>
        <translation>%1 မိနစ်</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 second</source>
        <translation>၁ စက္ကန့်</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 second</source>
        <translation>%1 စက္ကန့်</translation>
    </message>
</context>
<context>
    <name>Renlift</name>
    <message>
        <location filename="../installedcopy.cpp" line="+16"/>
        <source>This copy of %1 is installed on the system: it is updated by the package manager or the installer you used, not by Renlift.</source>
        <translation>ဤ %1 မိတ္တူကို စနစ်တွင် ထည့်သွင်းထားသည်- ၎င်းကို Renlift က မဟုတ်ဘဲ သင်အသုံးပြုခဲ့သော ပက်ကေ့ဂျ်မန်နေဂျာ သို့မဟုတ် ထည့်သွင်းရေးပရိုဂရမ်က အပ်ဒိတ်လုပ်ပါသည်။</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <location filename="../updater.cpp" line="+94"/>
        <source>The update address %1 is not an https address, so its answer could not be trusted.</source>
        <translation>အပ်ဒိတ်လိပ်စာ %1 သည် https လိပ်စာ မဟုတ်သောကြောင့် ၎င်း၏ အဖြေကို ယုံကြည်၍ မရပါ။</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The update description could not be fetched: %1</source>
        <translation>အပ်ဒိတ်ဖော်ပြချက်ကို ရယူ၍ မရပါ- %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The update description is not valid.</source>
        <translation>အပ်ဒိတ်ဖော်ပြချက် မမှန်ကန်ပါ။</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The update description names no version for this system.</source>
        <translation>အပ်ဒိတ်ဖော်ပြချက်တွင် ဤစနစ်အတွက် ဗားရှင်း မပါရှိပါ။</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The update check could not be completed</source>
        <translation>အပ်ဒိတ် စစ်ဆေးခြင်းကို အပြီးသတ်၍ မရပါ</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Would you like to download the update now?&lt;br /&gt;This is a mandatory update, exiting now will close the application.</source>
        <translation>အပ်ဒိတ်ကို ယခု ဒေါင်းလုဒ်လုပ်လိုပါသလား။&lt;br /&gt;ဤအပ်ဒိတ်သည် မဖြစ်မနေ လုပ်ရမည့်အပ်ဒိတ်ဖြစ်ပြီး ယခုထွက်ပါက အပလီကေးရှင်း ပိတ်သွားပါမည်။</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Would you like to download the update now?</source>
        <translation>အပ်ဒိတ်ကို ယခု ဒေါင်းလုဒ်လုပ်လိုပါသလား။</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update Log:</source>
        <translation>ပြောင်းလဲမှုမှတ်တမ်း-</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version %1 of %2 has been released!</source>
        <translation>%2 ဗားရှင်း %1 ထွက်ရှိပါပြီ!</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Congratulations! You are running the latest version of %1</source>
        <translation>ဂုဏ်ယူပါသည်! သင်သည် %1 ၏ နောက်ဆုံးဗားရှင်းကို အသုံးပြုနေပါသည်</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No updates are available for the moment</source>
        <translation>ယခုအချိန်တွင် အပ်ဒိတ် မရှိသေးပါ</translation>
    </message>
</context>
</TS>
