// Soak: thousands of random user actions on the real window, with the program's promises checked
// after every one. The actions come from a seeded generator (seed printed, MORVALINE_SOAK_SEED
// overrides it); the program keeps its own unseeded source. MORVALINE_SOAK_STEPS sets the length.
#include "helpers.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStyleOptionViewItem>
#include <QUrl>

#include <cstdio>
#include <functional>
#include <utility>

namespace {

// What the offscreen platform itself says about features it lacks; anything else fails.
const char *const allowedMessages[] = {
    "This plugin does not support raise()",
    "This plugin does not support lower()",
    "This plugin does not support propagateSizeHints()",
    "This plugin does not support setting window opacity",
    "This plugin does not support grabbing the keyboard",
    "This plugin does not support grabbing the mouse",
    "This plugin does not support QCursor::setPos()",
};

QStringList unexpectedMessages;
QtMessageHandler previousHandler = nullptr;

void soakMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
        bool allowed = false;
        for (const char *notice : allowedMessages)
            allowed = allowed || text.startsWith(QLatin1String(notice));
        if (!allowed)
            unexpectedMessages << text;
    }
    if (previousHandler)
        previousHandler(type, context, text);
}

int environmentNumber(const char *name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// Peak resident memory in kB where the platform tells it (Linux), else -1.
long long peakMemoryKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression hwm(QStringLiteral("^VmHWM:\\s*(\\d+)"),
                                 QRegularExpression::MultilineOption);
    const auto match = hwm.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

bool hasCapitalAtoZ(const QString &text) {
    for (QChar c : text)
        if (c >= u'A' && c <= u'Z')
            return true;
    return false;
}

bool isAscii(const QString &text) {
    for (QChar c : text)
        if (c.unicode() > 0x7f)
            return false;
    return true;
}

struct ExpectedRow {
    QString word1, word2, result;
    bool keep = false;
    bool resultEdited = false;
    int press = 0; // which press made it
};

} // namespace

class TestSoak : public QObject {
    Q_OBJECT
public slots:
    // Where the browser hand-off lands instead of a browser.
    void openUrl(const QUrl &url) { handedOff << url; }

private slots:
    void initTestCase();
    void soak();
    void cleanupTestCase();

private:
    // Random material
    int pick(int bound) { return int(rng.bounded(bound)); }
    QString randomText(int length, bool pasteable);
    int randomLength();

    // Actions; each one updates the expected state as a user would expect it to change.
    void typeIntoWord();
    void typeIntoResult();
    void moveSlider();
    void pressGenerate(bool byKeyboard);
    void toggleKeep();
    void editCell();
    void clearTable();
    void switchLook(int n);
    void openAbout();
    void closeAbout();
    void openWebPage();

    // Input helpers
    void typeKeys(QWidget *widget, const QString &text);
    void paste(QWidget *widget, const QString &text);
    void enterText(QLineEdit *field, const QString &text, bool byPaste);
    QList<QDialog *> openDialogs() const;
    void settle();

    void checkInvariants();
    void checkResult(const QString &w1, const QString &w2, int level, const QString &result);

    QRandomGenerator rng;
    quint32 seed = 0;
    QList<ExpectedRow> expected;
    QString word1, word2, resultText; // what the fields should show
    int level = 1;
    int presses = 0;
    int lastPress = 0;
    bool resultTyped = false; // the user typed into the result field since the last press
    QList<QUrl> handedOff;
    QHash<QString, int> webPresses, webHandOffs;
    QList<QPointer<QDialog>> boxes; // About boxes in the order they were built
    QPointer<QLabel> aboutLogo;
    QStringList recent; // the last few actions, for the failure report
    int longestWord = 0;
    bool longestPending = true;
    QHash<QString, qint64> timeSpent;
    int mostRows = 0;

    MorvalineGUI *frame = nullptr;
    QLineEdit *jtfWord1 = nullptr, *jtfWord2 = nullptr, *jtfResult = nullptr;
    QSlider *jsRandom = nullptr;
    QPushButton *jbtGenerate = nullptr;
    QStandardItemModel *model = nullptr;
    MorvalineGUI::customTable *table = nullptr;
};

void TestSoak::initTestCase() {
    previousHandler = qInstallMessageHandler(soakMessageHandler);
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openUrl");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "openUrl");

    seed = quint32(environmentNumber("MORVALINE_SOAK_SEED", 20261221));
    rng.seed(seed);

    MorvalineGUI::main({});
    frame = MorvalineGUITestAccess::frame();
    QVERIFY(frame);
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    jtfWord1 = MorvalineGUITestAccess::word1();
    jtfWord2 = MorvalineGUITestAccess::word2();
    jtfResult = MorvalineGUITestAccess::result();
    jsRandom = MorvalineGUITestAccess::slider();
    model = MorvalineGUITestAccess::tableModel();
    table = MorvalineGUITestAccess::table();
    jbtGenerate = frame->findChild<QPushButton *>(QStringLiteral("jbtGenerate"));
    QVERIFY(jbtGenerate);
    aboutLogo = MorvalineGUITestAccess::aboutImageLabel();
    level = jsRandom->value();
    QVERIFY2(unexpectedMessages.isEmpty(), qPrintable(unexpectedMessages.join(u'\n')));
}

void TestSoak::cleanupTestCase() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    qInstallMessageHandler(previousHandler);
}

void TestSoak::soak() {
    const int steps = environmentNumber("MORVALINE_SOAK_STEPS", 2000);
    std::printf("soak: seed %u, %d steps (MORVALINE_SOAK_SEED, MORVALINE_SOAK_STEPS)\n", seed,
                steps);
    std::fflush(stdout);

    struct Action {
        int weight;
        const char *name;
        std::function<void()> run;
    };
    const QList<Action> actions{
        {22, "type word", [this] { typeIntoWord(); }},
        {2, "type result", [this] { typeIntoResult(); }},
        {8, "slider", [this] { moveSlider(); }},
        {12, "Generate click", [this] { pressGenerate(false); }},
        {8, "Generate Space", [this] { pressGenerate(true); }},
        {10, "Keep click", [this] { toggleKeep(); }},
        {6, "edit cell", [this] { editCell(); }},
        {4, "Clear Table", [this] { clearTable(); }},
        {2, "look 0", [this] { switchLook(0); }},
        {2, "look 1", [this] { switchLook(1); }},
        {2, "About", [this] { openAbout(); }},
        {2, "close box", [this] { closeAbout(); }},
        {3, "web page", [this] { openWebPage(); }},
    };
    int totalWeight = 0;
    for (const Action &a : actions)
        totalWeight += a.weight;

    QElapsedTimer timer;
    timer.start();
    for (int step = 1; step <= steps; ++step) {
        int roll = pick(totalWeight);
        const Action *action = &actions.first();
        for (const Action &a : actions) {
            if (roll < a.weight) {
                action = &a;
                break;
            }
            roll -= a.weight;
        }
        recent << QStringLiteral("%1: %2").arg(step).arg(QLatin1String(action->name));
        if (recent.size() > 12)
            recent.removeFirst();

        QElapsedTimer spent;
        spent.start();
        action->run();
        if (!QTest::currentTestFailed()) {
            settle();
            checkInvariants();
        }
        timeSpent[QLatin1String(action->name)] += spent.nsecsElapsed();
        if (QTest::currentTestFailed()) {
            std::printf("soak: failed at step %d with seed %u; last actions:\n  %s\n", step, seed,
                        qPrintable(recent.join(QStringLiteral("\n  "))));
            return;
        }
        mostRows = std::max(mostRows, int(model->rowCount()));
    }
    std::printf("soak: %d steps, %d presses, most rows %d, longest word %d units, %lld ms, "
                "peak memory %lld kB\n",
                steps, presses, mostRows, longestWord, static_cast<long long>(timer.elapsed()),
                peakMemoryKb());
    for (auto it = timeSpent.cbegin(); it != timeSpent.cend(); ++it)
        std::printf("soak:   %-15s %6lld ms\n", qPrintable(it.key()), it.value() / 1000000);
    std::fflush(stdout);
}

// Mostly short words; now and then long ones, up to 100,000 code units.
int TestSoak::randomLength() {
    const int r = pick(1000);
    if (r < 700)
        return 1 + pick(12);
    if (r < 850)
        return 13 + pick(28);
    if (r < 985)
        return 41 + pick(2000);
    if (r < 997)
        return 2041 + pick(28000);
    return 30041 + pick(69960);
}

// Letters of several scripts in both cases, digits, blanks, emoji (surrogate pairs) and, when
// the text is pasted rather than typed, lone surrogates and control characters.
QString TestSoak::randomText(int length, bool pasteable) {
    QString text;
    text.reserve(length);
    const int flavour = pick(4); // 0: plain ASCII words, else anything
    while (text.size() < length) {
        const int kind = flavour == 0 ? pick(3) : pick(pasteable ? 12 : 10);
        switch (kind) {
        case 0:
            text += QChar(u'a' + pick(26));
            break;
        case 1:
            text += QChar(u'A' + pick(26));
            break;
        case 2:
            text += QChar(pick(4) == 0 ? u' ' : char16_t(u'0' + pick(10)));
            break;
        case 3: // blanks of other kinds
            text += QChar(QList<char16_t>{0x00a0, 0x2003, 0x3000, u' '}.at(pick(4)));
            break;
        case 4: // Latin-1, dotted capital I, Greek with capital and final sigma
            text += QChar(QList<char16_t>{char16_t(0xc0 + pick(64)), 0x0130, 0x03a3, 0x03c2,
                                          char16_t(0x3b1 + pick(25))}
                              .at(pick(5)));
            break;
        case 5: // CJK
            text += QChar(char16_t(0x4e00 + pick(0x5000)));
            break;
        case 6: // combining marks
            text += QChar(char16_t(0x300 + pick(0x70)));
            break;
        case 7:
        case 8: { // emoji, a surrogate pair
            const char32_t emoji[] = {char32_t(0x1f600 + pick(0x50))};
            text += QString::fromUcs4(emoji, 1);
            break;
        }
        case 9: // Cyrillic
            text += QChar(char16_t(0x410 + pick(64)));
            break;
        case 10: // a lone surrogate, high or low
            text += QChar(char16_t(pick(2) ? 0xd800 + pick(0x400) : 0xdc00 + pick(0x400)));
            break;
        default:
            text += QChar(QList<char16_t>{u'\t', u'\n', 0x7f, 0x200d}.at(pick(4)));
            break;
        }
    }
    text.truncate(length);
    if (!pasteable && text.back().isHighSurrogate())
        text.back() = u'x'; // the cut went through an emoji: no key sends half of one
    return text;
}

// One key event per character as the keyboard sends it: a surrogate pair is one key.
void TestSoak::typeKeys(QWidget *widget, const QString &text) {
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, text.mid(i, n), Qt::NoModifier);
        i += n;
    }
}

void TestSoak::paste(QWidget *widget, const QString &text) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
}

// Replaces the field's text by typing or pasting over a select-all; checks the field keeps it
// whole.
void TestSoak::enterText(QLineEdit *field, const QString &text, bool byPaste) {
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else if (byPaste)
        paste(field, text);
    else
        typeKeys(field, text);
    if (field->text() != text)
        QFAIL(qPrintable(QStringLiteral("field holds %1 of %2 units: %3 for %4")
                             .arg(field->text().size())
                             .arg(text.size())
                             .arg(QString::fromLatin1(field->text().left(60).toUtf8().toHex(' ')),
                                  QString::fromLatin1(text.left(60).toUtf8().toHex(' ')))));
}

void TestSoak::typeIntoWord() {
    QLineEdit *field = pick(2) ? jtfWord1 : jtfWord2;
    QString &shown = field == jtfWord1 ? word1 : word2;
    field->setFocus();
    const int mode = pick(20);
    if (mode == 0) { // empty the field
        enterText(field, QString(), false);
    } else if (mode == 1) { // blanks only are a word too
        enterText(field, QString(1 + pick(3), u' '), false);
    } else if (mode < 5) { // add a few typed characters at the end
        QTest::keyClick(field, Qt::Key_End);
        const QString more = randomText(1 + pick(5), false);
        typeKeys(field, more);
        QVERIFY(field->text() == shown + more);
    } else if (mode == 5) { // Enter in a text field starts no command
        const int rows = int(model->rowCount());
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(int(model->rowCount()), rows);
    } else {
        // The longest word comes once early in every run, so even a short run meets it.
        const int length = std::exchange(longestPending, false) ? 100000 : randomLength();
        const bool byPaste = length > 40 || pick(4) == 0;
        enterText(field, randomText(length, byPaste), byPaste);
    }
    if (QTest::currentTestFailed())
        return;
    shown = field->text();
    longestWord = std::max(longestWord, int(shown.size()));
}

// What the user types into the result field stays there until the next press replaces it.
void TestSoak::typeIntoResult() {
    jtfResult->setFocus();
    enterText(jtfResult, randomText(1 + pick(20), false), false);
    resultText = jtfResult->text();
    resultTyped = true;
}

void TestSoak::moveSlider() {
    jsRandom->setFocus();
    const int before = jsRandom->value();
    switch (pick(5)) {
    case 0:
        QTest::keyClick(jsRandom, Qt::Key_Home);
        QCOMPARE(jsRandom->value(), 0);
        break;
    case 1:
        QTest::keyClick(jsRandom, Qt::Key_End);
        QCOMPARE(jsRandom->value(), 3);
        break;
    case 2:
        QTest::keyClick(jsRandom, Qt::Key_Right);
        QCOMPARE(jsRandom->value(), std::min(before + 1, 3));
        break;
    case 3:
        QTest::keyClick(jsRandom, Qt::Key_Left);
        QCOMPARE(jsRandom->value(), std::max(before - 1, 0));
        break;
    default: // a click anywhere on the slider: whatever it does, it stays within 0 to 3
        QTest::mouseClick(jsRandom, Qt::LeftButton, {},
                          QPoint(pick(jsRandom->width()), pick(jsRandom->height())));
        break;
    }
    level = jsRandom->value();
    QVERIFY(level >= 0 && level <= 3);
}

void TestSoak::pressGenerate(bool byKeyboard) {
    if (byKeyboard) {
        // The button has no mnemonic: focus it and press Space.
        jbtGenerate->setFocus();
        QTest::keyClick(jbtGenerate, Qt::Key_Space);
    } else {
        QTest::mouseClick(jbtGenerate, Qt::LeftButton);
    }
    if (word1.isEmpty() || word2.isEmpty())
        return; // refused silently: checkInvariants() sees nothing changed

    ++presses;
    lastPress = presses;
    resultTyped = false;
    resultText = jtfResult->text();
    expected.prepend({word1, word2, resultText, false, false, presses});
    QVERIFY2(!hasCapitalAtoZ(resultText), "a capital A-Z in a result");
    checkResult(word1, word2, level, resultText);
}

// What a result can be, for words of ASCII characters only (lower-casing keeps their length):
// an optional prefix, the joined words lower-cased (at level 0 exactly, at higher levels less
// 1 to level units with some letters replaced by a-z), an optional suffix.
void TestSoak::checkResult(const QString &w1, const QString &w2, int v, const QString &result) {
    if (!isAscii(w1) || !isAscii(w2))
        return;
    const QString joined[] = {QLocale().toLower(w1 + w2), QLocale().toLower(w2 + w1)};
    const qsizetype length = w1.size() + w2.size();
    QStringList prefixes = MorvalineGUITestAccess::prefixs();
    QStringList suffixes = MorvalineGUITestAccess::suffixs();
    prefixes << QString();
    suffixes << QString();
    for (const QString &p : prefixes) {
        if (!result.startsWith(p))
            continue;
        for (const QString &s : suffixes) {
            if (!result.endsWith(s) || p.size() + s.size() > result.size())
                continue;
            const QString core = result.mid(p.size(), result.size() - p.size() - s.size());
            if (v == 0 && (core == joined[0] || core == joined[1]))
                return;
            if (v > 0 && core.size() <= length - 1 &&
                core.size() >= std::max<qsizetype>(0, length - v)) {
                bool fromWords = true;
                for (QChar c : core)
                    fromWords = fromWords && ((c >= u'a' && c <= u'z') || joined[0].contains(c));
                if (fromWords)
                    return;
            }
        }
    }
    QFAIL(qPrintable(QStringLiteral("result \"%1\" cannot come from \"%2\" and \"%3\" at level %4")
                         .arg(result.left(200), w1.left(200), w2.left(200))
                         .arg(v)));
}

// Ticks or unticks Keep of a random row by clicking its check indicator, as a user does.
void TestSoak::toggleKeep() {
    if (expected.isEmpty())
        return;
    const int row = pick(int(expected.size()));
    const QModelIndex index = model->index(row, 3);
    table->scrollTo(index);
    QStyleOptionViewItem option;
    option.initFrom(table->viewport());
    option.rect = table->visualRect(index);
    option.widget = table;
    option.features = QStyleOptionViewItem::HasCheckIndicator;
    option.checkState = expected.at(row).keep ? Qt::Checked : Qt::Unchecked;
    const QRect box = table->style()
                          ->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, table)
                          .intersected(option.rect)
                          .intersected(table->viewport()->rect());
    QVERIFY2(!box.isEmpty(), "the Keep check box of a row cannot be reached");
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, box.center());
    expected[row].keep = !expected.at(row).keep;
    QCOMPARE(model->data(index).toBool(), expected.at(row).keep);
}

// Opens an in-place editor on a text cell, types, and commits with Enter or drops with Escape.
void TestSoak::editCell() {
    if (expected.isEmpty())
        return;
    const int row = pick(int(expected.size()));
    const int column = pick(3);
    const QModelIndex index = model->index(row, column);
    table->scrollTo(index);
    table->edit(index);
    auto *editor = qobject_cast<QLineEdit *>(table->indexWidget(index));
    QVERIFY2(editor, "no in-place editor opened on a text cell");
    const QString before = model->data(index).toString();
    QCOMPARE(editor->text().size(), before.size());

    const bool commit = pick(5) != 0;
    switch (pick(3)) {
    case 0:
        QTest::keyClick(editor, Qt::Key_End);
        typeKeys(editor, randomText(1 + pick(8), false));
        break;
    case 1:
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        typeKeys(editor, randomText(1 + pick(20), false));
        break;
    default:
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Backspace);
        break;
    }
    const QString typed = editor->text();
    QTest::keyClick(editor, commit ? Qt::Key_Return : Qt::Key_Escape);
    QTRY_VERIFY(!table->indexWidget(index));
    if (!commit)
        return;
    ExpectedRow &r = expected[row];
    (column == 0 ? r.word1 : column == 1 ? r.word2 : r.result) = typed;
    if (column == 2)
        r.resultEdited = true;
}

void TestSoak::clearTable() {
    frame->findChild<QAction *>(QStringLiteral("editMenuClear"))->trigger();
    expected.removeIf([](const ExpectedRow &r) { return !r.keep; });
}

void TestSoak::switchLook(int n) {
    frame
        ->findChild<QAction *>(n == 0 ? QStringLiteral("editMenuLook0")
                                      : QStringLiteral("editMenuLook1"))
        ->trigger();
}

QList<QDialog *> TestSoak::openDialogs() const {
    QList<QDialog *> dialogs;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<QDialog *>(w); d && d->isVisible())
            dialogs << d;
    return dialogs;
}

// "About" builds a further box each time, whether or not others are open.
void TestSoak::openAbout() {
    const QList<QDialog *> before = openDialogs();
    frame->findChild<QAction *>(QStringLiteral("helpMenuAbout"))->trigger();
    const QList<QDialog *> after = openDialogs();
    QVERIFY(after.size() == before.size() || after.size() == before.size() + 1);
    for (QDialog *d : after)
        if (!before.contains(d))
            boxes << d;
}

// Closes the newest box or a random one, as a user closes any window.
void TestSoak::closeAbout() {
    boxes.removeIf([](const QPointer<QDialog> &d) { return d.isNull() || !d->isVisible(); });
    if (boxes.isEmpty())
        return;
    const int which = pick(2) ? int(boxes.size()) - 1 : pick(int(boxes.size()));
    QPointer<QDialog> box = boxes.at(which);
    box->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(box.isNull(), "a closed About box was not released");
    boxes.removeAt(which);
}

void TestSoak::openWebPage() {
    static const QList<std::pair<QString, QString>> items{
        {QStringLiteral("helpMenuWebsite"), QStringLiteral("/morvaline/")},
        {QStringLiteral("helpMenuDonate"), QStringLiteral("/donate/")},
        {QStringLiteral("helpMenuForum"), QStringLiteral("/forum/")}};
    const auto &[name, path] = items.at(pick(int(items.size())));
    const qsizetype before = handedOff.size();
    frame->findChild<QAction *>(name)->trigger();
    ++webPresses[name];
    QVERIFY2(handedOff.size() - before == 1, "a press did not hand off exactly one address");
    ++webHandOffs[name];
    const QUrl &url = handedOff.last();
    QCOMPARE(url.scheme(), QStringLiteral("http"));
    QCOMPARE(url.path(), path);
    QVERIFY(!url.host().isEmpty());
    QCOMPARE(url.host(), handedOff.first().host());
    QVERIFY(url.port() == -1 || url.port() == 80);
    QVERIFY(!url.hasQuery() && !url.hasFragment() && url.userInfo().isEmpty());
}

void TestSoak::settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestSoak::checkInvariants() {
    QVERIFY2(unexpectedMessages.isEmpty(), qPrintable(unexpectedMessages.join(u'\n')));
    QVERIFY(frame->isVisible());
    QVERIFY2(!QApplication::activeModalWidget(), "a modal window blocks the main window");
    QCOMPARE(frame->minimumSize(), frame->maximumSize()); // the user cannot resize it

    // The words, the level and the result field stay as the user and the last press left them.
    QVERIFY(jtfWord1->text() == word1);
    QVERIFY(jtfWord2->text() == word2);
    QCOMPARE(jsRandom->value(), level);
    QVERIFY(jtfResult->text() == resultText);

    // One row per completed press, newest first; Keep rows survive Clear Table, in order.
    QCOMPARE(int(model->rowCount()), int(expected.size()));
    for (int r = 0; r < expected.size(); ++r) {
        const ExpectedRow &e = expected.at(r);
        const QString cells[] = {e.word1, e.word2, e.result};
        for (int c = 0; c < 3; ++c) {
            const QVariant value = model->data(model->index(r, c));
            QCOMPARE(value.metaType(), QMetaType::fromType<QString>());
            if (value.toString() != cells[c])
                QFAIL(qPrintable(QStringLiteral("row %1 (press %2), column %3 differs")
                                     .arg(r)
                                     .arg(e.press)
                                     .arg(c)));
        }
        const QVariant keep = model->data(model->index(r, 3));
        QCOMPARE(keep.metaType(), QMetaType::fromType<bool>());
        QCOMPARE(keep.toBool(), e.keep);
    }

    // The result field shows the newest row's Result while that row is the last press's.
    if (!expected.isEmpty() && expected.first().press == lastPress &&
        !expected.first().resultEdited && !resultTyped)
        QVERIFY(jtfResult->text() == model->data(model->index(0, 2)).toString());

    // Each web item hands off once on every press.
    for (auto it = webHandOffs.cbegin(); it != webHandOffs.cend(); ++it)
        QCOMPARE(it.value(), webPresses.value(it.key()));

    // The About boxes share one logo label: it outlives every box, and only the newest box
    // built can show it.
    QVERIFY2(!aboutLogo.isNull(), "the About logo label was destroyed with a box");
    if (auto *holder = qobject_cast<QDialog *>(aboutLogo->window()); holder && holder->isVisible())
        QVERIFY2(!boxes.isEmpty() && boxes.last() == holder, "an older About box shows the logo");
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
