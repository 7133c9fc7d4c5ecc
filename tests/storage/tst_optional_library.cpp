#include "TestMain.h"
#include "storage/OptionalLibrary.h"

#include <QTest>

#include <cstddef>

class OptionalLibraryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A library counts as there only with every function asked for; each one found is the
    // library's own, callable through its pointer.
    void libraryIsThereOnlyWithEveryFunction() {
        std::size_t (*length)(const char*) = nullptr;
        QVERIFY(OptionalLibrary::load(QStringLiteral("libc.so.6"), {{"strlen", &length}}));
        QCOMPARE(length("zandorio"), std::size_t(8));

        void (*missing)() = nullptr;
        QVERIFY(!OptionalLibrary::load(QStringLiteral("libc.so.6"),
                                       {{"strlen", &length}, {"zandorioNoSuchFunction", &missing}}));
        QVERIFY(!OptionalLibrary::load(QStringLiteral("libzandorio_assente.so.1"), {{"strlen", &length}}));
    }
};

ZANDORIO_TEST(OptionalLibraryTest)
#include "tst_optional_library.moc"
