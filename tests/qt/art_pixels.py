#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Finds a pixel-art icon in a screenshot and checks that each of its opaque art
pixels is drawn as a FACTOR x FACTOR square of its own colour.

    art_pixels.py SCREENSHOT.png ICON.xpm FACTOR
"""
import subprocess
import sys


def read_xpm(path):
    text = open(path, encoding="ascii").read()
    rows = [line.strip().rstrip(",").strip('"') for line in text.splitlines() if line.strip().startswith('"')]
    width, height, colours, _ = map(int, rows[0].split())
    palette = {}
    for line in rows[1:1 + colours]:
        key, _, value = line.split(None, 2)
        palette[key] = None if value == "None" else tuple(int(value[i:i + 2], 16) for i in (1, 3, 5))
    return [[palette[key] for key in row] for row in rows[1 + colours:1 + colours + height]]


def read_screenshot(path):
    ppm = subprocess.run(["convert", path, "ppm:-"], check=True, capture_output=True).stdout
    fields = ppm.split(maxsplit=4)
    width, height = int(fields[1]), int(fields[2])
    data = fields[4]
    return width, height, lambda x, y: tuple(data[(y * width + x) * 3:(y * width + x) * 3 + 3])


def main():
    art = read_xpm(sys.argv[2])
    factor = int(sys.argv[3])
    width, height, pixel = read_screenshot(sys.argv[1])
    opaque = [(ax, ay, c) for ay, row in enumerate(art) for ax, c in enumerate(row) if c]
    side = len(art) * factor
    for top in range(height - side + 1):
        for left in range(width - side + 1):
            if all(pixel(left + ax * factor + dx, top + ay * factor + dy) == c
                   for ax, ay, c in opaque for dx in range(factor) for dy in range(factor)):
                print(f"found at ({left}, {top}): {len(opaque)} art pixels, each {factor}x{factor}")
                return 0
    print("the icon is not in the screenshot as whole squares")
    return 1


if __name__ == "__main__":
    sys.exit(main())
