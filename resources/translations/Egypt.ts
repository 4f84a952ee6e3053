<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG" sourcelanguage="en">
<context>
    <name>BackupFolder</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>تعذّر إنشاء المجلد %1</translation>
    </message>
    <message>
        <source>cannot restrict the folder %1 to its owner</source>
        <translation>تعذّر قصر المجلد %1 على مالكه</translation>
    </message>
</context>
<context>
    <name>BackupManage</name>
    <message>
        <source>Backup Management</source>
        <translation>إدارة النسخ الاحتياطية</translation>
    </message>
    <message>
        <source>Backups older than 30 days that no open window uses are removed when Vellora starts.</source>
        <translation>تُحذف عند بدء تشغيل Vellora النسخ الاحتياطية التي مضى عليها أكثر من 30 يومًا ولا تستخدمها أي نافذة مفتوحة.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>معاينة</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>وقت الإنشاء</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?</source>
        <translation>متأكد إنك عايز تحذف النسخة الاحتياطية دي؟</translation>
    </message>
</context>
<context>
    <name>BakPreview</name>
    <message>
        <source>Backup Preview</source>
        <translation>معاينة النسخة الاحتياطية</translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Code Block Style</source>
        <translation>نمط كتلة الكود</translation>
    </message>
    <message>
        <source>Please see CodeMirror theme demo</source>
        <translation>من فضلك شوف العرض التوضيحي لثيمات CodeMirror</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Visual Editor Theme</source>
        <translation>ثيم المحرر المرئي</translation>
    </message>
    <message>
        <source>Code Block Theme</source>
        <translation>ثيم كتلة الكود</translation>
    </message>
    <message>
        <source>Editor Theme Settings</source>
        <translation>إعدادات ثيم المحرر</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>ليس كائن JSON</translation>
    </message>
    <message>
        <source>the target file already exists</source>
        <translation>الملف المطلوب موجود فعلًا</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>اقتباس</translation>
    </message>
    <message>
        <source>Bold Color</source>
        <translation>لون العريض</translation>
    </message>
    <message>
        <source>Code Block Color</source>
        <translation>لون كتلة الكود</translation>
    </message>
    <message>
        <source>Editor Background</source>
        <translation>خلفية المحرر</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>لون العنوان</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>خط أفقي</translation>
    </message>
    <message>
        <source>Image Color</source>
        <translation>لون الصورة</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>كود مضمّن</translation>
    </message>
    <message>
        <source>Italic Color</source>
        <translation>لون المائل</translation>
    </message>
    <message>
        <source>Keyword Color</source>
        <translation>لون الكلمات المفتاحية</translation>
    </message>
    <message>
        <source>Line Number Bg</source>
        <translation>خلفية أرقام الأسطر</translation>
    </message>
    <message>
        <source>Line Number Color</source>
        <translation>لون أرقام الأسطر</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>لون الرابط</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>لون القائمة</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>مشطوب</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>لون الجدول</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>لون النص</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; has changes that are not saved.</source>
        <translation>الثيم «%1» فيه تغييرات مش محفوظة.</translation>
    </message>
    <message>
        <source>Save them before another theme is shown?</source>
        <translation>تحب تحفظها قبل ما يظهر ثيم تاني؟</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>تتعذّر قراءة الملف.</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>اختيار لون</translation>
    </message>
    <message>
        <source>The theme file &quot;%1&quot; could not be read:
%2

Replace it with the settings shown here?</source>
        <translation>تعذّرت قراءة ملف الثيم «%1»:
%2

تحب تستبدله بالإعدادات المعروضة هنا؟</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>فشل الحفظ!</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>تم الحفظ!</translation>
    </message>
    <message>
        <source>Copy Theme</source>
        <translation>نسخ الثيم</translation>
    </message>
    <message>
        <source>New theme name:</source>
        <translation>اسم الثيم الجديد:</translation>
    </message>
    <message>
        <source>Please enter a plain file name: no folders, no &quot;..&quot;, none of the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>من فضلك اكتب اسم ملف بسيط: بلا مجلدات، وبلا «..»، ودون أي من المحارف / \ : * ? &quot; &lt; &gt; |.</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>الاسم موجود فعلًا!</translation>
    </message>
    <message>
        <source>Copy failed!</source>
        <translation>فشل النسخ!</translation>
    </message>
    <message>
        <source>Copied successfully!</source>
        <translation>تم النسخ بنجاح!</translation>
    </message>
    <message>
        <source>Delete this theme?</source>
        <translation>تحذف الثيم ده؟</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>فشل الحذف!</translation>
    </message>
    <message>
        <source>Source Editor Theme Settings</source>
        <translation>إعدادات ثيم محرر الكود</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>الثيم الحالي:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>حفظ الثيم</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>نوع الخط</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>حجم الخط</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>اختيارات بدء التشغيل</translation>
    </message>
    <message>
        <source>Automatic Backup</source>
        <translation>نسخ احتياطي أوتوماتيك</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>إظهار الشريط الجانبي الأيسر</translation>
    </message>
    <message>
        <source>Image Copy Method</source>
        <translation>طريقة نسخ الصور</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>تكبير/تصغير</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>اقتران الملفات</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>الافتراضي بتاع النظام</translation>
    </message>
    <message>
        <source>Your system language is not supported, English will be used.</source>
        <translation>لغة النظام بتاعك مش مدعومة، هيتم استخدام الإنجليزية.</translation>
    </message>
    <message>
        <source>Create a blank document</source>
        <translation>إنشاء مستند فارغ</translation>
    </message>
    <message>
        <source>Open the most recently closed document</source>
        <translation>فتح آخر مستند اتقفل</translation>
    </message>
    <message>
        <source>Keep Image Path</source>
        <translation>الإبقاء على مسار الصورة</translation>
    </message>
    <message>
        <source>Copy the image to the ./${filename}.assets Folder</source>
        <translation>نسخ الصورة إلى المجلد ./${filename}.assets</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>تلميح</translation>
    </message>
    <message>
        <source>Association failed: may require administrator privileges.</source>
        <translation>فشل الاقتران: قد يتطلب ذلك صلاحيات المسؤول.</translation>
    </message>
    <message>
        <source>Successfully associated with .md files!</source>
        <translation>تم الاقتران بملفات ‎.md بنجاح!</translation>
    </message>
    <message>
        <source>Successfully removed .md file association.</source>
        <translation>تمت إزالة اقتران ملفات ‎.md بنجاح.</translation>
    </message>
    <message>
        <source>Failed to remove association.</source>
        <translation>فشلت إزالة الاقتران.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>تمكين</translation>
    </message>
    <message>
        <source>Associate with .md Files</source>
        <translation>الاقتران بملفات ‎.md</translation>
    </message>
    <message>
        <source>Reference images relative to the document</source>
        <translation>الإشارة إلى الصور بمسار نسبي إلى المستند</translation>
    </message>
    <message>
        <source>Theme Modification Tutorial</source>
        <translation>دليل تعديل الثيمات</translation>
    </message>
    <message>
        <source>1. Click the &quot;Open Theme Folder&quot; button below to open the theme directory.</source>
        <translation>1. انقر الزر «فتح مجلد الثيمات» أدناه لفتح مجلد الثيمات.</translation>
    </message>
    <message>
        <source>2. Find the .css file of your current theme and open it with Notepad.</source>
        <translation>2. دوّر على ملف ‎.css الخاص بالثيم الحالي وافتحه بالمفكرة.</translation>
    </message>
    <message>
        <source>3. Find or add this style:</source>
        <translation>3. دوّر على الستايل ده أو ضيفه:</translation>
    </message>
    <message>
        <source>16px = font size</source>
        <translation>16px = حجم الخط</translation>
    </message>
    <message>
        <source>Microsoft YaHei = font family</source>
        <translation>Microsoft YaHei = نوع الخط</translation>
    </message>
    <message>
        <source>If you need help, please send us feedback!</source>
        <translation>لو محتاج مساعدة، ابعت لنا ملاحظاتك!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>قفل</translation>
    </message>
    <message>
        <source>How to customize visual editor theme styles</source>
        <translation>إزاي تخصص ستايلات ثيم المحرر المرئي</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>فتح مجلد الثيمات</translation>
    </message>
</context>
<context>
    <name>ExcelHelper</name>
    <message>
        <source>Export Failed</source>
        <translation>فشل التصدير</translation>
    </message>
    <message>
        <source>The HTML content is empty.</source>
        <translation>محتوى HTML فارغ.</translation>
    </message>
    <message>
        <source>Failed to parse HTML content.</source>
        <translation>تعذّر تحليل محتوى HTML.</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>حفظ ملف Excel</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>ملفات Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Cell %1 of row %2 could not be written.</source>
        <translation>تعذّرت كتابة الخلية %1 من الصف %2.</translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation>نجح التصدير</translation>
    </message>
    <message>
        <source>File saved successfully to:
%1</source>
        <translation>تم حفظ الملف بنجاح في:
%1</translation>
    </message>
    <message>
        <source>Could not save the file. Please check permissions.</source>
        <translation>تعذّر حفظ الملف. من فضلك اتأكد من الأذونات.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</source>
        <translation>الاستخدام: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>تتعذّر قراءة %1: %2</translation>
    </message>
    <message>
        <source>export to %1 failed: %2</source>
        <translation>فشل التصدير إلى %1: %2</translation>
    </message>
</context>
<context>
    <name>ExportDocument</name>
    <message>
        <source>The editor page cannot be read.</source>
        <translation>تتعذّر قراءة صفحة المحرر.</translation>
    </message>
    <message>
        <source>The editor page did not load.</source>
        <translation>لم تُحمَّل صفحة المحرر.</translation>
    </message>
    <message>
        <source>The editor page did not start.</source>
        <translation>لم تبدأ صفحة المحرر.</translation>
    </message>
    <message>
        <source>The editor page was closed.</source>
        <translation>أُغلقت صفحة المحرر.</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Export Option</source>
        <translation>خيار التصدير</translation>
    </message>
    <message>
        <source>Do you want to generate a fixed table of contents sidebar with heading navigation?</source>
        <translation>تحب تعمل شريط جانبي ثابت لجدول المحتويات للتنقل بين العناوين؟</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>تم التصدير بنجاح</translation>
    </message>
    <message>
        <source>Export failed: %1
%2</source>
        <translation>فشل التصدير: %1
%2</translation>
    </message>
</context>
<context>
    <name>FeedbackChooser</name>
    <message>
        <source>Feedback</source>
        <translation>الملاحظات</translation>
    </message>
    <message>
        <source>Email Feedback</source>
        <translation>إرسال الملاحظات بالبريد الإلكتروني</translation>
    </message>
    <message>
        <source>GitHub Feedback</source>
        <translation>إرسال الملاحظات عبر GitHub</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>قفل</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>File Association</source>
        <translation>اقتران الملفات</translation>
    </message>
    <message>
        <source>Do you want to set this application as the default program for opening .md files?
If you select No, you can change it in the settings menu later.</source>
        <translation>تحب تخلي البرنامج ده هو البرنامج الافتراضي لفتح ملفات ‎.md؟
لو اخترت «لا»، تقدر تغيّر ده بعدين من قائمة الإعدادات.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تحذير</translation>
    </message>
    <message>
        <source>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</source>
        <translation>فشل تعيين الاقتران الافتراضي: قد تكون صلاحيات المسؤول مطلوبة، أو أن سياسة النظام منعت العملية.</translation>
    </message>
</context>
<context>
    <name>FindReplacePanel</name>
    <message>
        <source>Find:</source>
        <translation>بحث:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>استبدال بـ:</translation>
    </message>
    <message>
        <source>keyword...</source>
        <translation>كلمة مفتاحية...</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>البحث عن السابق</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>البحث عن التالي</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>مطابقة حالة الأحرف</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>استبدال</translation>
    </message>
    <message>
        <source>Replace &amp;&amp; Find</source>
        <translation>استبدال &amp;&amp; بحث</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>استبدال الكل</translation>
    </message>
    <message>
        <source>No matching text found!</source>
        <translation>مفيش نص مطابق!</translation>
    </message>
    <message>
        <source>Please enter text to find!</source>
        <translation>من فضلك اكتب النص اللي عايز تدور عليه!</translation>
    </message>
    <message>
        <source>No matching text to replace!</source>
        <translation>مفيش نص مطابق علشان يتستبدل!</translation>
    </message>
    <message>
        <source>Replaced %1 occurrences!</source>
        <translation>تم استبدال %1 تطابق!</translation>
    </message>
</context>
<context>
    <name>GetHtmlDialog</name>
    <message>
        <source>HTML Source</source>
        <translation>كود HTML المصدري</translation>
    </message>
    <message>
        <source>Copy All HTML</source>
        <translation>نسخ كل HTML</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>تم النسخ!</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help page</source>
        <translation>صفحة المساعدة</translation>
    </message>
    <message>
        <source>The donation page</source>
        <translation>صفحة التبرع</translation>
    </message>
    <message>
        <source>The product page</source>
        <translation>صفحة المنتج</translation>
    </message>
    <message>
        <source>The home page</source>
        <translation>الصفحة الرئيسية</translation>
    </message>
    <message>
        <source>The feedback e-mail address</source>
        <translation>عنوان البريد الإلكتروني للملاحظات</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>تعذّر على سطح المكتب فتح %1.</translation>
    </message>
    <message>
        <source>%1 is not configured. Set %2 in %3.</source>
        <translation>لم تتم تهيئة %1. عيّن %2 في %3.</translation>
    </message>
    <message>
        <source>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</source>
        <translation>قيمة %1 في الإعداد %2 (%3) ليست عنوانًا يفتحه Vellora: يفتح صفحات https وعناوين البريد الإلكتروني فقط.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vellora Help</source>
        <translation>تعليمات Vellora</translation>
    </message>
</context>
<context>
    <name>HtmlExportJob</name>
    <message>
        <source>The visual editor did not hand over the document.</source>
        <translation>لم يسلّم المحرر المرئي المستند.</translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation>تعيين ارتباط تشعبي</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>النص:</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>الرابط:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>عنوان URL غير صالح</translation>
    </message>
</context>
<context>
    <name>ImageHostEditDialog</name>
    <message>
        <source>Image Host Configuration</source>
        <translation>إعدادات خدمة استضافة الصور</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>عنوان URL للرفع</translation>
    </message>
    <message>
        <source>Request Method</source>
        <translation>طريقة الطلب</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>حقل الملف</translation>
    </message>
    <message>
        <source>JSON URL Path</source>
        <translation>مسار عنوان URL في JSON</translation>
    </message>
    <message>
        <source>Request Headers</source>
        <translation>ترويسات الطلب</translation>
    </message>
    <message>
        <source>Form Parameters</source>
        <translation>معاملات النموذج</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>المفتاح</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>ImageHostManagerWidget</name>
    <message>
        <source>Image Host Manager</source>
        <translation>إدارة خدمات استضافة الصور</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Test Upload</source>
        <translation>اختبار الرفع</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>عنوان URL للرفع</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>حقل الملف</translation>
    </message>
    <message>
        <source>JSON Path</source>
        <translation>مسار JSON</translation>
    </message>
    <message>
        <source>Secret Store</source>
        <translation>مخزن الأسرار</translation>
    </message>
    <message>
        <source>The header and form values of the image hosts could not be read from the desktop&apos;s secret store.</source>
        <translation>تعذّرت قراءة قيم الترويسات والنماذج لخدمات استضافة الصور من مخزن الأسرار في سطح المكتب.</translation>
    </message>
    <message>
        <source>The header and form values could not be kept in the desktop&apos;s secret store, so they were not saved. They are only kept until this window closes.</source>
        <translation>تعذّر الاحتفاظ بقيم الترويسات والنماذج في مخزن الأسرار في سطح المكتب، لذا لم تُحفظ. ستبقى محفوظة فقط حتى تُغلق هذه النافذة.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>متأكد إنك عايز تحذف؟</translation>
    </message>
    <message>
        <source>Please select an image host first.</source>
        <translation>من فضلك اختار خدمة استضافة صور أولًا.</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>الصور (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>نجح الرفع</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>فشل الرفع</translation>
    </message>
</context>
<context>
    <name>IssueForm</name>
    <message>
        <source>Submit GitHub Issue</source>
        <translation>إرسال مشكلة على GitHub</translation>
    </message>
    <message>
        <source>Please enter feedback title...</source>
        <translation>من فضلك اكتب عنوان الملاحظة...</translation>
    </message>
    <message>
        <source>Please describe your problem or suggestion...</source>
        <translation>من فضلك اوصف مشكلتك أو اقتراحك...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>The issue page</source>
        <translation>صفحة المشكلة</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>The description is too long to travel in the page&apos;s address. It has been copied to the clipboard: paste it into the issue page.</source>
        <translation>الوصف طويل جدًا ومينفعش يتبعت في عنوان الصفحة. اتنسخ في الحافظة: الصقه في صفحة المشكلة.</translation>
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
        <translation>المعادلة فيها «$» من غير شرطة مائلة عكسية قبلها، ودي بتنهي المعادلة بدري في Markdown. اكتب \$ لعلامة الدولار.
تحب تستخدم المعادلة زي ما هي؟</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>تنسيق</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>جدول</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>اختيارات</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>تكبير/تصغير</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>شريط الأدوات</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>نافذة جديدة</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>حفظ باسم</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Get HTML</source>
        <translation>الحصول على HTML</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>قفل</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>لصق كنص عادي</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>استبدال</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>عريض</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>مائل</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>مشطوب</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>فقرة</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>عنوان 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>عنوان 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>عنوان 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>عنوان 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>عنوان 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>عنوان 6</translation>
    </message>
    <message>
        <source>Paragraph Indent</source>
        <translation>مسافة بادئة للفقرة</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>اقتباس</translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation>قائمة مرقّمة</translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation>قائمة نقطية</translation>
    </message>
    <message>
        <source>Horizontal Rule</source>
        <translation>خط أفقي</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>كود مضمّن</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation>مسح التنسيق</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>إدراج جدول</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>كتلة كود</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>رابط</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>إزالة الرابط</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation>إدراج صف أعلى</translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation>إدراج صف أسفل</translation>
    </message>
    <message>
        <source>Insert Column to the Left</source>
        <translation>إدراج عمود إلى اليسار</translation>
    </message>
    <message>
        <source>Insert Column to the Right</source>
        <translation>إدراج عمود إلى اليمين</translation>
    </message>
    <message>
        <source>Move Current Row Up</source>
        <translation>نقل الصف الحالي لأعلى</translation>
    </message>
    <message>
        <source>Move Current Row Down</source>
        <translation>نقل الصف الحالي لأسفل</translation>
    </message>
    <message>
        <source>Move Current Column Left</source>
        <translation>نقل العمود الحالي إلى اليسار</translation>
    </message>
    <message>
        <source>Move Current Column to the Right</source>
        <translation>نقل العمود الحالي إلى اليمين</translation>
    </message>
    <message>
        <source>Align Current Column to the Left</source>
        <translation>محاذاة العمود الحالي إلى اليسار</translation>
    </message>
    <message>
        <source>Center Align the Current Column</source>
        <translation>توسيط العمود الحالي</translation>
    </message>
    <message>
        <source>Align the Current Column to the Right</source>
        <translation>محاذاة العمود الحالي إلى اليمين</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>حذف الصف الحالي</translation>
    </message>
    <message>
        <source>Delete Current Column</source>
        <translation>حذف العمود الحالي</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>حذف الجدول</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>نسخة احتياطية</translation>
    </message>
    <message>
        <source>Restore Default Zoom</source>
        <translation>استعادة التكبير الافتراضي</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>تبرّع</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>الملاحظات</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>عنّا</translation>
    </message>
    <message>
        <source>Download Portable Version</source>
        <translation>تنزيل النسخة المحمولة</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>التحقق من وجود تحديثات</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>الموقع الرسمي</translation>
    </message>
    <message>
        <source>Image Hosting Service</source>
        <translation>خدمة استضافة الصور</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <translation>المفتوحة مؤخرًا</translation>
    </message>
    <message>
        <source>Find &amp; Replace</source>
        <translation>بحث واستبدال</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>من غير عنوان</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>الثيم</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>فاتح</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>داكن</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>سماء زرقاء</translation>
    </message>
    <message numerus="yes">
        <source>word</source>
        <translation>
            <numerusform>كلمة</numerusform>
            <numerusform>كلمة</numerusform>
            <numerusform>كلمتان</numerusform>
            <numerusform>كلمات</numerusform>
            <numerusform>كلمة</numerusform>
            <numerusform>كلمة</numerusform>
        </translation>
    </message>
    <message>
        <source>Source Code Editor</source>
        <translation>محرر الكود</translation>
    </message>
    <message>
        <source>Visual Editor</source>
        <translation>المحرر المرئي</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>التنقل</translation>
    </message>
    <message>
        <source>Enter keywords to search...</source>
        <translation>أدخل كلمات مفتاحية للبحث...</translation>
    </message>
    <message>
        <source>Hide Left Sidebar</source>
        <translation>إخفاء الشريط الجانبي الأيسر</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>إظهار الشريط الجانبي الأيسر</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>اختيار مجلد</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>الملفات</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>مستعرض الملفات</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>نظام الألوان</translation>
    </message>
    <message>
        <source>Zoom Ratio %1%</source>
        <translation>نسبة التكبير %1%</translation>
    </message>
    <message>
        <source>Paste operation</source>
        <translation>عملية اللصق</translation>
    </message>
    <message>
        <source>The visual editor did not answer; the source text was kept</source>
        <translation>المحرر المرئي مردّش؛ النص المصدري فضل زي ما هو</translation>
    </message>
    <message>
        <source>Please click here...</source>
        <translation>من فضلك دوس هنا...</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>The current document has not been saved. Please save the file first before pasting images.</source>
        <translation>المستند الحالي مش محفوظ. من فضلك احفظ الملف الأول قبل لصق الصور.</translation>
    </message>
    <message>
        <source>The current file has not been saved. Do you want to discard changes?</source>
        <translation>الملف الحالي مش محفوظ. تحب تتجاهل التغييرات؟</translation>
    </message>
    <message>
        <source>Cannot start a new window.</source>
        <translation>مينفعش تتفتح نافذة جديدة.</translation>
    </message>
    <message>
        <source>Open the Markdown file</source>
        <translation>فتح ملف Markdown</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>يتعذّر فتح الملف %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</source>
        <translation>الملف %1 ليس نصًا بترميز UTF-8. فُتح كنص ISO 8859-1 (Latin-1)، وسيُطلب منك قبل حفظه الموافقة على تحويله إلى UTF-8.</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the editor, so nothing was saved. Please try again.</source>
        <translation>تعذّرت قراءة نص المستند من المحرر، لذا لم يُحفظ شيء. من فضلك حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Save Markdown File</source>
        <translation>حفظ ملف Markdown</translation>
    </message>
    <message>
        <source>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</source>
        <translation>لم يكن الملف نصًا بترميز UTF-8 عند فتحه. يكتبه الحفظ بترميز UTF-8، مما يغيّر بايتات محارفه غير ASCII. تحب تحفظه بترميز UTF-8؟</translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation>يتعذّر حفظ الملف %1: %2</translation>
    </message>
    <message>
        <source>Saved Successfully</source>
        <translation>تم الحفظ بنجاح</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>اختيار مجلد</translation>
    </message>
    <message>
        <source>![Image ALT](%1)</source>
        <translation>![وصف الصورة](%1)</translation>
    </message>
    <message>
        <source>Update Prompt</source>
        <translation>تنبيه التحديث</translation>
    </message>
    <message>
        <source>You are currently using the latest version. No update required.</source>
        <translation>إنت بتستخدم أحدث إصدار. مش محتاج تحديث.</translation>
    </message>
    <message>
        <source>Upgrade Prompt</source>
        <translation>تنبيه الترقية</translation>
    </message>
    <message>
        <source>A new version has been detected</source>
        <translation>تم اكتشاف إصدار جديد</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>فشل النسخ الاحتياطي: %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>تم النسخ الاحتياطي بنجاح</translation>
    </message>
    <message>
        <source>Backup Deleted</source>
        <translation>حُذفت النسخة الاحتياطية</translation>
    </message>
    <message>
        <source>an untitled document</source>
        <translation>مستند من غير عنوان</translation>
    </message>
    <message>
        <source>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</source>
        <translation>Vellora ماتقفلش بشكل طبيعي. تحب ترجّع التغييرات غير المحفوظة على %1، اللي ليها نسخة احتياطية في %2؟</translation>
    </message>
    <message numerus="yes">
        <source>%n more backup(s) left the same way can be restored from Options &gt; Backup.</source>
        <translation>
            <numerusform>تقدر ترجّع %n نسخة احتياطية تانية فضلت بنفس الطريقة من اختيارات &gt; نسخة احتياطية.</numerusform>
            <numerusform>تقدر ترجّع نسخة احتياطية تانية فضلت بنفس الطريقة من اختيارات &gt; نسخة احتياطية.</numerusform>
            <numerusform>تقدر ترجّع نسختين احتياطيتين تانيين فضلوا بنفس الطريقة من اختيارات &gt; نسخة احتياطية.</numerusform>
            <numerusform>تقدر ترجّع %n نسخ احتياطية تانية فضلت بنفس الطريقة من اختيارات &gt; نسخة احتياطية.</numerusform>
            <numerusform>تقدر ترجّع %n نسخة احتياطية تانية فضلت بنفس الطريقة من اختيارات &gt; نسخة احتياطية.</numerusform>
            <numerusform>تقدر ترجّع %n نسخة احتياطية تانية فضلت بنفس الطريقة من اختيارات &gt; نسخة احتياطية.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the backup of the document you are editing.</source>
        <translation>دي النسخة الاحتياطية للمستند اللي بتعدّله.</translation>
    </message>
    <message>
        <source>%1 is not a Vellora backup.</source>
        <translation>%1 ليس نسخة احتياطية من Vellora.</translation>
    </message>
    <message>
        <source>This backup belongs to a Vellora window that is still open.</source>
        <translation>النسخة الاحتياطية دي تبع نافذة Vellora لسه مفتوحة.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Export HTML File</source>
        <translation>تصدير ملف HTML</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>ملف HTML (*.html)</translation>
    </message>
    <message>
        <source>Export Word File</source>
        <translation>تصدير ملف Word</translation>
    </message>
    <message>
        <source>Word File (*.doc)</source>
        <translation>ملف Word (*.doc)</translation>
    </message>
    <message>
        <source>Export PDF File</source>
        <translation>تصدير ملف PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>ملف PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print Successful</source>
        <translation>تمت الطباعة بنجاح</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>فشلت الطباعة</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the visual editor. Please try again.</source>
        <translation>تعذّرت قراءة نص المستند من المحرر المرئي. من فضلك حاول مرة أخرى.</translation>
    </message>
    <message>
        <source>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</source>
        <translation>لا يبدو أن الملف %1 نص: فهو يحتوي على بايتات NUL ولا يحتوي على علامة ترتيب البايت UTF-16 أو UTF-32. لم يُفتح، حتى لا يتلفه الحفظ.</translation>
    </message>
    <message>
        <source>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</source>
        <translation>يحتوي الملف %1 على محارف NUL (بايتات صفرية) لا يستطيع المحرر الاحتفاظ بها. يُعرض كل منها كمحرف الاستبدال %2 (U+FFFD)، ويكتب الحفظ هذا المحرف مكانه.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Set Up Table</source>
        <translation>إعداد الجدول</translation>
    </message>
    <message>
        <source>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</source>
        <translation>الإصدار %1 متاح.
ثُبّتت نسخة Vellora هذه على النظام: حدّثها باستخدام مدير الحزم أو المثبّت الذي استخدمته. تحب تفتح صفحة التنزيل؟</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>تصدير لـ Excel</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here. Saving replaces those changes with the text in this window. Save anyway?</source>
        <translation>الملف %1 اتغيّر من برنامج تاني من ساعة ما اتفتح أو اتحفظ هنا. الحفظ هيبدّل التغييرات دي بالنص اللي في الشباك ده. تحفظ برضه؟</translation>
    </message>
    <message>
        <source>The visual editor stopped and was reloaded; your latest changes in it may be missing.</source>
        <translation>المحرر المرئي وقف واتحمّل من جديد؛ ممكن تكون آخر تغييراتك فيه ضاعت.</translation>
    </message>
</context>
<context>
    <name>PdfExportJob</name>
    <message>
        <source>The page could not be printed to PDF.</source>
        <translation>تعذّرت طباعة الصفحة إلى PDF.</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>خطأ غير معروف</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>The image host list could not be written.</source>
        <translation>تعذّرت كتابة قائمة خدمات استضافة الصور.</translation>
    </message>
</context>
<context>
    <name>SetImageWindow</name>
    <message>
        <source>Set Image</source>
        <translation>تعيين صورة</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>اختيار</translation>
    </message>
    <message>
        <source>Link: (supports local paths or network URLs)</source>
        <translation>الرابط: (يدعم المسارات المحلية وعناوين URL على الشبكة)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>اختيار صورة</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</source>
        <translation>الصور (*.jpg *.jpeg *.bmp *.png *.gif);;كل الملفات (*.*)</translation>
    </message>
    <message>
        <source>Invalid Image Path</source>
        <translation>مسار الصورة غير صالح</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Set Up Table</source>
        <translation>إعداد الجدول</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>الصفوف</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>الأعمدة</translation>
    </message>
</context>
<context>
    <name>UniversalImageUploader</name>
    <message>
        <source>Failed to open file.</source>
        <translation>فشل فتح الملف.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>خطأ في الشبكة: %1</translation>
    </message>
    <message>
        <source>Response is not a valid JSON object.</source>
        <translation>الاستجابة ليست كائن JSON صالحًا.</translation>
    </message>
    <message>
        <source>Failed to parse image URL from JSON.</source>
        <translation>تعذّر استخراج عنوان URL للصورة من JSON.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No update site is configured for this copy of Vellora, so it cannot check for updates.</source>
        <translation>لم يُهيأ موقع تحديث لنسخة Vellora هذه، لذا لا يمكنها التحقق من وجود تحديثات.</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site %1 is not an https address.</source>
        <translation>تعذّر إكمال التحقق من وجود تحديثات: موقع التحديث %1 ليس عنوان https.</translation>
    </message>
    <message>
        <source>The update check could not be completed: %1</source>
        <translation>تعذّر إكمال التحقق من وجود تحديثات: %1</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site sent no version.</source>
        <translation>تعذّر إكمال التحقق من وجود تحديثات: لم يرسل موقع التحديث أي إصدار.</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbookWriter</name>
    <message>
        <source>The workbook could not be created.</source>
        <translation>تعذّر إنشاء المصنف.</translation>
    </message>
    <message>
        <source>The workbook was saved already.</source>
        <translation>المصنف اتحفظ قبل كده.</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Us</source>
        <translation>عنّا</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>is an easily accessible Markdown editing tool. Users can use it to write documents and it also supports exporting to PDF and other features.</source>
        <translation>أداة سهلة الاستخدام لتحرير Markdown. يمكن للمستخدمين كتابة المستندات بها، كما تدعم التصدير إلى PDF وميزات أخرى.</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>الإصدار %1</translation>
    </message>
</context>
</TS>
