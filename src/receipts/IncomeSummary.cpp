/*
 * Checks an income-summary request and then lists the receipts it selects, with their total. check
 * runs the year test, then the four emptiness tests of kRequired in table order, then builds both
 * dates from day, month and year and rejects a date that does not exist or an end before the
 * start; the first failure is returned as a Problem. list takes the Period that check returned: it
 * reads the companion's cancellation and damage marks first, then scans the receipt archive once,
 * keeping records by payer, sport, non-empty total and issue date. Each kept receipt gets its
 * line, but only uncancelled amounts reach the total.
 */
#include "IncomeSummary.h"

#include "ReceiptCompanion.h"
#include "ReceiptLine.h"
#include "TSchedaRicevuta.h"
#include "app/DateLists.h"
#include "app/RecordFilter.h"
#include "storage/ArchiveFile.h"
#include "storage/DateText.h"
#include "storage/FieldBytes.h"
#include "storage/Text.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using R = TSchedaRicevuta;

// Appended to the message for a start or end date that does not exist; the leading line breaks set
// it apart from the first sentence.
const QString kInvalidDate =
    QStringLiteral("\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare "
                   "una data valida.");

// The emptiness checks, in their order after the year's.
struct Required {
    // A pointer to the Request member to test, so that one loop covers all four fields.
    QString IncomeSummary::Request::*field;
    // The control that takes the focus when this field is empty.
    const char* control;
    const char* message;
};

// The table order is the order of the answers: a blank start day is reported before a blank start
// month, even when both are blank.
constexpr Required kRequired[] = {
    {&IncomeSummary::Request::startDay, "txtGiornoInizio",
     "Attenzione: indicare il giorno di inizio intervallo selezionandolo dall'elenco a cascata."},
    {&IncomeSummary::Request::startMonth, "txtMeseInizio",
     "Attenzione: indicare il mese di inizio intervallo selezionandolo dall'elenco a cascata."},
    {&IncomeSummary::Request::endDay, "txtGiornoFine",
     "Attenzione: indicare il giorno di fine intervallo selezionandolo dall'elenco a cascata."},
    {&IncomeSummary::Request::endMonth, "txtMeseFine",
     "Attenzione: indicare il mese di fine intervallo selezionandolo dall'elenco a cascata."},
};

// Day + "/" + the month's two digits + "/" + year; a name that is no month gives "00".
QString dateText(const QString& day, const QString& month, const QString& year) {
    // The day keeps its own digits while the month is padded: a day " 5" with month number 3 and
    // year Y gives "5/03/Y".
    return Text::trimBlanks(day) + u'/' +
           QStringLiteral("%1").arg(DateLists::monthNumber(month), 2, 10, QLatin1Char('0')) + u'/' +
           Text::trimBlanks(year);
}

} // namespace

namespace IncomeSummary {

std::variant<Problem, Period> check(const Request& request) {
    // The year names the archive opened: a text set without typing must not name another file.
    if (!DateText::isYear(request.year))
        return Problem{QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."), false,
                       "txtAnno"};
    // A field holding only blanks counts as empty; the year has already passed its own test.
    for (const Required& r : kRequired)
        if (Text::trimBlanks(request.*r.field).isEmpty())
            return Problem{QString::fromUtf8(r.message), false, r.control};

    Period period;
    // Both ends take the same year, so a period never spans two years; the texts are kept for the
    // messages below.
    period.startText = dateText(request.startDay, request.startMonth, request.year);
    period.endText = dateText(request.endDay, request.endMonth, request.year);
    period.start = DateText::parse(period.startText);
    period.end = DateText::parse(period.endText);
    // A day the month does not have, such as "31" in a 30-day month, gives an invalid date and a
    // notice rather than a warning.
    if (!period.start.isValid())
        return Problem{QStringLiteral("Attenzione: la data ") + period.startText +
                           QStringLiteral(" di inizio intervallo non esiste.") + kInvalidDate,
                       true, "txtGiornoInizio"};
    if (!period.end.isValid())
        return Problem{QStringLiteral("Attenzione: la data ") + period.endText +
                           QStringLiteral(" di fine intervallo non esiste.") + kInvalidDate,
                       true, "txtGiornoFine"};
    // No focus is named here, so the focus stays where it is.
    if (period.start > period.end)
        return Problem{
            QStringLiteral("Attenzione: la data di fine intervallo (") + period.endText +
                QStringLiteral(") non può essere anteriore a quella di inizio intervallo (") +
                period.startText +
                QStringLiteral(").\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare "
                               "un intervallo di tempo valido."),
            true};
    return period;
}

Summary list(const QString& path, const QString& payer, const QString& sport, const Period& period) {
    // Built once and reused on every call; they read the date and the total straight from a raw
    // record, which is never decoded.
    static const FieldBytes date = FieldBytes::of(&R::DataRicevuta);
    static const FieldBytes total = FieldBytes::of(&R::ImportoTotale);
    RecordFilter filter;
    filter.add(payer, &R::Pagatore);
    filter.add(sport, &R::AttivitaSportiva);
    // Julian day numbers compare as plain integers, with both ends included.
    const qint64 first = period.start.toJulianDay();
    const qint64 last = period.end.toJulianDay();

    static const RecordLine line{kReceiptLine};
    static const QByteArray cancelledBytes = Text::toWin1252(QString::fromUtf16(kCancelledMark));
    // Which receipts are cancelled, read first in one pass.
    const std::vector<ReceiptCompanion::Marks> marks = ReceiptCompanion::marks(path);

    // One pass in archive order. An amount or a date that cannot be read stops the list there
    // (`stoppedAt`), and its total is then not given.
    Summary summary;
    ArchiveFile file(path, R::Size);
    file.open(ArchiveFile::Access::Read);
    file.scan([&](int position, QByteArrayView record) {
        // Once stoppedAt is set, every later record is skipped, so the lines end just before the
        // unreadable one.
        if (summary.stoppedAt || !filter.matches(record))
            return;
        const QByteArrayView amountText = total.text(record);
        // A record with an empty total is passed over silently and does not stop the list.
        if (amountText.isEmpty())
            return;
        const QDate issued = DateText::parse(date.text(record));
        // The date is tested before the period, so an unreadable date stops the list even on a
        // receipt that would have fallen outside it.
        if (!issued.isValid()) {
            summary.stoppedAt = position;
            return;
        }
        if (issued.toJulianDay() < first || issued.toJulianDay() > last)
            return;
        const std::optional<Currency> amount = Currency::parse(amountText);
        // A failed parse and an overflowing sum both give nothing and stop the list here. Example:
        // a running total at the 64-bit maximum plus 1 unit makes plus() return nothing. The sum
        // is tried even for a cancelled receipt.
        const std::optional<Currency> sum = amount ? summary.total.plus(*amount) : std::nullopt;
        if (!sum) {
            summary.stoppedAt = position;
            return;
        }
        // Marks are indexed from 1 by record position; a receipt past the last companion record
        // gets default Marks.
        const ReceiptCompanion::Marks mark = position <= qsizetype(marks.size())
                                                 ? marks[std::size_t(position - 1)]
                                                 : ReceiptCompanion::Marks{};
        // Only the first damaged receipt listed is remembered.
        if (mark.damaged && !summary.damagedAt) {
            summary.damagedAt = position;
            summary.damagedNumber = ReceiptCodec::field(record, &R::NumeroRicevuta);
        }
        line.appendTo(summary.lines, record);
        if (mark.cancelled) {
            ++summary.cancelled;
            // The cancelled mark is written onto the end of the line just appended, and the return
            // keeps the amount out of the total.
            std::copy(cancelledBytes.begin(), cancelledBytes.end(),
                      summary.lines.extendLast(cancelledBytes.size()));
            return;
        }
        summary.total = *sum;
    });
    // A partial sum is not given: the total goes back to zero.
    if (summary.stoppedAt)
        summary.total = {};
    return summary;
}

QString cancelledText(int cancelled) {
    // 0 falls to the plural form; the caller decides whether to show the line at all.
    return cancelled == 1
               ? QStringLiteral("1 ricevuta annullata non è compresa nel totale.")
               : QStringLiteral("%1 ricevute annullate non sono comprese nel totale.").arg(cancelled);
}

} // namespace IncomeSummary
