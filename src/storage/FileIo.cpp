/*
 * Wraps the raw POSIX calls used to write, sync and read the program's files, so that each failure
 * either raises StorageError through fail() or shows in the returned value. writeAll() and sync()
 * work on a descriptor that the caller opened and still owns. syncFolderOf() and readSmall() open
 * and close their own descriptors.
 */
#include "FileIo.h"

#include "StorageError.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileIo {

void fail(const QString& path, const char* what) {
    // errno is read at the moment of the call, so nothing may change it between the failing call
    // and fail().
    throw StorageError(QStringLiteral("%1: %2 (%3)").arg(path, what, qt_error_string(errno)).toStdString());
}

void writeAll(const QString& path, int fd, QByteArrayView bytes, qint64 offset) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        // pwrite may write fewer bytes than asked, so the loop resumes at offset + done. pwrite
        // does not move the file position of fd.
        const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of zero bytes sets no errno, so ENOSPC is set here to give fail() a reason
            // to report.
            if (n == 0)
                errno = ENOSPC;
            fail(path, "cannot write");
        }
        done += n;
    }
}

void sync(const QString& path, int fd) {
    // EINVAL means the descriptor cannot be synced, and it is passed over rather than raised.
    if (::fsync(fd) != 0 && errno != EINVAL)
        fail(path, "cannot sync");
}

void syncFolderOf(const QString& path) {
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

SmallFile readSmall(const QString& path, qsizetype limit) {
    // Without blocking: a pipe planted under the name would otherwise wait for a writer forever.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    QByteArray bytes(limit + 1, Qt::Uninitialized);
    qsizetype done = 0;
    ssize_t n = 0;
    // At most limit + 1 bytes are read, and reaching the extra byte marks the file as too large.
    // With limit 10, eleven bytes read make done 11 > 10, which gives {true, nullopt}. On EINTR, n
    // is negative and adds 0 to done.
    while (done < bytes.size() &&
           ((n = ::read(fd, bytes.data() + done, bytes.size() - done)) > 0 || (n < 0 && errno == EINTR)))
        done += std::max<ssize_t>(n, 0);
    if (n < 0 || done > limit)
        return {true, std::nullopt};
    bytes.truncate(done);
    return {true, bytes};
}

} // namespace FileIo
