// Copy and cut in the document: the clipboard gets the selection in the
// form getHtml reads the page back in (code blocks as pre/code with their
// language, formulas as their TeX), never the editors' gutters, line numbers
// and toolbars or the typeset formulas. The copy is built from the DOM range
// itself, so blocks that have no layout at the moment are copied too. Pastes
// of what older copies left are mended below.

function isWholeInRange(node, range) {
    var around = document.createRange();
    around.selectNode(node);
    return range.compareBoundaryPoints(Range.START_TO_START, around) <= 0
        && range.compareBoundaryPoints(Range.END_TO_END, around) >= 0;
}

// Code blocks and formulas are copied whole even when the selection covers
// only a part of them: a part of their markup is no code and no formula.
function isCopiedWhole(element) {
    return element.classList.contains('cm-editor-wrapper') || element.localName === 'x-equation'
        || isUnbuiltCodeBlock(element);
}

// The selected part of the node, with the lines and lists around the
// selection, as the web engine's own copy keeps them.
function selectedPart(node, range) {
    if (node.nodeType === Node.TEXT_NODE) {
        var start = node === range.startContainer ? range.startOffset : 0;
        var end = node === range.endContainer ? range.endOffset : node.data.length;
        return document.createTextNode(node.data.substring(start, end));
    }
    if (node.nodeType !== Node.ELEMENT_NODE)
        return node.cloneNode(false);
    if (isWholeInRange(node, range) || isCopiedWhole(node))
        return serializableCopy(node);
    var copy = node.cloneNode(false);
    for (var child = node.firstChild; child; child = child.nextSibling) {
        if (range.intersectsNode(child))
            copy.appendChild(selectedPart(child, range));
    }
    return copy;
}

// The text other programs paste: what the copy shows, formulas as their TeX
// between dollars. innerText needs layout, so the copy is laid out out of
// sight for the moment.
function plainTextOf(copy) {
    var holder = copy.cloneNode(true);
    holder.removeAttribute('id');
    holder.removeAttribute('contenteditable');
    Array.prototype.forEach.call(holder.querySelectorAll('x-equation'), function (equation) {
        var dollars = equation.getAttribute('type') === 'display' ? '$$' : '$';
        equation.replaceWith(dollars + equation.textContent + dollars);
    });
    holder.style.position = 'fixed';
    holder.style.left = '-100000px';
    holder.style.top = '0';
    document.body.appendChild(holder);
    var text = holder.innerText;
    holder.remove();
    return text;
}

function onDocumentCopy(event) {
    // A code block's editor copies its own text.
    if (event.target.closest && event.target.closest('.CodeMirror'))
        return;
    var range = firstRangeInEditor();
    if (!range || range.collapsed)
        return;
    var copy = selectedPart(bodyEditor, range);
    var text = plainTextOf(copy);
    cleanedForConversion(copy);
    event.clipboardData.setData('text/html', copy.innerHTML);
    event.clipboardData.setData('text/plain', text);
    event.preventDefault();
    if (event.type === 'cut')
        document.execCommand('delete');
}

editorElement().addEventListener('copy', onDocumentCopy);
editorElement().addEventListener('cut', onDocumentCopy);

// A clipboard the web engine's own copy wrote, as older versions left it,
// holds each code block as its editor's markup: the lines become a pre/code
// pair again, without the line numbers, gutters and toolbar. Run before the
// paste's conversion; the markup is parsed into a template, so nothing in it
// loads or runs.
function codeEditorsAsCode(html) {
    var holder = document.createElement('template');
    holder.innerHTML = html;
    Array.prototype.forEach.call(holder.content.querySelectorAll('.CodeMirror'), function (editor) {
        var lines = Array.prototype.map.call(editor.querySelectorAll('.CodeMirror-line'), function (line) {
            return line.textContent.replace(/\u200b/g, '');
        });
        var wrapper = editor.closest('.cm-editor-wrapper') || editor;
        var languageButton = wrapper.querySelector('.cm-btn.lang');
        var language = languageButton ? languageButton.textContent.trim() : '';
        wrapper.replaceWith(codeBlockPre(wrapper, language, lines.join('\n')));
    });
    return holder.innerHTML;
}
