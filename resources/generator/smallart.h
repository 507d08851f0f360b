#ifndef SARNOVA_GENERATOR_SMALLART_H
#define SARNOVA_GENERATOR_SMALLART_H

#include <QImage>

// 48 x 48, fully opaque: the form's first window icon.
QImage paintFormIcon();
// 256 x 256: the window icon; the picture stays inside the central 232 x 232.
QImage paintThemeIcon();
// 244 x 100, fully opaque: news thumbnail `index` (1, 2 or 3).
QImage paintNewsImage(int index);

#endif
