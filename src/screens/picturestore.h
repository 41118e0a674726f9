#pragma once

#include <QDir>
#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QString>

// The picture files of the drill screens, read by bare file name from the working
// folder and, when it has no such picture, from the folder of the installation. Each file name
// is decoded once; a file that is missing or unreadable is looked for again on the
// next request, so a picture put in place later still shows.
class PictureStore final : public QObject {
    Q_OBJECT
public:
    explicit PictureStore(QDir installFolder, QObject* parent = nullptr);

    // Null when neither folder holds a readable picture of that name. A name with a
    // folder part is no bare file name and finds nothing.
    [[nodiscard]] QPixmap picture(const QString& fileName);

    // The counting picture for a colour file; when that names no readable picture,
    // the one the panel opens with ("red.bmp"), and when that is missing too, a drawn
    // marker. Never null.
    [[nodiscard]] QPixmap countingPicture(const QString& colorFile);

private:
    QDir m_installFolder;
    QHash<QString, QPixmap> m_decoded;
    QPixmap m_marker;
};
