"""Prints the cells of an .xlsx workbook's first sheet as JSON, read with
zipfile only: {"A1": {"type": "s", "text": "...", "formula": false}, ...}."""
import json
import sys
import xml.etree.ElementTree as ET
import zipfile

NS = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main"}

with zipfile.ZipFile(sys.argv[1]) as book:
    shared = []
    if "xl/sharedStrings.xml" in book.namelist():
        for item in ET.fromstring(book.read("xl/sharedStrings.xml")).findall("m:si", NS):
            shared.append("".join(t.text or "" for t in item.iter("{%s}t" % NS["m"])))
    sheet = ET.fromstring(book.read("xl/worksheets/sheet1.xml"))
    cells = {}
    for cell in sheet.iter("{%s}c" % NS["m"]):
        kind = cell.get("t", "n")
        value = cell.findtext("m:v", default="", namespaces=NS)
        text = shared[int(value)] if kind == "s" else value
        cells[cell.get("r")] = {"type": kind, "text": text,
                                "formula": cell.find("m:f", NS) is not None}
    hyperlinks = sheet.find("m:hyperlinks", NS) is not None
    print(json.dumps({"cells": cells, "hyperlinks": hyperlinks}))
