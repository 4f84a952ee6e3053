// Undo for the edits that page functions make (tables, formulas, the block
// edits of Enter, Backspace and Tab, Replace All): the
// browser's own undo history knows nothing of them and would undo an older
// edit instead. Before each such edit the nodes it changes are copied; the
// copies go back on Undo as long as nothing else was edited since.

var scriptUndoStack = [];

function forgetScriptUndo() {
    scriptUndoStack = [];
}

// The children first..last of parent (both inclusive; null for none), as
// conversion would read them, so code-block editors can be rebuilt.
function undoEntryOf(parent, first, last) {
    var saved = [];
    for (var node = first; node; node = node.nextSibling) {
        saved.push(serializableCopy(node));
        if (node === last)
            break;
    }
    return {
        parent: parent,
        before: first ? first.previousSibling : parent.lastChild,
        after: last ? last.nextSibling : null,
        saved: saved
    };
}

// The entry for an edit that changes, removes or splits `node`, or inserts
// at a range inside it; the editor itself stands for all of its children.
function undoEntryForNode(node) {
    var editor = editorElement();
    if (node === editor)
        return undoEntryOf(editor, editor.firstChild, editor.lastChild);
    return undoEntryOf(node.parentNode, node, node);
}

// The caret as child indices from the editor down, so that it can be
// found again in restored copies of the nodes it was in.
function caretPath() {
    var range = firstRangeInEditor();
    if (!range || !range.collapsed)
        return null;
    var path = [range.startOffset], editor = editorElement();
    for (var node = range.startContainer; node !== editor; node = node.parentNode)
        path.unshift(Array.prototype.indexOf.call(node.parentNode.childNodes, node));
    return path;
}

function placeCaretAtPath(path) {
    var node = editorElement();
    for (var i = 0; i < path.length - 1 && node; ++i)
        node = node.childNodes[path[i]];
    var offset = path[path.length - 1];
    if (!node || offset > nodeLength(node))
        return;
    window.getSelection().collapse(node, offset);
}

function recordEdit(entry, change) {
    entry.caret = caretPath();
    change();
    scriptUndoStack.push(entry);
    notifyModified();
}

function nodeLength(node) {
    return node.nodeType === Node.TEXT_NODE ? node.data.length : node.childNodes.length;
}

// Moving a node that holds the selection collapses the selection elsewhere;
// a caret in a moved row or cell stays in it, so that the next command
// from the keyboard acts on the same cell again.
function keepingSelection(change) {
    var selection = window.getSelection();
    var range = selection.rangeCount > 0 ? selection.getRangeAt(0) : null;
    var kept = range && { start: range.startContainer, startOffset: range.startOffset,
                          end: range.endContainer, endOffset: range.endOffset };
    change();
    var editor = editorElement();
    if (!kept || !editor.contains(kept.start) || !editor.contains(kept.end))
        return;
    var restored = document.createRange();
    restored.setStart(kept.start, Math.min(kept.startOffset, nodeLength(kept.start)));
    restored.setEnd(kept.end, Math.min(kept.endOffset, nodeLength(kept.end)));
    selection.removeAllRanges();
    selection.addRange(restored);
}

// Runs change() on the document as one undoable step around `node`.
function undoableEdit(node, change) {
    recordEdit(undoEntryForNode(node), function () { keepingSelection(change); });
}

// The same for an edit of the top-level blocks that a range touches.
function undoableEditAt(range, change) {
    var editor = editorElement();
    var first = topLevelBlockOf(range.startContainer), last = topLevelBlockOf(range.endContainer);
    recordEdit(first && last ? undoEntryOf(editor, first, last) : undoEntryForNode(editor), change);
}

// The saved copies hold formulas as TeX and code blocks as pre/code pairs:
// typeset and rebuild them as a newly loaded document would be.
function rebuildRestored(node) {
    if (node.nodeType !== Node.ELEMENT_NODE)
        return;
    if (node.localName === 'x-equation')
        renderFormula(node, node.textContent);
    else
        renderAllFormulas(node);
    var codes = node.querySelectorAll('pre > code');
    for (var i = 0; i < codes.length; ++i)
        addCodeMirror(codes[i], codes[i].getAttribute('class') || '', false);
}

// Puts back the children between an entry's anchors; false when the
// anchors are no longer where they were.
function restoreBetweenAnchors(entry) {
    var parent = entry.parent;
    var anchorsHeld = editorElement().contains(parent)
        && (!entry.before || entry.before.parentNode === parent)
        && (!entry.after || entry.after.parentNode === parent);
    if (!anchorsHeld)
        return false;
    var node = entry.before ? entry.before.nextSibling : parent.firstChild;
    while (node && node !== entry.after) {
        var next = node.nextSibling;
        parent.removeChild(node);
        node = next;
    }
    entry.saved.forEach(function (saved) {
        parent.insertBefore(saved, entry.after);
        rebuildRestored(saved);
    });
    return true;
}

// Puts back top-level blocks by their places; false when the document no
// longer has the number of blocks it had.
function restoreTopLevelBlocks(entry) {
    var editor = editorElement();
    if (editor.childNodes.length !== entry.blockCount)
        return false;
    entry.blocks.forEach(function (block) {
        editor.replaceChild(block.saved, editor.childNodes[block.index]);
        rebuildRestored(block.saved);
    });
    return true;
}

// An edit inside many top-level blocks that keeps their number (Replace
// All), undone as one step. `change(block, keep)` runs for each block and
// calls keep() before it first changes that block, so only the blocks it
// changes are copied.
function undoableEditOfBlocks(change) {
    var editor = editorElement();
    var entry = { blockCount: editor.childNodes.length, blocks: [] };
    Array.prototype.slice.call(editor.childNodes).forEach(function (block, index) {
        change(block, function () {
            entry.blocks.push({ index: index, saved: serializableCopy(block) });
        });
    });
    if (entry.blocks.length)
        recordEdit(entry, function () {});
}

// Puts back the nodes saved before the last page-function edit; false when
// there is none to undo (or the document changed under it).
function undoScriptEdit() {
    var entry = scriptUndoStack.pop();
    if (!entry)
        return false;
    if (!(entry.blocks ? restoreTopLevelBlocks(entry) : restoreBetweenAnchors(entry))) {
        forgetScriptUndo();
        return false;
    }
    if (entry.caret)
        placeCaretAtPath(entry.caret);
    notifyModified();
    return true;
}

// Edit > Undo in the visual editor; a code block being edited keeps its
// own history.
function undoLastEdit() {
    if (activeCodeBlock() || !undoScriptEdit())
        editingCommand('undo');
}
