/*
 * Builds a throwaway AlmanacDay of the needed flavour for each call, feeds it a computed DayValue
 * through its show routines, and moves out the fields or texts those routines wrote. No ephemeris
 * work happens here; only what the DayValue's parts say was computed is shown.
 */
#include "day_texts.h"

namespace biteclock {

MainWindowFields mainWindowFields(const DayValue& value, const ClockDesignators& designators) {
    AlmanacDay day(AlmanacFlavour::Main, designators);
    day.ShowPhaseLabels = true;
    day.show(value);
    // The context is local and dies here, so its fields are moved rather than copied.
    return std::move(day.main);
}

TrayWindowFields trayWindowFields(const DayValue& value, const ClockDesignators& designators) {
    AlmanacDay day(AlmanacFlavour::Tray, designators);
    day.show(value);
    return std::move(day.tray);
}

ContextTexts contextTexts(const DayValue& value, const ClockDesignators& designators) {
    AlmanacDay day(AlmanacFlavour::Main, designators);
    ContextTexts t;
    // Parts not computed leave their texts empty instead of showing default values.
    if (value.parts.sun) {
        day.showSun({value.sun, value.twilight});
        t.sunrise = std::move(day.sunriseText);
        t.sunset = std::move(day.sunsetText);
    }
    if (value.parts.moon) {
        day.showMoonDay(value.moon());
        t.moonrise = std::move(day.moonriseText);
        t.moonset = std::move(day.moonsetText);
        day.showMajorMinor(value.moonDays, value.periods);
        t.upperMajor = std::move(day.UpperMajorText);
        t.lowerMajor = std::move(day.LowerMajorText);
        t.riseMinor = std::move(day.RiseMinorText);
        t.setMinor = std::move(day.SetMinorText);
    }
    return t;
}

Caption journalCaption(const DayValue& value) {
    AlmanacDay day(AlmanacFlavour::Main);
    day.ShowPhaseLabels = true;
    day.JournalPhaseLabel = true;
    day.showPhase(value.phase);
    return day.journal.Label14;
}

std::string ratingText(const DayValue& value) {
    const auto grade = ratingGrade(value.ratingPoints());
    // A rating with no matching grade gives an empty string.
    return grade ? std::string(grade->text) : std::string();
}

} // namespace biteclock
