// Document HTML is shown in a page that holds the bridge to the main window,
// so nothing that arrives in a document or a paste may run script or make
// the page navigate. Instead of deleting such attributes (which would change
// the user's file on the next save), they are parked under a reserved name
// while the content is in the page and restored when the HTML is read back.
// Attributes that already carry the reserved prefix are parked as well, so
// restoring is exact for any input.

var PARKED_PREFIX = 'data-vellora-parked-';

function isScriptUrl(value) {
    return /^\s*(javascript|vbscript):/i.test(value);
}

function isActiveAttribute(element, attribute) {
    var name = attribute.name;
    if (name.length > 2 && name.charCodeAt(0) === 111 /* o */ && name.charCodeAt(1) === 110 /* n */)
        return true;
    if (name.indexOf(PARKED_PREFIX) === 0 || name === 'srcdoc')
        return true;
    if ((name === 'src' || name === 'data') && isScriptUrl(attribute.value))
        return true;
    return name === 'http-equiv' && element.localName === 'meta';
}

function renameAttributes(root, shouldRename, newName) {
    var elements = root.querySelectorAll('*');
    for (var i = 0; i < elements.length; ++i) {
        var element = elements[i];
        var attributes = element.attributes;
        if (attributes.length === 0)
            continue;
        var renamed = [];
        for (var j = 0; j < attributes.length; ++j) {
            if (shouldRename(element, attributes[j]))
                renamed.push(attributes[j]);
        }
        renamed.forEach(function (attribute) {
            element.removeAttribute(attribute.name);
            element.setAttribute(newName(attribute.name), attribute.value);
        });
    }
}

function parkActiveAttributes(root) {
    renameAttributes(root, isActiveAttribute, function (name) { return PARKED_PREFIX + name; });
}

function restoreActiveAttributes(root) {
    renameAttributes(root,
                     function (element, attribute) { return attribute.name.indexOf(PARKED_PREFIX) === 0; },
                     function (name) { return name.substring(PARKED_PREFIX.length); });
}

// Parses HTML into a fragment without running anything: markup parsed into a
// template element loads no images and its scripts never execute.
function parseInertHtml(html) {
    var holder = document.createElement('template');
    holder.innerHTML = html;
    parkActiveAttributes(holder.content);
    return holder.content;
}
