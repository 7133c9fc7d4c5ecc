/*
 * Builds the widget that every record screen shares and routes its command buttons to the browser
 * and to the virtual hooks a screen overrides. The constructor's initializers run in member order,
 * so the status line exists before the command bar that takes it, and the position label before
 * the browser that shows positions in it. save() runs the field checks and acceptSave(), then the
 * browser's save with settleRecord() as its settling step, and only afterwards recordSaved() or
 * recordWithheld() and the messages. Browsing hands each loaded record to showEncoded().
 */
#include "RecordScreenBase.h"

#include "StatusLine.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

RecordScreenBase::RecordScreenBase(const RecordScreenSetup& setup, std::span<const Command> commands,
                                   std::span<const FieldRow> rows, std::function<QString()> path,
                                   int recordSize)
    : m_setup(setup), m_panInfo(new StatusLine(QString::fromUtf8(setup.ready), this)),
      m_commands(new CommandBar(commands, m_panInfo, this)), m_lblPosizione(RecordBrowser::makeLabel(this)),
      m_browser(std::move(path), recordSize, m_lblPosizione, QString::fromUtf8(setup.empty),
                setup.companionRecordSize),
      m_fields(new FieldTable(this, rows, setup.highlight)) {
    setObjectName(QString::fromLatin1(setup.objectName));
    setWindowTitle(QString::fromUtf8(setup.caption));
    // The position label sits in the command bar just after the previous-record button.
    m_commands->insertAfter("cmdIndietro", m_lblPosizione);

    // Takes the focus away from the field being edited, so that the field finishes its editing.
    m_btnFocus = new QPushButton(this);
    m_btnFocus->setObjectName(QStringLiteral("btnFocus"));
    // Zero-sized so it is never seen, and click focus only so that Tab never lands on it.
    m_btnFocus->setFixedSize(0, 0);
    m_btnFocus->setFocusPolicy(Qt::ClickFocus);

    m_layout = new QVBoxLayout(this);
    m_layout->addWidget(m_commands);
    m_layout->addWidget(m_btnFocus);
    m_layout->addWidget(m_panInfo);

    // A name the command bar does not hold is skipped, so a screen can leave out any of these
    // commands.
    const auto wire = [this](const char* name, auto action) {
        if (QToolButton* b = button(name))
            connect(b, &QToolButton::clicked, this, action);
    };
    wire("cmdNuovo", [this] { clearRecord(); });
    wire("cmdDuplica", [this] { duplicate(); });
    wire("cmdSalva", [this] { save(); });
    wire("cmdPrimo", [this] { browse(RecordBrowser::Step::First); });
    wire("cmdIndietro", [this] { browse(RecordBrowser::Step::Previous); });
    wire("cmdAvanti", [this] { browse(RecordBrowser::Step::Next); });
    wire("cmdUltimo", [this] { browse(RecordBrowser::Step::Last); });
    wire("cmdEsci", [this] { close(); });
}

QToolButton* RecordScreenBase::button(const char* name) const {
    return findChild<QToolButton*>(QString::fromLatin1(name));
}

void RecordScreenBase::setBody(QLayout* body) {
    // Index 1 puts the body after the command bar and ahead of the focus button and the status
    // line.
    m_layout->insertLayout(1, body, 1);
}

void RecordScreenBase::clearRecord() {
    m_fields->clear();
    m_browser.setPosition(0);
}

void RecordScreenBase::focusField(QWidget* field) {
    field->setFocus();
}

void RecordScreenBase::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A window coming back from the task bar keeps what it shows.
    if (!event->spontaneous())
        screenShown();
}

void RecordScreenBase::duplicate() {
    // A record without a position has no archive copy to duplicate.
    if (m_browser.position() == 0) {
        platform().message(Platform::Box::Warning, QString::fromUtf8(m_setup.notSaved));
        return;
    }
    // With the position emptied and the fields kept, the next save appends the copy as a new
    // record.
    m_browser.setPosition(0);
    if (prepareCopy())
        platform().message(Platform::Box::Information, QString::fromUtf8(m_setup.duplicated));
}

void RecordScreenBase::save() {
    // Taken first, so the text still being edited is in its field before the input rules and
    // encodeScreen() read it.
    m_btnFocus->setFocus();
    // A text can reach a field without typing: what is saved is what typing could have given.
    m_fields->applyInputRules();
    // The index of the first empty mandatory row, or a negative value when none is empty; its own
    // message is shown, then its control gets the focus.
    if (const int empty = m_fields->firstEmptyMandatory(); empty >= 0) {
        platform().message(Platform::Box::Warning, QString::fromUtf8(m_fields->rows()[empty].mandatory));
        focusField(m_fields->controlAt(empty));
        return;
    }
    if (!acceptSave())
        return;
    const std::optional<RecordBrowser::Saved> saved = m_browser.save(
        encodeScreen(), m_setup.saveFailure, [this](ArchiveFile& file, int position, QByteArray& record) {
            return settleRecord(file, position, record);
        });
    // Nothing when the archive failed: the browser has already shown the failure message.
    if (!saved)
        return;
    if (*saved == RecordBrowser::Saved::Withheld) {
        recordWithheld();
        return;
    }
    recordSaved(m_browser.position());
    platform().message(Platform::Box::Information,
                       QString::fromUtf8(*saved == RecordBrowser::Saved::Overwritten ? m_setup.overwritten
                                                                                     : m_setup.appended));
}

void RecordScreenBase::browse(RecordBrowser::Step step) {
    // The failure box is picked by the step's place in First, Previous, Next, Last, the same order
    // as browseFailure's four entries.
    m_browser.browse(step, m_setup.browseFailure[int(step)],
                     [this](QByteArrayView record, int position) { showEncoded(record, position); });
}
