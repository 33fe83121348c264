// The program's own resources, looked up by relative name ("images/logo.png").
#pragma once

#include <QImage>
#include <QString>

// The location of a carried resource, or an empty text when the program does not carry it.
QString resourceLocation(const QString &relativeName);

// The image at a location; a null image when there is none or it cannot be decoded.
QImage loadImage(const QString &location);
