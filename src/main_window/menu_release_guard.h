// A popup menu that opens while a mouse button is held (a key opened it during a marble's drag)
// would take that button's release as the choice of the entry under the pointer, and end the
// game with it. The guard drops the release of each button that was held when the menu opened,
// until that button is pressed anew inside the menu: only a press and release there, or a key,
// chooses.
#pragma once

#include <QObject>

class MenuReleaseGuard : public QObject {
 public:
  using QObject::QObject;

  // The menu is opening with these buttons held since before it.
  void Opening(Qt::MouseButtons held) { stale_ = held; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Qt::MouseButtons stale_;
};
