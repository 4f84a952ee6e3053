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
        var html = inlineSpanHtml(span.tag, content);
        var range = document.createRange();
        range.setStart(text, start);
        range.setEnd(text, caretOffset);
        editStep(function () { placeInlineSpan(range, html, text.parentNode, span.tag); });
        return true;
    }
    return false;
}

function placeInlineSpan(range, html, parent, tag) {
    var created = insertHtmlFinding(range, html, parent, tag);
    if (!created)
        return;
    if (tag === 'x-equation')
        created.setAttribute('contenteditable', 'false');
    restorePlainSpaceBefore(created);
    // Text typed next must not run on inside the span.
    placeCaret(created.parentNode, Array.prototype.indexOf.call(created.parentNode.childNodes, created) + 1);
    justConverted = created;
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
