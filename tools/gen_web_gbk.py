#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes web/gbk-exceptions.json: the characters that the page, which inverts
the browser's GBK decoder, would convert otherwise than the desktop programs
(code page 936, one '?' for a character it cannot hold), and their bytes there.

    tools/gen_web_gbk.py --linux-dumper build/default/tests/gbk_dump --output web/gbk-exceptions.json

The dumper (tests/GbkDump.cpp) writes the Linux program's bytes for every
code point of the Basic Multilingual Plane. A browser's GBK decoder is the
Encoding Standard's (GB 18030's two-byte codes, with 0x80 for the euro sign),
and browsers have shipped it at more than one revision of GB 18030: a
character is listed wherever any stand-in for it here gives other bytes than
the desktop, inverted as the page inverts the browser's (web/quolmar.js):
Node's TextDecoder (ICU), Python's gb18030 codec (GB 18030-2005), and that
codec with the two-byte codes that GB 18030-2022 moved out of the private use
area, and the Encoding Standard's U+3000 for A3A0. A browser test checks the
page's conversion over the whole plane.
"""
import argparse
import json
import subprocess
import tempfile

# The two-byte codes whose characters GB 18030-2022 changed from 2005's
# private use code points, and the characters it gives them.
GB18030_2022 = {
    0xA6D9: 0xFE10, 0xA6DA: 0xFE12, 0xA6DB: 0xFE11, 0xA6DC: 0xFE13, 0xA6DD: 0xFE14, 0xA6DE: 0xFE15,
    0xA6DF: 0xFE16, 0xA6EC: 0xFE17, 0xA6ED: 0xFE18, 0xA6F3: 0xFE19, 0xA8BC: 0x1E3F, 0xFE59: 0x9FB4,
    0xFE61: 0x9FB5, 0xFE66: 0x9FB6, 0xFE67: 0x9FB7, 0xFE6D: 0x9FB8, 0xFE7E: 0x9FB9, 0xFE90: 0x9FBA,
    0xFEA0: 0x9FBB,
}
ENCODING_STANDARD = {0xA3A0: 0x3000}

DECODE = r"""
const bytes = [];
for (let lead = 0x81; lead <= 0xFE; ++lead)
    for (let trail = 0x40; trail <= 0xFE; ++trail)
        if (trail !== 0x7F)
            bytes.push(lead, trail, 0x20);
const decoded = new TextDecoder("gbk").decode(new Uint8Array(bytes)).split(" ");
const table = [];
const seen = new Set();
decoded.forEach((character, i) => {
    const code = character.codePointAt(0);
    if ([...character].length === 1 && code !== 0xFFFD && !seen.has(code)) {
        seen.add(code);
        table.push([code, bytes[3 * i], bytes[3 * i + 1]]);
    }
});
process.stdout.write(JSON.stringify(table));
"""


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--linux-dumper", required=True)
    parser.add_argument("--output", required=True)
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as work:
        subprocess.run([args.linux_dumper, f"{work}/dump"], check=True)
        dump = open(f"{work}/dump", "rb").read()
    if len(dump) != 3 * 0x10000:
        raise SystemExit(f"{args.linux_dumper}: {len(dump)} bytes, not {3 * 0x10000}")
    inverses = [{}, {}, {}]
    for code, lead, trail in json.loads(subprocess.run(["node", "-e", DECODE], capture_output=True, check=True,
                                                       text=True).stdout):
        inverses[0].setdefault(code, [lead, trail])
    for lead in range(0x81, 0xFF):
        for trail in range(0x40, 0xFF):
            try:
                character = bytes([lead, trail]).decode("gb18030") if trail != 0x7F else ""
            except UnicodeDecodeError:
                continue
            if len(character) == 1 and character != "\ufffd":
                inverses[1].setdefault(ord(character), [lead, trail])
                code = lead << 8 | trail
                revised = GB18030_2022.get(code, ENCODING_STANDARD.get(code, ord(character)))
                inverses[2].setdefault(revised, [lead, trail])
    for inverse in inverses:
        inverse.update({code: [code] for code in range(0x80)})
    exceptions = []
    for code in range(0x10000):
        record = dump[3 * code:3 * code + 3]
        desktop = list(record[1:1 + record[0]])
        if any(inverse.get(code, [0x3F]) != desktop for inverse in inverses):
            exceptions.append([code, desktop])
    with open(args.output, "w", encoding="utf-8", newline="\n") as out:
        json.dump({"generated": "by tools/gen_web_gbk.py from the Linux program's conversion (tests/GbkDump.cpp) "
                   "and the Encoding Standard's GBK decoder (Node's TextDecoder); do not edit",
                   "exceptions": exceptions}, out, separators=(",", ":"))
        out.write("\n")


if __name__ == "__main__":
    main()
