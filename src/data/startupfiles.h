#pragma once

#include <QDir>
#include <QString>

#include <optional>

struct Module1;

// A start-up file that is missing or too short: the start cannot complete.
struct StartupFailure {
    QString file;
    QString problem;
    [[nodiscard]] QString message() const;
};

inline const QString kAgreementFile = QStringLiteral("agree.dat");
inline const QString kLicenseFile = QStringLiteral("license.txt");

// The agreement flag: the first field of the agreement file.
[[nodiscard]] std::optional<StartupFailure> readAgreementFlag(const QDir& folder, QString& flag);
// The licence, each line followed by CR LF.
[[nodiscard]] std::optional<StartupFailure> readLicenseText(const QDir& folder, QString& text);
// Records the acceptance as the single line "yes". Returns what went wrong, or empty.
[[nodiscard]] QString writeAcceptance(const QDir& folder);
// The main window's load: title aside, the tables, the drill's start values and the player path.
[[nodiscard]] std::optional<StartupFailure> loadSharedState(Module1& module);
