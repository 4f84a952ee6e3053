// Runs of top-level blocks held out of the editor. At every keystroke the
// engine hands the input method the editing host's text, and that costs time
// for every child the host has, displayed or not. The block window
// (blockwindow.js) therefore keeps the blocks it does not display out of the
// DOM: each run of them waits in a fragment, with an empty comment (its
// placeholder) in its place among the editor's children.
//
// The document is the editor's children with every placeholder replaced by
// its run. Readers that walk the top level take the runs in
// (forEachTopLevelNode, topLevelElements); whatever needs the whole DOM has
// every run put back first (bringBackAllRuns). Moving blocks out and back is
// no edit: the editor's mutation observers never see it.

// placeholder comment -> fragment holding the run, in order.
var heldRuns = new Map();
var heldFragments = new WeakSet();

// The mutation observers of the editor, so that moves can be hidden from
// them. Callbacks that only rebuild their view of the top level from the DOM
// are told after a move (`afterMoves`), the others before it, so that they
// see every record in the state it was made in.
var editorObservers = [];

function observeEditor(callback, options, afterMoves) {
    var observer = new MutationObserver(callback);
    observer.observe(bodyEditor, options);
    editorObservers.push({ observer: observer, callback: callback, afterMoves: !!afterMoves });
    return observer;
}

function deliverPendingRecords(entries) {
    // A callback may change the document and so make records for the others.
    for (var round = 0; round < 10; ++round) {
        var delivered = false;
        entries.forEach(function (entry) {
            var records = entry.observer.takeRecords();
            if (records.length > 0) {
                delivered = true;
                entry.callback(records, entry.observer);
            }
        });
        if (!delivered)
            return;
    }
}

function movingUnobserved(move) {
    deliverPendingRecords(editorObservers.filter(function (entry) { return !entry.afterMoves; }));
    var later = editorObservers.filter(function (entry) {
        return entry.afterMoves && entry.observer.takeRecords().length > 0;
    });
    try {
        move();
    } finally {
        editorObservers.forEach(function (entry) { entry.observer.takeRecords(); });
    }
    // Not at once: the caller goes on with the blocks it knew.
    if (later.length > 0)
        Promise.resolve().then(function () { later.forEach(function (entry) { entry.callback([], entry.observer); }); });
}

function isRunPlaceholder(node) {
    return heldRuns.has(node);
}

function isHeldNode(node) {
    return !!node && heldFragments.has(node.parentNode);
}

// A child of the editor or of one of its held runs.
function isTopLevelNode(node) {
    return !!node && (node.parentNode === bodyEditor || heldFragments.has(node.parentNode));
}

function forEachTopLevelNode(visit) {
    for (var node = bodyEditor.firstChild; node; node = node.nextSibling) {
        var run = heldRuns.get(node);
        if (!run) {
            visit(node);
            continue;
        }
        for (var held = run.firstChild; held; held = held.nextSibling)
            visit(held);
    }
}

function topLevelElements() {
    var elements = [];
    for (var node = bodyEditor.firstChild; node; node = node.nextSibling) {
        var run = heldRuns.get(node);
        if (run) {
            for (var held = run.firstElementChild; held; held = held.nextElementSibling)
                elements.push(held);
        } else if (node.nodeType === Node.ELEMENT_NODE) {
            elements.push(node);
        }
    }
    return elements;
}

function lastTopLevelElement() {
    for (var node = bodyEditor.lastChild; node; node = node.previousSibling) {
        var run = heldRuns.get(node);
        if (run)
            return run.lastElementChild;
        if (node.nodeType === Node.ELEMENT_NODE)
            return node;
    }
    return null;
}

// The nodes, with every placeholder among them replaced by its run.
function withHeldRuns(nodes) {
    var expanded = [];
    for (var i = 0; i < nodes.length; ++i) {
        var run = heldRuns.get(nodes[i]);
        if (!run)
            expanded.push(nodes[i]);
        else
            Array.prototype.push.apply(expanded, Array.prototype.slice.call(run.childNodes));
    }
    return expanded;
}

function newRun(fragment, parent, before) {
    var placeholder = document.createComment('');
    parent.insertBefore(placeholder, before);
    heldRuns.set(placeholder, fragment);
    heldFragments.add(fragment);
    return placeholder;
}

function dropRun(placeholder) {
    heldFragments.delete(heldRuns.get(placeholder));
    heldRuns.delete(placeholder);
}

// Without a Range: every Range left for the collector is kept up to date by
// the engine at each later change of the page, and moving thousands of
// blocks back would pay for all of them.
function nodesBetween(first, afterLast) {
    var fragment = document.createDocumentFragment();
    for (var node = first; node && node !== afterLast;) {
        var next = node.nextSibling;
        fragment.appendChild(node);
        node = next;
    }
    return fragment;
}

// Joins the run before `placeholder` (only text or comments between them)
// with its own; the smaller one moves.
function joinWithPreviousRun(placeholder) {
    var previous = placeholder.previousSibling;
    while (previous && previous.nodeType !== Node.ELEMENT_NODE && !heldRuns.has(previous))
        previous = previous.previousSibling;
    if (!previous || !heldRuns.has(previous))
        return placeholder;
    var earlier = heldRuns.get(previous), later = heldRuns.get(placeholder);
    if (previous.nextSibling !== placeholder)
        earlier.appendChild(nodesBetween(previous.nextSibling, placeholder));
    if (earlier.childNodes.length >= later.childNodes.length) {
        earlier.appendChild(later);
        dropRun(placeholder);
        placeholder.remove();
        return previous;
    }
    later.insertBefore(earlier, later.firstChild);
    dropRun(previous);
    previous.remove();
    return placeholder;
}

// Holds the nodes from `first` to `last` (siblings, among the editor's
// children or in a fragment not yet in the page) out of the document.
function holdOutNodes(first, last) {
    var parent = first.parentNode;
    var after = last.nextSibling;
    var placeholder = newRun(nodesBetween(first, after), parent, after);
    placeholder = joinWithPreviousRun(placeholder);
    var next = placeholder.nextSibling;
    while (next && next.nodeType !== Node.ELEMENT_NODE && !heldRuns.has(next))
        next = next.nextSibling;
    if (next && heldRuns.has(next))
        joinWithPreviousRun(next);
}

// Puts the elements of the placeholder's run for which `shown` holds back
// among the editor's children, each with the text after it; the rest stay
// held in runs of their own. The largest held part stays where it is.
function bringBackFromRun(placeholder, shown) {
    var run = heldRuns.get(placeholder);
    var parts = [];
    for (var node = run.firstChild; node; node = node.nextSibling) {
        var isShown = node.nodeType === Node.ELEMENT_NODE ? shown(node) : null;
        var last = parts[parts.length - 1];
        if (!last || (isShown !== null && isShown !== last.shown))
            parts.push(last = { shown: isShown === null ? false : isShown, first: node, elements: 0 });
        if (isShown !== null)
            ++last.elements;
    }
    var keeper = null;
    parts.forEach(function (part) {
        if (!part.shown && (!keeper || part.elements > keeper.elements))
            keeper = part;
    });
    var parent = placeholder.parentNode;
    var after = placeholder.nextSibling;
    var before = true;
    parts.forEach(function (part, i) {
        if (part === keeper) {
            before = false;
            return;
        }
        var next = parts[i + 1];
        var nodes = nodesBetween(part.first, next ? next.first : null);
        var at = before ? placeholder : after;
        if (part.shown)
            parent.insertBefore(nodes, at);
        else
            newRun(nodes, parent, at);
    });
    if (!keeper) {
        dropRun(placeholder);
        placeholder.remove();
    }
}

// From the first run on, so that the children restyled by each insertion
// are only the few displayed ones after it.
function bringBackAllRuns() {
    var placeholders = [];
    for (var node = bodyEditor.firstChild; node; node = node.nextSibling) {
        if (heldRuns.has(node))
            placeholders.push(node);
    }
    placeholders.forEach(function (placeholder) {
        var run = heldRuns.get(placeholder);
        dropRun(placeholder);
        bodyEditor.replaceChild(run, placeholder);
    });
    heldRuns.clear();
}

// A placeholder an edit took away (it never should be) has its run put back
// where it was, so that no held block is lost with it.
function restoreRunsOfRemovedPlaceholders(records) {
    var lost = records.some(function (record) {
        return Array.prototype.some.call(record.removedNodes, function (node) {
            return heldRuns.has(node) && !node.parentNode;
        });
    });
    if (lost)
        movingUnobserved(function () { records.forEach(putBackRunsOfRemovedPlaceholders); });
}

function putBackRunsOfRemovedPlaceholders(record) {
    for (var i = 0; i < record.removedNodes.length; ++i) {
        var placeholder = record.removedNodes[i];
        var run = heldRuns.get(placeholder);
        if (!run || placeholder.parentNode)
            continue;
        var next = record.nextSibling && record.nextSibling.parentNode === bodyEditor ? record.nextSibling : null;
        if (!next && record.previousSibling && record.previousSibling.parentNode === bodyEditor)
            next = record.previousSibling.nextSibling;
        dropRun(placeholder);
        bodyEditor.insertBefore(run, next);
    }
}

// A new document replaces the editor's children, placeholders included.
function forgetHeldRuns() {
    heldRuns.clear();
}

// A record of the editor's children seen with a placeholder beside it, in
// terms of the document: beside the run's first or last node.
function recordWithoutPlaceholders(record) {
    if (record.type !== 'childList' || record.target !== bodyEditor || heldRuns.size === 0)
        return record;
    var previous = record.previousSibling, next = record.nextSibling;
    var touched = isRunPlaceholder(previous) || isRunPlaceholder(next);
    var notPlaceholder = function (node) { return !isRunPlaceholder(node); };
    var added = Array.prototype.filter.call(record.addedNodes, notPlaceholder);
    var removed = Array.prototype.filter.call(record.removedNodes, notPlaceholder);
    if (!touched && added.length === record.addedNodes.length && removed.length === record.removedNodes.length)
        return record;
    return { type: record.type, target: record.target, addedNodes: added, removedNodes: removed,
             previousSibling: isRunPlaceholder(previous) ? heldRuns.get(previous).lastChild : previous,
             nextSibling: isRunPlaceholder(next) ? heldRuns.get(next).firstChild : next };
}
