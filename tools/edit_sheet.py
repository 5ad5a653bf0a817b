#!/usr/bin/python3
"""Opens an SVG sheet in Inkscape, which does not follow <xi:include>.

Inkscape gets a copy with the kits inside. If that is saved, it replaces the sheet, without the kits again.
"""

import argparse
import re
import subprocess
import tempfile
from pathlib import Path

INCLUDE = re.compile(r'<xi:include\s+href="([^"]+)"\s*/>')
BORROWED = re.compile(r"\s*<!--kits-->.*<!--/kits-->", re.DOTALL)
CONTENT = re.compile(r"<svg\b[^>]*>(.*)</svg>", re.DOTALL)
XLINK = 'xmlns:xlink="http://www.w3.org/1999/xlink"'


def kits_of(path, seen):
    """The contents of all that a file includes, each once, and a kit's own kits before it."""
    for name in INCLUDE.findall(path.read_text()):
        kit = (path.parent / name).resolve()
        if kit not in seen:
            seen.add(kit)
            yield from kits_of(kit, seen)
            yield INCLUDE.sub("", CONTENT.search(kit.read_text())[1])


def with_kits(sheet):
    text = sheet.read_text()
    start = CONTENT.search(text).start(1)
    # Inkscape puts what it defines into the first <defs>, which must therefore not be the borrowed one.
    kits = f"<defs/><!--kits--><defs>{''.join(kits_of(sheet, set()))}</defs><!--/kits-->"
    text = f"{text[:start - 1]} {XLINK}>{kits}{text[start:]}"
    # Before version 1.3 it knows references only in their old spelling.
    return re.sub(r'(?<=\s)href="#', 'xlink:href="#', text)


def without_kits(text):
    return re.sub(rf"\s+{XLINK}", "", BORROWED.sub("", text)).replace("xlink:href=", "href=")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sheet", type=Path)
    options, inkscape_options = parser.parse_known_args()
    opened = with_kits(options.sheet)
    with tempfile.TemporaryDirectory() as folder:
        copy = Path(folder) / options.sheet.name
        copy.write_text(opened)
        subprocess.run(["inkscape", *inkscape_options, copy], check=False)
        if copy.read_text() != opened:
            options.sheet.write_text(without_kits(copy.read_text()))


if __name__ == "__main__":
    main()
