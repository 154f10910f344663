#pragma once

#include <QString>

/// A stored name (a place's, typed by the user or edited into the settings file) as it may be shown in
/// a title, label, list or tip: control characters (line breaks, tabs, C0 and C1 controls, line and
/// paragraph separators) and the marks that set or turn the direction of text (U+061C, U+200E, U+200F,
/// U+202A to U+202E, U+2066 to U+2069) are written as "\u" and four hexadecimal digits, so that they
/// can neither hide, reverse nor break the text around them. Everything else, accents, CJK, Arabic and
/// Hebrew letters and the joiners their scripts need included, is kept as it is. The stored name itself
/// is never changed.
QString shownName(const QString& name);

/// True when `name` holds a character that shownName() writes escaped.
bool holdsHiddenCharacters(const QString& name);

/// The hidden characters of `name` escaped as shownName() writes them, each once, in order
/// ("\u202E \u000A"); empty when there are none.
QString hiddenCharactersOf(const QString& name);
