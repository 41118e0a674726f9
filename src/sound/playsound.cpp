/*
 * Starts the configured external player on a sound file of the installation folder, and turns a
 * drill screen's number label into such a file name. PlaySound returns at once for the no-player
 * values. Otherwise it resolves the PlayerPath command line with the sound file's path as one
 * extra argument and asks the platform to start the result, showing a translated message when that
 * fails. The two playNumberLabel overloads only build file names for PlaySound: English directly
 * in the installation folder, other languages in a subfolder named by the language code.
 */
#include "sound/playsound.h"

#include "platform/desktopplayer.h"
#include "platform/platform.h"
#include "platform/prompts.h"
#include "ui/appinfo.h"

#include <QCoreApplication>
#include <QDir>

bool isNoPlayer(const QString& playerPath)
{
    // The comparison is exact and case-sensitive, so "none" or "Off" are taken as player paths.
    return playerPath == QLatin1String("None") || playerPath == QLatin1String("off");
}

void PlaySound(const QString& SoundFileName, const SoundSettings& sound, const QDir& installFolder, Platform& platform,
               Prompts& prompts)
{
    if (isNoPlayer(sound.PlayerPath))
        return;
    // Joined with '/', so SoundFileName may carry a subfolder, as in "fr/7.wav".
    const QString soundFile = installFolder.absolutePath() + QLatin1Char('/') + SoundFileName;
    // The sound file's path is handed over as one argument, never split at its blanks.
    const ResolvedCommand command =
        resolveCommandLine(sound.PlayerPath, {soundFile},
                           [&installFolder](const QString& name) { return locatePlayer(name, installFolder); });
    // An empty program means the command line could not be resolved. startPlayer is then never
    // called, and the message shows.
    const bool started = !command.program.isEmpty() && platform.startPlayer(command.program, command.arguments);
    if (!started)
        prompts.message(QCoreApplication::translate("PlaySound", kPlayerFailureText), kAppTitle);
}

void playNumberLabel(const QString& numberLabelText, const SoundSettings& sound, const QDir& installFolder,
                     Platform& platform, Prompts& prompts)
{
    // Right after Start Over the label is empty and would name the file "wav".
    if (numberLabelText.trimmed().isEmpty())
        return;
    // mid(1) drops the label's first character, the leading blank: " 7" becomes " 7.wav", then
    // "7.wav". Exactly one character goes, so the label is expected to start with one blank.
    PlaySound((numberLabelText + QLatin1String(".wav")).mid(1), sound, installFolder, platform, prompts);
}

void playNumberLabel(const QString& numberLabelText, NumbersLanguage language, const SoundSettings& sound,
                     const QDir& installFolder, Platform& platform, Prompts& prompts)
{
    if (language == NumbersLanguage::English) {
        playNumberLabel(numberLabelText, sound, installFolder, platform, prompts);
        return;
    }
    if (numberLabelText.trimmed().isEmpty())
        return;
    // Other languages trim blanks from both ends instead of dropping one character, so " 7" in a
    // language with code "fr" plays "fr/7.wav".
    PlaySound(languageCode(language) + QLatin1Char('/') + numberLabelText.trimmed() + QLatin1String(".wav"), sound,
              installFolder, platform, prompts);
}
