#include "platform/commandline.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}
}  // namespace

ResolvedCommand resolveCommandLine(const QString& text, const QStringList& trailingArguments,
                                   const std::function<bool(const QString&)>& isExecutableFile)
{
    qsizetype start = 0;
    while (start < text.size() && isBlank(text[start]))
        ++start;

    ResolvedCommand command;
    qsizetype rest = text.size();
    if (start < text.size() && text[start] == QLatin1Char('"')) {
        const qsizetype close = text.indexOf(QLatin1Char('"'), start + 1);
        const qsizetype end = close < 0 ? text.size() : close;
        command.program = text.mid(start + 1, end - start - 1);
        rest = close < 0 ? text.size() : close + 1;
    } else {
        for (qsizetype i = start + 1; i < text.size(); ++i) {
            if (!isBlank(text[i]) || isBlank(text[i - 1]))
                continue;
            const QString candidate = text.mid(start, i - start);
            if (isExecutableFile(candidate)) {
                command.program = candidate;
                rest = i;
                break;
            }
        }
        if (command.program.isEmpty()) {
            qsizetype end = text.size();
            while (end > start && isBlank(text[end - 1]))
                --end;
            command.program = text.mid(start, end - start);
        }
    }

    command.arguments = QProcess::splitCommand(text.mid(rest));
    command.arguments += trailingArguments;
    return command;
}

bool isExecutableFile(const QString& path)
{
    if (path.isEmpty())
        return false;
    if (!path.contains(QLatin1Char('/')))
        return !QStandardPaths::findExecutable(path).isEmpty();
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}
