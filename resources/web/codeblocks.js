// Code blocks: every pre/code pair of the document becomes a CodeMirror
// editor inside a wrapper with a small toolbar (copy, clear, delete,
// language). getHtml turns the wrappers back into pre/code pairs.

function generateId() {
    return 'el-' + Date.now() + '-' + Math.floor(Math.random() * 1000);
}

function codeBlockWrapperOf(node) {
    var element = node && node.nodeType === Node.ELEMENT_NODE ? node : node && node.parentElement;
    return element ? element.closest('.cm-editor-wrapper') : null;
}

function toolbarButton(className, title, iconClass) {
    var button = document.createElement('button');
    button.className = 'cm-btn ' + className;
    button.type = 'button';
    if (title)
        button.title = title;
    if (iconClass) {
        var icon = document.createElement('i');
        icon.className = iconClass;
        button.appendChild(icon);
    }
    return button;
}

function copyToClipboard(text) {
    function copyThroughTextarea() {
        var area = document.createElement('textarea');
        area.value = text;
        area.style.position = 'fixed';
        area.style.opacity = '0';
        document.body.appendChild(area);
        area.select();
        document.execCommand('copy');
        document.body.removeChild(area);
    }
    if (navigator.clipboard && navigator.clipboard.writeText)
        navigator.clipboard.writeText(text).catch(copyThroughTextarea);
    else
        copyThroughTextarea();
}

// Some languages' modes are registered under their name but not under the
// key of the language table; those editors use the mode by name.
function editorModeOf(key) {
    if (!key || CodeMirror.mimeModes[key] || CodeMirror.modes[key])
        return key;
    for (var i = 0; i < optionsModes.length; ++i) {
        if (optionsModes[i].key === key && CodeMirror.modes[optionsModes[i].name])
            return optionsModes[i].name;
    }
    return key;
}

// --- language menu ---

var openLanguageMenu = null;

function closeLanguageMenu() {
    if (openLanguageMenu) {
        openLanguageMenu.remove();
        openLanguageMenu = null;
    }
}

function placeLanguageMenu(menu, button) {
    var width = 180, height = 220;
    var bounds = button.getBoundingClientRect();
    var top = bounds.bottom + 4;
    var left = bounds.left + 12;
    if (top + height > window.innerHeight)
        top = bounds.top - height - 4;
    if (left + width > window.innerWidth - 20)
        left = window.innerWidth - width - 20;
    menu.style.top = top + 'px';
    menu.style.left = left + 'px';
}

function showLanguageMenu(button, editor) {
    closeLanguageMenu();
    var menu = document.createElement('div');
    menu.className = 'lang-menu';
    // The menu's frame is set here, so that it stands whatever the page theme.
    menu.style.cssText = 'position: fixed; width: 180px; max-height: 220px; overflow-y: auto;'
        + ' box-sizing: border-box; z-index: 999999; background: #ffffff; color: #24292f;'
        + ' border: 1px solid #ccc; border-radius: 4px; padding: 5px;'
        + ' box-shadow: 0 4px 15px rgba(0,0,0,0.2);';
    var filter = document.createElement('input');
    filter.className = 'lang-filter';
    filter.placeholder = 'filter...';
    var list = document.createElement('div');
    list.className = 'lang-list';
    optionsModes.forEach(function (language) {
        var item = document.createElement('div');
        item.className = 'lang-item';
        item.setAttribute('data-key', language.key);
        item.textContent = language.name;
        list.appendChild(item);
    });
    filter.addEventListener('input', function () {
        var wanted = filter.value.toLowerCase();
        var items = list.children;
        for (var i = 0; i < items.length; ++i)
            items[i].style.display = items[i].textContent.toLowerCase().indexOf(wanted) >= 0 ? '' : 'none';
    });
    list.addEventListener('click', function (event) {
        var item = event.target.closest('.lang-item');
        if (!item)
            return;
        var oldMode = editor.getOption('mode'), oldLabel = button.textContent;
        var newMode = editorModeOf(item.getAttribute('data-key')), newLabel = item.textContent || 'plaintext';
        closeLanguageMenu();
        opaqueEditStep(function () {
            editor.setOption('mode', oldMode);
            button.textContent = oldLabel;
        }, function () {
            editor.setOption('mode', newMode);
            button.textContent = newLabel;
        });
    });
    menu.addEventListener('click', function (event) { event.stopPropagation(); });
    menu.appendChild(filter);
    menu.appendChild(list);
    document.body.appendChild(menu);
    placeLanguageMenu(menu, button);
    openLanguageMenu = menu;
    filter.focus();
}

document.addEventListener('click', closeLanguageMenu);

// --- the editor ---

// Editors made while their wrapper is not yet in the page cannot measure
// themselves, and those out of view when the page changes size or zoom
// hold old measures; each is refreshed once, when it next comes into view,
// so a large document pays for layout only of the blocks that are looked at.
// The refreshes of one frame run as one operation.
var neverMeasured = new WeakSet();
var pendingRefresh = new IntersectionObserver(function (entries) {
    var seen = entries.filter(function (entry) { return entry.isIntersecting && entry.target.cmInstance; });
    if (seen.length === 0)
        return;
    seen[0].target.cmInstance.operation(function () {
        seen.forEach(function (entry) {
            pendingRefresh.unobserve(entry.target);
            if (neverMeasured.delete(entry.target))
                entry.target.cmInstance.refresh();
            else
                remeasure(entry.target.cmInstance);
        });
    });
});

// What CodeMirror does to an editor it has drawn before when the page
// changes size: its measures are taken anew once, when the operation ends,
// without the reads of the layout between writes that a refresh makes.
function remeasure(editor) {
    var display = editor.display;
    display.cachedCharWidth = display.cachedTextHeight = display.cachedPaddingH = null;
    display.scrollbarsClipped = false;
    editor.setSize();
}

// Editors built before their document was put in the page, refreshed
// together once it is there (one layout), so that the first frame shows them
// drawn. Those not displayed (a hidden page, a block outside the block
// window) are refreshed when seen.
var editorsBuiltDetached = [];

function refreshEditorsBuiltDetached() {
    var wrappers = editorsBuiltDetached.filter(function (wrapper) { return wrapper.isConnected && wrapper.offsetWidth > 0; });
    editorsBuiltDetached = [];
    if (wrappers.length === 0)
        return;
    wrappers[0].cmInstance.operation(function () {
        wrappers.forEach(function (wrapper) {
            pendingRefresh.unobserve(wrapper);
            neverMeasured.delete(wrapper);
            wrapper.cmInstance.refresh();
        });
    });
}

function refreshCodeEditorsWhenSeen() {
    var wrappers = document.getElementsByClassName('cm-editor-wrapper');
    for (var i = 0; i < wrappers.length; ++i)
        pendingRefresh.observe(wrappers[i]);
}

// CodeMirror's own handler re-measures every editor of the page after a
// change of size or zoom, all at once, which with a large document lays out
// all of it. Editors are kept from that handler, which finds them by this
// property of their element; the one below re-measures each when it is seen.
function keepFromGlobalResize(editor) {
    editor.getWrapperElement().CodeMirror = null;
}

window.addEventListener('resize', refreshCodeEditorsWhenSeen);

function dropTrailingEmptyLineOnSetValue(editor, change) {
    var lines = change.text;
    if (change.origin === 'setValue' && lines.length > 1 && lines[lines.length - 1] === '')
        change.update(change.from, change.to, lines.slice(0, -1));
}

function buildToolbar(wrapper, language) {
    var toolbar = document.createElement('div');
    toolbar.className = 'cm-toolbar';
    var copy = toolbarButton('copy', 'copy', 'fa fa-copy');
    var clear = toolbarButton('clear', 'clear', 'fa fa-eraser');
    var remove = toolbarButton('delete', 'delete', 'fa fa-trash');
    var lang = toolbarButton('lang', '', '');
    lang.textContent = language || 'plaintext';
    copy.addEventListener('click', function () { copyToClipboard(wrapper.cmInstance.getValue()); });
    clear.addEventListener('click', function () { wrapper.cmInstance.setValue(''); });
    remove.addEventListener('click', function () {
        editStep(function () { wrapper.remove(); });
    });
    lang.addEventListener('click', function (event) {
        event.stopPropagation();
        showLanguageMenu(lang, wrapper.cmInstance);
    });
    [copy, clear, remove, lang].forEach(function (button) { toolbar.appendChild(button); });
    wrapper.addEventListener('mouseenter', function () { toolbar.style.display = 'flex'; });
    wrapper.addEventListener('mouseleave', function () { toolbar.style.display = 'none'; });
    return toolbar;
}

// Turns a pre/code pair into a code-block editor. Only a block the user has
// just inserted takes the focus (takeFocus); a loaded document keeps the
// caret where loading put it.
function addCodeMirror(codeElement, currentLang, takeFocus) {
    var language = (currentLang || '').trim();
    var wrapper = document.createElement('div');
    wrapper.className = 'cm-editor-wrapper';
    wrapper.id = generateId();
    wrapper.style.position = 'relative';
    wrapper.contentEditable = 'false';
    var host = document.createElement('div');
    wrapper.appendChild(host);
    wrapper.appendChild(buildToolbar(wrapper, language));

    var code = codeBlockText(codeElement);
    var pre = codeElement.parentNode;
    // A fence's whole info string ("python title="app.py""); the editor's
    // language is its first word.
    if (pre.hasAttribute('data-info'))
        wrapper.setAttribute('data-info', pre.getAttribute('data-info'));
    pre.parentNode.replaceChild(wrapper, pre);

    var editor = CodeMirror(host, {
        value: code,
        mode: language ? editorModeOf(findLanguageKey(language)) : 'plaintext',
        lineNumbers: true,
        theme: cmThemeName,
        lineWrapping: true,
        viewportMargin: Infinity,
        // The editor's history is driven by the document's (history.js),
        // which must find every step of it there.
        undoDepth: Infinity,
        extraKeys: { 'Ctrl-Z': undoEdit, 'Ctrl-Y': redoEdit, 'Shift-Ctrl-Z': redoEdit }
    });
    wrapper.cmInstance = editor;
    keepFromGlobalResize(editor);
    editor.on('beforeChange', dropTrailingEmptyLineOnSetValue);
    trackCodeBlockHistory(editor);
    editor.on('paste', function (instance, event) {
        event.preventDefault();
        instance.replaceSelection(event.clipboardData.getData('text/plain'), 'around');
    });

    if (document.body.contains(wrapper)) {
        editor.refresh();
    } else {
        neverMeasured.add(wrapper);
        editorsBuiltDetached.push(wrapper);
        pendingRefresh.observe(wrapper);
    }
    if (takeFocus) {
        setTimeout(function () {
            editor.focus();
            editor.setCursor(editor.lineCount(), 0);
        }, 10);
    }
    return wrapper;
}

// The text of a pre/code pair as its editor holds it: the renderer's final
// line break is not a line of the code.
function codeBlockText(codeElement) {
    var code = codeElement.textContent;
    if (code.charAt(code.length - 1) === '\n')
        code = code.slice(0, -1);
    return code.replace(/\r\n?/g, '\n');
}

function codeLanguageOf(codeElement) {
    return (codeElement.getAttribute('class') || '').replace('language-', '');
}

function insertCodeMirror() {
    var range = firstRangeInEditor();
    if (!range)
        return;
    var text = window.getSelection().toString();
    editStep(function () {
        range.deleteContents();
        var pre = document.createElement('pre');
        var code = document.createElement('code');
        code.textContent = text;
        pre.appendChild(code);
        placeBlockAt(range, pre);
        addCodeMirror(code, '', true);
    });
}

function changeCmTheme(themeName) {
    cmThemeName = themeName;
    var wrappers = document.querySelectorAll('.cm-editor-wrapper');
    for (var i = 0; i < wrappers.length; ++i) {
        if (wrappers[i].cmInstance)
            wrappers[i].cmInstance.setOption('theme', themeName);
    }
    // A new theme may bring other fonts; editors out of view measure anew
    // when they are next seen.
    refreshCodeEditorsWhenSeen();
}

// The info string a code block is written with: the one it came with (kept
// by holder, its wrapper or its pre), its first word replaced when another
// language was chosen.
function codeBlockInfo(holder, language) {
    var info = holder.getAttribute('data-info') || '';
    var firstWord = info.match(/^\S*/)[0];
    if (!info || firstWord === language)
        return info;
    return language + info.slice(firstWord.length);
}

// The pre/code pair a code block is read back as; language is the label of
// its language button. The text gets back the final line break that
// codeBlockText took off: without it the converter takes the code's last
// line break for that one, and a block ending in an empty line loses it.
function codeBlockPre(holder, language, text) {
    if (language === 'plaintext')
        language = '';
    var pre = document.createElement('pre');
    var code = document.createElement('code');
    var info = codeBlockInfo(holder, language);
    if (info)
        pre.setAttribute('data-info', info);
    if (language)
        code.className = language;
    code.textContent = text === '' ? '' : text + '\n';
    pre.appendChild(code);
    return pre;
}

function codeBlockAsPre(wrapper) {
    return codeBlockPre(wrapper, wrapper.querySelector('.cm-btn.lang').textContent.trim(), wrapper.cmInstance.getValue());
}
