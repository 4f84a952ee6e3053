#!/usr/bin/env python3
"""Checks translation catalogues (.ts files) before they are compiled.

Usage: check-catalogues.py [--ui FORM.ui ...] CATALOGUE.ts|FOLDER ...

A folder stands for every .ts file in it. The catalogue whose language is
the source language (English) is skipped. For every message the translation
must:
  - exist and be finished (no type="unfinished", no empty text or form);
  - carry the same placeholders (%1, %2, %n, %L1) and the same HTML tags, in
    kind and number, as the source;
  - keep file patterns such as "(*.md)" unchanged;
  - have an & accelerator when the source has one, and none when it has none;
  - differ from the English text, unless every word left is a loan word that
    the languages share (Markdown, HTML, OK, ...).
Accelerators must also be unique within each menu of the given .ui forms
and, for texts that come from code, within a context whose English
accelerators are unique themselves.

Exits with 0 when every catalogue passes, 1 otherwise, and lists each fault
as "file: context: source: fault".
"""
import argparse
import collections
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%L?(?:\d+|n)")
TAG = re.compile(r"</?\s*([A-Za-z][A-Za-z0-9]*)[^>]*>")
FILE_PATTERN = re.compile(r"\*\.[A-Za-z0-9]+")
# "&&" is a literal ampersand; "&" before a letter or digit marks the key.
ACCELERATOR = re.compile(r"(?<!&)&(?!&)(\w)")
LOAN_WORDS = {
    "markdown", "latex", "html", "css", "pdf", "ok", "url", "kb", "mb", "gb",
    "katex", "codemirror", "excel", "xlsx", "docx", "json", "utf",
    "vellora", "renlift", "api", "https", "http", "png", "jpg", "svg", "gif",
    "bytes",
}
# Words that a language writes exactly as English does (French "minute",
# Spanish "error"): a translation made of these is a real translation.
SHARED_WORDS = {
    "fr": {"minute", "image", "images", "table", "page", "code", "index", "format",
           "options", "navigation", "zoom"},
    "es": {"error", "no", "general"},
    "it": {"password", "file", "link", "backup", "download", "formula", "no", "zoom"},
    "de": {"link", "format", "name", "text", "zoom", "backup", "export"},
    "nl": {"help", "link", "tip", "zoom", "backup", "export"},
    "pt": {"link", "backup"},
    "id": {"format"},
    "ms": {"edit", "format"},
    "da": {"stop", "link"},
    "mt": {"password"},
    "fil": {"password", "error"},
}
WORD = re.compile(r"[^\W\d_]+")


def accelerator(text):
    match = ACCELERATOR.search(text)
    return match.group(1).lower() if match else None


def texts_of(message):
    """The translated texts of a message: one, or one per numerus form."""
    translation = message.find("translation")
    if translation is None:
        return None
    if message.get("numerus") == "yes":
        return [form.text or "" for form in translation.findall("numerusform")]
    return [translation.text or ""]


def only_loan_words(text, language):
    words = WORD.findall(PLACEHOLDER.sub(" ", TAG.sub(" ", text)))
    shared = LOAN_WORDS | SHARED_WORDS.get(language, set())
    return all(w.lower() in shared for w in words)


def message_faults(source, message, language):
    translation = message.find("translation")
    texts = texts_of(message)
    if texts is None or not texts or any(not t.strip() for t in texts):
        return ["translation missing or empty"]
    faults = []
    if translation.get("type") == "unfinished":
        faults.append("translation marked unfinished")
    numerus = message.get("numerus") == "yes"
    for text in texts:
        expected = collections.Counter(PLACEHOLDER.findall(source))
        found = collections.Counter(PLACEHOLDER.findall(text))
        # A numerus form may leave %n out where the form names the number
        # itself (the dual, or "one").
        if numerus and len(texts) > 1:
            expected.pop("%n", None)
            found.pop("%n", None)
        if expected != found:
            faults.append("placeholders %s, source has %s in %r"
                          % (sorted(found.elements()), sorted(expected.elements()), text))
        source_tags = collections.Counter(t.lower() for t in TAG.findall(source))
        tags = collections.Counter(t.lower() for t in TAG.findall(text))
        if source_tags != tags:
            faults.append("markup %s, source has %s in %r"
                          % (sorted(tags.elements()), sorted(source_tags.elements()), text))
        if sorted(FILE_PATTERN.findall(source)) != sorted(FILE_PATTERN.findall(text)):
            faults.append("file patterns changed in %r" % text)
        if (accelerator(source) is None) != (accelerator(text) is None):
            faults.append("accelerator %s in %r"
                          % ("missing" if accelerator(text) is None else "added", text))
        if text == source and not only_loan_words(source, language):
            faults.append("left in English")
    return faults


def menus_of_forms(forms):
    """The source texts of each menu (and of the menu bar) in the .ui forms."""
    menus = []
    for form in forms:
        root = ET.parse(form).getroot()
        actions = {}
        for action in root.iter("action"):
            text = action.find("./property[@name='text']/string")
            if text is not None and text.text:
                actions[action.get("name")] = text.text
        for widget in root.iter("widget"):
            if widget.get("class") not in ("QMenu", "QMenuBar"):
                continue
            entries = []
            for child in widget.findall("addaction"):
                name = child.get("name")
                if name in actions:
                    entries.append(actions[name])
            for submenu in widget.findall("widget"):
                title = submenu.find("./property[@name='title']/string")
                if title is not None and title.text:
                    entries.append(title.text)
            menus.append((widget.get("name"), entries))
    return menus


def accelerator_faults(translated, groups):
    """Doubled accelerators among the translations of each group of texts."""
    faults = []
    for name, sources in groups:
        keys = collections.defaultdict(list)
        for source in sources:
            for text in translated.get(source, []):
                key = accelerator(text)
                if key:
                    keys[key].append(text)
        for key, texts in sorted(keys.items()):
            if len(set(texts)) > 1:
                faults.append("%s: accelerator &%s used by %s" % (name, key.upper(), sorted(set(texts))))
    return faults


def check_catalogue(path, menus):
    root = ET.parse(path).getroot()
    language = root.get("language", "").replace("-", "_").split("_")[0]
    if language in ("en", ""):
        return [], 0
    faults = []
    count = 0
    translated_by_context = collections.defaultdict(dict)
    translated_anywhere = {}
    for context in root.iter("context"):
        name = context.findtext("name", default="")
        for message in context.iter("message"):
            source = message.findtext("source", default="")
            # Texts the program no longer has are not compiled.
            if message.find("translation") is not None and \
                    message.find("translation").get("type") in ("obsolete", "vanished"):
                continue
            count += 1
            for fault in message_faults(source, message, language):
                faults.append("%s: %s: %r: %s" % (path, name, source, fault))
            texts = [t for t in (texts_of(message) or []) if t]
            translated_by_context[name][source] = texts
            translated_anywhere.setdefault(source, texts)
    groups = list(menus)
    for name, translated in translated_by_context.items():
        sources = [s for s in translated if accelerator(s)]
        english_keys = [accelerator(s) for s in sources]
        # Texts from code share a context but not always a menu: their
        # accelerators are only known to be in one place when the English
        # ones are unique too.
        if len(english_keys) == len(set(english_keys)):
            faults.extend("%s: %s" % (path, f) for f in accelerator_faults(translated, [(name, sources)]))
    faults.extend("%s: %s" % (path, f) for f in accelerator_faults(translated_anywhere, groups))
    return faults, count


def catalogues(arguments):
    for argument in arguments:
        path = pathlib.Path(argument)
        if path.is_dir():
            yield from sorted(path.glob("*.ts"))
        else:
            yield path


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--ui", action="append", default=[],
                        help="a .ui form whose menus must have unique accelerators")
    parser.add_argument("paths", nargs="+", help="catalogues or folders of catalogues")
    options = parser.parse_args()
    menus = menus_of_forms(options.ui)
    all_faults = []
    checked = 0
    for path in catalogues(options.paths):
        try:
            faults, count = check_catalogue(path, menus)
        except (ET.ParseError, OSError) as error:
            faults, count = ["%s: cannot be read: %s" % (path, error)], 0
        if count:
            checked += 1
        all_faults.extend(faults)
        if faults:
            print("%s: %d fault(s) in %d messages" % (path, len(faults), count))
    for fault in all_faults:
        print(fault)
    if checked == 0 and not all_faults:
        print("no catalogue to check")
        return 1
    print("%d catalogue(s) checked, %d fault(s)" % (checked, len(all_faults)))
    return 1 if all_faults else 0


if __name__ == "__main__":
    sys.exit(main())
