// Raw HTML and front matter are the author's source text (x-raw, x-raw-block
// elements): Enter in them starts a new line of that text instead of a new
// block, so front matter stays one block and raw HTML keeps its lines.

function onRawSourceEnter(event) {
    if (event.key !== 'Enter' || event.ctrlKey || event.altKey || event.metaKey || event.isComposing)
        return;
    var range = firstRangeInEditor();
    if (!range || !closestInEditor(range.startContainer, 'x-raw-block, x-raw'))
        return;
    event.preventDefault();
    event.stopImmediatePropagation();
    editStep(function () { document.execCommand('insertLineBreak'); });
}

editorElement().addEventListener('keydown', onRawSourceEnter, true);
