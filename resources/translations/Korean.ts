<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>BackupFolder</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>%1 폴더를 만들 수 없습니다</translation>
    </message>
    <message>
        <source>cannot restrict the folder %1 to its owner</source>
        <translation>%1 폴더를 소유자 전용으로 제한할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>BackupManage</name>
    <message>
        <source>Backup Management</source>
        <translation>백업 관리</translation>
    </message>
    <message>
        <source>Backups older than 30 days that no open window uses are removed when Vellora starts.</source>
        <translation>열려 있는 창에서 사용하지 않는 30일이 지난 백업은 Vellora를 시작할 때 삭제됩니다.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>생성 시간</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?</source>
        <translation>이 백업을 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>BakPreview</name>
    <message>
        <source>Backup Preview</source>
        <translation>백업 미리 보기</translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Code Block Style</source>
        <translation>코드 블록 스타일</translation>
    </message>
    <message>
        <source>Please see CodeMirror theme demo</source>
        <translation>CodeMirror 테마 데모를 참고하세요</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>모양</translation>
    </message>
    <message>
        <source>Visual Editor Theme</source>
        <translation>시각적 편집기 테마</translation>
    </message>
    <message>
        <source>Code Block Theme</source>
        <translation>코드 블록 테마</translation>
    </message>
    <message>
        <source>Editor Theme Settings</source>
        <translation>편집기 테마 설정</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>JSON 개체가 아닙니다</translation>
    </message>
    <message>
        <source>the target file already exists</source>
        <translation>대상 파일이 이미 있습니다</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>인용 블록</translation>
    </message>
    <message>
        <source>Bold Color</source>
        <translation>굵은 글씨 색</translation>
    </message>
    <message>
        <source>Code Block Color</source>
        <translation>코드 블록 색</translation>
    </message>
    <message>
        <source>Editor Background</source>
        <translation>편집기 배경</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>제목 색</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>가로줄</translation>
    </message>
    <message>
        <source>Image Color</source>
        <translation>이미지 색</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>인라인 코드</translation>
    </message>
    <message>
        <source>Italic Color</source>
        <translation>기울임꼴 글씨 색</translation>
    </message>
    <message>
        <source>Keyword Color</source>
        <translation>키워드 색</translation>
    </message>
    <message>
        <source>Line Number Bg</source>
        <translation>줄 번호 배경</translation>
    </message>
    <message>
        <source>Line Number Color</source>
        <translation>줄 번호 색</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>링크 색</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>목록 색</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>취소선</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>표 색</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>텍스트 색</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; has changes that are not saved.</source>
        <translation>&quot;%1&quot; 테마에 저장하지 않은 변경 사항이 있습니다.</translation>
    </message>
    <message>
        <source>Save them before another theme is shown?</source>
        <translation>다른 테마를 표시하기 전에 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>파일을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>색 선택</translation>
    </message>
    <message>
        <source>The theme file &quot;%1&quot; could not be read:
%2

Replace it with the settings shown here?</source>
        <translation>테마 파일 &quot;%1&quot;을(를) 읽을 수 없습니다:
%2

여기에 표시된 설정으로 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>저장하지 못했습니다!</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>저장했습니다!</translation>
    </message>
    <message>
        <source>Copy Theme</source>
        <translation>테마 복사</translation>
    </message>
    <message>
        <source>New theme name:</source>
        <translation>새 테마 이름:</translation>
    </message>
    <message>
        <source>Please enter a plain file name: no folders, no &quot;..&quot;, none of the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>폴더 없이 파일 이름만 입력하세요. &quot;..&quot;와 다음 문자는 사용할 수 없습니다: / \ : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>이미 있는 이름입니다!</translation>
    </message>
    <message>
        <source>Copy failed!</source>
        <translation>복사하지 못했습니다!</translation>
    </message>
    <message>
        <source>Copied successfully!</source>
        <translation>복사했습니다!</translation>
    </message>
    <message>
        <source>Delete this theme?</source>
        <translation>이 테마를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>삭제하지 못했습니다!</translation>
    </message>
    <message>
        <source>Source Editor Theme Settings</source>
        <translation>소스 편집기 테마 설정</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>현재 테마:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>테마 저장</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>글꼴 크기</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>시작 옵션</translation>
    </message>
    <message>
        <source>Automatic Backup</source>
        <translation>자동 백업</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>왼쪽 사이드바 표시</translation>
    </message>
    <message>
        <source>Image Copy Method</source>
        <translation>이미지 복사 방식</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>확대/축소</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>파일 연결</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>시스템 기본값</translation>
    </message>
    <message>
        <source>Your system language is not supported, English will be used.</source>
        <translation>시스템 언어가 지원되지 않아 영어를 사용합니다.</translation>
    </message>
    <message>
        <source>Create a blank document</source>
        <translation>빈 문서 만들기</translation>
    </message>
    <message>
        <source>Open the most recently closed document</source>
        <translation>최근에 닫은 문서 열기</translation>
    </message>
    <message>
        <source>Keep Image Path</source>
        <translation>이미지 경로 유지</translation>
    </message>
    <message>
        <source>Copy the image to the ./${filename}.assets Folder</source>
        <translation>이미지를 ./${filename}.assets 폴더에 복사</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>팁</translation>
    </message>
    <message>
        <source>Association failed: may require administrator privileges.</source>
        <translation>연결하지 못했습니다: 관리자 권한이 필요할 수 있습니다.</translation>
    </message>
    <message>
        <source>Successfully associated with .md files!</source>
        <translation>.md 파일과 연결했습니다!</translation>
    </message>
    <message>
        <source>Successfully removed .md file association.</source>
        <translation>.md 파일 연결을 해제했습니다.</translation>
    </message>
    <message>
        <source>Failed to remove association.</source>
        <translation>연결을 해제하지 못했습니다.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Associate with .md Files</source>
        <translation>.md 파일과 연결</translation>
    </message>
    <message>
        <source>Reference images relative to the document</source>
        <translation>문서 기준 상대 경로로 이미지 참조</translation>
    </message>
    <message>
        <source>Theme Modification Tutorial</source>
        <translation>테마 수정 안내</translation>
    </message>
    <message>
        <source>1. Click the &quot;Open Theme Folder&quot; button below to open the theme directory.</source>
        <translation>1. 아래의 &quot;테마 폴더 열기&quot; 단추를 클릭하여 테마 디렉터리를 엽니다.</translation>
    </message>
    <message>
        <source>2. Find the .css file of your current theme and open it with Notepad.</source>
        <translation>2. 현재 테마의 .css 파일을 찾아 메모장으로 엽니다.</translation>
    </message>
    <message>
        <source>3. Find or add this style:</source>
        <translation>3. 다음 스타일을 찾거나 추가합니다:</translation>
    </message>
    <message>
        <source>16px = font size</source>
        <translation>16px = 글꼴 크기</translation>
    </message>
    <message>
        <source>Microsoft YaHei = font family</source>
        <translation>Microsoft YaHei = 글꼴</translation>
    </message>
    <message>
        <source>If you need help, please send us feedback!</source>
        <translation>도움이 필요하시면 피드백을 보내 주세요!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>How to customize visual editor theme styles</source>
        <translation>시각적 편집기 테마 스타일을 사용자 지정하는 방법</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>테마 폴더 열기</translation>
    </message>
</context>
<context>
    <name>ExcelHelper</name>
    <message>
        <source>Export Failed</source>
        <translation>내보내기 실패</translation>
    </message>
    <message>
        <source>The HTML content is empty.</source>
        <translation>HTML 내용이 비어 있습니다.</translation>
    </message>
    <message>
        <source>Failed to parse HTML content.</source>
        <translation>HTML 내용을 분석하지 못했습니다.</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Excel 저장</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Excel 파일 (*.xlsx)</translation>
    </message>
    <message>
        <source>Cell %1 of row %2 could not be written.</source>
        <translation>%2행의 %1번째 셀을 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation>내보내기 성공</translation>
    </message>
    <message>
        <source>File saved successfully to:
%1</source>
        <translation>파일을 다음 위치에 저장했습니다:
%1</translation>
    </message>
    <message>
        <source>Could not save the file. Please check permissions.</source>
        <translation>파일을 저장할 수 없습니다. 권한을 확인하세요.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</source>
        <translation>사용법: Vellora --export html|doc|pdf 파일.md 출력 [--no-toc]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>export to %1 failed: %2</source>
        <translation>%1(으)로 내보내지 못했습니다: %2</translation>
    </message>
</context>
<context>
    <name>ExportDocument</name>
    <message>
        <source>The editor page cannot be read.</source>
        <translation>편집기 페이지를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The editor page did not load.</source>
        <translation>편집기 페이지가 로드되지 않았습니다.</translation>
    </message>
    <message>
        <source>The editor page did not start.</source>
        <translation>편집기 페이지가 시작되지 않았습니다.</translation>
    </message>
    <message>
        <source>The editor page was closed.</source>
        <translation>편집기 페이지가 닫혔습니다.</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Export Option</source>
        <translation>내보내기 옵션</translation>
    </message>
    <message>
        <source>Do you want to generate a fixed table of contents sidebar with heading navigation?</source>
        <translation>제목 탐색이 있는 고정 목차 사이드바를 생성하시겠습니까?</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>내보내기 성공</translation>
    </message>
    <message>
        <source>Export failed: %1
%2</source>
        <translation>내보내기 실패: %1
%2</translation>
    </message>
</context>
<context>
    <name>FeedbackChooser</name>
    <message>
        <source>Feedback</source>
        <translation>피드백</translation>
    </message>
    <message>
        <source>Email Feedback</source>
        <translation>이메일 피드백</translation>
    </message>
    <message>
        <source>GitHub Feedback</source>
        <translation>GitHub 피드백</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>File Association</source>
        <translation>파일 연결</translation>
    </message>
    <message>
        <source>Do you want to set this application as the default program for opening .md files?
If you select No, you can change it in the settings menu later.</source>
        <translation>이 응용 프로그램을 .md 파일을 여는 기본 프로그램으로 설정하시겠습니까?
&quot;아니요&quot;를 선택해도 나중에 설정 메뉴에서 변경할 수 있습니다.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</source>
        <translation>기본 연결을 설정하지 못했습니다: 관리자 권한이 필요하거나 시스템 정책에 의해 작업이 차단되었을 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>FindReplacePanel</name>
    <message>
        <source>Find:</source>
        <translation>찾기:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>바꿀 내용:</translation>
    </message>
    <message>
        <source>keyword...</source>
        <translation>키워드...</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>이전 찾기</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>다음 찾기</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>대/소문자 구분</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>Replace &amp;&amp; Find</source>
        <translation>바꾸고 찾기</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>모두 바꾸기</translation>
    </message>
    <message>
        <source>No matching text found!</source>
        <translation>일치하는 텍스트가 없습니다!</translation>
    </message>
    <message>
        <source>Please enter text to find!</source>
        <translation>찾을 텍스트를 입력하세요!</translation>
    </message>
    <message>
        <source>No matching text to replace!</source>
        <translation>바꿀 일치 텍스트가 없습니다!</translation>
    </message>
    <message>
        <source>Replaced %1 occurrences!</source>
        <translation>%1개 항목을 바꿨습니다!</translation>
    </message>
</context>
<context>
    <name>GetHtmlDialog</name>
    <message>
        <source>HTML Source</source>
        <translation>HTML 소스</translation>
    </message>
    <message>
        <source>Copy All HTML</source>
        <translation>HTML 모두 복사</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>복사했습니다!</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help page</source>
        <translation>도움말 페이지</translation>
    </message>
    <message>
        <source>The donation page</source>
        <translation>후원 페이지</translation>
    </message>
    <message>
        <source>The product page</source>
        <translation>제품 페이지</translation>
    </message>
    <message>
        <source>The home page</source>
        <translation>홈페이지</translation>
    </message>
    <message>
        <source>The feedback e-mail address</source>
        <translation>피드백 이메일 주소</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>데스크톱에서 %1을(를) 열 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 is not configured. Set %2 in %3.</source>
        <translation>%1이(가) 설정되지 않았습니다. %3에서 %2을(를) 설정하세요.</translation>
    </message>
    <message>
        <source>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</source>
        <translation>설정 %2(%3)의 %1은(는) Vellora가 여는 주소가 아닙니다. https 페이지와 이메일 주소만 열 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vellora Help</source>
        <translation>Vellora 도움말</translation>
    </message>
</context>
<context>
    <name>HtmlExportJob</name>
    <message>
        <source>The visual editor did not hand over the document.</source>
        <translation>시각적 편집기가 문서를 넘겨주지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation>하이퍼링크 설정</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>텍스트:</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>링크:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>잘못된 URL</translation>
    </message>
</context>
<context>
    <name>ImageHostEditDialog</name>
    <message>
        <source>Image Host Configuration</source>
        <translation>이미지 호스트 설정</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>업로드 URL</translation>
    </message>
    <message>
        <source>Request Method</source>
        <translation>요청 메서드</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>파일 필드</translation>
    </message>
    <message>
        <source>JSON URL Path</source>
        <translation>JSON URL 경로</translation>
    </message>
    <message>
        <source>Request Headers</source>
        <translation>요청 헤더</translation>
    </message>
    <message>
        <source>Form Parameters</source>
        <translation>양식 매개변수</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>키</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>값</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>ImageHostManagerWidget</name>
    <message>
        <source>Image Host Manager</source>
        <translation>이미지 호스트 관리</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Test Upload</source>
        <translation>업로드 테스트</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>업로드 URL</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>파일 필드</translation>
    </message>
    <message>
        <source>JSON Path</source>
        <translation>JSON 경로</translation>
    </message>
    <message>
        <source>Secret Store</source>
        <translation>비밀 저장소</translation>
    </message>
    <message>
        <source>The header and form values of the image hosts could not be read from the desktop&apos;s secret store.</source>
        <translation>데스크톱의 비밀 저장소에서 이미지 호스트의 헤더와 양식 값을 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>The header and form values could not be kept in the desktop&apos;s secret store, so they were not saved. They are only kept until this window closes.</source>
        <translation>헤더와 양식 값을 데스크톱의 비밀 저장소에 보관할 수 없어 저장하지 않았습니다. 이 값은 이 창을 닫을 때까지만 유지됩니다.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Please select an image host first.</source>
        <translation>먼저 이미지 호스트를 선택하세요.</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>이미지 (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>업로드 성공</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>업로드 실패</translation>
    </message>
</context>
<context>
    <name>IssueForm</name>
    <message>
        <source>Submit GitHub Issue</source>
        <translation>GitHub 이슈 제출</translation>
    </message>
    <message>
        <source>Please enter feedback title...</source>
        <translation>피드백 제목을 입력하세요...</translation>
    </message>
    <message>
        <source>Please describe your problem or suggestion...</source>
        <translation>문제나 제안 사항을 설명해 주세요...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>The issue page</source>
        <translation>이슈 페이지</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>The description is too long to travel in the page&apos;s address. It has been copied to the clipboard: paste it into the issue page.</source>
        <translation>설명이 너무 길어 페이지 주소로 전달할 수 없습니다. 클립보드에 복사했으니 이슈 페이지에 붙여넣으세요.</translation>
    </message>
</context>
<context>
    <name>LaTeXEditorDialog</name>
    <message>
        <source>LaTeX</source>
        <translation>LaTeX 수식</translation>
    </message>
    <message>
        <source>The formula contains a &quot;$&quot; without a backslash before it, which ends the formula early in Markdown. Write \$ for a dollar sign.
Use the formula as it is?</source>
        <translation>수식에 앞에 백슬래시가 없는 &quot;$&quot;가 있어 Markdown에서 수식이 일찍 끝납니다. 달러 기호는 \$로 쓰세요.
수식을 그대로 사용하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>서식</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>표</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>확대/축소</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>도구 모음</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>새 창</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>열기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Get HTML</source>
        <translation>HTML 가져오기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>일반 텍스트로 붙여넣기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>굵게</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>기울임꼴</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>취소선</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>단락</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>제목 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>제목 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>제목 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>제목 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>제목 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>제목 6</translation>
    </message>
    <message>
        <source>Paragraph Indent</source>
        <translation>단락 들여쓰기</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>인용</translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation>번호 매기기 목록</translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation>글머리 기호 목록</translation>
    </message>
    <message>
        <source>Horizontal Rule</source>
        <translation>가로줄</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>인라인 코드</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation>서식 지우기</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>표 삽입</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>코드 블록</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>링크</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>링크 제거</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation>위에 행 삽입</translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation>아래에 행 삽입</translation>
    </message>
    <message>
        <source>Insert Column to the Left</source>
        <translation>왼쪽에 열 삽입</translation>
    </message>
    <message>
        <source>Insert Column to the Right</source>
        <translation>오른쪽에 열 삽입</translation>
    </message>
    <message>
        <source>Move Current Row Up</source>
        <translation>현재 행을 위로 이동</translation>
    </message>
    <message>
        <source>Move Current Row Down</source>
        <translation>현재 행을 아래로 이동</translation>
    </message>
    <message>
        <source>Move Current Column Left</source>
        <translation>현재 열을 왼쪽으로 이동</translation>
    </message>
    <message>
        <source>Move Current Column to the Right</source>
        <translation>현재 열을 오른쪽으로 이동</translation>
    </message>
    <message>
        <source>Align Current Column to the Left</source>
        <translation>현재 열 왼쪽 정렬</translation>
    </message>
    <message>
        <source>Center Align the Current Column</source>
        <translation>현재 열 가운데 정렬</translation>
    </message>
    <message>
        <source>Align the Current Column to the Right</source>
        <translation>현재 열 오른쪽 정렬</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>현재 행 삭제</translation>
    </message>
    <message>
        <source>Delete Current Column</source>
        <translation>현재 열 삭제</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>표 삭제</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>백업</translation>
    </message>
    <message>
        <source>Restore Default Zoom</source>
        <translation>기본 확대/축소로 복원</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>축소</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>후원하기</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>피드백</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Download Portable Version</source>
        <translation>포터블 버전 다운로드</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>공식 웹사이트</translation>
    </message>
    <message>
        <source>Image Hosting Service</source>
        <translation>이미지 호스팅 서비스</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <translation>최근에 연 파일</translation>
    </message>
    <message>
        <source>Find &amp; Replace</source>
        <translation>찾기 및 바꾸기</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>제목 없음</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>밝게</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>푸른 하늘</translation>
    </message>
    <message numerus="yes">
        <source>word</source>
        <translation>
            <numerusform>단어</numerusform>
        </translation>
    </message>
    <message>
        <source>Source Code Editor</source>
        <translation>소스 코드 편집기</translation>
    </message>
    <message>
        <source>Visual Editor</source>
        <translation>시각적 편집기</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>탐색</translation>
    </message>
    <message>
        <source>Enter keywords to search...</source>
        <translation>검색할 키워드를 입력하세요...</translation>
    </message>
    <message>
        <source>Hide Left Sidebar</source>
        <translation>왼쪽 사이드바 숨기기</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>왼쪽 사이드바 표시</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>파일 탐색기</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>색 구성표</translation>
    </message>
    <message>
        <source>Zoom Ratio %1%</source>
        <translation>확대/축소 비율 %1%</translation>
    </message>
    <message>
        <source>Paste operation</source>
        <translation>붙여넣기 작업</translation>
    </message>
    <message>
        <source>The visual editor did not answer; the source text was kept</source>
        <translation>시각적 편집기가 응답하지 않아 원본 텍스트를 유지했습니다</translation>
    </message>
    <message>
        <source>Please click here...</source>
        <translation>여기를 클릭하세요...</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>The current document has not been saved. Please save the file first before pasting images.</source>
        <translation>현재 문서가 저장되지 않았습니다. 이미지를 붙여넣기 전에 먼저 파일을 저장하세요.</translation>
    </message>
    <message>
        <source>The current file has not been saved. Do you want to discard changes?</source>
        <translation>현재 파일이 저장되지 않았습니다. 변경 사항을 버리시겠습니까?</translation>
    </message>
    <message>
        <source>Cannot start a new window.</source>
        <translation>새 창을 열 수 없습니다.</translation>
    </message>
    <message>
        <source>Open the Markdown file</source>
        <translation>Markdown 파일 열기</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>%1 파일을 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</source>
        <translation>%1 파일은 UTF-8 텍스트가 아닙니다. ISO 8859-1(Latin-1) 텍스트로 열었으며, 저장하기 전에 UTF-8로 변환할지 묻습니다.</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the editor, so nothing was saved. Please try again.</source>
        <translation>편집기에서 문서의 텍스트를 읽을 수 없어 아무것도 저장하지 않았습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Save Markdown File</source>
        <translation>Markdown 파일 저장</translation>
    </message>
    <message>
        <source>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</source>
        <translation>이 파일은 열 때 UTF-8 텍스트가 아니었습니다. 저장하면 UTF-8로 기록되어 ASCII가 아닌 문자의 바이트가 바뀝니다. UTF-8로 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation>%1 파일을 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Saved Successfully</source>
        <translation>저장했습니다</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>디렉터리 선택</translation>
    </message>
    <message>
        <source>![Image ALT](%1)</source>
        <translation>![이미지 설명](%1)</translation>
    </message>
    <message>
        <source>Update Prompt</source>
        <translation>업데이트 알림</translation>
    </message>
    <message>
        <source>You are currently using the latest version. No update required.</source>
        <translation>현재 최신 버전을 사용하고 있습니다. 업데이트할 필요가 없습니다.</translation>
    </message>
    <message>
        <source>Upgrade Prompt</source>
        <translation>업그레이드 알림</translation>
    </message>
    <message>
        <source>A new version has been detected</source>
        <translation>새 버전이 발견되었습니다</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>백업 실패: %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>백업 성공</translation>
    </message>
    <message>
        <source>Backup Deleted</source>
        <translation>백업을 삭제했습니다</translation>
    </message>
    <message>
        <source>an untitled document</source>
        <translation>제목 없는 문서</translation>
    </message>
    <message>
        <source>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</source>
        <translation>Vellora가 정상적으로 종료되지 않았습니다. %2에 백업된, %1의 저장되지 않은 변경 사항을 복원하시겠습니까?</translation>
    </message>
    <message numerus="yes">
        <source>%n more backup(s) left the same way can be restored from Options &gt; Backup.</source>
        <translation>
            <numerusform>같은 방식으로 남은 백업 %n개는 [옵션] &gt; [백업]에서 복원할 수 있습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the backup of the document you are editing.</source>
        <translation>현재 편집 중인 문서의 백업입니다.</translation>
    </message>
    <message>
        <source>%1 is not a Vellora backup.</source>
        <translation>%1은(는) Vellora 백업이 아닙니다.</translation>
    </message>
    <message>
        <source>This backup belongs to a Vellora window that is still open.</source>
        <translation>이 백업은 아직 열려 있는 Vellora 창의 것입니다.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>수정</translation>
    </message>
    <message>
        <source>Export HTML File</source>
        <translation>HTML 파일 내보내기</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML 파일 (*.html)</translation>
    </message>
    <message>
        <source>Export Word File</source>
        <translation>Word 파일 내보내기</translation>
    </message>
    <message>
        <source>Word File (*.doc)</source>
        <translation>Word 파일 (*.doc)</translation>
    </message>
    <message>
        <source>Export PDF File</source>
        <translation>PDF 파일 내보내기</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF 파일 (*.pdf)</translation>
    </message>
    <message>
        <source>Print Successful</source>
        <translation>인쇄 성공</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>인쇄 실패</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the visual editor. Please try again.</source>
        <translation>시각적 편집기에서 문서의 텍스트를 읽을 수 없습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</source>
        <translation>%1 파일은 텍스트가 아닌 것 같습니다. NUL 바이트가 있고 UTF-16 또는 UTF-32 바이트 순서 표시가 없습니다. 저장 시 손상되지 않도록 열지 않았습니다.</translation>
    </message>
    <message>
        <source>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</source>
        <translation>%1 파일에 편집기가 유지할 수 없는 NUL 문자(0 바이트)가 있습니다. 각 문자는 대체 문자 %2(U+FFFD)로 표시되며, 저장하면 그 자리에 이 문자가 기록됩니다.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Set Up Table</source>
        <translation>표 설정</translation>
    </message>
    <message>
        <source>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</source>
        <translation>%1 버전을 사용할 수 있습니다.
이 Vellora는 시스템에 설치된 것입니다. 설치에 사용한 패키지 관리자나 설치 프로그램으로 업데이트하세요. 다운로드 페이지를 여시겠습니까?</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Excel로 내보내기</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here. Saving replaces those changes with the text in this window. Save anyway?</source>
        <translation>%1 파일이 여기에서 열거나 저장한 뒤 다른 프로그램에 의해 변경되었습니다. 저장하면 그 변경 내용이 이 창의 텍스트로 바뀝니다. 그래도 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>The visual editor stopped and was reloaded; your latest changes in it may be missing.</source>
        <translation>시각적 편집기가 중지되어 다시 불러왔습니다. 편집기에서 한 최근 변경 내용이 없을 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>PdfExportJob</name>
    <message>
        <source>The page could not be printed to PDF.</source>
        <translation>페이지를 PDF로 인쇄할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>The image host list could not be written.</source>
        <translation>이미지 호스트 목록을 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>SetImageWindow</name>
    <message>
        <source>Set Image</source>
        <translation>이미지 설정</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Link: (supports local paths or network URLs)</source>
        <translation>링크: (로컬 경로 또는 네트워크 URL 지원)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>이미지 선택</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</source>
        <translation>이미지 (*.jpg *.jpeg *.bmp *.png *.gif);;모든 파일 (*.*)</translation>
    </message>
    <message>
        <source>Invalid Image Path</source>
        <translation>잘못된 이미지 경로</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Set Up Table</source>
        <translation>표 설정</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>행</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>열</translation>
    </message>
</context>
<context>
    <name>UniversalImageUploader</name>
    <message>
        <source>Failed to open file.</source>
        <translation>파일을 열지 못했습니다.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>네트워크 오류: %1</translation>
    </message>
    <message>
        <source>Response is not a valid JSON object.</source>
        <translation>응답이 올바른 JSON 개체가 아닙니다.</translation>
    </message>
    <message>
        <source>Failed to parse image URL from JSON.</source>
        <translation>JSON에서 이미지 URL을 분석하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No update site is configured for this copy of Vellora, so it cannot check for updates.</source>
        <translation>이 Vellora에는 업데이트 사이트가 설정되어 있지 않아 업데이트를 확인할 수 없습니다.</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site %1 is not an https address.</source>
        <translation>업데이트 확인을 완료할 수 없습니다: 업데이트 사이트 %1은(는) https 주소가 아닙니다.</translation>
    </message>
    <message>
        <source>The update check could not be completed: %1</source>
        <translation>업데이트 확인을 완료할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site sent no version.</source>
        <translation>업데이트 확인을 완료할 수 없습니다: 업데이트 사이트에서 버전을 보내지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbookWriter</name>
    <message>
        <source>The workbook could not be created.</source>
        <translation>통합 문서를 만들 수 없습니다.</translation>
    </message>
    <message>
        <source>The workbook was saved already.</source>
        <translation>통합 문서가 이미 저장되었습니다.</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Us</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>is an easily accessible Markdown editing tool. Users can use it to write documents and it also supports exporting to PDF and other features.</source>
        <translation>는 누구나 쉽게 사용할 수 있는 Markdown 편집 도구입니다. 문서를 작성할 수 있으며 PDF 내보내기 등의 기능도 지원합니다.</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>버전 %1</translation>
    </message>
</context>
</TS>
