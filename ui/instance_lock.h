#pragma once

#include <QString>
#include <QtGlobal>

/// An exclusive lock on a small file that stays with one running process: the kernel lets go of it
/// when that process ends in any way (closed, crashed, killed), while a process that is merely stopped
/// or busy keeps it. The holder writes its process id into the file for messages.
class InstanceLock {
public:
    enum class State {
        Held,          ///< this process holds the lock now
        HeldElsewhere, ///< another running process holds it
        Unavailable,   ///< the file cannot be opened or locked at all (no lock to go by)
    };

    explicit InstanceLock(QString path);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    /// Takes the lock without waiting. Taking it again while held changes nothing.
    State tryLock();
    /// The process id the holder wrote into the file; 0 when there is none.
    qint64 holderId() const;

private:
    QString path_;
    int fd_ = -1;
};
