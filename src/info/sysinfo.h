#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class Platform;
class Prompts;

// Where the system-information tool is recorded among the machine-wide settings:
// first its full path, then the folder that holds it.
inline const QString kSysInfoPathKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO");
inline const QString kSysInfoPathValue = QStringLiteral("PATH");
inline const QString kSysInfoFolderKey = QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location");
inline const QString kSysInfoFolderValue = QStringLiteral("MSINFO");
inline const QString kSysInfoProgram = QStringLiteral("MSINFO32.EXE");
// The failure message, in English; StartSysInfo shows it in the learner's language.
inline constexpr char kSysInfoUnavailableText[] =
    QT_TRANSLATE_NOOP("SysInfo", "System Information Is Unavailable At This Time");
inline const QString kSysInfoUnavailable = QString::fromLatin1(kSysInfoUnavailableText);

// A value is read into a buffer of this many bytes, zero-filled.
inline constexpr qsizetype kKeyValueBufferSize = 1024;

// The outcome of GetKeyValue. Unreadable is the error a value raises when it fills
// the whole buffer without a zero byte: it cannot be cut, and the caller treats it
// as a failure of its own rather than as a missing value.
enum class KeyLookup { Found, NotFound, Unreadable };

// The bytes of a value buffer before its first zero byte; nothing when it holds none.
[[nodiscard]] std::optional<QByteArray> cutAtFirstZero(const QByteArray& buffer);

// A 32-bit number's cut bytes as "&h" followed by each byte's upper-case hex digits
// without leading zeros, from the last byte to the first: the bytes 4D 3C 2B 1A give
// "&h1A2B3C4D", the bytes 02 01 give "&h12", no bytes give "&h".
[[nodiscard]] QString ampersandHex(const QByteArray& cut);

// Reads the machine-wide value SubKeyRef of the key KeyName into KeyVal. Found: a
// text as it is, a 32-bit number as its "&h" text, any other type leaves KeyVal as
// it was. NotFound (no such key or value, or a value longer than the buffer): KeyVal
// becomes empty. Unreadable: KeyVal is left as it was.
[[nodiscard]] KeyLookup GetKeyValue(Platform& platform, const QString& KeyName, const QString& SubKeyRef,
                                    QString& KeyVal);

// Starts the system-information tool named by the first setting, else the one in the
// folder named by the second; every failure ends in one message titled with the
// application title. The tool's path is started as one program, without a shell.
void StartSysInfo(Platform& platform, Prompts& prompts);
