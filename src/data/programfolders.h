#pragma once

#include "data/fileerror.h"

#include <QDir>
#include <QString>

#include <optional>

// Where the program's files lie. They have two jobs, and each job has its folder:
// - the folder of the data files holds what the program writes for its user: the
//   agreement flag agree.dat, the name list numbers.dat, the sound settings version.dat
//   and, while the name list is rebuilt, the colour list colors.dat;
// - the folder of the installation holds what the program only reads: license.txt,
//   the pictures, the spoken numbers, the player script, and the first copies of the
//   data files. Nothing is ever written there.
// In the portable layout the two are one folder, the executable's. In the installed
// layout the executable lies in bin/, the installation in ../share/tallybird beside
// it, and the data files in the user's own data folder (~/.local/share/tallybird).
struct ProgramFolders {
    enum class Layout { Portable, Installed };

    // One folder for both jobs: a program folder the user owns.
    [[nodiscard]] static ProgramFolders portable(const QDir& programFolder);
    [[nodiscard]] static ProgramFolders installed(const QDir& userFolder, const QDir& installation);

    Layout layout = Layout::Portable;
    QDir dataFolder;
    QDir installFolder;
};

// The installation relative to the executable's folder, in the installed layout.
inline const QString kInstallationBesideExecutable = QStringLiteral("../share/tallybird");

// The layout rule: installed when the executable's folder holds no agree.dat and
// ../share/tallybird beside it does (names matched without regard to case); then the
// data files live in `userFolder`. Otherwise portable, from the executable's folder:
// a portable folder that has lost its agree.dat is still portable, so the start says
// which file is missing where.
[[nodiscard]] ProgramFolders findProgramFolders(const QDir& executableFolder, const QDir& userFolder);

// Gives the folder of the data files its own copy of the data file `name`, taken from
// the installation's copy, when it has none yet (in any letter case). The folder is
// made when it does not exist. Nothing happens in the portable layout, and a copy the
// user already has is never replaced. An error names the file and the folder; when the
// folder cannot be made or written, its problem says so.
[[nodiscard]] std::optional<FileError> takeFirstCopy(const ProgramFolders& folders, const QString& name);
