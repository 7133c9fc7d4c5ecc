/*
 * Builds the reminder desk's list of expiring cards and medical certificates, and formats the list
 * and the reminders. list() first reads the register's companion for each position's exit and
 * certificate flags. It then scans the members archive once, grouping records into persons by
 * personKey and keeping, for each person and kind, the latest readable expiry. The latest expiries
 * inside the window become rows. The tail of the send log then gives each row its last reminder,
 * matched by sentKey, and the rows are sorted. The remaining functions give a row's state text,
 * fill placeholders, make log records and produce the grid, printed lines and report.
 */
#include "Reminders.h"

#include "ReminderSettings.h"
#include "app/PrintedList.h"
#include "app/TableColumn.h"
#include "members/CertificateState.h"
#include "members/TSchedaIscritto.h"
#include "members/TSchedaSocio.h"
#include "reports/ListReport.h"
#include "storage/ArchiveFile.h"
#include "storage/CompanionArchive.h"
#include "storage/DateText.h"
#include "storage/FieldBytes.h"
#include "storage/StorageError.h"
#include "storage/Text.h"

#include <QHash>

#include <algorithm>
#include <array>

namespace Reminders {

namespace {

using M = TSchedaIscritto;
using S = TSchedaSocio;
using P = TSchedaPromemoria;

// The latest reminders sent that the list looks at: years of them at any desk's pace.
constexpr int kMostLogRecords = 1000000;

// The columns of the list, each with its width in the printed line.
constexpr PrintedColumn kTable[] = {
    {{"Tipo", 150}, 18},
    {{"Scadenza", 100}, 10},
    {{"Stato", 170}, 20},
    {{"Iscritto", 250}, 30},
    {{"Tel. cellulare", 150}, 16},
    {{"E-mail", 250}, 32},
    {{"Ultimo promemoria", 200}, 28},
};
constexpr auto kColumns = tableColumn(kTable, &PrintedColumn::column);
constexpr int kColumnCount = int(std::size(kTable));

// What the register says of member p: whether the member has left, whether the certificate is
// not required.
struct RegisterFlags {
    // Indexed by archive position and grown as the scan reaches each record; has() reads any
    // position past the end as false.
    std::vector<char> left;
    std::vector<char> notRequired;
    // A negative position becomes a huge size_t and reads as false.
    bool has(const std::vector<char>& flags, int position) const {
        return std::size_t(position) < flags.size() && flags[std::size_t(position)];
    }
};

// A member has left when the exit date parses as a valid date. The certificate is not required
// when the raw bytes equal kNotRequiredKind.
RegisterFlags registerFlags() {
    const FieldBytes exit = FieldBytes::of(&S::DataRecesso);
    const FieldBytes kind = FieldBytes::of(&S::TipoCertificato);
    RegisterFlags flags;
    CompanionArchive(M::path(), M::Size, S::Size).scan([&](int p, QByteArrayView record) {
        flags.left.resize(std::size_t(p) + 1);
        flags.notRequired.resize(std::size_t(p) + 1);
        flags.left[std::size_t(p)] = DateText::parse(exit.text(record)).isValid();
        flags.notRequired[std::size_t(p)] =
            kind.text(record) == QByteArrayView(CertificateState::kNotRequiredKind);
    });
    return flags;
}

// The person a member record belongs to: its fiscal code, or its name when it has none, in
// upper case.
void personKey(QByteArray& key, QByteArrayView code, QByteArrayView name) {
    // The 'C' or 'N' prefix keeps a name from ever matching a fiscal code. Only ASCII a to z are
    // raised, so "abc" as a code gives "CABC"; bytes such as accented Windows-1252 letters stay as
    // they are.
    key.clear();
    if (!code.isEmpty()) {
        key += 'C';
        key += code;
    } else {
        key += 'N';
        key += name;
    }
    for (char& c : key)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
}

// The latest expiry of one kind of one person so far.
struct Latest {
    int position = 0;
    QDate expiry;
};

// The member fields a line shows, kept for the records that may be listed.
struct Contact {
    QByteArray name;
    QByteArray mobile;
    QByteArray email;
};

QString dayCount(qint64 days) {
    return days == 1 ? QStringLiteral("1 giorno") : QString::number(days) + QStringLiteral(" giorni");
}

QString kindWord(ReminderKind kind) {
    return kind == ReminderKind::Card ? QStringLiteral("tessera") : QStringLiteral("certificato medico");
}

QString associationOrDefault(const QString& association) {
    const QString name = Text::trimBlanks(association);
    return name.isEmpty() ? QStringLiteral("l'associazione") : name;
}

// A reminder's member, kind and expiry in one number, for finding the log's records among the
// lines without a string for either.
quint64 sentKey(int position, ReminderKind kind, const QDate& expiry) {
    // The position takes bits 33 and up, the kind bit 32 and the Julian day the low 32 bits.
    // Position 5, a certificate (kind 1) and Julian day J give (5<<33)|(1<<32)|J, so every
    // position, kind and date gives a different key.
    return (quint64(quint32(position)) << 33) | (quint64(kind) << 32) | quint32(expiry.toJulianDay());
}

} // namespace

QString kindText(ReminderKind kind) {
    return kind == ReminderKind::Card ? QStringLiteral("Tessera") : QStringLiteral("Certificato medico");
}

QString channelText(ReminderChannel channel) {
    return channel == ReminderChannel::WhatsApp ? QStringLiteral("WhatsApp") : QStringLiteral("E-mail");
}

// Both ends of the window are included: today 10, daysBefore 3 and daysAfter 5 give dates from the
// 7th to the 15th.
Listing list(const QDate& today, int daysBefore, int daysAfter) {
    const QDate from = today.addDays(-daysBefore);
    const QDate to = today.addDays(daysAfter);
    const RegisterFlags flags = registerFlags();

    const FieldBytes name = FieldBytes::of(&M::CognomeNome);
    const FieldBytes code = FieldBytes::of(&M::CodiceFiscale);
    const FieldBytes mobile = FieldBytes::of(&M::TelCellulare);
    const FieldBytes email = FieldBytes::of(&M::Email);
    const FieldBytes expiries[2] = {FieldBytes::of(&M::ScadenzaTessera),
                                    FieldBytes::of(&M::ScadenzaCertificato)};

    Listing listing;
    QHash<QByteArray, std::size_t> personOf;
    std::vector<std::array<Latest, 2>> latest; // by person, then kind
    std::vector<Contact> contacts;             // by position
    QByteArray key;
    ArchiveFile members(M::path(), M::Size);
    members.open(ArchiveFile::Access::Read);
    personOf.reserve(members.count());
    latest.reserve(std::size_t(members.count()));
    members.scan([&](int p, QByteArrayView record) {
        const bool left = flags.has(flags.left, p);
        const QByteArrayView nameText = name.text(record);
        personKey(key, code.text(record), nameText);
        // A key seen for the first time gets the next slot in `latest`, so `latest` is indexed by
        // person in order of first appearance.
        auto person = personOf.constFind(key);
        if (person == personOf.constEnd()) {
            person = personOf.insert(key, latest.size());
            latest.emplace_back();
        }
        bool unreadable = false;
        bool listable = false;
        for (int k = 0; k < 2; ++k) {
            // A certificate that is not required is skipped before parsing, so it is never counted
            // as unreadable.
            if (k == int(ReminderKind::Certificate) && flags.has(flags.notRequired, p))
                continue;
            const QDate expiry = DateText::parse(expiries[k].text(record));
            // An unreadable expiry counts against the record but leaves the person's latest expiry
            // untouched.
            if (!expiry.isValid()) {
                unreadable = true;
                continue;
            }
            Latest& l = latest[*person][std::size_t(k)];
            // Position 0 stands for no record yet. An earlier date is skipped, and an equal date
            // replaces the stored one, so on equal dates the later record in the archive wins.
            if (l.position != 0 && expiry < l.expiry)
                continue;
            l = Latest{p, expiry};
            // A record may be marked listable and later be replaced by a newer record of the same
            // person; its contact is then kept but never used.
            listable = listable || (!left && expiry >= from && expiry <= to);
        }
        // A record counts at most once, even when both expiries are unreadable, and never for a
        // member who has left.
        if (unreadable && !left)
            ++listing.unreadable;
        // The member fields are kept only for what may be listed: the most records of a large
        // archive lie outside the window.
        if (listable) {
            contacts.resize(std::size_t(p) + 1);
            contacts[std::size_t(p)] = {nameText.toByteArray(), mobile.text(record).toByteArray(),
                                        email.text(record).toByteArray()};
        }
    });

    QHash<quint64, std::size_t> rowOf;
    for (const auto& kinds : latest)
        for (int k = 0; k < 2; ++k) {
            const auto kind = ReminderKind(k);
            const Latest& l = kinds[std::size_t(k)];
            // The person has no readable expiry of this kind.
            if (l.position == 0)
                continue;
            // These are the same tests that set `listable` when this latest expiry was stored, so
            // contacts[l.position] exists for every row that passes them.
            if (flags.has(flags.left, l.position) || l.expiry < from || l.expiry > to)
                continue;
            if (kind == ReminderKind::Certificate && flags.has(flags.notRequired, l.position))
                continue;
            const Contact& c = contacts[std::size_t(l.position)];
            rowOf.insert(sentKey(l.position, kind, l.expiry), listing.rows.size());
            listing.rows.push_back(Row{l.position, kind, l.expiry, Text::fromWin1252(c.name),
                                       Text::fromWin1252(c.mobile), Text::fromWin1252(c.email),
                                       std::nullopt});
        }

    // The log is read only when some row could receive a reminder.
    if (!listing.rows.empty()) {
        const FieldBytes position = FieldBytes::of(&P::Posizione);
        const FieldBytes kind = FieldBytes::of(&P::Tipo);
        const FieldBytes expiry = FieldBytes::of(&P::Scadenza);
        const QByteArray card = Text::toWin1252(kindText(ReminderKind::Card));
        const QByteArray certificate = Text::toWin1252(kindText(ReminderKind::Certificate));
        const auto noteSent = [&](QByteArrayView record) {
            const QByteArrayView kindText = kind.text(record);
            // Records of any other kind text are ignored, as are records whose position or expiry
            // cannot be read.
            if (kindText != card && kindText != certificate)
                return;
            bool ok = false;
            const int p = position.text(record).toInt(&ok);
            const QDate date = DateText::parse(expiry.text(record));
            if (!ok || !date.isValid())
                return;
            const auto found = rowOf.constFind(
                sentKey(p, kindText == card ? ReminderKind::Card : ReminderKind::Certificate, date));
            if (found != rowOf.constEnd())
                listing.rows[*found].last = sentOf(PromemoriaCodec::decode(record));
        };
        // The log is in the order the reminders were sent: the last one found is the latest. Only
        // its latest records are read: a damaged log of gigabytes must not stall the list.
        ArchiveFile sentLog(P::path(), P::Size);
        sentLog.open(ArchiveFile::Access::Read);
        // A log of 1,500,000 records starts at 500,001 and reads the last 1,000,000; a log of 10
        // records starts at 1.
        const int first = std::max(1, sentLog.count() - kMostLogRecords + 1);
        // The callback receives a block of whole records, cut here into records of P::Size bytes.
        sentLog.scanRange(first, sentLog.count() - first + 1, [&](int, QByteArrayView records) {
            for (qsizetype at = 0; at < records.size(); at += P::Size)
                noteSent(records.sliced(at, P::Size));
        });
    }

    // Rows are ordered by expiry, then by name ignoring case, then by position and kind, so rows
    // never compare equal and the order is the same on every run.
    std::sort(listing.rows.begin(), listing.rows.end(), [](const Row& a, const Row& b) {
        if (a.expiry != b.expiry)
            return a.expiry < b.expiry;
        if (const int byName = a.name.compare(b.name, Qt::CaseInsensitive))
            return byName < 0;
        return std::pair(a.position, int(a.kind)) < std::pair(b.position, int(b.kind));
    });
    return listing;
}

bool isDue(const Row& row, const QDate& today) {
    return row.expiry <= today && !row.last;
}

int dueCount(const Listing& listing, const QDate& today) {
    return int(std::count_if(listing.rows.begin(), listing.rows.end(),
                             [&](const Row& row) { return isDue(row, today); }));
}

// An unreadable archive gives 0 instead of an error, so the main menu still opens.
int dueCount(const QDate& today) {
    const ReminderSettings settings = ReminderSettings::read();
    try {
        return dueCount(list(today, settings.daysBefore, settings.daysAfter), today);
    } catch (const StorageError&) {
        return 0;
    }
}

std::vector<Row> filtered(const std::vector<Row>& rows, std::optional<ReminderKind> kind, bool onlyUnsent) {
    std::vector<Row> out;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(out),
                 [&](const Row& row) { return (!kind || row.kind == *kind) && (!onlyUnsent || !row.last); });
    return out;
}

// With today the 10th and an expiry on the 8th, days is -2 and a card reads "Scaduta da 2 giorni";
// "Scaduta" agrees with tessera and "Scaduto" with certificato.
QString state(ReminderKind kind, const QDate& expiry, const QDate& today) {
    const qint64 days = today.daysTo(expiry);
    if (days < 0)
        return (kind == ReminderKind::Card ? QStringLiteral("Scaduta da ") : QStringLiteral("Scaduto da ")) +
               dayCount(-days);
    if (days == 0)
        return QStringLiteral("Scade oggi");
    return QStringLiteral("Scade tra ") + dayCount(days);
}

QString lastText(const Row& row) {
    if (!row.last)
        return {};
    return row.last->date + u' ' + row.last->time + QStringLiteral(", ") + row.last->channel;
}

QString unreadableText(int count) {
    return QString::number(count) + QStringLiteral(" schede con data di scadenza non leggibile");
}

Placeholders placeholdersOf(const Row& row, const QString& association) {
    return {row.name, kindWord(row.kind), DateText::format(row.expiry), associationOrDefault(association)};
}

// With no rows, the kind is empty and the expiry is "in questi giorni". The kind is taken from the
// first row only.
Placeholders placeholdersOf(std::span<const Row> rows, const QString& association) {
    const bool oneDate = std::all_of(rows.begin(), rows.end(),
                                     [&](const Row& row) { return row.expiry == rows.front().expiry; });
    return {QStringLiteral("socio"), rows.empty() ? QString() : kindWord(rows.front().kind),
            !rows.empty() && oneDate ? DateText::format(rows.front().expiry)
                                     : QStringLiteral("in questi giorni"),
            associationOrDefault(association)};
}

// At each '{' the four placeholders are tried. Unknown text keeps its '{' and the scan goes on
// from the next character, so "{{NOME}" gives "{" followed by the name. After a match the scan
// resumes past the placeholder, so a value containing "{NOME}" is not expanded again.
QString fill(const QString& text, const Placeholders& values) {
    const std::pair<QString, const QString*> known[] = {
        {QStringLiteral("{NOME}"), &values.name},
        {QStringLiteral("{TIPO}"), &values.kind},
        {QStringLiteral("{SCADENZA}"), &values.expiry},
        {QStringLiteral("{ASSOCIAZIONE}"), &values.association},
    };
    QString out;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype open = text.indexOf(u'{', i);
        if (open < 0)
            break;
        out += QStringView(text).mid(i, open - i);
        const auto match = std::find_if(std::begin(known), std::end(known), [&](const auto& k) {
            return QStringView(text).mid(open).startsWith(k.first);
        });
        if (match == std::end(known)) {
            out += u'{';
            i = open + 1;
        } else {
            out += *match->second;
            i = open + match->first.size();
        }
    }
    out += QStringView(text).mid(i);
    return out;
}

QString subject(ReminderKind kind) {
    return QStringLiteral("Promemoria scadenza ") + kindWord(kind);
}

TSchedaPromemoria logRecord(const Row& row, ReminderChannel channel, const QDateTime& when) {
    TSchedaPromemoria r;
    r.Posizione = QString::number(row.position);
    r.Tipo = kindText(row.kind);
    r.Scadenza = DateText::format(row.expiry);
    r.Canale = channelText(channel);
    r.Data = DateText::format(when.date());
    r.Ora = when.time().toString(QStringLiteral("hh:mm"));
    return r;
}

// The records are appended one by one and the file is closed after the last one.
void log(std::span<const TSchedaPromemoria> records) {
    ArchiveFile file(P::path(), P::Size);
    file.open();
    for (const TSchedaPromemoria& r : records)
        file.append(PromemoriaCodec::encode(r));
    file.close();
}

Sent sentOf(const TSchedaPromemoria& record) {
    return {record.Data, record.Ora, record.Canale};
}

const SpreadsheetExport kExport{"Scadenze.xls", "Scadenze", kColumns};

GridRows gridRows(std::span<const Row> rows, const QDate& today) {
    GridRows grid(kColumnCount);
    // Room is reserved for about 128 bytes of text per row.
    grid.reserve(qsizetype(rows.size()), qsizetype(rows.size()) * 128);
    // The two kind texts are encoded once and shared by every row.
    const QByteArray kinds[2] = {Text::toWin1252(kindText(ReminderKind::Card)),
                                 Text::toWin1252(kindText(ReminderKind::Certificate))};
    for (const Row& row : rows) {
        const QByteArray texts[] = {Text::toWin1252(DateText::format(row.expiry)),
                                    Text::toWin1252(state(row.kind, row.expiry, today)),
                                    Text::toWin1252(row.name),
                                    Text::toWin1252(row.mobile),
                                    Text::toWin1252(row.email),
                                    Text::toWin1252(lastText(row))};
        // The cells follow the order of kTable: kind, expiry, state, name, mobile, e-mail and last
        // reminder.
        const QByteArrayView cells[kColumnCount] = {
            kinds[int(row.kind)], texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]};
        grid.append(cells);
    }
    return grid;
}

QStringList lines(std::span<const Row> rows, const QDate& today) {
    return printedLines(kTable, gridRows(rows, today));
}

ReportTemplate document(std::span<const Row> rows, const QDate& today) {
    ReportTemplate report = ListReport::make(kTitle, lines(rows, today), today);
    report.setName(QStringLiteral("Scadenze"));
    return report;
}

} // namespace Reminders
