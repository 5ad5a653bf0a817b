"""Reads an SVG sheet: a drawing that holds many pictures side by side.

A picture is a nested <svg> directly under the root, with a `data-file` name and its size in pixels.
A sheet takes in its kits (styles and <defs>) with <xi:include href="..."/>.
"""

import copy
import re
import xml.etree.ElementTree as ET

from .jobs import AssetError, command
from .png import decode

SVG = "{http://www.w3.org/2000/svg}"
INCLUDE = "{http://www.w3.org/2001/XInclude}include"
REFERENCE = re.compile(r"url\(#([^)]+)\)")

# Without row filters, pictures of flat colours are no larger, and the game reads them in half the time.
REPACK = ("optipng", "-quiet", "-force", "-nx", "-f0", "-zc6", "-zm9", "-zs0")
# The programs that a picture is made with: a new version of one makes the pictures again.
RENDERER = ("rsvg-convert", "optipng")

ET.register_namespace("", SVG.strip("{}"))


class Sheet:
    def __init__(self, path):
        self.path = path
        self._styles = []
        self._parts = {}
        self._files = set()
        self.pictures = {}
        for element in self._read(path).findall(f"{SVG}svg[@data-file]"):
            if self.pictures.setdefault(element.get("data-file"), element) is not element:
                raise AssetError(f"{path}: {element.get('data-file')} is drawn twice")

    def standalone(self, picture):
        """The picture as an SVG document of its own, with just the parts that it uses."""
        document = copy.deepcopy(picture)
        for attribute in ("x", "y", "data-file"):
            document.attrib.pop(attribute, None)
        document.tail = None
        document.attrib.setdefault("stroke-linejoin", "round")
        document.attrib.setdefault("stroke-linecap", "round")
        style = ET.SubElement(document, f"{SVG}style")
        style.text = "".join(self._styles)
        definitions = ET.SubElement(document, f"{SVG}defs")

        present = _ids(document)
        wanted = _references(document)
        while missing := sorted(wanted - present):
            if missing[0] not in self._parts:
                raise AssetError(f"{self.path}: {picture.get('data-file')} uses #{missing[0]}, which is not defined")
            part = self._parts[missing[0]]
            definitions.append(part)
            present |= _ids(part)
            wanted |= _references(part)
        return ET.tostring(document)

    def _read(self, path):
        try:
            root = ET.parse(path).getroot()
        except (OSError, ET.ParseError) as error:
            raise AssetError(f"{path}: {error}") from error
        self._files.add(path.resolve())
        for include in root.findall(INCLUDE):
            kit = path.parent / include.get("href")
            if kit.resolve() not in self._files:
                self._read(kit)
        self._styles += [style.text for style in root.findall(f"{SVG}style")]
        for element in root.iterfind(".//*[@id]"):
            if self._parts.setdefault(element.get("id"), element) is not element:
                raise AssetError(f"{path}: the id {element.get('id')} is taken already")
        return root


def render(document, path):
    """Writes an SVG document as a PNG. A picture that comes out with nothing on it is an error, since a renderer
    that cannot draw something mostly leaves it out without a word."""
    path.write_bytes(command("rsvg-convert", stdin=document))
    command(*REPACK, path)
    if decode(path.read_bytes()).visible() == 0:
        raise AssetError("came out blank: rsvg-convert drew nothing of it")


def _ids(tree):
    return {element.get("id") for element in tree.iter()}


def _references(tree):
    found = set()
    for element in tree.iter():
        for name, value in element.attrib.items():
            if name.endswith("href") and value.startswith("#"):
                found.add(value[1:])
            found.update(REFERENCE.findall(value))
    return found
