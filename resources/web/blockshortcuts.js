// A paragraph holding only a block's opening Markdown, followed by Enter,
// becomes that block: "```lang" a code block, "$$" a display formula,
// "---" a rule, a pipe table's header line a table. Undo right after it
// gives back the line as typed.

function isAtEndOf(range, block) {
    var after = document.createRange();
    after.setStart(range.endContainer, range.endOffset);
    after.setEnd(block, block.childNodes.length);
    return after.toString() === '' && !after.cloneContents().querySelector('img, x-equation, input');
}

function selectNodeForCommand(node) {
    var range = document.createRange();
    range.selectNode(node);
    return range;
}

// The rule, the formula and the table replace the line by one editing
// command, which the browser's Undo takes back.
function ruleFromLine(line) {
    runCommandOn(selectNodeForCommand(line), 'insertHTML', '<hr><p><br></p>');
}

function tableHeaderCells(text) {
    return text.replace(/^\|/, '').replace(/\|$/, '').split('|').map(function (cell) { return cell.trim(); });
}

function tableFromHeaderLine(line, text) {
    var cells = tableHeaderCells(text);
    var html = '<table><thead><tr>' + cells.map(function (cell) { return '<th>' + escapedHtml(cell) + '</th>'; }).join('')
        + '</tr></thead><tbody><tr>' + cells.map(function () { return '<td><br></td>'; }).join('')
        + '</tr></tbody></table>';
    var table = insertHtmlFinding(selectNodeForCommand(line), html, editorElement(), 'table');
    var cell = table && table.querySelector('td');
    if (cell)
        placeCaret(cell, 0);
}

// The formula's source is written in the main window's formula editor,
// which the page asks for at once.
function displayFormulaFromLine(line) {
    var equation = document.createElement('x-equation');
    equation.setAttribute('type', 'display');
    renderFormula(equation, '');
    var created = insertHtmlFinding(selectNodeForCommand(line), '<p>' + equation.outerHTML + '</p>',
                                    editorElement(), 'x-equation');
    if (!created)
        return;
    created.setAttribute('contenteditable', 'false');
    if (contentObj)
        contentObj.modifyLaTeX('', getXPath(created));
}

// A code block is a code-block editor, which the browser's history cannot
// hold: the page keeps the line itself until the block gets its first text.
var fenceConversion = null;

function codeBlockFromFence(line, text, language) {
    var pre = document.createElement('pre');
    pre.appendChild(document.createElement('code'));
    line.parentNode.replaceChild(pre, line);
    fenceConversion = { wrapper: addCodeMirror(pre.firstChild, language, true), line: line };
    reportModified();
}

function undoFenceConversion() {
    var conversion = fenceConversion;
    fenceConversion = null;
    if (!conversion || !editorElement().contains(conversion.wrapper) || conversion.wrapper.cmInstance.getValue() !== '')
        return false;
    conversion.wrapper.parentNode.replaceChild(conversion.line, conversion.wrapper);
    editorElement().focus();
    placeCaret(conversion.line, conversion.line.childNodes.length);
    reportModified();
    return true;
}

var BLOCK_SHORTCUTS = [
    { pattern: /^```([^`\s]*)$/, convert: function (line, text, match) { codeBlockFromFence(line, text, match[1]); } },
    { pattern: /^\$\$$/, convert: displayFormulaFromLine },
    { pattern: /^(?:-{3,}|\*{3,}|_{3,})$/, convert: ruleFromLine },
    { pattern: /^\|.*\S.*\|$/, convert: tableFromHeaderLine }
];

function onBlockShortcutKeyDown(event) {
    if (event.key !== 'Enter' || event.shiftKey || event.ctrlKey || event.altKey || event.metaKey
        || event.isComposing || codeBlockWrapperOf(event.target))
        return;
    var range = collapsedCaret();
    var line = range ? lineBlockOf(range.startContainer) : null;
    if (!line || line.tagName !== 'P' || line.parentNode !== editorElement() || !isAtEndOf(range, line))
        return;
    var text = line.textContent.replace(/\xA0/g, ' ').trim();
    for (var i = 0; i < BLOCK_SHORTCUTS.length; ++i) {
        var match = BLOCK_SHORTCUTS[i].pattern.exec(text);
        if (match) {
            event.preventDefault();
            BLOCK_SHORTCUTS[i].convert(line, text, match);
            return;
        }
    }
}

// Ctrl+Z pressed in the new code block reaches the page before the block's
// own editor, whose history is still empty.
function onFenceUndoKeyDown(event) {
    var isUndo = (event.ctrlKey || event.metaKey) && !event.shiftKey && !event.altKey && /^[zZ]$/.test(event.key);
    if (isUndo && undoFenceConversion())
        event.preventDefault();
}

editorElement().addEventListener('keydown', onBlockShortcutKeyDown);
editorElement().addEventListener('keydown', onFenceUndoKeyDown, true);
editorElement().addEventListener('input', function () { fenceConversion = null; });
