/*
 * Decides whether this process is the running copy, and lets a later copy ask the running one to
 * come to the front. claim() takes a lock file kept beside a local socket: the holder listens, and
 * a copy that finds the lock held elsewhere only hands over. The exchange is one line each way:
 * the asker writes "raise\n", and the running copy emits raiseRequested(), replies "raised\n" and
 * disconnects.
 */
#include "single_instance.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace {

// Both messages end in a newline because the server reads whole lines and the asker stops at the
// first '\n'; comparisons include that newline.
const QByteArray kRaise = QByteArrayLiteral("raise\n");
const QByteArray kRaised = QByteArrayLiteral("raised\n");

/// "Biteclock.lock" beside "Biteclock.socket".
QString lockPathBeside(const QString& socketPath) {
    const QFileInfo socket(socketPath);
    // completeBaseName drops only the last suffix: "a.b.socket" gives "a.b.lock".
    return socket.dir().filePath(socket.completeBaseName() + QStringLiteral(".lock"));
}

} // namespace

SingleInstance::SingleInstance(QString socketPath, QObject* parent)
    : QObject(parent)
    , socketPath_(std::move(socketPath))
    , lock_(lockPathBeside(socketPath_)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultSocketPath(const QString& program) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Without a runtime folder the socket goes in the temporary folder.
    return QDir(folder.isEmpty() ? QDir::tempPath() : folder).filePath(program + QStringLiteral(".socket"));
}

SingleInstance::Claim SingleInstance::claim(int timeoutMs) {
    switch (lock_.tryLock()) {
    case InstanceLock::State::Held:
        listen();
        return Claim::Running;
    case InstanceLock::State::HeldElsewhere:
        return handOver(timeoutMs) ? Claim::HandedOver : Claim::NoAnswer;
    // No lock to go by: a copy that answers wins, else this one runs.
    case InstanceLock::State::Unavailable:
        break;
    }
    if (handOver(timeoutMs)) {
        return Claim::HandedOver;
    }
    listen();
    return Claim::Running;
}

bool SingleInstance::handOver(int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (!socket.waitForConnected(timeoutMs)) {
        return false;
    }
    socket.write(kRaise);
    if (!socket.waitForBytesWritten(timeoutMs)) {
        return false;
    }
    // The running copy confirms; a socket that accepts but never answers belongs to no live copy.
    QByteArray reply;
    // Each wait may take up to `timeoutMs`, so the whole read can last longer; the reply must be
    // exactly "raised\n", and any extra bytes make it fail.
    while (!reply.contains('\n') && socket.waitForReadyRead(timeoutMs)) {
        reply += socket.readAll();
    }
    return reply == kRaised;
}

bool SingleInstance::listen() {
    // The server is made and connected only once, so a second listen() reuses it and answer() is
    // not connected twice.
    if (server_ == nullptr) {
        server_ = new QLocalServer(this);
        server_->setSocketOptions(QLocalServer::UserAccessOption);
        connect(server_, &QLocalServer::newConnection, this, &SingleInstance::answer);
    }
    if (server_->listen(socketPath_)) {
        return true;
    }
    // The lock is this copy's (or no copy answered on the socket), so the socket is one left behind.
    QLocalServer::removeServer(socketPath_);
    return server_->listen(socketPath_);
}

void SingleInstance::answer() {
    // Takes every connection waiting, since one signal may stand for several.
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // A partial line stays buffered until a later readyRead completes it.
            if (!socket->canReadLine()) {
                return;
            }
            if (socket->readLine() == kRaise) {
                emit raiseRequested();
                socket->write(kRaised);
                socket->flush();
            }
            // A line other than kRaise gets no reply, so its sender sees no confirmation.
            socket->disconnectFromServer();
        });
    }
}
