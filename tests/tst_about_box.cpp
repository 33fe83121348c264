// The About box, opened through the real "Help" > "About" item of the started program.
#include "equal_grid_layout.h"
#include "helpers.h"
#include "look_manager.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>
#include <QtTest>

namespace {

// creditsText compares this character for character, so markup that renders the same but is
// written differently fails too.
const QString expectedCredits =
    QStringLiteral("<html><body><center><a>www.<b>quellmarsh</b>.example</a><br /><br />"
                   "<a>Developed by <a>Tamsin Avery</a></a><br />"
                   "<a>www.<b>tamsinavery</b>.example</a><br /><br />"
                   "<a>Featuring graphics by <a>Jonah Pellegrin</a></a><br />"
                   "<a>www.<b>pellegrinart</b>.example</a></center></body></html>");

// Qt also lists hidden top-level widgets. The visibility check leaves out a box that was closed
// but is not deleted yet.
QList<QDialog *> openBoxes() {
    QList<QDialog *> boxes;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *box = qobject_cast<QDialog *>(widget); box && box->isVisible())
            boxes << box;
    return boxes;
}

QLabel *credits(QDialog *box) {
    return box->findChild<QLabel *>(QStringLiteral("aboutCredits"));
}
QWidget *panel(QDialog *box) {
    return box->findChild<QWidget *>(QStringLiteral("aboutPanel"));
}

// All boxes share one logo label, so at most one of them can hold it. A box that lost the label to
// a newer one fails the ancestor check, and a label inside a hidden box fails the visibility
// check.
bool holdsLogo(QDialog *box) {
    QLabel *logo = MorvalineGUITestAccess::aboutImageLabel();
    return logo && box->isAncestorOf(logo) && logo->isVisible();
}

} // namespace

// Counts every address handed to the browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public slots:
    // QDesktopServices calls this by its name, "open", so it must stay a slot taking one QUrl.
    void open(const QUrl &url) { urls << url; }

public:
    QList<QUrl> urls;
};

// The private slots are the tests. They share one main window and its class-level state, so a test
// that changes the look, the logo image or the icon fault has to put it back for those that
// follow.
class TestAboutBox : public QObject {
    Q_OBJECT

private:
    QAction *about = nullptr;

    // Chooses "About" and returns the box it opened.
    QDialog *openAbout() {
        // The new box is recognised as the one missing from this snapshot, which is why it must be
        // taken before the trigger.
        const QList<QDialog *> before = openBoxes();
        about->trigger();
        QDialog *opened = nullptr;
        for (QDialog *box : openBoxes())
            if (!before.contains(box))
                opened = box;
        // Null stands for both failures, no new box or one not exposed in time, so callers check
        // the pointer before using it.
        if (opened && !QTest::qWaitForWindowExposed(opened))
            return nullptr;
        return opened;
    }

    // Closes a box as its title bar's close control would, and waits until it is disposed of.
    static bool closeAndDispose(QDialog *box) {
        // The box deletes itself on close, but only once the event loop runs. The guard turns null
        // at that moment, and qWaitFor runs the loop until then or gives up and answers false.
        // After success the caller's raw pointer dangles.
        QPointer<QDialog> guard(box);
        box->close();
        return QTest::qWaitFor([&] { return guard.isNull(); });
    }

private slots:
    // Runs once, before the tests, and goes through the program's real start-up rather than
    // building a window by hand.
    void initTestCase() {
        MorvalineGUI::main({});
        MorvalineGUI *frame = MorvalineGUITestAccess::frame();
        QVERIFY(frame);
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        // Off the centre, so that a box centred over the window would show.
        frame->move(0, 0);
        about = frame->findChild<QAction *>(QStringLiteral("helpMenuAbout"));
        QVERIFY(about);
    }

    // Runs after each test, a failed one included, so a box left open cannot be counted by the
    // next test. openBoxes returns its own list, so closing boxes does not disturb the loop.
    void cleanup() {
        for (QDialog *box : openBoxes())
            QVERIFY(closeAndDispose(box));
        QVERIFY(MorvalineGUITestAccess::aboutImageLabel());
    }

    void boxWindow() {
        QDialog *box = openAbout();
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("About"));
        QCOMPARE(box->parentWidget(), MorvalineGUITestAccess::frame());
        QVERIFY(box->isWindow());
        QVERIFY(!box->isModal());
        // closeAndDispose depends on this attribute: without it a closed box would only be hidden
        // and the wait would time out.
        QVERIFY(box->testAttribute(Qt::WA_DeleteOnClose));
        // The frame geometry includes title bar and borders, so 640 x 350 is the outer size. Equal
        // minimum and maximum sizes mean that the user cannot resize the box.
        QCOMPARE(box->frameGeometry().size(), QSize(640, 350));
        QCOMPARE(box->minimumSize(), box->maximumSize());
        QCOMPARE(box->findChildren<QAbstractButton *>().size(), 0);

        const QRect screen = box->screen()->availableGeometry();
        const QRect outer = box->frameGeometry();
        // One pixel of difference is allowed for an odd remainder. On a screen 1921 wide, a 640
        // box at x = 640 ends at 1279, which leaves 640 pixels on the left and 641 on the right.
        QVERIFY2(qAbs((outer.left() - screen.left()) - (screen.right() - outer.right())) <= 1,
                 "not centred across the screen");
        QVERIFY2(qAbs((outer.top() - screen.top()) - (screen.bottom() - outer.bottom())) <= 1,
                 "not centred down the screen");

        // Images in different formats never compare equal, so both are brought to RGB32 first.
        const QImage icon = box->windowIcon().pixmap(32, 32).toImage();
        QCOMPARE(icon.convertToFormat(QImage::Format_RGB32),
                 MorvalineGUITestAccess::logoImage().convertToFormat(QImage::Format_RGB32));
    }

    // The panel fills the box; logo above, credits below, in two equal rows padY apart.
    void equalRows() {
        QDialog *box = openAbout();
        QVERIFY(box);
        QWidget *content = panel(box);
        QVERIFY(content);
        QCOMPARE(content->geometry(), box->rect());
        QLabel *logo = MorvalineGUITestAccess::aboutImageLabel();
        QLabel *text = credits(box);
        QCOMPARE(logo->parentWidget(), content);
        QCOMPARE(text->parentWidget(), content);

        // The layout's own cellRect shows that each label fills its cell. The height and gap
        // checks after it do not rely on cellRect, so a wrong cell calculation would still be
        // noticed.
        auto *grid = dynamic_cast<EqualGridLayout *>(content->layout());
        QVERIFY(grid);
        QCOMPARE(logo->geometry(), grid->cellRect(content->rect(), 0, 0));
        QCOMPARE(text->geometry(), grid->cellRect(content->rect(), 1, 0));
        QCOMPARE(logo->height(), text->height());
        // QRect::bottom() is the last row inside the rectangle, hence the extra 1. A logo at y = 0
        // with height 170 has bottom 169, so text at y = 180 gives 180 - 169 - 1 = 10.
        QCOMPARE(text->y() - logo->geometry().bottom() - 1, MorvalineGUITestAccess::padY());
        QCOMPARE(logo->width(), content->width());
        QCOMPARE(text->width(), content->width());
        QCOMPARE(text->alignment(), Qt::AlignTop | Qt::AlignHCenter);
        QVERIFY(!logo->pixmap().isNull());

        QVERIFY(content->autoFillBackground());
        QCOMPARE(content->palette().color(QPalette::Window), QColor::fromString("honeydew"));
        // The same colour behind every box's credits.
        QVERIFY(closeAndDispose(box));
        QDialog *next = openAbout();
        QCOMPARE(panel(next)->palette().color(QPalette::Window), QColor::fromString("honeydew"));
    }

    void creditsText() {
        QDialog *box = openAbout();
        QVERIFY(box);
        QLabel *text = credits(box);
        QCOMPARE(text->text(), expectedCredits);
        QCOMPARE(text->textFormat(), Qt::RichText);
        QVERIFY(text->pixmap().isNull());

        // The exact markup is checked above; this renders it to check what a reader sees. Each
        // line break ends a line, so two in a row give the empty entries in the expected list.
        QTextDocument document;
        document.setHtml(text->text());
        const QStringList lines = document.toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(lines, QStringList({"www.quellmarsh.example", "", "Developed by Tamsin Avery",
                                     "www.tamsinavery.example", "",
                                     "Featuring graphics by Jonah Pellegrin",
                                     "www.pellegrinart.example"}));
        QStringList bold;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            QCOMPARE(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                // Qt marks every <a> as an anchor; without a target it is no link.
                QVERIFY2(format.anchorHref().isEmpty() && format.anchorNames().isEmpty(),
                         qPrintable(it.fragment().text()));
                if (format.fontWeight() >= QFont::Bold)
                    bold << it.fragment().text();
            }
        }
        QCOMPARE(bold, QStringList({"quellmarsh", "tamsinavery", "pellegrinart"}));
    }

    // Opening a box takes the logo out of the previous one, and closing the newest does not give
    // it back. The QPointers make it possible to check that closing one box leaves the other
    // alive.
    void newestBoxHasTheLogo() {
        QPointer<QDialog> older = openAbout();
        QPointer<QDialog> newer = openAbout();
        QVERIFY(older && newer && older != newer);
        // Both boxes are centred at the same size, so the newer one covers the older exactly.
        QCOMPARE(newer->pos(), older->pos());

        QVERIFY(holdsLogo(newer));
        QVERIFY(credits(newer)->isVisible());
        QVERIFY(!holdsLogo(older));
        // The credits must be the only label left, which shows that the logo was moved and not
        // copied.
        QCOMPARE(older->findChildren<QLabel *>(), QList<QLabel *>({credits(older)}));
        // The older box keeps its credits where they were, in the lower row.
        QVERIFY(credits(older)->y() > panel(older)->height() / 2);

        QVERIFY(closeAndDispose(newer));
        QVERIFY(older);
        QVERIFY(!holdsLogo(older));
        QVERIFY(credits(older)->isVisible());

        QPointer<QDialog> third = openAbout();
        QVERIFY(third);
        QVERIFY(holdsLogo(third));
        QVERIFY(!holdsLogo(older));
        // The older and the third box; the newer one is already gone.
        QCOMPARE(openBoxes().size(), 2);
    }

    // Disposing of a box must leave the shared logo for the next one.
    void reopenAfterClosing() {
        // One round would not be enough: the later ones show that the logo label outlived the box
        // that held it.
        for (int round = 0; round < 3; ++round) {
            QDialog *box = openAbout();
            QVERIFY(box);
            QVERIFY(holdsLogo(box));
            QCOMPARE(MorvalineGUITestAccess::aboutImageLabel()->pixmap().size(), QSize(640, 200));
            QVERIFY(closeAndDispose(box));
            QVERIFY(MorvalineGUITestAccess::aboutImageLabel());
            QVERIFY(MorvalineGUITestAccess::frame()->isVisible());
        }
    }

    void mainWindowWorksWhileOpen() {
        QDialog *box = openAbout();
        QVERIFY(box);
        // Counted from the present number of rows, so rows added earlier do not matter.
        const int rows = MorvalineGUITestAccess::tableModel()->rowCount();
        // keyClicks types into whatever text is there, so both fields are emptied first.
        MorvalineGUITestAccess::word1()->clear();
        MorvalineGUITestAccess::word2()->clear();
        QTest::keyClicks(MorvalineGUITestAccess::word1(), QStringLiteral("river"));
        QTest::keyClicks(MorvalineGUITestAccess::word2(), QStringLiteral("stone"));
        auto *generate = MorvalineGUITestAccess::frame()->findChild<QPushButton *>(
            QStringLiteral("jbtGenerate"));
        QVERIFY(generate);
        QTest::mouseClick(generate, Qt::LeftButton);
        // Retries while events are processed, so the row need not be there as soon as the click
        // returns.
        QTRY_COMPARE(MorvalineGUITestAccess::tableModel()->rowCount(), rows + 1);
        // New results are inserted at row 0, so the first row is the one just made. Only the two
        // words are compared, not the result or the keep flag.
        QCOMPARE(tableRows().first().mid(0, 2), QStringList({"river", "stone"}));
        QVERIFY(box->isVisible());
    }

    void nothingClickable() {
        QDialog *box = openAbout();
        QVERIFY(box);
        QLabel *text = credits(box);
        QCOMPARE(text->textInteractionFlags(), Qt::NoTextInteraction);
        QVERIFY(!text->openExternalLinks());

        // While the handlers are set, these addresses go to the catcher instead of a real browser.
        // No check stands between setting and unsetting them, because a failing check returns at
        // once and would leave handlers pointing at a destroyed catcher.
        UrlCatcher catcher;
        for (const char *scheme : {"http", "https", "file"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), &catcher, "open");
        QSignalSpy activated(text, &QLabel::linkActivated);
        QSignalSpy hovered(text, &QLabel::linkHovered);
        // Catches a click that opens another window rather than an address.
        const int windows = QApplication::topLevelWidgets().size();

        // Across each of the seven lines, at the middle and near both ends of the text.
        const int lineHeight = text->fontMetrics().lineSpacing();
        for (int line = 0; line < 7; ++line) {
            for (int x : {text->width() / 2 - 60, text->width() / 2, text->width() / 2 + 60}) {
                const QPoint at(x, lineHeight * line + lineHeight / 2);
                QTest::mouseMove(text, at);
                QTest::mouseClick(text, Qt::LeftButton, {}, at);
                QTest::mouseDClick(text, Qt::LeftButton, {}, at);
            }
        }
        QTest::mouseClick(MorvalineGUITestAccess::aboutImageLabel(), Qt::LeftButton);
        // Lets events still waiting in the queue arrive before the handlers are removed and the
        // signals counted.
        QCoreApplication::processEvents();
        for (const char *scheme : {"http", "https", "file"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));

        QCOMPARE(activated.size(), 0);
        QCOMPARE(hovered.size(), 0);
        QCOMPARE(catcher.urls, QList<QUrl>());
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
        QVERIFY(box->isVisible());
        QVERIFY(holdsLogo(box));
    }

    // Without a usable logo image the box still opens, only without an icon.
    void boxWithoutIconImage() {
        // The image is restored before the first check, since a failing check leaves the function
        // and later tests would run without a logo.
        const QImage saved = MorvalineGUITestAccess::logoImage();
        MorvalineGUITestAccess::setLogoImage(QImage());
        QDialog *box = openAbout();
        MorvalineGUITestAccess::setLogoImage(saved);
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QCOMPARE(box->windowTitle(), QStringLiteral("About"));
        QVERIFY(box->windowIcon().isNull());
        // Only the icon's image was emptied; the logo label is a separate object and must still be
        // shown.
        QVERIFY(holdsLogo(box));
    }

    // A failure while setting the icon is swallowed inside setLogo: the box still shows.
    void iconFailureStillShowsBox() {
        // The hook is a plain function pointer, so the lambda cannot capture anything. setIcon
        // calls it inside its try block, before the icon is set.
        MorvalineGUITestAccess::setIconFault([] { throw std::runtime_error("no icon here"); });
        QDialog *box = openAbout();
        MorvalineGUITestAccess::setIconFault(nullptr);
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QCOMPARE(box->frameGeometry().size(), QSize(640, 350));
        QVERIFY(holdsLogo(box));
    }

    // An open box keeps the look it was built with; a later one takes the new look, and the
    // shared logo keeps the look it was made under.
    void lookSwitchLeavesOpenBox() {
        // Styles are compared by pointer, so each check asks for the very same style object and
        // not just a similar look.
        LookManager &looks = LookManager::instance();
        MorvalineGUI::setLook(0);
        QStyle *skinned = looks.currentStyle();
        QStyle *logoStyle = MorvalineGUITestAccess::aboutImageLabel()->style();
        QDialog *older = openAbout();
        QVERIFY(older);
        QCOMPARE(older->style(), skinned);
        QCOMPARE(credits(older)->style(), skinned);
        QCOMPARE(panel(older)->style(), skinned);

        MorvalineGUI::setLook(1);
        QStyle *system = looks.currentStyle();
        // If both looks shared one style object, the checks that follow would prove nothing.
        QVERIFY(system != skinned);
        QCOMPARE(MorvalineGUITestAccess::frame()->style(), system);
        QCOMPARE(older->style(), skinned);
        QCOMPARE(credits(older)->style(), skinned);

        QDialog *newer = openAbout();
        QVERIFY(newer);
        QCOMPARE(newer->style(), system);
        QCOMPARE(credits(newer)->style(), system);
        // The panel's background colour must not depend on the look.
        QCOMPARE(panel(newer)->palette().color(QPalette::Window),
                 panel(older)->palette().color(QPalette::Window));
        // The label now sits in the newer box, yet moving it there must not have changed its
        // style.
        QCOMPARE(MorvalineGUITestAccess::aboutImageLabel()->style(), logoStyle);
        // Restores the look the test began with, and also shows that switching back leaves both
        // open boxes as they are.
        MorvalineGUI::setLook(0);
        QCOMPARE(older->style(), skinned);
        QCOMPARE(newer->style(), system);
    }
};

// Creates the QApplication the widgets need and runs the tests. The .moc include has to follow
// because the Q_OBJECT classes are defined in this source file and not in a header.
QTEST_MAIN(TestAboutBox)
#include "tst_about_box.moc"
