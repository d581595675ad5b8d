// The main window's pictures, drawn for the window's pixel density and loaded from the program's
// resources once per density, the first time a window of that density draws.
#pragma once

#include <future>

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>

// The pictures' files for one density, decoded; at 1 the marble is none, for it is the globe
// icon's picture, which only the window's thread can make.
struct PictureFiles {
  QImage sky;
  QImage marble;
  QImage ring;
};

struct Pictures {
  QPixmap sky;         // the window background, 480 x 480 window pixels
  QPixmap marble;      // the globe at 32 x 32
  QPixmap ring;        // the hole, 32 x 32
  QPointF ringMiddle;  // the middle of the ring's pixels in the hole's picture, in device pixels

  // The pictures for a window of that device pixel ratio, exactly the 100 % files at ratio 1.
  static const Pictures& For(double devicePixelRatio);

  // Files being decoded off the window's thread for a density: the first For of that density
  // takes them, waiting for them if need be, instead of decoding its own.
  static void ExpectFiles(double density, std::shared_future<PictureFiles> files);
};

// The drag's pointer for a window of that device pixel ratio: the globe, held by its middle. Made
// at a ratio's first drag, once.
const QCursor& DragCursorFor(double devicePixelRatio);

// The files of the pictures drawn for a density; safe on any thread.
PictureFiles DecodePictureFiles(double density);

// The window and program icon: the globe at 32 x 32 and 16 x 16, and at the larger sizes drawn for
// densities up to the one that serves the ratio.
QIcon GlobeIcon(double devicePixelRatio);
