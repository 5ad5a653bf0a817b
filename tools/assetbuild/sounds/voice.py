"""Spoken lines, each at a pace that a small child follows, and ended in time."""

import re
import sys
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
# As fast as the plain voice speaks, measured from its sound: a line whose time is fixed, and too short to say it
# calmly, may come this fast, and the build says so.
PLAIN_RATE = 4.2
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
        syllables, said = self._said(CALM_PACE, scratch)
        # Where calm speech cannot end in time, the time wins, up to the plain voice's pace.
        fastest = FASTEST_RATE if syllables / FASTEST_RATE <= allowed else PLAIN_RATE
        pace = CALM_PACE
        for tries in range(12, 0, -1):
            seconds = sum(map(len, said)) / RATE
            rate = syllables / seconds
            if syllables / fastest > allowed or tries == 1:
                break  # too many syllables to be said in time, or no nearer to it
            if seconds > allowed:
                pace *= 1.01 * seconds / allowed
            elif rate > fastest and pace > SLOWEST_PACE:
                pace = max(SLOWEST_PACE, pace * 0.99 * fastest / rate)
            else:
                break
            syllables, said = self._said(pace, scratch)
        if seconds > allowed or rate > fastest:
            raise AssetError(
                f"{syllables} syllables come out at {rate:.1f} a second in {seconds + pauses:.2f} s, but speech "
                f"is at most {fastest} a second in {self.limit - SPARE_SECONDS:.2f} s: say it in other words"
            )
        if rate > FASTEST_RATE:
            print(f"assets: {self.name} is said at {rate:.1f} syllables a second, faster than calm, to end in "
                  f"{self.limit:.2f} s", file=sys.stderr)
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
