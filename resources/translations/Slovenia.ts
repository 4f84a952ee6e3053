<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl" sourcelanguage="en">
<context>
    <name>BackupFolder</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>mape %1 ni mogoče ustvariti</translation>
    </message>
    <message>
        <source>cannot restrict the folder %1 to its owner</source>
        <translation>dostopa do mape %1 ni mogoče omejiti samo na njenega lastnika</translation>
    </message>
</context>
<context>
    <name>BackupManage</name>
    <message>
        <source>Backup Management</source>
        <translation>Upravljanje varnostnih kopij</translation>
    </message>
    <message>
        <source>Backups older than 30 days that no open window uses are removed when Vellora starts.</source>
        <translation>Varnostne kopije, starejše od 30 dni, ki jih ne uporablja nobeno odprto okno, se ob zagonu programa Vellora odstranijo.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Predogled</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Čas nastanka</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Obvestilo</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?</source>
        <translation>Ali res želite izbrisati to varnostno kopijo?</translation>
    </message>
</context>
<context>
    <name>BakPreview</name>
    <message>
        <source>Backup Preview</source>
        <translation>Predogled varnostne kopije</translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Code Block Style</source>
        <translation>Slog bloka kode</translation>
    </message>
    <message>
        <source>Please see CodeMirror theme demo</source>
        <translation>Oglejte si predstavitev tem CodeMirror</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Splošno</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Videz</translation>
    </message>
    <message>
        <source>Visual Editor Theme</source>
        <translation>Tema vizualnega urejevalnika</translation>
    </message>
    <message>
        <source>Code Block Theme</source>
        <translation>Tema bloka kode</translation>
    </message>
    <message>
        <source>Editor Theme Settings</source>
        <translation>Nastavitve teme urejevalnika</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Nastavitve</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>ni predmet JSON</translation>
    </message>
    <message>
        <source>the target file already exists</source>
        <translation>ciljna datoteka že obstaja</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>Citat</translation>
    </message>
    <message>
        <source>Bold Color</source>
        <translation>Barva krepkega besedila</translation>
    </message>
    <message>
        <source>Code Block Color</source>
        <translation>Barva bloka kode</translation>
    </message>
    <message>
        <source>Editor Background</source>
        <translation>Ozadje urejevalnika</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>Barva naslovov</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>Vodoravna črta</translation>
    </message>
    <message>
        <source>Image Color</source>
        <translation>Barva slik</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Vrstična koda</translation>
    </message>
    <message>
        <source>Italic Color</source>
        <translation>Barva ležečega besedila</translation>
    </message>
    <message>
        <source>Keyword Color</source>
        <translation>Barva ključnih besed</translation>
    </message>
    <message>
        <source>Line Number Bg</source>
        <translation>Ozadje številk vrstic</translation>
    </message>
    <message>
        <source>Line Number Color</source>
        <translation>Barva številk vrstic</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Barva povezav</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>Barva seznamov</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Prečrtano</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Barva tabel</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Barva besedila</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; has changes that are not saved.</source>
        <translation>Tema »%1« ima neshranjene spremembe.</translation>
    </message>
    <message>
        <source>Save them before another theme is shown?</source>
        <translation>Ali jih želite shraniti, preden se prikaže druga tema?</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Datoteke ni mogoče prebrati.</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Izberite barvo</translation>
    </message>
    <message>
        <source>The theme file &quot;%1&quot; could not be read:
%2

Replace it with the settings shown here?</source>
        <translation>Datoteke teme »%1« ni bilo mogoče prebrati:
%2

Ali jo želite nadomestiti z nastavitvami, prikazanimi tukaj?</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Shranjevanje ni uspelo!</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Shranjeno!</translation>
    </message>
    <message>
        <source>Copy Theme</source>
        <translation>Kopiraj temo</translation>
    </message>
    <message>
        <source>New theme name:</source>
        <translation>Ime nove teme:</translation>
    </message>
    <message>
        <source>Please enter a plain file name: no folders, no &quot;..&quot;, none of the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>Vnesite preprosto ime datoteke: brez map, brez »..« in brez znakov / \ : * ? &quot; &lt; &gt; |.</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>Ime že obstaja!</translation>
    </message>
    <message>
        <source>Copy failed!</source>
        <translation>Kopiranje ni uspelo!</translation>
    </message>
    <message>
        <source>Copied successfully!</source>
        <translation>Uspešno kopirano!</translation>
    </message>
    <message>
        <source>Delete this theme?</source>
        <translation>Ali želite izbrisati to temo?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>Brisanje ni uspelo!</translation>
    </message>
    <message>
        <source>Source Editor Theme Settings</source>
        <translation>Nastavitve teme urejevalnika izvorne kode</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>Trenutna tema:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>Shrani temo</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Pisava</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Velikost pisave</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jezik</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>Možnosti zagona</translation>
    </message>
    <message>
        <source>Automatic Backup</source>
        <translation>Samodejne varnostne kopije</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Prikaži levo stransko vrstico</translation>
    </message>
    <message>
        <source>Image Copy Method</source>
        <translation>Način kopiranja slik</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Povečava</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Povezava datotek</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Privzeto v sistemu</translation>
    </message>
    <message>
        <source>Your system language is not supported, English will be used.</source>
        <translation>Jezik vašega sistema ni podprt, uporabljena bo angleščina.</translation>
    </message>
    <message>
        <source>Create a blank document</source>
        <translation>Ustvari prazen dokument</translation>
    </message>
    <message>
        <source>Open the most recently closed document</source>
        <translation>Odpri nazadnje zaprti dokument</translation>
    </message>
    <message>
        <source>Keep Image Path</source>
        <translation>Ohrani pot do slike</translation>
    </message>
    <message>
        <source>Copy the image to the ./${filename}.assets Folder</source>
        <translation>Kopiraj sliko v mapo ./${filename}.assets</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Nasvet</translation>
    </message>
    <message>
        <source>Association failed: may require administrator privileges.</source>
        <translation>Povezovanje ni uspelo: morda so potrebne skrbniške pravice.</translation>
    </message>
    <message>
        <source>Successfully associated with .md files!</source>
        <translation>Datoteke .md so uspešno povezane s programom!</translation>
    </message>
    <message>
        <source>Successfully removed .md file association.</source>
        <translation>Povezava datotek .md je uspešno odstranjena.</translation>
    </message>
    <message>
        <source>Failed to remove association.</source>
        <translation>Povezave ni bilo mogoče odstraniti.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Omogoči</translation>
    </message>
    <message>
        <source>Associate with .md Files</source>
        <translation>Poveži z datotekami .md</translation>
    </message>
    <message>
        <source>Reference images relative to the document</source>
        <translation>Sklicuj se na slike relativno glede na dokument</translation>
    </message>
    <message>
        <source>Theme Modification Tutorial</source>
        <translation>Navodila za spreminjanje teme</translation>
    </message>
    <message>
        <source>1. Click the &quot;Open Theme Folder&quot; button below to open the theme directory.</source>
        <translation>1. Kliknite gumb »Odpri mapo s temami« spodaj, da odprete mapo s temami.</translation>
    </message>
    <message>
        <source>2. Find the .css file of your current theme and open it with Notepad.</source>
        <translation>2. Poiščite datoteko .css trenutne teme in jo odprite v Beležnici.</translation>
    </message>
    <message>
        <source>3. Find or add this style:</source>
        <translation>3. Poiščite ali dodajte ta slog:</translation>
    </message>
    <message>
        <source>16px = font size</source>
        <translation>16px = velikost pisave</translation>
    </message>
    <message>
        <source>Microsoft YaHei = font family</source>
        <translation>Microsoft YaHei = pisava</translation>
    </message>
    <message>
        <source>If you need help, please send us feedback!</source>
        <translation>Če potrebujete pomoč, nam pošljite povratne informacije!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>How to customize visual editor theme styles</source>
        <translation>Kako prilagoditi sloge teme vizualnega urejevalnika</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>Odpri mapo s temami</translation>
    </message>
</context>
<context>
    <name>ExcelHelper</name>
    <message>
        <source>Export Failed</source>
        <translation>Izvoz ni uspel</translation>
    </message>
    <message>
        <source>The HTML content is empty.</source>
        <translation>Vsebina HTML je prazna.</translation>
    </message>
    <message>
        <source>Failed to parse HTML content.</source>
        <translation>Vsebine HTML ni bilo mogoče razčleniti.</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Shrani kot Excel</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Datoteke Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Cell %1 of row %2 could not be written.</source>
        <translation>Celice %1 v vrstici %2 ni bilo mogoče zapisati.</translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation>Izvoz uspel</translation>
    </message>
    <message>
        <source>File saved successfully to:
%1</source>
        <translation>Datoteka je uspešno shranjena v:
%1</translation>
    </message>
    <message>
        <source>Could not save the file. Please check permissions.</source>
        <translation>Datoteke ni bilo mogoče shraniti. Preverite dovoljenja.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</source>
        <translation>uporaba: Vellora --export html|doc|pdf DATOTEKA.md IZHOD [--no-toc]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 ni mogoče prebrati: %2</translation>
    </message>
    <message>
        <source>export to %1 failed: %2</source>
        <translation>izvoz v %1 ni uspel: %2</translation>
    </message>
</context>
<context>
    <name>ExportDocument</name>
    <message>
        <source>The editor page cannot be read.</source>
        <translation>Strani urejevalnika ni mogoče prebrati.</translation>
    </message>
    <message>
        <source>The editor page did not load.</source>
        <translation>Stran urejevalnika se ni naložila.</translation>
    </message>
    <message>
        <source>The editor page did not start.</source>
        <translation>Stran urejevalnika se ni zagnala.</translation>
    </message>
    <message>
        <source>The editor page was closed.</source>
        <translation>Stran urejevalnika je bila zaprta.</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Export Option</source>
        <translation>Možnosti izvoza</translation>
    </message>
    <message>
        <source>Do you want to generate a fixed table of contents sidebar with heading navigation?</source>
        <translation>Ali želite ustvariti pripeto stransko vrstico s kazalom za krmarjenje po naslovih?</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Obvestilo</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Izvoz je uspel</translation>
    </message>
    <message>
        <source>Export failed: %1
%2</source>
        <translation>Izvoz ni uspel: %1
%2</translation>
    </message>
</context>
<context>
    <name>FeedbackChooser</name>
    <message>
        <source>Feedback</source>
        <translation>Povratne informacije</translation>
    </message>
    <message>
        <source>Email Feedback</source>
        <translation>Povratne informacije po e-pošti</translation>
    </message>
    <message>
        <source>GitHub Feedback</source>
        <translation>Povratne informacije na GitHubu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>File Association</source>
        <translation>Povezava datotek</translation>
    </message>
    <message>
        <source>Do you want to set this application as the default program for opening .md files?
If you select No, you can change it in the settings menu later.</source>
        <translation>Ali želite ta program nastaviti kot privzeti program za odpiranje datotek .md?
Če izberete Ne, lahko to pozneje spremenite v meniju nastavitev.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Opozorilo</translation>
    </message>
    <message>
        <source>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</source>
        <translation>Privzete povezave ni bilo mogoče nastaviti: morda so potrebne skrbniške pravice ali pa je dejanje preprečil sistemski pravilnik.</translation>
    </message>
</context>
<context>
    <name>FindReplacePanel</name>
    <message>
        <source>Find:</source>
        <translation>Najdi:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Zamenjaj z:</translation>
    </message>
    <message>
        <source>keyword...</source>
        <translation>ključna beseda ...</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Najdi prejšnje</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Najdi naslednje</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Razlikuj velike in male črke</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zamenjaj</translation>
    </message>
    <message>
        <source>Replace &amp;&amp; Find</source>
        <translation>Zamenjaj in najdi</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Zamenjaj vse</translation>
    </message>
    <message>
        <source>No matching text found!</source>
        <translation>Ujemajočega besedila ni bilo mogoče najti!</translation>
    </message>
    <message>
        <source>Please enter text to find!</source>
        <translation>Vnesite besedilo za iskanje!</translation>
    </message>
    <message>
        <source>No matching text to replace!</source>
        <translation>Ni ujemajočega besedila za zamenjavo!</translation>
    </message>
    <message>
        <source>Replaced %1 occurrences!</source>
        <translation>Število zamenjanih pojavitev: %1!</translation>
    </message>
</context>
<context>
    <name>GetHtmlDialog</name>
    <message>
        <source>HTML Source</source>
        <translation>Izvorna koda HTML</translation>
    </message>
    <message>
        <source>Copy All HTML</source>
        <translation>Kopiraj celoten HTML</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Kopirano!</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help page</source>
        <translation>Stran s pomočjo</translation>
    </message>
    <message>
        <source>The donation page</source>
        <translation>Stran za donacije</translation>
    </message>
    <message>
        <source>The product page</source>
        <translation>Stran izdelka</translation>
    </message>
    <message>
        <source>The home page</source>
        <translation>Domača stran</translation>
    </message>
    <message>
        <source>The feedback e-mail address</source>
        <translation>E-poštni naslov za povratne informacije</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Obvestilo</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>Sistem ni mogel odpreti %1.</translation>
    </message>
    <message>
        <source>%1 is not configured. Set %2 in %3.</source>
        <translation>%1: ni nastavljeno. Nastavite %2 v %3.</translation>
    </message>
    <message>
        <source>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</source>
        <translation>%1 v nastavitvi %2 (%3) ni naslov, ki ga Vellora odpre: odpira le strani https in e-poštne naslove.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vellora Help</source>
        <translation>Pomoč za Vellora</translation>
    </message>
</context>
<context>
    <name>HtmlExportJob</name>
    <message>
        <source>The visual editor did not hand over the document.</source>
        <translation>Vizualni urejevalnik ni predal dokumenta.</translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation>Nastavi hiperpovezavo</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Besedilo:</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Povezava:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potrdi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Neveljaven URL</translation>
    </message>
</context>
<context>
    <name>ImageHostEditDialog</name>
    <message>
        <source>Image Host Configuration</source>
        <translation>Nastavitve gostovanja slik</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>URL za nalaganje</translation>
    </message>
    <message>
        <source>Request Method</source>
        <translation>Metoda zahteve</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Polje datoteke</translation>
    </message>
    <message>
        <source>JSON URL Path</source>
        <translation>Pot do URL-ja v JSON</translation>
    </message>
    <message>
        <source>Request Headers</source>
        <translation>Glave zahteve</translation>
    </message>
    <message>
        <source>Form Parameters</source>
        <translation>Parametri obrazca</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Ključ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Vrednost</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
</context>
<context>
    <name>ImageHostManagerWidget</name>
    <message>
        <source>Image Host Manager</source>
        <translation>Upravljanje gostovanja slik</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Uredi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Test Upload</source>
        <translation>Preizkusno nalaganje</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ime</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>URL za nalaganje</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Polje datoteke</translation>
    </message>
    <message>
        <source>JSON Path</source>
        <translation>Pot v JSON</translation>
    </message>
    <message>
        <source>Secret Store</source>
        <translation>Shramba skrivnosti</translation>
    </message>
    <message>
        <source>The header and form values of the image hosts could not be read from the desktop&apos;s secret store.</source>
        <translation>Vrednosti glav in obrazcev gostovanj slik ni bilo mogoče prebrati iz sistemske shrambe skrivnosti.</translation>
    </message>
    <message>
        <source>The header and form values could not be kept in the desktop&apos;s secret store, so they were not saved. They are only kept until this window closes.</source>
        <translation>Vrednosti glav in obrazcev ni bilo mogoče shraniti v sistemsko shrambo skrivnosti, zato niso bile shranjene. Ohranjene bodo le do zaprtja tega okna.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potrditev</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Ali res želite izbrisati?</translation>
    </message>
    <message>
        <source>Please select an image host first.</source>
        <translation>Najprej izberite gostovanje slik.</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>Slike (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Nalaganje je uspelo</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Nalaganje ni uspelo</translation>
    </message>
</context>
<context>
    <name>IssueForm</name>
    <message>
        <source>Submit GitHub Issue</source>
        <translation>Oddaj zadevo na GitHubu</translation>
    </message>
    <message>
        <source>Please enter feedback title...</source>
        <translation>Vnesite naslov povratne informacije ...</translation>
    </message>
    <message>
        <source>Please describe your problem or suggestion...</source>
        <translation>Opišite svojo težavo ali predlog ...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Pošlji</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>The issue page</source>
        <translation>Stran zadeve</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Obvestilo</translation>
    </message>
    <message>
        <source>The description is too long to travel in the page&apos;s address. It has been copied to the clipboard: paste it into the issue page.</source>
        <translation>Opis je predolg, da bi ga lahko prenesli v naslovu strani. Kopiran je bil v odložišče: prilepite ga na stran zadeve.</translation>
    </message>
</context>
<context>
    <name>LaTeXEditorDialog</name>
    <message>
        <source>LaTeX</source>
        <translation>Formula LaTeX</translation>
    </message>
    <message>
        <source>The formula contains a &quot;$&quot; without a backslash before it, which ends the formula early in Markdown. Write \$ for a dollar sign.
Use the formula as it is?</source>
        <translation>Formula vsebuje »$« brez poševnice nazaj pred njim, kar v Markdownu predčasno konča formulo. Za znak dolarja napišite \$.
Ali želite formulo uporabiti takšno, kot je?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Izvozi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Urejanje</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Oblika</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Povečava</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoč</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Orodna vrstica</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Novo okno</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Odpri</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Shrani</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Shrani kot</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Natisni</translation>
    </message>
    <message>
        <source>Get HTML</source>
        <translation>Pridobi HTML</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Razveljavi</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Uveljavi</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Izreži</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Prilepi</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Prilepi kot navadno besedilo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Izberi vse</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Najdi</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zamenjaj</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Krepko</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Ležeče</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Prečrtano</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Odstavek</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Naslov 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Naslov 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Naslov 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>Naslov 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>Naslov 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>Naslov 6</translation>
    </message>
    <message>
        <source>Paragraph Indent</source>
        <translation>Zamik odstavka</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Citat</translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation>Oštevilčen seznam</translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation>Označen seznam</translation>
    </message>
    <message>
        <source>Horizontal Rule</source>
        <translation>Vodoravna črta</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Vrstična koda</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Počisti obliko</translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation>Počisti oblikovanje</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>Vstavi tabelo</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Blok kode</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Povezava</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Odstrani povezavo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Slika</translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation>Vstavi vrstico zgoraj</translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation>Vstavi vrstico spodaj</translation>
    </message>
    <message>
        <source>Insert Column to the Left</source>
        <translation>Vstavi stolpec levo</translation>
    </message>
    <message>
        <source>Insert Column to the Right</source>
        <translation>Vstavi stolpec desno</translation>
    </message>
    <message>
        <source>Move Current Row Up</source>
        <translation>Premakni vrstico navzgor</translation>
    </message>
    <message>
        <source>Move Current Row Down</source>
        <translation>Premakni vrstico navzdol</translation>
    </message>
    <message>
        <source>Move Current Column Left</source>
        <translation>Premakni stolpec levo</translation>
    </message>
    <message>
        <source>Move Current Column to the Right</source>
        <translation>Premakni stolpec desno</translation>
    </message>
    <message>
        <source>Align Current Column to the Left</source>
        <translation>Poravnaj stolpec levo</translation>
    </message>
    <message>
        <source>Center Align the Current Column</source>
        <translation>Poravnaj stolpec na sredino</translation>
    </message>
    <message>
        <source>Align the Current Column to the Right</source>
        <translation>Poravnaj stolpec desno</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>Izbriši vrstico</translation>
    </message>
    <message>
        <source>Delete Current Column</source>
        <translation>Izbriši stolpec</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>Izbriši tabelo</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Nastavitve</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Varnostna kopija</translation>
    </message>
    <message>
        <source>Restore Default Zoom</source>
        <translation>Ponastavi povečavo</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Pomanjšaj</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Povečaj</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Donacija</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Povratne informacije</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Download Portable Version</source>
        <translation>Prenesi prenosno različico</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Preveri posodobitve</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>Uradna spletna stran</translation>
    </message>
    <message>
        <source>Image Hosting Service</source>
        <translation>Gostovanje slik</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Naslov</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <translation>Nedavno odprto</translation>
    </message>
    <message>
        <source>Find &amp; Replace</source>
        <translation>Najdi in zamenjaj</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Neimenovano</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Svetla</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Temna</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>Modro nebo</translation>
    </message>
    <message numerus="yes">
        <source>word</source>
        <translation>
            <numerusform>beseda</numerusform>
            <numerusform>besedi</numerusform>
            <numerusform>besede</numerusform>
            <numerusform>besed</numerusform>
        </translation>
    </message>
    <message>
        <source>Source Code Editor</source>
        <translation>Urejevalnik izvorne kode</translation>
    </message>
    <message>
        <source>Visual Editor</source>
        <translation>Vizualni urejevalnik</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Krmarjenje</translation>
    </message>
    <message>
        <source>Enter keywords to search...</source>
        <translation>Vnesite ključne besede za iskanje ...</translation>
    </message>
    <message>
        <source>Hide Left Sidebar</source>
        <translation>Skrij levo stransko vrstico</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Prikaži levo stransko vrstico</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Izberite mapo</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Datoteke</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>Brskalnik datotek</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Privzeto</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Barvna shema</translation>
    </message>
    <message>
        <source>Zoom Ratio %1%</source>
        <translation>Povečava %1 %</translation>
    </message>
    <message>
        <source>Paste operation</source>
        <translation>Lepljenje</translation>
    </message>
    <message>
        <source>The visual editor did not answer; the source text was kept</source>
        <translation>Vizualni urejevalnik se ni odzval; izvorno besedilo je ostalo nespremenjeno</translation>
    </message>
    <message>
        <source>Please click here...</source>
        <translation>Kliknite tukaj ...</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Obvestilo</translation>
    </message>
    <message>
        <source>The current document has not been saved. Please save the file first before pasting images.</source>
        <translation>Trenutni dokument ni shranjen. Pred lepljenjem slik datoteko najprej shranite.</translation>
    </message>
    <message>
        <source>The current file has not been saved. Do you want to discard changes?</source>
        <translation>Trenutna datoteka ni shranjena. Ali želite zavreči spremembe?</translation>
    </message>
    <message>
        <source>Cannot start a new window.</source>
        <translation>Novega okna ni mogoče zagnati.</translation>
    </message>
    <message>
        <source>Open the Markdown file</source>
        <translation>Odpri datoteko Markdown</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Datoteke %1 ni mogoče odpreti: %2</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</source>
        <translation>Datoteka %1 ni besedilo UTF-8. Odprta je bila kot besedilo ISO 8859-1 (Latin-1); pred shranjevanjem boste vprašani, ali jo smemo pretvoriti v UTF-8.</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the editor, so nothing was saved. Please try again.</source>
        <translation>Besedila dokumenta ni bilo mogoče prebrati iz urejevalnika, zato ni bilo nič shranjeno. Poskusite znova.</translation>
    </message>
    <message>
        <source>Save Markdown File</source>
        <translation>Shrani datoteko Markdown</translation>
    </message>
    <message>
        <source>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</source>
        <translation>Datoteka ob odpiranju ni bila besedilo UTF-8. Shranjevanje jo zapiše kot UTF-8, kar spremeni bajte njenih znakov zunaj ASCII. Ali jo želite shraniti kot UTF-8?</translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation>Datoteke %1 ni mogoče shraniti: %2</translation>
    </message>
    <message>
        <source>Saved Successfully</source>
        <translation>Uspešno shranjeno</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Izberite imenik</translation>
    </message>
    <message>
        <source>![Image ALT](%1)</source>
        <translation>![Opis slike](%1)</translation>
    </message>
    <message>
        <source>Update Prompt</source>
        <translation>Preverjanje posodobitev</translation>
    </message>
    <message>
        <source>You are currently using the latest version. No update required.</source>
        <translation>Uporabljate najnovejšo različico. Posodobitev ni potrebna.</translation>
    </message>
    <message>
        <source>Upgrade Prompt</source>
        <translation>Na voljo je posodobitev</translation>
    </message>
    <message>
        <source>A new version has been detected</source>
        <translation>Zaznana je nova različica</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>Varnostno kopiranje ni uspelo: %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Varnostna kopija je ustvarjena</translation>
    </message>
    <message>
        <source>Backup Deleted</source>
        <translation>Varnostna kopija je izbrisana</translation>
    </message>
    <message>
        <source>an untitled document</source>
        <translation>neimenovan dokument</translation>
    </message>
    <message>
        <source>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</source>
        <translation>Vellora se ni zaprla pravilno. Ali želite obnoviti neshranjene spremembe v %1 iz varnostne kopije, shranjene v %2?</translation>
    </message>
    <message numerus="yes">
        <source>%n more backup(s) left the same way can be restored from Options &gt; Backup.</source>
        <translation>
            <numerusform>Še %n varnostno kopijo, ki je ostala na enak način, lahko obnovite v meniju Možnosti &gt; Varnostna kopija.</numerusform>
            <numerusform>Še %n varnostni kopiji, ki sta ostali na enak način, lahko obnovite v meniju Možnosti &gt; Varnostna kopija.</numerusform>
            <numerusform>Še %n varnostne kopije, ki so ostale na enak način, lahko obnovite v meniju Možnosti &gt; Varnostna kopija.</numerusform>
            <numerusform>Še %n varnostnih kopij, ki so ostale na enak način, lahko obnovite v meniju Možnosti &gt; Varnostna kopija.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the backup of the document you are editing.</source>
        <translation>To je varnostna kopija dokumenta, ki ga urejate.</translation>
    </message>
    <message>
        <source>%1 is not a Vellora backup.</source>
        <translation>%1 ni varnostna kopija programa Vellora.</translation>
    </message>
    <message>
        <source>This backup belongs to a Vellora window that is still open.</source>
        <translation>Ta varnostna kopija pripada oknu programa Vellora, ki je še odprto.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Spremeni</translation>
    </message>
    <message>
        <source>Export HTML File</source>
        <translation>Izvozi datoteko HTML</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>Datoteka HTML (*.html)</translation>
    </message>
    <message>
        <source>Export Word File</source>
        <translation>Izvozi datoteko Word</translation>
    </message>
    <message>
        <source>Word File (*.doc)</source>
        <translation>Datoteka Word (*.doc)</translation>
    </message>
    <message>
        <source>Export PDF File</source>
        <translation>Izvozi datoteko PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>Datoteka PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print Successful</source>
        <translation>Tiskanje je uspelo</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Tiskanje ni uspelo</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the visual editor. Please try again.</source>
        <translation>Besedila dokumenta ni bilo mogoče prebrati iz vizualnega urejevalnika. Poskusite znova.</translation>
    </message>
    <message>
        <source>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</source>
        <translation>Datoteka %1 ni videti kot besedilo: vsebuje bajte NUL in nima oznake vrstnega reda bajtov UTF-16 ali UTF-32. Ni bila odprta, da je shranjevanje ne bi uničilo.</translation>
    </message>
    <message>
        <source>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</source>
        <translation>Datoteka %1 vsebuje znake NUL (ničelne bajte), ki jih urejevalnik ne more ohraniti. Vsak je prikazan kot nadomestni znak %2 (U+FFFD), ob shranjevanju pa se na njegovo mesto zapiše ta znak.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Set Up Table</source>
        <translation>Nastavi tabelo</translation>
    </message>
    <message>
        <source>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</source>
        <translation>Na voljo je različica %1.
Ta kopija programa Vellora je bila nameščena v sistem: posodobite jo z upraviteljem paketov ali namestitvenim programom, ki ste ga uporabili. Ali želite odpreti stran za prenos?</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Izvozi v Excel</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here. Saving replaces those changes with the text in this window. Save anyway?</source>
        <translation>Datoteko %1 je po odprtju ali shranjevanju tukaj spremenil drug program. S shranjevanjem boste te spremembe nadomestili z besedilom v tem oknu. Vseeno shranim?</translation>
    </message>
    <message>
        <source>The visual editor stopped and was reloaded; your latest changes in it may be missing.</source>
        <translation>Vizualni urejevalnik se je ustavil in bil znova naložen; vaše zadnje spremembe v njem morda manjkajo.</translation>
    </message>
</context>
<context>
    <name>PdfExportJob</name>
    <message>
        <source>The page could not be printed to PDF.</source>
        <translation>Strani ni bilo mogoče natisniti v PDF.</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>Neznana napaka</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>The image host list could not be written.</source>
        <translation>Seznama gostovanj slik ni bilo mogoče zapisati.</translation>
    </message>
</context>
<context>
    <name>SetImageWindow</name>
    <message>
        <source>Set Image</source>
        <translation>Nastavi sliko</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Izberi</translation>
    </message>
    <message>
        <source>Link: (supports local paths or network URLs)</source>
        <translation>Povezava: (podpira krajevne poti ali omrežne URL-je)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Izberite sliko</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</source>
        <translation>Slike (*.jpg *.jpeg *.bmp *.png *.gif);;Vse datoteke (*.*)</translation>
    </message>
    <message>
        <source>Invalid Image Path</source>
        <translation>Neveljavna pot do slike</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Set Up Table</source>
        <translation>Nastavi tabelo</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Vrstice</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Stolpci</translation>
    </message>
</context>
<context>
    <name>UniversalImageUploader</name>
    <message>
        <source>Failed to open file.</source>
        <translation>Datoteke ni bilo mogoče odpreti.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Napaka omrežja: %1</translation>
    </message>
    <message>
        <source>Response is not a valid JSON object.</source>
        <translation>Odgovor ni veljaven predmet JSON.</translation>
    </message>
    <message>
        <source>Failed to parse image URL from JSON.</source>
        <translation>URL-ja slike ni bilo mogoče razbrati iz JSON.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No update site is configured for this copy of Vellora, so it cannot check for updates.</source>
        <translation>Za to kopijo programa Vellora ni nastavljeno spletno mesto za posodobitve, zato ne more preveriti posodobitev.</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site %1 is not an https address.</source>
        <translation>Preverjanja posodobitev ni bilo mogoče dokončati: spletno mesto za posodobitve %1 ni naslov https.</translation>
    </message>
    <message>
        <source>The update check could not be completed: %1</source>
        <translation>Preverjanja posodobitev ni bilo mogoče dokončati: %1</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site sent no version.</source>
        <translation>Preverjanja posodobitev ni bilo mogoče dokončati: spletno mesto za posodobitve ni poslalo različice.</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbookWriter</name>
    <message>
        <source>The workbook could not be created.</source>
        <translation>Delovnega zvezka ni bilo mogoče ustvariti.</translation>
    </message>
    <message>
        <source>The workbook was saved already.</source>
        <translation>Delovni zvezek je že shranjen.</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Us</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>is an easily accessible Markdown editing tool. Users can use it to write documents and it also supports exporting to PDF and other features.</source>
        <translation>je lahko dostopno orodje za urejanje Markdowna. Z njim lahko pišete dokumente, podpira pa tudi izvoz v PDF in druge funkcije.</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>različica %1</translation>
    </message>
</context>
</TS>
