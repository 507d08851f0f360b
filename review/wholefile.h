#ifndef SARNOVA_WHOLEFILE_H
#define SARNOVA_WHOLEFILE_H

#include <QByteArray>

class QImage;
class QString;

// The reports and pictures that the review modes write under fixed names
// go through here, so that a full disk or a killed run never leaves a
// truncated file under the real name.

// Writes bytes to path whole or not at all. They go to a temporary file
// beside the target, which replaces it only once every byte was written and
// flushed; on failure an earlier file of that name is left as it was.
// A directory that takes no new file but holds a writable target gets the
// target rewritten in place instead, as a plain write would; there a write
// that fails leaves the target cut short, and only the result tells.
// Returns true when the file now holds exactly bytes.
bool writeFileWhole(const QString &path, const QByteArray &bytes);

// Writes bytes whole into path as a new file: they go to a temporary file
// beside it, which takes the name once complete, and only while no file of
// that name exists, so that two writers never share a name. The file gets
// the permissions of any newly created file. False when the name is taken
// or the bytes could not be written; nothing is left behind either way.
bool writeNewFileWhole(const QString &path, const QByteArray &bytes);

// The image encoded as PNG in memory; quality only picks the compression
// level (-1 is the default). Empty when the image cannot be encoded.
QByteArray encodePng(const QImage &image, int quality = -1);

// The image as a PNG file, encoded first and then written whole; false when
// it could not be encoded or written.
bool writePngWhole(const QString &path, const QImage &image, int quality = -1);

#endif // SARNOVA_WHOLEFILE_H
