// The main window's pictures, loaded once from the program's resources.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>

struct Pictures {
  QPixmap sky;         // the window background, 480 x 480
  QIcon globe;         // window and program icon, 32 x 32 and 16 x 16
  QPixmap marble;      // the globe at 32 x 32
  QPixmap ring;        // the hole, 32 x 32
  QCursor dragCursor;  // the globe, held by its middle

  static const Pictures& Get();
};
