<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>BackupFolder</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>не удаётся создать папку %1</translation>
    </message>
    <message>
        <source>cannot restrict the folder %1 to its owner</source>
        <translation>не удаётся ограничить доступ к папке %1 только её владельцем</translation>
    </message>
</context>
<context>
    <name>BackupManage</name>
    <message>
        <source>Backup Management</source>
        <translation>Управление резервными копиями</translation>
    </message>
    <message>
        <source>Backups older than 30 days that no open window uses are removed when Vellora starts.</source>
        <translation>Резервные копии старше 30 дней, не используемые ни одним открытым окном, удаляются при запуске Vellora.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Время создания</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Уведомление</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?</source>
        <translation>Удалить эту резервную копию?</translation>
    </message>
</context>
<context>
    <name>BakPreview</name>
    <message>
        <source>Backup Preview</source>
        <translation>Просмотр резервной копии</translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Code Block Style</source>
        <translation>Стиль блока кода</translation>
    </message>
    <message>
        <source>Please see CodeMirror theme demo</source>
        <translation>См. демонстрацию тем CodeMirror</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Внешний вид</translation>
    </message>
    <message>
        <source>Visual Editor Theme</source>
        <translation>Тема визуального редактора</translation>
    </message>
    <message>
        <source>Code Block Theme</source>
        <translation>Тема блока кода</translation>
    </message>
    <message>
        <source>Editor Theme Settings</source>
        <translation>Настройка темы редактора</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>не является объектом JSON</translation>
    </message>
    <message>
        <source>the target file already exists</source>
        <translation>целевой файл уже существует</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>Цитата</translation>
    </message>
    <message>
        <source>Bold Color</source>
        <translation>Цвет полужирного</translation>
    </message>
    <message>
        <source>Code Block Color</source>
        <translation>Цвет блока кода</translation>
    </message>
    <message>
        <source>Editor Background</source>
        <translation>Фон редактора</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>Цвет заголовков</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>Горизонтальная линия</translation>
    </message>
    <message>
        <source>Image Color</source>
        <translation>Цвет изображений</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Встроенный код</translation>
    </message>
    <message>
        <source>Italic Color</source>
        <translation>Цвет курсива</translation>
    </message>
    <message>
        <source>Keyword Color</source>
        <translation>Цвет ключевых слов</translation>
    </message>
    <message>
        <source>Line Number Bg</source>
        <translation>Фон номеров строк</translation>
    </message>
    <message>
        <source>Line Number Color</source>
        <translation>Цвет номеров строк</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Цвет ссылок</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>Цвет списков</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Зачёркнутый</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Цвет таблиц</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; has changes that are not saved.</source>
        <translation>В теме «%1» есть несохранённые изменения.</translation>
    </message>
    <message>
        <source>Save them before another theme is shown?</source>
        <translation>Сохранить их перед показом другой темы?</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Не удаётся прочитать файл.</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Выбор цвета</translation>
    </message>
    <message>
        <source>The theme file &quot;%1&quot; could not be read:
%2

Replace it with the settings shown here?</source>
        <translation>Не удаётся прочитать файл темы «%1»:
%2

Заменить его показанными здесь настройками?</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Не удалось сохранить!</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Сохранено!</translation>
    </message>
    <message>
        <source>Copy Theme</source>
        <translation>Копировать тему</translation>
    </message>
    <message>
        <source>New theme name:</source>
        <translation>Имя новой темы:</translation>
    </message>
    <message>
        <source>Please enter a plain file name: no folders, no &quot;..&quot;, none of the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>Введите простое имя файла: без папок, без «..» и без символов / \ : * ? &quot; &lt; &gt; |.</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>Такое имя уже существует!</translation>
    </message>
    <message>
        <source>Copy failed!</source>
        <translation>Не удалось скопировать!</translation>
    </message>
    <message>
        <source>Copied successfully!</source>
        <translation>Успешно скопировано!</translation>
    </message>
    <message>
        <source>Delete this theme?</source>
        <translation>Удалить эту тему?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>Не удалось удалить!</translation>
    </message>
    <message>
        <source>Source Editor Theme Settings</source>
        <translation>Настройка темы редактора исходного кода</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>Текущая тема:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>Сохранить тему</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>Параметры запуска</translation>
    </message>
    <message>
        <source>Automatic Backup</source>
        <translation>Автоматическое резервное копирование</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Показывать левую боковую панель</translation>
    </message>
    <message>
        <source>Image Copy Method</source>
        <translation>Способ копирования изображений</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Связь с файлами</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>Your system language is not supported, English will be used.</source>
        <translation>Язык вашей системы не поддерживается, будет использоваться английский.</translation>
    </message>
    <message>
        <source>Create a blank document</source>
        <translation>Создать пустой документ</translation>
    </message>
    <message>
        <source>Open the most recently closed document</source>
        <translation>Открыть последний закрытый документ</translation>
    </message>
    <message>
        <source>Keep Image Path</source>
        <translation>Сохранять путь к изображению</translation>
    </message>
    <message>
        <source>Copy the image to the ./${filename}.assets Folder</source>
        <translation>Копировать изображение в папку ./${filename}.assets</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Совет</translation>
    </message>
    <message>
        <source>Association failed: may require administrator privileges.</source>
        <translation>Не удалось связать: возможно, нужны права администратора.</translation>
    </message>
    <message>
        <source>Successfully associated with .md files!</source>
        <translation>Файлы .md успешно связаны с программой!</translation>
    </message>
    <message>
        <source>Successfully removed .md file association.</source>
        <translation>Связь с файлами .md успешно удалена.</translation>
    </message>
    <message>
        <source>Failed to remove association.</source>
        <translation>Не удалось удалить связь.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Associate with .md Files</source>
        <translation>Связать с файлами .md</translation>
    </message>
    <message>
        <source>Reference images relative to the document</source>
        <translation>Ссылаться на изображения относительно документа</translation>
    </message>
    <message>
        <source>Theme Modification Tutorial</source>
        <translation>Как изменить тему</translation>
    </message>
    <message>
        <source>1. Click the &quot;Open Theme Folder&quot; button below to open the theme directory.</source>
        <translation>1. Нажмите кнопку «Открыть папку тем» ниже, чтобы открыть каталог тем.</translation>
    </message>
    <message>
        <source>2. Find the .css file of your current theme and open it with Notepad.</source>
        <translation>2. Найдите файл .css текущей темы и откройте его в Блокноте.</translation>
    </message>
    <message>
        <source>3. Find or add this style:</source>
        <translation>3. Найдите или добавьте этот стиль:</translation>
    </message>
    <message>
        <source>16px = font size</source>
        <translation>16px = размер шрифта</translation>
    </message>
    <message>
        <source>Microsoft YaHei = font family</source>
        <translation>Microsoft YaHei = шрифт</translation>
    </message>
    <message>
        <source>If you need help, please send us feedback!</source>
        <translation>Если вам нужна помощь, отправьте нам отзыв!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>How to customize visual editor theme styles</source>
        <translation>Как настроить стили темы визуального редактора</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>Открыть папку тем</translation>
    </message>
</context>
<context>
    <name>ExcelHelper</name>
    <message>
        <source>Export Failed</source>
        <translation>Ошибка экспорта</translation>
    </message>
    <message>
        <source>The HTML content is empty.</source>
        <translation>HTML-содержимое пусто.</translation>
    </message>
    <message>
        <source>Failed to parse HTML content.</source>
        <translation>Не удалось разобрать HTML-содержимое.</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Сохранить в Excel</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Файлы Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Cell %1 of row %2 could not be written.</source>
        <translation>Не удалось записать ячейку %1 строки %2.</translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation>Экспорт выполнен</translation>
    </message>
    <message>
        <source>File saved successfully to:
%1</source>
        <translation>Файл успешно сохранён в:
%1</translation>
    </message>
    <message>
        <source>Could not save the file. Please check permissions.</source>
        <translation>Не удалось сохранить файл. Проверьте права доступа.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</source>
        <translation>использование: Vellora --export html|doc|pdf ФАЙЛ.md ВЫХОД [--no-toc]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>export to %1 failed: %2</source>
        <translation>ошибка экспорта в %1: %2</translation>
    </message>
</context>
<context>
    <name>ExportDocument</name>
    <message>
        <source>The editor page cannot be read.</source>
        <translation>Не удаётся прочитать страницу редактора.</translation>
    </message>
    <message>
        <source>The editor page did not load.</source>
        <translation>Страница редактора не загрузилась.</translation>
    </message>
    <message>
        <source>The editor page did not start.</source>
        <translation>Страница редактора не запустилась.</translation>
    </message>
    <message>
        <source>The editor page was closed.</source>
        <translation>Страница редактора была закрыта.</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Export Option</source>
        <translation>Параметры экспорта</translation>
    </message>
    <message>
        <source>Do you want to generate a fixed table of contents sidebar with heading navigation?</source>
        <translation>Создать закреплённую боковую панель с оглавлением для перехода по заголовкам?</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Уведомление</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Экспорт выполнен успешно</translation>
    </message>
    <message>
        <source>Export failed: %1
%2</source>
        <translation>Ошибка экспорта: %1
%2</translation>
    </message>
</context>
<context>
    <name>FeedbackChooser</name>
    <message>
        <source>Feedback</source>
        <translation>Обратная связь</translation>
    </message>
    <message>
        <source>Email Feedback</source>
        <translation>Отзыв по электронной почте</translation>
    </message>
    <message>
        <source>GitHub Feedback</source>
        <translation>Отзыв на GitHub</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>File Association</source>
        <translation>Связь с файлами</translation>
    </message>
    <message>
        <source>Do you want to set this application as the default program for opening .md files?
If you select No, you can change it in the settings menu later.</source>
        <translation>Сделать эту программу программой по умолчанию для открытия файлов .md?
Если выбрать «Нет», это можно изменить позже в меню настроек.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</source>
        <translation>Не удалось назначить программу по умолчанию: возможно, нужны права администратора или операцию заблокировала политика системы.</translation>
    </message>
</context>
<context>
    <name>FindReplacePanel</name>
    <message>
        <source>Find:</source>
        <translation>Найти:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Заменить на:</translation>
    </message>
    <message>
        <source>keyword...</source>
        <translation>ключевое слово...</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Найти предыдущее</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Найти далее</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>С учётом регистра</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Replace &amp;&amp; Find</source>
        <translation>Заменить и найти</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Заменить все</translation>
    </message>
    <message>
        <source>No matching text found!</source>
        <translation>Совпадений не найдено!</translation>
    </message>
    <message>
        <source>Please enter text to find!</source>
        <translation>Введите текст для поиска!</translation>
    </message>
    <message>
        <source>No matching text to replace!</source>
        <translation>Нет совпадений для замены!</translation>
    </message>
    <message>
        <source>Replaced %1 occurrences!</source>
        <translation>Заменено вхождений: %1!</translation>
    </message>
</context>
<context>
    <name>GetHtmlDialog</name>
    <message>
        <source>HTML Source</source>
        <translation>Исходный код HTML</translation>
    </message>
    <message>
        <source>Copy All HTML</source>
        <translation>Копировать весь HTML</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Скопировано!</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help page</source>
        <translation>Страница справки</translation>
    </message>
    <message>
        <source>The donation page</source>
        <translation>Страница пожертвований</translation>
    </message>
    <message>
        <source>The product page</source>
        <translation>Страница продукта</translation>
    </message>
    <message>
        <source>The home page</source>
        <translation>Домашняя страница</translation>
    </message>
    <message>
        <source>The feedback e-mail address</source>
        <translation>Адрес электронной почты для отзывов</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Уведомление</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>Системе не удалось открыть %1.</translation>
    </message>
    <message>
        <source>%1 is not configured. Set %2 in %3.</source>
        <translation>%1: не задано. Укажите %2 в %3.</translation>
    </message>
    <message>
        <source>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</source>
        <translation>%1 в параметре %2 (%3) — не тот адрес, который открывает Vellora: открываются только страницы https и адреса электронной почты.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vellora Help</source>
        <translation>Справка Vellora</translation>
    </message>
</context>
<context>
    <name>HtmlExportJob</name>
    <message>
        <source>The visual editor did not hand over the document.</source>
        <translation>Визуальный редактор не передал документ.</translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation>Гиперссылка</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Текст:</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Ссылка:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Недопустимый URL</translation>
    </message>
</context>
<context>
    <name>ImageHostEditDialog</name>
    <message>
        <source>Image Host Configuration</source>
        <translation>Настройка хостинга изображений</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>URL загрузки</translation>
    </message>
    <message>
        <source>Request Method</source>
        <translation>Метод запроса</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Поле файла</translation>
    </message>
    <message>
        <source>JSON URL Path</source>
        <translation>Путь к URL в JSON</translation>
    </message>
    <message>
        <source>Request Headers</source>
        <translation>Заголовки запроса</translation>
    </message>
    <message>
        <source>Form Parameters</source>
        <translation>Параметры формы</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Ключ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Значение</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>ImageHostManagerWidget</name>
    <message>
        <source>Image Host Manager</source>
        <translation>Управление хостингами изображений</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Test Upload</source>
        <translation>Тестовая загрузка</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>URL загрузки</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Поле файла</translation>
    </message>
    <message>
        <source>JSON Path</source>
        <translation>Путь в JSON</translation>
    </message>
    <message>
        <source>Secret Store</source>
        <translation>Хранилище секретов</translation>
    </message>
    <message>
        <source>The header and form values of the image hosts could not be read from the desktop&apos;s secret store.</source>
        <translation>Не удалось прочитать значения заголовков и формы хостингов изображений из системного хранилища секретов.</translation>
    </message>
    <message>
        <source>The header and form values could not be kept in the desktop&apos;s secret store, so they were not saved. They are only kept until this window closes.</source>
        <translation>Не удалось сохранить значения заголовков и формы в системном хранилище секретов, поэтому они не сохранены. Они хранятся только до закрытия этого окна.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Вы уверены, что хотите удалить?</translation>
    </message>
    <message>
        <source>Please select an image host first.</source>
        <translation>Сначала выберите хостинг изображений.</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>Изображения (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Загрузка выполнена</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Ошибка загрузки</translation>
    </message>
</context>
<context>
    <name>IssueForm</name>
    <message>
        <source>Submit GitHub Issue</source>
        <translation>Создать issue на GitHub</translation>
    </message>
    <message>
        <source>Please enter feedback title...</source>
        <translation>Введите заголовок отзыва...</translation>
    </message>
    <message>
        <source>Please describe your problem or suggestion...</source>
        <translation>Опишите вашу проблему или предложение...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>The issue page</source>
        <translation>Страница issue</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Уведомление</translation>
    </message>
    <message>
        <source>The description is too long to travel in the page&apos;s address. It has been copied to the clipboard: paste it into the issue page.</source>
        <translation>Описание слишком длинное, чтобы передать его в адресе страницы. Оно скопировано в буфер обмена: вставьте его на странице issue.</translation>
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
        <translation>Формула содержит «$» без обратной косой черты перед ним, что в Markdown досрочно завершает формулу. Чтобы получить знак доллара, пишите \$.
Использовать формулу как есть?</translation>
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
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Новое окно</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Get HTML</source>
        <translation>Получить HTML</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Вставить как обычный текст</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Полужирный</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Зачёркнутый</translation>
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
        <translation>Отступ абзаца</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Цитата</translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation>Нумерованный список</translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation>Маркированный список</translation>
    </message>
    <message>
        <source>Horizontal Rule</source>
        <translation>Горизонтальная линия</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Встроенный код</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить формат</translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation>Очистить форматирование</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>Вставить таблицу</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Блок кода</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Ссылка</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Удалить ссылку</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation>Вставить строку выше</translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation>Вставить строку ниже</translation>
    </message>
    <message>
        <source>Insert Column to the Left</source>
        <translation>Вставить столбец слева</translation>
    </message>
    <message>
        <source>Insert Column to the Right</source>
        <translation>Вставить столбец справа</translation>
    </message>
    <message>
        <source>Move Current Row Up</source>
        <translation>Переместить строку вверх</translation>
    </message>
    <message>
        <source>Move Current Row Down</source>
        <translation>Переместить строку вниз</translation>
    </message>
    <message>
        <source>Move Current Column Left</source>
        <translation>Переместить столбец влево</translation>
    </message>
    <message>
        <source>Move Current Column to the Right</source>
        <translation>Переместить столбец вправо</translation>
    </message>
    <message>
        <source>Align Current Column to the Left</source>
        <translation>Выровнять столбец по левому краю</translation>
    </message>
    <message>
        <source>Center Align the Current Column</source>
        <translation>Выровнять столбец по центру</translation>
    </message>
    <message>
        <source>Align the Current Column to the Right</source>
        <translation>Выровнять столбец по правому краю</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>Удалить строку</translation>
    </message>
    <message>
        <source>Delete Current Column</source>
        <translation>Удалить столбец</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>Удалить таблицу</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Резервная копия</translation>
    </message>
    <message>
        <source>Restore Default Zoom</source>
        <translation>Масштаб по умолчанию</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Уменьшить</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличить</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Поддержать проект</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Обратная связь</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Download Portable Version</source>
        <translation>Скачать портативную версию</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>Официальный сайт</translation>
    </message>
    <message>
        <source>Image Hosting Service</source>
        <translation>Хостинг изображений</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <translation>Недавние файлы</translation>
    </message>
    <message>
        <source>Find &amp; Replace</source>
        <translation>Найти и заменить</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без имени</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>Голубое небо</translation>
    </message>
    <message numerus="yes">
        <source>word</source>
        <translation>
            <numerusform>слово</numerusform>
            <numerusform>слова</numerusform>
            <numerusform>слов</numerusform>
        </translation>
    </message>
    <message>
        <source>Source Code Editor</source>
        <translation>Редактор исходного кода</translation>
    </message>
    <message>
        <source>Visual Editor</source>
        <translation>Визуальный редактор</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Навигация</translation>
    </message>
    <message>
        <source>Enter keywords to search...</source>
        <translation>Введите ключевые слова для поиска...</translation>
    </message>
    <message>
        <source>Hide Left Sidebar</source>
        <translation>Скрыть левую боковую панель</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Показать левую боковую панель</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>Обозреватель файлов</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Цветовая схема</translation>
    </message>
    <message>
        <source>Zoom Ratio %1%</source>
        <translation>Масштаб %1%</translation>
    </message>
    <message>
        <source>Paste operation</source>
        <translation>Вставка</translation>
    </message>
    <message>
        <source>The visual editor did not answer; the source text was kept</source>
        <translation>Визуальный редактор не ответил; исходный текст сохранён без изменений</translation>
    </message>
    <message>
        <source>Please click here...</source>
        <translation>Щёлкните здесь...</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Уведомление</translation>
    </message>
    <message>
        <source>The current document has not been saved. Please save the file first before pasting images.</source>
        <translation>Текущий документ не сохранён. Сохраните файл, прежде чем вставлять изображения.</translation>
    </message>
    <message>
        <source>The current file has not been saved. Do you want to discard changes?</source>
        <translation>Текущий файл не сохранён. Отменить изменения?</translation>
    </message>
    <message>
        <source>Cannot start a new window.</source>
        <translation>Не удаётся открыть новое окно.</translation>
    </message>
    <message>
        <source>Open the Markdown file</source>
        <translation>Открыть файл Markdown</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Не удаётся открыть файл %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</source>
        <translation>Файл %1 не является текстом UTF-8. Он открыт как текст ISO 8859-1 (Latin-1); перед сохранением вас спросят, можно ли преобразовать его в UTF-8.</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the editor, so nothing was saved. Please try again.</source>
        <translation>Не удалось получить текст документа из редактора, поэтому ничего не сохранено. Повторите попытку.</translation>
    </message>
    <message>
        <source>Save Markdown File</source>
        <translation>Сохранить файл Markdown</translation>
    </message>
    <message>
        <source>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</source>
        <translation>При открытии файл не был текстом UTF-8. При сохранении он будет записан в UTF-8, что изменит байты его символов, не входящих в ASCII. Сохранить в UTF-8?</translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation>Не удаётся сохранить файл %1: %2</translation>
    </message>
    <message>
        <source>Saved Successfully</source>
        <translation>Успешно сохранено</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Выбор каталога</translation>
    </message>
    <message>
        <source>![Image ALT](%1)</source>
        <translation>![Описание изображения](%1)</translation>
    </message>
    <message>
        <source>Update Prompt</source>
        <translation>Проверка обновлений</translation>
    </message>
    <message>
        <source>You are currently using the latest version. No update required.</source>
        <translation>Вы используете последнюю версию. Обновление не требуется.</translation>
    </message>
    <message>
        <source>Upgrade Prompt</source>
        <translation>Доступно обновление</translation>
    </message>
    <message>
        <source>A new version has been detected</source>
        <translation>Обнаружена новая версия</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>Ошибка резервного копирования: %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Резервная копия создана</translation>
    </message>
    <message>
        <source>Backup Deleted</source>
        <translation>Резервная копия удалена</translation>
    </message>
    <message>
        <source>an untitled document</source>
        <translation>документ без имени</translation>
    </message>
    <message>
        <source>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</source>
        <translation>Vellora была закрыта некорректно. Восстановить несохранённые изменения в %1 из резервной копии от %2?</translation>
    </message>
    <message numerus="yes">
        <source>%n more backup(s) left the same way can be restored from Options &gt; Backup.</source>
        <translation>
            <numerusform>Ещё %n резервную копию, оставшуюся таким же образом, можно восстановить в меню «Параметры &gt; Резервная копия».</numerusform>
            <numerusform>Ещё %n резервные копии, оставшиеся таким же образом, можно восстановить в меню «Параметры &gt; Резервная копия».</numerusform>
            <numerusform>Ещё %n резервных копий, оставшихся таким же образом, можно восстановить в меню «Параметры &gt; Резервная копия».</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the backup of the document you are editing.</source>
        <translation>Это резервная копия редактируемого документа.</translation>
    </message>
    <message>
        <source>%1 is not a Vellora backup.</source>
        <translation>%1 не является резервной копией Vellora.</translation>
    </message>
    <message>
        <source>This backup belongs to a Vellora window that is still open.</source>
        <translation>Эта резервная копия принадлежит окну Vellora, которое ещё открыто.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Export HTML File</source>
        <translation>Экспорт в HTML</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>Файл HTML (*.html)</translation>
    </message>
    <message>
        <source>Export Word File</source>
        <translation>Экспорт в Word</translation>
    </message>
    <message>
        <source>Word File (*.doc)</source>
        <translation>Файл Word (*.doc)</translation>
    </message>
    <message>
        <source>Export PDF File</source>
        <translation>Экспорт в PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>Файл PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print Successful</source>
        <translation>Печать выполнена</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Ошибка печати</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the visual editor. Please try again.</source>
        <translation>Не удалось получить текст документа из визуального редактора. Повторите попытку.</translation>
    </message>
    <message>
        <source>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</source>
        <translation>Файл %1 не похож на текст: он содержит байты NUL и не имеет метки порядка байтов UTF-16 или UTF-32. Он не открыт, чтобы сохранение не испортило его.</translation>
    </message>
    <message>
        <source>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</source>
        <translation>Файл %1 содержит символы NUL (нулевые байты), которые редактор не может сохранить. Каждый из них показан как символ замены %2 (U+FFFD), и при сохранении на его месте будет записан этот символ.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Set Up Table</source>
        <translation>Настройка таблицы</translation>
    </message>
    <message>
        <source>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</source>
        <translation>Доступна версия %1.
Эта копия Vellora установлена в систему: обновите её через менеджер пакетов или установщик, которым вы пользовались. Открыть страницу загрузки?</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Экспорт в Excel</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here. Saving replaces those changes with the text in this window. Save anyway?</source>
        <translation>Файл %1 был изменён другой программой после того, как его открыли или сохранили здесь. При сохранении эти изменения будут заменены текстом из этого окна. Всё равно сохранить?</translation>
    </message>
    <message>
        <source>The visual editor stopped and was reloaded; your latest changes in it may be missing.</source>
        <translation>Визуальный редактор остановился и был перезагружен; ваши последние изменения в нём могут отсутствовать.</translation>
    </message>
</context>
<context>
    <name>PdfExportJob</name>
    <message>
        <source>The page could not be printed to PDF.</source>
        <translation>Не удалось напечатать страницу в PDF.</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>Неизвестная ошибка</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>The image host list could not be written.</source>
        <translation>Не удалось записать список хостингов изображений.</translation>
    </message>
</context>
<context>
    <name>SetImageWindow</name>
    <message>
        <source>Set Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Link: (supports local paths or network URLs)</source>
        <translation>Ссылка (локальный путь или сетевой URL):</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Выбор изображения</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</source>
        <translation>Изображения (*.jpg *.jpeg *.bmp *.png *.gif);;Все файлы (*.*)</translation>
    </message>
    <message>
        <source>Invalid Image Path</source>
        <translation>Недопустимый путь к изображению</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Set Up Table</source>
        <translation>Настройка таблицы</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Строки</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Столбцы</translation>
    </message>
</context>
<context>
    <name>UniversalImageUploader</name>
    <message>
        <source>Failed to open file.</source>
        <translation>Не удалось открыть файл.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Ошибка сети: %1</translation>
    </message>
    <message>
        <source>Response is not a valid JSON object.</source>
        <translation>Ответ не является допустимым объектом JSON.</translation>
    </message>
    <message>
        <source>Failed to parse image URL from JSON.</source>
        <translation>Не удалось получить URL изображения из JSON.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No update site is configured for this copy of Vellora, so it cannot check for updates.</source>
        <translation>Для этой копии Vellora не настроен сайт обновлений, поэтому проверить обновления невозможно.</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site %1 is not an https address.</source>
        <translation>Не удалось проверить обновления: сайт обновлений %1 не является адресом https.</translation>
    </message>
    <message>
        <source>The update check could not be completed: %1</source>
        <translation>Не удалось проверить обновления: %1</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site sent no version.</source>
        <translation>Не удалось проверить обновления: сайт обновлений не прислал номер версии.</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbookWriter</name>
    <message>
        <source>The workbook could not be created.</source>
        <translation>Не удалось создать книгу.</translation>
    </message>
    <message>
        <source>The workbook was saved already.</source>
        <translation>Книга уже сохранена.</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Us</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>is an easily accessible Markdown editing tool. Users can use it to write documents and it also supports exporting to PDF and other features.</source>
        <translation>— удобный инструмент для редактирования Markdown. В нём можно писать документы, а также экспортировать их в PDF и другие форматы.</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>версия %1</translation>
    </message>
</context>
</TS>
