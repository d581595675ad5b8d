// The About dialog's globe: a 32 x 32 icon in 24-bit colour with a 1-bit transparency mask.
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QPixmap>

// The first image of an icon file, with its transparency mask applied: Qt's icon reader ignores
// the mask of a 24-bit image and would show the globe's corners black. A null image when the
// data is no icon.
QImage IconImageWithMask(const QByteArray& iconFile);

// The picture from the program's resources.
QImage AboutGlobePicture();

// The picture for a window of that device pixel ratio, 32 x 32 window pixels: the 100 % picture at
// ratio 1, else the one drawn for the density that serves the ratio.
QPixmap AboutGlobeFor(double devicePixelRatio);

// The dialog's window icon: the same globe, at 32 x 32 and the larger sizes drawn for densities up
// to the one that serves the ratio.
QIcon AboutGlobeIcon(double devicePixelRatio);
