#pragma once

#include <QStringList>

class QLineEdit;

/// The width a line edit needs to show `text` whole, in its own font and as its style frames it:
/// the text, the field's margins, the cursor and the style's frame and padding. A field sized so
/// never clips under a larger font or a roomier style.
int fittedFieldWidth(const QLineEdit* field, const QString& text);

/// fittedFieldWidth for the widest of several texts the field can show.
int fittedFieldWidth(const QLineEdit* field, const QStringList& texts);
