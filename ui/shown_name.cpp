#include "shown_name.h"

#include <QStringList>
#include <algorithm>

namespace {

bool isHidden(QChar c) {
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F)         // C0, DEL, C1
           || u == 0x061C || u == 0x200E || u == 0x200F // the Arabic letter mark, LRM, RLM
           || (u >= 0x202A && u <= 0x202E)              // embeddings and overrides
           || (u >= 0x2066 && u <= 0x2069)              // isolates
           || u == 0x2028 || u == 0x2029;               // line and paragraph separators
}

QString escaped(QChar c) {
    return QStringLiteral("\\u") +
           QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

} // namespace

QString shownName(const QString& name) {
    // A name with nothing hidden comes back unchanged.
    if (!holdsHiddenCharacters(name)) {
        return name;
    }
    QString shown;
    shown.reserve(name.size() + 16);
    for (const QChar c : name) {
        if (isHidden(c)) {
            shown += escaped(c);
        } else {
            shown += c;
        }
    }
    return shown;
}

bool holdsHiddenCharacters(const QString& name) {
    return std::any_of(name.cbegin(), name.cend(), isHidden);
}

QString hiddenCharactersOf(const QString& name) {
    QStringList found;
    for (const QChar c : name) {
        // A character seen again is skipped, so each escape is listed once, in the order it first
        // appears.
        if (isHidden(c) && !found.contains(escaped(c))) {
            found.append(escaped(c));
        }
    }
    return found.join(QLatin1Char(' '));
}
