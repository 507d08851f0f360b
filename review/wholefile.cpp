#include "review/wholefile.h"

#include <QBuffer>
#include <QImage>
#include <QSaveFile>
#include <QString>

bool writeFileWhole(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // commit() does not see a buffered write that fails or comes up short
    // when the buffer is flushed at close (a full disk, a file-size limit),
    // and would install the truncated file; so the write and the flush are
    // checked here. Without a commit the temporary file is discarded.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QByteArray encodePng(const QImage &image, int quality)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG", quality))
        return QByteArray();
    return png;
}

bool writePngWhole(const QString &path, const QImage &image, int quality)
{
    const QByteArray png = encodePng(image, quality);
    return !png.isEmpty() && writeFileWhole(path, png);
}
