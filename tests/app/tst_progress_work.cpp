#include "TestMain.h"
#include "app/ProgressWork.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <thread>

namespace {

QProgressDialog* shownProgress() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QProgressDialog*>(w); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

} // namespace

class ProgressWorkTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Work that takes a while shows how far it is; "Annulla" asks it to stop, and the call returns
    // once it has.
    void longWorkShowsItsProgressAndStopsWhenCancelled() {
        QString label;
        int shownValue = -1;
        QTimer watcher;
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            QProgressDialog* dialog = shownProgress();
            if (!dialog || dialog->value() < 300)
                return;
            label = dialog->findChild<QLabel*>()->text();
            shownValue = dialog->value();
            QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
        });
        watcher.start(50);
        bool stopped = false;
        runWithProgress(nullptr, QStringLiteral("Backup dei dati in corso..."), [&](WorkProgress& progress) {
            // Bounded: a work that is never cancelled ends on its own and fails the test below.
            for (int step = 0; step < 600 && !progress.cancelled; ++step) {
                progress.report(std::min(1.0, step / 100.0));
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            stopped = progress.cancelled;
        });
        QVERIFY(stopped);
        QCOMPARE(label, QStringLiteral("Backup dei dati in corso..."));
        QVERIFY(shownValue >= 300);
        QVERIFY(!shownProgress());
    }

    // Quick work is done without a dialog flashing by.
    void quickWorkShowsNothing() {
        bool sawDialog = false;
        int done = 0;
        runWithProgress(nullptr, QStringLiteral("Esportazione in corso..."), [&](WorkProgress& progress) {
            progress.report(1);
            ++done;
        });
        QTimer::singleShot(0, [&] { sawDialog = shownProgress() != nullptr; });
        QCoreApplication::processEvents();
        QCOMPARE(done, 1);
        QVERIFY(!sawDialog);
    }
};

ZANDORIO_TEST(ProgressWorkTest)
#include "tst_progress_work.moc"
