<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>BackupFolder</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>無法建立資料夾 %1</translation>
    </message>
    <message>
        <source>cannot restrict the folder %1 to its owner</source>
        <translation>無法將資料夾 %1 限制為僅擁有者可存取</translation>
    </message>
</context>
<context>
    <name>BackupManage</name>
    <message>
        <source>Backup Management</source>
        <translation>備份管理</translation>
    </message>
    <message>
        <source>Backups older than 30 days that no open window uses are removed when Vellora starts.</source>
        <translation>Vellora 啟動時會移除超過 30 天且未被任何開啟中視窗使用的備份。</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>還原</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>建立時間</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?</source>
        <translation>確定要刪除此備份嗎？</translation>
    </message>
</context>
<context>
    <name>BakPreview</name>
    <message>
        <source>Backup Preview</source>
        <translation>備份預覽</translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Code Block Style</source>
        <translation>程式碼區塊樣式</translation>
    </message>
    <message>
        <source>Please see CodeMirror theme demo</source>
        <translation>請參閱 CodeMirror 佈景主題示範</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外觀</translation>
    </message>
    <message>
        <source>Visual Editor Theme</source>
        <translation>視覺化編輯器佈景主題</translation>
    </message>
    <message>
        <source>Code Block Theme</source>
        <translation>程式碼區塊佈景主題</translation>
    </message>
    <message>
        <source>Editor Theme Settings</source>
        <translation>編輯器佈景主題設定</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>不是 JSON 物件</translation>
    </message>
    <message>
        <source>the target file already exists</source>
        <translation>目標檔案已存在</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>引言區塊</translation>
    </message>
    <message>
        <source>Bold Color</source>
        <translation>粗體色彩</translation>
    </message>
    <message>
        <source>Code Block Color</source>
        <translation>程式碼區塊色彩</translation>
    </message>
    <message>
        <source>Editor Background</source>
        <translation>編輯器背景</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>標題色彩</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>水平線</translation>
    </message>
    <message>
        <source>Image Color</source>
        <translation>圖片色彩</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>行內程式碼</translation>
    </message>
    <message>
        <source>Italic Color</source>
        <translation>斜體色彩</translation>
    </message>
    <message>
        <source>Keyword Color</source>
        <translation>關鍵字色彩</translation>
    </message>
    <message>
        <source>Line Number Bg</source>
        <translation>行號背景</translation>
    </message>
    <message>
        <source>Line Number Color</source>
        <translation>行號色彩</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>連結色彩</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>清單色彩</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>刪除線</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>表格色彩</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字色彩</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; has changes that are not saved.</source>
        <translation>佈景主題「%1」有尚未儲存的變更。</translation>
    </message>
    <message>
        <source>Save them before another theme is shown?</source>
        <translation>要在顯示其他佈景主題之前儲存這些變更嗎？</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>無法讀取該檔案。</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>選取色彩</translation>
    </message>
    <message>
        <source>The theme file &quot;%1&quot; could not be read:
%2

Replace it with the settings shown here?</source>
        <translation>無法讀取佈景主題檔案「%1」：
%2

要以此處顯示的設定取代它嗎？</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>儲存失敗！</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>已儲存！</translation>
    </message>
    <message>
        <source>Copy Theme</source>
        <translation>複製佈景主題</translation>
    </message>
    <message>
        <source>New theme name:</source>
        <translation>新佈景主題名稱：</translation>
    </message>
    <message>
        <source>Please enter a plain file name: no folders, no &quot;..&quot;, none of the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>請輸入單純的檔案名稱：不可包含資料夾、「..」，也不可包含以下字元：/ \ : * ? &quot; &lt; &gt; |。</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>名稱已存在！</translation>
    </message>
    <message>
        <source>Copy failed!</source>
        <translation>複製失敗！</translation>
    </message>
    <message>
        <source>Copied successfully!</source>
        <translation>複製成功！</translation>
    </message>
    <message>
        <source>Delete this theme?</source>
        <translation>要刪除此佈景主題嗎？</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>刪除失敗！</translation>
    </message>
    <message>
        <source>Source Editor Theme Settings</source>
        <translation>原始碼編輯器佈景主題設定</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>目前佈景主題：</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>儲存佈景主題</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>字型大小</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>啟動選項</translation>
    </message>
    <message>
        <source>Automatic Backup</source>
        <translation>自動備份</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>顯示左側邊欄</translation>
    </message>
    <message>
        <source>Image Copy Method</source>
        <translation>圖片複製方式</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>檔案關聯</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>系統預設</translation>
    </message>
    <message>
        <source>Your system language is not supported, English will be used.</source>
        <translation>不支援您的系統語言，將使用英文。</translation>
    </message>
    <message>
        <source>Create a blank document</source>
        <translation>建立空白文件</translation>
    </message>
    <message>
        <source>Open the most recently closed document</source>
        <translation>開啟最近關閉的文件</translation>
    </message>
    <message>
        <source>Keep Image Path</source>
        <translation>保留圖片路徑</translation>
    </message>
    <message>
        <source>Copy the image to the ./${filename}.assets Folder</source>
        <translation>將圖片複製到 ./${filename}.assets 資料夾</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Association failed: may require administrator privileges.</source>
        <translation>關聯失敗：可能需要系統管理員權限。</translation>
    </message>
    <message>
        <source>Successfully associated with .md files!</source>
        <translation>已成功與 .md 檔案建立關聯！</translation>
    </message>
    <message>
        <source>Successfully removed .md file association.</source>
        <translation>已成功移除 .md 檔案關聯。</translation>
    </message>
    <message>
        <source>Failed to remove association.</source>
        <translation>移除關聯失敗。</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Associate with .md Files</source>
        <translation>與 .md 檔案建立關聯</translation>
    </message>
    <message>
        <source>Reference images relative to the document</source>
        <translation>以相對於文件的路徑參照圖片</translation>
    </message>
    <message>
        <source>Theme Modification Tutorial</source>
        <translation>佈景主題修改教學</translation>
    </message>
    <message>
        <source>1. Click the &quot;Open Theme Folder&quot; button below to open the theme directory.</source>
        <translation>1. 按一下下方的「開啟佈景主題資料夾」按鈕，開啟佈景主題目錄。</translation>
    </message>
    <message>
        <source>2. Find the .css file of your current theme and open it with Notepad.</source>
        <translation>2. 找到目前佈景主題的 .css 檔案，並以記事本開啟。</translation>
    </message>
    <message>
        <source>3. Find or add this style:</source>
        <translation>3. 尋找或新增以下樣式：</translation>
    </message>
    <message>
        <source>16px = font size</source>
        <translation>16px = 字型大小</translation>
    </message>
    <message>
        <source>Microsoft YaHei = font family</source>
        <translation>Microsoft YaHei = 字型</translation>
    </message>
    <message>
        <source>If you need help, please send us feedback!</source>
        <translation>如需協助，歡迎向我們提供意見回饋！</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>How to customize visual editor theme styles</source>
        <translation>如何自訂視覺化編輯器的佈景主題樣式</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>開啟佈景主題資料夾</translation>
    </message>
</context>
<context>
    <name>ExcelHelper</name>
    <message>
        <source>Export Failed</source>
        <translation>匯出失敗</translation>
    </message>
    <message>
        <source>The HTML content is empty.</source>
        <translation>HTML 內容為空。</translation>
    </message>
    <message>
        <source>Failed to parse HTML content.</source>
        <translation>無法剖析 HTML 內容。</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>儲存 Excel</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Excel 檔案 (*.xlsx)</translation>
    </message>
    <message>
        <source>Cell %1 of row %2 could not be written.</source>
        <translation>無法寫入第 %2 列的第 %1 個儲存格。</translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation>匯出成功</translation>
    </message>
    <message>
        <source>File saved successfully to:
%1</source>
        <translation>檔案已成功儲存至：
%1</translation>
    </message>
    <message>
        <source>Could not save the file. Please check permissions.</source>
        <translation>無法儲存檔案，請檢查權限。</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</source>
        <translation>用法：Vellora --export html|doc|pdf 檔案.md 輸出 [--no-toc]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>無法讀取 %1：%2</translation>
    </message>
    <message>
        <source>export to %1 failed: %2</source>
        <translation>匯出為 %1 失敗：%2</translation>
    </message>
</context>
<context>
    <name>ExportDocument</name>
    <message>
        <source>The editor page cannot be read.</source>
        <translation>無法讀取編輯器頁面。</translation>
    </message>
    <message>
        <source>The editor page did not load.</source>
        <translation>編輯器頁面未載入。</translation>
    </message>
    <message>
        <source>The editor page did not start.</source>
        <translation>編輯器頁面未啟動。</translation>
    </message>
    <message>
        <source>The editor page was closed.</source>
        <translation>編輯器頁面已關閉。</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Export Option</source>
        <translation>匯出選項</translation>
    </message>
    <message>
        <source>Do you want to generate a fixed table of contents sidebar with heading navigation?</source>
        <translation>要產生附有標題導覽的固定目錄側邊欄嗎？</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>匯出成功</translation>
    </message>
    <message>
        <source>Export failed: %1
%2</source>
        <translation>匯出失敗：%1
%2</translation>
    </message>
</context>
<context>
    <name>FeedbackChooser</name>
    <message>
        <source>Feedback</source>
        <translation>意見回饋</translation>
    </message>
    <message>
        <source>Email Feedback</source>
        <translation>電子郵件回饋</translation>
    </message>
    <message>
        <source>GitHub Feedback</source>
        <translation>GitHub 回饋</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>File Association</source>
        <translation>檔案關聯</translation>
    </message>
    <message>
        <source>Do you want to set this application as the default program for opening .md files?
If you select No, you can change it in the settings menu later.</source>
        <translation>要將本程式設為開啟 .md 檔案的預設程式嗎？
若選擇「否」，之後仍可在設定選單中變更。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</source>
        <translation>設定預設關聯失敗：可能需要系統管理員權限，或操作遭系統原則封鎖。</translation>
    </message>
</context>
<context>
    <name>FindReplacePanel</name>
    <message>
        <source>Find:</source>
        <translation>尋找：</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>取代為：</translation>
    </message>
    <message>
        <source>keyword...</source>
        <translation>關鍵字...</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>尋找上一個</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>尋找下一個</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>區分大小寫</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>取代</translation>
    </message>
    <message>
        <source>Replace &amp;&amp; Find</source>
        <translation>取代並尋找</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>全部取代</translation>
    </message>
    <message>
        <source>No matching text found!</source>
        <translation>找不到相符的文字！</translation>
    </message>
    <message>
        <source>Please enter text to find!</source>
        <translation>請輸入要尋找的文字！</translation>
    </message>
    <message>
        <source>No matching text to replace!</source>
        <translation>沒有可取代的相符文字！</translation>
    </message>
    <message>
        <source>Replaced %1 occurrences!</source>
        <translation>已取代 %1 處！</translation>
    </message>
</context>
<context>
    <name>GetHtmlDialog</name>
    <message>
        <source>HTML Source</source>
        <translation>HTML 原始碼</translation>
    </message>
    <message>
        <source>Copy All HTML</source>
        <translation>複製全部 HTML</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>已複製！</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help page</source>
        <translation>說明頁面</translation>
    </message>
    <message>
        <source>The donation page</source>
        <translation>贊助頁面</translation>
    </message>
    <message>
        <source>The product page</source>
        <translation>產品頁面</translation>
    </message>
    <message>
        <source>The home page</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>The feedback e-mail address</source>
        <translation>意見回饋電子郵件地址</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>桌面環境無法開啟 %1。</translation>
    </message>
    <message>
        <source>%1 is not configured. Set %2 in %3.</source>
        <translation>%1 尚未設定。請在 %3 中設定 %2。</translation>
    </message>
    <message>
        <source>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</source>
        <translation>設定 %2（%3）中的 %1 不是 Vellora 可開啟的位址：僅支援 https 網頁與電子郵件地址。</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vellora Help</source>
        <translation>Vellora 說明</translation>
    </message>
</context>
<context>
    <name>HtmlExportJob</name>
    <message>
        <source>The visual editor did not hand over the document.</source>
        <translation>視覺化編輯器未交出文件。</translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation>設定超連結</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>文字：</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>連結：</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>無效的 URL</translation>
    </message>
</context>
<context>
    <name>ImageHostEditDialog</name>
    <message>
        <source>Image Host Configuration</source>
        <translation>圖床設定</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>上傳 URL</translation>
    </message>
    <message>
        <source>Request Method</source>
        <translation>請求方法</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>檔案欄位</translation>
    </message>
    <message>
        <source>JSON URL Path</source>
        <translation>JSON URL 路徑</translation>
    </message>
    <message>
        <source>Request Headers</source>
        <translation>請求標頭</translation>
    </message>
    <message>
        <source>Form Parameters</source>
        <translation>表單參數</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>鍵</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>ImageHostManagerWidget</name>
    <message>
        <source>Image Host Manager</source>
        <translation>圖床管理</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Test Upload</source>
        <translation>測試上傳</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>上傳 URL</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>檔案欄位</translation>
    </message>
    <message>
        <source>JSON Path</source>
        <translation>JSON 路徑</translation>
    </message>
    <message>
        <source>Secret Store</source>
        <translation>密碼儲存區</translation>
    </message>
    <message>
        <source>The header and form values of the image hosts could not be read from the desktop&apos;s secret store.</source>
        <translation>無法從桌面的密碼儲存區讀取圖床的請求標頭與表單值。</translation>
    </message>
    <message>
        <source>The header and form values could not be kept in the desktop&apos;s secret store, so they were not saved. They are only kept until this window closes.</source>
        <translation>無法將請求標頭與表單值保存到桌面的密碼儲存區，因此未儲存。它們只會保留到此視窗關閉為止。</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>確定要刪除嗎？</translation>
    </message>
    <message>
        <source>Please select an image host first.</source>
        <translation>請先選取一個圖床。</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>圖片 (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>上傳成功</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>上傳失敗</translation>
    </message>
</context>
<context>
    <name>IssueForm</name>
    <message>
        <source>Submit GitHub Issue</source>
        <translation>提交 GitHub Issue</translation>
    </message>
    <message>
        <source>Please enter feedback title...</source>
        <translation>請輸入意見回饋標題...</translation>
    </message>
    <message>
        <source>Please describe your problem or suggestion...</source>
        <translation>請描述您的問題或建議...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>提交</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The issue page</source>
        <translation>Issue 頁面</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The description is too long to travel in the page&apos;s address. It has been copied to the clipboard: paste it into the issue page.</source>
        <translation>描述過長，無法透過頁面位址傳送。已將其複製到剪貼簿：請貼到 Issue 頁面中。</translation>
    </message>
</context>
<context>
    <name>LaTeXEditorDialog</name>
    <message>
        <source>LaTeX</source>
        <translation>LaTeX 公式</translation>
    </message>
    <message>
        <source>The formula contains a &quot;$&quot; without a backslash before it, which ends the formula early in Markdown. Write \$ for a dollar sign.
Use the formula as it is?</source>
        <translation>公式中有前面沒有反斜線的「$」，這會在 Markdown 中提早結束公式。錢字號請寫成 \$。
仍要照原樣使用此公式嗎？</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>表格</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>縮放</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>工具列</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>新增視窗</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開啟</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Get HTML</source>
        <translation>取得 HTML</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>貼上為純文字</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>尋找</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>取代</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>粗體</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜體</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>刪除線</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>段落</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>標題 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>標題 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>標題 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>標題 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>標題 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>標題 6</translation>
    </message>
    <message>
        <source>Paragraph Indent</source>
        <translation>段落縮排</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>引用</translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation>編號清單</translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation>項目符號清單</translation>
    </message>
    <message>
        <source>Horizontal Rule</source>
        <translation>水平線</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>行內程式碼</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation>清除格式</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>插入表格</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>程式碼區塊</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>連結</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>移除連結</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>圖片</translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation>在上方插入列</translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation>在下方插入列</translation>
    </message>
    <message>
        <source>Insert Column to the Left</source>
        <translation>在左側插入欄</translation>
    </message>
    <message>
        <source>Insert Column to the Right</source>
        <translation>在右側插入欄</translation>
    </message>
    <message>
        <source>Move Current Row Up</source>
        <translation>上移目前列</translation>
    </message>
    <message>
        <source>Move Current Row Down</source>
        <translation>下移目前列</translation>
    </message>
    <message>
        <source>Move Current Column Left</source>
        <translation>左移目前欄</translation>
    </message>
    <message>
        <source>Move Current Column to the Right</source>
        <translation>右移目前欄</translation>
    </message>
    <message>
        <source>Align Current Column to the Left</source>
        <translation>目前欄靠左對齊</translation>
    </message>
    <message>
        <source>Center Align the Current Column</source>
        <translation>目前欄置中對齊</translation>
    </message>
    <message>
        <source>Align the Current Column to the Right</source>
        <translation>目前欄靠右對齊</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>刪除目前列</translation>
    </message>
    <message>
        <source>Delete Current Column</source>
        <translation>刪除目前欄</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>刪除表格</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>備份</translation>
    </message>
    <message>
        <source>Restore Default Zoom</source>
        <translation>還原預設縮放</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>贊助</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>意見回饋</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>關於我們</translation>
    </message>
    <message>
        <source>Download Portable Version</source>
        <translation>下載可攜版</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>官方網站</translation>
    </message>
    <message>
        <source>Image Hosting Service</source>
        <translation>圖床服務</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>標題</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <translation>最近開啟</translation>
    </message>
    <message>
        <source>Find &amp; Replace</source>
        <translation>尋找與取代</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>佈景主題</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>淺色</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>藍天</translation>
    </message>
    <message numerus="yes">
        <source>word</source>
        <translation>
            <numerusform>字</numerusform>
        </translation>
    </message>
    <message>
        <source>Source Code Editor</source>
        <translation>原始碼編輯器</translation>
    </message>
    <message>
        <source>Visual Editor</source>
        <translation>視覺化編輯器</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>導覽</translation>
    </message>
    <message>
        <source>Enter keywords to search...</source>
        <translation>輸入關鍵字搜尋...</translation>
    </message>
    <message>
        <source>Hide Left Sidebar</source>
        <translation>隱藏左側邊欄</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>顯示左側邊欄</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>選取資料夾</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>檔案瀏覽器</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>色彩配置</translation>
    </message>
    <message>
        <source>Zoom Ratio %1%</source>
        <translation>縮放比例 %1%</translation>
    </message>
    <message>
        <source>Paste operation</source>
        <translation>貼上操作</translation>
    </message>
    <message>
        <source>The visual editor did not answer; the source text was kept</source>
        <translation>視覺化編輯器沒有回應，已保留原始文字</translation>
    </message>
    <message>
        <source>Please click here...</source>
        <translation>請按一下這裡...</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The current document has not been saved. Please save the file first before pasting images.</source>
        <translation>目前文件尚未儲存。貼上圖片前請先儲存檔案。</translation>
    </message>
    <message>
        <source>The current file has not been saved. Do you want to discard changes?</source>
        <translation>目前檔案尚未儲存。要捨棄變更嗎？</translation>
    </message>
    <message>
        <source>Cannot start a new window.</source>
        <translation>無法開啟新視窗。</translation>
    </message>
    <message>
        <source>Open the Markdown file</source>
        <translation>開啟 Markdown 檔案</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>無法開啟檔案 %1：%2</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</source>
        <translation>檔案 %1 不是 UTF-8 文字，已以 ISO 8859-1（Latin-1）文字開啟；儲存前會詢問您是否可將其轉換為 UTF-8。</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the editor, so nothing was saved. Please try again.</source>
        <translation>無法從編輯器讀取文件文字，因此未儲存任何內容。請再試一次。</translation>
    </message>
    <message>
        <source>Save Markdown File</source>
        <translation>儲存 Markdown 檔案</translation>
    </message>
    <message>
        <source>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</source>
        <translation>此檔案開啟時不是 UTF-8 文字。儲存時會以 UTF-8 寫入，這會改變其中非 ASCII 字元的位元組。要以 UTF-8 儲存嗎？</translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation>無法儲存檔案 %1：%2</translation>
    </message>
    <message>
        <source>Saved Successfully</source>
        <translation>儲存成功</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>選取目錄</translation>
    </message>
    <message>
        <source>![Image ALT](%1)</source>
        <translation>![圖片說明](%1)</translation>
    </message>
    <message>
        <source>Update Prompt</source>
        <translation>更新提示</translation>
    </message>
    <message>
        <source>You are currently using the latest version. No update required.</source>
        <translation>您目前使用的已是最新版本，無須更新。</translation>
    </message>
    <message>
        <source>Upgrade Prompt</source>
        <translation>升級提示</translation>
    </message>
    <message>
        <source>A new version has been detected</source>
        <translation>偵測到新版本</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>備份失敗：%1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>備份成功</translation>
    </message>
    <message>
        <source>Backup Deleted</source>
        <translation>備份已刪除</translation>
    </message>
    <message>
        <source>an untitled document</source>
        <translation>一份未命名文件</translation>
    </message>
    <message>
        <source>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</source>
        <translation>Vellora 未正常關閉。要將未儲存的變更還原到 %1（備份於 %2）嗎？</translation>
    </message>
    <message numerus="yes">
        <source>%n more backup(s) left the same way can be restored from Options &gt; Backup.</source>
        <translation>
            <numerusform>另有 %n 份以相同方式留下的備份，可從「選項 &gt; 備份」還原。</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the backup of the document you are editing.</source>
        <translation>這是您正在編輯之文件的備份。</translation>
    </message>
    <message>
        <source>%1 is not a Vellora backup.</source>
        <translation>%1 不是 Vellora 備份。</translation>
    </message>
    <message>
        <source>This backup belongs to a Vellora window that is still open.</source>
        <translation>此備份屬於一個仍在開啟中的 Vellora 視窗。</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Export HTML File</source>
        <translation>匯出 HTML 檔案</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML 檔案 (*.html)</translation>
    </message>
    <message>
        <source>Export Word File</source>
        <translation>匯出 Word 檔案</translation>
    </message>
    <message>
        <source>Word File (*.doc)</source>
        <translation>Word 檔案 (*.doc)</translation>
    </message>
    <message>
        <source>Export PDF File</source>
        <translation>匯出 PDF 檔案</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF 檔案 (*.pdf)</translation>
    </message>
    <message>
        <source>Print Successful</source>
        <translation>列印成功</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>列印失敗</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the visual editor. Please try again.</source>
        <translation>無法從視覺化編輯器讀取文件文字。請再試一次。</translation>
    </message>
    <message>
        <source>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</source>
        <translation>檔案 %1 看起來不是文字：它含有 NUL 位元組，且沒有 UTF-16 或 UTF-32 位元組順序標記。為避免儲存時損毀檔案，並未開啟它。</translation>
    </message>
    <message>
        <source>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</source>
        <translation>檔案 %1 含有編輯器無法保留的 NUL 字元（零位元組）。每個 NUL 字元都會顯示為替代字元 %2（U+FFFD），儲存時會以該字元取代。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Set Up Table</source>
        <translation>設定表格</translation>
    </message>
    <message>
        <source>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</source>
        <translation>已推出 %1 版。
此 Vellora 是安裝在系統中的：請使用您當初使用的套件管理員或安裝程式進行更新。要開啟下載頁面嗎？</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>匯出至 Excel</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here. Saving replaces those changes with the text in this window. Save anyway?</source>
        <translation>檔案 %1 在此處開啟或儲存後已被其他程式修改。儲存將以此視窗中的文字取代這些修改。仍要儲存嗎？</translation>
    </message>
    <message>
        <source>The visual editor stopped and was reloaded; your latest changes in it may be missing.</source>
        <translation>視覺化編輯器已停止並重新載入；您在其中的最新變更可能已遺失。</translation>
    </message>
</context>
<context>
    <name>PdfExportJob</name>
    <message>
        <source>The page could not be printed to PDF.</source>
        <translation>無法將頁面列印為 PDF。</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>未知的錯誤</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>The image host list could not be written.</source>
        <translation>無法寫入圖床清單。</translation>
    </message>
</context>
<context>
    <name>SetImageWindow</name>
    <message>
        <source>Set Image</source>
        <translation>設定圖片</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>Link: (supports local paths or network URLs)</source>
        <translation>連結：（支援本機路徑或網路 URL）</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>選擇圖片</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</source>
        <translation>圖片 (*.jpg *.jpeg *.bmp *.png *.gif);;所有檔案 (*.*)</translation>
    </message>
    <message>
        <source>Invalid Image Path</source>
        <translation>無效的圖片路徑</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Set Up Table</source>
        <translation>設定表格</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>列數</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>欄數</translation>
    </message>
</context>
<context>
    <name>UniversalImageUploader</name>
    <message>
        <source>Failed to open file.</source>
        <translation>無法開啟檔案。</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>網路錯誤：%1</translation>
    </message>
    <message>
        <source>Response is not a valid JSON object.</source>
        <translation>回應不是有效的 JSON 物件。</translation>
    </message>
    <message>
        <source>Failed to parse image URL from JSON.</source>
        <translation>無法從 JSON 中剖析圖片 URL。</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No update site is configured for this copy of Vellora, so it cannot check for updates.</source>
        <translation>此 Vellora 未設定更新網站，因此無法檢查更新。</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site %1 is not an https address.</source>
        <translation>無法完成更新檢查：更新網站 %1 不是 https 位址。</translation>
    </message>
    <message>
        <source>The update check could not be completed: %1</source>
        <translation>無法完成更新檢查：%1</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site sent no version.</source>
        <translation>無法完成更新檢查：更新網站未傳回版本號碼。</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbookWriter</name>
    <message>
        <source>The workbook could not be created.</source>
        <translation>無法建立活頁簿。</translation>
    </message>
    <message>
        <source>The workbook was saved already.</source>
        <translation>活頁簿已儲存過。</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Us</source>
        <translation>關於我們</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>is an easily accessible Markdown editing tool. Users can use it to write documents and it also supports exporting to PDF and other features.</source>
        <translation>是一款容易上手的 Markdown 編輯工具。使用者可以用它撰寫文件，它也支援匯出為 PDF 等功能。</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>版本 %1</translation>
    </message>
</context>
</TS>
