/*
 * Owns a block from realloc, freed in the destructor. A copy allocates exactly the source's size,
 * a move takes the pointer and leaves the source empty, and assignment swaps with a by-value
 * argument, serving both copy and move. grow extends the size and returns where the unwritten room
 * starts.
 */
#include "ByteBuffer.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

ByteBuffer::ByteBuffer(const ByteBuffer& other) {
    reserve(other.m_size);
    if (other.m_size > 0)
        std::memcpy(m_data, other.m_data, std::size_t(other.m_size));
    m_size = other.m_size;
}

ByteBuffer::ByteBuffer(ByteBuffer&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_size(std::exchange(other.m_size, 0)),
      m_capacity(std::exchange(other.m_capacity, 0)) {}

ByteBuffer& ByteBuffer::operator=(ByteBuffer other) noexcept {
    std::swap(m_data, other.m_data);
    std::swap(m_size, other.m_size);
    std::swap(m_capacity, other.m_capacity);
    return *this;
}

ByteBuffer::~ByteBuffer() {
    std::free(m_data);
}

void ByteBuffer::reserve(qsizetype capacity) {
    if (capacity <= m_capacity)
        return;
    // realloc keeps the contents, and on a null m_data it allocates afresh. On failure the old
    // block stays owned and bad_alloc is thrown.
    void* data = std::realloc(m_data, std::size_t(capacity));
    if (!data)
        throw std::bad_alloc();
    m_data = static_cast<char*>(data);
    m_capacity = capacity;
}

char* ByteBuffer::grow(qsizetype length) {
    if (m_size + length > m_capacity)
        reserve(std::max({m_size + length, 2 * m_capacity, qsizetype(4096)}));
    char* start = m_data + m_size;
    m_size += length;
    return start;
}
