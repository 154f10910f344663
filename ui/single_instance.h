#pragma once

#include "instance_lock.h"

#include <QObject>
#include <QString>

class QLocalServer;

/// Keeps one running copy of a program per user and session. The first copy holds a lock beside its
/// socket and listens on the socket; a copy started later asks it to come to the front and ends. The
/// lock, not the answer, decides: a copy that is stopped or too busy to answer still keeps its place.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    /// `socketPath` names the socket; defaultSocketPath() gives the program's own.
    explicit SingleInstance(QString socketPath, QObject* parent = nullptr);
    ~SingleInstance() override;

    /// The socket of a program in the user's runtime folder ($XDG_RUNTIME_DIR), so that other users
    /// and other sessions keep copies of their own.
    static QString defaultSocketPath(const QString& program);

    /// What a start found.
    enum class Claim {
        Running,    ///< this copy is the running one and answers later copies
        HandedOver, ///< another copy runs and came to the front: this one ends
        NoAnswer,   ///< another copy holds the lock but did not answer (stopped, hung): this one ends
    };

    /// Takes the lock and starts listening, or hands over to the copy holding it. Without a lock to
    /// go by (the runtime folder refuses the file) a copy that answers still wins, as before.
    Claim claim(int timeoutMs = 2000);
    /// The process id of the copy holding the lock; 0 when unknown.
    qint64 holderId() const { return lock_.holderId(); }

    /// Asks a running copy to come to the front; true when one confirmed it within the time.
    bool handOver(int timeoutMs = 2000);
    /// Starts answering copies started later. A socket left by a copy that ended without closing it
    /// is replaced. False when the socket cannot be made (the program then runs on its own).
    bool listen();

signals:
    /// A copy started later asked this one to come to the front.
    void raiseRequested();

private:
    void answer();

    QString socketPath_;
    InstanceLock lock_;
    QLocalServer* server_ = nullptr;
};
