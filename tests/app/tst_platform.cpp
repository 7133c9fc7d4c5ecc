/*
 * Tests the Qt side of the platform layer: turning file-type filters into the form a file dialog
 * matches on, the Italian file chooser, modal yes/no questions, Qt's own translated buttons, the
 * camera when no device is present, and handing a mail with an attachment to an external program.
 * A test that opens a modal dialog first registers a callback with inspectNextModal, then makes
 * the call that shows the dialog, so the callback runs while the dialog is up. The mail tests put
 * a script folder or an empty folder at the front of PATH and restore the previous PATH right
 * after the call.
 */
#include "NextModal.h"
#include "TestMain.h"
#include "app/CameraDevice.h"
#include "app/QtPlatform.h"

#include <QCameraDevice>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLibrary>
#include <QMediaDevices>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

class QtPlatformTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The shown text keeps its own patterns, and nameFilter appends a parenthesised,
    // space-separated copy for the dialog to match on. Semicolons are dropped and "*.*" becomes
    // "*". A text with no parenthesised patterns comes back unchanged.
    void filtersMatchWhatTheyShow_data() {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("forTheDialog");
        QTest::newRow("semicolons") << QStringLiteral("Immagine JPEG (*.jpg; *.jpeg)")
                                    << QStringLiteral("Immagine JPEG (*.jpg; *.jpeg) (*.jpg *.jpeg)");
        QTest::newRow("every file") << QStringLiteral("Tutti i file (*.*)")
                                    << QStringLiteral("Tutti i file (*.*) (*)");
        QTest::newRow("blanks") << QStringLiteral("Immagine Bitmap (*.bmp)")
                                << QStringLiteral("Immagine Bitmap (*.bmp) (*.bmp)");
        QTest::newRow("no patterns") << QStringLiteral("Archivio") << QStringLiteral("Archivio");
    }
    void filtersMatchWhatTheyShow() {
        QFETCH(QString, shown);
        QFETCH(QString, forTheDialog);
        // Each data row is checked as a plain string comparison on nameFilter's result.
        QCOMPARE(QtPlatform::nameFilter(shown), forTheDialog);
    }

    // With HideNameFilterDetails the dialog hides the appended group, so the combo shows the text
    // as written while the file model filters on the appended patterns. Finding the combo by
    // object name and the model by type needs the non-native dialog.
    void fileDialogShowsTheFilterAsWritten() {
        QFileDialog dialog;
        dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
        dialog.setNameFilter(QtPlatform::nameFilter(QStringLiteral("Immagine JPEG (*.jpg; *.jpeg)")));
        auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        QVERIFY(types);
        QCOMPARE(types->itemText(0), QStringLiteral("Immagine JPEG (*.jpg; *.jpeg)"));
        auto* files = dialog.findChild<QFileSystemModel*>();
        QVERIFY(files);
        // The model gets the two patterns from the appended group, with the semicolon gone.
        QCOMPARE(files->nameFilters(), (QStringList{QStringLiteral("*.jpg"), QStringLiteral("*.jpeg")}));
    }

    // The folder and the photo give one row of each kind. The photo gets a fixed modification
    // time, so the date column can be checked against a known value.
    void fileListSpeaksItalian() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Foto")));
        QFile photo(dir.filePath(QStringLiteral("socio.jpg")));
        QVERIFY(photo.open(QIODevice::WriteOnly));
        QVERIFY(photo.setFileTime(QDateTime(QDate(2026, 12, 11), QTime(9, 30)),
                                  QFileDevice::FileModificationTime));
        photo.close();
        QFileSystemModel files;
        const QModelIndex root = files.setRootPath(dir.path());
        // QFileSystemModel fills its rows in the background, so the count is polled until both
        // entries appear.
        QTRY_COMPARE(files.rowCount(root), 2);
        FileColumnsInItalian italian;
        italian.setSourceModel(&files);
        // The lambda finds the source index by full path and column, maps it through the proxy and
        // returns the text shown.
        const auto shown = [&](const QString& name, int column) {
            return italian.mapFromSource(files.index(dir.filePath(name), column)).data().toString();
        };
        QCOMPARE(shown(QStringLiteral("Foto"), FileColumnsInItalian::kType), QStringLiteral("Cartella"));
        // The date is shown day first, then month, then a two-digit year. On failure the whole
        // shown text is printed.
        QVERIFY2(shown(QStringLiteral("socio.jpg"), FileColumnsInItalian::kDate)
                     .startsWith(QStringLiteral("11/12/26")),
                 qPrintable(shown(QStringLiteral("socio.jpg"), FileColumnsInItalian::kDate)));
        QCOMPARE(shown(QStringLiteral("socio.jpg"), FileColumnsInItalian::kName),
                 QStringLiteral("socio.jpg"));

        // The program's file chooser lists its files so.
        inspectNextModal([](QWidget* modal) {
            // The callback only checks that the chooser uses the Italian proxy for its file list.
            // It picks no file.
            auto* chooser = qobject_cast<QFileDialog*>(modal);
            QVERIFY(chooser);
            QVERIFY(qobject_cast<FileColumnsInItalian*>(chooser->proxyModel()));
        });
        // With no file chosen, openFileName returns an empty string.
        QCOMPARE(QtPlatform().openFileName(QStringLiteral("Foto"), {QStringLiteral("Immagine JPEG (*.jpg)")}),
                 QString());
    }

    // Enter answers the preset; text typed into an open question, a card scanned by a desk that
    // has not looked up, answers nothing.
    void questionsOpenOnTheirPreset_data() {
        QTest::addColumn<bool>("yesPreset");
        QTest::newRow("Sì") << true;
        QTest::newRow("No") << false;
    }
    void questionsOpenOnTheirPreset() {
        QFETCH(bool, yesPreset);
        QString preset;
        bool openAfterTyping = false;
        inspectNextModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            preset = box->defaultButton()->text();
            // If no child has focus, the keys go to the box itself, so they still reach the
            // dialog.
            QWidget* keys = box->focusWidget() ? box->focusWidget() : box;
            QTest::keyClicks(keys, QStringLiteral("ZANDORIO:1:0101"));
            // The box is still visible after the typed letters, so none of them acted as a button
            // shortcut.
            openAfterTyping = box->isVisible();
            // Return then triggers the default button, so the answer equals the preset.
            QTest::keyClick(keys, Qt::Key_Return);
        });
        QCOMPARE(QtPlatform().ask(QStringLiteral("Registrare comunque l'ingresso?"),
                                  yesPreset ? Platform::Answer::Yes : Platform::Answer::No),
                 yesPreset);
        // The default button carries the Italian label. fromUtf8 keeps the accented letter intact.
        QCOMPARE(preset, QString::fromUtf8(yesPreset ? "Sì" : "No"));
        QVERIFY(openAfterTyping);
    }

    void qtButtonsSpeakItalian() {
        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        // The Cancel button reads "Annulla", so Qt's own strings are translated in this test run.
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annulla"));
    }

    void cameraDoesNotStartWithoutADevice() {
        // When a camera is connected, start could succeed, so the test is skipped.
        if (!QMediaDevices::videoInputs().isEmpty())
            QSKIP("a camera is connected to this machine");
        // The module must load from the program folder and export the open function. Otherwise the
        // failed start below could come from a missing module rather than a missing device.
        QVERIFY(QLibrary(QStringLiteral(PROGRAM_FOLDER "/") + QLatin1String(kCameraModule))
                    .resolve(kOpenCameraDevice));
        QtPlatform platform(QStringLiteral(PROGRAM_FOLDER));
        QVERIFY(!platform.camera()->start());
        // Without the module there is no camera either, and nothing fails.
        QVERIFY(!QtPlatform(QStringLiteral("/nonexistent")).camera()->start());
    }

    // A stand-in for xdg-email on the search path: it writes each argument it is given on a line
    // of its own and ends with the status asked for.
    void mailHandOverPassesArgumentsAsTheyAre_data() {
        // Exit status 0 means the mail was handed over and 3 means no e-mail program; any other
        // failing status, such as 4, counts as Failed.
        QTest::addColumn<int>("status");
        QTest::addColumn<Platform::Mail>("result");
        QTest::newRow("handed over") << 0 << Platform::Mail::Handed;
        QTest::newRow("no e-mail program") << 3 << Platform::Mail::NoMailProgram;
        QTest::newRow("refused") << 4 << Platform::Mail::Failed;
    }
    void mailHandOverPassesArgumentsAsTheyAre() {
        QFETCH(int, status);
        QFETCH(Platform::Mail, result);
        QTemporaryDir dir;
        const QString seen = dir.filePath(QStringLiteral("argomenti.txt"));
        QFile script(dir.filePath(QStringLiteral("xdg-email")));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script writes each argument on its own line into the file named by %1, then exits
        // with the status given by %2.
        script.write(
            QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1'\nexit %2\n")
                .arg(seen)
                .arg(status)
                .toUtf8());
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QByteArray path = qgetenv("PATH");
        // The script folder goes first on PATH, so this xdg-email is found before any installed
        // one.
        qputenv("PATH", dir.path().toUtf8() + ':' + path);
        // The subject mixes quotes, a semicolon, $( ), & and a non-ASCII letter. Each must arrive
        // as one unchanged line in the argument file.
        const QString subject = QStringLiteral("Attestazione \"2024\"; $(rm -rf ~) & più");
        const QString file = dir.filePath(QStringLiteral("Attestazione 2024.pdf"));
        const Platform::Mail answer =
            QtPlatform().mailAttachment(QStringLiteral("anna@example.it"), subject, file);
        // PATH is restored before any check, because a failing QCOMPARE returns from the test and
        // would otherwise leave PATH changed.
        qputenv("PATH", path);
        QCOMPARE(answer, result);
        QFile arguments(seen);
        QVERIFY(arguments.open(QIODevice::ReadOnly));
        // Arguments arrive in this order: --utf8, the subject option and text, the attach option
        // and path, and finally the address.
        QCOMPARE(QString::fromUtf8(arguments.readAll()).split(u'\n', Qt::SkipEmptyParts),
                 (QStringList{QStringLiteral("--utf8"), QStringLiteral("--subject"), subject,
                              QStringLiteral("--attach"), file, QStringLiteral("anna@example.it")}));
    }

    void noMailProgramIsTold() {
        const QByteArray path = qgetenv("PATH");
        QTemporaryDir empty;
        // An empty folder as the whole PATH leaves no xdg-email to run. This must be reported as
        // NoMailProgram, the same result as exit status 3.
        qputenv("PATH", empty.path().toUtf8());
        const Platform::Mail answer =
            QtPlatform().mailAttachment(QStringLiteral("anna@example.it"), QStringLiteral("Ricevuta"),
                                        empty.filePath(QStringLiteral("r.pdf")));
        qputenv("PATH", path);
        QCOMPARE(answer, Platform::Mail::NoMailProgram);
    }
};

ZANDORIO_TEST(QtPlatformTest)
#include "tst_platform.moc"
