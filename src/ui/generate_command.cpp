// The "Generate" press and the program-state forms of the word steps.
#include "morvaline_gui.h"
#include "word_transform.h"

#include <QLineEdit>
#include <QSlider>

namespace {

// The randomisation level is the slider's value at the moment it is asked.
class SliderLevel final : public wordgen::LevelSource {
public:
    explicit SliderLevel(const QSlider *slider) : slider(slider) {}
    int level() override { return slider->value(); }

private:
    const QSlider *slider;
};

} // namespace

// Draws from the shared random source, which is null until classInit has run.
QString MorvalineGUI::orderWords(const QString &first, const QString &second) {
    return wordgen::orderWords(first, second, *random);
}

QString MorvalineGUI::processWord(const QString &word) {
    // Only wraps the slider pointer, so a fresh one for each call costs little and follows a
    // slider moved between calls.
    SliderLevel level(jsRandom);
    return wordgen::processWord(word, *random, level);
}

QString MorvalineGUI::addPrefix(const QString &word) {
    return wordgen::addPrefix(word, prefixs, *random);
}

QString MorvalineGUI::addSuffix(const QString &word) {
    return wordgen::addSuffix(word, suffixs, *random);
}

void MorvalineGUI::ListenerGenerate::actionPerformed() {
    // With either word empty the press does nothing: the old result stays and no row is added. A
    // lone space counts as a word.
    if (jtfWord1->text().isEmpty() || jtfWord2->text().isEmpty())
        return;
    SliderLevel level(jsRandom);
    const QString result = wordgen::generateWord(jtfWord1->text(), jtfWord2->text(), prefixs,
                                                 suffixs, *random, level);
    jtfResult->setText(result);
    // The row's result is read back from the field, so setText has to come first or the row would
    // repeat the previous result.
    addResult(jtfWord1->text(), jtfWord2->text(), jtfResult->text());
}
