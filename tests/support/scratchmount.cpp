/*
 * Gives tests a small tmpfs over a QTemporaryDir, inside a mount namespace private to the process,
 * which a test can remount read-only or fill to the last byte. It also lays out a program folder
 * and snapshots and compares a folder's files. The constructor enters the namespace once, makes
 * the folder and mounts it. It sets m_mounted only when every step worked, so the destructor
 * unmounts only a real mount. makeReadOnly and fillUp act on that mounted folder. Each returns an
 * empty text on success, else a reason built from errno.
 */
#include "support/scratchmount.h"

#include "data/builtins.h"
#include "data/datafile.h"
#include "data/fields.h"

#include <QFile>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace {
// Reads errno at the time of the call, so callers must call this right after the failing system
// call, before anything else can change errno.
QString systemError(const char* what)
{
    return QStringLiteral("%1: %2").arg(QString::fromLatin1(what), QString::fromLocal8Bit(std::strerror(errno)));
}

// Returns an empty text on success, else the reason of the first step that failed; the remount
// runs only once unshare has succeeded.
QString enterPrivateMountNamespace()
{
    if (unshare(CLONE_NEWNS) != 0)
        return systemError("cannot enter a private mount namespace (needs root or CAP_SYS_ADMIN)");
    // Without this, mounts made here would still reach the parent namespace through shared propagation.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return systemError("cannot make the mounts private");
    return {};
}
}  // namespace

ScratchMount::ScratchMount(qint64 bytes)
{
    // Once per process: the namespace stays with the thread.
    static const QString unavailable = enterPrivateMountNamespace();
    // The static is computed on the first construction only, so a failure to enter the namespace
    // is reported by this and every later ScratchMount without a retry.
    if (!unavailable.isEmpty()) {
        m_error = unavailable;
        return;
    }
    if (!m_folder.isValid()) {
        m_error = QStringLiteral("cannot create a temporary folder: %1").arg(m_folder.errorString());
        return;
    }
    // With the default size of 256 * 1024 this gives "size=262144,mode=0755".
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
    const QByteArray target = QFile::encodeName(m_folder.path());
    if (mount("tallybird-scratch", target.constData(), "tmpfs", 0, options.constData()) != 0) {
        m_error = systemError("cannot mount a tmpfs");
        return;
    }
    m_mounted = true;
}

ScratchMount::~ScratchMount()
{
    // MNT_DETACH detaches the mount even while files on it are still open. The destructor body
    // runs before m_folder's destructor, so the tmpfs is gone before the temporary folder is
    // removed.
    if (m_mounted)
        umount2(QFile::encodeName(m_folder.path()).constData(), MNT_DETACH);
}

QString ScratchMount::makeReadOnly()
{
    // MS_REMOUNT changes the flags of the tmpfs already mounted on the folder, leaving its files
    // in place.
    if (mount(nullptr, QFile::encodeName(m_folder.path()).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        return systemError("cannot remount read-only");
    return {};
}

QString ScratchMount::fillUp(qint64 leaveBytes)
{
    const QByteArray path = QFile::encodeName(dir().filePath(QStringLiteral("filler.bin")));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return systemError("cannot create the filler file");
    // Large blocks first, then single bytes, so that not even a partly used block is left.
    const QByteArray block(4096, 'x');
    // Each pass writes until write returns 0 or fails. The 4096-byte pass stops when less than a
    // block is free, and the 1-byte pass then uses up the rest.
    for (qsizetype size : {block.size(), qsizetype(1)}) {
        while (::write(fd, block.constData(), size) > 0) {
        }
    }
    // Saved before lseek, ftruncate and close can overwrite it: it is the error of the last failed
    // write.
    const int writeErrno = errno;
    const off_t filled = ::lseek(fd, 0, SEEK_END);
    // The file's size is what was written. With 260000 bytes filled and leaveBytes 8192 it is cut
    // to 251808; a leaveBytes larger than the file empties it, and 0 skips the cut.
    const bool freed = leaveBytes == 0 || ::ftruncate(fd, filled > leaveBytes ? filled - leaveBytes : 0) == 0;
    ::close(fd);
    // Any stop other than a full file system is an error; errno is set back so the reason given is
    // the write's, not close's.
    if (writeErrno != ENOSPC) {
        errno = writeErrno;
        return systemError("filling up stopped for another reason");
    }
    if (!freed)
        return systemError("cannot free space again");
    return {};
}

QString layOutProgramFolder(const QDir& folder)
{
    QStringList names = builtinNames();
    // Changes the name of seven so that numbers.dat differs from the built-in list and a
    // regeneration must rewrite it.
    names[7] = QStringLiteral("SEVEN");
    const QList<QPair<QString, QByteArray>> files = {
        {QStringLiteral("agree.dat"), writeLines({QStringLiteral("no")})},
        {QStringLiteral("license.txt"), QByteArray("Terms.\r\n")},
        {QStringLiteral("numbers.dat"), writeLines(names)},
        {QStringLiteral("version.dat"), writeLines({QStringLiteral("None"), QStringLiteral(" 20 ")})},
    };
    for (const auto& [name, bytes] : files) {
        // Stops at the first file that cannot be replaced; files written before it stay in the
        // folder.
        if (const auto error = replaceFile(folder, name, bytes))
            return name + QStringLiteral(": ") + error->problem;
    }
    return {};
}

FolderContent folderContent(const QDir& folder)
{
    FolderContent content;
    // Plain files only, hidden and system ones included, sorted by name; subfolders and their
    // contents are not read.
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& name : names) {
        QFile file(folder.filePath(name));
        // An unreadable file still gets an entry, so it counts as present; two unreadable
        // snapshots of it compare equal.
        content.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
    }
    return content;
}

QStringList differingFiles(const FolderContent& before, const FolderContent& after)
{
    QStringList names;
    // Looks at every file of the first snapshot, marking each as removed or changed.
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()))
            names.append(it.key() + QStringLiteral(" (removed)"));
        else if (after.value(it.key()) != it.value())
            names.append(it.key() + QStringLiteral(" (changed)"));
    }
    // This second pass looks for additions only, so they come after all removals and changes.
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key()))
            names.append(it.key() + QStringLiteral(" (added)"));
    }
    return names;
}
