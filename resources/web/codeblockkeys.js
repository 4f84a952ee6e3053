// The arrow keys move the caret into a code-block editor from the line
// above or below it (or the text's edge beside it), and out of it again at
// its first and last line (or the code's edges). The
// browser itself steps over such a block (it is no editable text of the
// document), and the editor keeps the caret inside.

function isBuiltCodeBlock(element) {
    return !!element && element.classList.contains('cm-editor-wrapper') && !!element.cmInstance;
}

// Whether the caret's line is the first (up) or last (down) of `block`.
function onEdgeLineOf(block, caret, down) {
    var box = block.getBoundingClientRect();
    var distance = down ? box.bottom - caret.bottom : caret.top - box.top;
    return distance < caret.height * 0.75;
}

// Whether nothing of `block` stands after (forward) or before the caret.
function atEdgeOf(block, range, forward) {
    var rest = document.createRange();
    rest.selectNodeContents(block);
    if (forward)
        rest.setStart(range.startContainer, range.startOffset);
    else
        rest.setEnd(range.startContainer, range.startOffset);
    return rest.toString() === '' && !rest.cloneContents().querySelector('img, x-equation, input');
}

// The code block right after (down) or before the caret's block, or null:
// the caret must be at that edge of its block (`atEdge`), or of a block
// its block ends or starts.
function codeBlockBeside(range, down, atEdge) {
    var container = range.startContainer;
    var node = container.nodeType === Node.ELEMENT_NODE ? container : container.parentElement;
    for (; node && node !== editorElement() && editorElement().contains(node); node = node.parentElement) {
        if (node.nodeType !== Node.ELEMENT_NODE || getComputedStyle(node).display === 'inline')
            continue;
        if (!atEdge(node))
            return null;
        var beside = down ? node.nextElementSibling : node.previousElementSibling;
        if (beside)
            return isBuiltCodeBlock(beside) ? beside : null;
    }
    return null;
}

// Into the editor's first or last line, as near the caret's column as the
// code's characters stand; without a caret to keep the column of, at the
// code's very start or end.
function enterCodeBlock(wrapper, caret, down) {
    var editor = wrapper.cmInstance;
    var line = down ? editor.firstLine() : editor.lastLine();
    var end = { line: line, ch: editor.getLine(line).length };
    editor.focus();
    if (!caret) {
        editor.setCursor(down ? { line: line, ch: 0 } : end);
        return;
    }
    var top = down ? editor.charCoords({ line: line, ch: 0 }, 'window').top
                   : editor.charCoords(end, 'window').bottom - 1;
    editor.setCursor(editor.coordsChar({ left: caret.left, top: top + 1 }, 'window'));
}

// The caret into the block beside the editor: at the start of a block
// below, the end of one above, or (with a column to keep) where that
// column meets the block's first or last line.
function leaveCodeBlock(wrapper, down, left) {
    var block = down ? wrapper.nextElementSibling : wrapper.previousElementSibling;
    if (!block)
        return false;
    block.scrollIntoView({ block: 'nearest' });
    var range = null;
    if (left !== undefined) {
        var box = block.getBoundingClientRect();
        var found = document.caretRangeFromPoint(left, down ? box.top + 2 : box.bottom - 2);
        if (found && block.contains(found.startContainer))
            range = found;
    }
    if (!range) {
        range = document.createRange();
        range.selectNodeContents(block);
        range.collapse(down);
    }
    editorElement().focus();
    var selection = window.getSelection();
    selection.removeAllRanges();
    selection.addRange(range);
    return true;
}

function onArrowKeyIntoCodeBlock(event) {
    var selection = window.getSelection();
    if (selection.rangeCount === 0 || !selection.getRangeAt(0).collapsed)
        return;
    var range = selection.getRangeAt(0);
    var wrapper;
    var caret = null;
    var down = event.key === 'ArrowDown' || event.key === 'ArrowRight';
    if (event.key === 'ArrowUp' || event.key === 'ArrowDown') {
        // Measured as the resting caret is drawn (caretrest.js).
        caret = caretBox(range);
        wrapper = caret && codeBlockBeside(range, down, function (block) { return onEdgeLineOf(block, caret, down); });
    } else {
        wrapper = codeBlockBeside(range, down, function (block) { return atEdgeOf(block, range, down); });
    }
    if (!wrapper)
        return;
    event.preventDefault();
    enterCodeBlock(wrapper, caret, down);
}

function onArrowKeyOutOfCodeBlock(event, wrapper) {
    var editor = wrapper.cmInstance;
    if (editor.somethingSelected())
        return;
    var cursor = editor.getCursor();
    var first = { line: editor.firstLine(), ch: 0 };
    var last = { line: editor.lastLine(), ch: editor.getLine(editor.lastLine()).length };
    var left;
    var down;
    if (event.key === 'ArrowUp' || event.key === 'ArrowDown') {
        down = event.key === 'ArrowDown';
        // The first or last line as drawn: a long line wraps.
        var drawn = editor.cursorCoords(cursor, 'window');
        if (drawn.top !== editor.cursorCoords(down ? last : first, 'window').top)
            return;
        left = drawn.left;
    } else {
        down = event.key === 'ArrowRight';
        if (CodeMirror.cmpPos(cursor, down ? last : first) !== 0)
            return;
    }
    if (!leaveCodeBlock(wrapper, down, left))
        return;
    // The editor must not see the key: it would take the focus back.
    event.preventDefault();
    event.stopPropagation();
}

// Before the editor's own handling (which the prevented default stops).
function onArrowKeyAtCodeBlock(event) {
    if (event.ctrlKey || event.altKey || event.metaKey || event.shiftKey || event.isComposing
        || !/^Arrow(Up|Down|Left|Right)$/.test(event.key))
        return;
    var wrapper = codeBlockWrapperOf(event.target);
    if (wrapper) {
        if (wrapper.cmInstance)
            onArrowKeyOutOfCodeBlock(event, wrapper);
    } else {
        onArrowKeyIntoCodeBlock(event);
    }
}

editorElement().addEventListener('keydown', onArrowKeyAtCodeBlock, true);
