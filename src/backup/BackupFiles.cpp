/*
 * Decides by name alone which files of the program folder a backup holds, and lists them. Every
 * relative path is matched whole against a fixed table of patterns, compiled once on first use,
 * and the first row that matches gives the file's rule; a path no row matches gives nothing.
 * collect walks only the folder's top level and its two known subfolders, keeps the paths some
 * rule accepts, and returns them sorted.
 */
#include "BackupFiles.h"

#include "entries/TSchedaIngresso.h"
#include "members/TSchedaIscritto.h"
#include "members/TSchedaSocio.h"
#include "receipts/TSchedaRicevuta.h"
#include "receipts/TSchedaRicevutaExtra.h"
#include "reminders/TSchedaPromemoria.h"
#include "storage/FolderPath.h"
#include "training/TSchedaAllenamento.h"

#include <QDir>
#include <QRegularExpression>

namespace BackupFiles {

namespace {

// One row of the table: the pattern a relative path must match in full, and the rule the path then
// gets.
struct Entry {
    const char* pattern;
    Rule rule;
};

// Anchored patterns of the names the program itself writes, exactly (letter case included), each
// archive with the size of its records.
const Entry kTable[] = {
    {"Archivio_Iscritti\\.pro", {Kind::Archive, TSchedaIscritto::Size, "iscritti"}},
    {"Archivio_Iscritti_Extra\\.pro", {Kind::Archive, TSchedaSocio::Size, ""}},
    {"Schede_Allenamenti\\.pro", {Kind::Archive, TSchedaAllenamento::Size, "schede"}},
    {"Promemoria\\.pro", {Kind::Archive, TSchedaPromemoria::Size, ""}},
    {"[0-9]{4}\\.ing", {Kind::Archive, TSchedaIngresso::Size, "ingressi"}},
    {"[0-9]{4}\\.ric", {Kind::Archive, TSchedaRicevuta::Size, "ricevute"}},
    {"[0-9]{4}_Extra\\.ric", {Kind::Archive, TSchedaRicevutaExtra::Size, ""}},
    {"(Ricevute_Generiche|Tesserini|Backup|Promemoria|Accesso_Rapido)\\.ini", {Kind::Settings, 0, ""}},
    {"unins000\\.dll", {Kind::Settings, 0, ""}},
    {"(Anagrafica/)?Logo\\.bmp", {Kind::Plain, 0, ""}},
    {"Anagrafica/Scheda_Iscritto_[1-9][0-9]*\\.jpg", {Kind::Plain, 0, ""}},
    // Attached files keep the bare names the user's files had; never a hidden one.
    {"Documenti_Allegati/[^/.][^/]*", {Kind::Plain, 0, ""}},
};

const QStringList kSubfolders = {QStringLiteral("Anagrafica"), QStringLiteral("Documenti_Allegati")};

} // namespace

std::optional<Rule> ruleOf(const QString& relativePath) {
    // Compiled once, in table order, so index i of the list is row i of kTable and the lookup
    // below can return that row's rule.
    static const auto patterns = [] {
        QList<QRegularExpression> list;
        for (const Entry& e : kTable)
            list << QRegularExpression(QRegularExpression::anchoredPattern(QString::fromLatin1(e.pattern)));
        return list;
    }();
    for (qsizetype i = 0; i < patterns.size(); ++i)
        if (patterns[i].match(relativePath).hasMatch())
            return kTable[i].rule;
    return std::nullopt;
}

QStringList collect(const QString& folder) {
    const QDir root(folder);
    QStringList found;
    const auto take = [&](const QString& path) {
        const QString relative = root.relativeFilePath(path);
        if (ruleOf(relative))
            found << relative;
    };
    // Top level: regular files only, links skipped. Deeper folders are never walked; only the
    // names in kSubfolders are entered below.
    for (const QFileInfo& info : root.entryInfoList(QDir::Files | QDir::NoSymLinks))
        take(info.filePath());
    for (const QString& sub : kSubfolders) {
        // A subfolder replaced by a link is another user's folder: nothing of it is taken.
        if (FolderPath::throughLink(folder, root.filePath(sub)))
            continue;
        // Hidden files are listed here, yet ruleOf still refuses them where a pattern forbids a
        // leading dot, as the attached files' row does.
        for (const QFileInfo& info :
             QDir(root.filePath(sub)).entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::Hidden))
            take(info.filePath());
    }
    // Sorting gives one fixed order whatever the directory listing gave, e.g.
    // "Anagrafica/Logo.bmp" before "Archivio_Iscritti.pro".
    found.sort();
    return found;
}

} // namespace BackupFiles
