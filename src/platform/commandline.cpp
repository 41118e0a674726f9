/*
 * Splits a command-line text into a program and its arguments without a shell. resolveCommandLine
 * finds the program part by its quotes or by trying blank-ended prefixes through the caller's
 * ProgramLocator, and startable decides what an unlocated part becomes. The remaining text is
 * split by QProcess::splitCommand, and the trailing arguments are appended unchanged.
 * locateProgram is a locator that checks a path with "/" as given, then the own folder, then PATH.
 */
#include "platform/commandline.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool hasFolderPart(const QString& name)
{
#ifdef Q_OS_WIN
    // On Windows a backslash or a drive colon also counts as a folder part.
    return name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char(':'));
#else
    return name.contains(QLatin1Char('/'));
#endif
}

// What starts the program a name stands for: where `locate` found it, else the name as
// typed when it has a folder part. A bare name that was not found names no program: a
// start would look for it in the working folder, wherever the program was started from.
QString startable(const QString& name, const ProgramLocator& locate)
{
    if (QString located = locate(name); !located.isEmpty())
        return located;
    return hasFolderPart(name) ? name : QString();
}
}  // namespace

ResolvedCommand resolveCommandLine(const QString& text, const QStringList& trailingArguments,
                                   const ProgramLocator& locate)
{
    qsizetype start = 0;
    while (start < text.size() && isBlank(text[start]))
        ++start;

    ResolvedCommand command;
    qsizetype rest = text.size();
    if (start < text.size() && text[start] == QLatin1Char('"')) {
        // With no closing quote, the rest of the text is the program and the text gives no
        // arguments.
        const qsizetype close = text.indexOf(QLatin1Char('"'), start + 1);
        const qsizetype end = close < 0 ? text.size() : close;
        command.program = startable(text.mid(start + 1, end - start - 1), locate);
        rest = close < 0 ? text.size() : close + 1;
    } else {
        // Tries each point where a blank follows a non-blank, shortest prefix first: "C:\Program
        // Files\p.exe x" tries "C:\Program", then "C:\Program Files\p.exe".
        for (qsizetype i = start + 1; i < text.size(); ++i) {
            if (!isBlank(text[i]) || isBlank(text[i - 1]))
                continue;
            const QString located = locate(text.mid(start, i - start));
            if (!located.isEmpty()) {
                command.program = located;
                rest = i;
                break;
            }
        }
        // When no prefix is found, the whole text without trailing blanks is the program and rest
        // stays at the end; an empty or all-blank text gives an empty program.
        if (command.program.isEmpty()) {
            qsizetype end = text.size();
            while (end > start && isBlank(text[end - 1]))
                --end;
            command.program = startable(text.mid(start, end - start), locate);
        }
    }

    command.arguments = QProcess::splitCommand(text.mid(rest));
    command.arguments += trailingArguments;
    return command;
}

QString locateProgram(const QString& name, const QDir& ownFolder)
{
    auto isExecutableFile = [](const QString& path) {
        const QFileInfo info(path);
        return info.isFile() && info.isExecutable();
    };
    if (name.isEmpty())
        return {};
    // Only "/" marks a path here, and such a name is checked as given, relative to the working
    // folder when it is relative.
    if (name.contains(QLatin1Char('/')))
        return isExecutableFile(name) ? name : QString();
    // The installation's own file wins over one of the same name on PATH.
    if (const QString own = ownFolder.absoluteFilePath(name); isExecutableFile(own))
        return own;
    return QStandardPaths::findExecutable(name);
}
