// Generate presses, processWord and "Clear Table", on the real window built offscreen.
//
// The window cases time each run by hand, so that building or trimming the table between runs
// stays out of the figures, and report the median of the single runs as "median_us".
#include "helpers.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using Access = MorvalineGUITestAccess;

// Lets the window do the layout and painting that a change asked for. The table lays its rows
// out on a zero timer and only then asks for its repaint, so one pass is not enough.
void settle() {
    QCoreApplication::sendPostedEvents();
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
}

// Replaces the table's rows by n plain ones, every other one ticked if asked.
void fillRows(int n, bool tickEveryOther = false) {
    QStandardItemModel *model = Access::tableModel();
    model->removeRows(0, model->rowCount());
    for (int i = 0; i < n; ++i)
        MorvalineGUI::addResult(u"sun"_qs, u"flower"_qs, u"sunflowering"_qs);
    if (tickEveryOther)
        for (int r = 1; r < n; r += 2)
            model->setData(model->index(r, 3), true, Qt::EditRole);
    settle();
}

// A word of the given length in code units, made of real words rather than one repeated letter.
QString longWord(qsizetype units) {
    const QString pattern = u"morvaline quellmarsh "_qs;
    QString word;
    word.reserve(units);
    while (word.size() < units)
        word += pattern;
    word.truncate(units);
    return word;
}

class Samples {
public:
    template <typename Operation> void time(benchmark::State &state, Operation &&operation) {
        const auto start = std::chrono::steady_clock::now();
        operation();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        seconds.push_back(elapsed.count());
    }
    void report(benchmark::State &state) {
        if (seconds.empty())
            return;
        const auto middle = seconds.begin() + qsizetype(seconds.size() / 2);
        std::nth_element(seconds.begin(), middle, seconds.end());
        state.counters["median_us"] = *middle * 1e6;
    }

private:
    std::vector<double> seconds;
};

// One press from the filled fields to the new top row; with paint = 1 the window also lays out
// and repaints what changed, as it would before the user sees the result.
void press(benchmark::State &state, int rows, const QString &word1, bool paint) {
    fillRows(rows);
    Access::word1()->setText(word1);
    Access::word2()->setText(u"flower"_qs);
    Access::slider()->setValue(3);
    QStandardItemModel *model = Access::tableModel();
    QPushButton *button = Access::generateButton();
    // A mouse click leaves the focus on the button; a word field keeping it would repaint its
    // whole text at every blink of its cursor.
    button->setFocus();
    // One press outside the timing, so that the first timed one finds the window settled.
    button->click();
    model->removeRow(0);
    settle();
    Samples samples;
    for (auto _ : state) {
        samples.time(state, [&] {
            button->click();
            if (paint)
                settle();
        });
        if (model->rowCount() != rows + 1) {
            state.SkipWithError("the press added no row");
            break;
        }
        model->removeRow(0);
        settle();
    }
    samples.report(state);
    Access::word1()->clear();
    fillRows(0);
}

void BM_Press(benchmark::State &state) {
    press(state, int(state.range(0)), u"sunny"_qs, state.range(1) != 0);
}
BENCHMARK(BM_Press)
    ->ArgNames({"rows", "paint"})
    ->ArgsProduct({{0, 1000, 10000}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_PressLongWord(benchmark::State &state) {
    press(state, 0, longWord(state.range(0)), state.range(1) != 0);
}
BENCHMARK(BM_PressLongWord)
    ->ArgNames({"units", "paint"})
    ->ArgsProduct({{10, 10000, 100000, 1 << 20}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Putting a long text into a word field, as a paste does.
void BM_PasteWord(benchmark::State &state) {
    const QString word = longWord(state.range(0));
    QLineEdit *field = Access::word1();
    Samples samples;
    for (auto _ : state) {
        samples.time(state, [&] {
            field->setText(word);
            settle();
        });
        field->clear();
        settle();
    }
    samples.report(state);
}
BENCHMARK(BM_PasteWord)
    ->ArgNames({"units"})
    ->Arg(1 << 20)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void BM_ProcessWord(benchmark::State &state) {
    const QString word = longWord(state.range(0));
    wordgen::SystemRandom random;
    CountingLevel level(3);
    for (auto _ : state)
        benchmark::DoNotOptimize(wordgen::processWord(word, random, level));
}
BENCHMARK(BM_ProcessWord)
    ->ArgNames({"units"})
    ->Arg(10)
    ->Arg(100000)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMicrosecond);

void BM_ClearTable(benchmark::State &state) {
    const int rows = int(state.range(0));
    QAction *clear = Access::clearTableItem();
    Samples samples;
    for (auto _ : state) {
        fillRows(rows, true);
        samples.time(state, [&] {
            clear->trigger();
            settle();
        });
        if (Access::tableModel()->rowCount() != rows / 2) {
            state.SkipWithError("Clear Table kept the wrong rows");
            break;
        }
    }
    samples.report(state);
    fillRows(0);
}
BENCHMARK(BM_ClearTable)
    ->ArgNames({"rows"})
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    // The window is real but never on a screen, so figures do not depend on a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QApplication app(argc, argv);
    MorvalineGUI::main({});
    if (!QTest::qWaitForWindowExposed(Access::frame()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
