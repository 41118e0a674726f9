#pragma once

#include "data/soundsettings.h"
#include "drill/numberslanguage.h"
#include "platform/commandline.h"

#include <QString>

#include <functional>

class Platform;
class Prompts;
class QDir;

// The failure message, in English; PlaySound shows it in the learner's language.
inline constexpr char kPlayerFailureText[] =
    QT_TRANSLATE_NOOP("PlaySound", "Check the SetUp Program for the proper path to your sound program");
inline const QString kPlayerFailureMessage = QString::fromLatin1(kPlayerFailureText);

// True for the PlayerPath values that mean no playback: exactly "None" or "off".
[[nodiscard]] bool isNoPlayer(const QString& playerPath);

// Starts the player named by PlayerPath on SoundFileName, a file of the folder of the
// installation, hidden and without waiting for it, one voice at a time (the player a
// previous sound started is stopped if it still speaks). The program is found by
// locatePlayer: a bare name such as "tallybird-play" is looked for in the folder of the
// installation before PATH, so it is found wherever the installation or the program
// folder lies, and the Windows players of the set-up screen play through that script.
// The words after it are its arguments, and the sound file's path is one more, never
// split at its blanks. When it cannot be started the user is told once and PlaySound
// returns after the message; nothing else changes.
void PlaySound(const QString& SoundFileName, const SoundSettings& sound, const QDir& installFolder, Platform& platform,
               Prompts& prompts);

// Click-to-hear: plays the file of the number shown in a drill screen's number
// label (" 7" plays "7.wav"). An empty label starts nothing.
void playNumberLabel(const QString& numberLabelText, const SoundSettings& sound, const QDir& installFolder,
                     Platform& platform, Prompts& prompts);
// The same in a numbers language: English as above; another language's voice from its
// own folder of the installation, named by its code (" 7" in French plays "fr/7.wav").
void playNumberLabel(const QString& numberLabelText, NumbersLanguage language, const SoundSettings& sound,
                     const QDir& installFolder, Platform& platform, Prompts& prompts);
