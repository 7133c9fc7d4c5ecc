/*
 * Opens folders and files below a root one path step at a time with openat and O_NOFOLLOW, so a
 * link at any step makes the open fail. Relative paths holding "." or ".." are rejected with
 * EINVAL. openFile() uses openFolder() for every step but the last. throughLink() instead checks
 * existing paths by name with lstat.
 */
#include "FolderPath.h"

#include "ProgramFolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FolderPath {

namespace {

QStringList stepsOf(const QString& relative) {
    // Empty steps are dropped, so "a//b/" gives "a" and "b", and an empty string gives no steps,
    // which is the root itself.
    return relative.split(u'/', Qt::SkipEmptyParts);
}

bool valid(const QStringList& steps) {
    for (const QString& step : steps)
        if (step == u"." || step == u"..")
            return false;
    return true;
}

} // namespace

int openFolder(const QString& root, const QString& relative, bool create) {
    const QStringList steps = stepsOf(relative);
    if (!valid(steps)) {
        errno = EINVAL;
        return -1;
    }
    // fd is checked at the top of each step, so a failed open of the root or of an earlier step
    // returns -1 with that step's errno.
    int fd = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (const QString& step : steps) {
        if (fd < 0)
            return -1;
        const QByteArray name = QFile::encodeName(step);
        if (create && ::mkdirat(fd, name.constData(), 0777) != 0 && errno != EEXIST) {
            const int saved = errno;
            ::close(fd);
            errno = saved;
            return -1;
        }
        const int next = ::openat(fd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // errno is saved because close() may change it. The caller sees why openat failed.
        const int saved = errno;
        ::close(fd);
        errno = saved;
        fd = next;
    }
    return fd;
}

int openFile(const QString& root, const QString& relative) {
    QStringList steps = stepsOf(relative);
    if (steps.isEmpty() || !valid(steps)) {
        errno = EINVAL;
        return -1;
    }
    const QString name = steps.takeLast();
    const int folder = openFolder(root, steps.join(u'/'), false);
    if (folder < 0)
        return -1;
    const int fd =
        ::openat(folder, QFile::encodeName(name).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    const int saved = errno;
    ::close(folder);
    struct stat st {};
    // O_NONBLOCK keeps a pipe from blocking the open. Anything but a regular file is closed and
    // reported as EINVAL.
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    errno = saved;
    return fd;
}

bool throughLink(const QString& root, const QString& path) {
    const QString base = QDir::cleanPath(root);
    const QString full = QDir::cleanPath(path);
    if (!full.startsWith(base + u'/'))
        return false;
    // With root "/p" and path "/p/a/b", relative is "a/b", and lstat checks "/p/a" and then
    // "/p/a/b".
    const QString relative = QDir::cleanPath(path).mid(base.size() + 1);
    if (!valid(stepsOf(relative)))
        return true;
    QString at = base;
    for (const QString& step : stepsOf(relative)) {
        at += u'/' + step;
        struct stat st {};
        if (::lstat(QFile::encodeName(at).constData(), &st) != 0)
            return false; // what does not exist yet is no link
        if (S_ISLNK(st.st_mode))
            return true;
    }
    return false;
}

bool throughLink(const QString& path) {
    return throughLink(ProgramFolder::path(), path);
}

} // namespace FolderPath
