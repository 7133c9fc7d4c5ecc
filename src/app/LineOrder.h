#pragma once

#include "ResultLines.h"
#include "storage/Text.h"

#include <QByteArrayView>

#include <vector>

// The order of every sorted result list: lines compared by their Windows-1252 bytes with the
// letters A to Z folded to lower case, lines equal under that rule in the order they came.
inline bool lineBefore(QByteArrayView a, QByteArrayView b) {
    return Text::compareLowerAZ(a, b) < 0;
}

// The indexes of `lines` in that order: what a stable sort by `lineBefore` gives, found by a
// radix sort of keys made from the places where the lines differ (a list's lines are alike in
// many places, "Data: ", the "/" of a date, the blanks between columns), which settle almost every
// comparison without touching the lines.
std::vector<int> orderLines(const ResultLines& lines);
