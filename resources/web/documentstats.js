// The word count and the outline, kept per top-level block so that typing
// costs work only for the blocks it touched. Mutations mark their top-level
// blocks stale; once typing pauses the stale blocks are recounted in idle
// time, and the main window hears the word count when it changed and the
// outline when a heading did.
//
// The counted text is the document's own: a code block counts its code, a
// formula its TeX, and neither counts the controls or the typeset rendering
// around it, so a block counts the same before and after it is built.

var blockStats = new WeakMap();
var staleBlocks = new Set();
// The words of the top-level blocks counted so far, kept as a running total
// so that a pause in typing does not sum every block of a long document.
var countedBlocks = new WeakSet();
var countedWords = 0;
// Top-level inline nodes with text: their words run into their neighbours',
// so while there are any the total is summed in one pass instead.
var wordyInlineNodes = new Set();
var outlineStale = true;
var reportedWordCount = -1;
var statsPauseTimer = 0;
var statsFirstStaleAt = 0;
var statsIdleCallback = 0;

// Counting waits for a pause in typing, but never longer than this after
// the first change, so that a long burst of typing still updates the count.
var STATS_PAUSE_MS = 300;
var STATS_LONGEST_WAIT_MS = 2000;

function isInlineNode(node) {
    if (node.nodeType !== Node.ELEMENT_NODE)
        return true;
    if (node.localName === 'x-equation')
        return node.getAttribute('type') !== 'display';
    return node.tagName === 'IMG' || node.tagName === 'BR' || INLINE_ELEMENTS.test(node.tagName);
}

function appendCountedText(node, parts) {
    if (node.nodeType === Node.TEXT_NODE) {
        parts.push(node.data);
        return;
    }
    if (node.nodeType !== Node.ELEMENT_NODE)
        return;
    if (node.tagName === 'BR') {
        parts.push('\n');
        return;
    }
    var inline = isInlineNode(node);
    if (!inline)
        parts.push('\n');
    if (node.classList.contains('cm-editor-wrapper')) {
        if (node.cmInstance)
            parts.push(node.cmInstance.getValue());
    } else if (node.localName === 'x-equation') {
        parts.push(formulaSource(node));
    } else {
        for (var child = node.firstChild; child; child = child.nextSibling)
            appendCountedText(child, parts);
    }
    if (!inline)
        parts.push('\n');
}

function countedText(node) {
    var parts = [];
    appendCountedText(node, parts);
    return parts.join('');
}

function headingsOf(block) {
    if (block.nodeType !== Node.ELEMENT_NODE || block.classList.contains('cm-editor-wrapper'))
        return [];
    var headings = /^H[12]$/.test(block.tagName) ? [block] : block.querySelectorAll('h1, h2');
    var list = [];
    for (var i = 0; i < headings.length; ++i) {
        list.push({ tag: headings[i].tagName.toLowerCase(),
                    text: countedText(headings[i]).replace(/[ \t\n\r\f]+/g, ' ').trim() });
    }
    return list;
}

function sameHeadings(a, b) {
    if (a.length !== b.length)
        return false;
    for (var i = 0; i < a.length; ++i) {
        if (a[i].tag !== b[i].tag || a[i].text !== b[i].text)
            return false;
    }
    return true;
}

// Inline nodes at the top level run into their neighbours' words, so they
// are counted together when the total is summed, not one by one here.
function recountBlock(block) {
    var inline = isInlineNode(block);
    var text = countedText(block);
    var stats = { words: inline ? 0 : countWords(text), headings: headingsOf(block) };
    var old = blockStats.get(block);
    if (old ? !sameHeadings(old.headings, stats.headings) : stats.headings.length > 0)
        outlineStale = true;
    blockStats.set(block, stats);
    if (inline) {
        if (/\S/.test(text))
            wordyInlineNodes.add(block);
        else
            wordyInlineNodes.delete(block);
    } else {
        countedWords += stats.words - (countedBlocks.has(block) ? old.words : 0);
        countedBlocks.add(block);
    }
    return stats;
}

function forgetRemovedBlock(block) {
    var stats = blockStats.get(block);
    if (stats && stats.headings.length > 0)
        outlineStale = true;
    if (countedBlocks.has(block)) {
        countedWords -= stats.words;
        countedBlocks.delete(block);
    }
    wordyInlineNodes.delete(block);
}

function statsOf(block) {
    return blockStats.get(block) || recountBlock(block);
}

function documentWordCount() {
    if (wordyInlineNodes.size === 0)
        return countedWords;
    var words = 0;
    var inlineRun = [];
    forEachTopLevelNode(function (node) {
        if (isInlineNode(node)) {
            inlineRun.push(countedText(node));
            return;
        }
        if (inlineRun.length > 0) {
            words += countWords(inlineRun.join(''));
            inlineRun = [];
        }
        words += statsOf(node).words;
    });
    if (inlineRun.length > 0)
        words += countWords(inlineRun.join(''));
    return words;
}

function documentOutline() {
    var list = [];
    forEachTopLevelNode(function (node) { Array.prototype.push.apply(list, statsOf(node).headings); });
    return list;
}

function reportStats() {
    if (!contentObj)
        return;
    var words = documentWordCount();
    if (words !== reportedWordCount) {
        reportedWordCount = words;
        contentObj.updateWordsCount(String(words));
    }
    if (outlineStale && showLeftSidebar) {
        outlineStale = false;
        contentObj.updateLeftBar(documentOutline());
    }
}

// Recounts stale blocks while the idle period lasts, going on in the next
// one when they are not all done; the totals are reported at the end.
function recountStaleBlocks(deadline) {
    statsIdleCallback = 0;
    for (var block of staleBlocks) {
        staleBlocks.delete(block);
        if (isTopLevelNode(block))
            recountBlock(block);
        if (deadline && deadline.timeRemaining() < 1 && staleBlocks.size > 0) {
            statsIdleCallback = requestIdleCallback(recountStaleBlocks, { timeout: 1000 });
            return;
        }
    }
    reportStats();
}

function recountWhenIdle() {
    statsPauseTimer = 0;
    statsFirstStaleAt = 0;
    if (!statsIdleCallback)
        statsIdleCallback = requestIdleCallback(recountStaleBlocks, { timeout: 1000 });
}

function scheduleRecount() {
    var now = performance.now();
    if (!statsFirstStaleAt)
        statsFirstStaleAt = now;
    clearTimeout(statsPauseTimer);
    statsPauseTimer = setTimeout(recountWhenIdle,
                                 Math.max(0, Math.min(STATS_PAUSE_MS, statsFirstStaleAt + STATS_LONGEST_WAIT_MS - now)));
}

// Handler of the editor's mutation observer.
function noteEditorMutations(records) {
    var editor = editorElement();
    for (var i = 0; i < records.length; ++i) {
        var record = records[i];
        if (record.target !== editor) {
            var block = topLevelBlockOf(record.target);
            if (block)
                staleBlocks.add(block);
            continue;
        }
        withHeldRuns(record.addedNodes).forEach(function (added) { staleBlocks.add(added); });
        for (var r = 0; r < record.removedNodes.length; ++r)
            forgetRemovedBlock(record.removedNodes[r]);
    }
    scheduleRecount();
}

// A new document is counted afresh and reported even when its figures
// equal the last ones: the window may show another editor's in between.
function resetDocumentStats() {
    staleBlocks.clear();
    countedBlocks = new WeakSet();
    countedWords = 0;
    wordyInlineNodes.clear();
    reportedWordCount = -1;
    outlineStale = true;
}

// Handler of the bridge's updateSideBarSignal: the outline at once, with
// every pending change in it.
function updateSideBar() {
    clearTimeout(statsPauseTimer);
    statsPauseTimer = 0;
    statsFirstStaleAt = 0;
    if (statsIdleCallback) {
        cancelIdleCallback(statsIdleCallback);
        statsIdleCallback = 0;
    }
    outlineStale = true;
    recountStaleBlocks(null);
}
