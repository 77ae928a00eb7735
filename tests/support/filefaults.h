#pragma once
// Test support: real file systems that refuse to be written.
//
// ReadOnlyAccess makes folders read-only for this thread while it lives: their
// mode, and for root, whom modes do not stop, file access as an ordinary
// user. FullDisk puts a tiny file system of its own over a folder and fills
// it; it needs the right to mount (root in a container will do) and says so
// when it has not got it.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

class ReadOnlyAccess
{
public:
    static constexpr uid_t Nobody = 65534;

    explicit ReadOnlyAccess(const QStringList &folders) : m_folders(folders)
    {
        for (const QString &f : m_folders)
            ::chmod(QFile::encodeName(f).constData(), 0555);
        if (::geteuid() == 0)
            ::setfsuid(Nobody);
    }
    ~ReadOnlyAccess()
    {
        if (::geteuid() == 0)
            ::setfsuid(0);
        for (const QString &f : m_folders)
            ::chmod(QFile::encodeName(f).constData(), 0777);
    }
    ReadOnlyAccess(const ReadOnlyAccess &) = delete;
    ReadOnlyAccess &operator=(const ReadOnlyAccess &) = delete;

    // Whether file access really is an ordinary user's now.
    static bool Active() { return ::geteuid() != 0 || int(::setfsuid(uid_t(-1))) == int(Nobody); }

private:
    QStringList m_folders;
};

class FullDisk
{
public:
    // Mounts an empty 64 KiB file system over `folder`. The mount is made in
    // a mount namespace of this thread's own, so that nothing outside the
    // test sees it and it goes with the process, however the test ends.
    explicit FullDisk(const QString &folder) : m_folder(QFile::encodeName(folder))
    {
        static const QString privateMounts = [] {
            if (::unshare(CLONE_NEWNS) != 0)
                return QStringLiteral("no mount namespace of its own: ") + std::strerror(errno);
            if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                return QStringLiteral("mounts not private: ") + std::strerror(errno);
            return QString();
        }();
        m_why = privateMounts;
        if (m_why.isEmpty()
            && ::mount("kestrix-test", m_folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                       "size=64k,mode=0777")
                   != 0)
            m_why = QStringLiteral("cannot mount: ") + std::strerror(errno);
    }
    ~FullDisk()
    {
        if (m_why.isEmpty())
            ::umount2(m_folder.constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    // Empty when the folder stands on its own file system; else why not.
    QString Why() const { return m_why; }

    // Takes up every block left; what stands there already stays.
    bool Fill() const
    {
        const QByteArray path = m_folder + "/filler";
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(4096, 'x');
        ssize_t n = 0;
        while ((n = ::write(fd, block.constData(), size_t(block.size()))) > 0) {
        }
        const bool full = n < 0 && errno == ENOSPC;
        ::close(fd);
        return full;
    }

private:
    QByteArray m_folder;
    QString m_why;
};
