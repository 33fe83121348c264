#include "resources.h"

#include <QFile>

QString resourceLocation(const QString &relativeName) {
    const QString location = QStringLiteral(":/") + relativeName;
    return QFile::exists(location) ? location : QString();
}
