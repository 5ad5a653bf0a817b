"""Tables and scores to MP3 files: voice lines, effects and music."""

from pathlib import Path

from ..jobs import Job
from . import effects, music, voice


def collect(folder):
    code = b"".join(path.read_bytes() for path in sorted(Path(__file__).parent.glob("*.py")))
    sounds = [*voice.read(folder), *effects.read(folder), *music.read(folder)]
    for sound in sounds:
        yield Job(sound.name, code + repr(sound).encode(), sound.render, sound.tools)
