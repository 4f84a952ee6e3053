// Links. The page never follows a link itself: Ctrl+click asks the main
// window to open it in the browser, a plain click opens the hyperlink window
// to edit it. Link texts and addresses are set as text and attributes, so
// nothing typed in the hyperlink window is ever parsed as markup.

var currentTarget = null;

function openLinkWin() {
    contentObj.addLink(window.getSelection().toString());
}

function onLinkClick(event) {
    var link = event.target.closest ? event.target.closest('a') : null;
    if (!link)
        return;
    event.preventDefault();
    if (!editorElement().contains(link))
        return;
    var href = link.getAttribute('href') || '';
    if (event.ctrlKey) {
        contentObj.openUrl(href);
    } else {
        currentTarget = link;
        contentObj.modifyLink(link.innerText, href);
    }
}

function preventNavigation(event) {
    if (event.target.closest && event.target.closest('a'))
        event.preventDefault();
}

function insertNewLink(title, url) {
    var link = document.createElement('a');
    link.setAttribute('href', url);
    link.setAttribute('target', '_blank');
    link.textContent = title;
    var range = firstRangeInEditor();
    if (range && document.execCommand('insertHTML', false, link.outerHTML))
        return;
    if (!range) {
        range = document.createRange();
        range.selectNodeContents(editorElement());
        range.collapse(false);
    }
    range.deleteContents();
    range.insertNode(link);
}

// Handler of the bridge's addLinkSignal.
function applyLinkItem(item) {
    var title = item.title ? item.title : item.url;
    editStep(function () {
        if (!item.isModify) {
            insertNewLink(title, item.url);
        } else if (currentTarget) {
            currentTarget.setAttribute('href', item.url);
            currentTarget.textContent = title;
        }
    });
}

document.addEventListener('click', onLinkClick, true);
document.addEventListener('auxclick', preventNavigation, true);
