#pragma once

#include <QString>

// The application title: the main window's caption and the title of every message box.
inline const QString kAppTitle = QStringLiteral("Tallybird");

inline constexpr int kVersionMajor = 2;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 0;
// "Version " + major.minor.revision, plain decimal.
[[nodiscard]] QString versionLine();
