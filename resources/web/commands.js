// Editing commands of the main window that the browser's own commands do
// not cover: removing a link, inserting rendered Markdown, the selected text.

// The code block being edited, if any.
function activeCodeBlock() {
    var wrapper = codeBlockWrapperOf(document.activeElement);
    return wrapper && wrapper.cmInstance && editorElement().contains(wrapper) ? wrapper : null;
}

// Select all and delete act on the code block being edited, or else on the
// document.
function editingCommand(name) {
    var wrapper = activeCodeBlock();
    if (!wrapper) {
        // Delete removes a selection; at a bare caret it is no Backspace.
        var range = firstRangeInEditor();
        if (name === 'selectAll') {
            // The browser selects only what is displayed.
            displayAllBlocks();
            document.execCommand(name);
        } else if (name === 'delete' && range && !range.collapsed)
            editStep(function () { document.execCommand(name); });
        return;
    }
    var editor = wrapper.cmInstance;
    if (name === 'selectAll')
        editor.execCommand('selectAll');
    else if (name === 'delete')
        editor.replaceSelection('');
}

// One of the browser's editing commands (bold, formatBlock, ...) as one
// step of the history.
function formatCommand(name, value) {
    editStep(function () { document.execCommand(name, false, value); });
}

// A point of the document as the number of characters of text before it,
// which survives commands that rebuild the elements around the text.
function textOffsetOf(node, offset) {
    var range = document.createRange();
    range.setStart(editorElement(), 0);
    range.setEnd(node, offset);
    return range.toString().length;
}

function pointAtTextOffset(count) {
    var walker = document.createTreeWalker(editorElement(), NodeFilter.SHOW_TEXT);
    for (var node = walker.nextNode(); node; node = walker.nextNode()) {
        if (count <= node.length)
            return { node: node, offset: count };
        count -= node.length;
    }
    return null;
}

// The browser's list commands leave the caret at the start of the first
// item, so typing would go in front of the text: the user's selection is
// put back where it was.
function makeList(command) {
    editStep(function () { makeListKeepingSelection(command); });
}

function makeListKeepingSelection(command) {
    var selection = window.getSelection();
    var range = firstRangeInEditor();
    if (!range) {
        document.execCommand(command);
        return;
    }
    var anchor = textOffsetOf(selection.anchorNode, selection.anchorOffset);
    var focus = textOffsetOf(selection.focusNode, selection.focusOffset);
    document.execCommand(command);
    // Where the selection kept its place (a caret in an empty paragraph has
    // no text to count from), the browser's own is left.
    if (selection.rangeCount === 0 || textOffsetOf(selection.anchorNode, selection.anchorOffset) !== anchor
        || textOffsetOf(selection.focusNode, selection.focusOffset) !== focus) {
        var anchorPoint = pointAtTextOffset(anchor);
        var focusPoint = pointAtTextOffset(focus);
        if (anchorPoint && focusPoint)
            selection.setBaseAndExtent(anchorPoint.node, anchorPoint.offset, focusPoint.node, focusPoint.offset);
    }
}

function linkAround(node) {
    var element = node && node.nodeType === Node.ELEMENT_NODE ? node : node && node.parentElement;
    var link = element ? element.closest('a') : null;
    return link && editorElement().contains(link) ? link : null;
}

function selectNode(node) {
    var range = document.createRange();
    range.selectNode(node);
    var selection = window.getSelection();
    selection.removeAllRanges();
    selection.addRange(range);
}

// Unlinks the links the selection touches, or the one around the caret;
// reports a change only when a link went.
function removeLinkAtSelection() {
    var range = firstRangeInEditor();
    if (!range)
        return false;
    var touched = linkAround(range.startContainer) || linkAround(range.endContainer);
    if (!touched) {
        var links = editorElement().querySelectorAll('a');
        for (var i = 0; i < links.length && !touched; ++i) {
            if (range.intersectsNode(links[i]))
                touched = links[i];
        }
    }
    if (!touched)
        return false;
    editStep(function () {
        if (range.collapsed)
            selectNode(touched);
        document.execCommand('unlink');
    });
    return true;
}

// Formulas and code blocks of HTML rendered from Markdown, built as in a
// loaded document.
function buildRenderedContent(root) {
    renderAllFormulas(root);
    var codes = root.querySelectorAll('pre > code');
    for (var i = 0; i < codes.length; ++i)
        addCodeMirror(codes[i], (codes[i].getAttribute('class') || '').replace('language-', ''), false);
}

// The caret after inserted content: at the end of the last line of a last
// paragraph, heading, list or quote, otherwise just after the last node.
function caretAfterInserted(last) {
    var CONTAINER = /^(UL|OL|LI|BLOCKQUOTE)$/, LINE = /^(P|H[1-6]|LI)$/;
    var line = last;
    while (line.nodeType === Node.ELEMENT_NODE && CONTAINER.test(line.tagName) && line.lastElementChild
           && (CONTAINER.test(line.lastElementChild.tagName) || LINE.test(line.lastElementChild.tagName)))
        line = line.lastElementChild;
    var range = document.createRange();
    if (line.nodeType === Node.ELEMENT_NODE && LINE.test(line.tagName))
        range.setStart(line, line.childNodes.length);
    else
        range.setStartAfter(last);
    range.collapse(true);
    var selection = window.getSelection();
    selection.removeAllRanges();
    selection.addRange(range);
}

// Inserts HTML rendered from Markdown at the selection: blocks between
// the paragraphs around the caret, inline content in place of the
// selection.
function insertRenderedHtml(html, asBlock) {
    editStep(function () { insertRenderedHtmlAtSelection(html, asBlock); });
}

function insertRenderedHtmlAtSelection(html, asBlock) {
    var range = firstRangeInEditor();
    if (!range) {
        range = document.createRange();
        range.selectNodeContents(editorElement());
        range.collapse(false);
    }
    var holder = document.createElement('div');
    holder.appendChild(parseInertHtml(html.trim()));
    buildRenderedContent(holder);
    if (!asBlock && holder.childNodes.length === 1 && holder.firstChild.tagName === 'P') {
        var paragraph = holder.firstChild;
        while (paragraph.firstChild)
            holder.insertBefore(paragraph.firstChild, paragraph);
        holder.removeChild(paragraph);
    }
    var nodes = Array.prototype.slice.call(holder.childNodes);
    var content = document.createDocumentFragment();
    nodes.forEach(function (node) { content.appendChild(node); });
    range.deleteContents();
    if (asBlock)
        placeBlocksAt(range, content);
    else
        range.insertNode(content);
    showLocalImages(editorElement());
    var last = nodes[nodes.length - 1];
    if (last && last.parentNode)
        caretAfterInserted(last);
}

// The selected text of the document, or of the code block being edited.
function selectedEditorText() {
    var wrapper = activeCodeBlock();
    if (wrapper)
        return wrapper.cmInstance.getSelection();
    return firstRangeInEditor() ? window.getSelection().toString() : '';
}
