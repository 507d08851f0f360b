#ifndef SARNOVA_FRAMEEXPORT_H
#define SARNOVA_FRAMEEXPORT_H

#include <QString>

struct PreviewSession;

// The --animation-frames run: 61 pictures of the whole window into
// animation-frames/ in the working directory, the download climbing from 0 %
// to 100 % and the backdrop advancing 120 ms per frame. Returns 0, or 3 at
// the first frame that cannot be saved.
int runAnimationFrames(const PreviewSession &session);

// The --snapshot run: the finished state at 1600 ms of animation, saved
// under the first free SARNOVA_TESMIRE_demo_ver_N.png in the working
// directory. Returns 0, or 1 when no picture could be saved.
int runSnapshot(const PreviewSession &session);

// The simulation state that frame i of the animation export shows.
struct AnimationFrameState {
    int progress;
    bool updating;
    int fixedTimeMs;
};
AnimationFrameState animationFrameState(int index);

// Writes png into the first SARNOVA_TESMIRE_demo_ver_N.png of directory
// that does not exist yet. The picture takes its name only once it is
// complete, and never in place of an existing file, so that concurrent runs
// get a number each. Returns the file name used, or an empty string when
// nothing could be written.
QString saveNumberedSnapshot(const QString &directory, const QByteArray &png);

#endif // SARNOVA_FRAMEEXPORT_H
