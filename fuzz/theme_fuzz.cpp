// Feeds arbitrary bytes to the theme reader as a theme file: it must never crash, and whatever
// it makes of the bytes must be a complete theme of opaque colours and a sane radius.
#include "theme.h"

#include <QTemporaryFile>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // A new file each time: QSettings keeps what it read of a path and may not read it again.
    QTemporaryFile file;
    if (!file.open())
        return 0;
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();

    QString problem;
    const tinylaf::Theme theme = tinylaf::readTheme(file.fileName(), &problem);
    const QPalette palette = theme.palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        if (palette.color(QPalette::ColorRole(role)).alpha() != 255)
            std::abort();
    if (theme.radius < 0 || theme.radius > 12)
        std::abort();
    return 0;
}
