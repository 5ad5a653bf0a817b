"""SVG sheets to PNG pictures."""

from functools import partial

from .jobs import Job, code
from .png import decode
from .sheet import RENDERER, Sheet, render


def picture_job(name, document, make=render):
    made_by = code(picture_job, make, render, decode)
    return Job(name, made_by + document, partial(make, document), RENDERER)


def collect(folder):
    for path in sorted(folder.rglob("*.svg")):
        sheet = Sheet(path)
        for name, picture in sheet.pictures.items():
            yield picture_job(name, sheet.standalone(picture))
