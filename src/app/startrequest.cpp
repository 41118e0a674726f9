/*
 * Turns the command line into a StartRequest and answers the requests that end the start, all
 * before any window exists. withoutToolkitOptions strips the options the toolkit consumes, so that
 * QCommandLineParser, which knows only this program's options, does not reject them.
 * readCommandLine then settles on one action: help, version, refusal, export or a plain run.
 * answerCommandLine prints help and version text to standard output with status 0, and refusals to
 * standard error with status 2. It leaves Run and ExportProgress to the caller. The calls are
 * meant in that order: strip, read, answer.
 */
#include "app/startrequest.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

QStringList withoutToolkitOptions(const QStringList& arguments)
{
    // As the toolkit reads them, with one dash or two; those with a value take the next
    // argument, or the text after "=" where the toolkit accepts that form.
    static const QStringList withValue = {QStringLiteral("platform"),
                                          QStringLiteral("platformpluginpath"),
                                          QStringLiteral("platformtheme"),
                                          QStringLiteral("plugin"),
                                          QStringLiteral("qwindowgeometry"),
                                          QStringLiteral("qwindowicon"),
                                          QStringLiteral("qwindowtitle"),
                                          QStringLiteral("display"),
                                          QStringLiteral("geometry"),
                                          QStringLiteral("title"),
                                          QStringLiteral("name"),
                                          QStringLiteral("icon"),
                                          QStringLiteral("session"),
                                          QStringLiteral("style"),
                                          QStringLiteral("stylesheet"),
                                          QStringLiteral("visual")};
    // The toolkit also takes these as name=value, but they are matched only when the argument
    // actually contains "=".
    static const QStringList withEquals = {QStringLiteral("style"), QStringLiteral("stylesheet"),
                                           QStringLiteral("qmljsdebugger")};
    // These take no value and are dropped alone.
    static const QStringList flags = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                      QStringLiteral("nograb"),  QStringLiteral("dograb"),
                                      QStringLiteral("sync"),    QStringLiteral("testability")};
    QStringList kept;
    // Example: "prog -style=Fusion --class 4B" keeps "prog". It drops "-style=Fusion" through
    // withEquals, and keeps "--class" and "4B", since neither belongs to the toolkit.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Everything from "--" on, the marker included, is kept exactly as given.
        if (argument == QLatin1String("--")) {  // what follows is no option
            kept.append(arguments.mid(i));
            break;
        }
        // The program's name at index 0 is always kept, even if it starts with a dash.
        if (i == 0 || !argument.startsWith(QLatin1Char('-'))) {
            kept.append(argument);
            continue;
        }
        // One dash and two are treated alike, so "-reverse" and "--reverse" both match.
        const QString option = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const QString name = option.section(QLatin1Char('='), 0, 0);
        if (option.contains(QLatin1Char('=')) && withEquals.contains(name))
            continue;
        if (flags.contains(option))
            continue;
        // A value option with nothing after it is kept, for the parser to judge. So is a value
        // option written with "=" that is not in withEquals, such as "-platform=xcb".
        if (withValue.contains(option) && i + 1 < arguments.size()) {
            ++i;
            continue;
        }
        kept.append(argument);
    }
    return kept;
}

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
    const QCommandLineOption exportClass(
        QStringLiteral("class"),
        QCoreApplication::translate("StartRequest",
                                    "With --export-progress: write every learner of the class NAME on the school's "
                                    "server instead, for its teacher."),
        QStringLiteral("NAME"));
    parser.addOption(exportClass);

    const QString name = QCoreApplication::applicationName();
    // Every refusal names the program and points the user to --help.
    const auto refuse = [&name](const QString& problem) {
        return StartRequest{
            StartRequest::Action::Refuse,
            QCoreApplication::translate("StartRequest", "%1: %2\nTry \"%1 --help\" for more information.\n")
                .arg(name, problem),
            {}};
    };
    // parse, unlike process, never prints or exits by itself, so unknown options and missing
    // values become refusals here.
    if (!parser.parse(arguments))
        return refuse(parser.errorText());
    // The parser offers --help-all beside --help; the toolkit's own options are not listed.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        // The usage line names the program as a person types it, not by the path it was started by.
        QString text = parser.helpText();
        // Only the first line, up to its newline, is replaced. With the application name
        // "tallybird" it becomes "Usage: tallybird [options]".
        text.replace(0, text.indexOf(QLatin1Char('\n')),
                     QCoreApplication::translate("StartRequest", "Usage: %1 [options]").arg(name));
        return {StartRequest::Action::Help, text, {}};
    }
    if (parser.isSet(version))
        return {StartRequest::Action::Version,
                QStringLiteral("%1 %2\n").arg(name, QCoreApplication::applicationVersion()),
                {}};
    // Any stray argument is refused, and only the first one is named.
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty())
        return refuse(
            QCoreApplication::translate("StartRequest", "Unexpected argument \"%1\".").arg(extra.constFirst()));
    // An empty file name is refused before --class is looked at. Without --class, className is
    // empty, which means the learner's own answers.
    if (parser.isSet(exportProgress)) {
        if (parser.value(exportProgress).isEmpty())
            return refuse(QCoreApplication::translate("StartRequest", "--export-progress needs the name of a file."));
        if (parser.isSet(exportClass) && parser.value(exportClass).isEmpty())
            return refuse(QCoreApplication::translate("StartRequest", "--class needs the name of a class."));
        return {StartRequest::Action::ExportProgress, parser.value(exportProgress), parser.value(exportClass)};
    }
    // --class on its own is refused rather than ignored.
    if (parser.isSet(exportClass))
        return refuse(QCoreApplication::translate("StartRequest", "--class goes with --export-progress."));
    // A default request is Run with empty text and no class.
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
    // Reached only for a value outside the enumerators.
    return std::nullopt;
}
