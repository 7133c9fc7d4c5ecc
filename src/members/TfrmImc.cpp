/*
 * Computes a body mass index from a weight in kilograms and a height in centimetres and names its
 * weight class for a woman or a man. The two buttons call calcola with the chosen sex. calcola
 * checks weight and then height through measure, writes the index into the read-only field and the
 * class under the matching column, and clears the other column. An event filter on the two input
 * fields clears the result on any key, so the shown index always comes from the figures last
 * calculated. Nuovo calcolo empties everything and returns focus to the weight.
 */
#include "TfrmImc.h"

#include "app/FieldTable.h"
#include "app/Platform.h"
#include "app/ReadOnlyFieldAccessible.h"
#include "storage/Text.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Enter walks from the weight to the height and on to the index.
constexpr FieldRow kFields[] = {
    {"txtPeso", "Peso in kg:", 8, Input::Digits},
    {"txtStatura", "Statura in cm:", 8, Input::Digits},
    {"txtImc", "I.M.C.", 0, Input::Free, nullptr, nullptr, nullptr, Qt::AlignHCenter},
};

// Builds one of the two bold dark-red result labels, one per sex, which only calcola fills.
QLabel* classLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(260);
    label->setStyleSheet(QStringLiteral("font-weight: bold; color: #8B0000;"));
    return label;
}

} // namespace

TfrmImc::TfrmImc(QWidget* parent) : Dialog(parent, QStringLiteral(" Calcolo Indice di Massa Corporea")) {
    setObjectName(QStringLiteral("frmImc"));
    auto* lblIstruzioni =
        new QLabel(QStringLiteral("Indicare il peso in kg e la statura in cm, quindi premere il "
                                  "pulsante per calcolare l'I.M.C. in base al sesso."),
                   this);
    lblIstruzioni->setObjectName(QStringLiteral("lblIstruzioni"));
    lblIstruzioni->setWordWrap(true);

    // The FieldTable builds the three fields from kFields; the pointers below are looked up by the
    // names given there.
    auto* fields = new FieldTable(this, kFields, Highlight::Frame);
    m_txtPeso = fields->field("txtPeso");
    m_txtStatura = fields->field("txtStatura");
    m_txtImc = fields->field("txtImc");
    // The index is written only by calcola and cleared by clearResult, never typed.
    setReadOnlyField(m_txtImc);
    // Installed after the field table's filter, so it sees every key first, filtered or not.
    m_txtPeso->installEventFilter(this);
    m_txtStatura->installEventFilter(this);

    m_repDonna = classLabel(this, "repDonna");
    m_repUomo = classLabel(this, "repUomo");
    auto* btnDonna =
        dialogButton(this, "btnDonna", QStringLiteral("Calcola I.M.C. per donna"), "accessories-calculator");
    auto* btnUomo =
        dialogButton(this, "btnUomo", QStringLiteral("Calcola I.M.C. per uomo"), "accessories-calculator");
    // Starts a new calculation rather than cancelling; closing is left to Chiudi.
    auto* btnAnnulla = dialogButton(this, "btnAnnulla", QStringLiteral("Nuovo calcolo"), "edit-clear");
    auto* btnChiudi = dialogButton(this, "btnChiudi", QStringLiteral("Chiudi"), "window-close");
    connect(btnDonna, &QPushButton::clicked, this, [this] { calcola(BodyMassIndex::Sex::Woman); });
    connect(btnUomo, &QPushButton::clicked, this, [this] { calcola(BodyMassIndex::Sex::Man); });
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmImc::btnAnnullaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(24, 18, 24, 18);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    grid->addWidget(lblIstruzioni, 0, 0, 1, 2);
    grid->addWidget(fields->label("txtPeso"), 1, 0);
    grid->addWidget(m_txtPeso, 1, 1);
    grid->addWidget(fields->label("txtStatura"), 2, 0);
    grid->addWidget(m_txtStatura, 2, 1);
    grid->addWidget(btnDonna, 3, 0);
    grid->addWidget(btnUomo, 3, 1);
    grid->addWidget(fields->label("txtImc"), 4, 0, 1, 2, Qt::AlignHCenter);
    grid->addWidget(m_txtImc, 5, 0, 1, 2);
    grid->addWidget(m_repDonna, 6, 0);
    grid->addWidget(m_repUomo, 6, 1);
    grid->addWidget(btnAnnulla, 7, 0);
    grid->addWidget(btnChiudi, 7, 1);
    lblIstruzioni->setMaximumWidth(560);
}

// Prefills the inputs as given, without checking them; the result fields are not touched.
void TfrmImc::setValues(const QString& peso, const QString& statura) {
    m_txtPeso->setText(peso);
    m_txtStatura->setText(statura);
}

// Focus goes to the weight after the base class has handled the show, so every opening starts from
// the weight field.
void TfrmImc::showEvent(QShowEvent* event) {
    Dialog::showEvent(event);
    m_txtPeso->setFocus();
}

// The event is always passed on, so the key still reaches the field; navigation keys such as Tab
// or Enter also clear the result.
bool TfrmImc::eventFilter(QObject* watched, QEvent* event) {
    // Any key in weight or height makes the shown result stale.
    if (event->type() == QEvent::KeyPress)
        clearResult();
    return Dialog::eventFilter(watched, event);
}

// Clears the index and both class labels together, so no class remains without its index.
void TfrmImc::clearResult() {
    m_txtImc->clear();
    m_repDonna->clear();
    m_repUomo->clear();
}

// Reads one measure and returns it only when it is at least 1. Otherwise it shows a warning, moves
// focus to the field and returns nothing: blank or non-numeric text, e.g. "" or "7a", gives the
// missing message, while a number below 1, e.g. "0", gives the zero message.
std::optional<double> TfrmImc::measure(QLineEdit* field, const QString& missing, const QString& zero) {
    const QString text = Text::trimBlanks(field->text());
    // Pasted text escapes the key filter: what is not a number counts as no value at all.
    const std::optional<double> value = BodyMassIndex::readNumber(text);
    if (value && *value >= 1)
        return value;
    platform().message(Platform::Box::Warning, value ? zero : missing);
    field->setFocus();
    return std::nullopt;
}

// Weight is checked before height, so a single click shows at most one warning and focuses the
// first field at fault.
void TfrmImc::calcola(BodyMassIndex::Sex sex) {
    const std::optional<double> peso = measure(
        m_txtPeso, QStringLiteral("Attenzione: per calcolare l'I.M.C. è necessario indicare il peso in kg."),
        QStringLiteral("Attenzione: il peso non può essere uguale a zero."));
    if (!peso)
        return;
    const std::optional<double> statura =
        measure(m_txtStatura,
                QStringLiteral("Attenzione: per calcolare l'I.M.C. è necessario indicare la statura in cm."),
                QStringLiteral("Attenzione: la statura non può essere uguale a zero."));
    if (!statura)
        return;
    const double index = BodyMassIndex::index(*peso, *statura);
    m_txtImc->setText(BodyMassIndex::display(index));
    const bool woman = sex == BodyMassIndex::Sex::Woman;
    (woman ? m_repDonna : m_repUomo)->setText(BodyMassIndex::weightClass(index, sex));
    (woman ? m_repUomo : m_repDonna)->clear();
}

// Empties both inputs and the result, then puts focus back on the weight for the next entry.
void TfrmImc::btnAnnullaClick() {
    m_txtPeso->clear();
    m_txtStatura->clear();
    clearResult();
    m_txtPeso->setFocus();
}
