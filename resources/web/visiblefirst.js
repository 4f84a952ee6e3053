// Typeset formulas and code-block editors cost far more than the text
// around them. A loaded document gets them for its first blocks, which the
// first screen shows, and for every other block when the block window
// (blockwindow.js) first displays it. Until then a code block stays the
// pre/code pair it was loaded as and a formula its TeX, both read back
// exactly as if built.

var unbuiltCodes = new WeakSet();
var unbuiltFormulas = new WeakSet();

// Characters of text built before the document is shown: more than a
// screen holds.
var LEADING_TEXT_LENGTH = 8000;

// Top-level blocks that still hold unbuilt formulas or code blocks.
var unbuiltBlocks = new Set();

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

// The editor each code block was built into, by its pre. Building is no
// edit of the document: the undo history finds the editor where the pre was.
var builtCodeBlocks = new WeakMap();

function buildCodeBlock(pre) {
    var code = pre.firstElementChild;
    unbuiltCodes.delete(code);
    var wrapper = outsideEditHistory(pre, function () { return addCodeMirror(code, codeLanguageOf(code), false); });
    builtCodeBlocks.set(pre, wrapper);
    return wrapper;
}

// The editor of a code block loaded as `pre`, built now if it is not yet.
function codeBlockEditorOf(pre) {
    return isUnbuiltCodeBlock(pre) ? buildCodeBlock(pre) : builtCodeBlocks.get(pre);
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
    // Built in view or before the document is shown, an editor measures
    // itself; the block window need not refresh it when it first shows it.
    elementsIn(block, 'pre').forEach(function (pre) {
        if (isUnbuiltCodeBlock(pre))
            noteEditorMeasured(buildCodeBlock(pre).cmInstance);
    });
}

function childOf(root, node) {
    while (node.parentNode !== root)
        node = node.parentNode;
    return node;
}

// Marks the formulas and code blocks of a new document (still detached in
// root) as unbuilt, builds those of the leading blocks and returns the
// other blocks that hold any, to be built when they are displayed.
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

function buildShownBlock(block) {
    if (unbuiltBlocks.delete(block))
        buildBlock(block);
}

function setUnbuiltBlocks(blocks) {
    unbuiltBlocks = new Set(blocks);
}
