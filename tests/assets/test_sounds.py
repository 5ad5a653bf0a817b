"""Checks the packaged sounds as the game's mixer decodes them."""

import contextlib
import ctypes
import ctypes.util
import io
import math
import os
import sys
import tempfile
import unittest
from array import array
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "tools"))

from assetbuild.jobs import AssetError
from assetbuild.sounds import effects, music, samples, voice
from assetbuild.sounds.samples import RATE, frames, peak

SOURCES = PROJECT / "assets" / "sounds"
FULL_SCALE = 32768


class Chunk(ctypes.Structure):
    _fields_ = [("allocated", ctypes.c_int), ("data", ctypes.c_void_p), ("size", ctypes.c_uint32)]


def decode(folder, names):
    """The left channel of each file, by name."""
    os.environ["SDL_AUDIODRIVER"] = "dummy"
    mixer = ctypes.CDLL(ctypes.util.find_library("SDL2_mixer-2.0"))
    mixer.Mix_LoadWAV.restype = ctypes.POINTER(Chunk)
    signed_16_bits = 0x8010
    if mixer.Mix_OpenAudioDevice(RATE, signed_16_bits, 2, 1024, None, 0) != 0:
        raise RuntimeError("the mixer does not start")
    sounds = {}
    for name in names:
        chunk = mixer.Mix_LoadWAV(bytes(folder / name))
        if not chunk:
            raise RuntimeError(f"{name} cannot be loaded")
        sounds[name] = array("h", ctypes.string_at(chunk.contents.data, chunk.contents.size))[::2]
        mixer.Mix_FreeChunk(chunk)
    mixer.Mix_CloseAudio()
    return sounds


def loudness(samples):
    return math.sqrt(sum(sample * sample for sample in samples) / len(samples)) / FULL_SCALE


def heard_level(decoded):
    """In decibels, as the build levels a sound."""
    return samples.loudness(array("f", [sample / FULL_SCALE for sample in decoded]))


def pauses(samples, shortest):
    """How many stretches of silence there are, of at least so many samples."""
    count = run = 0
    for sample in samples:
        run = run + 1 if abs(sample) < 0.002 * FULL_SCALE else 0
        count += run == shortest
    return count


def sharpest_bend(samples):
    """A click is a bend in the wave that is far sharper than those around it."""
    return peak(a - 2 * b + c for a, b, c in zip(samples, samples[1:], samples[2:]))


class SoundsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        recipes = list(effects.read(SOURCES))
        cls.lines = list(voice.read(SOURCES))
        cls.loops = [effect for effect in recipes if effect.loop] + music.read(SOURCES)
        cls.one_shots = [effect for effect in recipes if not effect.loop] + cls.lines
        names = [sound.name for sound in cls.loops + cls.one_shots]
        cls.decoded = decode(Path(os.environ["TOLVENHURST_ASSETS"]), names)

    def test_no_sound_is_silent_or_clips(self):
        for name, samples in self.decoded.items():
            with self.subTest(name):
                self.assertGreater(math.hypot(*samples) / math.sqrt(len(samples)), 0.003 * FULL_SCALE)
                self.assertLess(peak(samples), 0.8 * FULL_SCALE)

    def test_lines_end_before_the_game_cuts_them_off(self):
        for line in self.lines:
            with self.subTest(line.name):
                self.assertLessEqual(len(self.decoded[line.name]) / RATE, line.limit)

    def test_lines_are_said_no_faster_than_calm_speech(self):
        setup = (SOURCES / "voice.scm").read_text(encoding="utf-8")
        # Lines that came out too fast while they had time to spare, with their syllables counted by ear.
        for sentence, syllables, limit in [
            ("Now, clean the mirror.", 5, 1.85),
            ("Let's put the jewellery in the drawer.", 9, 2.35),
            ("Great!", 1, 1.0),
        ]:
            with self.subTest(sentence), tempfile.TemporaryDirectory() as scratch:
                seconds = len(voice.Line("line", limit, sentence, setup).spoken(Path(scratch))) / RATE
                self.assertLessEqual(seconds, limit)
                self.assertGreaterEqual(seconds, syllables / voice.FASTEST_RATE)
        with self.assertRaises(AssetError), tempfile.TemporaryDirectory() as scratch:
            voice.Line("line", 1.0, "You are so clever!", setup).spoken(Path(scratch))

    def test_a_line_too_short_for_calm_speech_comes_as_fast_as_the_plain_voice_and_is_told(self):
        setup = (SOURCES / "voice.scm").read_text(encoding="utf-8")
        syllables, limit = 5, 1.27  # calm speech would take 1.25 s and more
        with tempfile.TemporaryDirectory() as scratch, contextlib.redirect_stderr(io.StringIO()) as told:
            seconds = len(voice.Line("clever", limit, "You are so clever!", setup).spoken(Path(scratch))) / RATE
        self.assertLessEqual(seconds, limit)
        self.assertGreaterEqual(seconds, syllables / voice.PLAIN_RATE)
        self.assertIn("clever is said at", told.getvalue())

    def test_sentences_have_a_pause_between_them(self):
        # So that "Well done!" does not run into the next instruction.
        for line in self.lines:
            if len(line.sentences) > 1:
                with self.subTest(line.name):
                    self.assertGreaterEqual(pauses(self.decoded[line.name], frames(0.4)), len(line.sentences) - 1)

    def test_music_stays_far_under_every_line(self):
        music_level = max(heard_level(self.decoded[tune.name]) for tune in music.read(SOURCES))
        for line in self.lines:
            with self.subTest(line.name):
                self.assertGreaterEqual(heard_level(self.decoded[line.name]) - music_level, 20)

    def test_single_sounds_start_and_end_at_rest(self):
        # A sound cut short stops in the middle of a word or a ring, not only away from zero.
        last_moment = frames(0.01)
        for sound in self.one_shots:
            with self.subTest(sound.name):
                samples = self.decoded[sound.name]
                self.assertLess(abs(samples[0]), 0.01 * FULL_SCALE)
                self.assertLess(peak(samples[-last_moment:]), 0.01 * FULL_SCALE)

    def test_loops_have_no_gap_and_no_click(self):
        moment = frames(0.02)
        for loop in self.loops:
            with self.subTest(loop.name):
                samples = self.decoded[loop.name]
                self.assertEqual(len(samples), frames(loop.seconds))
                around = max(sharpest_bend(samples[-400:-40]), sharpest_bend(samples[40:400]))
                self.assertLessEqual(sharpest_bend(samples[-40:] + samples[:40]), 1.5 * around + 8)
                # Noise that stops or sets in all at once is heard at the seam, however smooth the wave.
                before, after = loudness(samples[-moment:]), loudness(samples[:moment])
                if max(before, after) > 0.005:
                    self.assertLess(max(before, after) / max(min(before, after), 1e-6), 4)


if __name__ == "__main__":
    unittest.main()
