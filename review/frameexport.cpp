#include "review/frameexport.h"

#include "backdrop/animatedframe.h"
#include "review/previewsession.h"
#include "review/verification.h"
#include "window/demowindow.h"
#include "window/simulation.h"
#include "window/updaterform.h"

#include <QBuffer>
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
        if (!session.window.grab().save(fileName))
            return 3;
    }
    return 0;
}

QString saveNumberedSnapshot(const QString &directory, const QByteArray &png)
{
    const QDir dir(directory);
    for (int n = 1; n < std::numeric_limits<int>::max(); ++n) {
        const QString name = QStringLiteral("SARNOVA_TESMIRE_demo_ver_%1.png").arg(n);
        QFile file(dir.filePath(name));
        // NewOnly fails when the name exists, so a name is never taken twice,
        // even by two runs at the same time.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (file.write(png) == png.size() && file.flush())
                return name;
            file.remove(); // don't leave a truncated picture under a claimed number
            return QString();
        }
        if (!file.exists())
            return QString(); // not taken, yet not creatable: the directory refuses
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

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!session.window.grab().save(&buffer, "PNG"))
        return 1;
    return saveNumberedSnapshot(QDir::currentPath(), png).isEmpty() ? 1 : 0;
}
