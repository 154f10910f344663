#pragma once

#include "journal_entry.h"

#include <string>

/// A trip with only its date and notes typed.
inline biteclock::JournalEntry tripOn(const std::string& day, const std::string& month,
                                      const std::string& year, const std::string& notes = {}) {
    biteclock::JournalEntry e;
    e.day = day;
    e.month = month;
    e.year = year;
    e.notes = notes;
    return e;
}

/// The saved file of the sample snapper trip of 12 March 1999, its notes and temperature given as
/// they stand in the file (quotes doubled, bytes as written).
inline std::string sampleTripFile(const std::string& notes, const std::string& temperature) {
    return "\"Date:\",\"12\",\"3\",\"1999\"\r\n"
           "\"Notes:\",\"" +
           notes + "\"\r\n\"Temperature:\",\"" + temperature +
           "\"\r\n"
           "\"Trip Time:\",\"4 hrs\"\r\n"
           "\"Tide Type:\",\"Spring\"\r\n"
           "\"Wind Strength:\",\"2\"\r\n"
           "\"Quantity of Fish:\",\"5\"\r\n"
           "\"Wind:\",\"North East\"\r\n"
           "\"Tide:\",\"Rising 2/3\"\r\n"
           "\"Catch:\",\"Good\"\r\n"
           "\"G.P.S mark or location:\",\"36 50S\"\r\n"
           "\"G.P.S mark or location:\",\"174 45E\"\r\n"
           "\"Best Time:\",\"10:00am - 11:15am\"\r\n";
}
