/*
 * Carries out the almanac routines on one context. Each routine computes for AlmanacDate and the
 * observer, through the shared DayCache where it can. A matching show method then writes the
 * values into the result fields, and into the main or the tray window fields as the flavour
 * chooses. The show methods can also take precomputed values, which show() does for a whole
 * DayValue. majorminor runs the moon-day writes three times (the day before, the day itself, the
 * day after), with dai and neighbourRun_ deciding which fields each run may touch, and then writes
 * the four periods.
 */
#include "almanac_day.h"

#include "fishing_periods.h"
#include "horizon_scan.h"
#include "lunar_distance.h"
#include "moon_phase.h"
#include "sun_events.h"

#include <utility>

namespace biteclock {
namespace {

constexpr const char* kCantCalc = "Can't Calc";
// A period the day lacks shows as five blanks in a window field and as fifteen blanks in the
// shared ...Text results.
constexpr const char* kBlankPeriodField = "     ";
const std::string kBlankPeriodText(15, ' ');
/// The gauge's line ends this many twips short of the Moon picture's left edge.
constexpr double kGaugeLineGapTwips = 15;

std::size_t slot(int i) {
    return static_cast<std::size_t>(i);
}

const char* outcomeText(DayOutcome outcome) {
    return outcome == DayOutcome::StaysUp ? "Stays Up" : "Stays Down";
}

} // namespace

AlmanacDay::AlmanacDay(AlmanacFlavour flavour, ClockDesignators designators)
    : flavour_(flavour)
    , designators_(std::move(designators)) {}

// Resetting by assigning a new context would drop the cache, so the cache is held aside and put
// back. Every input, state and result returns to its default.
void AlmanacDay::startFresh() {
    std::shared_ptr<DayCache> keep = std::move(cache_);
    *this = AlmanacDay(flavour_, designators_);
    cache_ = std::move(keep);
}

void AlmanacDay::clearDayResults() {
    DaysToNewMoon = DaysToFullMoon = PhaseIndex = MoonAge = MoonPictureId = DayRating = RatingIconId = 0;
    RatingText.clear();
    RatingColour.clear();
    sunriseText.clear();
    sunsetText.clear();
    dayLengthText.clear();
    moonriseText.clear();
    moonsetText.clear();
    UpperMajorText.clear();
    RiseMinorText.clear();
    LowerMajorText.clear();
    SetMinorText.clear();
    lunarDistanceEarthRadii = 0;
    main = MainWindowFields{};
    journal = JournalWindowFields{};
    tray = TrayWindowFields{};
    rise.clear();
    seti.clear();
    nomoon = nomoonset = special = kFalse;
    dai = 0;
}

// Made on first use with the context's designators; a copied context holds the same shared pointer
// and so shares the cache.
DayCache& AlmanacDay::cache() {
    if (!cache_) {
        cache_ = std::make_shared<DayCache>(designators_);
    }
    return *cache_;
}

void AlmanacDay::Sunriseset() {
    showSun(computeSunAndTwilightDay(calendarDate(AlmanacDate), observer));
}

// The main window's twilight texts are written even when sunTexts gives nothing; in that case
// sunrise, sunset and day length keep their earlier values.
void AlmanacDay::showSun(const SunAndTwilight& day) {
    if (flavour_ == AlmanacFlavour::Main) {
        main.twilight = twilightTexts(day.twilight, designators_);
    }
    const auto texts = sunTexts(day.sun, designators_);
    if (!texts) {
        return;
    }
    sunriseText = texts->sunrise;
    sunsetText = texts->sunset;
    dayLengthText = texts->dayLength;
    if (flavour_ == AlmanacFlavour::Main) {
        main.Text2 = sunriseText;
        main.Text32 = sunsetText;
        main.Text6 = dayLengthText;
    } else {
        tray.sunrise = sunriseText;
        tray.sunset = sunsetText;
        tray.dayLength = dayLengthText;
    }
}

void AlmanacDay::moonriseset() {
    showMoonDay(cache().moonDay(AlmanacDate, observer));
}

// The order matters. The times found are written first. An all-day outcome then overwrites the
// moon and period fields. Only a day with events gets "No Rise"/"No Set" texts for what it lacks,
// and an undetermined day keeps just the times found.
void AlmanacDay::showMoonDay(const MoonDay& day) {
    writeMoonEvents(day);
    switch (day.outcome) {
    case DayOutcome::Undetermined:
        return;
    case DayOutcome::StaysUp:
    case DayOutcome::StaysDown:
        writeAllDayOutcome(day.outcome);
        return;
    case DayOutcome::Events:
        break;
    }
    writeMissingMoonEvents(day);
}

void AlmanacDay::writeMoonEvents(const MoonDay& day) {
    const bool isMain = flavour_ == AlmanacFlavour::Main;
    // The runs for the neighbouring days of majorminor only gather rise and set times.
    const bool writeFields = !neighbourRun_;
    // rise and seti take every time found, on neighbour runs too, so after majorminor they hold
    // the latest of the three days that had one.
    if (day.rise) {
        rise = rawEventText(*day.rise);
        const std::string text = eventClockText(*day.rise, designators_);
        if (isMain) {
            moonriseText = text;
            // The main window's moonrise fields take the time only on the run for the day itself
            // (dai 1). With dai at its default of 0, or left at 3 after majorminor, only
            // moonriseText changes.
            if (dai == 1) {
                main.Text21 = text;
                main.Text7 = text;
            }
        } else if (writeFields) {
            tray.Text2 = text;
        }
    }
    if (day.set) {
        seti = rawEventText(*day.set);
        const std::string text = eventClockText(*day.set, designators_);
        if (isMain) {
            moonsetText = text;
            if (dai == 1) {
                main.Text39 = text;
                main.Text8 = text;
            }
        } else if (writeFields) {
            tray.Text3 = text;
        }
    }
}

void AlmanacDay::writeAllDayOutcome(DayOutcome outcome) {
    const bool isMain = flavour_ == AlmanacFlavour::Main;
    const char* text = outcomeText(outcome);
    if (isMain) {
        moonriseText = text;
        moonsetText = text;
    }
    if (!neighbourRun_) {
        if (isMain) {
            main.Text21 = main.Text39 = text;
            main.Text4 = main.Text5 = main.Text7 = main.Text8 = kCantCalc;
        } else {
            tray.Text2 = tray.Text3 = text;
            tray.Text4 = tray.Text5 = tray.Text7 = tray.Text8 = kCantCalc;
        }
    }
    // Marks a day on which the Moon never crosses the horizon; showMajorMinor clears it after each
    // of its runs.
    special = kTrue;
}

void AlmanacDay::writeMissingMoonEvents(const MoonDay& day) {
    const bool isMain = flavour_ == AlmanacFlavour::Main;
    const bool writeFields = !neighbourRun_;
    if (!day.rise) {
        if (isMain) {
            moonriseText = "No Rise";
        }
        if (writeFields) {
            if (isMain) {
                main.Text21 = "No Rise";
                main.Text7.clear();
            } else {
                tray.Text2 = "No moonrise";
                tray.Text7.clear();
            }
        }
        // The flags are set on neighbour runs too; showMajorMinor resets them after each run, so
        // only a direct moonriseset leaves them set.
        nomoon = kTrue;
    }
    if (!day.set) {
        if (isMain) {
            moonsetText = "No Set";
        }
        if (writeFields) {
            if (isMain) {
                main.Text39 = "No Set";
                main.Text8.clear();
            } else {
                tray.Text3 = "No moonset";
                tray.Text8.clear();
            }
        }
        nomoonset = kTrue;
    }
}

void AlmanacDay::calcmoontime() {
    const int year = calendarDate(AlmanacDate).year;
    // calcmoon only ever copies a neighbouring event's text into an empty slot, and redoes that
    // before every read, so a table already computed for this year and zone is as good as new.
    if (phases.year == year && phases.zoneOffsetHours == observer.zoneOffsetHours) {
        return;
    }
    // A new year or a moved zone offset fetches the cached table for that pair; the same year and
    // offset keep the table as it is.
    phases = cache().table(year, observer.zoneOffsetHours);
}

PhaseTable& AlmanacDay::tableReaching(DateSerial date) {
    // A date that the context's table does not reach is read from the cache's rating table for
    // that date, which leaves phases unchanged.
    if (tableReaches(phases, date)) {
        return phases;
    }
    return ratingTable(cache(), date, observer.zoneOffsetHours);
}

void AlmanacDay::writeCaptions(const PhaseOfDay& phase) {
    const int dN = phase.daysToNewMoon;
    const int dF = phase.daysToFullMoon;
    const std::string& newText = phase.newMoonText;
    const std::string& fullText = phase.fullMoonText;
    if (flavour_ == AlmanacFlavour::Tray) {
        if (lookAhead) {
            return;
        }
        Caption& c = tray.Label14;
        // On any other day the caption is hidden but keeps its text; on a new or full moon day it
        // is then replaced and shown.
        if (dN != 0 || dF != 0) {
            c.visible = false;
        }
        if (dN == 0) {
            c = {"New Moon:  " + newText, true};
        } else if (dF == 0) {
            c = {"Full Moon:  " + fullText, true};
        }
        return;
    }
    if (!ShowPhaseLabels) {
        return;
    }
    // The journal flag redirects a single caption and is then consumed, so that call leaves the
    // main window's labels alone.
    if (JournalPhaseLabel) {
        JournalPhaseLabel = false;
        Caption& c = journal.Label14;
        if (dN != 0 || dF != 0) {
            c.visible = false;
        }
        if (dN == 0) {
            c = {"New Moon " + newText, true};
        } else if (dF == 0) {
            c = {"Full Moon " + fullText, true};
        }
        return;
    }
    if (dN != 0 || dF != 0) {
        main.Label14.visible = false;
        main.Label18.visible = false;
    }
    if (dN == 0) {
        main.Label14 = {"New Moon", true};
        main.Label18 = {newText, true};
    } else if (dF == 0) {
        main.Label14 = {"Full Moon", true};
        main.Label18 = {fullText, true};
    }
}

void AlmanacDay::calcmoon() {
    showPhase(phaseOfDay(tableReaching(AlmanacDate), AlmanacDate, moonorth));
}

void AlmanacDay::showPhase(const PhaseOfDay& phase) {
    PhaseIndex = phase.phaseIndex;
    DaysToNewMoon = phase.daysToNewMoon;
    DaysToFullMoon = phase.daysToFullMoon;
    writeCaptions(phase);

    // Without a rating, the picture, rating and age keep their previous values; a rating with no
    // grade leaves the text and colour as they were.
    if (const auto& r = phase.rating) {
        MoonPictureId = r->moonPictureId;
        DayRating = r->dayRating;
        MoonAge = r->moonAge;
    }
    if (const auto grade = ratingGrade(DayRating)) {
        RatingText = grade->text;
        RatingColour = grade->colour;
        if (flavour_ == AlmanacFlavour::Tray) {
            RatingIconId = grade->fishIconId;
        }
    }
}

std::array<MoonDay, 3> AlmanacDay::moonDaysAround(DateSerial date) {
    std::array<MoonDay, 3> days;
    for (int i = 0; i < 3; ++i) {
        // Slots 0, 1 and 2 hold the day before, the date and the day after; for example, date
        // 45000 gives 44999, 45000 and 45001.
        days[slot(i)] = cache().moonDay(date + i - 1, observer);
    }
    return days;
}

void AlmanacDay::majorminor() {
    const DateSerial base = AlmanacDate;
    const std::array<MoonDay, 3> days = moonDaysAround(base);
    showMajorMinor(days, computeFishingPeriods(base, moonReadings(days)));
    // The runs leave the context on the following day.
    AlmanacDate = base + 1;
}

void AlmanacDay::showMajorMinor(const std::array<MoonDay, 3>& days,
                                const std::optional<FishingPeriods>& periods) {
    // Every day's periods are computed from its own three days, never from what was shown before.
    rise.clear();
    seti.clear();
    for (int i = 0; i < 3; ++i) {
        // dai selects the run (0 the day before, 1 the day, 2 the day after). neighbourRun_ keeps
        // the neighbours' runs off the window fields, and the flags are reset after each run so
        // none carries into the next.
        dai = static_cast<std::int16_t>(i);
        neighbourRun_ = i != 1;
        showMoonDay(days[slot(i)]);
        nomoon = kFalse;
        nomoonset = kFalse;
        special = kFalse;
    }
    // dai 3 marks the runs as done, so a later moonriseset leaves the main window's moonrise
    // fields alone.
    dai = 3;
    neighbourRun_ = false;

    const bool isMain = flavour_ == AlmanacFlavour::Main;
    if (!periods) {
        // The Moon stays up or down all day: the fields keep the day's own outcome.
        if (isMain) {
            // Only the main flavour has the shared ...Text results to mark.
            UpperMajorText = RiseMinorText = LowerMajorText = SetMinorText = kCantCalc;
        }
        return;
    }

    // These replace the moonrise and moonset texts that the three runs wrote.
    std::string moonrise = periods->noRise ? "No moonrise" : periodClockText(periods->moonRise, designators_);
    std::string moonset = periods->noSet ? "No moonset" : periodClockText(periods->moonSet, designators_);
    // A missing period becomes five blanks in a window field (field) and fifteen blanks in a
    // ...Text result (shared).
    auto field = [this](const std::optional<DateTimeSeconds>& t) {
        return t ? periodClockText(*t, designators_) : std::string(kBlankPeriodField);
    };
    auto shared = [this](const std::optional<DateTimeSeconds>& t) {
        return t ? periodClockText(*t, designators_) : kBlankPeriodText;
    };

    if (isMain) {
        main.Text21 = std::move(moonrise);
        main.Text39 = std::move(moonset);
        // The rise minor period goes to Text8 and the set minor period to Text7, matching the
        // roles of the fields.
        main.Text8 = field(periods->riseMinor);
        main.Text4 = field(periods->upperMajor);
        main.Text7 = field(periods->setMinor);
        main.Text5 = field(periods->lowerMajor);
        RiseMinorText = shared(periods->riseMinor);
        UpperMajorText = shared(periods->upperMajor);
        SetMinorText = shared(periods->setMinor);
        LowerMajorText = shared(periods->lowerMajor);
    } else {
        tray.Text2 = std::move(moonrise);
        tray.Text3 = std::move(moonset);
        tray.Text8 = field(periods->riseMinor);
        tray.Text4 = field(periods->upperMajor);
        tray.Text7 = field(periods->setMinor);
        tray.Text5 = field(periods->lowerMajor);
    }
}

void AlmanacDay::lundist() {
    showDistance(lunarDistance(calendarDate(AlmanacDate)));
}

void AlmanacDay::showDistance(const LunarDistance& d) {
    lunarDistanceEarthRadii = d.earthRadii;
    // Example: a gaugeX of 1000 with gaugeScale 1.5 puts the picture's left edge at 1500 and the
    // line's end at 1485.
    main.Label13 = std::to_string(d.kilometres);
    main.Image2Left = d.gaugeX * gaugeScale;
    main.Line1X2 = main.Image2Left - kGaugeLineGapTwips;
}

void AlmanacDay::show(const DayValue& value) {
    // The phase is always written; the Sun, the distance and the moon parts are written only when
    // the value's parts say it holds them.
    showPhase(value.phase);
    if (value.parts.sun) {
        showSun({value.sun, value.twilight});
    }
    if (value.parts.distance) {
        showDistance(value.distance);
    }
    if (value.parts.moon) {
        showMajorMinor(value.moonDays, value.periods);
    }
}

} // namespace biteclock
