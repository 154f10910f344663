// Where the calendar page goes: standard output, names that are not regular files, names that are
// not UTF-8, a full disk, and the real program under any display setting.
#include "cli_test_support.h"
#include "file_bytes.h"
#include "file_size_limit.h"
#include "suite_gui_application.h"
#include "tiny_tmpfs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace biteclock::cli {
namespace {

using testing::CliRun;
using testing::runWith;

// New York at a fixed offset of −5, so no stored place is needed.
const std::vector<std::string> kPlace = {"--lat", "40:43N", "--lon", "74:00W", "--gmt", "-5"};

// A calendar for March 2000 written to `output`.
std::vector<std::string> calendarTo(const std::string& output) {
    std::vector<std::string> args = {"calendar", "--month", "2000-03", "--output", output};
    args.insert(args.end(), kPlace.begin(), kPlace.end());
    return args;
}

// The file's raw bytes; a missing file gives an empty string.
std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// True when the text holds exactly one newline, at its end.
bool isOneLine(const std::string& text) {
    return !text.empty() && text.find('\n') == text.size() - 1;
}

class CliCalendarOutput : public ::testing::Test {
protected:
    // One GUI application is created for the whole suite and destroyed after its last test.
    static void SetUpTestSuite() { app_ = suiteGuiApplication(); }
    static void TearDownTestSuite() { app_.reset(); }

    // The name's own bytes after the folder's.
    std::string path(const char* name) const {
        // encodeName gives the folder in local 8-bit form, so a name with raw bytes is appended
        // unchanged.
        return QFile::encodeName(dir_.path()).toStdString() + "/" + name;
    }

    // A fresh folder for each test, removed with it.
    QTemporaryDir dir_;
    static inline std::unique_ptr<QGuiApplication> app_;
};

TEST_F(CliCalendarOutput, ADashWritesThePdfToStandardOutput) {
    const auto run = runWith(calendarTo("-"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out.rfind("%PDF-", 0), 0u);
    EXPECT_NE(run.out.find("%%EOF", run.out.size() - 16), std::string::npos);
    // "-" must not create a file of that name in the working folder.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("-")));
}

TEST_F(CliCalendarOutput, NamesThatAreNotRegularFilesAreRefusedWithExitOne) {
    const std::string fifo = path("fifo.pdf");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::string folder = path("folder.pdf");
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    const std::string link = path("link.pdf");
    // A link to the fifo: the target is not a regular file, so it is refused too. lstat below
    // checks that the link itself was not replaced.
    ASSERT_EQ(::symlink(fifo.c_str(), link.c_str()), 0);
    std::vector<std::string> names = {fifo, folder, link};
    // A device node of the full device's numbers, made here: never /dev itself.
    const std::string device = path("full");
    // mknod needs privilege; without it the device case is simply left out.
    if (::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0) {
        names.push_back(device);
    }
    for (const std::string& name : names) {
        const auto run = runWith(calendarTo(name));
        EXPECT_EQ(run.exitCode, 1) << name;
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(isOneLine(run.err)) << run.err;
        // The one-line error names the path and the reason, and exits with 1, not 2.
        EXPECT_EQ(run.err, "biteclock-cli: " + name + " could not be written: It is not a regular file.\n");
        struct stat info {};
        ASSERT_EQ(::lstat(name.c_str(), &info), 0);
        EXPECT_FALSE(S_ISREG(info.st_mode)) << name << " was replaced";
    }
}

TEST_F(CliCalendarOutput, AReadOnlyFileIsRefusedWithExitOneAndKept) {
    const std::string name = path("kept.pdf");
    { std::ofstream(name) << "an older calendar"; }
    ASSERT_EQ(::chmod(name.c_str(), 0444), 0);
    const auto run = runWith(calendarTo(name));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    // strerror gives the platform's own text for EACCES, so the expectation matches it.
    EXPECT_EQ(run.err, "biteclock-cli: " + name + " could not be written: " + std::strerror(EACCES) + "\n");
    // The refused file keeps its earlier content.
    EXPECT_EQ(bytesOf(name), "an older calendar");
}

TEST_F(CliCalendarOutput, AFileNameIsKeptByteForByte) {
    // 0xFF is never valid UTF-8; the file must be created under exactly those bytes.
    const std::string name = path("n\xff.pdf");
    const auto run = runWith(calendarTo(name));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(bytesOf(name).rfind("%PDF-", 0), 0u);
    struct stat info {};
    // EF BF BD is U+FFFD in UTF-8; no file may exist under the converted name.
    EXPECT_NE(::stat(path("n\xef\xbf\xbd.pdf").c_str(), &info), 0) << "no file named with U+FFFD";
    ::unlink(name.c_str());

    // The folder does not exist, and the name holds 0xFF and a newline. The error shows them as
    // \xFF and \n, so the message stays on one line.
    const std::string unwritable = path("missing/n\xff\n.pdf");
    const auto failed = runWith(calendarTo(unwritable));
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(isOneLine(failed.err)) << failed.err;
    EXPECT_NE(failed.err.find("missing/n\\xFF\\n.pdf could not be written: No such file or directory"),
              std::string::npos)
        << failed.err;
}

TEST_F(CliCalendarOutput, AFullDiskIsExitOneAndTheOlderCalendarStays) {
    // A small tmpfs of its own, so the disk can be filled without touching the real one.
    const TinyTmpfs disk;
    if (!disk.mounted()) {
        GTEST_SKIP() << "a tmpfs cannot be mounted here (needs the superuser)";
    }
    const std::string target = QFile::encodeName(disk.filePath(QStringLiteral("cal.pdf"))).toStdString();
    {
        std::ofstream(target, std::ios::binary) << "an older calendar";
        // Leave a few kilobytes: less than a page.
        std::ofstream filler(QFile::encodeName(disk.filePath(QStringLiteral("filler"))).toStdString(),
                             std::ios::binary);
        // The filler takes 64 KiB less two 4 KiB blocks.
        filler << std::string(64 * 1024 - 4096 - 4096, 'f');
    }
    const auto run = runWith(calendarTo(target));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "biteclock-cli: " + target + " could not be written: No space left on device\n");
    EXPECT_EQ(bytesOf(target), "an older calendar");
    // Only the two files remain, so a failed write leaves no partial or temporary file behind.
    EXPECT_EQ(disk.entries(), (QStringList{QStringLiteral("cal.pdf"), QStringLiteral("filler")}));
}

TEST_F(CliCalendarOutput, AFileSizeLimitIsExitOneToo) {
    const std::string target = path("cal.pdf");
    std::ofstream(target, std::ios::binary) << "an older calendar";
    CliRun run;
    {
        // The limit is scoped so it covers only this run; 4096 bytes is less than the PDF.
        const FileSizeLimit limit(4096);
        run = runWith(calendarTo(target));
    }
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "biteclock-cli: " + target + " could not be written: File too large\n");
    EXPECT_EQ(bytesOf(target), "an older calendar");
    // Hidden files are listed too, so any leftover temporary file would show.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("cal.pdf")});
}

// --- The program itself ---

struct ProgramRun {
    // These defaults stand for a run that timed out: crashed, with exit code −1.
    int exitCode = -1;
    bool crashed = true;
    std::string out;
    std::string err;
};

ProgramRun runProgram(const QStringList& args, const QProcessEnvironment& env) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(BITECLOCK_CLI_PROGRAM), args);
    ProgramRun r;
    // Waits up to 60 s; on timeout it kills the process and returns the defaults.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.crashed = p.exitStatus() != QProcess::NormalExit;
    r.exitCode = p.exitCode();
    r.out = p.readAllStandardOutput().toStdString();
    r.err = p.readAllStandardError().toStdString();
    return r;
}

class CliProgram : public ::testing::Test {
protected:
    void SetUp() override {
        // Settings and runtime files go to the test's folder. Both display variables are removed,
        // so the program cannot reach a display server.
        env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    }
    void writeStore(const QByteArray& settings) {
        ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("config/Biteclock"))));
        QFile f(storeFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The store's keys go under the [Settings] group.
        f.write("[Settings]\n" + settings);
    }
    QString storeFile() const { return dir.filePath(QStringLiteral("config/Biteclock/Bitetray.ini")); }

    QTemporaryDir dir;
    QProcessEnvironment env;
};

TEST_F(CliProgram, TheCalendarDrawsOffScreenWhateverPlatformIsNamed) {
    // Named platforms that cannot work here and one that does not exist, ending with offscreen.
    for (const QString& platform : {QStringLiteral("xcb"), QStringLiteral("wayland"),
                                    QStringLiteral("no-such"), QStringLiteral("offscreen")}) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        const QString pdf = dir.filePath(platform + QStringLiteral(".pdf"));
        const ProgramRun run =
            runProgram({QStringLiteral("calendar"), QStringLiteral("--month"), QStringLiteral("2000-03"),
                        QStringLiteral("--gmt"), QStringLiteral("0"), QStringLiteral("--lat"),
                        QStringLiteral("0"), QStringLiteral("--lon"), QStringLiteral("0"),
                        QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("--output"), pdf},
                       env);
        // "-platform" is the command's, not Qt's: refused as an unknown option, without an abort.
        EXPECT_FALSE(run.crashed) << platform.toStdString();
        // Exit 2 is the code for a bad command line.
        EXPECT_EQ(run.exitCode, 2) << platform.toStdString() << run.err;
        const ProgramRun drawn = runProgram(
            {QStringLiteral("calendar"), QStringLiteral("--month"), QStringLiteral("2000-03"),
             QStringLiteral("--gmt"), QStringLiteral("0"), QStringLiteral("--lat"), QStringLiteral("0"),
             QStringLiteral("--lon"), QStringLiteral("0"), QStringLiteral("--output"), pdf},
            env);
        EXPECT_FALSE(drawn.crashed) << platform.toStdString();
        EXPECT_EQ(drawn.exitCode, 0) << platform.toStdString() << drawn.err;
        EXPECT_EQ(drawn.err, "");
        // Over 1000 bytes, so a real page was drawn.
        EXPECT_TRUE(QFileInfo(pdf).size() > 1000) << platform.toStdString();
    }
}

// The day command for 2000-06-21 as JSON, with any extra arguments appended.
QStringList dayArgs(const QStringList& more = {}) {
    return QStringList{QStringLiteral("day"), QStringLiteral("--date"), QStringLiteral("2000-06-21"),
                       QStringLiteral("--format"), QStringLiteral("json")} +
           more;
}

TEST_F(CliProgram, WithTheOffsetNotTypedTheComputersOffsetIsUsedAsTheWindowDoes) {
    // Kolkata is at +5:30, so the offset shows as 5.5.
    env.insert(QStringLiteral("TZ"), QStringLiteral("Asia/Kolkata"));
    const ProgramRun given =
        runProgram(dayArgs({QStringLiteral("--lat"), QStringLiteral("40:42N"), QStringLiteral("--lon"),
                            QStringLiteral("74:00W"), QStringLiteral("--tz"), QStringLiteral("local")}),
                   env);
    ASSERT_EQ(given.exitCode, 0) << given.err;
    EXPECT_NE(given.out.find("\"utc_offset\":5.5,"), std::string::npos) << given.out;
    EXPECT_NE(given.out.find(",\"zone\":\"Asia/Kolkata\"}"), std::string::npos) << given.out;
    // With custom=False the stored gmt is not used, even the absurd 1e20, and the output equals
    // the run that named the local zone.
    for (const QByteArray& gmt : {QByteArray("-5"), QByteArray("1e20")}) {
        writeStore(
            "currentloc=Home\nlatdeg=40\nlatmin=42\nNorS=N\nlondeg=74\nlonmin=0\nWorE=W\ncustom=False\ngmt=" +
            gmt + "\n");
        const ProgramRun stored = runProgram(dayArgs(), env);
        EXPECT_EQ(stored.exitCode, 0) << stored.err;
        EXPECT_EQ(stored.err, "");
        EXPECT_EQ(stored.out, given.out) << "stored gmt " << gmt.toStdString();
    }
}

TEST_F(CliProgram, ATypedOffsetThePanelRefusesIsExitTwoNamingTheKeyAndTheFile) {
    // With custom=True the same 1e20 is read and refused.
    writeStore("currentloc=Home\nlatdeg=40\nlatmin=42\nNorS=N\nlondeg=74\nlonmin=0\nWorE=W\ncustom=True\ngmt="
               "1e20\n");
    const ProgramRun run = runProgram(dayArgs(), env);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(isOneLine(run.err)) << run.err;
    EXPECT_EQ(run.err.rfind("biteclock-cli: " + storeFile().toStdString() + ": gmt is '1e20'", 0), 0u)
        << run.err;
}

TEST_F(CliProgram, WithNoStoredPlaceTheDefaultsAreNamed) {
    // Missing settings are not an error: exit 0, with a one-line note on stderr.
    const ProgramRun run = runProgram(dayArgs(), env);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(
        run.err.rfind("biteclock-cli: no current location is stored in " + storeFile().toStdString(), 0), 0u)
        << run.err;
    EXPECT_TRUE(isOneLine(run.err));
}

// A place file that cannot be read as it is: the stored place is unknown, not the defaults.
TEST_F(CliProgram, AnUnreadablePlaceFileIsExitTwoNamingItAndIsLeftAlone) {
    const QByteArray utf16 = test_files::utf16Of("[Settings]\ncurrentloc=Home\n");
    QByteArray huge("[Settings]\ncurrentloc=Home\n");
    huge.append(QByteArray(10 * 1024 * 1024, '\x01'));
    // The explicit length 30 keeps the embedded NULs and the 0xFF byte. The other files are
    // UTF-16, 10 MiB of control bytes, and a Latin-1 byte 0xF4 that is not valid UTF-8.
    const QList<QByteArray> files{QByteArray("[Settings]\ncurrentloc=Home\n\0\xff\0", 30), utf16, huge,
                                  QByteArray("[Settings]\ncurrentloc=H\xf4me\n")};
    for (const QByteArray& bytes : files) {
        test_files::writeBytes(storeFile(), bytes);
        const ProgramRun run = runProgram(dayArgs(), env);
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(isOneLine(run.err)) << run.err;
        EXPECT_EQ(run.err.rfind("biteclock-cli: " + storeFile().toStdString() +
                                    ": the settings file cannot be read (",
                                0),
                  0u)
            << run.err;
        // The unreadable file is left byte for byte as it was.
        EXPECT_EQ(test_files::contents(storeFile()), bytes);

        // A place given in full needs nothing stored.
        const ProgramRun given =
            runProgram(dayArgs({QStringLiteral("--lat"), QStringLiteral("40:42N"), QStringLiteral("--lon"),
                                QStringLiteral("74:00W"), QStringLiteral("--gmt"), QStringLiteral("-5")}),
                       env);
        EXPECT_EQ(given.exitCode, 0) << given.err;
        EXPECT_EQ(given.err, "");
        EXPECT_NE(given.out.find("\"date\""), std::string::npos) << given.out;
    }
    // A folder in the file's place is no place either.
    QFile::remove(storeFile());
    // A folder where the settings file should be.
    ASSERT_TRUE(QDir().mkpath(storeFile()));
    const ProgramRun folder = runProgram(dayArgs(), env);
    EXPECT_EQ(folder.exitCode, 2) << folder.err;
    EXPECT_NE(folder.err.find(storeFile().toStdString()), std::string::npos) << folder.err;
    EXPECT_TRUE(QFileInfo(storeFile()).isDir());
}

TEST_F(CliProgram, ASavedLocationInAnUnreadableFileIsExitTwoNamingThatFile) {
    // Saved locations live in a file separate from the current-place store, and the error must
    // name this one.
    const QString mainFile = dir.filePath(QStringLiteral("config/Biteclock/Biteclock.ini"));
    const QByteArray latin1(
        "[Settings\\Locations\\Lac \xe9]\nlatdeg=45\nlatmin=0\nNorS=N\nlondeg=1\nlonmin=0\n"
        "WorE=E\ngmt=1\n");
    test_files::writeBytes(mainFile, latin1);
    const ProgramRun run =
        runProgram(dayArgs({QStringLiteral("--location"), QString::fromLatin1("Lac \xe9")}), env);
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(
        run.err.rfind("biteclock-cli: " + mainFile.toStdString() + ": the settings file cannot be read (", 0),
        0u)
        << run.err;
    EXPECT_EQ(test_files::contents(mainFile), latin1);
}

} // namespace
} // namespace biteclock::cli
