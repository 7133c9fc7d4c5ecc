#include "CrashPointOperations.h"
#include "TempProgramFolder.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// How an operation ended, as the child process reports it.
enum Exit { Succeeded = 0, Failed = 1, Crashed = 77 };

struct Run {
    int exit;
    bool fired; // whether the operation reached the write-like call the fault was set at
};

// Runs `operation` on `folder` in a child process whose `at`-th write-like call meets `fault`.
Run runChild(const QString& operation, const QString& folder, const QString& fault, int at) {
    QTemporaryDir marks;
    const QString fired = marks.filePath(QStringLiteral("fired"));
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!fault.isEmpty()) {
        env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(ZANDORIO_FAULT_SHIM));
        env.insert(QStringLiteral("ZANDORIO_FAULT"), fault);
        env.insert(QStringLiteral("ZANDORIO_FAULT_AT"), QString::number(at));
        env.insert(QStringLiteral("ZANDORIO_FAULT_FIRED"), fired);
        // The shim comes before the sanitizers' runtime in a sanitized build.
        const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   (asan.isEmpty() ? QString() : asan + u':') + QStringLiteral("verify_asan_link_order=0"));
    }
    child.setProcessEnvironment(env);
    child.start(QStringLiteral(ZANDORIO_CRASHPOINT_CHILD), {operation, folder});
    if (!child.waitForFinished(60000))
        qFatal("the child process did not end");
    const int exit = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    if (exit != Succeeded && exit != Failed && exit != Crashed)
        qWarning("%s", child.readAllStandardError().constData());
    return {exit, QFile::exists(fired)};
}

QStringList journals(const TempProgramFolder& folder) {
    return QDir(folder.path())
        .entryList({QStringLiteral("*.journal")}, QDir::AllEntries | QDir::Hidden | QDir::System);
}

} // namespace

class CrashPointTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each operation killed, or failing with a full disk or an input/output error (once, or from
    // then on), at each of its write-like calls in turn: the next opening finds every archive of
    // the operation old, or every one new, and no journal left. A failure reported means the old
    // data; a success, the new.
    void everyArchiveOldOrNewAtEveryPoint_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("fault");
        for (const QString& operation : CrashPointOperations::names())
            for (const char* fault : {"crash", "enospc", "eio", "eio-always"})
                QTest::addRow("%s, %s", qPrintable(operation), fault)
                    << operation << QString::fromLatin1(fault);
    }
    void everyArchiveOldOrNewAtEveryPoint() {
        QFETCH(QString, operation);
        QFETCH(QString, fault);
        QList<QByteArray> before;
        QList<QByteArray> after;
        {
            TempProgramFolder folder;
            CrashPointOperations::prepare(operation);
            before = CrashPointOperations::state(operation);
            QCOMPARE(runChild(operation, folder.path(), {}, 0).exit, int(Succeeded));
            after = CrashPointOperations::state(operation);
            QVERIFY(before != after);
        }
        int at = 1;
        for (;; ++at) {
            TempProgramFolder folder;
            CrashPointOperations::prepare(operation);
            const Run run = runChild(operation, folder.path(), fault, at);
            const QList<QByteArray> found = CrashPointOperations::state(operation);
            const QString where = QStringLiteral("at call %1, exit %2").arg(at).arg(run.exit);
            QVERIFY2(found == before || found == after, qPrintable(where + QStringLiteral(": torn")));
            if (run.exit == Failed)
                QVERIFY2(found == before,
                         qPrintable(where + QStringLiteral(": a failure reported, new data")));
            else if (run.exit == Succeeded)
                QVERIFY2(found == after,
                         qPrintable(where + QStringLiteral(": a success reported, old data")));
            else
                QVERIFY2(run.exit == Crashed, qPrintable(where));
            QVERIFY2(journals(folder).isEmpty(), qPrintable(where + u' ' + journals(folder).join(u',')));
            if (!run.fired)
                break;
        }
        QVERIFY(at > 1);
    }
};

ZANDORIO_TEST(CrashPointTest)
#include "tst_crashpoints.moc"
