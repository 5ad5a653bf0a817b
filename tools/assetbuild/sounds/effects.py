"""Effects, mixed from the layers of a recipe. assets/README.md describes the notation."""

import configparser
from dataclasses import dataclass
from typing import ClassVar

from ..jobs import AssetError
from . import mp3
from .samples import frames, levelled, mix_into, peak, scaled, silence, sox, wrapped
from .sources import Sources

CEILING = -8  # leaves room for the voice and the music
LAYER_LEVEL = -50  # so low that no layer meets a ceiling before the mix is levelled


@dataclass(frozen=True)
class Effect:
    tools: ClassVar = ("sox", "abc2midi", "fluidsynth", "lame")  # what it is made with
    name: str
    seconds: float
    loop: bool
    level: float
    layers: tuple[str, ...]

    def render(self, path):
        count = frames(self.seconds)
        sources = Sources(self.name, path.parent)
        track = silence(count)
        for layer in self.layers:
            try:
                _add_layer(track, layer, sources)
            except (AttributeError, KeyError, TypeError, ValueError) as error:
                raise AssetError(f"cannot read the layer '{layer}': {error}") from error
        if self.loop:
            track = wrapped(track, count)
        else:
            track = sox(track[:count], f"fade h 0.002 -0 {self.seconds / 4}")
        mp3.write(path, levelled(track, self.level, CEILING), loop=self.loop)


def _add_layer(track, layer, sources):
    material, _, shaping = layer.partition("|")
    starts, decibels, source, *arguments = material.split()
    for start in starts.split(","):
        sound = getattr(sources, source)(*arguments)
        sound = sox(scaled(sound, 0.25 / (peak(sound) or 1)), shaping)
        mix_into(track, levelled(sound, LAYER_LEVEL + float(decibels), ceiling=0), frames(float(start)))


def read(folder):
    for path in sorted(folder.glob("*.ini")):
        recipes = configparser.ConfigParser(interpolation=None)
        try:
            recipes.read(path, encoding="utf-8")
            for name in recipes.sections():
                yield Effect(
                    name,
                    seconds=recipes.getfloat(name, "seconds"),
                    loop=recipes.getboolean(name, "loop", fallback=False),
                    level=recipes.getfloat(name, "level"),
                    layers=tuple(recipes.get(name, "layers").strip().splitlines()),
                )
        except (configparser.Error, ValueError) as error:
            raise AssetError(f"{path.name}: {error}") from error
