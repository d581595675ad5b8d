"""The pictures at a scale factor of 1.5 (see sharp_at_scale.py)."""

import sharp_at_scale

if __name__ == "__main__":
    sharp_at_scale.run("sharp_at_1_5", 1.5, (1536, 1152))
