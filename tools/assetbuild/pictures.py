"""SVG sheets to PNG pictures."""

from functools import partial

from .jobs import Job
from .sheet import RENDERER, REPACK, Sheet, render


def picture_job(name, document, make=render):
    return Job(name, repr(REPACK).encode() + document, partial(make, document), RENDERER)


def collect(folder):
    for path in sorted(folder.rglob("*.svg")):
        sheet = Sheet(path)
        for name, picture in sheet.pictures.items():
            yield picture_job(name, sheet.standalone(picture))
