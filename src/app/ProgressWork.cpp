/*
 * Runs the work on a QThread while a local event loop keeps the GUI painted; a 100 ms timer copies
 * the worker's permille into the dialog until cancel, and the thread's finished signal ends the
 * loop.
 */
#include "ProgressWork.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <memory>

void runWithProgress(QWidget* parent, const QString& label, const std::function<void(WorkProgress&)>& work) {
    WorkProgress progress;
    QProgressDialog dialog(label, QStringLiteral("Annulla"), 0, 1000, parent);
    dialog.setObjectName(QStringLiteral("frmAvanzamento"));
    dialog.setWindowTitle(QStringLiteral(" Zandorio"));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setMinimumDuration(500);
    dialog.setAutoReset(false);
    // Reaching 1000 neither hides nor resets the dialog; it closes when the function returns.
    dialog.setAutoClose(false);
    dialog.setValue(0);
    QObject::connect(&dialog, &QProgressDialog::canceled, [&progress] { progress.cancelled = true; });

    QEventLoop loop;
    const std::unique_ptr<QThread> thread(QThread::create([&] { work(progress); }));
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &dialog, [&] {
        if (!progress.cancelled)
            dialog.setValue(progress.permille);
    });
    tick.start(100);
    thread->start();
    loop.exec();
    // Waits until the thread has fully ended before its owner destroys it.
    thread->wait();
}
