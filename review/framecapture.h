#ifndef SARNOVA_FRAMECAPTURE_H
#define SARNOVA_FRAMECAPTURE_H

#include <QByteArray>

class QImage;
class QRegion;
class QWidget;

// The per-frame work of the review capture, kept apart so that it can be
// measured on its own.

// The whole window as its widgets render it, as 32-bit ARGB.
QImage grabReviewFrame(QWidget *window);

// The frame encoded as PNG at the fast compression level the capture needs;
// empty when it cannot be encoded.
QByteArray encodeReviewFrame(const QImage &frame);

// SHA-256 of the frame's pixel memory with every pixel inside mask cleared
// to 0, so that only what lies outside the mask tells frames apart.
QByteArray maskedFrameDigest(const QImage &frame, const QRegion &mask);

#endif // SARNOVA_FRAMECAPTURE_H
