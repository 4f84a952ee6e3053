<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>BackupFolder</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>cannot restrict the folder %1 to its owner</source>
        <translation>フォルダー %1 へのアクセスを所有者のみに制限できません</translation>
    </message>
</context>
<context>
    <name>BackupManage</name>
    <message>
        <source>Backup Management</source>
        <translation>バックアップの管理</translation>
    </message>
    <message>
        <source>Backups older than 30 days that no open window uses are removed when Vellora starts.</source>
        <translation>開いているどのウィンドウでも使われていない 30 日以上前のバックアップは、Vellora の起動時に削除されます。</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>作成日時</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?</source>
        <translation>このバックアップを削除してもよろしいですか？</translation>
    </message>
</context>
<context>
    <name>BakPreview</name>
    <message>
        <source>Backup Preview</source>
        <translation>バックアップのプレビュー</translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Code Block Style</source>
        <translation>コード ブロックのスタイル</translation>
    </message>
    <message>
        <source>Please see CodeMirror theme demo</source>
        <translation>CodeMirror のテーマ デモを参照してください</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Visual Editor Theme</source>
        <translation>ビジュアル エディターのテーマ</translation>
    </message>
    <message>
        <source>Code Block Theme</source>
        <translation>コード ブロックのテーマ</translation>
    </message>
    <message>
        <source>Editor Theme Settings</source>
        <translation>エディターのテーマ設定</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>JSON オブジェクトではありません</translation>
    </message>
    <message>
        <source>the target file already exists</source>
        <translation>保存先のファイルは既に存在します</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>引用ブロック</translation>
    </message>
    <message>
        <source>Bold Color</source>
        <translation>太字の色</translation>
    </message>
    <message>
        <source>Code Block Color</source>
        <translation>コード ブロックの色</translation>
    </message>
    <message>
        <source>Editor Background</source>
        <translation>エディターの背景</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>見出しの色</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>水平線</translation>
    </message>
    <message>
        <source>Image Color</source>
        <translation>画像の色</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>インライン コード</translation>
    </message>
    <message>
        <source>Italic Color</source>
        <translation>斜体の色</translation>
    </message>
    <message>
        <source>Keyword Color</source>
        <translation>キーワードの色</translation>
    </message>
    <message>
        <source>Line Number Bg</source>
        <translation>行番号の背景</translation>
    </message>
    <message>
        <source>Line Number Color</source>
        <translation>行番号の色</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>リンクの色</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>リストの色</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>取り消し線</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>表の色</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字の色</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; has changes that are not saved.</source>
        <translation>テーマ「%1」には保存されていない変更があります。</translation>
    </message>
    <message>
        <source>Save them before another theme is shown?</source>
        <translation>別のテーマを表示する前に保存しますか？</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>ファイルを読み込めません。</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>色の選択</translation>
    </message>
    <message>
        <source>The theme file &quot;%1&quot; could not be read:
%2

Replace it with the settings shown here?</source>
        <translation>テーマ ファイル「%1」を読み込めませんでした：
%2

ここに表示されている設定で置き換えますか？</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>保存に失敗しました！</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>保存しました！</translation>
    </message>
    <message>
        <source>Copy Theme</source>
        <translation>テーマのコピー</translation>
    </message>
    <message>
        <source>New theme name:</source>
        <translation>新しいテーマ名：</translation>
    </message>
    <message>
        <source>Please enter a plain file name: no folders, no &quot;..&quot;, none of the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>フォルダーを含まない単純なファイル名を入力してください。「..」や次の文字は使用できません：/ \ : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>その名前は既に存在します！</translation>
    </message>
    <message>
        <source>Copy failed!</source>
        <translation>コピーに失敗しました！</translation>
    </message>
    <message>
        <source>Copied successfully!</source>
        <translation>コピーしました！</translation>
    </message>
    <message>
        <source>Delete this theme?</source>
        <translation>このテーマを削除しますか？</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>削除に失敗しました！</translation>
    </message>
    <message>
        <source>Source Editor Theme Settings</source>
        <translation>ソース エディターのテーマ設定</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>現在のテーマ：</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>テーマを保存</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>フォント サイズ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>起動時の動作</translation>
    </message>
    <message>
        <source>Automatic Backup</source>
        <translation>自動バックアップ</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>左サイドバーを表示</translation>
    </message>
    <message>
        <source>Image Copy Method</source>
        <translation>画像のコピー方法</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>ファイルの関連付け</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>システムの既定</translation>
    </message>
    <message>
        <source>Your system language is not supported, English will be used.</source>
        <translation>お使いのシステムの言語はサポートされていないため、英語を使用します。</translation>
    </message>
    <message>
        <source>Create a blank document</source>
        <translation>空のドキュメントを作成する</translation>
    </message>
    <message>
        <source>Open the most recently closed document</source>
        <translation>最後に閉じたドキュメントを開く</translation>
    </message>
    <message>
        <source>Keep Image Path</source>
        <translation>画像のパスをそのまま使う</translation>
    </message>
    <message>
        <source>Copy the image to the ./${filename}.assets Folder</source>
        <translation>画像を ./${filename}.assets フォルダーにコピーする</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Association failed: may require administrator privileges.</source>
        <translation>関連付けに失敗しました：管理者権限が必要な可能性があります。</translation>
    </message>
    <message>
        <source>Successfully associated with .md files!</source>
        <translation>.md ファイルに関連付けました！</translation>
    </message>
    <message>
        <source>Successfully removed .md file association.</source>
        <translation>.md ファイルの関連付けを解除しました。</translation>
    </message>
    <message>
        <source>Failed to remove association.</source>
        <translation>関連付けを解除できませんでした。</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効にする</translation>
    </message>
    <message>
        <source>Associate with .md Files</source>
        <translation>.md ファイルに関連付ける</translation>
    </message>
    <message>
        <source>Reference images relative to the document</source>
        <translation>画像をドキュメントからの相対パスで参照する</translation>
    </message>
    <message>
        <source>Theme Modification Tutorial</source>
        <translation>テーマ変更のチュートリアル</translation>
    </message>
    <message>
        <source>1. Click the &quot;Open Theme Folder&quot; button below to open the theme directory.</source>
        <translation>1. 下の「テーマ フォルダーを開く」ボタンをクリックして、テーマのディレクトリを開きます。</translation>
    </message>
    <message>
        <source>2. Find the .css file of your current theme and open it with Notepad.</source>
        <translation>2. 現在のテーマの .css ファイルを見つけ、メモ帳で開きます。</translation>
    </message>
    <message>
        <source>3. Find or add this style:</source>
        <translation>3. 次のスタイルを探すか、追加します：</translation>
    </message>
    <message>
        <source>16px = font size</source>
        <translation>16px = フォント サイズ</translation>
    </message>
    <message>
        <source>Microsoft YaHei = font family</source>
        <translation>Microsoft YaHei = フォント</translation>
    </message>
    <message>
        <source>If you need help, please send us feedback!</source>
        <translation>お困りの際は、ぜひフィードバックをお送りください！</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>How to customize visual editor theme styles</source>
        <translation>ビジュアル エディターのテーマ スタイルをカスタマイズする方法</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>テーマ フォルダーを開く</translation>
    </message>
</context>
<context>
    <name>ExcelHelper</name>
    <message>
        <source>Export Failed</source>
        <translation>エクスポートに失敗しました</translation>
    </message>
    <message>
        <source>The HTML content is empty.</source>
        <translation>HTML の内容が空です。</translation>
    </message>
    <message>
        <source>Failed to parse HTML content.</source>
        <translation>HTML の内容を解析できませんでした。</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Excel の保存</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Excel ファイル (*.xlsx)</translation>
    </message>
    <message>
        <source>Cell %1 of row %2 could not be written.</source>
        <translation>%2 行目のセル %1 を書き込めませんでした。</translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation>エクスポートしました</translation>
    </message>
    <message>
        <source>File saved successfully to:
%1</source>
        <translation>ファイルを次の場所に保存しました：
%1</translation>
    </message>
    <message>
        <source>Could not save the file. Please check permissions.</source>
        <translation>ファイルを保存できませんでした。アクセス権を確認してください。</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</source>
        <translation>使い方：Vellora --export html|doc|pdf ファイル.md 出力先 [--no-toc]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 を読み込めません：%2</translation>
    </message>
    <message>
        <source>export to %1 failed: %2</source>
        <translation>%1 へのエクスポートに失敗しました：%2</translation>
    </message>
</context>
<context>
    <name>ExportDocument</name>
    <message>
        <source>The editor page cannot be read.</source>
        <translation>エディター ページを読み込めません。</translation>
    </message>
    <message>
        <source>The editor page did not load.</source>
        <translation>エディター ページが読み込まれませんでした。</translation>
    </message>
    <message>
        <source>The editor page did not start.</source>
        <translation>エディター ページが起動しませんでした。</translation>
    </message>
    <message>
        <source>The editor page was closed.</source>
        <translation>エディター ページが閉じられました。</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Export Option</source>
        <translation>エクスポートのオプション</translation>
    </message>
    <message>
        <source>Do you want to generate a fixed table of contents sidebar with heading navigation?</source>
        <translation>見出しナビゲーション付きの固定目次サイドバーを生成しますか？</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>エクスポートしました</translation>
    </message>
    <message>
        <source>Export failed: %1
%2</source>
        <translation>エクスポートに失敗しました：%1
%2</translation>
    </message>
</context>
<context>
    <name>FeedbackChooser</name>
    <message>
        <source>Feedback</source>
        <translation>フィードバック</translation>
    </message>
    <message>
        <source>Email Feedback</source>
        <translation>メールでフィードバック</translation>
    </message>
    <message>
        <source>GitHub Feedback</source>
        <translation>GitHub でフィードバック</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>File Association</source>
        <translation>ファイルの関連付け</translation>
    </message>
    <message>
        <source>Do you want to set this application as the default program for opening .md files?
If you select No, you can change it in the settings menu later.</source>
        <translation>このアプリケーションを .md ファイルを開く既定のプログラムに設定しますか？
「いいえ」を選択した場合も、後で設定メニューから変更できます。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</source>
        <translation>既定の関連付けを設定できませんでした：管理者権限が必要か、システム ポリシーによって操作がブロックされた可能性があります。</translation>
    </message>
</context>
<context>
    <name>FindReplacePanel</name>
    <message>
        <source>Find:</source>
        <translation>検索：</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>置換後：</translation>
    </message>
    <message>
        <source>keyword...</source>
        <translation>キーワード...</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>前を検索</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>次を検索</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>大文字と小文字を区別</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置換</translation>
    </message>
    <message>
        <source>Replace &amp;&amp; Find</source>
        <translation>置換して次へ</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>すべて置換</translation>
    </message>
    <message>
        <source>No matching text found!</source>
        <translation>一致するテキストが見つかりません！</translation>
    </message>
    <message>
        <source>Please enter text to find!</source>
        <translation>検索するテキストを入力してください！</translation>
    </message>
    <message>
        <source>No matching text to replace!</source>
        <translation>置換する一致テキストがありません！</translation>
    </message>
    <message>
        <source>Replaced %1 occurrences!</source>
        <translation>%1 件置換しました！</translation>
    </message>
</context>
<context>
    <name>GetHtmlDialog</name>
    <message>
        <source>HTML Source</source>
        <translation>HTML ソース</translation>
    </message>
    <message>
        <source>Copy All HTML</source>
        <translation>HTML をすべてコピー</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>コピーしました！</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help page</source>
        <translation>ヘルプ ページ</translation>
    </message>
    <message>
        <source>The donation page</source>
        <translation>寄付のページ</translation>
    </message>
    <message>
        <source>The product page</source>
        <translation>製品ページ</translation>
    </message>
    <message>
        <source>The home page</source>
        <translation>ホームページ</translation>
    </message>
    <message>
        <source>The feedback e-mail address</source>
        <translation>フィードバック用メール アドレス</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>デスクトップで %1 を開けませんでした。</translation>
    </message>
    <message>
        <source>%1 is not configured. Set %2 in %3.</source>
        <translation>%1 が設定されていません。%3 で %2 を設定してください。</translation>
    </message>
    <message>
        <source>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</source>
        <translation>設定 %2 (%3) の %1 は Vellora が開けるアドレスではありません：開けるのは https ページとメール アドレスのみです。</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vellora Help</source>
        <translation>Vellora ヘルプ</translation>
    </message>
</context>
<context>
    <name>HtmlExportJob</name>
    <message>
        <source>The visual editor did not hand over the document.</source>
        <translation>ビジュアル エディターからドキュメントが渡されませんでした。</translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation>ハイパーリンクの設定</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>テキスト：</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>リンク：</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>無効な URL</translation>
    </message>
</context>
<context>
    <name>ImageHostEditDialog</name>
    <message>
        <source>Image Host Configuration</source>
        <translation>画像ホストの設定</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>アップロード URL</translation>
    </message>
    <message>
        <source>Request Method</source>
        <translation>リクエスト メソッド</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>ファイル フィールド</translation>
    </message>
    <message>
        <source>JSON URL Path</source>
        <translation>JSON の URL パス</translation>
    </message>
    <message>
        <source>Request Headers</source>
        <translation>リクエスト ヘッダー</translation>
    </message>
    <message>
        <source>Form Parameters</source>
        <translation>フォーム パラメーター</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>ImageHostManagerWidget</name>
    <message>
        <source>Image Host Manager</source>
        <translation>画像ホストの管理</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Test Upload</source>
        <translation>テスト アップロード</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>アップロード URL</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>ファイル フィールド</translation>
    </message>
    <message>
        <source>JSON Path</source>
        <translation>JSON パス</translation>
    </message>
    <message>
        <source>Secret Store</source>
        <translation>シークレット ストア</translation>
    </message>
    <message>
        <source>The header and form values of the image hosts could not be read from the desktop&apos;s secret store.</source>
        <translation>画像ホストのヘッダーとフォームの値を、デスクトップのシークレット ストアから読み込めませんでした。</translation>
    </message>
    <message>
        <source>The header and form values could not be kept in the desktop&apos;s secret store, so they were not saved. They are only kept until this window closes.</source>
        <translation>ヘッダーとフォームの値をデスクトップのシークレット ストアに格納できなかったため、保存されませんでした。これらはこのウィンドウを閉じるまでのみ保持されます。</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Please select an image host first.</source>
        <translation>先に画像ホストを選択してください。</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>画像 (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>アップロードしました</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>アップロードに失敗しました</translation>
    </message>
</context>
<context>
    <name>IssueForm</name>
    <message>
        <source>Submit GitHub Issue</source>
        <translation>GitHub Issue の送信</translation>
    </message>
    <message>
        <source>Please enter feedback title...</source>
        <translation>フィードバックのタイトルを入力してください...</translation>
    </message>
    <message>
        <source>Please describe your problem or suggestion...</source>
        <translation>問題点やご提案を記入してください...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The issue page</source>
        <translation>Issue ページ</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>The description is too long to travel in the page&apos;s address. It has been copied to the clipboard: paste it into the issue page.</source>
        <translation>説明が長すぎるため、ページのアドレスで渡せません。クリップボードにコピーしたので、Issue ページに貼り付けてください。</translation>
    </message>
</context>
<context>
    <name>LaTeXEditorDialog</name>
    <message>
        <source>LaTeX</source>
        <translation>LaTeX 数式</translation>
    </message>
    <message>
        <source>The formula contains a &quot;$&quot; without a backslash before it, which ends the formula early in Markdown. Write \$ for a dollar sign.
Use the formula as it is?</source>
        <translation>数式に、前にバックスラッシュのない「$」が含まれています。Markdown ではここで数式が途中で終わってしまいます。ドル記号は \$ と書いてください。
このままの数式を使いますか？</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>書式</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>表</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規作成</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>新しいウィンドウ</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Get HTML</source>
        <translation>HTML を取得</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>テキストのみ貼り付け</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置換</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>取り消し線</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>段落</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>見出し 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>見出し 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>見出し 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>見出し 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>見出し 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>見出し 6</translation>
    </message>
    <message>
        <source>Paragraph Indent</source>
        <translation>段落のインデント</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>引用</translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation>番号付きリスト</translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation>箇条書きリスト</translation>
    </message>
    <message>
        <source>Horizontal Rule</source>
        <translation>水平線</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>インライン コード</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation>書式のクリア</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>表の挿入</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>コード ブロック</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>リンクの削除</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation>上に行を挿入</translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation>下に行を挿入</translation>
    </message>
    <message>
        <source>Insert Column to the Left</source>
        <translation>左に列を挿入</translation>
    </message>
    <message>
        <source>Insert Column to the Right</source>
        <translation>右に列を挿入</translation>
    </message>
    <message>
        <source>Move Current Row Up</source>
        <translation>現在の行を上へ移動</translation>
    </message>
    <message>
        <source>Move Current Row Down</source>
        <translation>現在の行を下へ移動</translation>
    </message>
    <message>
        <source>Move Current Column Left</source>
        <translation>現在の列を左へ移動</translation>
    </message>
    <message>
        <source>Move Current Column to the Right</source>
        <translation>現在の列を右へ移動</translation>
    </message>
    <message>
        <source>Align Current Column to the Left</source>
        <translation>現在の列を左揃え</translation>
    </message>
    <message>
        <source>Center Align the Current Column</source>
        <translation>現在の列を中央揃え</translation>
    </message>
    <message>
        <source>Align the Current Column to the Right</source>
        <translation>現在の列を右揃え</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>現在の行を削除</translation>
    </message>
    <message>
        <source>Delete Current Column</source>
        <translation>現在の列を削除</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>表の削除</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>Restore Default Zoom</source>
        <translation>ズームを既定に戻す</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>寄付</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>フィードバック</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Vellora について</translation>
    </message>
    <message>
        <source>Download Portable Version</source>
        <translation>ポータブル版をダウンロード</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>アップデートの確認</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>公式サイト</translation>
    </message>
    <message>
        <source>Image Hosting Service</source>
        <translation>画像ホスティング サービス</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>見出し</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <translation>最近開いたファイル</translation>
    </message>
    <message>
        <source>Find &amp; Replace</source>
        <translation>検索と置換</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>無題</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>ブルー スカイ</translation>
    </message>
    <message numerus="yes">
        <source>word</source>
        <translation>
            <numerusform>語</numerusform>
        </translation>
    </message>
    <message>
        <source>Source Code Editor</source>
        <translation>ソース コード エディター</translation>
    </message>
    <message>
        <source>Visual Editor</source>
        <translation>ビジュアル エディター</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>ナビゲーション</translation>
    </message>
    <message>
        <source>Enter keywords to search...</source>
        <translation>検索するキーワードを入力...</translation>
    </message>
    <message>
        <source>Hide Left Sidebar</source>
        <translation>左サイドバーを非表示</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>左サイドバーを表示</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>フォルダーの選択</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>ファイル ブラウザー</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>配色</translation>
    </message>
    <message>
        <source>Zoom Ratio %1%</source>
        <translation>ズーム率 %1%</translation>
    </message>
    <message>
        <source>Paste operation</source>
        <translation>貼り付け操作</translation>
    </message>
    <message>
        <source>The visual editor did not answer; the source text was kept</source>
        <translation>ビジュアル エディターが応答しなかったため、ソース テキストを保持しました</translation>
    </message>
    <message>
        <source>Please click here...</source>
        <translation>ここをクリックしてください...</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>The current document has not been saved. Please save the file first before pasting images.</source>
        <translation>現在のドキュメントは保存されていません。画像を貼り付ける前にファイルを保存してください。</translation>
    </message>
    <message>
        <source>The current file has not been saved. Do you want to discard changes?</source>
        <translation>現在のファイルは保存されていません。変更を破棄しますか？</translation>
    </message>
    <message>
        <source>Cannot start a new window.</source>
        <translation>新しいウィンドウを開けません。</translation>
    </message>
    <message>
        <source>Open the Markdown file</source>
        <translation>Markdown ファイルを開く</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>ファイル %1 を開けません：%2</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</source>
        <translation>ファイル %1 は UTF-8 テキストではありません。ISO 8859-1 (Latin-1) テキストとして開きました。保存する前に、UTF-8 に変換してよいかを確認します。</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the editor, so nothing was saved. Please try again.</source>
        <translation>エディターからドキュメントのテキストを読み取れなかったため、何も保存されませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Save Markdown File</source>
        <translation>Markdown ファイルの保存</translation>
    </message>
    <message>
        <source>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</source>
        <translation>このファイルは開いたときに UTF-8 テキストではありませんでした。保存すると UTF-8 で書き込まれ、ASCII 以外の文字のバイトが変わります。UTF-8 で保存しますか？</translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation>ファイル %1 を保存できません：%2</translation>
    </message>
    <message>
        <source>Saved Successfully</source>
        <translation>保存しました</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>ディレクトリの選択</translation>
    </message>
    <message>
        <source>![Image ALT](%1)</source>
        <translation>![画像の説明](%1)</translation>
    </message>
    <message>
        <source>Update Prompt</source>
        <translation>アップデートの確認</translation>
    </message>
    <message>
        <source>You are currently using the latest version. No update required.</source>
        <translation>お使いのバージョンは最新です。アップデートの必要はありません。</translation>
    </message>
    <message>
        <source>Upgrade Prompt</source>
        <translation>アップグレードのお知らせ</translation>
    </message>
    <message>
        <source>A new version has been detected</source>
        <translation>新しいバージョンが見つかりました</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>バックアップに失敗しました：%1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>バックアップしました</translation>
    </message>
    <message>
        <source>Backup Deleted</source>
        <translation>バックアップを削除しました</translation>
    </message>
    <message>
        <source>an untitled document</source>
        <translation>無題のドキュメント</translation>
    </message>
    <message>
        <source>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</source>
        <translation>Vellora は正常に終了しませんでした。%2 にバックアップされた、%1 への未保存の変更を復元しますか？</translation>
    </message>
    <message numerus="yes">
        <source>%n more backup(s) left the same way can be restored from Options &gt; Backup.</source>
        <translation>
            <numerusform>同じように残された残り %n 件のバックアップは、[オプション] &gt; [バックアップ] から復元できます。</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the backup of the document you are editing.</source>
        <translation>これは編集中のドキュメントのバックアップです。</translation>
    </message>
    <message>
        <source>%1 is not a Vellora backup.</source>
        <translation>%1 は Vellora のバックアップではありません。</translation>
    </message>
    <message>
        <source>This backup belongs to a Vellora window that is still open.</source>
        <translation>このバックアップは、まだ開いている Vellora ウィンドウのものです。</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Export HTML File</source>
        <translation>HTML ファイルのエクスポート</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML ファイル (*.html)</translation>
    </message>
    <message>
        <source>Export Word File</source>
        <translation>Word ファイルのエクスポート</translation>
    </message>
    <message>
        <source>Word File (*.doc)</source>
        <translation>Word ファイル (*.doc)</translation>
    </message>
    <message>
        <source>Export PDF File</source>
        <translation>PDF ファイルのエクスポート</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF ファイル (*.pdf)</translation>
    </message>
    <message>
        <source>Print Successful</source>
        <translation>印刷しました</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>印刷に失敗しました</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the visual editor. Please try again.</source>
        <translation>ビジュアル エディターからドキュメントのテキストを読み取れませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</source>
        <translation>ファイル %1 はテキストではないようです：NUL バイトを含み、UTF-16 や UTF-32 のバイト オーダー マークもありません。保存によって壊れないよう、このファイルは開いていません。</translation>
    </message>
    <message>
        <source>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</source>
        <translation>ファイル %1 には、エディターで保持できない NUL 文字 (ゼロ バイト) が含まれています。それぞれ置換文字 %2 (U+FFFD) として表示され、保存時にはその文字が代わりに書き込まれます。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Set Up Table</source>
        <translation>表の設定</translation>
    </message>
    <message>
        <source>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</source>
        <translation>バージョン %1 が利用可能です。
この Vellora はシステムにインストールされています。インストールに使用したパッケージ マネージャーまたはインストーラーで更新してください。ダウンロード ページを開きますか？</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Excel にエクスポート</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here. Saving replaces those changes with the text in this window. Save anyway?</source>
        <translation>ファイル %1 は、ここで開いたか保存した後に別のプログラムによって変更されています。保存すると、その変更はこのウィンドウのテキストで置き換えられます。それでも保存しますか？</translation>
    </message>
    <message>
        <source>The visual editor stopped and was reloaded; your latest changes in it may be missing.</source>
        <translation>ビジュアル エディターが停止したため再読み込みしました。エディター内の直前の変更が失われている可能性があります。</translation>
    </message>
</context>
<context>
    <name>PdfExportJob</name>
    <message>
        <source>The page could not be printed to PDF.</source>
        <translation>ページを PDF に印刷できませんでした。</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>不明なエラー</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The image host list could not be written.</source>
        <translation>画像ホストの一覧を書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>SetImageWindow</name>
    <message>
        <source>Set Image</source>
        <translation>画像の設定</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Link: (supports local paths or network URLs)</source>
        <translation>リンク：(ローカル パスまたはネットワーク URL に対応)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>画像の選択</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</source>
        <translation>画像 (*.jpg *.jpeg *.bmp *.png *.gif);;すべてのファイル (*.*)</translation>
    </message>
    <message>
        <source>Invalid Image Path</source>
        <translation>無効な画像パス</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Set Up Table</source>
        <translation>表の設定</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>行数</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列数</translation>
    </message>
</context>
<context>
    <name>UniversalImageUploader</name>
    <message>
        <source>Failed to open file.</source>
        <translation>ファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>ネットワーク エラー：%1</translation>
    </message>
    <message>
        <source>Response is not a valid JSON object.</source>
        <translation>応答が有効な JSON オブジェクトではありません。</translation>
    </message>
    <message>
        <source>Failed to parse image URL from JSON.</source>
        <translation>JSON から画像の URL を解析できませんでした。</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No update site is configured for this copy of Vellora, so it cannot check for updates.</source>
        <translation>この Vellora には更新サイトが設定されていないため、アップデートを確認できません。</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site %1 is not an https address.</source>
        <translation>アップデートの確認を完了できませんでした：更新サイト %1 は https アドレスではありません。</translation>
    </message>
    <message>
        <source>The update check could not be completed: %1</source>
        <translation>アップデートの確認を完了できませんでした：%1</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site sent no version.</source>
        <translation>アップデートの確認を完了できませんでした：更新サイトからバージョンが送られてきませんでした。</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbookWriter</name>
    <message>
        <source>The workbook could not be created.</source>
        <translation>ブックを作成できませんでした。</translation>
    </message>
    <message>
        <source>The workbook was saved already.</source>
        <translation>ブックは既に保存されています。</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Us</source>
        <translation>Vellora について</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>is an easily accessible Markdown editing tool. Users can use it to write documents and it also supports exporting to PDF and other features.</source>
        <translation>は手軽に使える Markdown 編集ツールです。ドキュメントの作成に使えるほか、PDF へのエクスポートなどの機能にも対応しています。</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>バージョン %1</translation>
    </message>
</context>
</TS>
