/*
 * Edits the register data of one member card, such as dates, withdrawal cause, certificate kind
 * and consents, held in a TSchedaSocio. kFields binds each control to a TSchedaSocio member by
 * index, so the constructor fills the controls and shown() reads them back in the same order. The
 * certificate state line is derived from the certificate kind and from the expiry field of the
 * calling card, which the dialog watches and may write to. btnSalvaClick checks the data, may
 * offer an expiry based on the certificate, saves at the card's position and reports a newly given
 * member number.
 */
#include "TfrmSocio.h"

#include "CertificateState.h"
#include "MemberRegister.h"
#include "app/ArchiveMessages.h"
#include "app/FieldTable.h"
#include "app/Platform.h"
#include "app/RecordScreen.h"
#include "app/TableColumn.h"
#include "storage/DateText.h"
#include "storage/StorageError.h"
#include "storage/Text.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using S = TSchedaSocio;

// The dialog's fields in Enter order with the register field each shows. The dates come from the
// date picker, the lists only from their items.
const FieldBinding<S> kFields[] = {
    {{.name = "txtDomanda", .label = "Data domanda:", .maxLength = 10, .input = Input::Date},
     &S::DataDomanda},
    {{.name = "txtAmmissione", .label = "Data ammissione:", .maxLength = 10, .input = Input::Date},
     &S::DataAmmissione},
    {{.name = "txtRecesso", .label = "Data recesso:", .maxLength = 10, .input = Input::Date},
     &S::DataRecesso},
    {{.name = "cboCausa",
      .label = "Causa recesso:",
      .maxLength = 20,
      .control = Control::Pick,
      .items = &S::causes},
     &S::CausaRecesso},
    {{.name = "cboCertificato",
      .label = "Certificato medico:",
      .maxLength = 20,
      .control = Control::Pick,
      .items = &S::certificateKinds},
     &S::TipoCertificato},
    {{.name = "txtDataCertificato",
      .label = "Data rilascio certificato:",
      .maxLength = 10,
      .input = Input::Date},
     &S::DataCertificato},
    {{.name = "cboPrivacy",
      .label = "Consenso al trattamento dei dati:",
      .maxLength = 2,
      .control = Control::Pick,
      .items = &S::answers},
     &S::ConsensoPrivacy},
    {{.name = "txtDataConsenso", .label = "Data consenso:", .maxLength = 10, .input = Input::Date},
     &S::DataConsenso},
    {{.name = "cboImmagini",
      .label = "Consenso all'uso delle immagini:",
      .maxLength = 2,
      .control = Control::Pick,
      .items = &S::answers},
     &S::ConsensoImmagini},
};

// Confirmation after a successful save; a sentence with the new member number is appended when the
// save assigned one.
const QString kSaved = QStringLiteral("I dati del socio sono stati salvati.");

} // namespace

TfrmSocio::TfrmSocio(QWidget* parent, int position, const QString& memberName, const TSchedaSocio& socio,
                     QLineEdit* expiryField)
    : Dialog(parent, QStringLiteral(" Dati del socio")), m_position(position), m_number(socio.NumeroSocio),
      m_expiryField(expiryField) {
    setObjectName(QStringLiteral("frmSocio"));
    // tableColumn passes only the FieldRow of each binding, in kFields order, so index i of the
    // field table matches kFields[i].member.
    m_fields = new FieldTable(this, tableColumn(kFields, &FieldBinding<S>::field), Highlight::Frame);

    auto* name = new QLabel(memberName, this);
    name->setObjectName(QStringLiteral("lblTiratore"));
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);

    auto* grid = new QGridLayout;
    auto* numberCaption = new QLabel(QStringLiteral("Numero socio:"), this);
    m_lblNumero = new QLabel(this);
    m_lblNumero->setObjectName(QStringLiteral("lblNumero"));
    numberCaption->setBuddy(m_lblNumero);
    grid->addWidget(numberCaption, 0, 0);
    grid->addWidget(m_lblNumero, 0, 1);
    auto* fieldsGrid = new QGridLayout;
    m_fields->addToGrid(fieldsGrid, 1);
    m_lblStato = new QLabel(this);
    m_lblStato->setObjectName(QStringLiteral("lblStato"));

    QPushButton* salva = dialogButton(this, "btnSalva", QStringLiteral("Salva"), "document-save");
    QPushButton* annulla = dialogButton(this, "btnAnnulla", QStringLiteral("Annulla"), "dialog-cancel");
    connect(salva, &QPushButton::clicked, this, &TfrmSocio::btnSalvaClick);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(salva);
    buttons->addWidget(annulla);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(name);
    layout->addLayout(grid);
    layout->addLayout(fieldsGrid);
    layout->addWidget(m_lblStato);
    layout->addLayout(buttons);

    // Fills each control from the member that kFields binds it to, by the same index that shown()
    // reads back.
    for (std::size_t i = 0; i < std::size(kFields); ++i)
        m_fields->setTextAt(i, socio.*kFields[i].member);
    showNumber(socio.NumeroSocio);
    showCertificateState();
    connect(static_cast<QComboBox*>(m_fields->control("cboCertificato")), &QComboBox::currentTextChanged,
            this, &TfrmSocio::showCertificateState);
    // The expiry field belongs to the calling card; while this dialog exists, any change to it,
    // including the one written on save, refreshes the state line.
    connect(m_expiryField, &QLineEdit::textChanged, this, &TfrmSocio::showCertificateState);
    m_fields->control("txtDomanda")->setFocus();
}

// Builds a record from the trimmed text of the bound controls only; members outside kFields, such
// as NumeroSocio, are not set from the dialog.
TSchedaSocio TfrmSocio::shown() const {
    TSchedaSocio s;
    for (std::size_t i = 0; i < std::size(kFields); ++i)
        s.*kFields[i].member = Text::trimBlanks(m_fields->textAt(i));
    return s;
}

void TfrmSocio::showNumber(const QString& number) {
    // Given at the first save with an admission date.
    m_lblNumero->setText(number.isEmpty() ? QStringLiteral("(assegnato all'ammissione)") : number);
}

// Combines the certificate kind, the card's trimmed expiry and today's date into a state text; the
// expiry is appended in brackets only when it is not blank.
void TfrmSocio::showCertificateState() {
    const QString expiry = Text::trimBlanks(m_expiryField->text());
    m_lblStato->setText(QStringLiteral("Certificato medico: ") +
                        CertificateState::text(CertificateState::of(expiry, m_fields->text("cboCertificato"),
                                                                    platform().today())) +
                        (expiry.isEmpty() ? QString() : QStringLiteral(" (scadenza ") + expiry + u')'));
}

// Saves the shown data in a set order: check the fields, offer the proposed expiry, save, write
// the accepted expiry into the card, and report the number. Any failure before the save returns
// with the dialog still open.
void TfrmSocio::btnSalvaClick() {
    const TSchedaSocio socio = shown();
    // A problem carries both the warning and the name of the control at fault, which receives
    // focus.
    if (const auto problem = MemberRegister::check(socio)) {
        platform().message(Platform::Box::Warning, problem->warning);
        m_fields->control(problem->field)->setFocus();
        return;
    }
    std::optional<QString> expiry;
    const QString proposed = MemberRegister::proposedExpiry(socio);
    // Asks only when there is a proposal that differs from the card's trimmed expiry; if the user
    // declines, expiry stays empty and the save leaves the card's expiry as it is.
    if (!proposed.isEmpty() && proposed != Text::trimBlanks(m_expiryField->text()) &&
        platform().ask(QStringLiteral("In base al certificato medico la scadenza proposta è ") +
                       DateText::afterArticle(QStringLiteral("il"), proposed) +
                       QStringLiteral(".\r\n\r\nSi vuole riportarla nella scheda dell'iscritto?")))
        expiry = proposed;
    TSchedaSocio saved;
    try {
        // The record as stored is returned, including the member number the save may assign.
        saved = MemberRegister::save(m_position, socio, expiry);
    } catch (const StorageError&) {
        platform().message(Platform::Box::Error, ArchiveMessages::kFailure);
        return;
    }
    // The card's field is written only after the save has succeeded, so a failed save never
    // changes the card.
    if (expiry)
        m_expiryField->setText(*expiry);
    // Compares with the number held before this save: a member first saved with an admission date
    // goes from an empty number to the assigned one, and the message names it.
    const QString given =
        saved.NumeroSocio != m_number
            ? QStringLiteral("\r\n\r\nAl socio è stato assegnato il numero ") + saved.NumeroSocio + u'.'
            : QString();
    m_number = saved.NumeroSocio;
    showNumber(m_number);
    platform().message(Platform::Box::Information, kSaved + given);
    accept();
}
