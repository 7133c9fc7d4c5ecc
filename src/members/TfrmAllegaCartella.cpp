/*
 * Edits a record's attachment slots, each a file name plus a description, through an
 * AttachmentSlots opener. The constructor builds two grid lines per slot from kRows and fills them
 * from the opener's attachments. Sfoglia copies a chosen file into the attachment folder and puts
 * the name of the copy in the slot, Apri opens the slot's file, and the small delete button
 * empties the name. Nothing reaches the opener until Applica, which writes every slot back and
 * accepts. Annulla rejects and leaves the opener as it was, though files already copied by Sfoglia
 * stay in the folder.
 */
#include "TfrmAllegaCartella.h"

#include "AttachmentFolder.h"
#include "AttachmentSlots.h"
#include "app/CommandBar.h"
#include "app/Platform.h"
#include "app/ReadOnlyFieldAccessible.h"
#include "storage/Text.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// One row of the dialog per attachment slot; its control names end with `number`.
struct SlotRow {
    // Two-digit suffix appended to each control prefix; for row "02" the file field is named
    // "txtFile02".
    const char* number;
    const char* fileCaption;
    const char* descCaption;
};

// Indexed by slot number in the constructor, so slot k takes its names and captions from kRows[k].
constexpr SlotRow kRows[TfrmAllegaCartella::kSlots] = {
    {"01", "Nome 1° file allegato:", "Descrizione 1° file allegato:"},
    {"02", "Nome 2° file allegato:", "Descrizione 2° file allegato:"},
    {"03", "Nome 3° file allegato:", "Descrizione 3° file allegato:"},
};

// Upper bound on the characters the description field accepts; the file field has no such limit
// because only Sfoglia and the delete button set it.
constexpr int kDescriptionLength = 250;

// Asked only when the copy would replace a file that already has the user's chosen name in the
// folder.
const QString kOverwrite =
    QStringLiteral("Attenzione: nella cartella dei documenti allegati è presente un file con lo stesso "
                   "nome.\r\n\r\nSi vuole sovrascrivere il file esistente?");
// Shown when the folder cannot be created or the copy fails; the slot then goes back to its
// previous name.
const QString kCopyFailed = QStringLiteral(
    "Attenzione: il sistema non permette di copiare il file nella cartella dei documenti allegati.\n\r\n\r"
    "Accertarsi che il disco non sia pieno e di possedere i privilegi di scrittura nella cartella di "
    "installazione del programma.");

// Joins a control prefix and the row suffix, e.g. ("btnApri", row "03") gives "btnApri03".
QString name(const char* prefix, const SlotRow& row) {
    return QLatin1String(prefix) + QLatin1String(row.number);
}

// Enter in a file or description field must not press a button behind the user's back.
QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, const char* icon) {
    QPushButton* button = dialogButton(parent, name, caption, icon);
    button->setAutoDefault(false);
    return button;
}

} // namespace

// Setting the loaded file names at the end fires textChanged, so the Apri button of every slot
// loaded with a non-blank name comes up enabled.
TfrmAllegaCartella::TfrmAllegaCartella(AttachmentSlots* opener, QWidget* parent)
    : Dialog(parent, QStringLiteral(" Allega file")), m_opener(opener) {
    setObjectName(QStringLiteral("frmAllegaCartella"));
    // Hidden label holding the key given to setModeKey; it is never shown.
    m_lblMemory = new QLabel(this);
    m_lblMemory->setObjectName(QStringLiteral("lblMemory"));
    m_lblMemory->hide();

    auto* grid = new QGridLayout;
    for (int k = 0; k < kSlots; ++k) {
        const SlotRow& row = kRows[k];
        Slot& slot = m_slots[k];
        slot.file = new QLineEdit(this);
        slot.file->setObjectName(name("txtFile", row));
        // The user cannot type a name, so the slot only ever names a file copied by Sfoglia, one
        // loaded from the opener, or nothing.
        setReadOnlyField(slot.file);
        slot.file->setMinimumWidth(320);
        slot.desc = new QLineEdit(this);
        slot.desc->setObjectName(name("txtDesc", row));
        slot.desc->setMaxLength(kDescriptionLength);
        auto* fileLabel = new QLabel(QString::fromUtf8(row.fileCaption), this);
        fileLabel->setBuddy(slot.file);
        auto* descLabel = new QLabel(QString::fromUtf8(row.descCaption), this);
        descLabel->setBuddy(slot.desc);

        QPushButton* sfoglia =
            makeButton(this, name("btnSfoglia", row), QStringLiteral("Sfoglia..."), "folder-open");
        slot.apri = makeButton(this, name("btnApri", row), QStringLiteral("Apri"), "document-open");
        // Starts disabled; the textChanged connection below enables it once the name is non-blank
        // after trimming, and disables it again when the name is cleared.
        slot.apri->setEnabled(false);
        QToolButton* cancella =
            makeCommandButton({"", "Rimuovi", "edit-delete", ""}, nullptr, this, Qt::ToolButtonIconOnly);
        cancella->setObjectName(name("imgCancella", row));
        const QString hint = QStringLiteral("Toglie il file dalla scheda; la descrizione resta.");
        cancella->setToolTip(hint);
        cancella->setAccessibleDescription(hint);

        connect(slot.file, &QLineEdit::textChanged, slot.apri, [apri = slot.apri](const QString& text) {
            apri->setEnabled(!Text::trimBlanks(text).isEmpty());
        });
        // The lambdas hold a reference to the element of m_slots, which lives as long as the
        // dialog and therefore as long as these buttons.
        connect(sfoglia, &QPushButton::clicked, this, [this, &slot] { btnSfogliaClick(slot); });
        connect(slot.apri, &QPushButton::clicked, this, [this, &slot] { btnApriClick(slot); });
        // Clearing the name also fires textChanged, which disables the slot's Apri button.
        connect(cancella, &QToolButton::clicked, slot.file, &QLineEdit::clear);

        const int line = 2 * k;
        grid->addWidget(fileLabel, line, 0);
        grid->addWidget(slot.file, line, 1);
        grid->addWidget(sfoglia, line, 2);
        grid->addWidget(slot.apri, line, 3);
        grid->addWidget(cancella, line, 4);
        grid->addWidget(descLabel, line + 1, 0);
        grid->addWidget(slot.desc, line + 1, 1, 1, 4);
        grid->setRowMinimumHeight(line + 1, 36);
    }

    QPushButton* applica =
        makeButton(this, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"), "dialog-ok-apply");
    QPushButton* annulla =
        makeButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), "dialog-cancel");
    connect(applica, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApplicaClick);
    // Rejecting discards every edit, because only btnApplicaClick hands the slots back to the
    // opener.
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(applica);
    buttons->addWidget(annulla);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    // With no opener the slots start empty and Applica only closes the dialog.
    if (m_opener) {
        const Attachments attachments = m_opener->attachments();
        for (int k = 0; k < kSlots; ++k) {
            m_slots[k].file->setText(Text::trimBlanks(attachments[k].file));
            m_slots[k].desc->setText(Text::trimBlanks(attachments[k].description));
        }
    }
}

// Only stores the key in the hidden label; nothing in this dialog reads it back.
void TfrmAllegaCartella::setModeKey(const QString& key) {
    m_lblMemory->setText(key);
}

// Copies a chosen file into the attachment folder and names the copy in the slot; the previous
// name is kept to restore if the copy fails.
void TfrmAllegaCartella::btnSfogliaClick(const Slot& slot) {
    const QString source = platform().openFileName(QStringLiteral("Selezionare il file da allegare:"),
                                                   {QStringLiteral("Tutti i file (*.*)")});
    // An empty path means the user cancelled the file dialog; the slot is left untouched.
    if (source.isEmpty())
        return;
    const QString previous = slot.file->text();
    const QString chosenName = QFileInfo(source).fileName();
    // The folder may require a name other than the one chosen, which is why both names are kept
    // and compared below.
    const QString fileName = AttachmentFolder::nameFor(chosenName);
    slot.file->setText(fileName);
    // Only the very name the user chose can mean the file already in the folder; a name changed
    // to fit the record would replace an unrelated file.
    const bool replacing = fileName == chosenName && AttachmentFolder::holds(fileName);
    if (replacing && !platform().ask(kOverwrite))
        return;
    QString copied;
    // If the folder cannot be created, copied stays empty and the failure branch restores the old
    // name.
    if (AttachmentFolder::create())
        copied = replacing ? (AttachmentFolder::copyIn(source, fileName) ? fileName : QString())
                           : AttachmentFolder::copyInNew(source, fileName);
    // The record is written only on save; until then the slot must not name a copy that failed.
    // Another workstation may have taken the name meanwhile: the slot names the copy made.
    if (copied.isEmpty()) {
        slot.file->setText(previous);
        platform().message(Platform::Box::Warning, kCopyFailed);
    } else {
        slot.file->setText(copied);
    }
}

// Opens the slot's file with the desktop's default program; the path is quoted before being handed
// to the platform.
void TfrmAllegaCartella::btnApriClick(const Slot& slot) {
    const QString path = AttachmentFolder::path(Text::trimBlanks(slot.file->text()));
    // A missing file, or a name that is no bare file name, opens nothing rather than an error
    // window of the desktop.
    if (!path.isEmpty() && QFileInfo(path).isFile())
        platform().open(u'"' + path + u'"');
}

// Replaces all of the opener's attachments with the trimmed text of every slot, so a slot left
// blank is written as an empty attachment, then closes with accept.
void TfrmAllegaCartella::btnApplicaClick() {
    if (m_opener) {
        Attachments attachments;
        for (int k = 0; k < kSlots; ++k)
            attachments[k] = {Text::trimBlanks(m_slots[k].file->text()),
                              Text::trimBlanks(m_slots[k].desc->text())};
        m_opener->setAttachments(attachments);
    }
    accept();
}
