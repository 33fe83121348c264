// "Update", "Donate" and "Forums": the address each hands to the browser, and what a failed
// hand-off leaves behind.
#include "helpers.h"
#include "web_commands.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

// Stands in for the browser: records every address handed over.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Kept in order of arrival with duplicates, so tests can check both how many addresses came
    // and which.
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls.append(url); }
};

// One window and one catcher serve the whole run. Qt Test calls init before and cleanup after each
// data row, so a row starts with an empty catcher and no http handler, and a test that wants
// addresses caught has to call catchUrls itself.
class TestWebCommands : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void itemHandsOverItsAddress_data();
    void itemHandsOverItsAddress();
    void everyPressHandsOverAgain_data();
    void everyPressHandsOverAgain();
    void failedPressTracesOnce_data();
    void failedPressTracesOnce();
    void malformedHost_data();
    void malformedHost();
    void wellFormedHost_data();
    void wellFormedHost();

private:
    // Qt calls the slot by its name, so "open" has to stay a slot that takes a QUrl. The handler
    // covers http only and stays set until cleanup removes it.
    void catchUrls() { QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open"); }
    // Gives null for an unknown name, so the names in the data rows must match the object names in
    // the window.
    QAction *findItem(const QString &name) const { return window->findChild<QAction *>(name); }
    void press(QAction *action, const QString &how);

    // Made once in initTestCase, so texts and table rows carry over from one test to the next.
    MorvalineGUI *window = nullptr;
    QMenu *helpMenu = nullptr;
    UrlCatcher catcher;
};

// If a check here fails, Qt Test runs none of the test functions, so they can rely on window and
// helpMenu being set.
void TestWebCommands::initTestCase() {
    MorvalineGUI::classInit();
    window = new MorvalineGUI;
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    helpMenu = window->findChild<QMenu *>(QStringLiteral("helpMenu"));
    QVERIFY(helpMenu);
}

void TestWebCommands::init() {
    catcher.urls.clear();
}

// Runs after a failed row too. If the handler stayed set, failedPressTracesOnce would have its
// presses caught instead of failing, and a menu left open could take the next row's clicks.
void TestWebCommands::cleanup() {
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
}

// Chooses a Help item as a user would: by the program ("trigger"), by clicking it in the open
// menu ("mouse"), or by its underlined letter in the open menu ("mnemonic").
void TestWebCommands::press(QAction *action, const QString &how) {
    if (how == u"trigger") {
        action->trigger();
        return;
    }
    auto *bar = window->findChild<QMenuBar *>(u"menuBar"_qs);
    // The menu's own action is its entry in the bar. actionGeometry gives the rectangle in the
    // bar's coordinates, which are the ones mouseClick expects.
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->actionGeometry(helpMenu->menuAction()).center());
    // The menu has to be up before its items can take a click or key. A failed check here returns
    // from press only, not from the test that called it.
    QTRY_VERIFY(helpMenu->isVisible());
    if (how == u"mouse") {
        QTest::mouseClick(helpMenu, Qt::LeftButton, {}, helpMenu->actionGeometry(action).center());
    } else {
        // The mnemonic is the letter after the ampersand: for a text such as "Do&nate", amp would
        // be 2 and the key n.
        const qsizetype amp = action->text().indexOf(u'&');
        QVERIFY(amp >= 0);
        QTest::keyClick(helpMenu, action->text().at(amp + 1).toLower().toLatin1());
    }
    QTRY_VERIFY(!helpMenu->isVisible());
}

static void addItems() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("path");
    QTest::newRow("Update") << u"helpMenuWebsite"_qs << u"/morvaline/"_qs;
    QTest::newRow("Donate") << u"helpMenuDonate"_qs << u"/donate/"_qs;
    QTest::newRow("Forums") << u"helpMenuForum"_qs << u"/forum/"_qs;
}

// Three items times three ways of pressing give nine rows, with names such as "helpMenuDonate
// mouse". The extra column is why addItems is not used here.
void TestWebCommands::itemHandsOverItsAddress_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("how");
    const QList<std::pair<const char *, const char *>> items{{"helpMenuWebsite", "/morvaline/"},
                                                             {"helpMenuDonate", "/donate/"},
                                                             {"helpMenuForum", "/forum/"}};
    for (const auto &[name, path] : items)
        for (const char *how : {"trigger", "mouse", "mnemonic"})
            QTest::addRow("%s %s", name, how)
                << QString::fromLatin1(name) << QString::fromLatin1(path)
                << QString::fromLatin1(how);
}

void TestWebCommands::itemHandsOverItsAddress() {
    QFETCH(QString, item);
    QFETCH(QString, path);
    QFETCH(QString, how);
    catchUrls();
    press(findItem(item), how);
    // The wait must come before first(), which needs a non-empty list.
    QTRY_COMPARE(catcher.urls.size(), 1);
    const QUrl url = catcher.urls.first();
    QCOMPARE(url, QUrl(QStringLiteral("http://" MORVALINE_WEB_HOST) + path));
    QCOMPARE(url.scheme(), u"http"_qs);
    // port() is -1 when the address names no port; an explicit ":80" would give 80 and fail.
    QCOMPARE(url.port(), -1);
    QVERIFY(url.userInfo().isEmpty());
    QVERIFY(!url.hasQuery());
    QVERIFY(!url.hasFragment());
    QCOMPARE(url.path(), path);
    QCOMPARE(catcher.urls.size(), 1);
}

void TestWebCommands::everyPressHandsOverAgain_data() {
    addItems();
}

void TestWebCommands::everyPressHandsOverAgain() {
    QFETCH(QString, item);
    QFETCH(QString, path);
    catchUrls();
    const int presses = 4;
    // The comparison below does not wait, so each trigger has to hand over its address before it
    // returns.
    for (int i = 0; i < presses; ++i)
        findItem(item)->trigger();
    const QUrl expected(QStringLiteral("http://" MORVALINE_WEB_HOST) + path);
    QCOMPARE(catcher.urls, QList<QUrl>(presses, expected));
}

void TestWebCommands::failedPressTracesOnce_data() {
    addItems();
}

// Offscreen there is no browser: each press is one trace and nothing else.
void TestWebCommands::failedPressTracesOnce() {
    QFETCH(QString, item);
    QFETCH(QString, path);
    auto *word1 = MorvalineGUITestAccess::word1();
    auto *word2 = MorvalineGUITestAccess::word2();
    auto *result = MorvalineGUITestAccess::result();
    // Known texts and at least one table row give the failed presses something they could disturb;
    // the same values are compared again afterwards.
    word1->setText(u"Sun"_qs);
    word2->setText(u"Flower"_qs);
    result->setText(u"antiflowersun"_qs);
    MorvalineGUI::addResult(u"Sun"_qs, u"Flower"_qs, u"antiflowersun"_qs);
    const QList<QStringList> rows = tableRows();
    const QString title = window->windowTitle();

    QAction *action = findItem(item);
    {
        // The block ends the capture before the later presses. lines() returns everything captured
        // so far, so the count is 1 after the first press and 2 after the second.
        StderrCapture err;
        QVERIFY(err.active());
        for (int presses = 1; presses <= 2; ++presses) {
            action->trigger();
            const QStringList lines = err.lines();
            QCOMPARE(lines.size(), presses);
            QVERIFY2(lines.last().startsWith(u"BrowseFailed: "), qPrintable(lines.last()));
            QVERIFY2(lines.last().contains(path), qPrintable(lines.last()));
        }
    }
    QVERIFY(action->isEnabled());
    QCOMPARE(word1->text(), u"Sun"_qs);
    QCOMPARE(word2->text(), u"Flower"_qs);
    QCOMPARE(result->text(), u"antiflowersun"_qs);
    QCOMPARE(tableRows(), rows);
    QCOMPARE(window->windowTitle(), title);

    // The next press tries again in full, and the other commands still work.
    catchUrls();
    action->trigger();
    // Exactly one address: the two failed presses were not kept and sent later.
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl(QStringLiteral("http://" MORVALINE_WEB_HOST) + path)});
    // At level 0 the word steps draw nothing. Draw 0 keeps the order Sun, Flower, and the two 6s
    // fail the prefix and suffix tests, which leaves "sunflower".
    MorvalineGUITestAccess::scriptRandom({0, 6, 6});
    MorvalineGUITestAccess::slider()->setValue(0);
    QTest::mouseClick(window->findChild<QPushButton *>(u"jbtGenerate"_qs), Qt::LeftButton);
    QCOMPARE(result->text(), u"sunflower"_qs);
    QCOMPARE(tableRows().size(), rows.size() + 1);
    findItem(u"editMenuClear"_qs)->trigger();
    QCOMPARE(tableRows().size(), 0);
}

// Each host would change the address if simply pasted in. "evil.example/x?" followed by
// "/morvaline/" would parse as path "/x" with "/morvaline/" as its query, and "host:99" would add
// a port.
void TestWebCommands::malformedHost_data() {
    QTest::addColumn<QString>("host");
    QTest::newRow("path and query") << u"evil.example/x?"_qs;
    QTest::newRow("other path") << u"evil.example/x"_qs;
    QTest::newRow("user info") << u"a@b"_qs;
    QTest::newRow("user and password") << u"user:pw@host"_qs;
    QTest::newRow("port") << u"host:99"_qs;
    QTest::newRow("query") << u"host?q=1"_qs;
    QTest::newRow("fragment") << u"host#top"_qs;
    QTest::newRow("empty") << QString();
    QTest::newRow("blank inside") << u"bad host"_qs;
    QTest::newRow("percent escape") << u"%77ww.example"_qs;
    QTest::newRow("open bracket") << u"[::1"_qs;
    QTest::newRow("backslash") << u"host\\x"_qs;
}

void TestWebCommands::malformedHost() {
    QFETCH(QString, host);
    QVERIFY(webAddress(host, u"/morvaline/"_qs).isEmpty());
    catchUrls();
    StderrCapture err;
    QVERIFY(err.active());
    // The handler is set, so an address that got through would show up in catcher. A refused host
    // has to give false, one trace and no hand-off.
    QVERIFY(!openWebPage(host, u"/forum/"_qs));
    const QStringList lines = err.lines();
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith(u"MalformedAddress: "), qPrintable(lines.first()));
    QCOMPARE(catcher.urls.size(), 0);
}

void TestWebCommands::wellFormedHost_data() {
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("address");
    QTest::newRow("built in") << QStringLiteral(MORVALINE_WEB_HOST)
                              << QStringLiteral("http://" MORVALINE_WEB_HOST "/donate/");
    // QUrl lower-cases the host, so capitals are accepted but do not survive. The built-in host is
    // compared unchanged, so it has to be in small letters already.
    QTest::newRow("capitals") << u"WWW.Quellmarsh.Example"_qs
                              << u"http://www.quellmarsh.example/donate/"_qs;
    QTest::newRow("IPv4") << u"192.0.2.7"_qs << u"http://192.0.2.7/donate/"_qs;
    QTest::newRow("IPv6") << u"[2001:db8::1]"_qs << u"http://[2001:db8::1]/donate/"_qs;
}

void TestWebCommands::wellFormedHost() {
    QFETCH(QString, host);
    QFETCH(QString, address);
    QCOMPARE(webAddress(host, u"/donate/"_qs).toString(), address);
    catchUrls();
    StderrCapture err;
    QVERIFY(openWebPage(host, u"/donate/"_qs));
    QCOMPARE(err.lines(), QStringList());
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl(address)});
}

// Widgets need a QApplication, which this main creates before the tests run.
QTEST_MAIN(TestWebCommands)
#include "tst_web_commands.moc"
