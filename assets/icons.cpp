// Draws the desktop icons from the program's emblem, anew at each size, so each is
// sharp rather than one picture scaled: FOLDER/NxN/apps/NAME.png for each size N.
// usage: tallybird-icons FOLDER NAME SIZE...
#include "info/emblem.h"
#include "toolimages.h"

#include <QCoreApplication>
#include <QTextStream>

#include <limits>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const ToolCall call = startTool("tallybird-icons FOLDER NAME SIZE...", 3, std::numeric_limits<qsizetype>::max());
    if (call.status != 0)
        return call.status;
    const QString& name = call.arguments[1];
    bool ok = true;
    for (const QString& sizeText : call.arguments.mid(2)) {
        bool isNumber = false;
        const int side = sizeText.toInt(&isNumber);
        if (!isNumber || side < 16) {
            QTextStream(stderr) << "not an icon size: " << sizeText << '\n';
            return 2;
        }
        const QDir folder(call.folder.filePath(QStringLiteral("%1x%1/apps").arg(side)));
        ok = ok && makeProgramFolder(folder) &&
             writeImageFile(folder, name + QStringLiteral(".png"), tallybirdIcon(side), "PNG");
    }
    return ok ? 0 : 1;
}
