/*
 * Finds and starts the system-information tool from machine-wide settings. GetKeyValue reads a
 * setting through Platform, pads it to the fixed buffer, cuts it at the first zero byte and turns
 * a number into its "&h" text. StartSysInfo tries the recorded full path first. It falls back to
 * the recorded folder plus the program name only when that path setting is NotFound, and every
 * failure ends in the one translated message.
 */
#include "info/sysinfo.h"

#include "platform/platform.h"
#include "platform/prompts.h"
#include "ui/appinfo.h"

#include <QCoreApplication>
#include <QDir>

std::optional<QByteArray> cutAtFirstZero(const QByteArray& buffer)
{
    // indexOf gives -1 when there is no zero byte; a zero at index 0 gives an empty cut, not
    // nothing.
    const qsizetype zero = buffer.indexOf('\0');
    if (zero < 0)
        return std::nullopt;
    return buffer.left(zero);
}

QString ampersandHex(const QByteArray& cut)
{
    QString digits;
    // Goes from the last byte to the first, so a number stored lowest byte first comes out highest
    // byte first; QString::number drops each byte's leading zero, so 0x0A becomes "A".
    for (qsizetype i = cut.size() - 1; i >= 0; --i)
        digits += QString::number(static_cast<quint8>(cut.at(i)), 16).toUpper();
    return QStringLiteral("&h") + digits;
}

KeyLookup GetKeyValue(Platform& platform, const QString& KeyName, const QString& SubKeyRef, QString& KeyVal)
{
    const std::optional<Platform::Setting> setting = platform.readMachineSetting(KeyName, SubKeyRef);
    // A value exactly kKeyValueBufferSize bytes long passes this test but gets no padding, so
    // without a zero byte of its own it becomes Unreadable below.
    if (!setting || setting->bytes.size() > kKeyValueBufferSize) {
        KeyVal.clear();
        return KeyLookup::NotFound;
    }
    QByteArray buffer = setting->bytes;
    // The zero padding means any shorter value has a zero to cut at: the 4 number bytes 4D 3C 2B
    // 1A get their cut at index 4.
    buffer.append(kKeyValueBufferSize - buffer.size(), '\0');
    const std::optional<QByteArray> cut = cutAtFirstZero(buffer);
    if (!cut)
        return KeyLookup::Unreadable;

    switch (setting->type) {
    case Platform::Setting::Type::Text:
        KeyVal = QString::fromLocal8Bit(*cut);
        break;
    case Platform::Setting::Type::Number32:
        KeyVal = ampersandHex(*cut);
        break;
    // Other still reports Found while KeyVal keeps whatever it held before.
    case Platform::Setting::Type::Other:
        break;
    }
    return KeyLookup::Found;
}

void StartSysInfo(Platform& platform, Prompts& prompts)
{
    // An empty path names no program: that start fails like any other.
    const auto start = [&platform](const QString& program) {
        return !program.isEmpty() && platform.startDetached(program, {}, Platform::WindowStyle::NormalFocused);
    };
    const auto unavailable = [&prompts] {
        prompts.message(QCoreApplication::translate("SysInfo", kSysInfoUnavailableText), kAppTitle);
    };

    QString SysInfoPath;
    // Only NotFound falls through to the folder setting; a found path that fails to start shows
    // the message without trying the folder.
    switch (GetKeyValue(platform, kSysInfoPathKey, kSysInfoPathValue, SysInfoPath)) {
    case KeyLookup::Found:
        // Started without a test: a path that names nothing fails here.
        if (!start(SysInfoPath))
            unavailable();
        return;
    case KeyLookup::Unreadable:
        unavailable();
        return;
    case KeyLookup::NotFound:
        break;
    }

    // SysInfoPath is reused for the folder; an Unreadable folder fails here just like a missing
    // one.
    if (GetKeyValue(platform, kSysInfoFolderKey, kSysInfoFolderValue, SysInfoPath) != KeyLookup::Found) {
        unavailable();
        return;
    }
    const QString program = SysInfoPath + QDir::separator() + kSysInfoProgram;
    // Unlike the recorded full path, the joined path is checked as a plain file first, and start
    // is skipped when the check fails.
    if (!platform.isPlainFile(program) || !start(program))
        unavailable();
}
