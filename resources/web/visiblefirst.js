// Typeset formulas and code-block editors cost far more than the text
// around them. A loaded document gets them for its first blocks, which the
// first screen shows, and for every other block when it comes within a
// margin of the view. Until then a code block stays the pre/code pair it was
// loaded as and a formula its TeX, both read back exactly as if built.

var unbuiltCodes = new WeakSet();
var unbuiltFormulas = new WeakSet();

// Characters of text built before the document is shown: more than a
// screen holds.
var LEADING_TEXT_LENGTH = 8000;

// How far beyond the view blocks are built, in CSS pixels.
var NEAR_VIEW_MARGIN = 1500;

// Blocks that still hold unbuilt formulas or code blocks, in document
// order. They are found by their place when the view scrolls or changes
// size: watching each of them would cost work in every frame, even when
// only the caret blinks.
var unbuiltBlocks = [];
var nearViewFrame = 0;

function isUnbuiltFormula(equation) {
    return unbuiltFormulas.has(equation);
}

function isUnbuiltCodeBlock(node) {
    return node.localName === 'pre' && unbuiltCodes.has(node.firstElementChild);
}

function unbuiltCodeBlockAsPre(pre) {
    var code = pre.firstElementChild;
    return codeBlockPre(pre, codeLanguageOf(code).trim(), codeBlockText(code));
}

// Building is no edit of the document: the undo history finds the editor
// where the pre was.
function buildCodeBlock(pre) {
    var code = pre.firstElementChild;
    unbuiltCodes.delete(code);
    return outsideEditHistory(pre, function () { return addCodeMirror(code, codeLanguageOf(code), false); });
}

function elementsIn(block, selector) {
    var found = Array.prototype.slice.call(block.querySelectorAll(selector));
    if (block.matches(selector))
        found.unshift(block);
    return found;
}

function buildBlock(block) {
    elementsIn(block, 'x-equation').forEach(function (equation) {
        if (unbuiltFormulas.delete(equation))
            typesetFormula(equation);
    });
    elementsIn(block, 'pre').forEach(function (pre) {
        if (isUnbuiltCodeBlock(pre))
            buildCodeBlock(pre);
    });
}

function childOf(root, node) {
    while (node.parentNode !== root)
        node = node.parentNode;
    return node;
}

// Marks the formulas and code blocks of a new document (still detached in
// root) as unbuilt, builds those of the leading blocks and returns the
// other blocks that hold any, to be built as they come near the view.
function buildLeadingBlocks(root) {
    pendingRefresh.disconnect();
    typesetCopies.clear();
    var holding = new Set();
    root.querySelectorAll('x-equation').forEach(function (equation) {
        unbuiltFormulas.add(equation);
        holding.add(childOf(root, equation));
    });
    root.querySelectorAll('pre > code').forEach(function (code) {
        var pre = code.parentNode;
        if (pre.firstElementChild !== code)
            return;
        unbuiltCodes.add(code);
        holding.add(childOf(root, pre));
    });
    var text = 0;
    for (var block = root.firstChild; block && text < LEADING_TEXT_LENGTH;) {
        // Building replaces a code block's pre by its editor's wrapper.
        var next = block.nextSibling;
        text += block.textContent.length;
        if (holding.delete(block))
            buildBlock(block);
        block = next;
    }
    return Array.prototype.filter.call(root.childNodes, function (node) { return holding.has(node); });
}

function firstBlockEndingBelow(blocks, y) {
    var low = 0, high = blocks.length;
    while (low < high) {
        var middle = (low + high) >> 1;
        if (blocks[middle].getBoundingClientRect().bottom < y)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

function buildBlocksNearView() {
    nearViewFrame = 0;
    // Blocks deleted by editing have no place any more.
    unbuiltBlocks = unbuiltBlocks.filter(function (block) { return block.isConnected; });
    var first = firstBlockEndingBelow(unbuiltBlocks, -NEAR_VIEW_MARGIN);
    var end = first;
    var limit = window.innerHeight + NEAR_VIEW_MARGIN;
    while (end < unbuiltBlocks.length && unbuiltBlocks[end].getBoundingClientRect().top <= limit)
        ++end;
    unbuiltBlocks.splice(first, end - first).forEach(buildBlock);
}

function scheduleNearViewBuild() {
    if (!nearViewFrame && unbuiltBlocks.length > 0)
        nearViewFrame = requestAnimationFrame(buildBlocksNearView);
}

function buildNearView(blocks) {
    unbuiltBlocks = blocks;
    scheduleNearViewBuild();
}

window.addEventListener('scroll', scheduleNearViewBuild, { passive: true });
window.addEventListener('resize', scheduleNearViewBuild);
