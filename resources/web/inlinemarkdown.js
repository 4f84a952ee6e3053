// Markdown typed in running text takes its form as soon as it is complete:
// the closing delimiter of **bold**, *italic*, ~~strike~~, `code` or
// $formula$ typesets the span. Each conversion is one step of the undo
// history, so Undo right after it brings back the characters as typed.

var INLINE_SPANS = [
    { marker: '**', pattern: /\*\*([^*\s](?:[^*]*[^*\s])?)\*\*$/, tag: 'strong' },
    { marker: '*', pattern: /(?:^|[^*])\*([^*\s](?:[^*]*[^*\s])?)\*$/, tag: 'em' },
    { marker: '~~', pattern: /~~([^~\s](?:[^~]*[^~\s])?)~~$/, tag: 'del' },
    { marker: '`', pattern: /`([^`]+)`$/, tag: 'code' },
    { marker: '$', pattern: /(?:^|[^$\\])\$([^$\s](?:[^$]*[^$\s])?)\$$/, tag: 'x-equation' }
];

function escapedHtml(text) {
    var holder = document.createElement('span');
    holder.textContent = text;
    return holder.innerHTML;
}

function runCommandOn(range, command, value) {
    var selection = window.getSelection();
    selection.removeAllRanges();
    selection.addRange(range);
    document.execCommand(command, false, value);
}

// Runs "insertHTML" at the range and returns the new element matching the
// selector inside root (null if the browser made none).
function insertHtmlFinding(range, html, root, selector) {
    var existing = Array.prototype.slice.call(root.querySelectorAll(selector));
    runCommandOn(range, 'insertHTML', html);
    return Array.prototype.filter.call(root.querySelectorAll(selector), function (element) {
        return existing.indexOf(element) < 0;
    })[0] || null;
}

// Formulas are inserted typeset, so that the insertion alone is the edit
// that Undo takes back.
function inlineSpanHtml(tag, content) {
    if (tag !== 'x-equation')
        return '<' + tag + '>' + escapedHtml(content) + '</' + tag + '>';
    var equation = document.createElement('x-equation');
    renderFormula(equation, content);
    return equation.outerHTML;
}

// The browser keeps typing inside a span that ends at the caret; the first
// character after a conversion is put behind it.
var justConverted = null;

function onInlineBeforeInput(event) {
    var span = justConverted;
    justConverted = null;
    if (!span || event.inputType !== 'insertText' || !event.data || !span.parentNode)
        return;
    var range = collapsedCaret();
    if (!range)
        return;
    var behind = document.createRange();
    behind.setStartAfter(span);
    behind.setEnd(range.startContainer, range.startOffset);
    var atSpanEnd = span.contains(range.startContainer) || behind.collapsed;
    if (!atSpanEnd)
        return;
    event.preventDefault();
    // A space that ends the line shows only as a no-break space; the next
    // character typed makes it an ordinary one again.
    var text = document.createTextNode(event.data.replace(/ /g, '\xA0'));
    span.parentNode.insertBefore(text, span.nextSibling);
    placeCaret(text, text.length);
}

// The browser writes a space as a no-break space while it ends a text node
// (after a span, or before one it inserts) and keeps it so when the text
// goes on; the saved Markdown would hold it. Between two visible
// characters an ordinary space shows the same.
function precedingCharacter(text, offset) {
    if (offset > 0)
        return text.data.charAt(offset - 1);
    var before = text.previousSibling;
    return before && before.nodeType === Node.ELEMENT_NODE && /^(BR|P|DIV|LI)$/.test(before.tagName) ? ''
         : before ? (before.textContent || '\uFFFC').slice(-1) : '';
}

function plainSpaceAt(text, offset) {
    if (text.data.charAt(offset) !== '\xA0')
        return;
    var before = precedingCharacter(text, offset);
    if (before && !/\s/.test(before))
        text.replaceData(offset, 1, ' ');
}

function restorePlainSpaceBefore(element) {
    var text = element.previousSibling;
    if (text && text.nodeType === Node.TEXT_NODE && text.length > 0)
        plainSpaceAt(text, text.length - 1);
}

var BLOCK_CHILD = /^(UL|OL|P|DIV|PRE|TABLE|BLOCKQUOTE|H[1-6]|HR)$/;

function isBlockChild(node) {
    return node.nodeType === Node.ELEMENT_NODE && BLOCK_CHILD.test(node.tagName);
}

// The run of inline nodes that makes the line the text is in: all of a
// paragraph, heading or cell, the own text of a list item or quote.
function lineRunAround(text) {
    var line = closestInEditor(text, 'p, h1, h2, h3, h4, h5, h6, li, td, th, blockquote, div');
    if (!line)
        return null;
    var child = text;
    while (child.parentNode !== line)
        child = child.parentNode;
    var first = child, last = child;
    while (first.previousSibling && !isBlockChild(first.previousSibling))
        first = first.previousSibling;
    while (last.nextSibling && !isBlockChild(last.nextSibling))
        last = last.nextSibling;
    var range = document.createRange();
    range.setStartBefore(first);
    range.setEndAfter(last);
    return { line: line, range: range, first: first };
}

// The run's markup with the text's characters from start to end replaced
// by html.
function runHtmlReplacing(run, text, start, end, html) {
    var path = [];
    for (var node = text; node.parentNode !== run.line; node = node.parentNode)
        path.unshift(Array.prototype.indexOf.call(node.parentNode.childNodes, node));
    path.unshift(Array.prototype.indexOf.call(run.line.childNodes, node)
                 - Array.prototype.indexOf.call(run.line.childNodes, run.first));
    var holder = document.createElement('div');
    holder.appendChild(run.range.cloneContents());
    var copy = holder;
    path.forEach(function (index) { copy = copy.childNodes[index]; });
    var mark = document.createElement('x-typed-span');
    copy.parentNode.insertBefore(document.createTextNode(copy.data.substring(0, start)), copy);
    copy.parentNode.insertBefore(mark, copy);
    copy.data = copy.data.substring(end);
    // Formulas go in editable, as the new one does (see below).
    holder.querySelectorAll('x-equation').forEach(function (equation) {
        equation.removeAttribute('contenteditable');
    });
    return holder.innerHTML.replace('<x-typed-span></x-typed-span>', html);
}

function isInsideLiteral(node) {
    return !!closestInEditor(node, 'code, pre, x-equation, a');
}

function convertInlineSpan(text, caretOffset, typed) {
    var before = text.data.substring(0, caretOffset);
    for (var i = 0; i < INLINE_SPANS.length; ++i) {
        var span = INLINE_SPANS[i];
        if (span.marker.charAt(0) !== typed)
            continue;
        var match = span.pattern.exec(before);
        if (!match)
            continue;
        var content = match[1];
        var start = caretOffset - content.length - 2 * span.marker.length;
        var run = lineRunAround(text);
        if (!run)
            return false;
        // The browser's insertion turns an element it puts at one end of
        // a line into a styled span, or moves it out of the line; with the
        // whole line inserted again it keeps it.
        var html = inlineSpanHtml(span.tag, content).replace('<' + span.tag, '<' + span.tag + ' data-typed=""');
        var lineHtml = runHtmlReplacing(run, text, start, caretOffset, html);
        if (!editStep(function () { return placeInlineSpan(run, lineHtml); })) {
            // The characters as typed are better than a broken line.
            takeBackStep();
            window.getSelection().collapseToEnd();
        }
        return true;
    }
    return false;
}

// Inserts the line's run again with the span in it; the span, or null when
// the browser made none.
function placeInlineSpan(run, lineHtml) {
    runCommandOn(run.range, 'insertHTML', lineHtml);
    var created = run.line.querySelector('[data-typed]');
    if (!created)
        return null;
    created.removeAttribute('data-typed');
    // The run went in with its formulas editable (see runHtmlReplacing).
    run.line.querySelectorAll('x-equation').forEach(function (equation) {
        equation.setAttribute('contenteditable', 'false');
    });
    restorePlainSpaceBefore(created);
    // Text typed next must not run on inside the span.
    placeCaret(created.parentNode, Array.prototype.indexOf.call(created.parentNode.childNodes, created) + 1);
    justConverted = created;
    return created;
}

function onInlineInput(event) {
    if (event.inputType !== 'insertText' || !event.data || codeBlockWrapperOf(event.target))
        return;
    var range = firstRangeInEditor();
    if (!range || !range.collapsed || range.endContainer.nodeType !== Node.TEXT_NODE
        || isInsideLiteral(range.endContainer))
        return;
    var typedAt = range.endOffset - event.data.length;
    if (typedAt > 0 && !/\s/.test(event.data.charAt(0)))
        plainSpaceAt(range.endContainer, typedAt - 1);
    convertInlineSpan(range.endContainer, range.endOffset, event.data.charAt(event.data.length - 1));
}

editorElement().addEventListener('beforeinput', onInlineBeforeInput);
editorElement().addEventListener('input', onInlineInput);
