// A web command in a process without a graphical environment: one trace, no hand-off.
#include "helpers.h"
#include "web_commands.h"

#include <QDesktopServices>

// Counts what reaches an http handler while openWebPage is called without a GUI application, where
// each call has to return false and leave one trace.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    int count = 0;
public slots:
    void open(const QUrl &) { ++count; }
};

class TestWebNoGui : public QObject {
    Q_OBJECT
private slots:
    void pressTracesOnce();
};

void TestWebNoGui::pressTracesOnce() {
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
    StderrCapture err;
    QVERIFY(err.active());
    // lines() grows with each call, so its size is 1, then 2.
    for (int presses = 1; presses <= 2; ++presses) {
        QVERIFY(!openWebPage(webHost(), u"/morvaline/"_qs));
        const QStringList lines = err.lines();
        QCOMPARE(lines.size(), presses);
        QVERIFY2(lines.last().startsWith(u"NoGraphicalEnvironment: "), qPrintable(lines.last()));
    }
    QCOMPARE(catcher.count, 0);
    // catcher is a local, so the handler is removed before it goes.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

QTEST_GUILESS_MAIN(TestWebNoGui)
#include "tst_web_nogui.moc"
