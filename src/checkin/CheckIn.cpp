/*
 * Turns what the desk typed or scanned into members to pick from, and a picked member into lamps,
 * questions and a saved entry. find searches the shared CheckInIndex, searches again after a fresh
 * read when the result is not confirmed, and loads each member found for its list line. A Member
 * from load feeds status, whose remaining count goes into entry, and record appends that entry to
 * a register file.
 */
#include "CheckIn.h"

#include "app/DateLists.h"
#include "entries/EntryChecks.h"
#include "entries/MemberEntry.h"
#include "members/AccessCode.h"
#include "members/CertificateState.h"
#include "members/MemberRegister.h"
#include "storage/ArchiveFile.h"
#include "storage/DateText.h"
#include "storage/Text.h"

#include <algorithm>

namespace {

using CertificateState::State;

// Both start with a blank because they follow a sentence that already ends in a full stop; kAsk
// turns a warning into a question, kRefuse turns it into a refusal.
const QString kAsk = QStringLiteral(" Registrare comunque l'ingresso?");
const QString kRefuse = QStringLiteral(" Non è possibile registrare l'ingresso.");

// Any character of category Other_Control counts, such as a tab or line feed a scanner may add.
bool hasControlCharacter(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

// For position 7, name "Socio Uno" and card "123" this gives "Socio Uno - Tessera n. 123 (scheda
// 7)"; an empty card drops the middle part.
QString lineOf(int position, const TSchedaIscritto& member) {
    const QString card = Text::trimBlanks(member.NumeroTessera);
    return Text::trimBlanks(member.CognomeNome) +
           (card.isEmpty() ? QString() : QStringLiteral(" - Tessera n. ") + card) +
           QStringLiteral(" (scheda %1)").arg(position);
}

QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Positions that load no longer finds, once the archive is shorter, are dropped silently, so the
// list may even be empty with no refusal; lines are compared after Text::lowerAZ.
CheckIn::Found choicesOf(const QList<int>& positions) {
    CheckIn::Found found;
    for (int position : positions)
        if (const std::optional<CheckIn::Member> member = CheckIn::load(position))
            found.choices.append({position, lineOf(position, member->record)});
    std::sort(found.choices.begin(), found.choices.end(),
              [](const auto& a, const auto& b) { return Text::lowerAZ(a.line) < Text::lowerAZ(b.line); });
    return found;
}

CheckIn::Found refused(const QString& why) {
    CheckIn::Found found;
    found.refusal = why;
    return found;
}

// What a text (not empty, blanks at the ends removed) finds in the index: members, or why none.
struct Search {
    QList<int> positions;
    QString refusal;
};

// The first rule that applies decides: a text AccessCode recognises is never tried as a card
// number or name, and a card number match skips the name search. Only name matches are capped: 20
// are listed, 21 give the message.
Search search(CheckInIndex& index, const QString& text) {
    if (AccessCode::isCode(text)) {
        const std::optional<AccessCode::Parts> code = AccessCode::parse(text);
        // A code that does not parse, points past the last member or carries a card number other
        // than the one kept there counts as an unknown card.
        if (!code || code->position > index.memberCount() ||
            index.cardNumber(code->position) != code->cardNumber)
            return {{}, CheckIn::kUnknownCard};
        return {{code->position}, {}};
    }
    if (const QList<int> cards = index.withCardNumber(text); !cards.isEmpty())
        return {cards, {}};
    const QList<int> names = index.withNameContaining(text);
    if (names.isEmpty())
        return {{},
                QStringLiteral("Attenzione: nessun iscritto corrisponde alla tessera o al nome indicati.")};
    if (names.size() > CheckIn::kMaxChoices)
        return {{},
                QStringLiteral("Attenzione: troppi iscritti corrispondono al nome indicato. Indicare il nome "
                               "per intero o il numero di tessera.")};
    return {names, {}};
}

// An unreadable or empty expiry gives grey; the comparison is strict, so the card is still green
// on the expiry day and red from the next.
CheckIn::Lamp cardLamp(const TSchedaIscritto& member, const QDate& today) {
    const QString expiry = Text::trimBlanks(member.ScadenzaTessera);
    const QDate date = DateText::parse(expiry);
    if (!date.isValid())
        return {CheckIn::Light::Grey, QStringLiteral("scadenza non indicata")};
    if (today > date)
        return {CheckIn::Light::Red,
                QStringLiteral("scaduta ") + DateText::afterArticle(QStringLiteral("il"), expiry)};
    return {CheckIn::Light::Green,
            QStringLiteral("valida fino ") + DateText::afterArticle(QStringLiteral("al"), expiry)};
}

// Only Expiring is yellow; Expired and Missing share red and differ only in text.
CheckIn::Lamp certificateLamp(State state, const QString& expiry) {
    switch (state) {
    case State::Valid:
        return {CheckIn::Light::Green,
                QStringLiteral("valido fino ") + DateText::afterArticle(QStringLiteral("al"), expiry)};
    case State::Expiring:
        return {CheckIn::Light::Yellow,
                QStringLiteral("in scadenza ") + DateText::afterArticle(QStringLiteral("il"), expiry)};
    case State::Expired:
        return {CheckIn::Light::Red,
                QStringLiteral("scaduto ") + DateText::afterArticle(QStringLiteral("il"), expiry)};
    case State::Missing:
        return {CheckIn::Light::Red, QStringLiteral("mancante")};
    case State::NotRequired:
        return {CheckIn::Light::Grey, QStringLiteral("non richiesto")};
    }
    return {};
}

} // namespace

namespace CheckIn {

Found find(CheckInIndex& index, const QString& typed) {
    // Checked before the blanks go: trimming would hide a control character at either end.
    if (hasControlCharacter(typed))
        return refused(QStringLiteral("Attenzione: il testo letto contiene caratteri non validi. Verificare "
                                      "la configurazione del lettore e riprovare."));
    // Blanks alone return an empty Found: nothing listed and no refusal.
    const QString text = Text::trimBlanks(typed);
    if (text.isEmpty())
        return {};
    Search found = search(index, text);
    // The index may keep what an overwrite at another desk has just replaced: the members found are
    // read back at their positions, and a text that finds nobody is looked for in a fresh read.
    if (!found.refusal.isEmpty() || !index.confirms(found.positions)) {
        // With the stamp reset, the next search's first index call reads the archive whole,
        // whatever its size and time.
        index.forgetMembers();
        found = search(index, text);
    }
    return found.refusal.isEmpty() ? choicesOf(found.positions) : refused(found.refusal);
}

// Checks the position against the archive's current count, not the index, so a member added since
// the index was read still loads.
std::optional<Member> load(int position) {
    ArchiveFile file(TSchedaIscritto::path(), TSchedaIscritto::Size);
    file.open(ArchiveFile::Access::Read);
    if (position < 1 || position > file.count())
        return std::nullopt;
    file.seek(position);
    Member member;
    member.position = position;
    member.record = MemberCodec::decode(file.read());
    file.close();
    member.socio = MemberRegister::load(position);
    return member;
}

Status status(const Member& member, const std::optional<CheckInIndex::LastEntry>& last, const QDate& today,
              bool refuseWithoutCertificate) {
    Status s;
    s.card = cardLamp(member.record, today);
    // An expired card only adds a question; it never sets the refusal.
    if (s.card.light == Light::Red)
        s.questions << QStringLiteral("Attenzione: la tessera è scaduta ") +
                           DateText::afterArticle(QStringLiteral("il"),
                                                  Text::trimBlanks(member.record.ScadenzaTessera)) +
                           u'.' + kAsk;

    const QString expiry = Text::trimBlanks(member.record.ScadenzaCertificato);
    const State state = CertificateState::of(expiry, member.socio.TipoCertificato, today);
    s.certificate = certificateLamp(state, expiry);
    // Expiring shows yellow but asks nothing; only Expired and Missing ask, or with the setting on
    // refuse instead.
    if (state == State::Expired || state == State::Missing) {
        const QString why = state == State::Expired
                                ? QStringLiteral("Attenzione: il certificato medico è scaduto ") +
                                      DateText::afterArticle(QStringLiteral("il"), expiry) + u'.'
                                : QStringLiteral("Attenzione: il certificato medico non è stato consegnato.");
        if (refuseWithoutCertificate)
            s.refusal = why + kRefuse;
        else
            s.questions << why + kAsk;
    }

    // Joined with a blank and trimmed, so an empty time leaves no trailing blank.
    s.lastEntry = last ? Text::trimBlanks(last->date + u' ' + last->time) : QStringLiteral("Nessuno");
    const QString before = last ? Text::trimBlanks(last->remaining) : QString();
    // Only text that Text::isDigits accepts is used; any other gives grey and an empty remaining.
    // "5" gives "4" and green; "1" gives "0" and yellow, this entry being the last; "0" stays "0"
    // through std::max, turns red and asks.
    if (Text::isDigits(before)) {
        const int left = before.toInt();
        s.remaining = QString::number(std::max(left - 1, 0));
        if (left == 0) {
            s.entries = {Light::Red, QStringLiteral("esauriti")};
            s.questions << QStringLiteral("Attenzione: l'iscritto non ha più ingressi rimanenti.") + kAsk;
        } else {
            s.entries = {left == 1 ? Light::Yellow : Light::Green, s.remaining};
        }
    } else {
        s.entries = {Light::Grey, QString()};
    }
    return s;
}

TSchedaIngresso entry(const TSchedaIscritto& member, const QString& remaining, const QDateTime& now,
                      const QString& deskPerson) {
    TSchedaIngresso e = memberEntry(member);
    e.Giorno = twoDigits(now.date().day());
    e.Mese = DateLists::monthName(now.date().month());
    e.Ore = twoDigits(now.time().hour());
    e.Minuti = twoDigits(now.time().minute());
    e.AttivitaSvolta = member.AttivitaSportiva;
    e.IngressiRimanenti = remaining;
    e.Incaricato = deskPerson;
    // The year goes to EntryChecks::completed zero-padded to four digits.
    return EntryChecks::completed(e, QStringLiteral("%1").arg(now.date().year(), 4, 10, QLatin1Char('0')));
}

// The file is opened and closed on each call, so nothing stays open between entries.
int record(const QString& registerPath, const TSchedaIngresso& entry) {
    ArchiveFile file(registerPath, TSchedaIngresso::Size);
    file.open(ArchiveFile::Access::Write);
    const int position = file.append(EntryCodec::encode(entry));
    file.close();
    return position;
}

} // namespace CheckIn
