/*
 * Reads and writes the backup settings in Backup.ini, and decides from the backups in the
 * destination whether an automatic one is due and which old ones go. read falls back to the
 * defaults for missing or bad values; write sets, in one locked update, only the keys that changed
 * since the settings were read. destination resolves the folder setting afresh on each call, and
 * both automaticDue and pruneAutomatic list that folder through BackupName.
 */
#include "BackupSettings.h"

#include "BackupName.h"
#include "storage/IniFile.h"
#include "storage/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kSection = QStringLiteral("Backup");

QString settingsPath() {
    return ProgramFolder::file(QStringLiteral("Backup.ini"));
}

} // namespace

QString BackupSettings::defaultFolder() {
    return QDir::cleanPath(ProgramFolder::file(QStringLiteral("Backup")));
}

QString BackupSettings::destination() const {
    // A folder written by hand as a relative path is taken inside the program folder, wherever
    // the program was started from.
    return folder.isEmpty() ? defaultFolder()
                            : QDir::cleanPath(QDir(ProgramFolder::path()).absoluteFilePath(folder));
}

BackupSettings BackupSettings::read() {
    const IniFile ini = IniFile::readOrEmpty(settingsPath());
    BackupSettings settings;
    settings.folder = ini.value(kSection, QStringLiteral("Cartella"));
    // Anything but "0", a missing key included, leaves automatic backups on.
    settings.automatic = ini.value(kSection, QStringLiteral("Automatico"), QStringLiteral("1")) != u"0";
    bool ok = false;
    const int keep = ini.value(kSection, QStringLiteral("DaConservare")).toInt(&ok);
    // "0", "-3" or "abc" keep the default of 10.
    if (ok && keep > 0)
        settings.keep = keep;
    return settings;
}

void BackupSettings::write(const BackupSettings& before) const {
    // The default is kept as "the Backup subfolder", so a copied program folder keeps its own.
    const auto stored = [](const QString& f) {
        // Both sides go through this, so choosing the default folder by hand compares equal to the
        // empty setting and writes nothing.
        return QDir::cleanPath(f) == defaultFolder() ? QString() : f;
    };
    IniFile::update(settingsPath(), [&](IniFile& ini) {
        // Keys left unchanged are not touched, so a value saved meanwhile at another workstation
        // stays.
        if (stored(folder) != stored(before.folder))
            ini.setValue(kSection, QStringLiteral("Cartella"), stored(folder));
        if (automatic != before.automatic)
            ini.setValue(kSection, QStringLiteral("Automatico"),
                         automatic ? QStringLiteral("1") : QStringLiteral("0"));
        if (keep != before.keep)
            ini.setValue(kSection, QStringLiteral("DaConservare"), QString::number(keep));
    });
}

bool BackupSettings::automaticDue(const QDate& today) const {
    if (!automatic)
        return false;
    for (const BackupName::Backup& backup : BackupName::list(destination()))
        if (backup.kind == BackupName::Kind::Automatic && backup.made.date() == today)
            return false;
    return true;
}

int BackupSettings::pruneAutomatic() const {
    int kept = 0;
    int removed = 0;
    for (const BackupName::Backup& backup : BackupName::list(destination())) {
        if (backup.kind != BackupName::Kind::Automatic)
            continue;
        // The first `keep` automatic backups in the order list gives are kept: with keep 10 and 13
        // automatic ones, the 11th to 13th are removed. A removal that fails is not counted.
        if (++kept > keep && QFile::remove(QDir(destination()).filePath(backup.fileName)))
            ++removed;
    }
    return removed;
}
