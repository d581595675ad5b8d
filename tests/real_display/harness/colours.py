"""The colours the tests look for on the screen: the root window's, the pictures' pure blue and
green, and what tells a pixel of the sky, of the count label's text, of the keyboard's ring, of the
hint's mark and of the text in the hint's strip."""


ROOT_COLOUR = (255, 0, 255)
ROOT_COLOUR_NAME = "#ff00ff"
BLUE = (0, 0, 255)
GREEN = (0, 255, 0)


def is_mostly_blue(p):
    """At least half the ring's pure blue over the sky (about (130, 190, 240))."""
    r, g, b = p
    return b >= 230 and r <= 60 and g <= 90


def is_root(p):
    return p == ROOT_COLOUR


def is_ring_red(p):
    """The dark red of the keyboard's ring."""
    r, g, b = p
    return r >= 150 and g <= 70 and b <= 70


def is_sky(p):
    """Light sky or cloud: bright, with blue at least as strong as red (never the root colour)."""
    r, g, b = p
    return b >= 180 and g >= 150 and b >= r and not is_root(p) and p != BLUE


def is_text_core(p):
    """A pixel in the full grey of the label's text, whatever the sky behind it: the shape of
    these pixels spells the digits."""
    r, g, b = p
    return max(r, g, b) - min(r, g, b) <= 8 and 175 <= max(r, g, b) <= 205


def is_text_grey(p):
    """A pixel of the count label's grey (disabled-style) text: clearly darker than the sky and
    nearly colourless; the sky is never this dark and the globe's colours are saturated."""
    r, g, b = p
    return 150 <= max(r, g, b) <= 210 and max(r, g, b) - min(r, g, b) <= 40


def is_hint_amber(p):
    """The amber of the mark on a hint's target hole."""
    r, g, b = p
    return r >= 220 and 130 <= g <= 210 and b <= 70


def is_text_dark(p):
    """A pixel of the dark text in the hint's strip, which shows the sky alone without a text."""
    return max(p) < 110
