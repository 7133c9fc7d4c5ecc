#include "CheckInFixture.h"
#include "NextModal.h"
#include "ScreenDriver.h"
#include "TestMain.h"
#include "cards/CardQr.h"
#include "checkin/CheckInSettings.h"
#include "checkin/TfrmAccesso.h"
#include "entries/TfrmIngressi.h"
#include "members/AccessCode.h"
#include "members/MemberPhoto.h"
#include "members/PhotoFrame.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QListView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStringListModel>
#include <QTest>

#include <functional>

namespace {

using Box = Platform::Box;

const QString kExpiredQuestion = QString::fromUtf8(
    "Attenzione: il certificato medico è scaduto il 03/11/2025. Registrare comunque l'ingresso?");

// The check-in screen on a folder with three members: Rossi (all fine, 5 entries left at his last
// entry), Bianchi (certificate expired) and Bianca (no register data).
struct AccessoFixture : CheckInFixture, ScreenDriver<TfrmAccesso> {
    AccessoFixture() {
        seedMembers(members());
        seed({lastEntryOfRossi(QStringLiteral("5"))});
        show();
    }
    static QList<TSchedaIscritto> members() {
        return {CheckInFixture::member(QStringLiteral("Rossi Mario"), QStringLiteral("T-1")),
                CheckInFixture::member(QStringLiteral("Bianchi Zeno"), QStringLiteral("T-2"),
                                       QStringLiteral("03/11/2025")),
                CheckInFixture::member(QStringLiteral("Bianca Neve"), QStringLiteral("T-3"))};
    }
    static TSchedaIngresso lastEntryOfRossi(const QString& remaining) {
        return CheckInFixture::entry(QStringLiteral("Rossi Mario"), QStringLiteral("T-1"), "04", "Marzo",
                                     "18:00", remaining);
    }

    // Types into whatever has the focus, as the keyboard and the scanner do.
    static void type(const QString& text) { QTest::keyClicks(static_cast<QWidget*>(nullptr), text); }
    static void press(Qt::Key key) { QTest::keyClick(static_cast<QWidget*>(nullptr), key); }
    // What a scanner types: the text, then Enter.
    static void scan(const QString& text) {
        type(text);
        enter();
    }
    static void enter() { press(Qt::Key_Return); }
    int light(const char* name) const { return find<QLabel>(name)->property("light").toInt(); }
    // What a screen reader reads of a control.
    QString spoken(const char* name, QAccessible::Text what = QAccessible::Name) const {
        return QAccessible::queryAccessibleInterface(control(name))->text(what);
    }
    // Another desk overwrites a whole archive with as many records, within the same second of the
    // clock of a FAT stick: the file keeps its size and modification time.
    void overwriteInPlace(const QString& name, const std::function<void()>& write) const {
        const QString path = folder.path(name);
        const QDateTime modified = QFileInfo(path).lastModified();
        const qint64 size = QFileInfo(path).size();
        write();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
        file.close();
        QCOMPARE(QFileInfo(path).size(), size);
        QCOMPARE(QFileInfo(path).lastModified(), modified);
    }
    QStringList lastTen() const {
        return qobject_cast<QStringListModel*>(find<QListView>("lstUltimi")->model())->stringList();
    }
    void readyForNext() const {
        QCOMPARE(text("txtTessera"), QString());
        QVERIFY(field("txtTessera")->hasFocus());
    }
};

// A picture of `code` as a camera would see the card: its QR symbol on a grey desk.
QImage cameraFrame(const QString& code) {
    QImage frame(640, 480, QImage::Format_RGB32);
    frame.fill(QColor(90, 90, 90));
    QPainter painter(&frame);
    CardQr::element(QStringLiteral("imgCodiceQR"), QRectF(), code).paint(painter, QRectF(200, 120, 240, 240));
    return frame;
}

} // namespace

class CheckInScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void scanShowsTheMemberAndEnterRegisters() {
        AccessoFixture f;
        QCOMPARE(f.screen.windowTitle(), QStringLiteral(" Zandorio - Accesso rapido"));
        f.field("txtIncaricato")->setText(QStringLiteral("Anna"));
        f.scan(AccessCode::text(1, QStringLiteral("T-1")));
        QCOMPARE(f.text("lblNome"), QStringLiteral("Rossi Mario"));
        QCOMPARE(f.text("lblPraticante"), QStringLiteral("Praticante: Rossi Luca"));
        QCOMPARE(f.text("lblTesseraStato"), QStringLiteral("valida fino al 31/08/2026"));
        QCOMPARE(f.text("lblCertificatoStato"), QStringLiteral("valido fino al 31/12/2026"));
        QCOMPARE(f.text("lblIngressiStato"), QStringLiteral("4"));
        QCOMPARE(f.light("lblLuceCertificato"), int(CheckIn::Light::Green));
        QCOMPARE(f.text("lblUltimoIngresso"), QStringLiteral("04/03/2026 18:00"));
        f.readyForNext();
        QCOMPARE(f.archive().size(), 1);

        f.enter();
        QVERIFY(f.fake->messages.isEmpty());
        QVERIFY(f.fake->questions.isEmpty());
        const QList<TSchedaIngresso> entries = f.archive();
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries[1].DataIngresso, QStringLiteral("05/03/2026"));
        QCOMPARE(entries[1].OraIngresso, QStringLiteral("09:30"));
        QCOMPARE(entries[1].IngressiRimanenti, QStringLiteral("4"));
        QCOMPARE(entries[1].Incaricato, QStringLiteral("Anna"));
        f.readyForNext();
        QCOMPARE(f.lastTen(), QStringList{QStringLiteral("09:30  Rossi Mario  (ingressi rimanenti: 4)")});
        // A second Enter does not register the same member twice.
        f.enter();
        QCOMPARE(f.archive().size(), 2);
        // The person in charge is offered again at this workstation.
        QCOMPARE(CheckInSettings::deskPerson(), QStringLiteral("Anna"));
        // Scanned again, the member shows the entry just made.
        f.scan(QStringLiteral("T-1"));
        QCOMPARE(f.text("lblIngressiStato"), QStringLiteral("3"));
        QCOMPARE(f.text("lblUltimoIngresso"), QStringLiteral("05/03/2026 09:30"));
    }

    // A red light asks first, with No preset: the Enter that ends the next member's card, scanned
    // while the question is open, lets nobody in.
    void expiredCertificateAsksFirst() {
        AccessoFixture f;
        f.scan(QStringLiteral("T-2"));
        QCOMPARE(f.light("lblLuceCertificato"), int(CheckIn::Light::Red));
        QCOMPARE(f.text("lblCertificatoStato"), QStringLiteral("scaduto il 03/11/2025"));
        f.enter(); // and Enter again, on the question
        QCOMPARE(f.fake->questions, QStringList{kExpiredQuestion});
        QCOMPARE(f.archive().size(), 1);
        QCOMPARE(f.text("lblNome"), QStringLiteral("Bianchi Zeno"));
        f.readyForNext();

        f.fake->answers.enqueue(false);
        f.click("cmdRegistra");
        QCOMPARE(f.fake->questions.size(), 2);
        QCOMPARE(f.archive().size(), 1);

        f.fake->answers.enqueue(true);
        f.enter();
        QCOMPARE(f.fake->questions.size(), 3);
        QCOMPARE(f.archive().size(), 2);
        QCOMPARE(f.archive()[1].CognomeNome, QStringLiteral("Bianchi Zeno"));
    }

    void theSettingRefusesAndIsKept() {
        AccessoFixture f;
        f.click("chkBloccaCertificato");
        QVERIFY(CheckInSettings::refuseWithoutCertificate());
        f.scan(QStringLiteral("T-2"));
        f.enter();
        QVERIFY(f.fake->questions.isEmpty());
        QCOMPARE(f.fake->takeMessages(),
                 (QList<FakePlatform::Shown>{
                     {Box::Warning, QString::fromUtf8("Attenzione: il certificato medico è "
                                                      "scaduto il 03/11/2025. Non è "
                                                      "possibile registrare l'ingresso.")}}));
        QCOMPARE(f.archive().size(), 1);
        f.readyForNext();
        // Shown again, the screen reads the rule as stored.
        f.screen.close();
        f.show();
        QVERIFY(f.find<QCheckBox>("chkBloccaCertificato")->isChecked());
    }

    void badInputTellsAndForgetsTheMemberShown() {
        AccessoFixture f;
        f.scan(QStringLiteral("T-1"));
        f.scan(QStringLiteral("ZANDORIO:9:T-1"));
        QCOMPARE(f.fake->takeMessages(), (QList<FakePlatform::Shown>{{Box::Warning, CheckIn::kUnknownCard}}));
        QCOMPARE(f.text("lblNome"), QString());
        f.readyForNext();
        // Enter now registers nobody.
        f.enter();
        QCOMPARE(f.archive().size(), 1);
        QVERIFY(f.fake->messages.isEmpty());
    }

    void severalNamesGiveAShortList() {
        AccessoFixture f;
        f.scan(QStringLiteral("bianc"));
        auto* list = f.find<QListView>("lstScelta");
        QVERIFY(list->isVisible());
        QCOMPARE(list->model()->rowCount(), 2);
        QCOMPARE(list->model()->index(0, 0).data().toString(),
                 QStringLiteral("Bianca Neve - Tessera n. T-3 (scheda 3)"));
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(f.text("lblNome"), QStringLiteral("Bianchi Zeno"));
        QVERIFY(!list->isVisible());
        f.readyForNext();
    }

    // Part of a name finds two members; the card scanned next goes to the field, whatever has the
    // focus, and shows its own member.
    void aCardScannedWhileTheListIsOpenShowsItsMember() {
        AccessoFixture f;
        auto* list = f.find<QListView>("lstScelta");
        f.scan(QStringLiteral("bianc"));
        QVERIFY(list->hasFocus());
        f.scan(AccessCode::text(1, QStringLiteral("T-1")));
        QVERIFY(!list->isVisible());
        QCOMPARE(f.text("lblNome"), QStringLiteral("Rossi Mario"));
        f.readyForNext();
        f.enter();
        QCOMPARE(f.archive().size(), 2);
        QCOMPARE(f.archive()[1].CognomeNome, QStringLiteral("Rossi Mario"));

        // Typing on the list goes on in the field; Esc closes the list, from the one or the other.
        for (const bool typedFirst : {false, true}) {
            f.scan(QStringLiteral("bianc"));
            QVERIFY(list->isVisible());
            if (typedFirst) {
                f.type(QStringLiteral("ro"));
                QCOMPARE(f.text("txtTessera"), QStringLiteral("ro"));
                QVERIFY(f.field("txtTessera")->hasFocus());
            }
            f.press(Qt::Key_Escape);
            QVERIFY(!list->isVisible());
            QCOMPARE(f.text("lblNome"), QString());
            f.readyForNext();
        }
    }

    // Many names match on the smallest screen of a desk: the list shows five of them at least.
    void theListShowsFiveLinesOnASmallScreen() {
        AccessoFixture f;
        QList<TSchedaIscritto> members;
        for (int i = 1; i <= 8; ++i)
            members << CheckInFixture::member(QStringLiteral("Socio %1").arg(i),
                                              QStringLiteral("S-%1").arg(i));
        f.seedMembers(members);
        // Maximised on 1366 x 768, less the title bar and the desktop's panel.
        const QSize window(1366, 700);
        f.screen.resize(window);
        f.scan(QStringLiteral("socio"));
        f.screen.layout()->activate();
        QCOMPARE(f.screen.size(), window);
        auto* list = f.find<QListView>("lstScelta");
        QCOMPARE(list->model()->rowCount(), 8);
        for (int row = 0; row < 5; ++row)
            QVERIFY(list->viewport()->rect().contains(list->visualRect(list->model()->index(row, 0))));
    }

    // A screen reader hears each result from the field, which keeps the focus, and never a light
    // that is no longer shown.
    void theScreenReaderHearsWhatIsShown() {
        AccessoFixture f;
        f.scan(QStringLiteral("T-2"));
        const QString certificate = QStringLiteral("Certificato medico: luce rossa, scaduto il 03/11/2025");
        QCOMPARE(f.spoken("lblLuceCertificato"), certificate);
        QCOMPARE(
            f.spoken("txtTessera", QAccessible::Description),
            QStringLiteral("Bianchi Zeno. Tessera: luce verde, valida fino al 31/08/2026. ") + certificate +
                QStringLiteral(". Ingressi rimanenti: luce grigia. Ultimo ingresso: Nessuno. Premere Invio "
                               "per registrare l'ingresso."));
        f.readyForNext();
        // Cleared by an unknown card, and by the list of names to choose from.
        for (const QString& typed : {AccessCode::text(9, QStringLiteral("T-1")), QStringLiteral("bianc")}) {
            f.scan(QStringLiteral("T-2"));
            QVERIFY(!f.spoken("lblLuceCertificato").isEmpty());
            f.scan(typed);
            for (const char* lamp : {"lblLuceTessera", "lblLuceCertificato", "lblLuceIngressi"})
                QCOMPARE(f.spoken(lamp), QString());
            QCOMPARE(f.spoken("txtTessera", QAccessible::Description), QString());
        }
    }

    // A new clerk reads in the status line that Enter registers; the guide explains the screen.
    void theStatusLineAndTheGuideTellHowItWorks() {
        AccessoFixture f;
        const QString ready = QStringLiteral("Pronto per registrare un nuovo ingresso...");
        QCOMPARE(f.text("panInfo"), ready);
        f.scan(QStringLiteral("T-1"));
        QCOMPARE(f.text("panInfo"), QStringLiteral("Premere Invio per registrare l'ingresso."));
        f.enter();
        QCOMPARE(f.archive().size(), 2);
        QCOMPARE(f.text("panInfo"), ready);
        QCOMPARE(f.spoken("txtTessera", QAccessible::Description),
                 QStringLiteral("Ingresso registrato: Rossi Mario, ore 09:30."));

        QString title;
        QString text;
        inspectNextModal([&](QWidget* guide) {
            title = guide->findChild<QLabel*>(QStringLiteral("lblTitolo"))->text();
            text = guide->findChild<QPlainTextEdit*>(QStringLiteral("txtGuida"))->toPlainText();
        });
        f.click("cmdGuida");
        QCOMPARE(title, QStringLiteral("App Accesso Rapido"));
        QVERIFY(text.contains(QStringLiteral("premere di nuovo Invio")));
        QVERIFY(text.contains(QStringLiteral("la risposta proposta è No")));
        // The field gets the focus back with the window.
        QCOMPARE(f.screen.focusWidget(), f.control("txtTessera"));
    }

    // Another desk changes an archive in place within the two seconds a FAT stick's clock tells
    // apart: this desk sees the change all the same.
    void anOverwriteAtAnotherDeskIsSeen() {
        AccessoFixture f;
        f.scan(QStringLiteral("T-1"));
        QCOMPARE(f.text("lblIngressiStato"), QStringLiteral("4"));
        // The last entry's remaining entries corrected on the entry screen.
        f.overwriteInPlace(QStringLiteral("2026.ing"),
                           [&] { f.seed({AccessoFixture::lastEntryOfRossi(QStringLiteral("0"))}); });
        f.scan(QStringLiteral("T-1"));
        QCOMPARE(f.light("lblLuceIngressi"), int(CheckIn::Light::Red));
        QCOMPARE(f.text("lblIngressiStato"), QStringLiteral("esauriti"));

        // A new card number on the member card: the old card finds nobody, the new one the member.
        QList<TSchedaIscritto> members = AccessoFixture::members();
        members[2].NumeroTessera = QStringLiteral("T-7");
        f.overwriteInPlace(QString::fromLatin1(TSchedaIscritto::FileName), [&] { f.seedMembers(members); });
        f.scan(AccessCode::text(3, QStringLiteral("T-3")));
        QCOMPARE(f.fake->takeMessages(), (QList<FakePlatform::Shown>{{Box::Warning, CheckIn::kUnknownCard}}));
        QCOMPARE(f.text("lblNome"), QString());
        f.overwriteInPlace(QString::fromLatin1(TSchedaIscritto::FileName), [&] {
            members[2].NumeroTessera = QStringLiteral("T-8");
            f.seedMembers(members);
        });
        f.scan(QStringLiteral("T-8"));
        QCOMPARE(f.text("lblNome"), QStringLiteral("Bianca Neve"));

        // A certificate renewed while its member is shown: Enter lets the member in without asking.
        f.scan(QStringLiteral("T-2"));
        QCOMPARE(f.light("lblLuceCertificato"), int(CheckIn::Light::Red));
        members[1].ScadenzaCertificato = QStringLiteral("31/12/2026");
        f.overwriteInPlace(QString::fromLatin1(TSchedaIscritto::FileName), [&] { f.seedMembers(members); });
        f.enter();
        QVERIFY(f.fake->questions.isEmpty());
        QCOMPARE(f.light("lblLuceCertificato"), int(CheckIn::Light::Green));
        QCOMPARE(f.archive().size(), 2);
        QCOMPARE(f.archive()[1].CognomeNome, QStringLiteral("Bianchi Zeno"));
    }

    void unreadablePhotoShowsTheBlankPicture() {
        AccessoFixture f;
        QDir().mkpath(MemberPhoto::folder());
        f.folder.write(QStringLiteral("Anagrafica/Scheda_Iscritto_1.jpg"),
                       QByteArray("\xFF\xD8\xFF garbage", 12));
        f.scan(QStringLiteral("T-1"));
        QCOMPARE(f.text("lblNome"), QStringLiteral("Rossi Mario"));
        QCOMPARE(f.find<PhotoFrame>("imgFoto")->image(), MemberPhoto::blank());
    }

    void theLastTenAreListedNewestFirst() {
        AccessoFixture f;
        for (int i = 0; i < 12; ++i) {
            f.fake->time = QTime(10, i);
            f.scan(QStringLiteral("T-3"));
            f.enter();
        }
        const QStringList shown = f.lastTen();
        QCOMPARE(shown.size(), 10);
        QCOMPARE(shown.front(), QStringLiteral("10:11  Bianca Neve"));
        QCOMPARE(shown.back(), QStringLiteral("10:02  Bianca Neve"));
        QCOMPARE(f.archive().size(), 13);
    }

    void theWebcamReadsTheCode() {
        AccessoFixture f;
        f.click("cmdWebcam");
        QVERIFY(FakeCamera::last && FakeCamera::last->running());
        FakeCamera::last->push(QImage(640, 480, QImage::Format_RGB32));
        QCOMPARE(f.text("lblNome"), QString());
        FakeCamera::last->push(cameraFrame(AccessCode::text(2, QStringLiteral("T-2"))));
        QCOMPARE(f.text("lblNome"), QStringLiteral("Bianchi Zeno"));
        QVERIFY(!FakeCamera::last->running());

        f.fake->cameraPresent = false;
        f.click("cmdWebcam");
        QCOMPARE(f.fake->lastText(),
                 QStringLiteral("Attenzione: nessuna webcam rilevata.\r\n\r\nCollegare una "
                                "webcam al computer e riprovare."));
    }

    // The entry registered is the one the entry screen saves after importing the same member.
    void theEntryEqualsTheImportedOne() {
        AccessoFixture f;
        TSchedaIscritto member =
            CheckInFixture::member(QStringLiteral("D'Angelo Nicolò"), QStringLiteral("T-9"));
        member.TelCellulare = QStringLiteral("+39 333.1234567 ");
        member.CodiceFiscale = QStringLiteral(" dnglnc80a01h501z");
        member.Email = QStringLiteral("  nico@example.org  ");
        f.seedMembers({member});
        f.field("txtIncaricato")->setText(QStringLiteral("Anna"));
        f.scan(QStringLiteral("T-9"));
        f.enter();
        const TSchedaIngresso checkedIn = f.archive().back();

        f.seed({});
        ScreenDriver<TfrmIngressi> entries;
        entries.screen.openRegister(QStringLiteral("2026"), f.path());
        entries.show();
        // As the member search hands it over: read from the archive.
        entries.screen.receiveMember(MemberCodec::decode(MemberCodec::encode(member)), 1);
        entries.setText("txtAttivita", member.AttivitaSportiva);
        entries.setText("txtIncaricato", QStringLiteral("Anna"));
        entries.click("cmdSalva");
        const TSchedaIngresso saved = f.archive().back();
        for (const auto& field : TSchedaIngresso::fields())
            QCOMPARE(checkedIn.*field.member, saved.*field.member);
        QCOMPARE(EntryCodec::encode(checkedIn), EntryCodec::encode(saved));
    }
};

ZANDORIO_TEST(CheckInScreenTest)
#include "tst_checkin_screen.moc"
