/*
 * Writes one "kind: message" line in the local encoding to standard error and flushes it.
 */
#include "trace.h"

#include <cstdio>

void writeTrace(const QString &kind, const QString &message) {
    const QByteArray line = (kind + QStringLiteral(": ") + message + u'\n').toLocal8Bit();
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    std::fflush(stderr);
}
