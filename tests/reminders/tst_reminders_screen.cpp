#include "ArchiveFixture.h"
#include "ScreenDriver.h"
#include "TestMain.h"
#include "app/ArchiveMessages.h"
#include "members/TSchedaIscritto.h"
#include "reminders/TfrmScadenze.h"
#include "storage/DateText.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QUrlQuery>

namespace {

const QDate kToday(2026, 3, 15);

struct Member {
    QString name;
    int cardDays; // from today
    int certificateDays;
    QString email = {};
    QString mobile = QStringLiteral("3331234567");
};

// The expiry screen on a fresh program folder, today being kToday; shown once the test has
// seeded what it needs.
struct ReminderFixture : ArchiveFixture<TSchedaIscritto>, ScreenDriver<TfrmScadenze> {
    ReminderFixture() : ArchiveFixture(QString::fromLatin1(TSchedaIscritto::FileName)) {
        fake->date = kToday;
    }

    void seedMembers(const QList<Member>& members) const {
        QList<TSchedaIscritto> records;
        for (const Member& m : members) {
            TSchedaIscritto r;
            r.CognomeNome = m.name;
            r.CodiceFiscale = m.name.toUpper().remove(u' ');
            r.ScadenzaTessera = DateText::format(kToday.addDays(m.cardDays));
            r.ScadenzaCertificato = DateText::format(kToday.addDays(m.certificateDays));
            r.Email = m.email;
            r.TelCellulare = m.mobile;
            records << r;
        }
        seed(records);
    }
    std::size_t lines() const { return screen.rows().size(); }
    QString cell(int row, int column) const { return ScreenDriver::cell("grdScadenze", row, column); }
    void selectAll() const { find<QTableView>("grdScadenze")->selectAll(); }
    // Makes the line at `row` the current one.
    void selectLine(int row) const { select("grdScadenze", row, 1); }
    QSpinBox* daysAfter() const { return find<QSpinBox>("txtGiorniDopo"); }
    // Types a new number of days after today and leaves the box.
    void setDaysAfter(int days) const {
        daysAfter()->setValue(days);
        Q_EMIT daysAfter()->editingFinished();
    }
};

} // namespace

class ReminderScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One message in blind copy to the members with a valid address; the others are named and
    // not marked as reminded.
    void emailToEverySelected() {
        ReminderFixture f;
        f.seedMembers({{"Rossi Anna", 1, 300, "anna@example.it"},
                       {"Verdi Sara", 2, 300, "a@b.it,spy@evil.it"},
                       {"Bianchi Luca", 3, 300, ""},
                       {"Neri Ugo", 4, 300, "ugo@example.it"},
                       {"Costa Elena", 5, 300, "costa@@example"}});
        f.show();
        QCOMPARE(f.lines(), std::size_t(5));
        f.selectAll();
        f.click("cmdEmailTutti");

        QCOMPARE(f.fake->opened.size(), 1);
        const QUrlQuery query{QUrl(f.fake->opened.first())};
        QCOMPARE(query.queryItemValue("bcc", QUrl::FullyDecoded), "anna@example.it,ugo@example.it");
        QCOMPARE(query.queryItemValue("subject", QUrl::FullyDecoded), "Promemoria scadenza tessera");
        QVERIFY(
            query.queryItemValue("body", QUrl::FullyDecoded)
                .startsWith("Gentile socio, con la presente le ricordiamo che la sua tessera di socio presso "
                            "l'associazione ha scadenza in questi giorni."));
        QCOMPARE(f.takeMessages(),
                 QList<FakePlatform::Shown>({{Platform::Box::Warning,
                                              "Attenzione: i seguenti iscritti non hanno un indirizzo e-mail "
                                              "valido e non sono stati inclusi nel messaggio:\n\nVerdi Sara\n"
                                              "Bianchi Luca\nCosta Elena"}}));
        QCOMPARE(f.cell(0, 6), "15/03/2026 10:30, E-mail");
        QCOMPARE(f.cell(1, 6), "");
        QCOMPARE(f.cell(2, 6), "");
        QCOMPARE(f.cell(3, 6), "15/03/2026 10:30, E-mail");
        QCOMPARE(f.cell(4, 6), "");

        // The printed list is offered as a file named after it.
        f.fake->printAccepted = false;
        f.click("cmdStampa");
        QCOMPARE(f.fake->printedName, "Scadenze");

        // Cards and certificates need texts of their own: one message cannot hold both.
        f.takeMessages();
        f.seedMembers({{"Rossi Anna", 1, 2, "anna@example.it"}});
        f.screen.hide();
        f.show();
        f.selectAll();
        f.click("cmdEmailTutti");
        QCOMPARE(f.fake->opened.size(), 1);
        const QList<FakePlatform::Shown> shown = f.takeMessages();
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown.first().text.contains("di un solo tipo"));
    }

    void aLogThatCannotBeWrittenLeavesTheLineUnmarked() {
        ReminderFixture f;
        f.seedMembers({{"Rossi Anna", 0, 300}});
        f.show();
        // Something else takes the log's place once the list is on screen.
        QVERIFY(QFile::remove(f.folder.path("Promemoria.pro")));
        QVERIFY(QDir().mkpath(f.folder.path("Promemoria.pro/x")));
        f.selectLine(0);
        f.click("cmdWhatsApp");
        QCOMPARE(f.fake->opened.size(), 1);
        QCOMPARE(f.takeMessages(),
                 QList<FakePlatform::Shown>({{Platform::Box::Error, ArchiveMessages::kFailure}}));
        QCOMPARE(f.cell(0, 6), "");
    }

    // By keyboard alone: the grid is one Tab stop, every command is reached, and the grid holds
    // only the columns it shows (no hidden numbering for a screen reader to meet).
    void everyCommandIsReachedByTab() {
        ReminderFixture f;
        f.seedMembers({{"Rossi Anna", 0, 300}, {"Verdi Sara", 1, 300}, {"Neri Ugo", 2, 300}});
        f.show();
        auto* grid = f.find<QTableView>("grdScadenze");
        QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), "Tipo");
        grid->setFocus();
        f.select("grdScadenze", 0, 0);
        QTest::keyClick(grid, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != grid);
        QStringList reached;
        for (int i = 0; i < 40; ++i) {
            reached << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        for (const char* command :
             {"cmdWhatsApp", "cmdEmail", "cmdEmailTutti", "cmdStampa", "cmdEsporta", "cmdEsci"})
            QVERIFY2(reached.contains(command), qPrintable(reached.join(u',')));
        // Once round the screen passes the grid once.
        const auto round = [&](const char* name) {
            const qsizetype first = reached.indexOf(name);
            return reached.indexOf(name, first + 1) - first;
        };
        QCOMPARE(round("grdScadenze"), round("cmdWhatsApp"));
    }

    // A window that cannot be kept is said once, though the message takes the focus and so ends
    // the editing again; the list follows it all the same.
    void aWindowThatCannotBeKeptIsSaidOnce() {
        ReminderFixture f;
        f.seedMembers({{"Rossi Anna", 0, 300}, {"Verdi Sara", 40, 300}});
        QVERIFY(QDir().mkpath(f.folder.path("Promemoria.ini/x")));
        f.show();
        QCOMPARE(f.lines(), std::size_t(1));
        f.fake->onMessage = [&f](const FakePlatform::Shown&) { Q_EMIT f.daysAfter()->editingFinished(); };
        f.setDaysAfter(45);
        QCOMPARE(f.takeMessages(),
                 QList<FakePlatform::Shown>({{Platform::Box::Error, ArchiveMessages::kFailure}}));
        QCOMPARE(f.lines(), std::size_t(2));
    }

    // The texts dialog stores a text as typed, an unknown placeholder included, and the next
    // reminder uses it.
    void editedTextIsUsedAndKept() {
        ReminderFixture f;
        f.seedMembers({{"Rossi Anna", 0, 300, "", "3339999999"}});
        f.show();
        driveNextDialog([](const DialogDriver& texts) {
            texts.find<QPlainTextEdit>("txtTesseraWhatsApp")->setPlainText("Ciao {NOME},\nrinnova {COSA}!");
            texts.click("btnSalva");
        });
        f.click("cmdTesti");
        QVERIFY(
            f.folder.read("Promemoria.ini").contains("Tessera WhatsApp=Ciao {NOME},\\nrinnova {COSA}!\r\n"));

        f.selectLine(0);
        f.click("cmdWhatsApp");
        const QUrlQuery query{QUrl(f.fake->opened.last())};
        QCOMPARE(query.queryItemValue("phone", QUrl::FullyDecoded), "3339999999");
        QCOMPARE(query.queryItemValue("text", QUrl::FullyDecoded), "Ciao Rossi Anna,\nrinnova {COSA}!");
    }

    void windowFiltersAndUnreadableExpiries() {
        ReminderFixture f;
        f.seedMembers({{"Rossi Anna", -3, 300}, {"Verdi Sara", 40, 300}, {"Neri Ugo", 5, 6}});
        // An impossible date in a member record is counted, never listed.
        TSchedaIscritto bad;
        bad.CognomeNome = "Gialli Eva";
        bad.ScadenzaTessera = "31/02/2026";
        bad.ScadenzaCertificato = DateText::format(kToday.addDays(300));
        f.seed(f.archive() << bad);

        f.show();
        QCOMPARE(f.lines(), std::size_t(3));
        QCOMPARE(f.text("lblConteggio"), "Righe in elenco: 3 - 1 schede con data di scadenza non leggibile");

        f.setDaysAfter(45);
        QCOMPARE(f.lines(), std::size_t(4));
        QCOMPARE(f.folder.read("Promemoria.ini"), QByteArray("[Finestra]\r\nGiorni dopo=45\r\n"));

        f.choose("cboTipo", "Certificato medico");
        QCOMPARE(f.lines(), std::size_t(1));
        QCOMPARE(f.cell(0, 2), "Scade tra 6 giorni");
        f.choose("cboTipo", "Tutti");

        f.selectLine(0);
        f.click("cmdWhatsApp");
        f.find<QCheckBox>("chkSenzaPromemoria")->setChecked(true);
        QCOMPARE(f.lines(), std::size_t(3));
        QCOMPARE(f.cell(0, 3), "Neri Ugo");
    }
};

ZANDORIO_TEST(ReminderScreenTest)
#include "tst_reminders_screen.moc"
