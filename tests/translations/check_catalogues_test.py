#!/usr/bin/env python3
"""The catalogue check finds each kind of fault, names it, and passes a
sound catalogue. Usage: check_catalogues_test.py <check-catalogues.py>"""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECKER = sys.argv.pop(1)

FORM = """<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0"><widget class="QMainWindow" name="MainWindow">
 <widget class="QMenuBar" name="menubar">
  <widget class="QMenu" name="menuFile"><property name="title"><string>&amp;File</string></property>
   <addaction name="actionOpen"/><addaction name="actionSave"/></widget>
  <widget class="QMenu" name="menuEdit"><property name="title"><string>&amp;Edit</string></property>
   <addaction name="actionPaste"/></widget>
 </widget>
 <action name="actionOpen"><property name="text"><string>&amp;Open</string></property></action>
 <action name="actionSave"><property name="text"><string>&amp;Save</string></property></action>
 <action name="actionPaste"><property name="text"><string>&amp;Paste</string></property></action>
</widget></ui>
"""


def catalogue(messages, language="de"):
    body = "".join(
        '<message%s><source>%s</source>%s</message>\n' % (extra, source, translation)
        for source, translation, extra in messages)
    return ('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
            '<TS version="2.1" language="%s"><context><name>MainWindow</name>\n%s'
            '</context></TS>\n' % (language, body))


def tr(text):
    return "<translation>%s</translation>" % text


class CheckCatalogues(unittest.TestCase):
    def run_check(self, text, *options, name="German.ts"):
        with tempfile.TemporaryDirectory() as folder:
            path = pathlib.Path(folder) / name
            path.write_text(text, encoding="utf-8")
            form = pathlib.Path(folder) / "main.ui"
            form.write_text(FORM, encoding="utf-8")
            options = [o.replace("FORM", str(form)) for o in options]
            result = subprocess.run([sys.executable, CHECKER, *options, folder],
                                    capture_output=True, text=True)
            return result.returncode, result.stdout

    def test_sound_catalogue_passes(self):
        code, out = self.run_check(catalogue([
            ("Save %1?", tr("%1 speichern?"), ""),
            ("&lt;b&gt;Bold&lt;/b&gt; text", tr("&lt;b&gt;Fetter&lt;/b&gt; Text"), ""),
            ("Markdown (*.md)", tr("Markdown-Dateien (*.md)"), ""),
            ("%1 KB", tr("%1 KB"), ""),
            ("%n word(s)", "<translation><numerusform>%n Wort</numerusform>"
                           "<numerusform>%n Wörter</numerusform></translation>", ' numerus="yes"'),
            ("&amp;Open", tr("Ö&amp;ffnen"), ""),
            ("&amp;Save", tr("&amp;Speichern"), ""),
            # No longer in the program: not compiled, so not checked.
            ("Gone", '<translation type="vanished">Gone</translation>', ""),
        ]), "--ui", "FORM")
        self.assertEqual(code, 0, out)
        self.assertIn("1 catalogue(s) checked, 0 fault(s)", out)

    def test_each_fault_is_reported(self):
        cases = [
            ("Open", '<translation type="unfinished"></translation>', "missing or empty"),
            ("Close", '<translation type="unfinished">Schließen</translation>', "marked unfinished"),
            ("Version %1 of %2", tr("Version %1"), "placeholders"),
            ("%n word(s)", "<translation><numerusform>Wort</numerusform>"
                           "<numerusform></numerusform></translation>", "missing or empty"),
            ("a&lt;br /&gt;b", tr("a b"), "markup"),
            ("Markdown (*.md)", tr("Markdown (*.markdown)"), "file patterns"),
            ("&amp;Find", tr("Suchen"), "accelerator missing"),
            ("Replace", tr("&amp;Ersetzen"), "accelerator added"),
            ("Heading", tr("Heading"), "left in English"),
        ]
        messages = [(s, t, ' numerus="yes"' if "%n" in s else "") for s, t, _ in cases]
        code, out = self.run_check(catalogue(messages))
        self.assertEqual(code, 1)
        for source, _, fault in cases:
            with self.subTest(source=source):
                self.assertRegex(out, r"'%s': [^\n]*%s" % (
                    source.replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&")
                    .replace("(", r"\(").replace(")", r"\)").replace("*", r"\*"), fault))

    def test_accelerator_doubled_within_a_menu(self):
        doubled = catalogue([("&amp;Open", tr("Ö&amp;ffnen"), ""),
                             ("&amp;Save", tr("&amp;Fichern"), ""),
                             ("&amp;Paste", tr("&amp;Fügen"), "")])
        code, out = self.run_check(doubled, "--ui", "FORM")
        self.assertEqual(code, 1)
        self.assertIn("menuFile: accelerator &F", out)
        self.assertNotIn("menuEdit", out)

    def test_english_catalogue_is_not_checked(self):
        code, out = self.run_check(catalogue([("Heading", tr("Heading"), "")], "en"), name="English.ts")
        self.assertEqual(code, 1)  # nothing was checked
        self.assertIn("no catalogue to check", out)


if __name__ == "__main__":
    unittest.main()
