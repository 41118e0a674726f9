#pragma once

#include <QByteArray>
#include <QDir>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

// A tiny tmpfs of a test's own, mounted on a new temporary folder, that the test
// can make read-only or fill up. As root, permission bits stop no write; only a
// read-only or full file system does. The first one moves the calling thread into
// a mount namespace of its own, so that these mounts are seen by nothing else and
// vanish with the process; that needs the right to mount (root or CAP_SYS_ADMIN).
// Unmounted when destroyed.
class ScratchMount {
public:
    explicit ScratchMount(qint64 bytes = 256 * 1024);
    ~ScratchMount();
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;

    // Empty when the file system is mounted, else why not: a reason to skip the test, or
    // to fail it under CI=true (SKIP_OR_FAIL_UNDER_CI), where a skip would hide a lost check.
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

// A program folder as a learner's use leaves it: the agreement not yet accepted, the
// licence, a name file edited by hand (so that a regeneration changes it) and the
// sound settings. Returns an empty text on success.
[[nodiscard]] QString layOutProgramFolder(const QDir& folder);

// Every file of a folder (hidden ones too) with its bytes, to compare a folder before and after.
using FolderContent = QMap<QString, QByteArray>;
[[nodiscard]] FolderContent folderContent(const QDir& folder);
// The names that differ between two snapshots: added, removed or changed files.
[[nodiscard]] QStringList differingFiles(const FolderContent& before, const FolderContent& after);
