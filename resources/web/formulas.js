// Formulas: x-equation elements typeset by KaTeX, which keeps the TeX source
// in an annotation element that the HTML-to-Markdown conversion reads back.

function renderFormula(element, tex, options) {
    try {
        katex.render(tex, element, Object.assign({ throwOnError: false, displayMode: false }, options));
    } catch (error) {
        element.textContent = tex;
    }
}

// Typesetting and laying out hundreds of formulas dominates loading a large
// document, so only the first ones are typeset at once (they fill the first
// screen) and the others when they come near the view. An element waiting
// for that keeps its TeX in `pendingTex`; getHtml typesets its copy.
var FORMULAS_TYPESET_AT_ONCE = 40;

var pendingFormulas = new IntersectionObserver(function (entries) {
    entries.forEach(function (entry) {
        if (entry.isIntersecting)
            typesetPendingFormula(entry.target);
    });
}, { rootMargin: '800px 0px' });

function typesetPendingFormula(equation) {
    pendingFormulas.unobserve(equation);
    if (equation.pendingTex === undefined)
        return;
    var tex = equation.pendingTex;
    delete equation.pendingTex;
    renderFormula(equation, tex);
}

function renderAllFormulas(root) {
    var formulas = root.querySelectorAll('x-equation');
    for (var i = 0; i < formulas.length; ++i) {
        if (i < FORMULAS_TYPESET_AT_ONCE) {
            renderFormula(formulas[i], formulas[i].textContent);
        } else {
            formulas[i].pendingTex = formulas[i].textContent;
            pendingFormulas.observe(formulas[i]);
        }
    }
}

// Conversion reads only the MathML part (its TeX annotation), which is much
// cheaper to build than the full rendering.
function typesetCopyOfFormula(equation) {
    var copy = equation.cloneNode(false);
    renderFormula(copy, equation.pendingTex, { output: 'mathml' });
    return copy;
}

function formulaSource(equation) {
    var annotation = equation.querySelector('annotation[encoding="application/x-tex"]');
    return annotation ? annotation.textContent : equation.textContent;
}

function formulaAtWidgetPoint(x, y) {
    var element = elementAtWidgetPoint(x, y);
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
    placeBlockAt(start, paragraph);
    renderFormula(equation, tex);
    reportModified();
}

// Handler of the bridge's modifyLaTeXJs.
function replaceFormula(tex, xpath) {
    var found = document.evaluate(xpath, document, null, XPathResult.FIRST_ORDERED_NODE_TYPE, null).singleNodeValue;
    if (!found)
        return;
    delete found.pendingTex;
    pendingFormulas.unobserve(found);
    found.textContent = tex;
    renderFormula(found, tex);
    reportModified();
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
    equation.remove();
    reportModified();
}
