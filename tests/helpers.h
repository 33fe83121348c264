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

#include <memory>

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
    static const QStringList &prefixs() { return MorvalineGUI::prefixs; }
    static const QStringList &suffixs() { return MorvalineGUI::suffixs; }
    static const QImage &logoImage() { return MorvalineGUI::logoImage; }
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
