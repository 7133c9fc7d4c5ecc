/*
 * Reads, checks, saves and lists the members' register, whose records sit in a companion archive
 * at the same positions as the members archive's records. save writes the register record, gives a
 * number on first admission, and can change the certificate expiry in the members archive, all in
 * one ArchiveUnit. rows filters the companion records, then scans the members archive in file
 * order, matching records by position. It sorts the resulting rows by member number. lines, title
 * and document turn those rows into the printed list.
 */
#include "MemberRegister.h"

#include "CertificateState.h"
#include "TSchedaIscritto.h"
#include "app/PrintedList.h"
#include "app/TableColumn.h"
#include "reports/ListReport.h"
#include "reports/ReportRenderer.h"
#include "storage/ArchiveFile.h"
#include "storage/ArchiveUnit.h"
#include "storage/CompanionArchive.h"
#include "storage/DateText.h"
#include "storage/FieldBytes.h"
#include "storage/StorageError.h"
#include "storage/Text.h"

#include <algorithm>
#include <vector>

namespace MemberRegister {

namespace {

using S = TSchedaSocio;
using M = TSchedaIscritto;

// The columns of the lists, each with its width in the printed line, where the number and the fee
// are set to the right.
constexpr PrintedColumn kTable[] = {
    {{"N.", 80, "N. socio"}, 5, true},
    {{"Cognome e nome", 250}, 28},
    {{"Nato a", 250}, 18},
    {{"il", 150}, 10},
    {{"Codice fiscale", 250}, 16},
    {{"Residenza", 400}, 32},
    {{"Ammissione", 150}, 10},
    {{"Recesso", 150}, 10},
    {{"Causa", 150}, 10},
    {{"Quota", 150}, 9, true},
};
// The grid column of each PrintedColumn, so exports and grids share the printed table's headings
// and widths.
constexpr auto kColumns = tableColumn(kTable, &PrintedColumn::column);
// Ten columns, matching the ten cells each row builds in rows.
constexpr int kColumnCount = int(std::size(kTable));

// The highest member number a record can hold: ten digits.
constexpr qint64 kHighestNumber = 9999999999;

// Derived from the members archive's path and both record sizes; rebuilt on each call.
CompanionArchive companion() {
    return CompanionArchive(M::path(), M::Size, S::Size);
}

// The archives of a change to the register, in an ArchiveUnit.
constexpr int kMembers = 0;
// Indices into the ArchiveUnit built in save, in the order its archives are listed there.
constexpr int kRegister = 1;

// A stored member number, 0 for none or for anything but a number without leading zeros.
qint64 numberOf(QByteArrayView digits) {
    // An empty field or a leading zero gives 0: "12" gives 12, while "012" and "1a" give 0.
    if (digits.isEmpty() || digits.front() == '0')
        return 0;
    qint64 n = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

// Records whose number is not a valid number count as 0, so numbers 3, 7 and "007" give 7, and an
// empty register gives 0.
qint64 highestNumber(ArchiveFile& file) {
    const FieldBytes number = FieldBytes::of(&S::NumeroSocio);
    qint64 highest = 0;
    file.scan(
        [&](int, QByteArrayView record) { highest = std::max(highest, numberOf(number.text(record))); });
    return highest;
}

// Member p's record with the certificate's expiry `expiry`. Only the expiry's own bytes change: the
// rest of the record stays as another installation wrote it.
QByteArray withExpiry(ArchiveUnit& unit, int position, const QString& expiry) {
    if (position > unit.file(kMembers).count())
        throw StorageError("The member of the register is not in the members archive");
    // Read through the unit, so the rest of the members record comes from the same unit that will
    // write it back.
    QByteArray record = unit.read(kMembers, position);
    const FieldBytes field = FieldBytes::of(&M::ScadenzaCertificato);
    // Writes the expiry into the field's own offset and capacity, in the field's storage kind.
    storeField(record.data() + field.offset, field.capacity, field.kind, expiry);
    return record;
}

// A stored cause is shown only when its bytes equal one of the known causes exactly; anything else
// gives an empty cell.
QByteArrayView itemOrEmpty(QByteArrayView text, const std::vector<QByteArray>& items) {
    return std::find(items.begin(), items.end(), text) != items.end() ? text : QByteArrayView();
}

// Converted once so the known causes compare byte for byte with the Win-1252 record bytes.
std::vector<QByteArray> win1252(const QStringList& items) {
    std::vector<QByteArray> out;
    for (const QString& item : items)
        out.push_back(Text::toWin1252(item));
    return out;
}

// Address, postal code and town, country: the parts given, one after the other.
void joinResidence(QByteArray& out, QByteArrayView address, QByteArrayView cap, QByteArrayView town,
                   QByteArrayView country) {
    // Cleared because rows reuses one buffer for every record.
    out.clear();
    const auto add = [&out](QByteArrayView part, const char* separator) {
        if (part.isEmpty())
            return;
        if (!out.isEmpty())
            out += separator;
        out += part;
    };
    add(address, ", ");
    add(cap, ", ");
    // After a postal code the town follows with a space, otherwise with a comma: A, C and T give
    // "A, C T", while A and T give "A, T".
    add(town, cap.isEmpty() ? ", " : " ");
    add(country, ", ");
}

} // namespace

// Both exports share the register's columns and differ only in file and sheet name.
const SpreadsheetExport kRegisterExport{"Libro_Soci.xls", "Libro soci", kColumns};
const SpreadsheetExport kWithoutConsentExport{"Soci_Senza_Consenso.xls", "Soci senza consenso", kColumns};

TSchedaSocio load(int position) {
    return SocioCodec::decode(companion().read(position)).cleaned();
}

// Rules are tried in order and the first one broken wins, naming the widget to focus. An exit date
// with no valid admission reports on txtAmmissione before the dates are compared. So the
// comparison at 558 always has a valid admission.
std::optional<Problem> check(const TSchedaSocio& s) {
    const QDate application = DateText::parse(s.DataDomanda);
    const QDate admission = DateText::parse(s.DataAmmissione);
    const QDate exit = DateText::parse(s.DataRecesso);
    if (application.isValid() && admission.isValid() && admission < application)
        return Problem{"txtAmmissione", QStringLiteral("Attenzione: la data di ammissione non può precedere "
                                                       "la data della domanda.")};
    if (exit.isValid() && !admission.isValid())
        return Problem{"txtAmmissione", QStringLiteral("Attenzione: il recesso può essere registrato "
                                                       "soltanto per un socio ammesso.")};
    if (exit.isValid() && exit < admission)
        return Problem{"txtRecesso", QStringLiteral("Attenzione: la data di recesso non può precedere la "
                                                    "data di ammissione.")};
    if (exit.isValid() && s.CausaRecesso.isEmpty())
        return Problem{"cboCausa", QStringLiteral("Attenzione: per salvare la data di recesso è "
                                                  "necessario indicarne la causa.")};
    if (!exit.isValid() && !s.CausaRecesso.isEmpty())
        return Problem{"txtRecesso", QStringLiteral("Attenzione: per salvare la causa del recesso è "
                                                    "necessario indicarne la data.")};
    return std::nullopt;
}

// One year after the issue date. It is empty when the date is invalid, when no type is given, or
// when the type is the not-required kind.
QString proposedExpiry(const TSchedaSocio& s) {
    const QDate issued = DateText::parse(s.DataCertificato);
    if (!issued.isValid() || s.TipoCertificato.isEmpty() ||
        s.TipoCertificato == QLatin1String(CertificateState::kNotRequiredKind))
        return {};
    return DateText::format(issued.addYears(1));
}

// The member number always comes from the stored record, never from `socio`, so a caller cannot
// change it. A number is given only when none is stored and an admission date is present. The
// result is the saved bytes decoded again, that is, what was stored.
TSchedaSocio save(int position, const TSchedaSocio& socio, const std::optional<QString>& expiry) {
    // The register record and the expiry it proposes change together or not at all.
    ArchiveUnit unit({{M::path(), M::Size}, {companion().path(), S::Size}});
    TSchedaSocio r = socio.cleaned();
    r.NumeroSocio = SocioCodec::decode(unit.read(kRegister, position)).cleaned().NumeroSocio;
    if (r.NumeroSocio.isEmpty() && !r.DataAmmissione.isEmpty()) {
        // With 41 as the highest valid number the member gets 42; an empty register gives 1. Going
        // past ten digits throws before commit.
        const qint64 next = highestNumber(unit.file(kRegister)) + 1;
        if (next > kHighestNumber)
            throw StorageError("The register has no member number left");
        r.NumeroSocio = QString::number(next);
    }
    const QByteArray saved = SocioCodec::encode(r);
    unit.put(kRegister, position, saved);
    // No expiry leaves the members record as it is.
    if (expiry)
        unit.put(kMembers, position, withExpiry(unit, position, *expiry));
    unit.commit();
    return SocioCodec::decode(saved);
}

// Two passes. The first picks members from the companion and keeps their date and cause cells. The
// second adds each picked member's members-archive fields, moving through `listed` in step with
// the scan.
GridRows rows(List list, const QDate& activeOn) {
    const FieldBytes number = FieldBytes::of(&S::NumeroSocio);
    const FieldBytes admission = FieldBytes::of(&S::DataAmmissione);
    const FieldBytes exit = FieldBytes::of(&S::DataRecesso);
    const FieldBytes cause = FieldBytes::of(&S::CausaRecesso);
    const FieldBytes consent = FieldBytes::of(&S::ConsensoPrivacy);
    const QByteArray yes = Text::toWin1252(QStringLiteral("Sì"));
    const std::vector<QByteArray> causes = win1252(S::causes());

    // The members the list shows, found in the companion in file order with the register's own
    // cells.
    struct Listed {
        qint64 number;
        int position;
    };
    std::vector<Listed> listed;
    // Admission, exit and cause, in that order, one row of `extra` per entry of `listed`.
    constexpr int kExtraCells = 3;
    GridRows extra(kExtraCells);
    companion().scan([&](int p, QByteArrayView record) {
        const qint64 n = numberOf(number.text(record));
        if (n == 0)
            return;
        const QByteArrayView in = admission.text(record);
        const QByteArrayView out = exit.text(record);
        const QDate admitted = DateText::parse(in);
        const QDate left = DateText::parse(out);
        // With a valid activeOn, a member must have been admitted on or before it and must not
        // have left before it. Leaving on that very day still counts as active. An invalid
        // activeOn lists every numbered member.
        if (activeOn.isValid() &&
            (!admitted.isValid() || admitted > activeOn || (left.isValid() && left < activeOn)))
            return;
        // The consent list keeps every member whose field is not exactly "Sì" in Win-1252.
        if (list == List::WithoutConsent && consent.text(record) == yes)
            return;
        listed.push_back({n, p});
        // An unparsable date is shown as an empty cell rather than as raw bytes.
        const QByteArrayView cells[kExtraCells] = {admitted.isValid() ? in : QByteArrayView(),
                                                   left.isValid() ? out : QByteArrayView(),
                                                   itemOrEmpty(cause.text(record), causes)};
        extra.append(cells);
    });

    // Each listed member's row, as the members archive is read in file order; a member the archive
    // does not hold is left out.
    const FieldBytes memberFields[] = {
        FieldBytes::of(&M::CognomeNome),   FieldBytes::of(&M::LuogoNascita), FieldBytes::of(&M::DataNascita),
        FieldBytes::of(&M::CodiceFiscale), FieldBytes::of(&M::Quota),
    };
    const FieldBytes address = FieldBytes::of(&M::Indirizzo);
    const FieldBytes cap = FieldBytes::of(&M::Cap);
    const FieldBytes town = FieldBytes::of(&M::Citta);
    const FieldBytes country = FieldBytes::of(&M::Nazione);
    GridRows out(kColumnCount);
    std::vector<std::pair<qint64, qsizetype>> numbered; // each row's member number and the row
    std::size_t next = 0;                               // the first listed member not yet met
    QByteArray residence;
    QByteArray numberText;
    QByteArrayView e[kExtraCells];
    // Matching relies on both scans running in ascending position, so one index `next` pairs each
    // members record with the next listed position.
    ArchiveFile::scanFile(M::path(), M::Size, [&](int position, QByteArrayView record) {
        if (next == listed.size() || listed[next].position != position)
            return;
        joinResidence(residence, address.text(record), cap.text(record), town.text(record),
                      country.text(record));
        // Row `next` of `extra` belongs to listed[next], since both were appended together.
        extra.cells(qsizetype(next), e);
        numberText.setNum(listed[next].number);
        const QByteArrayView cells[kColumnCount] = {numberText,
                                                    memberFields[0].text(record),
                                                    memberFields[1].text(record),
                                                    memberFields[2].text(record),
                                                    memberFields[3].text(record),
                                                    residence,
                                                    e[0],
                                                    e[1],
                                                    e[2],
                                                    memberFields[4].text(record)};
        // The row index is taken before the append, so it is the index of the row being added.
        numbered.emplace_back(listed[next].number, out.rowCount());
        out.append(cells);
        ++next;
    });
    // By number; the same number twice keeps file order.
    std::sort(numbered.begin(), numbered.end());
    // Row indices in sorted order: numbers 5, 2, 5 on rows 0, 1, 2 give the order 1, 0, 2.
    std::vector<qsizetype> order;
    order.reserve(numbered.size());
    for (const auto& [number, row] : numbered)
        order.push_back(row);
    out.arrange(std::move(order));
    return out;
}

// With a valid activeOn, the lines start with a heading naming that date and a blank line.
QStringList lines(const GridRows& rows, const QDate& activeOn) {
    QStringList out;
    if (activeOn.isValid())
        out << QStringLiteral("Soci attivi alla data ") + DateText::format(activeOn) << QString();
    return out + printedLines(kTable, rows);
}

QString title(List list) {
    return list == List::Register ? QStringLiteral("Libro soci")
                                  : QStringLiteral("Soci senza consenso al trattamento dei dati");
}

// The page text carries the renderer's page and page-count tokens, which it replaces on each
// printed page.
ReportTemplate document(List list, const QStringList& lines, const QDate& printDate) {
    ReportTemplate report = ListReport::make(title(list), lines, printDate);
    report.setName(title(list));
    report.setText(QStringLiteral("txtPagina"), QStringLiteral("Pagina %1 di %2")
                                                    .arg(QLatin1String(ReportRenderer::kPageToken),
                                                         QLatin1String(ReportRenderer::kPagesToken)));
    return report;
}

} // namespace MemberRegister
