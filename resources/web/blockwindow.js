// The block window. Only the top-level blocks within a few screens of the
// view, and every block the selection spans, are displayed; all others are
// held out of the DOM in runs (heldblocks.js), and spacers stand in for
// their heights. The engine then lays out, paints and hands to the input
// method a few screens of the document at every keystroke, whatever its
// size. The elements themselves are not changed: what is saved, searched and
// counted stays exactly the same.
//
// Commands that need the whole document in the DOM (find, undo, Select All)
// have every block put back first (attachAllBlocks). The blocks not
// displayed are then display:none through one style rule on index ranges,
// until they are held out again once the commands are over.

var blockWindowStyle = document.createElement('style');
document.head.appendChild(blockWindowStyle);

// Displayed around the view, in screens; the window moves when the view
// comes closer than KEEP_SCREENS to one of its ends.
var VIEW_SCREENS = 3;
var KEEP_SCREENS = 1;

// Blocks displayed on both sides of the selection's ends, so that arrows,
// Backspace and Delete at an end reach the neighbouring block.
var SELECTION_MARGIN = 3;

var measuredHeights = new WeakMap();
var estimatedHeights = new WeakMap();

// The editor's element children, rebuilt after a change among them.
var windowBlocks = null;

// Displayed index ranges { start, end } in order, each with its first and
// last element, which keep them in place when blocks are added or removed.
var displayedRanges = [];
var viewRange = null;
// A range displayed for a command about to run (Select All, Ctrl+End),
// until the selection it makes covers it.
var commandRange = null;
var windowFrame = 0;
var windowWidth = 0;
// Raised at every change of the editor's width: code-block editors shown
// again after one measure themselves anew.
var layoutGeneration = 0;
var editorGenerations = new WeakMap();
// Whether the blocks not displayed are held out of the DOM, or all in it.
var holdingBlocks = true;
var holdingTimer = 0;
// After a command that needed every block, the blocks go out again once
// commands have paused this long, so that a series of Find Next does not
// move them out and back at every step.
var HOLD_AGAIN_MS = 1000;

function blocksOfWindow() {
    if (!windowBlocks)
        windowBlocks = topLevelElements();
    return windowBlocks;
}

function estimatedHeight(block) {
    var height = estimatedHeights.get(block);
    if (height !== undefined)
        return height;
    // The width seen at the last update: reading it here would lay out a
    // document just loaded in full, before its window is set.
    var charsPerLine = Math.max(20, (windowWidth || window.innerWidth) / 8);
    var name = block.localName;
    if (block.cmInstance)
        height = block.cmInstance.lineCount() * 20 + 26;
    else if (name === 'pre')
        height = block.textContent.split('\n').length * 20 + 26;
    else if (name === 'table')
        height = block.querySelectorAll('tr').length * 36 + 16;
    else if (name === 'ul' || name === 'ol')
        height = block.querySelectorAll('li').length * 28 + Math.ceil(block.textContent.length / charsPerLine) * 8 + 16;
    else
        height = Math.max(1, Math.ceil(block.textContent.length / charsPerLine)) * 26 + (/^h[1-6]$/.test(name) ? 40 : 16);
    estimatedHeights.set(block, height);
    return height;
}

function heightOf(block) {
    var height = measuredHeights.get(block);
    return height !== undefined ? height : estimatedHeight(block);
}

function rangeContains(range, index) {
    return range && index >= range.start && index < range.end;
}

function isDisplayedIndex(index) {
    return displayedRanges.some(function (range) { return rangeContains(range, index); });
}

// Heights of the displayed blocks from their places, margins included. A
// block without a box (hidden by the rule after blocks moved) keeps what it
// had.
function measureDisplayedBlocks(blocks) {
    displayedRanges.forEach(function (range) {
        var previous = null, previousTop = 0;
        for (var i = range.start; i < range.end; ++i) {
            var box = blocks[i].getBoundingClientRect();
            var hasBox = box.width > 0 || box.height > 0;
            if (previous && hasBox)
                measuredHeights.set(previous, box.top - previousTop);
            previous = hasBox ? blocks[i] : null;
            previousTop = box.top;
        }
        if (previous)
            measuredHeights.set(previous, previous.getBoundingClientRect().height + 16);
    });
}

function sumOfHeights(blocks, start, end) {
    var sum = 0;
    for (var i = start; i < end; ++i)
        sum += heightOf(blocks[i]);
    return sum;
}

// The block at the top of the view and the view coordinate of its top,
// found among the displayed blocks by their boxes and in the hidden ones
// by their heights.
function blockAtViewTop(blocks) {
    var gapStart = 0, gapTop = null;
    for (var r = 0; r < displayedRanges.length; ++r) {
        var range = displayedRanges[r];
        var top = blocks[range.start].getBoundingClientRect().top;
        if (gapTop === null)
            gapTop = top - sumOfHeights(blocks, 0, range.start);
        if (top > 0)
            return blockInGap(blocks, gapStart, gapTop);
        var bottom = blocks[range.end - 1].getBoundingClientRect().bottom;
        if (bottom > 0) {
            var low = range.start, high = range.end - 1;
            while (low < high) {
                var middle = (low + high) >> 1;
                if (blocks[middle].getBoundingClientRect().bottom <= 0)
                    low = middle + 1;
                else
                    high = middle;
            }
            return { index: low, top: blocks[low].getBoundingClientRect().top };
        }
        gapStart = range.end;
        gapTop = bottom + 16;
    }
    if (gapTop === null)
        gapTop = bodyEditor.getBoundingClientRect().top;
    return blockInGap(blocks, gapStart, gapTop);
}

function blockInGap(blocks, index, top) {
    while (index < blocks.length - 1 && top + heightOf(blocks[index]) <= 0)
        top += heightOf(blocks[index++]);
    return { index: index, top: top };
}

// The blocks covering `screens` screens above and below the view, given
// the block at its top.
function rangeAroundView(blocks, viewTop, screens) {
    var height = window.innerHeight;
    var start = viewTop.index, above = viewTop.top;
    while (start > 0 && above > -screens * height)
        above -= heightOf(blocks[--start]);
    var end = viewTop.index, below = viewTop.top;
    while (end < blocks.length && below < (screens + 1) * height)
        below += heightOf(blocks[end++]);
    return { start: start, end: Math.max(end, viewTop.index + 1) };
}

// Held blocks count too: a script may select in one before it is shown.
function indexOfPoint(blocks, node, offset) {
    if (node === bodyEditor) {
        var child = bodyEditor.childNodes[Math.min(offset, bodyEditor.childNodes.length - 1)];
        while (child && child.nodeType !== Node.ELEMENT_NODE && !isRunPlaceholder(child))
            child = child.previousSibling;
        if (child && isRunPlaceholder(child))
            return blocks.indexOf(heldRuns.get(child).lastElementChild);
        return child ? blocks.indexOf(child) : 0;
    }
    var top = node;
    while (top && !isTopLevelNode(top))
        top = top.parentNode;
    if (!top || (!isHeldNode(top) && !bodyEditor.contains(top)))
        return -1;
    while (top && top.nodeType !== Node.ELEMENT_NODE)
        top = top.previousSibling;
    return top ? blocks.indexOf(top) : 0;
}

function selectionRange(blocks) {
    var selection = window.getSelection();
    if (!selection || selection.rangeCount === 0)
        return null;
    var anchor = indexOfPoint(blocks, selection.anchorNode, selection.anchorOffset);
    var focus = indexOfPoint(blocks, selection.focusNode, selection.focusOffset);
    if (anchor < 0 || focus < 0)
        return null;
    return { start: Math.max(0, Math.min(anchor, focus) - SELECTION_MARGIN),
             end: Math.min(blocks.length, Math.max(anchor, focus) + 1 + SELECTION_MARGIN) };
}

function mergedRanges(ranges, blocks) {
    var sorted = ranges.filter(function (range) { return range && range.end > range.start; })
        .sort(function (a, b) { return a.start - b.start; });
    var merged = [];
    sorted.forEach(function (range) {
        var last = merged[merged.length - 1];
        if (last && range.start <= last.end)
            last.end = Math.max(last.end, range.end);
        else
            merged.push({ start: range.start, end: range.end });
    });
    merged.forEach(function (range) {
        range.end = Math.min(range.end, blocks.length);
        range.first = blocks[range.start];
        range.last = blocks[range.end - 1];
    });
    return merged.filter(function (range) { return range.end > range.start; });
}

function hiddenChildren(from, to) {
    if (from === 0)
        return '#bodyeditor > :nth-child(-n+' + to + ')';
    var selector = '#bodyeditor > :nth-child(n+' + (from + 1) + ')';
    return to === Infinity ? selector : selector + ':nth-child(-n+' + to + ')';
}

// With the hidden blocks held out, the editor's children are the displayed
// blocks alone, and the rule only places the spacers among them.
function windowRule(blocks) {
    var hidden = [], spacers = [];
    var next = 0, displayedBefore = 0;
    displayedRanges.forEach(function (range, r) {
        if (range.start > next) {
            hidden.push(hiddenChildren(next, range.start));
            var gap = sumOfHeights(blocks, next, range.start);
            var above = holdingBlocks ? displayedBefore : next;
            if (r === 0)
                spacers.push('#bodyeditor::before { content: ""; display: block; height: ' + gap + 'px; }');
            else
                spacers.push('#bodyeditor > :nth-child(' + above + ') { margin-bottom: ' + (gap + 16) + 'px !important; }');
        }
        displayedBefore += range.end - range.start;
        next = range.end;
    });
    if (next < blocks.length) {
        hidden.push(hiddenChildren(next, Infinity));
        spacers.push('#bodyeditor::after { content: ""; display: block; height: '
                     + sumOfHeights(blocks, next, blocks.length) + 'px; }');
    }
    if (hidden.length === 0)
        return '';
    if (holdingBlocks)
        return spacers.join('\n');
    return hidden.join(',\n') + ' { display: none !important; }\n' + spacers.join('\n');
}

// The view's blocks get their formulas and code-block editors
// (visiblefirst.js); blocks displayed for a command or a selection far from
// the view get them when the view comes to them. Code-block editors shown
// for the first time, or again after the editor's width changed, measure
// their lines anew.
function prepareShownBlocks(blocks, before) {
    if (viewRange) {
        for (var v = viewRange.start; v < Math.min(viewRange.end, blocks.length); ++v)
            buildShownBlock(blocks[v]);
    }
    displayedRanges.forEach(function (range) {
        for (var i = range.start; i < range.end; ++i) {
            var block = blocks[i];
            if (before.has(block) || !block.isConnected)
                continue;
            var wrappers = block.cmInstance ? [block] : block.querySelectorAll('.cm-editor-wrapper');
            for (var w = 0; w < wrappers.length; ++w) {
                var editor = wrappers[w].cmInstance;
                if (editor && editorGenerations.get(editor) !== layoutGeneration) {
                    editorGenerations.set(editor, layoutGeneration);
                    editor.refresh();
                }
            }
        }
    });
}

function noteEditorMeasured(editor) {
    editorGenerations.set(editor, layoutGeneration);
}

function displayedBlockSet(blocks) {
    var set = new Set();
    displayedRanges.forEach(function (range) {
        for (var i = range.start; i < range.end; ++i)
            set.add(blocks[i]);
    });
    return set;
}

// Blocks the selection or the focus is in stay in the DOM whatever the
// ranges say: moving them out would lose the selection.
function syncHeldBlocks(blocks) {
    var shown = displayedBlockSet(blocks);
    var selection = window.getSelection();
    [selection.anchorNode, selection.focusNode, document.activeElement].forEach(function (node) {
        var top = node && node !== bodyEditor && bodyEditor.contains(node) ? topLevelBlockOf(node) : null;
        if (top)
            shown.add(top);
    });
    var has = function (element) { return shown.has(element); };
    movingUnobserved(function () {
        var touched = new Set();
        shown.forEach(function (element) {
            if (isHeldNode(element))
                touched.add(element.parentNode);
        });
        heldRuns.forEach(function (run, placeholder) {
            if (touched.has(run))
                touched.add(placeholder);
        });
        Array.from(heldRuns.keys()).forEach(function (placeholder) {
            if (touched.has(placeholder))
                bringBackFromRun(placeholder, has);
        });
        var segments = [], first = null, last = null;
        for (var node = bodyEditor.firstChild; node; node = node.nextSibling) {
            var isElement = node.nodeType === Node.ELEMENT_NODE;
            if (isElement && !shown.has(node)) {
                first = first || node;
                last = node;
            } else if ((isElement || isRunPlaceholder(node)) && first) {
                segments.push([first, last]);
                first = null;
            }
        }
        if (first)
            segments.push([first, last]);
        segments.forEach(function (segment) { holdOutNodes(segment[0], segment[1]); });
    });
}

function writeWindowRule(blocks) {
    if (holdingBlocks)
        syncHeldBlocks(blocks);
    var rule = windowRule(blocks);
    if (blockWindowStyle.textContent !== rule)
        blockWindowStyle.textContent = rule;
}

// Shows the view's blocks, the selection's and the command's, measuring the
// blocks displayed so far while their boxes are still there.
function showWindowRanges(blocks) {
    var before = displayedBlockSet(blocks);
    measureDisplayedBlocks(blocks);
    displayedRanges = wantedRanges(blocks);
    writeWindowRule(blocks);
    prepareShownBlocks(blocks, before);
}

function selectionIsDisplayed(blocks) {
    var selection = selectionRange(blocks);
    return !selection || displayedRanges.some(function (range) {
        return selection.start >= range.start && selection.end <= range.end;
    });
}

function rangeLength(ranges) {
    return ranges.reduce(function (sum, range) { return sum + range.end - range.start; }, 0);
}

// Every new rule restyles every block of the editor, so the rule changes
// only when blocks that are needed are hidden, or when far more is
// displayed than is needed (after Select All, say).
function windowNeedsChange(blocks) {
    var wanted = wantedRanges(blocks);
    var covered = wanted.every(function (range) {
        return displayedRanges.some(function (shown) { return range.start >= shown.start && range.end <= shown.end; });
    });
    return !covered || rangeLength(displayedRanges) > 2 * rangeLength(wanted) + 20;
}

function wantedRanges(blocks) {
    return mergedRanges([viewRange, selectionRange(blocks), commandRange], blocks);
}

function updateBlockWindow() {
    windowFrame = 0;
    var blocks = blocksOfWindow();
    if (bodyEditor.clientWidth !== windowWidth) {
        windowWidth = bodyEditor.clientWidth;
        ++layoutGeneration;
    }
    if (blocks.length === 0) {
        displayedRanges = [];
        viewRange = null;
        writeWindowRule(blocks);
        return;
    }
    var viewTop = blockAtViewTop(blocks);
    var near = rangeAroundView(blocks, viewTop, KEEP_SCREENS);
    if (!viewRange || near.start < viewRange.start || near.end > viewRange.end)
        viewRange = withEnds(rangeAroundView(blocks, viewTop, VIEW_SCREENS), blocks);
    if (!windowNeedsChange(blocks))
        return;
    showWindowRanges(blocks);
    // The block at the top of the view stays where it was seen, also when
    // blocks above it were built or shown anew.
    var moved = blocks[viewTop.index].getBoundingClientRect().top - viewTop.top;
    if (Math.abs(moved) >= 1)
        window.scrollBy(0, moved);
}

function scheduleBlockWindowUpdate() {
    if (!windowFrame)
        windowFrame = requestAnimationFrame(updateBlockWindow);
}

function leadingRange(blocks) {
    return blocks.length ? rangeAroundView(blocks, { index: 0, top: 0 }, VIEW_SCREENS) : null;
}

// A new document, before it is put into the editor: the blocks after its
// first screens are held out at once, so that they never enter the DOM.
function holdOutBeyondLeadingBlocks(content) {
    var blocks = Array.prototype.slice.call(content.children);
    var leading = leadingRange(blocks);
    if (leading && leading.end < blocks.length)
        holdOutNodes(blocks[leading.end], content.lastChild);
}

// A new document: the blocks at its start are shown before it is first
// laid out.
function resetBlockWindow() {
    clearTimeout(holdingTimer);
    holdingBlocks = true;
    windowBlocks = null;
    commandRange = null;
    displayedRanges = [];
    var blocks = blocksOfWindow();
    viewRange = leadingRange(blocks);
    displayedRanges = mergedRanges([viewRange], blocks);
    writeWindowRule(blocks);
    prepareShownBlocks(blocks, new Set());
}

// Puts every held block back into the DOM (hidden by the rule as far as
// the window does not display it), for a command that needs the whole
// document there. They are held out again once commands pause.
function attachAllBlocks() {
    clearTimeout(holdingTimer);
    holdingTimer = setTimeout(holdBlocksAgain, HOLD_AGAIN_MS);
    if (!holdingBlocks)
        return;
    var blocks = blocksOfWindow();
    movingUnobserved(bringBackAllRuns);
    holdingBlocks = false;
    writeWindowRule(blocks);
}

function holdBlocksAgain() {
    holdingTimer = 0;
    if (holdingBlocks)
        return;
    holdingBlocks = true;
    writeWindowRule(blocksOfWindow());
}

// After blocks were added, removed or replaced, each range keeps its first
// and last blocks, or their places where those are gone. Nothing is
// measured: until the new rule is written, boxes belong to the old places.
// The rule goes by places, so blocks added or removed inside a range only
// move its end a little: that needs no new rule as long as every range
// still starts where it did and the selection is displayed. Typing Enter
// or Backspace then costs no restyling of the whole document.
function onTopLevelChange(records) {
    restoreRunsOfRemovedPlaceholders(records);
    var before = windowBlocks ? displayedBlockSet(windowBlocks) : new Set();
    windowBlocks = null;
    var blocks = blocksOfWindow();
    function placeOf(element, index) {
        var at = element && element.parentNode === bodyEditor ? blocks.indexOf(element) : -1;
        return at >= 0 ? at : Math.min(index, blocks.length - 1);
    }
    function follow(range) {
        if (!range || blocks.length === 0)
            return null;
        var start = Math.max(0, placeOf(range.first, range.start));
        var end = placeOf(range.last, range.end - 1) + 1;
        return withEnds({ start: start, end: Math.max(start + 1, end) }, blocks);
    }
    viewRange = follow(viewRange);
    commandRange = follow(commandRange);
    var followed = displayedRanges.map(follow).filter(Boolean);
    var written = displayedRanges.map(function (range) {
        return { start: range.start, end: Math.min(range.end, blocks.length) };
    }).filter(function (range) { return range.end > range.start; });
    var unmoved = followed.length === written.length && followed.every(function (range, i) {
        return range.start === written[i].start;
    });
    displayedRanges = written.map(function (range) { return withEnds(range, blocks); });
    // Held out, the hidden blocks need no rule of their own: the ranges
    // simply follow their blocks.
    if (holdingBlocks)
        unmoved = false;
    if (unmoved && viewRange) {
        // The view's range ends with the displayed one it lies in.
        var holding = displayedRanges.filter(function (range) { return rangeContains(range, viewRange.start); })[0];
        if (holding)
            viewRange = withEnds({ start: viewRange.start, end: Math.min(viewRange.end, holding.end) }, blocks);
    }
    if (!unmoved || !selectionIsDisplayed(blocks)) {
        displayedRanges = mergedRanges(followed.concat([viewRange, selectionRange(blocks), commandRange]), blocks);
        writeWindowRule(blocks);
    }
    prepareShownBlocks(blocks, before);
    scheduleBlockWindowUpdate();
}

function withEnds(range, blocks) {
    range.first = blocks[range.start];
    range.last = blocks[range.end - 1];
    return range;
}

// Shows blocks [start, end) at once, for a command about to reach them;
// with `around` the view's blocks are taken around that block, where the
// command will scroll to.
function displayBlocksFor(start, end, around) {
    var blocks = blocksOfWindow();
    if (blocks.length === 0)
        return;
    commandRange = withEnds({ start: Math.max(0, start), end: Math.min(blocks.length, end) }, blocks);
    if (around !== undefined) {
        var index = Math.max(0, Math.min(around, blocks.length - 1));
        viewRange = withEnds(rangeAroundView(blocks, { index: index, top: window.innerHeight / 2 }, VIEW_SCREENS),
                             blocks);
    }
    showWindowRanges(blocks);
}

function displayAllBlocks() {
    attachAllBlocks();
    displayBlocksFor(0, Infinity);
}

// Makes sure the node's top-level block is displayed, for find and other
// commands that select or scroll to it.
function displayBlockOf(node) {
    var blocks = blocksOfWindow();
    var index = indexOfPoint(blocks, node, 0);
    if (index >= 0 && !isDisplayedIndex(index))
        displayBlocksFor(index, index + 1, index);
}

// Handler of the outline's clicks: the heading is shown and scrolled to.
function scrollElementIntoView(selector) {
    var element = document.querySelector(selector);
    if (!element)
        return;
    displayBlockOf(element);
    element.scrollIntoView();
}

// The browser's own moves to the document's ends and Select All reach only
// displayed blocks: the blocks they go to are shown first.
function onWindowKeyDown(event) {
    if (!(event.ctrlKey || event.metaKey) || event.altKey || codeBlockWrapperOf(event.target))
        return;
    var blocks = blocksOfWindow();
    var count = blocks.length;
    if ((event.key === 'a' || event.key === 'A') && !event.shiftKey) {
        displayAllBlocks();
        return;
    }
    if (event.key !== 'Home' && event.key !== 'End')
        return;
    var toEnd = event.key === 'End';
    var selection = window.getSelection();
    var anchor = event.shiftKey && selection.rangeCount
        ? indexOfPoint(blocks, selection.anchorNode, selection.anchorOffset) : -1;
    if (anchor >= 0)
        displayBlocksFor(toEnd ? anchor : 0, toEnd ? count : anchor + 1, toEnd ? count - 1 : 0);
    else
        displayBlocksFor(toEnd ? count - 1 : 0, toEnd ? count : 1, toEnd ? count - 1 : 0);
}

// The command's blocks stay displayed while the selection it made covers
// them. A selection reaching hidden blocks has them displayed at once, for
// the next command; blocks it no longer needs are hidden at the next frame.
function onWindowSelectionChange() {
    var blocks = blocksOfWindow();
    var selection = selectionRange(blocks);
    if (commandRange && (!selection || selection.start > commandRange.start || selection.end < commandRange.end))
        commandRange = null;
    if (!selectionIsDisplayed(blocks))
        showWindowRanges(blocks);
    else if (windowNeedsChange(blocks))
        scheduleBlockWindowUpdate();
}

// A selection a script puts into hidden blocks would make the browser look
// through every hidden block after it for a place to show the caret, which
// takes minutes in a large document: the blocks are displayed first.
function displayBlocksOfPoints(points) {
    var blocks = blocksOfWindow();
    var indices = points.map(function (point) { return indexOfPoint(blocks, point[0], point[1]); })
        .filter(function (index) { return index >= 0; });
    if (indices.length === 0)
        return;
    var first = Math.min.apply(null, indices), last = Math.max.apply(null, indices);
    if (!displayedRanges.some(function (range) { return first >= range.start && last < range.end; }))
        displayBlocksFor(first - SELECTION_MARGIN, last + 1 + SELECTION_MARGIN);
}

function displayBeforeSelecting(name, pointsOf) {
    var select = Selection.prototype[name];
    Selection.prototype[name] = function () {
        displayBlocksOfPoints(pointsOf.apply(this, arguments));
        return select.apply(this, arguments);
    };
}

displayBeforeSelecting('addRange', function (range) {
    return [[range.startContainer, range.startOffset], [range.endContainer, range.endOffset]];
});
displayBeforeSelecting('collapse', function (node, offset) { return [[node, offset || 0]]; });
displayBeforeSelecting('setPosition', function (node, offset) { return [[node, offset || 0]]; });
displayBeforeSelecting('setBaseAndExtent', function (anchor, anchorOffset, focus, focusOffset) {
    return [[anchor, anchorOffset], [focus, focusOffset]];
});
displayBeforeSelecting('extend', function (node, offset) {
    return [[this.anchorNode, this.anchorOffset], [node, offset || 0]];
});
displayBeforeSelecting('selectAllChildren', function (node) { return [[node, 0], [node, node.childNodes.length]]; });

observeEditor(onTopLevelChange, { childList: true }, true);
bodyEditor.addEventListener('keydown', onWindowKeyDown, true);
document.addEventListener('selectionchange', onWindowSelectionChange);
window.addEventListener('scroll', scheduleBlockWindowUpdate, { passive: true });
window.addEventListener('resize', scheduleBlockWindowUpdate);
