/*
 * Runs the backup dialog: it shows the destination folder, the automatic-backup settings and the
 * backups found there, and starts a manual backup or a restore of the selected one. Each change to
 * the folder, the checkbox or the spin box is written to the settings at once, and the list is
 * rebuilt from the folder after every backup or restore. Backups and restores run in
 * runWithProgress, and the outcome is reported once the work returns. A restore that changed
 * anything ends by closing the dialog and restarting the program. backupAtExit works without the
 * dialog, from settings read afresh.
 */
#include "TfrmBackup.h"

#include "BackupName.h"
#include "BackupRestore.h"
#include "BackupSettings.h"
#include "BackupWriter.h"
#include "app/Platform.h"
#include "app/ProgressWork.h"
#include "storage/ProgramFolder.h"
#include "storage/StorageError.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Shared by makeBackup and backupAtExit, each of which adds the failure after a blank line.
const QString kNotCompleted = QStringLiteral("Attenzione: il backup non è stato completato.");

// Uses SI units and one decimal with the Italian decimal comma, so 1500000 bytes shows as "1,5
// MB".
QString sizeText(qint64 bytes) {
    return QLocale(QLocale::Italian).formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

} // namespace

TfrmBackup::TfrmBackup(QWidget* parent) : Dialog(parent, QStringLiteral("Backup")) {
    setObjectName(QStringLiteral("frmBackup"));
    const BackupSettings settings = BackupSettings::read();

    m_controls = new QWidget(this);
    // Shown as a field, changed only through "Scegli...": a label, so that it is not offered for typing.
    m_folder = new QLabel(QDir::toNativeSeparators(settings.destination()), m_controls);
    m_folder->setObjectName(QStringLiteral("txtCartella"));
    m_folder->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_folder->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_folder->setMinimumWidth(360);
    auto* folderLabel = new QLabel(QStringLiteral("Cartella di destinazione:"), m_controls);
    folderLabel->setBuddy(m_folder);
    auto* choose = dialogButton(m_controls, "btnScegli", QStringLiteral("Scegli..."), "folder-open");
    m_automatic = new QCheckBox(QStringLiteral("Backup automatico all'uscita"), m_controls);
    m_automatic->setObjectName(QStringLiteral("chkAutomatico"));
    m_automatic->setChecked(settings.automatic);
    m_keep = new QSpinBox(m_controls);
    m_keep->setObjectName(QStringLiteral("spnConserva"));
    // The lower bound of 1 means at least one automatic backup is always kept.
    m_keep->setRange(1, 999);
    m_keep->setValue(settings.keep);
    auto* keepLabel = new QLabel(QStringLiteral("Backup automatici da conservare:"), m_controls);
    keepLabel->setBuddy(m_keep);
    auto* run = dialogButton(m_controls, "btnEsegui", QStringLiteral("Esegui backup"), "document-save");

    // Starts with no rows; fillList appends one row per backup in the four columns.
    m_model = new QStandardItemModel(0, 4, this);
    m_model->setHorizontalHeaderLabels({QStringLiteral("Data"), QStringLiteral("Ora"),
                                        QStringLiteral("Dimensione"), QStringLiteral("Tipo")});
    m_list = new QTableView(m_controls);
    m_list->setObjectName(QStringLiteral("grdBackup"));
    m_list->setModel(m_model);
    // One whole row at a time, and no editing, because Ripristina acts on exactly one backup.
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table instead of moving from cell to cell.
    m_list->setTabKeyNavigation(false);
    m_list->verticalHeader()->hide();
    m_list->horizontalHeader()->setStretchLastSection(true);
    m_list->setMinimumHeight(180);
    m_list->setAccessibleName(QStringLiteral("Backup trovati"));
    m_contents = new QLabel(m_controls);
    m_contents->setObjectName(QStringLiteral("lblContenuto"));
    m_contents->setMinimumHeight(110);
    m_contents->setAccessibleName(QStringLiteral("Contenuto del backup"));
    m_contents->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* restore = dialogButton(m_controls, "btnRipristina", QStringLiteral("Ripristina"), "edit-undo");
    m_close = dialogButton(this, "btnChiudi", QStringLiteral("Chiudi"), "window-close");

    auto* grid = new QGridLayout(m_controls);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(folderLabel, 0, 0);
    grid->addWidget(m_folder, 0, 1);
    grid->addWidget(choose, 0, 2);
    grid->addWidget(m_automatic, 1, 0, 1, 2);
    grid->addWidget(keepLabel, 2, 0);
    grid->addWidget(m_keep, 2, 1, Qt::AlignLeft);
    // Spans rows 1 and 2, beside the checkbox and the spin box.
    grid->addWidget(run, 1, 2, 2, 1);
    grid->addWidget(m_list, 3, 0, 1, 3);
    grid->addWidget(m_contents, 4, 0, 1, 2);
    grid->addWidget(restore, 4, 2, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_controls);
    layout->addWidget(m_close, 0, Qt::AlignRight);

    connect(choose, &QPushButton::clicked, this, &TfrmBackup::chooseFolder);
    // Both controls save on every change, so closing the dialog needs no separate save step.
    connect(m_automatic, &QCheckBox::toggled, this, &TfrmBackup::saveSettings);
    connect(m_keep, &QSpinBox::valueChanged, this, &TfrmBackup::saveSettings);
    connect(run, &QPushButton::clicked, this, &TfrmBackup::makeBackup);
    connect(restore, &QPushButton::clicked, this, &TfrmBackup::restoreSelected);
    // A new selection reads the chosen archive again to show its contents.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TfrmBackup::showSelected);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    // The list comes from the folder already shown in m_folder.
    fillList();
}

void TfrmBackup::chooseFolder() {
    const QString chosen = platform().folderName(QStringLiteral("Cartella di destinazione"),
                                                 QDir::fromNativeSeparators(m_folder->text()));
    // An empty name means the choice was cancelled, which leaves the folder, the settings and the
    // list unchanged.
    if (chosen.isEmpty())
        return;
    m_folder->setText(QDir::toNativeSeparators(chosen));
    // The list is rebuilt because the backups it shows belong to the old folder.
    saveSettings();
    fillList();
}

void TfrmBackup::saveSettings() {
    // Starts from the last settings written and overrides the three fields shown here. m_settings
    // changes only if the write succeeds, so after a failure it still holds what is actually
    // stored.
    BackupSettings settings = m_settings;
    settings.folder = QDir::fromNativeSeparators(m_folder->text());
    settings.automatic = m_automatic->isChecked();
    settings.keep = m_keep->value();
    try {
        settings.write(m_settings);
        m_settings = settings;
    } catch (const StorageError&) {
        platform().message(Platform::Box::Warning,
                           QStringLiteral("Attenzione: impossibile salvare le impostazioni del backup."));
    }
}

void TfrmBackup::makeBackup() {
    const QString destination = QDir::fromNativeSeparators(m_folder->text());
    // Taken before the work starts and passed as the time the backup was made.
    const QDateTime now = platform().now();
    BackupOutcome outcome;
    runWithProgress(this, QStringLiteral("Backup dei dati in corso..."), [&](WorkProgress& progress) {
        outcome =
            BackupWriter::make(ProgramFolder::path(), destination, BackupName::Kind::Manual, now, &progress);
    });
    // Refilled whatever the outcome, so a finished backup appears at once.
    fillList();
    // The notice, when there is one, follows the file name after a blank line.
    if (outcome.ok())
        platform().message(
            Platform::Box::Information,
            QStringLiteral("Backup completato: %1").arg(QFileInfo(outcome.path).fileName()) +
                (outcome.notice.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + outcome.notice));
    else
        platform().message(Platform::Box::Warning,
                           kNotCompleted + QStringLiteral("\r\n\r\n") + outcome.failure);
}

QString TfrmBackup::selectedPath() const {
    const QModelIndexList rows = m_list->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return {};
    // The first column's UserRole holds the bare file name stored by fillList; it is joined to the
    // folder currently shown.
    return QDir(QDir::fromNativeSeparators(m_folder->text()))
        .filePath(m_model->item(rows.first().row())->data(Qt::UserRole).toString());
}

void TfrmBackup::showSelected() {
    const QString path = selectedPath();
    if (path.isEmpty()) {
        showContents({});
        return;
    }
    // Reads the archive on every change of selection; a backup that cannot be used shows the
    // reason it was refused instead of a summary.
    const BackupRestore::Inspection inspection = BackupRestore::inspect(path);
    showContents(inspection.contents ? inspection.contents->summary() : inspection.refusal);
}

void TfrmBackup::showContents(const QString& text) {
    // A screen reader reads the label's name, then the text shown as its description.
    m_contents->setText(text);
    m_contents->setAccessibleDescription(text);
}

void TfrmBackup::restoreSelected() {
    const QString path = selectedPath();
    if (path.isEmpty()) {
        platform().message(Platform::Box::Warning,
                           QStringLiteral("Attenzione: scegliere un backup dall'elenco."));
        return;
    }
    // The archive is inspected again when the button is clicked rather than reusing what
    // showSelected found, since the file may have changed in between.
    const BackupRestore::Inspection inspection = BackupRestore::inspect(path);
    if (!inspection.contents) {
        platform().message(
            Platform::Box::Warning,
            QStringLiteral("Attenzione: il backup scelto non può essere ripristinato; nessun dato è "
                           "stato cambiato.\r\n\r\n") +
                inspection.refusal);
        return;
    }
    // For example, a backup made at 14:05 on 3 March 2024 is offered as "03/03/2024 14:05" in the
    // question.
    const QString made = inspection.contents->made.toString(QStringLiteral("dd/MM/yyyy hh:mm"));
    if (!platform().ask(
            QStringLiteral("Ripristinare i dati del %1? I dati attuali saranno salvati in un backup "
                           "prima del ripristino.")
                .arg(made)))
        return;
    const QString destination = QDir::fromNativeSeparators(m_folder->text());
    const QDateTime now = platform().now();
    BackupOutcome outcome;
    runWithProgress(this, QStringLiteral("Ripristino dei dati in corso..."), [&](WorkProgress& progress) {
        outcome = BackupRestore::restore(path, ProgramFolder::path(), destination, now, &progress);
    });
    fillList();
    // An empty path means the restore stopped before changing anything, so the dialog stays open
    // and nothing restarts.
    if (outcome.path.isEmpty()) {
        platform().message(
            Platform::Box::Warning,
            QStringLiteral("Attenzione: il ripristino non è stato eseguito; nessun dato è stato "
                           "cambiato.\r\n\r\n") +
                outcome.failure);
        return;
    }
    // From here on, data may have been replaced, so both branches end in a restart to reread them.
    if (outcome.ok())
        platform().message(
            Platform::Box::Information,
            QStringLiteral("Ripristino completato. I dati di prima sono nel backup %1.\r\n\r\nIl "
                           "programma ora si riavvia per rileggere i dati.")
                .arg(QFileInfo(outcome.path).fileName()));
    else
        platform().message(Platform::Box::Error,
                           outcome.failure + QStringLiteral("\r\n\r\nIl programma ora si riavvia."));
    // The dialog is closed before the restart.
    accept();
    platform().restart();
}

void TfrmBackup::fillList() {
    // Removing the rows also drops the selection, which is why the contents are cleared at the
    // end.
    m_model->removeRows(0, m_model->rowCount());
    for (const BackupName::Backup& backup : BackupName::list(QDir::fromNativeSeparators(m_folder->text()))) {
        QList<QStandardItem*> row{new QStandardItem(backup.made.toString(QStringLiteral("dd/MM/yyyy"))),
                                  new QStandardItem(backup.made.toString(QStringLiteral("hh:mm"))),
                                  new QStandardItem(sizeText(backup.size)),
                                  new QStandardItem(BackupName::kindText(backup.kind))};
        // Read back by selectedPath to find the file behind the row.
        row.first()->setData(backup.fileName, Qt::UserRole);
        m_model->appendRow(row);
    }
    showContents({});
}

void TfrmBackup::backupAtExit() {
    const BackupSettings settings = BackupSettings::read();
    // automaticDue decides from today's date whether an automatic backup is needed at all.
    if (!settings.automaticDue(platform().today()))
        return;
    const QDateTime now = platform().now();
    BackupOutcome outcome;
    // There is no parent widget, since this runs at exit without the dialog.
    runWithProgress(nullptr, QStringLiteral("Backup automatico dei dati in corso..."),
                    [&](WorkProgress& progress) {
                        outcome = BackupWriter::make(ProgramFolder::path(), settings.destination(),
                                                     BackupName::Kind::Automatic, now, &progress);
                    });
    // Older automatic backups go only once the new one has been read back and checked.
    if (outcome.ok())
        settings.pruneAutomatic();
    else
        platform().message(Platform::Box::Warning,
                           kNotCompleted + QStringLiteral("\r\n\r\n") + outcome.failure);
}
