#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// A headerless file of fixed-size records, addressed by position from 1. Records are only
// appended or overwritten in place. Every failing call raises StorageError.
//
// While open, the file holds an advisory lock (shared for reading, exclusive for writing), so two
// workstations sharing the program folder never append onto the same position or read a
// half-written record. Waiting for another workstation's lock is bounded: open() gives up after a
// few seconds. Every operation is open - work - close; the destructor closes.
//
// An overwrite is all or nothing even when the program is killed or the power fails halfway: it
// goes through the archive's journal (ArchiveJournal), which whoever opens the archive next
// finishes or discards. An append that fails cuts the file back to its old size. Once the lock is
// held, the file is checked to be still the one the path names: another workstation's restore may
// have put a new file there meanwhile, and the old one is then left for the new.
//
// A symbolic link in the archive's place is refused, never followed: on a shared folder anyone
// may plant one pointing at another user's file.
class ArchiveFile {
public:
    enum class Access { Read, Write };
    // Scans read this many bytes at a time (whole records, at least one): few system calls, and a
    // block that stays in the processor's cache while its records are visited.
    static constexpr qsizetype kScanBlockBytes = 256 * 1024;

    ArchiveFile(QString path, int recordSize);
    ~ArchiveFile();
    ArchiveFile(const ArchiveFile&) = delete;
    ArchiveFile& operator=(const ArchiveFile&) = delete;

    // Opens for reading and writing, creating the file empty when it does not exist; an existing
    // file that cannot be opened for both is an error and is never replaced.
    void open(Access access = Access::Write);
    // The whole records; an archive holding more than positions can address (a damaged or sparse
    // file of terabytes) raises StorageError.
    int count() const;
    void seek(int position);
    QByteArray read();
    void write(QByteArrayView record);
    int position() const { return m_position; }
    const QString& path() const { return m_path; }
    int recordSize() const { return m_recordSize; }
    // The file's length, a record cut short at its end included.
    qint64 byteSize() const;
    void close();

    // Appends at count + 1, computed under the exclusive lock; returns the new record's position.
    int append(QByteArrayView record);
    // Visits every whole record in file order, reading the file a block at a time. A file cut
    // short meanwhile ends the scan at its last whole record. A visited record is valid only
    // during its visit; a visit must not use this file otherwise.
    void scan(const std::function<void(int position, QByteArrayView record)>& visit);
    // The records from `first` on, at most `count` of them, a block at a time (`records` holds
    // whole records from position `first` on), for a scan that looks ahead of the record it is at.
    // It changes nothing of the open file, so that threads may scan parts of it at once. Returns
    // the position after the last record visited.
    int scanRange(int first, int count,
                  const std::function<void(int first, QByteArrayView records)>& visit) const;

    // Opens, scans and closes: the whole operation of a search, list or export.
    static void scanFile(const QString& path, int recordSize,
                         const std::function<void(int position, QByteArrayView record)>& visit);

private:
    friend class ArchiveUnit;

    void requireOpen() const;
    void overwrite(QByteArrayView record, qint64 offset);
    void appendAt(QByteArrayView record, qint64 offset, qint64 oldSize);
    // Finishes or discards a change its journal says was cut short.
    void recover(Access access);
    void readAt(char* dst, qsizetype bytes, qint64 offset) const;
    // Reads until `bytes` are read or the file ends; returns how many were read.
    qsizetype readUpTo(char* dst, qsizetype bytes, qint64 offset) const;

    QString m_path;
    int m_recordSize;
    int m_fd = -1;
    int m_position = 1;
};
