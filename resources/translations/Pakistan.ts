<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur" sourcelanguage="en">
<context>
    <name>BackupFolder</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>فولڈر %1 نہیں بنایا جا سکا</translation>
    </message>
    <message>
        <source>cannot restrict the folder %1 to its owner</source>
        <translation>فولڈر %1 کو اس کے مالک تک محدود نہیں کیا جا سکا</translation>
    </message>
</context>
<context>
    <name>BackupManage</name>
    <message>
        <source>Backup Management</source>
        <translation>بیک اپ کا انتظام</translation>
    </message>
    <message>
        <source>Backups older than 30 days that no open window uses are removed when Vellora starts.</source>
        <translation>30 دن سے پرانے بیک اپ جنہیں کوئی کھلی ونڈو استعمال نہیں کر رہی، Vellora شروع ہونے پر حذف کر دیے جاتے ہیں۔</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>پیش منظر</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف کریں</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>بحال کریں</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>بنانے کا وقت</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>اطلاع</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?</source>
        <translation>کیا آپ واقعی یہ بیک اپ حذف کرنا چاہتے ہیں؟</translation>
    </message>
</context>
<context>
    <name>BakPreview</name>
    <message>
        <source>Backup Preview</source>
        <translation>بیک اپ کا پیش منظر</translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Code Block Style</source>
        <translation>کوڈ بلاک کا انداز</translation>
    </message>
    <message>
        <source>Please see CodeMirror theme demo</source>
        <translation>براہ کرم CodeMirror تھیم کا ڈیمو دیکھیں</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عمومی</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>ظاہری شکل</translation>
    </message>
    <message>
        <source>Visual Editor Theme</source>
        <translation>بصری ایڈیٹر کی تھیم</translation>
    </message>
    <message>
        <source>Code Block Theme</source>
        <translation>کوڈ بلاک کی تھیم</translation>
    </message>
    <message>
        <source>Editor Theme Settings</source>
        <translation>ایڈیٹر تھیم کی ترتیبات</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>ترتیبات</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>JSON آبجیکٹ نہیں ہے</translation>
    </message>
    <message>
        <source>the target file already exists</source>
        <translation>ہدف فائل پہلے سے موجود ہے</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>اقتباس</translation>
    </message>
    <message>
        <source>Bold Color</source>
        <translation>جلی متن کا رنگ</translation>
    </message>
    <message>
        <source>Code Block Color</source>
        <translation>کوڈ بلاک کا رنگ</translation>
    </message>
    <message>
        <source>Editor Background</source>
        <translation>ایڈیٹر کا پس منظر</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>سرخی کا رنگ</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>افقی لکیر</translation>
    </message>
    <message>
        <source>Image Color</source>
        <translation>تصویر کا رنگ</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>ان لائن کوڈ</translation>
    </message>
    <message>
        <source>Italic Color</source>
        <translation>ترچھے متن کا رنگ</translation>
    </message>
    <message>
        <source>Keyword Color</source>
        <translation>کلیدی لفظ کا رنگ</translation>
    </message>
    <message>
        <source>Line Number Bg</source>
        <translation>لائن نمبر کا پس منظر</translation>
    </message>
    <message>
        <source>Line Number Color</source>
        <translation>لائن نمبر کا رنگ</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>لنک کا رنگ</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>فہرست کا رنگ</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>قلم زد</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>جدول کا رنگ</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>متن کا رنگ</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; has changes that are not saved.</source>
        <translation>تھیم &quot;%1&quot; میں ایسی تبدیلیاں ہیں جو محفوظ نہیں ہوئیں۔</translation>
    </message>
    <message>
        <source>Save them before another theme is shown?</source>
        <translation>کیا کوئی اور تھیم دکھانے سے پہلے انہیں محفوظ کیا جائے؟</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>فائل پڑھی نہیں جا سکتی۔</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>رنگ منتخب کریں</translation>
    </message>
    <message>
        <source>The theme file &quot;%1&quot; could not be read:
%2

Replace it with the settings shown here?</source>
        <translation>تھیم فائل &quot;%1&quot; پڑھی نہیں جا سکی:
%2

کیا اسے یہاں دکھائی گئی ترتیبات سے بدل دیا جائے؟</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>محفوظ کرنا ناکام ہو گیا!</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>محفوظ ہو گیا!</translation>
    </message>
    <message>
        <source>Copy Theme</source>
        <translation>تھیم کاپی کریں</translation>
    </message>
    <message>
        <source>New theme name:</source>
        <translation>نئی تھیم کا نام:</translation>
    </message>
    <message>
        <source>Please enter a plain file name: no folders, no &quot;..&quot;, none of the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>براہ کرم فائل کا سادہ نام درج کریں: کوئی فولڈر نہیں، کوئی &quot;..&quot; نہیں، اور ان میں سے کوئی حرف نہیں / \ : * ? &quot; &lt; &gt; |۔</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>یہ نام پہلے سے موجود ہے!</translation>
    </message>
    <message>
        <source>Copy failed!</source>
        <translation>کاپی ناکام ہو گئی!</translation>
    </message>
    <message>
        <source>Copied successfully!</source>
        <translation>کامیابی سے کاپی ہو گئی!</translation>
    </message>
    <message>
        <source>Delete this theme?</source>
        <translation>کیا یہ تھیم حذف کر دی جائے؟</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>حذف کرنا ناکام ہو گیا!</translation>
    </message>
    <message>
        <source>Source Editor Theme Settings</source>
        <translation>سورس کوڈ ایڈیٹر تھیم کی ترتیبات</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>موجودہ تھیم:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف کریں</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>تھیم محفوظ کریں</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>فونٹ فیملی</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>فونٹ سائز</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>آغاز کے اختیارات</translation>
    </message>
    <message>
        <source>Automatic Backup</source>
        <translation>خودکار بیک اپ</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>بائیں سائڈبار دکھائیں</translation>
    </message>
    <message>
        <source>Image Copy Method</source>
        <translation>تصویر کاپی کرنے کا طریقہ</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>زوم</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>فائل ایسوسی ایشن</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>سسٹم ڈیفالٹ</translation>
    </message>
    <message>
        <source>Your system language is not supported, English will be used.</source>
        <translation>آپ کے سسٹم کی زبان تعاون یافتہ نہیں ہے، انگریزی استعمال کی جائے گی۔</translation>
    </message>
    <message>
        <source>Create a blank document</source>
        <translation>خالی دستاویز بنائیں</translation>
    </message>
    <message>
        <source>Open the most recently closed document</source>
        <translation>حال ہی میں بند کی گئی دستاویز کھولیں</translation>
    </message>
    <message>
        <source>Keep Image Path</source>
        <translation>تصویر کا راستہ برقرار رکھیں</translation>
    </message>
    <message>
        <source>Copy the image to the ./${filename}.assets Folder</source>
        <translation>تصویر کو ‎./${filename}.assets فولڈر میں کاپی کریں</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>مشورہ</translation>
    </message>
    <message>
        <source>Association failed: may require administrator privileges.</source>
        <translation>ایسوسی ایشن ناکام ہو گئی: شاید منتظم کے اختیارات درکار ہوں۔</translation>
    </message>
    <message>
        <source>Successfully associated with .md files!</source>
        <translation>‎.md فائلوں کے ساتھ کامیابی سے منسلک ہو گیا!</translation>
    </message>
    <message>
        <source>Successfully removed .md file association.</source>
        <translation>‎.md فائلوں کی ایسوسی ایشن کامیابی سے ہٹا دی گئی۔</translation>
    </message>
    <message>
        <source>Failed to remove association.</source>
        <translation>ایسوسی ایشن ہٹانا ناکام ہو گیا۔</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>فعال کریں</translation>
    </message>
    <message>
        <source>Associate with .md Files</source>
        <translation>‎.md فائلوں کے ساتھ منسلک کریں</translation>
    </message>
    <message>
        <source>Reference images relative to the document</source>
        <translation>تصاویر کا حوالہ دستاویز کے لحاظ سے نسبتی راستے سے دیں</translation>
    </message>
    <message>
        <source>Theme Modification Tutorial</source>
        <translation>تھیم میں ترمیم کا طریقہ</translation>
    </message>
    <message>
        <source>1. Click the &quot;Open Theme Folder&quot; button below to open the theme directory.</source>
        <translation>1. تھیم فولڈر کھولنے کے لیے نیچے دیے گئے &quot;تھیم فولڈر کھولیں&quot; بٹن پر کلک کریں۔</translation>
    </message>
    <message>
        <source>2. Find the .css file of your current theme and open it with Notepad.</source>
        <translation>2. اپنی موجودہ تھیم کی ‎.css فائل تلاش کریں اور اسے Notepad سے کھولیں۔</translation>
    </message>
    <message>
        <source>3. Find or add this style:</source>
        <translation>3. یہ انداز تلاش کریں یا شامل کریں:</translation>
    </message>
    <message>
        <source>16px = font size</source>
        <translation>16px = فونٹ سائز</translation>
    </message>
    <message>
        <source>Microsoft YaHei = font family</source>
        <translation>Microsoft YaHei = فونٹ فیملی</translation>
    </message>
    <message>
        <source>If you need help, please send us feedback!</source>
        <translation>اگر آپ کو مدد چاہیے تو براہ کرم ہمیں اپنی رائے بھیجیں!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>How to customize visual editor theme styles</source>
        <translation>بصری ایڈیٹر کی تھیم کے انداز اپنی مرضی کے مطابق کیسے بنائیں</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>تھیم فولڈر کھولیں</translation>
    </message>
</context>
<context>
    <name>ExcelHelper</name>
    <message>
        <source>Export Failed</source>
        <translation>برآمد ناکام ہو گئی</translation>
    </message>
    <message>
        <source>The HTML content is empty.</source>
        <translation>HTML مواد خالی ہے۔</translation>
    </message>
    <message>
        <source>Failed to parse HTML content.</source>
        <translation>HTML مواد کو پارس نہیں کیا جا سکا۔</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Excel محفوظ کریں</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Excel فائلیں (*.xlsx)</translation>
    </message>
    <message>
        <source>Cell %1 of row %2 could not be written.</source>
        <translation>قطار %2 کا خانہ %1 لکھا نہیں جا سکا۔</translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation>برآمد کامیاب ہو گئی</translation>
    </message>
    <message>
        <source>File saved successfully to:
%1</source>
        <translation>فائل کامیابی سے یہاں محفوظ ہو گئی:
%1</translation>
    </message>
    <message>
        <source>Could not save the file. Please check permissions.</source>
        <translation>فائل محفوظ نہیں ہو سکی۔ براہ کرم اجازتیں چیک کریں۔</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</source>
        <translation>استعمال: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 پڑھی نہیں جا سکتی: %2</translation>
    </message>
    <message>
        <source>export to %1 failed: %2</source>
        <translation>%1 میں برآمد ناکام ہو گئی: %2</translation>
    </message>
</context>
<context>
    <name>ExportDocument</name>
    <message>
        <source>The editor page cannot be read.</source>
        <translation>ایڈیٹر کا صفحہ پڑھا نہیں جا سکتا۔</translation>
    </message>
    <message>
        <source>The editor page did not load.</source>
        <translation>ایڈیٹر کا صفحہ لوڈ نہیں ہوا۔</translation>
    </message>
    <message>
        <source>The editor page did not start.</source>
        <translation>ایڈیٹر کا صفحہ شروع نہیں ہوا۔</translation>
    </message>
    <message>
        <source>The editor page was closed.</source>
        <translation>ایڈیٹر کا صفحہ بند ہو گیا۔</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Export Option</source>
        <translation>برآمد کا اختیار</translation>
    </message>
    <message>
        <source>Do you want to generate a fixed table of contents sidebar with heading navigation?</source>
        <translation>کیا آپ سرخیوں کی نیویگیشن کے ساتھ فہرستِ مضامین کی مستقل سائڈبار بنانا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>اطلاع</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>برآمد کامیاب ہو گئی</translation>
    </message>
    <message>
        <source>Export failed: %1
%2</source>
        <translation>برآمد ناکام ہو گئی: %1
%2</translation>
    </message>
</context>
<context>
    <name>FeedbackChooser</name>
    <message>
        <source>Feedback</source>
        <translation>رائے</translation>
    </message>
    <message>
        <source>Email Feedback</source>
        <translation>ای میل کے ذریعے رائے</translation>
    </message>
    <message>
        <source>GitHub Feedback</source>
        <translation>GitHub پر رائے</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>File Association</source>
        <translation>فائل ایسوسی ایشن</translation>
    </message>
    <message>
        <source>Do you want to set this application as the default program for opening .md files?
If you select No, you can change it in the settings menu later.</source>
        <translation>کیا آپ اس ایپلیکیشن کو ‎.md فائلیں کھولنے کا ڈیفالٹ پروگرام بنانا چاہتے ہیں؟
اگر آپ &quot;نہیں&quot; منتخب کریں تو بعد میں ترتیبات کے مینو سے اسے بدل سکتے ہیں۔</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>انتباہ</translation>
    </message>
    <message>
        <source>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</source>
        <translation>ڈیفالٹ ایسوسی ایشن سیٹ نہیں ہو سکی: شاید منتظم کے اختیارات درکار ہیں یا سسٹم کی پالیسی نے اس عمل کو روک دیا۔</translation>
    </message>
</context>
<context>
    <name>FindReplacePanel</name>
    <message>
        <source>Find:</source>
        <translation>تلاش کریں:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>اس سے تبدیل کریں:</translation>
    </message>
    <message>
        <source>keyword...</source>
        <translation>کلیدی لفظ...</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>پچھلا تلاش کریں</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>اگلا تلاش کریں</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>حروف کے چھوٹے بڑے ہونے کا لحاظ</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>تبدیل کریں</translation>
    </message>
    <message>
        <source>Replace &amp;&amp; Find</source>
        <translation>تبدیل کریں &amp;&amp; تلاش کریں</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>سب تبدیل کریں</translation>
    </message>
    <message>
        <source>No matching text found!</source>
        <translation>کوئی مماثل متن نہیں ملا!</translation>
    </message>
    <message>
        <source>Please enter text to find!</source>
        <translation>براہ کرم تلاش کے لیے متن درج کریں!</translation>
    </message>
    <message>
        <source>No matching text to replace!</source>
        <translation>تبدیل کرنے کے لیے کوئی مماثل متن نہیں!</translation>
    </message>
    <message>
        <source>Replaced %1 occurrences!</source>
        <translation>%1 مقامات پر تبدیل کر دیا گیا!</translation>
    </message>
</context>
<context>
    <name>GetHtmlDialog</name>
    <message>
        <source>HTML Source</source>
        <translation>HTML سورس کوڈ</translation>
    </message>
    <message>
        <source>Copy All HTML</source>
        <translation>سارا HTML کاپی کریں</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>کاپی ہو گیا!</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help page</source>
        <translation>مدد کا صفحہ</translation>
    </message>
    <message>
        <source>The donation page</source>
        <translation>عطیے کا صفحہ</translation>
    </message>
    <message>
        <source>The product page</source>
        <translation>پروڈکٹ کا صفحہ</translation>
    </message>
    <message>
        <source>The home page</source>
        <translation>ہوم پیج</translation>
    </message>
    <message>
        <source>The feedback e-mail address</source>
        <translation>رائے کے لیے ای میل پتا</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>اطلاع</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>ڈیسک ٹاپ %1 نہیں کھول سکا۔</translation>
    </message>
    <message>
        <source>%1 is not configured. Set %2 in %3.</source>
        <translation>%1 کنفیگر نہیں ہے۔ %3 میں %2 سیٹ کریں۔</translation>
    </message>
    <message>
        <source>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</source>
        <translation>ترتیب %2 (%3) میں %1 ایسا پتا نہیں جسے Vellora کھولتا ہے: صرف https صفحات اور ای میل پتے کھلتے ہیں۔</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vellora Help</source>
        <translation>Vellora مدد</translation>
    </message>
</context>
<context>
    <name>HtmlExportJob</name>
    <message>
        <source>The visual editor did not hand over the document.</source>
        <translation>بصری ایڈیٹر نے دستاویز فراہم نہیں کی۔</translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation>ہائپر لنک سیٹ کریں</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>متن:</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>لنک:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تصدیق کریں</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>غلط URL</translation>
    </message>
</context>
<context>
    <name>ImageHostEditDialog</name>
    <message>
        <source>Image Host Configuration</source>
        <translation>امیج ہوسٹ کی ترتیبات</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>اپ لوڈ URL</translation>
    </message>
    <message>
        <source>Request Method</source>
        <translation>درخواست کا طریقہ</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>فائل فیلڈ</translation>
    </message>
    <message>
        <source>JSON URL Path</source>
        <translation>JSON میں URL کا راستہ</translation>
    </message>
    <message>
        <source>Request Headers</source>
        <translation>درخواست کے ہیڈرز</translation>
    </message>
    <message>
        <source>Form Parameters</source>
        <translation>فارم کے پیرامیٹرز</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>کلید</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>قدر</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>شامل کریں</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف کریں</translation>
    </message>
</context>
<context>
    <name>ImageHostManagerWidget</name>
    <message>
        <source>Image Host Manager</source>
        <translation>امیج ہوسٹ مینیجر</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>شامل کریں</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>ترمیم کریں</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف کریں</translation>
    </message>
    <message>
        <source>Test Upload</source>
        <translation>اپ لوڈ آزمائیں</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>اپ لوڈ URL</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>فائل فیلڈ</translation>
    </message>
    <message>
        <source>JSON Path</source>
        <translation>JSON راستہ</translation>
    </message>
    <message>
        <source>Secret Store</source>
        <translation>خفیہ اسٹور</translation>
    </message>
    <message>
        <source>The header and form values of the image hosts could not be read from the desktop&apos;s secret store.</source>
        <translation>امیج ہوسٹس کے ہیڈر اور فارم کی قدریں ڈیسک ٹاپ کے خفیہ اسٹور سے پڑھی نہیں جا سکیں۔</translation>
    </message>
    <message>
        <source>The header and form values could not be kept in the desktop&apos;s secret store, so they were not saved. They are only kept until this window closes.</source>
        <translation>ہیڈر اور فارم کی قدریں ڈیسک ٹاپ کے خفیہ اسٹور میں نہیں رکھی جا سکیں، اس لیے وہ محفوظ نہیں ہوئیں۔ یہ صرف اس ونڈو کے بند ہونے تک رہیں گی۔</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تصدیق کریں</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>کیا آپ واقعی حذف کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>Please select an image host first.</source>
        <translation>براہ کرم پہلے کوئی امیج ہوسٹ منتخب کریں۔</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>تصاویر (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>اپ لوڈ کامیاب</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>اپ لوڈ ناکام</translation>
    </message>
</context>
<context>
    <name>IssueForm</name>
    <message>
        <source>Submit GitHub Issue</source>
        <translation>GitHub پر مسئلہ درج کریں</translation>
    </message>
    <message>
        <source>Please enter feedback title...</source>
        <translation>براہ کرم رائے کا عنوان درج کریں...</translation>
    </message>
    <message>
        <source>Please describe your problem or suggestion...</source>
        <translation>براہ کرم اپنا مسئلہ یا تجویز بیان کریں...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>جمع کرائیں</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>The issue page</source>
        <translation>مسئلے کا صفحہ</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>اطلاع</translation>
    </message>
    <message>
        <source>The description is too long to travel in the page&apos;s address. It has been copied to the clipboard: paste it into the issue page.</source>
        <translation>تفصیل اتنی لمبی ہے کہ صفحے کے پتے میں نہیں جا سکتی۔ اسے کلپ بورڈ پر کاپی کر دیا گیا ہے: اسے مسئلے کے صفحے میں چسپاں کریں۔</translation>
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
        <translation>فارمولے میں ایک &quot;$&quot; ہے جس سے پہلے بیک سلیش نہیں، جو Markdown میں فارمولے کو وقت سے پہلے ختم کر دیتا ہے۔ ڈالر کے نشان کے لیے \$ لکھیں۔
کیا فارمولا ایسے ہی استعمال کیا جائے؟</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation>فائل</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>برآمد کریں</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>ترمیم</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>فارمیٹ</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>جدول</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>اختیارات</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>زوم</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مدد</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>ٹول بار</translation>
    </message>
    <message>
        <source>New</source>
        <translation>نیا</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>نئی ونڈو</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>کھولیں</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>محفوظ کریں</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>بطور محفوظ کریں</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>پرنٹ کریں</translation>
    </message>
    <message>
        <source>Get HTML</source>
        <translation>HTML حاصل کریں</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بند کریں</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>کالعدم کریں</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>دوبارہ کریں</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>کاپی کریں</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>کاٹیں</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>چسپاں کریں</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>سادہ متن کے طور پر چسپاں کریں</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف کریں</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>سب منتخب کریں</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>تلاش کریں</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>تبدیل کریں</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>جلی</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>ترچھا</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>قلم زد</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>پیراگراف</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>سرخی 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>سرخی 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>سرخی 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>سرخی 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>سرخی 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>سرخی 6</translation>
    </message>
    <message>
        <source>Paragraph Indent</source>
        <translation>پیراگراف حاشیہ</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>اقتباس</translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation>نمبر وار فہرست</translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation>بلٹ فہرست</translation>
    </message>
    <message>
        <source>Horizontal Rule</source>
        <translation>افقی لکیر</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>ان لائن کوڈ</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>صاف کریں</translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation>فارمیٹنگ صاف کریں</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>جدول داخل کریں</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>کوڈ بلاک</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>لنک</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>لنک ہٹائیں</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>تصویر</translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation>اوپر قطار داخل کریں</translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation>نیچے قطار داخل کریں</translation>
    </message>
    <message>
        <source>Insert Column to the Left</source>
        <translation>بائیں کالم داخل کریں</translation>
    </message>
    <message>
        <source>Insert Column to the Right</source>
        <translation>دائیں کالم داخل کریں</translation>
    </message>
    <message>
        <source>Move Current Row Up</source>
        <translation>موجودہ قطار اوپر لے جائیں</translation>
    </message>
    <message>
        <source>Move Current Row Down</source>
        <translation>موجودہ قطار نیچے لے جائیں</translation>
    </message>
    <message>
        <source>Move Current Column Left</source>
        <translation>موجودہ کالم بائیں لے جائیں</translation>
    </message>
    <message>
        <source>Move Current Column to the Right</source>
        <translation>موجودہ کالم دائیں لے جائیں</translation>
    </message>
    <message>
        <source>Align Current Column to the Left</source>
        <translation>موجودہ کالم بائیں سیدھ میں کریں</translation>
    </message>
    <message>
        <source>Center Align the Current Column</source>
        <translation>موجودہ کالم درمیان میں سیدھ کریں</translation>
    </message>
    <message>
        <source>Align the Current Column to the Right</source>
        <translation>موجودہ کالم دائیں سیدھ میں کریں</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>موجودہ قطار حذف کریں</translation>
    </message>
    <message>
        <source>Delete Current Column</source>
        <translation>موجودہ کالم حذف کریں</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>جدول حذف کریں</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>ترتیبات</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>بیک اپ</translation>
    </message>
    <message>
        <source>Restore Default Zoom</source>
        <translation>ڈیفالٹ زوم بحال کریں</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>زوم آؤٹ</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>زوم ان</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>عطیہ دیں</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>رائے</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>ہمارے بارے میں</translation>
    </message>
    <message>
        <source>Download Portable Version</source>
        <translation>پورٹیبل ورژن ڈاؤن لوڈ کریں</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>اپ ڈیٹس کی جانچ کریں</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>سرکاری ویب سائٹ</translation>
    </message>
    <message>
        <source>Image Hosting Service</source>
        <translation>امیج ہوسٹنگ سروس</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>عنوان</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <translation>حال ہی میں کھولی گئی</translation>
    </message>
    <message>
        <source>Find &amp; Replace</source>
        <translation>تلاش کریں اور تبدیل کریں</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>بے عنوان</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>تھیم</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>روشن</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>گہری</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>نیلا آسمان</translation>
    </message>
    <message numerus="yes">
        <source>word</source>
        <translation>
            <numerusform>لفظ</numerusform>
            <numerusform>الفاظ</numerusform>
        </translation>
    </message>
    <message>
        <source>Source Code Editor</source>
        <translation>سورس کوڈ ایڈیٹر</translation>
    </message>
    <message>
        <source>Visual Editor</source>
        <translation>بصری ایڈیٹر</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>نیویگیشن</translation>
    </message>
    <message>
        <source>Enter keywords to search...</source>
        <translation>تلاش کے لیے کلیدی الفاظ درج کریں...</translation>
    </message>
    <message>
        <source>Hide Left Sidebar</source>
        <translation>بائیں سائڈبار چھپائیں</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>بائیں سائڈبار دکھائیں</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>فولڈر منتخب کریں</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>فائلیں</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>فائل براؤزر</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ڈیفالٹ</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>رنگوں کی اسکیم</translation>
    </message>
    <message>
        <source>Zoom Ratio %1%</source>
        <translation>زوم کا تناسب %1%</translation>
    </message>
    <message>
        <source>Paste operation</source>
        <translation>چسپاں کرنے کا عمل</translation>
    </message>
    <message>
        <source>The visual editor did not answer; the source text was kept</source>
        <translation>بصری ایڈیٹر نے جواب نہیں دیا؛ سورس متن برقرار رکھا گیا</translation>
    </message>
    <message>
        <source>Please click here...</source>
        <translation>براہ کرم یہاں کلک کریں...</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>اطلاع</translation>
    </message>
    <message>
        <source>The current document has not been saved. Please save the file first before pasting images.</source>
        <translation>موجودہ دستاویز محفوظ نہیں ہوئی۔ تصاویر چسپاں کرنے سے پہلے براہ کرم فائل محفوظ کریں۔</translation>
    </message>
    <message>
        <source>The current file has not been saved. Do you want to discard changes?</source>
        <translation>موجودہ فائل محفوظ نہیں ہوئی۔ کیا آپ تبدیلیاں رد کرنا چاہتے ہیں؟</translation>
    </message>
    <message>
        <source>Cannot start a new window.</source>
        <translation>نئی ونڈو شروع نہیں کی جا سکتی۔</translation>
    </message>
    <message>
        <source>Open the Markdown file</source>
        <translation>Markdown فائل کھولیں</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>فائل %1 نہیں کھولی جا سکتی: %2</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</source>
        <translation>فائل %1 UTF-8 متن نہیں ہے۔ اسے ISO 8859-1 (Latin-1) متن کے طور پر کھولا گیا ہے؛ محفوظ کرنے سے پہلے آپ سے پوچھا جائے گا کہ کیا اسے UTF-8 میں تبدیل کیا جا سکتا ہے۔</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the editor, so nothing was saved. Please try again.</source>
        <translation>دستاویز کا متن ایڈیٹر سے پڑھا نہیں جا سکا، اس لیے کچھ محفوظ نہیں ہوا۔ براہ کرم دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <source>Save Markdown File</source>
        <translation>Markdown فائل محفوظ کریں</translation>
    </message>
    <message>
        <source>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</source>
        <translation>کھولتے وقت یہ فائل UTF-8 متن نہیں تھی۔ محفوظ کرنے سے یہ UTF-8 میں لکھی جائے گی، جس سے اس کے غیر ASCII حروف کے بائٹس بدل جائیں گے۔ کیا اسے UTF-8 میں محفوظ کیا جائے؟</translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation>فائل %1 محفوظ نہیں کی جا سکتی: %2</translation>
    </message>
    <message>
        <source>Saved Successfully</source>
        <translation>کامیابی سے محفوظ ہو گئی</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>ڈائریکٹری منتخب کریں</translation>
    </message>
    <message>
        <source>![Image ALT](%1)</source>
        <translation>![تصویر کا متبادل متن](%1)</translation>
    </message>
    <message>
        <source>Update Prompt</source>
        <translation>اپ ڈیٹ کی اطلاع</translation>
    </message>
    <message>
        <source>You are currently using the latest version. No update required.</source>
        <translation>آپ تازہ ترین ورژن استعمال کر رہے ہیں۔ اپ ڈیٹ کی ضرورت نہیں۔</translation>
    </message>
    <message>
        <source>Upgrade Prompt</source>
        <translation>اپ گریڈ کی اطلاع</translation>
    </message>
    <message>
        <source>A new version has been detected</source>
        <translation>نیا ورژن دستیاب ہے</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>بیک اپ ناکام ہو گیا: %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>بیک اپ کامیاب ہو گیا</translation>
    </message>
    <message>
        <source>Backup Deleted</source>
        <translation>بیک اپ حذف ہو گیا</translation>
    </message>
    <message>
        <source>an untitled document</source>
        <translation>ایک بے عنوان دستاویز</translation>
    </message>
    <message>
        <source>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</source>
        <translation>Vellora معمول کے مطابق بند نہیں ہوا۔ کیا %1 کی غیر محفوظ تبدیلیاں بحال کی جائیں، جن کا بیک اپ %2 پر ہے؟</translation>
    </message>
    <message numerus="yes">
        <source>%n more backup(s) left the same way can be restored from Options &gt; Backup.</source>
        <translation>
            <numerusform>اسی طرح رہ جانے والا %n اور بیک اپ اختیارات &gt; بیک اپ سے بحال کیا جا سکتا ہے۔</numerusform>
            <numerusform>اسی طرح رہ جانے والے %n اور بیک اپ اختیارات &gt; بیک اپ سے بحال کیے جا سکتے ہیں۔</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the backup of the document you are editing.</source>
        <translation>یہ اس دستاویز کا بیک اپ ہے جس میں آپ ترمیم کر رہے ہیں۔</translation>
    </message>
    <message>
        <source>%1 is not a Vellora backup.</source>
        <translation>%1 کوئی Vellora بیک اپ نہیں ہے۔</translation>
    </message>
    <message>
        <source>This backup belongs to a Vellora window that is still open.</source>
        <translation>یہ بیک اپ Vellora کی ایک ایسی ونڈو کا ہے جو ابھی کھلی ہے۔</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>ترمیم کریں</translation>
    </message>
    <message>
        <source>Export HTML File</source>
        <translation>HTML فائل برآمد کریں</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML فائل (*.html)</translation>
    </message>
    <message>
        <source>Export Word File</source>
        <translation>Word فائل برآمد کریں</translation>
    </message>
    <message>
        <source>Word File (*.doc)</source>
        <translation>Word فائل (*.doc)</translation>
    </message>
    <message>
        <source>Export PDF File</source>
        <translation>PDF فائل برآمد کریں</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF فائل (*.pdf)</translation>
    </message>
    <message>
        <source>Print Successful</source>
        <translation>پرنٹ کامیاب ہو گیا</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>پرنٹ ناکام ہو گیا</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the visual editor. Please try again.</source>
        <translation>دستاویز کا متن بصری ایڈیٹر سے پڑھا نہیں جا سکا۔ براہ کرم دوبارہ کوشش کریں۔</translation>
    </message>
    <message>
        <source>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</source>
        <translation>فائل %1 متن نہیں لگتی: اس میں NUL بائٹس ہیں اور کوئی UTF-16 یا UTF-32 بائٹ آرڈر مارک نہیں۔ اسے نہیں کھولا گیا تاکہ محفوظ کرنے سے یہ خراب نہ ہو۔</translation>
    </message>
    <message>
        <source>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</source>
        <translation>فائل %1 میں NUL حروف (صفر بائٹس) ہیں، جنہیں ایڈیٹر برقرار نہیں رکھ سکتا۔ ہر ایک متبادل حرف %2 (U+FFFD) کے طور پر دکھایا گیا ہے، اور محفوظ کرنے پر اس کی جگہ یہی حرف لکھا جاتا ہے۔</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>شامل کریں</translation>
    </message>
    <message>
        <source>Set Up Table</source>
        <translation>جدول ترتیب دیں</translation>
    </message>
    <message>
        <source>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</source>
        <translation>ورژن %1 دستیاب ہے۔
Vellora کی یہ کاپی سسٹم پر انسٹال کی گئی تھی: اسے اسی پیکیج مینیجر یا انسٹالر سے اپ ڈیٹ کریں جو آپ نے استعمال کیا تھا۔ کیا ڈاؤن لوڈ کا صفحہ کھولا جائے؟</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Excel میں برآمد کریں</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here. Saving replaces those changes with the text in this window. Save anyway?</source>
        <translation>فائل %1 کو یہاں کھولنے یا محفوظ کرنے کے بعد کسی دوسرے پروگرام نے تبدیل کر دیا ہے۔ محفوظ کرنے سے وہ تبدیلیاں اس ونڈو کے متن سے بدل جائیں گی۔ پھر بھی محفوظ کریں؟</translation>
    </message>
    <message>
        <source>The visual editor stopped and was reloaded; your latest changes in it may be missing.</source>
        <translation>بصری ایڈیٹر رک گیا تھا اور دوبارہ لوڈ کیا گیا؛ اس میں آپ کی تازہ ترین تبدیلیاں غائب ہو سکتی ہیں۔</translation>
    </message>
</context>
<context>
    <name>PdfExportJob</name>
    <message>
        <source>The page could not be printed to PDF.</source>
        <translation>صفحہ PDF میں پرنٹ نہیں ہو سکا۔</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>نامعلوم خرابی</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Yes</source>
        <translation>ہاں</translation>
    </message>
    <message>
        <source>No</source>
        <translation>نہیں</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>The image host list could not be written.</source>
        <translation>امیج ہوسٹس کی فہرست لکھی نہیں جا سکی۔</translation>
    </message>
</context>
<context>
    <name>SetImageWindow</name>
    <message>
        <source>Set Image</source>
        <translation>تصویر سیٹ کریں</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>منتخب کریں</translation>
    </message>
    <message>
        <source>Link: (supports local paths or network URLs)</source>
        <translation>لنک: (مقامی راستے یا نیٹ ورک URL)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>منسوخ کریں</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>تصویر منتخب کریں</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</source>
        <translation>تصاویر (*.jpg *.jpeg *.bmp *.png *.gif);;تمام فائلیں (*.*)</translation>
    </message>
    <message>
        <source>Invalid Image Path</source>
        <translation>تصویر کا غلط راستہ</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Set Up Table</source>
        <translation>جدول ترتیب دیں</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>قطاریں</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>کالم</translation>
    </message>
</context>
<context>
    <name>UniversalImageUploader</name>
    <message>
        <source>Failed to open file.</source>
        <translation>فائل کھولنا ناکام ہو گیا۔</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>نیٹ ورک کی خرابی: %1</translation>
    </message>
    <message>
        <source>Response is not a valid JSON object.</source>
        <translation>جواب درست JSON آبجیکٹ نہیں ہے۔</translation>
    </message>
    <message>
        <source>Failed to parse image URL from JSON.</source>
        <translation>JSON سے تصویر کا URL حاصل نہیں کیا جا سکا۔</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No update site is configured for this copy of Vellora, so it cannot check for updates.</source>
        <translation>Vellora کی اس کاپی کے لیے کوئی اپ ڈیٹ سائٹ کنفیگر نہیں ہے، اس لیے یہ اپ ڈیٹس کی جانچ نہیں کر سکتی۔</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site %1 is not an https address.</source>
        <translation>اپ ڈیٹ کی جانچ مکمل نہیں ہو سکی: اپ ڈیٹ سائٹ %1 کوئی https پتا نہیں ہے۔</translation>
    </message>
    <message>
        <source>The update check could not be completed: %1</source>
        <translation>اپ ڈیٹ کی جانچ مکمل نہیں ہو سکی: %1</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site sent no version.</source>
        <translation>اپ ڈیٹ کی جانچ مکمل نہیں ہو سکی: اپ ڈیٹ سائٹ نے کوئی ورژن نہیں بھیجا۔</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbookWriter</name>
    <message>
        <source>The workbook could not be created.</source>
        <translation>ورک بک نہیں بنائی جا سکی۔</translation>
    </message>
    <message>
        <source>The workbook was saved already.</source>
        <translation>ورک بک پہلے ہی محفوظ ہو چکی ہے۔</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Us</source>
        <translation>ہمارے بارے میں</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ٹھیک ہے</translation>
    </message>
    <message>
        <source>is an easily accessible Markdown editing tool. Users can use it to write documents and it also supports exporting to PDF and other features.</source>
        <translation>Markdown میں لکھنے کا ایک آسان ٹول ہے۔ صارفین اس سے دستاویزات لکھ سکتے ہیں، اور یہ PDF میں برآمد کرنے اور دیگر خصوصیات کو بھی سپورٹ کرتا ہے۔</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>ورژن %1</translation>
    </message>
</context>
</TS>
