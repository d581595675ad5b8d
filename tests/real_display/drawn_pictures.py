"""The pictures that assets/make_assets.py drew, read back from their files as rows of pixels:
GIF (the sky) and PNG (the denser pictures) decoded with the standard library and the generator's
own LZW decoder, and the 100 % icons' pictures drawn again by the generator itself."""

import os
import struct
import sys
import zlib

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
sys.path.insert(0, ASSETS)
import make_assets  # noqa: E402  (the generator, for its LZW decoder and its globe drawing)

DENSITIES = make_assets.DENSITIES


class Picture:
    """width x height pixels, each (r, g, b, a)."""

    def __init__(self, width, height, rows):
        self.width = width
        self.height = height
        self.rows = rows

    def at(self, x, y):
        return self.rows[y][x]

    def opaque(self, x, y):
        return self.rows[y][x][3] == 255


def read_gif(path):
    data = open(path, "rb").read()
    width, height, flags = struct.unpack("<HHB", data[6:11])
    table = 3 * (2 << (flags & 7))
    palette = [tuple(data[13 + 3 * i:16 + 3 * i]) for i in range(table // 3)]
    pos = 13 + table
    if data[pos] != 0x2C:
        raise ValueError(f"{path}: expected one image right after the colour table")
    pos += 10
    min_code_size = data[pos]
    pos += 1
    stream = bytearray()
    while data[pos]:
        stream += data[pos + 1:pos + 1 + data[pos]]
        pos += 1 + data[pos]
    indices = make_assets.lzw_decode(bytes(stream), min_code_size, width * height)
    rows = [[palette[i] + (255,) for i in indices[y * width:(y + 1) * width]]
            for y in range(height)]
    return Picture(width, height, rows)


def read_png(path):
    """An 8-bit RGBA PNG whose rows all use filter 0, as the generator writes them."""
    data = open(path, "rb").read()
    pos = 8
    idat = bytearray()
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height = struct.unpack(">II", body[:8])
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(bytes(idat))
    stride = 1 + 4 * width
    rows = []
    for y in range(height):
        line = raw[y * stride:(y + 1) * stride]
        if line[0] != 0:
            raise ValueError(f"{path}: row {y} uses filter {line[0]}")
        rows.append([tuple(line[1 + 4 * x:5 + 4 * x]) for x in range(width)])
    return Picture(width, height, rows)


def dense_path(base, density, ext):
    return os.path.join(ASSETS, make_assets.dense_name(base, density, ext))


def sky(density):
    if density == 1:
        return read_gif(os.path.join(ASSETS, "sky.gif"))
    return read_gif(dense_path("sky", density, "gif"))


def marble(density):
    if density == 1:
        rows = make_assets.pixel_art_globe(32)
        return Picture(32, 32, rows)
    return read_png(dense_path("marble", density, "png"))


def ring(density):
    if density == 1:
        size, pts = make_assets.dense_ring(1)
        rows = [[(0, 0, 255, 255) if (x, y) in pts else (0, 0, 0, 0) for x in range(size)]
                for y in range(size)]
        return Picture(size, size, rows)
    return read_png(dense_path("ring", density, "png"))


def blown_up(picture, factor):
    """The picture enlarged by repeating pixels, as a blocky upscaling shows it."""
    width = round(picture.width * factor)
    height = round(picture.height * factor)
    rows = [[picture.at(min(int(x / factor), picture.width - 1),
                        min(int(y / factor), picture.height - 1)) for x in range(width)]
            for y in range(height)]
    return Picture(width, height, rows)
