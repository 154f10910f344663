// A place's name is shown as it reads: a stored name holding a direction override, a line break or
// another hidden character shows it written out in the title, the list of places and the export
// window, and is never changed in the store; such a name is refused when typed into the panel.
#include "calendar_export_dialog.h"
#include "location_catalogue.h"
#include "shown_name.h"
#include "window_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

namespace {

const QString kTurned = QString::fromUtf16(u"Home\u202Eroc");
const QString kTurnedShown = QStringLiteral("Home\\u202Eroc");

class ShownPlaceNameTest : public WindowTest {
protected:
    QString storedName() const {
        return store.read(SettingsStore::kShared, SettingsStore::kSettings, QStringLiteral("currentloc"),
                          QStringLiteral("<missing>"));
    }

    /// Pastes `text` over the panel's location name with Ctrl+V, as from another program.
    void pasteName(const QString& text) {
        QLineEdit* name = panel().Combo3->lineEdit();
        name->setFocus();
        name->selectAll();
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(panel().Combo3->currentText(), text);
    }

    /// The one message recorded since the last call, which must name the location field.
    void expectRefusedName(const QString& written) {
        ASSERT_EQ(messages.messages.size(), 1);
        const auto& m = messages.messages.front();
        EXPECT_EQ(m.icon, MessageService::Icon::Critical);
        EXPECT_TRUE(m.text.contains(QStringLiteral("location name"))) << m.text.toStdString();
        EXPECT_TRUE(m.text.contains(written)) << m.text.toStdString();
        EXPECT_FALSE(holdsHiddenCharacters(m.text)) << m.text.toStdString();
        messages.messages.clear();
    }
};

TEST_F(ShownPlaceNameTest, AStoredNameWithHiddenCharactersIsShownWrittenOutAndKept) {
    storeHome();
    const QString twoLines = QStringLiteral("Upper\nLower");
    LocationCatalogue catalogue(store);
    catalogue.storeNames({kTurned, twoLines, QStringLiteral("Tromsø")});
    for (const QString& name : {kTurned, twoLines}) {
        catalogue.writeEntry(name, {QStringLiteral(" 40"), QStringLiteral(" 42"), QStringLiteral("N"),
                                    QStringLiteral(" 74"), QStringLiteral(" 0"), QStringLiteral("W"),
                                    QStringLiteral("-5"), QString()});
    }
    SharedSettings(store).setCurrentLocation(kTurned);

    MainWindow& w = open();
    EXPECT_EQ(w.windowTitle(), kTurnedShown + QStringLiteral(" - Biteclock"));
    QComboBox* list = panel().Combo3;
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->itemText(1), kTurnedShown);
    EXPECT_EQ(list->itemText(2), QStringLiteral("Upper\\u000ALower"));
    EXPECT_EQ(list->itemText(3), QStringLiteral("Tromsø"));
    // The field the user edits holds the name itself, so nothing written back can differ from it.
    EXPECT_EQ(list->currentText(), kTurned);
    // Already stored, it is shown written out, not refused at every refresh; the store keeps it.
    EXPECT_TRUE(messages.messages.isEmpty());
    w.Activateform();
    panel().Command2_Click();
    EXPECT_TRUE(messages.messages.isEmpty());
    EXPECT_EQ(storedName(), kTurned);
    EXPECT_EQ(catalogue.names(), QStringList({kTurned, twoLines, QStringLiteral("Tromsø")}));

    w.mnuexportcal->trigger();
    ASSERT_NE(w.exportDialog(), nullptr);
    EXPECT_TRUE(w.exportDialog()->placeText->text().startsWith(kTurnedShown + QStringLiteral(" (")))
        << w.exportDialog()->placeText->text().toStdString();

    // Picked from the list, the place loads by its real name, and Delete removes that very entry.
    w.mnualarm->trigger();
    settle();
    list->setFocus();
    for (int i = 0; i < 3; ++i) { // "New Location", then the two saved names
        QTest::keyClick(list, Qt::Key_Down);
    }
    EXPECT_EQ(list->currentText(), twoLines);
    QTest::mouseClick(panel().Command9, Qt::LeftButton);
    EXPECT_EQ(catalogue.names(), QStringList({kTurned, QStringLiteral("Tromsø")}));
    EXPECT_EQ(list->count(), 3);
}

TEST_F(ShownPlaceNameTest, OrdinaryNamesAreShownExactlyAsStored) {
    for (const QString& name :
         {QStringLiteral("Tromsø"), QStringLiteral("東京"), QStringLiteral("القاهرة"),
          QStringLiteral("תל אביב"), QString::fromUtf16(u"می\u200Cخواهم"), QStringLiteral("C:\\Lake")}) {
        clearSettingsFiles();
        storeHome();
        SharedSettings(store).setCurrentLocation(name);
        MainWindow& w = open();
        EXPECT_EQ(w.windowTitle(), name + QStringLiteral(" - Biteclock"));
        EXPECT_EQ(panel().Combo3->currentText(), name);
        EXPECT_TRUE(messages.messages.isEmpty());
        EXPECT_EQ(storedName(), name);
        window.reset();
    }
}

TEST_F(ShownPlaceNameTest, APastedNameWithHiddenCharactersIsRefusedOnApplyAndOnSave) {
    storeHome();
    MainWindow& w = openWithPanel();
    ASSERT_TRUE(messages.messages.isEmpty());

    ASSERT_NO_FATAL_FAILURE(pasteName(kTurned));
    QTest::mouseClick(panel().Command2, Qt::LeftButton); // "&Apply "
    expectRefusedName(QStringLiteral("\\u202E"));
    EXPECT_EQ(storedName(), QStringLiteral("Home"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Home - Biteclock"));

    ASSERT_NO_FATAL_FAILURE(pasteName(QStringLiteral("Camp\tTwo")));
    QTest::mouseClick(panel().Command8, Qt::LeftButton); // "Save"
    expectRefusedName(QStringLiteral("\\u0009"));
    EXPECT_TRUE(LocationCatalogue(store).names().isEmpty());

    // Written plainly, the same place is taken.
    ASSERT_NO_FATAL_FAILURE(pasteName(QStringLiteral("Camp Two")));
    QTest::mouseClick(panel().Command4, Qt::LeftButton); // "&Ok"
    EXPECT_TRUE(messages.messages.isEmpty());
    EXPECT_EQ(storedName(), QStringLiteral("Camp Two"));
}

} // namespace
