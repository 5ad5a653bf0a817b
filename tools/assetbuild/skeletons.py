"""Rigs and their sheets of parts to skeleton data, an atlas and its page."""

import json
import math
import tempfile
import xml.etree.ElementTree as ET
from dataclasses import dataclass
from functools import partial
from pathlib import Path

from .jobs import AssetError, Job, code, command, verbatim
from .motion import animation
from .png import Picture, decode
from .rig import Rig
from .sheet import RENDERER, REPACK, Sheet, render

PAGE_WIDTH = 1024
PADDING = 8  # wide enough that a part drawn small, from mipmaps, takes no colour from its neighbours


@dataclass
class Region:
    """A part as the atlas holds it."""

    name: str
    view_box: list[float]  # in the drawing's units, with the origin on the part's bone
    width: int
    height: int
    document: bytes
    x: int = 0
    y: int = 0


def collect(folder):
    for path in sorted(folder.glob("*.toml")):
        try:
            yield from _jobs(Rig(path), path.stem)
        except AssetError as error:
            raise AssetError(f"{path}: {error}") from error


def _jobs(rig, name):
    animations = [animation(rig, animation_name) for animation_name in rig.animations]
    sheets = [Sheet(path) for path in rig.sheets]
    regions = {part: _region(rig, sheets, part) for part in sorted({part for part, _ in rig.attachments.values()})}
    skeleton = {
        "bones": [_bone(rig, bone_name, bone) for bone_name, bone in rig.bones.items()],
        "slots": [_slot(slot_name, slot) for slot_name, slot in rig.slots.items()],
        "attachments": [
            _attachment(rig, attachment_name, regions[part], side)
            for attachment_name, (part, side) in rig.attachments.items()
        ],
        "animations": animations,
    }
    height = _pack(regions.values())
    lines = [f"{name}.png"] + [f"{r.x} {r.y} {r.width} {r.height} {r.name}" for r in regions.values()]
    yield verbatim(f"{name}.json", json.dumps(skeleton, separators=(",", ":")).encode())
    yield verbatim(f"{name}.atlas", "".join(f"{line}\n" for line in lines).encode())
    yield _page_job(f"{name}.png", list(regions.values()), height)


def _bone(rig, name, bone):
    x, y = (round(value * rig.size, 3) for value in bone.at)
    parent = {"parent": bone.parent} if bone.parent else {}
    return {"name": name, **parent, "x": x, "y": y, "rotation": bone.angle,
            "scaleX": bone.scale[0], "scaleY": bone.scale[1]}


def _slot(name, slot):
    return {"name": name, "bone": slot.bone, **({"attachment": slot.attachment} if slot.attachment else {})}


def _attachment(rig, name, region, side):
    left, top, width, height = region.view_box
    box = {"x": side * (left + width / 2), "y": -(top + height / 2), "width": side * width, "height": height}
    return {"name": name, "region": region.name, "rotation": 0,
            **{key: round(value * rig.size, 3) for key, value in box.items()}}


def _region(rig, sheets, part):
    sheet = next((sheet for sheet in sheets if part in sheet.pictures), None)
    if sheet is None:
        raise AssetError(f"no sheet has the part {part}")
    picture = ET.fromstring(sheet.standalone(sheet.pictures[part]))
    view_box = [float(number) for number in picture.get("viewBox").split()]
    width, height = (math.ceil(length * rig.size * rig.resolution) for length in view_box[2:])
    picture.attrib.update(width=str(width), height=str(height), preserveAspectRatio="none", color=rig.color)
    return Region(part, view_box, width, height, ET.tostring(picture))


def _pack(regions):
    """Places the regions in rows, the tallest first. Returns the page's height."""
    x = y = bottom = PADDING
    for region in sorted(regions, key=lambda region: -region.height):
        if region.width + 2 * PADDING > PAGE_WIDTH:
            raise AssetError(f"the part {region.name} is wider than the page")
        if x + region.width + PADDING > PAGE_WIDTH:
            x, y = PADDING, bottom
        region.x, region.y = x, y
        x += region.width + PADDING
        bottom = max(bottom, y + region.height + PADDING)
    return bottom


def _page_job(name, regions, height):
    layout = "".join(f"{r.x} {r.y} {r.width} {r.height} {r.name}\n" for r in regions)
    made_by = code(_draw_page, render, decode)
    recipe = made_by + f"{PAGE_WIDTH} {height}\n{layout}".encode() + b"".join(r.document for r in regions)
    return Job(name, recipe, partial(_draw_page, regions, height), RENDERER)


def _draw_page(regions, height, path):
    """Renders each part alone and places it on the page, so that the ids of different sheets cannot clash."""
    page = Picture.blank(PAGE_WIDTH, height)
    drawn = 0
    with tempfile.TemporaryDirectory(dir=path.parent) as scratch:
        for region in regions:
            part = Path(scratch) / "part.png"
            try:
                render(region.document, part)
            except AssetError as error:
                raise AssetError(f"the part {region.name}: {error}") from error
            picture = decode(part.read_bytes())
            if (picture.width, picture.height) != (region.width, region.height):
                raise AssetError(f"the part {region.name} came out {picture.width}x{picture.height}")
            page.place(picture, region.x, region.y)
            drawn += picture.visible()
    if page.visible() < drawn:
        raise AssetError(f"the page holds {page.visible()} of the {drawn} pixels that its parts drew")
    path.write_bytes(page.encode())
    command(*REPACK, path)
