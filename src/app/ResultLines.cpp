/*
 * Stores each line as Windows-1252 bytes appended to the last part's buffer, with its start offset
 * recorded; a line ends where the next one starts or at the buffer's end, and adopt moves whole
 * parts across without copying their bytes.
 */
#include "ResultLines.h"

#include "storage/Text.h"

#include <algorithm>

ResultLines::ResultLines(const QStringList& lines) {
    m_parts.back().starts.reserve(std::size_t(lines.size()));
    for (const QString& line : lines)
        append(line);
}

void ResultLines::reserve(qsizetype lines, qsizetype bytes) {
    m_parts.back().starts.reserve(std::size_t(lines));
    m_parts.back().text.reserve(bytes);
}

void ResultLines::append(QStringView line) {
    const QByteArray bytes = Text::toWin1252(line.toString());
    std::copy(bytes.begin(), bytes.end(), appendSpace(bytes.size()));
}

char* ResultLines::appendSpace(qsizetype length) {
    Part& part = m_parts.back();
    // The start is recorded before the buffer grows, so the returned room belongs to the new last
    // line.
    part.starts.push_back(part.text.size());
    ++m_size;
    return part.text.grow(length);
}

void ResultLines::adopt(ResultLines&& more) {
    for (Part& part : more.m_parts)
        m_parts.push_back(std::move(part));
    m_size += std::exchange(more.m_size, 0);
    // Leaves `more` with one empty part, as a new list has, so its appendSpace and reserve still
    // find a last part.
    more.m_parts.assign(1, Part());
}

QString ResultLines::line(qsizetype i) const {
    return Text::fromWin1252(at(i));
}
