<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name>BackupFolder</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>không thể tạo thư mục %1</translation>
    </message>
    <message>
        <source>cannot restrict the folder %1 to its owner</source>
        <translation>không thể giới hạn quyền truy cập thư mục %1 cho riêng chủ sở hữu</translation>
    </message>
</context>
<context>
    <name>BackupManage</name>
    <message>
        <source>Backup Management</source>
        <translation>Quản lý bản sao lưu</translation>
    </message>
    <message>
        <source>Backups older than 30 days that no open window uses are removed when Vellora starts.</source>
        <translation>Các bản sao lưu cũ hơn 30 ngày mà không cửa sổ nào đang mở sử dụng sẽ bị xóa khi Vellora khởi động.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Xem trước</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Khôi phục</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Thời gian tạo</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?</source>
        <translation>Bạn có chắc chắn muốn xóa bản sao lưu này không?</translation>
    </message>
</context>
<context>
    <name>BakPreview</name>
    <message>
        <source>Backup Preview</source>
        <translation>Xem trước bản sao lưu</translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Code Block Style</source>
        <translation>Kiểu khối mã</translation>
    </message>
    <message>
        <source>Please see CodeMirror theme demo</source>
        <translation>Vui lòng xem bản demo chủ đề của CodeMirror</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Chung</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Giao diện</translation>
    </message>
    <message>
        <source>Visual Editor Theme</source>
        <translation>Chủ đề trình soạn thảo trực quan</translation>
    </message>
    <message>
        <source>Code Block Theme</source>
        <translation>Chủ đề khối mã</translation>
    </message>
    <message>
        <source>Editor Theme Settings</source>
        <translation>Cài đặt chủ đề trình soạn thảo</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>không phải là đối tượng JSON</translation>
    </message>
    <message>
        <source>the target file already exists</source>
        <translation>tệp đích đã tồn tại</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>Khối trích dẫn</translation>
    </message>
    <message>
        <source>Bold Color</source>
        <translation>Màu chữ đậm</translation>
    </message>
    <message>
        <source>Code Block Color</source>
        <translation>Màu khối mã</translation>
    </message>
    <message>
        <source>Editor Background</source>
        <translation>Nền trình soạn thảo</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>Màu tiêu đề</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>Đường kẻ ngang</translation>
    </message>
    <message>
        <source>Image Color</source>
        <translation>Màu hình ảnh</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Mã nội dòng</translation>
    </message>
    <message>
        <source>Italic Color</source>
        <translation>Màu chữ nghiêng</translation>
    </message>
    <message>
        <source>Keyword Color</source>
        <translation>Màu từ khóa</translation>
    </message>
    <message>
        <source>Line Number Bg</source>
        <translation>Nền số dòng</translation>
    </message>
    <message>
        <source>Line Number Color</source>
        <translation>Màu số dòng</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Màu liên kết</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>Màu danh sách</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Gạch ngang</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Màu bảng</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Màu văn bản</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; has changes that are not saved.</source>
        <translation>Chủ đề &quot;%1&quot; có thay đổi chưa được lưu.</translation>
    </message>
    <message>
        <source>Save them before another theme is shown?</source>
        <translation>Lưu các thay đổi trước khi hiển thị chủ đề khác?</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Không thể đọc tệp.</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Chọn màu</translation>
    </message>
    <message>
        <source>The theme file &quot;%1&quot; could not be read:
%2

Replace it with the settings shown here?</source>
        <translation>Không thể đọc tệp chủ đề &quot;%1&quot;:
%2

Thay thế tệp bằng các cài đặt đang hiển thị ở đây?</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Lưu thất bại!</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Đã lưu!</translation>
    </message>
    <message>
        <source>Copy Theme</source>
        <translation>Sao chép chủ đề</translation>
    </message>
    <message>
        <source>New theme name:</source>
        <translation>Tên chủ đề mới:</translation>
    </message>
    <message>
        <source>Please enter a plain file name: no folders, no &quot;..&quot;, none of the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>Vui lòng nhập một tên tệp đơn giản: không chứa thư mục, không có &quot;..&quot;, không có ký tự nào trong số / \ : * ? &quot; &lt; &gt; |.</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>Tên đã tồn tại!</translation>
    </message>
    <message>
        <source>Copy failed!</source>
        <translation>Sao chép thất bại!</translation>
    </message>
    <message>
        <source>Copied successfully!</source>
        <translation>Sao chép thành công!</translation>
    </message>
    <message>
        <source>Delete this theme?</source>
        <translation>Xóa chủ đề này?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>Xóa thất bại!</translation>
    </message>
    <message>
        <source>Source Editor Theme Settings</source>
        <translation>Cài đặt chủ đề trình soạn thảo mã nguồn</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>Chủ đề hiện tại:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>Lưu chủ đề</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Phông chữ</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Cỡ chữ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Ngôn ngữ</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>Tùy chọn khởi động</translation>
    </message>
    <message>
        <source>Automatic Backup</source>
        <translation>Sao lưu tự động</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Hiện thanh bên trái</translation>
    </message>
    <message>
        <source>Image Copy Method</source>
        <translation>Cách sao chép hình ảnh</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Thu phóng</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Liên kết tệp</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Mặc định của hệ thống</translation>
    </message>
    <message>
        <source>Your system language is not supported, English will be used.</source>
        <translation>Ngôn ngữ hệ thống của bạn không được hỗ trợ, tiếng Anh sẽ được sử dụng.</translation>
    </message>
    <message>
        <source>Create a blank document</source>
        <translation>Tạo tài liệu trống</translation>
    </message>
    <message>
        <source>Open the most recently closed document</source>
        <translation>Mở tài liệu đóng gần đây nhất</translation>
    </message>
    <message>
        <source>Keep Image Path</source>
        <translation>Giữ nguyên đường dẫn hình ảnh</translation>
    </message>
    <message>
        <source>Copy the image to the ./${filename}.assets Folder</source>
        <translation>Sao chép hình ảnh vào thư mục ./${filename}.assets</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Mẹo</translation>
    </message>
    <message>
        <source>Association failed: may require administrator privileges.</source>
        <translation>Liên kết thất bại: có thể cần quyền quản trị viên.</translation>
    </message>
    <message>
        <source>Successfully associated with .md files!</source>
        <translation>Đã liên kết thành công với tệp .md!</translation>
    </message>
    <message>
        <source>Successfully removed .md file association.</source>
        <translation>Đã gỡ liên kết tệp .md thành công.</translation>
    </message>
    <message>
        <source>Failed to remove association.</source>
        <translation>Gỡ liên kết thất bại.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Bật</translation>
    </message>
    <message>
        <source>Associate with .md Files</source>
        <translation>Liên kết với tệp .md</translation>
    </message>
    <message>
        <source>Reference images relative to the document</source>
        <translation>Tham chiếu hình ảnh theo đường dẫn tương đối với tài liệu</translation>
    </message>
    <message>
        <source>Theme Modification Tutorial</source>
        <translation>Hướng dẫn chỉnh sửa chủ đề</translation>
    </message>
    <message>
        <source>1. Click the &quot;Open Theme Folder&quot; button below to open the theme directory.</source>
        <translation>1. Nhấp vào nút &quot;Mở thư mục chủ đề&quot; bên dưới để mở thư mục chủ đề.</translation>
    </message>
    <message>
        <source>2. Find the .css file of your current theme and open it with Notepad.</source>
        <translation>2. Tìm tệp .css của chủ đề hiện tại và mở bằng Notepad.</translation>
    </message>
    <message>
        <source>3. Find or add this style:</source>
        <translation>3. Tìm hoặc thêm kiểu sau:</translation>
    </message>
    <message>
        <source>16px = font size</source>
        <translation>16px = cỡ chữ</translation>
    </message>
    <message>
        <source>Microsoft YaHei = font family</source>
        <translation>Microsoft YaHei = phông chữ</translation>
    </message>
    <message>
        <source>If you need help, please send us feedback!</source>
        <translation>Nếu cần trợ giúp, hãy gửi phản hồi cho chúng tôi!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>How to customize visual editor theme styles</source>
        <translation>Cách tùy chỉnh kiểu chủ đề của trình soạn thảo trực quan</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>Mở thư mục chủ đề</translation>
    </message>
</context>
<context>
    <name>ExcelHelper</name>
    <message>
        <source>Export Failed</source>
        <translation>Xuất thất bại</translation>
    </message>
    <message>
        <source>The HTML content is empty.</source>
        <translation>Nội dung HTML trống.</translation>
    </message>
    <message>
        <source>Failed to parse HTML content.</source>
        <translation>Không thể phân tích nội dung HTML.</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Lưu Excel</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Tệp Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Cell %1 of row %2 could not be written.</source>
        <translation>Không thể ghi ô %1 của hàng %2.</translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation>Xuất thành công</translation>
    </message>
    <message>
        <source>File saved successfully to:
%1</source>
        <translation>Đã lưu tệp thành công vào:
%1</translation>
    </message>
    <message>
        <source>Could not save the file. Please check permissions.</source>
        <translation>Không thể lưu tệp. Vui lòng kiểm tra quyền truy cập.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</source>
        <translation>cách dùng: Vellora --export html|doc|pdf TỆP.md ĐẦU_RA [--no-toc]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>không thể đọc %1: %2</translation>
    </message>
    <message>
        <source>export to %1 failed: %2</source>
        <translation>xuất sang %1 thất bại: %2</translation>
    </message>
</context>
<context>
    <name>ExportDocument</name>
    <message>
        <source>The editor page cannot be read.</source>
        <translation>Không thể đọc trang trình soạn thảo.</translation>
    </message>
    <message>
        <source>The editor page did not load.</source>
        <translation>Trang trình soạn thảo không tải được.</translation>
    </message>
    <message>
        <source>The editor page did not start.</source>
        <translation>Trang trình soạn thảo không khởi động.</translation>
    </message>
    <message>
        <source>The editor page was closed.</source>
        <translation>Trang trình soạn thảo đã bị đóng.</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Export Option</source>
        <translation>Tùy chọn xuất</translation>
    </message>
    <message>
        <source>Do you want to generate a fixed table of contents sidebar with heading navigation?</source>
        <translation>Bạn có muốn tạo thanh bên mục lục cố định có điều hướng theo tiêu đề không?</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Xuất thành công</translation>
    </message>
    <message>
        <source>Export failed: %1
%2</source>
        <translation>Xuất thất bại: %1
%2</translation>
    </message>
</context>
<context>
    <name>FeedbackChooser</name>
    <message>
        <source>Feedback</source>
        <translation>Phản hồi</translation>
    </message>
    <message>
        <source>Email Feedback</source>
        <translation>Phản hồi qua email</translation>
    </message>
    <message>
        <source>GitHub Feedback</source>
        <translation>Phản hồi qua GitHub</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>File Association</source>
        <translation>Liên kết tệp</translation>
    </message>
    <message>
        <source>Do you want to set this application as the default program for opening .md files?
If you select No, you can change it in the settings menu later.</source>
        <translation>Bạn có muốn đặt ứng dụng này làm chương trình mặc định để mở tệp .md không?
Nếu chọn Không, bạn có thể thay đổi sau trong menu cài đặt.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Cảnh báo</translation>
    </message>
    <message>
        <source>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</source>
        <translation>Không thể đặt liên kết mặc định: có thể cần quyền quản trị viên hoặc chính sách hệ thống đã chặn thao tác.</translation>
    </message>
</context>
<context>
    <name>FindReplacePanel</name>
    <message>
        <source>Find:</source>
        <translation>Tìm:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Thay bằng:</translation>
    </message>
    <message>
        <source>keyword...</source>
        <translation>từ khóa...</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Tìm trước</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Tìm tiếp</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Phân biệt chữ hoa/thường</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Thay thế</translation>
    </message>
    <message>
        <source>Replace &amp;&amp; Find</source>
        <translation>Thay thế &amp;&amp; tìm</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Thay thế tất cả</translation>
    </message>
    <message>
        <source>No matching text found!</source>
        <translation>Không tìm thấy văn bản phù hợp!</translation>
    </message>
    <message>
        <source>Please enter text to find!</source>
        <translation>Vui lòng nhập văn bản cần tìm!</translation>
    </message>
    <message>
        <source>No matching text to replace!</source>
        <translation>Không có văn bản phù hợp để thay thế!</translation>
    </message>
    <message>
        <source>Replaced %1 occurrences!</source>
        <translation>Đã thay thế %1 chỗ!</translation>
    </message>
</context>
<context>
    <name>GetHtmlDialog</name>
    <message>
        <source>HTML Source</source>
        <translation>Mã nguồn HTML</translation>
    </message>
    <message>
        <source>Copy All HTML</source>
        <translation>Sao chép toàn bộ HTML</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Đã sao chép!</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help page</source>
        <translation>Trang trợ giúp</translation>
    </message>
    <message>
        <source>The donation page</source>
        <translation>Trang quyên góp</translation>
    </message>
    <message>
        <source>The product page</source>
        <translation>Trang sản phẩm</translation>
    </message>
    <message>
        <source>The home page</source>
        <translation>Trang chủ</translation>
    </message>
    <message>
        <source>The feedback e-mail address</source>
        <translation>Địa chỉ email phản hồi</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>Môi trường máy tính không thể mở %1.</translation>
    </message>
    <message>
        <source>%1 is not configured. Set %2 in %3.</source>
        <translation>%1 chưa được cấu hình. Hãy đặt %2 trong %3.</translation>
    </message>
    <message>
        <source>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</source>
        <translation>%1 trong cài đặt %2 (%3) không phải là địa chỉ Vellora mở được: chỉ mở được trang https và địa chỉ email.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vellora Help</source>
        <translation>Trợ giúp Vellora</translation>
    </message>
</context>
<context>
    <name>HtmlExportJob</name>
    <message>
        <source>The visual editor did not hand over the document.</source>
        <translation>Trình soạn thảo trực quan không chuyển giao tài liệu.</translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation>Đặt siêu liên kết</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Văn bản:</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Liên kết:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Xác nhận</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL không hợp lệ</translation>
    </message>
</context>
<context>
    <name>ImageHostEditDialog</name>
    <message>
        <source>Image Host Configuration</source>
        <translation>Cấu hình máy chủ ảnh</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>URL tải lên</translation>
    </message>
    <message>
        <source>Request Method</source>
        <translation>Phương thức yêu cầu</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Trường tệp</translation>
    </message>
    <message>
        <source>JSON URL Path</source>
        <translation>Đường dẫn URL trong JSON</translation>
    </message>
    <message>
        <source>Request Headers</source>
        <translation>Tiêu đề yêu cầu</translation>
    </message>
    <message>
        <source>Form Parameters</source>
        <translation>Tham số biểu mẫu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Khóa</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Giá trị</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
</context>
<context>
    <name>ImageHostManagerWidget</name>
    <message>
        <source>Image Host Manager</source>
        <translation>Quản lý máy chủ ảnh</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Test Upload</source>
        <translation>Thử tải lên</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Tên</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>URL tải lên</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Trường tệp</translation>
    </message>
    <message>
        <source>JSON Path</source>
        <translation>Đường dẫn JSON</translation>
    </message>
    <message>
        <source>Secret Store</source>
        <translation>Kho bí mật</translation>
    </message>
    <message>
        <source>The header and form values of the image hosts could not be read from the desktop&apos;s secret store.</source>
        <translation>Không thể đọc giá trị tiêu đề và biểu mẫu của các máy chủ ảnh từ kho bí mật của môi trường máy tính.</translation>
    </message>
    <message>
        <source>The header and form values could not be kept in the desktop&apos;s secret store, so they were not saved. They are only kept until this window closes.</source>
        <translation>Không thể giữ giá trị tiêu đề và biểu mẫu trong kho bí mật của môi trường máy tính nên chúng chưa được lưu. Chúng chỉ được giữ cho đến khi đóng cửa sổ này.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Xác nhận</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Bạn có chắc chắn muốn xóa?</translation>
    </message>
    <message>
        <source>Please select an image host first.</source>
        <translation>Vui lòng chọn một máy chủ ảnh trước.</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>Hình ảnh (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Tải lên thành công</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Tải lên thất bại</translation>
    </message>
</context>
<context>
    <name>IssueForm</name>
    <message>
        <source>Submit GitHub Issue</source>
        <translation>Gửi issue trên GitHub</translation>
    </message>
    <message>
        <source>Please enter feedback title...</source>
        <translation>Vui lòng nhập tiêu đề phản hồi...</translation>
    </message>
    <message>
        <source>Please describe your problem or suggestion...</source>
        <translation>Vui lòng mô tả vấn đề hoặc đề xuất của bạn...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Gửi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>The issue page</source>
        <translation>Trang issue</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>The description is too long to travel in the page&apos;s address. It has been copied to the clipboard: paste it into the issue page.</source>
        <translation>Phần mô tả quá dài để truyền qua địa chỉ trang. Nội dung đã được sao chép vào bảng tạm: hãy dán vào trang issue.</translation>
    </message>
</context>
<context>
    <name>LaTeXEditorDialog</name>
    <message>
        <source>LaTeX</source>
        <translation>Công thức LaTeX</translation>
    </message>
    <message>
        <source>The formula contains a &quot;$&quot; without a backslash before it, which ends the formula early in Markdown. Write \$ for a dollar sign.
Use the formula as it is?</source>
        <translation>Công thức chứa ký tự &quot;$&quot; không có dấu gạch chéo ngược phía trước, khiến công thức kết thúc sớm trong Markdown. Hãy viết \$ cho ký hiệu đô la.
Vẫn dùng công thức như hiện tại?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation>Tệp</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Xuất</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sửa</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Định dạng</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Bảng</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Tùy chọn</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Thu phóng</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Thanh công cụ</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Mới</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Cửa sổ mới</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Mở</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Lưu thành</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Get HTML</source>
        <translation>Lấy HTML</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Đóng</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Hoàn tác</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Làm lại</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cắt</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Dán</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Dán dưới dạng văn bản thuần</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Xóa</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Chọn tất cả</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Tìm</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Thay thế</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Đậm</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Nghiêng</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Gạch ngang</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Đoạn văn</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Tiêu đề 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Tiêu đề 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Tiêu đề 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>Tiêu đề 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>Tiêu đề 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>Tiêu đề 6</translation>
    </message>
    <message>
        <source>Paragraph Indent</source>
        <translation>Thụt lề đoạn văn</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Trích dẫn</translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation>Danh sách đánh số</translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation>Danh sách dấu đầu dòng</translation>
    </message>
    <message>
        <source>Horizontal Rule</source>
        <translation>Đường kẻ ngang</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Mã nội dòng</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Xóa định dạng</translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation>Xóa định dạng</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>Chèn bảng</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Khối mã</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Liên kết</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Gỡ liên kết</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Hình ảnh</translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation>Chèn hàng phía trên</translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation>Chèn hàng phía dưới</translation>
    </message>
    <message>
        <source>Insert Column to the Left</source>
        <translation>Chèn cột bên trái</translation>
    </message>
    <message>
        <source>Insert Column to the Right</source>
        <translation>Chèn cột bên phải</translation>
    </message>
    <message>
        <source>Move Current Row Up</source>
        <translation>Di chuyển hàng hiện tại lên</translation>
    </message>
    <message>
        <source>Move Current Row Down</source>
        <translation>Di chuyển hàng hiện tại xuống</translation>
    </message>
    <message>
        <source>Move Current Column Left</source>
        <translation>Di chuyển cột hiện tại sang trái</translation>
    </message>
    <message>
        <source>Move Current Column to the Right</source>
        <translation>Di chuyển cột hiện tại sang phải</translation>
    </message>
    <message>
        <source>Align Current Column to the Left</source>
        <translation>Căn trái cột hiện tại</translation>
    </message>
    <message>
        <source>Center Align the Current Column</source>
        <translation>Căn giữa cột hiện tại</translation>
    </message>
    <message>
        <source>Align the Current Column to the Right</source>
        <translation>Căn phải cột hiện tại</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>Xóa hàng hiện tại</translation>
    </message>
    <message>
        <source>Delete Current Column</source>
        <translation>Xóa cột hiện tại</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>Xóa bảng</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Cài đặt</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sao lưu</translation>
    </message>
    <message>
        <source>Restore Default Zoom</source>
        <translation>Khôi phục thu phóng mặc định</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Thu nhỏ</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Phóng to</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Quyên góp</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Phản hồi</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>Download Portable Version</source>
        <translation>Tải bản di động</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Kiểm tra cập nhật</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>Trang web chính thức</translation>
    </message>
    <message>
        <source>Image Hosting Service</source>
        <translation>Dịch vụ lưu trữ ảnh</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tiêu đề</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <translation>Mở gần đây</translation>
    </message>
    <message>
        <source>Find &amp; Replace</source>
        <translation>Tìm và thay thế</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Chưa đặt tên</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Chủ đề</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Sáng</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Tối</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>Trời xanh</translation>
    </message>
    <message numerus="yes">
        <source>word</source>
        <translation>
            <numerusform>từ</numerusform>
        </translation>
    </message>
    <message>
        <source>Source Code Editor</source>
        <translation>Trình soạn thảo mã nguồn</translation>
    </message>
    <message>
        <source>Visual Editor</source>
        <translation>Trình soạn thảo trực quan</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Điều hướng</translation>
    </message>
    <message>
        <source>Enter keywords to search...</source>
        <translation>Nhập từ khóa để tìm kiếm...</translation>
    </message>
    <message>
        <source>Hide Left Sidebar</source>
        <translation>Ẩn thanh bên trái</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Hiện thanh bên trái</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Chọn thư mục</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Tệp</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>Trình duyệt tệp</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Mặc định</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Bảng màu</translation>
    </message>
    <message>
        <source>Zoom Ratio %1%</source>
        <translation>Tỷ lệ thu phóng %1%</translation>
    </message>
    <message>
        <source>Paste operation</source>
        <translation>Thao tác dán</translation>
    </message>
    <message>
        <source>The visual editor did not answer; the source text was kept</source>
        <translation>Trình soạn thảo trực quan không phản hồi; văn bản nguồn được giữ nguyên</translation>
    </message>
    <message>
        <source>Please click here...</source>
        <translation>Vui lòng nhấp vào đây...</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Thông báo</translation>
    </message>
    <message>
        <source>The current document has not been saved. Please save the file first before pasting images.</source>
        <translation>Tài liệu hiện tại chưa được lưu. Vui lòng lưu tệp trước khi dán hình ảnh.</translation>
    </message>
    <message>
        <source>The current file has not been saved. Do you want to discard changes?</source>
        <translation>Tệp hiện tại chưa được lưu. Bạn có muốn bỏ các thay đổi không?</translation>
    </message>
    <message>
        <source>Cannot start a new window.</source>
        <translation>Không thể mở cửa sổ mới.</translation>
    </message>
    <message>
        <source>Open the Markdown file</source>
        <translation>Mở tệp Markdown</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Không thể mở tệp %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</source>
        <translation>Tệp %1 không phải văn bản UTF-8. Tệp đã được mở dưới dạng văn bản ISO 8859-1 (Latin-1); trước khi lưu, bạn sẽ được hỏi có cho phép chuyển đổi sang UTF-8 không.</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the editor, so nothing was saved. Please try again.</source>
        <translation>Không thể đọc văn bản của tài liệu từ trình soạn thảo nên chưa có gì được lưu. Vui lòng thử lại.</translation>
    </message>
    <message>
        <source>Save Markdown File</source>
        <translation>Lưu tệp Markdown</translation>
    </message>
    <message>
        <source>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</source>
        <translation>Tệp này không phải văn bản UTF-8 khi được mở. Khi lưu, tệp sẽ được ghi dưới dạng UTF-8, làm thay đổi các byte của những ký tự không phải ASCII. Lưu dưới dạng UTF-8?</translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation>Không thể lưu tệp %1: %2</translation>
    </message>
    <message>
        <source>Saved Successfully</source>
        <translation>Lưu thành công</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Chọn thư mục</translation>
    </message>
    <message>
        <source>![Image ALT](%1)</source>
        <translation>![Mô tả hình ảnh](%1)</translation>
    </message>
    <message>
        <source>Update Prompt</source>
        <translation>Thông báo cập nhật</translation>
    </message>
    <message>
        <source>You are currently using the latest version. No update required.</source>
        <translation>Bạn đang dùng phiên bản mới nhất. Không cần cập nhật.</translation>
    </message>
    <message>
        <source>Upgrade Prompt</source>
        <translation>Thông báo nâng cấp</translation>
    </message>
    <message>
        <source>A new version has been detected</source>
        <translation>Đã phát hiện phiên bản mới</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>Sao lưu thất bại: %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Sao lưu thành công</translation>
    </message>
    <message>
        <source>Backup Deleted</source>
        <translation>Đã xóa bản sao lưu</translation>
    </message>
    <message>
        <source>an untitled document</source>
        <translation>một tài liệu chưa đặt tên</translation>
    </message>
    <message>
        <source>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</source>
        <translation>Vellora đã không đóng bình thường. Khôi phục các thay đổi chưa lưu của %1, được sao lưu tại %2?</translation>
    </message>
    <message numerus="yes">
        <source>%n more backup(s) left the same way can be restored from Options &gt; Backup.</source>
        <translation>
            <numerusform>Còn %n bản sao lưu khác được để lại theo cách tương tự, có thể khôi phục từ Tùy chọn &gt; Sao lưu.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the backup of the document you are editing.</source>
        <translation>Đây là bản sao lưu của tài liệu bạn đang chỉnh sửa.</translation>
    </message>
    <message>
        <source>%1 is not a Vellora backup.</source>
        <translation>%1 không phải là bản sao lưu của Vellora.</translation>
    </message>
    <message>
        <source>This backup belongs to a Vellora window that is still open.</source>
        <translation>Bản sao lưu này thuộc về một cửa sổ Vellora vẫn đang mở.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Sửa đổi</translation>
    </message>
    <message>
        <source>Export HTML File</source>
        <translation>Xuất tệp HTML</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>Tệp HTML (*.html)</translation>
    </message>
    <message>
        <source>Export Word File</source>
        <translation>Xuất tệp Word</translation>
    </message>
    <message>
        <source>Word File (*.doc)</source>
        <translation>Tệp Word (*.doc)</translation>
    </message>
    <message>
        <source>Export PDF File</source>
        <translation>Xuất tệp PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>Tệp PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print Successful</source>
        <translation>In thành công</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>In thất bại</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the visual editor. Please try again.</source>
        <translation>Không thể đọc văn bản của tài liệu từ trình soạn thảo trực quan. Vui lòng thử lại.</translation>
    </message>
    <message>
        <source>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</source>
        <translation>Tệp %1 có vẻ không phải là văn bản: tệp chứa byte NUL và không có dấu thứ tự byte UTF-16 hay UTF-32. Tệp chưa được mở để việc lưu không thể làm hỏng tệp.</translation>
    </message>
    <message>
        <source>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</source>
        <translation>Tệp %1 chứa ký tự NUL (byte 0) mà trình soạn thảo không thể giữ lại. Mỗi ký tự được hiển thị bằng ký tự thay thế %2 (U+FFFD), và khi lưu, ký tự đó sẽ được ghi vào vị trí của nó.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Set Up Table</source>
        <translation>Thiết lập bảng</translation>
    </message>
    <message>
        <source>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</source>
        <translation>Đã có phiên bản %1.
Bản Vellora này được cài đặt vào hệ thống: hãy cập nhật bằng trình quản lý gói hoặc trình cài đặt bạn đã dùng. Mở trang tải xuống?</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Xuất sang Excel</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here. Saving replaces those changes with the text in this window. Save anyway?</source>
        <translation>Tệp %1 đã bị một chương trình khác thay đổi kể từ khi được mở hoặc lưu tại đây. Lưu sẽ thay thế những thay đổi đó bằng văn bản trong cửa sổ này. Vẫn lưu?</translation>
    </message>
    <message>
        <source>The visual editor stopped and was reloaded; your latest changes in it may be missing.</source>
        <translation>Trình soạn thảo trực quan đã dừng và được tải lại; những thay đổi gần đây nhất của bạn trong đó có thể bị mất.</translation>
    </message>
</context>
<context>
    <name>PdfExportJob</name>
    <message>
        <source>The page could not be printed to PDF.</source>
        <translation>Không thể in trang ra PDF.</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>Lỗi không xác định</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Yes</source>
        <translation>Có</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Không</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>The image host list could not be written.</source>
        <translation>Không thể ghi danh sách máy chủ ảnh.</translation>
    </message>
</context>
<context>
    <name>SetImageWindow</name>
    <message>
        <source>Set Image</source>
        <translation>Đặt hình ảnh</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Chọn</translation>
    </message>
    <message>
        <source>Link: (supports local paths or network URLs)</source>
        <translation>Liên kết: (hỗ trợ đường dẫn cục bộ hoặc URL mạng)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Chọn hình ảnh</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</source>
        <translation>Hình ảnh (*.jpg *.jpeg *.bmp *.png *.gif);;Tất cả các tệp (*.*)</translation>
    </message>
    <message>
        <source>Invalid Image Path</source>
        <translation>Đường dẫn hình ảnh không hợp lệ</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Set Up Table</source>
        <translation>Thiết lập bảng</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Số hàng</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Số cột</translation>
    </message>
</context>
<context>
    <name>UniversalImageUploader</name>
    <message>
        <source>Failed to open file.</source>
        <translation>Không thể mở tệp.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Lỗi mạng: %1</translation>
    </message>
    <message>
        <source>Response is not a valid JSON object.</source>
        <translation>Phản hồi không phải là đối tượng JSON hợp lệ.</translation>
    </message>
    <message>
        <source>Failed to parse image URL from JSON.</source>
        <translation>Không thể phân tích URL hình ảnh từ JSON.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No update site is configured for this copy of Vellora, so it cannot check for updates.</source>
        <translation>Bản Vellora này chưa được cấu hình trang cập nhật nên không thể kiểm tra cập nhật.</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site %1 is not an https address.</source>
        <translation>Không thể hoàn tất kiểm tra cập nhật: trang cập nhật %1 không phải là địa chỉ https.</translation>
    </message>
    <message>
        <source>The update check could not be completed: %1</source>
        <translation>Không thể hoàn tất kiểm tra cập nhật: %1</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site sent no version.</source>
        <translation>Không thể hoàn tất kiểm tra cập nhật: trang cập nhật không gửi phiên bản.</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbookWriter</name>
    <message>
        <source>The workbook could not be created.</source>
        <translation>Không thể tạo sổ làm việc.</translation>
    </message>
    <message>
        <source>The workbook was saved already.</source>
        <translation>Sổ làm việc đã được lưu trước đó.</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Us</source>
        <translation>Giới thiệu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Đồng ý</translation>
    </message>
    <message>
        <source>is an easily accessible Markdown editing tool. Users can use it to write documents and it also supports exporting to PDF and other features.</source>
        <translation>là công cụ soạn thảo Markdown dễ sử dụng. Người dùng có thể dùng nó để viết tài liệu, và nó còn hỗ trợ xuất sang PDF cùng nhiều tính năng khác.</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>phiên bản %1</translation>
    </message>
</context>
</TS>
