<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>BackupFolder</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>не вдається створити теку %1</translation>
    </message>
    <message>
        <source>cannot restrict the folder %1 to its owner</source>
        <translation>не вдається обмежити доступ до теки %1 лише її власником</translation>
    </message>
</context>
<context>
    <name>BackupManage</name>
    <message>
        <source>Backup Management</source>
        <translation>Керування резервними копіями</translation>
    </message>
    <message>
        <source>Backups older than 30 days that no open window uses are removed when Vellora starts.</source>
        <translation>Резервні копії, старші за 30 днів, які не використовує жодне відкрите вікно, видаляються під час запуску Vellora.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Перегляд</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Відновити</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Час створення</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Повідомлення</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?</source>
        <translation>Ви дійсно хочете видалити цю резервну копію?</translation>
    </message>
</context>
<context>
    <name>BakPreview</name>
    <message>
        <source>Backup Preview</source>
        <translation>Перегляд резервної копії</translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Code Block Style</source>
        <translation>Стиль блоку коду</translation>
    </message>
    <message>
        <source>Please see CodeMirror theme demo</source>
        <translation>Див. демонстрацію тем CodeMirror</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Загальні</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Зовнішній вигляд</translation>
    </message>
    <message>
        <source>Visual Editor Theme</source>
        <translation>Тема візуального редактора</translation>
    </message>
    <message>
        <source>Code Block Theme</source>
        <translation>Тема блоку коду</translation>
    </message>
    <message>
        <source>Editor Theme Settings</source>
        <translation>Налаштування теми редактора</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>не є об’єктом JSON</translation>
    </message>
    <message>
        <source>the target file already exists</source>
        <translation>цільовий файл уже існує</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>Цитата</translation>
    </message>
    <message>
        <source>Bold Color</source>
        <translation>Колір жирного</translation>
    </message>
    <message>
        <source>Code Block Color</source>
        <translation>Колір блоку коду</translation>
    </message>
    <message>
        <source>Editor Background</source>
        <translation>Тло редактора</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>Колір заголовків</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>Горизонтальна лінія</translation>
    </message>
    <message>
        <source>Image Color</source>
        <translation>Колір зображень</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Вбудований код</translation>
    </message>
    <message>
        <source>Italic Color</source>
        <translation>Колір курсиву</translation>
    </message>
    <message>
        <source>Keyword Color</source>
        <translation>Колір ключових слів</translation>
    </message>
    <message>
        <source>Line Number Bg</source>
        <translation>Тло номерів рядків</translation>
    </message>
    <message>
        <source>Line Number Color</source>
        <translation>Колір номерів рядків</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Колір посилань</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>Колір списків</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Закреслений</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Колір таблиць</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Колір тексту</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; has changes that are not saved.</source>
        <translation>Тема «%1» має незбережені зміни.</translation>
    </message>
    <message>
        <source>Save them before another theme is shown?</source>
        <translation>Зберегти їх, перш ніж показати іншу тему?</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Не вдається прочитати файл.</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Вибір кольору</translation>
    </message>
    <message>
        <source>The theme file &quot;%1&quot; could not be read:
%2

Replace it with the settings shown here?</source>
        <translation>Не вдається прочитати файл теми «%1»:
%2

Замінити його показаними тут налаштуваннями?</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Не вдалося зберегти!</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Збережено!</translation>
    </message>
    <message>
        <source>Copy Theme</source>
        <translation>Копіювати тему</translation>
    </message>
    <message>
        <source>New theme name:</source>
        <translation>Назва нової теми:</translation>
    </message>
    <message>
        <source>Please enter a plain file name: no folders, no &quot;..&quot;, none of the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>Введіть просту назву файлу: без тек, без «..» і без символів / \ : * ? &quot; &lt; &gt; |.</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>Така назва вже існує!</translation>
    </message>
    <message>
        <source>Copy failed!</source>
        <translation>Не вдалося скопіювати!</translation>
    </message>
    <message>
        <source>Copied successfully!</source>
        <translation>Успішно скопійовано!</translation>
    </message>
    <message>
        <source>Delete this theme?</source>
        <translation>Видалити цю тему?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>Не вдалося видалити!</translation>
    </message>
    <message>
        <source>Source Editor Theme Settings</source>
        <translation>Налаштування теми редактора вихідного коду</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>Поточна тема:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>Зберегти тему</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Розмір шрифту</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>Параметри запуску</translation>
    </message>
    <message>
        <source>Automatic Backup</source>
        <translation>Автоматичне резервне копіювання</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Показувати ліву бічну панель</translation>
    </message>
    <message>
        <source>Image Copy Method</source>
        <translation>Спосіб копіювання зображень</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Асоціація файлів</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Як у системі</translation>
    </message>
    <message>
        <source>Your system language is not supported, English will be used.</source>
        <translation>Мова вашої системи не підтримується, буде використано англійську.</translation>
    </message>
    <message>
        <source>Create a blank document</source>
        <translation>Створити порожній документ</translation>
    </message>
    <message>
        <source>Open the most recently closed document</source>
        <translation>Відкрити останній закритий документ</translation>
    </message>
    <message>
        <source>Keep Image Path</source>
        <translation>Зберігати шлях до зображення</translation>
    </message>
    <message>
        <source>Copy the image to the ./${filename}.assets Folder</source>
        <translation>Копіювати зображення до теки ./${filename}.assets</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Порада</translation>
    </message>
    <message>
        <source>Association failed: may require administrator privileges.</source>
        <translation>Не вдалося створити асоціацію: можливо, потрібні права адміністратора.</translation>
    </message>
    <message>
        <source>Successfully associated with .md files!</source>
        <translation>Файли .md успішно асоційовано з програмою!</translation>
    </message>
    <message>
        <source>Successfully removed .md file association.</source>
        <translation>Асоціацію з файлами .md успішно видалено.</translation>
    </message>
    <message>
        <source>Failed to remove association.</source>
        <translation>Не вдалося видалити асоціацію.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Увімкнути</translation>
    </message>
    <message>
        <source>Associate with .md Files</source>
        <translation>Асоціювати з файлами .md</translation>
    </message>
    <message>
        <source>Reference images relative to the document</source>
        <translation>Посилатися на зображення відносно документа</translation>
    </message>
    <message>
        <source>Theme Modification Tutorial</source>
        <translation>Як змінити тему</translation>
    </message>
    <message>
        <source>1. Click the &quot;Open Theme Folder&quot; button below to open the theme directory.</source>
        <translation>1. Натисніть кнопку «Відкрити теку тем» нижче, щоб відкрити каталог тем.</translation>
    </message>
    <message>
        <source>2. Find the .css file of your current theme and open it with Notepad.</source>
        <translation>2. Знайдіть файл .css поточної теми й відкрийте його в Блокноті.</translation>
    </message>
    <message>
        <source>3. Find or add this style:</source>
        <translation>3. Знайдіть або додайте такий стиль:</translation>
    </message>
    <message>
        <source>16px = font size</source>
        <translation>16px = розмір шрифту</translation>
    </message>
    <message>
        <source>Microsoft YaHei = font family</source>
        <translation>Microsoft YaHei = шрифт</translation>
    </message>
    <message>
        <source>If you need help, please send us feedback!</source>
        <translation>Якщо вам потрібна допомога, надішліть нам відгук!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>How to customize visual editor theme styles</source>
        <translation>Як налаштувати стилі теми візуального редактора</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>Відкрити теку тем</translation>
    </message>
</context>
<context>
    <name>ExcelHelper</name>
    <message>
        <source>Export Failed</source>
        <translation>Помилка експорту</translation>
    </message>
    <message>
        <source>The HTML content is empty.</source>
        <translation>HTML-вміст порожній.</translation>
    </message>
    <message>
        <source>Failed to parse HTML content.</source>
        <translation>Не вдалося розібрати HTML-вміст.</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Зберегти в Excel</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Файли Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Cell %1 of row %2 could not be written.</source>
        <translation>Не вдалося записати клітинку %1 рядка %2.</translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation>Експорт виконано</translation>
    </message>
    <message>
        <source>File saved successfully to:
%1</source>
        <translation>Файл успішно збережено в:
%1</translation>
    </message>
    <message>
        <source>Could not save the file. Please check permissions.</source>
        <translation>Не вдалося зберегти файл. Перевірте права доступу.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</source>
        <translation>використання: Vellora --export html|doc|pdf ФАЙЛ.md ВИХІД [--no-toc]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>не вдається прочитати %1: %2</translation>
    </message>
    <message>
        <source>export to %1 failed: %2</source>
        <translation>помилка експорту в %1: %2</translation>
    </message>
</context>
<context>
    <name>ExportDocument</name>
    <message>
        <source>The editor page cannot be read.</source>
        <translation>Не вдається прочитати сторінку редактора.</translation>
    </message>
    <message>
        <source>The editor page did not load.</source>
        <translation>Сторінка редактора не завантажилася.</translation>
    </message>
    <message>
        <source>The editor page did not start.</source>
        <translation>Сторінка редактора не запустилася.</translation>
    </message>
    <message>
        <source>The editor page was closed.</source>
        <translation>Сторінку редактора закрито.</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Export Option</source>
        <translation>Параметри експорту</translation>
    </message>
    <message>
        <source>Do you want to generate a fixed table of contents sidebar with heading navigation?</source>
        <translation>Створити закріплену бічну панель зі змістом для переходу за заголовками?</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Повідомлення</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Експорт успішно виконано</translation>
    </message>
    <message>
        <source>Export failed: %1
%2</source>
        <translation>Помилка експорту: %1
%2</translation>
    </message>
</context>
<context>
    <name>FeedbackChooser</name>
    <message>
        <source>Feedback</source>
        <translation>Зворотний зв’язок</translation>
    </message>
    <message>
        <source>Email Feedback</source>
        <translation>Відгук електронною поштою</translation>
    </message>
    <message>
        <source>GitHub Feedback</source>
        <translation>Відгук на GitHub</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>File Association</source>
        <translation>Асоціація файлів</translation>
    </message>
    <message>
        <source>Do you want to set this application as the default program for opening .md files?
If you select No, you can change it in the settings menu later.</source>
        <translation>Зробити цю програму типовою для відкриття файлів .md?
Якщо вибрати «Ні», це можна змінити пізніше в меню налаштувань.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</source>
        <translation>Не вдалося призначити типову програму: можливо, потрібні права адміністратора або операцію заблокувала політика системи.</translation>
    </message>
</context>
<context>
    <name>FindReplacePanel</name>
    <message>
        <source>Find:</source>
        <translation>Знайти:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Замінити на:</translation>
    </message>
    <message>
        <source>keyword...</source>
        <translation>ключове слово...</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Знайти попереднє</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Знайти наступне</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>З урахуванням регістру</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замінити</translation>
    </message>
    <message>
        <source>Replace &amp;&amp; Find</source>
        <translation>Замінити й знайти</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Замінити все</translation>
    </message>
    <message>
        <source>No matching text found!</source>
        <translation>Збігів не знайдено!</translation>
    </message>
    <message>
        <source>Please enter text to find!</source>
        <translation>Введіть текст для пошуку!</translation>
    </message>
    <message>
        <source>No matching text to replace!</source>
        <translation>Немає збігів для заміни!</translation>
    </message>
    <message>
        <source>Replaced %1 occurrences!</source>
        <translation>Замінено входжень: %1!</translation>
    </message>
</context>
<context>
    <name>GetHtmlDialog</name>
    <message>
        <source>HTML Source</source>
        <translation>Вихідний код HTML</translation>
    </message>
    <message>
        <source>Copy All HTML</source>
        <translation>Копіювати весь HTML</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Скопійовано!</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help page</source>
        <translation>Сторінка довідки</translation>
    </message>
    <message>
        <source>The donation page</source>
        <translation>Сторінка пожертв</translation>
    </message>
    <message>
        <source>The product page</source>
        <translation>Сторінка продукту</translation>
    </message>
    <message>
        <source>The home page</source>
        <translation>Домашня сторінка</translation>
    </message>
    <message>
        <source>The feedback e-mail address</source>
        <translation>Адреса електронної пошти для відгуків</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Повідомлення</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>Системі не вдалося відкрити %1.</translation>
    </message>
    <message>
        <source>%1 is not configured. Set %2 in %3.</source>
        <translation>%1: не задано. Укажіть %2 у %3.</translation>
    </message>
    <message>
        <source>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</source>
        <translation>%1 у параметрі %2 (%3) — не та адреса, яку відкриває Vellora: відкриваються лише сторінки https та адреси електронної пошти.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vellora Help</source>
        <translation>Довідка Vellora</translation>
    </message>
</context>
<context>
    <name>HtmlExportJob</name>
    <message>
        <source>The visual editor did not hand over the document.</source>
        <translation>Візуальний редактор не передав документ.</translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation>Гіперпосилання</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Текст:</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Посилання:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Підтвердити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Неприпустима URL-адреса</translation>
    </message>
</context>
<context>
    <name>ImageHostEditDialog</name>
    <message>
        <source>Image Host Configuration</source>
        <translation>Налаштування хостингу зображень</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>URL-адреса завантаження</translation>
    </message>
    <message>
        <source>Request Method</source>
        <translation>Метод запиту</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Поле файлу</translation>
    </message>
    <message>
        <source>JSON URL Path</source>
        <translation>Шлях до URL у JSON</translation>
    </message>
    <message>
        <source>Request Headers</source>
        <translation>Заголовки запиту</translation>
    </message>
    <message>
        <source>Form Parameters</source>
        <translation>Параметри форми</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Ключ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значення</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
</context>
<context>
    <name>ImageHostManagerWidget</name>
    <message>
        <source>Image Host Manager</source>
        <translation>Керування хостингами зображень</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Test Upload</source>
        <translation>Тестове вивантаження</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>URL-адреса завантаження</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Поле файлу</translation>
    </message>
    <message>
        <source>JSON Path</source>
        <translation>Шлях у JSON</translation>
    </message>
    <message>
        <source>Secret Store</source>
        <translation>Сховище секретів</translation>
    </message>
    <message>
        <source>The header and form values of the image hosts could not be read from the desktop&apos;s secret store.</source>
        <translation>Не вдалося прочитати значення заголовків і форми хостингів зображень із системного сховища секретів.</translation>
    </message>
    <message>
        <source>The header and form values could not be kept in the desktop&apos;s secret store, so they were not saved. They are only kept until this window closes.</source>
        <translation>Не вдалося зберегти значення заголовків і форми в системному сховищі секретів, тому їх не збережено. Вони зберігаються лише до закриття цього вікна.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Підтвердження</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Ви дійсно хочете видалити?</translation>
    </message>
    <message>
        <source>Please select an image host first.</source>
        <translation>Спочатку виберіть хостинг зображень.</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>Зображення (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Вивантаження виконано</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Помилка вивантаження</translation>
    </message>
</context>
<context>
    <name>IssueForm</name>
    <message>
        <source>Submit GitHub Issue</source>
        <translation>Створити issue на GitHub</translation>
    </message>
    <message>
        <source>Please enter feedback title...</source>
        <translation>Введіть заголовок відгуку...</translation>
    </message>
    <message>
        <source>Please describe your problem or suggestion...</source>
        <translation>Опишіть вашу проблему або пропозицію...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Надіслати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>The issue page</source>
        <translation>Сторінка issue</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Повідомлення</translation>
    </message>
    <message>
        <source>The description is too long to travel in the page&apos;s address. It has been copied to the clipboard: paste it into the issue page.</source>
        <translation>Опис задовгий, щоб передати його в адресі сторінки. Його скопійовано до буфера обміну: вставте його на сторінці issue.</translation>
    </message>
</context>
<context>
    <name>LaTeXEditorDialog</name>
    <message>
        <source>LaTeX</source>
        <translation>Формула LaTeX</translation>
    </message>
    <message>
        <source>The formula contains a &quot;$&quot; without a backslash before it, which ends the formula early in Markdown. Write \$ for a dollar sign.
Use the formula as it is?</source>
        <translation>Формула містить «$» без зворотної скісної риски перед ним, що в Markdown передчасно завершує формулу. Щоб отримати знак долара, пишіть \$.
Використати формулу як є?</translation>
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
        <translation>Експорт</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Редагування</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Таблиця</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Панель інструментів</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Нове вікно</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Зберегти як</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Get HTML</source>
        <translation>Отримати HTML</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вирізати</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Вставити як звичайний текст</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Виділити все</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Знайти</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замінити</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Жирний</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Закреслений</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Абзац</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Заголовок 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Заголовок 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Заголовок 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>Заголовок 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>Заголовок 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>Заголовок 6</translation>
    </message>
    <message>
        <source>Paragraph Indent</source>
        <translation>Відступ абзацу</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Цитата</translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation>Нумерований список</translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation>Маркований список</translation>
    </message>
    <message>
        <source>Horizontal Rule</source>
        <translation>Горизонтальна лінія</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Вбудований код</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити формат</translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation>Очистити форматування</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>Вставити таблицю</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Блок коду</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Посилання</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Видалити посилання</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation>Вставити рядок вище</translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation>Вставити рядок нижче</translation>
    </message>
    <message>
        <source>Insert Column to the Left</source>
        <translation>Вставити стовпець ліворуч</translation>
    </message>
    <message>
        <source>Insert Column to the Right</source>
        <translation>Вставити стовпець праворуч</translation>
    </message>
    <message>
        <source>Move Current Row Up</source>
        <translation>Перемістити рядок угору</translation>
    </message>
    <message>
        <source>Move Current Row Down</source>
        <translation>Перемістити рядок униз</translation>
    </message>
    <message>
        <source>Move Current Column Left</source>
        <translation>Перемістити стовпець ліворуч</translation>
    </message>
    <message>
        <source>Move Current Column to the Right</source>
        <translation>Перемістити стовпець праворуч</translation>
    </message>
    <message>
        <source>Align Current Column to the Left</source>
        <translation>Вирівняти стовпець за лівим краєм</translation>
    </message>
    <message>
        <source>Center Align the Current Column</source>
        <translation>Вирівняти стовпець по центру</translation>
    </message>
    <message>
        <source>Align the Current Column to the Right</source>
        <translation>Вирівняти стовпець за правим краєм</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>Видалити рядок</translation>
    </message>
    <message>
        <source>Delete Current Column</source>
        <translation>Видалити стовпець</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>Видалити таблицю</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Резервна копія</translation>
    </message>
    <message>
        <source>Restore Default Zoom</source>
        <translation>Типовий масштаб</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Зменшити</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Збільшити</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Підтримати проєкт</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Зворотний зв’язок</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Download Portable Version</source>
        <translation>Завантажити портативну версію</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Перевірити оновлення</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>Офіційний сайт</translation>
    </message>
    <message>
        <source>Image Hosting Service</source>
        <translation>Хостинг зображень</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <translation>Нещодавні файли</translation>
    </message>
    <message>
        <source>Find &amp; Replace</source>
        <translation>Знайти й замінити</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без назви</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Світла</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Темна</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>Блакитне небо</translation>
    </message>
    <message numerus="yes">
        <source>word</source>
        <translation>
            <numerusform>слово</numerusform>
            <numerusform>слова</numerusform>
            <numerusform>слів</numerusform>
        </translation>
    </message>
    <message>
        <source>Source Code Editor</source>
        <translation>Редактор вихідного коду</translation>
    </message>
    <message>
        <source>Visual Editor</source>
        <translation>Візуальний редактор</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Навігація</translation>
    </message>
    <message>
        <source>Enter keywords to search...</source>
        <translation>Введіть ключові слова для пошуку...</translation>
    </message>
    <message>
        <source>Hide Left Sidebar</source>
        <translation>Сховати ліву бічну панель</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Показати ліву бічну панель</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Вибір теки</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файли</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>Огляд файлів</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Типова</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Схема кольорів</translation>
    </message>
    <message>
        <source>Zoom Ratio %1%</source>
        <translation>Масштаб %1%</translation>
    </message>
    <message>
        <source>Paste operation</source>
        <translation>Вставлення</translation>
    </message>
    <message>
        <source>The visual editor did not answer; the source text was kept</source>
        <translation>Візуальний редактор не відповів; вихідний текст залишено без змін</translation>
    </message>
    <message>
        <source>Please click here...</source>
        <translation>Клацніть тут...</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Повідомлення</translation>
    </message>
    <message>
        <source>The current document has not been saved. Please save the file first before pasting images.</source>
        <translation>Поточний документ не збережено. Збережіть файл, перш ніж вставляти зображення.</translation>
    </message>
    <message>
        <source>The current file has not been saved. Do you want to discard changes?</source>
        <translation>Поточний файл не збережено. Відкинути зміни?</translation>
    </message>
    <message>
        <source>Cannot start a new window.</source>
        <translation>Не вдається відкрити нове вікно.</translation>
    </message>
    <message>
        <source>Open the Markdown file</source>
        <translation>Відкрити файл Markdown</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Не вдається відкрити файл %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</source>
        <translation>Файл %1 не є текстом UTF-8. Його відкрито як текст ISO 8859-1 (Latin-1); перед збереженням вас запитають, чи можна перетворити його на UTF-8.</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the editor, so nothing was saved. Please try again.</source>
        <translation>Не вдалося отримати текст документа з редактора, тому нічого не збережено. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>Save Markdown File</source>
        <translation>Зберегти файл Markdown</translation>
    </message>
    <message>
        <source>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</source>
        <translation>Під час відкриття файл не був текстом UTF-8. Під час збереження його буде записано в UTF-8, що змінить байти його символів поза ASCII. Зберегти в UTF-8?</translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation>Не вдається зберегти файл %1: %2</translation>
    </message>
    <message>
        <source>Saved Successfully</source>
        <translation>Успішно збережено</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Вибір каталогу</translation>
    </message>
    <message>
        <source>![Image ALT](%1)</source>
        <translation>![Опис зображення](%1)</translation>
    </message>
    <message>
        <source>Update Prompt</source>
        <translation>Перевірка оновлень</translation>
    </message>
    <message>
        <source>You are currently using the latest version. No update required.</source>
        <translation>Ви використовуєте найновішу версію. Оновлення не потрібне.</translation>
    </message>
    <message>
        <source>Upgrade Prompt</source>
        <translation>Доступне оновлення</translation>
    </message>
    <message>
        <source>A new version has been detected</source>
        <translation>Виявлено нову версію</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>Помилка резервного копіювання: %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Резервну копію створено</translation>
    </message>
    <message>
        <source>Backup Deleted</source>
        <translation>Резервну копію видалено</translation>
    </message>
    <message>
        <source>an untitled document</source>
        <translation>документ без назви</translation>
    </message>
    <message>
        <source>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</source>
        <translation>Vellora завершила роботу некоректно. Відновити незбережені зміни в %1 із резервної копії від %2?</translation>
    </message>
    <message numerus="yes">
        <source>%n more backup(s) left the same way can be restored from Options &gt; Backup.</source>
        <translation>
            <numerusform>Ще %n резервну копію, що залишилася так само, можна відновити в меню «Параметри &gt; Резервна копія».</numerusform>
            <numerusform>Ще %n резервні копії, що залишилися так само, можна відновити в меню «Параметри &gt; Резервна копія».</numerusform>
            <numerusform>Ще %n резервних копій, що залишилися так само, можна відновити в меню «Параметри &gt; Резервна копія».</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the backup of the document you are editing.</source>
        <translation>Це резервна копія документа, який ви редагуєте.</translation>
    </message>
    <message>
        <source>%1 is not a Vellora backup.</source>
        <translation>%1 не є резервною копією Vellora.</translation>
    </message>
    <message>
        <source>This backup belongs to a Vellora window that is still open.</source>
        <translation>Ця резервна копія належить вікну Vellora, яке ще відкрите.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>Export HTML File</source>
        <translation>Експорт у HTML</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>Файл HTML (*.html)</translation>
    </message>
    <message>
        <source>Export Word File</source>
        <translation>Експорт у Word</translation>
    </message>
    <message>
        <source>Word File (*.doc)</source>
        <translation>Файл Word (*.doc)</translation>
    </message>
    <message>
        <source>Export PDF File</source>
        <translation>Експорт у PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>Файл PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print Successful</source>
        <translation>Друк виконано</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Помилка друку</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the visual editor. Please try again.</source>
        <translation>Не вдалося отримати текст документа з візуального редактора. Спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</source>
        <translation>Файл %1 не схожий на текст: він містить байти NUL і не має позначки порядку байтів UTF-16 або UTF-32. Його не відкрито, щоб збереження не пошкодило його.</translation>
    </message>
    <message>
        <source>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</source>
        <translation>Файл %1 містить символи NUL (нульові байти), яких редактор не може зберегти. Кожен із них показано як символ заміни %2 (U+FFFD), і під час збереження на його місці буде записано цей символ.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Set Up Table</source>
        <translation>Налаштування таблиці</translation>
    </message>
    <message>
        <source>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</source>
        <translation>Доступна версія %1.
Цю копію Vellora встановлено в систему: оновіть її через менеджер пакунків або інсталятор, яким ви користувалися. Відкрити сторінку завантаження?</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Експорт до Excel</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here. Saving replaces those changes with the text in this window. Save anyway?</source>
        <translation>Файл %1 змінила інша програма після того, як його було відкрито або збережено тут. Збереження замінить ці зміни текстом із цього вікна. Усе одно зберегти?</translation>
    </message>
    <message>
        <source>The visual editor stopped and was reloaded; your latest changes in it may be missing.</source>
        <translation>Візуальний редактор зупинився і був перезавантажений; ваші останні зміни в ньому можуть бути відсутні.</translation>
    </message>
</context>
<context>
    <name>PdfExportJob</name>
    <message>
        <source>The page could not be printed to PDF.</source>
        <translation>Не вдалося надрукувати сторінку в PDF.</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>Невідома помилка</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>The image host list could not be written.</source>
        <translation>Не вдалося записати список хостингів зображень.</translation>
    </message>
</context>
<context>
    <name>SetImageWindow</name>
    <message>
        <source>Set Image</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>Link: (supports local paths or network URLs)</source>
        <translation>Посилання (локальний шлях або мережева URL-адреса):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Вибір зображення</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</source>
        <translation>Зображення (*.jpg *.jpeg *.bmp *.png *.gif);;Усі файли (*.*)</translation>
    </message>
    <message>
        <source>Invalid Image Path</source>
        <translation>Неприпустимий шлях до зображення</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Set Up Table</source>
        <translation>Налаштування таблиці</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Рядки</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Стовпці</translation>
    </message>
</context>
<context>
    <name>UniversalImageUploader</name>
    <message>
        <source>Failed to open file.</source>
        <translation>Не вдалося відкрити файл.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Помилка мережі: %1</translation>
    </message>
    <message>
        <source>Response is not a valid JSON object.</source>
        <translation>Відповідь не є допустимим об’єктом JSON.</translation>
    </message>
    <message>
        <source>Failed to parse image URL from JSON.</source>
        <translation>Не вдалося отримати URL-адресу зображення з JSON.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No update site is configured for this copy of Vellora, so it cannot check for updates.</source>
        <translation>Для цієї копії Vellora не налаштовано сайт оновлень, тому перевірити оновлення неможливо.</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site %1 is not an https address.</source>
        <translation>Не вдалося перевірити оновлення: сайт оновлень %1 не є адресою https.</translation>
    </message>
    <message>
        <source>The update check could not be completed: %1</source>
        <translation>Не вдалося перевірити оновлення: %1</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site sent no version.</source>
        <translation>Не вдалося перевірити оновлення: сайт оновлень не надіслав номер версії.</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbookWriter</name>
    <message>
        <source>The workbook could not be created.</source>
        <translation>Не вдалося створити книгу.</translation>
    </message>
    <message>
        <source>The workbook was saved already.</source>
        <translation>Книгу вже збережено.</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Us</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>is an easily accessible Markdown editing tool. Users can use it to write documents and it also supports exporting to PDF and other features.</source>
        <translation>— зручний інструмент для редагування Markdown. У ньому можна писати документи, а також експортувати їх у PDF та інші формати.</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>версія %1</translation>
    </message>
</context>
</TS>
