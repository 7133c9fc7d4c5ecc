#pragma once

#include "BackupOutcome.h"

#include <QString>
#include <QStringList>

// The journal of a restore, ".zandorio-ripristino.journal" in the program folder, which makes
// putting a backup's files in place all or nothing. The files are first extracted into a staging
// folder beside the program's files; the journal then names that folder and every file, synced,
// and only then is each file renamed into place. A restore killed halfway is finished by the next
// start; one killed before its journal was written is discarded, and its staging folder removed.
// While a restore runs its journal is locked, so that no other workstation starts one or finishes
// it meanwhile.
class RestoreJournal {
public:
    // The staging folders' names, as QTemporaryDir takes them.
    static inline const QString kStagingPattern = QStringLiteral(".zandorio-ripristino-XXXXXX");

    explicit RestoreJournal(QString folder);
    ~RestoreJournal();
    RestoreJournal(const RestoreJournal&) = delete;
    RestoreJournal& operator=(const RestoreJournal&) = delete;

    // Takes the journal for a restore about to start, finishing first what an earlier one left;
    // false when another restore holds it.
    bool begin();
    // Decides the restore: the files `files` of the staging folder `stagingName` go into place.
    // False, with errno set, when the journal could not be written: nothing has changed then.
    bool commit(const QString& stagingName, const QStringList& files);
    // Renames each file still staged into place, an archive under its exclusive lock, then removes
    // the staging folder and the journal. The files that could not be put in place are returned;
    // the journal then stays for the next start.
    QStringList finish(WorkProgress* control = nullptr);
    // At start: finishes a restore a crash left decided or discards one that was not, and removes
    // staging folders no restore is using.
    void finishLeftOver();

private:
    bool take();
    void settleTaken();
    void removeStaging() const;
    void release();

    QString m_folder;
    int m_fd = -1;
    QString m_staging;
    QStringList m_files;
};
