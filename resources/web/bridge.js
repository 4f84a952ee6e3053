// The page's side of the web channel: the bridge object, the handlers of its
// signals, and the reports the page sends back (modified state, word count,
// headings).

var contentObj = null;

function notifyModified() {
    if (contentObj)
        contentObj.updateModifyStatus(true);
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
            editStep(function () {
                document.execCommand('insertImage', false, src);
                showLocalImages(document.getElementById('bodyeditor'));
            });
        });
        contentObj.updateSideBarSignal.connect(updateSideBar);
    });
    return true;
}
