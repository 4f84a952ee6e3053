// Images the document references by a local path (absolute, or relative to
// the document's folder) cannot load as written: the page's base URL is the
// resource scheme, not the document's folder. While such an image is in the
// page its src is a file URL and the path as written is parked under the
// reserved attribute name, so reading the HTML back (which restores parked
// attributes) gives the document exactly what it held.

// The document folder as a file URL ending in "/"; empty for an untitled
// document, whose relative paths stay as they are.
var documentFolderUrl = '';

var WRITTEN_SRC = PARKED_PREFIX + 'src';

function isWindowsDrivePath(path) {
    return /^[A-Za-z]:[\\\/]/.test(path);
}

// The file URL an image path stands for, or null when the path is a URL of
// its own (web, data, resource, file), a network path, a bare fragment, or
// relative with no document folder to resolve it against. The path is read
// as a URL reference, so a percent-encoded name is decoded once, when the
// file is loaded.
function localImageUrl(path) {
    try {
        return resolvedImageUrl(path);
    } catch (error) {
        return null;
    }
}

function resolvedImageUrl(path) {
    if (!path || path.charAt(0) === '#')
        return null;
    if (isWindowsDrivePath(path))
        return new URL('file:///' + path.replace(/\\/g, '/')).href;
    if (/^[A-Za-z][A-Za-z0-9+.\-]*:/.test(path) || /^[\\\/]{2}/.test(path))
        return null;
    if (path.charAt(0) === '/')
        return new URL(path, documentFolderUrl || 'file:///').href;
    if (!documentFolderUrl)
        return null;
    return new URL(path, documentFolderUrl).href;
}

// Points every image under root at the file its written path names. Images
// already shown this way are resolved again from their written path, so a
// new document folder applies to them too.
function showLocalImages(root) {
    var images = root.querySelectorAll('img');
    for (var i = 0; i < images.length; ++i) {
        var image = images[i];
        var shown = image.hasAttribute(WRITTEN_SRC) && image.hasAttribute('src');
        // A parked path without a src is a script URL the page keeps inert.
        if (!shown && image.hasAttribute(WRITTEN_SRC))
            continue;
        var written = shown ? image.getAttribute(WRITTEN_SRC) : image.getAttribute('src');
        if (written === null)
            continue;
        var url = localImageUrl(written);
        if (url === null) {
            if (shown) {
                image.removeAttribute(WRITTEN_SRC);
                image.setAttribute('src', written);
            }
            continue;
        }
        image.setAttribute(WRITTEN_SRC, written);
        if (image.getAttribute('src') !== url)
            image.setAttribute('src', url);
    }
}

// Called by the main window whenever the document's folder may have changed.
function setDocumentFolderUrl(url) {
    documentFolderUrl = url;
    showLocalImages(bodyEditor);
}
