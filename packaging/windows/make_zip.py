#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes a zip of files under the names given, the same bytes from the same
inputs: entries in the order given, each dated the release date, text files
(.txt) with Windows line ends.

    make_zip.py OUTPUT.zip YYYY-MM-DD NAME=PATH...
"""
import sys
import zipfile

output, date = sys.argv[1:3]
stamp = tuple(int(part) for part in date.split("-")) + (0, 0, 0)
with zipfile.ZipFile(output, "w", compression=zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
    for pair in sys.argv[3:]:
        name, path = pair.split("=", 1)
        data = open(path, "rb").read()
        if name.endswith(".txt"):
            data = data.replace(b"\r\n", b"\n").replace(b"\n", b"\r\n")
        entry = zipfile.ZipInfo(name, date_time=stamp)
        entry.compress_type = zipfile.ZIP_DEFLATED
        entry.create_system = 0  # MS-DOS: no Unix permissions to differ
        entry.external_attr = 0x20  # archive
        archive.writestr(entry, data)
