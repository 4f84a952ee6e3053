<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>BackupFolder</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>cannot restrict the folder %1 to its owner</source>
        <translation>impossible de réserver l’accès au dossier %1 à son propriétaire</translation>
    </message>
</context>
<context>
    <name>BackupManage</name>
    <message>
        <source>Backup Management</source>
        <translation>Gestion des sauvegardes</translation>
    </message>
    <message>
        <source>Backups older than 30 days that no open window uses are removed when Vellora starts.</source>
        <translation>Les sauvegardes de plus de 30 jours qu’aucune fenêtre ouverte n’utilise sont supprimées au démarrage de Vellora.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Date de création</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?</source>
        <translation>Voulez-vous vraiment supprimer cette sauvegarde ?</translation>
    </message>
</context>
<context>
    <name>BakPreview</name>
    <message>
        <source>Backup Preview</source>
        <translation>Aperçu de la sauvegarde</translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Code Block Style</source>
        <translation>Style des blocs de code</translation>
    </message>
    <message>
        <source>Please see CodeMirror theme demo</source>
        <translation>Voir la démo des thèmes CodeMirror</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Visual Editor Theme</source>
        <translation>Thème de l’éditeur visuel</translation>
    </message>
    <message>
        <source>Code Block Theme</source>
        <translation>Thème des blocs de code</translation>
    </message>
    <message>
        <source>Editor Theme Settings</source>
        <translation>Réglages du thème de l’éditeur</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>pas un objet JSON</translation>
    </message>
    <message>
        <source>the target file already exists</source>
        <translation>le fichier cible existe déjà</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>Bloc de citation</translation>
    </message>
    <message>
        <source>Bold Color</source>
        <translation>Couleur du gras</translation>
    </message>
    <message>
        <source>Code Block Color</source>
        <translation>Couleur des blocs de code</translation>
    </message>
    <message>
        <source>Editor Background</source>
        <translation>Arrière-plan de l’éditeur</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>Couleur des titres</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>Ligne horizontale</translation>
    </message>
    <message>
        <source>Image Color</source>
        <translation>Couleur des images</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Code en ligne</translation>
    </message>
    <message>
        <source>Italic Color</source>
        <translation>Couleur de l’italique</translation>
    </message>
    <message>
        <source>Keyword Color</source>
        <translation>Couleur des mots-clés</translation>
    </message>
    <message>
        <source>Line Number Bg</source>
        <translation>Fond des numéros de ligne</translation>
    </message>
    <message>
        <source>Line Number Color</source>
        <translation>Couleur des numéros de ligne</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Couleur des liens</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>Couleur des listes</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Barré</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Couleur des tableaux</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; has changes that are not saved.</source>
        <translation>Le thème « %1 » comporte des modifications non enregistrées.</translation>
    </message>
    <message>
        <source>Save them before another theme is shown?</source>
        <translation>Les enregistrer avant d’afficher un autre thème ?</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>Impossible de lire le fichier.</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Choisir une couleur</translation>
    </message>
    <message>
        <source>The theme file &quot;%1&quot; could not be read:
%2

Replace it with the settings shown here?</source>
        <translation>Impossible de lire le fichier de thème « %1 » :
%2

Le remplacer par les réglages affichés ici ?</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>Échec de l’enregistrement !</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>Enregistré !</translation>
    </message>
    <message>
        <source>Copy Theme</source>
        <translation>Copier le thème</translation>
    </message>
    <message>
        <source>New theme name:</source>
        <translation>Nom du nouveau thème :</translation>
    </message>
    <message>
        <source>Please enter a plain file name: no folders, no &quot;..&quot;, none of the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>Saisissez un simple nom de fichier : pas de dossier, pas de « .. », aucun des caractères / \ : * ? &quot; &lt; &gt; |.</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>Ce nom existe déjà !</translation>
    </message>
    <message>
        <source>Copy failed!</source>
        <translation>Échec de la copie !</translation>
    </message>
    <message>
        <source>Copied successfully!</source>
        <translation>Copie réussie !</translation>
    </message>
    <message>
        <source>Delete this theme?</source>
        <translation>Supprimer ce thème ?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>Échec de la suppression !</translation>
    </message>
    <message>
        <source>Source Editor Theme Settings</source>
        <translation>Réglages du thème de l’éditeur de source</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>Thème actuel :</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>Enregistrer le thème</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>Options de démarrage</translation>
    </message>
    <message>
        <source>Automatic Backup</source>
        <translation>Sauvegarde automatique</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Afficher le panneau latéral gauche</translation>
    </message>
    <message>
        <source>Image Copy Method</source>
        <translation>Méthode de copie des images</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Niveau de zoom</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Association de fichiers</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Your system language is not supported, English will be used.</source>
        <translation>La langue de votre système n’est pas prise en charge, l’anglais sera utilisé.</translation>
    </message>
    <message>
        <source>Create a blank document</source>
        <translation>Créer un document vide</translation>
    </message>
    <message>
        <source>Open the most recently closed document</source>
        <translation>Ouvrir le dernier document fermé</translation>
    </message>
    <message>
        <source>Keep Image Path</source>
        <translation>Conserver le chemin de l’image</translation>
    </message>
    <message>
        <source>Copy the image to the ./${filename}.assets Folder</source>
        <translation>Copier l’image dans le dossier ./${filename}.assets</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Astuce</translation>
    </message>
    <message>
        <source>Association failed: may require administrator privileges.</source>
        <translation>Échec de l’association : des droits d’administrateur sont peut-être nécessaires.</translation>
    </message>
    <message>
        <source>Successfully associated with .md files!</source>
        <translation>Association avec les fichiers .md réussie !</translation>
    </message>
    <message>
        <source>Successfully removed .md file association.</source>
        <translation>L’association des fichiers .md a été supprimée.</translation>
    </message>
    <message>
        <source>Failed to remove association.</source>
        <translation>Impossible de supprimer l’association.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Associate with .md Files</source>
        <translation>Associer aux fichiers .md</translation>
    </message>
    <message>
        <source>Reference images relative to the document</source>
        <translation>Référencer les images par rapport au document</translation>
    </message>
    <message>
        <source>Theme Modification Tutorial</source>
        <translation>Tutoriel de modification des thèmes</translation>
    </message>
    <message>
        <source>1. Click the &quot;Open Theme Folder&quot; button below to open the theme directory.</source>
        <translation>1. Cliquez sur le bouton « Ouvrir le dossier des thèmes » ci-dessous pour ouvrir le dossier des thèmes.</translation>
    </message>
    <message>
        <source>2. Find the .css file of your current theme and open it with Notepad.</source>
        <translation>2. Repérez le fichier .css de votre thème actuel et ouvrez-le avec le Bloc-notes.</translation>
    </message>
    <message>
        <source>3. Find or add this style:</source>
        <translation>3. Recherchez ou ajoutez ce style :</translation>
    </message>
    <message>
        <source>16px = font size</source>
        <translation>16px = taille de police</translation>
    </message>
    <message>
        <source>Microsoft YaHei = font family</source>
        <translation>Microsoft YaHei = police</translation>
    </message>
    <message>
        <source>If you need help, please send us feedback!</source>
        <translation>Si vous avez besoin d’aide, envoyez-nous vos commentaires !</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>How to customize visual editor theme styles</source>
        <translation>Comment personnaliser les styles du thème de l’éditeur visuel</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>Ouvrir le dossier des thèmes</translation>
    </message>
</context>
<context>
    <name>ExcelHelper</name>
    <message>
        <source>Export Failed</source>
        <translation>Échec de l’exportation</translation>
    </message>
    <message>
        <source>The HTML content is empty.</source>
        <translation>Le contenu HTML est vide.</translation>
    </message>
    <message>
        <source>Failed to parse HTML content.</source>
        <translation>Impossible d’analyser le contenu HTML.</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Enregistrer au format Excel</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Fichiers Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Cell %1 of row %2 could not be written.</source>
        <translation>Impossible d’écrire la cellule %1 de la ligne %2.</translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation>Exportation réussie</translation>
    </message>
    <message>
        <source>File saved successfully to:
%1</source>
        <translation>Fichier enregistré dans :
%1</translation>
    </message>
    <message>
        <source>Could not save the file. Please check permissions.</source>
        <translation>Impossible d’enregistrer le fichier. Vérifiez les autorisations.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</source>
        <translation>utilisation : Vellora --export html|doc|pdf FICHIER.md SORTIE [--no-toc]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>export to %1 failed: %2</source>
        <translation>échec de l’exportation vers %1 : %2</translation>
    </message>
</context>
<context>
    <name>ExportDocument</name>
    <message>
        <source>The editor page cannot be read.</source>
        <translation>Impossible de lire la page de l’éditeur.</translation>
    </message>
    <message>
        <source>The editor page did not load.</source>
        <translation>La page de l’éditeur ne s’est pas chargée.</translation>
    </message>
    <message>
        <source>The editor page did not start.</source>
        <translation>La page de l’éditeur n’a pas démarré.</translation>
    </message>
    <message>
        <source>The editor page was closed.</source>
        <translation>La page de l’éditeur a été fermée.</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Export Option</source>
        <translation>Option d’exportation</translation>
    </message>
    <message>
        <source>Do you want to generate a fixed table of contents sidebar with heading navigation?</source>
        <translation>Voulez-vous générer une table des matières fixe dans un panneau latéral, avec navigation par titres ?</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Exportation réussie</translation>
    </message>
    <message>
        <source>Export failed: %1
%2</source>
        <translation>Échec de l’exportation : %1
%2</translation>
    </message>
</context>
<context>
    <name>FeedbackChooser</name>
    <message>
        <source>Feedback</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <source>Email Feedback</source>
        <translation>Commentaires par e-mail</translation>
    </message>
    <message>
        <source>GitHub Feedback</source>
        <translation>Commentaires sur GitHub</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>File Association</source>
        <translation>Association de fichiers</translation>
    </message>
    <message>
        <source>Do you want to set this application as the default program for opening .md files?
If you select No, you can change it in the settings menu later.</source>
        <translation>Voulez-vous définir cette application comme programme par défaut pour ouvrir les fichiers .md ?
Si vous choisissez Non, vous pourrez modifier ce choix plus tard dans les paramètres.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</source>
        <translation>Impossible de définir l’association par défaut : des droits d’administrateur sont peut-être nécessaires, ou une stratégie système a bloqué l’opération.</translation>
    </message>
</context>
<context>
    <name>FindReplacePanel</name>
    <message>
        <source>Find:</source>
        <translation>Rechercher :</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Remplacer par :</translation>
    </message>
    <message>
        <source>keyword...</source>
        <translation>mot-clé…</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Replace &amp;&amp; Find</source>
        <translation>Remplacer &amp;&amp; rechercher</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Tout remplacer</translation>
    </message>
    <message>
        <source>No matching text found!</source>
        <translation>Aucun texte correspondant trouvé !</translation>
    </message>
    <message>
        <source>Please enter text to find!</source>
        <translation>Saisissez le texte à rechercher !</translation>
    </message>
    <message>
        <source>No matching text to replace!</source>
        <translation>Aucun texte correspondant à remplacer !</translation>
    </message>
    <message>
        <source>Replaced %1 occurrences!</source>
        <translation>%1 occurrences remplacées !</translation>
    </message>
</context>
<context>
    <name>GetHtmlDialog</name>
    <message>
        <source>HTML Source</source>
        <translation>Source HTML</translation>
    </message>
    <message>
        <source>Copy All HTML</source>
        <translation>Copier tout le HTML</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>Copié !</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help page</source>
        <translation>La page d’aide</translation>
    </message>
    <message>
        <source>The donation page</source>
        <translation>La page de dons</translation>
    </message>
    <message>
        <source>The product page</source>
        <translation>La page du produit</translation>
    </message>
    <message>
        <source>The home page</source>
        <translation>La page d’accueil</translation>
    </message>
    <message>
        <source>The feedback e-mail address</source>
        <translation>L’adresse e-mail de contact</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>Le bureau n’a pas pu ouvrir %1.</translation>
    </message>
    <message>
        <source>%1 is not configured. Set %2 in %3.</source>
        <translation>%1 n’est pas configuré. Définissez %2 dans %3.</translation>
    </message>
    <message>
        <source>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</source>
        <translation>%1 dans le paramètre %2 (%3) n’est pas une adresse que Vellora ouvre : seules les pages https et les adresses e-mail le sont.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vellora Help</source>
        <translation>Aide de Vellora</translation>
    </message>
</context>
<context>
    <name>HtmlExportJob</name>
    <message>
        <source>The visual editor did not hand over the document.</source>
        <translation>L’éditeur visuel n’a pas transmis le document.</translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation>Définir le lien</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texte :</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Lien :</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL non valide</translation>
    </message>
</context>
<context>
    <name>ImageHostEditDialog</name>
    <message>
        <source>Image Host Configuration</source>
        <translation>Configuration de l’hébergeur d’images</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>URL d’envoi</translation>
    </message>
    <message>
        <source>Request Method</source>
        <translation>Méthode de requête</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Champ du fichier</translation>
    </message>
    <message>
        <source>JSON URL Path</source>
        <translation>Chemin JSON de l’URL</translation>
    </message>
    <message>
        <source>Request Headers</source>
        <translation>En-têtes de requête</translation>
    </message>
    <message>
        <source>Form Parameters</source>
        <translation>Paramètres du formulaire</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Clé</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ImageHostManagerWidget</name>
    <message>
        <source>Image Host Manager</source>
        <translation>Gestionnaire d’hébergeurs d’images</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Test Upload</source>
        <translation>Tester l’envoi</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>URL d’envoi</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Champ du fichier</translation>
    </message>
    <message>
        <source>JSON Path</source>
        <translation>Chemin JSON</translation>
    </message>
    <message>
        <source>Secret Store</source>
        <translation>Trousseau de secrets</translation>
    </message>
    <message>
        <source>The header and form values of the image hosts could not be read from the desktop&apos;s secret store.</source>
        <translation>Impossible de lire les valeurs d’en-tête et de formulaire des hébergeurs d’images dans le trousseau du bureau.</translation>
    </message>
    <message>
        <source>The header and form values could not be kept in the desktop&apos;s secret store, so they were not saved. They are only kept until this window closes.</source>
        <translation>Impossible de conserver les valeurs d’en-tête et de formulaire dans le trousseau du bureau : elles n’ont donc pas été enregistrées. Elles ne sont gardées que jusqu’à la fermeture de cette fenêtre.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Voulez-vous vraiment supprimer ?</translation>
    </message>
    <message>
        <source>Please select an image host first.</source>
        <translation>Sélectionnez d’abord un hébergeur d’images.</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>Fichiers image (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Envoi réussi</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Échec de l’envoi</translation>
    </message>
</context>
<context>
    <name>IssueForm</name>
    <message>
        <source>Submit GitHub Issue</source>
        <translation>Signaler un problème sur GitHub</translation>
    </message>
    <message>
        <source>Please enter feedback title...</source>
        <translation>Saisissez le titre de votre commentaire…</translation>
    </message>
    <message>
        <source>Please describe your problem or suggestion...</source>
        <translation>Décrivez votre problème ou votre suggestion…</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The issue page</source>
        <translation>La page des tickets</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>The description is too long to travel in the page&apos;s address. It has been copied to the clipboard: paste it into the issue page.</source>
        <translation>La description est trop longue pour passer dans l’adresse de la page. Elle a été copiée dans le presse-papiers : collez-la dans la page du ticket.</translation>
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
        <translation>La formule contient un « $ » sans barre oblique inverse devant, ce qui termine la formule trop tôt en Markdown. Écrivez \$ pour un signe dollar.
Utiliser la formule telle quelle ?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Agrandissement</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barre d’outils</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Nouvelle fenêtre</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Get HTML</source>
        <translation>Obtenir le HTML</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Coller en texte brut</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Barré</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Paragraphe</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Titre 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Titre 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Titre 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>Titre 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>Titre 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>Titre 6</translation>
    </message>
    <message>
        <source>Paragraph Indent</source>
        <translation>Retrait de paragraphe</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Citation</translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation>Liste numérotée</translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation>Liste à puces</translation>
    </message>
    <message>
        <source>Horizontal Rule</source>
        <translation>Ligne horizontale</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Code en ligne</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation>Effacer la mise en forme</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>Insérer un tableau</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Bloc de code</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Supprimer le lien</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation>Insérer une ligne au-dessus</translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation>Insérer une ligne en dessous</translation>
    </message>
    <message>
        <source>Insert Column to the Left</source>
        <translation>Insérer une colonne à gauche</translation>
    </message>
    <message>
        <source>Insert Column to the Right</source>
        <translation>Insérer une colonne à droite</translation>
    </message>
    <message>
        <source>Move Current Row Up</source>
        <translation>Monter la ligne actuelle</translation>
    </message>
    <message>
        <source>Move Current Row Down</source>
        <translation>Descendre la ligne actuelle</translation>
    </message>
    <message>
        <source>Move Current Column Left</source>
        <translation>Déplacer la colonne actuelle vers la gauche</translation>
    </message>
    <message>
        <source>Move Current Column to the Right</source>
        <translation>Déplacer la colonne actuelle vers la droite</translation>
    </message>
    <message>
        <source>Align Current Column to the Left</source>
        <translation>Aligner la colonne actuelle à gauche</translation>
    </message>
    <message>
        <source>Center Align the Current Column</source>
        <translation>Centrer la colonne actuelle</translation>
    </message>
    <message>
        <source>Align the Current Column to the Right</source>
        <translation>Aligner la colonne actuelle à droite</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>Supprimer la ligne actuelle</translation>
    </message>
    <message>
        <source>Delete Current Column</source>
        <translation>Supprimer la colonne actuelle</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>Supprimer le tableau</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>Restore Default Zoom</source>
        <translation>Rétablir le zoom par défaut</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Faire un don</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Envoyer des commentaires</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Download Portable Version</source>
        <translation>Télécharger la version portable</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>Site officiel</translation>
    </message>
    <message>
        <source>Image Hosting Service</source>
        <translation>Service d’hébergement d’images</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>Find &amp; Replace</source>
        <translation>Rechercher et remplacer</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>Ciel bleu</translation>
    </message>
    <message numerus="yes">
        <source>word</source>
        <translation>
            <numerusform>mot</numerusform>
            <numerusform>mots</numerusform>
        </translation>
    </message>
    <message>
        <source>Source Code Editor</source>
        <translation>Éditeur de source</translation>
    </message>
    <message>
        <source>Visual Editor</source>
        <translation>Éditeur visuel</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Enter keywords to search...</source>
        <translation>Saisissez des mots-clés…</translation>
    </message>
    <message>
        <source>Hide Left Sidebar</source>
        <translation>Masquer le panneau latéral gauche</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Afficher le panneau latéral gauche</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>Explorateur de fichiers</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Jeu de couleurs</translation>
    </message>
    <message>
        <source>Zoom Ratio %1%</source>
        <translation>Zoom %1 %</translation>
    </message>
    <message>
        <source>Paste operation</source>
        <translation>Opération de collage</translation>
    </message>
    <message>
        <source>The visual editor did not answer; the source text was kept</source>
        <translation>L’éditeur visuel n’a pas répondu ; le texte source a été conservé</translation>
    </message>
    <message>
        <source>Please click here...</source>
        <translation>Cliquez ici…</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>The current document has not been saved. Please save the file first before pasting images.</source>
        <translation>Le document actuel n’a pas été enregistré. Enregistrez d’abord le fichier avant de coller des images.</translation>
    </message>
    <message>
        <source>The current file has not been saved. Do you want to discard changes?</source>
        <translation>Le fichier actuel n’a pas été enregistré. Voulez-vous abandonner les modifications ?</translation>
    </message>
    <message>
        <source>Cannot start a new window.</source>
        <translation>Impossible d’ouvrir une nouvelle fenêtre.</translation>
    </message>
    <message>
        <source>Open the Markdown file</source>
        <translation>Ouvrir le fichier Markdown</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>Impossible d’ouvrir le fichier %1 : %2</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</source>
        <translation>Le fichier %1 n’est pas du texte UTF-8. Il a été ouvert comme texte ISO 8859-1 (Latin-1) ; avant de l’enregistrer, il vous sera demandé s’il peut être converti en UTF-8.</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the editor, so nothing was saved. Please try again.</source>
        <translation>Le texte du document n’a pas pu être lu depuis l’éditeur : rien n’a été enregistré. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Save Markdown File</source>
        <translation>Enregistrer le fichier Markdown</translation>
    </message>
    <message>
        <source>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</source>
        <translation>Le fichier n’était pas du texte UTF-8 à son ouverture. L’enregistrement l’écrit en UTF-8, ce qui modifie les octets de ses caractères non ASCII. L’enregistrer en UTF-8 ?</translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation>Impossible d’enregistrer le fichier %1 : %2</translation>
    </message>
    <message>
        <source>Saved Successfully</source>
        <translation>Enregistrement réussi</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Choisir un répertoire</translation>
    </message>
    <message>
        <source>![Image ALT](%1)</source>
        <translation>![Texte alternatif](%1)</translation>
    </message>
    <message>
        <source>Update Prompt</source>
        <translation>Mise à jour</translation>
    </message>
    <message>
        <source>You are currently using the latest version. No update required.</source>
        <translation>Vous utilisez déjà la dernière version. Aucune mise à jour n’est nécessaire.</translation>
    </message>
    <message>
        <source>Upgrade Prompt</source>
        <translation>Nouvelle version</translation>
    </message>
    <message>
        <source>A new version has been detected</source>
        <translation>Une nouvelle version a été détectée</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>Échec de la sauvegarde : %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Sauvegarde réussie</translation>
    </message>
    <message>
        <source>Backup Deleted</source>
        <translation>Sauvegarde supprimée</translation>
    </message>
    <message>
        <source>an untitled document</source>
        <translation>un document sans titre</translation>
    </message>
    <message>
        <source>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</source>
        <translation>Vellora ne s’est pas fermé correctement. Restaurer les modifications non enregistrées ? Document : %1, sauvegardé le %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n more backup(s) left the same way can be restored from Options &gt; Backup.</source>
        <translation>
            <numerusform>%n autre sauvegarde laissée de la même façon peut être restaurée depuis Outils &gt; Sauvegardes.</numerusform>
            <numerusform>%n autres sauvegardes laissées de la même façon peuvent être restaurées depuis Outils &gt; Sauvegardes.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the backup of the document you are editing.</source>
        <translation>Ceci est la sauvegarde du document que vous modifiez.</translation>
    </message>
    <message>
        <source>%1 is not a Vellora backup.</source>
        <translation>%1 n’est pas une sauvegarde de Vellora.</translation>
    </message>
    <message>
        <source>This backup belongs to a Vellora window that is still open.</source>
        <translation>Cette sauvegarde appartient à une fenêtre de Vellora encore ouverte.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Export HTML File</source>
        <translation>Exporter en fichier HTML</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>Fichier HTML (*.html)</translation>
    </message>
    <message>
        <source>Export Word File</source>
        <translation>Exporter en fichier Word</translation>
    </message>
    <message>
        <source>Word File (*.doc)</source>
        <translation>Fichier Word (*.doc)</translation>
    </message>
    <message>
        <source>Export PDF File</source>
        <translation>Exporter en fichier PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>Fichier PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print Successful</source>
        <translation>Impression réussie</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Échec de l’impression</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the visual editor. Please try again.</source>
        <translation>Le texte du document n’a pas pu être lu depuis l’éditeur visuel. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</source>
        <translation>Le fichier %1 ne semble pas être du texte : il contient des octets NUL et aucune marque d’ordre des octets UTF-16 ou UTF-32. Il n’a pas été ouvert, afin que l’enregistrement ne puisse pas le détruire.</translation>
    </message>
    <message>
        <source>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</source>
        <translation>Le fichier %1 contient des caractères NUL (octets nuls), que l’éditeur ne peut pas conserver. Chacun est affiché sous la forme du caractère de remplacement %2 (U+FFFD), et l’enregistrement écrit ce caractère à sa place.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Set Up Table</source>
        <translation>Configurer le tableau</translation>
    </message>
    <message>
        <source>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</source>
        <translation>La version %1 est disponible.
Cette copie de Vellora a été installée sur le système : mettez-la à jour avec le gestionnaire de paquets ou le programme d’installation que vous avez utilisé. Ouvrir la page de téléchargement ?</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Exporter vers Excel</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here. Saving replaces those changes with the text in this window. Save anyway?</source>
        <translation>Le fichier %1 a été modifié par un autre programme depuis son ouverture ou son enregistrement ici. L’enregistrer remplacera ces modifications par le texte de cette fenêtre. Enregistrer quand même ?</translation>
    </message>
    <message>
        <source>The visual editor stopped and was reloaded; your latest changes in it may be missing.</source>
        <translation>L’éditeur visuel s’est arrêté et a été rechargé ; vos dernières modifications dans celui-ci peuvent manquer.</translation>
    </message>
</context>
<context>
    <name>PdfExportJob</name>
    <message>
        <source>The page could not be printed to PDF.</source>
        <translation>Impossible d’imprimer la page en PDF.</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The image host list could not be written.</source>
        <translation>Impossible d’écrire la liste des hébergeurs d’images.</translation>
    </message>
</context>
<context>
    <name>SetImageWindow</name>
    <message>
        <source>Set Image</source>
        <translation>Définir l’image</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Link: (supports local paths or network URLs)</source>
        <translation>Lien : (chemins locaux ou URL réseau acceptés)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</source>
        <translation>Fichiers image (*.jpg *.jpeg *.bmp *.png *.gif);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Invalid Image Path</source>
        <translation>Chemin d’image non valide</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Set Up Table</source>
        <translation>Configurer le tableau</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
</context>
<context>
    <name>UniversalImageUploader</name>
    <message>
        <source>Failed to open file.</source>
        <translation>Impossible d’ouvrir le fichier.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Erreur réseau : %1</translation>
    </message>
    <message>
        <source>Response is not a valid JSON object.</source>
        <translation>La réponse n’est pas un objet JSON valide.</translation>
    </message>
    <message>
        <source>Failed to parse image URL from JSON.</source>
        <translation>Impossible d’extraire l’URL de l’image du JSON.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No update site is configured for this copy of Vellora, so it cannot check for updates.</source>
        <translation>Aucun site de mise à jour n’est configuré pour cette copie de Vellora : elle ne peut pas rechercher de mises à jour.</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site %1 is not an https address.</source>
        <translation>La recherche de mises à jour n’a pas pu aboutir : le site de mise à jour %1 n’est pas une adresse https.</translation>
    </message>
    <message>
        <source>The update check could not be completed: %1</source>
        <translation>La recherche de mises à jour n’a pas pu aboutir : %1</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site sent no version.</source>
        <translation>La recherche de mises à jour n’a pas pu aboutir : le site de mise à jour n’a envoyé aucune version.</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbookWriter</name>
    <message>
        <source>The workbook could not be created.</source>
        <translation>Impossible de créer le classeur.</translation>
    </message>
    <message>
        <source>The workbook was saved already.</source>
        <translation>Le classeur a déjà été enregistré.</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Us</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>is an easily accessible Markdown editing tool. Users can use it to write documents and it also supports exporting to PDF and other features.</source>
        <translation>est un outil d’édition Markdown simple d’accès. Il permet de rédiger des documents et prend notamment en charge l’exportation en PDF.</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
</TS>
