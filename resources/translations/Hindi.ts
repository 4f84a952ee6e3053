<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name>BackupFolder</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>फ़ोल्डर %1 नहीं बनाया जा सका</translation>
    </message>
    <message>
        <source>cannot restrict the folder %1 to its owner</source>
        <translation>फ़ोल्डर %1 को उसके स्वामी तक सीमित नहीं किया जा सका</translation>
    </message>
</context>
<context>
    <name>BackupManage</name>
    <message>
        <source>Backup Management</source>
        <translation>बैकअप प्रबंधन</translation>
    </message>
    <message>
        <source>Backups older than 30 days that no open window uses are removed when Vellora starts.</source>
        <translation>30 दिन से पुराने बैकअप, जिनका कोई खुली विंडो उपयोग नहीं कर रही, Vellora शुरू होने पर हटा दिए जाते हैं।</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>पूर्वावलोकन</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>पुनर्स्थापित करें</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>बनाने का समय</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>सूचना</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?</source>
        <translation>क्या आप वाकई यह बैकअप हटाना चाहते हैं?</translation>
    </message>
</context>
<context>
    <name>BakPreview</name>
    <message>
        <source>Backup Preview</source>
        <translation>बैकअप पूर्वावलोकन</translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Code Block Style</source>
        <translation>कोड ब्लॉक शैली</translation>
    </message>
    <message>
        <source>Please see CodeMirror theme demo</source>
        <translation>कृपया CodeMirror थीम डेमो देखें</translation>
    </message>
    <message>
        <source>General</source>
        <translation>सामान्य</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>रूप-रंग</translation>
    </message>
    <message>
        <source>Visual Editor Theme</source>
        <translation>विज़ुअल संपादक थीम</translation>
    </message>
    <message>
        <source>Code Block Theme</source>
        <translation>कोड ब्लॉक थीम</translation>
    </message>
    <message>
        <source>Editor Theme Settings</source>
        <translation>संपादक थीम सेटिंग्स</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>JSON ऑब्जेक्ट नहीं है</translation>
    </message>
    <message>
        <source>the target file already exists</source>
        <translation>लक्ष्य फ़ाइल पहले से मौजूद है</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>उद्धरण</translation>
    </message>
    <message>
        <source>Bold Color</source>
        <translation>बोल्ड रंग</translation>
    </message>
    <message>
        <source>Code Block Color</source>
        <translation>कोड ब्लॉक रंग</translation>
    </message>
    <message>
        <source>Editor Background</source>
        <translation>संपादक पृष्ठभूमि</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>शीर्षक रंग</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>क्षैतिज रेखा</translation>
    </message>
    <message>
        <source>Image Color</source>
        <translation>चित्र रंग</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>इनलाइन कोड</translation>
    </message>
    <message>
        <source>Italic Color</source>
        <translation>इटैलिक रंग</translation>
    </message>
    <message>
        <source>Keyword Color</source>
        <translation>कीवर्ड रंग</translation>
    </message>
    <message>
        <source>Line Number Bg</source>
        <translation>पंक्ति संख्या पृष्ठभूमि</translation>
    </message>
    <message>
        <source>Line Number Color</source>
        <translation>पंक्ति संख्या रंग</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>लिंक रंग</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>सूची रंग</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>स्ट्राइकथ्रू</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>तालिका रंग</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>टेक्स्ट रंग</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; has changes that are not saved.</source>
        <translation>थीम &quot;%1&quot; में ऐसे बदलाव हैं जो सहेजे नहीं गए हैं।</translation>
    </message>
    <message>
        <source>Save them before another theme is shown?</source>
        <translation>दूसरी थीम दिखाने से पहले उन्हें सहेजें?</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>फ़ाइल पढ़ी नहीं जा सकती।</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>रंग चुनें</translation>
    </message>
    <message>
        <source>The theme file &quot;%1&quot; could not be read:
%2

Replace it with the settings shown here?</source>
        <translation>थीम फ़ाइल &quot;%1&quot; पढ़ी नहीं जा सकी:
%2

क्या इसे यहाँ दिखाई गई सेटिंग्स से बदल दें?</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>सहेजना विफल रहा!</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>सहेजा गया!</translation>
    </message>
    <message>
        <source>Copy Theme</source>
        <translation>थीम कॉपी करें</translation>
    </message>
    <message>
        <source>New theme name:</source>
        <translation>नई थीम का नाम:</translation>
    </message>
    <message>
        <source>Please enter a plain file name: no folders, no &quot;..&quot;, none of the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>कृपया एक सादा फ़ाइल नाम दर्ज करें: कोई फ़ोल्डर नहीं, कोई &quot;..&quot; नहीं, और इनमें से कोई वर्ण नहीं / \ : * ? &quot; &lt; &gt; |।</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>यह नाम पहले से मौजूद है!</translation>
    </message>
    <message>
        <source>Copy failed!</source>
        <translation>कॉपी विफल रही!</translation>
    </message>
    <message>
        <source>Copied successfully!</source>
        <translation>सफलतापूर्वक कॉपी किया गया!</translation>
    </message>
    <message>
        <source>Delete this theme?</source>
        <translation>यह थीम हटाएँ?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>हटाना विफल रहा!</translation>
    </message>
    <message>
        <source>Source Editor Theme Settings</source>
        <translation>सोर्स कोड संपादक थीम सेटिंग्स</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>वर्तमान थीम:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>थीम सहेजें</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>फ़ॉन्ट परिवार</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>फ़ॉन्ट आकार</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>स्टार्टअप विकल्प</translation>
    </message>
    <message>
        <source>Automatic Backup</source>
        <translation>स्वचालित बैकअप</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>बायाँ साइडबार दिखाएँ</translation>
    </message>
    <message>
        <source>Image Copy Method</source>
        <translation>चित्र कॉपी करने का तरीका</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ज़ूम</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>फ़ाइल संबद्धता</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>सिस्टम डिफ़ॉल्ट</translation>
    </message>
    <message>
        <source>Your system language is not supported, English will be used.</source>
        <translation>आपके सिस्टम की भाषा समर्थित नहीं है, अंग्रेज़ी का उपयोग किया जाएगा।</translation>
    </message>
    <message>
        <source>Create a blank document</source>
        <translation>एक खाली दस्तावेज़ बनाएँ</translation>
    </message>
    <message>
        <source>Open the most recently closed document</source>
        <translation>सबसे हाल में बंद किया गया दस्तावेज़ खोलें</translation>
    </message>
    <message>
        <source>Keep Image Path</source>
        <translation>चित्र का पथ बनाए रखें</translation>
    </message>
    <message>
        <source>Copy the image to the ./${filename}.assets Folder</source>
        <translation>चित्र को ./${filename}.assets फ़ोल्डर में कॉपी करें</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>सुझाव</translation>
    </message>
    <message>
        <source>Association failed: may require administrator privileges.</source>
        <translation>संबद्धता विफल रही: व्यवस्थापक अधिकारों की आवश्यकता हो सकती है।</translation>
    </message>
    <message>
        <source>Successfully associated with .md files!</source>
        <translation>.md फ़ाइलों से सफलतापूर्वक संबद्ध किया गया!</translation>
    </message>
    <message>
        <source>Successfully removed .md file association.</source>
        <translation>.md फ़ाइल संबद्धता सफलतापूर्वक हटा दी गई।</translation>
    </message>
    <message>
        <source>Failed to remove association.</source>
        <translation>संबद्धता हटाना विफल रहा।</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>सक्षम करें</translation>
    </message>
    <message>
        <source>Associate with .md Files</source>
        <translation>.md फ़ाइलों से संबद्ध करें</translation>
    </message>
    <message>
        <source>Reference images relative to the document</source>
        <translation>चित्रों को दस्तावेज़ के सापेक्ष पथ से जोड़ें</translation>
    </message>
    <message>
        <source>Theme Modification Tutorial</source>
        <translation>थीम संशोधन ट्यूटोरियल</translation>
    </message>
    <message>
        <source>1. Click the &quot;Open Theme Folder&quot; button below to open the theme directory.</source>
        <translation>1. थीम निर्देशिका खोलने के लिए नीचे दिए गए &quot;थीम फ़ोल्डर खोलें&quot; बटन पर क्लिक करें।</translation>
    </message>
    <message>
        <source>2. Find the .css file of your current theme and open it with Notepad.</source>
        <translation>2. अपनी वर्तमान थीम की .css फ़ाइल ढूँढें और उसे Notepad से खोलें।</translation>
    </message>
    <message>
        <source>3. Find or add this style:</source>
        <translation>3. यह शैली ढूँढें या जोड़ें:</translation>
    </message>
    <message>
        <source>16px = font size</source>
        <translation>16px = फ़ॉन्ट आकार</translation>
    </message>
    <message>
        <source>Microsoft YaHei = font family</source>
        <translation>Microsoft YaHei = फ़ॉन्ट परिवार</translation>
    </message>
    <message>
        <source>If you need help, please send us feedback!</source>
        <translation>अगर आपको सहायता चाहिए, तो कृपया हमें फ़ीडबैक भेजें!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>How to customize visual editor theme styles</source>
        <translation>विज़ुअल संपादक की थीम शैलियाँ कैसे अनुकूलित करें</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>थीम फ़ोल्डर खोलें</translation>
    </message>
</context>
<context>
    <name>ExcelHelper</name>
    <message>
        <source>Export Failed</source>
        <translation>निर्यात विफल रहा</translation>
    </message>
    <message>
        <source>The HTML content is empty.</source>
        <translation>HTML सामग्री खाली है।</translation>
    </message>
    <message>
        <source>Failed to parse HTML content.</source>
        <translation>HTML सामग्री पार्स नहीं की जा सकी।</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Excel सहेजें</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Excel फ़ाइलें (*.xlsx)</translation>
    </message>
    <message>
        <source>Cell %1 of row %2 could not be written.</source>
        <translation>पंक्ति %2 का सेल %1 लिखा नहीं जा सका।</translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation>निर्यात सफल रहा</translation>
    </message>
    <message>
        <source>File saved successfully to:
%1</source>
        <translation>फ़ाइल सफलतापूर्वक यहाँ सहेजी गई:
%1</translation>
    </message>
    <message>
        <source>Could not save the file. Please check permissions.</source>
        <translation>फ़ाइल सहेजी नहीं जा सकी। कृपया अनुमतियाँ जाँचें।</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</source>
        <translation>उपयोग: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 पढ़ी नहीं जा सकती: %2</translation>
    </message>
    <message>
        <source>export to %1 failed: %2</source>
        <translation>%1 में निर्यात विफल रहा: %2</translation>
    </message>
</context>
<context>
    <name>ExportDocument</name>
    <message>
        <source>The editor page cannot be read.</source>
        <translation>संपादक पृष्ठ पढ़ा नहीं जा सकता।</translation>
    </message>
    <message>
        <source>The editor page did not load.</source>
        <translation>संपादक पृष्ठ लोड नहीं हुआ।</translation>
    </message>
    <message>
        <source>The editor page did not start.</source>
        <translation>संपादक पृष्ठ शुरू नहीं हुआ।</translation>
    </message>
    <message>
        <source>The editor page was closed.</source>
        <translation>संपादक पृष्ठ बंद हो गया।</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Export Option</source>
        <translation>निर्यात विकल्प</translation>
    </message>
    <message>
        <source>Do you want to generate a fixed table of contents sidebar with heading navigation?</source>
        <translation>क्या आप शीर्षक नेविगेशन के साथ विषय-सूची का एक स्थायी साइडबार बनाना चाहते हैं?</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>सूचना</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>निर्यात सफल रहा</translation>
    </message>
    <message>
        <source>Export failed: %1
%2</source>
        <translation>निर्यात विफल रहा: %1
%2</translation>
    </message>
</context>
<context>
    <name>FeedbackChooser</name>
    <message>
        <source>Feedback</source>
        <translation>फ़ीडबैक</translation>
    </message>
    <message>
        <source>Email Feedback</source>
        <translation>ईमेल से फ़ीडबैक</translation>
    </message>
    <message>
        <source>GitHub Feedback</source>
        <translation>GitHub पर फ़ीडबैक</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>File Association</source>
        <translation>फ़ाइल संबद्धता</translation>
    </message>
    <message>
        <source>Do you want to set this application as the default program for opening .md files?
If you select No, you can change it in the settings menu later.</source>
        <translation>क्या आप इस ऐप्लिकेशन को .md फ़ाइलें खोलने का डिफ़ॉल्ट प्रोग्राम बनाना चाहते हैं?
अगर आप &quot;नहीं&quot; चुनते हैं, तो बाद में सेटिंग्स मेनू में इसे बदल सकते हैं।</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>चेतावनी</translation>
    </message>
    <message>
        <source>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</source>
        <translation>डिफ़ॉल्ट संबद्धता सेट नहीं हो सकी: व्यवस्थापक अधिकारों की आवश्यकता हो सकती है या सिस्टम नीति ने इस कार्रवाई को रोक दिया।</translation>
    </message>
</context>
<context>
    <name>FindReplacePanel</name>
    <message>
        <source>Find:</source>
        <translation>खोजें:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>इससे बदलें:</translation>
    </message>
    <message>
        <source>keyword...</source>
        <translation>कीवर्ड...</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>पिछला खोजें</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>अगला खोजें</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>अक्षर का आकार मिलाएँ</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>बदलें</translation>
    </message>
    <message>
        <source>Replace &amp;&amp; Find</source>
        <translation>बदलें &amp;&amp; खोजें</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>सभी बदलें</translation>
    </message>
    <message>
        <source>No matching text found!</source>
        <translation>कोई मिलता-जुलता टेक्स्ट नहीं मिला!</translation>
    </message>
    <message>
        <source>Please enter text to find!</source>
        <translation>कृपया खोजने के लिए टेक्स्ट दर्ज करें!</translation>
    </message>
    <message>
        <source>No matching text to replace!</source>
        <translation>बदलने के लिए कोई मिलता-जुलता टेक्स्ट नहीं है!</translation>
    </message>
    <message>
        <source>Replaced %1 occurrences!</source>
        <translation>%1 जगह बदला गया!</translation>
    </message>
</context>
<context>
    <name>GetHtmlDialog</name>
    <message>
        <source>HTML Source</source>
        <translation>HTML सोर्स कोड</translation>
    </message>
    <message>
        <source>Copy All HTML</source>
        <translation>पूरा HTML कॉपी करें</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>कॉपी हो गया!</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help page</source>
        <translation>सहायता पृष्ठ</translation>
    </message>
    <message>
        <source>The donation page</source>
        <translation>दान पृष्ठ</translation>
    </message>
    <message>
        <source>The product page</source>
        <translation>उत्पाद पृष्ठ</translation>
    </message>
    <message>
        <source>The home page</source>
        <translation>होम पेज</translation>
    </message>
    <message>
        <source>The feedback e-mail address</source>
        <translation>फ़ीडबैक ईमेल पता</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>सूचना</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>डेस्कटॉप %1 नहीं खोल सका।</translation>
    </message>
    <message>
        <source>%1 is not configured. Set %2 in %3.</source>
        <translation>%1 कॉन्फ़िगर नहीं है। %3 में %2 सेट करें।</translation>
    </message>
    <message>
        <source>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</source>
        <translation>सेटिंग %2 (%3) में %1 ऐसा पता नहीं है जिसे Vellora खोलता है: केवल https पृष्ठ और ईमेल पते खोले जाते हैं।</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vellora Help</source>
        <translation>Vellora सहायता</translation>
    </message>
</context>
<context>
    <name>HtmlExportJob</name>
    <message>
        <source>The visual editor did not hand over the document.</source>
        <translation>विज़ुअल संपादक ने दस्तावेज़ नहीं सौंपा।</translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation>हाइपरलिंक सेट करें</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>टेक्स्ट:</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>लिंक:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>पुष्टि करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>अमान्य URL</translation>
    </message>
</context>
<context>
    <name>ImageHostEditDialog</name>
    <message>
        <source>Image Host Configuration</source>
        <translation>इमेज होस्ट कॉन्फ़िगरेशन</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>अपलोड URL</translation>
    </message>
    <message>
        <source>Request Method</source>
        <translation>अनुरोध विधि</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>फ़ाइल फ़ील्ड</translation>
    </message>
    <message>
        <source>JSON URL Path</source>
        <translation>JSON में URL पथ</translation>
    </message>
    <message>
        <source>Request Headers</source>
        <translation>अनुरोध हेडर</translation>
    </message>
    <message>
        <source>Form Parameters</source>
        <translation>फ़ॉर्म पैरामीटर</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>कुंजी</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>मान</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>जोड़ें</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
</context>
<context>
    <name>ImageHostManagerWidget</name>
    <message>
        <source>Image Host Manager</source>
        <translation>इमेज होस्ट प्रबंधक</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>जोड़ें</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>संपादित करें</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Test Upload</source>
        <translation>परीक्षण अपलोड</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>नाम</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>अपलोड URL</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>फ़ाइल फ़ील्ड</translation>
    </message>
    <message>
        <source>JSON Path</source>
        <translation>JSON पथ</translation>
    </message>
    <message>
        <source>Secret Store</source>
        <translation>सीक्रेट स्टोर</translation>
    </message>
    <message>
        <source>The header and form values of the image hosts could not be read from the desktop&apos;s secret store.</source>
        <translation>इमेज होस्ट के हेडर और फ़ॉर्म मान डेस्कटॉप के सीक्रेट स्टोर से पढ़े नहीं जा सके।</translation>
    </message>
    <message>
        <source>The header and form values could not be kept in the desktop&apos;s secret store, so they were not saved. They are only kept until this window closes.</source>
        <translation>हेडर और फ़ॉर्म मान डेस्कटॉप के सीक्रेट स्टोर में नहीं रखे जा सके, इसलिए वे सहेजे नहीं गए। वे केवल इस विंडो के बंद होने तक रखे जाएँगे।</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>पुष्टि करें</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>क्या आप वाकई हटाना चाहते हैं?</translation>
    </message>
    <message>
        <source>Please select an image host first.</source>
        <translation>कृपया पहले कोई इमेज होस्ट चुनें।</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>चित्र (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>अपलोड सफल रहा</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>अपलोड विफल रहा</translation>
    </message>
</context>
<context>
    <name>IssueForm</name>
    <message>
        <source>Submit GitHub Issue</source>
        <translation>GitHub इश्यू सबमिट करें</translation>
    </message>
    <message>
        <source>Please enter feedback title...</source>
        <translation>कृपया फ़ीडबैक का शीर्षक दर्ज करें...</translation>
    </message>
    <message>
        <source>Please describe your problem or suggestion...</source>
        <translation>कृपया अपनी समस्या या सुझाव का वर्णन करें...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>सबमिट करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>The issue page</source>
        <translation>इश्यू पृष्ठ</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>सूचना</translation>
    </message>
    <message>
        <source>The description is too long to travel in the page&apos;s address. It has been copied to the clipboard: paste it into the issue page.</source>
        <translation>विवरण इतना लंबा है कि पृष्ठ के पते में नहीं जा सकता। इसे क्लिपबोर्ड पर कॉपी कर दिया गया है: इसे इश्यू पृष्ठ में चिपकाएँ।</translation>
    </message>
</context>
<context>
    <name>LaTeXEditorDialog</name>
    <message>
        <source>LaTeX</source>
        <translation>LaTeX</translation>
    </message>
    <message>
        <source>The formula contains a &quot;$&quot; without a backslash before it, which ends the formula early in Markdown. Write \$ for a dollar sign.
Use the formula as it is?</source>
        <translation>सूत्र में एक &quot;$&quot; है जिसके पहले बैकस्लैश नहीं है, जो Markdown में सूत्र को समय से पहले समाप्त कर देता है। डॉलर चिह्न के लिए \$ लिखें।
क्या सूत्र को ऐसे ही उपयोग करें?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>निर्यात करें</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>संपादन</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>फ़ॉर्मैट</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>तालिका</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>विकल्प</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ज़ूम</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>टूलबार</translation>
    </message>
    <message>
        <source>New</source>
        <translation>नया</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>नई विंडो</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>इस रूप में सहेजें</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>प्रिंट करें</translation>
    </message>
    <message>
        <source>Get HTML</source>
        <translation>HTML प्राप्त करें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>पूर्ववत करें</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>फिर से करें</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>काटें</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>चिपकाएँ</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>सादे टेक्स्ट के रूप में चिपकाएँ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>सभी चुनें</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>बदलें</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>बोल्ड</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>इटैलिक</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>स्ट्राइकथ्रू</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>अनुच्छेद</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>शीर्षक 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>शीर्षक 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>शीर्षक 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>शीर्षक 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>शीर्षक 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>शीर्षक 6</translation>
    </message>
    <message>
        <source>Paragraph Indent</source>
        <translation>अनुच्छेद इंडेंट</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>उद्धरण</translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation>क्रमांकित सूची</translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation>बुलेट सूची</translation>
    </message>
    <message>
        <source>Horizontal Rule</source>
        <translation>क्षैतिज रेखा</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>इनलाइन कोड</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>साफ़ करें</translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation>फ़ॉर्मैटिंग साफ़ करें</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>तालिका डालें</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>कोड ब्लॉक</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>लिंक</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>लिंक हटाएँ</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>चित्र</translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation>ऊपर पंक्ति डालें</translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation>नीचे पंक्ति डालें</translation>
    </message>
    <message>
        <source>Insert Column to the Left</source>
        <translation>बाईं ओर स्तंभ डालें</translation>
    </message>
    <message>
        <source>Insert Column to the Right</source>
        <translation>दाईं ओर स्तंभ डालें</translation>
    </message>
    <message>
        <source>Move Current Row Up</source>
        <translation>वर्तमान पंक्ति ऊपर ले जाएँ</translation>
    </message>
    <message>
        <source>Move Current Row Down</source>
        <translation>वर्तमान पंक्ति नीचे ले जाएँ</translation>
    </message>
    <message>
        <source>Move Current Column Left</source>
        <translation>वर्तमान स्तंभ बाईं ओर ले जाएँ</translation>
    </message>
    <message>
        <source>Move Current Column to the Right</source>
        <translation>वर्तमान स्तंभ दाईं ओर ले जाएँ</translation>
    </message>
    <message>
        <source>Align Current Column to the Left</source>
        <translation>वर्तमान स्तंभ को बाईं ओर संरेखित करें</translation>
    </message>
    <message>
        <source>Center Align the Current Column</source>
        <translation>वर्तमान स्तंभ को बीच में संरेखित करें</translation>
    </message>
    <message>
        <source>Align the Current Column to the Right</source>
        <translation>वर्तमान स्तंभ को दाईं ओर संरेखित करें</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>वर्तमान पंक्ति हटाएँ</translation>
    </message>
    <message>
        <source>Delete Current Column</source>
        <translation>वर्तमान स्तंभ हटाएँ</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>तालिका हटाएँ</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>बैकअप</translation>
    </message>
    <message>
        <source>Restore Default Zoom</source>
        <translation>डिफ़ॉल्ट ज़ूम पुनर्स्थापित करें</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>ज़ूम आउट</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>ज़ूम इन</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>दान करें</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>फ़ीडबैक</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>हमारे बारे में</translation>
    </message>
    <message>
        <source>Download Portable Version</source>
        <translation>पोर्टेबल संस्करण डाउनलोड करें</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>अपडेट जाँचें</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>आधिकारिक वेबसाइट</translation>
    </message>
    <message>
        <source>Image Hosting Service</source>
        <translation>इमेज होस्टिंग सेवा</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>शीर्षक</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <translation>हाल ही में खोली गई</translation>
    </message>
    <message>
        <source>Find &amp; Replace</source>
        <translation>खोजें और बदलें</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>शीर्षकहीन</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>थीम</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>हल्की</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>गहरी</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>नीला आसमान</translation>
    </message>
    <message numerus="yes">
        <source>word</source>
        <translation>
            <numerusform>शब्द</numerusform>
            <numerusform>शब्द</numerusform>
        </translation>
    </message>
    <message>
        <source>Source Code Editor</source>
        <translation>सोर्स कोड संपादक</translation>
    </message>
    <message>
        <source>Visual Editor</source>
        <translation>विज़ुअल संपादक</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>नेविगेशन</translation>
    </message>
    <message>
        <source>Enter keywords to search...</source>
        <translation>खोजने के लिए कीवर्ड दर्ज करें...</translation>
    </message>
    <message>
        <source>Hide Left Sidebar</source>
        <translation>बायाँ साइडबार छिपाएँ</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>बायाँ साइडबार दिखाएँ</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>फ़ोल्डर चुनें</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>फ़ाइलें</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>फ़ाइल ब्राउज़र</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>डिफ़ॉल्ट</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>रंग योजना</translation>
    </message>
    <message>
        <source>Zoom Ratio %1%</source>
        <translation>ज़ूम अनुपात %1%</translation>
    </message>
    <message>
        <source>Paste operation</source>
        <translation>चिपकाने की कार्रवाई</translation>
    </message>
    <message>
        <source>The visual editor did not answer; the source text was kept</source>
        <translation>विज़ुअल संपादक ने जवाब नहीं दिया; सोर्स टेक्स्ट रखा गया</translation>
    </message>
    <message>
        <source>Please click here...</source>
        <translation>कृपया यहाँ क्लिक करें...</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>सूचना</translation>
    </message>
    <message>
        <source>The current document has not been saved. Please save the file first before pasting images.</source>
        <translation>वर्तमान दस्तावेज़ सहेजा नहीं गया है। चित्र चिपकाने से पहले कृपया फ़ाइल सहेजें।</translation>
    </message>
    <message>
        <source>The current file has not been saved. Do you want to discard changes?</source>
        <translation>वर्तमान फ़ाइल सहेजी नहीं गई है। क्या आप बदलाव छोड़ना चाहते हैं?</translation>
    </message>
    <message>
        <source>Cannot start a new window.</source>
        <translation>नई विंडो शुरू नहीं की जा सकती।</translation>
    </message>
    <message>
        <source>Open the Markdown file</source>
        <translation>Markdown फ़ाइल खोलें</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>फ़ाइल %1 नहीं खोली जा सकती: %2</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</source>
        <translation>फ़ाइल %1 UTF-8 टेक्स्ट नहीं है। इसे ISO 8859-1 (Latin-1) टेक्स्ट के रूप में खोला गया है; सहेजने से पहले आपसे पूछा जाएगा कि क्या इसे UTF-8 में बदला जा सकता है।</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the editor, so nothing was saved. Please try again.</source>
        <translation>दस्तावेज़ का टेक्स्ट संपादक से पढ़ा नहीं जा सका, इसलिए कुछ भी सहेजा नहीं गया। कृपया फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>Save Markdown File</source>
        <translation>Markdown फ़ाइल सहेजें</translation>
    </message>
    <message>
        <source>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</source>
        <translation>खोलते समय यह फ़ाइल UTF-8 टेक्स्ट नहीं थी। सहेजने पर यह UTF-8 में लिखी जाएगी, जिससे इसके गैर-ASCII वर्णों के बाइट बदल जाएँगे। क्या इसे UTF-8 में सहेजें?</translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation>फ़ाइल %1 सहेजी नहीं जा सकती: %2</translation>
    </message>
    <message>
        <source>Saved Successfully</source>
        <translation>सफलतापूर्वक सहेजा गया</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>निर्देशिका चुनें</translation>
    </message>
    <message>
        <source>![Image ALT](%1)</source>
        <translation>![चित्र का वैकल्पिक टेक्स्ट](%1)</translation>
    </message>
    <message>
        <source>Update Prompt</source>
        <translation>अपडेट सूचना</translation>
    </message>
    <message>
        <source>You are currently using the latest version. No update required.</source>
        <translation>आप नवीनतम संस्करण का उपयोग कर रहे हैं। अपडेट की आवश्यकता नहीं है।</translation>
    </message>
    <message>
        <source>Upgrade Prompt</source>
        <translation>अपग्रेड सूचना</translation>
    </message>
    <message>
        <source>A new version has been detected</source>
        <translation>एक नया संस्करण मिला है</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>बैकअप विफल रहा: %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>बैकअप सफल रहा</translation>
    </message>
    <message>
        <source>Backup Deleted</source>
        <translation>बैकअप हटाया गया</translation>
    </message>
    <message>
        <source>an untitled document</source>
        <translation>एक शीर्षकहीन दस्तावेज़</translation>
    </message>
    <message>
        <source>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</source>
        <translation>Vellora सामान्य रूप से बंद नहीं हुआ। क्या %1 के बिना सहेजे बदलाव पुनर्स्थापित करें, जिनका बैकअप %2 पर लिया गया था?</translation>
    </message>
    <message numerus="yes">
        <source>%n more backup(s) left the same way can be restored from Options &gt; Backup.</source>
        <translation>
            <numerusform>इसी तरह छूटा %n और बैकअप विकल्प &gt; बैकअप से पुनर्स्थापित किया जा सकता है।</numerusform>
            <numerusform>इसी तरह छूटे %n और बैकअप विकल्प &gt; बैकअप से पुनर्स्थापित किए जा सकते हैं।</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the backup of the document you are editing.</source>
        <translation>यह उस दस्तावेज़ का बैकअप है जिसे आप संपादित कर रहे हैं।</translation>
    </message>
    <message>
        <source>%1 is not a Vellora backup.</source>
        <translation>%1 Vellora बैकअप नहीं है।</translation>
    </message>
    <message>
        <source>This backup belongs to a Vellora window that is still open.</source>
        <translation>यह बैकअप Vellora की उस विंडो का है जो अभी भी खुली है।</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>संशोधित करें</translation>
    </message>
    <message>
        <source>Export HTML File</source>
        <translation>HTML फ़ाइल निर्यात करें</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML फ़ाइल (*.html)</translation>
    </message>
    <message>
        <source>Export Word File</source>
        <translation>Word फ़ाइल निर्यात करें</translation>
    </message>
    <message>
        <source>Word File (*.doc)</source>
        <translation>Word फ़ाइल (*.doc)</translation>
    </message>
    <message>
        <source>Export PDF File</source>
        <translation>PDF फ़ाइल निर्यात करें</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF फ़ाइल (*.pdf)</translation>
    </message>
    <message>
        <source>Print Successful</source>
        <translation>प्रिंट सफल रहा</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>प्रिंट विफल रहा</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the visual editor. Please try again.</source>
        <translation>दस्तावेज़ का टेक्स्ट विज़ुअल संपादक से पढ़ा नहीं जा सका। कृपया फिर से प्रयास करें।</translation>
    </message>
    <message>
        <source>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</source>
        <translation>फ़ाइल %1 टेक्स्ट नहीं लगती: इसमें NUL बाइट हैं और कोई UTF-16 या UTF-32 बाइट-ऑर्डर मार्क नहीं है। इसे खोला नहीं गया, ताकि सहेजने से यह नष्ट न हो।</translation>
    </message>
    <message>
        <source>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</source>
        <translation>फ़ाइल %1 में NUL वर्ण (शून्य बाइट) हैं, जिन्हें संपादक नहीं रख सकता। हर एक को प्रतिस्थापन वर्ण %2 (U+FFFD) के रूप में दिखाया गया है, और सहेजने पर उसकी जगह यही वर्ण लिखा जाता है।</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>जोड़ें</translation>
    </message>
    <message>
        <source>Set Up Table</source>
        <translation>तालिका सेट करें</translation>
    </message>
    <message>
        <source>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</source>
        <translation>संस्करण %1 उपलब्ध है।
Vellora की यह प्रति सिस्टम पर इंस्टॉल की गई थी: इसे उसी पैकेज मैनेजर या इंस्टॉलर से अपडेट करें जिसका आपने उपयोग किया था। क्या डाउनलोड पृष्ठ खोलें?</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Excel में निर्यात करें</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here. Saving replaces those changes with the text in this window. Save anyway?</source>
        <translation>फ़ाइल %1 को यहाँ खोले या सहेजे जाने के बाद किसी अन्य प्रोग्राम ने बदल दिया है। सहेजने पर वे बदलाव इस विंडो के पाठ से बदल दिए जाएँगे। फिर भी सहेजें?</translation>
    </message>
    <message>
        <source>The visual editor stopped and was reloaded; your latest changes in it may be missing.</source>
        <translation>विज़ुअल संपादक रुक गया था और फिर से लोड किया गया; उसमें आपके हाल के बदलाव गायब हो सकते हैं।</translation>
    </message>
</context>
<context>
    <name>PdfExportJob</name>
    <message>
        <source>The page could not be printed to PDF.</source>
        <translation>पृष्ठ को PDF में प्रिंट नहीं किया जा सका।</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>अज्ञात त्रुटि</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>The image host list could not be written.</source>
        <translation>इमेज होस्ट सूची लिखी नहीं जा सकी।</translation>
    </message>
</context>
<context>
    <name>SetImageWindow</name>
    <message>
        <source>Set Image</source>
        <translation>चित्र सेट करें</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>चुनें</translation>
    </message>
    <message>
        <source>Link: (supports local paths or network URLs)</source>
        <translation>लिंक: (स्थानीय पथ या नेटवर्क URL समर्थित हैं)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>चित्र चुनें</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</source>
        <translation>चित्र (*.jpg *.jpeg *.bmp *.png *.gif);;सभी फ़ाइलें (*.*)</translation>
    </message>
    <message>
        <source>Invalid Image Path</source>
        <translation>अमान्य चित्र पथ</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Set Up Table</source>
        <translation>तालिका सेट करें</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>पंक्तियाँ</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>स्तंभ</translation>
    </message>
</context>
<context>
    <name>UniversalImageUploader</name>
    <message>
        <source>Failed to open file.</source>
        <translation>फ़ाइल खोलना विफल रहा।</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>नेटवर्क त्रुटि: %1</translation>
    </message>
    <message>
        <source>Response is not a valid JSON object.</source>
        <translation>प्रतिक्रिया मान्य JSON ऑब्जेक्ट नहीं है।</translation>
    </message>
    <message>
        <source>Failed to parse image URL from JSON.</source>
        <translation>JSON से चित्र URL पार्स नहीं किया जा सका।</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No update site is configured for this copy of Vellora, so it cannot check for updates.</source>
        <translation>Vellora की इस प्रति के लिए कोई अपडेट साइट कॉन्फ़िगर नहीं है, इसलिए यह अपडेट नहीं जाँच सकती।</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site %1 is not an https address.</source>
        <translation>अपडेट जाँच पूरी नहीं हो सकी: अपडेट साइट %1 https पता नहीं है।</translation>
    </message>
    <message>
        <source>The update check could not be completed: %1</source>
        <translation>अपडेट जाँच पूरी नहीं हो सकी: %1</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site sent no version.</source>
        <translation>अपडेट जाँच पूरी नहीं हो सकी: अपडेट साइट ने कोई संस्करण नहीं भेजा।</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbookWriter</name>
    <message>
        <source>The workbook could not be created.</source>
        <translation>वर्कबुक बनाई नहीं जा सकी।</translation>
    </message>
    <message>
        <source>The workbook was saved already.</source>
        <translation>वर्कबुक पहले ही सहेजी जा चुकी है।</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Us</source>
        <translation>हमारे बारे में</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>is an easily accessible Markdown editing tool. Users can use it to write documents and it also supports exporting to PDF and other features.</source>
        <translation>एक सुलभ Markdown संपादन टूल है। उपयोगकर्ता इससे दस्तावेज़ लिख सकते हैं, और यह PDF में निर्यात और अन्य सुविधाओं का भी समर्थन करता है।</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>संस्करण %1</translation>
    </message>
</context>
</TS>
