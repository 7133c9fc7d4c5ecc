/*
 * Loads libzip lazily and at most once, on the first call of zipAvailable or libzip; libzip()
 * dereferences the table unconditionally, so callers must check zipAvailable first.
 */
#include "ZipLibrary.h"

#include "storage/OptionalLibrary.h"

namespace {

// The library as Debian 12 installs it (libzip4).
constexpr const char* kLibzip = "libzip.so.4";

const ZipLibrary* loaded() {
    static ZipLibrary library;
#define ZANDORIO_ZIP_ENTRY(name) {#name, &library.name},
    // Static, so a failed load is never retried during the run.
    static const bool open =
        OptionalLibrary::load(QLatin1String(kLibzip), {ZANDORIO_ZIP_FUNCTIONS(ZANDORIO_ZIP_ENTRY)});
#undef ZANDORIO_ZIP_ENTRY
    return open ? &library : nullptr;
}

} // namespace

bool zipAvailable() {
    return loaded() != nullptr;
}

const ZipLibrary& libzip() {
    return *loaded();
}

QString zipMissingText() {
    return QStringLiteral("La libreria per i file zip (%1) non è installata.").arg(QLatin1String(kLibzip));
}
