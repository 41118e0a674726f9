#pragma once

#include <QString>

#include <functional>

// Runs `work` on a thread of its own on which deleting a file fails: the system calls
// unlink and unlinkat return EPERM there, while creating, writing and renaming files
// work as usual. A seccomp filter does this for that thread only, so the rest of the
// process, and the test around it, can still delete. Returns an empty text when
// `work` ran, else why it could not run (`work` is then not called).
[[nodiscard]] QString runWhereNoFileCanBeDeleted(const std::function<void()>& work);
