"""Spoken lines, each at the calmest pace that ends in time."""

from array import array
from dataclasses import dataclass
from typing import ClassVar

from ..jobs import AssetError, command
from . import mp3
from .samples import RATE, levelled, raw_format, sox, trimmed

LEVEL = -19
CEILING = -4
CALM_PACE = 0.9
SINGLE_WORD_PACE = 0.72  # or a word of praise sounds curt
FASTEST_PACE = 1.35
SPARE_SECONDS = 0.05  # for the sound device's delay

# Evens out the syllables, so that the ends of words carry on a small speaker.
COMPANDER = "compand 0.004,0.08 6:-60,-60,-24,-18,0,-8 -2 -90 0.004"


@dataclass(frozen=True)
class Line:
    tools: ClassVar = ("festival", "sox", "lame")  # what it is made with
    name: str
    limit: float  # seconds until the game may cut it off
    sentence: str
    setup: str  # the Festival script that chooses the voice

    def render(self, path):
        allowed = self.limit - SPARE_SECONDS
        pace = CALM_PACE if " " in self.sentence else SINGLE_WORD_PACE
        while pace <= FASTEST_PACE:
            speech = self._spoken(pace, path.parent)
            seconds = len(speech) / RATE
            if seconds <= allowed:
                mp3.write(path, levelled(speech, LEVEL, CEILING))
                return
            pace *= 1.01 * seconds / allowed
        raise AssetError(f"cannot be said clearly in {self.limit} s")

    def _spoken(self, pace, scratch):
        script, wave = scratch / "line.scm", scratch / "line.wav"
        script.write_text(f'{self.setup}\n(say_to_file "{self.sentence}" {pace:.3f} "{wave}")\n', encoding="utf-8")
        command("festival", "--batch", script)
        polish = f"gain -6 highpass 90 rate -v {RATE} gain -n -3 {COMPANDER}"
        speech = array("f", command("sox", "-R", wave, *raw_format(), "-", *polish.split()))
        return sox(trimmed(speech, below=40), "fade h 0.006 -0 0.025")


def read(folder):
    setup = (folder / "voice.scm").read_text(encoding="utf-8")
    for row in (folder / "voice.txt").read_text(encoding="utf-8").splitlines():
        if not row.strip() or row.startswith("#"):
            continue
        try:
            name, limit, sentence = (cell.strip() for cell in row.split("|"))
            yield Line(name, float(limit), sentence, setup)
        except ValueError as error:
            raise AssetError(f"voice.txt: expected 'file | seconds | sentence' in: {row}") from error
