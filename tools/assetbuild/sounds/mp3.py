"""Writes MP3 files that decode to exactly the samples' length."""

from ..jobs import AssetError, command
from .samples import RATE, raw_format, silence

# How much the encoder is given before and after a sound: one MP3 frame.
RUN_UP = 1152

# Offsets in the LAME tag, which fills the file's first frame.
GAPS = 21  # two 12-bit counts: the samples that a decoder drops at the start and at the end
CHECKSUM = 34


def write(path, samples, channels=1, loop=False):
    """An encoder blurs the edges of what it is given, and a loop would tick there. So it is given what is heard
    before and after the sound as well, and the tag tells the decoder to drop that again."""
    margin = RUN_UP * channels
    before, after = (samples[-margin:], samples[:margin]) if loop else (silence(margin), silence(margin))
    wave = path.with_suffix(".wav")
    command("sox", "-D", *raw_format(channels), "-", "-b", 16, wave, stdin=(before + samples + after).tobytes())
    command("lame", "--quiet", "--noreplaygain", "-b", 64 + 32 * channels, "--resample", RATE / 1000, wave, path)
    path.write_bytes(_with_wider_gaps(path.read_bytes()))


def _with_wider_gaps(encoded):
    data = bytearray(encoded)
    tag = data.find(b"LAME", 0, 200)
    if tag < 0:
        raise AssetError("lame wrote no tag")
    gaps = slice(tag + GAPS, tag + GAPS + 3)
    data[gaps] = (int.from_bytes(data[gaps], "big") + (RUN_UP << 12) + RUN_UP).to_bytes(3, "big")
    end = tag + CHECKSUM
    data[end : end + 2] = _crc16(data[:end]).to_bytes(2, "big")
    return data


def _crc16(data):
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ (0xA001 if crc & 1 else 0)
    return crc
