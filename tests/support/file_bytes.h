#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <gtest/gtest.h>

/// A file's bytes as the tests read and write them.
namespace test_files {

/// The file's bytes; empty when it cannot be read.
inline QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Writes the bytes as the whole file, making its folder when missing.
inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

/// ASCII text as a UTF-16 file, little-endian behind its byte-order mark, as some editors save it.
inline QByteArray utf16Of(const QByteArray& ascii) {
    QByteArray bytes("\xff\xfe", 2);
    for (const char c : ascii) {
        bytes.append(c).append('\0');
    }
    return bytes;
}

} // namespace test_files
