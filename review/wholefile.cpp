#include "review/wholefile.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QSaveFile>
#include <QString>
#include <QTemporaryFile>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

#ifdef Q_OS_UNIX
// The process's file-creation mask. Linux shows it without changing it;
// elsewhere it can only be read by setting it, for an instant.
mode_t creationMask()
{
#ifdef Q_OS_LINUX
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!status.atEnd()) {
            const QByteArray line = status.readLine();
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return mode_t(mask);
            }
        }
    }
#endif
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}
#endif

// What a file created with QFile gets: read and write for all, less the
// creation mask. A temporary file starts private to its owner, and a new
// file should not stay that way once it takes its name.
QFileDevice::Permissions newFilePermissions()
{
#ifdef Q_OS_UNIX
    // Qt keeps the owner's (and current user's), group's and others' bits
    // in one hex digit each, in the order of the octal mode's digits.
    const uint mode = 0666 & ~uint(creationMask());
    const uint owner = (mode >> 6) & 7, group = (mode >> 3) & 7, other = mode & 7;
    return QFileDevice::Permissions(int(owner << 12 | owner << 8 | group << 4 | other));
#else
    return QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser;
#endif
}

} // namespace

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

bool writeNewFileWhole(const QString &path, const QByteArray &bytes)
{
    QTemporaryFile file(path + QStringLiteral(".XXXXXX.part"));
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush())
        return false;
    file.setPermissions(newFilePermissions());
    // Unlike QFile::rename, which copies over a file that appears after its
    // own existence check, an open temporary file is renamed by the system
    // alone, which refuses an existing name wherever the filesystem can say
    // so (Linux: a link or a no-replace rename).
    if (!file.rename(path))
        return false;
    file.setAutoRemove(false);
    return true;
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
