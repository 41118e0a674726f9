#pragma once

#include "data/programfolders.h"
#include "data/soundsettings.h"
#include "data/tables.h"
#include "drill/drillstate.h"
#include "drill/randomsource.h"

#include <QDir>
#include <QString>

// The state the screens share for the whole run. Made once in main() (or by a test
// on its own folder); the start-up fills it, and the screen catalogue hands each
// screen only the parts it uses. Nothing here is global.
struct Module1 {
    explicit Module1(ProgramFolders programFolders, RandomSource::SecondsClock clock = RandomSource::systemSeconds)
        : folders(std::move(programFolders)), random(std::move(clock))
    {
    }
    // A portable program folder: the data files and the installation in one folder.
    explicit Module1(const QDir& programFolder, RandomSource::SecondsClock clock = RandomSource::systemSeconds)
        : Module1(ProgramFolders::portable(programFolder), std::move(clock))
    {
    }

    // The folder of the data files and the folder of the installation.
    ProgramFolders folders;
    DrillState drill;
    SoundSettings sound;
    NameTable names;
    ColorTable colors;
    RandomSource random;
};
