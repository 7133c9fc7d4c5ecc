/*
 * Builds a dialog with two stacked panels, of which only one shows at a time: a filter form
 * centred in its panel, and a result panel with a count label. "Cerca" collects the filter texts
 * in table order and calls the subclass's search. On success it loads the lines into the result
 * panel, sets the count and switches panels. A chosen line goes to handOver before the dialog
 * accepts. Each show returns to the filter panel, and each close empties the list.
 */
#include "SearchDialog.h"

#include "ArchiveMessages.h"
#include "Platform.h"
#include "ResultListPanel.h"
#include "storage/StorageError.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The filter form's minimum width in pixels; its panel may be wider and keeps the form in the
// middle.
constexpr int kFormWidth = 760;

} // namespace

SearchDialog::SearchDialog(QWidget* parent, const QString& caption, std::span<const FieldRow> filters,
                           const QString& hint)
    : Dialog(parent, caption) {
    // Never shown: the label only keeps the mode key that setModeKey writes and modeKey reads.
    m_lblMemory = new QLabel(this);
    m_lblMemory->setObjectName(QStringLiteral("lblMemory"));
    m_lblMemory->hide();

    m_panAvvio = new QWidget;
    m_panAvvio->setObjectName(QStringLiteral("panAvvio"));
    // The filters keep a form's width in the middle of the panel, which is as wide as a result line.
    auto* form = new QWidget(m_panAvvio);
    form->setMinimumWidth(kFormWidth);
    auto* formPlace = new QVBoxLayout(m_panAvvio);
    formPlace->setContentsMargins(0, 0, 0, 0);
    formPlace->addWidget(form, 0, Qt::AlignHCenter);
    m_filters = new FieldTable(form, filters, Highlight::Frame);
    QPushButton* btnCerca = dialogButton(form, "btnCerca", QStringLiteral("Cerca"), "edit-find");
    QPushButton* btnAnnulla = dialogButton(form, "btnAnnulla", QStringLiteral("Chiudi"), "window-close");
    m_lblAttendere = new QLabel(QStringLiteral("Ricerca schede in corso. Attendere..."), form);
    m_lblAttendere->setObjectName(QStringLiteral("lblAttendere"));
    m_lblAttendere->hide();

    auto* filterGrid = new QGridLayout(form);
    filterGrid->setHorizontalSpacing(12);
    filterGrid->setVerticalSpacing(8);
    // The waiting note and buttons take the row after the filters; the stretch on the row below
    // keeps the form at the top.
    const int row = m_filters->addToGrid(filterGrid, 3);
    filterGrid->addWidget(m_lblAttendere, row, 0, 1, 2);
    filterGrid->addWidget(btnCerca, row, 2);
    filterGrid->addWidget(btnAnnulla, row, 3);
    filterGrid->setColumnStretch(1, 1);
    filterGrid->setRowStretch(row + 1, 1);

    m_panContainer = new QWidget;
    m_panContainer->setObjectName(QStringLiteral("panContainer"));
    m_results = new ResultListPanel(hint, m_panContainer);
    // The same wording countText gives by default for zero lines.
    m_lblTrovate = new QLabel(QStringLiteral("Il presente riepilogo contiene 0 schede"), m_panContainer);
    m_lblTrovate->setObjectName(QStringLiteral("lblTrovate"));
    auto* resultLayout = new QVBoxLayout(m_panContainer);
    resultLayout->setContentsMargins(0, 0, 0, 0);
    resultLayout->addWidget(m_lblTrovate);
    resultLayout->addWidget(m_results, 1);

    m_panels = new QStackedWidget(this);
    m_panels->addWidget(m_panAvvio);
    m_panels->addWidget(m_panContainer);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_panels);

    // The waiting note shows as soon as the button goes down, before the archive is read.
    connect(btnCerca, &QPushButton::pressed, this, [this] {
        m_lblAttendere->show();
        // Repaint rather than update: the search in the click handler holds up the event loop, so
        // a scheduled paint would only come after it.
        m_lblAttendere->repaint();
    });
    connect(btnCerca, &QPushButton::clicked, this, &SearchDialog::btnCercaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_results, &ResultListPanel::closeRequested, this, &QDialog::reject);
    // handOver gets the line before accept, because done empties the result list.
    connect(m_results, &ResultListPanel::lineChosen, this, [this](const QString& line) {
        handOver(line);
        accept();
    });
}

void SearchDialog::setModeKey(const QString& key) {
    m_lblMemory->setText(key);
}

QString SearchDialog::modeKey() const {
    return m_lblMemory->text();
}

QString SearchDialog::countText(int lines) const {
    return QStringLiteral("Il presente riepilogo contiene %1 schede").arg(lines);
}

void SearchDialog::showEvent(QShowEvent* event) {
    Dialog::showEvent(event);
    // Every show starts on the filter panel with the finder's text forgotten; the first filter
    // takes the focus, so the table needs at least one field.
    m_panels->setCurrentWidget(m_panAvvio);
    m_results->startFinder();
    m_filters->fields().front()->setFocus();
}

void SearchDialog::done(int result) {
    // Frees the last search's lines however the dialog closes, and hides a waiting note still
    // showing.
    m_results->clear();
    m_lblAttendere->hide();
    Dialog::done(result);
}

void SearchDialog::btnCercaClick() {
    QStringList filters;
    for (const QLineEdit* f : m_filters->fields())
        filters << f->text();
    ResultLines lines;
    try {
        // On StorageError the current panel and its lines stay as they were; only the waiting note
        // goes and a notice shows.
        lines = search(filters);
    } catch (const StorageError&) {
        m_lblAttendere->hide();
        platform().message(Platform::Box::Notice, ArchiveMessages::kFailure);
        return;
    }
    m_lblAttendere->hide();
    m_results->setLines(std::move(lines));
    // The count comes from the panel after setLines, so it is the number of lines actually shown.
    m_lblTrovate->setText(countText(m_results->count()));
    m_panels->setCurrentWidget(m_panContainer);
    m_results->focusFinder();
}
