// Runs one storage operation on a program folder, for the crash-point tests: `crashpoint_child
// OPERATION FOLDER`. Exits 0 when the operation reported success, 1 when it reported a failure;
// the fault shim may end it earlier.
#include "CrashPointOperations.h"

#include "storage/ProgramFolder.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: crashpoint_child OPERATION FOLDER\n");
        return 2;
    }
    ProgramFolder::set(QString::fromLocal8Bit(argv[2]));
    const std::optional<bool> done = CrashPointOperations::run(QString::fromLatin1(argv[1]));
    if (!done) {
        std::fprintf(stderr, "unknown operation %s\n", argv[1]);
        return 2;
    }
    return *done ? 0 : 1;
}
