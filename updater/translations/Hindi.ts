<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>AuthenticateDialog</name>
    <message>
        <location filename="../authenticatedialog.cpp" line="+13"/>
        <source>Dialog</source>
        <translation>प्रमाणीकरण</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please provide the user name and password for the download location</source>
        <translation>कृपया डाउनलोड स्थान के लिए उपयोगकर्ता नाम और पासवर्ड दें</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>User name:</source>
        <translation>उपयोगकर्ता नाम:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password:</source>
        <translation>पासवर्ड:</translation>
    </message>
</context>
<context>
    <name>Downloader</name>
    <message>
        <location filename="../downloader.cpp" line="+92"/>
        <source>Updater</source>
        <translation>अपडेटर</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Downloading updates</source>
        <translation>अपडेट डाउनलोड हो रहे हैं</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Time remaining: 0 minutes</source>
        <translation>शेष समय: 0 मिनट</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+55"/>
        <source>Stop</source>
        <translation>रोकें</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Downloading update package</source>
        <translation>अपडेट पैकेज डाउनलोड हो रहा है</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+48"/>
        <location line="+32"/>
        <source>Remaining time</source>
        <translation>शेष समय</translation>
    </message>
    <message>
        <location line="-80"/>
        <location line="+48"/>
        <source>Unknown</source>
        <translation>अज्ञात</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+20"/>
        <source>Downloading update</source>
        <translation>अपडेट डाउनलोड हो रहा है</translation>
    </message>
    <message>
        <location line="+61"/>
        <location line="+9"/>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download complete!</source>
        <translation>डाउनलोड पूरा हुआ!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The installer will open separately</source>
        <translation>इंस्टॉलर अलग से खुलेगा</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Click &quot;OK&quot; to update the installation package</source>
        <translation>इंस्टॉलेशन पैकेज को अपडेट करने के लिए &quot;OK&quot; पर क्लिक करें</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>To install the update, you may need to exit the application. This is a mandatory update, and exiting now will close the application.</source>
        <translation>अपडेट इंस्टॉल करने के लिए आपको ऐप्लिकेशन बंद करना पड़ सकता है। यह अनिवार्य अपडेट है, अभी बाहर निकलने पर ऐप्लिकेशन बंद हो जाएगा।</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You may need to quit the application to install the update.</source>
        <translation>अपडेट इंस्टॉल करने के लिए आपको ऐप्लिकेशन बंद करना पड़ सकता है।</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Click the &quot;Open&quot; button to apply the update.</source>
        <translation>अपडेट लागू करने के लिए &quot;खोलें&quot; बटन पर क्लिक करें।</translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+43"/>
        <location line="+9"/>
        <source>Error</source>
        <translation>त्रुटि</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Unable to find the update package!</source>
        <translation>अपडेट पैकेज नहीं मिला!</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The update package could not be verified.</source>
        <translation>अपडेट पैकेज सत्यापित नहीं हो सका।</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Update program</source>
        <translation>अपडेट प्रोग्राम</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Are you sure you want to cancel the download? This is a mandatory update, and exiting now will close the application.</source>
        <translation>क्या आप वाकई डाउनलोड रद्द करना चाहते हैं? यह अनिवार्य अपडेट है, अभी बाहर निकलने पर ऐप्लिकेशन बंद हो जाएगा।</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Are you sure you want to cancel the download?</source>
        <translation>क्या आप वाकई डाउनलोड रद्द करना चाहते हैं?</translation>
    </message>
    <message>
        <location filename="../downloadtexts.cpp" line="+30"/>
        <source>%1 bytes</source>
        <translation>%1 बाइट</translation>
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
        <translation>लगभग 1 घंटा</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>About %1 hours</source>
        <translation>लगभग %1 घंटे</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1 minute</source>
        <translation>1 मिनट</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 minute</source>
        <translation>%1 मिनट</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>1 second</source>
        <translation>1 सेकंड</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 second</source>
        <translation>%1 सेकंड</translation>
    </message>
</context>
<context>
    <name>Renlift</name>
    <message>
        <location filename="../installedcopy.cpp" line="+16"/>
        <source>This copy of %1 is installed on the system: it is updated by the package manager or the installer you used, not by Renlift.</source>
        <translation>%1 की यह कॉपी सिस्टम पर इंस्टॉल है: इसे आपके इस्तेमाल किए गए पैकेज मैनेजर या इंस्टॉलर से अपडेट किया जाता है, Renlift से नहीं।</translation>
    </message>
</context>
<context>
    <name>Updater</name>
    <message>
        <location filename="../updater.cpp" line="+94"/>
        <source>The update address %1 is not an https address, so its answer could not be trusted.</source>
        <translation>अपडेट का पता %1 https पता नहीं है, इसलिए उसके जवाब पर भरोसा नहीं किया जा सका।</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The update description could not be fetched: %1</source>
        <translation>अपडेट का विवरण प्राप्त नहीं हो सका: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The update description is not valid.</source>
        <translation>अपडेट का विवरण मान्य नहीं है।</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The update description names no version for this system.</source>
        <translation>अपडेट के विवरण में इस सिस्टम के लिए कोई संस्करण नहीं बताया गया है।</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The update check could not be completed</source>
        <translation>अपडेट की जाँच पूरी नहीं हो सकी</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Would you like to download the update now?&lt;br /&gt;This is a mandatory update, exiting now will close the application.</source>
        <translation>क्या आप अभी अपडेट डाउनलोड करना चाहते हैं?&lt;br /&gt;यह अनिवार्य अपडेट है, अभी बाहर निकलने पर ऐप्लिकेशन बंद हो जाएगा।</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Would you like to download the update now?</source>
        <translation>क्या आप अभी अपडेट डाउनलोड करना चाहते हैं?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Update Log:</source>
        <translation>बदलावों की सूची:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Version %1 of %2 has been released!</source>
        <translation>%2 का संस्करण %1 जारी हो गया है!</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Congratulations! You are running the latest version of %1</source>
        <translation>बधाई हो! आप %1 का नवीनतम संस्करण इस्तेमाल कर रहे हैं</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No updates are available for the moment</source>
        <translation>फ़िलहाल कोई अपडेट उपलब्ध नहीं है</translation>
    </message>
</context>
</TS>
