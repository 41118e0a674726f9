#pragma once

#include "data/fileerror.h"
#include "data/programfolders.h"

#include <QDir>
#include <QString>

#include <optional>

struct Module1;

// The message for a start-up file that is missing or too short: the start cannot complete.
// A damaged copy of the user's own in the installed layout is also told how to recover:
// deleted, it is taken afresh from the installation at the next start.
[[nodiscard]] QString startupFailureMessage(const FileError& error, const ProgramFolders& folders);

inline const QString kAgreementFile = QStringLiteral("agree.dat");
inline const QString kLicenseFile = QStringLiteral("license.txt");

// The agreement flag: the first field of the agreement file.
[[nodiscard]] Expected<QString> readAgreementFlag(const QDir& folder);
// The licence, each line followed by CR LF. With a screens' language ("fr", "pt_BR"),
// its translation, license.<language>.txt beside the English one, takes the English
// one's place where it reads as UTF-8 text that is not empty; a missing or damaged
// translation leaves the English licence. The English one is read in every language,
// and its failure is the result.
[[nodiscard]] Expected<QString> readLicenseText(const QDir& folder, const QString& language = {});
// The name of the licence translated into `language`; empty for English or for a code
// that names no translation file (anything but letters and an underscore).
[[nodiscard]] QString translatedLicenseFile(const QString& language);
// Records the acceptance as the single line "yes".
[[nodiscard]] std::optional<FileError> writeAcceptance(const QDir& folder);
// The main window's load: title aside, the tables, the drill's start values and the
// player path, in that order, from the folder of the data files, each file first
// copied there from the installation when the user has none yet; a failure stops it
// where it happens.
[[nodiscard]] std::optional<FileError> loadSharedState(Module1& module);
