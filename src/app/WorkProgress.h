#pragma once

#include <atomic>

// Shared between work running off the screen's thread and the dialog that shows it: how far the
// work is, and whether the user asked to stop it. Work that sees `cancelled` stops and leaves no
// partial file.
class WorkProgress {
public:
    std::atomic<int> permille{0};
    std::atomic<bool> cancelled{false};

    // Reports `fraction` (0 to 1) of the current step, which spans [from, to] of the whole.
    void report(double fraction) { permille = m_from + int((m_to - m_from) * fraction); }
    void step(int from, int to) {
        m_from = from;
        m_to = to;
        permille = from;
    }

private:
    int m_from = 0;
    int m_to = 1000;
};
