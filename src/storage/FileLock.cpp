/*
 * Takes POSIX record locks with fcntl F_SETLK over the whole file (start 0, length 0). tryAcquire
 * tries once, while acquire polls every 20 ms for up to 3 seconds.
 */
#include "FileLock.h"

#include <QDeadlineTimer>
#include <QThread>

#include <cerrno>
#include <chrono>
#include <fcntl.h>

namespace {
constexpr std::chrono::milliseconds kLockWait{3000};
constexpr unsigned long kLockRetryMs = 20;
} // namespace

bool FileLock::tryAcquire(int fd, bool exclusive) {
    struct flock lock {};
    lock.l_type = exclusive ? F_WRLCK : F_RDLCK;
    lock.l_whence = SEEK_SET;
    int result;
    while ((result = ::fcntl(fd, F_SETLK, &lock)) < 0 && errno == EINTR) {
    }
    return result == 0;
}

bool FileLock::acquire(int fd, bool exclusive) {
    struct flock lock {};
    lock.l_type = exclusive ? F_WRLCK : F_RDLCK;
    lock.l_whence = SEEK_SET;
    const QDeadlineTimer deadline(kLockWait);
    while (::fcntl(fd, F_SETLK, &lock) < 0) {
        // ENOLCK and EOPNOTSUPP mean the file system offers no locks, and the caller goes on as if
        // it held one.
        if (errno == ENOLCK || errno == EOPNOTSUPP)
            return true;
        if (errno == EINTR)
            continue;
        if ((errno != EACCES && errno != EAGAIN) || deadline.hasExpired())
            return false;
        QThread::msleep(kLockRetryMs);
    }
    return true;
}
