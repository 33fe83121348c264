// The About box: the maker's logo above the credits, a new box at every "About".
#include "equal_grid_layout.h"
#include "morvaline_gui.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// Anchors without attributes: the addresses read as addresses but nothing is a link.
QString creditsText() {
    return QStringLiteral("<html><body><center>"
                          "<a>www.<b>quellmarsh</b>.example</a>"
                          "<br /><br />"
                          "<a>Developed by <a>Tamsin Avery</a></a>"
                          "<br />"
                          "<a>www.<b>tamsinavery</b>.example</a>"
                          "<br /><br />"
                          "<a>Featuring graphics by <a>Jonah Pellegrin</a></a>"
                          "<br />"
                          "<a>www.<b>pellegrinart</b>.example</a>"
                          "</center></body></html>");
}

constexpr QSize boxSize(640, 350);

QColor panelColour() {
    return QColor::fromString("honeydew");
}

// Takes the shared logo out of the About panel that holds it. An empty cell keeps its place,
// so the credits of that box stay in the lower row.
void releaseLogo(QLabel *logo) {
    QWidget *panel = logo->parentWidget();
    if (!panel)
        return;
    if (auto *grid = dynamic_cast<EqualGridLayout *>(panel->layout())) {
        QList<QLayoutItem *> items;
        while (QLayoutItem *item = grid->takeAt(0)) {
            if (item->widget() == logo) {
                delete item;
                item = new QSpacerItem(0, 0, QSizePolicy::Ignored, QSizePolicy::Ignored);
            }
            items << item;
        }
        for (QLayoutItem *item : items)
            grid->addItem(item);
    }
    logo->setParent(nullptr);
}

class AboutBox final : public QDialog {
public:
    AboutBox(QWidget *owner, QLabel *logo) : QDialog(owner), logo(logo) {}

    // Disposing of a box deletes its children; the shared logo has to outlive every box.
    ~AboutBox() override {
        if (logo && isAncestorOf(logo))
            releaseLogo(logo);
    }

    // Qt sizes a window without its frame, while the box's size is its outer one. The frame is
    // known once the native window exists (under X11 only after mapping: there it counts as 0).
    QSize clientSizeFor(QSize outer) {
        create();
        const QWindow *window = windowHandle();
        return window ? outer.shrunkBy(window->frameMargins()) : outer;
    }

private:
    QPointer<QLabel> logo;
};

// Places a window of the given outer size in the middle of the screen that shows the owner.
void centreOnScreen(QWidget *window, const QWidget *owner, QSize outer) {
    const QScreen *screen = owner ? owner->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // Moving it first also keeps QDialog from centring it over its owner when shown.
    window->move(area.x() + (area.width() - outer.width()) / 2,
                 area.y() + (area.height() - outer.height()) / 2);
}

} // namespace

void MorvalineGUI::ListenerHelpAbout::actionPerformed() {
    auto *box = new AboutBox(frame, jlblaboutImage);
    box->setObjectName(QStringLiteral("aboutBox"));
    box->setModal(false);

    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("aboutPanel"));
    auto *grid = new EqualGridLayout(2, 1, padX, padY, panel);

    auto *credits = new QLabel;
    credits->setObjectName(QStringLiteral("aboutCredits"));
    credits->setTextFormat(Qt::RichText);
    credits->setText(creditsText());
    credits->setTextInteractionFlags(Qt::NoTextInteraction);
    credits->setOpenExternalLinks(false);
    credits->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    // The newest box takes the one logo label from wherever it was.
    releaseLogo(jlblaboutImage);
    grid->addWidget(jlblaboutImage);
    grid->addWidget(credits);

    auto *content = new QVBoxLayout(box);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);
    content->addWidget(panel);

    const QSize clientSize = box->clientSizeFor(boxSize);
    box->resize(clientSize);
    box->setWindowTitle(QStringLiteral("About"));
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, panelColour());
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
    box->setAttribute(Qt::WA_DeleteOnClose);
    centreOnScreen(box, frame, boxSize);
    box->setFixedSize(clientSize);
    setLogo(box);
    box->show();
}
