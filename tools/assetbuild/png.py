"""Reads and writes the PNG pictures that the build makes: 8-bit RGB or RGBA, not interlaced."""

import struct
import zlib
from dataclasses import dataclass

from .jobs import AssetError

SIGNATURE = b"\x89PNG\r\n\x1a\n"
RGB, RGBA = 2, 6
CHANNELS = {RGB: 3, RGBA: 4}


@dataclass
class Picture:
    width: int
    height: int
    pixels: bytearray  # rows of RGBA, top first

    @classmethod
    def blank(cls, width, height):
        return cls(width, height, bytearray(4 * width * height))

    def visible(self):
        """How many pixels are not fully transparent."""
        return len(self.pixels) // 4 - self.pixels[3::4].count(0)

    def place(self, other, x, y):
        """Puts another picture in, its top left at x, y, over what was there."""
        if x < 0 or y < 0 or x + other.width > self.width or y + other.height > self.height:
            raise AssetError(f"a picture of {other.width}x{other.height} does not fit at {x}, {y}")
        row = 4 * other.width
        for top in range(other.height):
            start = 4 * ((y + top) * self.width + x)
            self.pixels[start : start + row] = other.pixels[top * row : (top + 1) * row]

    def encode(self):
        row = 4 * self.width
        raw = b"".join(b"\0" + self.pixels[top * row : (top + 1) * row] for top in range(self.height))
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, RGBA, 0, 0, 0)
        return SIGNATURE + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(raw, 1)) + _chunk(b"IEND", b"")


def decode(data):
    if not data.startswith(SIGNATURE):
        raise AssetError("not a PNG picture")
    position, header, compressed = len(SIGNATURE), None, []
    while position + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[position : position + 8])
        body = data[position + 8 : position + 8 + length]
        position += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed.append(body)
        elif kind == b"IEND":
            break
    if header is None or header[2] != 8 or header[3] not in CHANNELS or header[6] != 0:
        raise AssetError("a PNG picture that is not plain 8-bit RGB or RGBA")
    width, height, _, kind = header[:4]
    try:
        raw = zlib.decompress(b"".join(compressed))
    except zlib.error as error:
        raise AssetError(f"a damaged PNG picture: {error}") from error
    channels = CHANNELS[kind]
    row = channels * width
    if len(raw) != (row + 1) * height:
        raise AssetError("a PNG picture cut short")
    samples = bytearray(row * height)
    previous = bytearray(row)
    for top in range(height):
        start = top * (row + 1)
        current = _unfilter(raw[start], bytearray(raw[start + 1 : start + 1 + row]), previous, channels)
        samples[top * row : (top + 1) * row] = current
        previous = current
    if kind == RGBA:
        return Picture(width, height, samples)
    pixels = bytearray(b"\xff" * (4 * width * height))
    for channel in range(3):
        pixels[channel::4] = samples[channel::3]
    return Picture(width, height, pixels)


def _unfilter(kind, line, previous, step):
    if kind == 0:
        return line
    if kind == 2:
        return bytearray((a + b) & 255 for a, b in zip(line, previous))
    if kind not in (1, 3, 4):
        raise AssetError(f"a PNG picture with the unknown row filter {kind}")
    for i, value in enumerate(line):
        left = line[i - step] if i >= step else 0
        up = previous[i]
        if kind == 1:
            line[i] = (value + left) & 255
        elif kind == 3:
            line[i] = (value + (left + up) // 2) & 255
        else:
            corner = previous[i - step] if i >= step else 0
            guess = left + up - corner
            near = min((abs(guess - left), left), (abs(guess - up), up), (abs(guess - corner), corner),
                       key=lambda pair: pair[0])
            line[i] = (value + near[1]) & 255
    return line


def _chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
