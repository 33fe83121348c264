// The program's own resources, looked up by relative name ("images/logo.png").
#pragma once

#include <QString>

// The location of a carried resource, or an empty text when the program does not carry it.
QString resourceLocation(const QString &relativeName);
