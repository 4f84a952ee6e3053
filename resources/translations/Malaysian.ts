<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms" sourcelanguage="en">
<context>
    <name>BackupFolder</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>tidak dapat mencipta folder %1</translation>
    </message>
    <message>
        <source>cannot restrict the folder %1 to its owner</source>
        <translation>tidak dapat mengehadkan folder %1 kepada pemiliknya sahaja</translation>
    </message>
</context>
<context>
    <name>BackupManage</name>
    <message>
        <source>Backup Management</source>
        <translation>Pengurusan Sandaran</translation>
    </message>
    <message>
        <source>Backups older than 30 days that no open window uses are removed when Vellora starts.</source>
        <translation>Sandaran yang lebih lama daripada 30 hari dan tidak digunakan oleh mana-mana tetingkap terbuka akan dibuang apabila Vellora dimulakan.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pratonton</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Padam</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Pulihkan</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Masa Dicipta</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Makluman</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?</source>
        <translation>Adakah anda pasti mahu memadam sandaran ini?</translation>
    </message>
</context>
<context>
    <name>BakPreview</name>
    <message>
        <source>Backup Preview</source>
        <translation>Pratonton Sandaran</translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Code Block Style</source>
        <translation>Gaya Blok Kod</translation>
    </message>
    <message>
        <source>Please see CodeMirror theme demo</source>
        <translation>Sila lihat demo tema CodeMirror</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Umum</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Penampilan</translation>
    </message>
    <message>
        <source>Visual Editor Theme</source>
        <translation>Tema Editor Visual</translation>
    </message>
    <message>
        <source>Code Block Theme</source>
        <translation>Tema Blok Kod</translation>
    </message>
    <message>
        <source>Editor Theme Settings</source>
        <translation>Tetapan Tema Editor</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Tetapan</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>bukan objek JSON</translation>
    </message>
    <message>
        <source>the target file already exists</source>
        <translation>fail sasaran sudah wujud</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>Petikan blok</translation>
    </message>
    <message>
        <source>Bold Color</source>
        <translation>Warna Tebal</translation>
    </message>
    <message>
        <source>Code Block Color</source>
        <translation>Warna Blok Kod</translation>
    </message>
    <message>
        <source>Editor Background</source>
        <translation>Latar Belakang Editor</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>Warna Tajuk</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>Garis Mendatar</translation>
    </message>
    <message>
        <source>Image Color</source>
        <translation>Warna Imej</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Kod Sebaris</translation>
    </message>
    <message>
        <source>Italic Color</source>
        <translation>Warna Condong</translation>
    </message>
    <message>
        <source>Keyword Color</source>
        <translation>Warna Kata Kunci</translation>
    </message>
    <message>
        <source>Line Number Bg</source>
        <translation>Latar Nombor Baris</translation>
    </message>
    <message>
        <source>Line Number Color</source>
        <translation>Warna Nombor Baris</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Warna Pautan</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>Warna Senarai</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Garis Lorek</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Warna Jadual</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Warna Teks</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; has changes that are not saved.</source>
        <translation>Tema &quot;%1&quot; mempunyai perubahan yang belum disimpan.</translation>
    </message>
    <message>
        <source>Save them before another theme is shown?</source>
        <translation>Simpan perubahan itu sebelum tema lain dipaparkan?</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Fail tidak dapat dibaca.</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Pilih Warna</translation>
    </message>
    <message>
        <source>The theme file &quot;%1&quot; could not be read:
%2

Replace it with the settings shown here?</source>
        <translation>Fail tema &quot;%1&quot; tidak dapat dibaca:
%2

Gantikannya dengan tetapan yang dipaparkan di sini?</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Gagal disimpan!</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Disimpan!</translation>
    </message>
    <message>
        <source>Copy Theme</source>
        <translation>Salin Tema</translation>
    </message>
    <message>
        <source>New theme name:</source>
        <translation>Nama tema baharu:</translation>
    </message>
    <message>
        <source>Please enter a plain file name: no folders, no &quot;..&quot;, none of the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>Sila masukkan nama fail biasa: tanpa folder, tanpa &quot;..&quot;, dan tanpa aksara / \ : * ? &quot; &lt; &gt; |.</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>Nama sudah wujud!</translation>
    </message>
    <message>
        <source>Copy failed!</source>
        <translation>Gagal disalin!</translation>
    </message>
    <message>
        <source>Copied successfully!</source>
        <translation>Berjaya disalin!</translation>
    </message>
    <message>
        <source>Delete this theme?</source>
        <translation>Padam tema ini?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>Gagal dipadam!</translation>
    </message>
    <message>
        <source>Source Editor Theme Settings</source>
        <translation>Tetapan Tema Editor Sumber</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>Tema Semasa:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Padam</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>Simpan Tema</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Keluarga Fon</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Saiz Fon</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>Pilihan Permulaan</translation>
    </message>
    <message>
        <source>Automatic Backup</source>
        <translation>Sandaran Automatik</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Tunjukkan Bar Sisi Kiri</translation>
    </message>
    <message>
        <source>Image Copy Method</source>
        <translation>Kaedah Menyalin Imej</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zum</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Perkaitan Fail</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Lalai Sistem</translation>
    </message>
    <message>
        <source>Your system language is not supported, English will be used.</source>
        <translation>Bahasa sistem anda tidak disokong, bahasa Inggeris akan digunakan.</translation>
    </message>
    <message>
        <source>Create a blank document</source>
        <translation>Cipta dokumen kosong</translation>
    </message>
    <message>
        <source>Open the most recently closed document</source>
        <translation>Buka dokumen yang terakhir ditutup</translation>
    </message>
    <message>
        <source>Keep Image Path</source>
        <translation>Kekalkan Laluan Imej</translation>
    </message>
    <message>
        <source>Copy the image to the ./${filename}.assets Folder</source>
        <translation>Salin imej ke folder ./${filename}.assets</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Petua</translation>
    </message>
    <message>
        <source>Association failed: may require administrator privileges.</source>
        <translation>Perkaitan gagal: mungkin memerlukan keistimewaan pentadbir.</translation>
    </message>
    <message>
        <source>Successfully associated with .md files!</source>
        <translation>Berjaya dikaitkan dengan fail .md!</translation>
    </message>
    <message>
        <source>Successfully removed .md file association.</source>
        <translation>Perkaitan fail .md berjaya dibuang.</translation>
    </message>
    <message>
        <source>Failed to remove association.</source>
        <translation>Gagal membuang perkaitan.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Dayakan</translation>
    </message>
    <message>
        <source>Associate with .md Files</source>
        <translation>Kaitkan dengan Fail .md</translation>
    </message>
    <message>
        <source>Reference images relative to the document</source>
        <translation>Rujuk imej secara relatif kepada dokumen</translation>
    </message>
    <message>
        <source>Theme Modification Tutorial</source>
        <translation>Tutorial Mengubah Suai Tema</translation>
    </message>
    <message>
        <source>1. Click the &quot;Open Theme Folder&quot; button below to open the theme directory.</source>
        <translation>1. Klik butang &quot;Buka Folder Tema&quot; di bawah untuk membuka direktori tema.</translation>
    </message>
    <message>
        <source>2. Find the .css file of your current theme and open it with Notepad.</source>
        <translation>2. Cari fail .css tema semasa anda dan bukanya dengan Notepad.</translation>
    </message>
    <message>
        <source>3. Find or add this style:</source>
        <translation>3. Cari atau tambah gaya ini:</translation>
    </message>
    <message>
        <source>16px = font size</source>
        <translation>16px = saiz fon</translation>
    </message>
    <message>
        <source>Microsoft YaHei = font family</source>
        <translation>Microsoft YaHei = keluarga fon</translation>
    </message>
    <message>
        <source>If you need help, please send us feedback!</source>
        <translation>Jika anda memerlukan bantuan, sila hantar maklum balas kepada kami!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>How to customize visual editor theme styles</source>
        <translation>Cara menyesuaikan gaya tema editor visual</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>Buka Folder Tema</translation>
    </message>
</context>
<context>
    <name>ExcelHelper</name>
    <message>
        <source>Export Failed</source>
        <translation>Eksport Gagal</translation>
    </message>
    <message>
        <source>The HTML content is empty.</source>
        <translation>Kandungan HTML kosong.</translation>
    </message>
    <message>
        <source>Failed to parse HTML content.</source>
        <translation>Gagal menghurai kandungan HTML.</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Simpan Excel</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Fail Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Cell %1 of row %2 could not be written.</source>
        <translation>Sel %1 pada baris %2 tidak dapat ditulis.</translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation>Eksport Berjaya</translation>
    </message>
    <message>
        <source>File saved successfully to:
%1</source>
        <translation>Fail berjaya disimpan ke:
%1</translation>
    </message>
    <message>
        <source>Could not save the file. Please check permissions.</source>
        <translation>Fail tidak dapat disimpan. Sila semak kebenaran akses.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</source>
        <translation>penggunaan: Vellora --export html|doc|pdf FAIL.md OUTPUT [--no-toc]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>tidak dapat membaca %1: %2</translation>
    </message>
    <message>
        <source>export to %1 failed: %2</source>
        <translation>eksport ke %1 gagal: %2</translation>
    </message>
</context>
<context>
    <name>ExportDocument</name>
    <message>
        <source>The editor page cannot be read.</source>
        <translation>Halaman editor tidak dapat dibaca.</translation>
    </message>
    <message>
        <source>The editor page did not load.</source>
        <translation>Halaman editor tidak dimuatkan.</translation>
    </message>
    <message>
        <source>The editor page did not start.</source>
        <translation>Halaman editor tidak bermula.</translation>
    </message>
    <message>
        <source>The editor page was closed.</source>
        <translation>Halaman editor telah ditutup.</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Export Option</source>
        <translation>Pilihan Eksport</translation>
    </message>
    <message>
        <source>Do you want to generate a fixed table of contents sidebar with heading navigation?</source>
        <translation>Adakah anda mahu menjana bar sisi jadual kandungan tetap dengan navigasi tajuk?</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Makluman</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Eksport Berjaya</translation>
    </message>
    <message>
        <source>Export failed: %1
%2</source>
        <translation>Eksport gagal: %1
%2</translation>
    </message>
</context>
<context>
    <name>FeedbackChooser</name>
    <message>
        <source>Feedback</source>
        <translation>Maklum Balas</translation>
    </message>
    <message>
        <source>Email Feedback</source>
        <translation>Maklum Balas melalui E-mel</translation>
    </message>
    <message>
        <source>GitHub Feedback</source>
        <translation>Maklum Balas melalui GitHub</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>File Association</source>
        <translation>Perkaitan Fail</translation>
    </message>
    <message>
        <source>Do you want to set this application as the default program for opening .md files?
If you select No, you can change it in the settings menu later.</source>
        <translation>Adakah anda mahu menetapkan aplikasi ini sebagai program lalai untuk membuka fail .md?
Jika anda memilih Tidak, anda boleh mengubahnya kemudian dalam menu tetapan.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Amaran</translation>
    </message>
    <message>
        <source>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</source>
        <translation>Gagal menetapkan perkaitan lalai: keistimewaan pentadbir mungkin diperlukan atau dasar sistem telah menyekat operasi ini.</translation>
    </message>
</context>
<context>
    <name>FindReplacePanel</name>
    <message>
        <source>Find:</source>
        <translation>Cari:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Ganti dengan:</translation>
    </message>
    <message>
        <source>keyword...</source>
        <translation>kata kunci...</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Cari Sebelumnya</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Cari Seterusnya</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Peka Huruf Besar/Kecil</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ganti</translation>
    </message>
    <message>
        <source>Replace &amp;&amp; Find</source>
        <translation>Ganti &amp;&amp; Cari</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Ganti Semua</translation>
    </message>
    <message>
        <source>No matching text found!</source>
        <translation>Tiada teks sepadan ditemui!</translation>
    </message>
    <message>
        <source>Please enter text to find!</source>
        <translation>Sila masukkan teks untuk dicari!</translation>
    </message>
    <message>
        <source>No matching text to replace!</source>
        <translation>Tiada teks sepadan untuk diganti!</translation>
    </message>
    <message>
        <source>Replaced %1 occurrences!</source>
        <translation>%1 kejadian telah diganti!</translation>
    </message>
</context>
<context>
    <name>GetHtmlDialog</name>
    <message>
        <source>HTML Source</source>
        <translation>Sumber HTML</translation>
    </message>
    <message>
        <source>Copy All HTML</source>
        <translation>Salin Semua HTML</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Disalin!</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help page</source>
        <translation>Halaman bantuan</translation>
    </message>
    <message>
        <source>The donation page</source>
        <translation>Halaman derma</translation>
    </message>
    <message>
        <source>The product page</source>
        <translation>Halaman produk</translation>
    </message>
    <message>
        <source>The home page</source>
        <translation>Laman utama</translation>
    </message>
    <message>
        <source>The feedback e-mail address</source>
        <translation>Alamat e-mel maklum balas</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Makluman</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>Desktop tidak dapat membuka %1.</translation>
    </message>
    <message>
        <source>%1 is not configured. Set %2 in %3.</source>
        <translation>%1 belum dikonfigurasikan. Tetapkan %2 dalam %3.</translation>
    </message>
    <message>
        <source>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</source>
        <translation>%1 dalam tetapan %2 (%3) bukan alamat yang dibuka oleh Vellora: hanya halaman https dan alamat e-mel.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vellora Help</source>
        <translation>Bantuan Vellora</translation>
    </message>
</context>
<context>
    <name>HtmlExportJob</name>
    <message>
        <source>The visual editor did not hand over the document.</source>
        <translation>Editor visual tidak menyerahkan dokumen.</translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation>Tetapkan Hiperpautan</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Teks:</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Pautan:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Sahkan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL tidak sah</translation>
    </message>
</context>
<context>
    <name>ImageHostEditDialog</name>
    <message>
        <source>Image Host Configuration</source>
        <translation>Konfigurasi Hos Imej</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>URL Muat Naik</translation>
    </message>
    <message>
        <source>Request Method</source>
        <translation>Kaedah Permintaan</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Medan Fail</translation>
    </message>
    <message>
        <source>JSON URL Path</source>
        <translation>Laluan URL JSON</translation>
    </message>
    <message>
        <source>Request Headers</source>
        <translation>Pengepala Permintaan</translation>
    </message>
    <message>
        <source>Form Parameters</source>
        <translation>Parameter Borang</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Kunci</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Nilai</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Padam</translation>
    </message>
</context>
<context>
    <name>ImageHostManagerWidget</name>
    <message>
        <source>Image Host Manager</source>
        <translation>Pengurus Hos Imej</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Padam</translation>
    </message>
    <message>
        <source>Test Upload</source>
        <translation>Uji Muat Naik</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>URL Muat Naik</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Medan Fail</translation>
    </message>
    <message>
        <source>JSON Path</source>
        <translation>Laluan JSON</translation>
    </message>
    <message>
        <source>Secret Store</source>
        <translation>Stor Rahsia</translation>
    </message>
    <message>
        <source>The header and form values of the image hosts could not be read from the desktop&apos;s secret store.</source>
        <translation>Nilai pengepala dan borang hos imej tidak dapat dibaca daripada stor rahsia desktop.</translation>
    </message>
    <message>
        <source>The header and form values could not be kept in the desktop&apos;s secret store, so they were not saved. They are only kept until this window closes.</source>
        <translation>Nilai pengepala dan borang tidak dapat disimpan dalam stor rahsia desktop, jadi nilai itu tidak disimpan. Nilai itu hanya dikekalkan sehingga tetingkap ini ditutup.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Sahkan</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Adakah anda pasti mahu memadam?</translation>
    </message>
    <message>
        <source>Please select an image host first.</source>
        <translation>Sila pilih hos imej dahulu.</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>Imej (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Muat Naik Berjaya</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Muat Naik Gagal</translation>
    </message>
</context>
<context>
    <name>IssueForm</name>
    <message>
        <source>Submit GitHub Issue</source>
        <translation>Hantar Isu GitHub</translation>
    </message>
    <message>
        <source>Please enter feedback title...</source>
        <translation>Sila masukkan tajuk maklum balas...</translation>
    </message>
    <message>
        <source>Please describe your problem or suggestion...</source>
        <translation>Sila terangkan masalah atau cadangan anda...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Hantar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>The issue page</source>
        <translation>Halaman isu</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Makluman</translation>
    </message>
    <message>
        <source>The description is too long to travel in the page&apos;s address. It has been copied to the clipboard: paste it into the issue page.</source>
        <translation>Penerangan terlalu panjang untuk dihantar melalui alamat halaman. Penerangan telah disalin ke papan keratan: tampalkannya ke halaman isu.</translation>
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
        <translation>Formula mengandungi &quot;$&quot; tanpa garis condong terbalik di hadapannya, yang menamatkan formula terlalu awal dalam Markdown. Tulis \$ untuk tanda dolar.
Gunakan formula seadanya?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation>Fail</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Jadual</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Pilihan</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zum</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Bantuan</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Bar alat</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Baharu</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Tetingkap Baharu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Simpan Sebagai</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Cetak</translation>
    </message>
    <message>
        <source>Get HTML</source>
        <translation>Dapatkan HTML</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Buat Asal</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Buat Semula</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Potong</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Tampal</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Tampal sebagai Teks Biasa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Padam</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Pilih Semua</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ganti</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Tebal</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Condong</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Garis Lorek</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Perenggan</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Tajuk 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Tajuk 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Tajuk 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>Tajuk 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>Tajuk 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>Tajuk 6</translation>
    </message>
    <message>
        <source>Paragraph Indent</source>
        <translation>Inden Perenggan</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Petikan</translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation>Senarai Bernombor</translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation>Senarai Berbutir</translation>
    </message>
    <message>
        <source>Horizontal Rule</source>
        <translation>Garis Mendatar</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Kod Sebaris</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Kosongkan Format</translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation>Kosongkan Pemformatan</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>Sisipkan Jadual</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Blok Kod</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Pautan</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Buang Pautan</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imej</translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation>Sisipkan Baris di Atas</translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation>Sisipkan Baris di Bawah</translation>
    </message>
    <message>
        <source>Insert Column to the Left</source>
        <translation>Sisipkan Lajur di Kiri</translation>
    </message>
    <message>
        <source>Insert Column to the Right</source>
        <translation>Sisipkan Lajur di Kanan</translation>
    </message>
    <message>
        <source>Move Current Row Up</source>
        <translation>Alihkan Baris Semasa ke Atas</translation>
    </message>
    <message>
        <source>Move Current Row Down</source>
        <translation>Alihkan Baris Semasa ke Bawah</translation>
    </message>
    <message>
        <source>Move Current Column Left</source>
        <translation>Alihkan Lajur Semasa ke Kiri</translation>
    </message>
    <message>
        <source>Move Current Column to the Right</source>
        <translation>Alihkan Lajur Semasa ke Kanan</translation>
    </message>
    <message>
        <source>Align Current Column to the Left</source>
        <translation>Jajarkan Lajur Semasa ke Kiri</translation>
    </message>
    <message>
        <source>Center Align the Current Column</source>
        <translation>Jajarkan Lajur Semasa ke Tengah</translation>
    </message>
    <message>
        <source>Align the Current Column to the Right</source>
        <translation>Jajarkan Lajur Semasa ke Kanan</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>Padam Baris Semasa</translation>
    </message>
    <message>
        <source>Delete Current Column</source>
        <translation>Padam Lajur Semasa</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>Padam Jadual</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Tetapan</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sandaran</translation>
    </message>
    <message>
        <source>Restore Default Zoom</source>
        <translation>Pulihkan Zum Lalai</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zum Keluar</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zum Masuk</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Derma</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Maklum Balas</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Perihal Kami</translation>
    </message>
    <message>
        <source>Download Portable Version</source>
        <translation>Muat Turun Versi Mudah Alih</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Semak Kemas Kini</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>Laman Web Rasmi</translation>
    </message>
    <message>
        <source>Image Hosting Service</source>
        <translation>Perkhidmatan Hos Imej</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tajuk</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <translation>Dibuka Baru-baru Ini</translation>
    </message>
    <message>
        <source>Find &amp; Replace</source>
        <translation>Cari &amp; Ganti</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Tanpa Tajuk</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Cerah</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Gelap</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>Langit Biru</translation>
    </message>
    <message numerus="yes">
        <source>word</source>
        <translation>
            <numerusform>perkataan</numerusform>
        </translation>
    </message>
    <message>
        <source>Source Code Editor</source>
        <translation>Editor Kod Sumber</translation>
    </message>
    <message>
        <source>Visual Editor</source>
        <translation>Editor Visual</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigasi</translation>
    </message>
    <message>
        <source>Enter keywords to search...</source>
        <translation>Masukkan kata kunci untuk mencari...</translation>
    </message>
    <message>
        <source>Hide Left Sidebar</source>
        <translation>Sembunyikan Bar Sisi Kiri</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Tunjukkan Bar Sisi Kiri</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Pilih Folder</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fail</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>Pelayar Fail</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Lalai</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Skema warna</translation>
    </message>
    <message>
        <source>Zoom Ratio %1%</source>
        <translation>Nisbah Zum %1%</translation>
    </message>
    <message>
        <source>Paste operation</source>
        <translation>Operasi tampal</translation>
    </message>
    <message>
        <source>The visual editor did not answer; the source text was kept</source>
        <translation>Editor visual tidak menjawab; teks sumber dikekalkan</translation>
    </message>
    <message>
        <source>Please click here...</source>
        <translation>Sila klik di sini...</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Makluman</translation>
    </message>
    <message>
        <source>The current document has not been saved. Please save the file first before pasting images.</source>
        <translation>Dokumen semasa belum disimpan. Sila simpan fail dahulu sebelum menampal imej.</translation>
    </message>
    <message>
        <source>The current file has not been saved. Do you want to discard changes?</source>
        <translation>Fail semasa belum disimpan. Adakah anda mahu membuang perubahan?</translation>
    </message>
    <message>
        <source>Cannot start a new window.</source>
        <translation>Tetingkap baharu tidak dapat dimulakan.</translation>
    </message>
    <message>
        <source>Open the Markdown file</source>
        <translation>Buka fail Markdown</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Tidak dapat membuka fail %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</source>
        <translation>Fail %1 bukan teks UTF-8. Fail ini telah dibuka sebagai teks ISO 8859-1 (Latin-1); sebelum disimpan, anda akan ditanya sama ada fail boleh ditukar kepada UTF-8.</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the editor, so nothing was saved. Please try again.</source>
        <translation>Teks dokumen tidak dapat dibaca daripada editor, jadi tiada apa-apa yang disimpan. Sila cuba lagi.</translation>
    </message>
    <message>
        <source>Save Markdown File</source>
        <translation>Simpan Fail Markdown</translation>
    </message>
    <message>
        <source>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</source>
        <translation>Fail ini bukan teks UTF-8 semasa dibuka. Menyimpan akan menulisnya sebagai UTF-8, yang mengubah bait aksara bukan ASCII di dalamnya. Simpan sebagai UTF-8?</translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation>Tidak dapat menyimpan fail %1: %2</translation>
    </message>
    <message>
        <source>Saved Successfully</source>
        <translation>Berjaya Disimpan</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Pilih Direktori</translation>
    </message>
    <message>
        <source>![Image ALT](%1)</source>
        <translation>![ALT Imej](%1)</translation>
    </message>
    <message>
        <source>Update Prompt</source>
        <translation>Makluman Kemas Kini</translation>
    </message>
    <message>
        <source>You are currently using the latest version. No update required.</source>
        <translation>Anda sedang menggunakan versi terkini. Tiada kemas kini diperlukan.</translation>
    </message>
    <message>
        <source>Upgrade Prompt</source>
        <translation>Makluman Naik Taraf</translation>
    </message>
    <message>
        <source>A new version has been detected</source>
        <translation>Versi baharu telah dikesan</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>Sandaran gagal: %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Sandaran Berjaya</translation>
    </message>
    <message>
        <source>Backup Deleted</source>
        <translation>Sandaran Dipadam</translation>
    </message>
    <message>
        <source>an untitled document</source>
        <translation>dokumen tanpa tajuk</translation>
    </message>
    <message>
        <source>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</source>
        <translation>Vellora tidak ditutup dengan normal. Pulihkan perubahan yang belum disimpan pada %1, yang disandarkan pada %2?</translation>
    </message>
    <message numerus="yes">
        <source>%n more backup(s) left the same way can be restored from Options &gt; Backup.</source>
        <translation>
            <numerusform>%n sandaran lain yang ditinggalkan dengan cara yang sama boleh dipulihkan daripada Pilihan &gt; Sandaran.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the backup of the document you are editing.</source>
        <translation>Ini ialah sandaran dokumen yang sedang anda edit.</translation>
    </message>
    <message>
        <source>%1 is not a Vellora backup.</source>
        <translation>%1 bukan sandaran Vellora.</translation>
    </message>
    <message>
        <source>This backup belongs to a Vellora window that is still open.</source>
        <translation>Sandaran ini milik tetingkap Vellora yang masih terbuka.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ubah Suai</translation>
    </message>
    <message>
        <source>Export HTML File</source>
        <translation>Eksport Fail HTML</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>Fail HTML (*.html)</translation>
    </message>
    <message>
        <source>Export Word File</source>
        <translation>Eksport Fail Word</translation>
    </message>
    <message>
        <source>Word File (*.doc)</source>
        <translation>Fail Word (*.doc)</translation>
    </message>
    <message>
        <source>Export PDF File</source>
        <translation>Eksport Fail PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>Fail PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print Successful</source>
        <translation>Berjaya Dicetak</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Gagal Dicetak</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the visual editor. Please try again.</source>
        <translation>Teks dokumen tidak dapat dibaca daripada editor visual. Sila cuba lagi.</translation>
    </message>
    <message>
        <source>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</source>
        <translation>Fail %1 tidak kelihatan seperti teks: fail ini mengandungi bait NUL dan tiada tanda susunan bait UTF-16 atau UTF-32. Fail ini tidak dibuka supaya penyimpanan tidak merosakkannya.</translation>
    </message>
    <message>
        <source>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</source>
        <translation>Fail %1 mengandungi aksara NUL (bait sifar) yang tidak dapat dikekalkan oleh editor. Setiap satu dipaparkan sebagai aksara gantian %2 (U+FFFD), dan penyimpanan akan menulis aksara itu di tempatnya.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>Set Up Table</source>
        <translation>Sediakan Jadual</translation>
    </message>
    <message>
        <source>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</source>
        <translation>Versi %1 tersedia.
Salinan Vellora ini telah dipasang pada sistem: kemas kininya dengan pengurus pakej atau pemasang yang anda gunakan. Buka halaman muat turun?</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Eksport ke Excel</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here. Saving replaces those changes with the text in this window. Save anyway?</source>
        <translation>Fail %1 telah diubah oleh program lain sejak dibuka atau disimpan di sini. Menyimpan akan menggantikan perubahan itu dengan teks dalam tetingkap ini. Simpan juga?</translation>
    </message>
    <message>
        <source>The visual editor stopped and was reloaded; your latest changes in it may be missing.</source>
        <translation>Editor visual terhenti dan dimuatkan semula; perubahan terkini anda di dalamnya mungkin hilang.</translation>
    </message>
</context>
<context>
    <name>PdfExportJob</name>
    <message>
        <source>The page could not be printed to PDF.</source>
        <translation>Halaman tidak dapat dicetak ke PDF.</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>Ralat tidak diketahui</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Yes</source>
        <translation>Ya</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Tidak</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The image host list could not be written.</source>
        <translation>Senarai hos imej tidak dapat ditulis.</translation>
    </message>
</context>
<context>
    <name>SetImageWindow</name>
    <message>
        <source>Set Image</source>
        <translation>Tetapkan Imej</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Pilih</translation>
    </message>
    <message>
        <source>Link: (supports local paths or network URLs)</source>
        <translation>Pautan: (menyokong laluan setempat atau URL rangkaian)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Pilih Imej</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</source>
        <translation>Imej (*.jpg *.jpeg *.bmp *.png *.gif);;Semua Fail (*.*)</translation>
    </message>
    <message>
        <source>Invalid Image Path</source>
        <translation>Laluan Imej Tidak Sah</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Set Up Table</source>
        <translation>Sediakan Jadual</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Baris</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Lajur</translation>
    </message>
</context>
<context>
    <name>UniversalImageUploader</name>
    <message>
        <source>Failed to open file.</source>
        <translation>Gagal membuka fail.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Ralat rangkaian: %1</translation>
    </message>
    <message>
        <source>Response is not a valid JSON object.</source>
        <translation>Respons bukan objek JSON yang sah.</translation>
    </message>
    <message>
        <source>Failed to parse image URL from JSON.</source>
        <translation>Gagal menghurai URL imej daripada JSON.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No update site is configured for this copy of Vellora, so it cannot check for updates.</source>
        <translation>Tiada tapak kemas kini dikonfigurasikan untuk salinan Vellora ini, jadi ia tidak dapat menyemak kemas kini.</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site %1 is not an https address.</source>
        <translation>Semakan kemas kini tidak dapat diselesaikan: tapak kemas kini %1 bukan alamat https.</translation>
    </message>
    <message>
        <source>The update check could not be completed: %1</source>
        <translation>Semakan kemas kini tidak dapat diselesaikan: %1</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site sent no version.</source>
        <translation>Semakan kemas kini tidak dapat diselesaikan: tapak kemas kini tidak menghantar versi.</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbookWriter</name>
    <message>
        <source>The workbook could not be created.</source>
        <translation>Buku kerja tidak dapat dicipta.</translation>
    </message>
    <message>
        <source>The workbook was saved already.</source>
        <translation>Buku kerja telah pun disimpan.</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Us</source>
        <translation>Perihal Kami</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>is an easily accessible Markdown editing tool. Users can use it to write documents and it also supports exporting to PDF and other features.</source>
        <translation>ialah alat penyuntingan Markdown yang mudah digunakan. Pengguna boleh menulis dokumen dengannya dan ia juga menyokong eksport ke PDF serta ciri lain.</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>versi %1</translation>
    </message>
</context>
</TS>
