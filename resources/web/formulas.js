// Formulas: x-equation elements typeset by KaTeX, which keeps the TeX source
// in an annotation element that the HTML-to-Markdown conversion reads back.

function renderFormula(element, tex) {
    try {
        katex.render(tex, element, { throwOnError: false, displayMode: false });
    } catch (error) {
        element.textContent = tex;
    }
}

// Documents repeat many short formulas ($x$, $n$, ...); each distinct TeX
// is typeset once and the others get a copy, which is far cheaper. A loaded
// document starts the collection afresh.
var typesetCopies = new Map();

function typesetFormula(equation) {
    var tex = equation.textContent;
    var earlier = typesetCopies.get(tex);
    if (earlier) {
        equation.textContent = '';
        equation.appendChild(earlier.cloneNode(true));
    } else {
        renderFormula(equation, tex);
        if (equation.childNodes.length === 1)
            typesetCopies.set(tex, equation.firstChild);
    }
}

function renderAllFormulas(root) {
    var formulas = root.querySelectorAll('x-equation');
    for (var i = 0; i < formulas.length; ++i)
        typesetFormula(formulas[i]);
}

function formulaSource(equation) {
    var annotation = equation.querySelector('annotation[encoding="application/x-tex"]');
    return annotation ? annotation.textContent : equation.textContent;
}

// The formula element with its TeX annotation as the only content, in the
// form KaTeX writes it.
function texAnnotationCopy(equation, tex) {
    var copy = equation.cloneNode(false);
    var annotation = document.createElementNS('http://www.w3.org/1998/Math/MathML', 'annotation');
    annotation.setAttribute('encoding', 'application/x-tex');
    annotation.textContent = tex;
    copy.appendChild(annotation);
    return copy;
}

// A formula not typeset yet is read back as if it were; one KaTeX could not
// typeset (no annotation) is copied as it is.
function formulaAsTexAnnotation(equation) {
    if (isUnbuiltFormula(equation))
        return texAnnotationCopy(equation, equation.textContent);
    var annotation = equation.querySelector('annotation[encoding="application/x-tex"]');
    return annotation ? texAnnotationCopy(equation, annotation.textContent) : equation.cloneNode(true);
}

function formulaAtWidgetPoint(x, y) {
    var element = targetElement(x, y);
    var equation = element ? element.closest('x-equation') : null;
    return equation && editorElement().contains(equation) ? equation : null;
}

function xpathStringLiteral(text) {
    if (text.indexOf('"') < 0)
        return '"' + text + '"';
    return 'concat("' + text.split('"').join('", \'"\', "') + '")';
}

function getXPath(element) {
    if (element.id)
        return '//*[@id=' + xpathStringLiteral(element.id) + ']';
    if (element === document.body)
        return '/html/body';
    var position = 1;
    for (var sibling = element.previousElementSibling; sibling; sibling = sibling.previousElementSibling) {
        if (sibling.tagName === element.tagName)
            ++position;
    }
    return getXPath(element.parentElement) + '/' + element.tagName.toLowerCase() + '[' + position + ']';
}

// Handler of the bridge's insertLaTeX: a paragraph of its own holding the
// formula, at the start of the selection.
function insertFormula(tex) {
    var range = firstRangeInEditor();
    if (!range)
        return;
    var paragraph = document.createElement('p');
    var equation = document.createElement('x-equation');
    equation.contentEditable = 'false';
    equation.textContent = tex;
    paragraph.appendChild(equation);
    var start = range.cloneRange();
    start.collapse(true);
    editStep(function () {
        placeBlockAt(start, paragraph);
        renderFormula(equation, tex);
    });
}

// Handler of the bridge's modifyLaTeXJs. The formula is replaced as a
// whole: the undo history does not look inside formulas.
function replaceFormula(tex, xpath) {
    var found = document.evaluate(xpath, document, null, XPathResult.FIRST_ORDERED_NODE_TYPE, null).singleNodeValue;
    if (!found || !editorElement().contains(found))
        return;
    var changed = found.cloneNode(false);
    changed.textContent = tex;
    renderFormula(changed, tex);
    editStepKeepingSelection(function () {
        found.parentNode.replaceChild(changed, found);
    });
}

function modifyLaTeX(x, y) {
    var equation = formulaAtWidgetPoint(x, y);
    if (equation)
        contentObj.modifyLaTeX(formulaSource(equation), getXPath(equation));
}

function deleteLaTeX(x, y) {
    var equation = formulaAtWidgetPoint(x, y);
    if (!equation)
        return;
    editStepKeepingSelection(function () {
        equation.remove();
    });
}
