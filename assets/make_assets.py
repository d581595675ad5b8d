#!/usr/bin/env python3
"""Generate Tolvaro's bitmap and sound assets.

Everything here is drawn procedurally with the Python standard library, and
the output is deterministic (fixed random seeds), so re-running the script
reproduces byte-identical files.  Run it from anywhere:

    python3 assets/make_assets.py

Files are written next to this script:

    sky.gif          480x480 window background (light-blue sky with clouds)
    globe.ico        marble picture / program icon (32x32 + 16x16, 16 colours)
    ring.ico         empty-hole picture (32x32, 16 colours)
    about_globe.ico  About-dialog picture (32x32, 24-bit colour)
    Drop.wav         short "tock" played when a marble lands
    icons/globe-N.png  the globe as the desktop application icon, N x N pixels
                       for N in 16, 22, 24, 32, 48, 64, 128, 256 (RGBA PNG)
    dense/NAME-Dx.EXT  sky, marble, about_globe and ring drawn again for D device
                       pixels per window pixel, D in 1.5, 2, 3
"""

import math
import os
import random
import struct
import wave
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# Pixel densities (device pixels per window pixel) beyond 1 for which every window picture is
# drawn again, for more pixels: the files above stay the pictures at density 1.
DENSITIES = (1.5, 2, 3)


def out_path(name):
    return os.path.join(HERE, name)


def dense_name(base, density, ext):
    """The file of a picture drawn at a density: dense/sky-1.5x.gif, dense/marble-2x.png."""
    return os.path.join("dense", "%s-%gx.%s" % (base, density, ext))


# ---------------------------------------------------------------------------
# Small numeric helpers
# ---------------------------------------------------------------------------

def clamp(v, lo, hi):
    return lo if v < lo else hi if v > hi else v


def smoothstep(e0, e1, x):
    t = clamp((x - e0) / (e1 - e0), 0.0, 1.0)
    return t * t * (3.0 - 2.0 * t)


class ValueNoise:
    """Smoothly interpolated lattice noise with values in [0, 1]."""

    def __init__(self, rng, cells_x, cells_y):
        self.cx = cells_x
        self.cy = cells_y
        self.grid = [[rng.random() for _ in range(cells_x + 2)]
                     for _ in range(cells_y + 2)]

    def at(self, u, v):
        """Sample at u, v in [0, 1] across the whole lattice."""
        x = u * self.cx
        y = v * self.cy
        ix = int(x)
        iy = int(y)
        fx = x - ix
        fy = y - iy
        sx = fx * fx * (3.0 - 2.0 * fx)
        sy = fy * fy * (3.0 - 2.0 * fy)
        row0 = self.grid[iy]
        row1 = self.grid[iy + 1]
        a = row0[ix] + (row0[ix + 1] - row0[ix]) * sx
        b = row1[ix] + (row1[ix + 1] - row1[ix]) * sx
        return a + (b - a) * sy


# ---------------------------------------------------------------------------
# GIF writer (GIF89a, one frame, 256-entry global colour table, own LZW)
# ---------------------------------------------------------------------------

def lzw_encode(indices, min_code_size=8):
    """Compress a sequence of palette indices with GIF-flavoured LZW.

    Codes start at min_code_size + 1 bits and grow up to 12 bits.  When the
    dictionary is full (4096 entries) a clear code is emitted and the
    dictionary starts over.  Returns the packed byte string (LSB-first).
    """
    clear = 1 << min_code_size
    eoi = clear + 1

    out = bytearray()
    bit_buf = 0
    bit_len = 0

    def emit(code, width):
        nonlocal bit_buf, bit_len
        bit_buf |= code << bit_len
        bit_len += width
        while bit_len >= 8:
            out.append(bit_buf & 0xFF)
            bit_buf >>= 8
            bit_len -= 8

    def fresh_table():
        return {}, eoi + 1, min_code_size + 1

    table, next_code, width = fresh_table()
    emit(clear, width)

    it = iter(indices)
    try:
        prefix = next(it)
    except StopIteration:
        emit(eoi, width)
        if bit_len:
            out.append(bit_buf & 0xFF)
        return bytes(out)

    for pixel in it:
        key = (prefix, pixel)
        code = table.get(key)
        if code is not None:
            prefix = code
            continue
        emit(prefix, width)
        if next_code < 4096:
            table[key] = next_code
            next_code += 1
            # The decoder learns each new entry one code later than we do,
            # so widen only once the code just added no longer fits.
            if next_code > (1 << width) and width < 12:
                width += 1
        else:
            emit(clear, width)
            table, next_code, width = fresh_table()
        prefix = pixel

    emit(prefix, width)
    # Account for the entry the decoder will add after reading the last code
    # before it sees end-of-information.
    if next_code < 4096:
        next_code += 1
        if next_code > (1 << width) and width < 12:
            width += 1
    emit(eoi, width)
    if bit_len:
        out.append(bit_buf & 0xFF)
    return bytes(out)


def lzw_decode(data, min_code_size, count):
    """Reference decoder, used to check the encoder round-trips."""
    clear = 1 << min_code_size
    eoi = clear + 1
    pos = 0
    bit_buf = 0
    bit_len = 0
    width = min_code_size + 1
    table = None
    prev = None
    result = []

    def reset():
        return [bytes([i]) for i in range(clear)] + [b"", b""]

    while True:
        while bit_len < width:
            if pos >= len(data):
                raise ValueError("LZW stream ended without end-of-information")
            bit_buf |= data[pos] << bit_len
            pos += 1
            bit_len += 8
        code = bit_buf & ((1 << width) - 1)
        bit_buf >>= width
        bit_len -= width
        if code == clear:
            table = reset()
            width = min_code_size + 1
            prev = None
            continue
        if code == eoi:
            break
        if prev is None:
            entry = table[code]
        else:
            if code < len(table):
                entry = table[code]
                added = prev + entry[:1]
            elif code == len(table):
                entry = prev + prev[:1]
                added = entry
            else:
                raise ValueError("bad LZW code %d" % code)
            if len(table) < 4096:
                table.append(added)
                if len(table) >= (1 << width) and width < 12:
                    width += 1
        result.extend(entry)
        prev = entry
    if len(result) != count:
        raise ValueError("decoded %d pixels, expected %d" % (len(result), count))
    return result


def write_gif(path, width, height, palette, indices):
    """Write a single-frame GIF89a with a full 256-entry global colour table."""
    assert len(palette) <= 256
    pal = list(palette) + [(0, 0, 0)] * (256 - len(palette))
    min_code_size = 8
    data = lzw_encode(indices, min_code_size)
    if lzw_decode(data, min_code_size, width * height) != list(indices):
        raise RuntimeError("LZW round trip failed")

    buf = bytearray()
    buf += b"GIF89a"
    # Logical screen: global table present, 8-bit colour resolution,
    # table size 2^(7+1) = 256 entries.
    buf += struct.pack("<HHBBB", width, height, 0xF7, 0, 0)
    for r, g, b in pal:
        buf += bytes((r, g, b))
    # Image descriptor covering the whole screen, no local table, not
    # interlaced.
    buf += b"\x2C" + struct.pack("<HHHHB", 0, 0, width, height, 0)
    buf.append(min_code_size)
    for i in range(0, len(data), 255):
        chunk = data[i:i + 255]
        buf.append(len(chunk))
        buf += chunk
    buf.append(0)      # end of image data
    buf.append(0x3B)   # trailer
    with open(path, "wb") as f:
        f.write(buf)


# ---------------------------------------------------------------------------
# sky.gif
# ---------------------------------------------------------------------------

SKY_SIZE = 480
SKY_LEVELS = 65                 # palette entries actually used
SKY_BLUE = (120, 184, 240)      # clear-sky colour (index 0)
CLOUD_WHITE = (255, 255, 255)   # brightest cloud (last index)


def sky_palette():
    pal = []
    for i in range(SKY_LEVELS):
        t = i / (SKY_LEVELS - 1)
        pal.append(tuple(int(round(a + (b - a) * t))
                         for a, b in zip(SKY_BLUE, CLOUD_WHITE)))
    return pal


def sky_levels(density=1):
    """Return the picture as palette indices 0..64, row-major: 480x480 at density 1, and the same
    sky drawn for more pixels at a higher density (each pixel sampled at its centre's place in
    the 480x480 picture's coordinates)."""
    rng = random.Random(0x70A1)
    n = SKY_SIZE
    side = round(SKY_SIZE * density)

    # Cumulus clouds: each is a cluster of round puffs heaped up above a
    # soft, flattish base line.  They sit around the edges of the picture
    # so the middle, where the board is drawn, stays mostly clear sky.
    clouds = [
        # centre x, base y, half width, strength
        (75, 95, 80, 1.00), (320, 70, 95, 0.95), (455, 200, 60, 0.85),
        (30, 300, 55, 0.80), (400, 445, 90, 1.00), (130, 470, 75, 0.90),
        (235, 250, 60, 0.30),
    ]
    puffs = []
    for mid_x, base, half, strength in clouds:
        count = int(half / 7)
        for _ in range(count):
            ox = rng.uniform(-1.0, 1.0) * half * 0.85
            # Puffs pile up higher in the middle of the cloud.
            height = 1.0 - (ox / half) ** 2
            oy = -abs(rng.gauss(0.0, 10.0 + 22.0 * height))
            radius = rng.uniform(12.0, 22.0) + 14.0 * height
            puffs.append((mid_x + ox, base + oy, radius, base,
                          strength * rng.uniform(0.30, 0.45)))

    coarse = ValueNoise(rng, 5, 5)
    medium = ValueNoise(rng, 12, 12)
    fine = ValueNoise(rng, 30, 30)
    finer = ValueNoise(rng, 64, 64)
    streak = ValueNoise(rng, 3, 22)     # stretched sideways: high wisps

    cx = cy = (n - 1) / 2.0
    levels = []
    top = SKY_LEVELS - 1
    for row in range(side):
        y = (row + 0.5) / density - 0.5
        v = (y + 0.5) / n
        # The sky lightens slightly towards the bottom (the horizon).
        base_level = 3.0 * v * v
        for column in range(side):
            x = (column + 0.5) / density - 0.5
            u = (x + 0.5) / n
            field = 0.0
            for px, py, r, floor_y, s in puffs:
                dx = x - px
                dy = y - py
                d2 = dx * dx + dy * dy
                if d2 < 9.0 * r * r:
                    g = s * math.exp(-d2 / (2.0 * r * r))
                    # Soft flat underside below the cloud's base line.
                    if y > floor_y:
                        g *= math.exp(-((y - floor_y) / 9.0) ** 2)
                    field += g
            turb = (0.40 * coarse.at(u, v) + 0.30 * medium.at(u, v)
                    + 0.20 * fine.at(u, v) + 0.10 * finer.at(u, v))
            # Noise roughens the puff edges.
            field *= 0.45 + 1.1 * turb
            cloud = smoothstep(0.18, 1.25, field)
            # Faint high wisps across the whole sky.
            wisp = smoothstep(0.55, 0.95, streak.at(u, v)) * (0.4 + turb)
            cloud = max(cloud, 0.16 * wisp)
            # Thin everything near the centre of the picture.
            r = math.hypot(x - cx, y - cy)
            cloud *= 0.35 + 0.65 * smoothstep(100.0, 220.0, r)
            level = base_level + cloud * (top - base_level)
            levels.append(int(clamp(round(level), 0, top)))
    return levels


def make_sky():
    levels = sky_levels()
    write_gif(out_path("sky.gif"), SKY_SIZE, SKY_SIZE, sky_palette(), levels)
    return len(set(levels))


def make_dense_skies():
    for density in DENSITIES:
        side = round(SKY_SIZE * density)
        write_gif(out_path(dense_name("sky", density, "gif")), side, side, sky_palette(),
                  sky_levels(density))


# ---------------------------------------------------------------------------
# ICO writer
# ---------------------------------------------------------------------------

# The standard 16-colour VGA palette in Windows order.
VGA = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK = 0
LIME = 10
BLUE = 12


def _and_mask_rows(size, opaque):
    stride = ((size + 31) // 32) * 4
    rows = bytearray()
    for y in range(size - 1, -1, -1):
        row = bytearray(stride)
        for x in range(size):
            if not opaque[y][x]:
                row[x >> 3] |= 0x80 >> (x & 7)
        rows += row
    return bytes(rows)


def dib_4bpp(size, pixels, opaque):
    """BMP DIB for an icon image: 16-colour XOR bitmap plus AND mask.

    pixels[y][x] are VGA palette indices; transparent pixels must be 0.
    """
    stride = ((size * 4 + 31) // 32) * 4
    xor = bytearray()
    for y in range(size - 1, -1, -1):
        row = bytearray(stride)
        for x in range(size):
            idx = pixels[y][x] if opaque[y][x] else 0
            if x & 1:
                row[x >> 1] |= idx
            else:
                row[x >> 1] |= idx << 4
        xor += row
    mask = _and_mask_rows(size, opaque)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0,
                         len(xor) + len(mask), 0, 0, 16, 0)
    pal = b"".join(bytes((b, g, r, 0)) for r, g, b in VGA)
    return header + pal + bytes(xor) + mask, 16, 4


def dib_24bpp(size, pixels, opaque):
    """BMP DIB for an icon image: 24-bit XOR bitmap plus AND mask.

    pixels[y][x] are (r, g, b); transparent pixels are written as black.
    """
    stride = ((size * 24 + 31) // 32) * 4
    xor = bytearray()
    for y in range(size - 1, -1, -1):
        row = bytearray(stride)
        for x in range(size):
            r, g, b = pixels[y][x] if opaque[y][x] else (0, 0, 0)
            row[3 * x:3 * x + 3] = bytes((b, g, r))
        xor += row
    mask = _and_mask_rows(size, opaque)
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 24, 0,
                         len(xor) + len(mask), 0, 0, 0, 0)
    return header + bytes(xor) + mask, 0, 24


def dib_32bpp(size, rgba):
    """BMP DIB for an icon image: 32-bit colour whose alpha is the transparency, plus the AND
    mask that older readers use. rgba[y][x] are (r, g, b, a)."""
    xor = bytearray()
    for y in range(size - 1, -1, -1):
        for r, g, b, a in rgba[y]:
            xor += bytes((b, g, r, a))
    mask = _and_mask_rows(size, [[px[3] != 0 for px in row] for row in rgba])
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0,
                         len(xor) + len(mask), 0, 0, 0, 0)
    return header + bytes(xor) + mask, 0, 32


def write_ico(path, images):
    """images: list of (size, (dib_bytes, colour_count, bits_per_pixel))."""
    head = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries = bytearray()
    blobs = bytearray()
    for size, (dib, colours, bpp) in images:
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, colours,
                               0, 1, bpp, len(dib), offset)
        blobs += dib
        offset += len(dib)
    with open(path, "wb") as f:
        f.write(head + entries + blobs)


# ---------------------------------------------------------------------------
# Globe drawing
# ---------------------------------------------------------------------------

# Rough outlines of the two Americas as (longitude, latitude) in degrees,
# traced by hand at a scale that reads at icon size.
NORTH_AMERICA = [
    (-166, 66), (-162, 70), (-150, 71), (-140, 70), (-128, 70), (-115, 69),
    (-100, 69), (-92, 70), (-86, 67),
    # Hudson Bay
    (-90, 63), (-94, 59), (-88, 56), (-82, 54), (-79, 57), (-78, 62),
    (-72, 61), (-64, 60), (-60, 55), (-56, 52), (-60, 47), (-66, 45),
    (-70, 42), (-74, 40), (-76, 37), (-76, 35), (-81, 31), (-80, 27),
    # Florida
    (-80, 25), (-82, 26), (-84, 30), (-89, 30), (-94, 29), (-97, 27),
    (-97, 22), (-95, 19), (-91, 19), (-90, 21), (-87, 21), (-88, 17),
    (-91, 15), (-95, 16), (-100, 17), (-105, 20), (-106, 23),
    # Gulf of California and Baja
    (-112, 30), (-113, 31), (-110, 24), (-112, 24), (-117, 32),
    (-121, 35), (-124, 40), (-124, 47), (-127, 51), (-132, 56),
    (-140, 60), (-150, 61), (-155, 59), (-160, 58), (-164, 60),
]

SOUTH_AMERICA = [
    (-77, 8), (-75, 11), (-71, 12), (-64, 11), (-60, 9), (-55, 6),
    (-51, 4), (-50, 0), (-44, -2), (-38, -4), (-35, -6), (-35, -9),
    (-38, -13), (-39, -17), (-41, -22), (-45, -24), (-48, -26),
    (-50, -30), (-53, -34), (-57, -36), (-58, -39), (-62, -40),
    (-65, -42), (-66, -46), (-68, -50), (-69, -53), (-71, -55),
    (-74, -53), (-75, -47), (-74, -40), (-73, -35), (-71, -30),
    (-70, -20), (-72, -17), (-76, -14), (-79, -8), (-81, -5),
    (-80, -2), (-80, 1), (-78, 3), (-77, 7),
]

# The Central American isthmus, drawn as a one-pixel line so the two land
# masses stay joined at every icon size.
ISTHMUS = [(-91, 16), (-88, 14), (-85, 12), (-83, 9.5), (-80, 8.5),
           (-77, 8)]

VIEW_LON = -85.0   # globe centre
VIEW_LAT = 12.0


def _point_in_poly(px, py, poly):
    inside = False
    n = len(poly)
    j = n - 1
    for i in range(n):
        xi, yi = poly[i]
        xj, yj = poly[j]
        if (yi > py) != (yj > py):
            xcross = xi + (py - yi) * (xj - xi) / (yj - yi)
            if px < xcross:
                inside = not inside
        j = i
    return inside


def _unproject(u, v):
    """Orthographic view: disc point (u right, v up, |(u,v)| <= 1) to
    (lon, lat) in degrees."""
    z = math.sqrt(max(0.0, 1.0 - u * u - v * v))
    lat0 = math.radians(VIEW_LAT)
    # Rotate the view vector back into world orientation about the x axis.
    y = v * math.cos(lat0) + z * math.sin(lat0)
    zz = -v * math.sin(lat0) + z * math.cos(lat0)
    lat = math.degrees(math.asin(clamp(y, -1.0, 1.0)))
    lon = VIEW_LON + math.degrees(math.atan2(u, zz))
    return lon, lat


def _project(lon, lat):
    """(lon, lat) to disc point (u, v); the point must face the viewer."""
    lam = math.radians(lon - VIEW_LON)
    phi = math.radians(lat)
    lat0 = math.radians(VIEW_LAT)
    u = math.cos(phi) * math.sin(lam)
    v = (math.cos(lat0) * math.sin(phi)
         - math.sin(lat0) * math.cos(phi) * math.cos(lam))
    return u, v


def _is_land(lon, lat):
    return (_point_in_poly(lon, lat, NORTH_AMERICA)
            or _point_in_poly(lon, lat, SOUTH_AMERICA))


def _line(grid, x0, y0, x1, y1, value, allowed):
    dx = abs(x1 - x0)
    dy = -abs(y1 - y0)
    sx = 1 if x0 < x1 else -1
    sy = 1 if y0 < y1 else -1
    err = dx + dy
    while True:
        if allowed[y0][x0]:
            grid[y0][x0] = value
        if x0 == x1 and y0 == y1:
            break
        e2 = 2 * err
        if e2 >= dy:
            err += dy
            x0 += sx
        if e2 <= dx:
            err += dx
            y0 += sy


def draw_globe(size):
    """Return (kind, opaque) grids: kind is 'edge', 'sea' or 'land'."""
    c = size / 2.0
    radius = size / 2.0
    opaque = [[math.hypot(x + 0.5 - c, y + 0.5 - c) <= radius
               for x in range(size)] for y in range(size)]

    def inside(x, y):
        return 0 <= x < size and 0 <= y < size and opaque[y][x]

    kind = [[None] * size for _ in range(size)]
    interior = [[False] * size for _ in range(size)]
    for y in range(size):
        for x in range(size):
            if not opaque[y][x]:
                continue
            if (inside(x - 1, y) and inside(x + 1, y)
                    and inside(x, y - 1) and inside(x, y + 1)):
                interior[y][x] = True
                kind[y][x] = "sea"
            else:
                kind[y][x] = "edge"

    # Land where most of a 4x4 grid of samples inside the pixel is land.
    # The sphere is mapped onto the disc inside the outline.
    sphere_r = radius - 0.5
    samples = 4
    for y in range(size):
        for x in range(size):
            if not interior[y][x]:
                continue
            hits = 0
            total = 0
            for sy in range(samples):
                for sx in range(samples):
                    px = x + (sx + 0.5) / samples
                    py = y + (sy + 0.5) / samples
                    u = (px - c) / sphere_r
                    v = (c - py) / sphere_r
                    if u * u + v * v > 1.0:
                        continue
                    total += 1
                    lon, lat = _unproject(u, v)
                    if _is_land(lon, lat):
                        hits += 1
            if total and hits * 2 >= total:
                kind[y][x] = "land"

    # The isthmus as a thin line between the two continents.
    pts = []
    for lon, lat in ISTHMUS:
        u, v = _project(lon, lat)
        pts.append((int(math.floor(c + u * sphere_r)),
                    int(math.floor(c - v * sphere_r))))
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        _line(kind, x0, y0, x1, y1, "land", interior)
    return kind, opaque


def globe_pixels(size, edge_colour, palette):
    kind, opaque = draw_globe(size)
    colours = {"edge": edge_colour, "sea": palette["sea"],
               "land": palette["land"]}
    pixels = [[colours[k] if k else palette["clear"] for k in row]
              for row in kind]
    return pixels, opaque


def make_globe_icons():
    vga = {"sea": BLUE, "land": LIME, "clear": BLACK}
    images = []
    for size in (32, 16):
        pixels, opaque = globe_pixels(size, BLACK, vga)
        images.append((size, dib_4bpp(size, pixels, opaque)))
    write_ico(out_path("globe.ico"), images)

    rgb = {"sea": (0, 0, 255), "land": (0, 255, 0), "clear": (0, 0, 0)}
    pixels, opaque = globe_pixels(32, (0, 0, 255), rgb)
    write_ico(out_path("about_globe.ico"), [(32, dib_24bpp(32, pixels, opaque))])


# ---------------------------------------------------------------------------
# PNG writer (8-bit RGBA, no ancillary chunks, so the bytes depend only on
# the pixels)
# ---------------------------------------------------------------------------

def _png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(
        ">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_png(path, width, height, rgba):
    """rgba[y][x] are (r, g, b, a) tuples; every row uses filter type 0."""
    raw = bytearray()
    for row in rgba:
        raw.append(0)
        for px in row:
            raw += bytes(px)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(_png_chunk(b"IHDR", header))
        f.write(_png_chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        f.write(_png_chunk(b"IEND", b""))


# ---------------------------------------------------------------------------
# Application icons: the globe as RGBA PNGs for the desktop's icon theme
# ---------------------------------------------------------------------------

APP_ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
# Up to this size the icon is the pixel-art globe, exactly as the marble is
# drawn; above it the globe is drawn smooth with a soft rim.
PIXEL_ART_MAX = 32
ICON_COLOURS = {"edge": (0, 0, 0), "sea": (0, 0, 255), "land": (0, 255, 0)}


def _segment_distance(px, py, ax, ay, bx, by):
    dx = bx - ax
    dy = by - ay
    t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)
    t = clamp(t, 0.0, 1.0)
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def _bbox(poly):
    lons = [p[0] for p in poly]
    lats = [p[1] for p in poly]
    return min(lons), max(lons), min(lats), max(lats)


def draw_smooth_globe(size):
    """Return rgba rows of a large globe.

    The dark rim is a thin line, size/48 wide but at least 1.5 pixels, so it
    reads as the marble's one-pixel edge without getting heavy on big
    icons.  Only the disc's outer boundary is blended (through alpha), so
    oceans, land and rim stay pure colours.  Each inner pixel is land when
    its centre is, and the isthmus is a line about as wide as the rim.
    """
    c = size / 2.0
    radius = size / 2.0
    rim = max(1.5, size / 48.0)
    sphere_r = radius - rim / 2.0
    polys = [(poly, _bbox(poly)) for poly in (NORTH_AMERICA, SOUTH_AMERICA)]

    def land_at(lon, lat):
        for poly, (lo0, lo1, la0, la1) in polys:
            if lo0 <= lon <= lo1 and la0 <= lat <= la1 and \
                    _point_in_poly(lon, lat, poly):
                return True
        return False

    isthmus = []
    for lon, lat in ISTHMUS:
        u, v = _project(lon, lat)
        isthmus.append((c + u * sphere_r, c - v * sphere_r))
    isthmus_half = max(0.75, rim * 0.6)

    samples = 4
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            px = x + 0.5
            py = y + 0.5
            d = math.hypot(px - c, py - c)
            if d <= radius - 1.0:
                alpha = 255
            elif d >= radius + 1.0:
                row.append((0, 0, 0, 0))
                continue
            else:
                hits = 0
                for sy in range(samples):
                    for sx in range(samples):
                        qx = x + (sx + 0.5) / samples
                        qy = y + (sy + 0.5) / samples
                        if math.hypot(qx - c, qy - c) <= radius:
                            hits += 1
                alpha = int(round(255 * hits / (samples * samples)))
                if alpha == 0:
                    row.append((0, 0, 0, 0))
                    continue
            if d > radius - rim:
                colour = ICON_COLOURS["edge"]
            else:
                u = (px - c) / sphere_r
                v = (c - py) / sphere_r
                lon, lat = _unproject(u, v)
                land = land_at(lon, lat) or any(
                    _segment_distance(px, py, ax, ay, bx, by) <= isthmus_half
                    for (ax, ay), (bx, by) in zip(isthmus, isthmus[1:]))
                colour = ICON_COLOURS["land" if land else "sea"]
            row.append(colour + (alpha,))
        rows.append(row)
    return rows


def pixel_art_globe(size):
    """The marble's own drawing as rgba rows, transparent outside."""
    kind, _ = draw_globe(size)
    return [[ICON_COLOURS[k] + (255,) if k else (0, 0, 0, 0) for k in row]
            for row in kind]


def make_dense_globes():
    """The marble (also the drag cursor and the window icon) and the About dialog's globe for
    each density: the same drawing for more pixels, its outline one device pixel wide."""
    for density in DENSITIES:
        size = round(32 * density)
        kind, _ = draw_globe(size)
        for base, edge in (("marble", (0, 0, 0)), ("about_globe", (0, 0, 255))):
            colours = dict(ICON_COLOURS, edge=edge)
            rows = [[colours[k] + (255,) if k else (0, 0, 0, 0) for k in row] for row in kind]
            write_png(out_path(dense_name(base, density, "png")), size, size, rows)


def make_program_icon(icons):
    """The executable's own icon (Windows shows it in Explorer, the task bar, Alt+Tab and the
    list of programs): globe.ico's 32 and 16 pixel images byte for byte, then the 48 and 256
    pixel desktop icons, 48 as a 32-bit image and 256 as its PNG, as Windows keeps large ones."""
    with open(out_path("globe.ico"), "rb") as f:
        globe = f.read()
    images = []
    for index in range(struct.unpack_from("<H", globe, 4)[0]):
        size, _, colours, _, _, bpp, length, offset = struct.unpack_from(
            "<BBBBHHII", globe, 6 + 16 * index)
        images.append((size, (globe[offset:offset + length], colours, bpp)))
    images.append((48, dib_32bpp(48, icons[48])))
    with open(os.path.join(out_path("icons"), "globe-256.png"), "rb") as f:
        images.append((256, (f.read(), 0, 32)))
    write_ico(out_path("program.ico"), images)
    return [size for size, _ in images]


def make_app_icons():
    """Writes the desktop icons; returns their rgba rows by size."""
    folder = out_path("icons")
    os.makedirs(folder, exist_ok=True)
    icons = {}
    for size in APP_ICON_SIZES:
        if size <= PIXEL_ART_MAX:
            rows = pixel_art_globe(size)
        else:
            rows = draw_smooth_globe(size)
        write_png(os.path.join(folder, "globe-%d.png" % size), size, size,
                  rows)
        icons[size] = rows
    return icons


# ---------------------------------------------------------------------------
# ring.ico
# ---------------------------------------------------------------------------

def circle_points(cx, cy, r):
    """Midpoint circle: a closed, 8-connected one-pixel ring."""
    pts = set()
    x = r
    y = 0
    err = 1 - r
    while x >= y:
        for px, py in ((x, y), (y, x), (-y, x), (-x, y),
                       (-x, -y), (-y, -x), (y, -x), (x, -y)):
            pts.add((cx + px, cy + py))
        y += 1
        if err < 0:
            err += 2 * y + 1
        else:
            x -= 1
            err += 2 * (y - x) + 1
    return pts


def thin_ring(pts):
    """Drop corner pixels that only double up a diagonal step.

    A pixel is redundant when its two ring neighbours touch each other
    diagonally without it; removing it keeps the ring closed.
    """
    pts = set(pts)
    changed = True
    while changed:
        changed = False
        for p in sorted(pts):
            x, y = p
            nbrs = [(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)
                    if (dx or dy) and (x + dx, y + dy) in pts]
            if len(nbrs) == 3:
                # An L-shaped corner: this pixel plus two orthogonal
                # neighbours that are also diagonal to each other.
                orth = [q for q in nbrs if q[0] == x or q[1] == y]
                if len(orth) == 2:
                    (ax, ay), (bx, by) = orth
                    if abs(ax - bx) == 1 and abs(ay - by) == 1:
                        pts.discard(p)
                        changed = True
    return pts


def dense_ring(density):
    """The ring drawn for a density: the circle through the middles of the outermost pixels of
    the 31-pixel ring, at density times the size, one device pixel wide."""
    size = round(32 * density)
    c = 31 * density / 2.0
    r = c - 0.5
    # Where the circle runs flatter than the diagonal, one pixel per column, elsewhere one per
    # row: the pixel that the circle crosses at the column's or row's middle.
    pts = set()
    for i in range(size):
        t = i + 0.5 - c
        if abs(t) <= r / math.sqrt(2.0) + 0.5:
            h = math.sqrt(max(0.0, r * r - t * t))
            for along in (int(math.floor(c - h)), int(math.floor(c + h))):
                pts.add((i, along))
                pts.add((along, i))
    ring = thin_ring(pts)
    for x, y in ring:
        nbrs = sum((x + dx, y + dy) in ring for dx in (-1, 0, 1) for dy in (-1, 0, 1)
                   if dx or dy)
        if nbrs != 2:
            raise RuntimeError("ring at density %g is not a closed line at %s" % (density, (x, y)))
    return size, ring


def make_dense_rings():
    for density in DENSITIES:
        size, ring = dense_ring(density)
        rows = [[(0, 0, 255, 255) if (x, y) in ring else (0, 0, 0, 0) for x in range(size)]
                for y in range(size)]
        write_png(out_path(dense_name("ring", density, "png")), size, size, rows)


def make_ring():
    size = 32
    ring = thin_ring(circle_points(15, 15, 15))
    pixels = [[BLACK] * size for _ in range(size)]
    opaque = [[False] * size for _ in range(size)]
    for x, y in ring:
        pixels[y][x] = BLUE
        opaque[y][x] = True
    write_ico(out_path("ring.ico"), [(size, dib_4bpp(size, pixels, opaque))])
    return ring


# ---------------------------------------------------------------------------
# Drop.wav
# ---------------------------------------------------------------------------

def make_drop():
    rate = 22050
    duration = 0.150
    n = int(round(rate * duration))
    rng = random.Random(0xD0C)

    fade_in = 6
    fade_out = int(0.025 * rate)
    phase1 = 0.0
    phase2 = 0.0
    noise_lp = 0.0
    raw = []
    for i in range(n):
        t = i / rate
        # Body: a sine that drops quickly from ~880 Hz to ~640 Hz.
        f1 = 640.0 + 240.0 * math.exp(-t / 0.010)
        phase1 += 2.0 * math.pi * f1 / rate
        body = math.sin(phase1) * math.exp(-t / 0.032)
        # A brighter, shorter inharmonic partial gives the wooden knock.
        f2 = 2.76 * f1
        phase2 += 2.0 * math.pi * f2 / rate
        knock = 0.35 * math.sin(phase2) * math.exp(-t / 0.008)
        # Contact click: low-passed noise over the first couple of ms.
        noise_lp += 0.45 * (rng.uniform(-1.0, 1.0) - noise_lp)
        click = 0.6 * noise_lp * math.exp(-t / 0.0012)
        s = body + knock + click
        if i < fade_in:
            s *= i / fade_in
        if i >= n - fade_out:
            k = (n - 1 - i) / (fade_out - 1)
            s *= 0.5 - 0.5 * math.cos(math.pi * k)
        raw.append(s)

    peak = max(abs(s) for s in raw)
    target = 32767 * 10 ** (-6.0 / 20.0)
    scale = target / peak
    samples = [int(round(s * scale)) for s in raw]
    samples[0] = 0
    samples[-1] = 0
    with wave.open(out_path("Drop.wav"), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(struct.pack("<%dh" % n, *samples))
    return n, max(abs(s) for s in samples)


def main():
    used = make_sky()
    make_globe_icons()
    ring = make_ring()
    frames, peak = make_drop()
    icons = make_app_icons()
    program_sizes = make_program_icon(icons)
    os.makedirs(out_path("dense"), exist_ok=True)
    make_dense_globes()
    make_dense_rings()
    make_dense_skies()
    print("sky.gif: %d colours used" % used)
    print("ring.ico: %d ring pixels" % len(ring))
    print("Drop.wav: %d samples, peak %d (%.2f dBFS)"
          % (frames, peak, 20 * math.log10(peak / 32768.0)))
    print("icons/globe-N.png: N = %s" % ", ".join(map(str, icons)))
    print("program.ico: %s pixels" % ", ".join(map(str, program_sizes)))
    print("dense/: sky, marble, about_globe and ring at densities %s"
          % ", ".join("%g" % d for d in DENSITIES))


if __name__ == "__main__":
    main()
