#pragma once

#include <QString>

// The general guide of the program: the main menu shows it whole, the member card and the
// manual in the program folder use runs of its paragraphs.
namespace GeneralGuide {

inline constexpr int kParagraphs = 63;
inline const QString kTitle = QStringLiteral("Uno sguardo a Zandorio");

// A module's guide page: the run of paragraphs from `first` to `last`.
struct Run {
    int first;
    int last;
};
// From "L'app Archivio Iscritti è uno schedario" to the reminders of the expiries.
inline constexpr Run kMembers{2, 15};
inline constexpr Run kCards{16, 19};
inline constexpr Run kTraining{20, 27};
// The entries' register and the check-in at the desk.
inline constexpr Run kEntries{28, 36};
inline constexpr Run kStatistics{37, 41};
// The receipts, their payment method, cancellation and duplicates, and the yearly statement.
inline constexpr Run kReceipts{42, 54};

// Paragraph n, counting from 1; empty outside 1 to kParagraphs.
QString paragraph(int n);
// Paragraphs first to last, each pair separated by an empty line ("\r\n\r\n").
QString text(int first = 1, int last = kParagraphs);
inline QString text(Run run) {
    return text(run.first, run.last);
}

} // namespace GeneralGuide
