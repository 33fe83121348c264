// Start-up and exit, each run in a fresh process of this executable: main() runs once per
// process, and what the program writes to its console is part of what is checked.
#include "helpers.h"
#include "look_manager.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <stdexcept>

namespace {

// These variables carry the orders from the parent test to its child process. The presence of the
// first one is also what makes main() act as the child, so it must not be set when the tests are
// started.
const char scenarioVariable[] = "TST_STARTUP_SCENARIO";
const char argumentsVariable[] = "TST_STARTUP_ARGUMENTS";
const char reportVariable[] = "TST_STARTUP_REPORT";

using Report = QMap<QString, QString>;

// Gives texts such as "400x700"; the tests compare sizes in this form.
QString text(QSize s) {
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}
QString text(QPoint p) {
    return QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
}

// What a user can see of the shown window, as texts.
Report describeWindow() {
    // The frame exists only once MorvalineGUI::main has run, so this must not be called before it.
    MorvalineGUI *frame = MorvalineGUITestAccess::frame();
    const QRect area = frame->screen()->availableGeometry();
    QStringList iconSizes;
    // An icon without pixmaps has no sizes, and its entry then becomes an empty text; iconFailure
    // relies on this.
    for (QSize size : frame->windowIcon().availableSizes())
        iconSizes << text(size);
    // centredCorner is where a 400 x 700 window centred in the available area has its top left
    // corner: half of each side is taken from the centre. In an 800 x 800 area at 0,0 the centre
    // is 399,399 and the corner 199,49.
    return {
        {QStringLiteral("title"), frame->windowTitle()},
        {QStringLiteral("visible"),
         frame->isVisible() ? QStringLiteral("yes") : QStringLiteral("no")},
        {QStringLiteral("size"), text(frame->size())},
        {QStringLiteral("minimumSize"), text(frame->minimumSize())},
        {QStringLiteral("maximumSize"), text(frame->maximumSize())},
        {QStringLiteral("preferredSize"), text(frame->sizeHint())},
        {QStringLiteral("corner"), text(frame->pos())},
        {QStringLiteral("centredCorner"), text(area.center() - QPoint(200, 350))},
        {QStringLiteral("icon"), iconSizes.join(u' ')},
        {QStringLiteral("style"), QLatin1String(frame->style()->metaObject()->className())},
        {QStringLiteral("systemStyle"),
         frame->style() == QApplication::style() ? QStringLiteral("yes") : QStringLiteral("no")},
    };
}

// If the file can't be opened nothing is written. The parent then has an empty report, and its
// comparisons fail.
void writeReport(const Report &report) {
    QFile file(qEnvironmentVariable(reportVariable));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    // One key=value line per entry. A value may hold '=' because the parent cuts at the first one,
    // but a line break in it would be read as a new entry.
    for (auto it = report.begin(); it != report.end(); ++it)
        file.write((it.key() + u'=' + it.value() + u'\n').toUtf8());
}

// Qt's own warnings (such as the offscreen platform's) are not the program's output.
void quietQt(QtMsgType, const QMessageLogContext &, const QString &) {}

// Stands in for an icon that can't be loaded; start-up has to survive the exception.
void refuseIcon() {
    throw std::runtime_error("no icon today");
}

// The child: the program's own start-up, then the scenario's ending.
int runScenario(int argc, char *argv[]) {
    // Installed before the application object so that messages from the platform plugin's loading
    // are dropped too. The tests require an empty error stream.
    qInstallMessageHandler(quietQt);
    QApplication app(argc, argv);
    const QString scenario = qEnvironmentVariable(scenarioVariable);
    // Both faults must be in place before MorvalineGUI::main, which picks the look and sets the
    // icon.
    if (scenario == u"nolook")
        LookManager::instance().unregisterLook(QStringLiteral("tinylaf::TinyLookAndFeel"));
    if (scenario == u"noicon")
        MorvalineGUITestAccess::setIconFault(refuseIcon);
    // An empty text needs its own case: splitting it would give a list of one empty argument
    // instead of no arguments.
    const QString arguments = qEnvironmentVariable(argumentsVariable);
    MorvalineGUI::main(arguments.isEmpty() ? QStringList() : arguments.split(u'\n'));

    MorvalineGUI *frame = MorvalineGUITestAccess::frame();
    // The scenarios that only start up are described and ended here, without an event loop.
    if (scenario != u"exit" && scenario != u"close") {
        writeReport(describeWindow());
        return 0;
    }
    // Rows, one of them kept, and an About box open when the run is ended.
    MorvalineGUITestAccess::word1()->setText(QStringLiteral("marsh"));
    MorvalineGUITestAccess::word2()->setText(QStringLiteral("reed"));
    // The button is found by its object name. Three clicks on the same two words must give three
    // rows, which endsWithStatusZero checks.
    auto *generate = frame->findChild<QPushButton *>(QStringLiteral("jbtGenerate"));
    for (int i = 0; i < 3; ++i)
        generate->click();
    QStandardItemModel *model = MorvalineGUITestAccess::tableModel();
    model->setData(model->index(1, 3), true);
    // The report below is written only after trigger() returns, so the About box has to open
    // without blocking. A box that ran its own loop would hold the child here until the parent
    // gives up.
    frame->findChild<QAction *>(QStringLiteral("helpMenuAbout"))->trigger();
    const auto *dialog = frame->findChild<QDialog *>();
    // Written before the run is ended, so the parent can check rows and dialog however the process
    // goes down.
    writeReport(
        {{QStringLiteral("rows"), QString::number(model->rowCount())},
         {QStringLiteral("dialog"), dialog && dialog->isVisible() ? u"open"_qs : u"closed"_qs}});

    // The zero timer fires once exec() is running. Ending the program before that would be lost,
    // as a quit has no effect on a loop that hasn't started.
    QTimer::singleShot(0, frame, [frame, scenario] {
        if (scenario == u"exit")
            frame->findChild<QAction *>(QStringLiteral("fileMenuExit"))->trigger();
        else
            frame->close();
    });
    // Status 3 tells a run that hung from a normal end with 0. Ten seconds is well inside the 60
    // the parent waits.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(3); }); // the run did not end
    return QApplication::exec();
}

// The defaults stand for a child that crashed or did not finish: -1 matches no expected status,
// and the report is empty.
struct Outcome {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    Report report;
};

Outcome runChild(const QString &scenario, const QStringList &arguments = {}) {
    // The directory is deleted when this function returns, so the report has to be read before
    // that.
    QTemporaryDir dir;
    const QString reportPath = dir.filePath(QStringLiteral("report.txt"));
    QProcess child;
    // Starts from the parent's own environment, so that settings such as library paths still reach
    // the child.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(scenarioVariable), scenario);
    env.insert(QLatin1String(argumentsVariable), arguments.join(u'\n'));
    env.insert(QLatin1String(reportVariable), reportPath);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    // The child gets no command line. The arguments under test travel in the environment and reach
    // MorvalineGUI::main, not QApplication, which would act on options such as -platform itself.
    child.start(QCoreApplication::applicationFilePath(), {});
    Outcome outcome;
    // On a timeout the child is still running; the QProcess destructor kills it on return.
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit)
        return outcome;
    outcome.exitCode = child.exitCode();
    outcome.out = child.readAllStandardOutput();
    outcome.err = child.readAllStandardError();
    // A missing report leaves the map empty. Lines without a key are skipped, among them the empty
    // piece after the last line break; "title=a=b" would give the key title and the value a=b.
    QFile file(reportPath);
    if (file.open(QIODevice::ReadOnly))
        for (const QByteArray &line : file.readAll().split('\n'))
            if (const qsizetype eq = line.indexOf('='); eq > 0)
                outcome.report.insert(QString::fromUtf8(line.left(eq)),
                                      QString::fromUtf8(line.mid(eq + 1)));
    return outcome;
}

// The complete standard output of a start with the kit's look, compared byte for byte, so one
// extra line from the program fails the test.
const QByteArray kitBanner = "TinyLaF 1.0 - a themed look for Qt Widgets\n"
                             "TinyLaF: theme loaded from :/Default.theme\n";

} // namespace

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void normalStart();
    void argumentsIgnored_data();
    void argumentsIgnored();
    void lookClassMissing();
    void iconFailure();
    void endsWithStatusZero_data();
    void endsWithStatusZero();
};

void TestStartup::normalStart() {
    const Outcome run = runChild(QStringLiteral("start"));
    QCOMPARE(run.exitCode, 0);
    const Report &r = run.report;
    QCOMPARE(r.value("title"), u"Morvaline v1.1 - Quellmarsh Software"_qs);
    QCOMPARE(r.value("visible"), u"yes"_qs);
    QCOMPARE(r.value("style"), u"tinylaf::TinyLookAndFeel"_qs);
    // Exactly one size is expected; a second pixmap in the icon would make the text longer and
    // fail here.
    QCOMPARE(r.value("icon"), u"32x32"_qs);
    // Packed to its preferred size, not resizable, the corner where the centred 400 x 700 had it.
    QCOMPARE(r.value("size"), r.value("preferredSize"));
    QVERIFY(r.value("size") != u"400x700"_qs);
    // A minimum and maximum equal to the current size are what make the window fixed.
    QCOMPARE(r.value("minimumSize"), r.value("size"));
    QCOMPARE(r.value("maximumSize"), r.value("size"));
    QCOMPARE(r.value("corner"), r.value("centredCorner"));
    QCOMPARE(run.out, kitBanner);
    QCOMPARE(run.err, QByteArray());
}

void TestStartup::argumentsIgnored_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("one") << QStringList{u"marsh"_qs};
    // Qt itself would understand these options, so a change in style or platform would show that
    // they had been passed on to it.
    QTest::newRow("options") << QStringList{u"--help"_qs, u"-style"_qs, u"windows"_qs,
                                            u"-platform"_qs, u"xcb"_qs};
    // The leading empty text makes the joined string start with a line break. Splitting keeps
    // empty parts, so five arguments arrive.
    QTest::newRow("odd texts") << QStringList{QString(), u" "_qs, QString(5000, u'x'),
                                              u"\u00e9\u4e2d\U0001F600"_qs, u"%s%n"_qs};
}

void TestStartup::argumentsIgnored() {
    QFETCH(QStringList, arguments);
    const Outcome plain = runChild(QStringLiteral("start"));
    const Outcome given = runChild(QStringLiteral("start"), arguments);
    QCOMPARE(given.exitCode, 0);
    // Two failed children would both have empty reports and compare as equal; this check rules
    // that out.
    QVERIFY(!plain.report.isEmpty());
    QCOMPARE(given.report, plain.report);
    QCOMPARE(given.out, plain.out);
    QCOMPARE(given.err, plain.err);
}

// Without the look the program keeps the application's style and the window stays at 400 x 700
// instead of being packed. Nothing is printed, because the banner comes from the kit.
void TestStartup::lookClassMissing() {
    const Outcome run = runChild(QStringLiteral("nolook"));
    QCOMPARE(run.exitCode, 0);
    const Report &r = run.report;
    QCOMPARE(r.value("visible"), u"yes"_qs);
    QCOMPARE(r.value("title"), u"Morvaline v1.1 - Quellmarsh Software"_qs);
    QCOMPARE(r.value("icon"), u"32x32"_qs);
    QCOMPARE(r.value("systemStyle"), u"yes"_qs);
    QCOMPARE(r.value("size"), u"400x700"_qs);
    QCOMPARE(r.value("minimumSize"), u"400x700"_qs);
    QCOMPARE(r.value("maximumSize"), u"400x700"_qs);
    QCOMPARE(r.value("corner"), r.value("centredCorner"));
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err, QByteArray());
}

// A failing icon must not disturb the steps around it: the look is still applied and the window
// still packed and placed.
void TestStartup::iconFailure() {
    const Outcome run = runChild(QStringLiteral("noicon"));
    QCOMPARE(run.exitCode, 0);
    const Report &r = run.report;
    QCOMPARE(r.value("visible"), u"yes"_qs);
    QCOMPARE(r.value("icon"), QString());
    QCOMPARE(r.value("style"), u"tinylaf::TinyLookAndFeel"_qs);
    QCOMPARE(r.value("size"), r.value("preferredSize"));
    QVERIFY(r.value("size") != u"400x700"_qs);
    QCOMPARE(r.value("corner"), r.value("centredCorner"));
    QCOMPARE(run.out, kitBanner); // the kit's own lines; nothing of the icon
    QCOMPARE(run.err, QByteArray());
}

void TestStartup::endsWithStatusZero_data() {
    QTest::addColumn<QString>("scenario");
    QTest::newRow("File > Exit") << u"exit"_qs;
    QTest::newRow("window closed") << u"close"_qs;
}

// The first two checks show that the run got as far as having rows and an open dialog. Only then
// does status 0 say something about the ending.
void TestStartup::endsWithStatusZero() {
    QFETCH(QString, scenario);
    const Outcome run = runChild(scenario);
    QCOMPARE(run.report.value("rows"), u"3"_qs);
    QCOMPARE(run.report.value("dialog"), u"open"_qs);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
}

int main(int argc, char *argv[]) {
    // Decided before any application object is made, because runScenario creates its own and a
    // process may have only one.
    if (qEnvironmentVariableIsSet(scenarioVariable))
        return runScenario(argc, argv);
    QApplication app(argc, argv);
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
