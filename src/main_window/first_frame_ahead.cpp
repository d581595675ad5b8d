#include "main_window/first_frame_ahead.h"

#include <cmath>

#include <QApplication>
#include <QScreen>

#include "main_window/board_geometry.h"
#include "main_window/count_label.h"
#include "main_window/pictures.h"
#include "platform/picture_density.h"
#include "rules/cell.h"

namespace {

// The window opens on the primary screen; should its ratio take another density, the window
// decodes its own pictures.
double StartingRatio() {
  const QScreen* screen = QApplication::primaryScreen();
  return screen != nullptr ? screen->devicePixelRatio() : 1;
}

// The count label as the window makes it: a disabled label in the application's font and palette
// for labels, its text centred, on the primary screen. Should anything of it differ, the label
// draws its own text.
CountLook StartingCountLook() {
  const QScreen* screen = QApplication::primaryScreen();
  return {QApplication::font("QLabel"),
          QApplication::palette("QLabel"),
          Qt::AlignCenter,
          screen != nullptr ? static_cast<int>(std::lround(screen->logicalDotsPerInchY())) : 96,
          StartingRatio(),
          QSize(kCountLabelSize, kCountLabelSize)};
}

}  // namespace

// Each on a thread of its own: the paint needs the pictures first and the counts right after
// them, and either alone takes about as long as the window takes to be built and shown.
FirstFrameAhead::FirstFrameAhead() {
  const double density = PictureDensityFor(StartingRatio());
  std::packaged_task<PictureFiles()> pictures([density] { return DecodePictureFiles(density); });
  Pictures::ExpectFiles(density, pictures.get_future().share());
  pictures_ = std::async(std::launch::async, std::move(pictures));
  // Drawing the counts lists the fonts, which Qt keeps for every thread; the style is made here,
  // on the window's thread, before the drawing reads it.
  std::packaged_task<CountPictures()> counts(
      [look = StartingCountLook(), style = QApplication::style()] {
        return DrawCountPictures(look, *style, kPlayableCount);
      });
  CountLabel::ExpectPictures(counts.get_future().share());
  fonts_ = std::async(std::launch::async, std::move(counts));
}

FirstFrameAhead::~FirstFrameAhead() {
  pictures_.wait();
  fonts_.wait();
}
