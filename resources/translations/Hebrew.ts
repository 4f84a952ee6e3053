<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
<context>
    <name>BackupFolder</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>לא ניתן ליצור את התיקייה %1</translation>
    </message>
    <message>
        <source>cannot restrict the folder %1 to its owner</source>
        <translation>לא ניתן להגביל את התיקייה %1 לבעליה</translation>
    </message>
</context>
<context>
    <name>BackupManage</name>
    <message>
        <source>Backup Management</source>
        <translation>ניהול גיבויים</translation>
    </message>
    <message>
        <source>Backups older than 30 days that no open window uses are removed when Vellora starts.</source>
        <translation>גיבויים בני יותר מ־30 יום שאף חלון פתוח אינו משתמש בהם נמחקים עם הפעלת Vellora.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>תצוגה מקדימה</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>שחזור</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>מועד יצירה</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>הודעה</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?</source>
        <translation>האם למחוק את הגיבוי הזה?</translation>
    </message>
</context>
<context>
    <name>BakPreview</name>
    <message>
        <source>Backup Preview</source>
        <translation>תצוגה מקדימה של גיבוי</translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Code Block Style</source>
        <translation>סגנון מקטע קוד</translation>
    </message>
    <message>
        <source>Please see CodeMirror theme demo</source>
        <translation>ניתן לעיין בהדגמת ערכות הנושא של CodeMirror</translation>
    </message>
    <message>
        <source>General</source>
        <translation>כללי</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>מראה</translation>
    </message>
    <message>
        <source>Visual Editor Theme</source>
        <translation>ערכת נושא של העורך החזותי</translation>
    </message>
    <message>
        <source>Code Block Theme</source>
        <translation>ערכת נושא של מקטע קוד</translation>
    </message>
    <message>
        <source>Editor Theme Settings</source>
        <translation>הגדרות ערכת הנושא של העורך</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>אינו אובייקט JSON</translation>
    </message>
    <message>
        <source>the target file already exists</source>
        <translation>קובץ היעד כבר קיים</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>ציטוט</translation>
    </message>
    <message>
        <source>Bold Color</source>
        <translation>צבע מודגש</translation>
    </message>
    <message>
        <source>Code Block Color</source>
        <translation>צבע מקטע קוד</translation>
    </message>
    <message>
        <source>Editor Background</source>
        <translation>רקע העורך</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>צבע כותרת</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>קו אופקי</translation>
    </message>
    <message>
        <source>Image Color</source>
        <translation>צבע תמונה</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>קוד בשורה</translation>
    </message>
    <message>
        <source>Italic Color</source>
        <translation>צבע נטוי</translation>
    </message>
    <message>
        <source>Keyword Color</source>
        <translation>צבע מילות מפתח</translation>
    </message>
    <message>
        <source>Line Number Bg</source>
        <translation>רקע מספרי שורות</translation>
    </message>
    <message>
        <source>Line Number Color</source>
        <translation>צבע מספרי שורות</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>צבע קישור</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>צבע רשימה</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>קו חוצה</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>צבע טבלה</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>צבע טקסט</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; has changes that are not saved.</source>
        <translation>בערכת הנושא „%1” יש שינויים שלא נשמרו.</translation>
    </message>
    <message>
        <source>Save them before another theme is shown?</source>
        <translation>לשמור אותם לפני הצגת ערכת נושא אחרת?</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>לא ניתן לקרוא את הקובץ.</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>בחירת צבע</translation>
    </message>
    <message>
        <source>The theme file &quot;%1&quot; could not be read:
%2

Replace it with the settings shown here?</source>
        <translation>לא ניתן לקרוא את קובץ ערכת הנושא „%1”:
%2

להחליף אותו בהגדרות המוצגות כאן?</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>השמירה נכשלה!</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>נשמר!</translation>
    </message>
    <message>
        <source>Copy Theme</source>
        <translation>העתקת ערכת נושא</translation>
    </message>
    <message>
        <source>New theme name:</source>
        <translation>שם ערכת הנושא החדשה:</translation>
    </message>
    <message>
        <source>Please enter a plain file name: no folders, no &quot;..&quot;, none of the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>נא להזין שם קובץ פשוט: ללא תיקיות, ללא „..” וללא אף אחד מהתווים / \ : * ? &quot; &lt; &gt; |.</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>השם כבר קיים!</translation>
    </message>
    <message>
        <source>Copy failed!</source>
        <translation>ההעתקה נכשלה!</translation>
    </message>
    <message>
        <source>Copied successfully!</source>
        <translation>ההעתקה הצליחה!</translation>
    </message>
    <message>
        <source>Delete this theme?</source>
        <translation>למחוק את ערכת הנושא הזאת?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>המחיקה נכשלה!</translation>
    </message>
    <message>
        <source>Source Editor Theme Settings</source>
        <translation>הגדרות ערכת הנושא של עורך קוד המקור</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>ערכת הנושא הנוכחית:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>העתקה</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>שמירת ערכת הנושא</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>גופן</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>גודל גופן</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>שפה</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>אפשרויות הפעלה</translation>
    </message>
    <message>
        <source>Automatic Backup</source>
        <translation>גיבוי אוטומטי</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>הצגת הסרגל הצדדי השמאלי</translation>
    </message>
    <message>
        <source>Image Copy Method</source>
        <translation>שיטת העתקת תמונות</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>מרחק מתצוגה</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>שיוך קבצים</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>ברירת המחדל של המערכת</translation>
    </message>
    <message>
        <source>Your system language is not supported, English will be used.</source>
        <translation>שפת המערכת שלך אינה נתמכת, ייעשה שימוש באנגלית.</translation>
    </message>
    <message>
        <source>Create a blank document</source>
        <translation>יצירת מסמך ריק</translation>
    </message>
    <message>
        <source>Open the most recently closed document</source>
        <translation>פתיחת המסמך האחרון שנסגר</translation>
    </message>
    <message>
        <source>Keep Image Path</source>
        <translation>שמירה על נתיב התמונה</translation>
    </message>
    <message>
        <source>Copy the image to the ./${filename}.assets Folder</source>
        <translation>העתקת התמונה לתיקייה ‎./${filename}.assets</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>עצה</translation>
    </message>
    <message>
        <source>Association failed: may require administrator privileges.</source>
        <translation>השיוך נכשל: ייתכן שנדרשות הרשאות מנהל.</translation>
    </message>
    <message>
        <source>Successfully associated with .md files!</source>
        <translation>השיוך לקובצי ‎.md הצליח!</translation>
    </message>
    <message>
        <source>Successfully removed .md file association.</source>
        <translation>השיוך לקובצי ‎.md הוסר בהצלחה.</translation>
    </message>
    <message>
        <source>Failed to remove association.</source>
        <translation>הסרת השיוך נכשלה.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>הפעלה</translation>
    </message>
    <message>
        <source>Associate with .md Files</source>
        <translation>שיוך לקובצי ‎.md</translation>
    </message>
    <message>
        <source>Reference images relative to the document</source>
        <translation>הפניה לתמונות ביחס למסמך</translation>
    </message>
    <message>
        <source>Theme Modification Tutorial</source>
        <translation>מדריך לשינוי ערכות נושא</translation>
    </message>
    <message>
        <source>1. Click the &quot;Open Theme Folder&quot; button below to open the theme directory.</source>
        <translation>1. יש ללחוץ על הכפתור „פתיחת תיקיית ערכות הנושא” שלמטה כדי לפתוח את תיקיית ערכות הנושא.</translation>
    </message>
    <message>
        <source>2. Find the .css file of your current theme and open it with Notepad.</source>
        <translation>2. יש לאתר את קובץ ה־‎.css של ערכת הנושא הנוכחית ולפתוח אותו בפנקס רשימות.</translation>
    </message>
    <message>
        <source>3. Find or add this style:</source>
        <translation>3. יש לאתר או להוסיף את הסגנון הזה:</translation>
    </message>
    <message>
        <source>16px = font size</source>
        <translation>16px = גודל גופן</translation>
    </message>
    <message>
        <source>Microsoft YaHei = font family</source>
        <translation>Microsoft YaHei = גופן</translation>
    </message>
    <message>
        <source>If you need help, please send us feedback!</source>
        <translation>אם דרושה לך עזרה, נשמח לקבל ממך משוב!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>How to customize visual editor theme styles</source>
        <translation>איך להתאים אישית את סגנונות ערכת הנושא של העורך החזותי</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>פתיחת תיקיית ערכות הנושא</translation>
    </message>
</context>
<context>
    <name>ExcelHelper</name>
    <message>
        <source>Export Failed</source>
        <translation>הייצוא נכשל</translation>
    </message>
    <message>
        <source>The HTML content is empty.</source>
        <translation>תוכן ה־HTML ריק.</translation>
    </message>
    <message>
        <source>Failed to parse HTML content.</source>
        <translation>ניתוח תוכן ה־HTML נכשל.</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>שמירת Excel</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>קובצי Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Cell %1 of row %2 could not be written.</source>
        <translation>לא ניתן לכתוב את התא %1 בשורה %2.</translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation>הייצוא הצליח</translation>
    </message>
    <message>
        <source>File saved successfully to:
%1</source>
        <translation>הקובץ נשמר בהצלחה אל:
%1</translation>
    </message>
    <message>
        <source>Could not save the file. Please check permissions.</source>
        <translation>לא ניתן לשמור את הקובץ. נא לבדוק את ההרשאות.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</source>
        <translation>שימוש: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>לא ניתן לקרוא את %1: %2</translation>
    </message>
    <message>
        <source>export to %1 failed: %2</source>
        <translation>הייצוא אל %1 נכשל: %2</translation>
    </message>
</context>
<context>
    <name>ExportDocument</name>
    <message>
        <source>The editor page cannot be read.</source>
        <translation>לא ניתן לקרוא את דף העורך.</translation>
    </message>
    <message>
        <source>The editor page did not load.</source>
        <translation>דף העורך לא נטען.</translation>
    </message>
    <message>
        <source>The editor page did not start.</source>
        <translation>דף העורך לא הופעל.</translation>
    </message>
    <message>
        <source>The editor page was closed.</source>
        <translation>דף העורך נסגר.</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Export Option</source>
        <translation>אפשרות ייצוא</translation>
    </message>
    <message>
        <source>Do you want to generate a fixed table of contents sidebar with heading navigation?</source>
        <translation>ליצור סרגל צדדי קבוע של תוכן עניינים עם ניווט בין כותרות?</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>הודעה</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>הייצוא הצליח</translation>
    </message>
    <message>
        <source>Export failed: %1
%2</source>
        <translation>הייצוא נכשל: %1
%2</translation>
    </message>
</context>
<context>
    <name>FeedbackChooser</name>
    <message>
        <source>Feedback</source>
        <translation>משוב</translation>
    </message>
    <message>
        <source>Email Feedback</source>
        <translation>משוב בדוא״ל</translation>
    </message>
    <message>
        <source>GitHub Feedback</source>
        <translation>משוב ב־GitHub</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>File Association</source>
        <translation>שיוך קבצים</translation>
    </message>
    <message>
        <source>Do you want to set this application as the default program for opening .md files?
If you select No, you can change it in the settings menu later.</source>
        <translation>להגדיר את היישום הזה כתוכנית ברירת המחדל לפתיחת קובצי ‎.md?
אם בחרת „לא”, אפשר לשנות זאת מאוחר יותר בתפריט ההגדרות.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>אזהרה</translation>
    </message>
    <message>
        <source>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</source>
        <translation>הגדרת שיוך ברירת המחדל נכשלה: ייתכן שנדרשות הרשאות מנהל או שמדיניות המערכת חסמה את הפעולה.</translation>
    </message>
</context>
<context>
    <name>FindReplacePanel</name>
    <message>
        <source>Find:</source>
        <translation>חיפוש:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>החלפה ב:</translation>
    </message>
    <message>
        <source>keyword...</source>
        <translation>מילת מפתח...</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>חיפוש הקודם</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>חיפוש הבא</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>תלוי רישיות</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>החלפה</translation>
    </message>
    <message>
        <source>Replace &amp;&amp; Find</source>
        <translation>החלפה &amp;&amp; חיפוש</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>החלפת הכול</translation>
    </message>
    <message>
        <source>No matching text found!</source>
        <translation>לא נמצא טקסט תואם!</translation>
    </message>
    <message>
        <source>Please enter text to find!</source>
        <translation>נא להזין טקסט לחיפוש!</translation>
    </message>
    <message>
        <source>No matching text to replace!</source>
        <translation>אין טקסט תואם להחלפה!</translation>
    </message>
    <message>
        <source>Replaced %1 occurrences!</source>
        <translation>הוחלפו %1 מופעים!</translation>
    </message>
</context>
<context>
    <name>GetHtmlDialog</name>
    <message>
        <source>HTML Source</source>
        <translation>קוד מקור HTML</translation>
    </message>
    <message>
        <source>Copy All HTML</source>
        <translation>העתקת כל ה־HTML</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>הועתק!</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help page</source>
        <translation>דף העזרה</translation>
    </message>
    <message>
        <source>The donation page</source>
        <translation>דף התרומות</translation>
    </message>
    <message>
        <source>The product page</source>
        <translation>דף המוצר</translation>
    </message>
    <message>
        <source>The home page</source>
        <translation>דף הבית</translation>
    </message>
    <message>
        <source>The feedback e-mail address</source>
        <translation>כתובת הדוא״ל למשוב</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>הודעה</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>שולחן העבודה לא הצליח לפתוח את %1.</translation>
    </message>
    <message>
        <source>%1 is not configured. Set %2 in %3.</source>
        <translation>%1 לא הוגדר. יש להגדיר את %2 ב־%3.</translation>
    </message>
    <message>
        <source>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</source>
        <translation>%1 בהגדרה %2 (%3) אינו כתובת ש־Vellora פותחת: רק דפי https וכתובות דוא״ל.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vellora Help</source>
        <translation>העזרה של Vellora</translation>
    </message>
</context>
<context>
    <name>HtmlExportJob</name>
    <message>
        <source>The visual editor did not hand over the document.</source>
        <translation>העורך החזותי לא מסר את המסמך.</translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation>הגדרת קישור</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>טקסט:</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>קישור:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>כתובת URL שגויה</translation>
    </message>
</context>
<context>
    <name>ImageHostEditDialog</name>
    <message>
        <source>Image Host Configuration</source>
        <translation>הגדרת שירות אחסון תמונות</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>כתובת URL להעלאה</translation>
    </message>
    <message>
        <source>Request Method</source>
        <translation>שיטת הבקשה</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>שדה הקובץ</translation>
    </message>
    <message>
        <source>JSON URL Path</source>
        <translation>נתיב ה־URL ב־JSON</translation>
    </message>
    <message>
        <source>Request Headers</source>
        <translation>כותרות הבקשה</translation>
    </message>
    <message>
        <source>Form Parameters</source>
        <translation>פרמטרים של הטופס</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>מפתח</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>ערך</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>הוספה</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
</context>
<context>
    <name>ImageHostManagerWidget</name>
    <message>
        <source>Image Host Manager</source>
        <translation>ניהול שירותי אחסון תמונות</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>הוספה</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>עריכה</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>Test Upload</source>
        <translation>בדיקת העלאה</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>כתובת URL להעלאה</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>שדה הקובץ</translation>
    </message>
    <message>
        <source>JSON Path</source>
        <translation>נתיב JSON</translation>
    </message>
    <message>
        <source>Secret Store</source>
        <translation>מאגר הסודות</translation>
    </message>
    <message>
        <source>The header and form values of the image hosts could not be read from the desktop&apos;s secret store.</source>
        <translation>לא ניתן לקרוא את ערכי הכותרות והטפסים של שירותי אחסון התמונות ממאגר הסודות של שולחן העבודה.</translation>
    </message>
    <message>
        <source>The header and form values could not be kept in the desktop&apos;s secret store, so they were not saved. They are only kept until this window closes.</source>
        <translation>לא ניתן לשמור את ערכי הכותרות והטפסים במאגר הסודות של שולחן העבודה, ולכן הם לא נשמרו. הם יישמרו רק עד לסגירת החלון הזה.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>למחוק?</translation>
    </message>
    <message>
        <source>Please select an image host first.</source>
        <translation>נא לבחור תחילה שירות אחסון תמונות.</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>תמונות (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>ההעלאה הצליחה</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>ההעלאה נכשלה</translation>
    </message>
</context>
<context>
    <name>IssueForm</name>
    <message>
        <source>Submit GitHub Issue</source>
        <translation>שליחת דיווח ב־GitHub</translation>
    </message>
    <message>
        <source>Please enter feedback title...</source>
        <translation>נא להזין כותרת למשוב...</translation>
    </message>
    <message>
        <source>Please describe your problem or suggestion...</source>
        <translation>נא לתאר את הבעיה או ההצעה שלך...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>שליחה</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>The issue page</source>
        <translation>דף הדיווח</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>הודעה</translation>
    </message>
    <message>
        <source>The description is too long to travel in the page&apos;s address. It has been copied to the clipboard: paste it into the issue page.</source>
        <translation>התיאור ארוך מכדי לעבור בכתובת הדף. הוא הועתק ללוח: יש להדביק אותו בדף הדיווח.</translation>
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
        <translation>הנוסחה מכילה „$” ללא לוכסן הפוך לפניו, וזה מסיים את הנוסחה מוקדם מדי ב־Markdown. יש לכתוב \$ לסימן דולר.
להשתמש בנוסחה כפי שהיא?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation>קובץ</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>ייצוא</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>עריכה</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>עיצוב</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>טבלה</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>אפשרויות</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>מרחק מתצוגה</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>סרגל כלים</translation>
    </message>
    <message>
        <source>New</source>
        <translation>חדש</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>חלון חדש</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>פתיחה</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>שמירה בשם</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>הדפסה</translation>
    </message>
    <message>
        <source>Get HTML</source>
        <translation>קבלת HTML</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>ביצוע חוזר</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>העתקה</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>גזירה</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>הדבקה</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>הדבקה כטקסט פשוט</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>בחירת הכול</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>חיפוש</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>החלפה</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>מודגש</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>נטוי</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>קו חוצה</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>פסקה</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>כותרת 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>כותרת 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>כותרת 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>כותרת 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>כותרת 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>כותרת 6</translation>
    </message>
    <message>
        <source>Paragraph Indent</source>
        <translation>הזחת פסקה</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>ציטוט</translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation>רשימה ממוספרת</translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation>רשימת תבליטים</translation>
    </message>
    <message>
        <source>Horizontal Rule</source>
        <translation>קו אופקי</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>קוד בשורה</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ניקוי</translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation>ניקוי עיצוב</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>הוספת טבלה</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>מקטע קוד</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>קישור</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>הסרת קישור</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>תמונה</translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation>הוספת שורה מעל</translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation>הוספת שורה מתחת</translation>
    </message>
    <message>
        <source>Insert Column to the Left</source>
        <translation>הוספת עמודה משמאל</translation>
    </message>
    <message>
        <source>Insert Column to the Right</source>
        <translation>הוספת עמודה מימין</translation>
    </message>
    <message>
        <source>Move Current Row Up</source>
        <translation>הזזת השורה הנוכחית למעלה</translation>
    </message>
    <message>
        <source>Move Current Row Down</source>
        <translation>הזזת השורה הנוכחית למטה</translation>
    </message>
    <message>
        <source>Move Current Column Left</source>
        <translation>הזזת העמודה הנוכחית שמאלה</translation>
    </message>
    <message>
        <source>Move Current Column to the Right</source>
        <translation>הזזת העמודה הנוכחית ימינה</translation>
    </message>
    <message>
        <source>Align Current Column to the Left</source>
        <translation>יישור העמודה הנוכחית לשמאל</translation>
    </message>
    <message>
        <source>Center Align the Current Column</source>
        <translation>מירכוז העמודה הנוכחית</translation>
    </message>
    <message>
        <source>Align the Current Column to the Right</source>
        <translation>יישור העמודה הנוכחית לימין</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>מחיקת השורה הנוכחית</translation>
    </message>
    <message>
        <source>Delete Current Column</source>
        <translation>מחיקת העמודה הנוכחית</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>מחיקת הטבלה</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>הגדרות</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>גיבוי</translation>
    </message>
    <message>
        <source>Restore Default Zoom</source>
        <translation>איפוס מרחק התצוגה</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>התרחקות</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>התקרבות</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>תרומה</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>משוב</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>אודותינו</translation>
    </message>
    <message>
        <source>Download Portable Version</source>
        <translation>הורדת הגרסה הניידת</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>בדיקת עדכונים</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>האתר הרשמי</translation>
    </message>
    <message>
        <source>Image Hosting Service</source>
        <translation>שירות אחסון תמונות</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>כותרת</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <translation>נפתחו לאחרונה</translation>
    </message>
    <message>
        <source>Find &amp; Replace</source>
        <translation>חיפוש והחלפה</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>ללא שם</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>ערכת נושא</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>בהירה</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>כהה</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>שמיים כחולים</translation>
    </message>
    <message numerus="yes">
        <source>word</source>
        <translation>
            <numerusform>מילה</numerusform>
            <numerusform>מילים</numerusform>
        </translation>
    </message>
    <message>
        <source>Source Code Editor</source>
        <translation>עורך קוד מקור</translation>
    </message>
    <message>
        <source>Visual Editor</source>
        <translation>עורך חזותי</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>ניווט</translation>
    </message>
    <message>
        <source>Enter keywords to search...</source>
        <translation>נא להזין מילות מפתח לחיפוש...</translation>
    </message>
    <message>
        <source>Hide Left Sidebar</source>
        <translation>הסתרת הסרגל הצדדי השמאלי</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>הצגת הסרגל הצדדי השמאלי</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>בחירת תיקייה</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>קבצים</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>סייר הקבצים</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>ברירת מחדל</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>ערכת צבעים</translation>
    </message>
    <message>
        <source>Zoom Ratio %1%</source>
        <translation>מרחק מתצוגה %1%</translation>
    </message>
    <message>
        <source>Paste operation</source>
        <translation>פעולת הדבקה</translation>
    </message>
    <message>
        <source>The visual editor did not answer; the source text was kept</source>
        <translation>העורך החזותי לא הגיב; טקסט המקור נשמר כפי שהוא</translation>
    </message>
    <message>
        <source>Please click here...</source>
        <translation>נא ללחוץ כאן...</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>הודעה</translation>
    </message>
    <message>
        <source>The current document has not been saved. Please save the file first before pasting images.</source>
        <translation>המסמך הנוכחי לא נשמר. נא לשמור את הקובץ לפני הדבקת תמונות.</translation>
    </message>
    <message>
        <source>The current file has not been saved. Do you want to discard changes?</source>
        <translation>הקובץ הנוכחי לא נשמר. לבטל את השינויים?</translation>
    </message>
    <message>
        <source>Cannot start a new window.</source>
        <translation>לא ניתן לפתוח חלון חדש.</translation>
    </message>
    <message>
        <source>Open the Markdown file</source>
        <translation>פתיחת קובץ Markdown</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>לא ניתן לפתוח את הקובץ %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</source>
        <translation>הקובץ %1 אינו טקסט UTF-8. הוא נפתח כטקסט ISO 8859-1 (Latin-1); לפני שמירתו תישאל אם מותר להמיר אותו ל־UTF-8.</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the editor, so nothing was saved. Please try again.</source>
        <translation>לא ניתן לקרוא את טקסט המסמך מהעורך, ולכן דבר לא נשמר. נא לנסות שוב.</translation>
    </message>
    <message>
        <source>Save Markdown File</source>
        <translation>שמירת קובץ Markdown</translation>
    </message>
    <message>
        <source>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</source>
        <translation>הקובץ לא היה טקסט UTF-8 כשנפתח. השמירה כותבת אותו כ־UTF-8, ולכן הבתים של התווים שאינם ASCII ישתנו. לשמור אותו כ־UTF-8?</translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation>לא ניתן לשמור את הקובץ %1: %2</translation>
    </message>
    <message>
        <source>Saved Successfully</source>
        <translation>נשמר בהצלחה</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>בחירת תיקייה</translation>
    </message>
    <message>
        <source>![Image ALT](%1)</source>
        <translation>![תיאור התמונה](%1)</translation>
    </message>
    <message>
        <source>Update Prompt</source>
        <translation>הודעת עדכון</translation>
    </message>
    <message>
        <source>You are currently using the latest version. No update required.</source>
        <translation>הגרסה שבשימוש היא העדכנית ביותר. אין צורך בעדכון.</translation>
    </message>
    <message>
        <source>Upgrade Prompt</source>
        <translation>הודעת שדרוג</translation>
    </message>
    <message>
        <source>A new version has been detected</source>
        <translation>נמצאה גרסה חדשה</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>הגיבוי נכשל: %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>הגיבוי הצליח</translation>
    </message>
    <message>
        <source>Backup Deleted</source>
        <translation>הגיבוי נמחק</translation>
    </message>
    <message>
        <source>an untitled document</source>
        <translation>מסמך ללא שם</translation>
    </message>
    <message>
        <source>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</source>
        <translation>Vellora לא נסגרה כראוי. לשחזר את השינויים שלא נשמרו ב־%1, שגובו ב־%2?</translation>
    </message>
    <message numerus="yes">
        <source>%n more backup(s) left the same way can be restored from Options &gt; Backup.</source>
        <translation>
            <numerusform>אפשר לשחזר גיבוי נוסף שנשאר באותו אופן דרך אפשרויות &gt; גיבוי.</numerusform>
            <numerusform>אפשר לשחזר %n גיבויים נוספים שנשארו באותו אופן דרך אפשרויות &gt; גיבוי.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the backup of the document you are editing.</source>
        <translation>זהו הגיבוי של המסמך שנערך כעת.</translation>
    </message>
    <message>
        <source>%1 is not a Vellora backup.</source>
        <translation>%1 אינו גיבוי של Vellora.</translation>
    </message>
    <message>
        <source>This backup belongs to a Vellora window that is still open.</source>
        <translation>הגיבוי הזה שייך לחלון של Vellora שעדיין פתוח.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>שינוי</translation>
    </message>
    <message>
        <source>Export HTML File</source>
        <translation>ייצוא קובץ HTML</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>קובץ HTML (*.html)</translation>
    </message>
    <message>
        <source>Export Word File</source>
        <translation>ייצוא קובץ Word</translation>
    </message>
    <message>
        <source>Word File (*.doc)</source>
        <translation>קובץ Word (*.doc)</translation>
    </message>
    <message>
        <source>Export PDF File</source>
        <translation>ייצוא קובץ PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>קובץ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print Successful</source>
        <translation>ההדפסה הצליחה</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>ההדפסה נכשלה</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the visual editor. Please try again.</source>
        <translation>לא ניתן לקרוא את טקסט המסמך מהעורך החזותי. נא לנסות שוב.</translation>
    </message>
    <message>
        <source>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</source>
        <translation>הקובץ %1 אינו נראה כטקסט: הוא מכיל בתי NUL וללא סימן סדר בתים של UTF-16 או UTF-32. הוא לא נפתח, כדי שהשמירה לא תהרוס אותו.</translation>
    </message>
    <message>
        <source>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</source>
        <translation>הקובץ %1 מכיל תווי NUL (בתים אפסיים), שהעורך אינו יכול לשמור. כל אחד מהם מוצג כתו ההחלפה %2 (U+FFFD), והשמירה כותבת את התו הזה במקומו.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>הוספה</translation>
    </message>
    <message>
        <source>Set Up Table</source>
        <translation>הגדרת טבלה</translation>
    </message>
    <message>
        <source>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</source>
        <translation>הגרסה %1 זמינה.
עותק זה של Vellora הותקן במערכת: יש לעדכן אותו באמצעות מנהל החבילות או תוכנית ההתקנה שבה השתמשת. לפתוח את דף ההורדה?</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>ייצוא ל-Excel</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here. Saving replaces those changes with the text in this window. Save anyway?</source>
        <translation>הקובץ %1 שונה על ידי תוכנה אחרת מאז שנפתח או נשמר כאן. שמירה תחליף את השינויים האלה בטקסט שבחלון זה. לשמור בכל זאת?</translation>
    </message>
    <message>
        <source>The visual editor stopped and was reloaded; your latest changes in it may be missing.</source>
        <translation>העורך החזותי נעצר ונטען מחדש; ייתכן שהשינויים האחרונים שלך בו חסרים.</translation>
    </message>
</context>
<context>
    <name>PdfExportJob</name>
    <message>
        <source>The page could not be printed to PDF.</source>
        <translation>לא ניתן להדפיס את הדף ל־PDF.</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>שגיאה לא ידועה</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>No</source>
        <translation>לא</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>The image host list could not be written.</source>
        <translation>לא ניתן לכתוב את רשימת שירותי אחסון התמונות.</translation>
    </message>
</context>
<context>
    <name>SetImageWindow</name>
    <message>
        <source>Set Image</source>
        <translation>הגדרת תמונה</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>בחירה</translation>
    </message>
    <message>
        <source>Link: (supports local paths or network URLs)</source>
        <translation>קישור: (נתיבים מקומיים או כתובות URL ברשת)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>בחירת תמונה</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</source>
        <translation>תמונות (*.jpg *.jpeg *.bmp *.png *.gif);;כל הקבצים (*.*)</translation>
    </message>
    <message>
        <source>Invalid Image Path</source>
        <translation>נתיב תמונה שגוי</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Set Up Table</source>
        <translation>הגדרת טבלה</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>שורות</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>עמודות</translation>
    </message>
</context>
<context>
    <name>UniversalImageUploader</name>
    <message>
        <source>Failed to open file.</source>
        <translation>פתיחת הקובץ נכשלה.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>שגיאת רשת: %1</translation>
    </message>
    <message>
        <source>Response is not a valid JSON object.</source>
        <translation>התגובה אינה אובייקט JSON תקין.</translation>
    </message>
    <message>
        <source>Failed to parse image URL from JSON.</source>
        <translation>ניתוח כתובת ה־URL של התמונה מתוך ה־JSON נכשל.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No update site is configured for this copy of Vellora, so it cannot check for updates.</source>
        <translation>לא הוגדר אתר עדכונים לעותק זה של Vellora, ולכן אין באפשרותו לבדוק אם יש עדכונים.</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site %1 is not an https address.</source>
        <translation>לא ניתן להשלים את בדיקת העדכונים: אתר העדכונים %1 אינו כתובת https.</translation>
    </message>
    <message>
        <source>The update check could not be completed: %1</source>
        <translation>לא ניתן להשלים את בדיקת העדכונים: %1</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site sent no version.</source>
        <translation>לא ניתן להשלים את בדיקת העדכונים: אתר העדכונים לא שלח גרסה.</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbookWriter</name>
    <message>
        <source>The workbook could not be created.</source>
        <translation>לא ניתן ליצור את חוברת העבודה.</translation>
    </message>
    <message>
        <source>The workbook was saved already.</source>
        <translation>חוברת העבודה כבר נשמרה.</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Us</source>
        <translation>אודותינו</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>is an easily accessible Markdown editing tool. Users can use it to write documents and it also supports exporting to PDF and other features.</source>
        <translation>הוא כלי נגיש לעריכת Markdown. אפשר לכתוב בו מסמכים, והוא תומך גם בייצוא ל־PDF ובתכונות נוספות.</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>גרסה %1</translation>
    </message>
</context>
</TS>
