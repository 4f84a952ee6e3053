<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>BackupFolder</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>%1 klasörü oluşturulamıyor</translation>
    </message>
    <message>
        <source>cannot restrict the folder %1 to its owner</source>
        <translation>%1 klasörü yalnızca sahibine açık olacak şekilde kısıtlanamıyor</translation>
    </message>
</context>
<context>
    <name>BackupManage</name>
    <message>
        <source>Backup Management</source>
        <translation>Yedek Yönetimi</translation>
    </message>
    <message>
        <source>Backups older than 30 days that no open window uses are removed when Vellora starts.</source>
        <translation>30 günden eski olan ve hiçbir açık pencerenin kullanmadığı yedekler Vellora başlatılırken kaldırılır.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri Yükle</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Oluşturulma Zamanı</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?</source>
        <translation>Bu yedeği silmek istediğinizden emin misiniz?</translation>
    </message>
</context>
<context>
    <name>BakPreview</name>
    <message>
        <source>Backup Preview</source>
        <translation>Yedek Önizlemesi</translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Code Block Style</source>
        <translation>Kod Bloğu Stili</translation>
    </message>
    <message>
        <source>Please see CodeMirror theme demo</source>
        <translation>Lütfen CodeMirror tema tanıtımına bakın</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Visual Editor Theme</source>
        <translation>Görsel Düzenleyici Teması</translation>
    </message>
    <message>
        <source>Code Block Theme</source>
        <translation>Kod Bloğu Teması</translation>
    </message>
    <message>
        <source>Editor Theme Settings</source>
        <translation>Düzenleyici Teması Ayarları</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>bir JSON nesnesi değil</translation>
    </message>
    <message>
        <source>the target file already exists</source>
        <translation>hedef dosya zaten var</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>Alıntı bloğu</translation>
    </message>
    <message>
        <source>Bold Color</source>
        <translation>Kalın Rengi</translation>
    </message>
    <message>
        <source>Code Block Color</source>
        <translation>Kod Bloğu Rengi</translation>
    </message>
    <message>
        <source>Editor Background</source>
        <translation>Düzenleyici Arka Planı</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>Başlık Rengi</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>Yatay Çizgi</translation>
    </message>
    <message>
        <source>Image Color</source>
        <translation>Görüntü Rengi</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Satır İçi Kod</translation>
    </message>
    <message>
        <source>Italic Color</source>
        <translation>İtalik Rengi</translation>
    </message>
    <message>
        <source>Keyword Color</source>
        <translation>Anahtar Sözcük Rengi</translation>
    </message>
    <message>
        <source>Line Number Bg</source>
        <translation>Satır Numarası Arka Planı</translation>
    </message>
    <message>
        <source>Line Number Color</source>
        <translation>Satır Numarası Rengi</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Bağlantı Rengi</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>Liste Rengi</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Üstü Çizili</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Tablo Rengi</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Metin Rengi</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; has changes that are not saved.</source>
        <translation>&quot;%1&quot; temasında kaydedilmemiş değişiklikler var.</translation>
    </message>
    <message>
        <source>Save them before another theme is shown?</source>
        <translation>Başka bir tema gösterilmeden önce kaydedilsin mi?</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Dosya okunamıyor.</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Renk Seç</translation>
    </message>
    <message>
        <source>The theme file &quot;%1&quot; could not be read:
%2

Replace it with the settings shown here?</source>
        <translation>&quot;%1&quot; tema dosyası okunamadı:
%2

Burada gösterilen ayarlarla değiştirilsin mi?</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Kaydetme başarısız!</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Kaydedildi!</translation>
    </message>
    <message>
        <source>Copy Theme</source>
        <translation>Temayı Kopyala</translation>
    </message>
    <message>
        <source>New theme name:</source>
        <translation>Yeni tema adı:</translation>
    </message>
    <message>
        <source>Please enter a plain file name: no folders, no &quot;..&quot;, none of the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>Lütfen yalın bir dosya adı girin: klasör yok, &quot;..&quot; yok, / \ : * ? &quot; &lt; &gt; | karakterlerinden hiçbiri yok.</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>Bu ad zaten var!</translation>
    </message>
    <message>
        <source>Copy failed!</source>
        <translation>Kopyalama başarısız!</translation>
    </message>
    <message>
        <source>Copied successfully!</source>
        <translation>Başarıyla kopyalandı!</translation>
    </message>
    <message>
        <source>Delete this theme?</source>
        <translation>Bu tema silinsin mi?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>Silme başarısız!</translation>
    </message>
    <message>
        <source>Source Editor Theme Settings</source>
        <translation>Kaynak Düzenleyici Teması Ayarları</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>Geçerli Tema:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>Temayı Kaydet</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Yazı Tipi Ailesi</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Yazı Tipi Boyutu</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>Başlangıç Seçenekleri</translation>
    </message>
    <message>
        <source>Automatic Backup</source>
        <translation>Otomatik Yedekleme</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Sol Kenar Çubuğunu Göster</translation>
    </message>
    <message>
        <source>Image Copy Method</source>
        <translation>Görüntü Kopyalama Yöntemi</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Yakınlaştırma</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Dosya İlişkilendirme</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Sistem Varsayılanı</translation>
    </message>
    <message>
        <source>Your system language is not supported, English will be used.</source>
        <translation>Sistem diliniz desteklenmiyor, İngilizce kullanılacak.</translation>
    </message>
    <message>
        <source>Create a blank document</source>
        <translation>Boş bir belge oluştur</translation>
    </message>
    <message>
        <source>Open the most recently closed document</source>
        <translation>En son kapatılan belgeyi aç</translation>
    </message>
    <message>
        <source>Keep Image Path</source>
        <translation>Görüntü Yolunu Koru</translation>
    </message>
    <message>
        <source>Copy the image to the ./${filename}.assets Folder</source>
        <translation>Görüntüyü ./${filename}.assets klasörüne kopyala</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>İpucu</translation>
    </message>
    <message>
        <source>Association failed: may require administrator privileges.</source>
        <translation>İlişkilendirme başarısız: yönetici ayrıcalıkları gerekebilir.</translation>
    </message>
    <message>
        <source>Successfully associated with .md files!</source>
        <translation>.md dosyalarıyla başarıyla ilişkilendirildi!</translation>
    </message>
    <message>
        <source>Successfully removed .md file association.</source>
        <translation>.md dosya ilişkilendirmesi başarıyla kaldırıldı.</translation>
    </message>
    <message>
        <source>Failed to remove association.</source>
        <translation>İlişkilendirme kaldırılamadı.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Etkinleştir</translation>
    </message>
    <message>
        <source>Associate with .md Files</source>
        <translation>.md Dosyalarıyla İlişkilendir</translation>
    </message>
    <message>
        <source>Reference images relative to the document</source>
        <translation>Görüntülere belgeye göre göreli başvur</translation>
    </message>
    <message>
        <source>Theme Modification Tutorial</source>
        <translation>Tema Değiştirme Rehberi</translation>
    </message>
    <message>
        <source>1. Click the &quot;Open Theme Folder&quot; button below to open the theme directory.</source>
        <translation>1. Tema dizinini açmak için aşağıdaki &quot;Tema Klasörünü Aç&quot; düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>2. Find the .css file of your current theme and open it with Notepad.</source>
        <translation>2. Geçerli temanızın .css dosyasını bulun ve Not Defteri ile açın.</translation>
    </message>
    <message>
        <source>3. Find or add this style:</source>
        <translation>3. Şu stili bulun veya ekleyin:</translation>
    </message>
    <message>
        <source>16px = font size</source>
        <translation>16px = yazı tipi boyutu</translation>
    </message>
    <message>
        <source>Microsoft YaHei = font family</source>
        <translation>Microsoft YaHei = yazı tipi ailesi</translation>
    </message>
    <message>
        <source>If you need help, please send us feedback!</source>
        <translation>Yardıma ihtiyacınız olursa lütfen bize geri bildirim gönderin!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>How to customize visual editor theme styles</source>
        <translation>Görsel düzenleyici tema stilleri nasıl özelleştirilir</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>Tema Klasörünü Aç</translation>
    </message>
</context>
<context>
    <name>ExcelHelper</name>
    <message>
        <source>Export Failed</source>
        <translation>Dışa Aktarma Başarısız</translation>
    </message>
    <message>
        <source>The HTML content is empty.</source>
        <translation>HTML içeriği boş.</translation>
    </message>
    <message>
        <source>Failed to parse HTML content.</source>
        <translation>HTML içeriği ayrıştırılamadı.</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Excel Olarak Kaydet</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Excel Dosyaları (*.xlsx)</translation>
    </message>
    <message>
        <source>Cell %1 of row %2 could not be written.</source>
        <translation>%2. satırın %1. hücresi yazılamadı.</translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation>Dışa Aktarma Başarılı</translation>
    </message>
    <message>
        <source>File saved successfully to:
%1</source>
        <translation>Dosya başarıyla şuraya kaydedildi:
%1</translation>
    </message>
    <message>
        <source>Could not save the file. Please check permissions.</source>
        <translation>Dosya kaydedilemedi. Lütfen izinleri denetleyin.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</source>
        <translation>kullanım: Vellora --export html|doc|pdf DOSYA.md ÇIKTI [--no-toc]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 okunamıyor: %2</translation>
    </message>
    <message>
        <source>export to %1 failed: %2</source>
        <translation>%1 dosyasına dışa aktarma başarısız: %2</translation>
    </message>
</context>
<context>
    <name>ExportDocument</name>
    <message>
        <source>The editor page cannot be read.</source>
        <translation>Düzenleyici sayfası okunamıyor.</translation>
    </message>
    <message>
        <source>The editor page did not load.</source>
        <translation>Düzenleyici sayfası yüklenmedi.</translation>
    </message>
    <message>
        <source>The editor page did not start.</source>
        <translation>Düzenleyici sayfası başlamadı.</translation>
    </message>
    <message>
        <source>The editor page was closed.</source>
        <translation>Düzenleyici sayfası kapatıldı.</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Export Option</source>
        <translation>Dışa Aktarma Seçeneği</translation>
    </message>
    <message>
        <source>Do you want to generate a fixed table of contents sidebar with heading navigation?</source>
        <translation>Başlık gezintisi içeren sabit bir içindekiler kenar çubuğu oluşturmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Dışa Aktarma Başarılı</translation>
    </message>
    <message>
        <source>Export failed: %1
%2</source>
        <translation>Dışa aktarma başarısız: %1
%2</translation>
    </message>
</context>
<context>
    <name>FeedbackChooser</name>
    <message>
        <source>Feedback</source>
        <translation>Geri Bildirim</translation>
    </message>
    <message>
        <source>Email Feedback</source>
        <translation>E-posta ile Geri Bildirim</translation>
    </message>
    <message>
        <source>GitHub Feedback</source>
        <translation>GitHub ile Geri Bildirim</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>File Association</source>
        <translation>Dosya İlişkilendirme</translation>
    </message>
    <message>
        <source>Do you want to set this application as the default program for opening .md files?
If you select No, you can change it in the settings menu later.</source>
        <translation>Bu uygulamayı .md dosyalarını açmak için varsayılan program yapmak istiyor musunuz?
Hayır&apos;ı seçerseniz bunu daha sonra ayarlar menüsünden değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</source>
        <translation>Varsayılan ilişkilendirme ayarlanamadı: yönetici ayrıcalıkları gerekebilir veya sistem ilkesi işlemi engelledi.</translation>
    </message>
</context>
<context>
    <name>FindReplacePanel</name>
    <message>
        <source>Find:</source>
        <translation>Bul:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Şununla değiştir:</translation>
    </message>
    <message>
        <source>keyword...</source>
        <translation>anahtar sözcük...</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Öncekini Bul</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Sonrakini Bul</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Büyük/Küçük Harf Duyarlı</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Replace &amp;&amp; Find</source>
        <translation>Değiştir &amp;&amp; Bul</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Tümünü Değiştir</translation>
    </message>
    <message>
        <source>No matching text found!</source>
        <translation>Eşleşen metin bulunamadı!</translation>
    </message>
    <message>
        <source>Please enter text to find!</source>
        <translation>Lütfen aranacak metni girin!</translation>
    </message>
    <message>
        <source>No matching text to replace!</source>
        <translation>Değiştirilecek eşleşen metin yok!</translation>
    </message>
    <message>
        <source>Replaced %1 occurrences!</source>
        <translation>%1 eşleşme değiştirildi!</translation>
    </message>
</context>
<context>
    <name>GetHtmlDialog</name>
    <message>
        <source>HTML Source</source>
        <translation>HTML Kaynağı</translation>
    </message>
    <message>
        <source>Copy All HTML</source>
        <translation>Tüm HTML&apos;yi Kopyala</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Kopyalandı!</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help page</source>
        <translation>Yardım sayfası</translation>
    </message>
    <message>
        <source>The donation page</source>
        <translation>Bağış sayfası</translation>
    </message>
    <message>
        <source>The product page</source>
        <translation>Ürün sayfası</translation>
    </message>
    <message>
        <source>The home page</source>
        <translation>Ana sayfa</translation>
    </message>
    <message>
        <source>The feedback e-mail address</source>
        <translation>Geri bildirim e-posta adresi</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>Masaüstü %1 adresini açamadı.</translation>
    </message>
    <message>
        <source>%1 is not configured. Set %2 in %3.</source>
        <translation>%1 yapılandırılmamış. %3 içinde %2 değerini ayarlayın.</translation>
    </message>
    <message>
        <source>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</source>
        <translation>%2 (%3) ayarındaki %1, Vellora&apos;nın açtığı bir adres değil: yalnızca https sayfaları ve e-posta adresleri açılır.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vellora Help</source>
        <translation>Vellora Yardım</translation>
    </message>
</context>
<context>
    <name>HtmlExportJob</name>
    <message>
        <source>The visual editor did not hand over the document.</source>
        <translation>Görsel düzenleyici belgeyi teslim etmedi.</translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation>Köprü Ayarla</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Metin:</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Bağlantı:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Onayla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Geçersiz URL</translation>
    </message>
</context>
<context>
    <name>ImageHostEditDialog</name>
    <message>
        <source>Image Host Configuration</source>
        <translation>Görüntü Barındırma Yapılandırması</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>Yükleme URL&apos;si</translation>
    </message>
    <message>
        <source>Request Method</source>
        <translation>İstek Yöntemi</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Dosya Alanı</translation>
    </message>
    <message>
        <source>JSON URL Path</source>
        <translation>JSON URL Yolu</translation>
    </message>
    <message>
        <source>Request Headers</source>
        <translation>İstek Üstbilgileri</translation>
    </message>
    <message>
        <source>Form Parameters</source>
        <translation>Form Parametreleri</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Anahtar</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
</context>
<context>
    <name>ImageHostManagerWidget</name>
    <message>
        <source>Image Host Manager</source>
        <translation>Görüntü Barındırma Yöneticisi</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Test Upload</source>
        <translation>Yüklemeyi Sına</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>Yükleme URL&apos;si</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Dosya Alanı</translation>
    </message>
    <message>
        <source>JSON Path</source>
        <translation>JSON Yolu</translation>
    </message>
    <message>
        <source>Secret Store</source>
        <translation>Gizli Bilgi Deposu</translation>
    </message>
    <message>
        <source>The header and form values of the image hosts could not be read from the desktop&apos;s secret store.</source>
        <translation>Görüntü barındırıcılarının üstbilgi ve form değerleri masaüstünün gizli bilgi deposundan okunamadı.</translation>
    </message>
    <message>
        <source>The header and form values could not be kept in the desktop&apos;s secret store, so they were not saved. They are only kept until this window closes.</source>
        <translation>Üstbilgi ve form değerleri masaüstünün gizli bilgi deposunda tutulamadığı için kaydedilmedi. Bu değerler yalnızca bu pencere kapanana kadar tutulur.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Onayla</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Please select an image host first.</source>
        <translation>Lütfen önce bir görüntü barındırıcısı seçin.</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>Görüntüler (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Yükleme Başarılı</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Yükleme Başarısız</translation>
    </message>
</context>
<context>
    <name>IssueForm</name>
    <message>
        <source>Submit GitHub Issue</source>
        <translation>GitHub Sorunu Gönder</translation>
    </message>
    <message>
        <source>Please enter feedback title...</source>
        <translation>Lütfen geri bildirim başlığını girin...</translation>
    </message>
    <message>
        <source>Please describe your problem or suggestion...</source>
        <translation>Lütfen sorununuzu veya önerinizi açıklayın...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>The issue page</source>
        <translation>Sorun sayfası</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>The description is too long to travel in the page&apos;s address. It has been copied to the clipboard: paste it into the issue page.</source>
        <translation>Açıklama, sayfanın adresiyle gönderilemeyecek kadar uzun. Açıklama panoya kopyalandı: sorun sayfasına yapıştırın.</translation>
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
        <translation>Formülde önünde ters eğik çizgi olmayan bir &quot;$&quot; var; bu, Markdown&apos;da formülü erken bitirir. Dolar işareti için \$ yazın.
Formül olduğu gibi kullanılsın mı?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa Aktar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzen</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Biçim</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tablo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Yakınlaştırma</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Araç çubuğu</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Yeni Pencere</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aç</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Farklı Kaydet</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Get HTML</source>
        <translation>HTML&apos;yi Al</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Geri Al</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Düz Metin Olarak Yapıştır</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Bul</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Değiştir</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Kalın</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>İtalik</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Üstü Çizili</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Paragraf</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Başlık 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Başlık 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Başlık 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>Başlık 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>Başlık 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>Başlık 6</translation>
    </message>
    <message>
        <source>Paragraph Indent</source>
        <translation>Paragraf Girintisi</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Alıntı</translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation>Numaralı Liste</translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation>Madde İşaretli Liste</translation>
    </message>
    <message>
        <source>Horizontal Rule</source>
        <translation>Yatay Çizgi</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Satır İçi Kod</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Biçimi Temizle</translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation>Biçimlendirmeyi Temizle</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>Tablo Ekle</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Kod Bloğu</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Bağlantı</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Bağlantıyı Kaldır</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Görüntü</translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation>Üste Satır Ekle</translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation>Alta Satır Ekle</translation>
    </message>
    <message>
        <source>Insert Column to the Left</source>
        <translation>Sola Sütun Ekle</translation>
    </message>
    <message>
        <source>Insert Column to the Right</source>
        <translation>Sağa Sütun Ekle</translation>
    </message>
    <message>
        <source>Move Current Row Up</source>
        <translation>Geçerli Satırı Yukarı Taşı</translation>
    </message>
    <message>
        <source>Move Current Row Down</source>
        <translation>Geçerli Satırı Aşağı Taşı</translation>
    </message>
    <message>
        <source>Move Current Column Left</source>
        <translation>Geçerli Sütunu Sola Taşı</translation>
    </message>
    <message>
        <source>Move Current Column to the Right</source>
        <translation>Geçerli Sütunu Sağa Taşı</translation>
    </message>
    <message>
        <source>Align Current Column to the Left</source>
        <translation>Geçerli Sütunu Sola Hizala</translation>
    </message>
    <message>
        <source>Center Align the Current Column</source>
        <translation>Geçerli Sütunu Ortala</translation>
    </message>
    <message>
        <source>Align the Current Column to the Right</source>
        <translation>Geçerli Sütunu Sağa Hizala</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>Geçerli Satırı Sil</translation>
    </message>
    <message>
        <source>Delete Current Column</source>
        <translation>Geçerli Sütunu Sil</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>Tabloyu Sil</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Yedek</translation>
    </message>
    <message>
        <source>Restore Default Zoom</source>
        <translation>Varsayılan Yakınlaştırmaya Dön</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Uzaklaştır</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Yakınlaştır</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Bağış Yap</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Geri Bildirim</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Hakkımızda</translation>
    </message>
    <message>
        <source>Download Portable Version</source>
        <translation>Taşınabilir Sürümü İndir</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Güncellemeleri Denetle</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>Resmi Web Sitesi</translation>
    </message>
    <message>
        <source>Image Hosting Service</source>
        <translation>Görüntü Barındırma Hizmeti</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Başlık</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <translation>Son Açılanlar</translation>
    </message>
    <message>
        <source>Find &amp; Replace</source>
        <translation>Bul ve Değiştir</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Adsız</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Koyu</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>Mavi Gökyüzü</translation>
    </message>
    <message numerus="yes">
        <source>word</source>
        <translation>
            <numerusform>sözcük</numerusform>
        </translation>
    </message>
    <message>
        <source>Source Code Editor</source>
        <translation>Kaynak Kodu Düzenleyici</translation>
    </message>
    <message>
        <source>Visual Editor</source>
        <translation>Görsel Düzenleyici</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Gezinti</translation>
    </message>
    <message>
        <source>Enter keywords to search...</source>
        <translation>Aramak için anahtar sözcük girin...</translation>
    </message>
    <message>
        <source>Hide Left Sidebar</source>
        <translation>Sol Kenar Çubuğunu Gizle</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Sol Kenar Çubuğunu Göster</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Klasör Seç</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dosyalar</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>Dosya Gezgini</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Renk şeması</translation>
    </message>
    <message>
        <source>Zoom Ratio %1%</source>
        <translation>Yakınlaştırma Oranı %%1</translation>
    </message>
    <message>
        <source>Paste operation</source>
        <translation>Yapıştırma işlemi</translation>
    </message>
    <message>
        <source>The visual editor did not answer; the source text was kept</source>
        <translation>Görsel düzenleyici yanıt vermedi; kaynak metin korundu</translation>
    </message>
    <message>
        <source>Please click here...</source>
        <translation>Lütfen buraya tıklayın...</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>The current document has not been saved. Please save the file first before pasting images.</source>
        <translation>Geçerli belge kaydedilmedi. Görüntü yapıştırmadan önce lütfen dosyayı kaydedin.</translation>
    </message>
    <message>
        <source>The current file has not been saved. Do you want to discard changes?</source>
        <translation>Geçerli dosya kaydedilmedi. Değişiklikler atılsın mı?</translation>
    </message>
    <message>
        <source>Cannot start a new window.</source>
        <translation>Yeni pencere başlatılamıyor.</translation>
    </message>
    <message>
        <source>Open the Markdown file</source>
        <translation>Markdown dosyasını aç</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>%1 dosyası açılamıyor: %2</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</source>
        <translation>%1 dosyası UTF-8 metni değil. ISO 8859-1 (Latin-1) metni olarak açıldı; kaydedilmeden önce UTF-8&apos;e dönüştürülüp dönüştürülemeyeceği size sorulacak.</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the editor, so nothing was saved. Please try again.</source>
        <translation>Belgenin metni düzenleyiciden okunamadığı için hiçbir şey kaydedilmedi. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>Save Markdown File</source>
        <translation>Markdown Dosyasını Kaydet</translation>
    </message>
    <message>
        <source>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</source>
        <translation>Dosya açıldığında UTF-8 metni değildi. Kaydetme onu UTF-8 olarak yazar; bu, ASCII olmayan karakterlerinin baytlarını değiştirir. UTF-8 olarak kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation>%1 dosyası kaydedilemiyor: %2</translation>
    </message>
    <message>
        <source>Saved Successfully</source>
        <translation>Başarıyla Kaydedildi</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Dizin Seç</translation>
    </message>
    <message>
        <source>![Image ALT](%1)</source>
        <translation>![Görüntü ALT](%1)</translation>
    </message>
    <message>
        <source>Update Prompt</source>
        <translation>Güncelleme Bilgisi</translation>
    </message>
    <message>
        <source>You are currently using the latest version. No update required.</source>
        <translation>Şu anda en son sürümü kullanıyorsunuz. Güncelleme gerekmiyor.</translation>
    </message>
    <message>
        <source>Upgrade Prompt</source>
        <translation>Yükseltme Bilgisi</translation>
    </message>
    <message>
        <source>A new version has been detected</source>
        <translation>Yeni bir sürüm algılandı</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>Yedekleme başarısız: %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Yedekleme Başarılı</translation>
    </message>
    <message>
        <source>Backup Deleted</source>
        <translation>Yedek Silindi</translation>
    </message>
    <message>
        <source>an untitled document</source>
        <translation>adsız bir belge</translation>
    </message>
    <message>
        <source>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</source>
        <translation>Vellora normal şekilde kapanmadı. %1 için %2 tarihinde yedeklenen kaydedilmemiş değişiklikler geri yüklensin mi?</translation>
    </message>
    <message numerus="yes">
        <source>%n more backup(s) left the same way can be restored from Options &gt; Backup.</source>
        <translation>
            <numerusform>Aynı şekilde kalan %n yedek daha Seçenekler &gt; Yedek menüsünden geri yüklenebilir.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the backup of the document you are editing.</source>
        <translation>Bu, düzenlemekte olduğunuz belgenin yedeğidir.</translation>
    </message>
    <message>
        <source>%1 is not a Vellora backup.</source>
        <translation>%1 bir Vellora yedeği değil.</translation>
    </message>
    <message>
        <source>This backup belongs to a Vellora window that is still open.</source>
        <translation>Bu yedek, hâlâ açık olan bir Vellora penceresine ait.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Export HTML File</source>
        <translation>HTML Dosyası Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>HTML Dosyası (*.html)</translation>
    </message>
    <message>
        <source>Export Word File</source>
        <translation>Word Dosyası Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>Word File (*.doc)</source>
        <translation>Word Dosyası (*.doc)</translation>
    </message>
    <message>
        <source>Export PDF File</source>
        <translation>PDF Dosyası Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF Dosyası (*.pdf)</translation>
    </message>
    <message>
        <source>Print Successful</source>
        <translation>Yazdırma Başarılı</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Yazdırma Başarısız</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the visual editor. Please try again.</source>
        <translation>Belgenin metni görsel düzenleyiciden okunamadı. Lütfen yeniden deneyin.</translation>
    </message>
    <message>
        <source>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</source>
        <translation>%1 dosyası metin gibi görünmüyor: NUL baytları içeriyor ve UTF-16 ya da UTF-32 bayt sırası işareti yok. Kaydetmenin onu bozmaması için açılmadı.</translation>
    </message>
    <message>
        <source>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</source>
        <translation>%1 dosyası, düzenleyicinin koruyamadığı NUL karakterleri (sıfır baytları) içeriyor. Her biri %2 (U+FFFD) yerine koyma karakteri olarak gösterilir ve kaydetme, onların yerine bu karakteri yazar.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Set Up Table</source>
        <translation>Tabloyu Ayarla</translation>
    </message>
    <message>
        <source>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</source>
        <translation>%1 sürümü kullanılabilir.
Bu Vellora kopyası sisteme kuruldu: kullandığınız paket yöneticisi veya yükleyiciyle güncelleyin. İndirme sayfası açılsın mı?</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Excel&apos;e Aktar</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here. Saving replaces those changes with the text in this window. Save anyway?</source>
        <translation>%1 dosyası burada açıldığından veya kaydedildiğinden beri başka bir program tarafından değiştirildi. Kaydetmek bu değişikliklerin yerine bu penceredeki metni koyar. Yine de kaydedilsin mi?</translation>
    </message>
    <message>
        <source>The visual editor stopped and was reloaded; your latest changes in it may be missing.</source>
        <translation>Görsel düzenleyici durdu ve yeniden yüklendi; içindeki son değişiklikleriniz eksik olabilir.</translation>
    </message>
</context>
<context>
    <name>PdfExportJob</name>
    <message>
        <source>The page could not be printed to PDF.</source>
        <translation>Sayfa PDF olarak yazdırılamadı.</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>Bilinmeyen hata</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>The image host list could not be written.</source>
        <translation>Görüntü barındırıcı listesi yazılamadı.</translation>
    </message>
</context>
<context>
    <name>SetImageWindow</name>
    <message>
        <source>Set Image</source>
        <translation>Görüntü Ayarla</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Link: (supports local paths or network URLs)</source>
        <translation>Bağlantı: (yerel yolları veya ağ URL&apos;lerini destekler)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Görüntü Seç</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</source>
        <translation>Görüntüler (*.jpg *.jpeg *.bmp *.png *.gif);;Tüm Dosyalar (*.*)</translation>
    </message>
    <message>
        <source>Invalid Image Path</source>
        <translation>Geçersiz Görüntü Yolu</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Set Up Table</source>
        <translation>Tabloyu Ayarla</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Satırlar</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Sütunlar</translation>
    </message>
</context>
<context>
    <name>UniversalImageUploader</name>
    <message>
        <source>Failed to open file.</source>
        <translation>Dosya açılamadı.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Ağ hatası: %1</translation>
    </message>
    <message>
        <source>Response is not a valid JSON object.</source>
        <translation>Yanıt geçerli bir JSON nesnesi değil.</translation>
    </message>
    <message>
        <source>Failed to parse image URL from JSON.</source>
        <translation>Görüntü URL&apos;si JSON&apos;dan ayrıştırılamadı.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No update site is configured for this copy of Vellora, so it cannot check for updates.</source>
        <translation>Bu Vellora kopyası için güncelleme sitesi yapılandırılmadığından güncellemeler denetlenemiyor.</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site %1 is not an https address.</source>
        <translation>Güncelleme denetimi tamamlanamadı: %1 güncelleme sitesi bir https adresi değil.</translation>
    </message>
    <message>
        <source>The update check could not be completed: %1</source>
        <translation>Güncelleme denetimi tamamlanamadı: %1</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site sent no version.</source>
        <translation>Güncelleme denetimi tamamlanamadı: güncelleme sitesi sürüm göndermedi.</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbookWriter</name>
    <message>
        <source>The workbook could not be created.</source>
        <translation>Çalışma kitabı oluşturulamadı.</translation>
    </message>
    <message>
        <source>The workbook was saved already.</source>
        <translation>Çalışma kitabı zaten kaydedildi.</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Us</source>
        <translation>Hakkımızda</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>is an easily accessible Markdown editing tool. Users can use it to write documents and it also supports exporting to PDF and other features.</source>
        <translation>kolay erişilebilir bir Markdown düzenleme aracıdır. Kullanıcılar onunla belge yazabilir; ayrıca PDF&apos;ye dışa aktarma gibi başka özellikleri de destekler.</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>sürüm %1</translation>
    </message>
</context>
</TS>
