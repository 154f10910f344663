#pragma once

#include <QString>
#include <array>
#include <optional>

/// The five numbers of a place as the settings panel's fields hold them and the store keeps them.
enum class PlaceField { LatitudeDegrees, LatitudeMinutes, LongitudeDegrees, LongitudeMinutes, Gmt };

/// One field's rule: where it is stored, what it takes, and what the panel says when it is refused.
struct PlaceRule {
    PlaceField field;
    const char* key; ///< its key in section "Settings" (and in a saved location's section)
    double lowest;   ///< the least value taken (the coordinates' sign is their letters')
    double highest;  ///< the greatest value taken
    /// The value has a sign of its own (the offset): one below `lowest` is out of range. A negative
    /// coordinate is refused by a step of its own.
    bool signedValue;
    const char* rule; ///< what the field takes, as a refused stored value names it
    /// The field's name in the panel's "Settings Entry Is Blank" message ("Latitude Degrees.").
    const char* blankName;
    /// The panel's message for a value above `highest` (or, for the offset, below `lowest`).
    const char* rangeMessage;
};

/// The rule of one field.
const PlaceRule& placeRule(PlaceField field);

/// The order in which each step of the check looks at the fields, so that the field named is the
/// one the panel would point at.
inline constexpr std::array<PlaceField, 5> kBlankCheckOrder{
    PlaceField::Gmt, PlaceField::LatitudeDegrees, PlaceField::LongitudeDegrees, PlaceField::LongitudeMinutes,
    PlaceField::LatitudeMinutes};
inline constexpr std::array<PlaceField, 5> kRangeCheckOrder{
    PlaceField::LatitudeDegrees, PlaceField::LongitudeDegrees, PlaceField::LatitudeMinutes,
    PlaceField::LongitudeMinutes, PlaceField::Gmt};
inline constexpr std::array<PlaceField, 4> kNegativeCheckOrder{
    PlaceField::LongitudeMinutes, PlaceField::LatitudeMinutes, PlaceField::LongitudeDegrees,
    PlaceField::LatitudeDegrees};
inline constexpr std::array<PlaceField, 5> kNumberCheckOrder{
    PlaceField::LatitudeDegrees, PlaceField::LatitudeMinutes, PlaceField::LongitudeMinutes,
    PlaceField::LongitudeDegrees, PlaceField::Gmt};

/// The texts of a place as the settings panel's fields hold them.
struct PlaceTexts {
    QString latitudeDegrees;
    QString latitudeMinutes;
    QString longitudeDegrees;
    QString longitudeMinutes;
    QString gmt;

    const QString& text(PlaceField field) const;
    QString& text(PlaceField field);
};

/// The steps of the check, in the order they are taken.
enum class PlaceCheckStep {
    Blank,     ///< a field is empty
    Range,     ///< a number above its highest (the offset: or below its lowest)
    Negative,  ///< a negative coordinate (the letters carry the sign)
    NotANumber ///< a text that is not wholly a number
};

/// Where the check stops: the step and the first field it refuses there.
struct PlaceCheckStop {
    PlaceCheckStep step;
    PlaceField field;

    friend bool operator==(const PlaceCheckStop&, const PlaceCheckStop&) = default;
};

/// The check of a place's numbers that the settings panel, the refresh of the stored place and the
/// command line share: every field filled, the ranges on the numbers the fields start with (degrees
/// 0 to 89 and 0 to 179, minutes 0 to 59, hours -12 to 13), no negative coordinate, and every text
/// wholly a number. None when the place passes.
std::optional<PlaceCheckStop> checkPlaceRules(const PlaceTexts& texts);

/// A stored value that the settings panel's check refuses.
struct StoredValueFault {
    QString key;  ///< the key as the store names it ("latdeg"; "Settings\Locations\<name>\latdeg")
    QString text; ///< the stored text
    QString rule; ///< what the check takes there ("latitude degrees, a number from 0 to 89")
    QString file; ///< the settings file that holds the key
};

/// The settings panel's check of a place's numbers as a refused stored value: the first refused
/// field, or none when the panel would store the place. `fault.file` is left empty.
std::optional<StoredValueFault> checkPlaceTexts(const PlaceTexts& texts);

/// The hemisphere ("NorS": "N" or "S") and the side of Greenwich ("WorE": "W" or "E"): the panel's
/// toggles write only these letters. The first refused one, or none. `fault.file` is left empty.
std::optional<StoredValueFault> checkPlaceLetters(const QString& northOrSouth, const QString& westOrEast);
