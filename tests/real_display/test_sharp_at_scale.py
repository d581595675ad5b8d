"""The pictures at the scale factor given as the test's --scale (see sharp_at_scale.py), on a
screen of 1024 x 768 window pixels."""

import argparse
import sys

import sharp_at_scale
import xharness as H

if __name__ == "__main__":
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("--scale", required=True)
    known, rest = parser.parse_known_args()
    sys.argv = [sys.argv[0], *rest]
    scale = float(known.scale)
    sharp_at_scale.run(f"sharp_at_{known.scale}", scale,
                       (round(H.SCREEN_W * scale), round(H.SCREEN_H * scale)))
