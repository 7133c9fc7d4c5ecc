/*
 * Shows a member register in a grid, either the whole register or the members without consent,
 * counting those active on a given date. Changing the date or the list, and each showing of the
 * dialog, reruns listRows, which queries MemberRegister and replaces the model's rows. Print and
 * export both work from the rows already in the model, so they match what is on screen. Storage
 * and report failures are reported in a message box instead of closing the dialog.
 */
#include "TfrmLibroSoci.h"

#include "TfrmExpLibroSoci.h"
#include "app/ArchiveMessages.h"
#include "app/ExportGrid.h"
#include "app/ExportTableModel.h"
#include "app/FieldTable.h"
#include "app/Platform.h"
#include "app/PrintMessages.h"
#include "app/ReportOutput.h"
#include "reports/ReportError.h"
#include "reports/ReportRenderer.h"
#include "storage/DateText.h"
#include "storage/StorageError.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

using MemberRegister::List;

// The two items of the Elenco pick list; list() maps the chosen text back to a List by comparing
// it with these titles.
QStringList listTitles() {
    return {MemberRegister::title(List::Register), MemberRegister::title(List::WithoutConsent)};
}

const FieldRow kFields[] = {
    {.name = "txtAllaData", .label = "Soci attivi alla data:", .maxLength = 10, .input = Input::Date},
    {.name = "cboElenco",
     .label = "Elenco:",
     .maxLength = 60,
     .control = Control::Pick,
     .items = &listTitles},
};

// Chooses the spreadsheet columns of the export dialog for the selected list.
const SpreadsheetExport& formatOf(List list) {
    return list == List::Register ? MemberRegister::kRegisterExport : MemberRegister::kWithoutConsentExport;
}

} // namespace

TfrmLibroSoci::TfrmLibroSoci(QWidget* parent) : Dialog(parent, QStringLiteral(" Libro soci")) {
    setObjectName(QStringLiteral("frmLibroSoci"));
    m_fields = new FieldTable(this, kFields, Highlight::Frame);
    // The dialog opens on the whole register.
    m_fields->setText("cboElenco", MemberRegister::title(List::Register));

    // The member number is the list's own numbering.
    m_model = new ExportTableModel(MemberRegister::kRegisterExport, ExportTableModel::Numbering::Left, this);
    m_grid = makeExportGrid(m_model, "grdSoci", 60, this);
    m_grid->setMinimumSize(1000, 420);
    m_lblTotale = new QLabel(this);
    m_lblTotale->setObjectName(QStringLiteral("lblTotale"));

    auto* filters = new QGridLayout;
    m_fields->addToGrid(filters, 1);
    filters->setColumnStretch(2, 1);

    QPushButton* stampa = dialogButton(this, "btnStampa", QStringLiteral("Stampa"), "document-print");
    QPushButton* esporta =
        dialogButton(this, "btnEsporta", QStringLiteral("Esporta"), "x-office-spreadsheet");
    QPushButton* chiudi = dialogButton(this, "btnChiudi", QStringLiteral("Chiudi"), "window-close");
    connect(stampa, &QPushButton::clicked, this, &TfrmLibroSoci::btnStampaClick);
    connect(esporta, &QPushButton::clicked, this, &TfrmLibroSoci::btnEsportaClick);
    connect(chiudi, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_lblTotale);
    buttons->addStretch();
    buttons->addWidget(stampa);
    buttons->addWidget(esporta);
    buttons->addWidget(chiudi);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addLayout(filters);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);

    // Every edit of the date, complete or not, requeries the register.
    connect(m_fields->field("txtAllaData"), &QLineEdit::textChanged, this, &TfrmLibroSoci::listRows);
    connect(static_cast<QComboBox*>(m_fields->control("cboElenco")), &QComboBox::currentTextChanged, this,
            &TfrmLibroSoci::listRows);
}

const GridRows& TfrmLibroSoci::rows() const {
    return m_model->rows();
}

// Only the exact title of the without-consent list selects it; any other text, including an empty
// one, selects the register.
List TfrmLibroSoci::list() const {
    return m_fields->text("cboElenco") == MemberRegister::title(List::WithoutConsent) ? List::WithoutConsent
                                                                                      : List::Register;
}

// The list's date filter, parsed from the field as typed.
QDate TfrmLibroSoci::activeOn() const {
    return DateText::parse(m_fields->text("txtAllaData"));
}

// Rows are loaded before the base class shows the dialog, so the grid is never first shown empty
// or stale.
void TfrmLibroSoci::showEvent(QShowEvent* event) {
    listRows();
    Dialog::showEvent(event);
}

// Refills the grid and the total from the current list and date. On a StorageError a notice is
// shown and the grid is emptied rather than left with rows from earlier filters.
void TfrmLibroSoci::listRows() {
    // A pick list emptied while being edited lists the register itself.
    GridRows rows(int(MemberRegister::kRegisterExport.columns.size()));
    try {
        rows = MemberRegister::rows(list(), activeOn());
    } catch (const StorageError&) {
        platform().message(Platform::Box::Notice, ArchiveMessages::kFailure);
    }
    m_model->setRows(std::move(rows));
    // The total counts the model's rows, e.g. "Soci in elenco: 42" for 42 rows.
    m_lblTotale->setText(QStringLiteral("Soci in elenco: ") + QString::number(m_model->rowCount()));
}

// Prints the rows shown, with their date filter and today's date as given by the platform; a
// ReportError becomes a warning, so the dialog stays open.
void TfrmLibroSoci::btnStampaClick() {
    try {
        ReportOutput::print(ReportRenderer(MemberRegister::document(
                                list(), MemberRegister::lines(rows(), activeOn()), platform().today())),
                            this);
    } catch (const ReportError&) {
        platform().message(Platform::Box::Warning, PrintMessages::kPrintFailed);
    }
}

// Opens the export dialog modally with the rows shown and the column layout of the selected list.
void TfrmLibroSoci::btnEsportaClick() {
    TfrmExpLibroSoci(this, formatOf(list()), rows()).exec();
}
