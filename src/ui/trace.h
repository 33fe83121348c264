// The one way the program reports a failure: a trace on the standard error stream.
#pragma once

#include <QString>

void writeTrace(const QString &kind, const QString &message);
