#include "sound/playsound.h"

#include "data/module1.h"
#include "platform/platform.h"
#include "platform/prompts.h"
#include "ui/appinfo.h"

bool isNoPlayer(const QString& playerPath)
{
    return playerPath == QLatin1String("None") || playerPath == QLatin1String("off");
}

PlayerCommand playerCommand(const Module1& module, const std::function<bool(const QString&)>& isExecutable)
{
    const QString& player = module.sound.PlayerPath;
    const QString soundFile = module.programDir.absolutePath() + QLatin1Char('/') + module.SoundFileName;
    // The sound file's path is handed over as one argument, never split at its blanks.
    return {player + QLatin1String("  ") + soundFile, resolveCommandLine(player, {soundFile}, isExecutable)};
}

void PlaySound(Module1& module, Platform& platform, Prompts& prompts)
{
    if (isNoPlayer(module.sound.PlayerPath))
        return;
    const ResolvedCommand command = playerCommand(module).start;
    const bool started = !command.program.isEmpty() &&
                         platform.startDetached(command.program, command.arguments, Platform::WindowStyle::Hidden);
    if (!started)
        prompts.message(kPlayerFailureMessage, kAppTitle);
}

void playNumberLabel(const QString& numberLabelText, Module1& module, Platform& platform, Prompts& prompts)
{
    // Right after Start Over the label is empty and would name the file "wav".
    if (numberLabelText.trimmed().isEmpty())
        return;
    module.SoundFileName = (numberLabelText + QLatin1String(".wav")).mid(1);
    PlaySound(module, platform, prompts);
}
