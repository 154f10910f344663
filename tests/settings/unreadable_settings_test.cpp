// A settings file the store cannot read as it is (another encoding, binary, UTF-16, oversized,
// malformed) is neither guessed at nor rewritten: its keys read as missing, and the first write
// moves it aside unchanged before a new file is started.
#include "file_bytes.h"
#include "settings_fixture.h"
#include "unreadable_settings.h"

#include <QFileInfo>

namespace {

struct UnreadableCase {
    const char* what;
    QByteArray bytes;
};

// Two locations whose names differ only in a Latin-1 byte: read as UTF-8 both become "Lac \uFFFD".
const QByteArray kLatin1Names("[Settings]\nwinstate=2\n"
                              "[Settings\\Locations\\Lac \xe9]\nlatdeg=45\nlatmin=10\n"
                              "[Settings\\Locations\\Lac \xe8]\nlatdeg=46\nlatmin=20\n");

std::vector<UnreadableCase> unreadableCases() {
    const QByteArray utf16 = test_files::utf16Of("[Settings]\nwinstate=2\n");
    QByteArray oversized("[Settings]\nwinstate=2\n");
    oversized.append(QByteArray(2 * 1024 * 1024, 'x')).append("=1\n");
    return {
        {"Latin-1 location names", kLatin1Names},
        {"NUL bytes", QByteArray("[Settings]\nwinstate=2\nlat\0deg=45\n", 31)},
        {"UTF-16", utf16},
        {"two megabytes", oversized},
        {"a section left open", QByteArray("[Settings\nwinstate=2\n")},
    };
}

class UnreadableSettingsTest : public EmptyStoreTest {
protected:
    QString mainFile() const { return SettingsStore().fileName(SettingsStore::kMain); }

    /// The files beside the settings file that were set aside from it.
    QStringList copiesOf(const QString& file) const {
        const QFileInfo info(file);
        QStringList copies;
        for (const QString& name : QDir(info.path())
                                       .entryList({info.fileName() + QStringLiteral(".unreadable-*")},
                                                  QDir::AllEntries | QDir::System)) {
            copies.append(QDir(info.path()).filePath(name));
        }
        return copies;
    }

    void TearDown() override {
        for (const QString& copy : copiesOf(mainFile())) {
            QFileInfo(copy).isDir() ? static_cast<void>(QDir(copy).removeRecursively())
                                    : static_cast<void>(QFile::remove(copy));
        }
    }
};

TEST_F(UnreadableSettingsTest, AFileThatCannotBeReadFaithfullyReadsAsEmptyAndIsSetAsideBeforeTheFirstWrite) {
    for (const UnreadableCase& c : unreadableCases()) {
        SCOPED_TRACE(c.what);
        test_files::writeBytes(mainFile(), c.bytes);
        SettingsStore fresh;
        // Nothing guessed from it...
        EXPECT_EQ(fresh.read(SettingsStore::kMain, SettingsStore::kSettings, QStringLiteral("winstate"),
                             QStringLiteral("none")),
                  QStringLiteral("none"));
        EXPECT_TRUE(fresh.keys(SettingsStore::kMain, SettingsStore::kLocations).isEmpty());
        EXPECT_TRUE(copiesOf(mainFile()).isEmpty()) << "reading alone moves nothing";

        // ...and nothing of it lost: the first write moves it aside, byte for byte.
        fresh.write(SettingsStore::kMain, SettingsStore::kSettings, QStringLiteral("graphstyle"),
                    QStringLiteral("3"));
        fresh.sync();
        const QStringList copies = copiesOf(mainFile());
        ASSERT_EQ(copies.size(), 1);
        EXPECT_EQ(test_files::contents(copies.front()), c.bytes);
        EXPECT_EQ(iniText(SettingsStore::kMain), QStringLiteral("[Settings]\ngraphstyle=3\n"));

        // The new file is an ordinary one: read again, nothing is moved a second time.
        SettingsStore later;
        EXPECT_EQ(later.read(SettingsStore::kMain, SettingsStore::kSettings, QStringLiteral("graphstyle")),
                  QStringLiteral("3"));
        later.write(SettingsStore::kMain, SettingsStore::kSettings, QStringLiteral("winstate"),
                    QStringLiteral("1"));
        later.sync();
        EXPECT_EQ(copiesOf(mainFile()).size(), 1);
        TearDown();
    }
}

TEST_F(UnreadableSettingsTest, NamesInUtf8AreReadAndKeptAsTheyAre) {
    const QByteArray bytes("[Settings]\nwinstate=2\n"
                           "[Settings\\Locations\\Lac \xc3\xa9]\nlatdeg=45\n"
                           "[Settings\\Locations\\Lac \xc3\xa8]\nlatdeg=46\n");
    test_files::writeBytes(mainFile(), bytes);
    SettingsStore fresh;
    EXPECT_TRUE(fresh.unreadableReason(SettingsStore::kMain).isEmpty());
    fresh.write(SettingsStore::kMain, SettingsStore::kSettings, QStringLiteral("graphstyle"),
                QStringLiteral("3"));
    fresh.sync();
    EXPECT_TRUE(copiesOf(mainFile()).isEmpty());
    EXPECT_EQ(fresh.read(SettingsStore::kMain, SettingsStore::locationSection(QStringLiteral("Lac \u00e9")),
                         QStringLiteral("latdeg")),
              QStringLiteral("45"));
    EXPECT_EQ(fresh.read(SettingsStore::kMain, SettingsStore::locationSection(QStringLiteral("Lac \u00e8")),
                         QStringLiteral("latdeg")),
              QStringLiteral("46"));
}

TEST_F(UnreadableSettingsTest, TheStoreSaysWhyAndWhereTheFileWentWhenAskedToSetItAside) {
    test_files::writeBytes(mainFile(), kLatin1Names);
    SettingsStore fresh;
    EXPECT_EQ(fresh.unreadableReason(SettingsStore::kMain), QStringLiteral("it is not UTF-8 text"));
    EXPECT_TRUE(fresh.unreadableReason(SettingsStore::kShared).isEmpty()) << "a missing file is no fault";
    EXPECT_FALSE(fresh.setAsideUnreadable(SettingsStore::kShared));

    const std::optional<SetAsideFile> moved = fresh.setAsideUnreadable(SettingsStore::kMain);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->file, mainFile());
    EXPECT_EQ(moved->reason, QStringLiteral("it is not UTF-8 text"));
    EXPECT_TRUE(moved->error.isEmpty());
    EXPECT_EQ(copiesOf(mainFile()), QStringList{moved->copy});
    EXPECT_EQ(test_files::contents(moved->copy), kLatin1Names);
    EXPECT_TRUE(fresh.unreadableReason(SettingsStore::kMain).isEmpty());
    EXPECT_FALSE(fresh.setAsideUnreadable(SettingsStore::kMain)) << "once is enough";
    EXPECT_FALSE(QFileInfo::exists(mainFile()));
}

TEST_F(UnreadableSettingsTest, ACopyNeverReplacesAnEarlierOne) {
    const QString file = mainFile();
    const QDateTime when(QDate(2026, 12, 13), QTime(15, 30, 12));
    const QString first = file + QStringLiteral(".unreadable-20261213-1530");
    test_files::writeBytes(first, "an earlier copy");
    test_files::writeBytes(file, "\xff\xfe\x01");

    const SetAsideFile moved = unreadable_settings::setAside(file, QStringLiteral("why"), when);
    EXPECT_EQ(moved.copy, first + QStringLiteral("-2"));
    EXPECT_EQ(test_files::contents(first), "an earlier copy");
    EXPECT_EQ(test_files::contents(moved.copy), "\xff\xfe\x01");
    EXPECT_FALSE(QFileInfo::exists(file));

    const QString note = unreadable_settings::noteFor(moved, QStringLiteral("Biteclock"));
    EXPECT_TRUE(note.contains(file)) << note.toStdString();
    EXPECT_TRUE(note.contains(moved.copy)) << note.toStdString();
    EXPECT_TRUE(note.contains(QStringLiteral("why"))) << note.toStdString();
}

} // namespace
