#!/usr/bin/env python3
"""Writes the program's icons from one picture.

The picture is a byte drawn as a 2x2 block of cells in the four colours the
program reads a byte as (Rot, Gelb, Blau, Lila), inside a dark frame, with a
transparent margin. It is given once, as a list of rectangles on a 32x32 grid
of the 16-colour VGA palette. From it this script writes

  resources/icons/varianter.ico        32x32, 4 bits per pixel, 1-bit AND mask
  resources/icons/varianter.svg        the same rectangles as vector shapes
  resources/icons/hicolor/48x48/apps/de.varianter.Record.png    rendered from the SVG
  resources/icons/hicolor/256x256/apps/de.varianter.Record.png  rendered from the SVG

The ICO is written byte by byte (Python standard library only). The PNGs need
ImageMagick's `convert`; pass --no-png to skip them.

Usage: tools/make-icons.py [--no-png] [--check]
  --check  writes nothing; fails if the committed ICO or SVG differ from what
           this script would write.
"""

import pathlib
import shutil
import struct
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
ICON_DIR = ROOT / "resources" / "icons"
APP_ID = "de.varianter.Record"
SIZE = 32

# The 16-colour VGA palette in its usual Windows order (index -> RGB).
PALETTE = [
    (0x00, 0x00, 0x00),  # 0 black
    (0x80, 0x00, 0x00),  # 1 maroon
    (0x00, 0x80, 0x00),  # 2 green
    (0x80, 0x80, 0x00),  # 3 olive
    (0x00, 0x00, 0x80),  # 4 navy
    (0x80, 0x00, 0x80),  # 5 purple
    (0x00, 0x80, 0x80),  # 6 teal
    (0xC0, 0xC0, 0xC0),  # 7 silver
    (0x80, 0x80, 0x80),  # 8 grey
    (0xFF, 0x00, 0x00),  # 9 red
    (0x00, 0xFF, 0x00),  # 10 lime
    (0xFF, 0xFF, 0x00),  # 11 yellow
    (0x00, 0x00, 0xFF),  # 12 blue
    (0xFF, 0x00, 0xFF),  # 13 fuchsia
    (0x00, 0xFF, 0xFF),  # 14 aqua
    (0xFF, 0xFF, 0xFF),  # 15 white
]
BLACK, PURPLE, RED, YELLOW, BLUE, WHITE = 0, 5, 9, 11, 12, 15

# The picture: rectangles (x, y, width, height, palette index), painted in
# order; pixels no rectangle covers are transparent. The frame and the gap
# between the cells are both two pixels wide; each cell is 12x12 with a small
# white glint in its upper left corner.
SHAPES = [
    (1, 1, 30, 30, BLACK),
    (3, 3, 12, 12, RED),
    (17, 3, 12, 12, YELLOW),
    (3, 17, 12, 12, BLUE),
    (17, 17, 12, 12, PURPLE),
    (5, 5, 2, 2, WHITE),
    (19, 5, 2, 2, WHITE),
    (5, 19, 2, 2, WHITE),
    (19, 19, 2, 2, WHITE),
]


def pixel_map():
    """Rasterises SHAPES: SIZE rows (top first) of palette indices or None."""
    rows = [[None] * SIZE for _ in range(SIZE)]
    for x, y, w, h, colour in SHAPES:
        for yy in range(y, y + h):
            for xx in range(x, x + w):
                rows[yy][xx] = colour
    return rows


def ico_bytes(rows):
    """A one-image ICO: BITMAPINFOHEADER, palette, 4-bit XOR bitmap, AND mask."""
    xor_stride = (SIZE * 4 + 31) // 32 * 4  # rows padded to 32 bits
    and_stride = (SIZE + 31) // 32 * 4
    xor = bytearray()
    mask = bytearray()
    for row in reversed(rows):  # BMP rows run bottom-up
        line = bytearray(xor_stride)
        bits = bytearray(and_stride)
        for x, index in enumerate(row):
            nibble = BLACK if index is None else index  # transparent pixels: black under mask
            if x % 2 == 0:
                line[x // 2] |= nibble << 4
            else:
                line[x // 2] |= nibble
            if index is None:
                bits[x // 8] |= 0x80 >> (x % 8)
        xor += line
        mask += bits
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    header = struct.pack(
        "<IiiHHIIiiII",
        40,  # biSize
        SIZE,  # biWidth
        SIZE * 2,  # biHeight: XOR bitmap plus AND mask
        1,  # biPlanes
        4,  # biBitCount
        0,  # biCompression: BI_RGB
        len(xor) + len(mask),  # biSizeImage
        0,
        0,
        len(PALETTE),  # biClrUsed
        0,
    )
    image = header + palette + bytes(xor) + bytes(mask)
    icondir = struct.pack("<HHH", 0, 1, 1)  # reserved, type 1 = icon, one image
    offset = len(icondir) + 16
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), offset)
    return icondir + entry + image


def svg_text():
    def hexcolour(index):
        return "#%02x%02x%02x" % PALETTE[index]

    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
        f'viewBox="0 0 {SIZE} {SIZE}" shape-rendering="crispEdges" stroke="none">',
        "  <title>varianter Record</title>",
    ]
    for x, y, w, h, colour in SHAPES:
        lines.append(
            f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{hexcolour(colour)}"/>'
        )
    lines.append("</svg>")
    return "\n".join(lines) + "\n"


def render_png(svg, png, size):
    png.parent.mkdir(parents=True, exist_ok=True)
    # Rendered large, then scaled down, so 48 px (1.5 x the grid) gets smooth edges.
    # Without the date and time chunks the output does not change between runs.
    subprocess.run(
        [
            "convert",
            "-background",
            "none",
            "-density",
            "768",
            str(svg),
            "-filter",
            "Box",
            "-resize",
            f"{size}x{size}",
            "-strip",
            "-define",
            "png:exclude-chunks=date,time",
            f"PNG32:{png}",
        ],
        check=True,
    )


def main(argv):
    check = "--check" in argv
    no_png = "--no-png" in argv or check
    rows = pixel_map()
    outputs = {
        ICON_DIR / "varianter.ico": ico_bytes(rows),
        ICON_DIR / "varianter.svg": svg_text().encode("utf-8"),
    }
    if check:
        stale = [p for p, data in outputs.items() if not p.exists() or p.read_bytes() != data]
        for p in stale:
            print(f"out of date: {p.relative_to(ROOT)} (run tools/make-icons.py)", file=sys.stderr)
        return 1 if stale else 0

    ICON_DIR.mkdir(parents=True, exist_ok=True)
    for path, data in outputs.items():
        path.write_bytes(data)
        print(f"wrote {path.relative_to(ROOT)}")
    if no_png:
        return 0
    if shutil.which("convert") is None:
        print("ImageMagick's convert not found; PNGs not written", file=sys.stderr)
        return 1
    for size in (48, 256):
        png = ICON_DIR / "hicolor" / f"{size}x{size}" / "apps" / f"{APP_ID}.png"
        render_png(ICON_DIR / "varianter.svg", png, size)
        print(f"wrote {png.relative_to(ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
