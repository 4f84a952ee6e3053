<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="kk" sourcelanguage="en">
<context>
    <name>BackupFolder</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>%1 қалтасын жасау мүмкін емес</translation>
    </message>
    <message>
        <source>cannot restrict the folder %1 to its owner</source>
        <translation>%1 қалтасына қатынауды тек иесімен шектеу мүмкін емес</translation>
    </message>
</context>
<context>
    <name>BackupManage</name>
    <message>
        <source>Backup Management</source>
        <translation>Сақтық көшірмелерді басқару</translation>
    </message>
    <message>
        <source>Backups older than 30 days that no open window uses are removed when Vellora starts.</source>
        <translation>30 күннен ескі және ешбір ашық терезе пайдаланбайтын сақтық көшірмелер Vellora іске қосылғанда өшіріледі.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Алдын ала қарау</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Өшіру</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Қалпына келтіру</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Атауы</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Жасалған уақыты</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Ескерту</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?</source>
        <translation>Бұл сақтық көшірмені шынымен өшіргіңіз келе ме?</translation>
    </message>
</context>
<context>
    <name>BakPreview</name>
    <message>
        <source>Backup Preview</source>
        <translation>Сақтық көшірмені алдын ала қарау</translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Code Block Style</source>
        <translation>Код блогының стилі</translation>
    </message>
    <message>
        <source>Please see CodeMirror theme demo</source>
        <translation>CodeMirror тақырыптарының көрсетілімін қараңыз</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Жалпы</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Сыртқы түрі</translation>
    </message>
    <message>
        <source>Visual Editor Theme</source>
        <translation>Көрнекі редактордың тақырыбы</translation>
    </message>
    <message>
        <source>Code Block Theme</source>
        <translation>Код блогының тақырыбы</translation>
    </message>
    <message>
        <source>Editor Theme Settings</source>
        <translation>Редактор тақырыбының баптаулары</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Баптаулар</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>JSON нысаны емес</translation>
    </message>
    <message>
        <source>the target file already exists</source>
        <translation>мақсатты файл бұрыннан бар</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>Дәйексөз блогы</translation>
    </message>
    <message>
        <source>Bold Color</source>
        <translation>Жуан мәтін түсі</translation>
    </message>
    <message>
        <source>Code Block Color</source>
        <translation>Код блогының түсі</translation>
    </message>
    <message>
        <source>Editor Background</source>
        <translation>Редактор фоны</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>Тақырып түсі</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>Көлденең сызық</translation>
    </message>
    <message>
        <source>Image Color</source>
        <translation>Сурет түсі</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Жол ішіндегі код</translation>
    </message>
    <message>
        <source>Italic Color</source>
        <translation>Курсив түсі</translation>
    </message>
    <message>
        <source>Keyword Color</source>
        <translation>Кілт сөз түсі</translation>
    </message>
    <message>
        <source>Line Number Bg</source>
        <translation>Жол нөмірінің фоны</translation>
    </message>
    <message>
        <source>Line Number Color</source>
        <translation>Жол нөмірінің түсі</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Сілтеме түсі</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>Тізім түсі</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Сызылған</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Кесте түсі</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Мәтін түсі</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; has changes that are not saved.</source>
        <translation>«%1» тақырыбында сақталмаған өзгерістер бар.</translation>
    </message>
    <message>
        <source>Save them before another theme is shown?</source>
        <translation>Басқа тақырып көрсетілмес бұрын оларды сақтау керек пе?</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Файлды оқу мүмкін емес.</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Түсті таңдау</translation>
    </message>
    <message>
        <source>The theme file &quot;%1&quot; could not be read:
%2

Replace it with the settings shown here?</source>
        <translation>«%1» тақырып файлын оқу мүмкін болмады:
%2

Оны осында көрсетілген баптаулармен алмастыру керек пе?</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Сақтау сәтсіз аяқталды!</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Сақталды!</translation>
    </message>
    <message>
        <source>Copy Theme</source>
        <translation>Тақырыпты көшіру</translation>
    </message>
    <message>
        <source>New theme name:</source>
        <translation>Жаңа тақырып атауы:</translation>
    </message>
    <message>
        <source>Please enter a plain file name: no folders, no &quot;..&quot;, none of the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>Қарапайым файл атауын енгізіңіз: қалталарсыз, &quot;..&quot; жоқ, / \ : * ? &quot; &lt; &gt; | таңбаларының ешқайсысы жоқ.</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>Бұл атау бұрыннан бар!</translation>
    </message>
    <message>
        <source>Copy failed!</source>
        <translation>Көшіру сәтсіз аяқталды!</translation>
    </message>
    <message>
        <source>Copied successfully!</source>
        <translation>Сәтті көшірілді!</translation>
    </message>
    <message>
        <source>Delete this theme?</source>
        <translation>Бұл тақырыпты өшіру керек пе?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>Өшіру сәтсіз аяқталды!</translation>
    </message>
    <message>
        <source>Source Editor Theme Settings</source>
        <translation>Бастапқы код редакторы тақырыбының баптаулары</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>Ағымдағы тақырып:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Көшіру</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Өшіру</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>Тақырыпты сақтау</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Қаріп тобы</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Қаріп өлшемі</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Тіл</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>Іске қосу параметрлері</translation>
    </message>
    <message>
        <source>Automatic Backup</source>
        <translation>Автоматты сақтық көшірме</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Сол жақ бүйір панелін көрсету</translation>
    </message>
    <message>
        <source>Image Copy Method</source>
        <translation>Суретті көшіру тәсілі</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Файл байланысы</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Жүйелік әдепкі</translation>
    </message>
    <message>
        <source>Your system language is not supported, English will be used.</source>
        <translation>Жүйеңіздің тіліне қолдау көрсетілмейді, ағылшын тілі қолданылады.</translation>
    </message>
    <message>
        <source>Create a blank document</source>
        <translation>Бос құжат жасау</translation>
    </message>
    <message>
        <source>Open the most recently closed document</source>
        <translation>Соңғы жабылған құжатты ашу</translation>
    </message>
    <message>
        <source>Keep Image Path</source>
        <translation>Сурет жолын сақтау</translation>
    </message>
    <message>
        <source>Copy the image to the ./${filename}.assets Folder</source>
        <translation>Суретті ./${filename}.assets қалтасына көшіру</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Кеңес</translation>
    </message>
    <message>
        <source>Association failed: may require administrator privileges.</source>
        <translation>Байланыстыру сәтсіз аяқталды: әкімші құқықтары қажет болуы мүмкін.</translation>
    </message>
    <message>
        <source>Successfully associated with .md files!</source>
        <translation>.md файлдарымен сәтті байланыстырылды!</translation>
    </message>
    <message>
        <source>Successfully removed .md file association.</source>
        <translation>.md файл байланысы сәтті жойылды.</translation>
    </message>
    <message>
        <source>Failed to remove association.</source>
        <translation>Байланысты жою сәтсіз аяқталды.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Қосу</translation>
    </message>
    <message>
        <source>Associate with .md Files</source>
        <translation>.md файлдарымен байланыстыру</translation>
    </message>
    <message>
        <source>Reference images relative to the document</source>
        <translation>Суреттерге құжатқа қатысты сілтеу</translation>
    </message>
    <message>
        <source>Theme Modification Tutorial</source>
        <translation>Тақырыпты өзгерту нұсқаулығы</translation>
    </message>
    <message>
        <source>1. Click the &quot;Open Theme Folder&quot; button below to open the theme directory.</source>
        <translation>1. Тақырып қалтасын ашу үшін төмендегі «Тақырып қалтасын ашу» батырмасын басыңыз.</translation>
    </message>
    <message>
        <source>2. Find the .css file of your current theme and open it with Notepad.</source>
        <translation>2. Ағымдағы тақырыбыңыздың .css файлын тауып, оны Notepad бағдарламасымен ашыңыз.</translation>
    </message>
    <message>
        <source>3. Find or add this style:</source>
        <translation>3. Мына стильді тауып немесе қосыңыз:</translation>
    </message>
    <message>
        <source>16px = font size</source>
        <translation>16px = қаріп өлшемі</translation>
    </message>
    <message>
        <source>Microsoft YaHei = font family</source>
        <translation>Microsoft YaHei = қаріп тобы</translation>
    </message>
    <message>
        <source>If you need help, please send us feedback!</source>
        <translation>Көмек қажет болса, бізге кері байланыс жіберіңіз!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Жабу</translation>
    </message>
    <message>
        <source>How to customize visual editor theme styles</source>
        <translation>Көрнекі редактор тақырыбының стильдерін қалай баптауға болады</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>Тақырып қалтасын ашу</translation>
    </message>
</context>
<context>
    <name>ExcelHelper</name>
    <message>
        <source>Export Failed</source>
        <translation>Экспорттау сәтсіз аяқталды</translation>
    </message>
    <message>
        <source>The HTML content is empty.</source>
        <translation>HTML мазмұны бос.</translation>
    </message>
    <message>
        <source>Failed to parse HTML content.</source>
        <translation>HTML мазмұнын талдау сәтсіз аяқталды.</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Excel ретінде сақтау</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Excel файлдары (*.xlsx)</translation>
    </message>
    <message>
        <source>Cell %1 of row %2 could not be written.</source>
        <translation>%2-жолдың %1-ұяшығын жазу мүмкін болмады.</translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation>Экспорттау сәтті аяқталды</translation>
    </message>
    <message>
        <source>File saved successfully to:
%1</source>
        <translation>Файл сәтті сақталды:
%1</translation>
    </message>
    <message>
        <source>Could not save the file. Please check permissions.</source>
        <translation>Файлды сақтау мүмкін болмады. Рұқсаттарды тексеріңіз.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</source>
        <translation>қолданылуы: Vellora --export html|doc|pdf ФАЙЛ.md НӘТИЖЕ [--no-toc]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 оқу мүмкін емес: %2</translation>
    </message>
    <message>
        <source>export to %1 failed: %2</source>
        <translation>%1 файлына экспорттау сәтсіз аяқталды: %2</translation>
    </message>
</context>
<context>
    <name>ExportDocument</name>
    <message>
        <source>The editor page cannot be read.</source>
        <translation>Редактор бетін оқу мүмкін емес.</translation>
    </message>
    <message>
        <source>The editor page did not load.</source>
        <translation>Редактор беті жүктелмеді.</translation>
    </message>
    <message>
        <source>The editor page did not start.</source>
        <translation>Редактор беті іске қосылмады.</translation>
    </message>
    <message>
        <source>The editor page was closed.</source>
        <translation>Редактор беті жабылды.</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Export Option</source>
        <translation>Экспорттау параметрі</translation>
    </message>
    <message>
        <source>Do you want to generate a fixed table of contents sidebar with heading navigation?</source>
        <translation>Тақырыптар бойынша навигациясы бар бекітілген мазмұн бүйір панелін жасағыңыз келе ме?</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Ескерту</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Экспорттау сәтті аяқталды</translation>
    </message>
    <message>
        <source>Export failed: %1
%2</source>
        <translation>Экспорттау сәтсіз аяқталды: %1
%2</translation>
    </message>
</context>
<context>
    <name>FeedbackChooser</name>
    <message>
        <source>Feedback</source>
        <translation>Кері байланыс</translation>
    </message>
    <message>
        <source>Email Feedback</source>
        <translation>Электрондық пошта арқылы кері байланыс</translation>
    </message>
    <message>
        <source>GitHub Feedback</source>
        <translation>GitHub арқылы кері байланыс</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Жабу</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>File Association</source>
        <translation>Файл байланысы</translation>
    </message>
    <message>
        <source>Do you want to set this application as the default program for opening .md files?
If you select No, you can change it in the settings menu later.</source>
        <translation>Бұл қолданбаны .md файлдарын ашатын әдепкі бағдарлама етіп орнатқыңыз келе ме?
«Жоқ» таңдасаңыз, мұны кейін баптаулар мәзірінде өзгерте аласыз.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ескерту</translation>
    </message>
    <message>
        <source>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</source>
        <translation>Әдепкі байланысты орнату сәтсіз аяқталды: әкімші құқықтары қажет болуы мүмкін немесе жүйе саясаты әрекетті бұғаттады.</translation>
    </message>
</context>
<context>
    <name>FindReplacePanel</name>
    <message>
        <source>Find:</source>
        <translation>Іздеу:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Немен ауыстыру:</translation>
    </message>
    <message>
        <source>keyword...</source>
        <translation>кілт сөз...</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Алдыңғысын табу</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Келесісін табу</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Регистрді ескеру</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ауыстыру</translation>
    </message>
    <message>
        <source>Replace &amp;&amp; Find</source>
        <translation>Ауыстыру &amp;&amp; іздеу</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Барлығын ауыстыру</translation>
    </message>
    <message>
        <source>No matching text found!</source>
        <translation>Сәйкес мәтін табылмады!</translation>
    </message>
    <message>
        <source>Please enter text to find!</source>
        <translation>Іздейтін мәтінді енгізіңіз!</translation>
    </message>
    <message>
        <source>No matching text to replace!</source>
        <translation>Ауыстыратын сәйкес мәтін жоқ!</translation>
    </message>
    <message>
        <source>Replaced %1 occurrences!</source>
        <translation>%1 сәйкестік ауыстырылды!</translation>
    </message>
</context>
<context>
    <name>GetHtmlDialog</name>
    <message>
        <source>HTML Source</source>
        <translation>HTML бастапқы коды</translation>
    </message>
    <message>
        <source>Copy All HTML</source>
        <translation>Бүкіл HTML-ді көшіру</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Көшірілді!</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help page</source>
        <translation>Анықтама беті</translation>
    </message>
    <message>
        <source>The donation page</source>
        <translation>Демеушілік беті</translation>
    </message>
    <message>
        <source>The product page</source>
        <translation>Өнім беті</translation>
    </message>
    <message>
        <source>The home page</source>
        <translation>Басты бет</translation>
    </message>
    <message>
        <source>The feedback e-mail address</source>
        <translation>Кері байланыс үшін электрондық пошта мекенжайы</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Ескерту</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>Жұмыс үстелі мынаны аша алмады: %1.</translation>
    </message>
    <message>
        <source>%1 is not configured. Set %2 in %3.</source>
        <translation>%1 бапталмаған. %2 параметрін %3 ішінде орнатыңыз.</translation>
    </message>
    <message>
        <source>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</source>
        <translation>%2 (%3) параметріндегі %1 — Vellora ашатын мекенжай емес: тек https беттері мен электрондық пошта мекенжайлары ашылады.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vellora Help</source>
        <translation>Vellora анықтамасы</translation>
    </message>
</context>
<context>
    <name>HtmlExportJob</name>
    <message>
        <source>The visual editor did not hand over the document.</source>
        <translation>Көрнекі редактор құжатты бермеді.</translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation>Гиперсілтемені орнату</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Мәтін:</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Сілтеме:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Растау</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Бас тарту</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL жарамсыз</translation>
    </message>
</context>
<context>
    <name>ImageHostEditDialog</name>
    <message>
        <source>Image Host Configuration</source>
        <translation>Сурет хостингінің баптаулары</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Атауы</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>Жүктеу URL-і</translation>
    </message>
    <message>
        <source>Request Method</source>
        <translation>Сұрау әдісі</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Файл өрісі</translation>
    </message>
    <message>
        <source>JSON URL Path</source>
        <translation>JSON URL жолы</translation>
    </message>
    <message>
        <source>Request Headers</source>
        <translation>Сұрау тақырыптамалары</translation>
    </message>
    <message>
        <source>Form Parameters</source>
        <translation>Пішін параметрлері</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Бас тарту</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Кілт</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Мәні</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Қосу</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Өшіру</translation>
    </message>
</context>
<context>
    <name>ImageHostManagerWidget</name>
    <message>
        <source>Image Host Manager</source>
        <translation>Сурет хостингтерінің басқарушысы</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Қосу</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Түзету</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Өшіру</translation>
    </message>
    <message>
        <source>Test Upload</source>
        <translation>Жүктеуді сынау</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Атауы</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>Жүктеу URL-і</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Файл өрісі</translation>
    </message>
    <message>
        <source>JSON Path</source>
        <translation>JSON жолы</translation>
    </message>
    <message>
        <source>Secret Store</source>
        <translation>Құпия қойма</translation>
    </message>
    <message>
        <source>The header and form values of the image hosts could not be read from the desktop&apos;s secret store.</source>
        <translation>Сурет хостингтерінің тақырыптама және пішін мәндерін жұмыс үстелінің құпия қоймасынан оқу мүмкін болмады.</translation>
    </message>
    <message>
        <source>The header and form values could not be kept in the desktop&apos;s secret store, so they were not saved. They are only kept until this window closes.</source>
        <translation>Тақырыптама және пішін мәндерін жұмыс үстелінің құпия қоймасында сақтау мүмкін болмады, сондықтан олар сақталмады. Олар тек осы терезе жабылғанша ғана сақталады.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Растау</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Шынымен өшіргіңіз келе ме?</translation>
    </message>
    <message>
        <source>Please select an image host first.</source>
        <translation>Алдымен сурет хостингін таңдаңыз.</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>Суреттер (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Жүктеу сәтті аяқталды</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Жүктеу сәтсіз аяқталды</translation>
    </message>
</context>
<context>
    <name>IssueForm</name>
    <message>
        <source>Submit GitHub Issue</source>
        <translation>GitHub-та мәселе жіберу</translation>
    </message>
    <message>
        <source>Please enter feedback title...</source>
        <translation>Кері байланыс тақырыбын енгізіңіз...</translation>
    </message>
    <message>
        <source>Please describe your problem or suggestion...</source>
        <translation>Мәселеңізді немесе ұсынысыңызды сипаттаңыз...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Жіберу</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Бас тарту</translation>
    </message>
    <message>
        <source>The issue page</source>
        <translation>Мәселе беті</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Ескерту</translation>
    </message>
    <message>
        <source>The description is too long to travel in the page&apos;s address. It has been copied to the clipboard: paste it into the issue page.</source>
        <translation>Сипаттама бет мекенжайы арқылы жіберу үшін тым ұзын. Ол алмасу буферіне көшірілді: оны мәселе бетіне қойыңыз.</translation>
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
        <translation>Формулада алдында кері қиғаш сызық жоқ &quot;$&quot; бар, ол Markdown-да формуланы ерте аяқтайды. Доллар белгісі үшін \$ деп жазыңыз.
Формуланы сол күйінде пайдалану керек пе?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорттау</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Түзету</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Пішім</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Кесте</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметрлер</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Анықтама</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Құралдар тақтасы</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Жаңа</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Жаңа терезе</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ашу</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сақтау</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Басқаша сақтау</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Басып шығару</translation>
    </message>
    <message>
        <source>Get HTML</source>
        <translation>HTML алу</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Жабу</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Болдырмау</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Қайталау</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Көшіру</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Қиып алу</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Қою</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Қарапайым мәтін ретінде қою</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Өшіру</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Барлығын таңдау</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Іздеу</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ауыстыру</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Жуан</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Сызылған</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Абзац</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Тақырып 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Тақырып 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Тақырып 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>Тақырып 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>Тақырып 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>Тақырып 6</translation>
    </message>
    <message>
        <source>Paragraph Indent</source>
        <translation>Абзац шегінісі</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Дәйексөз</translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation>Нөмірленген тізім</translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation>Таңбалауышты тізім</translation>
    </message>
    <message>
        <source>Horizontal Rule</source>
        <translation>Көлденең сызық</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Жол ішіндегі код</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Пішімді тазарту</translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation>Пішімдеуді тазарту</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>Кесте кірістіру</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Код блогы</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Сілтеме</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Сілтемені жою</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Сурет</translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation>Жоғарыға жол кірістіру</translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation>Төменге жол кірістіру</translation>
    </message>
    <message>
        <source>Insert Column to the Left</source>
        <translation>Сол жаққа баған кірістіру</translation>
    </message>
    <message>
        <source>Insert Column to the Right</source>
        <translation>Оң жаққа баған кірістіру</translation>
    </message>
    <message>
        <source>Move Current Row Up</source>
        <translation>Ағымдағы жолды жоғары жылжыту</translation>
    </message>
    <message>
        <source>Move Current Row Down</source>
        <translation>Ағымдағы жолды төмен жылжыту</translation>
    </message>
    <message>
        <source>Move Current Column Left</source>
        <translation>Ағымдағы бағанды солға жылжыту</translation>
    </message>
    <message>
        <source>Move Current Column to the Right</source>
        <translation>Ағымдағы бағанды оңға жылжыту</translation>
    </message>
    <message>
        <source>Align Current Column to the Left</source>
        <translation>Ағымдағы бағанды сол жаққа туралау</translation>
    </message>
    <message>
        <source>Center Align the Current Column</source>
        <translation>Ағымдағы бағанды ортаға туралау</translation>
    </message>
    <message>
        <source>Align the Current Column to the Right</source>
        <translation>Ағымдағы бағанды оң жаққа туралау</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>Ағымдағы жолды өшіру</translation>
    </message>
    <message>
        <source>Delete Current Column</source>
        <translation>Ағымдағы бағанды өшіру</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>Кестені өшіру</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Баптаулар</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Сақтық көшірме</translation>
    </message>
    <message>
        <source>Restore Default Zoom</source>
        <translation>Әдепкі масштабты қалпына келтіру</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Кішірейту</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Үлкейту</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Демеушілік</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Кері байланыс</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Біз туралы</translation>
    </message>
    <message>
        <source>Download Portable Version</source>
        <translation>Портативті нұсқаны жүктеп алу</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Жаңартуларды тексеру</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>Ресми сайт</translation>
    </message>
    <message>
        <source>Image Hosting Service</source>
        <translation>Сурет хостингі қызметі</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Тақырып</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <translation>Соңғы ашылғандар</translation>
    </message>
    <message>
        <source>Find &amp; Replace</source>
        <translation>Іздеу және ауыстыру</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Атаусыз</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тақырып</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Ашық</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Күңгірт</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>Көк аспан</translation>
    </message>
    <message numerus="yes">
        <source>word</source>
        <translation>
            <numerusform>сөз</numerusform>
            <numerusform>сөз</numerusform>
        </translation>
    </message>
    <message>
        <source>Source Code Editor</source>
        <translation>Бастапқы код редакторы</translation>
    </message>
    <message>
        <source>Visual Editor</source>
        <translation>Көрнекі редактор</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Навигация</translation>
    </message>
    <message>
        <source>Enter keywords to search...</source>
        <translation>Іздеу үшін кілт сөздерді енгізіңіз...</translation>
    </message>
    <message>
        <source>Hide Left Sidebar</source>
        <translation>Сол жақ бүйір панелін жасыру</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Сол жақ бүйір панелін көрсету</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Қалтаны таңдау</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлдар</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>Файл шолғышы</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Әдепкі</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Түстер схемасы</translation>
    </message>
    <message>
        <source>Zoom Ratio %1%</source>
        <translation>Масштаб %1%</translation>
    </message>
    <message>
        <source>Paste operation</source>
        <translation>Қою әрекеті</translation>
    </message>
    <message>
        <source>The visual editor did not answer; the source text was kept</source>
        <translation>Көрнекі редактор жауап бермеді; бастапқы мәтін сақталды</translation>
    </message>
    <message>
        <source>Please click here...</source>
        <translation>Мұнда басыңыз...</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Ескерту</translation>
    </message>
    <message>
        <source>The current document has not been saved. Please save the file first before pasting images.</source>
        <translation>Ағымдағы құжат сақталмаған. Суреттерді қоймас бұрын алдымен файлды сақтаңыз.</translation>
    </message>
    <message>
        <source>The current file has not been saved. Do you want to discard changes?</source>
        <translation>Ағымдағы файл сақталмаған. Өзгерістерден бас тартасыз ба?</translation>
    </message>
    <message>
        <source>Cannot start a new window.</source>
        <translation>Жаңа терезені іске қосу мүмкін емес.</translation>
    </message>
    <message>
        <source>Open the Markdown file</source>
        <translation>Markdown файлын ашу</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>%1 файлын ашу мүмкін емес: %2</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</source>
        <translation>%1 файлы UTF-8 мәтіні емес. Ол ISO 8859-1 (Latin-1) мәтіні ретінде ашылды; сақтамас бұрын оны UTF-8 пішіміне түрлендіруге бола ма деп сұралады.</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the editor, so nothing was saved. Please try again.</source>
        <translation>Құжат мәтінін редактордан оқу мүмкін болмады, сондықтан ештеңе сақталмады. Қайталап көріңіз.</translation>
    </message>
    <message>
        <source>Save Markdown File</source>
        <translation>Markdown файлын сақтау</translation>
    </message>
    <message>
        <source>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</source>
        <translation>Файл ашылған кезде UTF-8 мәтіні емес еді. Сақтау оны UTF-8 ретінде жазады, бұл ASCII емес таңбаларының байттарын өзгертеді. UTF-8 ретінде сақтау керек пе?</translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation>%1 файлын сақтау мүмкін емес: %2</translation>
    </message>
    <message>
        <source>Saved Successfully</source>
        <translation>Сәтті сақталды</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Каталогты таңдау</translation>
    </message>
    <message>
        <source>![Image ALT](%1)</source>
        <translation>![Сурет ALT](%1)</translation>
    </message>
    <message>
        <source>Update Prompt</source>
        <translation>Жаңарту туралы ескерту</translation>
    </message>
    <message>
        <source>You are currently using the latest version. No update required.</source>
        <translation>Сіз соңғы нұсқаны пайдаланып отырсыз. Жаңарту қажет емес.</translation>
    </message>
    <message>
        <source>Upgrade Prompt</source>
        <translation>Жаңа нұсқаға көшу туралы ескерту</translation>
    </message>
    <message>
        <source>A new version has been detected</source>
        <translation>Жаңа нұсқа табылды</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>Сақтық көшірме жасау сәтсіз аяқталды: %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Сақтық көшірме сәтті жасалды</translation>
    </message>
    <message>
        <source>Backup Deleted</source>
        <translation>Сақтық көшірме өшірілді</translation>
    </message>
    <message>
        <source>an untitled document</source>
        <translation>атаусыз құжат</translation>
    </message>
    <message>
        <source>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</source>
        <translation>Vellora қалыпты түрде жабылмады. %1 үшін %2 кезінде сақтық көшірмесі жасалған сақталмаған өзгерістерді қалпына келтіру керек пе?</translation>
    </message>
    <message numerus="yes">
        <source>%n more backup(s) left the same way can be restored from Options &gt; Backup.</source>
        <translation>
            <numerusform>Осылай қалған тағы %n сақтық көшірмені «Параметрлер &gt; Сақтық көшірме» арқылы қалпына келтіруге болады.</numerusform>
            <numerusform>Осылай қалған тағы %n сақтық көшірмені «Параметрлер &gt; Сақтық көшірме» арқылы қалпына келтіруге болады.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the backup of the document you are editing.</source>
        <translation>Бұл — сіз өңдеп отырған құжаттың сақтық көшірмесі.</translation>
    </message>
    <message>
        <source>%1 is not a Vellora backup.</source>
        <translation>%1 — Vellora сақтық көшірмесі емес.</translation>
    </message>
    <message>
        <source>This backup belongs to a Vellora window that is still open.</source>
        <translation>Бұл сақтық көшірме әлі ашық тұрған Vellora терезесіне тиесілі.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Өзгерту</translation>
    </message>
    <message>
        <source>Export HTML File</source>
        <translation>HTML файлына экспорттау</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML файлы (*.html)</translation>
    </message>
    <message>
        <source>Export Word File</source>
        <translation>Word файлына экспорттау</translation>
    </message>
    <message>
        <source>Word File (*.doc)</source>
        <translation>Word файлы (*.doc)</translation>
    </message>
    <message>
        <source>Export PDF File</source>
        <translation>PDF файлына экспорттау</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF файлы (*.pdf)</translation>
    </message>
    <message>
        <source>Print Successful</source>
        <translation>Басып шығару сәтті аяқталды</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Басып шығару сәтсіз аяқталды</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the visual editor. Please try again.</source>
        <translation>Құжат мәтінін көрнекі редактордан оқу мүмкін болмады. Қайталап көріңіз.</translation>
    </message>
    <message>
        <source>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</source>
        <translation>%1 файлы мәтінге ұқсамайды: онда NUL байттары бар және UTF-16 немесе UTF-32 байт реті белгісі жоқ. Сақтау оны бүлдірмеуі үшін ол ашылмады.</translation>
    </message>
    <message>
        <source>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</source>
        <translation>%1 файлында редактор сақтай алмайтын NUL таңбалары (нөлдік байттар) бар. Әрқайсысы %2 (U+FFFD) алмастыру таңбасы ретінде көрсетіледі, ал сақтау олардың орнына осы таңбаны жазады.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Қосу</translation>
    </message>
    <message>
        <source>Set Up Table</source>
        <translation>Кестені баптау</translation>
    </message>
    <message>
        <source>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</source>
        <translation>%1 нұсқасы қолжетімді.
Vellora-ның бұл көшірмесі жүйеге орнатылған: оны өзіңіз пайдаланған пакеттер менеджері немесе орнатқыш арқылы жаңартыңыз. Жүктеп алу бетін ашу керек пе?</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Excel-ге экспорттау</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here. Saving replaces those changes with the text in this window. Save anyway?</source>
        <translation>%1 файлы осында ашылғаннан немесе сақталғаннан кейін басқа бағдарлама арқылы өзгертілді. Сақтау бұл өзгерістерді осы терезедегі мәтінмен ауыстырады. Бәрібір сақтау керек пе?</translation>
    </message>
    <message>
        <source>The visual editor stopped and was reloaded; your latest changes in it may be missing.</source>
        <translation>Көрнекі редактор тоқтап, қайта жүктелді; ондағы соңғы өзгерістеріңіз жоғалуы мүмкін.</translation>
    </message>
</context>
<context>
    <name>PdfExportJob</name>
    <message>
        <source>The page could not be printed to PDF.</source>
        <translation>Бетті PDF пішіміне басып шығару мүмкін болмады.</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>Белгісіз қате</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Yes</source>
        <translation>Иә</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Жоқ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>The image host list could not be written.</source>
        <translation>Сурет хостингтерінің тізімін жазу мүмкін болмады.</translation>
    </message>
</context>
<context>
    <name>SetImageWindow</name>
    <message>
        <source>Set Image</source>
        <translation>Суретті орнату</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Таңдау</translation>
    </message>
    <message>
        <source>Link: (supports local paths or network URLs)</source>
        <translation>Сілтеме: (жергілікті жолдар мен желілік URL-дерге қолдау көрсетіледі)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Бас тарту</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Суретті таңдау</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</source>
        <translation>Суреттер (*.jpg *.jpeg *.bmp *.png *.gif);;Барлық файлдар (*.*)</translation>
    </message>
    <message>
        <source>Invalid Image Path</source>
        <translation>Сурет жолы жарамсыз</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Set Up Table</source>
        <translation>Кестені баптау</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Жолдар</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Бағандар</translation>
    </message>
</context>
<context>
    <name>UniversalImageUploader</name>
    <message>
        <source>Failed to open file.</source>
        <translation>Файлды ашу сәтсіз аяқталды.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Желі қатесі: %1</translation>
    </message>
    <message>
        <source>Response is not a valid JSON object.</source>
        <translation>Жауап жарамды JSON нысаны емес.</translation>
    </message>
    <message>
        <source>Failed to parse image URL from JSON.</source>
        <translation>JSON ішінен сурет URL-ін талдау сәтсіз аяқталды.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No update site is configured for this copy of Vellora, so it cannot check for updates.</source>
        <translation>Vellora-ның бұл көшірмесі үшін жаңарту сайты бапталмаған, сондықтан жаңартуларды тексеру мүмкін емес.</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site %1 is not an https address.</source>
        <translation>Жаңартуларды тексеруді аяқтау мүмкін болмады: %1 жаңарту сайты https мекенжайы емес.</translation>
    </message>
    <message>
        <source>The update check could not be completed: %1</source>
        <translation>Жаңартуларды тексеруді аяқтау мүмкін болмады: %1</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site sent no version.</source>
        <translation>Жаңартуларды тексеруді аяқтау мүмкін болмады: жаңарту сайты нұсқаны жібермеді.</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbookWriter</name>
    <message>
        <source>The workbook could not be created.</source>
        <translation>Жұмыс кітабын жасау мүмкін болмады.</translation>
    </message>
    <message>
        <source>The workbook was saved already.</source>
        <translation>Жұмыс кітабы бұрын сақталған.</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Us</source>
        <translation>Біз туралы</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>is an easily accessible Markdown editing tool. Users can use it to write documents and it also supports exporting to PDF and other features.</source>
        <translation>— қолдануға оңай Markdown өңдеу құралы. Пайдаланушылар онда құжаттар жаза алады, сонымен қатар ол PDF және басқа пішімдерге экспорттауды қолдайды.</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>%1 нұсқасы</translation>
    </message>
</context>
</TS>
