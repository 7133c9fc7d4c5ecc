#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The few system calls every file the program keeps is written with, each checked.
namespace FileIo {

// Raises StorageError naming `path`, what failed and the system's reason.
[[noreturn]] void fail(const QString& path, const char* what);

// Writes all of `bytes` at `offset` of `fd`; a full disk or any failure raises StorageError.
void writeAll(const QString& path, int fd, QByteArrayView bytes, qint64 offset);

// Syncs `fd`; a file system that cannot sync loses nothing by it.
void sync(const QString& path, int fd);

// Makes a rename or a new name in the folder of `path` durable; a file system that cannot sync a
// folder loses nothing by it.
void syncFolderOf(const QString& path);

// What is found under a name that must hold a small regular file of the program's own.
struct SmallFile {
    bool regular = false;            // false: missing, a link, or something else (a folder, a pipe)
    std::optional<QByteArray> bytes; // the content, when regular and at most the limit
};

// Reads the file at `path` whole, without following a link and without waiting on a pipe.
SmallFile readSmall(const QString& path, qsizetype limit);

} // namespace FileIo
