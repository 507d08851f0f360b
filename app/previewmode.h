#ifndef SARNOVA_PREVIEWMODE_H
#define SARNOVA_PREVIEWMODE_H

#include <QStringList>

// What a run of the program does after start-up, chosen from its arguments.
enum class PreviewMode {
    Window,          // the ordinary interactive window
    Verify,          // --verify
    AnimationFrames, // --animation-frames
    Snapshot,        // --snapshot
};

// Options count only as whole, exactly spelled arguments, at any position;
// --verify wins over --animation-frames, which wins over --snapshot.
PreviewMode selectPreviewMode(const QStringList &arguments);

#endif // SARNOVA_PREVIEWMODE_H
