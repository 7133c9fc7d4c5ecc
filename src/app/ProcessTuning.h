#pragma once

// Tuning of the whole process, made once where the program starts (and by the benchmarks that
// time what it tunes), before any work.
namespace ProcessTuning {

// Large blocks stay in the heap when freed: Qt's PDF writer hands every page through two buffers of
// about 16 MB, and a search builds its list of many thousand lines in blocks of megabytes. With the
// allocator's defaults each comes fresh from the system and goes back to it, and a long list spent
// a third of its printing, a search a good part of its time, having the system map and clear them
// again; kept in the heap, the next page or list reuses them.
void keepLargeBuffersInHeap();

} // namespace ProcessTuning
