<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>BackupFolder</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>tidak dapat membuat folder %1</translation>
    </message>
    <message>
        <source>cannot restrict the folder %1 to its owner</source>
        <translation>tidak dapat membatasi folder %1 hanya untuk pemiliknya</translation>
    </message>
</context>
<context>
    <name>BackupManage</name>
    <message>
        <source>Backup Management</source>
        <translation>Pengelolaan Cadangan</translation>
    </message>
    <message>
        <source>Backups older than 30 days that no open window uses are removed when Vellora starts.</source>
        <translation>Cadangan yang lebih lama dari 30 hari dan tidak digunakan oleh jendela yang terbuka akan dihapus saat Vellora dimulai.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pratinjau</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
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
        <translation>Waktu Pembuatan</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Pemberitahuan</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?</source>
        <translation>Apakah Anda yakin ingin menghapus cadangan ini?</translation>
    </message>
</context>
<context>
    <name>BakPreview</name>
    <message>
        <source>Backup Preview</source>
        <translation>Pratinjau Cadangan</translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Code Block Style</source>
        <translation>Gaya Blok Kode</translation>
    </message>
    <message>
        <source>Please see CodeMirror theme demo</source>
        <translation>Silakan lihat demo tema CodeMirror</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Umum</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Tampilan</translation>
    </message>
    <message>
        <source>Visual Editor Theme</source>
        <translation>Tema Penyunting Visual</translation>
    </message>
    <message>
        <source>Code Block Theme</source>
        <translation>Tema Blok Kode</translation>
    </message>
    <message>
        <source>Editor Theme Settings</source>
        <translation>Pengaturan Tema Penyunting</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>bukan objek JSON</translation>
    </message>
    <message>
        <source>the target file already exists</source>
        <translation>berkas tujuan sudah ada</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>Kutipan blok</translation>
    </message>
    <message>
        <source>Bold Color</source>
        <translation>Warna Tebal</translation>
    </message>
    <message>
        <source>Code Block Color</source>
        <translation>Warna Blok Kode</translation>
    </message>
    <message>
        <source>Editor Background</source>
        <translation>Latar Penyunting</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>Warna Judul</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>Garis Horizontal</translation>
    </message>
    <message>
        <source>Image Color</source>
        <translation>Warna Gambar</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Kode Sebaris</translation>
    </message>
    <message>
        <source>Italic Color</source>
        <translation>Warna Miring</translation>
    </message>
    <message>
        <source>Keyword Color</source>
        <translation>Warna Kata Kunci</translation>
    </message>
    <message>
        <source>Line Number Bg</source>
        <translation>Latar Nomor Baris</translation>
    </message>
    <message>
        <source>Line Number Color</source>
        <translation>Warna Nomor Baris</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Warna Tautan</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>Warna Daftar</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Coret</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Warna Tabel</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Warna Teks</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; has changes that are not saved.</source>
        <translation>Tema &quot;%1&quot; memiliki perubahan yang belum disimpan.</translation>
    </message>
    <message>
        <source>Save them before another theme is shown?</source>
        <translation>Simpan perubahan sebelum tema lain ditampilkan?</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Berkas tidak dapat dibaca.</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Pilih Warna</translation>
    </message>
    <message>
        <source>The theme file &quot;%1&quot; could not be read:
%2

Replace it with the settings shown here?</source>
        <translation>Berkas tema &quot;%1&quot; tidak dapat dibaca:
%2

Ganti dengan pengaturan yang ditampilkan di sini?</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Gagal menyimpan!</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Tersimpan!</translation>
    </message>
    <message>
        <source>Copy Theme</source>
        <translation>Salin Tema</translation>
    </message>
    <message>
        <source>New theme name:</source>
        <translation>Nama tema baru:</translation>
    </message>
    <message>
        <source>Please enter a plain file name: no folders, no &quot;..&quot;, none of the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>Masukkan nama berkas biasa: tanpa folder, tanpa &quot;..&quot;, dan tanpa karakter / \ : * ? &quot; &lt; &gt; |.</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>Nama sudah ada!</translation>
    </message>
    <message>
        <source>Copy failed!</source>
        <translation>Gagal menyalin!</translation>
    </message>
    <message>
        <source>Copied successfully!</source>
        <translation>Berhasil disalin!</translation>
    </message>
    <message>
        <source>Delete this theme?</source>
        <translation>Hapus tema ini?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>Gagal menghapus!</translation>
    </message>
    <message>
        <source>Source Editor Theme Settings</source>
        <translation>Pengaturan Tema Penyunting Sumber</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>Tema Saat Ini:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>Simpan Tema</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Jenis Fon</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Ukuran Fon</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>Opsi Saat Memulai</translation>
    </message>
    <message>
        <source>Automatic Backup</source>
        <translation>Pencadangan Otomatis</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Tampilkan Bilah Sisi Kiri</translation>
    </message>
    <message>
        <source>Image Copy Method</source>
        <translation>Cara Menyalin Gambar</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Perbesaran</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Asosiasi Berkas</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Bawaan Sistem</translation>
    </message>
    <message>
        <source>Your system language is not supported, English will be used.</source>
        <translation>Bahasa sistem Anda tidak didukung, bahasa Inggris akan digunakan.</translation>
    </message>
    <message>
        <source>Create a blank document</source>
        <translation>Buat dokumen kosong</translation>
    </message>
    <message>
        <source>Open the most recently closed document</source>
        <translation>Buka dokumen yang terakhir ditutup</translation>
    </message>
    <message>
        <source>Keep Image Path</source>
        <translation>Pertahankan Jalur Gambar</translation>
    </message>
    <message>
        <source>Copy the image to the ./${filename}.assets Folder</source>
        <translation>Salin gambar ke folder ./${filename}.assets</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Association failed: may require administrator privileges.</source>
        <translation>Asosiasi gagal: mungkin memerlukan hak administrator.</translation>
    </message>
    <message>
        <source>Successfully associated with .md files!</source>
        <translation>Berhasil diasosiasikan dengan berkas .md!</translation>
    </message>
    <message>
        <source>Successfully removed .md file association.</source>
        <translation>Asosiasi berkas .md berhasil dihapus.</translation>
    </message>
    <message>
        <source>Failed to remove association.</source>
        <translation>Gagal menghapus asosiasi.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktifkan</translation>
    </message>
    <message>
        <source>Associate with .md Files</source>
        <translation>Asosiasikan dengan Berkas .md</translation>
    </message>
    <message>
        <source>Reference images relative to the document</source>
        <translation>Rujuk gambar secara relatif terhadap dokumen</translation>
    </message>
    <message>
        <source>Theme Modification Tutorial</source>
        <translation>Panduan Mengubah Tema</translation>
    </message>
    <message>
        <source>1. Click the &quot;Open Theme Folder&quot; button below to open the theme directory.</source>
        <translation>1. Klik tombol &quot;Buka Folder Tema&quot; di bawah untuk membuka direktori tema.</translation>
    </message>
    <message>
        <source>2. Find the .css file of your current theme and open it with Notepad.</source>
        <translation>2. Cari berkas .css dari tema Anda saat ini dan buka dengan Notepad.</translation>
    </message>
    <message>
        <source>3. Find or add this style:</source>
        <translation>3. Cari atau tambahkan gaya ini:</translation>
    </message>
    <message>
        <source>16px = font size</source>
        <translation>16px = ukuran fon</translation>
    </message>
    <message>
        <source>Microsoft YaHei = font family</source>
        <translation>Microsoft YaHei = jenis fon</translation>
    </message>
    <message>
        <source>If you need help, please send us feedback!</source>
        <translation>Jika Anda memerlukan bantuan, silakan kirimkan masukan kepada kami!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>How to customize visual editor theme styles</source>
        <translation>Cara menyesuaikan gaya tema penyunting visual</translation>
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
        <translation>Ekspor Gagal</translation>
    </message>
    <message>
        <source>The HTML content is empty.</source>
        <translation>Konten HTML kosong.</translation>
    </message>
    <message>
        <source>Failed to parse HTML content.</source>
        <translation>Gagal mengurai konten HTML.</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Simpan Excel</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Berkas Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Cell %1 of row %2 could not be written.</source>
        <translation>Sel %1 pada baris %2 tidak dapat ditulis.</translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation>Ekspor Berhasil</translation>
    </message>
    <message>
        <source>File saved successfully to:
%1</source>
        <translation>Berkas berhasil disimpan ke:
%1</translation>
    </message>
    <message>
        <source>Could not save the file. Please check permissions.</source>
        <translation>Tidak dapat menyimpan berkas. Silakan periksa izin akses.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</source>
        <translation>penggunaan: Vellora --export html|doc|pdf BERKAS.md KELUARAN [--no-toc]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>tidak dapat membaca %1: %2</translation>
    </message>
    <message>
        <source>export to %1 failed: %2</source>
        <translation>ekspor ke %1 gagal: %2</translation>
    </message>
</context>
<context>
    <name>ExportDocument</name>
    <message>
        <source>The editor page cannot be read.</source>
        <translation>Halaman penyunting tidak dapat dibaca.</translation>
    </message>
    <message>
        <source>The editor page did not load.</source>
        <translation>Halaman penyunting tidak termuat.</translation>
    </message>
    <message>
        <source>The editor page did not start.</source>
        <translation>Halaman penyunting tidak dimulai.</translation>
    </message>
    <message>
        <source>The editor page was closed.</source>
        <translation>Halaman penyunting telah ditutup.</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Export Option</source>
        <translation>Opsi Ekspor</translation>
    </message>
    <message>
        <source>Do you want to generate a fixed table of contents sidebar with heading navigation?</source>
        <translation>Apakah Anda ingin membuat bilah sisi daftar isi tetap dengan navigasi judul?</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Pemberitahuan</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Ekspor Berhasil</translation>
    </message>
    <message>
        <source>Export failed: %1
%2</source>
        <translation>Ekspor gagal: %1
%2</translation>
    </message>
</context>
<context>
    <name>FeedbackChooser</name>
    <message>
        <source>Feedback</source>
        <translation>Masukan</translation>
    </message>
    <message>
        <source>Email Feedback</source>
        <translation>Masukan melalui Email</translation>
    </message>
    <message>
        <source>GitHub Feedback</source>
        <translation>Masukan melalui GitHub</translation>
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
        <translation>Asosiasi Berkas</translation>
    </message>
    <message>
        <source>Do you want to set this application as the default program for opening .md files?
If you select No, you can change it in the settings menu later.</source>
        <translation>Apakah Anda ingin menjadikan aplikasi ini sebagai program bawaan untuk membuka berkas .md?
Jika Anda memilih Tidak, Anda dapat mengubahnya nanti di menu pengaturan.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Peringatan</translation>
    </message>
    <message>
        <source>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</source>
        <translation>Gagal menetapkan asosiasi bawaan: mungkin memerlukan hak administrator atau kebijakan sistem memblokir operasi ini.</translation>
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
        <translation>Cari Berikutnya</translation>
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
        <translation>Teks yang cocok tidak ditemukan!</translation>
    </message>
    <message>
        <source>Please enter text to find!</source>
        <translation>Masukkan teks yang ingin dicari!</translation>
    </message>
    <message>
        <source>No matching text to replace!</source>
        <translation>Tidak ada teks yang cocok untuk diganti!</translation>
    </message>
    <message>
        <source>Replaced %1 occurrences!</source>
        <translation>%1 kemunculan telah diganti!</translation>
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
        <translation>Tersalin!</translation>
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
        <translation>Halaman donasi</translation>
    </message>
    <message>
        <source>The product page</source>
        <translation>Halaman produk</translation>
    </message>
    <message>
        <source>The home page</source>
        <translation>Beranda</translation>
    </message>
    <message>
        <source>The feedback e-mail address</source>
        <translation>Alamat email masukan</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Pemberitahuan</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>Desktop tidak dapat membuka %1.</translation>
    </message>
    <message>
        <source>%1 is not configured. Set %2 in %3.</source>
        <translation>%1 belum dikonfigurasi. Atur %2 di %3.</translation>
    </message>
    <message>
        <source>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</source>
        <translation>%1 pada pengaturan %2 (%3) bukan alamat yang dibuka oleh Vellora: hanya halaman https dan alamat email.</translation>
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
        <translation>Penyunting visual tidak menyerahkan dokumen.</translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation>Atur Tautan</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Teks:</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Tautan:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Konfirmasi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL tidak valid</translation>
    </message>
</context>
<context>
    <name>ImageHostEditDialog</name>
    <message>
        <source>Image Host Configuration</source>
        <translation>Konfigurasi Hosting Gambar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>URL Unggah</translation>
    </message>
    <message>
        <source>Request Method</source>
        <translation>Metode Permintaan</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Kolom Berkas</translation>
    </message>
    <message>
        <source>JSON URL Path</source>
        <translation>Jalur URL JSON</translation>
    </message>
    <message>
        <source>Request Headers</source>
        <translation>Header Permintaan</translation>
    </message>
    <message>
        <source>Form Parameters</source>
        <translation>Parameter Formulir</translation>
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
        <translation>Hapus</translation>
    </message>
</context>
<context>
    <name>ImageHostManagerWidget</name>
    <message>
        <source>Image Host Manager</source>
        <translation>Pengelola Hosting Gambar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sunting</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Test Upload</source>
        <translation>Uji Unggah</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>URL Unggah</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Kolom Berkas</translation>
    </message>
    <message>
        <source>JSON Path</source>
        <translation>Jalur JSON</translation>
    </message>
    <message>
        <source>Secret Store</source>
        <translation>Penyimpanan Rahasia</translation>
    </message>
    <message>
        <source>The header and form values of the image hosts could not be read from the desktop&apos;s secret store.</source>
        <translation>Nilai header dan formulir dari hosting gambar tidak dapat dibaca dari penyimpanan rahasia desktop.</translation>
    </message>
    <message>
        <source>The header and form values could not be kept in the desktop&apos;s secret store, so they were not saved. They are only kept until this window closes.</source>
        <translation>Nilai header dan formulir tidak dapat disimpan di penyimpanan rahasia desktop, sehingga tidak disimpan. Nilai tersebut hanya dipertahankan hingga jendela ini ditutup.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Konfirmasi</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Apakah Anda yakin ingin menghapus?</translation>
    </message>
    <message>
        <source>Please select an image host first.</source>
        <translation>Silakan pilih hosting gambar terlebih dahulu.</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>Gambar (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Unggah Berhasil</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Unggah Gagal</translation>
    </message>
</context>
<context>
    <name>IssueForm</name>
    <message>
        <source>Submit GitHub Issue</source>
        <translation>Kirim Issue GitHub</translation>
    </message>
    <message>
        <source>Please enter feedback title...</source>
        <translation>Masukkan judul masukan...</translation>
    </message>
    <message>
        <source>Please describe your problem or suggestion...</source>
        <translation>Jelaskan masalah atau saran Anda...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Kirim</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>The issue page</source>
        <translation>Halaman issue</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Pemberitahuan</translation>
    </message>
    <message>
        <source>The description is too long to travel in the page&apos;s address. It has been copied to the clipboard: paste it into the issue page.</source>
        <translation>Deskripsi terlalu panjang untuk dikirim melalui alamat halaman. Deskripsi telah disalin ke papan klip: tempelkan ke halaman issue.</translation>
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
        <translation>Rumus berisi &quot;$&quot; tanpa garis miring terbalik di depannya, yang mengakhiri rumus terlalu awal dalam Markdown. Tulis \$ untuk tanda dolar.
Gunakan rumus apa adanya?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation>Berkas</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Ekspor</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sunting</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabel</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opsi</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Perbesaran</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Bantuan</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Bilah alat</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Baru</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Jendela Baru</translation>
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
        <translation>Ambil HTML</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Urungkan</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ulangi</translation>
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
        <translation>Tempel</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Tempel sebagai Teks Biasa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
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
        <translation>Miring</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Coret</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Paragraf</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Judul 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Judul 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Judul 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>Judul 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>Judul 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>Judul 6</translation>
    </message>
    <message>
        <source>Paragraph Indent</source>
        <translation>Inden Paragraf</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Kutipan</translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation>Daftar Bernomor</translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation>Daftar Berpoin</translation>
    </message>
    <message>
        <source>Horizontal Rule</source>
        <translation>Garis Horizontal</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Kode Sebaris</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Hapus Format</translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation>Hapus Pemformatan</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>Sisipkan Tabel</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Blok Kode</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Tautan</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Hapus Tautan</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Gambar</translation>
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
        <translation>Sisipkan Kolom di Kiri</translation>
    </message>
    <message>
        <source>Insert Column to the Right</source>
        <translation>Sisipkan Kolom di Kanan</translation>
    </message>
    <message>
        <source>Move Current Row Up</source>
        <translation>Pindahkan Baris Ini ke Atas</translation>
    </message>
    <message>
        <source>Move Current Row Down</source>
        <translation>Pindahkan Baris Ini ke Bawah</translation>
    </message>
    <message>
        <source>Move Current Column Left</source>
        <translation>Pindahkan Kolom Ini ke Kiri</translation>
    </message>
    <message>
        <source>Move Current Column to the Right</source>
        <translation>Pindahkan Kolom Ini ke Kanan</translation>
    </message>
    <message>
        <source>Align Current Column to the Left</source>
        <translation>Rata Kiri Kolom Ini</translation>
    </message>
    <message>
        <source>Center Align the Current Column</source>
        <translation>Rata Tengah Kolom Ini</translation>
    </message>
    <message>
        <source>Align the Current Column to the Right</source>
        <translation>Rata Kanan Kolom Ini</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>Hapus Baris Ini</translation>
    </message>
    <message>
        <source>Delete Current Column</source>
        <translation>Hapus Kolom Ini</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>Hapus Tabel</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Cadangan</translation>
    </message>
    <message>
        <source>Restore Default Zoom</source>
        <translation>Kembalikan Perbesaran Bawaan</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Perkecil</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Perbesar</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Donasi</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Masukan</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Tentang Kami</translation>
    </message>
    <message>
        <source>Download Portable Version</source>
        <translation>Unduh Versi Portabel</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Periksa Pembaruan</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>Situs Web Resmi</translation>
    </message>
    <message>
        <source>Image Hosting Service</source>
        <translation>Layanan Hosting Gambar</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Judul</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <translation>Baru Dibuka</translation>
    </message>
    <message>
        <source>Find &amp; Replace</source>
        <translation>Cari &amp; Ganti</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Tanpa Judul</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Terang</translation>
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
            <numerusform>kata</numerusform>
        </translation>
    </message>
    <message>
        <source>Source Code Editor</source>
        <translation>Penyunting Kode Sumber</translation>
    </message>
    <message>
        <source>Visual Editor</source>
        <translation>Penyunting Visual</translation>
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
        <translation>Sembunyikan Bilah Sisi Kiri</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Tampilkan Bilah Sisi Kiri</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Pilih Folder</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Berkas</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>Penjelajah Berkas</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Bawaan</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Skema warna</translation>
    </message>
    <message>
        <source>Zoom Ratio %1%</source>
        <translation>Rasio Perbesaran %1%</translation>
    </message>
    <message>
        <source>Paste operation</source>
        <translation>Operasi tempel</translation>
    </message>
    <message>
        <source>The visual editor did not answer; the source text was kept</source>
        <translation>Penyunting visual tidak merespons; teks sumber dipertahankan</translation>
    </message>
    <message>
        <source>Please click here...</source>
        <translation>Silakan klik di sini...</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Pemberitahuan</translation>
    </message>
    <message>
        <source>The current document has not been saved. Please save the file first before pasting images.</source>
        <translation>Dokumen saat ini belum disimpan. Silakan simpan berkas terlebih dahulu sebelum menempelkan gambar.</translation>
    </message>
    <message>
        <source>The current file has not been saved. Do you want to discard changes?</source>
        <translation>Berkas saat ini belum disimpan. Apakah Anda ingin membuang perubahan?</translation>
    </message>
    <message>
        <source>Cannot start a new window.</source>
        <translation>Tidak dapat membuka jendela baru.</translation>
    </message>
    <message>
        <source>Open the Markdown file</source>
        <translation>Buka berkas Markdown</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Tidak dapat membuka berkas %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</source>
        <translation>Berkas %1 bukan teks UTF-8. Berkas ini dibuka sebagai teks ISO 8859-1 (Latin-1); sebelum disimpan, Anda akan ditanya apakah berkas boleh dikonversi ke UTF-8.</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the editor, so nothing was saved. Please try again.</source>
        <translation>Teks dokumen tidak dapat dibaca dari penyunting, sehingga tidak ada yang disimpan. Silakan coba lagi.</translation>
    </message>
    <message>
        <source>Save Markdown File</source>
        <translation>Simpan Berkas Markdown</translation>
    </message>
    <message>
        <source>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</source>
        <translation>Berkas ini bukan teks UTF-8 saat dibuka. Penyimpanan akan menulisnya sebagai UTF-8, yang mengubah byte karakter non-ASCII-nya. Simpan sebagai UTF-8?</translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation>Tidak dapat menyimpan berkas %1: %2</translation>
    </message>
    <message>
        <source>Saved Successfully</source>
        <translation>Berhasil Disimpan</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Pilih Direktori</translation>
    </message>
    <message>
        <source>![Image ALT](%1)</source>
        <translation>![ALT Gambar](%1)</translation>
    </message>
    <message>
        <source>Update Prompt</source>
        <translation>Pemberitahuan Pembaruan</translation>
    </message>
    <message>
        <source>You are currently using the latest version. No update required.</source>
        <translation>Anda sudah menggunakan versi terbaru. Tidak perlu pembaruan.</translation>
    </message>
    <message>
        <source>Upgrade Prompt</source>
        <translation>Pemberitahuan Peningkatan</translation>
    </message>
    <message>
        <source>A new version has been detected</source>
        <translation>Versi baru telah terdeteksi</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>Pencadangan gagal: %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Pencadangan Berhasil</translation>
    </message>
    <message>
        <source>Backup Deleted</source>
        <translation>Cadangan Dihapus</translation>
    </message>
    <message>
        <source>an untitled document</source>
        <translation>dokumen tanpa judul</translation>
    </message>
    <message>
        <source>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</source>
        <translation>Vellora tidak ditutup dengan normal. Pulihkan perubahan yang belum disimpan ke %1, yang dicadangkan pada %2?</translation>
    </message>
    <message numerus="yes">
        <source>%n more backup(s) left the same way can be restored from Options &gt; Backup.</source>
        <translation>
            <numerusform>%n cadangan lain yang tertinggal dengan cara yang sama dapat dipulihkan dari Opsi &gt; Cadangan.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the backup of the document you are editing.</source>
        <translation>Ini adalah cadangan dari dokumen yang sedang Anda sunting.</translation>
    </message>
    <message>
        <source>%1 is not a Vellora backup.</source>
        <translation>%1 bukan cadangan Vellora.</translation>
    </message>
    <message>
        <source>This backup belongs to a Vellora window that is still open.</source>
        <translation>Cadangan ini milik jendela Vellora yang masih terbuka.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ubah</translation>
    </message>
    <message>
        <source>Export HTML File</source>
        <translation>Ekspor Berkas HTML</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>Berkas HTML (*.html)</translation>
    </message>
    <message>
        <source>Export Word File</source>
        <translation>Ekspor Berkas Word</translation>
    </message>
    <message>
        <source>Word File (*.doc)</source>
        <translation>Berkas Word (*.doc)</translation>
    </message>
    <message>
        <source>Export PDF File</source>
        <translation>Ekspor Berkas PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>Berkas PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print Successful</source>
        <translation>Berhasil Dicetak</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Gagal Mencetak</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the visual editor. Please try again.</source>
        <translation>Teks dokumen tidak dapat dibaca dari penyunting visual. Silakan coba lagi.</translation>
    </message>
    <message>
        <source>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</source>
        <translation>Berkas %1 tampaknya bukan teks: berkas ini berisi byte NUL dan tidak memiliki penanda urutan byte UTF-16 atau UTF-32. Berkas tidak dibuka agar penyimpanan tidak merusaknya.</translation>
    </message>
    <message>
        <source>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</source>
        <translation>Berkas %1 berisi karakter NUL (byte nol) yang tidak dapat dipertahankan oleh penyunting. Masing-masing ditampilkan sebagai karakter pengganti %2 (U+FFFD), dan penyimpanan akan menulis karakter tersebut sebagai gantinya.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>Set Up Table</source>
        <translation>Atur Tabel</translation>
    </message>
    <message>
        <source>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</source>
        <translation>Versi %1 tersedia.
Salinan Vellora ini dipasang di sistem: perbarui dengan pengelola paket atau pemasang yang Anda gunakan. Buka halaman unduhan?</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Ekspor ke Excel</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here. Saving replaces those changes with the text in this window. Save anyway?</source>
        <translation>Berkas %1 telah diubah oleh program lain sejak dibuka atau disimpan di sini. Menyimpan akan mengganti perubahan tersebut dengan teks di jendela ini. Tetap simpan?</translation>
    </message>
    <message>
        <source>The visual editor stopped and was reloaded; your latest changes in it may be missing.</source>
        <translation>Penyunting visual berhenti dan dimuat ulang; perubahan terbaru Anda di dalamnya mungkin hilang.</translation>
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
        <translation>Galat tidak dikenal</translation>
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
        <translation>Daftar hosting gambar tidak dapat ditulis.</translation>
    </message>
</context>
<context>
    <name>SetImageWindow</name>
    <message>
        <source>Set Image</source>
        <translation>Atur Gambar</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Pilih</translation>
    </message>
    <message>
        <source>Link: (supports local paths or network URLs)</source>
        <translation>Tautan: (mendukung jalur lokal atau URL jaringan)</translation>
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
        <translation>Pilih Gambar</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</source>
        <translation>Gambar (*.jpg *.jpeg *.bmp *.png *.gif);;Semua Berkas (*.*)</translation>
    </message>
    <message>
        <source>Invalid Image Path</source>
        <translation>Jalur Gambar Tidak Valid</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Set Up Table</source>
        <translation>Atur Tabel</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Baris</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolom</translation>
    </message>
</context>
<context>
    <name>UniversalImageUploader</name>
    <message>
        <source>Failed to open file.</source>
        <translation>Gagal membuka berkas.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Galat jaringan: %1</translation>
    </message>
    <message>
        <source>Response is not a valid JSON object.</source>
        <translation>Respons bukan objek JSON yang valid.</translation>
    </message>
    <message>
        <source>Failed to parse image URL from JSON.</source>
        <translation>Gagal mengurai URL gambar dari JSON.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No update site is configured for this copy of Vellora, so it cannot check for updates.</source>
        <translation>Tidak ada situs pembaruan yang dikonfigurasi untuk salinan Vellora ini, sehingga tidak dapat memeriksa pembaruan.</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site %1 is not an https address.</source>
        <translation>Pemeriksaan pembaruan tidak dapat diselesaikan: situs pembaruan %1 bukan alamat https.</translation>
    </message>
    <message>
        <source>The update check could not be completed: %1</source>
        <translation>Pemeriksaan pembaruan tidak dapat diselesaikan: %1</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site sent no version.</source>
        <translation>Pemeriksaan pembaruan tidak dapat diselesaikan: situs pembaruan tidak mengirimkan versi.</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbookWriter</name>
    <message>
        <source>The workbook could not be created.</source>
        <translation>Buku kerja tidak dapat dibuat.</translation>
    </message>
    <message>
        <source>The workbook was saved already.</source>
        <translation>Buku kerja sudah disimpan.</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Us</source>
        <translation>Tentang Kami</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>is an easily accessible Markdown editing tool. Users can use it to write documents and it also supports exporting to PDF and other features.</source>
        <translation>adalah alat penyuntingan Markdown yang mudah digunakan. Pengguna dapat menulis dokumen dengannya, dan alat ini juga mendukung ekspor ke PDF serta fitur lainnya.</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>versi %1</translation>
    </message>
</context>
</TS>
