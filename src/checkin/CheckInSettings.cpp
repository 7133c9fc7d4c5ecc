/*
 * Reads and writes the check-in's two settings in an INI file in the program folder. The first is
 * the certificate switch. The second is the desk person, keyed by this machine's host name so each
 * workstation keeps its own. Each read parses the file again.
 */
#include "CheckInSettings.h"

#include "storage/IniFile.h"
#include "storage/ProgramFolder.h"
#include "storage/Text.h"

#include <QSysInfo>

namespace {

const QString kCheckIn = QStringLiteral("Accesso Rapido");
const QString kRefuse = QStringLiteral("BloccaCertificato");
const QString kDesks = QStringLiteral("Incaricati");
// Only "Si" after trimming switches refusal on; a missing key or any other value reads as off.
const QString kYes = QStringLiteral("Si");
const QString kNo = QStringLiteral("No");

// Machines that report no host name all share the one fallback key.
QString workstation() {
    const QString host = QSysInfo::machineHostName();
    return host.isEmpty() ? QStringLiteral("Postazione") : host;
}

QString valueOf(const QString& section, const QString& key) {
    return Text::trimBlanks(IniFile::readOrEmpty(CheckInSettings::path()).value(section, key));
}

} // namespace

namespace CheckInSettings {

QString path() {
    return ProgramFolder::file(QString::fromLatin1(kFileName));
}

bool refuseWithoutCertificate() {
    return valueOf(kCheckIn, kRefuse) == kYes;
}

void setRefuseWithoutCertificate(bool refuse) {
    IniFile::update(path(), [&](IniFile& ini) { ini.setValue(kCheckIn, kRefuse, refuse ? kYes : kNo); });
}

QString deskPerson() {
    return valueOf(kDesks, workstation());
}

void setDeskPerson(const QString& person) {
    IniFile::update(path(),
                    [&](IniFile& ini) { ini.setValue(kDesks, workstation(), Text::trimBlanks(person)); });
}

} // namespace CheckInSettings
