/*
 * Drives the two export modes on the live window. Each one sets the simulation state, refreshes
 * the form, pins the backdrop's animation time and lets events run before grabbing the window, so
 * the picture shows that state. Animation frames go to zero-padded numbered files, and the
 * snapshot goes to the first free numbered name.
 */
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
#include <QTimer>

#include <limits>

namespace {

constexpr int animationFrameCount = 61;

void holdBackdropAt(SarnovaAnimatedFrame *backdrop, int ms)
{
    // Setting fixedTimeMs pins the backdrop to that time. update() only schedules the repaint,
    // which the caller's pumpEvents then lets happen.
    backdrop->fixedTimeMs = ms;
    backdrop->update();
}

} // namespace

AnimationFrameState animationFrameState(int index)
{
    AnimationFrameState state;
    // Frames 0–2 show 0 % and frame 3 shows 2 %. Frame 52 reaches 100 %, and from frame 53 on the
    // update is over. Time runs 0, 120, … up to 7200 ms at frame 60.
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
        // The index is zero-padded to three digits, so frame 7 becomes frame-007.png.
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
        // When another run takes the number first, this one moves on.
        if (writeNewFileWhole(path, png))
            return name;
        // After a failed write the name is checked again. If the file now exists, another run took
        // that number, and the loop moves on to the next one.
        if (!QFile::exists(path))
            return QString(); // not taken, yet not written: no room, or the directory refuses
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
