#ifndef SARNOVA_WRITEFAULTS_H
#define SARNOVA_WRITEFAULTS_H

// Write faults that a test can switch on for the time of one scope.

#include <QDirIterator>
#include <QFile>
#include <QString>

#include <csignal>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/stat.h>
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

// Makes directory read-only (0555); the files in it keep their modes.
// Permission bits do not bind root, so a root process first hands the whole
// tree below fixtureRoot to "nobody" and then acts as that user until the
// guard goes out of scope.
class ReadOnlyDirectory
{
public:
    ReadOnlyDirectory(const QString &fixtureRoot, const QString &directory)
        : directory(QFile::encodeName(directory)), asRoot(geteuid() == 0)
    {
        if (asRoot) {
            handToNobody(fixtureRoot);
            QDirIterator it(fixtureRoot, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                handToNobody(it.next());
        }
        active = chmod(this->directory.constData(), 0555) == 0 && (!asRoot || seteuid(Nobody) == 0);
    }
    ~ReadOnlyDirectory()
    {
        if (asRoot && geteuid() != 0 && seteuid(0) != 0)
            std::abort(); // the rest of the tests must not run as someone else
        chmod(directory.constData(), 0755);
    }
    ReadOnlyDirectory(const ReadOnlyDirectory &) = delete;
    ReadOnlyDirectory &operator=(const ReadOnlyDirectory &) = delete;

    bool active = false;

private:
    static constexpr uid_t Nobody = 65534;

    static void handToNobody(const QString &path)
    {
        lchown(QFile::encodeName(path).constData(), Nobody, Nobody);
    }

    QByteArray directory;
    bool asRoot;
};

#endif // SARNOVA_WRITEFAULTS_H
