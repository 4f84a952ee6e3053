// The document's one undo history. Every change to the editable element is
// seen as a mutation record, whichever way it was made: typing, the
// browser's editing commands, page functions (tables, formulas, block
// edits, Replace All) and the fix-ups that follow them. The records are
// grouped into steps; Undo reverts a step's records from the last back and
// keeps the records that reverting makes, which are what Redo reverts in
// turn. Nodes are put back themselves, not copies, so a code block's editor
// or a typeset formula comes back as it was.
//
// Code-block editors and typeset formulas are opaque: what happens inside
// them is left out. A code block's text keeps its editor's own history,
// which a step drives as one of its parts; a formula changes by being
// replaced as a whole.

var historyObserver = null;
var undoSteps = [];
var redoSteps = [];
var looseRecords = [];
// Where arriving records go: the step being made or made last, or, after
// an undo or redo or before the first step, the loose records kept apart
// (see takeLooseRecords).
var recordSink = looseRecords;
// The step a page function is making, with the depth of nested steps.
var openStep = null;
var openStepDepth = 0;
var historyBusy = false;
// Nodes that a code block's editor replaced outside the history, with the
// wrapper that stands in their place now.
var replacedNodes = new WeakMap();

function newStep(group) {
    return { group: group, records: [], parts: [], committed: false,
             selectionBefore: savedSelection(), selectionAfter: null };
}

function isOpaqueRecord(record) {
    var node = record.target;
    var element = node.nodeType === Node.ELEMENT_NODE ? node : node.parentElement;
    var holder = element ? element.closest('.cm-editor-wrapper, x-equation') : null;
    if (!holder)
        return false;
    return !(holder === node && record.type === 'attributes');
}

// Records beside a held run (heldblocks.js) are kept as if the run were in
// its place, which it is whenever a step is undone or redone.
function keptRecords(records) {
    return records.filter(function (record) { return !isOpaqueRecord(record); }).map(recordWithoutPlaceholders);
}

// The oldest steps go when there are more, so that a long session does not
// keep every node it ever removed; nothing reverts them any more.
var UNDO_STEP_LIMIT = 1000;

// A step becomes part of the history with its first change; one that
// changed nothing is no edit and leaves the redo history alone.
function commitStep(step) {
    if (step.committed)
        return;
    step.committed = true;
    if (undoSteps.length || redoSteps.length)
        step.records = looseRecords.concat(step.records);
    looseRecords = [];
    redoSteps = [];
    undoSteps.push(step);
    if (undoSteps.length > UNDO_STEP_LIMIT)
        undoSteps.shift();
}

function acceptRecords(records) {
    var kept = keptRecords(records);
    if (kept.length === 0)
        return;
    if (recordSink === looseRecords) {
        Array.prototype.push.apply(looseRecords, kept);
        return;
    }
    Array.prototype.push.apply(recordSink.records, kept);
    commitStep(recordSink);
}

function flushRecords() {
    if (historyObserver)
        acceptRecords(historyObserver.takeRecords());
}

function startEditHistory() {
    historyObserver = observeEditor(acceptRecords, { childList: true, subtree: true, characterData: true,
                                                     characterDataOldValue: true, attributes: true,
                                                     attributeOldValue: true });
    // Before the page's own handlers, some of which type for the user.
    document.addEventListener('beforeinput', onHistoryBeforeInput, true);
    document.addEventListener('input', onHistoryInput);
}

// A newly loaded document starts a history of its own.
function resetEditHistory() {
    if (historyObserver)
        historyObserver.takeRecords();
    undoSteps = [];
    redoSteps = [];
    looseRecords = [];
    recordSink = looseRecords;
}

// --- selection ---

function savedSelection() {
    var wrapper = activeCodeBlock();
    if (wrapper)
        return { wrapper: wrapper };
    var range = firstRangeInEditor();
    return range && { start: range.startContainer, startOffset: range.startOffset,
                      end: range.endContainer, endOffset: range.endOffset };
}

function sameSelection(a, b) {
    return !!a && !!b && !!a.start && a.start === b.start && a.startOffset === b.startOffset
        && a.end === b.end && a.endOffset === b.endOffset;
}

function nodeLength(node) {
    return node.nodeType === Node.TEXT_NODE ? node.data.length : node.childNodes.length;
}

function restoreSelection(saved) {
    var editor = editorElement();
    if (!saved)
        return;
    if (saved.wrapper) {
        if (editor.contains(saved.wrapper) && saved.wrapper.cmInstance)
            saved.wrapper.cmInstance.focus();
        return;
    }
    if (!editor.contains(saved.start) || !editor.contains(saved.end))
        return;
    if (!editor.contains(document.activeElement) || codeBlockWrapperOf(document.activeElement))
        editor.focus({ preventScroll: true });
    window.getSelection().setBaseAndExtent(saved.start, Math.min(saved.startOffset, nodeLength(saved.start)),
                                           saved.end, Math.min(saved.endOffset, nodeLength(saved.end)));
    var element = saved.start.nodeType === Node.ELEMENT_NODE ? saved.start : saved.start.parentElement;
    var box = element.getBoundingClientRect();
    if (box.bottom < 0 || box.top > window.innerHeight)
        element.scrollIntoView({ block: 'center' });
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
    selection.setBaseAndExtent(kept.start, Math.min(kept.startOffset, nodeLength(kept.start)),
                               kept.end, Math.min(kept.endOffset, nodeLength(kept.end)));
}

// --- making steps ---

// Runs change() as one step of the history and returns its value. Steps
// started inside it are part of it.
function editStep(change) {
    if (openStep) {
        ++openStepDepth;
        try {
            return change();
        } finally {
            --openStepDepth;
        }
    }
    flushRecords();
    var step = newStep('command');
    var previousSink = recordSink;
    openStep = step;
    recordSink = step;
    try {
        return change();
    } finally {
        flushRecords();
        openStep = null;
        if (step.committed) {
            step.selectionAfter = savedSelection();
            notifyModified();
        } else {
            recordSink = previousSink;
        }
    }
}

// The same, keeping the selection in the nodes it was in.
function editStepKeepingSelection(change) {
    return editStep(function () { keepingSelection(change); });
}

// What the user types or deletes goes on in the last step while the caret
// stays where that left it; anything else the browser does is a step of
// its own.
function typingGroupOf(inputType) {
    if (/^insert(Text|CompositionText|ReplacementText)$/.test(inputType))
        return 'typing';
    if (/^delete(Content|Word|SoftLine|HardLine)(Backward|Forward)$/.test(inputType))
        return 'deleting';
    return '';
}

function onHistoryBeforeInput(event) {
    if (!editorElement().contains(event.target) || codeBlockWrapperOf(event.target))
        return;
    if (event.inputType === 'historyUndo' || event.inputType === 'historyRedo') {
        event.preventDefault();
        if (event.inputType === 'historyUndo')
            undoEdit();
        else
            redoEdit();
        return;
    }
    if (openStep)
        return;
    flushRecords();
    var group = typingGroupOf(event.inputType);
    var last = undoSteps[undoSteps.length - 1];
    var goesOn = group && last && last === recordSink && last.group === group
        && (event.isComposing || sameSelection(last.selectionAfter, savedSelection()));
    if (!goesOn)
        recordSink = newStep(group || event.inputType);
}

// After every input handler has run, where the typing left the caret.
function onHistoryInput(event) {
    if (!editorElement().contains(event.target) || codeBlockWrapperOf(event.target))
        return;
    flushRecords();
    if (recordSink !== looseRecords && recordSink.committed && !openStep)
        recordSink.selectionAfter = savedSelection();
}

// A code block's editor: its changes are parts of steps, undone and redone
// through the editor's own history.
function trackCodeBlockHistory(editor) {
    editor.on('beforeChange', function (instance) {
        if (!historyBusy)
            noteCodeBlockChange(instance);
    });
    editor.on('changes', function (instance) {
        if (historyBusy || !instance.historyPart)
            return;
        instance.historyPart.after = instance.historySize().undo;
        notifyModified();
    });
}

function noteCodeBlockChange(editor) {
    flushRecords();
    var step = openStep;
    if (!step) {
        var last = undoSteps[undoSteps.length - 1];
        var goesOn = last && last === recordSink && last.group === 'code' && last.parts[0].editor === editor;
        step = goesOn ? last : newStep('code');
        recordSink = step;
    }
    if (editor.historyPart && step.parts.indexOf(editor.historyPart) >= 0)
        return;
    // The change must not be merged into an older step's entry of the
    // editor's history.
    editor.changeGeneration(true);
    var size = editor.historySize().undo;
    editor.historyPart = { editor: editor, before: size, after: size };
    step.parts.push(editor.historyPart);
    commitStep(step);
}

// A change the history cannot see (inside an opaque element), made one
// step with the functions that undo and redo it.
function opaqueEditStep(undo, redo) {
    editStep(function () {
        flushRecords();
        var step = openStep;
        step.parts.push({ undo: undo, redo: redo });
        commitStep(step);
        redo();
    });
}

// A build that replaces a node by a code block's editor is no edit: it is
// left out of the history, which finds the editor where the node was.
function outsideEditHistory(replaced, build) {
    flushRecords();
    var result = build();
    if (historyObserver)
        historyObserver.takeRecords();
    if (result && replaced)
        replacedNodes.set(replaced, result);
    return result;
}

// --- undo and redo ---

function presentNode(node, parent) {
    while (node && node.parentNode !== parent && replacedNodes.has(node))
        node = replacedNodes.get(node);
    return node;
}

function revertRecord(record) {
    var target = record.target;
    if (record.type === 'characterData') {
        target.data = record.oldValue;
        return true;
    }
    if (record.type === 'attributes') {
        if (record.oldValue === null)
            target.removeAttributeNS(record.attributeNamespace, record.attributeName);
        else
            target.setAttributeNS(record.attributeNamespace, record.attributeName, record.oldValue);
        return true;
    }
    for (var i = record.addedNodes.length - 1; i >= 0; --i) {
        var added = presentNode(record.addedNodes[i], target);
        if (!added || added.parentNode !== target)
            return false;
        target.removeChild(added);
    }
    var next;
    if (record.nextSibling) {
        next = presentNode(record.nextSibling, target);
        if (next.parentNode !== target)
            return false;
    } else if (record.previousSibling) {
        var previous = presentNode(record.previousSibling, target);
        if (previous.parentNode !== target)
            return false;
        next = previous.nextSibling;
    } else {
        next = null;
    }
    for (var j = 0; j < record.removedNodes.length; ++j)
        target.insertBefore(record.removedNodes[j], next);
    return true;
}

function revertRecords(records) {
    for (var i = records.length - 1; i >= 0; --i) {
        if (!revertRecord(records[i]))
            return false;
    }
    return true;
}

// Reverts the records and returns the records reverting made, or null
// when the document no longer fits them; it is then left as it was.
function revertedRecords(records) {
    var fits = false;
    try {
        fits = revertRecords(records);
    } catch (error) {
        fits = false;
    }
    var made = keptRecords(historyObserver.takeRecords());
    if (fits)
        return made;
    try {
        revertRecords(made);
    } catch (error) {
        console.error('the document could not be put back after a failed undo: ' + error);
    }
    historyObserver.takeRecords();
    return null;
}

function undoPart(part) {
    if (!part.editor) {
        part.undo();
        return;
    }
    while (part.editor.historySize().undo > part.before)
        part.editor.undo();
}

function redoPart(part) {
    if (!part.editor) {
        part.redo();
        return;
    }
    while (part.editor.historySize().undo < part.after && part.editor.historySize().redo > 0)
        part.editor.redo();
}

// Takes back what changed after the last undo or redo (fix-ups the page
// made to the document then), so that the document is again as the
// steps left it.
function takeLooseRecords() {
    if (recordSink !== looseRecords || looseRecords.length === 0)
        return true;
    var fits = revertedRecords(looseRecords) !== null;
    looseRecords = [];
    recordSink = looseRecords;
    return fits;
}

// Undoes (backwards) or redoes the step; null when the document no longer
// fits it.
function replayStep(step, backwards) {
    if (!takeLooseRecords())
        return null;
    if (!backwards)
        step.parts.forEach(redoPart);
    var records = revertedRecords(step.records);
    if (records && backwards)
        step.parts.slice().reverse().forEach(undoPart);
    return records;
}

function moveStep(from, to, backwards) {
    flushRecords();
    var step = from.pop();
    if (!step)
        return false;
    historyBusy = true;
    var records;
    try {
        records = replayStep(step, backwards);
    } finally {
        historyBusy = false;
    }
    if (records === null) {
        console.error('the undo history no longer fits the document and was dropped');
        resetEditHistory();
        return false;
    }
    step.records = records;
    to.push(step);
    looseRecords = [];
    recordSink = looseRecords;
    var codePart = step.parts.filter(function (part) { return part.editor; }).pop();
    if (codePart && step.records.length === 0)
        codePart.editor.focus();
    else
        restoreSelection(backwards ? step.selectionBefore : step.selectionAfter);
    notifyModified();
    return true;
}

// Edit > Undo and Redo in the visual editor.
function undoEdit() {
    return moveStep(undoSteps, redoSteps, true);
}

function redoEdit() {
    return moveStep(redoSteps, undoSteps, false);
}

// Undoes the last step for good: it was no edit the user asked for.
function takeBackStep() {
    if (undoEdit())
        redoSteps.pop();
}
