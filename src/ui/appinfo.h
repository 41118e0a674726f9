#pragma once

#include "ui/version.h"

#include <QString>

// The application title: the main window's caption and the title of every message box.
inline const QString kAppTitle = QStringLiteral("Tallybird");

// major.minor.revision, plain decimal: "2.0.0".
[[nodiscard]] QString versionNumber();
// "Version " + major.minor.revision, in the learner's language.
[[nodiscard]] QString versionLine();
// "Version " + major.minor, the welcome screen's fixed line.
[[nodiscard]] QString shortVersionLine();
// major.minor: "2.0".
[[nodiscard]] QString shortVersionNumber();
