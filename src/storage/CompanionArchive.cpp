/*
 * Derives the companion's path from the main archive's and reads, scans or updates its fixed
 * records, each call opening the file anew: read and scan open it for reading, while update goes
 * through a one-archive ArchiveUnit whose lock holds across the change and its commit.
 */
#include "CompanionArchive.h"

#include "ArchiveFile.h"
#include "ArchiveUnit.h"

#include <QFileInfo>

QString CompanionArchive::pathFor(const QString& mainPath) {
    const QFileInfo info(mainPath);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    // "Data.pro" gives "Data_Extra.pro" and "Data" gives "Data_Extra"; only the last dot counts.
    const QString extra = dot < 0 ? QString(name + QStringLiteral("_Extra"))
                                  : QString(name.left(dot) + QStringLiteral("_Extra") + name.mid(dot));
    // Cutting the name's length off the original keeps the folder part exactly as it was given.
    return mainPath.left(mainPath.size() - name.size()) + extra;
}

CompanionArchive::CompanionArchive(const QString& mainPath, int mainRecordSize, int recordSize)
    : m_mainPath(mainPath), m_mainRecordSize(mainRecordSize), m_path(pathFor(mainPath)),
      m_recordSize(recordSize) {}

QByteArray CompanionArchive::read(int position) const {
    ArchiveFile file(m_path, m_recordSize);
    file.open(ArchiveFile::Access::Read);
    if (position < 1 || position > file.count())
        return QByteArray(m_recordSize, '\0');
    file.seek(position);
    return file.read();
}

void CompanionArchive::scan(const std::function<void(int, QByteArrayView)>& visit) const {
    // Records past the main archive's belong to no record: a companion grown far beyond it (a
    // damaged or sparse file of gigabytes) is read no further.
    int records = 0;
    {
        ArchiveFile main(m_mainPath, m_mainRecordSize);
        main.open(ArchiveFile::Access::Read);
        records = main.count();
    }
    ArchiveFile file(m_path, m_recordSize);
    file.open(ArchiveFile::Access::Read);
    // With a main archive of 5 records and a companion of 8, records 1..5 are visited; each block
    // is split into records numbered on from its first.
    file.scanRange(1, std::min(records, file.count()), [&](int first, QByteArrayView block) {
        for (qsizetype at = 0; at < block.size(); at += m_recordSize)
            visit(first++, block.sliced(at, m_recordSize));
    });
}

QByteArray CompanionArchive::update(int position, const Change& change) {
    ArchiveUnit unit({{m_path, m_recordSize}});
    const QByteArray record = change(unit.file(0), unit.read(0, position));
    unit.put(0, position, record);
    unit.commit();
    return record;
}
