<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bn" sourcelanguage="en">
<context>
    <name>BackupFolder</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>%1 ফোল্ডার তৈরি করা যায়নি</translation>
    </message>
    <message>
        <source>cannot restrict the folder %1 to its owner</source>
        <translation>%1 ফোল্ডারটি এর মালিকের জন্য সীমাবদ্ধ করা যায়নি</translation>
    </message>
</context>
<context>
    <name>BackupManage</name>
    <message>
        <source>Backup Management</source>
        <translation>ব্যাকআপ ব্যবস্থাপনা</translation>
    </message>
    <message>
        <source>Backups older than 30 days that no open window uses are removed when Vellora starts.</source>
        <translation>৩০ দিনের বেশি পুরোনো যেসব ব্যাকআপ কোনো খোলা উইন্ডো ব্যবহার করছে না, Vellora চালু হওয়ার সময় সেগুলো মুছে ফেলা হয়।</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>প্রিভিউ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>পুনরুদ্ধার করুন</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>নাম</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>তৈরির সময়</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>বার্তা</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?</source>
        <translation>আপনি কি নিশ্চিতভাবে এই ব্যাকআপটি মুছতে চান?</translation>
    </message>
</context>
<context>
    <name>BakPreview</name>
    <message>
        <source>Backup Preview</source>
        <translation>ব্যাকআপ প্রিভিউ</translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Code Block Style</source>
        <translation>কোড ব্লকের শৈলী</translation>
    </message>
    <message>
        <source>Please see CodeMirror theme demo</source>
        <translation>অনুগ্রহ করে CodeMirror থিমের ডেমো দেখুন</translation>
    </message>
    <message>
        <source>General</source>
        <translation>সাধারণ</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>চেহারা</translation>
    </message>
    <message>
        <source>Visual Editor Theme</source>
        <translation>ভিজ্যুয়াল সম্পাদকের থিম</translation>
    </message>
    <message>
        <source>Code Block Theme</source>
        <translation>কোড ব্লকের থিম</translation>
    </message>
    <message>
        <source>Editor Theme Settings</source>
        <translation>সম্পাদকের থিম সেটিংস</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>সেটিংস</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>JSON অবজেক্ট নয়</translation>
    </message>
    <message>
        <source>the target file already exists</source>
        <translation>লক্ষ্য ফাইলটি আগে থেকেই আছে</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>উদ্ধৃতি</translation>
    </message>
    <message>
        <source>Bold Color</source>
        <translation>গাঢ় লেখার রং</translation>
    </message>
    <message>
        <source>Code Block Color</source>
        <translation>কোড ব্লকের রং</translation>
    </message>
    <message>
        <source>Editor Background</source>
        <translation>সম্পাদকের পটভূমি</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>শিরোনামের রং</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>অনুভূমিক রেখা</translation>
    </message>
    <message>
        <source>Image Color</source>
        <translation>ছবির রং</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>ইনলাইন কোড</translation>
    </message>
    <message>
        <source>Italic Color</source>
        <translation>তির্যক লেখার রং</translation>
    </message>
    <message>
        <source>Keyword Color</source>
        <translation>কীওয়ার্ডের রং</translation>
    </message>
    <message>
        <source>Line Number Bg</source>
        <translation>লাইন নম্বরের পটভূমি</translation>
    </message>
    <message>
        <source>Line Number Color</source>
        <translation>লাইন নম্বরের রং</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>লিংকের রং</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>তালিকার রং</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>কাটা দাগ</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>সারণির রং</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>লেখার রং</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; has changes that are not saved.</source>
        <translation>&quot;%1&quot; থিমে এমন পরিবর্তন আছে যা সংরক্ষণ করা হয়নি।</translation>
    </message>
    <message>
        <source>Save them before another theme is shown?</source>
        <translation>অন্য থিম দেখানোর আগে সেগুলো সংরক্ষণ করবেন?</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>ফাইলটি পড়া যাচ্ছে না।</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>রং নির্বাচন করুন</translation>
    </message>
    <message>
        <source>The theme file &quot;%1&quot; could not be read:
%2

Replace it with the settings shown here?</source>
        <translation>থিম ফাইল &quot;%1&quot; পড়া যায়নি:
%2

এখানে দেখানো সেটিংস দিয়ে এটি প্রতিস্থাপন করবেন?</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>সংরক্ষণ ব্যর্থ হয়েছে!</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>সংরক্ষিত হয়েছে!</translation>
    </message>
    <message>
        <source>Copy Theme</source>
        <translation>থিম অনুলিপি করুন</translation>
    </message>
    <message>
        <source>New theme name:</source>
        <translation>নতুন থিমের নাম:</translation>
    </message>
    <message>
        <source>Please enter a plain file name: no folders, no &quot;..&quot;, none of the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>অনুগ্রহ করে একটি সাধারণ ফাইলের নাম লিখুন: কোনো ফোল্ডার নয়, কোনো &quot;..&quot; নয়, এবং এই অক্ষরগুলোর কোনোটিই নয় / \ : * ? &quot; &lt; &gt; |।</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>নামটি আগে থেকেই আছে!</translation>
    </message>
    <message>
        <source>Copy failed!</source>
        <translation>অনুলিপি ব্যর্থ হয়েছে!</translation>
    </message>
    <message>
        <source>Copied successfully!</source>
        <translation>সফলভাবে অনুলিপি করা হয়েছে!</translation>
    </message>
    <message>
        <source>Delete this theme?</source>
        <translation>এই থিমটি মুছবেন?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>মোছা ব্যর্থ হয়েছে!</translation>
    </message>
    <message>
        <source>Source Editor Theme Settings</source>
        <translation>সোর্স কোড সম্পাদকের থিম সেটিংস</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>বর্তমান থিম:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>অনুলিপি</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>থিম সংরক্ষণ</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>ফন্ট পরিবার</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>ফন্টের আকার</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ভাষা</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>চালু হওয়ার বিকল্প</translation>
    </message>
    <message>
        <source>Automatic Backup</source>
        <translation>স্বয়ংক্রিয় ব্যাকআপ</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>বাম পাশের সাইডবার দেখান</translation>
    </message>
    <message>
        <source>Image Copy Method</source>
        <translation>ছবি অনুলিপির পদ্ধতি</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>জুম</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>ফাইল সংযুক্তি</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>সিস্টেমের ডিফল্ট</translation>
    </message>
    <message>
        <source>Your system language is not supported, English will be used.</source>
        <translation>আপনার সিস্টেমের ভাষা সমর্থিত নয়, ইংরেজি ব্যবহার করা হবে।</translation>
    </message>
    <message>
        <source>Create a blank document</source>
        <translation>একটি ফাঁকা নথি তৈরি করুন</translation>
    </message>
    <message>
        <source>Open the most recently closed document</source>
        <translation>সবশেষে বন্ধ করা নথিটি খুলুন</translation>
    </message>
    <message>
        <source>Keep Image Path</source>
        <translation>ছবির পাথ অপরিবর্তিত রাখুন</translation>
    </message>
    <message>
        <source>Copy the image to the ./${filename}.assets Folder</source>
        <translation>ছবিটি ./${filename}.assets ফোল্ডারে অনুলিপি করুন</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>পরামর্শ</translation>
    </message>
    <message>
        <source>Association failed: may require administrator privileges.</source>
        <translation>সংযুক্তি ব্যর্থ হয়েছে: প্রশাসকের অধিকার প্রয়োজন হতে পারে।</translation>
    </message>
    <message>
        <source>Successfully associated with .md files!</source>
        <translation>.md ফাইলের সঙ্গে সফলভাবে সংযুক্ত হয়েছে!</translation>
    </message>
    <message>
        <source>Successfully removed .md file association.</source>
        <translation>.md ফাইল সংযুক্তি সফলভাবে সরানো হয়েছে।</translation>
    </message>
    <message>
        <source>Failed to remove association.</source>
        <translation>সংযুক্তি সরানো ব্যর্থ হয়েছে।</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>সক্রিয় করুন</translation>
    </message>
    <message>
        <source>Associate with .md Files</source>
        <translation>.md ফাইলের সঙ্গে সংযুক্ত করুন</translation>
    </message>
    <message>
        <source>Reference images relative to the document</source>
        <translation>নথির সাপেক্ষে আপেক্ষিক পাথে ছবি যুক্ত করুন</translation>
    </message>
    <message>
        <source>Theme Modification Tutorial</source>
        <translation>থিম পরিবর্তনের নির্দেশিকা</translation>
    </message>
    <message>
        <source>1. Click the &quot;Open Theme Folder&quot; button below to open the theme directory.</source>
        <translation>১. থিমের ফোল্ডার খুলতে নিচের &quot;থিম ফোল্ডার খুলুন&quot; বোতামে ক্লিক করুন।</translation>
    </message>
    <message>
        <source>2. Find the .css file of your current theme and open it with Notepad.</source>
        <translation>২. আপনার বর্তমান থিমের .css ফাইলটি খুঁজে Notepad দিয়ে খুলুন।</translation>
    </message>
    <message>
        <source>3. Find or add this style:</source>
        <translation>৩. এই শৈলীটি খুঁজুন বা যোগ করুন:</translation>
    </message>
    <message>
        <source>16px = font size</source>
        <translation>16px = ফন্টের আকার</translation>
    </message>
    <message>
        <source>Microsoft YaHei = font family</source>
        <translation>Microsoft YaHei = ফন্ট পরিবার</translation>
    </message>
    <message>
        <source>If you need help, please send us feedback!</source>
        <translation>সাহায্যের প্রয়োজন হলে অনুগ্রহ করে আমাদের মতামত পাঠান!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>How to customize visual editor theme styles</source>
        <translation>ভিজ্যুয়াল সম্পাদকের থিমের শৈলী কীভাবে নিজের মতো করবেন</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>থিম ফোল্ডার খুলুন</translation>
    </message>
</context>
<context>
    <name>ExcelHelper</name>
    <message>
        <source>Export Failed</source>
        <translation>রপ্তানি ব্যর্থ হয়েছে</translation>
    </message>
    <message>
        <source>The HTML content is empty.</source>
        <translation>HTML বিষয়বস্তু খালি।</translation>
    </message>
    <message>
        <source>Failed to parse HTML content.</source>
        <translation>HTML বিষয়বস্তু পার্স করা যায়নি।</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Excel সংরক্ষণ</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Excel ফাইল (*.xlsx)</translation>
    </message>
    <message>
        <source>Cell %1 of row %2 could not be written.</source>
        <translation>সারি %2-এর ঘর %1 লেখা যায়নি।</translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation>রপ্তানি সফল হয়েছে</translation>
    </message>
    <message>
        <source>File saved successfully to:
%1</source>
        <translation>ফাইলটি সফলভাবে এখানে সংরক্ষিত হয়েছে:
%1</translation>
    </message>
    <message>
        <source>Could not save the file. Please check permissions.</source>
        <translation>ফাইলটি সংরক্ষণ করা যায়নি। অনুগ্রহ করে অনুমতিগুলো পরীক্ষা করুন।</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</source>
        <translation>ব্যবহার: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 পড়া যাচ্ছে না: %2</translation>
    </message>
    <message>
        <source>export to %1 failed: %2</source>
        <translation>%1-এ রপ্তানি ব্যর্থ হয়েছে: %2</translation>
    </message>
</context>
<context>
    <name>ExportDocument</name>
    <message>
        <source>The editor page cannot be read.</source>
        <translation>সম্পাদকের পৃষ্ঠা পড়া যাচ্ছে না।</translation>
    </message>
    <message>
        <source>The editor page did not load.</source>
        <translation>সম্পাদকের পৃষ্ঠা লোড হয়নি।</translation>
    </message>
    <message>
        <source>The editor page did not start.</source>
        <translation>সম্পাদকের পৃষ্ঠা চালু হয়নি।</translation>
    </message>
    <message>
        <source>The editor page was closed.</source>
        <translation>সম্পাদকের পৃষ্ঠা বন্ধ হয়ে গেছে।</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Export Option</source>
        <translation>রপ্তানির বিকল্প</translation>
    </message>
    <message>
        <source>Do you want to generate a fixed table of contents sidebar with heading navigation?</source>
        <translation>শিরোনাম দিয়ে নেভিগেশনসহ একটি স্থায়ী সূচিপত্র সাইডবার তৈরি করতে চান?</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>বার্তা</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>রপ্তানি সফল হয়েছে</translation>
    </message>
    <message>
        <source>Export failed: %1
%2</source>
        <translation>রপ্তানি ব্যর্থ হয়েছে: %1
%2</translation>
    </message>
</context>
<context>
    <name>FeedbackChooser</name>
    <message>
        <source>Feedback</source>
        <translation>মতামত</translation>
    </message>
    <message>
        <source>Email Feedback</source>
        <translation>ইমেইলে মতামত</translation>
    </message>
    <message>
        <source>GitHub Feedback</source>
        <translation>GitHub-এ মতামত</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>File Association</source>
        <translation>ফাইল সংযুক্তি</translation>
    </message>
    <message>
        <source>Do you want to set this application as the default program for opening .md files?
If you select No, you can change it in the settings menu later.</source>
        <translation>.md ফাইল খোলার জন্য এই অ্যাপ্লিকেশনটিকে ডিফল্ট প্রোগ্রাম হিসেবে নির্ধারণ করতে চান?
আপনি &quot;না&quot; বাছাই করলে পরে সেটিংস মেনু থেকে এটি বদলাতে পারবেন।</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>সতর্কতা</translation>
    </message>
    <message>
        <source>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</source>
        <translation>ডিফল্ট সংযুক্তি নির্ধারণ ব্যর্থ হয়েছে: প্রশাসকের অধিকার প্রয়োজন হতে পারে অথবা সিস্টেম নীতি কাজটি আটকে দিয়েছে।</translation>
    </message>
</context>
<context>
    <name>FindReplacePanel</name>
    <message>
        <source>Find:</source>
        <translation>খুঁজুন:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>এটি দিয়ে প্রতিস্থাপন:</translation>
    </message>
    <message>
        <source>keyword...</source>
        <translation>কীওয়ার্ড...</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>আগেরটি খুঁজুন</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>পরেরটি খুঁজুন</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>বড়/ছোট হাতের অক্ষর মেলান</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>প্রতিস্থাপন</translation>
    </message>
    <message>
        <source>Replace &amp;&amp; Find</source>
        <translation>প্রতিস্থাপন &amp;&amp; খুঁজুন</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>সব প্রতিস্থাপন</translation>
    </message>
    <message>
        <source>No matching text found!</source>
        <translation>মিলে যায় এমন কোনো লেখা পাওয়া যায়নি!</translation>
    </message>
    <message>
        <source>Please enter text to find!</source>
        <translation>অনুগ্রহ করে খোঁজার জন্য লেখা দিন!</translation>
    </message>
    <message>
        <source>No matching text to replace!</source>
        <translation>প্রতিস্থাপনের জন্য মিলে যায় এমন কোনো লেখা নেই!</translation>
    </message>
    <message>
        <source>Replaced %1 occurrences!</source>
        <translation>%1টি জায়গায় প্রতিস্থাপন করা হয়েছে!</translation>
    </message>
</context>
<context>
    <name>GetHtmlDialog</name>
    <message>
        <source>HTML Source</source>
        <translation>HTML সোর্স কোড</translation>
    </message>
    <message>
        <source>Copy All HTML</source>
        <translation>সম্পূর্ণ HTML অনুলিপি করুন</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>অনুলিপি করা হয়েছে!</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help page</source>
        <translation>সাহায্য পৃষ্ঠা</translation>
    </message>
    <message>
        <source>The donation page</source>
        <translation>অনুদান পৃষ্ঠা</translation>
    </message>
    <message>
        <source>The product page</source>
        <translation>পণ্যের পৃষ্ঠা</translation>
    </message>
    <message>
        <source>The home page</source>
        <translation>হোম পেজ</translation>
    </message>
    <message>
        <source>The feedback e-mail address</source>
        <translation>মতামতের ইমেইল ঠিকানা</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>বার্তা</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>ডেস্কটপ %1 খুলতে পারেনি।</translation>
    </message>
    <message>
        <source>%1 is not configured. Set %2 in %3.</source>
        <translation>%1 কনফিগার করা নেই। %3-এ %2 নির্ধারণ করুন।</translation>
    </message>
    <message>
        <source>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</source>
        <translation>%2 (%3) সেটিংয়ে থাকা %1 এমন কোনো ঠিকানা নয় যা Vellora খোলে: কেবল https পৃষ্ঠা ও ইমেইল ঠিকানা খোলা হয়।</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vellora Help</source>
        <translation>Vellora সাহায্য</translation>
    </message>
</context>
<context>
    <name>HtmlExportJob</name>
    <message>
        <source>The visual editor did not hand over the document.</source>
        <translation>ভিজ্যুয়াল সম্পাদক নথিটি হস্তান্তর করেনি।</translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation>হাইপারলিংক নির্ধারণ</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>লেখা:</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>লিংক:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>নিশ্চিত করুন</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>অবৈধ URL</translation>
    </message>
</context>
<context>
    <name>ImageHostEditDialog</name>
    <message>
        <source>Image Host Configuration</source>
        <translation>ইমেজ হোস্ট কনফিগারেশন</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>নাম</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>আপলোড URL</translation>
    </message>
    <message>
        <source>Request Method</source>
        <translation>অনুরোধের পদ্ধতি</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>ফাইল ফিল্ড</translation>
    </message>
    <message>
        <source>JSON URL Path</source>
        <translation>JSON-এ URL-এর পাথ</translation>
    </message>
    <message>
        <source>Request Headers</source>
        <translation>অনুরোধের হেডার</translation>
    </message>
    <message>
        <source>Form Parameters</source>
        <translation>ফর্মের প্যারামিটার</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>কী</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>মান</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>যোগ করুন</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
</context>
<context>
    <name>ImageHostManagerWidget</name>
    <message>
        <source>Image Host Manager</source>
        <translation>ইমেজ হোস্ট ব্যবস্থাপক</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>যোগ করুন</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>সম্পাদনা</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Test Upload</source>
        <translation>পরীক্ষামূলক আপলোড</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>নাম</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>আপলোড URL</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>ফাইল ফিল্ড</translation>
    </message>
    <message>
        <source>JSON Path</source>
        <translation>JSON পাথ</translation>
    </message>
    <message>
        <source>Secret Store</source>
        <translation>গোপন ভান্ডার</translation>
    </message>
    <message>
        <source>The header and form values of the image hosts could not be read from the desktop&apos;s secret store.</source>
        <translation>ইমেজ হোস্টগুলোর হেডার ও ফর্মের মান ডেস্কটপের গোপন ভান্ডার থেকে পড়া যায়নি।</translation>
    </message>
    <message>
        <source>The header and form values could not be kept in the desktop&apos;s secret store, so they were not saved. They are only kept until this window closes.</source>
        <translation>হেডার ও ফর্মের মান ডেস্কটপের গোপন ভান্ডারে রাখা যায়নি, তাই সেগুলো সংরক্ষিত হয়নি। এই উইন্ডো বন্ধ হওয়া পর্যন্তই সেগুলো থাকবে।</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>নিশ্চিত করুন</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>আপনি কি নিশ্চিতভাবে মুছতে চান?</translation>
    </message>
    <message>
        <source>Please select an image host first.</source>
        <translation>অনুগ্রহ করে প্রথমে একটি ইমেজ হোস্ট নির্বাচন করুন।</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>ছবি (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>আপলোড সফল হয়েছে</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>আপলোড ব্যর্থ হয়েছে</translation>
    </message>
</context>
<context>
    <name>IssueForm</name>
    <message>
        <source>Submit GitHub Issue</source>
        <translation>GitHub ইস্যু জমা দিন</translation>
    </message>
    <message>
        <source>Please enter feedback title...</source>
        <translation>অনুগ্রহ করে মতামতের শিরোনাম লিখুন...</translation>
    </message>
    <message>
        <source>Please describe your problem or suggestion...</source>
        <translation>অনুগ্রহ করে আপনার সমস্যা বা পরামর্শ বর্ণনা করুন...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>জমা দিন</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>The issue page</source>
        <translation>ইস্যু পৃষ্ঠা</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>বার্তা</translation>
    </message>
    <message>
        <source>The description is too long to travel in the page&apos;s address. It has been copied to the clipboard: paste it into the issue page.</source>
        <translation>বিবরণটি পৃষ্ঠার ঠিকানায় পাঠানোর পক্ষে খুব দীর্ঘ। এটি ক্লিপবোর্ডে অনুলিপি করা হয়েছে: ইস্যু পৃষ্ঠায় এটি প্রতিলেপন করুন।</translation>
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
        <translation>সূত্রে এমন একটি &quot;$&quot; আছে যার আগে ব্যাকস্ল্যাশ নেই, যা Markdown-এ সূত্রটিকে আগেভাগে শেষ করে দেয়। ডলার চিহ্নের জন্য \$ লিখুন।
সূত্রটি যেমন আছে তেমনই ব্যবহার করবেন?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation>ফাইল</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>রপ্তানি</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>সম্পাদনা</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>বিন্যাস</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>সারণি</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>বিকল্প</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>জুম</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>সাহায্য</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>টুলবার</translation>
    </message>
    <message>
        <source>New</source>
        <translation>নতুন</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>নতুন উইন্ডো</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>খুলুন</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>সংরক্ষণ</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>এভাবে সংরক্ষণ</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>মুদ্রণ</translation>
    </message>
    <message>
        <source>Get HTML</source>
        <translation>HTML নিন</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>বন্ধ করুন</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>পূর্বাবস্থা</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>পুনরায় করুন</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>অনুলিপি</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>কাটুন</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>প্রতিলেপন</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>সাধারণ লেখা হিসেবে প্রতিলেপন</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>মুছুন</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>সব নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>খুঁজুন</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>প্রতিস্থাপন</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>গাঢ়</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>তির্যক</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>কাটা দাগ</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>অনুচ্ছেদ</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>শিরোনাম ১</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>শিরোনাম ২</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>শিরোনাম ৩</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>শিরোনাম ৪</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>শিরোনাম ৫</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>শিরোনাম ৬</translation>
    </message>
    <message>
        <source>Paragraph Indent</source>
        <translation>অনুচ্ছেদ ইনডেন্ট</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>উদ্ধৃতি</translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation>ক্রমিক তালিকা</translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation>বুলেট তালিকা</translation>
    </message>
    <message>
        <source>Horizontal Rule</source>
        <translation>অনুভূমিক রেখা</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>ইনলাইন কোড</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>পরিষ্কার করুন</translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation>বিন্যাস মুছে ফেলুন</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>সারণি সন্নিবেশ</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>কোড ব্লক</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>লিংক</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>লিংক সরান</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>ছবি</translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation>উপরে সারি সন্নিবেশ</translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation>নিচে সারি সন্নিবেশ</translation>
    </message>
    <message>
        <source>Insert Column to the Left</source>
        <translation>বাঁয়ে কলাম সন্নিবেশ</translation>
    </message>
    <message>
        <source>Insert Column to the Right</source>
        <translation>ডানে কলাম সন্নিবেশ</translation>
    </message>
    <message>
        <source>Move Current Row Up</source>
        <translation>বর্তমান সারি উপরে সরান</translation>
    </message>
    <message>
        <source>Move Current Row Down</source>
        <translation>বর্তমান সারি নিচে সরান</translation>
    </message>
    <message>
        <source>Move Current Column Left</source>
        <translation>বর্তমান কলাম বাঁয়ে সরান</translation>
    </message>
    <message>
        <source>Move Current Column to the Right</source>
        <translation>বর্তমান কলাম ডানে সরান</translation>
    </message>
    <message>
        <source>Align Current Column to the Left</source>
        <translation>বর্তমান কলাম বাঁয়ে সারিবদ্ধ করুন</translation>
    </message>
    <message>
        <source>Center Align the Current Column</source>
        <translation>বর্তমান কলাম মাঝে সারিবদ্ধ করুন</translation>
    </message>
    <message>
        <source>Align the Current Column to the Right</source>
        <translation>বর্তমান কলাম ডানে সারিবদ্ধ করুন</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>বর্তমান সারি মুছুন</translation>
    </message>
    <message>
        <source>Delete Current Column</source>
        <translation>বর্তমান কলাম মুছুন</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>সারণি মুছুন</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>সেটিংস</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>ব্যাকআপ</translation>
    </message>
    <message>
        <source>Restore Default Zoom</source>
        <translation>ডিফল্ট জুমে ফিরুন</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>জুম আউট</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>জুম ইন</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>অনুদান দিন</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>মতামত</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>আমাদের সম্পর্কে</translation>
    </message>
    <message>
        <source>Download Portable Version</source>
        <translation>পোর্টেবল সংস্করণ ডাউনলোড</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>আপডেট আছে কি না দেখুন</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>অফিসিয়াল ওয়েবসাইট</translation>
    </message>
    <message>
        <source>Image Hosting Service</source>
        <translation>ইমেজ হোস্টিং পরিষেবা</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>শিরোনাম</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <translation>সম্প্রতি খোলা</translation>
    </message>
    <message>
        <source>Find &amp; Replace</source>
        <translation>খুঁজুন ও প্রতিস্থাপন</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>শিরোনামহীন</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>থিম</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>হালকা</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>গাঢ়</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>নীল আকাশ</translation>
    </message>
    <message numerus="yes">
        <source>word</source>
        <translation>
            <numerusform>শব্দ</numerusform>
            <numerusform>শব্দ</numerusform>
        </translation>
    </message>
    <message>
        <source>Source Code Editor</source>
        <translation>সোর্স কোড সম্পাদক</translation>
    </message>
    <message>
        <source>Visual Editor</source>
        <translation>ভিজ্যুয়াল সম্পাদক</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>নেভিগেশন</translation>
    </message>
    <message>
        <source>Enter keywords to search...</source>
        <translation>খোঁজার জন্য কীওয়ার্ড লিখুন...</translation>
    </message>
    <message>
        <source>Hide Left Sidebar</source>
        <translation>বাম পাশের সাইডবার লুকান</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>বাম পাশের সাইডবার দেখান</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>ফোল্ডার নির্বাচন করুন</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ফাইল</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>ফাইল ব্রাউজার</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ডিফল্ট</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>রঙের স্কিম</translation>
    </message>
    <message>
        <source>Zoom Ratio %1%</source>
        <translation>জুমের অনুপাত %1%</translation>
    </message>
    <message>
        <source>Paste operation</source>
        <translation>প্রতিলেপন কাজ</translation>
    </message>
    <message>
        <source>The visual editor did not answer; the source text was kept</source>
        <translation>ভিজ্যুয়াল সম্পাদক সাড়া দেয়নি; সোর্স লেখা রেখে দেওয়া হয়েছে</translation>
    </message>
    <message>
        <source>Please click here...</source>
        <translation>অনুগ্রহ করে এখানে ক্লিক করুন...</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>বার্তা</translation>
    </message>
    <message>
        <source>The current document has not been saved. Please save the file first before pasting images.</source>
        <translation>বর্তমান নথিটি সংরক্ষণ করা হয়নি। ছবি প্রতিলেপনের আগে অনুগ্রহ করে ফাইলটি সংরক্ষণ করুন।</translation>
    </message>
    <message>
        <source>The current file has not been saved. Do you want to discard changes?</source>
        <translation>বর্তমান ফাইলটি সংরক্ষণ করা হয়নি। আপনি কি পরিবর্তনগুলো বাতিল করতে চান?</translation>
    </message>
    <message>
        <source>Cannot start a new window.</source>
        <translation>নতুন উইন্ডো চালু করা যাচ্ছে না।</translation>
    </message>
    <message>
        <source>Open the Markdown file</source>
        <translation>Markdown ফাইল খুলুন</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>%1 ফাইলটি খোলা যাচ্ছে না: %2</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</source>
        <translation>%1 ফাইলটি UTF-8 লেখা নয়। এটি ISO 8859-1 (Latin-1) লেখা হিসেবে খোলা হয়েছে; সংরক্ষণের আগে আপনাকে জিজ্ঞাসা করা হবে এটিকে UTF-8-এ রূপান্তর করা যাবে কি না।</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the editor, so nothing was saved. Please try again.</source>
        <translation>সম্পাদক থেকে নথির লেখা পড়া যায়নি, তাই কিছুই সংরক্ষিত হয়নি। অনুগ্রহ করে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>Save Markdown File</source>
        <translation>Markdown ফাইল সংরক্ষণ</translation>
    </message>
    <message>
        <source>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</source>
        <translation>খোলার সময় ফাইলটি UTF-8 লেখা ছিল না। সংরক্ষণ করলে এটি UTF-8-এ লেখা হবে, ফলে এর অ-ASCII অক্ষরগুলোর বাইট বদলে যাবে। UTF-8 হিসেবে সংরক্ষণ করবেন?</translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation>%1 ফাইলটি সংরক্ষণ করা যাচ্ছে না: %2</translation>
    </message>
    <message>
        <source>Saved Successfully</source>
        <translation>সফলভাবে সংরক্ষিত হয়েছে</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>ডিরেক্টরি নির্বাচন করুন</translation>
    </message>
    <message>
        <source>![Image ALT](%1)</source>
        <translation>![ছবির বিকল্প লেখা](%1)</translation>
    </message>
    <message>
        <source>Update Prompt</source>
        <translation>আপডেট বার্তা</translation>
    </message>
    <message>
        <source>You are currently using the latest version. No update required.</source>
        <translation>আপনি সর্বশেষ সংস্করণ ব্যবহার করছেন। আপডেটের প্রয়োজন নেই।</translation>
    </message>
    <message>
        <source>Upgrade Prompt</source>
        <translation>আপগ্রেড বার্তা</translation>
    </message>
    <message>
        <source>A new version has been detected</source>
        <translation>একটি নতুন সংস্করণ পাওয়া গেছে</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>ব্যাকআপ ব্যর্থ হয়েছে: %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>ব্যাকআপ সফল হয়েছে</translation>
    </message>
    <message>
        <source>Backup Deleted</source>
        <translation>ব্যাকআপ মুছে ফেলা হয়েছে</translation>
    </message>
    <message>
        <source>an untitled document</source>
        <translation>একটি শিরোনামহীন নথি</translation>
    </message>
    <message>
        <source>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</source>
        <translation>Vellora স্বাভাবিকভাবে বন্ধ হয়নি। %1-এর সংরক্ষণ না করা পরিবর্তনগুলো, যেগুলোর ব্যাকআপ %2-এ রাখা হয়েছে, পুনরুদ্ধার করবেন?</translation>
    </message>
    <message numerus="yes">
        <source>%n more backup(s) left the same way can be restored from Options &gt; Backup.</source>
        <translation>
            <numerusform>একইভাবে থেকে যাওয়া আরও %nটি ব্যাকআপ বিকল্প &gt; ব্যাকআপ থেকে পুনরুদ্ধার করা যাবে।</numerusform>
            <numerusform>একইভাবে থেকে যাওয়া আরও %nটি ব্যাকআপ বিকল্প &gt; ব্যাকআপ থেকে পুনরুদ্ধার করা যাবে।</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the backup of the document you are editing.</source>
        <translation>এটি সেই নথির ব্যাকআপ যা আপনি সম্পাদনা করছেন।</translation>
    </message>
    <message>
        <source>%1 is not a Vellora backup.</source>
        <translation>%1 কোনো Vellora ব্যাকআপ নয়।</translation>
    </message>
    <message>
        <source>This backup belongs to a Vellora window that is still open.</source>
        <translation>এই ব্যাকআপটি Vellora-র এমন একটি উইন্ডোর, যা এখনও খোলা আছে।</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>পরিবর্তন করুন</translation>
    </message>
    <message>
        <source>Export HTML File</source>
        <translation>HTML ফাইল রপ্তানি</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML ফাইল (*.html)</translation>
    </message>
    <message>
        <source>Export Word File</source>
        <translation>Word ফাইল রপ্তানি</translation>
    </message>
    <message>
        <source>Word File (*.doc)</source>
        <translation>Word ফাইল (*.doc)</translation>
    </message>
    <message>
        <source>Export PDF File</source>
        <translation>PDF ফাইল রপ্তানি</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF ফাইল (*.pdf)</translation>
    </message>
    <message>
        <source>Print Successful</source>
        <translation>মুদ্রণ সফল হয়েছে</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>মুদ্রণ ব্যর্থ হয়েছে</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the visual editor. Please try again.</source>
        <translation>ভিজ্যুয়াল সম্পাদক থেকে নথির লেখা পড়া যায়নি। অনুগ্রহ করে আবার চেষ্টা করুন।</translation>
    </message>
    <message>
        <source>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</source>
        <translation>%1 ফাইলটি লেখা বলে মনে হচ্ছে না: এতে NUL বাইট আছে এবং কোনো UTF-16 বা UTF-32 বাইট-অর্ডার চিহ্ন নেই। এটি খোলা হয়নি, যাতে সংরক্ষণ করে এটি নষ্ট না হয়।</translation>
    </message>
    <message>
        <source>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</source>
        <translation>%1 ফাইলটিতে NUL অক্ষর (শূন্য বাইট) আছে, যা সম্পাদক রাখতে পারে না। প্রতিটি প্রতিস্থাপন অক্ষর %2 (U+FFFD) হিসেবে দেখানো হয়েছে, এবং সংরক্ষণের সময় সেটির জায়গায় এই অক্ষরটিই লেখা হয়।</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>যোগ করুন</translation>
    </message>
    <message>
        <source>Set Up Table</source>
        <translation>সারণি নির্ধারণ</translation>
    </message>
    <message>
        <source>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</source>
        <translation>সংস্করণ %1 উপলব্ধ।
Vellora-র এই কপিটি সিস্টেমে ইনস্টল করা হয়েছিল: আপনি যে প্যাকেজ ম্যানেজার বা ইনস্টলার ব্যবহার করেছিলেন তা দিয়েই এটি আপডেট করুন। ডাউনলোড পৃষ্ঠা খুলবেন?</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Excel-এ রপ্তানি করুন</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here. Saving replaces those changes with the text in this window. Save anyway?</source>
        <translation>%1 ফাইলটি এখানে খোলা বা সংরক্ষণ করার পর অন্য একটি প্রোগ্রাম এটি পরিবর্তন করেছে। সংরক্ষণ করলে সেই পরিবর্তনগুলো এই উইন্ডোর লেখা দিয়ে প্রতিস্থাপিত হবে। তবুও সংরক্ষণ করবেন?</translation>
    </message>
    <message>
        <source>The visual editor stopped and was reloaded; your latest changes in it may be missing.</source>
        <translation>ভিজ্যুয়াল সম্পাদক থেমে গিয়েছিল এবং আবার লোড করা হয়েছে; এতে আপনার সাম্প্রতিক পরিবর্তনগুলি হারিয়ে যেতে পারে।</translation>
    </message>
</context>
<context>
    <name>PdfExportJob</name>
    <message>
        <source>The page could not be printed to PDF.</source>
        <translation>পৃষ্ঠাটি PDF-এ মুদ্রণ করা যায়নি।</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>অজানা ত্রুটি</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Yes</source>
        <translation>হ্যাঁ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>না</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>The image host list could not be written.</source>
        <translation>ইমেজ হোস্টের তালিকা লেখা যায়নি।</translation>
    </message>
</context>
<context>
    <name>SetImageWindow</name>
    <message>
        <source>Set Image</source>
        <translation>ছবি নির্ধারণ</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>বাছাই করুন</translation>
    </message>
    <message>
        <source>Link: (supports local paths or network URLs)</source>
        <translation>লিংক: (স্থানীয় পাথ বা নেটওয়ার্ক URL সমর্থিত)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>বাতিল</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>ছবি বাছাই করুন</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</source>
        <translation>ছবি (*.jpg *.jpeg *.bmp *.png *.gif);;সব ফাইল (*.*)</translation>
    </message>
    <message>
        <source>Invalid Image Path</source>
        <translation>অবৈধ ছবির পাথ</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Set Up Table</source>
        <translation>সারণি নির্ধারণ</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>সারি</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>কলাম</translation>
    </message>
</context>
<context>
    <name>UniversalImageUploader</name>
    <message>
        <source>Failed to open file.</source>
        <translation>ফাইল খুলতে ব্যর্থ হয়েছে।</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>নেটওয়ার্ক ত্রুটি: %1</translation>
    </message>
    <message>
        <source>Response is not a valid JSON object.</source>
        <translation>প্রতিক্রিয়াটি বৈধ JSON অবজেক্ট নয়।</translation>
    </message>
    <message>
        <source>Failed to parse image URL from JSON.</source>
        <translation>JSON থেকে ছবির URL পার্স করা যায়নি।</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No update site is configured for this copy of Vellora, so it cannot check for updates.</source>
        <translation>Vellora-র এই কপির জন্য কোনো আপডেট সাইট কনফিগার করা নেই, তাই এটি আপডেট আছে কি না দেখতে পারে না।</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site %1 is not an https address.</source>
        <translation>আপডেট পরীক্ষা সম্পূর্ণ করা যায়নি: আপডেট সাইট %1 কোনো https ঠিকানা নয়।</translation>
    </message>
    <message>
        <source>The update check could not be completed: %1</source>
        <translation>আপডেট পরীক্ষা সম্পূর্ণ করা যায়নি: %1</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site sent no version.</source>
        <translation>আপডেট পরীক্ষা সম্পূর্ণ করা যায়নি: আপডেট সাইট কোনো সংস্করণ পাঠায়নি।</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbookWriter</name>
    <message>
        <source>The workbook could not be created.</source>
        <translation>ওয়ার্কবুক তৈরি করা যায়নি।</translation>
    </message>
    <message>
        <source>The workbook was saved already.</source>
        <translation>ওয়ার্কবুকটি আগেই সংরক্ষিত হয়েছে।</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Us</source>
        <translation>আমাদের সম্পর্কে</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ঠিক আছে</translation>
    </message>
    <message>
        <source>is an easily accessible Markdown editing tool. Users can use it to write documents and it also supports exporting to PDF and other features.</source>
        <translation>একটি সহজে ব্যবহারযোগ্য Markdown সম্পাদনার টুল। ব্যবহারকারীরা এটি দিয়ে নথি লিখতে পারেন, এবং এটি PDF-এ রপ্তানি ও আরও নানা সুবিধা সমর্থন করে।</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>সংস্করণ %1</translation>
    </message>
</context>
</TS>
