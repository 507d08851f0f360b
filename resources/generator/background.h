#ifndef SARNOVA_GENERATOR_BACKGROUND_H
#define SARNOVA_GENERATOR_BACKGROUND_H

#include <QImage>
#include <QPainterPath>

// The window artwork, 1536 x 1024, ARGB32 (not premultiplied). Its alpha
// channel is the window outline: 0 outside, 252/253 inside, a thin
// anti-aliased edge, and a few 254 pixels on the crest jewel.
QImage paintBackground();

// The window outline in artwork pixels.
QPainterPath windowOutline();

#endif
