/*
 * Turns a relative name into a Qt resource path that exists, and decodes images from it.
 */
#include "resources.h"

#include <QFile>

QString resourceLocation(const QString &relativeName) {
    const QString location = QStringLiteral(":/") + relativeName;
    return QFile::exists(location) ? location : QString();
}

QImage loadImage(const QString &location) {
    return location.isEmpty() ? QImage() : QImage(location);
}
