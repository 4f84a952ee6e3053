// Task list items: "[ ] " or "[x] " typed at the start of a list item makes
// it a task, Enter in a task starts the next one unticked, and a click on a
// task's checkbox ticks or clears it. Each is a step of the undo history
// (the new box of Enter goes with the Enter).

var TASK_MARKER = /^\[([ xX])\][ \xA0]$/;

function checkboxHtml(checked) {
    return '<input type="checkbox" class="task-list-item-checkbox"' + (checked ? ' checked' : '') + '>';
}

function onTaskMarkerInput(event) {
    if (event.inputType !== 'insertText' || codeBlockWrapperOf(event.target))
        return;
    var range = firstRangeInEditor();
    var text = range && range.collapsed ? range.endContainer : null;
    if (!text || text.nodeType !== Node.TEXT_NODE || text.previousSibling || text.parentNode.tagName !== 'LI')
        return;
    var marker = TASK_MARKER.exec(text.data);
    if (!marker)
        return;
    var item = text.parentNode;
    var whole = document.createRange();
    whole.selectNodeContents(text);
    editStep(function () {
        runCommandOn(whole, 'insertHTML', checkboxHtml(marker[1] !== ' '));
        item.classList.add('task-list-item');
    });
}

function startsWithCheckbox(item) {
    var first = item && item.firstChild;
    return !!first && first.nodeType === Node.ELEMENT_NODE && first.localName === 'input' && first.type === 'checkbox';
}

function onTaskItemSplit(event) {
    if (event.inputType !== 'insertParagraph')
        return;
    var range = collapsedCaret();
    var item = range ? closestInEditor(range.startContainer, 'li') : null;
    var previous = item ? item.previousElementSibling : null;
    if (!previous || startsWithCheckbox(item) || !startsWithCheckbox(previous))
        return;
    var start = document.createRange();
    start.setStart(item, 0);
    runCommandOn(start, 'insertHTML', checkboxHtml(false));
}

function taskCheckboxAt(event) {
    var target = event.target;
    return target && target.localName === 'input' && target.type === 'checkbox'
        && editorElement().contains(target) && target.closest('li') ? target : null;
}

function onTaskCheckboxClick(event) {
    var checkbox = taskCheckboxAt(event);
    if (!checkbox)
        return;
    // The box is replaced by one with the other state; the browser's own
    // toggle would change only a property that the saved HTML does not show.
    event.preventDefault();
    var range = document.createRange();
    range.selectNode(checkbox);
    editStep(function () { runCommandOn(range, 'insertHTML', checkboxHtml(!checkbox.hasAttribute('checked'))); });
}

// Boxes that arrive disabled (as rendered Markdown has them) would not take
// clicks; in the editor they are live, as part of the text they belong to.
function enableTaskCheckboxes(records) {
    records.forEach(function (record) {
        withHeldRuns(record.addedNodes).forEach(function (node) {
            if (node.nodeType !== Node.ELEMENT_NODE)
                return;
            var boxes = node.matches('input[disabled]') ? [node] : node.querySelectorAll('input[type="checkbox"][disabled]');
            for (var j = 0; j < boxes.length; ++j)
                boxes[j].removeAttribute('disabled');
        });
    });
}

observeEditor(enableTaskCheckboxes, { childList: true, subtree: true });
editorElement().addEventListener('input', onTaskMarkerInput);
editorElement().addEventListener('input', onTaskItemSplit);
editorElement().addEventListener('click', onTaskCheckboxClick);
