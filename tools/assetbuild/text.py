"""The table of translations to the language table, the translated titles and the label font."""

import plistlib
import struct
import xml.etree.ElementTree as ET
from pathlib import Path
from xml.sax.saxutils import escape

from .jobs import AssetError, command, verbatim
from .pictures import picture_job
from .sheet import SVG, Sheet, render

LOADING_TITLES = {
    "ar": "Arabic.png",
    "de": "German.png",
    "en": "title.png",
    "es": "Spanish.png",
    "fr": "French.png",
    "hi": "Hindi.png",
    "ja": "Japanese.png",
    "ko": "Korean.png",
    "nl": "Dutch.png",
    "ru": "Russian.png",
    "zh": "Chinese(Simplified).png",
}


def collect(folder):
    languages = read_table(folder / "translations.txt")
    keys = [key for key in languages[0] if key not in ("code", "title")]
    yield verbatim("MultiLanguage.plist", plistlib.dumps({key: [row[key] for row in languages] for key in keys}))
    yield verbatim("arial.ttf", font_file("Quicksand", "Bold").read_bytes())

    sheet = Sheet(folder / "titles.svg")
    main_title = sheet.standalone(sheet.pictures["main screen"])
    loading_title = sheet.standalone(sheet.pictures["loading screen"])
    for language_id, row in enumerate(languages):
        if row["code"] != "en":  # whose title is drawn by hand, letter by letter
            yield title_job(f"Title_Language{language_id}.png", main_title, row["title"])
        if row["code"] in LOADING_TITLES:
            yield title_job(LOADING_TITLES[row["code"]], loading_title, row["title"])


def read_table(path):
    """One dictionary for each language, from column heading to text."""
    lines = [line for line in path.read_text(encoding="utf-8").splitlines() if line and not line.startswith("#")]
    headings, *rows = ([cell.strip() for cell in line.split("|")] for line in lines)
    for row in rows:
        if len(row) != len(headings) or not all(row):
            raise AssetError(f"{path}: the row {row[0]} needs one text in each of the {len(headings)} columns")
    return [dict(zip(headings, row)) for row in rows]


def font_file(family, style):
    found = command("fc-match", "--format=%{family[0]}\n%{file}", f"{family}:style={style}").decode()
    found_family, _, path = found.partition("\n")
    if found_family != family:
        raise AssetError(f"the font {family} is not installed")
    return Path(path)


def title_job(name, template, title):
    upper, _, lower = (escape(part.strip()).encode() for part in title.partition("/"))
    document = template.replace(b"{upper}", upper).replace(b"{lower}", lower)
    return picture_job(name, document, render_fitted)


def render_fitted(document, path):
    """Renders with each text that has a `data-fit` box shrunk until it lies within it."""
    root = ET.fromstring(document)
    for text in root.iterfind(f".//{SVG}text[@data-fit]"):
        box_width, box_height = map(float, text.get("data-fit").split())
        width, height = ink_size(document, text.get("id"))
        shrink = min(1, box_width / width, box_height / height)
        text.set("font-size", f"{float(text.get('font-size')) * shrink:.1f}")
    render(ET.tostring(root), path)


def ink_size(document, element_id):
    """Measures an element by rendering it alone and reading the size from the PNG's header."""
    png = command("rsvg-convert", f"--export-id={element_id}", stdin=document)
    return struct.unpack(">II", png[16:24])
