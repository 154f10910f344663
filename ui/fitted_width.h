#pragma once

#include <QString>
#include <QStringList>

class QGroupBox;
class QLineEdit;

/// The width a line edit needs to show `text` whole and unscrolled, in its own font and as its style
/// frames it: the text with the glyphs' overhang, the cursor, the field's inner and text margins, and
/// the style's frame and padding. Every digit of `text` stands for the font's widest digit, so "00:00
/// AM" fits any clock time. A field sized so never clips under a larger font or a roomier style.
int fittedFieldWidth(const QLineEdit* field, const QString& text);

/// fittedFieldWidth for the widest of several texts the field can show.
int fittedFieldWidth(const QLineEdit* field, const QStringList& texts);

/// The width a group box needs to show its title whole whichever weight the style sets it in (GNOME's
/// styles set group titles in bold), with the style's room on either side of it; at least the box's
/// own minimum.
int fittedGroupBoxWidth(const QGroupBox* box);
