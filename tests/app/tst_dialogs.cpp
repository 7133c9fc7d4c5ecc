/*
 * Exercises the application's dialogs through Qt Test. It checks that a Dialog refuses outside
 * close requests and Escape, keeps itself inside the available screen area, and that Enter clicks
 * a focused button both there and in a plain window. It covers PreviewDialog's Italian zoom text
 * and parsing, its page and zoom controls, and its printing through the platform's print dialog.
 * It also covers ResultListPanel's layout of a long list and its font shrinking. Tests that reach
 * the platform first open a FakePlatformScope, whose printAccepted and printTo steer the print
 * dialog and whose printDialogs counts how often it opened.
 */
#include "FakePlatform.h"
#include "PdfTools.h"
#include "TestMain.h"
#include "app/Dialog.h"
#include "app/PreviewDialog.h"
#include "app/ResultListModel.h"
#include "app/ResultListPanel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A printer whose preview holds `pages` pages, each with its number.
struct ThreePages {
    // The same printer is handed to PreviewDialog and to print, so whatever the print dialog
    // settles on it is what the pages are painted onto.
    QPrinter printer{QPrinter::HighResolution};
    // The page count paint draws; the preview tests expect "di 3" in the page label and a
    // three-page PDF from it.
    int pages = 3;
    // newPage is called only before pages after the first, so with pages at 3 the target gets
    // exactly three pages and no blank trailing one.
    std::function<void(QPrinter*)> paint = [this](QPrinter* target) {
        QPainter painter(target);
        for (int n = 1; n <= pages; ++n) {
            if (n > 1)
                target->newPage();
            painter.drawText(QPointF(500, 500), QStringLiteral("Pagina di prova %1").arg(n));
        }
    };
    // Its printing: the pages on the printer that the print dialog settles.
    Platform::PrintFromPreview print = [this](QWidget* over) {
        // A declined print dialog returns false before painting;
        // previewPrintsThroughThePrintDialog expects the preview to stay open in that case.
        if (!platform().printDialog(printer, over))
            return false;
        paint(&printer);
        return true;
    };
};

// QVERIFY2 inside a helper returns only from the helper, so a missing button marks the test failed
// while the caller goes on.
void click(const QWidget& window, const char* name) {
    auto* button = window.findChild<QAbstractButton*>(QLatin1String(name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

// The child is looked up by object name, so renaming the label in PreviewDialog breaks this
// lookup.
QString pageLabel(const PreviewDialog& preview) {
    return preview.findChild<QLabel*>("lblPagina")->text();
}

// Text the zoom combo currently shows, compared against zoomText of the actual factor.
QString zoomShown(const PreviewDialog& preview) {
    return preview.findChild<QComboBox*>("cboZoom")->currentText();
}

// The factor the print preview widget really applies, as opposed to the text shown for it.
qreal zoom(const PreviewDialog& preview) {
    return preview.findChild<QPrintPreviewWidget*>("prwAnteprima")->zoomFactor();
}

} // namespace

class DialogsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Only the dialog's own Chiudi button may close it: finished must not fire for a close event,
    // close() or Escape, and fires once with Rejected for the button.
    void dialogClosesOnlyThroughItsOwnButtons() {
        Dialog dialog(nullptr, QStringLiteral(" Prova"));
        auto* chiudi = dialogButton(&dialog, "btnChiudi", QStringLiteral("Chiudi"), "window-close");
        // Going through reject lets QDialog emit finished and set the result that the last checks
        // read.
        connect(chiudi, &QPushButton::clicked, &dialog, &QDialog::reject);
        (new QVBoxLayout(&dialog))->addWidget(chiudi);
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        // The window manager's close button and Alt+F4 arrive as a close event.
        QCloseEvent fromOutside;
        QApplication::sendEvent(&dialog, &fromOutside);
        QVERIFY(!fromOutside.isAccepted());
        QVERIFY(!dialog.close());
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        QCOMPARE(finished.count(), 0);

        QTest::mouseClick(chiudi, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(finished.count(), 1);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // Shows a dialog at least 600x400 over parents of various sizes and positions, then checks
    // where its frame lands.
    void dialogStaysOnTheScreenWhateverItsParent() {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget screen;
        // One parent window is moved, resized and reused on each call; the returned unique_ptr
        // owns the dialog, so each pass of the loop destroys its dialog before the next one is
        // made.
        const auto dialogOver = [&screen](QPoint corner, QSize size) {
            screen.move(corner);
            screen.resize(size);
            screen.show();
            auto dialog = std::make_unique<Dialog>(&screen, QStringLiteral(" Prova"));
            auto* content = new QWidget(dialog.get());
            content->setMinimumSize(600, 400);
            (new QVBoxLayout(dialog.get()))->addWidget(content);
            dialog->show();
            return dialog;
        };
        // Left where nothing placed it, or partly past an edge of the screen.
        for (const QPoint corner : {available.topLeft(), available.topLeft() - QPoint(250, 150),
                                    available.bottomRight() - QPoint(50, 40)}) {
            // The corners are the area's top-left, 250 by 150 beyond it up and left, and 50 by 40
            // short of its bottom-right, where a dialog centred on a 300x200 parent would stick
            // out past the right and bottom edges.
            const auto dialog = dialogOver(corner, QSize(300, 200));
            // The message gives the dialog's position when its frame falls outside the area.
            QVERIFY2(available.contains(dialog->frameGeometry()),
                     qPrintable(QStringLiteral("%1,%2").arg(dialog->x()).arg(dialog->y())));
        }
        // Where it fits, it stays centred over its parent.
        const auto centred = dialogOver(available.topLeft(), available.size());
        // A parent filling the whole area leaves room for the dialog, so the two frame centres
        // must match within one pixel of rounding, checked on each axis.
        QVERIFY(qAbs(centred->frameGeometry().center().x() - screen.frameGeometry().center().x()) <= 1);
        QVERIFY(qAbs(centred->frameGeometry().center().y() - screen.frameGeometry().center().y()) <= 1);
    }

    // Runs the same key presses in a plain QWidget and in a Dialog, so Enter must click focused
    // buttons in any window, not only in Dialog.
    void enterOnAFocusedButtonClicksIt() {
        // A plain screen, where Qt's buttons would wait for Space, and a dialog.
        QWidget screen;
        Dialog dialog(nullptr, QStringLiteral(" Prova"));
        // Each window gets its own push button, tool button and line edit, and is hidden at the
        // end of its pass so the next one can become the active window.
        for (QWidget* window : {&screen, static_cast<QWidget*>(&dialog)}) {
            auto* push = new QPushButton(QStringLiteral("Apri"), window);
            auto* picture = new QToolButton(window);
            auto* field = new QLineEdit(window);
            auto* layout = new QVBoxLayout(window);
            layout->addWidget(push);
            layout->addWidget(picture);
            layout->addWidget(field);
            QSignalSpy pushed(push, &QPushButton::clicked);
            QSignalSpy pictured(picture, &QToolButton::clicked);
            window->show();
            QApplication::setActiveWindow(window);
            QVERIFY(QTest::qWaitForWindowActive(window));

            push->setFocus();
            // Return on the push button and keypad Enter on the tool button must each give exactly
            // one click.
            QTest::keyClick(push, Qt::Key_Return);
            picture->setFocus();
            QTest::keyClick(picture, Qt::Key_Enter, Qt::KeypadModifier);
            QCOMPARE(pushed.count(), 1);
            QCOMPARE(pictured.count(), 1);
            // The cases that must not click run only in the plain window; both counts have to stay
            // at one.
            if (window == &screen) {
                // With a modifier, or in a field, Enter is not a click.
                QTest::keyClick(picture, Qt::Key_Return, Qt::ControlModifier);
                field->setFocus();
                QTest::keyClick(field, Qt::Key_Return);
                QCOMPARE(pushed.count(), 1);
                QCOMPARE(pictured.count(), 1);
            }
            window->hide();
        }
    }

    // Decimals use a comma and thousands a dot, with at most one decimal and none for a whole
    // number: 0.58333 is 58.333 percent and shows as 58,3%, 10.0 is 1000 percent and shows as
    // 1.000%.
    void zoomIsWrittenTheItalianWay_data() {
        QTest::addColumn<qreal>("factor");
        QTest::addColumn<QString>("text");
        QTest::newRow("fraction") << 0.385 << QStringLiteral("38,5%");
        QTest::newRow("whole") << 1.0 << QStringLiteral("100%");
        QTest::newRow("rounded to a tenth") << 0.58333 << QStringLiteral("58,3%");
        QTest::newRow("thousands") << 10.0 << QStringLiteral("1.000%");
    }
    void zoomIsWrittenTheItalianWay() {
        QFETCH(qreal, factor);
        QFETCH(QString, text);
        QCOMPARE(PreviewDialog::zoomText(factor), text);
    }

    // A factor of 0 marks text that must be refused: "150" reads as 1.5 but "2000" is too large,
    // and the "as shown" row checks that zoomText output reads back to the same factor.
    void typedZoomIsRead_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qreal>("factor"); // 0 for a text that is no zoom
        QTest::newRow("whole") << QStringLiteral("150") << 1.5;
        QTest::newRow("comma and sign") << QStringLiteral("37,5%") << 0.375;
        QTest::newRow("blanks") << QStringLiteral(" 80 % ") << 0.8;
        QTest::newRow("as shown") << PreviewDialog::zoomText(0.385) << 0.385;
        QTest::newRow("letters") << QStringLiteral("abc") << 0.0;
        QTest::newRow("zero") << QStringLiteral("0") << 0.0;
        QTest::newRow("too large") << QStringLiteral("2000") << 0.0;
        QTest::newRow("empty") << QString() << 0.0;
    }
    void typedZoomIsRead() {
        QFETCH(QString, typed);
        QFETCH(qreal, factor);
        const std::optional<qreal> read = PreviewDialog::zoomFactor(typed);
        // has_value must agree with whether a positive factor was expected, so refusals are
        // checked as well as readings.
        QCOMPARE(read.has_value(), factor > 0);
        if (read)
            QCOMPARE(*read, factor);
    }

    // Opens the preview over the three-page printer and walks through its controls; no print
    // dialog may open along the way.
    void previewOpensLargeAtAReadableZoom() {
        FakePlatformScope fake;
        ThreePages document;
        PreviewDialog preview(document.printer, document.paint, document.print, nullptr);
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        // The screen's whole working area, on a screen that holds the command bar.
        QCOMPARE(preview.size(),
                 preview.screen()->availableGeometry().size().expandedTo(preview.minimumSizeHint()));
        // QTRY polls, since the page label need not be filled yet when the window is first
        // exposed.
        QTRY_COMPARE(pageLabel(preview), QStringLiteral("Pagina 1 di 3"));
        // The page at its own size where the width allows it, else fitted to the width.
        QTRY_VERIFY(zoom(preview) <= 1);
        // The zoom must stay between half size and the page's own size.
        QVERIFY(zoom(preview) > 0.5);
        QCOMPARE(zoomShown(preview), PreviewDialog::zoomText(zoom(preview)));
        // On the first page, the button named cmdPrima is disabled, as is cmdSuccessiva on the
        // last.
        QVERIFY(!preview.findChild<QToolButton*>("cmdPrima")->isEnabled());

        click(preview, "cmdUltima");
        QCOMPARE(pageLabel(preview), QStringLiteral("Pagina 3 di 3"));
        QVERIFY(!preview.findChild<QToolButton*>("cmdSuccessiva")->isEnabled());
        click(preview, "cmdPrecedente");
        QCOMPARE(pageLabel(preview), QStringLiteral("Pagina 2 di 3"));

        // Zooming in multiplies the current factor by 1.25; QCOMPARE on qreal compares fuzzily, so
        // rounding in the product does not fail it.
        const qreal before = zoom(preview);
        click(preview, "cmdIngrandisci");
        QCOMPARE(zoom(preview), before * 1.25);
        QCOMPARE(zoomShown(preview), PreviewDialog::zoomText(before * 1.25));
        QLineEdit* typedZoom = preview.findChild<QComboBox*>("cboZoom")->lineEdit();
        // Selecting all first makes the typed text replace the combo's whole text; Return confirms
        // it.
        const auto type = [typedZoom](const char* text) {
            typedZoom->selectAll();
            QTest::keyClicks(typedZoom, text);
            QTest::keyClick(typedZoom, Qt::Key_Return);
        };
        type("37,5");
        QCOMPARE(zoom(preview), 0.375);
        QCOMPARE(zoomShown(preview), QStringLiteral("37,5%"));
        // Text that is no zoom leaves both the applied factor and the shown text as they were.
        type("tanto");
        QCOMPARE(zoom(preview), 0.375);
        QCOMPARE(zoomShown(preview), QStringLiteral("37,5%"));

        // As with Dialog, close() fails; only the button named cmdEsci hides the preview.
        QVERIFY(!preview.close());
        click(preview, "cmdEsci");
        QVERIFY(!preview.isVisible());
        QCOMPARE(fake->printDialogs, 0);
    }

    // A declined print dialog leaves the preview open; an accepted one prints to the PDF path set
    // on the fake, which must hold three pages, and closes the preview as Accepted.
    void previewPrintsThroughThePrintDialog() {
        FakePlatformScope fake;
        // QTemporaryDir removes the printed PDF when the test ends.
        QTemporaryDir dir;
        ThreePages document;
        PreviewDialog preview(document.printer, document.paint, document.print, nullptr);
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));

        fake->printAccepted = false;
        click(preview, "cmdStampa");
        QCOMPARE(fake->printDialogs, 1);
        QVERIFY(preview.isVisible());

        fake->printAccepted = true;
        fake->printTo = dir.filePath(QStringLiteral("stampa.pdf"));
        click(preview, "cmdStampa");
        QCOMPARE(PdfTools::pageCount(fake->printTo), 3);
        QVERIFY(!preview.isVisible());
        QCOMPARE(preview.result(), int(QDialog::Accepted));
    }

    // A long list shows its first lines at once and lays out the rest while on screen; once it has,
    // the finder brings a line near its end into view.
    void aLongListIsLaidOutWhileShownAndTheFinderReachesItsEnd() {
        // Lines are numbered with five zero-padded digits, so "Riga 29990" is the 29990th line, at
        // row 29989 since rows count from 0.
        FakePlatformScope fake;
        ResultListPanel panel(QStringLiteral("Fare doppio clic"), nullptr);
        auto* list = panel.findChild<QListView*>("lstRecords");
        QStringList lines;
        for (int i = 1; i <= 30000; ++i)
            lines << QStringLiteral("Riga %1").arg(i, 5, 10, QLatin1Char('0'));
        panel.show();
        panel.setLines(lines);
        // The first row has a valid rect straight after setLines; the last one is only waited for,
        // since the rest is laid out while the panel is on screen.
        QVERIFY(list->visualRect(list->model()->index(0, 0)).isValid());
        QTRY_VERIFY(list->visualRect(list->model()->index(29999, 0)).isValid());

        panel.findChild<QLineEdit*>("txtTrova")->setText(QStringLiteral("Riga 29990"));
        panel.findChild<QPushButton*>("btnTrova")->click();
        QCOMPARE(list->currentIndex().row(), 29989);
        QVERIFY(list->viewport()->rect().intersects(list->visualRect(list->currentIndex())));
    }

    // Sets the list's viewport to widths relative to a 149-character row and checks which font
    // size the single row is given.
    void resultLinesShrinkTheirFontOnlyWhereTheListIsTooNarrow() {
        FakePlatformScope fake;
        ResultListPanel panel(QStringLiteral("Fare doppio clic"), nullptr);
        auto* list = panel.findChild<QListView*>("lstRecords");
        const auto row = [list](int role) { return list->model()->index(0, 0).data(role); };
        // wide is the pixel width of a 149-character row in the default font; each case sets the
        // viewport relative to it.
        const int wide = ResultListModel::rowWidth(ResultListModel::defaultFont(), 149);
        struct Case {
            int characters;
            int viewport;
            qreal points; // 0: smaller than 12, fitted to the list
        };
        const Case cases[] = {
            {149, wide + 40, 12},     // room for a whole line: the list's own font
            {149, wide * 11 / 12, 0}, // a narrower screen: shrunk just enough
            {400, wide * 11 / 12, 9}, // far too long: no smaller than 9 points, the list scrolls
            {5, wide * 11 / 12, 12},  // short lines keep the list's own font
        };
        panel.show();
        for (const Case& c : cases) {
            // Resizes the panel by the gap between the wanted and the current viewport width: from
            // a 900-pixel viewport to 800 the panel narrows by 100.
            panel.resize(panel.width() + c.viewport - list->viewport()->width(), panel.height());
            QTRY_COMPARE(list->viewport()->width(), c.viewport);
            panel.setLines(QStringList{QString(c.characters, u'x')});
            const QFont font = row(Qt::FontRole).value<QFont>();
            if (c.points > 0) {
                QCOMPARE(font.pointSizeF(), c.points);
                continue;
            }
            // For the fitted case the size must be below 12, the row's size hint must fit the
            // viewport, and half a point more must no longer fit, so the chosen size is within
            // half a point of the largest that fits.
            QVERIFY(font.pointSizeF() < 12);
            QVERIFY(row(Qt::SizeHintRole).toSize().width() <= c.viewport);
            QFont larger = font;
            larger.setPointSizeF(font.pointSizeF() + 0.5);
            QVERIFY(ResultListModel::rowWidth(larger, c.characters) > c.viewport);
        }
        // A list that grows wider fits its lines again.
        panel.setLines(QStringList{QString(149, u'x')});
        // The line is set before widening, so this checks that a resize alone refits rows already
        // shown.
        panel.resize(panel.width() + wide + 40 - list->viewport()->width(), panel.height());
        QTRY_COMPARE(row(Qt::FontRole).value<QFont>().pointSizeF(), 12.0);
    }
};

ZANDORIO_TEST(DialogsTest)
#include "tst_dialogs.moc"
