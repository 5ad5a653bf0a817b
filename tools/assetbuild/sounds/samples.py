"""Sound in memory: arrays of floats between -1 and 1, with the channels interleaved."""

import math
import tempfile
from array import array
from operator import add, mul

from ..jobs import AssetError, command

RATE = 44100


def frames(seconds):
    return round(seconds * RATE)


def silence(count):
    return array("f", [0]) * count


def amplitude(decibels):
    return 10 ** (decibels / 20)


def peak(samples):
    return max(map(abs, samples), default=0)


def scaled(samples, gain):
    return array("f", [sample * gain for sample in samples])


def raw_format(channels=1):
    """How SoX is told about an array."""
    return "-t", "f32", "-r", RATE, "-c", channels


def sox(samples, effects, channels=1):
    """Sends the samples through a chain of SoX effects."""
    raw = raw_format(channels)
    with tempfile.NamedTemporaryFile() as source:  # not a pipe: a fade-out must know the length
        source.write(samples.tobytes())
        source.flush()
        return array("f", command("sox", "-R", *raw, source.name, *raw, "-", *effects.split()))


def mix_into(track, samples, start):
    """Adds the samples to the track, which grows if it must."""
    end = start + len(samples)
    track.extend(silence(max(0, end - len(track))))
    track[start:end] = array("f", map(add, track[start:end], samples))


def wrapped(samples, count):
    """A loop of this many samples: what rings on past its end is heard over its start."""
    loop = silence(count)
    for start in range(0, len(samples), count):
        mix_into(loop, samples[start : start + count], 0)
    return loop


def trimmed(samples, below):
    """Without the start and the end that lie so many decibels below the peak."""
    floor = peak(samples) * amplitude(-below)
    heard = [index for index, sample in enumerate(samples) if abs(sample) > floor]
    if not heard:
        raise AssetError("nothing is heard")
    return samples[heard[0] : heard[-1] + 1]


def loudness(samples, channels=1):
    """In decibels, weighted as the ear does, over windows of 0.2 s and without the pauses."""
    weighted = sox(scaled(samples, 0.5), "highpass 60 treble 4 1700 pad 0.15 0.15", channels)
    step = frames(0.05) * channels
    blocks = (weighted[start : start + step] for start in range(0, len(weighted), step))
    powers = [4 * sum(map(mul, block, block)) / step for block in blocks]
    windows = [sum(powers[index : index + 4]) / 4 for index in range(len(powers) - 3)]
    gate = max(windows) / 10
    if gate == 0:
        raise AssetError("nothing is heard")
    heard = [power for power in windows if power > gate]
    return 10 * math.log10(sum(heard) / len(heard))


def levelled(samples, level, ceiling, channels=1):
    """Brought to a loudness, or as near to it as keeps the peak under the ceiling (both in decibels)."""
    gain = min(amplitude(level - loudness(samples, channels)), amplitude(ceiling) / peak(samples))
    return scaled(samples, gain)
