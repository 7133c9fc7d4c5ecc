/*
 * Opens every archive of a change for writing in path order and notes each one's record count,
 * then queues the writes put() builds as journal entries until commit() hands the whole list to
 * ArchiveJournal::commit at once.
 */
#include "ArchiveUnit.h"

#include "StorageError.h"

#include <algorithm>
#include <numeric>

ArchiveUnit::ArchiveUnit(const std::vector<Archive>& archives) {
    for (const Archive& a : archives)
        m_files.push_back(std::make_unique<ArchiveFile>(a.path, a.recordSize));
    std::vector<std::size_t> order(archives.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return archives[a].path < archives[b].path; });
    for (const std::size_t i : order)
        m_files[i]->open(ArchiveFile::Access::Write);
    for (const auto& f : m_files)
        m_ends.push_back(f->count());
}

QByteArray ArchiveUnit::read(int index, int position) {
    ArchiveFile& f = file(index);
    // Reads the file itself, so a record staged by put() but not yet committed is not seen here.
    if (position < 1 || position > f.count())
        return QByteArray(f.m_recordSize, '\0');
    f.seek(position);
    return f.read();
}

void ArchiveUnit::put(int index, int position, QByteArrayView record) {
    ArchiveFile& f = file(index);
    const int size = f.m_recordSize;
    if (position < 1 || record.size() != size)
        throw StorageError(
            QStringLiteral("%1: no record to write at %2").arg(f.m_path).arg(position).toStdString());
    int& end = m_ends[std::size_t(index)];
    // A position within the records counted, staged ones included, overwrites in place at
    // (position-1)*size.
    if (position <= end) {
        m_writes.push_back({f.m_path, f.m_fd, size, qint64(position - 1) * size, record.toByteArray()});
        return;
    }
    // Bytes after the last whole record are no record: the gap starts over them.
    QByteArray bytes(qsizetype(position - 1 - end) * size, '\0');
    bytes += record;
    m_writes.push_back({f.m_path, f.m_fd, size, qint64(end) * size, bytes});
    end = position;
}

void ArchiveUnit::commit() {
    ArchiveJournal::commit(m_writes);
    m_writes.clear();
}
