/*
 * Loads the drill screens' pictures by bare file name, first from the working folder and then from
 * the installation folder. Each decoded picture is kept in a cache keyed by the lower-cased name.
 * Only pictures that were found are cached, so a name that found nothing is searched for again on
 * every request. countingPicture builds on picture with two fallbacks, kStartColorFile and then a
 * drawn dot, so it always returns a pixmap.
 */
#include "screens/picturestore.h"

#include "data/datafile.h"
#include "drill/drillstate.h"
#include "ui/twips.h"

#include <QFileInfo>
#include <QPainter>

namespace {
// A name passes only when it is non-empty, has no folder part with either separator, and is not
// "." or "..".
bool isBareFileName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           name != QLatin1String(".") && name != QLatin1String("..");
}

QPixmap decode(const QDir& folder, const QString& name)
{
    const QString path = resolveFile(folder, name);
    // Anything but an existing regular file gives a null pixmap, which the caller takes as not
    // found.
    if (!QFileInfo(path).isFile())
        return {};
    return QPixmap(path);
}

// A plain dot the size of a counting cell, so the count stays visible without any picture file.
QPixmap drawMarker()
{
    // The dot is 240 twips on a side, converted to pixels. The ellipse is inset by 1.5 px so that
    // its 1-px outline is not clipped at the pixmap's edges.
    const int side = twips(240);
    QPixmap marker(side, side);
    marker.fill(Qt::transparent);
    QPainter painter(&marker);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColor(64, 64, 64));
    painter.drawEllipse(QRectF(1.5, 1.5, side - 3, side - 3));
    return marker;
}
}  // namespace

PictureStore::PictureStore(QDir installFolder, QObject* parent)
    : QObject(parent), m_installFolder(std::move(installFolder))
{
}

QPixmap PictureStore::picture(const QString& fileName)
{
    if (!isBareFileName(fileName))
        return {};
    // File names are not case-sensitive, so neither is the cache.
    const QString key = fileName.toLower();
    if (const auto it = m_decoded.constFind(key); it != m_decoded.constEnd())
        return *it;
    // The working folder is tried first, so a picture there wins over the installed one of the
    // same name.
    QPixmap pixmap = decode(QDir::current(), fileName);
    if (pixmap.isNull())
        pixmap = decode(m_installFolder, fileName);
    // A miss is never cached, so a file put in place later is still found.
    if (!pixmap.isNull())
        m_decoded.insert(key, pixmap);
    return pixmap;
}

QPixmap PictureStore::countingPicture(const QString& colorFile)
{
    QPixmap pixmap = picture(colorFile);
    if (pixmap.isNull())
        pixmap = picture(kStartColorFile);
    if (pixmap.isNull()) {
        // The marker is drawn on first need and then reused for every later fallback.
        if (m_marker.isNull())
            m_marker = drawMarker();
        pixmap = m_marker;
    }
    return pixmap;
}
