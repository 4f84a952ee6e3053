<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name>BackupFolder</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>δεν είναι δυνατή η δημιουργία του φακέλου %1</translation>
    </message>
    <message>
        <source>cannot restrict the folder %1 to its owner</source>
        <translation>δεν είναι δυνατός ο περιορισμός του φακέλου %1 στον κάτοχό του</translation>
    </message>
</context>
<context>
    <name>BackupManage</name>
    <message>
        <source>Backup Management</source>
        <translation>Διαχείριση αντιγράφων ασφαλείας</translation>
    </message>
    <message>
        <source>Backups older than 30 days that no open window uses are removed when Vellora starts.</source>
        <translation>Τα αντίγραφα ασφαλείας παλαιότερα των 30 ημερών που δεν χρησιμοποιεί κανένα ανοιχτό παράθυρο αφαιρούνται κατά την εκκίνηση του Vellora.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Προεπισκόπηση</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Ώρα δημιουργίας</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Ειδοποίηση</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε αυτό το αντίγραφο ασφαλείας;</translation>
    </message>
</context>
<context>
    <name>BakPreview</name>
    <message>
        <source>Backup Preview</source>
        <translation>Προεπισκόπηση αντιγράφου ασφαλείας</translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Code Block Style</source>
        <translation>Στυλ μπλοκ κώδικα</translation>
    </message>
    <message>
        <source>Please see CodeMirror theme demo</source>
        <translation>Δείτε την επίδειξη θεμάτων του CodeMirror</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Εμφάνιση</translation>
    </message>
    <message>
        <source>Visual Editor Theme</source>
        <translation>Θέμα οπτικού επεξεργαστή</translation>
    </message>
    <message>
        <source>Code Block Theme</source>
        <translation>Θέμα μπλοκ κώδικα</translation>
    </message>
    <message>
        <source>Editor Theme Settings</source>
        <translation>Ρυθμίσεις θέματος επεξεργαστή</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>δεν είναι αντικείμενο JSON</translation>
    </message>
    <message>
        <source>the target file already exists</source>
        <translation>το αρχείο προορισμού υπάρχει ήδη</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>Μπλοκ παράθεσης</translation>
    </message>
    <message>
        <source>Bold Color</source>
        <translation>Χρώμα έντονων</translation>
    </message>
    <message>
        <source>Code Block Color</source>
        <translation>Χρώμα μπλοκ κώδικα</translation>
    </message>
    <message>
        <source>Editor Background</source>
        <translation>Φόντο επεξεργαστή</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>Χρώμα επικεφαλίδων</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>Οριζόντια γραμμή</translation>
    </message>
    <message>
        <source>Image Color</source>
        <translation>Χρώμα εικόνων</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Ενσωματωμένος κώδικας</translation>
    </message>
    <message>
        <source>Italic Color</source>
        <translation>Χρώμα πλάγιων</translation>
    </message>
    <message>
        <source>Keyword Color</source>
        <translation>Χρώμα λέξεων-κλειδιών</translation>
    </message>
    <message>
        <source>Line Number Bg</source>
        <translation>Φόντο αριθμών γραμμών</translation>
    </message>
    <message>
        <source>Line Number Color</source>
        <translation>Χρώμα αριθμών γραμμών</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Χρώμα συνδέσμων</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>Χρώμα λιστών</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Διακριτή διαγραφή</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Χρώμα πινάκων</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Χρώμα κειμένου</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; has changes that are not saved.</source>
        <translation>Το θέμα «%1» έχει αλλαγές που δεν έχουν αποθηκευτεί.</translation>
    </message>
    <message>
        <source>Save them before another theme is shown?</source>
        <translation>Να αποθηκευτούν πριν εμφανιστεί άλλο θέμα;</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του αρχείου.</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Επιλογή χρώματος</translation>
    </message>
    <message>
        <source>The theme file &quot;%1&quot; could not be read:
%2

Replace it with the settings shown here?</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση του αρχείου θέματος «%1»:
%2

Να αντικατασταθεί με τις ρυθμίσεις που εμφανίζονται εδώ;</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Η αποθήκευση απέτυχε!</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Αποθηκεύτηκε!</translation>
    </message>
    <message>
        <source>Copy Theme</source>
        <translation>Αντιγραφή θέματος</translation>
    </message>
    <message>
        <source>New theme name:</source>
        <translation>Όνομα νέου θέματος:</translation>
    </message>
    <message>
        <source>Please enter a plain file name: no folders, no &quot;..&quot;, none of the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>Εισαγάγετε ένα απλό όνομα αρχείου: χωρίς φακέλους, χωρίς &quot;..&quot;, και χωρίς κανέναν από τους χαρακτήρες / \ : * ? &quot; &lt; &gt; |.</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>Το όνομα υπάρχει ήδη!</translation>
    </message>
    <message>
        <source>Copy failed!</source>
        <translation>Η αντιγραφή απέτυχε!</translation>
    </message>
    <message>
        <source>Copied successfully!</source>
        <translation>Η αντιγραφή ολοκληρώθηκε!</translation>
    </message>
    <message>
        <source>Delete this theme?</source>
        <translation>Να διαγραφεί αυτό το θέμα;</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>Η διαγραφή απέτυχε!</translation>
    </message>
    <message>
        <source>Source Editor Theme Settings</source>
        <translation>Ρυθμίσεις θέματος επεξεργαστή πηγαίου κώδικα</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>Τρέχον θέμα:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>Αποθήκευση θέματος</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Οικογένεια γραμματοσειράς</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Μέγεθος γραμματοσειράς</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>Επιλογές εκκίνησης</translation>
    </message>
    <message>
        <source>Automatic Backup</source>
        <translation>Αυτόματη δημιουργία αντιγράφων ασφαλείας</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Εμφάνιση αριστερής πλευρικής στήλης</translation>
    </message>
    <message>
        <source>Image Copy Method</source>
        <translation>Μέθοδος αντιγραφής εικόνων</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Εστίαση</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Συσχέτιση αρχείων</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Προεπιλογή συστήματος</translation>
    </message>
    <message>
        <source>Your system language is not supported, English will be used.</source>
        <translation>Η γλώσσα του συστήματός σας δεν υποστηρίζεται· θα χρησιμοποιηθούν τα Αγγλικά.</translation>
    </message>
    <message>
        <source>Create a blank document</source>
        <translation>Δημιουργία κενού εγγράφου</translation>
    </message>
    <message>
        <source>Open the most recently closed document</source>
        <translation>Άνοιγμα του πιο πρόσφατα κλεισμένου εγγράφου</translation>
    </message>
    <message>
        <source>Keep Image Path</source>
        <translation>Διατήρηση διαδρομής εικόνας</translation>
    </message>
    <message>
        <source>Copy the image to the ./${filename}.assets Folder</source>
        <translation>Αντιγραφή της εικόνας στον φάκελο ./${filename}.assets</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Συμβουλή</translation>
    </message>
    <message>
        <source>Association failed: may require administrator privileges.</source>
        <translation>Η συσχέτιση απέτυχε: ενδέχεται να απαιτούνται δικαιώματα διαχειριστή.</translation>
    </message>
    <message>
        <source>Successfully associated with .md files!</source>
        <translation>Η συσχέτιση με αρχεία .md ολοκληρώθηκε!</translation>
    </message>
    <message>
        <source>Successfully removed .md file association.</source>
        <translation>Η συσχέτιση αρχείων .md καταργήθηκε.</translation>
    </message>
    <message>
        <source>Failed to remove association.</source>
        <translation>Η κατάργηση της συσχέτισης απέτυχε.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ενεργοποίηση</translation>
    </message>
    <message>
        <source>Associate with .md Files</source>
        <translation>Συσχέτιση με αρχεία .md</translation>
    </message>
    <message>
        <source>Reference images relative to the document</source>
        <translation>Αναφορά σε εικόνες σχετικά με το έγγραφο</translation>
    </message>
    <message>
        <source>Theme Modification Tutorial</source>
        <translation>Οδηγός τροποποίησης θέματος</translation>
    </message>
    <message>
        <source>1. Click the &quot;Open Theme Folder&quot; button below to open the theme directory.</source>
        <translation>1. Κάντε κλικ στο κουμπί «Άνοιγμα φακέλου θεμάτων» παρακάτω για να ανοίξετε τον κατάλογο θεμάτων.</translation>
    </message>
    <message>
        <source>2. Find the .css file of your current theme and open it with Notepad.</source>
        <translation>2. Βρείτε το αρχείο .css του τρέχοντος θέματος και ανοίξτε το με το Σημειωματάριο.</translation>
    </message>
    <message>
        <source>3. Find or add this style:</source>
        <translation>3. Βρείτε ή προσθέστε αυτό το στυλ:</translation>
    </message>
    <message>
        <source>16px = font size</source>
        <translation>16px = μέγεθος γραμματοσειράς</translation>
    </message>
    <message>
        <source>Microsoft YaHei = font family</source>
        <translation>Microsoft YaHei = οικογένεια γραμματοσειράς</translation>
    </message>
    <message>
        <source>If you need help, please send us feedback!</source>
        <translation>Αν χρειάζεστε βοήθεια, στείλτε μας τα σχόλιά σας!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>How to customize visual editor theme styles</source>
        <translation>Πώς να προσαρμόσετε τα στυλ του θέματος του οπτικού επεξεργαστή</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>Άνοιγμα φακέλου θεμάτων</translation>
    </message>
</context>
<context>
    <name>ExcelHelper</name>
    <message>
        <source>Export Failed</source>
        <translation>Η εξαγωγή απέτυχε</translation>
    </message>
    <message>
        <source>The HTML content is empty.</source>
        <translation>Το περιεχόμενο HTML είναι κενό.</translation>
    </message>
    <message>
        <source>Failed to parse HTML content.</source>
        <translation>Η ανάλυση του περιεχομένου HTML απέτυχε.</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Αποθήκευση Excel</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Αρχεία Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Cell %1 of row %2 could not be written.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του κελιού %1 της γραμμής %2.</translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation>Επιτυχής εξαγωγή</translation>
    </message>
    <message>
        <source>File saved successfully to:
%1</source>
        <translation>Το αρχείο αποθηκεύτηκε στο:
%1</translation>
    </message>
    <message>
        <source>Could not save the file. Please check permissions.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση του αρχείου. Ελέγξτε τα δικαιώματα.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</source>
        <translation>χρήση: Vellora --export html|doc|pdf ΑΡΧΕΙΟ.md ΕΞΟΔΟΣ [--no-toc]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>δεν είναι δυνατή η ανάγνωση του %1: %2</translation>
    </message>
    <message>
        <source>export to %1 failed: %2</source>
        <translation>η εξαγωγή σε %1 απέτυχε: %2</translation>
    </message>
</context>
<context>
    <name>ExportDocument</name>
    <message>
        <source>The editor page cannot be read.</source>
        <translation>Δεν είναι δυνατή η ανάγνωση της σελίδας του επεξεργαστή.</translation>
    </message>
    <message>
        <source>The editor page did not load.</source>
        <translation>Η σελίδα του επεξεργαστή δεν φορτώθηκε.</translation>
    </message>
    <message>
        <source>The editor page did not start.</source>
        <translation>Η σελίδα του επεξεργαστή δεν ξεκίνησε.</translation>
    </message>
    <message>
        <source>The editor page was closed.</source>
        <translation>Η σελίδα του επεξεργαστή έκλεισε.</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Export Option</source>
        <translation>Επιλογή εξαγωγής</translation>
    </message>
    <message>
        <source>Do you want to generate a fixed table of contents sidebar with heading navigation?</source>
        <translation>Θέλετε να δημιουργηθεί σταθερή πλευρική στήλη πίνακα περιεχομένων με πλοήγηση στις επικεφαλίδες;</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Ειδοποίηση</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Επιτυχής εξαγωγή</translation>
    </message>
    <message>
        <source>Export failed: %1
%2</source>
        <translation>Η εξαγωγή απέτυχε: %1
%2</translation>
    </message>
</context>
<context>
    <name>FeedbackChooser</name>
    <message>
        <source>Feedback</source>
        <translation>Σχόλια</translation>
    </message>
    <message>
        <source>Email Feedback</source>
        <translation>Σχόλια μέσω email</translation>
    </message>
    <message>
        <source>GitHub Feedback</source>
        <translation>Σχόλια μέσω GitHub</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>File Association</source>
        <translation>Συσχέτιση αρχείων</translation>
    </message>
    <message>
        <source>Do you want to set this application as the default program for opening .md files?
If you select No, you can change it in the settings menu later.</source>
        <translation>Θέλετε να ορίσετε αυτή την εφαρμογή ως προεπιλεγμένο πρόγραμμα για το άνοιγμα αρχείων .md;
Αν επιλέξετε Όχι, μπορείτε να το αλλάξετε αργότερα από τις ρυθμίσεις.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</source>
        <translation>Ο ορισμός της προεπιλεγμένης συσχέτισης απέτυχε: ενδέχεται να απαιτούνται δικαιώματα διαχειριστή ή μια πολιτική συστήματος απέκλεισε την ενέργεια.</translation>
    </message>
</context>
<context>
    <name>FindReplacePanel</name>
    <message>
        <source>Find:</source>
        <translation>Εύρεση:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Αντικατάσταση με:</translation>
    </message>
    <message>
        <source>keyword...</source>
        <translation>λέξη-κλειδί...</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Εύρεση προηγούμενου</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Εύρεση επόμενου</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Διάκριση πεζών-κεφαλαίων</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Αντικατάσταση</translation>
    </message>
    <message>
        <source>Replace &amp;&amp; Find</source>
        <translation>Αντικατάσταση &amp;&amp; εύρεση</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Αντικατάσταση όλων</translation>
    </message>
    <message>
        <source>No matching text found!</source>
        <translation>Δεν βρέθηκε κείμενο που να ταιριάζει!</translation>
    </message>
    <message>
        <source>Please enter text to find!</source>
        <translation>Εισαγάγετε κείμενο για εύρεση!</translation>
    </message>
    <message>
        <source>No matching text to replace!</source>
        <translation>Δεν υπάρχει κείμενο που να ταιριάζει για αντικατάσταση!</translation>
    </message>
    <message>
        <source>Replaced %1 occurrences!</source>
        <translation>Έγιναν %1 αντικαταστάσεις!</translation>
    </message>
</context>
<context>
    <name>GetHtmlDialog</name>
    <message>
        <source>HTML Source</source>
        <translation>Πηγαίος κώδικας HTML</translation>
    </message>
    <message>
        <source>Copy All HTML</source>
        <translation>Αντιγραφή όλου του HTML</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Αντιγράφηκε!</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help page</source>
        <translation>Η σελίδα βοήθειας</translation>
    </message>
    <message>
        <source>The donation page</source>
        <translation>Η σελίδα δωρεών</translation>
    </message>
    <message>
        <source>The product page</source>
        <translation>Η σελίδα του προϊόντος</translation>
    </message>
    <message>
        <source>The home page</source>
        <translation>Η αρχική σελίδα</translation>
    </message>
    <message>
        <source>The feedback e-mail address</source>
        <translation>Η διεύθυνση email για σχόλια</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Ειδοποίηση</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>Η επιφάνεια εργασίας δεν μπόρεσε να ανοίξει το %1.</translation>
    </message>
    <message>
        <source>%1 is not configured. Set %2 in %3.</source>
        <translation>Το %1 δεν έχει ρυθμιστεί. Ορίστε το %2 στο %3.</translation>
    </message>
    <message>
        <source>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</source>
        <translation>Το %1 στη ρύθμιση %2 (%3) δεν είναι διεύθυνση που ανοίγει το Vellora: ανοίγει μόνο σελίδες https και διευθύνσεις email.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vellora Help</source>
        <translation>Βοήθεια του Vellora</translation>
    </message>
</context>
<context>
    <name>HtmlExportJob</name>
    <message>
        <source>The visual editor did not hand over the document.</source>
        <translation>Ο οπτικός επεξεργαστής δεν παρέδωσε το έγγραφο.</translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation>Ορισμός υπερσυνδέσμου</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Κείμενο:</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Σύνδεσμος:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Επιβεβαίωση</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>Μη έγκυρο URL</translation>
    </message>
</context>
<context>
    <name>ImageHostEditDialog</name>
    <message>
        <source>Image Host Configuration</source>
        <translation>Ρύθμιση υπηρεσίας φιλοξενίας εικόνων</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>URL μεταφόρτωσης</translation>
    </message>
    <message>
        <source>Request Method</source>
        <translation>Μέθοδος αιτήματος</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Πεδίο αρχείου</translation>
    </message>
    <message>
        <source>JSON URL Path</source>
        <translation>Διαδρομή JSON του URL</translation>
    </message>
    <message>
        <source>Request Headers</source>
        <translation>Κεφαλίδες αιτήματος</translation>
    </message>
    <message>
        <source>Form Parameters</source>
        <translation>Παράμετροι φόρμας</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Κλειδί</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Τιμή</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
</context>
<context>
    <name>ImageHostManagerWidget</name>
    <message>
        <source>Image Host Manager</source>
        <translation>Διαχείριση υπηρεσιών φιλοξενίας εικόνων</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Test Upload</source>
        <translation>Δοκιμαστική μεταφόρτωση</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>URL μεταφόρτωσης</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Πεδίο αρχείου</translation>
    </message>
    <message>
        <source>JSON Path</source>
        <translation>Διαδρομή JSON</translation>
    </message>
    <message>
        <source>Secret Store</source>
        <translation>Χώρος αποθήκευσης μυστικών</translation>
    </message>
    <message>
        <source>The header and form values of the image hosts could not be read from the desktop&apos;s secret store.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση των τιμών κεφαλίδων και φόρμας των υπηρεσιών φιλοξενίας εικόνων από τον χώρο αποθήκευσης μυστικών της επιφάνειας εργασίας.</translation>
    </message>
    <message>
        <source>The header and form values could not be kept in the desktop&apos;s secret store, so they were not saved. They are only kept until this window closes.</source>
        <translation>Δεν ήταν δυνατή η φύλαξη των τιμών κεφαλίδων και φόρμας στον χώρο αποθήκευσης μυστικών της επιφάνειας εργασίας, οπότε δεν αποθηκεύτηκαν. Διατηρούνται μόνο μέχρι να κλείσει αυτό το παράθυρο.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Επιβεβαίωση</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Θέλετε σίγουρα να γίνει διαγραφή;</translation>
    </message>
    <message>
        <source>Please select an image host first.</source>
        <translation>Επιλέξτε πρώτα μια υπηρεσία φιλοξενίας εικόνων.</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>Εικόνες (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Επιτυχής μεταφόρτωση</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Η μεταφόρτωση απέτυχε</translation>
    </message>
</context>
<context>
    <name>IssueForm</name>
    <message>
        <source>Submit GitHub Issue</source>
        <translation>Υποβολή ζητήματος στο GitHub</translation>
    </message>
    <message>
        <source>Please enter feedback title...</source>
        <translation>Εισαγάγετε τίτλο για τα σχόλιά σας...</translation>
    </message>
    <message>
        <source>Please describe your problem or suggestion...</source>
        <translation>Περιγράψτε το πρόβλημα ή την πρότασή σας...</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Υποβολή</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>The issue page</source>
        <translation>Η σελίδα του ζητήματος</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Ειδοποίηση</translation>
    </message>
    <message>
        <source>The description is too long to travel in the page&apos;s address. It has been copied to the clipboard: paste it into the issue page.</source>
        <translation>Η περιγραφή είναι πολύ μεγάλη για να μεταφερθεί στη διεύθυνση της σελίδας. Αντιγράφηκε στο πρόχειρο: επικολλήστε τη στη σελίδα του ζητήματος.</translation>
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
        <translation>Ο τύπος περιέχει ένα &quot;$&quot; χωρίς ανάστροφη κάθετο μπροστά του, κάτι που τερματίζει τον τύπο πρόωρα στο Markdown. Γράψτε \$ για το σύμβολο του δολαρίου.
Να χρησιμοποιηθεί ο τύπος ως έχει;</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation>Αρχείο</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Μορφή</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Πίνακας</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Επιλογές</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Εστίαση</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Γραμμή εργαλείων</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Νέο</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Νέο παράθυρο</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Αποθήκευση ως</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Εκτύπωση</translation>
    </message>
    <message>
        <source>Get HTML</source>
        <translation>Λήψη HTML</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Αναίρεση</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Επανάληψη</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Αποκοπή</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Επικόλληση ως απλό κείμενο</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Επιλογή όλων</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Εύρεση</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Αντικατάσταση</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Έντονα</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Πλάγια</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Διακριτή διαγραφή</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Παράγραφος</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Επικεφαλίδα 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Επικεφαλίδα 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Επικεφαλίδα 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>Επικεφαλίδα 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>Επικεφαλίδα 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>Επικεφαλίδα 6</translation>
    </message>
    <message>
        <source>Paragraph Indent</source>
        <translation>Εσοχή παραγράφου</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Παράθεση</translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation>Αριθμημένη λίστα</translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation>Λίστα με κουκκίδες</translation>
    </message>
    <message>
        <source>Horizontal Rule</source>
        <translation>Οριζόντια γραμμή</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Ενσωματωμένος κώδικας</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Απαλοιφή</translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation>Απαλοιφή μορφοποίησης</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>Εισαγωγή πίνακα</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Μπλοκ κώδικα</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Σύνδεσμος</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Κατάργηση συνδέσμου</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Εικόνα</translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation>Εισαγωγή γραμμής από πάνω</translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation>Εισαγωγή γραμμής από κάτω</translation>
    </message>
    <message>
        <source>Insert Column to the Left</source>
        <translation>Εισαγωγή στήλης αριστερά</translation>
    </message>
    <message>
        <source>Insert Column to the Right</source>
        <translation>Εισαγωγή στήλης δεξιά</translation>
    </message>
    <message>
        <source>Move Current Row Up</source>
        <translation>Μετακίνηση τρέχουσας γραμμής πάνω</translation>
    </message>
    <message>
        <source>Move Current Row Down</source>
        <translation>Μετακίνηση τρέχουσας γραμμής κάτω</translation>
    </message>
    <message>
        <source>Move Current Column Left</source>
        <translation>Μετακίνηση τρέχουσας στήλης αριστερά</translation>
    </message>
    <message>
        <source>Move Current Column to the Right</source>
        <translation>Μετακίνηση τρέχουσας στήλης δεξιά</translation>
    </message>
    <message>
        <source>Align Current Column to the Left</source>
        <translation>Στοίχιση τρέχουσας στήλης αριστερά</translation>
    </message>
    <message>
        <source>Center Align the Current Column</source>
        <translation>Στοίχιση τρέχουσας στήλης στο κέντρο</translation>
    </message>
    <message>
        <source>Align the Current Column to the Right</source>
        <translation>Στοίχιση τρέχουσας στήλης δεξιά</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>Διαγραφή τρέχουσας γραμμής</translation>
    </message>
    <message>
        <source>Delete Current Column</source>
        <translation>Διαγραφή τρέχουσας στήλης</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>Διαγραφή πίνακα</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Αντίγραφο ασφαλείας</translation>
    </message>
    <message>
        <source>Restore Default Zoom</source>
        <translation>Επαναφορά προεπιλεγμένης εστίασης</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Σμίκρυνση</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Μεγέθυνση</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Δωρεά</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Σχόλια</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Σχετικά με εμάς</translation>
    </message>
    <message>
        <source>Download Portable Version</source>
        <translation>Λήψη φορητής έκδοσης</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Έλεγχος για ενημερώσεις</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>Επίσημος ιστότοπος</translation>
    </message>
    <message>
        <source>Image Hosting Service</source>
        <translation>Υπηρεσία φιλοξενίας εικόνων</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Τίτλος</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <translation>Πρόσφατα ανοιγμένα</translation>
    </message>
    <message>
        <source>Find &amp; Replace</source>
        <translation>Εύρεση και αντικατάσταση</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Χωρίς τίτλο</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Θέμα</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Φωτεινό</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Σκοτεινό</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>Γαλάζιος ουρανός</translation>
    </message>
    <message numerus="yes">
        <source>word</source>
        <translation>
            <numerusform>λέξη</numerusform>
            <numerusform>λέξεις</numerusform>
        </translation>
    </message>
    <message>
        <source>Source Code Editor</source>
        <translation>Επεξεργαστής πηγαίου κώδικα</translation>
    </message>
    <message>
        <source>Visual Editor</source>
        <translation>Οπτικός επεξεργαστής</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Πλοήγηση</translation>
    </message>
    <message>
        <source>Enter keywords to search...</source>
        <translation>Εισαγάγετε λέξεις-κλειδιά για αναζήτηση...</translation>
    </message>
    <message>
        <source>Hide Left Sidebar</source>
        <translation>Απόκρυψη αριστερής πλευρικής στήλης</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Εμφάνιση αριστερής πλευρικής στήλης</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Επιλογή φακέλου</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Αρχεία</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>Περιηγητής αρχείων</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Συνδυασμός χρωμάτων</translation>
    </message>
    <message>
        <source>Zoom Ratio %1%</source>
        <translation>Ποσοστό εστίασης %1%</translation>
    </message>
    <message>
        <source>Paste operation</source>
        <translation>Επικόλληση</translation>
    </message>
    <message>
        <source>The visual editor did not answer; the source text was kept</source>
        <translation>Ο οπτικός επεξεργαστής δεν απάντησε· το πηγαίο κείμενο διατηρήθηκε</translation>
    </message>
    <message>
        <source>Please click here...</source>
        <translation>Κάντε κλικ εδώ...</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Ειδοποίηση</translation>
    </message>
    <message>
        <source>The current document has not been saved. Please save the file first before pasting images.</source>
        <translation>Το τρέχον έγγραφο δεν έχει αποθηκευτεί. Αποθηκεύστε πρώτα το αρχείο πριν επικολλήσετε εικόνες.</translation>
    </message>
    <message>
        <source>The current file has not been saved. Do you want to discard changes?</source>
        <translation>Το τρέχον αρχείο δεν έχει αποθηκευτεί. Θέλετε να απορρίψετε τις αλλαγές;</translation>
    </message>
    <message>
        <source>Cannot start a new window.</source>
        <translation>Δεν είναι δυνατό το άνοιγμα νέου παραθύρου.</translation>
    </message>
    <message>
        <source>Open the Markdown file</source>
        <translation>Άνοιγμα του αρχείου Markdown</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του αρχείου %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</source>
        <translation>Το αρχείο %1 δεν είναι κείμενο UTF-8. Άνοιξε ως κείμενο ISO 8859-1 (Latin-1)· πριν αποθηκευτεί, θα ερωτηθείτε αν μπορεί να μετατραπεί σε UTF-8.</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the editor, so nothing was saved. Please try again.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση του κειμένου του εγγράφου από τον επεξεργαστή, οπότε δεν αποθηκεύτηκε τίποτα. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>Save Markdown File</source>
        <translation>Αποθήκευση αρχείου Markdown</translation>
    </message>
    <message>
        <source>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</source>
        <translation>Το αρχείο δεν ήταν κείμενο UTF-8 όταν άνοιξε. Η αποθήκευση το γράφει ως UTF-8, κάτι που αλλάζει τα byte των χαρακτήρων του εκτός ASCII. Να αποθηκευτεί ως UTF-8;</translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation>Δεν είναι δυνατή η αποθήκευση του αρχείου %1: %2</translation>
    </message>
    <message>
        <source>Saved Successfully</source>
        <translation>Επιτυχής αποθήκευση</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Επιλογή καταλόγου</translation>
    </message>
    <message>
        <source>![Image ALT](%1)</source>
        <translation>![Εναλλακτικό κείμενο εικόνας](%1)</translation>
    </message>
    <message>
        <source>Update Prompt</source>
        <translation>Ενημέρωση</translation>
    </message>
    <message>
        <source>You are currently using the latest version. No update required.</source>
        <translation>Χρησιμοποιείτε ήδη την πιο πρόσφατη έκδοση. Δεν απαιτείται ενημέρωση.</translation>
    </message>
    <message>
        <source>Upgrade Prompt</source>
        <translation>Αναβάθμιση</translation>
    </message>
    <message>
        <source>A new version has been detected</source>
        <translation>Εντοπίστηκε νέα έκδοση</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>Η δημιουργία αντιγράφου ασφαλείας απέτυχε: %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Επιτυχής δημιουργία αντιγράφου ασφαλείας</translation>
    </message>
    <message>
        <source>Backup Deleted</source>
        <translation>Το αντίγραφο ασφαλείας διαγράφηκε</translation>
    </message>
    <message>
        <source>an untitled document</source>
        <translation>ένα έγγραφο χωρίς τίτλο</translation>
    </message>
    <message>
        <source>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</source>
        <translation>Το Vellora δεν έκλεισε κανονικά. Να γίνει επαναφορά των μη αποθηκευμένων αλλαγών στο %1, που αποθηκεύτηκαν ως αντίγραφο ασφαλείας στις %2;</translation>
    </message>
    <message numerus="yes">
        <source>%n more backup(s) left the same way can be restored from Options &gt; Backup.</source>
        <translation>
            <numerusform>%n ακόμη αντίγραφο ασφαλείας που έμεινε με τον ίδιο τρόπο μπορεί να επαναφερθεί από Επιλογές &gt; Αντίγραφο ασφαλείας.</numerusform>
            <numerusform>%n ακόμη αντίγραφα ασφαλείας που έμειναν με τον ίδιο τρόπο μπορούν να επαναφερθούν από Επιλογές &gt; Αντίγραφο ασφαλείας.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the backup of the document you are editing.</source>
        <translation>Αυτό είναι το αντίγραφο ασφαλείας του εγγράφου που επεξεργάζεστε.</translation>
    </message>
    <message>
        <source>%1 is not a Vellora backup.</source>
        <translation>Το %1 δεν είναι αντίγραφο ασφαλείας του Vellora.</translation>
    </message>
    <message>
        <source>This backup belongs to a Vellora window that is still open.</source>
        <translation>Αυτό το αντίγραφο ασφαλείας ανήκει σε παράθυρο του Vellora που είναι ακόμη ανοιχτό.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Τροποποίηση</translation>
    </message>
    <message>
        <source>Export HTML File</source>
        <translation>Εξαγωγή αρχείου HTML</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>Αρχείο HTML (*.html)</translation>
    </message>
    <message>
        <source>Export Word File</source>
        <translation>Εξαγωγή αρχείου Word</translation>
    </message>
    <message>
        <source>Word File (*.doc)</source>
        <translation>Αρχείο Word (*.doc)</translation>
    </message>
    <message>
        <source>Export PDF File</source>
        <translation>Εξαγωγή αρχείου PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>Αρχείο PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print Successful</source>
        <translation>Επιτυχής εκτύπωση</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Η εκτύπωση απέτυχε</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the visual editor. Please try again.</source>
        <translation>Δεν ήταν δυνατή η ανάγνωση του κειμένου του εγγράφου από τον οπτικό επεξεργαστή. Δοκιμάστε ξανά.</translation>
    </message>
    <message>
        <source>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</source>
        <translation>Το αρχείο %1 δεν μοιάζει με κείμενο: περιέχει byte NUL και κανένα σημάδι σειράς byte UTF-16 ή UTF-32. Δεν άνοιξε, ώστε η αποθήκευση να μην μπορεί να το καταστρέψει.</translation>
    </message>
    <message>
        <source>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</source>
        <translation>Το αρχείο %1 περιέχει χαρακτήρες NUL (μηδενικά byte), τους οποίους ο επεξεργαστής δεν μπορεί να διατηρήσει. Καθένας εμφανίζεται ως ο χαρακτήρας αντικατάστασης %2 (U+FFFD), και η αποθήκευση γράφει αυτόν τον χαρακτήρα στη θέση του.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Set Up Table</source>
        <translation>Ρύθμιση πίνακα</translation>
    </message>
    <message>
        <source>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</source>
        <translation>Η έκδοση %1 είναι διαθέσιμη.
Αυτό το αντίγραφο του Vellora εγκαταστάθηκε στο σύστημα: ενημερώστε το με τη διαχείριση πακέτων ή το πρόγραμμα εγκατάστασης που χρησιμοποιήσατε. Να ανοίξει η σελίδα λήψης;</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Εξαγωγή σε Excel</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here. Saving replaces those changes with the text in this window. Save anyway?</source>
        <translation>Το αρχείο %1 έχει αλλάξει από άλλο πρόγραμμα από τότε που ανοίχτηκε ή αποθηκεύτηκε εδώ. Η αποθήκευση θα αντικαταστήσει αυτές τις αλλαγές με το κείμενο αυτού του παραθύρου. Αποθήκευση παρ’ όλα αυτά;</translation>
    </message>
    <message>
        <source>The visual editor stopped and was reloaded; your latest changes in it may be missing.</source>
        <translation>Ο οπτικός επεξεργαστής σταμάτησε και φορτώθηκε ξανά· οι πιο πρόσφατες αλλαγές σας σε αυτόν μπορεί να λείπουν.</translation>
    </message>
</context>
<context>
    <name>PdfExportJob</name>
    <message>
        <source>The page could not be printed to PDF.</source>
        <translation>Δεν ήταν δυνατή η εκτύπωση της σελίδας σε PDF.</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>Άγνωστο σφάλμα</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Yes</source>
        <translation>Ναι</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Όχι</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The image host list could not be written.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή της λίστας υπηρεσιών φιλοξενίας εικόνων.</translation>
    </message>
</context>
<context>
    <name>SetImageWindow</name>
    <message>
        <source>Set Image</source>
        <translation>Ορισμός εικόνας</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Επιλογή</translation>
    </message>
    <message>
        <source>Link: (supports local paths or network URLs)</source>
        <translation>Σύνδεσμος: (υποστηρίζει τοπικές διαδρομές ή URL δικτύου)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Επιλογή εικόνας</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</source>
        <translation>Εικόνες (*.jpg *.jpeg *.bmp *.png *.gif);;Όλα τα αρχεία (*.*)</translation>
    </message>
    <message>
        <source>Invalid Image Path</source>
        <translation>Μη έγκυρη διαδρομή εικόνας</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Set Up Table</source>
        <translation>Ρύθμιση πίνακα</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Γραμμές</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Στήλες</translation>
    </message>
</context>
<context>
    <name>UniversalImageUploader</name>
    <message>
        <source>Failed to open file.</source>
        <translation>Το άνοιγμα του αρχείου απέτυχε.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Σφάλμα δικτύου: %1</translation>
    </message>
    <message>
        <source>Response is not a valid JSON object.</source>
        <translation>Η απόκριση δεν είναι έγκυρο αντικείμενο JSON.</translation>
    </message>
    <message>
        <source>Failed to parse image URL from JSON.</source>
        <translation>Η ανάλυση του URL της εικόνας από το JSON απέτυχε.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No update site is configured for this copy of Vellora, so it cannot check for updates.</source>
        <translation>Δεν έχει ρυθμιστεί τοποθεσία ενημερώσεων για αυτό το αντίγραφο του Vellora, οπότε δεν μπορεί να ελέγξει για ενημερώσεις.</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site %1 is not an https address.</source>
        <translation>Ο έλεγχος για ενημερώσεις δεν ολοκληρώθηκε: η τοποθεσία ενημερώσεων %1 δεν είναι διεύθυνση https.</translation>
    </message>
    <message>
        <source>The update check could not be completed: %1</source>
        <translation>Ο έλεγχος για ενημερώσεις δεν ολοκληρώθηκε: %1</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site sent no version.</source>
        <translation>Ο έλεγχος για ενημερώσεις δεν ολοκληρώθηκε: η τοποθεσία ενημερώσεων δεν έστειλε έκδοση.</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbookWriter</name>
    <message>
        <source>The workbook could not be created.</source>
        <translation>Δεν ήταν δυνατή η δημιουργία του βιβλίου εργασίας.</translation>
    </message>
    <message>
        <source>The workbook was saved already.</source>
        <translation>Το βιβλίο εργασίας έχει ήδη αποθηκευτεί.</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Us</source>
        <translation>Σχετικά με εμάς</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>is an easily accessible Markdown editing tool. Users can use it to write documents and it also supports exporting to PDF and other features.</source>
        <translation>είναι ένα εύχρηστο εργαλείο επεξεργασίας Markdown. Οι χρήστες μπορούν να γράφουν έγγραφα με αυτό, και υποστηρίζει επίσης εξαγωγή σε PDF και άλλες λειτουργίες.</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>έκδοση %1</translation>
    </message>
</context>
</TS>
