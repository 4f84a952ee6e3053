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

// The line a block put at the caret goes beside: the paragraph or heading
// around the caret (also one inside a quote or a list item), otherwise the
// editor's child that holds it.
function lineAround(node) {
    var editor = editorElement();
    for (var element = node; element && element !== editor; element = element.parentNode) {
        if (/^(P|H[1-6])$/.test(element.tagName))
            return element;
    }
    return topLevelBlockOf(node);
}

// Puts `block` at the collapsed range: an empty line is replaced by it, a
// line with text is split at the caret and the block goes between the halves.
function placeBlockAt(range, block) {
    var line = lineAround(range.startContainer);
    if (!line || line.nodeType !== Node.ELEMENT_NODE || /^(UL|OL|TABLE|BLOCKQUOTE)$/.test(line.tagName)) {
        range.insertNode(block);
        return;
    }
    var parent = line.parentNode;
    if (isVisiblyEmpty(line)) {
        parent.replaceChild(block, line);
        return;
    }
    var tail = document.createRange();
    tail.setStart(range.startContainer, range.startOffset);
    tail.setEnd(line, line.childNodes.length);
    var rest = line.cloneNode(false);
    rest.removeAttribute('id');
    rest.appendChild(tail.extractContents());
    parent.insertBefore(block, line.nextSibling);
    if (!isVisiblyEmpty(rest))
        parent.insertBefore(rest, block.nextSibling);
    if (isVisiblyEmpty(line))
        parent.removeChild(line);
}

// placeBlockAt for the blocks of a fragment, in their order.
function placeBlocksAt(range, content) {
    var holder = document.createElement('div');
    holder.appendChild(content);
    placeBlockAt(range, holder);
    while (holder.firstChild)
        holder.parentNode.insertBefore(holder.firstChild, holder);
    holder.remove();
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
