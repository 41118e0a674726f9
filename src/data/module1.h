#pragma once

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
    explicit Module1(QDir programFolder, RandomSource::SecondsClock clock = RandomSource::systemSeconds)
        : programDir(std::move(programFolder)), random(std::move(clock))
    {
    }

    QDir programDir;
    DrillState drill;
    SoundSettings sound;
    NameTable names;
    ColorTable colors;
    RandomSource random;
};
