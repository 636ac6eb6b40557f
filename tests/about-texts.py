#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The About window's texts take the build's facts as they are, even a home
page holding "%1" or a percent escape, and put each in its own text."""
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
version, home_page = "2.0%1", "https://kelvarun.example/%1/a%20b"
with tempfile.TemporaryDirectory() as scratch:
    output = os.path.join(scratch, "AboutTexts.h")
    subprocess.run([sys.executable, os.path.join(ROOT, "generators", "gen_about_texts.py"),
                    "--form", os.path.join(ROOT, "forms", "Unit2.ui"), "--version", version,
                    "--home-page", home_page, "--output", output], check=True)
    header = open(output, encoding="utf-8").read()
expected = [f'Label1[] = u"Quolmar器:     Version{version}";', f'Label3[] = u"Kelvarun{home_page}";']
missing = [line for line in expected if line not in header]
if missing:
    sys.exit(f"about-texts: not in the header: {missing}\n{header}")
print("about-texts: both facts kept as they are")
