// The settings files are read only when they are regular files: a FIFO or a folder in a file's place
// must not stop a program on its first read (a FIFO with no writer blocks an open for ever), and is
// moved aside, never opened, when the program writes its settings.
#include "settings_fixture.h"

#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class SettingsFilesTest : public EmptyStoreTest {
protected:
    void TearDown() override {
        for (const QString& path : replaced_) {
            QFileInfo(path).isDir() ? static_cast<void>(QDir(path).removeRecursively())
                                    : static_cast<void>(QFile::remove(path));
        }
    }

    /// Puts a FIFO or a folder where the application's file is, and returns its path.
    QString replaceFile(const QString& application, bool fifo) {
        const QString path = SettingsStore().fileName(application);
        QFile::remove(path);
        QDir().mkpath(QFileInfo(path).path());
        if (fifo) {
            EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            EXPECT_TRUE(QDir().mkpath(path));
        }
        replaced_.append(path);
        return path;
    }

    QStringList replaced_;
};

TEST_F(SettingsFilesTest, AFifoOrAFolderInAFilesPlaceReadsAsAnEmptyStoreAndIsMovedAsideByAWrite) {
    for (const bool fifo : {true, false}) {
        const QString path = replaceFile(SettingsStore::kShared, fifo);
        SettingsStore fresh;
        EXPECT_FALSE(fresh.usable(SettingsStore::kShared));
        EXPECT_EQ(fresh.fileName(SettingsStore::kShared), path);
        EXPECT_EQ(fresh.read(SettingsStore::kShared, SettingsStore::kSettings, QStringLiteral("latdeg"),
                             QStringLiteral("none")),
                  QStringLiteral("none"));
        EXPECT_FALSE(fresh.contains(SettingsStore::kShared, SettingsStore::kSettings, QStringLiteral("gmt")));
        EXPECT_TRUE(fresh.keys(SettingsStore::kShared, SettingsStore::kSettings).isEmpty());
        fresh.removeKey(SettingsStore::kShared, SettingsStore::kSettings, QStringLiteral("gmt"));
        fresh.sync();
        // Reading and removing leave it alone, and the other application's file works as ever.
        EXPECT_TRUE(QFileInfo(path).exists() && !QFileInfo(path).isFile()) << path.toStdString();
        EXPECT_TRUE(fresh.usable(SettingsStore::kMain));
        fresh.write(SettingsStore::kMain, SettingsStore::kSettings, QStringLiteral("daterep"),
                    QStringLiteral("True"));
        EXPECT_EQ(fresh.read(SettingsStore::kMain, SettingsStore::kSettings, QStringLiteral("daterep")),
                  QStringLiteral("True"));

        // A write moves it aside as it is, and starts a file of its own.
        fresh.write(SettingsStore::kShared, SettingsStore::kSettings, QStringLiteral("gmt"),
                    QStringLiteral("-5"));
        fresh.sync();
        const QStringList copies =
            QDir(QFileInfo(path).path())
                .entryList({QStringLiteral("Bitetray.ini.unreadable-*")}, QDir::AllEntries | QDir::System);
        ASSERT_EQ(copies.size(), 1);
        const QFileInfo copy(QFileInfo(path).dir().filePath(copies.front()));
        EXPECT_EQ(copy.isDir(), !fifo);
        EXPECT_TRUE(QFileInfo(path).isFile());
        EXPECT_EQ(
            SettingsStore().read(SettingsStore::kShared, SettingsStore::kSettings, QStringLiteral("gmt")),
            QStringLiteral("-5"));
        replaced_.append(copy.filePath());
        TearDown();
        replaced_.clear();
    }
}

} // namespace
