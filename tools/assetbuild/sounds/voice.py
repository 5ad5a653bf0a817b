"""Spoken lines, each at a pace that a small child follows, and ended in time."""

import re
from array import array
from dataclasses import dataclass
from typing import ClassVar

from ..jobs import AssetError, command
from . import mp3
from .samples import RATE, frames, levelled, raw_format, silence, sox

LEVEL = -19
CEILING = -4
CALM_PACE = 0.9  # of the voice's own speed
SLOWEST_PACE = 0.75  # slower, and the vowels drag until a word blurs
FASTEST_RATE = 4.0  # syllables a second while she speaks: calm speech for a small child
SENTENCE_PAUSE = 0.5  # seconds, to take one sentence in before the next begins
SPARE_SECONDS = 0.05  # for the sound device's delay
LEAD_IN, TAIL = 0.02, 0.04  # seconds kept before the first sound and after the last, to fade in and out

# Evens out the syllables, so that the ends of words carry on a small speaker.
COMPANDER = "compand 0.004,0.08 6:-60,-60,-24,-18,0,-8 -2 -90 0.004"


@dataclass(frozen=True)
class Line:
    tools: ClassVar = ("festival", "sox", "lame")  # what it is made with
    name: str
    limit: float  # seconds until the game may cut it off
    sentence: str
    setup: str  # the Festival script that chooses the voice

    @property
    def sentences(self):
        return re.split(r"(?<=[.!?])\s+", self.sentence)

    def render(self, path):
        mp3.write(path, levelled(self.spoken(path.parent), LEVEL, CEILING))

    def spoken(self, scratch):
        """The sentences one after another, as near the calm pace as the time and the child allow."""
        pauses = SENTENCE_PAUSE * (len(self.sentences) - 1)
        allowed = self.limit - SPARE_SECONDS - pauses
        pace = CALM_PACE
        for _ in range(12):
            syllables, said = self._said(pace, scratch)
            seconds = sum(map(len, said)) / RATE
            rate = syllables / seconds
            if syllables / FASTEST_RATE > allowed:
                break  # too many syllables to be said calmly in time
            if seconds > allowed:
                pace *= 1.01 * seconds / allowed
            elif rate > FASTEST_RATE and pace > SLOWEST_PACE:
                pace = max(SLOWEST_PACE, pace * 0.99 * FASTEST_RATE / rate)
            else:
                break
        if seconds > allowed or rate > FASTEST_RATE:
            raise AssetError(
                f"{syllables} syllables come out at {rate:.1f} a second in {seconds + pauses:.2f} s, but calm speech "
                f"is at most {FASTEST_RATE} a second in {self.limit - SPARE_SECONDS:.2f} s: say it in other words"
            )
        gap = silence(frames(SENTENCE_PAUSE))
        joined = said[0]
        for sentence in said[1:]:
            joined += gap + sentence
        return joined

    def _said(self, pace, scratch):
        """How many syllables the sentences have, and each sentence as she says it at this pace."""
        script = scratch / "line.scm"
        waves = [scratch / f"sentence{index}.wav" for index in range(len(self.sentences))]
        says = "".join(f'(say_to_file "{text}" {pace:.3f} "{wave}")\n' for text, wave in zip(self.sentences, waves))
        script.write_text(f"{self.setup}\n{says}", encoding="utf-8")
        sounds = re.findall(rb"(\d+) syllables from ([\d.]+) to ([\d.]+)", command("festival", "--batch", script))
        polish = f"gain -6 highpass 90 rate -v {RATE} gain -n -3 {COMPANDER}"
        said = []
        for wave, (_, start, end) in zip(waves, sounds):
            # Where the voice says its sounds start and end: the release of a final stop, as in "it", lies so far
            # below the vowel before it that a cut by level takes it off.
            heard = f"trim {max(0, float(start) - LEAD_IN):.3f} ={float(end) + TAIL:.3f}"
            speech = array("f", command("sox", "-R", wave, *raw_format(), "-", *polish.split(), *heard.split()))
            said.append(sox(speech, f"fade h {LEAD_IN / 2} -0 {TAIL * 3 / 4}"))
        return sum(int(count) for count, _, _ in sounds), said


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
