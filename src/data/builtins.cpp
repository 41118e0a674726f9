/*
 * Builds each fixed list once, at its first call, as a function-local static, and returns a
 * reference that stays valid for the rest of the run.
 */
#include "data/builtins.h"

const QStringList& builtinNames()
{
    static const QStringList names = {
#include "data/builtins_names.inc"
    };
    return names;
}

const QStringList& builtinPictures()
{
    static const QStringList pictures = {
        QStringLiteral("black.bmp"),  QStringLiteral("blue.bmp"),   QStringLiteral("brown.bmp"),
        QStringLiteral("green.bmp"),  QStringLiteral("orange.bmp"), QStringLiteral("white.bmp"),
        QStringLiteral("yellow.bmp"), QStringLiteral("red.bmp"),
    };
    return pictures;
}
