#pragma once

#include <exception>
#include <functional>
#include <vector>

// An archive's records worked on in parts by this thread and another core at once: part k covers
// the k-th of `kParts` equal shares of records 1..count, in archive order, and each thread takes
// the next part not yet taken, so that a core slowed by other programs on the machine takes fewer
// of them than the other. Each part fills a result of its own, and the results come back in
// archive order: a caller joins them as if the archive had been read in one go.
namespace ArchiveParts {

// Few enough that each part is long beside starting it, enough that a core running at half speed
// takes one part while the other takes three.
constexpr int kParts = 4;

// What the parts found, in archive order, and the first failure in archive order, if one part
// failed: then the parts after it are dropped (those not yet started are left undone), and the
// last part kept is the one that failed, holding what it found before failing.
template <class Part> struct Collected {
    std::vector<Part> parts;
    std::exception_ptr error;
};

// Runs `work(part, first, records)` for each part, `part` being its number in archive order; the
// first failure in archive order, if any, with the number of its part.
struct Outcome {
    int failed = -1;
    std::exception_ptr error;
};
Outcome run(int count, const std::function<void(int part, int first, int records)>& work);

// `work(result, first, records)` fills one part's result, each starting as `blank`.
template <class Part>
Collected<Part> collect(int count, const std::function<void(Part& result, int first, int records)>& work,
                        const Part& blank = Part()) {
    std::vector<Part> parts(kParts, blank);
    const Outcome outcome =
        run(count, [&](int part, int first, int records) { work(parts[std::size_t(part)], first, records); });
    if (outcome.error)
        parts.resize(std::size_t(outcome.failed) + 1);
    return {std::move(parts), outcome.error};
}

// The same, the first failure raised again once both threads are done.
template <class Part>
std::vector<Part> collectAll(int count, const std::function<void(Part& result, int first, int records)>& work,
                             const Part& blank = Part()) {
    Collected<Part> collected = collect(count, work, blank);
    if (collected.error)
        std::rethrow_exception(collected.error);
    return std::move(collected.parts);
}

} // namespace ArchiveParts
