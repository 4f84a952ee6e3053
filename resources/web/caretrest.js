// A blinking caret repaints the page twice a second for as long as the
// window is open. As desktop toolkits do, the caret stops blinking after a
// while without input and stays shown; the next key or click brings the
// blinking caret back. The browser blinks the caret of a focused editor
// without end, so a resting caret is the editor given up the focus and a
// still caret drawn where the real one stood.

var CARET_REST_DELAY = 10000;
var CODE_CARET_BLINK_RATE = 530;

var caretRestTimer = 0;
// While the editor rests: the selection it holds (it gets the focus back
// with it) and the caret drawn in its place, if the window has the focus.
var restingRange = null;
var drawnCaret = null;
var restingCodeEditor = null;

function scheduleCaretRest() {
    clearTimeout(caretRestTimer);
    caretRestTimer = setTimeout(restCaret, CARET_REST_DELAY);
}

function caretBox(range) {
    var rects = range.getClientRects();
    if (rects.length > 0)
        return rects[0];
    // An empty line has no text to measure the caret by.
    var node = range.startContainer;
    var element = node.nodeType === Node.ELEMENT_NODE ? node.childNodes[range.startOffset] || node : node.parentNode;
    if (element.nodeType !== Node.ELEMENT_NODE)
        element = element.parentNode;
    var box = element.getBoundingClientRect();
    return box.height > 0 ? box : null;
}

function drawCaret(range) {
    var box = caretBox(range);
    if (!box)
        return false;
    var node = range.startContainer;
    var style = getComputedStyle(node.nodeType === Node.ELEMENT_NODE ? node : node.parentNode);
    drawnCaret = document.createElement('div');
    drawnCaret.id = 'restingcaret';
    drawnCaret.style.cssText = 'position: absolute; pointer-events: none; z-index: 1000; width: 1px;'
        + ' left: ' + (box.left + window.scrollX) + 'px; top: ' + (box.top + window.scrollY) + 'px;'
        + ' height: ' + box.height + 'px; background: ' + style.color + ';';
    document.body.appendChild(drawnCaret);
    return true;
}

function removeDrawnCaret() {
    if (drawnCaret) {
        drawnCaret.remove();
        drawnCaret = null;
    }
}

function restCaret() {
    if (!document.hasFocus())
        return;
    var code = codeBlockWrapperOf(document.activeElement);
    if (code && code.cmInstance) {
        restingCodeEditor = code.cmInstance;
        restingCodeEditor.setOption('cursorBlinkRate', 0);
        // CodeMirror reads the rate when its caret next moves; until then
        // its blinking goes on, so it is stopped here with the caret shown.
        clearInterval(restingCodeEditor.display.blinker);
        restingCodeEditor.display.cursorDiv.style.visibility = '';
        return;
    }
    var selection = window.getSelection();
    if (document.activeElement !== bodyEditor || selection.rangeCount === 0 || !selection.isCollapsed)
        return;
    var range = selection.getRangeAt(0).cloneRange();
    if (!drawCaret(range))
        return;
    restingRange = range;
    bodyEditor.blur();
}

// Ends a rest: the drawn caret goes and, with giveFocus, the editor gets the
// focus and its selection back.
function wakeCaret(giveFocus) {
    scheduleCaretRest();
    if (restingCodeEditor) {
        restingCodeEditor.setOption('cursorBlinkRate', CODE_CARET_BLINK_RATE);
        restingCodeEditor = null;
    }
    removeDrawnCaret();
    var range = restingRange;
    restingRange = null;
    if (!range || !giveFocus || document.activeElement !== document.body)
        return;
    var selection = window.getSelection();
    var kept = selection.rangeCount > 0 ? selection.getRangeAt(0) : null;
    bodyEditor.focus({ preventScroll: true });
    if (kept && bodyEditor.contains(kept.startContainer))
        range = kept;
    if (range.startContainer.isConnected) {
        selection.removeAllRanges();
        selection.addRange(range);
    }
}

function wakeCaretWithFocus() {
    wakeCaret(true);
}

window.addEventListener('keydown', wakeCaretWithFocus, true);
window.addEventListener('mousedown', function () { wakeCaret(false); }, true);
window.addEventListener('resize', function () {
    if (restingRange)
        wakeCaret(true);
});
// The window's menus and dialogs take the focus from the page: no caret
// is shown meanwhile, and the editor has its focus back when they close.
window.addEventListener('blur', removeDrawnCaret);
window.addEventListener('focus', function () {
    if (restingRange)
        wakeCaret(true);
});
// A command of the window's changed the document or the selection.
document.addEventListener('selectionchange', function () {
    if (restingRange && document.hasFocus())
        wakeCaret(true);
});
bodyEditor.addEventListener('input', function () {
    if (restingRange)
        wakeCaret(true);
});
// Another element took the focus (or the editor its own): nothing rests.
document.addEventListener('focusin', function () { wakeCaret(false); });
