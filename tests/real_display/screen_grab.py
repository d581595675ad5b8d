"""Reads the whole screen of an X server as RGB bytes, in this process through Xlib.

A test polls the screen many times a second while it waits for the program: a helper program per
picture (ImageMagick's import) cost about 100 ms of processor time each, reading it here a few.
"""

import ctypes

_ALL_PLANES = ctypes.c_ulong(~0 & 0xFFFFFFFFFFFFFFFF)
_Z_PIXMAP = 2
_LSB_FIRST = 0


class _XImage(ctypes.Structure):
    # The leading fields of Xlib's XImage, as far as a 24-bit screen's picture needs them.
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong),
                ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


_xlib = None


def _library():
    global _xlib
    if _xlib is None:
        xlib = ctypes.CDLL("libX11.so.6")
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        xlib.XDefaultRootWindow.restype = ctypes.c_ulong
        xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        xlib.XGetImage.restype = ctypes.POINTER(_XImage)
        xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                   ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        xlib.XFree.argtypes = [ctypes.c_void_p]
        xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        _xlib = xlib
    return _xlib


def grab_screen(display, width, height):
    """The screen's pixels, row by row, three bytes (red, green, blue) each; raises RuntimeError
    when the server cannot be reached or its picture is not 32-bit BGRX."""
    xlib = _library()
    # A connection of its own per picture: between pictures the server may end with its test, and
    # Xlib ends the whole process when a connection it holds breaks.
    connection = xlib.XOpenDisplay(display.encode())
    if not connection:
        raise RuntimeError(f"cannot open the display {display}")
    try:
        root = xlib.XDefaultRootWindow(connection)
        image_pointer = xlib.XGetImage(connection, root, 0, 0, width, height, _ALL_PLANES,
                                       _Z_PIXMAP)
        if not image_pointer:
            raise RuntimeError(f"the display {display} gave no picture")
        image = image_pointer.contents
        try:
            if (image.bits_per_pixel != 32 or image.byte_order != _LSB_FIRST
                    or image.red_mask != 0xFF0000 or image.blue_mask != 0xFF):
                raise RuntimeError(f"a picture of {image.bits_per_pixel} bits per pixel, "
                                   f"byte order {image.byte_order}, red mask "
                                   f"{image.red_mask:#x}: not the BGRX expected")
            stride = image.bytes_per_line
            raw = ctypes.string_at(image.data, stride * height)
        finally:
            xlib.XFree(image.data)
            xlib.XFree(image_pointer)
    finally:
        xlib.XCloseDisplay(connection)
    if stride != width * 4:
        raw = b"".join(raw[row * stride:row * stride + width * 4] for row in range(height))
    rgb = bytearray(width * height * 3)
    rgb[0::3] = raw[2::4]
    rgb[1::3] = raw[1::4]
    rgb[2::3] = raw[0::4]
    return bytes(rgb)
