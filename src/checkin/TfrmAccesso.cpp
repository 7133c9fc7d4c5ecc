/*
 * Runs the desk check-in. Text typed or scanned into the big field goes to find. find refuses,
 * shows one member through showMember and showStatus, or opens the choice list in the stacked
 * panel. Enter on an empty field then runs cmdRegistraClick, which reads the member and the last
 * entry again before it writes anything. m_member and m_registered are the shared state:
 * clearMember resets both, showMember sets the member, and a successful write sets m_registered.
 * The webcam feeds frames to frameArrived, which stops the camera at the first decoded QR text and
 * passes that text to find.
 */
#include "TfrmAccesso.h"

#include "CheckInGuide.h"
#include "CheckInSettings.h"
#include "QrReader.h"
#include "app/ArchiveMessages.h"
#include "app/CommandBar.h"
#include "app/Platform.h"
#include "app/StatusLine.h"
#include "app/TfrmGuida.h"
#include "entries/EntryChecks.h"
#include "entries/TSchedaIngresso.h"
#include "members/MemberPhoto.h"
#include "members/PhotoFrame.h"
#include "storage/StorageError.h"
#include "storage/Text.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QShowEvent>
#include <QStackedWidget>
#include <QStringListModel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using CheckIn::Light;

// The constructor looks each button up by its first string, so renaming one here also means
// changing the matching button(...) call.
constexpr Command kCommands[] = {
    {"cmdRegistra", "Registra ingresso", "document-save", "Registra l'ingresso dell'iscritto mostrato."},
    {"cmdWebcam", "Leggi con la webcam", "camera-web", "Legge il codice QR della tessera con la webcam."},
    {"cmdGuida", "Guida", "help-contents", "Visualizza la pagina della guida sensibile al contesto."},
    {"cmdEsci", "Esci", "application-exit", "Esci da questa schermata di lavoro."},
};

// Number of recorded check-ins kept in the list under the form. cmdRegistraClick prepends the
// newest and cuts the list to this many, so an eleventh entry drops the oldest.
constexpr int kLastShown = 10;
// Size handed to PhotoFrame, which shows both the member's photo and the live webcam frames.
constexpr QSize kPhotoSize{240, 308};
// The list of members to choose from shows at least this many lines.
constexpr int kChoiceLines = 5;

// Status-line text while no member is shown and right after an entry is recorded; clearMember and
// cmdRegistraClick put it back.
const QString kReady = QStringLiteral("Pronto per registrare un nuovo ingresso...");
// Used both in the status line and as the last sentence of the field's accessible description once
// a member's status is shown.
const QString kPressEnter = QStringLiteral("Premere Invio per registrare l'ingresso.");

// Shown by cmdWebcamClick when the camera does not start; the doubled line break leaves a blank
// line between the two sentences.
const QString kNoCamera = QStringLiteral("Attenzione: nessuna webcam rilevata.\r\n\r\n"
                                         "Collegare una webcam al computer e riprovare.");

// The label is owned by parent and carries the object name used to find it, at its own point size.
// Bold is off unless asked for, as for lblPraticante.
QLabel* makeLabel(QWidget* parent, const char* name, int points, bool bold = false) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = label->font();
    font.setPointSize(points);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

// A list of `model`'s lines that the user reads and chooses from, never edits.
QListView* makeList(QWidget* parent, const char* name, const QString& accessibleName,
                    QAbstractItemModel* model) {
    auto* list = new QListView(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setAccessibleName(accessibleName);
    list->setModel(model);
    // QStringListModel lines are editable, so without this a double click or the edit key could
    // open an editor on a line instead of choosing it.
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return list;
}

// What a key typed by a scanner or by the desk adds to a text, rather than moving or choosing.
bool isTyping(const QKeyEvent& key) {
    // The text must be non-empty with a printable first character, and Ctrl, Alt and Meta must be
    // up. Arrows carry no text and Enter and Escape carry control characters, so the list keeps
    // those keys.
    return !key.text().isEmpty() && key.text().front().isPrint() &&
           !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// Background colour of a lamp. Grey, and any value the switch does not name, falls through to the
// same grey.
QString colourOf(Light light) {
    switch (light) {
    case Light::Green:
        return QStringLiteral("#2E8B57");
    case Light::Yellow:
        return QStringLiteral("#FFC000");
    case Light::Red:
        return QStringLiteral("#D00000");
    case Light::Grey:
        break;
    }
    return QStringLiteral("#B0B0B0");
}

// Spoken name of a light, which showStatus puts into the lamp's accessible name. As in colourOf,
// anything not green, yellow or red counts as grey.
QString nameOf(Light light) {
    switch (light) {
    case Light::Green:
        return QStringLiteral("luce verde");
    case Light::Yellow:
        return QStringLiteral("luce gialla");
    case Light::Red:
        return QStringLiteral("luce rossa");
    case Light::Grey:
        break;
    }
    return QStringLiteral("luce grigia");
}

} // namespace

// Builds the widgets once, top to bottom, connects the commands, then calls clearMember so the
// lamps start blank. The year label, the desk person and the certificate rule are filled in only
// by showEvent.
TfrmAccesso::TfrmAccesso() {
    setObjectName(QStringLiteral("frmAccesso"));
    setWindowTitle(QStringLiteral(" Zandorio - Accesso rapido"));

    m_panInfo = new StatusLine(kReady, this);
    m_commands = new CommandBar(kCommands, m_panInfo, this);
    m_lblAnno = makeLabel(this, "lblAnno", 14, true);

    m_txtTessera = new QLineEdit(this);
    m_txtTessera->setObjectName(QStringLiteral("txtTessera"));
    // A 24-point font is used for the field and reused for the choice list, so the lines to choose
    // from read at the size the search was typed.
    QFont big = m_txtTessera->font();
    big.setPointSize(24);
    m_txtTessera->setFont(big);
    auto* lblTessera = makeLabel(this, "lblTessera", 20, true);
    lblTessera->setText(QStringLiteral("Tessera o nome:"));
    // The buddy lets screen readers name the field from its label.
    lblTessera->setBuddy(m_txtTessera);

    m_choices = new QStringListModel(this);
    m_lstScelta = makeList(this, "lstScelta", QStringLiteral("Iscritti trovati"), m_choices);
    m_lstScelta->setFont(big);
    // Both filters feed eventFilter, which acts only while the choice list is showing. Escape from
    // either widget closes the list, and typing in the list is sent on to the field.
    m_lstScelta->installEventFilter(this);
    m_txtTessera->installEventFilter(this);

    m_imgFoto = new PhotoFrame(kPhotoSize, this);
    m_imgFoto->setObjectName(QStringLiteral("imgFoto"));
    m_imgFoto->setAccessibleName(QStringLiteral("Foto dell'iscritto"));
    m_lblNome = makeLabel(this, "lblNome", 30, true);
    m_lblPraticante = makeLabel(this, "lblPraticante", 18);

    auto* lights = new QGridLayout;
    lights->setHorizontalSpacing(16);
    // Builds one row of the lights grid in columns 0 to 2 and returns the LightRow that showStatus
    // and clearMember later restyle. The caption copies the words' font, so both read at 22
    // points.
    const auto addLight = [&](const QString& caption, const char* lamp, const char* words, int row) {
        const LightRow light{caption, makeLabel(this, lamp, 18), makeLabel(this, words, 22, true)};
        light.lamp->setFixedSize(36, 36);
        auto* c = new QLabel(caption, this);
        c->setFont(light.words->font());
        c->setBuddy(light.words);
        lights->addWidget(light.lamp, row, 0);
        lights->addWidget(c, row, 1);
        lights->addWidget(light.words, row, 2);
        return light;
    };
    m_tessera = addLight(QStringLiteral("Tessera"), "lblLuceTessera", "lblTesseraStato", 0);
    m_certificato =
        addLight(QStringLiteral("Certificato medico"), "lblLuceCertificato", "lblCertificatoStato", 1);
    m_ingressi = addLight(QStringLiteral("Ingressi rimanenti"), "lblLuceIngressi", "lblIngressiStato", 2);
    m_lblUltimoIngresso = makeLabel(this, "lblUltimoIngresso", 18, true);
    auto* lastCaption = new QLabel(QStringLiteral("Ultimo ingresso"), this);
    lastCaption->setFont(m_lblUltimoIngresso->font());
    lastCaption->setBuddy(m_lblUltimoIngresso);
    // The last-entry row has no lamp, so column 0 of row 3 stays empty.
    lights->addWidget(lastCaption, 3, 1);
    lights->addWidget(m_lblUltimoIngresso, 3, 2);
    // Only the words column stretches, so lamps and captions keep their width.
    lights->setColumnStretch(2, 1);

    auto* who = new QVBoxLayout;
    who->addWidget(m_lblNome);
    who->addWidget(m_lblPraticante);
    who->addSpacing(12);
    who->addLayout(lights);
    who->addStretch();
    m_panIscritto = new QWidget(this);
    m_panIscritto->setObjectName(QStringLiteral("panIscritto"));
    auto* member = new QHBoxLayout(m_panIscritto);
    member->setContentsMargins(0, 0, 0, 0);
    member->addWidget(m_imgFoto);
    member->addSpacing(24);
    member->addLayout(who, 1);
    // Nobody is shown while the list is open: the list takes the member's place, where it has
    // room for its lines on the smallest screens.
    m_panEsito = new QStackedWidget(this);
    m_panEsito->setObjectName(QStringLiteral("panEsito"));
    // closeChoices and eventFilter compare against the page widgets themselves, not page indexes.
    m_panEsito->addWidget(m_panIscritto);
    m_panEsito->addWidget(m_lstScelta);

    m_txtIncaricato = new QLineEdit(this);
    m_txtIncaricato->setObjectName(QStringLiteral("txtIncaricato"));
    // The same 120-character limit as the entry screen's Persona incaricata field.
    m_txtIncaricato->setMaxLength(120);
    auto* lblIncaricato = new QLabel(QStringLiteral("Persona incaricata:"), this);
    lblIncaricato->setBuddy(m_txtIncaricato);
    m_chkBloccaCertificato =
        new QCheckBox(QStringLiteral("Non registrare ingressi con certificato scaduto o mancante"), this);
    m_chkBloccaCertificato->setObjectName(QStringLiteral("chkBloccaCertificato"));
    auto* desk = new QHBoxLayout;
    desk->addWidget(lblIncaricato);
    desk->addWidget(m_txtIncaricato, 1);
    desk->addSpacing(24);
    desk->addWidget(m_chkBloccaCertificato);

    m_lastTen = new QStringListModel(this);
    m_lstUltimi = makeList(this, "lstUltimi", QStringLiteral("Ultimi ingressi registrati"), m_lastTen);
    // NoFocus keeps Tab and clicks from moving away from the card field to a list that is only
    // read.
    m_lstUltimi->setFocusPolicy(Qt::NoFocus);
    auto* lblUltimi = new QLabel(QStringLiteral("Ultimi ingressi registrati:"), this);
    lblUltimi->setBuddy(m_lstUltimi);

    auto* field = new QHBoxLayout;
    field->addWidget(lblTessera);
    field->addWidget(m_txtTessera, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_commands);
    layout->addWidget(m_lblAnno);
    layout->addLayout(field);
    layout->addWidget(m_panEsito, 1);
    layout->addLayout(desk);
    layout->addWidget(lblUltimi);
    layout->addWidget(m_lstUltimi);
    layout->addWidget(m_panInfo);

    connect(m_txtTessera, &QLineEdit::returnPressed, this, &TfrmAccesso::txtTesseraReturn);
    // Runs on Enter or a double click in the list. The panel returns to the member before
    // showMember so the result is visible, and the row is checked against m_choicePositions before
    // use. The field is then emptied and focused for the next card.
    connect(m_lstScelta, &QListView::activated, this, [this](const QModelIndex& index) {
        closeChoices();
        if (index.row() >= 0 && index.row() < m_choicePositions.size())
            showMember(m_choicePositions[index.row()]);
        readyForNext();
    });
    connect(m_commands->button("cmdRegistra"), &QToolButton::clicked, this, &TfrmAccesso::cmdRegistraClick);
    connect(m_commands->button("cmdWebcam"), &QToolButton::clicked, this, &TfrmAccesso::cmdWebcamClick);
    connect(m_commands->button("cmdGuida"), &QToolButton::clicked, this,
            [this] { showGuide(this, CheckInGuide::kTitle, CheckInGuide::kText); });
    // Closing goes through closeEvent, so the camera stops whichever way the screen is left.
    connect(m_commands->button("cmdEsci"), &QToolButton::clicked, this, &QWidget::close);
    connect(m_chkBloccaCertificato, &QCheckBox::clicked, this, &TfrmAccesso::chkBloccaToggled);
    clearMember();
}

TfrmAccesso::~TfrmAccesso() = default;

// The year is zero-padded to four digits and read from today's date on each call, so the path
// follows the date even on a screen left open.
QString TfrmAccesso::registerPath() {
    return TSchedaIngresso::path(
        QStringLiteral("%1").arg(platform().today().year(), 4, 10, QLatin1Char('0')));
}

// Only non-spontaneous shows, those the program asks for, reset the screen. A window restored by
// the window system therefore keeps the member it was showing.
void TfrmAccesso::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;
    // Another workstation may have changed the rule meanwhile.
    m_chkBloccaCertificato->setChecked(CheckInSettings::refuseWithoutCertificate());
    m_txtIncaricato->setText(CheckInSettings::deskPerson());
    m_lblAnno->setText(QStringLiteral("Registro ingressi anno %1").arg(platform().today().year()));
    // The list closes before clearMember so the emptied member panel is the page visible, and then
    // the field gets the focus.
    closeChoices();
    clearMember();
    readyForNext();
}

// Stops the webcam whenever the screen closes, whether through Esci or the window's own close
// button.
void TfrmAccesso::closeEvent(QCloseEvent* event) {
    stopCamera();
    QWidget::closeEvent(event);
}

bool TfrmAccesso::eventFilter(QObject* watched, QEvent* event) {
    // Every event passes through untouched unless it is a key press while the choice list is the
    // current page.
    if (event->type() != QEvent::KeyPress || m_panEsito->currentWidget() != m_lstScelta)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Escape works from the field or the list alike: it drops the choices and shows nobody.
    if (key->key() == Qt::Key_Escape) {
        closeChoices();
        readyForNext();
        return true;
    }
    // A card scanned while the list has the focus is typed into the field, as any other text: the
    // list's own typing would pick a member by the first letters and lose the card.
    if (watched == m_lstScelta && isTyping(*key)) {
        m_txtTessera->setFocus();
        // The same event is forwarded, so the character lands in the field. Returning true keeps
        // the list from also using it.
        QCoreApplication::sendEvent(m_txtTessera, event);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// With the field empty and focused, a scanner's next code starts a new search, and Enter on the
// empty field registers the member shown.
void TfrmAccesso::readyForNext() {
    m_txtTessera->clear();
    m_txtTessera->setFocus();
}

void TfrmAccesso::fail(const QString& message) {
    platform().message(Platform::Box::Warning, message);
    readyForNext();
}

// Enter with no text means register the member shown. It does nothing when nobody is shown or the
// member is already registered. Any text starts a search.
void TfrmAccesso::txtTesseraReturn() {
    const QString text = m_txtTessera->text();
    if (text.isEmpty()) {
        if (m_member && !m_registered)
            cmdRegistraClick();
        return;
    }
    find(text);
}

void TfrmAccesso::find(const QString& text) {
    // Any list left open by an earlier search closes first.
    closeChoices();
    // The outcomes are checked in order. A storage failure or a refusal clears the screen and
    // warns. Exactly one choice is shown at once, and two or more open the list. No choices
    // changes nothing and leaves the typed text in the field.
    CheckIn::Found found;
    try {
        found = CheckIn::find(m_index, text);
    } catch (const StorageError&) {
        clearMember();
        platform().message(Platform::Box::Error, ArchiveMessages::kFailure);
        readyForNext();
        return;
    }
    if (!found.refusal.isEmpty()) {
        clearMember();
        fail(found.refusal);
        return;
    }
    if (found.choices.size() == 1) {
        showMember(found.choices.front().position);
        readyForNext();
        return;
    }
    if (!found.choices.isEmpty())
        showChoices(found.choices);
}

// The list lines and m_choicePositions are filled in the same order, so the row activated maps to
// the archive position at the same index.
void TfrmAccesso::showChoices(const QList<CheckIn::Found::Choice>& choices) {
    clearMember();
    QStringList lines;
    m_choicePositions.clear();
    for (const auto& choice : choices) {
        lines << choice.line;
        m_choicePositions << choice.position;
    }
    m_choices->setStringList(lines);
    // The minimum height is five rows plus the frame on both sides. For example, rows 30 pixels
    // high with a 1-pixel frame give 5 × 30 + 2 = 152. Row 0 always exists here, since the list
    // opens only for two or more choices.
    m_lstScelta->setMinimumHeight(kChoiceLines * m_lstScelta->sizeHintForRow(0) +
                                  2 * m_lstScelta->frameWidth());
    m_panEsito->setCurrentWidget(m_lstScelta);
    // The first line is preselected, so Enter picks it straight away.
    m_lstScelta->setCurrentIndex(m_choices->index(0));
    m_lstScelta->setFocus();
    // The search text goes, so a card scanned while the list is open starts afresh in the field.
    m_txtTessera->clear();
}

// Only switches the page. The model and m_choicePositions keep the old choices until the next
// showChoices.
void TfrmAccesso::closeChoices() {
    m_panEsito->setCurrentWidget(m_panIscritto);
}

// Clears first, so a failed load never leaves the previous member on screen. The member is loaded
// by archive position, then its last entry in this year's register. Both reads sit in one try, so
// a storage error shows nothing.
void TfrmAccesso::showMember(int position) {
    clearMember();
    std::optional<CheckIn::Member> member;
    std::optional<CheckInIndex::LastEntry> last;
    try {
        member = CheckIn::load(position);
        if (member)
            last = m_index.lastEntry(registerPath(), member->record);
    } catch (const StorageError&) {
        platform().message(Platform::Box::Error, ArchiveMessages::kFailure);
        return;
    }
    if (!member) {
        fail(CheckIn::kUnknownCard);
        return;
    }
    m_member = member;
    // Uses the certificate checkbox as it stands now. Ticking the box changes the lights only from
    // the next member shown.
    const CheckIn::Status status =
        CheckIn::status(*member, last, platform().today(), m_chkBloccaCertificato->isChecked());
    m_imgFoto->setImage(MemberPhoto::load(position));
    m_lblNome->setText(Text::trimBlanks(member->record.CognomeNome));
    const QString practitioner = Text::trimBlanks(member->record.Praticante);
    // The Praticante line stays empty when the record has no practitioner.
    m_lblPraticante->setText(practitioner.isEmpty() ? QString()
                                                    : QStringLiteral("Praticante: ") + practitioner);
    showStatus(status);
}

void TfrmAccesso::showStatus(const CheckIn::Status& status) {
    // The accessible text is built up as the rows are styled: the name, one sentence per light,
    // the last entry and the Enter prompt, joined with ". ".
    QStringList said{m_lblNome->text()};
    // A light: a round lamp in its colour, with the state in words beside it for whoever cannot
    // tell the colours apart, and both in the lamp's name for screen readers.
    const std::pair<const LightRow&, const CheckIn::Lamp&> lights[] = {
        {m_tessera, status.card}, {m_certificato, status.certificate}, {m_ingressi, status.entries}};
    for (const auto& [row, lamp] : lights) {
        // A radius of 18 is half of the 36-pixel fixed size, which makes the square label round.
        row.lamp->setStyleSheet(
            QStringLiteral("background: %1; border-radius: 18px;").arg(colourOf(lamp.light)));
        // The light's number is kept as a dynamic property; clearMember resets it to an invalid
        // QVariant.
        row.lamp->setProperty("light", int(lamp.light));
        // For example, a red certificate light with text T gives "Certificato medico: luce rossa,
        // T". With no text, the comma part is left out.
        const QString spoken = row.caption + QStringLiteral(": ") + nameOf(lamp.light) +
                               (lamp.text.isEmpty() ? QString() : QStringLiteral(", ") + lamp.text);
        row.lamp->setAccessibleName(spoken);
        row.words->setText(lamp.text);
        said << spoken;
    }
    m_lblUltimoIngresso->setText(status.lastEntry);
    said << QStringLiteral("Ultimo ingresso: ") + status.lastEntry << kPressEnter;
    // The focus stays in the field for the next card, so the result is told there.
    m_txtTessera->setAccessibleDescription(said.join(QStringLiteral(". ")));
    m_panInfo->setText(kPressEnter);
}

// Resets m_member and m_registered together, so Enter on an empty field does nothing until another
// member is shown.
void TfrmAccesso::clearMember() {
    m_member.reset();
    m_registered = false;
    m_imgFoto->showBlank();
    m_lblNome->clear();
    m_lblPraticante->clear();
    for (const LightRow* row : {&m_tessera, &m_certificato, &m_ingressi}) {
        // An empty style sheet removes the lamp's colour and roundness.
        row->lamp->setStyleSheet(QString());
        row->lamp->setProperty("light", QVariant());
        row->lamp->setAccessibleName(QString());
        row->words->clear();
    }
    m_lblUltimoIngresso->clear();
    m_txtTessera->setAccessibleDescription(QString());
    m_panInfo->setText(kReady);
}

// Steps, in order: reload, check identity, recompute the status, refuse or ask, check the entry,
// write it, then update the screen. Each failure stops before the write and leaves the field
// ready.
void TfrmAccesso::cmdRegistraClick() {
    // With nobody shown, or the member already registered, this only readies the field, so a
    // second Enter cannot record the same visit twice.
    if (!m_member || m_registered) {
        readyForNext();
        return;
    }
    const QString path = registerPath();
    std::optional<CheckIn::Member> member;
    std::optional<CheckInIndex::LastEntry> last;
    try {
        // Read again: another desk may have renewed the card or the certificate, or checked the same
        // member in, meanwhile.
        member = CheckIn::load(m_member->position);
        if (member)
            last = m_index.lastEntry(path, member->record);
    } catch (const StorageError&) {
        platform().message(Platform::Box::Error, ArchiveMessages::kFailure);
        readyForNext();
        return;
    }
    // The reloaded record must still carry the same name and card number. If that archive position
    // now holds someone else, nothing is recorded.
    if (!member || member->record.CognomeNome != m_member->record.CognomeNome ||
        member->record.NumeroTessera != m_member->record.NumeroTessera) {
        clearMember();
        fail(CheckIn::kUnknownCard);
        return;
    }
    m_member = member;
    const CheckIn::Status status =
        CheckIn::status(*member, last, platform().today(), m_chkBloccaCertificato->isChecked());
    // Shown again so the lights reflect the fresh data before any refusal or question.
    showStatus(status);
    if (!status.refusal.isEmpty()) {
        fail(status.refusal);
        return;
    }
    // No is preset: the next member's card, scanned before the clerk has read the question, ends
    // with an Enter that must not let this entry in.
    for (const QString& question : status.questions)
        if (!platform().ask(question, Platform::Answer::No)) {
            readyForNext();
            return;
        }
    // The time is read once, so the entry written and the time shown agree.
    const QDateTime now = platform().now();
    const QString person = Text::trimBlanks(m_txtIncaricato->text());
    const TSchedaIngresso entry = CheckIn::entry(m_member->record, status.remaining, now, person);
    // The same check the entry screen makes before saving, run against the entry's own year.
    if (const std::optional<EntryProblem> problem = EntryChecks::beforeSaving(entry, entry.Anno)) {
        fail(problem->message);
        return;
    }
    try {
        CheckIn::record(path, entry);
    } catch (const StorageError&) {
        platform().message(Platform::Box::Error, ArchiveMessages::kFailure);
        readyForNext();
        return;
    }
    // Set only after the write succeeds, so after a failed write Enter can try again.
    m_registered = true;
    // The desk person is saved only when it changed. A failure to save it is ignored.
    if (person != CheckInSettings::deskPerson()) {
        try {
            CheckInSettings::setDeskPerson(person);
        } catch (const StorageError&) {
            // The entry is what matters; the name is only offered again at the next visit.
        }
    }
    // Trimming removes the joining space when the date or the time is empty.
    m_lblUltimoIngresso->setText(Text::trimBlanks(entry.DataIngresso + u' ' + entry.OraIngresso));
    m_txtTessera->setAccessibleDescription(QStringLiteral("Ingresso registrato: ") + m_lblNome->text() +
                                           QStringLiteral(", ore ") + entry.OraIngresso + u'.');
    m_panInfo->setText(kReady);
    QStringList lines = m_lastTen->stringList();
    lines.prepend(entry.OraIngresso + QStringLiteral("  ") + Text::trimBlanks(entry.CognomeNome) +
                  (entry.IngressiRimanenti.isEmpty()
                       ? QString()
                       : QStringLiteral("  (ingressi rimanenti: ") + entry.IngressiRimanenti + u')'));
    // Keeps at most kLastShown lines, newest first.
    m_lastTen->setStringList(lines.mid(0, kLastShown));
    readyForNext();
}

// The same button starts and stops the camera: with one running, a click stops it.
void TfrmAccesso::cmdWebcamClick() {
    if (m_camera) {
        stopCamera();
        readyForNext();
        return;
    }
    m_camera = platform().camera();
    // Connected before start, so no frame sent once capture begins is missed.
    connect(m_camera.get(), &CameraSource::frameReady, this, &TfrmAccesso::frameArrived);
    if (!m_camera->start()) {
        // Releases the camera object that failed to start before warning.
        stopCamera();
        fail(kNoCamera);
    }
}

// Each frame appears in the photo frame as a live preview. The first frame with any decoded QR
// text stops the camera and searches that text as if typed.
void TfrmAccesso::frameArrived(const QImage& frame) {
    m_imgFoto->setImage(frame);
    const QStringList texts = QrReader::decode(frame);
    if (texts.isEmpty())
        return;
    // Stopping first ends the preview before find shows the member's photo in the same frame.
    stopCamera();
    find(texts.front());
}

// Does nothing when no camera is running.
void TfrmAccesso::stopCamera() {
    if (!m_camera)
        return;
    m_camera->stop();
    // The camera may be in the middle of handing over a frame: it goes once that is done.
    m_camera.release()->deleteLater();
}

// Saves the rule as soon as the box is clicked. If saving fails, the box goes back, so what is
// shown matches what is stored. setChecked does not emit clicked, so the revert does not call this
// again.
void TfrmAccesso::chkBloccaToggled(bool refuse) {
    try {
        CheckInSettings::setRefuseWithoutCertificate(refuse);
    } catch (const StorageError&) {
        m_chkBloccaCertificato->setChecked(!refuse);
        platform().message(
            Platform::Box::Warning,
            QStringLiteral("Attenzione: non è stato possibile salvare l'impostazione.\n\r\n\r"
                           "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                           "installazione del programma."));
    }
    // Focus returns to the card field, ready for the next scan.
    m_txtTessera->setFocus();
}
