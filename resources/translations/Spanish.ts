<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>BackupFolder</name>
    <message>
        <source>cannot create the folder %1</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>cannot restrict the folder %1 to its owner</source>
        <translation>no se puede restringir la carpeta %1 a su propietario</translation>
    </message>
</context>
<context>
    <name>BackupManage</name>
    <message>
        <source>Backup Management</source>
        <translation>Administración de copias de seguridad</translation>
    </message>
    <message>
        <source>Backups older than 30 days that no open window uses are removed when Vellora starts.</source>
        <translation>Las copias de seguridad de más de 30 días que no usa ninguna ventana abierta se eliminan al iniciar Vellora.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Creation Time</source>
        <translation>Fecha de creación</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this backup?</source>
        <translation>¿Seguro que quiere eliminar esta copia de seguridad?</translation>
    </message>
</context>
<context>
    <name>BakPreview</name>
    <message>
        <source>Backup Preview</source>
        <translation>Vista previa de la copia de seguridad</translation>
    </message>
</context>
<context>
    <name>ConfigWindow</name>
    <message>
        <source>Code Block Style</source>
        <translation>Estilo de los bloques de código</translation>
    </message>
    <message>
        <source>Please see CodeMirror theme demo</source>
        <translation>Consulte la demostración de temas de CodeMirror</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ajustes generales</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Visual Editor Theme</source>
        <translation>Tema del editor visual</translation>
    </message>
    <message>
        <source>Code Block Theme</source>
        <translation>Tema de los bloques de código</translation>
    </message>
    <message>
        <source>Editor Theme Settings</source>
        <translation>Ajustes del tema del editor</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>no es un objeto JSON</translation>
    </message>
    <message>
        <source>the target file already exists</source>
        <translation>el archivo de destino ya existe</translation>
    </message>
    <message>
        <source>Blockquote</source>
        <translation>Bloque de cita</translation>
    </message>
    <message>
        <source>Bold Color</source>
        <translation>Color de la negrita</translation>
    </message>
    <message>
        <source>Code Block Color</source>
        <translation>Color de los bloques de código</translation>
    </message>
    <message>
        <source>Editor Background</source>
        <translation>Fondo del editor</translation>
    </message>
    <message>
        <source>Heading Color</source>
        <translation>Color de los encabezados</translation>
    </message>
    <message>
        <source>Horizontal Line</source>
        <translation>Línea horizontal</translation>
    </message>
    <message>
        <source>Image Color</source>
        <translation>Color de las imágenes</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Código en línea</translation>
    </message>
    <message>
        <source>Italic Color</source>
        <translation>Color de la cursiva</translation>
    </message>
    <message>
        <source>Keyword Color</source>
        <translation>Color de las palabras clave</translation>
    </message>
    <message>
        <source>Line Number Bg</source>
        <translation>Fondo de los números de línea</translation>
    </message>
    <message>
        <source>Line Number Color</source>
        <translation>Color de los números de línea</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Color de los enlaces</translation>
    </message>
    <message>
        <source>List Color</source>
        <translation>Color de las listas</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>Table Color</source>
        <translation>Color de las tablas</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>The theme &quot;%1&quot; has changes that are not saved.</source>
        <translation>El tema «%1» tiene cambios sin guardar.</translation>
    </message>
    <message>
        <source>Save them before another theme is shown?</source>
        <translation>¿Guardarlos antes de mostrar otro tema?</translation>
    </message>
    <message>
        <source>The file cannot be read.</source>
        <translation>No se puede leer el archivo.</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Seleccionar color</translation>
    </message>
    <message>
        <source>The theme file &quot;%1&quot; could not be read:
%2

Replace it with the settings shown here?</source>
        <translation>No se pudo leer el archivo de tema «%1»:
%2

¿Reemplazarlo por los ajustes que se muestran aquí?</translation>
    </message>
    <message>
        <source>Save failed!</source>
        <translation>¡Error al guardar!</translation>
    </message>
    <message>
        <source>Saved!</source>
        <translation>¡Guardado!</translation>
    </message>
    <message>
        <source>Copy Theme</source>
        <translation>Copiar tema</translation>
    </message>
    <message>
        <source>New theme name:</source>
        <translation>Nombre del tema nuevo:</translation>
    </message>
    <message>
        <source>Please enter a plain file name: no folders, no &quot;..&quot;, none of the characters / \ : * ? &quot; &lt; &gt; |.</source>
        <translation>Escriba un nombre de archivo simple: sin carpetas, sin «..» y sin ninguno de los caracteres / \ : * ? &quot; &lt; &gt; |.</translation>
    </message>
    <message>
        <source>Name already exists!</source>
        <translation>¡El nombre ya existe!</translation>
    </message>
    <message>
        <source>Copy failed!</source>
        <translation>¡Error al copiar!</translation>
    </message>
    <message>
        <source>Copied successfully!</source>
        <translation>¡Copiado correctamente!</translation>
    </message>
    <message>
        <source>Delete this theme?</source>
        <translation>¿Eliminar este tema?</translation>
    </message>
    <message>
        <source>Delete failed!</source>
        <translation>¡Error al eliminar!</translation>
    </message>
    <message>
        <source>Source Editor Theme Settings</source>
        <translation>Ajustes del tema del editor de código fuente</translation>
    </message>
    <message>
        <source>Current Theme:</source>
        <translation>Tema actual:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Save Theme</source>
        <translation>Guardar tema</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Startup Options</source>
        <translation>Opciones de inicio</translation>
    </message>
    <message>
        <source>Automatic Backup</source>
        <translation>Copia de seguridad automática</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Mostrar la barra lateral izquierda</translation>
    </message>
    <message>
        <source>Image Copy Method</source>
        <translation>Método de copia de imágenes</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Nivel de zoom</translation>
    </message>
    <message>
        <source>File Association</source>
        <translation>Asociación de archivos</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>Your system language is not supported, English will be used.</source>
        <translation>El idioma de su sistema no es compatible; se usará el inglés.</translation>
    </message>
    <message>
        <source>Create a blank document</source>
        <translation>Crear un documento en blanco</translation>
    </message>
    <message>
        <source>Open the most recently closed document</source>
        <translation>Abrir el último documento cerrado</translation>
    </message>
    <message>
        <source>Keep Image Path</source>
        <translation>Mantener la ruta de la imagen</translation>
    </message>
    <message>
        <source>Copy the image to the ./${filename}.assets Folder</source>
        <translation>Copiar la imagen en la carpeta ./${filename}.assets</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Consejo</translation>
    </message>
    <message>
        <source>Association failed: may require administrator privileges.</source>
        <translation>Error en la asociación: puede que se necesiten privilegios de administrador.</translation>
    </message>
    <message>
        <source>Successfully associated with .md files!</source>
        <translation>¡Asociado correctamente con los archivos .md!</translation>
    </message>
    <message>
        <source>Successfully removed .md file association.</source>
        <translation>Se ha quitado la asociación de los archivos .md.</translation>
    </message>
    <message>
        <source>Failed to remove association.</source>
        <translation>No se pudo quitar la asociación.</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Associate with .md Files</source>
        <translation>Asociar con archivos .md</translation>
    </message>
    <message>
        <source>Reference images relative to the document</source>
        <translation>Referenciar las imágenes respecto al documento</translation>
    </message>
    <message>
        <source>Theme Modification Tutorial</source>
        <translation>Tutorial para modificar temas</translation>
    </message>
    <message>
        <source>1. Click the &quot;Open Theme Folder&quot; button below to open the theme directory.</source>
        <translation>1. Haga clic en el botón «Abrir carpeta de temas» de abajo para abrir la carpeta de temas.</translation>
    </message>
    <message>
        <source>2. Find the .css file of your current theme and open it with Notepad.</source>
        <translation>2. Busque el archivo .css de su tema actual y ábralo con el Bloc de notas.</translation>
    </message>
    <message>
        <source>3. Find or add this style:</source>
        <translation>3. Busque o añada este estilo:</translation>
    </message>
    <message>
        <source>16px = font size</source>
        <translation>16px = tamaño de fuente</translation>
    </message>
    <message>
        <source>Microsoft YaHei = font family</source>
        <translation>Microsoft YaHei = fuente</translation>
    </message>
    <message>
        <source>If you need help, please send us feedback!</source>
        <translation>Si necesita ayuda, ¡envíenos sus comentarios!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>How to customize visual editor theme styles</source>
        <translation>Cómo personalizar los estilos del tema del editor visual</translation>
    </message>
    <message>
        <source>Open Theme Folder</source>
        <translation>Abrir carpeta de temas</translation>
    </message>
</context>
<context>
    <name>ExcelHelper</name>
    <message>
        <source>Export Failed</source>
        <translation>Error al exportar</translation>
    </message>
    <message>
        <source>The HTML content is empty.</source>
        <translation>El contenido HTML está vacío.</translation>
    </message>
    <message>
        <source>Failed to parse HTML content.</source>
        <translation>No se pudo analizar el contenido HTML.</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Guardar como Excel</translation>
    </message>
    <message>
        <source>Excel Files (*.xlsx)</source>
        <translation>Archivos de Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Cell %1 of row %2 could not be written.</source>
        <translation>No se pudo escribir la celda %1 de la fila %2.</translation>
    </message>
    <message>
        <source>Export Success</source>
        <translation>Exportación correcta</translation>
    </message>
    <message>
        <source>File saved successfully to:
%1</source>
        <translation>Archivo guardado correctamente en:
%1</translation>
    </message>
    <message>
        <source>Could not save the file. Please check permissions.</source>
        <translation>No se pudo guardar el archivo. Compruebe los permisos.</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>usage: Vellora --export html|doc|pdf FILE.md OUT [--no-toc]</source>
        <translation>uso: Vellora --export html|doc|pdf ARCHIVO.md SALIDA [--no-toc]</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>export to %1 failed: %2</source>
        <translation>error al exportar a %1: %2</translation>
    </message>
</context>
<context>
    <name>ExportDocument</name>
    <message>
        <source>The editor page cannot be read.</source>
        <translation>No se puede leer la página del editor.</translation>
    </message>
    <message>
        <source>The editor page did not load.</source>
        <translation>La página del editor no se cargó.</translation>
    </message>
    <message>
        <source>The editor page did not start.</source>
        <translation>La página del editor no se inició.</translation>
    </message>
    <message>
        <source>The editor page was closed.</source>
        <translation>La página del editor se cerró.</translation>
    </message>
</context>
<context>
    <name>ExportMessages</name>
    <message>
        <source>Export Option</source>
        <translation>Opción de exportación</translation>
    </message>
    <message>
        <source>Do you want to generate a fixed table of contents sidebar with heading navigation?</source>
        <translation>¿Desea generar una barra lateral fija con la tabla de contenido para navegar por los encabezados?</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Export Successful</source>
        <translation>Exportación correcta</translation>
    </message>
    <message>
        <source>Export failed: %1
%2</source>
        <translation>Error al exportar: %1
%2</translation>
    </message>
</context>
<context>
    <name>FeedbackChooser</name>
    <message>
        <source>Feedback</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <source>Email Feedback</source>
        <translation>Comentarios por correo electrónico</translation>
    </message>
    <message>
        <source>GitHub Feedback</source>
        <translation>Comentarios en GitHub</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>FileAssociation</name>
    <message>
        <source>File Association</source>
        <translation>Asociación de archivos</translation>
    </message>
    <message>
        <source>Do you want to set this application as the default program for opening .md files?
If you select No, you can change it in the settings menu later.</source>
        <translation>¿Desea establecer esta aplicación como programa predeterminado para abrir archivos .md?
Si elige No, podrá cambiarlo más adelante en la configuración.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Failed to set default association: Administrator privileges may be required or system policy blocked the operation.</source>
        <translation>No se pudo establecer la asociación predeterminada: puede que se necesiten privilegios de administrador o que una directiva del sistema haya bloqueado la operación.</translation>
    </message>
</context>
<context>
    <name>FindReplacePanel</name>
    <message>
        <source>Find:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Reemplazar por:</translation>
    </message>
    <message>
        <source>keyword...</source>
        <translation>palabra clave…</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Buscar anterior</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <source>Case Sensitive</source>
        <translation>Distinguir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Replace &amp;&amp; Find</source>
        <translation>Reemplazar &amp;&amp; buscar</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Reemplazar todo</translation>
    </message>
    <message>
        <source>No matching text found!</source>
        <translation>¡No se encontró ningún texto coincidente!</translation>
    </message>
    <message>
        <source>Please enter text to find!</source>
        <translation>¡Escriba el texto que desea buscar!</translation>
    </message>
    <message>
        <source>No matching text to replace!</source>
        <translation>¡No hay texto coincidente que reemplazar!</translation>
    </message>
    <message>
        <source>Replaced %1 occurrences!</source>
        <translation>¡Se reemplazaron %1 coincidencias!</translation>
    </message>
</context>
<context>
    <name>GetHtmlDialog</name>
    <message>
        <source>HTML Source</source>
        <translation>Código fuente HTML</translation>
    </message>
    <message>
        <source>Copy All HTML</source>
        <translation>Copiar todo el HTML</translation>
    </message>
    <message>
        <source>Copied!</source>
        <translation>¡Copiado!</translation>
    </message>
</context>
<context>
    <name>HelpCommands</name>
    <message>
        <source>The help page</source>
        <translation>La página de ayuda</translation>
    </message>
    <message>
        <source>The donation page</source>
        <translation>La página de donaciones</translation>
    </message>
    <message>
        <source>The product page</source>
        <translation>La página del producto</translation>
    </message>
    <message>
        <source>The home page</source>
        <translation>La página de inicio</translation>
    </message>
    <message>
        <source>The feedback e-mail address</source>
        <translation>La dirección de correo para comentarios</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The desktop could not open %1.</source>
        <translation>El escritorio no pudo abrir %1.</translation>
    </message>
    <message>
        <source>%1 is not configured. Set %2 in %3.</source>
        <translation>%1 no está configurado. Establezca %2 en %3.</translation>
    </message>
    <message>
        <source>%1 in the setting %2 (%3) is not an address Vellora opens: only https pages and e-mail addresses are.</source>
        <translation>%1 en el ajuste %2 (%3) no es una dirección que Vellora abra: solo abre páginas https y direcciones de correo electrónico.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vellora Help</source>
        <translation>Ayuda de Vellora</translation>
    </message>
</context>
<context>
    <name>HtmlExportJob</name>
    <message>
        <source>The visual editor did not hand over the document.</source>
        <translation>El editor visual no entregó el documento.</translation>
    </message>
</context>
<context>
    <name>HyperlinkWindow</name>
    <message>
        <source>Set Hyperlink</source>
        <translation>Establecer hipervínculo</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Link:</source>
        <translation>Enlace:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Invalid URL</source>
        <translation>URL no válida</translation>
    </message>
</context>
<context>
    <name>ImageHostEditDialog</name>
    <message>
        <source>Image Host Configuration</source>
        <translation>Configuración del alojamiento de imágenes</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>URL de subida</translation>
    </message>
    <message>
        <source>Request Method</source>
        <translation>Método de solicitud</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Campo del archivo</translation>
    </message>
    <message>
        <source>JSON URL Path</source>
        <translation>Ruta JSON de la URL</translation>
    </message>
    <message>
        <source>Request Headers</source>
        <translation>Encabezados de la solicitud</translation>
    </message>
    <message>
        <source>Form Parameters</source>
        <translation>Parámetros del formulario</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>ImageHostManagerWidget</name>
    <message>
        <source>Image Host Manager</source>
        <translation>Administrador de alojamientos de imágenes</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Test Upload</source>
        <translation>Probar subida</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Upload URL</source>
        <translation>URL de subida</translation>
    </message>
    <message>
        <source>File Field</source>
        <translation>Campo del archivo</translation>
    </message>
    <message>
        <source>JSON Path</source>
        <translation>Ruta JSON</translation>
    </message>
    <message>
        <source>Secret Store</source>
        <translation>Almacén de secretos</translation>
    </message>
    <message>
        <source>The header and form values of the image hosts could not be read from the desktop&apos;s secret store.</source>
        <translation>No se pudieron leer los valores de encabezado y formulario de los alojamientos de imágenes del almacén de secretos del escritorio.</translation>
    </message>
    <message>
        <source>The header and form values could not be kept in the desktop&apos;s secret store, so they were not saved. They are only kept until this window closes.</source>
        <translation>No se pudieron guardar los valores de encabezado y formulario en el almacén de secretos del escritorio, así que no se han guardado. Solo se conservan hasta que se cierre esta ventana.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>¿Seguro que desea eliminarlo?</translation>
    </message>
    <message>
        <source>Please select an image host first.</source>
        <translation>Seleccione primero un alojamiento de imágenes.</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Upload Success</source>
        <translation>Subida correcta</translation>
    </message>
    <message>
        <source>Upload Failed</source>
        <translation>Error en la subida</translation>
    </message>
</context>
<context>
    <name>IssueForm</name>
    <message>
        <source>Submit GitHub Issue</source>
        <translation>Enviar una incidencia a GitHub</translation>
    </message>
    <message>
        <source>Please enter feedback title...</source>
        <translation>Escriba el título de sus comentarios…</translation>
    </message>
    <message>
        <source>Please describe your problem or suggestion...</source>
        <translation>Describa su problema o sugerencia…</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The issue page</source>
        <translation>La página de incidencias</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The description is too long to travel in the page&apos;s address. It has been copied to the clipboard: paste it into the issue page.</source>
        <translation>La descripción es demasiado larga para enviarla en la dirección de la página. Se ha copiado al portapapeles: péguela en la página de la incidencia.</translation>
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
        <translation>La fórmula contiene un «$» sin barra invertida delante, lo que termina la fórmula antes de tiempo en Markdown. Escriba \$ para el signo de dólar.
¿Usar la fórmula tal como está?</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Ampliación</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Nueva ventana</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Get HTML</source>
        <translation>Obtener HTML</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Paste as Plain Text</source>
        <translation>Pegar como texto sin formato</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Párrafo</translation>
    </message>
    <message>
        <source>Heading 1</source>
        <translation>Encabezado 1</translation>
    </message>
    <message>
        <source>Heading 2</source>
        <translation>Encabezado 2</translation>
    </message>
    <message>
        <source>Heading 3</source>
        <translation>Encabezado 3</translation>
    </message>
    <message>
        <source>Heading 4</source>
        <translation>Encabezado 4</translation>
    </message>
    <message>
        <source>Heading 5</source>
        <translation>Encabezado 5</translation>
    </message>
    <message>
        <source>Heading 6</source>
        <translation>Encabezado 6</translation>
    </message>
    <message>
        <source>Paragraph Indent</source>
        <translation>Sangría de párrafo</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Cita</translation>
    </message>
    <message>
        <source>Ordered List</source>
        <translation>Lista numerada</translation>
    </message>
    <message>
        <source>Unordered List</source>
        <translation>Lista con viñetas</translation>
    </message>
    <message>
        <source>Horizontal Rule</source>
        <translation>Línea horizontal</translation>
    </message>
    <message>
        <source>Inline Code</source>
        <translation>Código en línea</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear Formatting</source>
        <translation>Borrar formato</translation>
    </message>
    <message>
        <source>Insert Table</source>
        <translation>Insertar tabla</translation>
    </message>
    <message>
        <source>Code Block</source>
        <translation>Bloque de código</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Remove Link</source>
        <translation>Quitar enlace</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Insert Row Above</source>
        <translation>Insertar fila encima</translation>
    </message>
    <message>
        <source>Insert Row Below</source>
        <translation>Insertar fila debajo</translation>
    </message>
    <message>
        <source>Insert Column to the Left</source>
        <translation>Insertar columna a la izquierda</translation>
    </message>
    <message>
        <source>Insert Column to the Right</source>
        <translation>Insertar columna a la derecha</translation>
    </message>
    <message>
        <source>Move Current Row Up</source>
        <translation>Subir la fila actual</translation>
    </message>
    <message>
        <source>Move Current Row Down</source>
        <translation>Bajar la fila actual</translation>
    </message>
    <message>
        <source>Move Current Column Left</source>
        <translation>Mover la columna actual a la izquierda</translation>
    </message>
    <message>
        <source>Move Current Column to the Right</source>
        <translation>Mover la columna actual a la derecha</translation>
    </message>
    <message>
        <source>Align Current Column to the Left</source>
        <translation>Alinear la columna actual a la izquierda</translation>
    </message>
    <message>
        <source>Center Align the Current Column</source>
        <translation>Centrar la columna actual</translation>
    </message>
    <message>
        <source>Align the Current Column to the Right</source>
        <translation>Alinear la columna actual a la derecha</translation>
    </message>
    <message>
        <source>Delete Current Row</source>
        <translation>Eliminar la fila actual</translation>
    </message>
    <message>
        <source>Delete Current Column</source>
        <translation>Eliminar la columna actual</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>Eliminar tabla</translation>
    </message>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copias de seguridad</translation>
    </message>
    <message>
        <source>Restore Default Zoom</source>
        <translation>Restablecer el zoom predeterminado</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Donar</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <source>About Us</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Download Portable Version</source>
        <translation>Descargar la versión portátil</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Official Website</source>
        <translation>Sitio web oficial</translation>
    </message>
    <message>
        <source>Image Hosting Service</source>
        <translation>Servicio de alojamiento de imágenes</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Recently Opened</source>
        <translation>Abiertos recientemente</translation>
    </message>
    <message>
        <source>Find &amp; Replace</source>
        <translation>Buscar y reemplazar</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Blue Sky</source>
        <translation>Cielo azul</translation>
    </message>
    <message numerus="yes">
        <source>word</source>
        <translation>
            <numerusform>palabra</numerusform>
            <numerusform>palabras</numerusform>
        </translation>
    </message>
    <message>
        <source>Source Code Editor</source>
        <translation>Editor de código fuente</translation>
    </message>
    <message>
        <source>Visual Editor</source>
        <translation>Editor visual</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>Enter keywords to search...</source>
        <translation>Escriba palabras clave para buscar…</translation>
    </message>
    <message>
        <source>Hide Left Sidebar</source>
        <translation>Ocultar la barra lateral izquierda</translation>
    </message>
    <message>
        <source>Show Left Sidebar</source>
        <translation>Mostrar la barra lateral izquierda</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>File Browser</source>
        <translation>Explorador de archivos</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Color scheme</source>
        <translation>Esquema de colores</translation>
    </message>
    <message>
        <source>Zoom Ratio %1%</source>
        <translation>Zoom al %1%</translation>
    </message>
    <message>
        <source>Paste operation</source>
        <translation>Operación de pegado</translation>
    </message>
    <message>
        <source>The visual editor did not answer; the source text was kept</source>
        <translation>El editor visual no respondió; se ha conservado el texto fuente</translation>
    </message>
    <message>
        <source>Please click here...</source>
        <translation>Haga clic aquí…</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The current document has not been saved. Please save the file first before pasting images.</source>
        <translation>El documento actual no se ha guardado. Guarde primero el archivo antes de pegar imágenes.</translation>
    </message>
    <message>
        <source>The current file has not been saved. Do you want to discard changes?</source>
        <translation>El archivo actual no se ha guardado. ¿Desea descartar los cambios?</translation>
    </message>
    <message>
        <source>Cannot start a new window.</source>
        <translation>No se puede abrir una ventana nueva.</translation>
    </message>
    <message>
        <source>Open the Markdown file</source>
        <translation>Abrir el archivo Markdown</translation>
    </message>
    <message>
        <source>Cannot open file %1: %2</source>
        <translation>No se puede abrir el archivo %1: %2</translation>
    </message>
    <message>
        <source>The file %1 is not UTF-8 text. It has been opened as ISO 8859-1 (Latin-1) text; before it is saved you will be asked whether it may be converted to UTF-8.</source>
        <translation>El archivo %1 no es texto UTF-8. Se ha abierto como texto ISO 8859-1 (Latin-1); antes de guardarlo se le preguntará si puede convertirse a UTF-8.</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the editor, so nothing was saved. Please try again.</source>
        <translation>No se pudo leer el texto del documento desde el editor, así que no se ha guardado nada. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Save Markdown File</source>
        <translation>Guardar archivo Markdown</translation>
    </message>
    <message>
        <source>The file was not UTF-8 text when it was opened. Saving writes it as UTF-8, which changes the bytes of its non-ASCII characters. Save it as UTF-8?</source>
        <translation>El archivo no era texto UTF-8 cuando se abrió. Al guardarlo se escribe como UTF-8, lo que cambia los bytes de sus caracteres no ASCII. ¿Guardarlo como UTF-8?</translation>
    </message>
    <message>
        <source>Cannot save file %1: %2</source>
        <translation>No se puede guardar el archivo %1: %2</translation>
    </message>
    <message>
        <source>Saved Successfully</source>
        <translation>Guardado correctamente</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Seleccionar directorio</translation>
    </message>
    <message>
        <source>![Image ALT](%1)</source>
        <translation>![Texto alternativo](%1)</translation>
    </message>
    <message>
        <source>Update Prompt</source>
        <translation>Aviso de actualización</translation>
    </message>
    <message>
        <source>You are currently using the latest version. No update required.</source>
        <translation>Ya está usando la versión más reciente. No es necesario actualizar.</translation>
    </message>
    <message>
        <source>Upgrade Prompt</source>
        <translation>Aviso de nueva versión</translation>
    </message>
    <message>
        <source>A new version has been detected</source>
        <translation>Se ha detectado una nueva versión</translation>
    </message>
    <message>
        <source>Backup failed: %1</source>
        <translation>Error en la copia de seguridad: %1</translation>
    </message>
    <message>
        <source>Backup Successful</source>
        <translation>Copia de seguridad correcta</translation>
    </message>
    <message>
        <source>Backup Deleted</source>
        <translation>Copia de seguridad eliminada</translation>
    </message>
    <message>
        <source>an untitled document</source>
        <translation>un documento sin título</translation>
    </message>
    <message>
        <source>Vellora did not close normally. Restore the unsaved changes to %1, backed up at %2?</source>
        <translation>Vellora no se cerró correctamente. ¿Restaurar los cambios sin guardar de %1, con copia de seguridad del %2?</translation>
    </message>
    <message numerus="yes">
        <source>%n more backup(s) left the same way can be restored from Options &gt; Backup.</source>
        <translation>
            <numerusform>%n copia de seguridad más que quedó de la misma forma puede restaurarse desde Opciones &gt; Copias de seguridad.</numerusform>
            <numerusform>%n copias de seguridad más que quedaron de la misma forma pueden restaurarse desde Opciones &gt; Copias de seguridad.</numerusform>
        </translation>
    </message>
    <message>
        <source>This is the backup of the document you are editing.</source>
        <translation>Esta es la copia de seguridad del documento que está editando.</translation>
    </message>
    <message>
        <source>%1 is not a Vellora backup.</source>
        <translation>%1 no es una copia de seguridad de Vellora.</translation>
    </message>
    <message>
        <source>This backup belongs to a Vellora window that is still open.</source>
        <translation>Esta copia de seguridad pertenece a una ventana de Vellora que sigue abierta.</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Export HTML File</source>
        <translation>Exportar archivo HTML</translation>
    </message>
    <message>
        <source>HTML File (*.html)</source>
        <translation>Archivo HTML (*.html)</translation>
    </message>
    <message>
        <source>Export Word File</source>
        <translation>Exportar archivo de Word</translation>
    </message>
    <message>
        <source>Word File (*.doc)</source>
        <translation>Archivo de Word (*.doc)</translation>
    </message>
    <message>
        <source>Export PDF File</source>
        <translation>Exportar archivo PDF</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>Archivo PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print Successful</source>
        <translation>Impresión correcta</translation>
    </message>
    <message>
        <source>Print Failed</source>
        <translation>Error de impresión</translation>
    </message>
    <message>
        <source>The document&apos;s text could not be read from the visual editor. Please try again.</source>
        <translation>No se pudo leer el texto del documento desde el editor visual. Vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The file %1 does not look like text: it contains NUL bytes and no UTF-16 or UTF-32 byte-order mark. It has not been opened, so that saving cannot destroy it.</source>
        <translation>El archivo %1 no parece texto: contiene bytes NUL y ninguna marca de orden de bytes UTF-16 o UTF-32. No se ha abierto, para que guardarlo no pueda destruirlo.</translation>
    </message>
    <message>
        <source>The file %1 contains NUL characters (zero bytes), which the editor cannot keep. Each is shown as the replacement character %2 (U+FFFD), and saving writes that character in its place.</source>
        <translation>El archivo %1 contiene caracteres NUL (bytes cero), que el editor no puede conservar. Cada uno se muestra como el carácter de sustitución %2 (U+FFFD), y al guardar se escribe ese carácter en su lugar.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Set Up Table</source>
        <translation>Configurar tabla</translation>
    </message>
    <message>
        <source>Version %1 is available.
This copy of Vellora was installed on the system: update it with the package manager or the installer you used. Open the download page?</source>
        <translation>La versión %1 está disponible.
Esta copia de Vellora se instaló en el sistema: actualícela con el gestor de paquetes o el instalador que utilizó. ¿Abrir la página de descarga?</translation>
    </message>
    <message>
        <source>Export to Excel</source>
        <translation>Exportar a Excel</translation>
    </message>
    <message>
        <source>The file %1 has been changed by another program since it was opened or saved here. Saving replaces those changes with the text in this window. Save anyway?</source>
        <translation>Otro programa ha modificado el archivo %1 desde que se abrió o se guardó aquí. Al guardar, esos cambios se sustituirán por el texto de esta ventana. ¿Guardar de todos modos?</translation>
    </message>
    <message>
        <source>The visual editor stopped and was reloaded; your latest changes in it may be missing.</source>
        <translation>El editor visual se detuvo y se volvió a cargar; es posible que falten sus cambios más recientes en él.</translation>
    </message>
</context>
<context>
    <name>PdfExportJob</name>
    <message>
        <source>The page could not be printed to PDF.</source>
        <translation>No se pudo imprimir la página en PDF.</translation>
    </message>
</context>
<context>
    <name>QIODevice</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The image host list could not be written.</source>
        <translation>No se pudo escribir la lista de alojamientos de imágenes.</translation>
    </message>
</context>
<context>
    <name>SetImageWindow</name>
    <message>
        <source>Set Image</source>
        <translation>Establecer imagen</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Link: (supports local paths or network URLs)</source>
        <translation>Enlace: (admite rutas locales o URL de red)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Choose Image</source>
        <translation>Elegir imagen</translation>
    </message>
    <message>
        <source>Images (*.jpg *.jpeg *.bmp *.png *.gif);;All Files (*.*)</source>
        <translation>Imágenes (*.jpg *.jpeg *.bmp *.png *.gif);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Invalid Image Path</source>
        <translation>Ruta de imagen no válida</translation>
    </message>
</context>
<context>
    <name>TableDialog</name>
    <message>
        <source>Set Up Table</source>
        <translation>Configurar tabla</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
</context>
<context>
    <name>UniversalImageUploader</name>
    <message>
        <source>Failed to open file.</source>
        <translation>No se pudo abrir el archivo.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Error de red: %1</translation>
    </message>
    <message>
        <source>Response is not a valid JSON object.</source>
        <translation>La respuesta no es un objeto JSON válido.</translation>
    </message>
    <message>
        <source>Failed to parse image URL from JSON.</source>
        <translation>No se pudo obtener la URL de la imagen del JSON.</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>No update site is configured for this copy of Vellora, so it cannot check for updates.</source>
        <translation>No hay ningún sitio de actualizaciones configurado para esta copia de Vellora, así que no puede buscar actualizaciones.</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site %1 is not an https address.</source>
        <translation>No se pudo completar la búsqueda de actualizaciones: el sitio de actualizaciones %1 no es una dirección https.</translation>
    </message>
    <message>
        <source>The update check could not be completed: %1</source>
        <translation>No se pudo completar la búsqueda de actualizaciones: %1</translation>
    </message>
    <message>
        <source>The update check could not be completed: the update site sent no version.</source>
        <translation>No se pudo completar la búsqueda de actualizaciones: el sitio de actualizaciones no envió ninguna versión.</translation>
    </message>
</context>
<context>
    <name>XlsxWorkbookWriter</name>
    <message>
        <source>The workbook could not be created.</source>
        <translation>No se pudo crear el libro.</translation>
    </message>
    <message>
        <source>The workbook was saved already.</source>
        <translation>El libro ya se había guardado.</translation>
    </message>
</context>
<context>
    <name>aboutDialog</name>
    <message>
        <source>About Us</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>is an easily accessible Markdown editing tool. Users can use it to write documents and it also supports exporting to PDF and other features.</source>
        <translation>es una herramienta de edición de Markdown fácil de usar. Permite escribir documentos y, entre otras funciones, exportarlos a PDF.</translation>
    </message>
    <message>
        <source>version %1</source>
        <translation>versión %1</translation>
    </message>
</context>
</TS>
