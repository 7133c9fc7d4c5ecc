/*
 * Reads and writes the reminder desk's settings file: the window of days before and after today,
 * and one reminder text for each kind and channel. read() takes a day count only when it is plain
 * digits no larger than kMostDays. It takes a text unescaped, and uses the built-in default when
 * the stored value is blank. write() compares the edited settings with those that were shown and
 * sets only the keys whose values differ, so keys left unchanged on screen are not rewritten.
 * Texts go through storable() both before they are stored and before they are compared.
 */
#include "ReminderSettings.h"

#include "storage/IniFile.h"
#include "storage/ProgramFolder.h"
#include "storage/Text.h"

namespace {

const QString kWindow = QStringLiteral("Finestra");
const QString kBefore = QStringLiteral("Giorni prima");
const QString kAfter = QStringLiteral("Giorni dopo");
const QString kTexts = QStringLiteral("Testi");

// The pairs of kind and channel that read() and write() walk; each pair has its own key under
// kTexts.
constexpr ReminderKind kKinds[] = {ReminderKind::Card, ReminderKind::Certificate};
constexpr ReminderChannel kChannels[] = {ReminderChannel::WhatsApp, ReminderChannel::Email};

// "Tessera WhatsApp", "Certificato E-mail", ...
QString textKey(ReminderKind kind, ReminderChannel channel) {
    return (kind == ReminderKind::Card ? QStringLiteral("Tessera ") : QStringLiteral("Certificato ")) +
           Reminders::channelText(channel);
}

// A missing or empty value fails toInt, and a value above kMostDays is refused, so both give
// `fallback`. The text is trimmed first, so " 7 " reads as 7.
int days(const IniFile& ini, const QString& key, int fallback) {
    const QString text = ini.value(kWindow, key).trimmed();
    bool ok = false;
    const int value = text.toInt(&ok);
    return Text::isDigits(text) && ok && value <= ReminderSettings::kMostDays ? value : fallback;
}

// A text as the settings file keeps it: on one line, each line break written "\n" and a backslash
// "\\", in Windows-1252, blanks at the ends removed.
QString storable(const QString& text) {
    // Line breaks are unified before escaping: "\r\n" first, then a lone "\r", so a Windows break
    // becomes one "\n" and not two.
    QString escaped = Text::trimBlanks(text);
    escaped.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    // Backslashes are doubled before line breaks become "\n"; in the other order the backslash of
    // each "\n" would be doubled too. For example, a\b, a line break, then c becomes a\\b\nc.
    escaped.replace(u'\\', QStringLiteral("\\\\")).replace(u'\n', QStringLiteral("\\n"));
    // The round trip through Windows-1252 gives the text as the file will hold it, so write()
    // compares the same form on both sides.
    return Text::fromWin1252(Text::toWin1252(escaped));
}

// The text a stored value holds: "\n" is a line break, "\\" a backslash, any other backslash is
// itself.
QString unescaped(const QString& stored) {
    // Pairs are taken from left to right, so a stored "\\n" gives a backslash followed by "n", not
    // a line break. A lone backslash at the end stays, because `next` is then a null QChar.
    QString text;
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const QChar next = i + 1 < stored.size() ? stored[i + 1] : QChar();
        if (stored[i] == u'\\' && (next == u'n' || next == u'\\')) {
            text += next == u'n' ? u'\n' : u'\\';
            ++i;
        } else {
            text += stored[i];
        }
    }
    return text;
}

} // namespace

QString ReminderSettings::path() {
    return ProgramFolder::file(QString::fromLatin1(kFileName));
}

QString ReminderSettings::defaultText(ReminderKind kind, ReminderChannel channel) {
    const bool card = kind == ReminderKind::Card;
    if (channel == ReminderChannel::WhatsApp)
        return card ? QStringLiteral("Gentile {NOME}, le ricordiamo che la sua tessera di socio presso "
                                     "{ASSOCIAZIONE} ha scadenza {SCADENZA}. La aspettiamo in segreteria "
                                     "per il rinnovo. Cordiali saluti.")
                    : QStringLiteral("Gentile {NOME}, le ricordiamo che il suo certificato medico "
                                     "depositato presso {ASSOCIAZIONE} ha scadenza {SCADENZA}. La preghiamo "
                                     "di consegnarci il nuovo certificato. Cordiali saluti.");
    // The e-mail texts are longer than the WhatsApp ones and say more about what to do.
    return card
               ? QStringLiteral("Gentile {NOME}, con la presente le ricordiamo che la sua tessera di socio "
                                "presso {ASSOCIAZIONE} ha scadenza {SCADENZA}. Per continuare a frequentare "
                                "le nostre attività la invitiamo a rinnovarla presso la segreteria. "
                                "Cordiali saluti.")
               : QStringLiteral("Gentile {NOME}, con la presente le ricordiamo che il suo certificato medico "
                                "depositato presso {ASSOCIAZIONE} ha scadenza {SCADENZA}. Senza un "
                                "certificato valido non è possibile svolgere l'attività sportiva: la "
                                "preghiamo di consegnarci al più presto il nuovo certificato. Cordiali "
                                "saluti.");
}

// readOrEmpty lets a missing file give the default window and texts.
ReminderSettings ReminderSettings::read() {
    const IniFile ini = IniFile::readOrEmpty(path());
    ReminderSettings s;
    s.daysBefore = days(ini, kBefore, kDefaultDaysBefore);
    s.daysAfter = days(ini, kAfter, kDefaultDaysAfter);
    for (ReminderKind kind : kKinds)
        for (ReminderChannel channel : kChannels) {
            // The value is trimmed before it is unescaped, so a value of blanks gives the default.
            // A value holding only "\n" unescapes to a line break and is kept.
            const QString stored = unescaped(Text::trimBlanks(ini.value(kTexts, textKey(kind, channel))));
            s.text(kind, channel) = stored.isEmpty() ? defaultText(kind, channel) : stored;
        }
    return s;
}

// `this` holds the edited settings and `shown` holds those the screen started from. Texts are
// compared in their stored form, so a change only in blanks at the ends or in the style of line
// breaks writes nothing.
void ReminderSettings::write(const ReminderSettings& shown) const {
    IniFile::update(path(), [&](IniFile& ini) {
        if (daysBefore != shown.daysBefore)
            ini.setValue(kWindow, kBefore, QString::number(daysBefore));
        if (daysAfter != shown.daysAfter)
            ini.setValue(kWindow, kAfter, QString::number(daysAfter));
        for (ReminderKind kind : kKinds)
            for (ReminderChannel channel : kChannels) {
                const QString value = storable(text(kind, channel));
                if (value != storable(shown.text(kind, channel)))
                    ini.setValue(kTexts, textKey(kind, channel), value);
            }
    });
}
