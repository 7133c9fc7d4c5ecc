/*
 * Splits records 1..count into kParts shares run by this thread and one std::async thread, both
 * pulling part numbers from a shared atomic counter; a failure stops further taking and is kept,
 * under a mutex, only when its part is the earliest failed.
 */
#include "ArchiveParts.h"

#include <QtGlobal>

#include <atomic>
#include <future>
#include <mutex>

namespace ArchiveParts {

Outcome run(int count, const std::function<void(int part, int first, int records)>& work) {
    std::atomic<int> next = 0;
    std::atomic<bool> stop = false;
    std::mutex failing;
    Outcome outcome;
    const auto takeParts = [&] {
        for (int part; !stop && (part = next++) < kParts;) {
            // With count 10, the parts cover records 1-2, 3-5, 6-7 and 8-10.
            const int first = int(qint64(count) * part / kParts) + 1;
            const int end = int(qint64(count) * (part + 1) / kParts) + 1;
            try {
                work(part, first, end - first);
            } catch (...) {
                const std::lock_guard lock(failing);
                if (outcome.failed < 0 || part < outcome.failed)
                    outcome = {part, std::current_exception()};
                stop = true;
            }
        }
    };
    auto other = std::async(std::launch::async, takeParts);
    takeParts();
    other.get();
    return outcome;
}

} // namespace ArchiveParts
