// A paragraph holding only a block's opening Markdown, followed by Enter,
// becomes that block: "```lang" a code block, "$$" a display formula,
// "---" a rule, a pipe table's header line a table, as one step of the undo
// history, so Undo right after it gives back the line as typed.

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

function codeBlockFromFence(line, text, language) {
    var pre = document.createElement('pre');
    pre.appendChild(document.createElement('code'));
    line.parentNode.replaceChild(pre, line);
    addCodeMirror(pre.firstChild, language, true);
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
            var shortcut = BLOCK_SHORTCUTS[i];
            editStep(function () { shortcut.convert(line, text, match); });
            return;
        }
    }
}

editorElement().addEventListener('keydown', onBlockShortcutKeyDown);
