/*
 * Turns one DayRecord into a JSON line, a CSV row or a block of labelled text lines, all three
 * driven by one table of DayField entries. Each entry has a name, a kind (text, number, hours or
 * raw JSON), a getter, and optionally a label or its own line writer; the table's order is the CSV
 * column order, the JSON key order and the text line order. written() decides per record which
 * fields go into JSON and CSV: the tides field only when the record has tides, and the optional
 * zone field only when its text is not empty. The header from csvHeader matches the rows only when
 * its withZone and withTides flags agree with the records.
 */
#include "day_fields.h"

#include "csv_field.h"
#include "decimal_text.h"
#include "tide_record.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <vector>

namespace biteclock {
namespace {

// A 64-bit long takes at most 20 characters with its sign, so the 24-byte buffer holds any value
// and only the written characters are appended.
void appendNumber(std::string& out, long value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// Pads the label to 20 columns so that values line up: "Date" (4 characters) gets 16 spaces and
// "Astronomical dawn" (17) gets 3. A label of 20 or more characters still gets one space.
void appendLine(std::string& out, std::string_view label, std::string_view value) {
    out += label;
    out.append(label.size() < 20 ? 20 - label.size() : 1, ' ');
    out += value;
    out += '\n';
}

// Each helper fills only the getter for its kind and leaves the others null, so field.text,
// field.number or field.hours may be called only on a field of the matching kind.
DayField text(std::string_view name, std::string_view (*get)(const DayRecord&), std::string_view label = {}) {
    return {name, FieldKind::Text, get, nullptr, nullptr, label};
}

DayField number(std::string_view name, long (*get)(const DayRecord&), std::string_view label = {}) {
    return {name, FieldKind::Number, nullptr, get, nullptr, label};
}

// Example: weekday "Monday", date "15/07/2024" and no season give "Monday 15/07/2024"; a season
// adds " (season)".
void headingLine(std::string& out, const DayRecord& r) {
    std::string heading = std::string(r.weekday) + " " + r.date;
    if (!r.season.empty()) {
        heading += " (" + std::string(r.season) + ")";
    }
    appendLine(out, "Date", heading);
}

// A record without a phase rating shows age 0; only an age of exactly 1 takes the singular "day".
void ageLine(std::string& out, const DayRecord& r) {
    const int age = r.value.phase.rating ? r.value.phase.rating->moonAge : 0;
    appendLine(out, "Moon age", std::to_string(age) + (age == 1 ? " day" : " days"));
}

void predictionLine(std::string& out, const DayRecord& r) {
    appendLine(out, "Prediction",
               std::string(r.ratingText) + " (" + std::to_string(r.value.ratingPoints()) + ")");
}

// The phase event's own text is the label, so the line is written only on days that have an event.
void phaseEventLine(std::string& out, const DayRecord& r) {
    if (!r.phaseEvent().empty()) {
        appendLine(out, r.phaseEvent(), r.phaseEventTime());
    }
}

void distanceLine(std::string& out, const DayRecord& r) {
    appendLine(out, "Lunar distance", std::to_string(r.value.distance.kilometres) + " km");
}

// Place and zone are both written by the zone field's line writer, so they come last in the text
// block. A '+' is added here only for zero and positive offsets; negative offsets get no sign from
// this code.
void placeAndZoneLines(std::string& out, const DayRecord& r) {
    if (!r.place.empty()) {
        appendLine(out, "Place", r.place);
    }
    if (!r.zone.empty()) {
        std::string zone(r.zone);
        zone += " (UTC";
        if (r.utcOffsetHours() >= 0) {
            zone += '+';
        }
        appendHours(zone, r.utcOffsetHours());
        zone += ')';
        appendLine(out, "Zone", zone);
    }
}

// Writes the station and its datum, then a note when the tide tables lack a year, then each high
// or low water with its time shifted by the record's UTC offset and its height in metres and in
// feet.
void tideLines(std::string& out, const DayRecord& r) {
    if (!r.value.tides) {
        return;
    }
    const TideDay& tides = *r.value.tides;
    appendLine(out, "Tide station", tideStationText(tides.place));
    appendLine(out, "Tide datum", tides.station().datum);
    if (tides.uncoveredYear) {
        appendLine(out, "Tides", noTideTablesText(*tides.uncoveredYear));
    }
    for (const TideEvent& e : tides.events) {
        appendLine(out, e.kind == TideKind::High ? "High water" : "Low water",
                   tideClockText(e.utcSeconds, r.utcOffsetHours()) + "  " +
                       heightText(e.heightM, HeightUnits::Metres) + " (" +
                       heightText(e.heightM, HeightUnits::Feet) + ")");
    }
}

// The order of push_back calls is the output order for all three formats. Fields with neither a
// label nor a line writer, such as weekday, season and rating_text, are left out of the text
// block; weekday and season appear there only through the date heading.
std::vector<DayField> makeFields() {
    std::vector<DayField> f;
    f.push_back(text("date", [](const DayRecord& r) { return std::string_view(r.date); }));
    f.back().line = headingLine;
    f.push_back(text("weekday", [](const DayRecord& r) { return r.weekday; }));
    f.push_back(text("season", [](const DayRecord& r) { return r.season; }));
    f.push_back(text(
        "sunrise", [](const DayRecord& r) { return std::string_view(r.fields.Text2); }, "Sunrise"));
    f.push_back(text(
        "sunset", [](const DayRecord& r) { return std::string_view(r.fields.Text32); }, "Sunset"));
    f.push_back(text(
        "day_length", [](const DayRecord& r) { return std::string_view(r.fields.Text6); }, "Day length"));
    f.push_back(text(
        "moonrise", [](const DayRecord& r) { return std::string_view(r.fields.Text21); }, "Moonrise"));
    f.push_back(text(
        "moonset", [](const DayRecord& r) { return std::string_view(r.fields.Text39); }, "Moonset"));
    f.push_back(text(
        "upper_major", [](const DayRecord& r) { return std::string_view(r.fields.Text4); },
        "Major, Moon above"));
    f.push_back(text(
        "lower_major", [](const DayRecord& r) { return std::string_view(r.fields.Text5); },
        "Major, Moon below"));
    f.push_back(text(
        "rise_minor", [](const DayRecord& r) { return std::string_view(r.fields.Text8); },
        "Minor, moonrise"));
    f.push_back(text(
        "set_minor", [](const DayRecord& r) { return std::string_view(r.fields.Text7); }, "Minor, moonset"));
    // A record without a phase rating gives 0, the same as ageLine.
    f.push_back(number("moon_age", [](const DayRecord& r) {
        return r.value.phase.rating ? long{r.value.phase.rating->moonAge} : 0L;
    }));
    f.back().line = ageLine;
    f.push_back(number(
        "moon_picture",
        [](const DayRecord& r) {
            return r.value.phase.rating ? long{r.value.phase.rating->moonPictureId} : 0L;
        },
        "Moon picture"));
    f.push_back(number("rating", [](const DayRecord& r) { return long{r.value.ratingPoints()}; }));
    f.back().line = predictionLine;
    f.push_back(text("rating_text", [](const DayRecord& r) { return r.ratingText; }));
    f.push_back(number("rating_colour", [](const DayRecord& r) { return r.ratingColour; }));
    f.push_back(text("phase_event", [](const DayRecord& r) { return r.phaseEvent(); }));
    f.back().line = phaseEventLine;
    f.push_back(text("phase_event_time", [](const DayRecord& r) { return r.phaseEventTime(); }));
    f.push_back(number("distance_km", [](const DayRecord& r) { return r.value.distance.kilometres; }));
    f.back().line = distanceLine;
    // utc_offset is the only Hours field; it has no label, so it appears in JSON and CSV but not
    // in the text block.
    f.push_back({"utc_offset", FieldKind::Hours, nullptr, nullptr,
                 [](const DayRecord& r) { return r.utcOffsetHours(); }});
    f.push_back(text(
        "civil_dawn", [](const DayRecord& r) { return std::string_view(r.fields.twilight.civilDawn); },
        "Civil dawn"));
    // lineOnlyWhenSet keeps an empty twilight time out of the text block; JSON and CSV still carry
    // it as an empty string.
    f.back().lineOnlyWhenSet = true;
    f.push_back(text(
        "civil_dusk", [](const DayRecord& r) { return std::string_view(r.fields.twilight.civilDusk); },
        "Civil dusk"));
    f.back().lineOnlyWhenSet = true;
    f.push_back(text(
        "nautical_dawn", [](const DayRecord& r) { return std::string_view(r.fields.twilight.nauticalDawn); },
        "Nautical dawn"));
    f.back().lineOnlyWhenSet = true;
    f.push_back(text(
        "nautical_dusk", [](const DayRecord& r) { return std::string_view(r.fields.twilight.nauticalDusk); },
        "Nautical dusk"));
    f.back().lineOnlyWhenSet = true;
    f.push_back(text(
        "astronomical_dawn",
        [](const DayRecord& r) { return std::string_view(r.fields.twilight.astronomicalDawn); },
        "Astronomical dawn"));
    f.back().lineOnlyWhenSet = true;
    f.push_back(text(
        "astronomical_dusk",
        [](const DayRecord& r) { return std::string_view(r.fields.twilight.astronomicalDusk); },
        "Astronomical dusk"));
    f.back().lineOnlyWhenSet = true;
    // tidesJson is already JSON and is copied into the line unescaped. CSV takes the plain
    // tidesText instead, and the text block uses tideLines. The tides flag makes written() test
    // for the record's tides rather than for text.
    f.push_back({"tides", FieldKind::Json, [](const DayRecord& r) { return std::string_view(r.tidesJson); }});
    f.back().line = tideLines;
    f.back().tides = true;
    f.back().plain = [](const DayRecord& r) { return std::string_view(r.tidesText); };
    f.push_back(text("zone", [](const DayRecord& r) { return r.zone; }));
    f.back().line = placeAndZoneLines;
    // optional makes csvHeader drop this column when withZone is false, and makes written() skip
    // it when the zone is empty.
    f.back().optional = true;
    return f;
}

// A function-local static, so the table is built once, on the first call; pointers from dayField
// stay valid for the rest of the program.
const std::vector<DayField>& fields() {
    static const std::vector<DayField> all = makeFields();
    return all;
}

// Fields that are neither optional nor tides are always written, so each JSON line has at least
// its date key.
bool written(const DayField& field, const DayRecord& r) {
    if (field.tides) {
        return r.value.tides.has_value();
    }
    return !field.optional || !field.text(r).empty();
}

// Writes one JSON line into a buffer sized for it, then appends it in one piece: a range of a
// hundred thousand days spends its time on the almanac, not on string growth.
class JsonLineWriter {
public:
    // The buffer never grows and raw() does not check its bounds, so the capacity passed in must
    // cover the whole line, including the closing "}\n".
    explicit JsonLineWriter(std::size_t capacity)
        : buffer_(capacity) {}

    void raw(std::string_view text) {
        std::memcpy(buffer_.data() + size_, text.data(), text.size());
        size_ += text.size();
    }
    void raw(char c) { buffer_[size_++] = c; }

    // The first key opens the object with '{' and each later key begins with ','; finish() closes
    // the object.
    void key(std::string_view name) {
        raw(first_ ? '{' : ',');
        first_ = false;
        raw('"');
        raw(name);
        raw("\":");
    }

    void text(std::string_view value) {
        raw('"');
        for (const char ch : value) {
            const auto c = static_cast<unsigned char>(ch);
            if (c >= 0x20 && c != '"' && c != '\\') {
                raw(ch);
                continue;
            }
            static constexpr char kHex[] = "0123456789abcdef";
            switch (c) {
            case '"':
                raw("\\\"");
                break;
            case '\\':
                raw("\\\\");
                break;
            case '\n':
                raw("\\n");
                break;
            case '\r':
                raw("\\r");
                break;
            case '\t':
                raw("\\t");
                break;
            default:
                raw("\\u00");
                raw(kHex[c >> 4]);
                raw(kHex[c & 15]);
            }
        }
        raw('"');
    }

    // to_chars writes straight into the unused part of the buffer, and size_ moves to where it
    // stopped.
    template <typename T> void number(T value) {
        const auto result = std::to_chars(buffer_.data() + size_, buffer_.data() + buffer_.size(), value);
        size_ = static_cast<std::size_t>(result.ptr - buffer_.data());
    }

    void finish(std::string& out) {
        raw("}\n");
        out.append(buffer_.data(), size_);
    }

private:
    std::vector<char> buffer_;
    std::size_t size_ = 0;
    bool first_ = true;
};

// Example: text and JSON fields totalling 100 characters give 1024 + 600 = 1624 bytes. Raw JSON is
// counted at six per character too, though it is copied at one.
std::size_t jsonCapacity(const DayRecord& r) {
    // Keys and numbers take under 1024 characters; a text escapes to at most six per character.
    std::size_t texts = 0;
    for (const DayField& field : fields()) {
        if (field.kind == FieldKind::Text || field.kind == FieldKind::Json) {
            texts += field.text(r).size();
        }
    }
    return 1024 + 6 * texts;
}

} // namespace

std::span<const DayField> dayFields() {
    return fields();
}

// Linear search by name over the table; an unknown name gives nullptr.
const DayField* dayField(std::string_view name) {
    const auto& all = fields();
    const auto found =
        std::find_if(all.begin(), all.end(), [name](const DayField& f) { return f.name == name; });
    return found == all.end() ? nullptr : &*found;
}

// The flags must match the records: a row written for a record with tides or a zone has more
// columns than a header built without them.
std::string csvHeader(bool withZone, bool withTides) {
    std::string header;
    for (const DayField& field : fields()) {
        if ((field.optional && !withZone) || (field.tides && !withTides)) {
            continue;
        }
        if (!header.empty()) {
            header += ',';
        }
        header += field.name;
    }
    return header;
}

void appendJson(std::string& out, const DayRecord& r) {
    JsonLineWriter w(jsonCapacity(r));
    for (const DayField& field : fields()) {
        if (!written(field, r)) {
            continue;
        }
        w.key(field.name);
        switch (field.kind) {
        case FieldKind::Text:
            w.text(field.text(r));
            break;
        case FieldKind::Number:
            w.number(field.number(r));
            break;
        case FieldKind::Hours:
            w.number(field.hours(r));
            break;
        case FieldKind::Json:
            w.raw(field.text(r));
            break;
        }
    }
    w.finish(out);
}

// Text is quoted as CSV needs by appendCsvField; the tides field contributes its plain text
// instead of its JSON.
void appendCsv(std::string& out, const DayRecord& r) {
    bool first = true;
    for (const DayField& field : fields()) {
        if (!written(field, r)) {
            continue;
        }
        if (!first) {
            out += ',';
        }
        first = false;
        switch (field.kind) {
        case FieldKind::Text:
            appendCsvField(out, field.text(r));
            break;
        case FieldKind::Number:
            appendNumber(out, field.number(r));
            break;
        case FieldKind::Hours:
            appendHours(out, field.hours(r));
            break;
        case FieldKind::Json:
            appendCsvField(out, field.plain(r));
            break;
        }
    }
    out += '\n';
}

// This format does not consult written(): each field with a line writer always calls it, and those
// writers skip empty parts themselves. A labelled number is converted with std::to_string.
void appendText(std::string& out, const DayRecord& r) {
    for (const DayField& field : fields()) {
        if (field.line) {
            field.line(out, r);
        } else if (!field.label.empty()) {
            const std::string value =
                field.kind == FieldKind::Text ? std::string(field.text(r)) : std::to_string(field.number(r));
            if (!value.empty() || !field.lineOnlyWhenSet) {
                appendLine(out, field.label, value);
            }
        }
    }
}

} // namespace biteclock
