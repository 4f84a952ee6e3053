#!/usr/bin/env python3
"""Compiles the program's sources as a Windows build would, as far as this
machine can: with the MinGW-w64 cross compiler (-fsyntax-only) against the
Win32 headers and the Qt headers. There is no Qt for Windows here, so Qt's
Linux headers stand in (the Qt API is the same; qglobal.h switches to its
Windows branches from the compiler's own macros). Nothing is linked or run.

The other libraries' headers (gumbo, md4c, libxlsxwriter, QtKeychain) are
plain C and C++ declarations: only they are taken from /usr/include, through
a folder of links, so that the C library and the Win32 API still come from
MinGW-w64 alone.

Every translation unit of the Linux build that a Windows build also has is
checked with its own include paths and definitions, plus the Windows-only
sources (with the flags of a neighbour in their folder); the XDG-only ones
are left out.

usage: check-windows-sources.py COMPILER SOURCE_DIR COMPILE_COMMANDS
       --windows-only FILE... --xdg-only FILE... --library-headers NAME...
"""
import argparse
import concurrent.futures
import json
import os
import shlex
import subprocess
import sys
import tempfile

KEPT_PREFIXES = ("-D", "-I", "-std=")
# Folders of the build that a Windows build has no equivalent of.
LEFT_OUT = ("tests/", "bench/", "fuzz/")


def windows_flags(command):
    """The include paths, definitions and language level of a Linux compile
    command, with the Windows make spec in place of the Linux one."""
    words = shlex.split(command)
    flags = []
    i = 0
    while i < len(words):
        word = words[i]
        if word == "-isystem":
            flags += ["-isystem", words[i + 1].replace("/mkspecs/linux-g++", "/mkspecs/win32-g++")]
            i += 2
            continue
        if word.startswith(KEPT_PREFIXES):
            flags.append(word)
        i += 1
    return flags


def compile_only(compiler, flags, source):
    result = subprocess.run(
        [compiler, "-fsyntax-only", "-Wall", "-Wextra", "-Werror", *flags, source],
        capture_output=True, text=True)
    return source, result.returncode, result.stderr


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("compiler")
    parser.add_argument("source_dir")
    parser.add_argument("compile_commands")
    parser.add_argument("--windows-only", nargs="*", default=[])
    parser.add_argument("--xdg-only", nargs="*", default=[])
    parser.add_argument("--library-headers", nargs="*", default=[])
    args = parser.parse_args()
    source_dir = os.path.realpath(args.source_dir) + "/"
    xdg_only = {os.path.realpath(path) for path in args.xdg_only}

    library_headers = tempfile.TemporaryDirectory()
    for name in args.library_headers:
        os.symlink(os.path.join("/usr/include", name), os.path.join(library_headers.name, name))
    shim = ["-isystem", library_headers.name]

    units = {}
    with open(args.compile_commands) as file:
        for entry in json.load(file):
            path = os.path.realpath(entry["file"])
            relative = path[len(source_dir):]
            if not path.startswith(source_dir) or relative.startswith(LEFT_OUT):
                continue
            if path in xdg_only or "_autogen/" in path:
                continue
            units[path] = windows_flags(entry["command"]) + shim
    if not units:
        sys.exit("no sources found in " + args.compile_commands)
    for path in map(os.path.realpath, args.windows_only):
        folder = os.path.dirname(path)
        neighbour = next((p for p in units if os.path.dirname(p) == folder), None)
        if neighbour is None:
            sys.exit("no compiled neighbour of " + path)
        units[path] = units[neighbour]

    # The compiler must really take the Windows branches.
    any_flags = next(iter(units.values()))
    with tempfile.NamedTemporaryFile("w", suffix=".cpp") as probe:
        probe.write("#include <QtGlobal>\n#ifndef Q_OS_WIN\n#error not a Windows build\n#endif\n"
                    "#include <windows.h>\n")
        probe.flush()
        _, status, errors = compile_only(args.compiler, any_flags, probe.name)
        if status != 0:
            sys.exit("the compiler does not build for Windows:\n" + errors)

    failures = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        jobs = [pool.submit(compile_only, args.compiler, flags, path)
                for path, flags in sorted(units.items())]
        for job in jobs:
            path, status, errors = job.result()
            if status != 0:
                failures += 1
                print("FAIL " + path[len(source_dir):] + "\n" + errors)
    print("%d of %d sources compile for Windows" % (len(units) - failures, len(units)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
