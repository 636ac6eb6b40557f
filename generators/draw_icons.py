#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the program's pixel-art icons as XPM files, each at 32x32 and 16x16.

    generators/draw_icons.py --output resources/icons
    generators/draw_icons.py --hicolor --output packaging/icons
    generators/draw_icons.py --windows --output DIR

The third form writes each icon as a Windows .ico (mainicon.ico, heart.ico,
eye.ico) holding the hicolor sizes and 96, for the screen scales Windows offers:
32-bit images with an alpha channel, those of 48 pixels and more as PNG.

The second form writes the application icon for the desktop's hicolor theme:
PNGs at 16, 24, 32, 48, 64, 128 and 256 pixels, every art pixel a square of
whole device pixels (24 is the 16-pixel drawing with a border), and an SVG of
the 32-pixel grid as squares.

Each size is drawn on its own pixel grid rather than scaled, so the small icons
stay crisp. Colours come from the classic 16-colour palette; '.' is transparent.
Standard library only.
"""
import argparse
import math
import os
import struct
import zlib

PALETTE = {  # XPM key: colour
    ".": "None",
    "k": "#000000",  # black
    "m": "#800000",  # maroon
    "r": "#FF0000",  # red
    "y": "#FFFF00",  # yellow
    "o": "#808000",  # olive
    "n": "#000080",  # navy
    "b": "#0000FF",  # blue
    "c": "#00FFFF",  # aqua
    "s": "#C0C0C0",  # silver
    "g": "#808080",  # grey
    "w": "#FFFFFF",  # white
}


class Canvas:
    def __init__(self, size):
        self.size = size
        self.pixels = [["."] * size for _ in range(size)]

    def fill(self, inside, key):
        """Paints every pixel whose centre, in units of the icon (0..1), is inside."""
        for y in range(self.size):
            for x in range(self.size):
                if inside((x + 0.5) / self.size, (y + 0.5) / self.size):
                    self.pixels[y][x] = key

    def outline(self, inside, key):
        """Paints the pixels inside the shape that touch a pixel outside it."""
        mask = [[inside((x + 0.5) / self.size, (y + 0.5) / self.size) for x in range(self.size)]
                for y in range(self.size)]
        for y in range(self.size):
            for x in range(self.size):
                if mask[y][x] and any(
                        not (0 <= y + dy < self.size and 0 <= x + dx < self.size) or not mask[y + dy][x + dx]
                        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                    self.pixels[y][x] = key

    def xpm(self, name):
        used = sorted({key for row in self.pixels for key in row})
        lines = [f'"{self.size} {self.size} {len(used)} 1",']
        lines += [f'"{key} c {PALETTE[key]}",' for key in used]
        lines += [f'"{"".join(row)}",' for row in self.pixels]
        lines[-1] = lines[-1].rstrip(",")
        return (f"/* XPM */\n/* Drawn by generators/draw_icons.py; do not edit. */\n"
                f"static const char *{name}[] = {{\n" + "\n".join(lines) + "\n};\n")


    def rgba(self, key):
        colour = PALETTE[key]
        return (0, 0, 0, 0) if colour == "None" else tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5)) + (255,)

    def png(self, factor, border=0):
        """Each art pixel as a factor x factor square, inside a transparent border."""
        side = self.size * factor + 2 * border
        blank = (0, 0, 0, 0)
        rows = []
        for y in range(side):
            ay = (y - border) // factor
            row = bytearray(b"\0")  # filter: none
            for x in range(side):
                ax = (x - border) // factor
                inside = 0 <= y - border < self.size * factor and 0 <= x - border < self.size * factor
                row += bytes(self.rgba(self.pixels[ay][ax]) if inside else blank)
            rows.append(bytes(row))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))

    def dib(self, factor, border=0):
        """An icon directory entry's image: BGRA rows bottom-up, then the mask."""
        side = self.size * factor + 2 * border
        pixels = bytearray()
        mask = bytearray()
        for y in reversed(range(side)):
            ay = (y - border) // factor
            bits = 0
            row_mask = bytearray()
            for x in range(side):
                ax = (x - border) // factor
                inside = 0 <= y - border < self.size * factor and 0 <= x - border < self.size * factor
                r, g, b, a = self.rgba(self.pixels[ay][ax]) if inside else (0, 0, 0, 0)
                pixels += bytes((b, g, r, a))
                bits = bits << 1 | (a == 0)
                if x % 8 == 7:
                    row_mask.append(bits)
                    bits = 0
            if side % 8:
                row_mask.append(bits << (8 - side % 8))
            mask += row_mask + bytes(-len(row_mask) % 4)  # rows padded to 32 bits
        header = struct.pack("<IiiHHIIiiII", 40, side, 2 * side, 1, 32, 0, len(pixels) + len(mask), 0, 0, 0, 0)
        return header + bytes(pixels) + bytes(mask)

    def svg(self):
        """The grid as squares, one path per colour, so it scales without blur."""
        paths = []
        for key in sorted({k for row in self.pixels for k in row} - {"."}):
            runs = []
            for y, row in enumerate(self.pixels):
                x = 0
                while x < self.size:
                    if row[x] != key:
                        x += 1
                        continue
                    start = x
                    while x < self.size and row[x] == key:
                        x += 1
                    runs.append(f"M{start} {y}h{x - start}v1h{start - x}z")
            paths.append(f'  <path fill="{PALETTE[key].lower()}" d="{"".join(runs)}"/>')
        return (f'<?xml version="1.0" encoding="UTF-8"?>\n<!-- Drawn by generators/draw_icons.py; do not edit. -->\n'
                f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.size}" height="{self.size}" '
                f'viewBox="0 0 {self.size} {self.size}" shape-rendering="crispEdges">\n' + "\n".join(paths) + "\n</svg>\n")


# hicolor size: (the grid it is drawn from, pixels per art pixel, border)
HICOLOR = {16: (16, 1, 0), 24: (16, 1, 4), 32: (32, 1, 0), 48: (16, 3, 0), 64: (32, 2, 0), 128: (32, 4, 0),
           256: (32, 8, 0)}


# Windows icon sizes: the hicolor ones and 96 (32-pixel art at 300 %).
WINDOWS = dict(sorted({**HICOLOR, 96: (32, 3, 0)}.items()))
# Sizes from here up are stored as PNG, a tenth of a bitmap's bytes: Windows
# reads PNG icon images since Vista. The small ones stay bitmaps, which every
# reader of .ico files takes.
PNG_FROM = 48


def ico(draw):
    """The icon at every Windows size, each from its own grid, in one .ico file."""
    images = []
    for side, (grid, factor, border) in WINDOWS.items():
        canvas = draw(grid)
        images.append((side, canvas.png(factor, border) if side >= PNG_FROM else canvas.dib(factor, border)))
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for side, data in images:
        directory += struct.pack("<BBBBHHII", side % 256, side % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return directory + b"".join(data for _, data in images)


def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def smiley(size):
    """The application icon: a yellow smiley face."""
    c = Canvas(size)
    face = disc(0.5, 0.5, 0.47 if size >= 32 else 0.45)
    c.fill(face, "y")
    c.outline(face, "k")
    eye = 0.07 if size >= 32 else 0.06
    c.fill(disc(0.36, 0.37, eye), "k")
    c.fill(disc(0.64, 0.37, eye), "k")
    thickness = 0.045 if size >= 32 else 0.04

    def smile(x, y):
        r = math.hypot(x - 0.5, y - 0.45)
        return y > 0.55 and abs(r - 0.26) <= thickness
    c.fill(smile, "k")
    return c


def heart_shape(dx, dy):
    def inside(x, y):
        # The classic heart curve, scaled into the icon with its point at the bottom.
        # u spans -1.14..1.14 and v -1..1.25: the lobes' tops sit near y = 0.08.
        u = (x - 0.5 - dx) / 0.37
        v = 1.25 - (y - 0.08 - dy) / 0.37
        return (u * u + v * v - 1) ** 3 - u * u * v ** 3 <= 0
    return inside


def heart(size):
    """The heart of the special verdict: red, with a grey shadow at its lower right."""
    c = Canvas(size)
    shift = 2.0 / size if size >= 32 else 1.0 / size
    c.fill(heart_shape(shift, shift), "g")
    body = heart_shape(-shift / 2, -shift / 2)
    c.fill(body, "r")
    c.outline(body, "m")
    if size >= 32:  # a small shine on the upper left lobe
        c.fill(disc(0.32, 0.3, 0.06), "w")
    return c


def eye(size):
    """The About window's eye: white eyeball, blue iris, grey lid lines."""
    c = Canvas(size)

    def eyeball(x, y):
        # Two circular arcs meeting at the corners make the almond shape.
        return (x - 0.5) ** 2 + (y - 0.5 + 0.38) ** 2 <= 0.62 ** 2 and \
               (x - 0.5) ** 2 + (y - 0.5 - 0.38) ** 2 <= 0.62 ** 2
    c.fill(eyeball, "w")
    iris = disc(0.5, 0.5, 0.2)
    c.fill(lambda x, y: iris(x, y) and eyeball(x, y), "b")
    c.fill(disc(0.5, 0.5, 0.09), "n")
    if size >= 32:
        c.fill(disc(0.44, 0.44, 0.045), "w")
    c.outline(eyeball, "g")
    return c


ICONS = {"mainicon": smiley, "heart": heart, "eye": eye}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--output", required=True, help="folder to write the files into")
    parser.add_argument("--hicolor", action="store_true", help="the application icon for the hicolor theme")
    parser.add_argument("--windows", action="store_true", help="every icon as a Windows .ico")
    args = parser.parse_args()
    os.makedirs(args.output, exist_ok=True)
    if args.windows:
        for name, draw in ICONS.items():
            with open(os.path.join(args.output, name + ".ico"), "wb") as f:
                f.write(ico(draw))
        return
    if args.hicolor:
        for side, (grid, factor, border) in HICOLOR.items():
            with open(os.path.join(args.output, f"{side}x{side}.png"), "wb") as f:
                f.write(smiley(grid).png(factor, border))
        with open(os.path.join(args.output, "scalable.svg"), "w", encoding="ascii", newline="\n") as f:
            f.write(smiley(32).svg())
        return
    for name, draw in ICONS.items():
        for size in (32, 16):
            symbol = f"{name}_{size}"
            with open(os.path.join(args.output, symbol + ".xpm"), "w", encoding="ascii", newline="\n") as f:
                f.write(draw(size).xpm(symbol))


if __name__ == "__main__":
    main()
