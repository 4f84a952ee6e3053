#!/usr/bin/env python3
"""Checks that a catalogue holds exactly the texts the sources show.

A text added to the sources without refreshing the catalogues would be shown
untranslated in every language, and the catalogue check alone cannot see it:
it reads only the catalogues. This script refreshes a copy of one catalogue
from the sources with lupdate and compares the two sets of messages.
"""
import argparse
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path


def message_keys(catalogue):
    keys = set()
    for context in ET.parse(catalogue).getroot().iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            keys.add((name, message.findtext("source") or "", message.findtext("comment") or ""))
    return keys


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--lupdate", required=True, help="the lupdate program")
    parser.add_argument("--root", required=True, help="folder the source folders are relative to")
    parser.add_argument("catalogue", help="the checked-in catalogue (.ts)")
    parser.add_argument("sources", nargs="+", help="folders whose texts the catalogue must hold")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as folder:
        refreshed = Path(folder) / Path(args.catalogue).name
        shutil.copyfile(args.catalogue, refreshed)
        run = subprocess.run(
            [args.lupdate, "-silent", "-locations", "none", "-no-obsolete", "-I", args.root,
             *args.sources, "-ts", str(refreshed)],
            cwd=args.root, capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout + run.stderr, file=sys.stderr)
            return 2
        expected = message_keys(refreshed)

    held = message_keys(args.catalogue)
    faults = [f"not in the catalogue: [{c}] {s!r}" for c, s, _ in sorted(expected - held)]
    faults += [f"no longer in the sources: [{c}] {s!r}" for c, s, _ in sorted(held - expected)]
    for fault in faults:
        print(f"{args.catalogue}: {fault}")
    if faults:
        print("Refresh the catalogues from the sources and translate the new texts.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
