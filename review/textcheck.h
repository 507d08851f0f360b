#ifndef SARNOVA_TEXTCHECK_H
#define SARNOVA_TEXTCHECK_H

#include <QJsonArray>
#include <QSet>
#include <QString>

class QFont;

// True when the text carries the traces that UTF-8 leaves when its bytes are
// read as Windows-1252 or ISO 8859-1 (or holds the replacement character).
bool looksMojibake(const QString &text);

// Tests one visible text as drawn in the given font: appends an entry to
// `problems` for a replacement character, for mis-decoded text and for every
// glyph run that needs a glyph the font lacks, and records the families that
// draw the text in `families`. Whitespace-only text records nothing.
void checkVisibleText(const QString &text, const QFont &font, const QString &label,
                      QJsonArray &problems, QSet<QString> &families);

#endif // SARNOVA_TEXTCHECK_H
