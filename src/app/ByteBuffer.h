#pragma once

#include <QtGlobal>

// A growing block of bytes for the text of long lists and grids, written in place: unlike a
// QByteArray's, the room it grows by is neither filled with zeros nor shared.
class ByteBuffer {
public:
    ByteBuffer() = default;
    ByteBuffer(const ByteBuffer& other);
    ByteBuffer(ByteBuffer&& other) noexcept;
    ByteBuffer& operator=(ByteBuffer other) noexcept;
    ~ByteBuffer();

    char* data() { return m_data; }
    const char* data() const { return m_data; }
    qsizetype size() const { return m_size; }
    // Room for `capacity` bytes in all, the contents kept.
    void reserve(qsizetype capacity);
    // `length` more bytes at the end, left for the caller to write; where they start.
    char* grow(qsizetype length);
    // The last `length` bytes dropped.
    void shrink(qsizetype length) { m_size -= length; }

private:
    char* m_data = nullptr;
    qsizetype m_size = 0;
    qsizetype m_capacity = 0;
};
