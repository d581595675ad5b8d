// The About dialog's globe: a 32 x 32 icon in 24-bit colour with a 1-bit transparency mask.
#pragma once

#include <QByteArray>
#include <QImage>

// The first image of an icon file, with its transparency mask applied: Qt's icon reader ignores
// the mask of a 24-bit image and would show the globe's corners black. A null image when the
// data is no icon.
QImage IconImageWithMask(const QByteArray& iconFile);

// The picture from the program's resources.
QImage AboutGlobePicture();
