#pragma once

#include "app/WorkProgress.h"

#include <QString>

// The end of a backup or a restore: the file it made, or why it failed (empty when it did not),
// and what the user should know of a backup that succeeded.
struct BackupOutcome {
    QString path;
    QString failure;
    QString notice;
    static BackupOutcome failed(const QString& why) { return {{}, why, {}}; }
    bool ok() const { return failure.isEmpty(); }
};
