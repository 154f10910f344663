// The icon operations over the notification area, and the tips they carry.
#include "recording_tray_backend.h"
#include "tray_icon_manager.h"

#include <gtest/gtest.h>

namespace {

TEST(TrayTip, ShortTipsAreKeptWhole) {
    EXPECT_EQ(trayTipText(QStringLiteral("Moon Age: 5 Days")), QStringLiteral("Moon Age: 5 Days"));
    EXPECT_EQ(trayTipText(QString()), QString());
    EXPECT_EQ(trayTipText(QString(63, QLatin1Char('a'))), QString(63, QLatin1Char('a')));
}

// Exactly 64 characters is the boundary: it is kept whole, while 65 loses one. A 20-character
// prefix plus 80 x's (100 in all) keeps its first 64, so the cut keeps the head of the tip.
TEST(TrayTip, TipsOf64CharactersOrMoreAreCutAt64) {
    EXPECT_EQ(trayTipText(QString(64, QLatin1Char('b'))), QString(64, QLatin1Char('b')));
    EXPECT_EQ(trayTipText(QString(65, QLatin1Char('c'))), QString(64, QLatin1Char('c')));
    const QString tip = QStringLiteral("Fishing Prediction: ") + QString(80, QLatin1Char('x'));
    EXPECT_EQ(trayTipText(tip).size(), 64);
    EXPECT_EQ(trayTipText(tip), tip.left(64));
}

// A NUL ends the tip: the text before it is kept and the rest dropped. So 70 NULs give an empty
// string, even though 70 is over the length limit.
TEST(TrayTip, CarriesNoNul) {
    const QString withNul = QStringLiteral("Moon Age: ") + QChar(u'\0') + QStringLiteral("junk");
    EXPECT_EQ(trayTipText(withNul), QStringLiteral("Moon Age: "));
    EXPECT_EQ(trayTipText(QString(70, QChar(u'\0'))), QString());
}

// Each test gets a fresh recording backend and a manager bound to it. The backend member is
// declared first so that it is constructed before the manager that takes it.
class IconManagerTest : public ::testing::Test {
protected:
    // The pictures are set before any add; the recorded calls show 104 as the moon's and 202 as
    // the fish's.
    IconManagerTest() { manager.setPictures(104, 202); }

    RecordingTrayBackend backend;
    TrayIconManager manager{backend};
};

TEST_F(IconManagerTest, AddsTheMoonAndTheFishWithTheirPicturesAndTips) {
    manager.ItemAdd(QStringLiteral("Moon Age: 8 Days"));
    manager.Itemaddfish(QStringLiteral("Fishing Prediction: Good"));
    // The backend records each call as one string of verb, icon, picture and tip, in call order.
    EXPECT_EQ(backend.calls, QStringList({QStringLiteral("add Moon 104 Moon Age: 8 Days"),
                                          QStringLiteral("add Fish 202 Fishing Prediction: Good")}));
    EXPECT_EQ(manager.moonShown(), true);
    EXPECT_EQ(manager.fishShown(), true);
}

TEST_F(IconManagerTest, AddCutsTheTip) {
    // A 70-character tip reaches the backend as its first 64, so adds use the same cut as
    // trayTipText.
    manager.ItemAdd(QString(70, QLatin1Char('m')));
    EXPECT_EQ(backend.calls, QStringList({QStringLiteral("add Moon 104 ") + QString(64, QLatin1Char('m'))}));
}

// With nothing added, none of the three removals reaches the backend.
TEST_F(IconManagerTest, RemovingAnIconNeverAddedDoesNothing) {
    manager.ItemDelete();
    manager.ItemDeletemoon();
    manager.ItemDeletefish();
    EXPECT_EQ(backend.calls, QStringList());
}

TEST_F(IconManagerTest, EachIconIsRemovedOnce) {
    manager.ItemAdd(QStringLiteral("Moon Age: 8 Days"));
    manager.Itemaddfish(QStringLiteral("Fishing Prediction: Good"));
    // The two adds are cleared so that only the removals are compared.
    backend.calls.clear();
    manager.ItemDeletemoon();
    // Neither ItemDelete after the moon is gone nor the second ItemDeletefish records anything:
    // exactly one remove per icon.
    manager.ItemDelete();
    manager.ItemDeletefish();
    manager.ItemDeletefish();
    EXPECT_EQ(backend.calls, QStringList({QStringLiteral("remove Moon"), QStringLiteral("remove Fish")}));
    EXPECT_EQ(manager.moonShown(), false);
    EXPECT_EQ(manager.fishShown(), false);
}

TEST_F(IconManagerTest, AddingAShownIconOnlyUpdatesIt) {
    manager.ItemAdd(QStringLiteral("Moon Age: 8 Days"));
    // A second add of a shown moon sends a picture call and a tip call instead of another add.
    manager.ItemAdd(QStringLiteral("Moon Age: 9 Days"));
    EXPECT_EQ(backend.calls,
              QStringList({QStringLiteral("add Moon 104 Moon Age: 8 Days"),
                           QStringLiteral("picture Moon 104"), QStringLiteral("tip Moon Moon Age: 9 Days")}));
}

TEST_F(IconManagerTest, ATipChangesTheShownMoonOnly) {
    // With no moon shown, the tip is dropped rather than kept: the later add carries its own tip,
    // not "ignored".
    manager.ItemSetToolTipText(QStringLiteral("ignored"));
    EXPECT_EQ(backend.calls, QStringList());

    manager.ItemAdd(QStringLiteral("Moon Age: 8 Days"));
    // The tip is cut to 64 characters here just as in an add.
    manager.ItemSetToolTipText(QString(66, QLatin1Char('t')));
    EXPECT_EQ(backend.calls, QStringList({QStringLiteral("add Moon 104 Moon Age: 8 Days"),
                                          QStringLiteral("tip Moon ") + QString(64, QLatin1Char('t'))}));
}

} // namespace
