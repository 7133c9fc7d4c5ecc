#include "YearlyStatement.h"

#include "ReceiptCompanion.h"
#include "TSchedaRicevuta.h"
#include "TSchedaRicevutaExtra.h"
#include "storage/ArchiveFile.h"
#include "storage/CompanionArchive.h"
#include "storage/DateText.h"
#include "storage/FieldBytes.h"
#include "storage/Text.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <optional>
#include <span>

namespace YearlyStatement {

namespace {

using R = TSchedaRicevuta;
using X = TSchedaRicevutaExtra;
using ReceiptCompanion::Marks;

// Where the texts a statement reads lie in a receipt, found once: every receipt of the year is read.
struct Fields {
    FieldBytes code = FieldBytes::of(&R::CodiceFiscalePagatore);
    FieldBytes payer = FieldBytes::of(&R::Pagatore);
    FieldBytes practitioner = FieldBytes::of(&R::Praticante);
    FieldBytes date = FieldBytes::of(&R::DataRicevuta);
    FieldBytes amount = FieldBytes::of(&R::ImportoTotale);
    // The receipt's line, in the order of Column.
    std::array<FieldBytes, 5> line = {FieldBytes::of(&R::NumeroRicevuta), date,
                                      FieldBytes::of(&R::AttivitaSportiva), FieldBytes::of(&R::PeriodoDal),
                                      FieldBytes::of(&R::PeriodoAl)};
    // What a statement takes from its first receipt besides the payer and practitioner.
    FieldBytes birthPlace = FieldBytes::of(&R::LuogoNascitaPraticante);
    FieldBytes birthDate = FieldBytes::of(&R::DataNascitaPraticante);
    std::array<FieldBytes, 4> association = {FieldBytes::of(&R::Ricevente1), FieldBytes::of(&R::Ricevente2),
                                             FieldBytes::of(&R::Ricevente3), FieldBytes::of(&R::Ricevente4)};
};

const Fields& fields() {
    static const Fields all;
    return all;
}

// Who a receipt is for: the practitioner, or the payer who practises himself when none is named.
QByteArrayView practitionerOf(QByteArrayView record) {
    const QByteArrayView named = fields().practitioner.text(record);
    return named.isEmpty() ? fields().payer.text(record) : named;
}

// What tells one statement from another, written into `key`: the payer's fiscal code in capitals,
// then the practitioner with letter case aside. Statements are given in the order of their keys.
void keyOf(QByteArray& key, QByteArrayView code, QByteArrayView practitioner) {
    key.resize(code.size() + 1 + practitioner.size());
    char* out = key.data();
    for (char c : code)
        *out++ = Text::upperAZ(c);
    *out++ = '\0';
    for (char c : practitioner)
        *out++ = Text::lowerAZ(c);
}

// Appends `parts` to `texts`, their sizes into `sizes`; returns where they start.
template <std::size_t N>
qsizetype keep(QByteArray& texts, const std::array<QByteArrayView, N>& parts, std::array<quint8, N>& sizes) {
    const qsizetype at = texts.size();
    for (std::size_t i = 0; i < N; ++i) {
        texts += parts[i];
        sizes[i] = quint8(parts[i].size());
    }
    return at;
}

// The text `which` of those kept from `at` with `sizes`.
QString storedText(const QByteArray& texts, qsizetype at, std::span<const quint8> sizes, std::size_t which) {
    for (std::size_t i = 0; i < which; ++i)
        at += sizes[i];
    return Text::fromWin1252(QByteArrayView(texts).sliced(at, sizes[which]));
}

// What the companion says of the receipts.
struct Extras {
    std::vector<Marks> marks; // element p - 1 belongs to receipt p
    int count = 0;            // its whole records, the receipts' or not
    qint64 strayBytes = 0;    // after its last whole record

    // A receipt past the companion's end states no way of payment; the one whose record the
    // companion's end cut short is damaged.
    Marks of(int position) const {
        if (position <= qsizetype(marks.size()))
            return marks[std::size_t(position - 1)];
        return Marks{.damaged = strayBytes > 0 && position == count + 1};
    }
};

// The companion at `path`, as far as the archive's `receipts` go.
Extras readExtras(const QString& path, int receipts) {
    Extras extras;
    if (!QFileInfo::exists(path))
        return extras;
    ArchiveFile companion(path, X::Size);
    companion.open(ArchiveFile::Access::Read);
    extras.count = companion.count();
    extras.strayBytes = companion.byteSize() - qint64(extras.count) * X::Size;
    companion.scanRange(1, std::min(extras.count, receipts), [&](int, QByteArrayView records) {
        for (qsizetype at = 0; at < records.size(); at += X::Size)
            extras.marks.push_back(ReceiptCompanion::marksOf(records.sliced(at, X::Size)));
    });
    return extras;
}

// A receipt as read, before the rules of its statement take it.
struct Read {
    Receipt receipt;
    bool damaged = false;  // its companion record
    bool ofYear = false;   // its date
    bool readable = false; // its amount
};

// A statement while the year is read: it is given unless one of its receipts withholds it.
struct Open {
    QByteArray key;
    Statement statement;
    bool withheld = false;
};

// A statement as its first receipt names it, its texts kept in `texts`.
Statement openedBy(QByteArrayView record, QByteArrayView code, QByteArray& texts) {
    const Fields& f = fields();
    Statement s;
    s.text = keep<9>(texts,
                     {code, f.payer.text(record), practitionerOf(record), f.birthPlace.text(record),
                      f.birthDate.text(record), f.association[0].text(record), f.association[1].text(record),
                      f.association[2].text(record), f.association[3].text(record)},
                     s.sizes);
    return s;
}

QString nameOf(const Gathered& g, const Receipt& r) {
    return QStringLiteral("ricevuta n. %1 (posizione %2 dell'archivio)")
        .arg(g.text(r, Column::Number))
        .arg(r.position);
}

// The rules of a statement, its receipts taken in archive order. A receipt whose companion record
// is damaged, whose date is of another year or whose amount does not read (or would carry a total
// past what an amount holds) withholds the statement: it is not given, rather than given with a
// wrong total. A receipt that states no way of payment counts as untraced. Each is told in a warning.
void applyRules(Open& open, const Read& read, Gathered& g) {
    if (open.withheld)
        return;
    Statement& s = open.statement;
    const Receipt& r = read.receipt;
    const std::optional<Currency> total = s.total.plus(r.amount);
    const std::optional<Currency> traceable = r.method > 0 ? s.traceable.plus(r.amount) : s.traceable;
    if (read.damaged || !read.ofYear || !read.readable || !total || !traceable) {
        const QString problem =
            read.damaged ? ReceiptCompanion::damagedWarning(g.text(r, Column::Number), r.position)
            : !read.ofYear
                ? QStringLiteral("Attenzione: la data della %1 non è una data dell'anno %2.")
                      .arg(nameOf(g, r), g.year)
                : QStringLiteral("Attenzione: l'importo della %1 non è leggibile.").arg(nameOf(g, r));
        g.warnings << problem + QStringLiteral(" L'attestazione di %1 per %2 non è stata prodotta.")
                                    .arg(g.text(s, Detail::Payer), g.text(s, Detail::Practitioner));
        open.withheld = true;
        return;
    }
    if (r.method < 0)
        g.warnings << QStringLiteral(
                          "Attenzione: la %1 non indica il metodo di pagamento: il suo importo non è "
                          "compreso nel totale pagato con mezzi tracciabili.")
                          .arg(nameOf(g, r));
    s.total = *total;
    s.traceable = *traceable;
    s.receipts.push_back(r);
}

} // namespace

QString Gathered::text(const Receipt& receipt, Column which) const {
    return storedText(texts, receipt.text, receipt.sizes, std::size_t(which));
}

QString Gathered::text(const Statement& statement, Detail which) const {
    return storedText(texts, statement.text, statement.sizes, std::size_t(which));
}

QStringList Gathered::association(const Statement& statement) const {
    QStringList lines;
    for (std::size_t i = std::size_t(Detail::BirthDate) + 1; i < statement.sizes.size(); ++i)
        if (statement.sizes[i] > 0)
            lines << storedText(texts, statement.text, statement.sizes, i);
    return lines;
}

QList<Payer> Gathered::payers() const {
    QList<Payer> all;
    for (const Statement& s : statements)
        if (const QString code = text(s, Detail::PayerCode); all.isEmpty() || all.last().code != code)
            all.append({code, text(s, Detail::Payer)});
    return all;
}

std::vector<const Statement*> Gathered::of(const QString& code) const {
    std::vector<const Statement*> chosen;
    for (const Statement& s : statements)
        if (code.isEmpty() || text(s, Detail::PayerCode) == code)
            chosen.push_back(&s);
    return chosen;
}

Gathered gather(const QString& archivePath, const QString& year) {
    Gathered g;
    g.year = year;
    if (!QFileInfo::exists(archivePath))
        return g;

    // The companion is read while the archive is open: a receipt and its way of payment are saved
    // under the archive's lock, so both are read as they stand together.
    ArchiveFile archive(archivePath, R::Size);
    archive.open(ArchiveFile::Access::Read);
    const int count = archive.count();
    const Extras extras = readExtras(CompanionArchive::pathFor(archivePath), count);

    const Fields& f = fields();
    const int yearNumber = year.toInt();
    std::vector<Open> met;
    QHash<QByteArray, std::size_t> byKey;
    QByteArray key; // the receipt's, its room kept from one receipt to the next
    archive.scan([&](int position, QByteArrayView record) {
        const Marks marks = extras.of(position);
        if (marks.cancelled)
            return;
        Read read;
        read.receipt.position = position;
        read.receipt.method = marks.method;
        read.damaged = marks.damaged;
        const std::optional<Currency> amount = Currency::parse(f.amount.text(record));
        read.readable = amount && amount->units >= 0;
        read.receipt.amount = amount.value_or(Currency{});
        read.ofYear = DateText::yearOf(f.date.text(record)) == yearNumber;
        read.receipt.text = keep<5>(g.texts,
                                    {f.line[0].text(record), f.line[1].text(record), f.line[2].text(record),
                                     f.line[3].text(record), f.line[4].text(record)},
                                    read.receipt.sizes);
        const QByteArrayView code = f.code.text(record);
        if (code.isEmpty()) {
            g.warnings << QStringLiteral("Attenzione: la %1 non indica il codice fiscale del pagatore: "
                                         "non compare in nessuna attestazione.")
                              .arg(nameOf(g, read.receipt));
            return;
        }
        keyOf(key, code, practitionerOf(record));
        auto found = byKey.constFind(key);
        if (found == byKey.cend()) {
            found = byKey.insert(key, met.size());
            met.push_back({key, openedBy(record, QByteArrayView(key).first(code.size()), g.texts)});
        }
        applyRules(met[*found], read, g);
    });

    if (extras.count > count)
        g.warnings << QStringLiteral(
                          "Attenzione: l'archivio dei dati aggiuntivi delle ricevute contiene %1 "
                          "schede oltre l'ultima ricevuta (dalla posizione %2): non appartengono a "
                          "nessuna ricevuta e sono state ignorate.")
                          .arg(extras.count - count)
                          .arg(count + 1);
    if (extras.strayBytes > 0 && extras.count >= count)
        g.warnings << QStringLiteral(
                          "Attenzione: l'archivio dei dati aggiuntivi delle ricevute termina con %1 byte "
                          "che non formano una scheda intera (posizione %2): non appartengono a nessuna "
                          "ricevuta e sono stati ignorati.")
                          .arg(extras.strayBytes)
                          .arg(extras.count + 1);

    std::erase_if(met, [](const Open& o) { return o.withheld; });
    std::sort(met.begin(), met.end(), [](const Open& a, const Open& b) { return a.key < b.key; });
    for (Open& o : met)
        g.statements.push_back(std::move(o.statement));
    return g;
}

} // namespace YearlyStatement
