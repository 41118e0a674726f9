#pragma once

#include "data/programfolders.h"

#include <QWidget>

class Platform;
class Prompts;
class QButtonGroup;
class ScreenHost;
struct SoundSettings;

// frmSetUp: chooses the player that speaks the numbers, tries it with a test sound
// and keeps the choice once the user says the sound was heard. A choice takes effect
// in memory at once; only a confirmed test writes the sound settings file.
class SetUpScreen final : public QWidget {
    Q_OBJECT
public:
    // `sound` is the run's sound settings, changed in place; the settings file lies in
    // the folder of the data files, the test sound and the player script in the folder
    // of the installation.
    SetUpScreen(SoundSettings& sound, ProgramFolders folders, Platform& platform, Prompts& prompts, ScreenHost& host,
                QWidget* parent = nullptr);

    // The load, run once each time the screen opens: reads the stored choice and
    // shows it selected, running its choice action (which may prompt).
    void load();

private:
    void runChoice(int code);
    void askLocation();
    void selectChoice(int code);
    void soundTest();

    SoundSettings& m_sound;
    ProgramFolders m_folders;
    Platform& m_platform;
    Prompts& m_prompts;
    ScreenHost& m_host;
    QButtonGroup* m_choices;
    bool m_clickOnSelected = false;  // the option being clicked was selected already
};
