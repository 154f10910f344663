#include "coordinate_check.h"

#include "number_print.h"
#include "number_text.h"
#include "place_rules.h"
#include "shown_name.h"

#include <cmath>
#include <optional>

namespace {

using Icon = MessageService::Icon;

double leading(const QString& text) {
    return biteclock::leadingNumber(text.toStdString());
}

bool strict(const QString& text) {
    return biteclock::isNumberText(text.toStdString());
}

QString& fieldText(CoordinateFields& f, CoordinateField which) {
    switch (which) {
    case CoordinateField::Name:
        return f.name;
    case CoordinateField::Gmt:
        return f.gmt;
    case CoordinateField::LatitudeDegrees:
        return f.latitudeDegrees;
    case CoordinateField::LongitudeDegrees:
        return f.longitudeDegrees;
    case CoordinateField::LongitudeMinutes:
        return f.longitudeMinutes;
    case CoordinateField::LatitudeMinutes:
        return f.latitudeMinutes;
    }
    return f.name;
}

CoordinateMessage invalidCharacters() {
    return {QStringLiteral(" Invalid Characters Used"),
            QStringLiteral("Please use only Numeric characters in these boxes. "), Icon::Critical};
}

// A step that ends the check puts its messages, the field to focus and the fields it rewrote into
// the outcome. The name is the panel's own step; the numbers follow the place rules every program
// shares, which say where the check stops.

bool endsAtName(CoordinateOutcome& out, const QString& programTitle, const QString& storedName) {
    if (holdsHiddenCharacters(out.fields.name) && out.fields.name != storedName) {
        // Stored, such a name would show reversed or broken in every title and list. One already
        // stored (by hand, or by an older version) is shown written out instead of refused at every
        // refresh.
        out.messages.append({programTitle, hiddenCharactersMessage(out.fields.name), Icon::Critical});
        out.focus = CoordinateField::Name;
        return true;
    }
    if (!out.fields.name.isEmpty()) {
        return false;
    }
    out.messages.append(
        {programTitle,
         QStringLiteral("No name has been entered for your location. Please enter a name.\r\n"
                        "If this is the first time you are using this program, please enter your "
                        "location coordinates by selecting  | Settings | Program Settings | on the menu bar"),
         Icon::Critical});
    return true;
}

CoordinateField panelField(PlaceField field) {
    switch (field) {
    case PlaceField::LatitudeDegrees:
        return CoordinateField::LatitudeDegrees;
    case PlaceField::LatitudeMinutes:
        return CoordinateField::LatitudeMinutes;
    case PlaceField::LongitudeDegrees:
        return CoordinateField::LongitudeDegrees;
    case PlaceField::LongitudeMinutes:
        return CoordinateField::LongitudeMinutes;
    case PlaceField::Gmt:
        return CoordinateField::Gmt;
    }
    return CoordinateField::Gmt;
}

QString& fieldText(CoordinateFields& f, PlaceField which) {
    return fieldText(f, panelField(which));
}

void blank(CoordinateOutcome& out, PlaceField field) {
    const QString name = QLatin1String(placeRule(field).blankName);
    out.focus = panelField(field);
    out.focusBeforeMessages = true;
    out.messages.append(
        {QStringLiteral(" Settings Entry Is Blank"),
         QStringLiteral("No value was entered for ") + name + QStringLiteral(" Please re-enter the ") + name,
         Icon::Critical});
}

void outOfRange(CoordinateOutcome& out, PlaceField field, const QString& programTitle) {
    out.messages.append({programTitle, QLatin1String(placeRule(field).rangeMessage), Icon::Critical});
    fieldText(out.fields, field).clear();
    out.focus = panelField(field);
}

void negative(CoordinateOutcome& out, PlaceField firstNegative) {
    // The user is taken to the value to look at again.
    out.focus = panelField(firstNegative);
    out.messages.append(
        {QStringLiteral(" Negative Values - Use (N or S) or (W or E)"),
         QStringLiteral("Negative values for latitude and longitude are not valid.\r"
                        "Some publications may represent latitude & longitude as negative "
                        "values. Usually the Southern Hemisphere and longitudes West of "
                        "Greenwich are represented this way.\r"
                        "Please use the (N or S) or (W or E) settings to correct this problem."),
         Icon::Critical});
    for (const PlaceField f : kNegativeCheckOrder) {
        QString& text = fieldText(out.fields, f);
        if (!strict(text)) {
            out.messages.append(invalidCharacters());
            out.focus = panelField(f);
            return;
        }
        text = printNumber(std::fabs(leading(text)));
    }
}

// Degrees and minutes become whole numbers in the check's order, up to `stop` (none: all four).
void takeWholeNumbers(CoordinateOutcome& out, std::optional<PlaceField> stop) {
    for (const PlaceField f : kNumberCheckOrder) {
        if (f == stop || f == PlaceField::Gmt) {
            return;
        }
        QString& text = fieldText(out.fields, f);
        text = printNumber(std::floor(leading(text)));
    }
}

void notANumber(CoordinateOutcome& out, PlaceField field) {
    takeWholeNumbers(out, field);
    out.messages.append(invalidCharacters());
    out.focus = panelField(field);
}

// The numbers' rules as every program checks a place; false when the check ends at one of them.
bool passesPlaceRules(CoordinateOutcome& out, const QString& programTitle) {
    const CoordinateFields& f = out.fields;
    const auto stop = checkPlaceRules(
        {f.latitudeDegrees, f.latitudeMinutes, f.longitudeDegrees, f.longitudeMinutes, f.gmt});
    if (!stop) {
        takeWholeNumbers(out, std::nullopt);
        return true;
    }
    switch (stop->step) {
    case PlaceCheckStep::Blank:
        blank(out, stop->field);
        break;
    case PlaceCheckStep::Range:
        outOfRange(out, stop->field, programTitle);
        break;
    case PlaceCheckStep::Negative:
        negative(out, stop->field);
        break;
    case PlaceCheckStep::NotANumber:
        notANumber(out, stop->field);
        break;
    }
    return false;
}

} // namespace

QString hiddenCharactersMessage(const QString& name) {
    return QStringLiteral("The location name holds characters that cannot be shown as typed (%1). "
                          "Please remove them from the location name.")
        .arg(hiddenCharactersOf(name));
}

CoordinateOutcome checkCoordinates(const CoordinateFields& fields, const QString& programTitle,
                                   const QString& storedName) {
    CoordinateOutcome out;
    out.fields = fields;
    if (endsAtName(out, programTitle, storedName) || !passesPlaceRules(out, programTitle)) {
        return out;
    }
    out.offsetHours = leading(out.fields.gmt);
    out.passed = true;
    return out;
}
