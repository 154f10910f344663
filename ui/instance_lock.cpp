#include "instance_lock.h"

#include <QByteArray>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

InstanceLock::InstanceLock(QString path)
    : path_(std::move(path)) {}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) {
        ::close(fd_); // releases the lock; the file stays for the next holder
    }
}

InstanceLock::State InstanceLock::tryLock() {
    if (fd_ >= 0) {
        return State::Held;
    }
    // Never through a link: the file is in the user's own runtime folder.
    const int fd =
        ::open(QFile::encodeName(path_).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        return State::Unavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return error == EWOULDBLOCK ? State::HeldElsewhere : State::Unavailable;
    }
    fd_ = fd;
    const QByteArray id = QByteArray::number(static_cast<qint64>(::getpid())) + '\n';
    // The id only serves messages: a failed write leaves the lock itself intact.
    if (::ftruncate(fd_, 0) == 0) {
        [[maybe_unused]] const ssize_t written =
            ::pwrite(fd_, id.constData(), static_cast<size_t>(id.size()), 0);
    }
    return State::Held;
}

qint64 InstanceLock::holderId() const {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
        return 0;
    }
    return file.readLine(32).trimmed().toLongLong();
}
