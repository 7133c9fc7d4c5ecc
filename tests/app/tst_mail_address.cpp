/*
 * Checks how e-mail addresses become mailto URLs. mailtoUrl returns an empty optional for any
 * address it refuses, and otherwise a URL whose path is the address, with non-ASCII letters
 * percent-encoded as UTF-8. Subject and body go into the query, encoded whole so no character in
 * them starts another parameter. mailtoBccUrl puts several recipients into one bcc parameter with
 * an empty path, and isSingleAddress tells one address from a list.
 */
#include "TestMain.h"
#include "app/MailAddress.h"

#include <QTest>
#include <QUrlQuery>

class MailAddressTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void addresses_data() {
        QTest::addColumn<QString>("address");
        // An empty address is still accepted and gives a bare "mailto:" with no recipient.
        QTest::addColumn<QString>("url"); // empty when refused
        QTest::newRow("plain") << "mario.rossi@example.it"
                               << "mailto:mario.rossi@example.it";
        QTest::newRow("empty opens a message without recipient") << ""
                                                                 << "mailto:";
        QTest::newRow("accented letters") << "nicolò@example.it"
                                          << "mailto:nicol%C3%B2@example.it";
        // The refused rows hold characters that could add query items, fragments, headers or
        // recipients, invisible or direction-changing characters, a scheme already typed in, or an
        // address whose shape is wrong.
        QTest::newRow("parameters") << "x@y.it?attach=/etc/shadow&bcc=spy@evil.it"
                                    << "";
        QTest::newRow("second parameter") << "x@y.it&bcc=spy@evil.it"
                                          << "";
        QTest::newRow("fragment") << "x@y.it#a"
                                  << "";
        QTest::newRow("encoded question mark") << "x@y.it%3Fattach=a"
                                               << "";
        QTest::newRow("inner blank") << "x@y.it attach"
                                     << "";
        QTest::newRow("line break") << "x@y.it\r\nBcc: spy@evil.it"
                                    << "";
        QTest::newRow("quote") << "x@y.it\""
                               << "";
        QTest::newRow("angle brackets") << "<x@y.it>"
                                        << "";
        QTest::newRow("backslash") << "x\\y@z.it"
                                   << "";
        QTest::newRow("second recipient after comma") << "a@b.it,spy@evil.it"
                                                      << "";
        QTest::newRow("second recipient after semicolon") << "a@b.it;spy@evil.it"
                                                          << "";
        QTest::newRow("right-to-left override") << QString::fromUtf8("a@b.it\u202Eti.live@yps") << "";
        QTest::newRow("zero-width joiner") << QString::fromUtf8("mario\u200D@example.it") << "";
        QTest::newRow("a scheme typed in front") << "mailto:spy@example.it"
                                                 << "";
        QTest::newRow("two at signs") << "costa@@example.it"
                                      << "";
        QTest::newRow("no dot after the at sign") << "costa@example"
                                                  << "";
        QTest::newRow("empty label in the domain") << "costa@example..it"
                                                   << "";
        QTest::newRow("no name before the at sign") << "@example.it"
                                                    << "";
        QTest::newRow("no at sign") << "costa.example.it"
                                    << "";
        QTest::newRow("leading hyphen") << "-costa@example.it"
                                        << "";
        QTest::newRow("byte order mark") << QString(QChar(0xFEFF) + QStringLiteral("mario@example.it")) << "";
    }
    void addresses() {
        QFETCH(QString, address);
        QFETCH(QString, url);
        const std::optional<QUrl> built = mailtoUrl(address);
        // A refused address maps to an empty string, so the comparison fails in both directions:
        // an address refused when it should be accepted, or accepted when it should be refused.
        QCOMPARE(built ? built->toString(QUrl::FullyEncoded) : QString(), url);
    }

    // The texts reach the message exactly: nothing in them is read as a delimiter.
    void subjectAndBodyAreEncodedWhole() {
        const std::optional<QUrl> url = mailtoUrl(QStringLiteral("a@b.it"), QStringLiteral("Conferma & più"),
                                                  QStringLiteral("Gentile Sig. Rossi, 1+1=2? #sì\r\nSaluti"));
        QVERIFY(url);
        // Each of them is encoded: & as %26, + as %2B, = as %3D, ? as %3F, # as %23, and CRLF as
        // %0D%0A.
        QCOMPARE(
            url->toString(QUrl::FullyEncoded),
            QStringLiteral("mailto:a@b.it?subject=Conferma%20%26%20pi%C3%B9&body=Gentile%20Sig.%20Rossi%2C%20"
                           "1%2B1%3D2%3F%20%23s%C3%AC%0D%0ASaluti"));
        // Read back as the e-mail program reads it.
        const QUrl read(url->toString(QUrl::FullyEncoded));
        QCOMPARE(read.path(), QStringLiteral("a@b.it"));
        // section(u'&', 1) takes the second parameter, "body=...", and mid(5) drops "body="; this
        // split works only because the & in the subject was encoded as %26.
        QCOMPARE(QUrl::fromPercentEncoding(read.query(QUrl::FullyEncoded).section(u'&', 1).mid(5).toLatin1()),
                 QStringLiteral("Gentile Sig. Rossi, 1+1=2? #sì\r\nSaluti"));
    }

    // One message to several members, none of them seeing the others, and no text read as a
    // further parameter.
    void blindCopyToSeveral() {
        const QUrl url =
            mailtoBccUrl({QStringLiteral("anna@b.it"), QStringLiteral("nicolò@c.it")},
                         QStringLiteral("Promemoria & più"), QStringLiteral("A&to=spy@evil.it #1"));
        const QUrl read(url.toString(QUrl::FullyEncoded));
        // With blind copies there is no visible recipient, so the path stays empty.
        QCOMPARE(read.path(), QString());
        const QUrlQuery query(read);
        // Exactly three items, bcc, subject and body, so the "&to=" inside the body did not become
        // a fourth.
        QCOMPARE(query.queryItems().size(), 3);
        // The recipients share one bcc value, separated by commas, and the decoded ò comes back
        // intact.
        QCOMPARE(query.queryItemValue(QStringLiteral("bcc"), QUrl::FullyDecoded),
                 QStringLiteral("anna@b.it,nicolò@c.it"));
        QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
                 QStringLiteral("Promemoria & più"));
        QCOMPARE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
                 QStringLiteral("A&to=spy@evil.it #1"));
        QVERIFY(isSingleAddress(QStringLiteral("anna@b.it")));
        // A comma-separated list is not a single address.
        QVERIFY(!isSingleAddress(QStringLiteral("anna@b.it,spy@evil.it")));
    }
};

ZANDORIO_TEST(MailAddressTest)
#include "tst_mail_address.moc"
