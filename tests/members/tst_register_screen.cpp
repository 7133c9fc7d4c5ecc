/*
 * Drives the member card TfrmTiratori as a user keeping the libro soci would: admitting members,
 * recording an exit, printing and exporting the register. It also covers an unsaved card and a
 * companion that cannot be written. RegisterFixture joins ArchiveFixture, which seeds the members
 * archive in a fresh folder, with ScreenDriver, which shows the card and clicks, reads and
 * collects messages through a fake platform. Dialogs are modal, so each handler is queued with
 * driveNextDialog before the click that opens its dialog. Questions are answered from the fake's
 * answers list in order, and the seeded bytes show at the end which bytes changed.
 */
#include "ArchiveFixture.h"
#include "PdfTools.h"
#include "ScreenDriver.h"
#include "TestMain.h"
#include "app/ArchiveMessages.h"
#include "members/TSchedaIscritto.h"
#include "members/TfrmTiratori.h"

#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

using Box = Platform::Box;

// Cap and tax code stay empty, so the printed residence reads "Via Emilia 5, Cesena" with no
// postcode.
TSchedaIscritto member(const QString& name) {
    TSchedaIscritto r;
    r.CognomeNome = name;
    r.LuogoNascita = QStringLiteral("Cesena");
    r.DataNascita = QStringLiteral("03/04/1990");
    r.Indirizzo = QStringLiteral("Via Emilia 5");
    r.Citta = QStringLiteral("Cesena");
    r.ScadenzaCertificato = QStringLiteral("01/01/2025");
    r.AttivitaSportiva = QStringLiteral("Nuoto");
    r.NumeroTessera = QStringLiteral("T-") + name;
    r.Quota = QStringLiteral("35,00");
    r.RilascioTessera = QStringLiteral("01/01/2024");
    r.ScadenzaTessera = QStringLiteral("31/12/2024");
    return r;
}

// Opens the date picker from `field` of `dialog` as a key press does, and imports `date`.
void pickDate(const DialogDriver& dialog, const char* field, const QDate& date) {
    // The handler is queued before the key press because the picker is modal: the press does not
    // return until the handler closes it.
    driveNextDialog([date](const DialogDriver& picker) {
        picker.find<QCalendarWidget>("calAppuntamenti")->setSelectedDate(date);
        picker.click("btnImportaData");
    });
    QTest::keyClick(dialog.control(field), Qt::Key_A);
}

// The member card on a fresh program folder whose members archive holds `names`.
struct RegisterFixture : ArchiveFixture<TSchedaIscritto>, ScreenDriver<TfrmTiratori> {
    explicit RegisterFixture(const QStringList& names)
        : ArchiveFixture(QString::fromLatin1(TSchedaIscritto::FileName)) {
        QList<TSchedaIscritto> members;
        for (const QString& name : names)
            members << member(name);
        seed(members);
        // Read back after seeding, so the reference is whatever the encoder wrote.
        seeded = folder.read(archiveName);
        show();
    }

    // Shows member p on the card, opens "Dati del socio" and lets `fill` fill it in and save.
    void editMember(int p, const std::function<void(const DialogDriver&)>& fill) {
        // Loads member p as a search would hand it over, so cmdSocio has a saved member to work
        // on.
        screen.receiveMember(card(p), p);
        // Queued first, since cmdSocio opens the dialog modally.
        driveNextDialog(fill);
        click("cmdSocio");
    }

    void admit(int p, const QDate& date) {
        editMember(p, [date](const DialogDriver& d) {
            pickDate(d, "txtAmmissione", date);
            d.click("btnSalva");
        });
    }

    // The members archive as seeded.
    QByteArray seeded;
};

} // namespace

class RegisterScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Three members admitted, the second leaves, a fourth is admitted: the libro soci of the
    // members active today prints three lines and exports them; the members archive changes only
    // by the certificate expiry the user confirmed.
    void aNewUserKeepsTheRegister() {
        RegisterFixture f({"Alfa Anna", "Beta Bruno", "Gamma Gino", "Delta Dario"});
        const QDate admission(2024, 2, 1);
        f.fake->answers << true; // the proposed certificate expiry goes into the card
        f.editMember(1, [&](const DialogDriver& d) {
            QCOMPARE(d.text("lblTiratore"), QStringLiteral("Alfa Anna"));
            pickDate(d, "txtAmmissione", admission);
            // Kind Agonistico with an issue date of 10 January 2024 leads to the proposal of 10
            // January 2025 checked below.
            d.choose("cboCertificato", QStringLiteral("Agonistico"));
            pickDate(d, "txtDataCertificato", QDate(2024, 1, 10));
            d.choose("cboPrivacy", QStringLiteral("Sì"));
            d.click("btnSalva");
        });
        QCOMPARE(
            f.fake->questions,
            QStringList{"In base al certificato medico la scadenza proposta è il 10/01/2025.\r\n\r\nSi vuole "
                        "riportarla nella scheda dell'iscritto?"});
        // The card now shows the accepted expiry in txtStudio.
        QCOMPARE(f.text("txtStudio"), QStringLiteral("10/01/2025"));
        f.admit(2, admission);
        f.admit(3, admission);
        QCOMPARE(
            f.takeMessages().last(),
            (FakePlatform::Shown{Box::Information, "I dati del socio sono stati salvati.\r\n\r\nAl socio è "
                                                   "stato assegnato il numero 3."}));

        f.editMember(2, [](const DialogDriver& d) {
            QCOMPARE(d.text("lblNumero"), QStringLiteral("2"));
            // Saving an exit without a cause is refused: the dialog stays open and the focus goes
            // to the cause box. The second save then goes through.
            pickDate(d, "txtRecesso", QDate(2024, 3, 1));
            d.click("btnSalva");
            QVERIFY(d.screen.isVisible());
            QCOMPARE(d.screen.focusWidget(), d.control("cboCausa"));
            d.choose("cboCausa", QStringLiteral("Recesso"));
            d.click("btnSalva");
        });
        QCOMPARE(
            f.takeMessages(),
            (QList<FakePlatform::Shown>{
                {Box::Warning, "Attenzione: per salvare la data di recesso è necessario indicarne la causa."},
                {Box::Information, "I dati del socio sono stati salvati."}}));
        // Member 4 gets number 4, since member 2's exit freed no number.
        f.admit(4, QDate(2024, 3, 2));
        QCOMPARE(f.fake->lastText(),
                 QStringLiteral("I dati del socio sono stati salvati.\r\n\r\nAl socio è stato "
                                "assegnato il numero 4."));

        const QString pdf = f.folder.path(QStringLiteral("libro.pdf"));
        f.fake->printTo = pdf;
        f.fake->answers << true << false; // export now; do not open the file
        // With the fake's date, 5 March, Beta Bruno, who left on 1 March, is left out, giving 3.
        driveNextDialog([&](const DialogDriver& d) {
            QCOMPARE(d.screen.windowTitle(), QStringLiteral(" Libro soci"));
            pickDate(d, "txtAllaData", f.fake->date);
            QCOMPARE(d.text("lblTotale"), QStringLiteral("Soci in elenco: 3"));
            d.click("btnStampa");
            // Queued inside this handler because btnEsporta opens the exporter modally from within
            // the libro soci dialog.
            driveNextDialog([](const DialogDriver& exporter) { exporter.click("cmdEsporta"); });
            d.click("btnEsporta");
        });
        f.click("cmdLibroSoci");

        QCOMPARE(f.fake->printedName, QStringLiteral("Libro soci"));
        const QString text = PdfTools::text(pdf);
        QVERIFY2(text.contains(QStringLiteral("Libro soci")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Soci attivi alla data 05/03/2024")));
        QVERIFY(text.contains(QStringLiteral("Pagina 1 di 1")));
        // Three members listed, each with the same seeded address.
        QCOMPARE(text.count(QStringLiteral("Via Emilia 5, Cesena")), 3);
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("\\b1 Alfa Anna +Cesena +03/04/1990"))));
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("\\b4 Delta Dario .* 02/03/2024 +35,00"))));
        QVERIFY(!text.contains(QStringLiteral("Beta Bruno")));

        // The exported sheet is read as Latin-1 text.
        const QString sheet = QString::fromLatin1(f.folder.read(QStringLiteral("Libro_Soci.xls")));
        QVERIFY(sheet.contains(QStringLiteral("Libro soci")));
        for (const char* name : {"Alfa Anna", "Gamma Gino", "Delta Dario"})
            QVERIFY(sheet.contains(QLatin1String(name)));
        QVERIFY(!sheet.contains(QStringLiteral("Beta Bruno")));

        // Member 1's certificate expiry is the only change to the members archive.
        TSchedaIscritto first = member(QStringLiteral("Alfa Anna"));
        first.ScadenzaCertificato = QStringLiteral("10/01/2025");
        // The first record is the seeded one with only the new expiry, and every byte after it
        // equals the seeded archive.
        QCOMPARE(f.folder.read(f.archiveName),
                 MemberCodec::encode(first) + f.seeded.mid(TSchedaIscritto::Size));
    }

    void anUnsavedCardHasNoMemberData() {
        RegisterFixture f({"Alfa Anna"});
        // No member was received, so the card warns instead of opening the dialog.
        f.click("cmdSocio");
        QCOMPARE(f.takeMessages(),
                 (QList<FakePlatform::Shown>{
                     {Box::Warning,
                      "Attenzione: salvare la scheda dell'iscritto prima di inserire i dati del socio."}}));
    }

    // A register that cannot be written shows the archive message and keeps the dialog open.
    void aFailedSaveShowsTheArchiveMessage() {
        RegisterFixture f({"Alfa Anna"});
        f.editMember(1, [&](const DialogDriver& d) {
            // Once the dialog is open, a directory takes the companion's name, so the save cannot
            // write it.
            QFile::remove(f.folder.path(QStringLiteral("Archivio_Iscritti_Extra.pro")));
            QVERIFY(QDir(f.folder.path()).mkdir(QStringLiteral("Archivio_Iscritti_Extra.pro")));
            pickDate(d, "txtAmmissione", QDate(2024, 2, 1));
            d.click("btnSalva");
            QVERIFY(d.screen.isVisible());
        });
        // The error box is the last message, and the main archive keeps its seeded bytes.
        QCOMPARE(f.takeMessages().last(), (FakePlatform::Shown{Box::Error, ArchiveMessages::kFailure}));
        QCOMPARE(f.folder.read(f.archiveName), f.seeded);
    }
};

ZANDORIO_TEST(RegisterScreenTest)
#include "tst_register_screen.moc"
