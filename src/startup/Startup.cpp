/*
 * Builds the program's screens and prepares the process before any of them is shown. Startup's
 * constructor registers onCreated callbacks that connect each menu to the screens it opens and
 * hand each leaf screen to the main menu through returnFrom. The accessors return the held screens
 * through get(). prepareApplication sets the name, platform and appearance, picks the program
 * folder, then clears what an interrupted restore, backup or write left behind.
 */
#include "Startup.h"

#include "app/Appearance.h"
#include "app/Platform.h"
#include "app/ProcessTuning.h"
#include "app/QtPlatform.h"
#include "app/QuitWhenPainted.h"
#include "app/TfrmAvvio.h"
#include "app/TfrmPassword.h"
#include "backup/BackupRestore.h"
#include "backup/BackupSettings.h"
#include "backup/BackupWriter.h"
#include "backup/TfrmBackup.h"
#include "cards/TfrmTessera.h"
#include "checkin/TfrmAccesso.h"
#include "entries/TfrmIngressi.h"
#include "entries/TfrmMenuIngressi.h"
#include "entries/TfrmStatIngressi.h"
#include "members/AttachmentFolder.h"
#include "members/MemberPhoto.h"
#include "members/TfrmTiratori.h"
#include "receipts/TfrmMenuRicevute.h"
#include "receipts/TfrmMenuRiepCosti.h"
#include "receipts/TfrmRicevuta.h"
#include "reminders/Reminders.h"
#include "reminders/TfrmScadenze.h"
#include "storage/AtomicFile.h"
#include "storage/ProgramFolder.h"
#include "training/TfrmAllenamenti.h"

#include <QApplication>
#include <QCommandLineParser>

Startup::Startup() : m_password(std::make_unique<TfrmPassword>(m_menu.source())) {
    m_menu.onCreated([this](TfrmAvvio& menu) {
        menu.setModule(TfrmAvvio::Tile::Iscritti, m_members.source());
        menu.setModule(TfrmAvvio::Tile::Tessere, m_cards.source());
        menu.setModule(TfrmAvvio::Tile::Allenamenti, m_training.source());
        menu.setModule(TfrmAvvio::Tile::Ingressi, m_entriesMenu.source());
        menu.setModule(TfrmAvvio::Tile::Incassi, m_incomeSummary.source());
        menu.setModule(TfrmAvvio::Tile::Ricevute, m_receiptsMenu.source());
        // The modal backup dialog is parented to the menu this callback received, which the lambda
        // holds by reference, so that menu must outlive the callback; TfrmBackup::backupAtExit
        // goes along as the second handler.
        menu.setBackup(
            [&menu] {
                TfrmBackup backup(&menu);
                backup.exec();
            },
            &TfrmBackup::backupAtExit);
        // The due count is computed on each call, from the platform's date at that moment, not
        // once at startup.
        menu.setReminders(m_reminders.source(), [] { return Reminders::dueCount(platform().today()); });
    });
    m_entriesMenu.onCreated([this](TfrmMenuIngressi& menu) {
        // Choosing a year here passes year and path on to the entries screen's openRegister; the
        // receipts menu below does the same with openYear.
        menu.setArchiveScreen(m_entries.source(), [this](const QString& year, const QString& path) {
            m_entries->openRegister(year, path);
        });
        menu.setStatisticsScreen(m_statistics.source());
        menu.setCheckInScreen(m_checkIn.source());
    });
    m_entries.onCreated([this](TfrmIngressi& screen) { m_menu->returnFrom(&screen); });
    m_statistics.onCreated([this](TfrmStatIngressi& screen) { m_menu->returnFrom(&screen); });
    m_checkIn.onCreated([this](TfrmAccesso& screen) { m_menu->returnFrom(&screen); });
    m_receiptsMenu.onCreated([this](TfrmMenuRicevute& menu) {
        menu.setArchiveScreen(m_receipts.source(), [this](const QString& year, const QString& path) {
            m_receipts->openYear(year, path);
        });
    });
    m_receipts.onCreated([this](TfrmRicevuta& screen) { m_menu->returnFrom(&screen); });
}

Startup::~Startup() = default;

TfrmAvvio& Startup::menu() const {
    return m_menu.get();
}
TfrmTiratori& Startup::members() const {
    return m_members.get();
}
TfrmTessera& Startup::cards() const {
    return m_cards.get();
}
TfrmMenuIngressi& Startup::entriesMenu() const {
    return m_entriesMenu.get();
}
TfrmIngressi& Startup::entries() const {
    return m_entries.get();
}
TfrmStatIngressi& Startup::statistics() const {
    return m_statistics.get();
}
TfrmAllenamenti& Startup::training() const {
    return m_training.get();
}
TfrmMenuRiepCosti& Startup::incomeSummary() const {
    return m_incomeSummary.get();
}
TfrmMenuRicevute& Startup::receiptsMenu() const {
    return m_receiptsMenu.get();
}
TfrmRicevuta& Startup::receipts() const {
    return m_receipts.get();
}
TfrmScadenze& Startup::reminders() const {
    return m_reminders.get();
}
TfrmAccesso& Startup::checkIn() const {
    return m_checkIn.get();
}

void Startup::showPassword() {
    // Only when ZANDORIO_MISURA_AVVIO is set does the password window get a QuitWhenPainted
    // filter; the window is the filter's parent, so it owns it.
    if (qEnvironmentVariableIsSet("ZANDORIO_MISURA_AVVIO"))
        m_password->installEventFilter(new QuitWhenPainted(m_password.get()));
    m_password->show();
}

void removeLeftovers() {
    // Runs first, so the backup and temporary cleanups below work on the folder as the restore
    // leaves it.
    BackupRestore::finishPending(ProgramFolder::path());
    BackupWriter::removeLeftovers(BackupSettings::read().destination());
    // The names are regular expressions, hence the escaped dots; the attachment folder below is
    // given no patterns at all.
    AtomicFile::removeStaleTemporaries(
        ProgramFolder::path(), {QStringLiteral("unins000\\.dll"), QStringLiteral("Ricevute_Generiche\\.ini"),
                                QStringLiteral("Tesserini\\.ini"), QStringLiteral("Promemoria\\.ini"),
                                QStringLiteral("Accesso_Rapido\\.ini")});
    AtomicFile::removeStaleTemporaries(MemberPhoto::folder(),
                                       {QStringLiteral("Scheda_Iscritto_[0-9]+\\.jpg")});
    AtomicFile::removeStaleTemporaries(AttachmentFolder::folder());
}

void prepareApplication(int argc, char** argv) {
    QCoreApplication::setApplicationName(QStringLiteral("Zandorio"));
    // The platform is installed before anything else here that may reach it through platform().
    Platform::install(std::make_unique<QtPlatform>());
    applyProgramAppearance();
    ProcessTuning::keepLargeBuffersInHeap();

    QCommandLineParser parser;
    const QCommandLineOption folder(QStringLiteral("cartella"),
                                    QStringLiteral("Cartella del programma (archivi e impostazioni)."),
                                    QStringLiteral("percorso"));
    parser.addOption(folder);
    parser.addHelpOption();
    // The raw argv is converted with the local 8-bit codec; process() handles --help itself and
    // ends the program on it or on an unknown option.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    parser.process(arguments);
    const QString fromEnvironment = qEnvironmentVariable("ZANDORIO_CARTELLA");
    // The command line wins over ZANDORIO_CARTELLA, and an empty variable counts as unset; with
    // neither, ProgramFolder::set is not called.
    if (parser.isSet(folder))
        ProgramFolder::set(parser.value(folder));
    else if (!fromEnvironment.isEmpty())
        ProgramFolder::set(fromEnvironment);
    // Runs last, so every cleanup uses the folder chosen above.
    removeLeftovers();
}
