"""The installed program, end to end: the Debian package unpacked and used by two users.

usage: installed_run.py PACKAGE-FOLDER   (as root; PACKAGE-FOLDER holds one tallybird_*.deb)

The package is unpacked with dpkg-deb into a scratch root, which only the test's own
mount namespace sees, bound read-only. In that namespace the drive (installed_drive.py:
a D-Bus session, a virtual display and the accessibility driver) runs as the ordinary
user `nobody`, with homes of the test's own. Afterwards this script checks that every
file, folder and link of the installation is as unpacked, and that nothing owned by
`nobody` (nor any world-writable file) changed outside those homes and the
temporary folder.

Needs root (for the mount namespace and to change user), unshare, setpriv, dpkg-deb,
dbus-run-session and xvfb-run. Without them the test is skipped (exit 77), or fails
under CI=true.
"""

import glob
import hashlib
import os
import pwd
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SKIP = 77
USER = "nobody"


def cannot_run(reason):
    print(f"cannot run: {reason}")
    sys.exit(1 if os.environ.get("CI") == "true" else SKIP)


def fail(reason):
    print(f"FAILED: {reason}")
    sys.exit(1)


def tree_manifest(root):
    """Every entry below root: its kind, mode, owner and content (a file's hash, a link's target)."""
    manifest = {}
    for folder, dirs, files in os.walk(root):
        for name in dirs + files:
            path = os.path.join(folder, name)
            info = os.lstat(path)
            if os.path.islink(path):
                content = "-> " + os.readlink(path)
            elif os.path.isdir(path):
                content = "folder"
            else:
                with open(path, "rb") as f:
                    content = hashlib.sha256(f.read()).hexdigest()
            manifest[os.path.relpath(path, root)] = (info.st_mode, info.st_uid, info.st_gid, content)
    return manifest


def written_outside(marker, allowed):
    """Paths changed since the marker that the test user owns or anyone may write, outside the allowed folders."""
    pruned = ["/proc", "/sys", "/dev"]
    prune = []
    for path in pruned:
        prune += ["-path", path, "-o"]
    command = ["find", "/", "(", *prune[:-1], ")", "-prune", "-o", "-newer", marker,
               "(", "-user", USER, "-o", "(", "-type", "f", "-perm", "-0002", ")", ")", "-print"]
    found = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout.splitlines()
    inside = tuple(os.path.join(folder, "") for folder in allowed)
    return [path for path in found if path not in allowed and not path.startswith(inside)]


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    if os.geteuid() != 0:
        cannot_run("not root: a private mount namespace and a change of user need root")
    for tool in ("unshare", "setpriv", "dpkg-deb", "dbus-run-session", "xvfb-run", "mount", "find"):
        if shutil.which(tool) is None:
            cannot_run(f"{tool} is missing: tools/deps.sh test installs it")
    try:
        user = pwd.getpwnam(USER)
    except KeyError:
        cannot_run(f"there is no user {USER}")
    probe = subprocess.run(["unshare", "--mount", "true"], stderr=subprocess.PIPE, text=True)
    if probe.returncode != 0:
        cannot_run(f"unshare --mount does not work here: {probe.stderr.strip()}")
    debs = glob.glob(os.path.join(sys.argv[1], "tallybird_*.deb"))
    if len(debs) != 1:
        fail(f"expected one package in {sys.argv[1]}, found {len(debs)}")

    scratch = tempfile.mkdtemp(prefix="tallybird-installed-")
    try:
        return run(debs[0], scratch, user)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def run(deb, scratch, user):
    os.chmod(scratch, 0o755)  # the test user must reach the installation and its homes
    root = os.path.join(scratch, "root")
    subprocess.run(["dpkg-deb", "-x", deb, root], check=True)
    executable = os.path.join(root, "usr/bin/tallybird")
    if not os.access(executable, os.X_OK):
        fail(f"the package holds no executable usr/bin/tallybird")
    before = tree_manifest(root)

    # Folders of the test user: two homes, a temporary folder and a folder for stand-in players.
    owned = {name: os.path.join(scratch, name) for name in ("home-first", "home-second", "tmp", "bin")}
    for path in owned.values():
        os.mkdir(path, 0o700)
        os.chown(path, user.pw_uid, user.pw_gid)
    marker = os.path.join(scratch, "marker")
    open(marker, "w").close()

    environment = {
        "PATH": owned["bin"] + ":/usr/local/bin:/usr/bin:/bin",
        "HOME": owned["home-first"],
        "USER": USER,
        "LOGNAME": USER,
        "TMPDIR": owned["tmp"],
        "LANG": os.environ.get("LANG", "C.UTF-8"),
        "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        "PYTHONDONTWRITEBYTECODE": "1",
        "TALLYBIRD_INSTALLED_ROOT": root,
        "TALLYBIRD_SECOND_HOME": owned["home-second"],
        "TALLYBIRD_STANDIN_BIN": owned["bin"],
    }
    if "CI" in os.environ:
        environment["CI"] = os.environ["CI"]
    # In a mount namespace of its own: the scratch root bound onto itself read-only (a
    # write to it must fail even for root), then the drive as the test user.
    in_namespace = ('root=$1; shift; mount --bind "$root" "$root" && mount -o remount,bind,ro "$root" || exit 3; '
                    'if touch "$root/.write-probe" 2>/dev/null; then echo "the installation is writable"; exit 3; fi; '
                    'exec "$@"')
    drive = ["unshare", "--mount", "--propagation", "private", "--", "sh", "-c", in_namespace, "sh", root,
             "setpriv", f"--reuid={user.pw_uid}", f"--regid={user.pw_gid}", "--clear-groups", "--",
             "dbus-run-session", "--", "xvfb-run", "-a", "-s", "-screen 0 1280x1024x24",
             "/usr/bin/python3", "-W", "ignore::ImportWarning", "-m", "unittest", "-v", "installed_drive"]
    status = subprocess.run(drive, cwd=HERE, env=environment).returncode
    if status != 0:
        fail(f"the drive of the installed program failed (status {status})")

    after = tree_manifest(root)
    changed = sorted(path for path in before.keys() | after.keys() if before.get(path) != after.get(path))
    if changed:
        fail("the installation changed: " + ", ".join(changed))
    print(f"the installation is as unpacked: {len(after)} entries compared")

    stray = written_outside(marker, [owned["home-first"], owned["home-second"], tempfile.gettempdir()])
    if stray:
        fail("written outside the homes and the temporary folder: " + ", ".join(stray))
    print("nothing was written outside the homes and the temporary folder")
    return 0


if __name__ == "__main__":
    sys.exit(main())
