// The window's shape cut at the screen's own pixels. Qt takes a shape in window pixels and cuts
// the native window with each of them blown up to a block of device pixels, so that a circle's
// edge steps in blocks on a scaled screen; this sets the native shape itself, in device pixels.
#pragma once

#include "platform/window_region.h"

class QWidget;

// Cuts the top-level window's native shape to a region in device pixels from its outer top-left
// corner. False when that is not possible: the native window does not exist yet, or the program
// runs on a platform (offscreen) whose windows have no native shape.
bool SetNativeShape(QWidget* window, const WindowRegion& devicePixels);
