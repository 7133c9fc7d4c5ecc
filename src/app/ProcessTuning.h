#pragma once

// Tuning of the whole process, made once where the program starts (and by the benchmarks that
// time what it tunes), before any work.
namespace ProcessTuning {

// Qt's PDF writer hands every page through two buffers of about 16 MB. With the allocator's
// defaults both come fresh from the system and go back to it at every page, and a long list spent
// a third of its printing having the system map and clear them again: they stay in the heap.
void keepPageBuffersInHeap();

} // namespace ProcessTuning
