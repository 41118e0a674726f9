#include "platform/qtplatform.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QUrl>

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
    if (!QFileInfo::exists(m_machineSettingsFile))
        return std::nullopt;
    QSettings settings(m_machineSettingsFile, QSettings::IniFormat);
    settings.beginGroup(keyPath);
    if (!settings.contains(valueName))
        return std::nullopt;
    const QVariant value = settings.value(valueName);
    Setting setting;
    setting.type = Setting::Type::Text;
    setting.bytes = value.toString().toUtf8();
    return setting;
}

bool QtPlatform::isPlainFile(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile() && !info.isHidden();
}
