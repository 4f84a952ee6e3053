// Helpers for placing block elements (code blocks, formulas, tables) at the
// selection without nesting them inside paragraphs.

function editorElement() {
    return document.getElementById('bodyeditor');
}

function firstRangeInEditor() {
    var selection = window.getSelection();
    if (!selection || selection.rangeCount === 0)
        return null;
    var range = selection.getRangeAt(0);
    return editorElement().contains(range.commonAncestorContainer) ? range : null;
}

// The child of the editor that holds the node, or null for the editor itself.
function topLevelBlockOf(node) {
    var editor = editorElement();
    while (node && node.parentNode !== editor)
        node = node.parentNode;
    return node;
}

function isVisiblyEmpty(element) {
    return element.textContent.replace(/[\s\u00A0]/g, '') === ''
        && !element.querySelector('img, table, x-equation, .cm-editor-wrapper');
}

// Puts `block` at the collapsed range: an empty line is replaced by it, a
// line with text is split at the caret and the block goes between the halves.
function placeBlockAt(range, block) {
    var editor = editorElement();
    var line = topLevelBlockOf(range.startContainer);
    if (!line || line.nodeType !== Node.ELEMENT_NODE || /^(UL|OL|TABLE|BLOCKQUOTE)$/.test(line.tagName)) {
        range.insertNode(block);
        return;
    }
    if (isVisiblyEmpty(line)) {
        editor.replaceChild(block, line);
        return;
    }
    var tail = document.createRange();
    tail.setStart(range.startContainer, range.startOffset);
    tail.setEnd(line, line.childNodes.length);
    var rest = line.cloneNode(false);
    rest.removeAttribute('id');
    rest.appendChild(tail.extractContents());
    editor.insertBefore(block, line.nextSibling);
    if (!isVisiblyEmpty(rest))
        editor.insertBefore(rest, block.nextSibling);
    if (isVisiblyEmpty(line))
        editor.removeChild(line);
}

// Widget coordinates from the main window are device-independent pixels of
// the view; the page measures in CSS pixels, which differ by the zoom factor.
function viewportPoint(x, y) {
    var zoom = window.outerWidth > 0 && window.innerWidth > 0 ? window.outerWidth / window.innerWidth : 1;
    return { x: x / zoom, y: y / zoom };
}

function elementAtWidgetPoint(x, y) {
    var point = viewportPoint(x, y);
    return document.elementFromPoint(point.x, point.y);
}

// The element holding the caret (or the start of the selection).
function caretElement() {
    var range = firstRangeInEditor();
    if (!range)
        return null;
    var node = range.startContainer;
    if (node.nodeType === Node.ELEMENT_NODE && node.childNodes[range.startOffset])
        node = node.childNodes[range.startOffset];
    return node.nodeType === Node.ELEMENT_NODE ? node : node.parentElement;
}

// Commands from the context menu act on the clicked point; from the keyboard
// or the menu bar (both coordinates null) on the caret.
function targetElement(x, y) {
    return x === null && y === null ? caretElement() : elementAtWidgetPoint(x, y);
}
