#include "review/framecapture.h"

#include "review/wholefile.h"

#include <QCryptographicHash>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRegion>
#include <QWidget>

namespace {

// PNG is lossless: the quality only picks the zlib level. Level 1 (quality
// 80) encodes a textured 960x640 frame about five times faster than the
// default level 6, for files some 15 % larger, which keeps a capture well
// inside the 120 ms between frames.
constexpr int FramePngQuality = 80;

} // namespace

QImage grabReviewFrame(QWidget *window)
{
    return window->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

QByteArray encodeReviewFrame(const QImage &frame)
{
    return encodePng(frame, FramePngQuality);
}

QByteArray maskedFrameDigest(const QImage &frame, const QRegion &mask)
{
    QImage masked = frame.copy();
    {
        QPainter painter(&masked);
        painter.setClipRegion(mask, Qt::ReplaceClip);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(masked.rect(), Qt::transparent);
    }
    const QByteArray pixels = QByteArray::fromRawData(reinterpret_cast<const char *>(masked.constBits()),
                                                      int(masked.sizeInBytes()));
    return QCryptographicHash::hash(pixels, QCryptographicHash::Sha256);
}
