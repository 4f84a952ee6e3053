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

// What the empty editor shows while a large document is being built: the
// page's own text from before it was ready.
var loadingPlaceholder = bodyEditor.getAttribute('data-placeholder');
var readyPlaceholder = '';
var pendingDocumentHtml = null;

// Documents above this size take long enough to build that the page first
// shows it is loading instead of looking empty.
var LARGE_DOCUMENT = 100000;

// Handler of the bridge's setHtmlSignal. The blocks at the start, which the
// first screen shows, get their formulas and code-block editors while the
// content is still detached; the others get them when the block window
// first displays them (visiblefirst.js, blockwindow.js). A large document
// is built after the next paint; reading the page back before then builds
// it at once, so no answer ever misses it.
function loadDocument(html) {
    if (html.length < LARGE_DOCUMENT) {
        pendingDocumentHtml = null;
        buildDocument(html);
        return;
    }
    pendingDocumentHtml = html;
    forgetHeldRuns();
    bodyEditor.textContent = '';
    bodyEditor.setAttribute('data-placeholder', loadingPlaceholder);
    requestAnimationFrame(function () { setTimeout(finishLoadingDocument, 0); });
}

function finishLoadingDocument() {
    if (pendingDocumentHtml === null)
        return;
    var html = pendingDocumentHtml;
    pendingDocumentHtml = null;
    buildDocument(html);
}

function buildDocument(html) {
    var holder = document.createElement('div');
    holder.appendChild(parseInertHtml(html));
    var later = buildLeadingBlocks(holder);
    showLocalImages(holder);
    var content = document.createDocumentFragment();
    while (holder.firstChild)
        content.appendChild(holder.firstChild);
    forgetHeldRuns();
    holdOutBeyondLeadingBlocks(content);
    resetDocumentStats();
    bodyEditor.textContent = '';
    bodyEditor.appendChild(content);
    setUnbuiltBlocks(later);
    resetBlockWindow();
    refreshEditorsBuiltDetached();
    if (readyPlaceholder)
        bodyEditor.setAttribute('data-placeholder', readyPlaceholder);
    resetEditHistory();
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

// Finishes a serializable copy for conversion: tables in a paragraph of their
// own, the attributes the page parked back in place.
function cleanedForConversion(copy) {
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
}

function getHtml() {
    finishLoadingDocument();
    var copy = bodyEditor.cloneNode(false);
    forEachTopLevelNode(function (child) { copy.appendChild(serializableCopy(child)); });
    cleanedForConversion(copy);
    return copy.innerHTML;
}

// The element at a point of the view, or with null for both, the one that
// holds the caret.
function GetElementFromPoint(x, y) {
    var element = targetElement(x, y);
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
    editStep(function () {
        var code = document.createElement('code');
        code.appendChild(range.extractContents());
        range.insertNode(code);
    });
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
    // The indent is part of the text: an edit like any other.
    editStep(function () {
        var first = paragraph.firstChild;
        if (first && first.nodeType === Node.TEXT_NODE && first.data.indexOf(IDEOGRAPHIC_INDENT) === 0)
            first.deleteData(0, IDEOGRAPHIC_INDENT.length);
        else
            paragraph.insertBefore(document.createTextNode(IDEOGRAPHIC_INDENT), first);
    });
}

// A pasted file's path as a URL reference: "%", "#" and "?" belong to the
// file's name, where a URL would read an escape, a fragment or a query.
function filePathReference(path) {
    return String(path || '').replace(/%/g, '%25').replace(/#/g, '%23').replace(/\?/g, '%3F');
}

// Handler of the bridge's dealCopySignal. A code block takes its pastes
// itself, so an item arriving while one has the focus is not inserted again.
function pastedItemNode(item) {
    switch (item.type) {
    case 'a': {
        var link = document.createElement('a');
        link.setAttribute('href', filePathReference(item.url));
        link.textContent = item.title || '';
        return link;
    }
    case 'img': {
        var image = document.createElement('img');
        image.setAttribute('src', filePathReference(item.url));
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

var BLOCK_ELEMENT = /^(P|H[1-6]|UL|OL|PRE|BLOCKQUOTE|TABLE|HR|DIV)$/;

function childElements(fragment) {
    return Array.prototype.filter.call(fragment.childNodes, function (node) {
        return node.nodeType !== Node.TEXT_NODE || /\S/.test(node.data);
    });
}

// The browser copies even a part of a line with its paragraph or heading
// around it, and Markdown keeps that block. Pasted into a line with text, a
// lone paragraph or heading gives its content only, so cutting and pasting
// back keeps the line whole; into an empty line it takes the line's place,
// so a copied heading stays a heading.
function isLoneLineForText(fragment, range) {
    var blocks = childElements(fragment);
    if (blocks.length !== 1 || !/^(P|H[1-6])$/.test(blocks[0].tagName))
        return false;
    var line = lineAround(range.startContainer);
    return !(line && /^(P|H[1-6]|DIV)$/.test(line.tagName) && isVisiblyEmpty(line));
}

function unwrappedContent(fragment) {
    var block = childElements(fragment)[0];
    var inline = document.createDocumentFragment();
    while (block.firstChild)
        inline.appendChild(block.firstChild);
    return inline;
}

// Pasted blocks never go inside a line: the line is split at the caret and
// they go between its halves.
function insertPastedHtml(fragment, range) {
    buildRenderedContent(fragment);
    var holdsBlocks = childElements(fragment).some(function (node) { return BLOCK_ELEMENT.test(node.tagName); });
    if (!holdsBlocks || range.startContainer === bodyEditor || isLoneLineForText(fragment, range)) {
        var content = holdsBlocks && range.startContainer !== bodyEditor ? unwrappedContent(fragment) : fragment;
        var last = content.lastChild;
        range.insertNode(content);
        return last;
    }
    var blocks = childElements(fragment);
    placeBlocksAt(range, fragment);
    return blocks[blocks.length - 1];
}

function insertPastedItem(item) {
    if (codeBlockWrapperOf(document.activeElement))
        return;
    var node = pastedItemNode(item);
    if (node)
        editStep(function () { insertPastedNode(item, node); });
}

function insertPastedNode(item, node) {
    var range = firstRangeInEditor();
    if (!range) {
        range = document.createRange();
        range.selectNodeContents(bodyEditor);
        range.collapse(false);
    }
    range.deleteContents();
    giveCaretALine();
    range = firstRangeInEditor() || range;
    var last;
    if (item.type === 'html') {
        last = insertPastedHtml(node, range);
    } else {
        last = node;
        range.insertNode(node);
    }
    showLocalImages(bodyEditor);
    if (last && last.parentNode)
        caretAfterInserted(last);
}

// --- typing ---

var LINE_SHORTCUTS = [
    [/^#{6}[ \xA0]$/, 'formatBlock', 'h6'], [/^#{5}[ \xA0]$/, 'formatBlock', 'h5'],
    [/^#{4}[ \xA0]$/, 'formatBlock', 'h4'], [/^#{3}[ \xA0]$/, 'formatBlock', 'h3'],
    [/^#{2}[ \xA0]$/, 'formatBlock', 'h2'], [/^#{1}[ \xA0]$/, 'formatBlock', 'h1'],
    [/^>[ \xA0]$/, 'formatBlock', 'blockquote'], [/^\d+\.[ \xA0]$/, 'insertOrderedList', ''],
    [/^[\-+*][ \xA0]+$/, 'insertUnorderedList', '']
];

// The marker typed at the start of a line ("## ", "1. ", "> ") becomes the
// line's format and leaves no character behind, as one step of its own, so
// Undo brings the typed marker back.
function applyLineShortcut(textNode) {
    var line = textNode.parentNode;
    if (!line || line === bodyEditor || textNode.previousSibling || !/^(P|DIV)$/.test(line.tagName))
        return;
    for (var i = 0; i < LINE_SHORTCUTS.length; ++i) {
        var shortcut = LINE_SHORTCUTS[i];
        if (!shortcut[0].test(textNode.data))
            continue;
        editStep(function () {
            var marker = document.createRange();
            marker.selectNodeContents(textNode);
            var selection = window.getSelection();
            selection.removeAllRanges();
            selection.addRange(marker);
            document.execCommand('delete');
            document.execCommand(shortcut[1], false, shortcut[2]);
            liftListOutOfParagraph();
        });
        return;
    }
}

// The list commands put a list made from a paragraph inside it, where
// Markdown cannot hold it: the list takes the paragraph's place.
function liftListOutOfParagraph() {
    var range = firstRangeInEditor();
    var list = range ? closestInEditor(range.startContainer, 'ul, ol') : null;
    var paragraph = list ? list.parentNode : null;
    if (!paragraph || paragraph.tagName !== 'P' || paragraph.childNodes.length !== 1)
        return;
    keepingCaret(function () { paragraph.parentNode.replaceChild(list, paragraph); });
}

function onLineInput(event) {
    if (event.inputType !== 'insertText' || !/^[ \xA0]$/.test(event.data || '') || codeBlockWrapperOf(event.target))
        return;
    var range = firstRangeInEditor();
    if (range && range.collapsed && range.endContainer.nodeType === Node.TEXT_NODE)
        applyLineShortcut(range.endContainer);
}

function onKeyUp(event) {
    var selection = window.getSelection();
    if (event.keyCode !== 13 || codeBlockWrapperOf(event.target) || selection.rangeCount === 0)
        return;
    var current = selection.getRangeAt(0).endContainer.parentNode;
    var previous = current && current !== document.body ? current.previousElementSibling : null;
    if (previous && previous.innerHTML === '<br>' && bodyEditor.contains(previous)) {
        var paragraph = document.createElement('p');
        paragraph.innerHTML = '<br>';
        previous.parentNode.replaceChild(paragraph, previous);
    }
}

// --- change tracking ---

// The empty paragraph kept at the end holds a no-break space so that it has
// a line to click into. Once text is typed there the space has done its job
// and is taken out; left in, it would be saved in front of the text.
var trailingPlaceholders = new WeakSet();

function keepTrailingEmptyParagraph() {
    var last = lastTopLevelElement();
    if (last && last.tagName === 'P' && last.innerHTML === '&nbsp;')
        return;
    var paragraph = document.createElement('p');
    paragraph.innerHTML = '&nbsp;';
    trailingPlaceholders.add(paragraph);
    bodyEditor.appendChild(paragraph);
}

function dropFilledPlaceholderSpace() {
    var selection = window.getSelection();
    var node = selection.rangeCount ? selection.anchorNode : null;
    var block = node;
    while (block && block.parentNode !== bodyEditor)
        block = block.parentNode;
    if (!block || !trailingPlaceholders.has(block) || block.textContent === '\u00a0')
        return;
    trailingPlaceholders.delete(block);
    var walker = document.createTreeWalker(block, NodeFilter.SHOW_TEXT);
    for (var text = walker.nextNode(); text; text = walker.nextNode()) {
        var at = text.data.indexOf('\u00a0');
        if (at < 0)
            continue;
        var offset = selection.anchorOffset;
        var caretAfter = selection.anchorNode === text && offset > at;
        text.deleteData(at, 1);
        if (caretAfter)
            selection.collapse(text, offset - 1);
        return;
    }
}

// Text typed or pasted into the empty editor would go into it directly,
// outside any paragraph: the line shortcuts would find no line ("# " made
// no heading) and Enter would nest the paragraphs it makes. The caret gets
// a paragraph to write into first.
function giveCaretALine() {
    var range = firstRangeInEditor();
    if (!range || range.startContainer !== bodyEditor || bodyEditor.firstElementChild
        || /\S/.test(bodyEditor.textContent))
        return;
    var paragraph = document.createElement('p');
    paragraph.appendChild(document.createElement('br'));
    bodyEditor.textContent = '';
    bodyEditor.appendChild(paragraph);
    placeCaret(paragraph, 0);
}

function onEditorMutation(records) {
    noteEditorMutations(records);
    keepTrailingEmptyParagraph();
}

function startEditor() {
    document.execCommand('enableObjectResizing', false, true);
    document.execCommand('enableInlineTableEditing', false, true);
    bodyEditor.addEventListener('keyup', onKeyUp);
    bodyEditor.addEventListener('keydown', insertColumnOnKey);
    bodyEditor.addEventListener('beforeinput', giveCaretALine);
    bodyEditor.addEventListener('input', notifyModified);
    bodyEditor.addEventListener('input', onLineInput);
    bodyEditor.addEventListener('input', dropFilledPlaceholderSpace);
    bodyEditor.addEventListener('paste', function (event) { event.preventDefault(); });
    observeEditor(onEditorMutation, { childList: true, characterData: true, subtree: true });
    startEditHistory();
    bodyEditor.setAttribute('contenteditable', 'true');
    readyPlaceholder = document.getElementById('focusplaceholder').content.textContent;
    if (pendingDocumentHtml === null)
        bodyEditor.setAttribute('data-placeholder', readyPlaceholder);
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
