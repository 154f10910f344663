#include "temporary_files.h"

#include <QDir>
#include <QFile>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/types.h>
#include <unistd.h>

namespace {

// Noted paths live in fixed buffers: a signal handler may only read them and call unlink().
constexpr int kSlots = 16;
constexpr std::size_t kPathBytes = 4096;
std::array<std::array<char, kPathBytes>, kSlots> paths{};
std::array<std::atomic<bool>, kSlots> claimed{}; // taken by a writer
std::array<std::atomic<bool>, kSlots> used{};    // holds a whole path for the handler

void removeAndReraise(int signalNumber) {
    for (int i = 0; i < kSlots; ++i) {
        if (used[static_cast<std::size_t>(i)].load()) {
            ::unlink(paths[static_cast<std::size_t>(i)].data());
        }
    }
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

// "<folder>/.<name>." as the temporary names of a target begin.
QByteArray prefixOf(const QByteArray& target, qsizetype keptBytes) {
    const qsizetype slash = target.lastIndexOf('/');
    return target.left(slash + 1) + '.' + target.mid(slash + 1).left(keptBytes) + '.';
}

} // namespace

namespace temporary_files {

int remember(const QByteArray& path) {
    if (static_cast<std::size_t>(path.size()) >= kPathBytes) {
        return -1;
    }
    for (std::size_t i = 0; i < kSlots; ++i) {
        bool expected = false;
        // The slot is claimed, the path written, and only then shown to the handler: it never reads
        // half a path.
        if (claimed[i].compare_exchange_strong(expected, true)) {
            std::memcpy(paths[i].data(), path.constData(), static_cast<std::size_t>(path.size()) + 1);
            used[i].store(true);
            return static_cast<int>(i);
        }
    }
    return -1;
}

void forget(int token) {
    if (token >= 0 && token < kSlots) {
        used[static_cast<std::size_t>(token)].store(false);
        claimed[static_cast<std::size_t>(token)].store(false);
    }
}

void removeOnSignals() {
    for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction action {};
        action.sa_handler = removeAndReraise;
        sigemptyset(&action.sa_mask);
        ::sigaction(signalNumber, &action, nullptr);
    }
}

QByteArray nameFor(const QByteArray& target, qsizetype keptBytes, quint32 tag) {
    return prefixOf(target, keptBytes) + QByteArray::number(static_cast<qint64>(::getpid())) + '-' +
           QByteArray::number(tag, 16) + ".part";
}

void clearStale(const QByteArray& target, qsizetype keptBytes) {
    const QByteArray prefix = prefixOf(target, keptBytes);
    const qsizetype slash = prefix.lastIndexOf('/');
    const QByteArray folder = slash >= 0 ? prefix.left(slash + 1) : QByteArray("./");
    const QByteArray namePrefix = prefix.mid(slash + 1);
    const QDir dir(QFile::decodeName(folder));
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& entry : entries) {
        const QByteArray name = QFile::encodeName(entry);
        if (!name.startsWith(namePrefix) || !name.endsWith(".part")) {
            continue;
        }
        // ".<name>.<pid>-<tag>.part": the process that made it must be gone.
        const QByteArray rest = name.mid(namePrefix.size());
        const qsizetype dash = rest.indexOf('-');
        bool isNumber = false;
        const qint64 pid = dash > 0 ? rest.left(dash).toLongLong(&isNumber) : 0;
        if (!isNumber || pid <= 0 || rest.left(dash).contains('.')) {
            continue;
        }
        if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
            ::unlink((folder + name).constData());
        }
    }
}

} // namespace temporary_files
