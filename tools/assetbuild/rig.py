"""Reads a rig: a character's bones, slots and motions, in the TOML format that assets/README.md describes."""

import tomllib
from dataclasses import dataclass

from .jobs import AssetError

LEFT, RIGHT = -1, 1  # as the player sees them; the factor by which a side mirrors


@dataclass
class Bone:
    parent: str | None
    side: int
    at: tuple[float, float]
    angle: float
    scale: tuple[float, float]
    follows: dict[str, float]


@dataclass
class Slot:
    bone: str
    side: int
    attachment: str | None


class Rig:
    def __init__(self, path):
        source = _read(path)
        self.sheets = [path.parent / sheet for sheet in source.get("sheets", [])]
        self.size = source.get("size", 1)
        self.resolution = source.get("resolution", 1)
        self.color = source.get("color", "white")
        self.poses = source.get("poses", {})
        self.animations = source.get("animations", {})
        self.motions = source.get("motions", {}) | self.animations
        self.attachments = {}  # name: (part, side)
        self.bones = {}
        self.slots = {}
        for pattern, bone in source.get("bones", {}).items():
            self._add_bones(pattern, bone)
        for pattern, slot in sorted(source.get("slots", {}).items(), key=lambda item: item[1].get("z", 0)):
            self._add_slots(pattern, slot)

    def attach(self, part, side):
        """The name of the attachment that shows a part on one side, which the skeleton holds from now on."""
        if part == "none":
            return None
        name = f"{part}-mirrored" if side == LEFT else part
        self.attachments[name] = (part, side)
        return name

    def _add_bones(self, pattern, bone):
        for name, suffix, side in sides(pattern):
            parent = bone.get("on", "").replace("*", suffix) or None
            if parent:
                look_up(self.bones, parent, "bone")
            x, y = bone.get("at", (0, 0))
            self.bones[name] = Bone(parent, side, (side * x, y), side * bone.get("angle", 0),
                                    bone.get("scale", (1, 1)), bone.get("follows", {}))

    def _add_slots(self, pattern, slot):
        for name, suffix, side in sides(pattern):
            bone = slot.get("on", pattern).replace("*", suffix)
            look_up(self.bones, bone, "bone")
            self.slots[name] = Slot(bone, side, self.attach(slot.get("part", pattern.rstrip("*")), side))


def sides(pattern):
    """The name, suffix and side of each thing that a name stands for: "arm*" is "armL" and "armR"."""
    if not pattern.endswith("*"):
        return [(pattern, "", RIGHT)]
    return [(pattern[:-1] + suffix, suffix, side) for suffix, side in (("L", LEFT), ("R", RIGHT))]


def look_up(table, name, kind):
    if name not in table:
        raise AssetError(f"there is no {kind} {name}")
    return table[name]


def _read(path):
    try:
        source = tomllib.loads(path.read_text())
    except (OSError, tomllib.TOMLDecodeError) as error:
        raise AssetError(f"{path.name}: {error}") from error
    merged = _read(path.parent / source["include"]) if "include" in source else {}
    for key, value in source.items():
        merged[key] = merged.get(key, {}) | value if isinstance(value, dict) else value
    return merged
