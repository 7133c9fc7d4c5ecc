#pragma once

#include "ArchiveFile.h"
#include "ArchiveJournal.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

// Records of one or more archives changed together: all of them or none, even when the program
// is killed or the power fails halfway (ArchiveJournal). A member and its register record, a
// receipt and its companion record are such a change.
//
// Each archive is opened for writing in the order of their paths, so that two changes never wait
// on each other, and stays locked until the unit ends. The records to write are staged with put()
// and written by commit(); the open archives can be read and scanned meanwhile.
class ArchiveUnit {
public:
    struct Archive {
        QString path;
        int recordSize;
    };

    // Raises StorageError when an archive cannot be opened or locked.
    explicit ArchiveUnit(const std::vector<Archive>& archives);

    // The open archive `index`, in the order given.
    ArchiveFile& file(int index) { return *m_files[std::size_t(index)]; }
    // Record `position` of archive `index`, or an empty record (all zero bytes) past its end.
    QByteArray read(int index, int position);
    // Stages `record` at `position` of archive `index`; a position past the end appends, filling
    // the gap with empty records first (a companion archive).
    void put(int index, int position, QByteArrayView record);
    // Writes every staged record. Raises StorageError when the change did not happen: every
    // archive then holds its old records.
    void commit();

private:
    std::vector<std::unique_ptr<ArchiveFile>> m_files;
    std::vector<int> m_ends; // each archive's records, those staged included
    std::vector<ArchiveJournal::Write> m_writes;
};
