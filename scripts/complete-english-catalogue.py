#!/usr/bin/env python3
"""Completes the English interface catalogue: every message translates to its
own source text (so "Replace && Find" stays escaped and a button shows it as
"Replace & Find"), except the counted nouns, whose English forms are singular
and plural."""
import sys
import xml.etree.ElementTree as ET

NUMERUS_FORMS = {
    "word": ("word", "words"),
    "%n more backup(s) left the same way can be restored from Options > Backup.": (
        "%n more backup left the same way can be restored from Options > Backup.",
        "%n more backups left the same way can be restored from Options > Backup.",
    ),
}


def complete(path):
    tree = ET.parse(path)
    tree.getroot().set("language", "en")
    tree.getroot().set("sourcelanguage", "en")
    for message in tree.getroot().iter("message"):
        source = message.findtext("source", default="")
        text = source
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        translation.attrib.pop("type", None)
        if message.get("numerus") == "yes":
            for form in list(translation):
                translation.remove(form)
            translation.text = None
            for form in NUMERUS_FORMS.get(source, (text, text)):
                ET.SubElement(translation, "numerusform").text = form
        else:
            translation.text = text
    with open(path, "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        out.write(ET.tostring(tree.getroot(), encoding="unicode"))
        out.write("\n")


if __name__ == "__main__":
    for catalogue in sys.argv[1:]:
        complete(catalogue)
