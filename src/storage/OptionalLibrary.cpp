#include "OptionalLibrary.h"

#include <QLibrary>

#include <cstring>

namespace OptionalLibrary {

bool load(const QString& fileName, std::initializer_list<Function> functions) {
    QLibrary library(fileName);
    // Everything the library needs is bound now: one that lacks a library of its own fails here,
    // not halfway through a backup.
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!library.load())
        return false;
    for (const auto& [name, pointer] : functions) {
        const QFunctionPointer address = library.resolve(name);
        if (!address)
            return false;
        // The address goes into the function's own pointer type.
        std::memcpy(pointer, &address, sizeof address);
    }
    return true;
}

} // namespace OptionalLibrary
