/*
 * Builds the yearly statement of sports fees paid, for one payer or for every payer in a year's
 * receipt archive. openYear gathers the year's statements and warnings from the archive, names up
 * to five warnings in a message box, and opens the dialog modally only when there is something to
 * state. The payer list shows the gathered payers in the same order as m_payers, so a row number
 * is an index into m_payers. Preview, print, PDF and e-mail all obtain the document from
 * chosenDocument, which reads the choice through chosenCode; fileName derives the default PDF name
 * from the same choice.
 */
#include "TfrmAttestazione.h"

#include "ReceiptMail.h"
#include "StatementDocument.h"
#include "app/ArchiveMessages.h"
#include "app/PdfMail.h"
#include "app/Platform.h"
#include "app/PrintMessages.h"
#include "app/ProgressWork.h"
#include "app/ReportOutput.h"
#include "reports/ReportError.h"
#include "reports/ReportRenderer.h"
#include "storage/StorageError.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringListModel>

namespace {

// How many warnings the message box names; the dialog lists them all.
constexpr int kWarningsTold = 5;

// A fiscal code as part of a file name: letters and digits only.
QString plain(const QString& code) {
    // Keeps only upper-case ASCII letters and digits, so lower case, spaces and punctuation are
    // dropped: "AB-12 c" gives "AB12". If nothing is left, fileName treats the choice as all
    // payers.
    QString name;
    for (QChar c : code)
        if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))
            name += c;
    return name;
}

} // namespace

// m_payers is read from m_gathered, which has just been moved in; members are initialised in
// declaration order, so m_gathered must be declared before m_payers.
TfrmAttestazione::TfrmAttestazione(QWidget* parent, YearlyStatement::Gathered gathered)
    : Dialog(parent, QStringLiteral(" Attestazione annuale")), m_gathered(std::move(gathered)),
      m_payers(m_gathered.payers()) {
    setObjectName(QStringLiteral("frmAttestazione"));

    auto* instruction = new QLabel(
        QStringLiteral(
            "Scegliere dall'elenco il pagatore di cui preparare l'attestazione delle spese sportive "
            "dell'anno %1, oppure tutti i pagatori: ogni praticante ha la sua pagina.")
            .arg(m_gathered.year),
        this);
    instruction->setObjectName(QStringLiteral("lblIstruzioni"));
    instruction->setWordWrap(true);

    m_chkTutti = new QCheckBox(QStringLiteral("Tutti i pagatori"), this);
    m_chkTutti->setObjectName(QStringLiteral("chkTutti"));
    // The lines keep the order of m_payers, so chosenCode can turn the current row straight into
    // an index.
    QStringList lines;
    for (const YearlyStatement::Payer& p : m_payers)
        lines << p.code + QStringLiteral("  ") + p.name;
    m_model = new QStringListModel(lines, this);
    m_lstPagatori = new QListView(this);
    m_lstPagatori->setObjectName(QStringLiteral("lstPagatori"));
    m_lstPagatori->setModel(m_model);
    m_lstPagatori->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lstPagatori->setMinimumSize(420, 200);
    // Starts with the first payer selected, so a single click on a button works without first
    // picking from the list.
    m_lstPagatori->setCurrentIndex(m_model->index(0));
    auto* caption = new QLabel(QStringLiteral("Pagatori (codice fiscale e nome):"), this);
    caption->setBuddy(m_lstPagatori);
    // A list is not named by its caption's buddy: a screen reader is told its name.
    m_lstPagatori->setAccessibleName(QStringLiteral("Pagatori (codice fiscale e nome)"));
    // Checking "Tutti i pagatori" greys out the list; chosenCode ignores the selection in that
    // case anyway.
    connect(m_chkTutti, &QCheckBox::toggled, m_lstPagatori, &QWidget::setDisabled);

    auto* warnings = new QPlainTextEdit(m_gathered.warnings.join(u'\n'), this);
    warnings->setObjectName(QStringLiteral("txtAvvisi"));
    warnings->setReadOnly(true);
    warnings->setMaximumHeight(110);
    auto* warningsCaption = new QLabel(QStringLiteral("Avvisi:"), this);
    warningsCaption->setBuddy(warnings);
    // The warnings box and its caption appear only when the gathering produced warnings; here
    // every warning is listed, unlike the message box in openYear.
    warnings->setVisible(!m_gathered.warnings.isEmpty());
    warningsCaption->setVisible(!m_gathered.warnings.isEmpty());

    QPushButton* btnAnteprima =
        dialogButton(this, "btnAnteprima", QStringLiteral("Mostra anteprima"), "document-print-preview");
    QPushButton* btnStampa = dialogButton(this, "btnStampa", QStringLiteral("Stampa"), "document-print");
    QPushButton* btnSalvaPdf =
        dialogButton(this, "btnSalvaPdf", QStringLiteral("Salva PDF"), "document-save");
    QPushButton* btnEmail = dialogButton(this, "btnEmail", QStringLiteral("Invia per e-mail"), "mail-send");
    QPushButton* btnEsci = dialogButton(this, "btnEsci", QStringLiteral("Esci"), "application-exit");

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(18, 18, 18, 18);
    layout->addWidget(instruction, 0, 0, 1, 5);
    layout->addWidget(caption, 1, 0, 1, 5);
    layout->addWidget(m_lstPagatori, 2, 0, 1, 5);
    layout->addWidget(m_chkTutti, 3, 0, 1, 5);
    layout->addWidget(warningsCaption, 4, 0, 1, 5);
    layout->addWidget(warnings, 5, 0, 1, 5);
    layout->addWidget(btnAnteprima, 6, 0);
    layout->addWidget(btnStampa, 6, 1);
    layout->addWidget(btnSalvaPdf, 6, 2);
    layout->addWidget(btnEmail, 6, 3);
    layout->addWidget(btnEsci, 6, 4);

    connect(btnAnteprima, &QPushButton::clicked, this, &TfrmAttestazione::btnAnteprimaClick);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmAttestazione::btnStampaClick);
    connect(btnSalvaPdf, &QPushButton::clicked, this, &TfrmAttestazione::btnSalvaPdfClick);
    connect(btnEmail, &QPushButton::clicked, this, &TfrmAttestazione::btnEmailClick);
    connect(btnEsci, &QPushButton::clicked, this, &QDialog::accept);
}

// If reading the archive throws StorageError, the archive failure message is shown and no dialog
// opens.
void TfrmAttestazione::openYear(QWidget* parent, const QString& year, const QString& archivePath) {
    YearlyStatement::Gathered gathered;
    try {
        gathered = YearlyStatement::gather(archivePath, year);
    } catch (const StorageError&) {
        platform().message(Platform::Box::Warning, ArchiveMessages::kFailure);
        return;
    }
    if (!gathered.warnings.isEmpty()) {
        // With 8 warnings, the box names the first 5 and ends with "... e altri 3 avvisi.", each
        // item separated by a blank line.
        QStringList told = gathered.warnings.mid(0, kWarningsTold);
        if (gathered.warnings.size() > kWarningsTold)
            told << QStringLiteral("... e altri %1 avvisi.").arg(gathered.warnings.size() - kWarningsTold);
        platform().message(Platform::Box::Warning, told.join(QStringLiteral("\r\n\r\n")));
    }
    // An archive with no statements stops here, after any warnings, without opening the dialog.
    if (gathered.statements.empty()) {
        platform().message(
            Platform::Box::Warning,
            QStringLiteral("Attenzione: nell'archivio dell'anno %1 non risulta nessuna ricevuta "
                           "da attestare.")
                .arg(year));
        return;
    }
    // The dialog is a temporary object and runs modally; it is destroyed when exec returns.
    TfrmAttestazione(parent, std::move(gathered)).exec();
}

// Returns an empty code both for "all payers" and when no row is current. QList::value also gives
// an empty Payer for a row out of range, so only the checkbox tells the two cases apart.
QString TfrmAttestazione::chosenCode() const {
    if (m_chkTutti->isChecked())
        return {};
    const QModelIndex current = m_lstPagatori->currentIndex();
    return current.isValid() ? m_payers.value(current.row()).code : QString();
}

std::optional<ReportRenderer> TfrmAttestazione::chosenDocument() {
    const QString code = chosenCode();
    // An empty code with the box unchecked means no payer was picked, so the user is warned and no
    // document is built.
    if (code.isEmpty() && !m_chkTutti->isChecked()) {
        platform().message(
            Platform::Box::Warning,
            QStringLiteral("Attenzione: scegliere un pagatore dall'elenco oppure indicare tutti "
                           "i pagatori."));
        return std::nullopt;
    }
    // The document is built from the whole gathering, narrowed by m_gathered.of(code); the same
    // call runs with an empty code when all payers are chosen.
    return ReportRenderer(StatementDocument::make(m_gathered, m_gathered.of(code), platform().today()));
}

// With code "AB12" the name is "Attestazione_<year>_AB12.pdf"; with no code it is
// "Attestazioni_<year>.pdf", the plural name for all payers.
QString TfrmAttestazione::fileName() const {
    const QString code = plain(chosenCode());
    return code.isEmpty() ? QStringLiteral("Attestazioni_%1.pdf").arg(m_gathered.year)
                          : QStringLiteral("Attestazione_%1_%2.pdf").arg(m_gathered.year, code);
}

void TfrmAttestazione::btnAnteprimaClick() {
    showChosen(Output::Preview);
}

void TfrmAttestazione::btnStampaClick() {
    showChosen(Output::Paper);
}

// A ReportError from printing or previewing becomes the message that matches the output asked for;
// any other exception is not caught here.
void TfrmAttestazione::showChosen(Output output) {
    const std::optional<ReportRenderer> document = chosenDocument();
    if (!document)
        return;
    try {
        if (output == Output::Paper)
            ReportOutput::print(*document, this);
        else
            ReportOutput::preview(*document, this);
    } catch (const ReportError&) {
        platform().message(Platform::Box::Warning, output == Output::Paper ? PrintMessages::kPrintFailed
                                                                           : PrintMessages::kPreviewFailed);
    }
}

void TfrmAttestazione::btnSalvaPdfClick() {
    const std::optional<ReportRenderer> document = chosenDocument();
    if (!document)
        return;
    // An empty path means the save dialog was closed, so nothing is written.
    const QString path = platform().saveFileName(QStringLiteral(" Salva attestazione"),
                                                 QStringLiteral("Documento PDF (*.pdf)"), fileName());
    if (path.isEmpty())
        return;
    // The statements of every payer take a while: written off the screen's thread, and stopped
    // by "Annulla" with the file left as it was.
    bool written = false;
    bool failed = false;
    runWithProgress(this, QStringLiteral("Salvataggio dell'attestazione in corso..."),
                    [&](WorkProgress& progress) {
                        try {
                            // The progress callback returns false once "Annulla" is pressed, which
                            // asks writePdf to stop.
                            written = document->writePdf(path, [&progress](double done) {
                                progress.report(done);
                                return !progress.cancelled;
                            });
                            // A file that was reported as written but has zero bytes counts as a
                            // failure, the same as a ReportError.
                            failed = written && QFileInfo(path).size() == 0;
                        } catch (const ReportError&) {
                            failed = true;
                        }
                    });
    if (failed) {
        platform().message(
            Platform::Box::Warning,
            QStringLiteral("Attenzione: il salvataggio del documento PDF non è andato a buon fine."));
        return;
    }
    if (!written)
        return;
    platform().message(Platform::Box::Information,
                       QStringLiteral("L'attestazione è stata salvata nel file %1.").arg(path));
}

void TfrmAttestazione::btnEmailClick() {
    // E-mail goes to one address, so "all payers" is refused before any document is built.
    if (m_chkTutti->isChecked()) {
        platform().message(Platform::Box::Warning,
                           QStringLiteral("Attenzione: l'attestazione si invia per e-mail a un pagatore alla "
                                          "volta: sceglierlo dall'elenco."));
        return;
    }
    const std::optional<ReportRenderer> document = chosenDocument();
    if (!document)
        return;
    const QString code = chosenCode();
    // The recipient address is looked up from the payer's fiscal code; the attachment takes the
    // same name a PDF save would suggest.
    PdfMail::send(*document, fileName(), StatementDocument::title(m_gathered.year),
                  ReceiptMail::payerAddress(code));
}
