#include "review/frameexport.h"

#include "backdrop/animatedframe.h"
#include "review/previewsession.h"
#include "review/verification.h"
#include "review/wholefile.h"
#include "window/demowindow.h"
#include "window/simulation.h"
#include "window/updaterform.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QTemporaryFile>
#include <QTimer>

#include <limits>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

constexpr int animationFrameCount = 61;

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
// creation mask. A temporary file starts private to its owner, and the
// picture should not stay that way once it is published.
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

void holdBackdropAt(SarnovaAnimatedFrame *backdrop, int ms)
{
    backdrop->fixedTimeMs = ms;
    backdrop->update();
}

} // namespace

AnimationFrameState animationFrameState(int index)
{
    AnimationFrameState state;
    state.progress = index < 3 ? 0 : index < 53 ? 2 * index - 4 : 100;
    state.updating = index < 53;
    state.fixedTimeMs = 120 * index;
    return state;
}

int runAnimationFrames(const PreviewSession &session)
{
    session.demoTimer.stop();
    // A failure here shows as the first frame failing to save.
    QDir().mkpath(QStringLiteral("animation-frames"));

    for (int i = 0; i < animationFrameCount; ++i) {
        const AnimationFrameState frame = animationFrameState(i);
        session.state.progress = frame.progress;
        session.state.updating = frame.updating;
        session.refresh();
        holdBackdropAt(session.animFrame, frame.fixedTimeMs);
        pumpEvents(8);
        const QString fileName =
            QStringLiteral("animation-frames/frame-%1.png").arg(i, 3, 10, QLatin1Char('0'));
        if (!writePngWhole(fileName, session.window.grab().toImage()))
            return 3;
    }
    return 0;
}

QString saveNumberedSnapshot(const QString &directory, const QByteArray &png)
{
    const QDir dir(directory);
    for (int n = 1; n < std::numeric_limits<int>::max(); ++n) {
        const QString name = QStringLiteral("SARNOVA_TESMIRE_demo_ver_%1.png").arg(n);
        const QString path = dir.filePath(name);
        if (QFile::exists(path))
            continue;

        // The picture is written in full before it takes a number, so no
        // run, however it ends, leaves an empty or partial numbered file.
        QTemporaryFile picture(dir.filePath(QStringLiteral("SARNOVA_TESMIRE_demo_ver_XXXXXX.part")));
        if (!picture.open() || picture.write(png) != png.size() || !picture.flush())
            return QString();
        picture.setPermissions(newFilePermissions());
        // Unlike QFile::rename, which copies over a file that appears after
        // its own existence check, an open temporary file is renamed by the
        // system alone, which refuses an existing name wherever the
        // filesystem can say so (Linux: a link or a no-replace rename). When
        // another run takes the number first, this one moves on to the next.
        if (picture.rename(path)) {
            picture.setAutoRemove(false);
            return name;
        }
        if (!QFile::exists(path))
            return QString(); // not taken, yet the rename failed: the directory refuses
    }
    return QString();
}

int runSnapshot(const PreviewSession &session)
{
    session.demoTimer.stop();
    holdBackdropAt(session.animFrame, 1600);
    session.state.progress = 100;
    session.state.updating = false;
    session.refresh();
    session.ui.lblUpdateMsg1->setText(QStringLiteral("Cập nhật hoàn tất · Sẵn sàng vào game"));
    session.ui.lblUpdateMsg2->setText(QStringLiteral("Tất cả tài nguyên đã sẵn sàng"));
    pumpEvents(50);

    const QByteArray png = encodePng(session.window.grab().toImage());
    if (png.isEmpty())
        return 1;
    return saveNumberedSnapshot(QDir::currentPath(), png).isEmpty() ? 1 : 0;
}
