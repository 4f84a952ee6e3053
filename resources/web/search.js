// Find and replace in the document's own text. The search walks the text of
// the editable element only: code-block toolbars and language buttons are
// controls, and a typeset formula's spans are KaTeX's rendering, not text
// the document holds. Code blocks are searched through their editors' text.
//
// The text is cut into segments: a run of text nodes of one block (inline
// formatting does not cut it, so a match may cross bold text), or the whole
// text of one code block. Matches never cross segments.

var INLINE_ELEMENTS = /^(A|ABBR|B|BDI|BDO|CITE|CODE|DATA|DEL|DFN|EM|FONT|I|INS|KBD|MARK|Q|S|SAMP|SMALL|SPAN|STRIKE|STRONG|SUB|SUP|TIME|U|VAR)$/;

function segmentsOf(top) {
    var segments = [];
    var current = null;
    function addText(node) {
        if (!current) {
            current = { nodes: [], starts: [], text: '' };
            segments.push(current);
        }
        current.nodes.push(node);
        current.starts.push(current.text.length);
        current.text += node.data;
    }
    function visit(node) {
        if (node.nodeType === Node.TEXT_NODE) {
            addText(node);
            return;
        }
        if (node.nodeType !== Node.ELEMENT_NODE)
            return;
        if (node.classList.contains('cm-editor-wrapper')) {
            current = null;
            if (node.cmInstance)
                segments.push({ wrapper: node, editor: node.cmInstance, text: node.cmInstance.getValue() });
            return;
        }
        if (isUnbuiltCodeBlock(node)) {
            current = null;
            segments.push({ unbuilt: node, text: codeBlockText(node.firstElementChild) });
            return;
        }
        var inline = INLINE_ELEMENTS.test(node.tagName);
        if (!inline)
            current = null;
        if (node.localName !== 'x-equation') {
            for (var child = node.firstChild; child; child = child.nextSibling)
                visit(child);
        }
        if (!inline)
            current = null;
    }
    visit(top);
    return segments;
}

// Lower case with every character keeping its place, so positions in the
// folded text are positions in the text.
function foldCase(text) {
    var lower = text.toLowerCase();
    if (lower.length === text.length)
        return lower;
    var folded = '';
    for (var i = 0; i < text.length; ++i) {
        var c = text.charAt(i).toLowerCase();
        folded += c.length === 1 ? c : text.charAt(i);
    }
    return folded;
}

function searchableText(segment, caseSensitive) {
    return caseSensitive ? segment.text : foldCase(segment.text);
}

function topLevelNodes() {
    return Array.prototype.slice.call(editorElement().childNodes);
}

// Offset in the segment's text of a point of the page.
function offsetInSegment(segment, container, offset) {
    var point = document.createRange();
    point.setStart(container, offset);
    var count = 0;
    for (var i = 0; i < segment.nodes.length; ++i) {
        var node = segment.nodes[i];
        if (node === container)
            return count + offset;
        if (point.comparePoint(node, 0) > 0)
            return count;
        count += node.length;
    }
    return count;
}

// Where a search starts: the top-level node, the segment in it and the
// offset in that segment's text. atStart picks the start of the current
// selection, else its end. Null when nothing is selected in the editor.
function searchOrigin(atStart) {
    var tops = topLevelNodes();
    var wrapper = activeCodeBlock();
    if (wrapper) {
        var top = tops.indexOf(topLevelBlockOf(wrapper));
        var segments = segmentsOf(tops[top]);
        for (var s = 0; s < segments.length; ++s) {
            if (segments[s].wrapper === wrapper) {
                var editor = wrapper.cmInstance;
                return { top: top, segment: s, offset: editor.indexFromPos(editor.getCursor(atStart ? 'from' : 'to')) };
            }
        }
    }
    var range = firstRangeInEditor();
    if (!range || range.startContainer === editorElement() && tops.length === 0)
        return null;
    var container = atStart ? range.startContainer : range.endContainer;
    var offset = atStart ? range.startOffset : range.endOffset;
    if (container === editorElement()) {
        // Between top-level nodes: the start of the one after the point.
        if (offset >= tops.length)
            return { top: tops.length - 1, segment: Infinity, offset: 0 };
        return { top: offset, segment: 0, offset: 0 };
    }
    var topIndex = tops.indexOf(topLevelBlockOf(container));
    var list = segmentsOf(tops[topIndex]);
    var point = document.createRange();
    point.setStart(container, offset);
    for (var i = 0; i < list.length; ++i) {
        var seg = list[i];
        if (!seg.nodes)
            continue;
        var last = seg.nodes[seg.nodes.length - 1];
        if (point.comparePoint(last, last.length) >= 0)
            return { top: topIndex, segment: i, offset: offsetInSegment(seg, container, offset) };
    }
    return { top: topIndex, segment: list.length, offset: 0 };
}

function pointAt(segment, position, isEnd) {
    var starts = segment.starts;
    var low = 0, high = starts.length - 1;
    while (low < high) {
        var middle = (low + high + 1) >> 1;
        if (starts[middle] < position || (!isEnd && starts[middle] === position))
            low = middle;
        else
            high = middle - 1;
    }
    return { node: segment.nodes[low], offset: position - starts[low] };
}

function rangeOfMatch(segment, position, length) {
    var start = pointAt(segment, position, false);
    var end = pointAt(segment, position + length, true);
    var range = document.createRange();
    range.setStart(start.node, start.offset);
    range.setEnd(end.node, end.offset);
    return range;
}

function scrollRangeIntoView(range) {
    var box = range.getBoundingClientRect();
    if (box.top >= 0 && box.bottom <= window.innerHeight && (box.width > 0 || box.height > 0))
        return;
    var element = range.startContainer.parentElement;
    if (element)
        element.scrollIntoView({ block: 'center' });
}

// A code block not built yet gets its editor when a match in it is
// selected or replaced (or when displaying it for the match built it).
function buildSegmentCodeBlock(segment) {
    if (!segment.unbuilt)
        return;
    segment.wrapper = codeBlockEditorOf(segment.unbuilt);
    segment.editor = segment.wrapper.cmInstance;
    segment.unbuilt = null;
}

// The match's block is displayed first: the browser neither selects nor
// scrolls to what the block window hides.
function selectMatch(segment, position, length) {
    displayBlockOf(segment.wrapper || segment.unbuilt || segment.nodes[0]);
    buildSegmentCodeBlock(segment);
    if (segment.wrapper) {
        var editor = segment.editor;
        segment.wrapper.scrollIntoView({ block: 'center' });
        editor.refresh();
        editor.focus();
        editor.setSelection(editor.posFromIndex(position), editor.posFromIndex(position + length));
        editor.scrollIntoView(null, 60);
        return;
    }
    // The match is selected with the document unfocused: in a focused
    // editable document the browser recomputes its input state from the
    // whole text at every selection change, which costs a large document
    // a tenth of a second and more. The selection stays when the user
    // clicks or types in the editor again.
    if (document.activeElement && document.activeElement !== document.body)
        document.activeElement.blur();
    var range = rangeOfMatch(segment, position, length);
    // Moving the selection is far cheaper than removing it and adding a
    // new range.
    window.getSelection().setBaseAndExtent(range.startContainer, range.startOffset,
                                           range.endContainer, range.endOffset);
    scrollRangeIntoView(range);
}

var nearbyBlocks = 200;

// False when the document surely holds no match: its whole text (a
// superset of what the search walks) and its code blocks' texts do not
// contain the needle. One pass over native strings, far quicker than
// walking the segments only to find nothing.
function documentMayContain(needle, caseSensitive) {
    function holds(text) {
        return (caseSensitive ? text : foldCase(text)).indexOf(needle) >= 0;
    }
    if (holds(editorElement().textContent))
        return true;
    var wrappers = editorElement().querySelectorAll('.cm-editor-wrapper');
    for (var i = 0; i < wrappers.length; ++i) {
        if (wrappers[i].cmInstance && holds(wrappers[i].cmInstance.getValue()))
            return true;
    }
    return false;
}

// Selects the next (or, backward, the previous) match after (before) the
// selection, going on from the other end of the document once; true when a
// match was selected. fromSelectionStart starts a forward search at the
// selection's start instead of its end.
function findInEditor(text, caseSensitive, backward, fromSelectionStart) {
    if (!text)
        return false;
    var needle = caseSensitive ? text : foldCase(text);
    var tops = topLevelNodes();
    if (tops.length === 0)
        return false;
    var origin = searchOrigin(backward || fromSelectionStart)
        || (backward ? { top: tops.length - 1, segment: Infinity, offset: 0 } : { top: 0, segment: 0, offset: 0 });
    var count = tops.length;
    for (var step = 0; step <= count; ++step) {
        // A match is mostly close by; far from the start, first make sure
        // there is one at all.
        if (step === nearbyBlocks && !documentMayContain(needle, caseSensitive))
            return false;
        var top = backward ? (origin.top - step + count) % count : (origin.top + step) % count;
        var segments = segmentsOf(tops[top]);
        var atOrigin = step === 0;
        if (backward) {
            var lastSegment = atOrigin ? Math.min(origin.segment, segments.length - 1) : segments.length - 1;
            for (var b = lastSegment; b >= 0; --b) {
                var haystack = searchableText(segments[b], caseSensitive);
                var before = atOrigin && b === origin.segment ? origin.offset - needle.length : haystack.length;
                var found = before < 0 ? -1 : haystack.lastIndexOf(needle, before);
                if (found >= 0) {
                    selectMatch(segments[b], found, needle.length);
                    return true;
                }
            }
        } else {
            for (var f = atOrigin ? origin.segment : 0; f < segments.length; ++f) {
                var from = atOrigin && f === origin.segment ? origin.offset : 0;
                var at = searchableText(segments[f], caseSensitive).indexOf(needle, from);
                if (at >= 0) {
                    selectMatch(segments[f], at, needle.length);
                    return true;
                }
            }
        }
    }
    return false;
}

function isEmptyInline(element) {
    return INLINE_ELEMENTS.test(element.tagName) && element.textContent === ''
        && !element.querySelector('img, br, x-equation, .cm-editor-wrapper');
}

// Formatting emptied by a replacement would come back as stray markers.
function removeEmptyInlines(block) {
    if (!block || block.nodeType !== Node.ELEMENT_NODE)
        return;
    var elements = block.querySelectorAll('*');
    for (var i = elements.length - 1; i >= 0; --i) {
        if (isEmptyInline(elements[i]))
            elements[i].remove();
    }
}

// Replaces the range's contents by a text node in the formatting of the
// range's start; returns the node.
function replaceRangeText(range, replacement) {
    var start = range.startContainer;
    var offset = range.startOffset;
    range.deleteContents();
    // Deleting a range that leaves a formatting element puts the range
    // after that element; the new text belongs where the match began.
    if (start.nodeType === Node.TEXT_NODE && start.parentNode) {
        range.setStart(start, offset);
        range.collapse(true);
    }
    var node = document.createTextNode(replacement);
    range.insertNode(node);
    return node;
}

// Replaces the selection when it is a match; with no selection at all the
// next match is looked for first. True when a replacement was made, as one
// step of the undo history.
function replaceSelectedMatch(text, caseSensitive, replacement) {
    return editStep(function () { return replaceMatchAtSelection(text, caseSensitive, replacement); });
}

function replaceMatchAtSelection(text, caseSensitive, replacement) {
    if (!text)
        return false;
    var needle = caseSensitive ? text : foldCase(text);
    var wrapper = activeCodeBlock();
    if (wrapper) {
        var editor = wrapper.cmInstance;
        var chosen = editor.getSelection();
        if ((caseSensitive ? chosen : foldCase(chosen)) !== needle)
            return false;
        editor.replaceSelection(replacement);
        return true;
    }
    if (!firstRangeInEditor())
        findInEditor(text, caseSensitive, false, false);
    var range = firstRangeInEditor();
    if (!range)
        return false;
    var selected = range.toString();
    if ((caseSensitive ? selected : foldCase(selected)) !== needle)
        return false;
    var block = topLevelBlockOf(range.startContainer);
    var node = replaceRangeText(range, replacement);
    removeEmptyInlines(block);
    window.getSelection().collapse(node, node.length);
    return true;
}

function matchPositions(haystack, needle) {
    var positions = [];
    for (var at = haystack.indexOf(needle); at >= 0; at = haystack.indexOf(needle, at + needle.length))
        positions.push(at);
    return positions;
}

// A match inside one text node is replaced in that node's data. A range per
// match would cost far more: the browser keeps every range it has not yet
// collected up to date at every change of the document, so thousands of
// matches took minutes.
function replaceMatchText(segment, position, length, replacement) {
    var start = pointAt(segment, position, false);
    var end = pointAt(segment, position + length, true);
    if (start.node === end.node)
        start.node.replaceData(start.offset, length, replacement);
    else
        replaceRangeText(rangeOfMatch(segment, position, length), replacement);
}

function replaceInCodeBlock(segment, positions, length, replacement) {
    var editor = segment.editor;
    editor.operation(function () {
        for (var i = positions.length - 1; i >= 0; --i) {
            editor.replaceRange(replacement, editor.posFromIndex(positions[i]),
                                editor.posFromIndex(positions[i] + length));
        }
    });
}

// Replaces every match of the document as one step of the undo history;
// text a replacement produced is never searched again. Returns how many
// were replaced.
function replaceAllMatches(text, caseSensitive, replacement) {
    if (!text)
        return 0;
    var needle = caseSensitive ? text : foldCase(text);
    var count = 0;
    editStep(function () { topLevelNodes().forEach(function (top) {
        var textChanged = false;
        segmentsOf(top).forEach(function (segment) {
            var positions = matchPositions(searchableText(segment, caseSensitive), needle);
            if (positions.length === 0)
                return;
            count += positions.length;
            buildSegmentCodeBlock(segment);
            if (segment.wrapper) {
                replaceInCodeBlock(segment, positions, needle.length, replacement);
                return;
            }
            // From the last match back, so the places of the earlier ones stay.
            for (var i = positions.length - 1; i >= 0; --i)
                replaceMatchText(segment, positions[i], needle.length, replacement);
            textChanged = true;
        });
        if (textChanged)
            removeEmptyInlines(top);
    }); });
    return count;
}
