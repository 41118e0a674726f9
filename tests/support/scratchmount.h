#pragma once

#include <QByteArray>
#include <QDir>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

// Enters a mount namespace of the calling thread's own, so that the mounts of a
// ScratchMount are seen by nothing else and vanish with the process. Needs the
// right to mount (root or CAP_SYS_ADMIN). Returns an empty text on success, else
// why it is not possible here.
[[nodiscard]] QString enterPrivateMountNamespace();

// A tiny tmpfs of a test's own, mounted on a new temporary folder, that the test
// can make read-only or fill up. As root, permission bits stop no write; only a
// read-only or full file system does. Unmounted when destroyed.
class ScratchMount {
public:
    explicit ScratchMount(qint64 bytes = 256 * 1024);
    ~ScratchMount();
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;

    // Empty when the file system is mounted, else why not.
    [[nodiscard]] QString error() const { return m_error; }
    [[nodiscard]] QDir dir() const { return QDir(m_folder.path()); }

    // Remounts the file system read-only. Returns an empty text on success.
    [[nodiscard]] QString makeReadOnly();
    // Writes a filler file until the file system has no block left, then frees `leaveBytes`
    // again. Returns an empty text on success.
    [[nodiscard]] QString fillUp(qint64 leaveBytes = 0);

private:
    QTemporaryDir m_folder;
    QString m_error;
    bool m_mounted = false;
};

// Every file of a folder (hidden ones too) with its bytes, to compare a folder before and after.
using FolderContent = QMap<QString, QByteArray>;
[[nodiscard]] FolderContent folderContent(const QDir& folder);
// The names that differ between two snapshots: added, removed or changed files.
[[nodiscard]] QStringList differingFiles(const FolderContent& before, const FolderContent& after);
