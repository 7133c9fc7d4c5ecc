// Loaded before the C library into a child process of the crash-point tests: counts the calls that
// change files (writes to regular files, syncs, renames, removals, truncations) and, at the one
// numbered ZANDORIO_FAULT_AT, does what ZANDORIO_FAULT says:
//   crash        the process dies there, as if killed or the power failed;
//   enospc, eio  that call fails with a full disk or an input/output error, the others work;
//   eio-always   that call and every later one fails with an input/output error.
// When the fault fires, the file named by ZANDORIO_FAULT_FIRED is created, so the test knows the
// operation reached that call.
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

enum class Fault { None, Crash, NoSpace, Io, IoAlways };

struct Settings {
    Fault fault = Fault::None;
    long at = 0;
    const char* fired = nullptr;
};

const Settings& settings() {
    static const Settings s = [] {
        Settings s;
        const char* kind = std::getenv("ZANDORIO_FAULT");
        const char* at = std::getenv("ZANDORIO_FAULT_AT");
        s.fired = std::getenv("ZANDORIO_FAULT_FIRED");
        if (!kind || !at)
            return s;
        s.at = std::strtol(at, nullptr, 10);
        if (!std::strcmp(kind, "crash"))
            s.fault = Fault::Crash;
        else if (!std::strcmp(kind, "enospc"))
            s.fault = Fault::NoSpace;
        else if (!std::strcmp(kind, "eio"))
            s.fault = Fault::Io;
        else if (!std::strcmp(kind, "eio-always"))
            s.fault = Fault::IoAlways;
        return s;
    }();
    return s;
}

std::atomic<long> g_calls{0};

void markFired() {
    if (const char* path = settings().fired) {
        const long fd = ::syscall(SYS_openat, AT_FDCWD, path, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0)
            ::syscall(SYS_close, fd);
    }
}

// Whether this write-like call fails; it never returns when the fault is a crash.
bool fails() {
    const Settings& s = settings();
    if (s.fault == Fault::None)
        return false;
    const long n = ++g_calls;
    if (n < s.at)
        return false;
    if (n == s.at)
        markFired();
    switch (s.fault) {
    case Fault::Crash:
        ::_exit(77);
    case Fault::NoSpace:
        errno = ENOSPC;
        return n == s.at;
    case Fault::Io:
        errno = EIO;
        return n == s.at;
    case Fault::IoAlways:
        errno = EIO;
        return true;
    case Fault::None:
        break;
    }
    return false;
}

bool regular(int fd) {
    struct stat st {};
    return ::syscall(SYS_fstat, fd, &st) == 0 && S_ISREG(st.st_mode);
}

template <typename F> F next(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

} // namespace

#define ZANDORIO_NEXT(name) static const auto real = next<decltype(&::name)>(#name)

extern "C" {

ssize_t write(int fd, const void* data, size_t n) {
    ZANDORIO_NEXT(write);
    if (regular(fd) && fails())
        return -1;
    return real(fd, data, n);
}

ssize_t writev(int fd, const struct iovec* iov, int count) {
    ZANDORIO_NEXT(writev);
    if (regular(fd) && fails())
        return -1;
    return real(fd, iov, count);
}

ssize_t pwrite(int fd, const void* data, size_t n, off_t offset) {
    ZANDORIO_NEXT(pwrite);
    if (regular(fd) && fails())
        return -1;
    return real(fd, data, n, offset);
}

ssize_t pwrite64(int fd, const void* data, size_t n, off64_t offset) {
    ZANDORIO_NEXT(pwrite64);
    if (regular(fd) && fails())
        return -1;
    return real(fd, data, n, offset);
}

int fsync(int fd) {
    ZANDORIO_NEXT(fsync);
    return fails() ? -1 : real(fd);
}

int fdatasync(int fd) {
    ZANDORIO_NEXT(fdatasync);
    return fails() ? -1 : real(fd);
}

int rename(const char* from, const char* to) {
    ZANDORIO_NEXT(rename);
    return fails() ? -1 : real(from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) {
    ZANDORIO_NEXT(renameat);
    return fails() ? -1 : real(fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) {
    ZANDORIO_NEXT(renameat2);
    return fails() ? -1 : real(fromFolder, from, toFolder, to, flags);
}

int unlink(const char* path) {
    ZANDORIO_NEXT(unlink);
    return fails() ? -1 : real(path);
}

int unlinkat(int folder, const char* path, int flags) {
    ZANDORIO_NEXT(unlinkat);
    return fails() ? -1 : real(folder, path, flags);
}

int ftruncate(int fd, off_t length) {
    ZANDORIO_NEXT(ftruncate);
    return fails() ? -1 : real(fd, length);
}

int ftruncate64(int fd, off64_t length) {
    ZANDORIO_NEXT(ftruncate64);
    return fails() ? -1 : real(fd, length);
}

int truncate(const char* path, off_t length) {
    ZANDORIO_NEXT(truncate);
    return fails() ? -1 : real(path, length);
}

} // extern "C"
