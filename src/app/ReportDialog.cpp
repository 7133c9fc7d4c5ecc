/*
 * Builds the print or preview dialog's grid and runs its action button. btnStampaClick() either
 * prints at once or fills a renderer and opens the preview, whose own print callback comes back to
 * print(). Whichever path runs, including a ReportError that shows the dialog's warning, the
 * waiting note is hidden and the dialog accepted. print() holds m_printing across filling and
 * printing so that fill() can tell the printer from the preview, and reports the outcome to
 * printEnded() before returning or rethrowing.
 */
#include "ReportDialog.h"

#include "Platform.h"
#include "ReportOutput.h"
#include "reports/ReportError.h"
#include "reports/ReportRenderer.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>

namespace {

// The rows of the dialog's grid.
enum Row { kInstruction, kContent, kWaiting, kButtons };

} // namespace

ReportDialog::ReportDialog(QWidget* parent, const QString& objectName, const QString& caption, Action action,
                           const QString& instruction, QString failure)
    : Dialog(parent, caption), m_action(action), m_failure(std::move(failure)) {
    setObjectName(objectName);
    const bool print = action == Action::Print;

    auto* picture = new QLabel(this);
    picture->setPixmap(
        QIcon::fromTheme(print ? QStringLiteral("document-print") : QStringLiteral("document-print-preview"))
            .pixmap(48, 48));
    auto* text = new QLabel(instruction, this);
    text->setObjectName(QStringLiteral("lblIstruzioni"));
    text->setWordWrap(true);
    text->setMinimumWidth(300);

    QPushButton* btnStampa =
        print ? dialogButton(this, "btnStampa", QStringLiteral("Stampa"), "document-print")
              : dialogButton(this, "btnStampa", QStringLiteral("Mostra anteprima"), "document-print-preview");
    btnStampa->setDefault(true);
    QPushButton* btnAnnulla = dialogButton(this, "btnAnnulla", QStringLiteral("Annulla"), "dialog-cancel");

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(18, 18, 18, 18);
    layout->setHorizontalSpacing(14);
    layout->setVerticalSpacing(16);
    layout->addWidget(picture, kInstruction, 0, Qt::AlignTop);
    // The instruction spans columns 1 to 3, next to the picture in column 0.
    layout->addWidget(text, kInstruction, 1, 1, 3);
    layout->addWidget(btnStampa, kButtons, 2);
    layout->addWidget(btnAnnulla, kButtons, 3);
    // Column 1 takes the spare width, which keeps the two buttons at the right in columns 2 and 3.
    layout->setColumnStretch(1, 1);

    connect(btnStampa, &QPushButton::clicked, this, &ReportDialog::btnStampaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
}

void ReportDialog::addContent(QWidget* content) {
    // layout() is the grid made in the constructor; the content row lies between the instruction
    // and the waiting note.
    static_cast<QGridLayout*>(layout())->addWidget(content, kContent, 1, 1, 3);
}

void ReportDialog::setWaitingText(const QString& text) {
    m_lblAttendere = new QLabel(text, this);
    m_lblAttendere->setObjectName(QStringLiteral("lblAttendere"));
    // Its line is kept while it is hidden: showing it moves nothing, so the button that went down
    // is still under the pointer when it comes up, and the click prints.
    QSizePolicy policy = m_lblAttendere->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    m_lblAttendere->setSizePolicy(policy);
    m_lblAttendere->hide();
    static_cast<QGridLayout*>(layout())->addWidget(m_lblAttendere, kWaiting, 1, 1, 3);
    auto* btnStampa = findChild<QPushButton*>(QStringLiteral("btnStampa"));
    // Pressed arrives before clicked, so the note is up before the work starts.
    connect(btnStampa, &QPushButton::pressed, this, &ReportDialog::showWaiting);
    // Released away from the button: nothing starts, so nothing is awaited.
    connect(btnStampa, &QPushButton::released, this, &ReportDialog::hideWaiting);
}

void ReportDialog::showWaiting() {
    // No note when setWaitingText() was never called.
    if (!m_lblAttendere)
        return;
    m_lblAttendere->show();
    // Painted now: the work that follows keeps the event loop waiting.
    m_lblAttendere->repaint();
}

void ReportDialog::hideWaiting() {
    if (m_lblAttendere)
        m_lblAttendere->hide();
}

void ReportDialog::btnStampaClick() {
    showWaiting();
    try {
        if (m_action == Action::Print) {
            print(this);
        } else {
            // The note stays up while the document is filled and goes before the preview window
            // opens.
            const ReportRenderer document(fill());
            hideWaiting();
            // A print from the preview window goes through print(), with the print dialog opened
            // over that window.
            ReportOutput::preview(document, this, [this](QWidget* over) { return print(over); });
        }
    } catch (const ReportError&) {
        platform().message(Platform::Box::Warning, m_failure);
    }
    // Covers the print path and the failure path, as the preview path has already hidden it.
    hideWaiting();
    accept();
}

bool ReportDialog::print(QWidget* over) {
    m_printing = true;
    // The guard resets the flag on a normal return and on the rethrow alike.
    const auto done = qScopeGuard([this] { m_printing = false; });
    bool printed = false;
    try {
        printed = ReportOutput::print(ReportRenderer(fill()), over);
    } catch (const ReportError&) {
        // The screen hears of the failure before the exception goes on to the caller, which shows
        // the warning.
        printEnded(false);
        throw;
    }
    printEnded(printed);
    return printed;
}
