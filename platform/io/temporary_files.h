#pragma once

#include <QByteArray>

/// The new files that writers make beside their targets, so that none outlives its program: they
/// are removed when the program is stopped by Ctrl-C, SIGTERM or SIGHUP, and one left behind by a
/// program that was killed outright is cleared by the next write to the same name.
namespace temporary_files {

/// Notes a new file (its path in the file system's bytes) until it is forgotten again. Returns a
/// token for forget(); -1 when too many are open at once to be noted (the file is then only
/// removed as usual, not on a signal).
int remember(const QByteArray& path);
/// The file is renamed or removed: it is no longer the program's to remove.
void forget(int token);

/// Installs the handlers of SIGINT, SIGTERM and SIGHUP that remove the noted files and then end the
/// program as the signal would have. For programs that write files and have no handlers of their
/// own (the command line).
void removeOnSignals();

/// The temporary name of this process for a target: "." + the target's name (its first
/// `keptBytes`) + "." + this process's id + "-" + `tag` + ".part", in the target's folder.
QByteArray nameFor(const QByteArray& target, qsizetype keptBytes, quint32 tag);

/// Removes the temporary files of `target` that processes no longer running left behind; those of
/// running processes (another writer of the same name) are left alone.
void clearStale(const QByteArray& target, qsizetype keptBytes);

} // namespace temporary_files
