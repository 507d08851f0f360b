/*
 * Compares two same-size ARGB32 renders in one pass over every pixel. Each differing pixel counts
 * once, and any alpha difference clears alphaPreserved. Any non-transparent pixel on an outer row
 * or column of either image clears borderTransparent. Empty images leave every field at its
 * default.
 */
#include "review/backdropcomparison.h"

#include <QImage>

BackdropComparison compareBackdropRenders(const QImage &a, const QImage &b)
{
    Q_ASSERT(a.size() == b.size());
    Q_ASSERT(a.format() == QImage::Format_ARGB32 && b.format() == QImage::Format_ARGB32);
    BackdropComparison result;
    const int width = a.width();
    const int height = a.height();
    for (int y = 0; y < height; ++y) {
        const auto *rowA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *rowB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        const bool borderRow = y == 0 || y == height - 1;
        for (int x = 0; x < width; ++x) {
            const QRgb pa = rowA[x];
            const QRgb pb = rowB[x];
            if (pa != pb)
                ++result.changedPixels;
            if (qAlpha(pa) != qAlpha(pb))
                result.alphaPreserved = false;
            if ((borderRow || x == 0 || x == width - 1) && (qAlpha(pa) > 0 || qAlpha(pb) > 0))
                result.borderTransparent = false;
        }
    }
    return result;
}
