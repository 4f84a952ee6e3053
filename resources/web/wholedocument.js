// Commands that walk or select in the whole document, or keep a place in it
// for later (an XPath, a selector), need every block in the DOM: the block
// window puts the held ones back before they run.
['findInEditor', 'replaceSelectedMatch', 'replaceAllMatches', 'undoEdit', 'redoEdit', 'setDocumentFolderUrl',
 'scrollElementIntoView', 'getXPath', 'replaceFormula', 'changeCmTheme'].forEach(function (name) {
    var command = window[name];
    window[name] = function () {
        attachAllBlocks();
        return command.apply(this, arguments);
    };
});
