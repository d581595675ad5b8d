"""The pictures at the scale factor given as the test's --scale (see sharp_at_scale.py), on a
screen of 1024 x 768 window pixels."""

import sharp_at_scale
import xharness as H

if __name__ == "__main__":
    written, scale, screen = H.scale_argument()
    sharp_at_scale.run(f"sharp_at_{written}", scale, screen)
