// What a picture file says of itself in its own bytes, which a decoded image no longer tells: a
// GIF's version, palette size, frames and transparency; an icon's images with their bits per
// pixel and whether each carries a transparency mask. Malformed data reads as nothing.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSet>

#include <cstdint>
#include <vector>

namespace picture_files {

inline int Byte(const QByteArray& data, qsizetype at) {
  return at < data.size() ? static_cast<std::uint8_t>(data[at]) : -1;
}

inline int Word(const QByteArray& data, qsizetype at) {
  return Byte(data, at) | Byte(data, at + 1) << 8;
}

inline std::int64_t DoubleWord(const QByteArray& data, qsizetype at) {
  return Word(data, at) | static_cast<std::int64_t>(Word(data, at + 2)) << 16;
}

struct GifFacts {
  QByteArray version;  // "GIF87a" or "GIF89a"
  int width = 0;
  int height = 0;
  int paletteEntries = 0;  // of the global colour table, 0 without one
  int frames = 0;
  bool transparency = false;  // a graphic control extension names a transparent index
  bool complete = false;      // the trailer was reached
};

// Skips the data sub-blocks from `at`; returns the offset after the terminator, or -1.
inline qsizetype SkipSubBlocks(const QByteArray& data, qsizetype at) {
  while (Byte(data, at) > 0) {
    at += 1 + Byte(data, at);
  }
  return Byte(data, at) == 0 ? at + 1 : -1;
}

inline GifFacts ReadGif(const QByteArray& data) {
  GifFacts facts;
  if (data.size() < 13) {
    return facts;
  }
  facts.version = data.left(6);
  facts.width = Word(data, 6);
  facts.height = Word(data, 8);
  const int packed = Byte(data, 10);
  qsizetype at = 13;
  if ((packed & 0x80) != 0) {
    facts.paletteEntries = 2 << (packed & 0x07);
    at += 3 * facts.paletteEntries;
  }
  while (at >= 0 && at < data.size()) {
    const int introducer = Byte(data, at);
    if (introducer == 0x3B) {
      facts.complete = true;
      break;
    }
    if (introducer == 0x21) {
      const bool control = Byte(data, at + 1) == 0xF9;
      if (control && (Byte(data, at + 3) & 0x01) != 0) {
        facts.transparency = true;
      }
      at = SkipSubBlocks(data, at + 2);
    } else if (introducer == 0x2C) {
      ++facts.frames;
      const int local = Byte(data, at + 9);
      at += 10;
      if ((local & 0x80) != 0) {
        at += 3 * (2 << (local & 0x07));
      }
      at = SkipSubBlocks(data, at + 1);  // after the LZW code size
    } else {
      break;
    }
  }
  return facts;
}

struct IconImage {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;
  bool mask = false;  // the image's data holds a 1-bit AND mask after its colours
};

// The images of an icon file in the order of its directory, read from their bitmap headers.
inline std::vector<IconImage> ReadIcon(const QByteArray& data) {
  std::vector<IconImage> images;
  if (Word(data, 0) != 0 || Word(data, 2) != 1) {
    return images;
  }
  const int count = Word(data, 4);
  for (int index = 0; index < count; ++index) {
    const qsizetype entry = 6 + 16 * index;
    const std::int64_t size = DoubleWord(data, entry + 8);
    const std::int64_t offset = DoubleWord(data, entry + 12);
    IconImage image;
    image.width = static_cast<int>(DoubleWord(data, offset + 4));
    image.height = static_cast<int>(DoubleWord(data, offset + 8)) / 2;  // colours and mask
    image.bitsPerPixel = Word(data, offset + 14);
    const auto rowBytes = [](int width, int bits) { return (width * bits + 31) / 32 * 4; };
    const int paletteBytes = image.bitsPerPixel <= 8 ? 4 << image.bitsPerPixel : 0;
    const std::int64_t colours =
        DoubleWord(data, offset) + paletteBytes +
        std::int64_t{rowBytes(image.width, image.bitsPerPixel)} * image.height;
    image.mask = size == colours + std::int64_t{rowBytes(image.width, 1)} * image.height;
    images.push_back(image);
  }
  return images;
}

// The distinct colours of an image's pixels.
inline int ColoursUsed(const QImage& image) {
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      colours.insert(image.pixel(x, y));
    }
  }
  return static_cast<int>(colours.size());
}

}  // namespace picture_files
