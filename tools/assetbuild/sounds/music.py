"""Scores in ABC notation, played on sampled instruments."""

import re
from array import array
from dataclasses import dataclass
from fractions import Fraction
from pathlib import Path
from typing import ClassVar

from ..jobs import AssetError, command
from . import mp3
from .samples import RATE, frames, levelled, wrapped

LEVEL = -41  # more than 20 dB under the voice, which is spoken over it
CEILING = -16
SOUND_FONTS = [Path("/usr/share/sounds/sf2") / name for name in ("TimGM6mb.sf2", "FluidR3_GS.sf2")]


def perform(score, scratch):
    """Plays a score, in stereo, until its last notes have died away."""
    for font in SOUND_FONTS:
        if not font.exists():
            raise AssetError(f"the sound font {font.name} is not installed")
    abc, midi, raw = scratch / "score.abc", scratch / "score.mid", scratch / "score.raw"
    abc.write_text(f"{score.rstrip()}\nZ2|\n", encoding="utf-8")
    report = command("abc2midi", abc, "-o", midi).decode()
    if "Error" in report:
        raise AssetError(report.strip())
    options = f"-niq -g 0.4 -r {RATE} -T raw -O float -o synth.chorus.active=0"
    command("fluidsynth", *options.split(), "-F", raw, *SOUND_FONTS, midi)
    return array("f", raw.read_bytes())


@dataclass(frozen=True)
class Tune:
    """A score that loops. Its F: field names the file, and its first voice is written out without repeat signs."""

    tools: ClassVar = ("abc2midi", "fluidsynth", "sox", "lame")  # what it is made with
    score: str

    @property
    def name(self):
        return self._field("F")

    @property
    def seconds(self):
        first_voice = self.score.split("\nV:")[1]
        bars = len(re.findall(r"\|+", first_voice))
        beat, per_minute = self._field("Q").split("=")
        return float(bars * Fraction(self._field("M")) / Fraction(beat) * 60 / int(per_minute))

    def render(self, path):
        loop = wrapped(perform(self.score, path.parent), 2 * frames(self.seconds))
        mp3.write(path, levelled(loop, LEVEL, CEILING, channels=2), channels=2, loop=True)

    def _field(self, letter):
        found = re.search(rf"^{letter}:(.+)$", self.score, re.MULTILINE)
        if not found:
            raise AssetError(f"a score lacks its {letter}: field")
        return found[1].strip()


def read(folder):
    return [Tune(path.read_text(encoding="utf-8")) for path in sorted(folder.glob("*.abc"))]
