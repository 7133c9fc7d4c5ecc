#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QtEndian>

// A journal of one record as an older program leaves it when killed after syncing it: header
// (magic, offset, length), record, checksum.
inline QByteArray olderJournal(qint64 offset, const QByteArray& record) {
    QByteArray bytes = "ZNDJRNL1" + QByteArray(12, '\0');
    qToLittleEndian<qint64>(offset, bytes.data() + 8);
    qToLittleEndian<qint32>(qint32(record.size()), bytes.data() + 16);
    bytes += record;
    return bytes + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}
