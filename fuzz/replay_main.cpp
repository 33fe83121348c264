// Runs a fuzz harness over every file of a corpus folder, so CI replays it without fuzzing.
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdio>

// Each fuzz harness defines this function, so the same main can be linked with whichever one is to
// be replayed.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

int main(int argc, char *argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR\n", argv[0]);
        return 2;
    }
    const QDir corpus(QString::fromLocal8Bit(argv[1]));
    // Sorting by name keeps the replay order the same from run to run.
    const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
    // A missing folder also lists as empty, so a mistyped path fails here instead of passing with
    // nothing replayed.
    if (names.isEmpty()) {
        std::fprintf(stderr, "no corpus files in %s\n", argv[1]);
        return 1;
    }
    for (const QString &name : names) {
        QFile file(corpus.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(file.fileName()));
            return 1;
        }
        const QByteArray bytes = file.readAll();
        // The result is ignored because a failed check aborts the process.
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()),
                               size_t(bytes.size()));
    }
    std::printf("%lld corpus inputs replayed\n", static_cast<long long>(names.size()));
    return 0;
}
