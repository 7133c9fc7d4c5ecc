/*
 * On glibc, raises the allocator's mapping and trimming thresholds; other C libraries are left as
 * they are.
 */
#include "ProcessTuning.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace ProcessTuning {

void keepLargeBuffersInHeap() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}

} // namespace ProcessTuning
