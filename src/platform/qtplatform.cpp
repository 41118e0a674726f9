#include "platform/qtplatform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QUrl>
#include <QtEndian>

#include <algorithm>

#ifdef Q_OS_WIN
#include "platform/win/registry.h"
#endif

#ifndef Q_OS_WIN
namespace {
// The file holds one section per key path, named as the registry names it
// ("[SOFTWARE\Microsoft\Shared Tools\MSINFO]"). QSettings reads the backslashes of a
// section name as its group separator '/', so a key path is looked up part by part.
// A value name holding '\' or '/' cannot be written in the file: it is never found.
bool isSeparator(QChar c)
{
    return c == QLatin1Char('\\') || c == QLatin1Char('/');
}

// Enters the group of each part of the key path, matching names without regard to case.
bool enterKey(QSettings& settings, const QString& keyPath)
{
    const QStringList parts =
        QString(keyPath).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return false;
    for (const QString& part : parts) {
        const QStringList groups = settings.childGroups();
        const auto found = std::find_if(groups.cbegin(), groups.cend(), [&part](const QString& group) {
            return group.compare(part, Qt::CaseInsensitive) == 0;
        });
        if (found == groups.cend())
            return false;
        settings.beginGroup(*found);
    }
    return true;
}

// "dword:" and one to eight hex digits: a 32-bit number, lowest byte first.
std::optional<QByteArray> dwordBytes(const QString& text)
{
    static const QRegularExpression dword(QStringLiteral("^dword:([0-9a-f]{1,8})$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = dword.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const quint32 number = match.captured(1).toUInt(nullptr, 16);
    QByteArray bytes(4, '\0');
    qToLittleEndian(number, bytes.data());
    return bytes;
}

Platform::Setting settingFromText(const QString& text)
{
    Platform::Setting setting;
    if (const std::optional<QByteArray> number = dwordBytes(text)) {
        setting.type = Platform::Setting::Type::Number32;
        setting.bytes = *number;
    } else if (text.startsWith(QLatin1String("hex:"), Qt::CaseInsensitive) ||
               text.startsWith(QLatin1String("hex("), Qt::CaseInsensitive)) {
        setting.type = Platform::Setting::Type::Other;
        setting.bytes = QByteArray::fromHex(text.mid(text.indexOf(QLatin1Char(':')) + 1).toLatin1());
    } else {
        setting.type = Platform::Setting::Type::Text;
        setting.bytes = text.toUtf8();
        setting.bytes.append('\0');  // as the registry stores a text
    }
    return setting;
}

std::optional<Platform::Setting> readIniSetting(const QString& file, const QString& keyPath, const QString& valueName)
{
    if (!QFileInfo(file).isFile() || std::any_of(valueName.cbegin(), valueName.cend(), isSeparator))
        return std::nullopt;
    QSettings settings(file, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError || !enterKey(settings, keyPath))
        return std::nullopt;
    const QStringList keys = settings.childKeys();
    const auto found = std::find_if(keys.cbegin(), keys.cend(), [&valueName](const QString& key) {
        return key.compare(valueName, Qt::CaseInsensitive) == 0;
    });
    if (found == keys.cend())
        return std::nullopt;
    const QVariant value = settings.value(*found);
    // An unquoted value with commas comes back as a list; its commas belong to the text.
    const QString text =
        value.typeId() == QMetaType::QStringList ? value.toStringList().join(QLatin1Char(',')) : value.toString();
    return settingFromText(text);
}
}  // namespace
#endif

QtPlatform::QtPlatform(QString machineSettingsFile) : m_machineSettingsFile(std::move(machineSettingsFile)) {}

QString QtPlatform::defaultMachineSettingsFile()
{
    const QString fromEnvironment = qEnvironmentVariable("TALLYBIRD_MACHINE_SETTINGS");
    return fromEnvironment.isEmpty() ? QStringLiteral("/etc/tallybird/machine.ini") : fromEnvironment;
}

bool QtPlatform::startDetached(const QString& program, const QStringList& arguments, WindowStyle style)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (style == WindowStyle::Hidden) {
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
    }
    process.setStandardInputFile(QProcess::nullDevice());
    return process.startDetached();
}

void QtPlatform::openAddress(const QString& address)
{
    QDesktopServices::openUrl(QUrl::fromUserInput(address));
}

void QtPlatform::beep()
{
    QApplication::beep();
}

std::optional<Platform::Setting> QtPlatform::readMachineSetting(const QString& keyPath, const QString& valueName)
{
#ifdef Q_OS_WIN
    const std::optional<RegistryValue> value =
        readLocalMachineValue(keyPath.toLocal8Bit().toStdString(), valueName.toLocal8Bit().toStdString());
    if (!value)
        return std::nullopt;
    Setting setting;
    switch (value->type) {
    case RegistryValue::Type::Text:
        setting.type = Setting::Type::Text;
        break;
    case RegistryValue::Type::Number32:
        setting.type = Setting::Type::Number32;
        break;
    case RegistryValue::Type::Other:
        setting.type = Setting::Type::Other;
        break;
    }
    setting.bytes = QByteArray(value->bytes.data(), static_cast<qsizetype>(value->bytes.size()));
    return setting;
#else
    return readIniSetting(m_machineSettingsFile, keyPath, valueName);
#endif
}

bool QtPlatform::isPlainFile(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile() && !info.isHidden();
}
