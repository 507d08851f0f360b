/*
 * Picks one preview mode from the arguments using exact, case-sensitive matches tested in a fixed
 * order, and falls back to the interactive window when none match.
 */
#include "app/previewmode.h"

PreviewMode selectPreviewMode(const QStringList &arguments)
{
    if (arguments.contains(QStringLiteral("--verify"), Qt::CaseSensitive))
        return PreviewMode::Verify;
    if (arguments.contains(QStringLiteral("--animation-frames"), Qt::CaseSensitive))
        return PreviewMode::AnimationFrames;
    if (arguments.contains(QStringLiteral("--snapshot"), Qt::CaseSensitive))
        return PreviewMode::Snapshot;
    return PreviewMode::Window;
}
