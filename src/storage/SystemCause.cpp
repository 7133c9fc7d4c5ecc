/*
 * Maps errno values to Italian messages for the user, grouping codes that share a cause. Any other
 * value, 0 included, gets a general message that carries the number.
 */
#include "SystemCause.h"

#include <cerrno>

namespace SystemCause {

QString text(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    // A quota limit (EDQUOT) or a file-size limit (EFBIG) is reported to the user as a full disk.
    case EFBIG:
        return QStringLiteral("il disco è pieno");
    case EACCES:
    case EPERM:
        return QStringLiteral("mancano i permessi di scrittura");
    case EROFS:
        return QStringLiteral("il supporto è protetto dalla scrittura");
    case ENOENT:
    case ENODEV:
    case ENXIO:
    case ENOTCONN:
    case ESTALE:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETUNREACH:
        return QStringLiteral("il supporto è stato rimosso o non è raggiungibile");
    case EIO:
        return QStringLiteral("il supporto non risponde o è danneggiato");
    case ENOMEM:
        return QStringLiteral("la memoria non è sufficiente");
    case ENAMETOOLONG:
        return QStringLiteral("il nome del file è troppo lungo");
    default:
        return QStringLiteral("errore del sistema (codice %1)").arg(error);
    }
}

} // namespace SystemCause
