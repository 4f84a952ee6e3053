// Reads the document out of the visual editor's page for export: a copy of
// the editor element without what only editing needs (code-block toolbars
// and language menus, the editable markers, the placeholder), the page's
// inline style sheets and its title. The document is left untouched; the
// blocks the editor holds out of the DOM are put back into it first.
(function () {
    attachAllBlocks();
    var editor = document.getElementById('bodyeditor');
    var copy = editor.cloneNode(true);
    var editingAids = copy.querySelectorAll('.cm-toolbar, .lang-menu, .CodeMirror-cursors, .CodeMirror textarea');
    for (var i = 0; i < editingAids.length; ++i)
        editingAids[i].remove();
    var editable = copy.querySelectorAll('[contenteditable]');
    for (var j = 0; j < editable.length; ++j)
        editable[j].removeAttribute('contenteditable');
    var styles = [];
    var sheets = document.head.querySelectorAll('style');
    for (var k = 0; k < sheets.length; ++k)
        styles.push(sheets[k].textContent);
    return {
        title: document.title,
        styles: styles,
        editorClass: editor.className,
        body: copy.innerHTML
    };
})()
