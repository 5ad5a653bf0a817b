#!/usr/bin/python3
"""Lays the pictures of SVG sheets side by side, so that none covers another in an editor."""

import re
import sys
from pathlib import Path

ROW_WIDTH = 2600
GAP = 40
PICTURE = re.compile(r"<svg\b[^>]*\bdata-file=[^>]*>")
ROOT = re.compile(r"<svg\b[^>]*>")


def number(tag, name):
    return round(float(re.search(rf'\s{name}="([\d.]+)"', tag)[1]))


def with_attributes(tag, **values):
    for name in values:
        tag = re.sub(rf'\s+{name}="[^"]*"', "", tag)
    return tag[:-1] + "".join(f' {name}="{value}"' for name, value in values.items()) + ">"


def arrange(text):
    x = y = right = bottom = 0

    def place(match):
        nonlocal x, y, right, bottom
        width, height = number(match[0], "width"), number(match[0], "height")
        if x > 0 and x + width > ROW_WIDTH:
            x, y = 0, bottom + GAP
        tag = with_attributes(match[0], x=x, y=y)
        right, bottom = max(right, x + width), max(bottom, y + height)
        x += width + GAP
        return tag

    text, count = PICTURE.subn(place, text)
    if count == 0:
        return text
    return ROOT.sub(lambda match: with_attributes(match[0], width=right, height=bottom), text, count=1)


if __name__ == "__main__":
    for sheet in map(Path, sys.argv[1:]):
        sheet.write_text(arrange(sheet.read_text()))
