/*
 * Browses a record screen through its archive and writes the screen's record back, each operation
 * working on the archive files itself. browse() asks move() what a step means from the held
 * position and the record count, reads the record only when the answer is Load, and passes it to
 * the screen's Show callback. save() puts the record through an ArchiveUnit that also covers the
 * companion archive when there is one, lets the Settle callback decide before anything is put,
 * commits, and only then updates the held position. A StorageError becomes the archive failure
 * message in the caller's box.
 */
#include "RecordBrowser.h"

#include "ArchiveMessages.h"
#include "storage/ArchiveFile.h"
#include "storage/ArchiveUnit.h"
#include "storage/CompanionArchive.h"
#include "storage/StorageError.h"

#include <QLabel>

RecordBrowser::RecordBrowser(std::function<QString()> path, int recordSize, QLabel* label, QString empty,
                             int companionRecordSize)
    : m_path(std::move(path)), m_recordSize(recordSize), m_companionRecordSize(companionRecordSize),
      m_label(label), m_empty(std::move(empty)) {}

QLabel* RecordBrowser::makeLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("lblPosizione"));
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(60);
    label->setFrameShape(QFrame::StyledPanel);
    // Read by a screen reader as the position itself, with what it is as the description.
    label->setAccessibleDescription(QStringLiteral("Posizione in archivio"));
    return label;
}

void RecordBrowser::setPosition(int position) {
    m_position = position;
    m_label->setText(position > 0 ? QString::number(position) : QString());
}

// Decided from numbers alone, with no file access. With 5 records, Next from 3 loads 4, Next from
// 5 stays, Last loads 5, and Previous from 4 loads 3.
RecordBrowser::Move RecordBrowser::move(Step step, int p, int count) {
    switch (step) {
    case Step::First:
        return count == 0 ? Move{Move::Empty} : Move{Move::Load, 1};
    case Step::Last:
        return count == 0 ? Move{Move::Empty} : Move{Move::Load, count};
    case Step::Next:
        if (count == 0)
            return {Move::EmptyAndClear};
        return p < count ? Move{Move::Load, p + 1} : Move{Move::Stay};
    case Step::Previous:
        // Checked before the count, so Previous from record 1 stays even when the archive has
        // since been emptied.
        if (p == 1)
            return {Move::Stay};
        if (count == 0)
            return {Move::Empty};
        // From 0, a record not yet saved, Previous loads record 1, just as it does from 2.
        return {Move::Load, p <= 2 ? 1 : p - 1};
    }
    // Reached only for a Step value outside the four enumerators.
    return {Move::Stay};
}

void RecordBrowser::browse(Step step, Platform::Box failureBox, const Show& show) {
    QByteArray record;
    Move m;
    try {
        ArchiveFile file(m_path(), m_recordSize);
        file.open(ArchiveFile::Access::Read);
        // The step is decided against the count of the archive as it is now, not as it was at the
        // last step.
        m = move(step, m_position, file.count());
        if (m.kind == Move::Load) {
            file.seek(m.position);
            record = file.read();
        }
        file.close();
    } catch (const StorageError&) {
        platform().message(failureBox, ArchiveMessages::kFailure);
        return;
    }
    // A Load does not set the position here: the Show callback records it through setPosition().
    switch (m.kind) {
    case Move::Load:
        show(record, m.position);
        break;
    // Next on an empty archive also forgets the held position before saying the archive is empty.
    case Move::EmptyAndClear:
        setPosition(0);
        [[fallthrough]];
    case Move::Empty:
        platform().message(Platform::Box::Information, m_empty);
        break;
    case Move::Stay:
        break;
    }
}

std::optional<RecordBrowser::Saved> RecordBrowser::save(QByteArrayView screen, Platform::Box failureBox,
                                                        const Settle& settle) {
    // A copy, so that a failed or withheld save leaves the held position as it was.
    int position = m_position;
    try {
        const QString path = m_path();
        // The main archive is file 0 and the companion file 1, both in one unit, so their records
        // go in with the one commit().
        std::vector<ArchiveUnit::Archive> archives{{path, m_recordSize}};
        if (m_companionRecordSize > 0)
            archives.push_back({CompanionArchive::pathFor(path), m_companionRecordSize});
        ArchiveUnit unit(archives);
        QByteArray record = screen.toByteArray();
        // Settle sees position 0 for an append and may rewrite the record; false returns Withheld
        // before anything is put.
        if (settle && !settle(unit.file(0), position, record))
            return Saved::Withheld;
        if (position == 0) {
            // An append goes one past the current count, for example position 8 in an archive of 7
            // records.
            position = unit.file(0).count() + 1;
            // A companion longer than the archive (an older backup restored over it) holds a record
            // of nobody at the new position: the new record starts with an empty one, in the same
            // change.
            if (m_companionRecordSize > 0 && unit.file(1).count() >= position)
                unit.put(1, position, QByteArray(m_companionRecordSize, '\0'));
        }
        unit.put(0, position, record);
        unit.commit();
    } catch (const StorageError&) {
        platform().message(failureBox, ArchiveMessages::kFailure);
        return std::nullopt;
    }
    // Read before setPosition() replaces it: a held position of 0 means the record was appended.
    const Saved saved = m_position > 0 ? Saved::Overwritten : Saved::Appended;
    setPosition(position);
    return saved;
}

std::optional<int> RecordBrowser::count(Platform::Box failureBox) const {
    try {
        ArchiveFile file(m_path(), m_recordSize);
        file.open(ArchiveFile::Access::Read);
        const int n = file.count();
        file.close();
        return n;
    } catch (const StorageError&) {
        platform().message(failureBox, ArchiveMessages::kFailure);
        return std::nullopt;
    }
}
