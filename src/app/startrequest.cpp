#include "app/startrequest.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

StartRequest readCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("StartRequest", "Learn the numbers from 0 to 100 and their English names."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption exportProgress(
        QStringLiteral("export-progress"),
        QCoreApplication::translate("StartRequest", "Write what the learner knows to FILE, for the teacher, and end."),
        QStringLiteral("FILE"));
    parser.addOption(exportProgress);

    const QString name = QCoreApplication::applicationName();
    const auto refuse = [&name](const QString& problem) {
        return StartRequest{
            StartRequest::Action::Refuse,
            QCoreApplication::translate("StartRequest", "%1: %2\nTry \"%1 --help\" for more information.\n")
                .arg(name, problem)};
    };
    if (!parser.parse(arguments))
        return refuse(parser.errorText());
    // The parser offers --help-all beside --help; the toolkit's own options are not listed.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        // The usage line names the program as a person types it, not by the path it was started by.
        QString text = parser.helpText();
        text.replace(0, text.indexOf(QLatin1Char('\n')),
                     QCoreApplication::translate("StartRequest", "Usage: %1 [options]").arg(name));
        return {StartRequest::Action::Help, text};
    }
    if (parser.isSet(version))
        return {StartRequest::Action::Version,
                QStringLiteral("%1 %2\n").arg(name, QCoreApplication::applicationVersion())};
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty())
        return refuse(
            QCoreApplication::translate("StartRequest", "Unexpected argument \"%1\".").arg(extra.constFirst()));
    if (parser.isSet(exportProgress)) {
        if (parser.value(exportProgress).isEmpty())
            return refuse(QCoreApplication::translate("StartRequest", "--export-progress needs the name of a file."));
        return {StartRequest::Action::ExportProgress, parser.value(exportProgress)};
    }
    return {};
}

std::optional<int> answerCommandLine(const StartRequest& request)
{
    switch (request.action) {
    case StartRequest::Action::Run:
    case StartRequest::Action::ExportProgress:
        return std::nullopt;
    case StartRequest::Action::Help:
    case StartRequest::Action::Version:
        QTextStream(stdout) << request.text;
        return 0;
    case StartRequest::Action::Refuse:
        QTextStream(stderr) << request.text;
        return 2;
    }
    return std::nullopt;
}
