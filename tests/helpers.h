// Shared test tools: a scripted random source, a counting level and a way into the window's
// class-level state.
#pragma once

#include "morvaline_gui.h"
#include "random_source.h"
#include "word_transform.h"

#include <QAction>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QSlider>
#include <QStandardItemModel>
#include <QTest>

#include <cstdio>
#include <memory>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

// The C runtime's descriptor calls, named as each platform names them.
namespace fd {
#ifdef _WIN32
inline int dup(int f) {
    return ::_dup(f);
}
inline int dup2(int f, int to) {
    return ::_dup2(f, to);
}
inline int close(int f) {
    return ::_close(f);
}
inline int fileno(std::FILE *file) {
    return ::_fileno(file);
}
#else
inline int dup(int f) {
    return ::dup(f);
}
inline int dup2(int f, int to) {
    return ::dup2(f, to);
}
inline int close(int f) {
    return ::close(f);
}
inline int fileno(std::FILE *file) {
    return ::fileno(file);
}
#endif
} // namespace fd

// Hands out the scripted draws in order and records the bound of every draw it was asked for.
// A draw past the script, or a bound below 1, fails the running test.
class ScriptedRandom final : public wordgen::RandomSource {
public:
    explicit ScriptedRandom(QList<int> draws = {}) : draws(std::move(draws)) {}
    int nextInt(int bound) override {
        bounds.append(bound);
        if (bound < 1) {
            QTest::qFail("draw below a bound under 1", __FILE__, __LINE__);
            return 0;
        }
        if (next >= draws.size()) {
            QTest::qFail("draw past the end of the script", __FILE__, __LINE__);
            return 0;
        }
        const int value = draws.at(next++);
        if (value < 0 || value >= bound)
            QTest::qFail("scripted draw outside its bound", __FILE__, __LINE__);
        return value;
    }
    void script(QList<int> more) { draws.append(std::move(more)); }
    qsizetype used() const { return next; }

    QList<int> draws;
    QList<int> bounds;
    qsizetype next = 0;
};

// A fixed level that counts how often it was read.
class CountingLevel final : public wordgen::LevelSource {
public:
    explicit CountingLevel(int value) : value(value) {}
    int level() override {
        ++reads;
        return value;
    }
    int value;
    int reads = 0;
};

// The window's class-level state, for tests only.
struct MorvalineGUITestAccess {
    // Puts a scripted source in place of the program's own; returns it for inspection.
    static ScriptedRandom *scriptRandom(QList<int> draws = {}) {
        auto source = std::make_unique<ScriptedRandom>(std::move(draws));
        ScriptedRandom *raw = source.get();
        MorvalineGUI::random = std::move(source);
        return raw;
    }
    static QStandardItemModel *tableModel() { return MorvalineGUI::tableModel; }
    static MorvalineGUI::customTable *table() { return MorvalineGUI::table; }
    static QLineEdit *word1() { return MorvalineGUI::jtfWord1; }
    static QLineEdit *word2() { return MorvalineGUI::jtfWord2; }
    static QLineEdit *result() { return MorvalineGUI::jtfResult; }
    static QSlider *slider() { return MorvalineGUI::jsRandom; }
    static QPushButton *generateButton() { return MorvalineGUI::jbtGenerate; }
    static QAction *clearTableItem() { return MorvalineGUI::editMenuClear; }
    static QLabel *aboutImageLabel() { return MorvalineGUI::jlblaboutImage; }
    static MorvalineGUI *&frame() { return MorvalineGUI::frame; }
    static void setIconFault(void (*fault)()) { MorvalineGUI::iconFault = fault; }
    static const QStringList &prefixs() { return MorvalineGUI::prefixs; }
    static const QStringList &suffixs() { return MorvalineGUI::suffixs; }
    static const QImage &logoImage() { return MorvalineGUI::logoImage; }
    static void setLogoImage(const QImage &image) { MorvalineGUI::logoImage = image; }
    static int padX() { return MorvalineGUI::padX; }
    static int padY() { return MorvalineGUI::padY; }
    static const QString &version() { return MorvalineGUI::version; }
};

// Rows of the results table as texts, top first: word 1, word 2, result, keep.
inline QList<QStringList> tableRows() {
    QList<QStringList> rows;
    const QStandardItemModel *model = MorvalineGUITestAccess::tableModel();
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < 3; ++c)
            row << model->data(model->index(r, c)).toString();
        row << (model->data(model->index(r, 3)).toBool() ? QStringLiteral("true")
                                                         : QStringLiteral("false"));
        rows << row;
    }
    return rows;
}

// Sends the process's standard error stream to a temporary file while it lives, so a test can
// read exactly what the program wrote there. Qt Test logs to standard output, so it stays apart.
class StderrCapture {
public:
    StderrCapture() : file(std::tmpfile()) {
        std::fflush(stderr);
        saved = fd::dup(2);
        if (file && saved >= 0)
            fd::dup2(fd::fileno(file), 2);
    }
    ~StderrCapture() {
        std::fflush(stderr);
        if (saved >= 0) {
            fd::dup2(saved, 2);
            fd::close(saved);
        }
        if (file)
            std::fclose(file);
    }
    StderrCapture(const StderrCapture &) = delete;
    StderrCapture &operator=(const StderrCapture &) = delete;

    bool active() const { return file && saved >= 0; }
    // Everything written so far, as lines without their line ends.
    QStringList lines() const {
        std::fflush(stderr);
        QByteArray text;
        std::rewind(file);
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
            text.append(buffer, qsizetype(n));
        std::fseek(file, 0, SEEK_END);
        QStringList result = QString::fromLocal8Bit(text).split(u'\n', Qt::SkipEmptyParts);
        for (QString &line : result)
            if (line.endsWith(u'\r'))
                line.chop(1);
        return result;
    }

private:
    std::FILE *file;
    int saved = -1;
};
