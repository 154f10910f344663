// One running copy: a later copy hands over to the first and ends.
#include "single_instance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

/// Runs a later copy's hand-over on its own thread while this one answers, as two processes would.
bool handOverFromAnotherCopy(const QString& socket) {
    std::future<bool> done =
        std::async(std::launch::async, [socket] { return SingleInstance(socket).handOver(); });
    while (done.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) {
        QCoreApplication::processEvents();
    }
    return done.get();
}

TEST(SingleInstanceTest, ALaterCopyAsksTheFirstToComeForward) {
    QTemporaryDir dir;
    const QString socket = dir.filePath(QStringLiteral("Biteclock.socket"));
    SingleInstance first(socket);
    EXPECT_FALSE(first.handOver(200)); // nobody runs yet
    ASSERT_TRUE(first.listen());
    QSignalSpy raised(&first, &SingleInstance::raiseRequested);

    EXPECT_TRUE(handOverFromAnotherCopy(socket));
    EXPECT_EQ(raised.count(), 1);
    EXPECT_TRUE(handOverFromAnotherCopy(socket));
    EXPECT_EQ(raised.count(), 2);
}

TEST(SingleInstanceTest, ASocketNobodyAnswersOnIsReplaced) {
    QTemporaryDir dir;
    const QString socket = dir.filePath(QStringLiteral("Biteclock.socket"));
    {
        // A copy that ended without closing its socket, or one that accepts and never answers.
        QLocalServer stale;
        ASSERT_TRUE(stale.listen(socket));
        SingleInstance later(socket);
        EXPECT_FALSE(later.handOver(300));
    }
    SingleInstance next(socket);
    ASSERT_TRUE(next.listen());
    QSignalSpy raised(&next, &SingleInstance::raiseRequested);
    EXPECT_TRUE(handOverFromAnotherCopy(socket));
    EXPECT_EQ(raised.count(), 1);
}

TEST(SingleInstanceTest, TheSocketIsTheUsersOwnInTheRuntimeFolder) {
    const QString path = SingleInstance::defaultSocketPath(QStringLiteral("Biteclock"));
    EXPECT_TRUE(path.startsWith(qEnvironmentVariable("XDG_RUNTIME_DIR") + QLatin1Char('/')))
        << path.toStdString();
    EXPECT_TRUE(path.endsWith(QStringLiteral("/Biteclock.socket")));
}

/// The process holding an flock on `path`, as the kernel lists it; 0 when nobody holds one. Read
/// without touching the lock, so a program starting meanwhile is not disturbed.
qint64 lockHolder(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        return 0;
    }
    const QString inode = QStringLiteral("%1:%2:%3")
                              .arg(major(st.st_dev), 2, 16, QLatin1Char('0'))
                              .arg(minor(st.st_dev), 2, 16, QLatin1Char('0'))
                              .arg(st.st_ino);
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return 0;
    }
    // "1: FLOCK  ADVISORY  WRITE 4711 00:2a:1234 0 EOF"
    for (const QByteArray& line : locks.readAll().split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() >= 6 && f[1] == "FLOCK" && QString::fromLatin1(f[5]) == inode) {
            return f[4].toLongLong();
        }
    }
    return 0;
}

/// The lock a program holds while it runs, in the runtime folder beside its socket.
QString programLockPath(const QString& program = QStringLiteral("Biteclock")) {
    return QFileInfo(SingleInstance::defaultSocketPath(program))
        .dir()
        .filePath(program + QStringLiteral(".lock"));
}

/// Waits until the program has started answering later copies.
void waitForSocket(const QProcess& program) {
    const QString socket = SingleInstance::defaultSocketPath(QStringLiteral("Biteclock"));
    for (int i = 0; i < 400 && !QFileInfo::exists(socket) && program.state() == QProcess::Running; ++i) {
        QTest::qWait(25);
    }
    ASSERT_TRUE(QFileInfo::exists(socket));
}

/// Waits until the program holds its lock.
void waitForLock(const QProcess& program, const QString& name = QStringLiteral("Biteclock")) {
    for (int i = 0; i < 400 && lockHolder(programLockPath(name)) != program.processId() &&
                    program.state() == QProcess::Running;
         ++i) {
        QTest::qWait(25);
    }
    ASSERT_EQ(lockHolder(programLockPath(name)), program.processId());
}

void endProgram(QProcess& program) {
    ::kill(static_cast<pid_t>(program.processId()), SIGCONT);
    program.terminate();
    if (!program.waitForFinished(5000)) {
        program.kill();
        program.waitForFinished();
    }
}

/// Waits for a copy that should end by itself; one still running when the wait is over is ended.
void expectEndsByItself(QProcess& copy) {
    const bool ended = copy.waitForFinished(20000);
    EXPECT_TRUE(ended);
    if (!ended) {
        endProgram(copy);
    }
}

TEST(SingleInstanceTest, AStoppedFirstCopyKeepsItsPlaceAndALockLeftByAKilledOneFreesItself) {
    QProcess first;
    first.start(QStringLiteral(BITECLOCK_PROGRAM), {});
    ASSERT_TRUE(first.waitForStarted());
    ASSERT_NO_FATAL_FAILURE(waitForSocket(first));
    ASSERT_EQ(::kill(static_cast<pid_t>(first.processId()), SIGSTOP), 0);

    // The first cannot answer; the second still ends rather than run beside it on the same settings.
    QProcess second;
    second.start(QStringLiteral(BITECLOCK_PROGRAM), {});
    expectEndsByItself(second);
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(lockHolder(programLockPath()), first.processId());

    // Woken, it answers the next start as before.
    ASSERT_EQ(::kill(static_cast<pid_t>(first.processId()), SIGCONT), 0);
    QProcess third;
    third.start(QStringLiteral(BITECLOCK_PROGRAM), {});
    ASSERT_TRUE(third.waitForFinished(20000));
    EXPECT_EQ(third.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);

    // Killed outright it leaves its lock file and socket behind; the next start takes over.
    first.kill();
    first.waitForFinished();
    EXPECT_EQ(lockHolder(programLockPath()), 0);
    QProcess next;
    next.start(QStringLiteral(BITECLOCK_PROGRAM), {});
    ASSERT_TRUE(next.waitForStarted());
    ASSERT_NO_FATAL_FAILURE(waitForLock(next));
    EXPECT_EQ(next.state(), QProcess::Running);
    endProgram(next);
}

TEST(SingleInstanceTest, ASecondTrayCompanionEndsWhileTheFirstIsStoppedAndTakesOverFromAKilledOne) {
    const QString tray = QStringLiteral("Bitetray");
    QProcess first;
    first.start(QStringLiteral(BITECLOCK_TRAY_PROGRAM), {});
    ASSERT_TRUE(first.waitForStarted());
    ASSERT_NO_FATAL_FAILURE(waitForLock(first, tray));
    ASSERT_EQ(::kill(static_cast<pid_t>(first.processId()), SIGSTOP), 0);

    QProcess second;
    second.start(QStringLiteral(BITECLOCK_TRAY_PROGRAM), {});
    expectEndsByItself(second);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(lockHolder(programLockPath(tray)), first.processId());

    first.kill();
    first.waitForFinished();
    QProcess next;
    next.start(QStringLiteral(BITECLOCK_TRAY_PROGRAM), {});
    ASSERT_TRUE(next.waitForStarted());
    ASSERT_NO_FATAL_FAILURE(waitForLock(next, tray));
    endProgram(next);
}

TEST(SingleInstanceTest, ASecondStartOfTheProgramEndsAndTheFirstRunsOn) {
    const QString socket = SingleInstance::defaultSocketPath(QStringLiteral("Biteclock"));
    QProcess first;
    first.start(QStringLiteral(BITECLOCK_PROGRAM), {});
    ASSERT_TRUE(first.waitForStarted());
    for (int i = 0; i < 200 && !QFileInfo::exists(socket); ++i) {
        QTest::qWait(25);
    }
    ASSERT_TRUE(QFileInfo::exists(socket));

    QProcess second;
    second.start(QStringLiteral(BITECLOCK_PROGRAM), {});
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);

    first.terminate();
    if (!first.waitForFinished(5000)) {
        first.kill();
        first.waitForFinished();
    }
}

} // namespace
