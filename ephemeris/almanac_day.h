#pragma once

#include "clock_text.h"
#include "date_offsets.h"
#include "date_serial.h"
#include "day_computation.h"
#include "moon_events.h"
#include "observer.h"
#include "phase_table.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace biteclock {

/// Which program's windows the routines write.
enum class AlmanacFlavour {
    Main, ///< the main window (and the journal window's caption)
    Tray  ///< the tray companion's data window
};

/// A label's caption and whether it is shown.
struct Caption {
    std::string text;
    bool visible = false;

    friend bool operator==(const Caption&, const Caption&) = default;
};

/// The main window's fields that the routines write, named after its controls.
struct MainWindowFields {
    std::string Text2;      ///< sunrise
    std::string Text32;     ///< sunset
    std::string Text6;      ///< day length
    std::string Text21;     ///< moonrise
    std::string Text39;     ///< moonset
    std::string Text4;      ///< upper major period (Moon above)
    std::string Text5;      ///< lower major period (Moon below)
    std::string Text7;      ///< set minor period
    std::string Text8;      ///< rise minor period
    Caption Label14;        ///< "New Moon" / "Full Moon" on the day of the event
    Caption Label18;        ///< the event's clock time
    std::string Label13;    ///< lunar distance in whole kilometres
    double Image2Left = 0;  ///< the distance gauge picture's left edge, window units
    double Line1X2 = 0;     ///< the gauge line's right end
    TwilightTexts twilight; ///< civil, nautical and astronomical dawn and dusk (the Sun's twilight row)

    friend bool operator==(const MainWindowFields&, const MainWindowFields&) = default;
};

/// The journal window's caption.
struct JournalWindowFields {
    Caption Label14; ///< "New Moon hh:mm AMPM" / "Full Moon hh:mm AMPM"

    friend bool operator==(const JournalWindowFields&, const JournalWindowFields&) = default;
};

/// The tray companion's data window fields.
struct TrayWindowFields {
    std::string sunrise;
    std::string sunset;
    std::string dayLength;
    std::string Text2; ///< moonrise
    std::string Text3; ///< moonset
    std::string Text4; ///< upper major period
    std::string Text5; ///< lower major period
    std::string Text7; ///< set minor period
    std::string Text8; ///< rise minor period
    Caption Label14;   ///< "New Moon:  hh:mm AMPM" / "Full Moon:  hh:mm AMPM"

    friend bool operator==(const TrayWindowFields&, const TrayWindowFields&) = default;
};

/// 16-bit flag values.
inline constexpr std::int16_t kTrue = -1;
inline constexpr std::int16_t kFalse = 0;

/// The almanac context of one program: the observer, the date every routine computes for, the
/// state that survives calls, and the results. The routines take no arguments: set the inputs,
/// call, and read the results right after.
struct AlmanacDay {
    explicit AlmanacDay(AlmanacFlavour flavour = AlmanacFlavour::Main, ClockDesignators designators = {});

    // --- Inputs ---
    Observer observer;
    DateSerial AlmanacDate = 0;
    bool moonorth = true;           ///< Moon pictures as seen from the northern hemisphere
    bool ShowPhaseLabels = false;   ///< calcmoon writes the new/full moon captions
    bool JournalPhaseLabel = false; ///< the next caption goes to the journal window (consumed)
    bool lookAhead = false;         ///< tray: rating only, captions left alone
    double gaugeScale = 1;          ///< the distance gauge's scale factor
    /// The offset of each date when the place follows a zone's rules; none (or a fixed offset) when
    /// every date takes the observer's offset. The routines compute with `observer` as it stands:
    /// moveToDate() (daily_refresh.h) puts the observer on a date's own offset.
    std::shared_ptr<const DateOffsets> dateOffsets;
    /// The place's tide station; none when it has none within reach.
    std::optional<TidePlace> tidePlace;

    // --- State that survives calls ---
    PhaseTable phases;
    std::string rise; ///< raw moonrise time "   H : M" of the last moonrise found
    std::string seti; ///< raw moonset time of the last moonset found
    std::int16_t nomoon = kFalse;
    std::int16_t nomoonset = kFalse;
    std::int16_t special = kFalse;
    std::int16_t dai = 0; ///< majorminor's day index: 0 yesterday, 1 the day, 2 tomorrow, 3 after

    // --- Results ---
    std::int16_t DaysToNewMoon = 0;
    std::int16_t DaysToFullMoon = 0;
    std::int16_t PhaseIndex = 0;
    std::int16_t MoonAge = 0;
    std::int16_t MoonPictureId = 0;
    std::int16_t DayRating = 0;
    std::string RatingText;
    std::string RatingColour;
    std::int16_t RatingIconId = 0;

    std::string sunriseText;
    std::string sunsetText;
    std::string dayLengthText;
    std::string moonriseText;
    std::string moonsetText;
    std::string UpperMajorText;
    std::string RiseMinorText;
    std::string LowerMajorText;
    std::string SetMinorText;
    double lunarDistanceEarthRadii = 0;

    MainWindowFields main;
    JournalWindowFields journal;
    TrayWindowFields tray;

    // --- Routines ---
    /// Sunrise, sunset and day length of AlmanacDate.
    void Sunriseset();
    /// Moonrise and moonset of AlmanacDate: rise, seti, the three flags and the moon fields.
    void moonriseset();
    /// The new and full moon table of AlmanacDate's year.
    void calcmoontime();
    /// Phase, age, picture and rating of AlmanacDate from the table (or, when the table does not
    /// reach the date, from the table of the date's own year, leaving the context's table alone).
    void calcmoon();
    /// Moonrise, moonset and the four fishing periods of AlmanacDate; leaves AlmanacDate on the
    /// following day.
    void majorminor();
    /// The Moon's distance on AlmanacDate.
    void lundist();

    // --- Showing a computed day: what each routine writes once it has its values ---
    /// calcmoon's writes: phase, age, picture, rating and the new and full moon captions.
    void showPhase(const PhaseOfDay& phase);
    /// Sunriseset's writes; a day whose Sun sat exactly on the horizon all day leaves its texts as
    /// they were. The main window's twilight texts are the day's own.
    void showSun(const SunAndTwilight& day);
    /// moonriseset's writes for one day: the rise and set texts, the flags, and the fields.
    void showMoonDay(const MoonDay& day);
    /// majorminor's writes: the three days' moonrise and moonset runs, then the four periods (none
    /// when the Moon stays up or down all day).
    void showMajorMinor(const std::array<MoonDay, 3>& days, const std::optional<FishingPeriods>& periods);
    /// lundist's writes.
    void showDistance(const LunarDistance& distance);
    /// A computed day written as the window writes it when it opens on that date: phase and rating,
    /// sunrise and sunset, the lunar distance, moonrise, moonset and the periods (each only when the
    /// value holds it).
    void show(const DayValue& value);

    /// The place this context computes for, for a window that computes its own days there.
    DayPlace place() const { return {observer, dateOffsets, moonorth, designators_, tidePlace}; }

    AlmanacFlavour flavour() const { return flavour_; }
    const ClockDesignators& designators() const { return designators_; }

    /// Back to the state of a new context, keeping only the cached computations.
    void startFresh();

    /// Clears every result a routine may leave as it was (a day with no row of the phase table, a
    /// day the Sun or Moon sits exactly on the horizon at midnight), so that the next day computed
    /// shows only its own values. The cheap way to compute a run of days as from a new context:
    /// everything else is rewritten by the daily computation.
    void clearDayResults();

    /// The computations this context shares with its copies.
    DayCache& cache();
    /// The displayed day's high and low waters, kept by the refreshes (see daily_refresh.h).
    std::optional<TideDay> tideDay;

private:
    PhaseTable& tableReaching(DateSerial date);
    void writeCaptions(const PhaseOfDay& phase);
    // moonriseset's three steps: the times found, a day the Moon never crosses the horizon, and
    // the texts of a rise or set the day lacks.
    void writeMoonEvents(const MoonDay& day);
    void writeAllDayOutcome(DayOutcome outcome);
    void writeMissingMoonEvents(const MoonDay& day);
    std::array<MoonDay, 3> moonDaysAround(DateSerial date);

    AlmanacFlavour flavour_;
    ClockDesignators designators_;
    bool neighbourRun_ = false;
    // Pure results keyed by their inputs; copies of a context may share them.
    std::shared_ptr<DayCache> cache_;
};

} // namespace biteclock
