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
#else
#include <QFile>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>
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

QtPlatform::QtPlatform(QString machineSettingsFile) : m_machineSettingsFile(std::move(machineSettingsFile))
{
    // Often enough that an ended player is gone soon, seldom enough to cost nothing.
    m_reaper.setInterval(250);
    QObject::connect(&m_reaper, &QTimer::timeout, &m_reaper, [this] { reapEnded(); });
}

QString QtPlatform::defaultMachineSettingsFile()
{
    const QString fromEnvironment = qEnvironmentVariable("TALLYBIRD_MACHINE_SETTINGS");
    return fromEnvironment.isEmpty() ? QStringLiteral("/etc/tallybird/machine.ini") : fromEnvironment;
}

#ifndef Q_OS_WIN
namespace {
// One posix_spawn instead of QProcess's two forks of the whole program: the player
// of a click starts sooner (bench/clicktosound.py), most under load. The started
// program leads a session and a process group of its own, as with QProcess, so that
// it can be stopped with everything it started. Its process id, 0 when it did not start.
pid_t spawnDetached(const QString& program, const QStringList& arguments, bool hidden)
{
    const QByteArray path = QFile::encodeName(program);
    std::vector<QByteArray> words{path};
    for (const QString& argument : arguments)
        words.push_back(QFile::encodeName(argument));
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return 0;
    if (posix_spawnattr_init(&attributes) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return 0;
    }
    // The player gets default signal handling and an empty signal mask, whatever ours are.
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    bool ready =
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0) == 0 &&
        posix_spawnattr_setsigmask(&attributes, &none) == 0 && posix_spawnattr_setsigdefault(&attributes, &all) == 0 &&
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF) == 0;
    if (hidden) {
        ready = ready && posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0) == 0 &&
                posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0) == 0;
    }
    pid_t pid = 0;
    const bool started = ready && posix_spawn(&pid, path.constData(), &actions, &attributes, argv.data(), environ) == 0;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return started ? pid : 0;
}
}  // namespace
#endif

void QtPlatform::reapEnded()
{
#ifndef Q_OS_WIN
    // A process id is free for reuse only once it is collected here, so an id still in
    // the list is always the program this object started.
    std::erase_if(m_running, [](qint64 pid) { return waitpid(static_cast<pid_t>(pid), nullptr, WNOHANG) != 0; });
    if (std::find(m_running.cbegin(), m_running.cend(), m_player) == m_running.cend())
        m_player = 0;
    if (m_running.empty())
        m_reaper.stop();
#endif
}

bool QtPlatform::startDetached(const QString& program, const QStringList& arguments, WindowStyle style)
{
#ifndef Q_OS_WIN
    const pid_t pid = spawnDetached(program, arguments, style == WindowStyle::Hidden);
    if (pid == 0)
        return false;
    m_running.push_back(pid);
    m_reaper.start();
    return true;
#else
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    if (style == WindowStyle::Hidden) {
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
    }
    process.setStandardInputFile(QProcess::nullDevice());
    return process.startDetached();
#endif
}

bool QtPlatform::startPlayer(const QString& program, const QStringList& arguments)
{
#ifndef Q_OS_WIN
    reapEnded();
    // Not collected yet, so its process group is still the one it leads: the player
    // script and the program that speaks for it.
    if (m_player != 0)
        ::kill(-static_cast<pid_t>(m_player), SIGTERM);
    if (!startDetached(program, arguments, WindowStyle::Hidden))
        return false;
    m_player = m_running.back();
    return true;
#else
    return startDetached(program, arguments, WindowStyle::Hidden);
#endif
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
