"""The raw materials of effects. A recipe calls these by name, with the words that follow it."""

import math
import random
from array import array
from operator import add

from . import music
from .samples import RATE, frames, mix_into, silence, trimmed

# Bank and program in the sound fonts.
INSTRUMENTS = {
    "celesta": (0, 8),
    "glockenspiel": (0, 9),
    "music-box": (0, 10),
    "marimba": (0, 12),
    "xylophone": (0, 13),
    "harp": (0, 46),
    "clarinet": (0, 71),
    "dog": (1, 123),
    "stream": (4, 122),
}


class Sources:
    def __init__(self, seed, scratch):
        self._random = random.Random(seed)
        self._scratch = scratch

    def noise(self, seconds):
        """White noise: air, water and rubbing, once it is filtered."""
        return array("f", (self._random.random() - 0.5 for _ in range(frames(float(seconds)))))

    def grit(self, seconds, per_second):
        """Scattered ticks: bristles, crumbs and foam."""
        chance = float(per_second) / RATE
        return array("f", (tick if self._random.random() < chance else 0 for tick in self.noise(seconds)))

    def glide(self, seconds, *hertz):
        """A pure tone that slides through the pitches."""
        return array("f", map(math.sin, _phases(seconds, hertz)))

    def buzz(self, seconds, *hertz):
        """The same with overtones: motors and squeakers."""
        return array("f", (sum(math.sin(n * phase) / n for n in range(1, 7)) for phase in _phases(seconds, hertz)))

    def knock(self, seconds, *hertz):
        """A struck thing that rings at these pitches; each is softer and dies sooner than the one before."""
        count = frames(float(seconds))
        sound = silence(count)
        for order, pitch in enumerate(hertz):
            turn, decay = math.tau * float(pitch) / RATE, (7 + 2 * order) / count
            mix_into(sound, [0.7**order * math.sin(turn * n) * math.exp(-decay * n) for n in range(count)], 0)
        return sound

    def bubbles(self, seconds, count, lowest, highest):
        """Bubbles and drops: each a short ring that rises in pitch."""
        sound = silence(frames(float(seconds)))
        for index in range(int(count)):
            pitch = float(lowest) * (float(highest) / float(lowest)) ** self._random.random()
            ring = self.glide(45 / pitch, pitch, 1.7 * pitch)
            size = 0.3 + 0.7 * self._random.random()
            bubble = [size * min(1, n / 30) * math.exp(-6 * n / len(ring)) * value for n, value in enumerate(ring)]
            mix_into(sound, bubble, frames(float(seconds) * (index + self._random.random()) / int(count)))
        return sound

    def play(self, instrument, note_seconds, *notes):
        """Notes in ABC notation, on one of the instruments."""
        bank, program = INSTRUMENTS[instrument]
        score = [
            f"X:1\nM:4/4\nL:1/16\nQ:1/4={round(15 / float(note_seconds))}\nK:C",
            f"%%MIDI control 0 {bank}\n%%MIDI program {program}\n%%MIDI beat 90 90 90 1",
            " ".join(notes) + " z32|",
        ]
        stereo = music.perform("\n".join(score), self._scratch)
        return trimmed(array("f", map(add, stereo[::2], stereo[1::2])), below=54)


def _phases(seconds, hertz):
    count = frames(float(seconds))
    pitches = [float(pitch) for pitch in (*hertz, hertz[-1])]
    phase = 0
    for n in range(count):
        yield phase
        index, part = divmod(n / count * (len(hertz) - 1), 1)
        start, end = pitches[int(index) : int(index) + 2]
        phase += math.tau * start * (end / start) ** part / RATE
