// Enter, Backspace and Tab at the edges of lists, quotes and headings, and
// Tab between table cells. The browser's own handling of these keys nests
// lists in ways Markdown cannot write, keeps quotes open for ever and merges
// a heading into a paragraph as styled text; here each key gives a
// structure the saved Markdown renders exactly as shown.

// The collapsed caret inside the editor, or null.
function collapsedCaret() {
    var range = firstRangeInEditor();
    return range && range.collapsed ? range : null;
}

function closestInEditor(node, selector) {
    var element = node.nodeType === Node.ELEMENT_NODE ? node : node.parentElement;
    var found = element ? element.closest(selector) : null;
    return found && editorElement().contains(found) && found !== editorElement() ? found : null;
}

// The block the caret's line belongs to: a paragraph or heading, a list
// item, or a quote whose text sits in it directly.
function lineBlockOf(node) {
    return closestInEditor(node, 'p, h1, h2, h3, h4, h5, h6, li, blockquote, div');
}

// The list item's own content, its nested lists left out.
function itemOwnNodes(item) {
    return Array.prototype.filter.call(item.childNodes, function (child) {
        return !(child.nodeType === Node.ELEMENT_NODE && /^(UL|OL)$/.test(child.tagName));
    });
}

function isItemEmpty(item) {
    var holder = document.createElement('div');
    itemOwnNodes(item).forEach(function (node) { holder.appendChild(node.cloneNode(true)); });
    return isVisiblyEmpty(holder);
}

function isAtStartOf(range, block) {
    var before = document.createRange();
    before.setStart(block, 0);
    before.setEnd(range.startContainer, range.startOffset);
    return before.toString() === '' && !before.cloneContents().querySelector('img, x-equation, input');
}

function placeCaret(node, offset) {
    var range = document.createRange();
    range.setStart(node, offset);
    range.collapse(true);
    var selection = window.getSelection();
    selection.removeAllRanges();
    selection.addRange(range);
}

// Moving nodes makes the browser drop a caret inside them; this puts it
// back where it was.
function keepingCaret(change) {
    var range = collapsedCaret();
    var node = range ? range.startContainer : null, offset = range ? range.startOffset : 0;
    change();
    if (node && editorElement().contains(node))
        placeCaret(node, offset);
}

function isNestedItem(item) {
    return item.parentNode.parentNode.tagName === 'LI';
}

function canIndent(item) {
    var previous = item.previousElementSibling;
    return previous && previous.tagName === 'LI';
}

function indentItem(item) {
    var previous = item.previousElementSibling;
    keepingCaret(function () {
        var sublist = previous.lastElementChild;
        if (!sublist || !/^(UL|OL)$/.test(sublist.tagName)) {
            sublist = document.createElement(item.parentNode.tagName);
            previous.appendChild(sublist);
        }
        sublist.appendChild(item);
    });
}

// The items after `item` go into a list of their own, nested in `item`, so
// that taking the item out of its list keeps their order and level.
function adoptFollowingItems(item) {
    if (!item.nextElementSibling)
        return;
    var list = item.parentNode;
    var sublist = item.lastElementChild && /^(UL|OL)$/.test(item.lastElementChild.tagName)
        ? item.lastElementChild : item.appendChild(document.createElement(list.tagName));
    while (item.nextSibling)
        sublist.appendChild(item.nextSibling);
}

function removeIfEmpty(list) {
    if (!list.firstElementChild)
        list.remove();
}

function outdentNestedItem(item) {
    keepingCaret(function () {
        var list = item.parentNode, parentItem = list.parentNode;
        adoptFollowingItems(item);
        parentItem.parentNode.insertBefore(item, parentItem.nextSibling);
        removeIfEmpty(list);
    });
}

// A top-level item becomes a paragraph between the two halves of its list;
// its nested items go to the second half.
function itemToParagraph(item) {
    var list = item.parentNode;
    var rest = list.cloneNode(false);
    rest.removeAttribute('start');
    while (item.nextSibling)
        rest.appendChild(item.nextSibling);
    // A paragraph is no task: the item's checkbox stays behind.
    var own = itemOwnNodes(item).filter(function (node) { return node.localName !== 'input'; });
    var blocks = own.filter(function (node) {
        return node.nodeType === Node.ELEMENT_NODE && /^(P|H[1-6]|BLOCKQUOTE|DIV)$/.test(node.tagName);
    });
    var paragraph = document.createElement('p');
    own.forEach(function (node) { if (blocks.indexOf(node) < 0) paragraph.appendChild(node); });
    // The nested lists come up a level as lists of their own kind; the
    // last, when it is of the outer list's kind, is continued by the items
    // after the item.
    var sublists = Array.prototype.filter.call(item.children, function (child) {
        return /^(UL|OL)$/.test(child.tagName);
    });
    var joining = sublists.length && sublists[sublists.length - 1].tagName === list.tagName ? sublists.pop() : null;
    if (joining) {
        while (joining.lastChild)
            rest.insertBefore(joining.lastChild, rest.firstChild);
    }
    var after = list.nextSibling, parent = list.parentNode;
    if (paragraph.firstChild || !blocks.length)
        parent.insertBefore(paragraph, after);
    blocks.forEach(function (block) { parent.insertBefore(block, after); });
    sublists.forEach(function (sublist) { parent.insertBefore(sublist, after); });
    if (rest.firstChild)
        parent.insertBefore(rest, after);
    item.remove();
    removeIfEmpty(list);
    var first = paragraph.parentNode ? paragraph : blocks[0];
    if (!first.firstChild)
        first.appendChild(document.createElement('br'));
    placeCaret(first, 0);
}

function leaveItem(item) {
    if (isNestedItem(item))
        outdentNestedItem(item);
    else
        itemToParagraph(item);
}

// The line of a quote moves out of it as a paragraph, between the two
// halves of the quote.
function leaveQuote(line) {
    var quote = line.tagName === 'BLOCKQUOTE' ? line : line.parentNode;
    var paragraph = document.createElement('p');
    if (line === quote) {
        while (quote.firstChild)
            paragraph.appendChild(quote.firstChild);
    } else {
        var rest = quote.cloneNode(false);
        while (line.nextSibling)
            rest.appendChild(line.nextSibling);
        if (rest.firstChild)
            quote.parentNode.insertBefore(rest, quote.nextSibling);
        while (line.firstChild)
            paragraph.appendChild(line.firstChild);
        line.remove();
    }
    quote.parentNode.insertBefore(paragraph, quote.nextSibling);
    if (!quote.firstChild)
        quote.remove();
    if (!paragraph.firstChild)
        paragraph.appendChild(document.createElement('br'));
    placeCaret(paragraph, 0);
}

function quotedLine(range) {
    var line = lineBlockOf(range.startContainer);
    if (!line || closestInEditor(line, 'li'))
        return null;
    return line.tagName === 'BLOCKQUOTE' || line.parentNode.tagName === 'BLOCKQUOTE' ? line : null;
}

// Each of these edits is one step of the undo history.
function structuralEdit(change) {
    editStep(change);
    return true;
}

function isBlockNode(node) {
    return node.nodeType === Node.ELEMENT_NODE && BLOCK_ELEMENT.test(node.tagName);
}

// The quote's own child that holds the caret (or stands at it).
function quoteChildAt(quote, range) {
    var child = range.startContainer;
    if (child === quote)
        child = quote.childNodes[Math.min(range.startOffset, quote.childNodes.length - 1)];
    while (child && child.parentNode !== quote)
        child = child.parentNode;
    return child;
}

// The run of inline nodes of the quote around child becomes a paragraph of
// the quote; the caret stays where it was in the text.
function quoteLineAsParagraph(quote, child, range) {
    var container = range.startContainer, offset = range.startOffset;
    var first = child, last = child;
    while (first.previousSibling && !isBlockNode(first.previousSibling))
        first = first.previousSibling;
    while (last.nextSibling && !isBlockNode(last.nextSibling))
        last = last.nextSibling;
    var caretIndex = container === quote
        ? offset - Array.prototype.indexOf.call(quote.childNodes, first) : -1;
    var paragraph = document.createElement('p');
    quote.insertBefore(paragraph, first);
    for (var node = first; node;) {
        var next = node === last ? null : node.nextSibling;
        paragraph.appendChild(node);
        node = next;
    }
    if (caretIndex >= 0)
        placeCaret(paragraph, caretIndex);
    else
        placeCaret(container, offset);
}

function onBlockEnter(range) {
    var item = closestInEditor(range.startContainer, 'li');
    if (item && isItemEmpty(item))
        return structuralEdit(function () { leaveItem(item); });
    var line = quotedLine(range);
    if (line && isVisiblyEmpty(line))
        return structuralEdit(function () { leaveQuote(line); });
    // The quote command and the "> " shortcut leave the text in the quote
    // itself, and the browser's Enter there splits the quote in two. As a
    // paragraph of the quote, the line gets a second paragraph in it.
    var child = line && line.tagName === 'BLOCKQUOTE' ? quoteChildAt(line, range) : null;
    if (child && !isBlockNode(child)) {
        return structuralEdit(function () {
            quoteLineAsParagraph(line, child, range);
            document.execCommand('insertParagraph');
        });
    }
    return false;
}

// The last node of a block that shows something, line breaks and white
// space after it aside.
function lastContentNode(block) {
    var node = block.lastChild;
    while (node && (node.nodeName === 'BR' || (node.nodeType === Node.TEXT_NODE && !/\S/.test(node.data))))
        node = node.previousSibling;
    return node;
}

function isCodeBlockNode(node) {
    return node.classList.contains('cm-editor-wrapper') || isUnbuiltCodeBlock(node);
}

// A code block, raw source, or a block ending in a formula, right before
// the line: the browser's Backspace there deletes the code block or the
// formula whole, and would make the line's text part of the raw source.
function islandBefore(line) {
    var previous = line.previousElementSibling;
    if (!previous || isCodeBlockNode(previous) || previous.localName === 'x-raw-block')
        return previous;
    var last = lastContentNode(previous);
    return last && last.localName === 'x-equation' ? previous : null;
}

// Backspace at the start of the line after a code block or raw source goes
// to the end of that text (taking an empty line away); after a formula it
// joins the line to the formula's block.
function backspaceAfterIsland(line) {
    var island = islandBefore(line);
    if (!island)
        return false;
    var source = isCodeBlockNode(island) || island.localName === 'x-raw-block';
    if (source && isVisiblyEmpty(line))
        structuralEdit(function () { line.remove(); });
    if (island.localName === 'x-raw-block') {
        placeCaret(island, island.childNodes.length);
        return true;
    }
    if (source) {
        var wrapper = island.cmInstance ? island : codeBlockEditorOf(island);
        var editor = wrapper.cmInstance;
        editor.focus();
        editor.setCursor(editor.lineCount(), 0);
        return true;
    }
    return structuralEdit(function () {
        var formula = lastContentNode(island);
        while (formula.nextSibling)
            formula.nextSibling.remove();
        if (!isVisiblyEmpty(line)) {
            while (line.firstChild)
                island.appendChild(line.firstChild);
        }
        line.remove();
        var caret = document.createRange();
        caret.setStartAfter(formula);
        caret.collapse(true);
        var selection = window.getSelection();
        selection.removeAllRanges();
        selection.addRange(caret);
    });
}

function onBlockBackspace(range) {
    var line = lineBlockOf(range.startContainer);
    if (!line || !isAtStartOf(range, line))
        return false;
    var item = closestInEditor(range.startContainer, 'li');
    if (item && isAtStartOf(range, item))
        return structuralEdit(function () { leaveItem(item); });
    if (/^H[1-6]$/.test(line.tagName))
        return structuralEdit(function () { document.execCommand('formatBlock', false, 'p'); });
    var quoted = quotedLine(range);
    if (quoted && (quoted.tagName === 'BLOCKQUOTE' || !quoted.previousElementSibling))
        return structuralEdit(function () { leaveQuote(quoted); });
    return backspaceAfterIsland(line);
}

// Tab and Shift+Tab in a table go to the next and the previous cell.
function moveToNeighbourCell(cell, backwards) {
    var cells = Array.prototype.slice.call(cell.closest('table').querySelectorAll('th, td'));
    var next = cells[cells.indexOf(cell) + (backwards ? -1 : 1)];
    if (next)
        placeCaret(next, 0);
}

// A pipe table's cell holds one line of text; Enter goes to the cell below,
// as in a spreadsheet, and stays put in the last row.
function moveToCellBelow(cell) {
    var rows = cell.closest('table').rows;
    var below = rows[cell.parentNode.rowIndex + 1];
    var next = below ? below.cells[cell.cellIndex] : null;
    if (next)
        placeCaret(next, 0);
}

function onBlockTab(range, outdent) {
    var cell = closestInEditor(range.startContainer, 'td, th');
    if (cell) {
        moveToNeighbourCell(cell, outdent);
        return;
    }
    var item = closestInEditor(range.startContainer, 'li');
    if (!item || (!outdent && !canIndent(item)))
        return;
    structuralEdit(function () {
        if (!outdent)
            indentItem(item);
        else
            leaveItem(item);
    });
}

function onBlockKeyDown(event) {
    if (event.ctrlKey || event.altKey || event.metaKey || event.isComposing || codeBlockWrapperOf(event.target))
        return;
    var range = collapsedCaret();
    if (event.key === 'Tab') {
        // The focus stays in the document; Tab never moves it to the window.
        event.preventDefault();
        if (range)
            onBlockTab(range, event.shiftKey);
        return;
    }
    var cell = range && event.key === 'Enter' ? closestInEditor(range.startContainer, 'td, th') : null;
    if (cell) {
        event.preventDefault();
        moveToCellBelow(cell);
        return;
    }
    if (!range || event.shiftKey)
        return;
    var handled = event.key === 'Enter' ? onBlockEnter(range)
                : event.key === 'Backspace' ? onBlockBackspace(range) : false;
    if (handled)
        event.preventDefault();
}

// Joining two blocks of different kinds makes the browser keep the look of
// the moved text in a styled span; Markdown keeps only the text, so the
// span goes and the text takes the look of the block it joined.
function unwrapStyledSpans(event) {
    if (!event.inputType || event.inputType.indexOf('delete') !== 0)
        return;
    var range = firstRangeInEditor();
    var line = range ? lineBlockOf(range.startContainer) : null;
    if (!line)
        return;
    keepingCaret(function () {
        var spans = line.querySelectorAll('span[style]');
        for (var i = 0; i < spans.length; ++i) {
            var span = spans[i];
            if (span.attributes.length !== 1)
                continue;
            while (span.firstChild)
                span.parentNode.insertBefore(span.firstChild, span);
            span.remove();
        }
    });
}

document.execCommand('defaultParagraphSeparator', false, 'p');
editorElement().addEventListener('keydown', onBlockKeyDown);
editorElement().addEventListener('input', unwrapStyledSpans);
