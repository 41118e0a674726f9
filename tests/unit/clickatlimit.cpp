// One click on a number by a user at their process limit, in a process of its own:
// usage: clickatlimit PLAYER FOLDER UID. Run by root, it first becomes the user UID,
// which no other process has, allowed two processes: itself and the player. Exit status 0 when the
// player started, 4 when it did not, 3 when it could not become that user; an abort
// is the fault this guards against.
#include "fakes/fakeprompts.h"
#include "platform/qtplatform.h"
#include "sound/playsound.h"

#include <QCoreApplication>
#include <QDir>

#include <sys/resource.h>
#include <unistd.h>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    bool isNumber = false;
    const uid_t user = arguments.value(3).toUInt(&isNumber);
    if (arguments.size() != 4 || !isNumber)
        return 2;
    const rlimit twoProcesses{2, 2};
    if (setgid(user) != 0 || setuid(user) != 0 || setrlimit(RLIMIT_NPROC, &twoProcesses) != 0)
        return 3;
    SoundSettings sound;
    sound.PlayerPath = arguments[1];
    QtPlatform platform;
    FakePrompts prompts;
    playNumberLabel(QStringLiteral(" 7"), sound, QDir(arguments[2]), platform, prompts);
    // Without the exit handlers: the sanitized build's leak check needs a thread of its
    // own, which the limit forbids.
    _exit(prompts.messages().isEmpty() ? 0 : 4);
}
