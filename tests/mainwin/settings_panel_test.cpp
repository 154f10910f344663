// The settings panel: loading, the check with its messages and focus, the catalogue's Save and
// Delete, the coordinate spinners and the offset row.
#include "location_catalogue.h"
#include "spinner.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QRadioButton>
#include <tuple>

namespace {

class SettingsPanelTest : public WindowTest {
protected:
    // Storing "Home" before open() makes the window load that place. Clearing the messages
    // afterwards means each test's message counts include only what it raises itself, not anything
    // opening produced.
    void SetUp() override {
        WindowTest::SetUp();
        storeHome();
        open();
        messages.messages.clear();
    }

    // Reads Combo3's entries in display order, index 0 first. The tests expect the fixed "New
    // Location" entry at index 0 and saved names after it.
    QStringList listEntries() {
        QStringList entries;
        for (int i = 0; i < panel().Combo3->count(); ++i) {
            entries.append(panel().Combo3->itemText(i));
        }
        return entries;
    }

    // Reads one key from the catalogue section of a named place. The "<missing>" default lets a
    // test tell an absent key from one stored empty.
    QString location(const QString& name, const char* key) const {
        return store.read(SettingsStore::kMain, SettingsStore::locationSection(name), QLatin1String(key),
                          QStringLiteral("<missing>"));
    }
    // Reads from the list section, which holds the "nlist" count and the "place(n)" names.
    QString list(const char* key) const {
        return store.read(SettingsStore::kMain, SettingsStore::kLocations, QLatin1String(key),
                          QStringLiteral("<missing>"));
    }

    // Types a name into Combo3 and presses Save through Command8_Click, without running
    // checklatlon first.
    void save(const QString& name) {
        panel().Combo3->setEditText(name);
        panel().Command8_Click();
    }
};

// Home comes from the store, so Text30 shows " 40" with its leading space. The offset and zone
// name come from the computer's zone. Option2 being checked leaves alarmFrame and Combo2 disabled.
// Home is current but not in the catalogue, so the list holds only "New Location".
TEST_F(SettingsPanelTest, LoadsTheStoreAndTheComputerZone) {
    EXPECT_TRUE(panel().Option2->isChecked());
    EXPECT_FALSE(panel().alarmFrame->isEnabled());
    EXPECT_FALSE(panel().Combo2->isEnabled());
    EXPECT_TRUE(panel().Check1->isChecked());
    EXPECT_TRUE(panel().Check3->isChecked());
    EXPECT_EQ(panel().Combo2->currentText(), QStringLiteral("All Days"));
    EXPECT_EQ(panel().Text12->text(), QStringLiteral("2"));
    EXPECT_EQ(panel().Combo3->currentText(), QStringLiteral("Home"));
    EXPECT_EQ(panel().Text30->text(), QStringLiteral(" 40"));
    EXPECT_EQ(panel().Text17->text(), QStringLiteral("-5"));
    EXPECT_EQ(panel().Text16->text(), QStringLiteral("Eastern Standard Time"));
    EXPECT_FALSE(panel().plusSignShown());
    EXPECT_EQ(listEntries(), QStringList{QStringLiteral("New Location")});
}

TEST_F(SettingsPanelTest, OutOfRangeLatitudeIsEmptiedFocusedAndNothingIsStored) {
    panel().Text30->setText(QStringLiteral("90"));
    // Text20 also changes, so the unchanged "latmin" below shows that the refusal stores no field
    // at all, not just the bad one.
    panel().Text20->setText(QStringLiteral("10"));
    EXPECT_FALSE(panel().checklatlon());
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].text,
              QStringLiteral("Latitude is greater than 89 degrees. Please re-enter latitude between 0-89"));
    EXPECT_EQ(panel().Text30->text(), QString());
    EXPECT_EQ(window->focusWidget(), panel().Text30);
    EXPECT_EQ(shared("latdeg"), QStringLiteral(" 40"));
    EXPECT_EQ(shared("latmin"), QStringLiteral(" 42"));
}

// Clearing Text14 gives the blank-entry title, with its leading space, and a message naming the
// field.
TEST_F(SettingsPanelTest, AnEmptyFieldIsFocusedAndNamedInTheMessage) {
    panel().Text14->clear();
    EXPECT_FALSE(panel().checklatlon());
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].title, QStringLiteral(" Settings Entry Is Blank"));
    EXPECT_EQ(
        messages.messages[0].text,
        QStringLiteral("No value was entered for Longitude minutes. Please re-enter the Longitude minutes."));
    EXPECT_EQ(window->focusWidget(), panel().Text14);
}

// The first check reports "-5" and rewrites the field as " 5" but stores nothing. Only the second
// check, which passes, stores " 5".
TEST_F(SettingsPanelTest, NegativeMinutesAreTurnedPositiveAndStoredOnlyByTheNextCheck) {
    panel().Text20->setText(QStringLiteral("-5"));
    EXPECT_FALSE(panel().checklatlon());
    EXPECT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(panel().Text20->text(), QStringLiteral(" 5"));
    EXPECT_EQ(shared("latmin"), QStringLiteral(" 42"));
    EXPECT_TRUE(panel().checklatlon());
    EXPECT_EQ(shared("latmin"), QStringLiteral(" 5"));
}

// Fractional degrees are truncated, not rounded: "39.7" becomes " 39", not " 40". The field is
// rewritten in the stored form.
TEST_F(SettingsPanelTest, FractionalDegreesAreStoredWhole) {
    panel().Text30->setText(QStringLiteral("39.7"));
    EXPECT_TRUE(panel().checklatlon());
    EXPECT_EQ(shared("latdeg"), QStringLiteral(" 39"));
    EXPECT_EQ(panel().Text30->text(), QStringLiteral(" 39"));
}

// Text30 holds a valid "41", yet "latdeg" stays " 40". Letters in Text14 stop the whole check
// before anything reaches the store.
TEST_F(SettingsPanelTest, LettersInAFieldStopTheCheckWithNothingStored) {
    panel().Text14->setText(QStringLiteral("1a"));
    panel().Text30->setText(QStringLiteral("41"));
    EXPECT_FALSE(panel().checklatlon());
    ASSERT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(messages.messages[0].title, QStringLiteral(" Invalid Characters Used"));
    EXPECT_EQ(shared("lonmin"), QStringLiteral(" 0"));
    EXPECT_EQ(shared("latdeg"), QStringLiteral(" 40"));
}

// Command2 stores "runalarm" and the Combo2 entry at index 0. The refresh reloads Option1 from the
// store, so it stays checked. Command5 then discards both the Option2 click and the Text30 edit,
// as Activateform shows. Command4 finally stores "False" and leaves Command2 enabled.
TEST_F(SettingsPanelTest, ApplyStoresTheAlarmChoiceAndCancelStoresNothing) {
    panel().Option1->click();
    EXPECT_TRUE(panel().Combo2->isEnabled());
    panel().Combo2->setCurrentIndex(0);
    panel().Command2_Click();
    EXPECT_EQ(shared("runalarm"), QStringLiteral("True"));
    EXPECT_EQ(shared("daytype"), QStringLiteral("Excellent Days"));
    EXPECT_TRUE(panel().Option1->isChecked()); // reloaded from the store by the refresh

    panel().Option2->click();
    EXPECT_FALSE(panel().Combo2->isEnabled());
    panel().Text30->setText(QStringLiteral(" 12"));
    panel().Command5_Click();
    EXPECT_EQ(shared("runalarm"), QStringLiteral("True"));
    EXPECT_EQ(shared("latdeg"), QStringLiteral(" 40"));
    window->Activateform();
    EXPECT_TRUE(panel().Option1->isChecked());
    EXPECT_EQ(panel().Text30->text(), QStringLiteral(" 40"));

    panel().Option2->click();
    panel().Command4_Click();
    EXPECT_EQ(shared("runalarm"), QStringLiteral("False"));
    EXPECT_TRUE(panel().Command2->isEnabled());
}

TEST_F(SettingsPanelTest, SaveAddsNewNamesOnlyAndWritesTheFieldsAsTheyRead) {
    // Save writes fields as typed: "33.5" is stored as is, where a check would store " 33".
    panel().Text30->setText(QStringLiteral("33.5"));
    save(QStringLiteral("Reef"));
    EXPECT_EQ(listEntries(), (QStringList{QStringLiteral("New Location"), QStringLiteral("Reef")}));
    // "nlist" counts saved places and leaves out "New Location".
    EXPECT_EQ(list("nlist"), QStringLiteral("1"));
    EXPECT_EQ(list("place(1)"), QStringLiteral("Reef"));
    EXPECT_EQ(location(QStringLiteral("Reef"), "latdeg"), QStringLiteral("33.5"));
    EXPECT_EQ(location(QStringLiteral("Reef"), "latmin"), QStringLiteral(" 42"));
    EXPECT_EQ(location(QStringLiteral("Reef"), "NorS"), QStringLiteral("N"));
    EXPECT_EQ(location(QStringLiteral("Reef"), "londeg"), QStringLiteral(" 74"));
    EXPECT_EQ(location(QStringLiteral("Reef"), "lonmin"), QStringLiteral(" 0"));
    EXPECT_EQ(location(QStringLiteral("Reef"), "WorE"), QStringLiteral("W"));
    EXPECT_EQ(location(QStringLiteral("Reef"), "gmt"), QStringLiteral("-5"));
    // Saving neither validates nor makes the place current.
    EXPECT_EQ(shared("latdeg"), QStringLiteral(" 40"));
    EXPECT_EQ(shared("currentloc"), QStringLiteral("Home"));

    // Saving an existing name overwrites its section without adding a second entry.
    panel().Text30->setText(QStringLiteral(" 34"));
    save(QStringLiteral("Reef"));
    EXPECT_EQ(listEntries().size(), 2);
    EXPECT_EQ(location(QStringLiteral("Reef"), "latdeg"), QStringLiteral(" 34"));

    // Saving under "New Location" writes a section for that name but leaves the list and "nlist"
    // alone.
    save(QStringLiteral("New Location"));
    EXPECT_EQ(listEntries().size(), 2);
    EXPECT_EQ(location(QStringLiteral("New Location"), "latdeg"), QStringLiteral(" 34"));
    EXPECT_EQ(list("nlist"), QStringLiteral("1"));

    // An empty name is refused with one message. No "latdeg" key appears in the list section, so
    // an empty name does not resolve to that section.
    save(QString()); // no name: refused with a note, nothing written into the list's own section
    EXPECT_EQ(messages.messages.size(), 1);
    EXPECT_EQ(list("latdeg"), QStringLiteral("<missing>"));
    EXPECT_EQ(list("nlist"), QStringLiteral("1"));
}

// Deleting B from A, B, C moves C from place(3) to place(2) and removes place(3). "nlist" drops to
// 2 and B's section is gone, while A's section is kept.
TEST_F(SettingsPanelTest, DeleteTheSecondOfThreeRenumbersTheList) {
    save(QStringLiteral("A"));
    save(QStringLiteral("B"));
    save(QStringLiteral("C"));
    panel().Combo3->setEditText(QStringLiteral("B"));
    panel().Command9_Click();
    EXPECT_EQ(listEntries(),
              (QStringList{QStringLiteral("New Location"), QStringLiteral("A"), QStringLiteral("C")}));
    EXPECT_EQ(list("nlist"), QStringLiteral("2"));
    EXPECT_EQ(list("place(1)"), QStringLiteral("A"));
    EXPECT_EQ(list("place(2)"), QStringLiteral("C"));
    EXPECT_EQ(list("place(3)"), QStringLiteral("<missing>"));
    EXPECT_EQ(location(QStringLiteral("B"), "latdeg"), QStringLiteral("<missing>"));
    EXPECT_EQ(location(QStringLiteral("A"), "latdeg"), QStringLiteral(" 40"));
    EXPECT_EQ(shared("currentloc"), QStringLiteral("Home")); // names remain
}

// An empty name, the fixed "New Location" entry and a name never saved each make Delete do
// nothing, and none of them raises a message.
TEST_F(SettingsPanelTest, DeleteWithoutANameOrOnTheFixedEntryDeletesNothing) {
    save(QStringLiteral("A"));
    panel().Combo3->setEditText(QString());
    panel().Command9_Click();
    panel().Combo3->setEditText(QStringLiteral("New Location"));
    panel().Command9_Click();
    panel().Combo3->setEditText(QStringLiteral("Unsaved"));
    panel().Command9_Click();
    EXPECT_EQ(listEntries(), (QStringList{QStringLiteral("New Location"), QStringLiteral("A")}));
    EXPECT_EQ(list("nlist"), QStringLiteral("1"));
    EXPECT_EQ(location(QStringLiteral("A"), "latdeg"), QStringLiteral(" 40"));
    EXPECT_TRUE(messages.messages.isEmpty());
}

// Deleting "Bass/Lake" leaves both the section and the list entry of "Bass" in place.
TEST_F(SettingsPanelTest, ANameWithASlashKeepsToItsOwnSection) {
    panel().Text30->setText(QStringLiteral(" 10"));
    save(QStringLiteral("Bass"));
    panel().Text30->setText(QStringLiteral(" 20"));
    save(QStringLiteral("Bass/Lake"));
    panel().Combo3->setEditText(QStringLiteral("Bass/Lake"));
    panel().Command9_Click();
    EXPECT_EQ(location(QStringLiteral("Bass"), "latdeg"), QStringLiteral(" 10"));
    EXPECT_EQ(listEntries(), (QStringList{QStringLiteral("New Location"), QStringLiteral("Bass")}));

    // After a restart the list reads the same.
    window.reset();
    // The reopened window rebuilds the list from the store alone, so the list after the reset
    // shows what was written.
    open();
    EXPECT_EQ(listEntries(), (QStringList{QStringLiteral("New Location"), QStringLiteral("Bass")}));
}

// "currentloc" was "Home", a name never in the catalogue, yet removing the last saved name still
// empties it and leaves "nlist" at "0".
TEST_F(SettingsPanelTest, DeletingTheLastNameClearsTheCurrentLocation) {
    save(QStringLiteral("Only"));
    panel().Combo3->setEditText(QStringLiteral("Only"));
    panel().Command9_Click();
    EXPECT_EQ(list("nlist"), QStringLiteral("0"));
    EXPECT_EQ(shared("currentloc"), QString());
}

TEST_F(SettingsPanelTest, ChoosingASavedPlaceFillsTheFieldsWithTheCatalogueDefaults) {
    // Only "latdeg" is written for "Sparse", so the other fields below come from the catalogue's
    // defaults: "S", "E" and an offset of " 13".
    store.write(SettingsStore::kMain, SettingsStore::locationSection(QStringLiteral("Sparse")),
                QStringLiteral("latdeg"), QStringLiteral(" 33"));
    LocationCatalogue(store).storeNames({QStringLiteral("Sparse")});
    panel().fillLocationList();
    panel().Combo3->setCurrentIndex(1);
    panel().Combo3_Click(1);
    EXPECT_EQ(panel().Text30->text(), QStringLiteral(" 33"));
    EXPECT_EQ(panel().Text40->text(), QStringLiteral("S"));
    EXPECT_EQ(panel().Text13->text(), QStringLiteral("E"));
    EXPECT_EQ(panel().Text17->text(), QStringLiteral(" 13"));
    // An offset of 13 does not match the computer's zone, so the zone becomes custom, Check3 is
    // disabled and the plus sign shows.
    EXPECT_TRUE(panel().customZone());
    EXPECT_EQ(panel().Text16->text(), QStringLiteral("Custom"));
    EXPECT_FALSE(panel().Check3->isEnabled());
    EXPECT_TRUE(panel().plusSignShown());

    // Index 0 clears only the name and leaves the loaded coordinates in the fields.
    panel().Combo3_Click(0); // "New Location" empties the name, the fields stay
    EXPECT_EQ(panel().Combo3->currentText(), QString());
    EXPECT_EQ(panel().Text30->text(), QStringLiteral(" 33"));
}

TEST_F(SettingsPanelTest, CoordinateSpinnersWrapAtTheirEnds) {
    // Each field from its highest value up to 0, and back down.
    const std::tuple<QLineEdit*, Spinner*, QString> highest[] = {
        {panel().Text30, panel().UpDown9, QStringLiteral("89")},
        {panel().Text20, panel().UpDown6, QStringLiteral("59")},
        {panel().Text15, panel().UpDown7, QStringLiteral("179")},
    };
    // stepUp from each field's top value wraps to "0", written without a leading space. stepDown
    // from "0" wraps back to the top value.
    for (const auto& [field, spinner, top] : highest) {
        field->setText(top);
        spinner->stepUp();
        EXPECT_EQ(field->text(), QStringLiteral("0"));
        spinner->stepDown();
        EXPECT_EQ(field->text(), top);
    }
    // The wrap from "0" to "59" also moves focus to the spinner itself.
    panel().Text14->setText(QStringLiteral("0"));
    panel().UpDown8->stepDown();
    EXPECT_EQ(panel().Text14->text(), QStringLiteral("59"));
    EXPECT_EQ(window->focusWidget(), panel().UpDown8);

    // UpDown10 switches Text40 between "N" and "S". UpDown5 moves Text13 from "W" to "E", and from
    // an unknown letter such as "X" it gives "W".
    panel().UpDown10->stepUp();
    EXPECT_EQ(panel().Text40->text(), QStringLiteral("S"));
    panel().UpDown10->stepDown();
    EXPECT_EQ(panel().Text40->text(), QStringLiteral("N"));
    panel().UpDown5->stepUp();
    EXPECT_EQ(panel().Text13->text(), QStringLiteral("E"));
    panel().Text13->setText(QStringLiteral("X"));
    panel().UpDown5->stepUp();
    EXPECT_EQ(panel().Text13->text(), QStringLiteral("W"));
}

TEST_F(SettingsPanelTest, OffsetStepsInHalfHoursAndWrapsAtTheEnds) {
    // Steps are half an hour: "-5.5" up gives "-5". Below "-12", stepDown wraps to the top end,
    // "13", which is custom. stepUp from "13" wraps back to "-12".
    panel().Text17->setText(QStringLiteral("-12"));
    panel().UpDown11->stepDown();
    EXPECT_EQ(panel().Text17->text(), QStringLiteral("13"));
    EXPECT_TRUE(panel().customZone());
    EXPECT_EQ(panel().Text16->text(), QStringLiteral("Custom"));
    EXPECT_TRUE(panel().plusSignShown());
    panel().UpDown11->stepUp();
    EXPECT_EQ(panel().Text17->text(), QStringLiteral("-12"));
    EXPECT_FALSE(panel().plusSignShown());

    panel().Text17->setText(QStringLiteral("-5.5"));
    panel().UpDown11->stepUp();
    // "-5" matches the computer's zone again, so custom is dropped, the zone name returns and
    // Check3 is enabled once more.
    EXPECT_EQ(panel().Text17->text(), QStringLiteral("-5"));
    EXPECT_FALSE(panel().customZone());
    EXPECT_EQ(panel().Text16->text(), QStringLiteral("Eastern Standard Time"));
    EXPECT_TRUE(panel().Check3->isEnabled());

    // Pressing Return rewrites a typed positive offset with a leading space, " 9.5", and marks it
    // custom.
    panel().Text17->setText(QStringLiteral("9.5"));
    emit panel().Text17->returnPressed();
    EXPECT_EQ(panel().Text17->text(), QStringLiteral(" 9.5"));
    EXPECT_TRUE(panel().customZone());
    EXPECT_TRUE(panel().plusSignShown());
}

TEST_F(SettingsPanelTest, DaylightBoxFollowsTheComputerInDaylightTime) {
    // The replaced zone source reports daylight time. Activateform then reads an offset of "-4"
    // and stores it as "gmt". Clicking Check3 drops daylight saving and returns to "-5".
    zones = biteclock::FixedTimeZoneSource(easternZone(biteclock::TimeZoneInfo::State::Daylight));
    window->Activateform();
    EXPECT_EQ(panel().Text17->text(), QStringLiteral("-4"));
    EXPECT_EQ(panel().Text16->text(), QStringLiteral("Eastern Daylight Time"));
    EXPECT_EQ(shared("gmt"), QStringLiteral("-4"));
    panel().Check3->click();
    EXPECT_EQ(panel().Text17->text(), QStringLiteral("-5"));
    EXPECT_EQ(panel().Text16->text(), QStringLiteral("Eastern Standard Time"));
}

TEST_F(SettingsPanelTest, ACustomOffsetIsKeptByTheRefreshes) {
    // A stored custom offset survives Activateform instead of giving way to the computer's zone.
    // Text16 and Check3 are disabled, and the almanac's observer receives 9.5 hours.
    SharedSettings(store).setCustomZone(true);
    SharedSettings(store).setGmt(QStringLiteral(" 9.5"));
    window->Activateform();
    EXPECT_EQ(panel().Text16->text(), QStringLiteral("Custom"));
    EXPECT_FALSE(panel().Text16->isEnabled());
    EXPECT_FALSE(panel().Check3->isEnabled());
    EXPECT_EQ(shared("gmt"), QStringLiteral(" 9.5"));
    EXPECT_EQ(shared("custom"), QStringLiteral("True"));
    EXPECT_EQ(window->almanac().observer.zoneOffsetHours, 9.5);
}

} // namespace
