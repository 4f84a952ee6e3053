// The editable element: loading documents into it, reading them back, the
// typing shortcuts and the other editing functions the main window calls.

var bodyEditor = document.getElementById('bodyeditor');

function caretToStart() {
    var selection = window.getSelection();
    var range = document.createRange();
    range.setStart(bodyEditor, 0);
    range.collapse(true);
    selection.removeAllRanges();
    selection.addRange(range);
    window.scrollTo(0, 0);
}

// Handler of the bridge's setHtmlSignal. The blocks at the start, which the
// first screen shows, get their formulas and code-block editors while the
// content is still detached; the others get them as they come near the view.
function loadDocument(html) {
    var holder = document.createElement('div');
    holder.appendChild(parseInertHtml(html));
    var later = buildLeadingBlocks(holder);
    showLocalImages(holder);
    var content = document.createDocumentFragment();
    while (holder.firstChild)
        content.appendChild(holder.firstChild);
    resetDocumentStats();
    bodyEditor.textContent = '';
    bodyEditor.appendChild(content);
    buildNearView(later);
    caretToStart();
}

// A copy of the node fit for conversion: code-block wrappers become pre/code
// pairs holding the editors' current text, typeset formulas keep only their
// TeX annotation (all that conversion reads, and a fraction of the size of
// the typeset form), everything else is copied as is.
function serializableCopy(node) {
    if (node.nodeType !== Node.ELEMENT_NODE)
        return node.cloneNode(false);
    if (node.classList.contains('cm-editor-wrapper') && node.cmInstance)
        return codeBlockAsPre(node);
    if (node.localName === 'x-equation')
        return formulaAsTexAnnotation(node);
    if (isUnbuiltCodeBlock(node))
        return unbuiltCodeBlockAsPre(node);
    if (!node.querySelector('.cm-editor-wrapper, x-equation, pre'))
        return node.cloneNode(true);
    var copy = node.cloneNode(false);
    for (var child = node.firstChild; child; child = child.nextSibling)
        copy.appendChild(serializableCopy(child));
    return copy;
}

function getHtml() {
    var copy = bodyEditor.cloneNode(false);
    for (var child = bodyEditor.firstChild; child; child = child.nextSibling)
        copy.appendChild(serializableCopy(child));
    var tables = copy.querySelectorAll('table');
    for (var i = 0; i < tables.length; ++i) {
        var table = tables[i];
        if (table.parentElement.tagName === 'P')
            continue;
        var paragraph = document.createElement('p');
        table.parentNode.insertBefore(paragraph, table);
        paragraph.appendChild(table);
    }
    restoreActiveAttributes(copy);
    return copy.innerHTML;
}

function GetElementFromPoint(x, y) {
    var element = elementAtWidgetPoint(x, y);
    if (!element)
        return '';
    var names = [];
    for (var node = element; node; node = node.parentNode)
        names.unshift(node.tagName || '');
    return names.join('|');
}

function inserCode() {
    var range = firstRangeInEditor();
    if (!range)
        return;
    var code = document.createElement('code');
    code.appendChild(range.extractContents());
    range.insertNode(code);
    reportModified();
}

var IDEOGRAPHIC_INDENT = '\u3000\u3000';

function toggleParagraphIndent() {
    var range = firstRangeInEditor();
    if (!range)
        return;
    var element = range.startContainer;
    if (element.nodeType === Node.TEXT_NODE)
        element = element.parentNode;
    var paragraph = null;
    if (element.tagName === 'P')
        paragraph = element;
    else if (/^(CODE|I|B|S|STRONG|EM|DEL|SPAN)$/.test(element.tagName) && element.parentElement
             && element.parentElement.tagName === 'P')
        paragraph = element.parentElement;
    if (!paragraph)
        return;
    var first = paragraph.firstChild;
    if (first && first.nodeType === Node.TEXT_NODE && first.data.indexOf(IDEOGRAPHIC_INDENT) === 0)
        first.deleteData(0, IDEOGRAPHIC_INDENT.length);
    else
        paragraph.insertBefore(document.createTextNode(IDEOGRAPHIC_INDENT), first);
    // The indent is part of the text: the document is changed.
    reportModified();
}

// Handler of the bridge's dealCopySignal. A code block takes its pastes
// itself, so an item arriving while one has the focus is not inserted again.
function pastedItemNode(item) {
    switch (item.type) {
    case 'a': {
        var link = document.createElement('a');
        link.setAttribute('href', item.url || '');
        link.textContent = item.title || '';
        return link;
    }
    case 'img': {
        var image = document.createElement('img');
        image.setAttribute('src', item.url || '');
        if (item.title)
            image.setAttribute('title', item.title);
        return image;
    }
    case 'text':
        return document.createTextNode(item.text || '');
    case 'html':
        return parseInertHtml(item.html || '');
    default:
        return null;
    }
}

function insertPastedItem(item) {
    if (codeBlockWrapperOf(document.activeElement))
        return;
    var node = pastedItemNode(item);
    if (!node)
        return;
    var range = firstRangeInEditor();
    if (!range) {
        range = document.createRange();
        range.selectNodeContents(bodyEditor);
        range.collapse(false);
    }
    var last = node.nodeType === Node.DOCUMENT_FRAGMENT_NODE ? node.lastChild : node;
    range.deleteContents();
    range.insertNode(node);
    showLocalImages(bodyEditor);
    if (last) {
        range.setStartAfter(last);
        range.collapse(true);
        var selection = window.getSelection();
        selection.removeAllRanges();
        selection.addRange(range);
    }
    reportModified();
}

// --- typing ---

var HEADING_SHORTCUTS = [
    [/^#{6}\xA0$/, 'h6'], [/^#{5}\xA0$/, 'h5'], [/^#{4}\xA0$/, 'h4'], [/^#{3}\xA0$/, 'h3'],
    [/^#{2}\xA0$/, 'h2'], [/^#{1}\xA0$/, 'h1'], [/^>\xA0$/, 'blockquote']
];

// After the editing command the shortcut's line (where the shortcut's text
// node now is, or where the command left the caret if it replaced the node)
// holds one no-break space, with the caret after it.
function replaceLineByNoBreakSpace(textNode) {
    var selection = window.getSelection();
    var at = textNode;
    if (!bodyEditor.contains(textNode) && selection.rangeCount > 0)
        at = selection.getRangeAt(0).endContainer;
    var line = at.nodeType === Node.TEXT_NODE ? at.parentNode : at;
    if (!line || line === bodyEditor || !bodyEditor.contains(line))
        return;
    line.innerText = '\u00A0';
    var caret = document.createRange();
    caret.setStart(line.firstChild, 1);
    caret.collapse(true);
    selection.removeAllRanges();
    selection.addRange(caret);
}

function applyLineShortcut(textNode) {
    var text = textNode.data;
    for (var i = 0; i < HEADING_SHORTCUTS.length; ++i) {
        if (HEADING_SHORTCUTS[i][0].test(text)) {
            document.execCommand('formatblock', false, HEADING_SHORTCUTS[i][1]);
            replaceLineByNoBreakSpace(textNode);
            return;
        }
    }
    var command = /^\d+\.\xA0$/.test(text) ? 'insertOrderedList'
                : /^[\-+*]\xA0+$/.test(text) ? 'insertUnorderedList' : '';
    if (command) {
        document.execCommand(command);
        replaceLineByNoBreakSpace(textNode);
    }
}

function onKeyUp(event) {
    if (codeBlockWrapperOf(event.target))
        return;
    var selection = window.getSelection();
    if (selection.rangeCount === 0)
        return;
    var end = selection.getRangeAt(0).endContainer;
    if (event.keyCode === 13) {
        var current = end.parentNode;
        var previous = current && current !== document.body ? current.previousElementSibling : null;
        if (previous && previous.innerHTML === '<br>' && bodyEditor.contains(previous)) {
            var paragraph = document.createElement('p');
            paragraph.innerHTML = '<br>';
            previous.parentNode.replaceChild(paragraph, previous);
        }
        return;
    }
    if (end.nodeType === Node.TEXT_NODE)
        applyLineShortcut(end);
}

// --- change tracking ---

function keepTrailingEmptyParagraph() {
    var last = bodyEditor.lastElementChild;
    if (last && last.tagName === 'P' && last.innerHTML === '&nbsp;')
        return;
    var paragraph = document.createElement('p');
    paragraph.innerHTML = '&nbsp;';
    bodyEditor.appendChild(paragraph);
}

function onEditorMutation(records) {
    noteEditorMutations(records);
    keepTrailingEmptyParagraph();
}

function startEditor() {
    document.execCommand('enableObjectResizing', false, true);
    document.execCommand('enableInlineTableEditing', false, true);
    bodyEditor.addEventListener('keyup', onKeyUp);
    bodyEditor.addEventListener('input', reportModified);
    bodyEditor.addEventListener('paste', function (event) { event.preventDefault(); });
    new MutationObserver(onEditorMutation).observe(bodyEditor, { childList: true, characterData: true, subtree: true });
    bodyEditor.setAttribute('contenteditable', 'true');
    bodyEditor.setAttribute('data-placeholder', document.getElementById('focusplaceholder').content.textContent);
    bodyEditor.focus();
}

// Nothing dropped or submitted may make the page leave the document.
['dragover', 'drop'].forEach(function (type) {
    window.addEventListener(type, function (event) { event.preventDefault(); });
});
document.addEventListener('submit', function (event) { event.preventDefault(); }, true);

window.addEventListener('load', startEditor);
if (!openChannel())
    window.addEventListener('DOMContentLoaded', openChannel);
