"""The pictures at a scale factor of 2 (see sharp_at_scale.py)."""

import sharp_at_scale

if __name__ == "__main__":
    sharp_at_scale.run("sharp_at_2", 2, (2048, 1536))
