#include "support/nodelete.h"

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <thread>

namespace {
#if defined(__x86_64__)
constexpr unsigned kArch = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned kArch = AUDIT_ARCH_AARCH64;
#else
constexpr unsigned kArch = 0;
#endif

QString denyDeletingOnThisThread()
{
    if (kArch == 0)
        return QStringLiteral("no seccomp filter for this processor");
    constexpr unsigned kDeny = SECCOMP_RET_ERRNO | (EPERM & SECCOMP_RET_DATA);
    sock_filter program[] = {
        // Another processor's system call numbers mean other calls: let them through.
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
#ifdef __NR_unlink
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_unlink, 2, 0),
#else
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_unlinkat, 2, 0),
#endif
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_unlinkat, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, kDeny),
    };
    const sock_fprog filter{static_cast<unsigned short>(std::size(program)), program};
    // Without this an unprivileged thread may not install a filter; it only stops a later
    // exec from gaining rights, which this thread never does.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
        return QStringLiteral("cannot set no_new_privs: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    // Without SECCOMP_FILTER_FLAG_TSYNC the filter holds for the calling thread alone.
    if (syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &filter) != 0)
        return QStringLiteral("cannot install a seccomp filter: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    return {};
}
}  // namespace

QString runWhereNoFileCanBeDeleted(const std::function<void()>& work)
{
    QString failure;
    std::thread thread([&] {
        failure = denyDeletingOnThisThread();
        if (failure.isEmpty())
            work();
    });
    thread.join();
    return failure;
}
