/*
 * Checks a place's five number texts and its two hemisphere letters against a table of rules, one
 * rule per PlaceField. checkPlaceRules runs four passes (blank, range, negative, not-a-number),
 * each over its own field order, and stops at the first refusal. checkPlaceTexts turns that stop
 * into a StoredValueFault built from the field's key, its text and its rule text.
 */
#include "place_rules.h"

#include "number_text.h"

namespace {

// The number a text starts with: the range and sign steps judge a text by it, and the last step
// refuses any text that is not wholly a number.
double leading(const QString& text) {
    return biteclock::leadingNumber(text.toStdString());
}

bool strict(const QString& text) {
    return biteclock::isNumberText(text.toStdString());
}

// In PlaceField's order.
constexpr PlaceRule kRules[] = {
    {PlaceField::LatitudeDegrees, "latdeg", 0, 89, false, "latitude degrees, a number from 0 to 89",
     "Latitude Degrees.", "Latitude is greater than 89 degrees. Please re-enter latitude between 0-89"},
    {PlaceField::LatitudeMinutes, "latmin", 0, 59, false, "latitude minutes, a number from 0 to 59",
     "Latitude minutes.",
     "Latitude minutes is greater than 59. Please re-enter latitude minutes between 0 - 59"},
    {PlaceField::LongitudeDegrees, "londeg", 0, 179, false, "longitude degrees, a number from 0 to 179",
     "Longitude Degrees.", "Longitude is greater than 179 degrees. Please re-enter longitude between 0-179"},
    {PlaceField::LongitudeMinutes, "lonmin", 0, 59, false, "longitude minutes, a number from 0 to 59",
     "Longitude minutes.",
     "Longitude minutes is greater than 59. Please re-enter longitude minutes between 0 - 59"},
    {PlaceField::Gmt, "gmt", -12, 13, true, "hours from Greenwich, a number from -12 to 13", "Time Zone.",
     "Time zone is not within GMT standard. Please re-enter time zone between -12 and +13"},
};

// Only the offset is tested against its lowest value, so gmt -13 is out of range while latdeg -5
// passes here and is refused later by the Negative step.
bool outOfRange(const PlaceRule& rule, double value) {
    return value > rule.highest || (rule.signedValue && value < rule.lowest);
}

} // namespace

const PlaceRule& placeRule(PlaceField field) {
    // Indexes by the enum's value, so kRules must stay in PlaceField's order.
    return kRules[static_cast<int>(field)];
}

const QString& PlaceTexts::text(PlaceField field) const {
    switch (field) {
    case PlaceField::LatitudeDegrees:
        return latitudeDegrees;
    case PlaceField::LatitudeMinutes:
        return latitudeMinutes;
    case PlaceField::LongitudeDegrees:
        return longitudeDegrees;
    case PlaceField::LongitudeMinutes:
        return longitudeMinutes;
    case PlaceField::Gmt:
        return gmt;
    }
    // Reached only for a value outside the enum; it falls back to the offset's text.
    return gmt;
}

QString& PlaceTexts::text(PlaceField field) {
    // Reuses the const overload's switch; the const_cast only removes the const that the cast just
    // before it added.
    return const_cast<QString&>(static_cast<const PlaceTexts&>(*this).text(field));
}

// Each pass finishes before the next starts. For example, latdeg "95" with gmt "" stops at Blank
// on Gmt, because blanks are looked for in every field before any range is tested.
std::optional<PlaceCheckStop> checkPlaceRules(const PlaceTexts& texts) {
    for (const PlaceField f : kBlankCheckOrder) {
        if (texts.text(f).isEmpty()) {
            return PlaceCheckStop{PlaceCheckStep::Blank, f};
        }
    }
    for (const PlaceField f : kRangeCheckOrder) {
        if (outOfRange(placeRule(f), leading(texts.text(f)))) {
            return PlaceCheckStop{PlaceCheckStep::Range, f};
        }
    }
    for (const PlaceField f : kNegativeCheckOrder) {
        if (leading(texts.text(f)) < 0) {
            return PlaceCheckStop{PlaceCheckStep::Negative, f};
        }
    }
    for (const PlaceField f : kNumberCheckOrder) {
        if (!strict(texts.text(f))) {
            return PlaceCheckStop{PlaceCheckStep::NotANumber, f};
        }
    }
    return std::nullopt;
}

std::optional<StoredValueFault> checkPlaceTexts(const PlaceTexts& texts) {
    const auto stop = checkPlaceRules(texts);
    if (!stop) {
        return std::nullopt;
    }
    const PlaceRule& rule = placeRule(stop->field);
    // The file member is left empty; the caller fills it in.
    return StoredValueFault{QLatin1String(rule.key), texts.text(stop->field), QLatin1String(rule.rule), {}};
}

std::optional<StoredValueFault> checkPlaceLetters(const QString& northOrSouth, const QString& westOrEast) {
    // Anything else (an empty text, "s", "X") would silently count as north or west.
    if (northOrSouth != QLatin1String("N") && northOrSouth != QLatin1String("S")) {
        return StoredValueFault{
            QStringLiteral("NorS"), northOrSouth, QStringLiteral("the hemisphere, N or S"), {}};
    }
    // Looked at only after the hemisphere passes, so at most one letter is reported.
    if (westOrEast != QLatin1String("W") && westOrEast != QLatin1String("E")) {
        return StoredValueFault{
            QStringLiteral("WorE"), westOrEast, QStringLiteral("the side of Greenwich, W or E"), {}};
    }
    return std::nullopt;
}
