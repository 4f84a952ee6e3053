// The page's side of the web channel: the bridge object, the handlers of its
// signals, and the reports the page sends back (modified state, word count,
// headings).

var contentObj = null;
var myWorker = null;

function notifyModified() {
    if (contentObj)
        contentObj.updateModifyStatus(true);
}

// Any edit that is not one undoable step of its own ends the page-function
// undo history (scriptundo.js): undoing past it would skip this edit.
function reportModified() {
    forgetScriptUndo();
    notifyModified();
}

function startWorker(text) {
    if (typeof Worker === 'undefined')
        return;
    if (!myWorker) {
        myWorker = new Worker('qrc:/resources/calculate.js');
        myWorker.onmessage = function (event) {
            if (contentObj)
                contentObj.updateWordsCount(String(event.data));
        };
    }
    myWorker.postMessage(text);
}

function updateSideBar() {
    if (!showLeftSidebar || !contentObj)
        return;
    var headings = document.getElementById('bodyeditor').querySelectorAll('h1, h2');
    var list = [];
    for (var i = 0; i < headings.length; ++i)
        list.push({ tag: headings[i].tagName.toLowerCase(), text: headings[i].innerText });
    contentObj.updateLeftBar(list);
}

function setShowLeftSidebar(show) {
    showLeftSidebar = show;
}

// Opens the channel once Qt's transport exists. Called after every page
// script has run, so each handler below is defined when the first signal
// arrives.
function openChannel() {
    if (typeof qt === 'undefined' || typeof qt.webChannelTransport === 'undefined')
        return false;
    new QWebChannel(qt.webChannelTransport, function (channel) {
        contentObj = channel.objects.content;
        contentObj.setHtmlSignal.connect(loadDocument);
        contentObj.addLinkSignal.connect(applyLinkItem);
        contentObj.insertLaTeX.connect(insertFormula);
        contentObj.modifyLaTeXJs.connect(replaceFormula);
        contentObj.dealCopySignal.connect(insertPastedItem);
        contentObj.insertImageSignal.connect(function (src) {
            document.execCommand('insertImage', false, src);
            showLocalImages(document.getElementById('bodyeditor'));
        });
        contentObj.updateSideBarSignal.connect(updateSideBar);
    });
    return true;
}
