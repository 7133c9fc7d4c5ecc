#pragma once

#include "WorkProgress.h"

#include <QString>

#include <functional>

class QWidget;

// Runs `work` on a worker thread behind a modal progress dialog ("Annulla" asks it to stop through
// WorkProgress::cancelled), and returns when the work has ended. The dialog appears once the work
// has run for half a second, so quick work shows nothing; the screen stays painted meanwhile. The
// work itself never waits without a bound, so neither does this.
void runWithProgress(QWidget* parent, const QString& label, const std::function<void(WorkProgress&)>& work);
