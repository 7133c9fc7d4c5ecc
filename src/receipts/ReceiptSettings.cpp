/*
 * Reads and writes the receipt settings in an INI file in the program folder: the payee's lines
 * under "Ricevente", the stamp-duty exemption, and the number the receipts start from. Each reader
 * opens the file afresh with readOrEmpty, and each writer goes through IniFile::update, setting
 * only its own keys.
 */
#include "ReceiptSettings.h"

#include "storage/IniFile.h"
#include "storage/ProgramFolder.h"
#include "storage/Text.h"

#include <vector>

namespace {

const QString kPayee = QStringLiteral("Ricevente");
const QString kNumbering = QStringLiteral("Numerazione Ricevute");
const QString kStart = QStringLiteral("Inizio");
const QString kStamp = QStringLiteral("Imposta di bollo");
const QString kExempt = QStringLiteral("Esente");

QString path() {
    return ProgramFolder::file(QString::fromLatin1(ReceiptSettings::kFileName));
}

// Keys count from one, so index 0 is "Rigo 1".
QString payeeKey(std::size_t i) {
    return QStringLiteral("Rigo %1").arg(i + 1);
}

} // namespace

namespace ReceiptSettings {

PayeeLines payeeLines() {
    const IniFile ini = IniFile::readOrEmpty(path());
    PayeeLines lines;
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i] = ini.value(kPayee, payeeKey(i));
    return lines;
}

// Only lines whose trimmed text differs from what was shown are written, so unchanged lines keep
// whatever the file holds. With no change, the file is not touched at all.
void setPayeeLines(const PayeeLines& lines, const PayeeLines& shown) {
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (Text::trimBlanks(lines[i]) != Text::trimBlanks(shown[i]))
            changed.push_back(i);
    if (changed.empty())
        return;
    IniFile::update(path(), [&](IniFile& ini) {
        for (std::size_t i : changed)
            ini.setValue(kPayee, payeeKey(i), Text::trimBlanks(lines[i]));
    });
}

// Any stored value other than exactly "No" counts as exempt, so only an explicit "No" turns the
// exemption off.
bool stampExempt() {
    return IniFile::readOrEmpty(path()).value(kStamp, kExempt) != QLatin1String("No");
}

void setStampExempt(bool exempt) {
    IniFile::update(path(), [&](IniFile& ini) {
        ini.setValue(kStamp, kExempt, exempt ? QStringLiteral("Sì") : QStringLiteral("No"));
    });
}

QString startNumber() {
    return IniFile::readOrEmpty(path()).value(kNumbering, kStart);
}

void setStartNumber(const QString& start) {
    IniFile::update(path(), [&](IniFile& ini) { ini.setValue(kNumbering, kStart, Text::trimBlanks(start)); });
}

} // namespace ReceiptSettings
