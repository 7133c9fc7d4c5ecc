#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// The journal that makes a change to the records of one or more archives all or nothing, even
// when the program is killed or the power fails halfway.
//
// Before any record is written in place, the whole change (every record, its archive, offset and
// a checksum of it all) goes into a journal beside each archive it touches, "<archive>.journal",
// each synced; the journal of the first archive (the primary) is written last, and once it is on
// the disk the change is decided. Then the records are written in place and synced, and the
// journals removed, the primary's first. Whoever opens any of the archives next and finds a
// journal finishes the change for every archive of it when its primary is complete, and otherwise
// discards it: the old records are still whole then. The archives' own bytes stay those every
// installation reads.
namespace ArchiveJournal {

// Records to write at `offset` of the archive at `path`, open for writing as `fd` under its
// exclusive lock. An offset at or past the end appends.
struct Write {
    QString path;
    int fd;
    int recordSize;
    qint64 offset;
    QByteArray bytes;
};

// The journal beside the archive at `path`.
QString pathOf(const QString& archivePath);

// Makes `writes` (all of them in one folder) through the journals. Raises StorageError when the
// change did not happen: every archive then holds its old records. Once the change is decided, a
// failure to write in place is left to the next opener to finish, and this returns.
void commit(const std::vector<Write>& writes);

// Whether something holds the journal's name beside the archive at `path`.
bool pending(const QString& archivePath);

// Finishes or discards the journal beside the archive at `path`, open as `fd` under its exclusive
// lock, whose records are `recordSize` bytes. A journal of an older program knows only its own
// archive's record size: it is left alone by an opener that gives another one. Something that is
// not a regular file under the journal's name is left alone. Raises StorageError when the change
// could not be finished (another archive of it locked, a write failing): nothing is then lost, the
// next opener tries again.
void recover(const QString& archivePath, int fd, int recordSize);

} // namespace ArchiveJournal
