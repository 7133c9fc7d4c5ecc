/*
 * Tests IniFile's reading and updating of settings files. The files are Windows-1252 text with CR
 * LF line ends. The tests cover lookup of sections and keys in any letter case, writing back with
 * every untouched line kept in place, values that contain line breaks, and files that are missing,
 * oversized, links or folders. They also run concurrent updates from two forked processes. Each
 * test makes its own TempProgramFolder, writes the bytes it starts from, goes through
 * IniFile::read, readOrEmpty or update, and compares the values or the exact bytes that result.
 */
#include "TempProgramFolder.h"
#include "TestMain.h"
#include "storage/IniFile.h"
#include "storage/StorageError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

namespace {
// As another installation writes it: Windows-1252, CR LF, names with spaces, backslashes.
const QByteArray kFixture = "; impostazioni\r\n"
                            "[Numerazione Ricevute]\r\n"
                            "Numero=12\r\n"
                            "\r\n"
                            "[Beneficiario]\r\n"
                            "Rigo 1=Societ\xE0 Sportiva \x80 1\r\n"
                            "Logo=C:\\Dati\\Logo.bmp\r\n";
} // namespace

class IniTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A missing key gives the default passed as third argument, or an empty QString without one. A
    // missing section behaves the same.
    void readsNamesWithoutRegardToCase() {
        TempProgramFolder folder;
        folder.write("s.ini", kFixture);
        const IniFile ini = IniFile::read(folder.path("s.ini"));
        QCOMPARE(ini.value("numerazione ricevute", "NUMERO"), QStringLiteral("12"));
        QCOMPARE(ini.value("Beneficiario", "rigo 1"), QString::fromUtf8("Società Sportiva € 1"));
        // Backslashes come through as they are, with no escape handling.
        QCOMPARE(ini.value("Beneficiario", "Logo"), QStringLiteral("C:\\Dati\\Logo.bmp"));
        QCOMPARE(ini.value("Beneficiario", "Rigo 2", "none"), QStringLiteral("none"));
        QCOMPARE(ini.value("Altro", "Numero"), QString());
    }

    void writesBackKeepingEverythingElse() {
        TempProgramFolder folder;
        folder.write("s.ini", kFixture);
        IniFile::update(folder.path("s.ini"), [](IniFile& ini) {
            // In the expected bytes below, the existing key line is replaced in place and takes
            // the spelling passed here ("numero"), while the header keeps "Numerazione Ricevute".
            // The new key "Anno" lands after that section's last key and before its blank line.
            // The new section "Margini" is added at the end of the file.
            ini.setValue("NUMERAZIONE RICEVUTE", "numero", "13");
            ini.setValue("Numerazione Ricevute", "Anno", "2024");
            ini.setValue("Beneficiario", "Rigo 2", QString::fromUtf8("Via Verdi 1 – Città"));
            ini.setValue("Margini", "Sinistro", "5");
        });
        QCOMPARE(folder.read("s.ini"), QByteArray("; impostazioni\r\n"
                                                  "[Numerazione Ricevute]\r\n"
                                                  "numero=13\r\n"
                                                  "Anno=2024\r\n"
                                                  "\r\n"
                                                  "[Beneficiario]\r\n"
                                                  "Rigo 1=Societ\xE0 Sportiva \x80 1\r\n"
                                                  "Logo=C:\\Dati\\Logo.bmp\r\n"
                                                  "Rigo 2=Via Verdi 1 \x96 Citt\xE0\r\n"
                                                  "[Margini]\r\n"
                                                  "Sinistro=5\r\n"));
        // Whatever update writes through the "s.ini.tmp" file is gone once the call returns.
        QVERIFY(!QFile::exists(folder.path("s.ini.tmp")));
    }

    // A value with line breaks (pasted text) stays one line: it can neither cut its own line short
    // nor slip a section or a key of its own into the file.
    void lineBreaksInAValueCannotAddLines() {
        TempProgramFolder folder;
        folder.write("s.ini", kFixture);
        IniFile::update(folder.path("s.ini"), [](IniFile& ini) {
            // When read back, the CR LF pair becomes one space, the lone LF becomes one space and
            // the trailing CR leaves nothing. So no "[Margini]" section appears in the file.
            ini.setValue("Beneficiario", "Rigo 2", "Via Roma 1\r\n[Margini]\nSinistro=99\r");
        });
        const IniFile back = IniFile::read(folder.path("s.ini"));
        QCOMPARE(back.value("Beneficiario", "Rigo 2"), QStringLiteral("Via Roma 1 [Margini] Sinistro=99"));
        QCOMPARE(back.value("Margini", "Sinistro", "none"), QStringLiteral("none"));
    }

    void missingFileReadsEmptyAndIsCreated() {
        TempProgramFolder folder;
        // A missing file reads as empty instead of throwing, and update creates it holding only
        // what the callback set.
        QCOMPARE(IniFile::read(folder.path("new.ini")).value("Accesso", "Valore"), QString());
        IniFile::update(folder.path("new.ini"),
                        [](IniFile& ini) { ini.setValue("Accesso", "Valore", "AB"); });
        QCOMPARE(folder.read("new.ini"), QByteArray("[Accesso]\r\nValore=AB\r\n"));
    }

    void unwritableFolderFails() {
        TempProgramFolder folder;
        // A regular file named "dir" sits where the folder should be, so "dir/s.ini" cannot be
        // created and update must throw StorageError.
        folder.write("dir", "x");
        QVERIFY_THROWS_EXCEPTION(StorageError, IniFile::update(folder.path("dir/s.ini"), [](IniFile& ini) {
                                     ini.setValue("Accesso", "Valore", "AB");
                                 }));
    }

    // Two workstations each changing their own key at the same moment: every change is kept.
    void concurrentUpdatesFromTwoProcessesAreAllKept() {
        TempProgramFolder folder;
        folder.write("s.ini", kFixture);
        // Each child makes 150 read-increment-write calls on its own key in the same section. A
        // counter ending below 150 would mean one process's write dropped the other's increments.
        constexpr int kEach = 150;
        const QString keys[] = {"Uno", "Due"};
        pid_t children[2];
        for (int c = 0; c < 2; ++c) {
            children[c] = ::fork();
            // In the child, fork returned 0. The child leaves through _exit, with status 1 if any
            // update threw, so it never returns into the test framework.
            if (children[c] == 0) {
                try {
                    for (int i = 0; i < kEach; ++i)
                        IniFile::update(folder.path("s.ini"), [&](IniFile& ini) {
                            ini.setValue("Contatori", keys[c],
                                         QString::number(ini.value("Contatori", keys[c], "0").toInt() + 1));
                        });
                } catch (...) {
                    ::_exit(1);
                }
                ::_exit(0);
            }
        }
        for (pid_t child : children) {
            int status = 0;
            ::waitpid(child, &status, 0);
            // Both children must have exited normally with status 0.
            QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        const IniFile ini = IniFile::read(folder.path("s.ini"));
        QCOMPARE(ini.value("Contatori", "Uno"), QString::number(kEach));
        QCOMPARE(ini.value("Contatori", "Due"), QString::number(kEach));
        // The fixture's own values survive all 300 updates.
        QCOMPARE(ini.value("Numerazione Ricevute", "Numero"), QStringLiteral("12"));
    }

    void updateWritesOnlyWhenSomethingChanged() {
        TempProgramFolder folder;
        // Setting "Numero" to "12" on the line "numero = 12" counts as no change: the key matches
        // in any case and the value matches despite the spaces around "=". The file keeps its
        // hand-written bytes exactly.
        const QByteArray byHand = "[Numerazione Ricevute]\r\nnumero = 12\r\n";
        folder.write("s.ini", byHand);
        IniFile::update(folder.path("s.ini"),
                        [](IniFile& ini) { ini.setValue("Numerazione Ricevute", "Numero", "12"); });
        QCOMPARE(folder.read("s.ini"), byHand);
        // An update that changes nothing on a missing file creates no file.
        IniFile::update(folder.path("new.ini"), [](IniFile&) {});
        QVERIFY(!QFile::exists(folder.path("new.ini")));
    }

    // A settings file grown huge (damaged, or planted on the share) or a link planted in its place
    // reads as unreadable at once; only a save replaces it, keeping nothing of it.
    void oversizedFileOrLinkIsUnreadableUntilSaved() {
        TempProgramFolder folder;
        QByteArray huge = kFixture;
        // huge.ini is one byte over kMaxBytes. limit.ini is exactly kMaxBytes and still reads
        // normally, so the limit itself is allowed.
        huge += QByteArray(IniFile::kMaxBytes + 1 - huge.size(), 'x');
        folder.write("huge.ini", huge);
        folder.write("limit.ini", huge.first(IniFile::kMaxBytes));
        QCOMPARE(IniFile::read(folder.path("limit.ini")).value("Numerazione Ricevute", "Numero"), "12");
        QDir(folder.path()).mkdir("other");
        folder.write("other/.bashrc", kFixture);
        // link.ini is a symbolic link to a file in another folder.
        QVERIFY(QFile::link(folder.path("other/.bashrc"), folder.path("link.ini")));
        // For both names, read throws and readOrEmpty gives an empty IniFile. update replaces the
        // path with a regular file holding only the new key, and the link's target keeps its
        // bytes.
        for (const char* name : {"huge.ini", "link.ini"}) {
            QVERIFY_THROWS_EXCEPTION(StorageError, IniFile::read(folder.path(name)));
            QCOMPARE(IniFile::readOrEmpty(folder.path(name)).value("Numerazione Ricevute", "Numero", "none"),
                     "none");
            IniFile::update(folder.path(name), [](IniFile& ini) { ini.setValue("Accesso", "Valore", "AB"); });
            QVERIFY(!QFileInfo(folder.path(name)).isSymLink());
            QCOMPARE(folder.read(name), QByteArray("[Accesso]\r\nValore=AB\r\n"));
        }
        QCOMPARE(folder.read("other/.bashrc"), kFixture);
    }

    void unreadableFileFails() {
        TempProgramFolder folder;
        // With a folder in place of the file, read and update both throw and readOrEmpty gives an
        // empty IniFile. The folder is left where it was.
        QDir(folder.path()).mkdir("s.ini"); // a folder where the file should be
        QVERIFY_THROWS_EXCEPTION(StorageError, IniFile::read(folder.path("s.ini")));
        QCOMPARE(IniFile::readOrEmpty(folder.path("s.ini")).value("Accesso", "Valore", "none"), "none");
        QVERIFY_THROWS_EXCEPTION(StorageError, IniFile::update(folder.path("s.ini"), [](IniFile& ini) {
                                     ini.setValue("Accesso", "Valore", "AB");
                                 }));
        QVERIFY(QFileInfo(folder.path("s.ini")).isDir());
    }
};

ZANDORIO_TEST(IniTest)
#include "tst_ini.moc"
