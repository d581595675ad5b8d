// Pictures drawn for the screen's pixels. Every picture of the program exists at a few densities
// (device pixels per window pixel); a screen takes the one at or above its own ratio, scaled down
// smoothly when the ratio lies between two of them.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

// The density whose picture serves a device pixel ratio: the smallest at or above the ratio, the
// largest above them all.
double PictureDensityFor(double ratio);

// The densities above 1 up to and including density, in increasing order.
QList<double> DenseDensitiesUpTo(double density);

// The resource holding a picture drawn at a density above 1: ":/assets/dense/<base>-<d>x.<ext>".
QString DensePicturePath(const QString& base, double density, const QString& extension);

// The picture for a window of that ratio: size × ratio device pixels, shown at size window pixels.
// A picture of another size is scaled smoothly.
QPixmap FitToRatio(const QImage& picture, QSize size, double ratio);
