#ifndef SARNOVA_WRITEFAULTS_H
#define SARNOVA_WRITEFAULTS_H

// Write faults that a test can switch on for the time of one scope.

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

// A file-size limit stands in for a full disk: a write past it fails with
// EFBIG (the signal it would raise is ignored), however much room is left.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        small.rlim_cur = bytes;
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        active = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool active = false;

private:
    rlimit saved{};
    void (*previousHandler)(int) = nullptr;
};

// Runs work in a child process that the system stops (SIGXFSZ) as soon as
// it writes past limit bytes into a file: a run killed in the middle of a
// write. True when the child ended that way.
inline bool killedMidWrite(rlim_t limit, const std::function<void()> &work)
{
    const pid_t child = fork();
    if (child == 0) {
        const FileSizeLimit noRoom(limit);
        std::signal(SIGXFSZ, SIG_DFL);
        work();
        _exit(0);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFSIGNALED(status)
            && WTERMSIG(status) == SIGXFSZ;
}

// Makes directory read-only (0555); the files in it keep their modes.
// Permission bits do not bind root, so a root process first hands the whole
// tree below fixtureRoot (a test's own temporary directory) to "nobody" and
// then acts as that user until the guard goes out of scope. Where that user
// cannot be taken (no privileges to change user), cannotDropPrivileges is
// set and nothing is changed.
class ReadOnlyDirectory
{
public:
    ReadOnlyDirectory(const QString &fixtureRoot, const QString &directory)
        : directory(QFile::encodeName(directory)), asRoot(geteuid() == 0)
    {
        const QString root = QDir(fixtureRoot).canonicalPath();
        const QString temp = QDir(QDir::tempPath()).canonicalPath();
        if (root.isEmpty() || !root.startsWith(temp + QLatin1Char('/')))
            return; // never hand anything outside a temporary fixture away
        if (asRoot) {
            if (seteuid(Nobody) != 0) {
                cannotDropPrivileges = true;
                return;
            }
            restoreRoot();
            handToNobody(root);
            QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                handToNobody(it.next());
        }
        madeReadOnly = chmod(this->directory.constData(), 0555) == 0;
        active = madeReadOnly && (!asRoot || seteuid(Nobody) == 0);
    }
    ~ReadOnlyDirectory()
    {
        if (asRoot)
            restoreRoot();
        if (madeReadOnly)
            chmod(directory.constData(), 0755);
    }
    ReadOnlyDirectory(const ReadOnlyDirectory &) = delete;
    ReadOnlyDirectory &operator=(const ReadOnlyDirectory &) = delete;

    bool active = false;
    bool cannotDropPrivileges = false;

private:
    static constexpr uid_t Nobody = 65534;

    static void handToNobody(const QString &path)
    {
        lchown(QFile::encodeName(path).constData(), Nobody, Nobody);
    }

    static void restoreRoot()
    {
        if (geteuid() != 0 && seteuid(0) != 0)
            std::abort(); // the rest of the tests must not run as someone else
    }

    QByteArray directory;
    bool asRoot;
    bool madeReadOnly = false;
};

#endif // SARNOVA_WRITEFAULTS_H
