<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="en">
<context>
    <name>BackupFolder</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>پوشه‌ی %1 ساخته نشد</translation>
    </message>
    <message>
        <source>cannot restrict the folder %1 to its owner</source>
        <translation>دسترسی به پوشه‌ی %1 را نمی‌توان به مالک آن محدود کرد</translation>
    </message>
</context>
<context>
    <name>BackupManage</name>
    <message>
        <source>Backup Management</source>
        <translation>مدیریت پشتیبان‌ها</translation>
    </message>
    <message>
        <source>Backups older than 30 days that no open window uses are removed when Vellora starts.</source>
        <translation>پشتیبان‌هایی که بیش از ۳۰ روز از عمرشان گذشته و هیچ پنجره‌ی بازی از آن‌ها استفاده نمی‌کند، هنگام اجرای Vellora حذف می‌شوند.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>پیش‌نمایش</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>بازیابی</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>زمان ایجاد</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>پیام</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?</source>
        <translation>آیا مطمئنید که می‌خواهید این پشتیبان را حذف کنید؟</translation>
    </message>
</context>
<context>
    <name>BakPreview</name>
    <message>
        <source>Backup Preview</source>
        <translation>پیش‌نمایش پشتیبان</translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Code Block Style</source>
        <translation>سبک بلوک کد</translation>
    </message>
    <message>
        <source>Please see CodeMirror theme demo</source>
        <translation>لطفاً نمایش نمونه‌ی پوسته‌های CodeMirror را ببینید</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عمومی</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>ظاهر</translation>
    </message>
    <message>
        <source>Visual Editor Theme</source>
        <translation>پوسته‌ی ویرایشگر بصری</translation>
    </message>
    <message>
        <source>Code Block Theme</source>
        <translation>پوسته‌ی بلوک کد</translation>
    </message>
    <message>
        <source>Editor Theme Settings</source>
        <translation>تنظیمات پوسته‌ی ویرایشگر</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>تنظیمات</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>یک شیء JSON نیست</translation>
    </message>
    <message>
        <source>the target file already exists</source>
        <translation>پرونده‌ی مقصد از قبل وجود دارد</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>نقل‌قول</translation>
    </message>
    <message>
        <source>Bold Color</source>
        <translation>رنگ پررنگ</translation>
    </message>
    <message>
        <source>Code Block Color</source>
        <translation>رنگ بلوک کد</translation>
    </message>
    <message>
        <source>Editor Background</source>
        <translation>پس‌زمینه‌ی ویرایشگر</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>رنگ سرعنوان</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>خط افقی</translation>
    </message>
    <message>
        <source>Image Color</source>
        <translation>رنگ تصویر</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>کد درون‌خطی</translation>
    </message>
    <message>
        <source>Italic Color</source>
        <translation>رنگ کج</translation>
    </message>
    <message>
        <source>Keyword Color</source>
        <translation>رنگ کلیدواژه</translation>
    </message>
    <message>
        <source>Line Number Bg</source>
        <translation>پس‌زمینه‌ی شماره‌ی خط</translation>
    </message>
    <message>
        <source>Line Number Color</source>
        <translation>رنگ شماره‌ی خط</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>رنگ پیوند</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>رنگ فهرست</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>خط‌خورده</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>رنگ جدول</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>رنگ متن</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; has changes that are not saved.</source>
        <translation>پوسته‌ی «%1» تغییرات ذخیره‌نشده دارد.</translation>
    </message>
    <message>
        <source>Save them before another theme is shown?</source>
        <translation>پیش از نمایش پوسته‌ای دیگر ذخیره شوند؟</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>پرونده خوانده نمی‌شود.</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>انتخاب رنگ</translation>
    </message>
    <message>
        <source>The theme file &quot;%1&quot; could not be read:
%2

Replace it with the settings shown here?</source>
        <translation>پرونده‌ی پوسته‌ی «%1» خوانده نشد:
%2

با تنظیماتی که این‌جا نمایش داده شده جایگزین شود؟</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>ذخیره ناموفق بود!</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>ذخیره شد!</translation>
    </message>
    <message>
        <source>Copy Theme</source>
        <translation>رونوشت از پوسته</translation>
    </message>
    <message>
        <source>New theme name:</source>
        <translation>نام پوسته‌ی جدید:</translation>
    </message>
    <message>
        <source>Please enter a plain file name: no folders, no &quot;..&quot;, none of the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>لطفاً یک نام پرونده‌ی ساده وارد کنید: بدون پوشه، بدون «..» و بدون هیچ‌یک از نویسه‌های / \ : * ? &quot; &lt; &gt; |.</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>این نام از قبل وجود دارد!</translation>
    </message>
    <message>
        <source>Copy failed!</source>
        <translation>رونوشت‌برداری ناموفق بود!</translation>
    </message>
    <message>
        <source>Copied successfully!</source>
        <translation>رونوشت با موفقیت ساخته شد!</translation>
    </message>
    <message>
        <source>Delete this theme?</source>
        <translation>این پوسته حذف شود؟</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>حذف ناموفق بود!</translation>
    </message>
    <message>
        <source>Source Editor Theme Settings</source>
        <translation>تنظیمات پوسته‌ی ویرایشگر کد منبع</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>پوسته‌ی کنونی:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>رونوشت</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>ذخیره‌ی پوسته</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>خانواده‌ی قلم</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>اندازه‌ی قلم</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>گزینه‌های شروع</translation>
    </message>
    <message>
        <source>Automatic Backup</source>
        <translation>پشتیبان‌گیری خودکار</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>نمایش نوار کناری چپ</translation>
    </message>
    <message>
        <source>Image Copy Method</source>
        <translation>روش رونوشت‌برداری از تصویر</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>بزرگ‌نمایی</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>پیوند پرونده‌ها</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>پیش‌فرض سیستم</translation>
    </message>
    <message>
        <source>Your system language is not supported, English will be used.</source>
        <translation>زبان سیستم شما پشتیبانی نمی‌شود؛ از انگلیسی استفاده خواهد شد.</translation>
    </message>
    <message>
        <source>Create a blank document</source>
        <translation>ایجاد یک سند خالی</translation>
    </message>
    <message>
        <source>Open the most recently closed document</source>
        <translation>باز کردن آخرین سند بسته‌شده</translation>
    </message>
    <message>
        <source>Keep Image Path</source>
        <translation>حفظ مسیر تصویر</translation>
    </message>
    <message>
        <source>Copy the image to the ./${filename}.assets Folder</source>
        <translation>رونوشت تصویر در پوشه‌ی ‎./${filename}.assets</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>نکته</translation>
    </message>
    <message>
        <source>Association failed: may require administrator privileges.</source>
        <translation>پیوند ناموفق بود: ممکن است به دسترسی مدیر نیاز باشد.</translation>
    </message>
    <message>
        <source>Successfully associated with .md files!</source>
        <translation>پیوند با پرونده‌های ‎.md با موفقیت انجام شد!</translation>
    </message>
    <message>
        <source>Successfully removed .md file association.</source>
        <translation>پیوند پرونده‌های ‎.md با موفقیت برداشته شد.</translation>
    </message>
    <message>
        <source>Failed to remove association.</source>
        <translation>برداشتن پیوند ناموفق بود.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>فعال‌سازی</translation>
    </message>
    <message>
        <source>Associate with .md Files</source>
        <translation>پیوند با پرونده‌های ‎.md</translation>
    </message>
    <message>
        <source>Reference images relative to the document</source>
        <translation>ارجاع به تصویرها نسبت به سند</translation>
    </message>
    <message>
        <source>Theme Modification Tutorial</source>
        <translation>آموزش تغییر پوسته</translation>
    </message>
    <message>
        <source>1. Click the &quot;Open Theme Folder&quot; button below to open the theme directory.</source>
        <translation>۱. برای باز کردن پوشه‌ی پوسته‌ها روی دکمه‌ی «باز کردن پوشه‌ی پوسته‌ها» در پایین کلیک کنید.</translation>
    </message>
    <message>
        <source>2. Find the .css file of your current theme and open it with Notepad.</source>
        <translation>۲. پرونده‌ی ‎.css پوسته‌ی کنونی خود را پیدا کنید و آن را با Notepad باز کنید.</translation>
    </message>
    <message>
        <source>3. Find or add this style:</source>
        <translation>۳. این سبک را پیدا یا اضافه کنید:</translation>
    </message>
    <message>
        <source>16px = font size</source>
        <translation>16px = اندازه‌ی قلم</translation>
    </message>
    <message>
        <source>Microsoft YaHei = font family</source>
        <translation>Microsoft YaHei = خانواده‌ی قلم</translation>
    </message>
    <message>
        <source>If you need help, please send us feedback!</source>
        <translation>اگر به کمک نیاز دارید، لطفاً برای ما بازخورد بفرستید!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>How to customize visual editor theme styles</source>
        <translation>چگونه سبک‌های پوسته‌ی ویرایشگر بصری را سفارشی کنیم</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>باز کردن پوشه‌ی پوسته‌ها</translation>
    </message>
</context>
<context>
    <name>ExcelHelper</name>
    <message>
        <source>Export Failed</source>
        <translation>صادر کردن ناموفق بود</translation>
    </message>
    <message>
        <source>The HTML content is empty.</source>
        <translation>محتوای HTML خالی است.</translation>
    </message>
    <message>
        <source>Failed to parse HTML content.</source>
        <translation>تجزیه‌ی محتوای HTML ناموفق بود.</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>ذخیره‌ی Excel</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>پرونده‌های Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Cell %1 of row %2 could not be written.</source>
        <translation>خانه‌ی %1 از ردیف %2 نوشته نشد.</translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation>صادر کردن موفق بود</translation>
    </message>
    <message>
        <source>File saved successfully to:
%1</source>
        <translation>پرونده با موفقیت در این مسیر ذخیره شد:
%1</translation>
    </message>
    <message>
        <source>Could not save the file. Please check permissions.</source>
        <translation>پرونده ذخیره نشد. لطفاً مجوزها را بررسی کنید.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</source>
        <translation>کاربرد: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 خوانده نمی‌شود: %2</translation>
    </message>
    <message>
        <source>export to %1 failed: %2</source>
        <translation>صادر کردن به %1 ناموفق بود: %2</translation>
    </message>
</context>
<context>
    <name>ExportDocument</name>
    <message>
        <source>The editor page cannot be read.</source>
        <translation>صفحه‌ی ویرایشگر خوانده نمی‌شود.</translation>
    </message>
    <message>
        <source>The editor page did not load.</source>
        <translation>صفحه‌ی ویرایشگر بار نشد.</translation>
    </message>
    <message>
        <source>The editor page did not start.</source>
        <translation>صفحه‌ی ویرایشگر آغاز نشد.</translation>
    </message>
    <message>
        <source>The editor page was closed.</source>
        <translation>صفحه‌ی ویرایشگر بسته شد.</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Export Option</source>
        <translation>گزینه‌ی صادر کردن</translation>
    </message>
    <message>
        <source>Do you want to generate a fixed table of contents sidebar with heading navigation?</source>
        <translation>آیا می‌خواهید یک نوار کناری ثابت فهرست مطالب با پیمایش سرعنوان‌ها ساخته شود؟</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>پیام</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>صادر کردن با موفقیت انجام شد</translation>
    </message>
    <message>
        <source>Export failed: %1
%2</source>
        <translation>صادر کردن ناموفق بود: %1
%2</translation>
    </message>
</context>
<context>
    <name>FeedbackChooser</name>
    <message>
        <source>Feedback</source>
        <translation>بازخورد</translation>
    </message>
    <message>
        <source>Email Feedback</source>
        <translation>بازخورد با رایانامه</translation>
    </message>
    <message>
        <source>GitHub Feedback</source>
        <translation>بازخورد در GitHub</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>File Association</source>
        <translation>پیوند پرونده‌ها</translation>
    </message>
    <message>
        <source>Do you want to set this application as the default program for opening .md files?
If you select No, you can change it in the settings menu later.</source>
        <translation>آیا می‌خواهید این برنامه را برنامه‌ی پیش‌فرض باز کردن پرونده‌های ‎.md قرار دهید؟
اگر «نه» را برگزینید، بعداً می‌توانید آن را در منوی تنظیمات تغییر دهید.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>هشدار</translation>
    </message>
    <message>
        <source>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</source>
        <translation>تنظیم پیوند پیش‌فرض ناموفق بود: ممکن است به دسترسی مدیر نیاز باشد یا سیاست سیستم جلوی این کار را گرفته باشد.</translation>
    </message>
</context>
<context>
    <name>FindReplacePanel</name>
    <message>
        <source>Find:</source>
        <translation>یافتن:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>جایگزینی با:</translation>
    </message>
    <message>
        <source>keyword...</source>
        <translation>کلیدواژه...</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>یافتن قبلی</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>یافتن بعدی</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>حساس به بزرگی و کوچکی حروف</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>جایگزینی</translation>
    </message>
    <message>
        <source>Replace &amp;&amp; Find</source>
        <translation>جایگزینی &amp;&amp; یافتن</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>جایگزینی همه</translation>
    </message>
    <message>
        <source>No matching text found!</source>
        <translation>متن منطبقی یافت نشد!</translation>
    </message>
    <message>
        <source>Please enter text to find!</source>
        <translation>لطفاً متنی برای یافتن وارد کنید!</translation>
    </message>
    <message>
        <source>No matching text to replace!</source>
        <translation>متن منطبقی برای جایگزینی نیست!</translation>
    </message>
    <message>
        <source>Replaced %1 occurrences!</source>
        <translation>%1 مورد جایگزین شد!</translation>
    </message>
</context>
<context>
    <name>GetHtmlDialog</name>
    <message>
        <source>HTML Source</source>
        <translation>کد منبع HTML</translation>
    </message>
    <message>
        <source>Copy All HTML</source>
        <translation>رونوشت از همه‌ی HTML</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>رونوشت گرفته شد!</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help page</source>
        <translation>صفحه‌ی راهنما</translation>
    </message>
    <message>
        <source>The donation page</source>
        <translation>صفحه‌ی کمک مالی</translation>
    </message>
    <message>
        <source>The product page</source>
        <translation>صفحه‌ی محصول</translation>
    </message>
    <message>
        <source>The home page</source>
        <translation>صفحه‌ی خانه</translation>
    </message>
    <message>
        <source>The feedback e-mail address</source>
        <translation>نشانی رایانامه‌ی بازخورد</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>پیام</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>میزکار نتوانست %1 را باز کند.</translation>
    </message>
    <message>
        <source>%1 is not configured. Set %2 in %3.</source>
        <translation>%1 پیکربندی نشده است. %2 را در %3 تنظیم کنید.</translation>
    </message>
    <message>
        <source>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</source>
        <translation>%1 در تنظیم %2 (%3) نشانی‌ای نیست که Vellora باز کند: تنها صفحه‌های https و نشانی‌های رایانامه باز می‌شوند.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vellora Help</source>
        <translation>راهنمای Vellora</translation>
    </message>
</context>
<context>
    <name>HtmlExportJob</name>
    <message>
        <source>The visual editor did not hand over the document.</source>
        <translation>ویرایشگر بصری سند را تحویل نداد.</translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation>تنظیم پیوند</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>متن:</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>پیوند:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>نشانی URL نامعتبر است</translation>
    </message>
</context>
<context>
    <name>ImageHostEditDialog</name>
    <message>
        <source>Image Host Configuration</source>
        <translation>پیکربندی میزبان تصویر</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>نشانی URL بارگذاری</translation>
    </message>
    <message>
        <source>Request Method</source>
        <translation>روش درخواست</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>فیلد پرونده</translation>
    </message>
    <message>
        <source>JSON URL Path</source>
        <translation>مسیر نشانی URL در JSON</translation>
    </message>
    <message>
        <source>Request Headers</source>
        <translation>سرآیندهای درخواست</translation>
    </message>
    <message>
        <source>Form Parameters</source>
        <translation>پارامترهای فرم</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>کلید</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>مقدار</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>افزودن</translation>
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
        <translation>مدیریت میزبان‌های تصویر</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>افزودن</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>ویرایش</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Test Upload</source>
        <translation>آزمایش بارگذاری</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>نشانی URL بارگذاری</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>فیلد پرونده</translation>
    </message>
    <message>
        <source>JSON Path</source>
        <translation>مسیر JSON</translation>
    </message>
    <message>
        <source>Secret Store</source>
        <translation>انبار رمزها</translation>
    </message>
    <message>
        <source>The header and form values of the image hosts could not be read from the desktop&apos;s secret store.</source>
        <translation>مقادیر سرآیند و فرم میزبان‌های تصویر از انبار رمزهای میزکار خوانده نشد.</translation>
    </message>
    <message>
        <source>The header and form values could not be kept in the desktop&apos;s secret store, so they were not saved. They are only kept until this window closes.</source>
        <translation>مقادیر سرآیند و فرم در انبار رمزهای میزکار نگه داشته نشد، پس ذخیره نشدند. آن‌ها تنها تا بسته شدن این پنجره نگه داشته می‌شوند.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>آیا از حذف مطمئنید؟</translation>
    </message>
    <message>
        <source>Please select an image host first.</source>
        <translation>لطفاً نخست یک میزبان تصویر برگزینید.</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>تصویرها (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>بارگذاری موفق بود</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>بارگذاری ناموفق بود</translation>
    </message>
</context>
<context>
    <name>IssueForm</name>
    <message>
        <source>Submit GitHub Issue</source>
        <translation>ثبت مسئله در GitHub</translation>
    </message>
    <message>
        <source>Please enter feedback title...</source>
        <translation>لطفاً عنوان بازخورد را وارد کنید...</translation>
    </message>
    <message>
        <source>Please describe your problem or suggestion...</source>
        <translation>لطفاً مشکل یا پیشنهاد خود را شرح دهید...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>ارسال</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>The issue page</source>
        <translation>صفحه‌ی مسئله</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>پیام</translation>
    </message>
    <message>
        <source>The description is too long to travel in the page&apos;s address. It has been copied to the clipboard: paste it into the issue page.</source>
        <translation>شرح برای گنجیدن در نشانی صفحه بیش از حد طولانی است. در بریده‌دان رونوشت شد: آن را در صفحه‌ی مسئله بچسبانید.</translation>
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
        <translation>فرمول یک «$» دارد که پیش از آن بک‌اسلش نیامده و این فرمول را در Markdown زودتر از موعد پایان می‌دهد. برای نماد دلار \$ بنویسید.
فرمول همان‌گونه که هست به کار رود؟</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation>پرونده</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>صادر کردن</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>ویرایش</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>قالب</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>جدول</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>گزینه‌ها</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>بزرگ‌نمایی</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>راهنما</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>نوار ابزار</translation>
    </message>
    <message>
        <source>New</source>
        <translation>جدید</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>پنجره‌ی جدید</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>باز کردن</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>ذخیره با نام</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>چاپ</translation>
    </message>
    <message>
        <source>Get HTML</source>
        <translation>دریافت HTML</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>واگرد</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>ازنو</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>رونوشت</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>برش</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>چسباندن</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>چسباندن به‌صورت متن ساده</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>گزینش همه</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>یافتن</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>جایگزینی</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>پررنگ</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>کج</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>خط‌خورده</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>بند</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>سرعنوان ۱</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>سرعنوان ۲</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>سرعنوان ۳</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>سرعنوان ۴</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>سرعنوان ۵</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>سرعنوان ۶</translation>
    </message>
    <message>
        <source>Paragraph Indent</source>
        <translation>تورفتگی بند</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>نقل‌قول</translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation>فهرست شماره‌دار</translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation>فهرست نشانه‌دار</translation>
    </message>
    <message>
        <source>Horizontal Rule</source>
        <translation>خط افقی</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>کد درون‌خطی</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>پاک کردن</translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation>پاک کردن قالب‌بندی</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>درج جدول</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>بلوک کد</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>پیوند</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>برداشتن پیوند</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>تصویر</translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation>درج ردیف در بالا</translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation>درج ردیف در پایین</translation>
    </message>
    <message>
        <source>Insert Column to the Left</source>
        <translation>درج ستون در چپ</translation>
    </message>
    <message>
        <source>Insert Column to the Right</source>
        <translation>درج ستون در راست</translation>
    </message>
    <message>
        <source>Move Current Row Up</source>
        <translation>انتقال ردیف کنونی به بالا</translation>
    </message>
    <message>
        <source>Move Current Row Down</source>
        <translation>انتقال ردیف کنونی به پایین</translation>
    </message>
    <message>
        <source>Move Current Column Left</source>
        <translation>انتقال ستون کنونی به چپ</translation>
    </message>
    <message>
        <source>Move Current Column to the Right</source>
        <translation>انتقال ستون کنونی به راست</translation>
    </message>
    <message>
        <source>Align Current Column to the Left</source>
        <translation>تراز کردن ستون کنونی به چپ</translation>
    </message>
    <message>
        <source>Center Align the Current Column</source>
        <translation>وسط‌چین کردن ستون کنونی</translation>
    </message>
    <message>
        <source>Align the Current Column to the Right</source>
        <translation>تراز کردن ستون کنونی به راست</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>حذف ردیف کنونی</translation>
    </message>
    <message>
        <source>Delete Current Column</source>
        <translation>حذف ستون کنونی</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>حذف جدول</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>تنظیمات</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>پشتیبان</translation>
    </message>
    <message>
        <source>Restore Default Zoom</source>
        <translation>بازگرداندن بزرگ‌نمایی پیش‌فرض</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>بزرگ‌نمایی کمتر</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>بزرگ‌نمایی بیشتر</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>کمک مالی</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>بازخورد</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>درباره‌ی ما</translation>
    </message>
    <message>
        <source>Download Portable Version</source>
        <translation>بارگیری نسخه‌ی قابل‌حمل</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>بررسی به‌روزرسانی‌ها</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>وب‌سایت رسمی</translation>
    </message>
    <message>
        <source>Image Hosting Service</source>
        <translation>سرویس میزبانی تصویر</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>عنوان</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <translation>به‌تازگی باز شده</translation>
    </message>
    <message>
        <source>Find &amp; Replace</source>
        <translation>یافتن و جایگزینی</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>بی‌عنوان</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>پوسته</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>روشن</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>تیره</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>آسمان آبی</translation>
    </message>
    <message numerus="yes">
        <source>word</source>
        <translation>
            <numerusform>واژه</numerusform>
        </translation>
    </message>
    <message>
        <source>Source Code Editor</source>
        <translation>ویرایشگر کد منبع</translation>
    </message>
    <message>
        <source>Visual Editor</source>
        <translation>ویرایشگر بصری</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>پیمایش</translation>
    </message>
    <message>
        <source>Enter keywords to search...</source>
        <translation>برای جست‌وجو کلیدواژه وارد کنید...</translation>
    </message>
    <message>
        <source>Hide Left Sidebar</source>
        <translation>پنهان کردن نوار کناری چپ</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>نمایش نوار کناری چپ</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>انتخاب پوشه</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>پرونده‌ها</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>مرورگر پرونده‌ها</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>پیش‌فرض</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>طرح رنگ</translation>
    </message>
    <message>
        <source>Zoom Ratio %1%</source>
        <translation>نسبت بزرگ‌نمایی %1%</translation>
    </message>
    <message>
        <source>Paste operation</source>
        <translation>عملیات چسباندن</translation>
    </message>
    <message>
        <source>The visual editor did not answer; the source text was kept</source>
        <translation>ویرایشگر بصری پاسخ نداد؛ متن منبع نگه داشته شد</translation>
    </message>
    <message>
        <source>Please click here...</source>
        <translation>لطفاً این‌جا کلیک کنید...</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>پیام</translation>
    </message>
    <message>
        <source>The current document has not been saved. Please save the file first before pasting images.</source>
        <translation>سند کنونی ذخیره نشده است. لطفاً پیش از چسباندن تصویرها نخست پرونده را ذخیره کنید.</translation>
    </message>
    <message>
        <source>The current file has not been saved. Do you want to discard changes?</source>
        <translation>پرونده‌ی کنونی ذخیره نشده است. آیا می‌خواهید تغییرات را دور بریزید؟</translation>
    </message>
    <message>
        <source>Cannot start a new window.</source>
        <translation>پنجره‌ی جدید باز نمی‌شود.</translation>
    </message>
    <message>
        <source>Open the Markdown file</source>
        <translation>باز کردن پرونده‌ی Markdown</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>پرونده‌ی %1 باز نمی‌شود: %2</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</source>
        <translation>پرونده‌ی %1 متن UTF-8 نیست. به‌صورت متن ISO 8859-1 (Latin-1) باز شد؛ پیش از ذخیره از شما پرسیده می‌شود که آیا می‌توان آن را به UTF-8 تبدیل کرد.</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the editor, so nothing was saved. Please try again.</source>
        <translation>متن سند از ویرایشگر خوانده نشد، پس چیزی ذخیره نشد. لطفاً دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>Save Markdown File</source>
        <translation>ذخیره‌ی پرونده‌ی Markdown</translation>
    </message>
    <message>
        <source>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</source>
        <translation>این پرونده هنگام باز شدن متن UTF-8 نبود. ذخیره آن را به‌صورت UTF-8 می‌نویسد و بایت‌های نویسه‌های غیر ASCII آن تغییر می‌کنند. به‌صورت UTF-8 ذخیره شود؟</translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation>پرونده‌ی %1 ذخیره نمی‌شود: %2</translation>
    </message>
    <message>
        <source>Saved Successfully</source>
        <translation>با موفقیت ذخیره شد</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>انتخاب پوشه</translation>
    </message>
    <message>
        <source>![Image ALT](%1)</source>
        <translation>![متن جایگزین تصویر](%1)</translation>
    </message>
    <message>
        <source>Update Prompt</source>
        <translation>پیام به‌روزرسانی</translation>
    </message>
    <message>
        <source>You are currently using the latest version. No update required.</source>
        <translation>شما از جدیدترین نسخه استفاده می‌کنید. نیازی به به‌روزرسانی نیست.</translation>
    </message>
    <message>
        <source>Upgrade Prompt</source>
        <translation>پیام ارتقا</translation>
    </message>
    <message>
        <source>A new version has been detected</source>
        <translation>نسخه‌ی جدیدی پیدا شد</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>پشتیبان‌گیری ناموفق بود: %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>پشتیبان‌گیری موفق بود</translation>
    </message>
    <message>
        <source>Backup Deleted</source>
        <translation>پشتیبان حذف شد</translation>
    </message>
    <message>
        <source>an untitled document</source>
        <translation>یک سند بی‌عنوان</translation>
    </message>
    <message>
        <source>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</source>
        <translation>Vellora به‌طور عادی بسته نشد. تغییرات ذخیره‌نشده‌ی %1 که در %2 پشتیبان‌گیری شده‌اند بازیابی شوند؟</translation>
    </message>
    <message numerus="yes">
        <source>%n more backup(s) left the same way can be restored from Options &gt; Backup.</source>
        <translation>
            <numerusform>%n پشتیبان دیگر را که به همین شکل مانده‌اند می‌توان از گزینه‌ها &gt; پشتیبان بازیابی کرد.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the backup of the document you are editing.</source>
        <translation>این پشتیبانِ سندی است که در حال ویرایش آن هستید.</translation>
    </message>
    <message>
        <source>%1 is not a Vellora backup.</source>
        <translation>%1 یک پشتیبان Vellora نیست.</translation>
    </message>
    <message>
        <source>This backup belongs to a Vellora window that is still open.</source>
        <translation>این پشتیبان متعلق به پنجره‌ای از Vellora است که هنوز باز است.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>ویرایش</translation>
    </message>
    <message>
        <source>Export HTML File</source>
        <translation>صادر کردن پرونده‌ی HTML</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>پرونده‌ی HTML (*.html)</translation>
    </message>
    <message>
        <source>Export Word File</source>
        <translation>صادر کردن پرونده‌ی Word</translation>
    </message>
    <message>
        <source>Word File (*.doc)</source>
        <translation>پرونده‌ی Word (*.doc)</translation>
    </message>
    <message>
        <source>Export PDF File</source>
        <translation>صادر کردن پرونده‌ی PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>پرونده‌ی PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print Successful</source>
        <translation>چاپ با موفقیت انجام شد</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>چاپ ناموفق بود</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the visual editor. Please try again.</source>
        <translation>متن سند از ویرایشگر بصری خوانده نشد. لطفاً دوباره تلاش کنید.</translation>
    </message>
    <message>
        <source>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</source>
        <translation>پرونده‌ی %1 به متن شبیه نیست: بایت‌های NUL دارد و نشانه‌ی ترتیب بایت UTF-16 یا UTF-32 ندارد. باز نشد تا ذخیره کردن آن را از بین نبرد.</translation>
    </message>
    <message>
        <source>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</source>
        <translation>پرونده‌ی %1 نویسه‌های NUL (بایت‌های صفر) دارد که ویرایشگر نمی‌تواند نگه دارد. هر یک به‌صورت نویسه‌ی جایگزین %2 (U+FFFD) نمایش داده می‌شود و ذخیره همان نویسه را به جای آن می‌نویسد.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>افزودن</translation>
    </message>
    <message>
        <source>Set Up Table</source>
        <translation>تنظیم جدول</translation>
    </message>
    <message>
        <source>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</source>
        <translation>نسخه‌ی %1 در دسترس است.
این نسخه از Vellora روی سیستم نصب شده است: آن را با مدیر بسته یا نصب‌کننده‌ای که به کار بردید به‌روز کنید. صفحه‌ی بارگیری باز شود؟</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>صدور به Excel</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here. Saving replaces those changes with the text in this window. Save anyway?</source>
        <translation>پروندهٔ %1 پس از باز شدن یا ذخیره شدن در اینجا، با برنامهٔ دیگری تغییر کرده است. ذخیره کردن، آن تغییرات را با متن این پنجره جایگزین می‌کند. با این حال ذخیره شود؟</translation>
    </message>
    <message>
        <source>The visual editor stopped and was reloaded; your latest changes in it may be missing.</source>
        <translation>ویرایشگر بصری متوقف شد و دوباره بارگذاری شد؛ ممکن است آخرین تغییرات شما در آن از دست رفته باشد.</translation>
    </message>
</context>
<context>
    <name>PdfExportJob</name>
    <message>
        <source>The page could not be printed to PDF.</source>
        <translation>صفحه به PDF چاپ نشد.</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>خطای ناشناخته</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>No</source>
        <translation>نه</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>The image host list could not be written.</source>
        <translation>فهرست میزبان‌های تصویر نوشته نشد.</translation>
    </message>
</context>
<context>
    <name>SetImageWindow</name>
    <message>
        <source>Set Image</source>
        <translation>تنظیم تصویر</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>انتخاب</translation>
    </message>
    <message>
        <source>Link: (supports local paths or network URLs)</source>
        <translation>پیوند: (مسیرهای محلی یا نشانی‌های URL شبکه)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>انتخاب تصویر</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</source>
        <translation>تصویرها (*.jpg *.jpeg *.bmp *.png *.gif);;همه‌ی پرونده‌ها (*.*)</translation>
    </message>
    <message>
        <source>Invalid Image Path</source>
        <translation>مسیر تصویر نامعتبر است</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Set Up Table</source>
        <translation>تنظیم جدول</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>ردیف‌ها</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>ستون‌ها</translation>
    </message>
</context>
<context>
    <name>UniversalImageUploader</name>
    <message>
        <source>Failed to open file.</source>
        <translation>پرونده باز نشد.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>خطای شبکه: %1</translation>
    </message>
    <message>
        <source>Response is not a valid JSON object.</source>
        <translation>پاسخ یک شیء JSON معتبر نیست.</translation>
    </message>
    <message>
        <source>Failed to parse image URL from JSON.</source>
        <translation>نشانی URL تصویر از JSON استخراج نشد.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No update site is configured for this copy of Vellora, so it cannot check for updates.</source>
        <translation>برای این نسخه از Vellora هیچ پایگاه به‌روزرسانی پیکربندی نشده است، پس نمی‌تواند به‌روزرسانی‌ها را بررسی کند.</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site %1 is not an https address.</source>
        <translation>بررسی به‌روزرسانی کامل نشد: پایگاه به‌روزرسانی %1 یک نشانی https نیست.</translation>
    </message>
    <message>
        <source>The update check could not be completed: %1</source>
        <translation>بررسی به‌روزرسانی کامل نشد: %1</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site sent no version.</source>
        <translation>بررسی به‌روزرسانی کامل نشد: پایگاه به‌روزرسانی هیچ نسخه‌ای نفرستاد.</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbookWriter</name>
    <message>
        <source>The workbook could not be created.</source>
        <translation>کارپوشه ساخته نشد.</translation>
    </message>
    <message>
        <source>The workbook was saved already.</source>
        <translation>کارپوشه پیش‌تر ذخیره شده است.</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Us</source>
        <translation>درباره‌ی ما</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>is an easily accessible Markdown editing tool. Users can use it to write documents and it also supports exporting to PDF and other features.</source>
        <translation>یک ابزار ویرایش Markdown در دسترس و آسان است. کاربران می‌توانند با آن سند بنویسند و از صادر کردن به PDF و امکانات دیگر نیز پشتیبانی می‌کند.</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>نسخه‌ی %1</translation>
    </message>
</context>
</TS>
