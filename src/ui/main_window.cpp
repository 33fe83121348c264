// Class-level initialisation and the window constructor: every widget, menu and panel.
#include "equal_grid_layout.h"
#include "morvaline_gui.h"
#include "resources.h"
#include "tick_label_slider.h"
#include "word_transform.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

namespace {

// A row of widgets at their preferred sizes, centred, with 5-pixel gaps around them.
QWidget *newFlowPanel() {
    auto *panel = new QWidget;
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    // Two equal stretches, one at each end, share the spare width and so centre whatever is later
    // put between them.
    layout->addStretch();
    layout->addStretch();
    return panel;
}

// Inserts just before the closing stretch: in a new panel count() is 2, so the first widget goes
// to index 1, and the next, with count() at 3, to index 2, right of the first. The cast is
// unchecked, so the panel must come from newFlowPanel.
void addToFlowPanel(QWidget *panel, QWidget *widget) {
    auto *layout = static_cast<QHBoxLayout *>(panel->layout());
    layout->insertWidget(layout->count() - 1, widget);
}

QLineEdit *newTextField(const char *name, const QString &accessibleName) {
    auto *field = new QLineEdit;
    field->setObjectName(QLatin1String(name));
    field->setAccessibleName(accessibleName);
    // Qt cuts a line edit at 32,767 units by default; a long word or result must stay whole.
    field->setMaxLength(std::numeric_limits<int>::max());
    return field;
}

QLabel *newLabel(const char *name, const QString &text) {
    auto *label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    return label;
}

QAction *newItem(const char *name, const QString &text, QObject *parent) {
    // The parent owns the action, which is why classInit makes each menu before its items.
    auto *item = new QAction(text, parent);
    item->setObjectName(QLatin1String(name));
    return item;
}

// The menu starts without a parent; the window constructor gives it one later.
QMenu *newMenu(const char *name, const QString &title) {
    auto *menu = new QMenu(title);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

QLabel *newImageLabel(const char *name, const QImage &image) {
    auto *label = new QLabel;
    label->setObjectName(QLatin1String(name));
    // A null image (missing or undecodable file) leaves the label empty.
    label->setPixmap(QPixmap::fromImage(image));
    return label;
}

} // namespace

// Makes the widgets, images and word lists that the constructor and the static word methods use,
// so it must run before them, and after the QApplication exists, since Qt allows no widget
// earlier. Most of the widgets stay without a parent until the constructor places them.
void MorvalineGUI::classInit() {
    static bool done = false;
    if (done)
        return;
    // Set before the work starts, so a call made while initialisation is still running also
    // returns at once.
    done = true;

    version = QStringLiteral("1.1");
    menuBar = new QMenuBar;
    menuBar->setObjectName(QStringLiteral("menuBar"));

    fileMenu = newMenu("fileMenu", QStringLiteral("File"));
    fileMenuExit = newItem("fileMenuExit", QStringLiteral("E&xit"), fileMenu);

    editMenu = newMenu("editMenu", QStringLiteral("Edit"));
    editMenuClear = newItem("editMenuClear", QStringLiteral("Cle&ar Table"), editMenu);
    editMenuLook = newMenu("editMenuLook", QStringLiteral("Theme"));
    editMenuLook0 = newItem("editMenuLook0", QStringLiteral("Quellmar&sh"), editMenuLook);
    editMenuLook1 = newItem("editMenuLook1", QStringLiteral("System &Default"), editMenuLook);

    helpMenu = newMenu("helpMenu", QStringLiteral("Help"));
    helpMenuAbout = newItem("helpMenuAbout", QStringLiteral("&About"), helpMenu);
    helpMenuWebsite = newItem("helpMenuWebsite", QStringLiteral("&Update"), helpMenu);
    helpMenuDonate = newItem("helpMenuDonate", QStringLiteral("&Donate"), helpMenu);
    helpMenuForum = newItem("helpMenuForum", QStringLiteral("&Forums"), helpMenu);

    logoUrl = resourceLocation(QStringLiteral("images/logo.png"));
    bannerUrl = resourceLocation(QStringLiteral("images/banner.png"));
    aboutUrl = resourceLocation(QStringLiteral("images/quellmarsh.png"));
    logoImage = loadImage(logoUrl);
    bannerImage = loadImage(bannerUrl);
    aboutImage = loadImage(aboutUrl);
    jlblBanner = newImageLabel("jlblBanner", bannerImage);
    jlblaboutImage = newImageLabel("jlblaboutImage", aboutImage);
    // The About box's cell is smaller than the picture: show its middle, not its corner.
    jlblaboutImage->setAlignment(Qt::AlignCenter);

    // Must be set before panel2's grid is made below: the layout copies the gaps, and a later
    // change to padX or padY would not reach it.
    padX = 4;
    padY = 4;

    panel1 = new QWidget;
    panel1->setObjectName(QStringLiteral("panel1"));
    auto *panel1Layout = new QVBoxLayout(panel1);
    panel1Layout->setContentsMargins(0, 0, 0, 0);
    panel1Layout->setSpacing(4);
    panel2 = new QWidget;
    panel2->setObjectName(QStringLiteral("panel2"));
    // Passing panel2 as the parent installs the layout on it and hands over ownership, so the
    // pointer need not be kept; the constructor gets it back through panel2->layout().
    new EqualGridLayout(4, 2, padX, padY, panel2);
    panel2generate = newFlowPanel();
    panel2generate->setObjectName(QStringLiteral("panel2generate"));
    panel3 = newFlowPanel();
    panel3->setObjectName(QStringLiteral("panel3"));

    jlblWord1 = newLabel("jlblWord1", QStringLiteral("Word 1"));
    jlblWord2 = newLabel("jlblWord2", QStringLiteral("Word 2"));
    jlblRandom = newLabel("jlblRandom", QStringLiteral("Randomisation"));

    jtfWord1 = newTextField("jtfWord1", QStringLiteral("Word 1"));
    jtfWord2 = newTextField("jtfWord2", QStringLiteral("Word 2"));
    jtfResult = newTextField("jtfResult", QStringLiteral("Result"));

    jbtGenerate = new QPushButton(QStringLiteral("Generate"));
    jbtGenerate->setObjectName(QStringLiteral("jbtGenerate"));
    jbtGenerate->setAutoDefault(false);

    auto *slider = new TickLabelSlider(Qt::Horizontal);
    slider->setObjectName(QStringLiteral("jsRandom"));
    slider->setAccessibleName(QStringLiteral("Randomisation"));
    // Four whole levels, 0 to 3, starting at 1. The word steps read this value through
    // SliderLevel.
    slider->setRange(0, 3);
    slider->setValue(1);
    // The field is typed as a plain QSlider, but the constructor casts it back to TickLabelSlider,
    // so the object stored here must be of that class.
    jsRandom = slider;

    tableColumns = {QStringLiteral("Word 1"), QStringLiteral("Word 2"), QStringLiteral("Result"),
                    QStringLiteral("Keep")};

    prefixs = wordgen::prefixList();
    suffixs = wordgen::suffixList();
    // orderWords, processWord, addPrefix, addSuffix and the Generate handler all dereference this
    // one source without a null check.
    random = std::make_unique<wordgen::SystemRandom>();
}

// Assembles the widgets classInit made, so classInit has to run first. Placing them in the
// window's layouts and menus also hands them over to the window, which suits a single window only:
// a second one would pull the same widgets out of the first.
MorvalineGUI::MorvalineGUI() {
    setObjectName(QStringLiteral("frame"));
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("contentPane"));
    auto *border = new QVBoxLayout(content);
    border->setContentsMargins(0, 0, 0, 0);
    border->setSpacing(0);
    setCentralWidget(content);

    setMenuBar(menuBar);
    // The menus are windows of their own in Qt; owning them keeps them with the menu bar.
    for (QMenu *menu : {fileMenu, editMenu, helpMenu})
        menu->setParent(menuBar, menu->windowFlags());
    // The window flags are passed along because setParent without them clears the flags that make
    // a menu a popup window.
    editMenuLook->setParent(editMenu, editMenuLook->windowFlags());

    fileMenu->setTitle(QStringLiteral("&File"));
    fileMenu->addAction(fileMenuExit);
    menuBar->addMenu(fileMenu);

    editMenu->setTitle(QStringLiteral("&Edit"));
    editMenu->addAction(editMenuClear);
    editMenu->addMenu(editMenuLook);
    editMenuLook->addAction(editMenuLook0);
    editMenuLook->addAction(editMenuLook1);
    menuBar->addMenu(editMenu);

    helpMenu->setTitle(QStringLiteral("&Help"));
    helpMenu->addActions({helpMenuAbout, helpMenuWebsite, helpMenuDonate, helpMenuForum});
    menuBar->addMenu(helpMenu);

    panel1->layout()->addWidget(jlblBanner);
    jlblBanner->setAlignment(Qt::AlignCenter);
    addToFlowPanel(panel2generate, jbtGenerate);

    // The grid has no row or column arguments: the order of these addWidget calls decides the
    // cells. Two columns put each label left of its field, then the slider beside its label in row
    // 2, and the Generate panel beside the result field in row 3. Inserting or swapping a call
    // shifts everything after it.
    QLayout *grid = panel2->layout();
    grid->addWidget(jlblWord1);
    grid->addWidget(jtfWord1);
    grid->addWidget(jlblWord2);
    grid->addWidget(jtfWord2);
    grid->addWidget(jlblRandom);
    auto *slider = static_cast<TickLabelSlider *>(jsRandom);
    slider->setTickInterval(1);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setPaintLabels(true);
    grid->addWidget(jsRandom);
    grid->addWidget(panel2generate);
    grid->addWidget(jtfResult);

    // This also sets a floor for the whole grid, since its cells are all as large as the largest.
    // With the flow panel's 5-pixel margins the button needs 290 by 60, so the 4 by 2 grid with
    // gaps of 4 asks for at least 584 by 252.
    jbtGenerate->setFixedSize(280, 50);

    // Has to come before the next line, because classInit leaves scrollPane null.
    buildTable();
    addToFlowPanel(panel3, scrollPane);

    border->addWidget(panel1);
    // Only this panel has a stretch factor, so spare height goes to the grid while the banner and
    // the table keep their preferred heights.
    border->addWidget(panel2, 1);
    border->addWidget(panel3);

    for (QLabel *label : {jlblWord1, jlblWord2, jlblRandom})
        label->setContentsMargins(10, 10, 10, 10);
    // The label texts have no ampersand, so the buddies add no shortcut key; they still tie each
    // label to its input for assistive tools.
    jlblWord1->setBuddy(jtfWord1);
    jlblWord2->setBuddy(jtfWord2);
    jlblRandom->setBuddy(jsRandom);

    // The handler is the receiver, so Qt drops the connection when the handler is destroyed.
    // activate takes no arguments, and the checked flag that clicked and triggered carry is simply
    // discarded.
    const auto attach = [](auto *source, auto signal, CommandHandler *handler) {
        connect(source, signal, handler, &CommandHandler::activate);
    };
    // Each handler is a child of the window and is deleted with it, so no pointer to it is kept.
    attach(jbtGenerate, &QPushButton::clicked, new ListenerGenerate(this, "ListenerGenerate"));
    attach(fileMenuExit, &QAction::triggered, new ListenerFileExit(this, "ListenerFileExit"));
    attach(editMenuClear, &QAction::triggered, new ListenerEditClear(this, "ListenerEditClear"));
    attach(editMenuLook0, &QAction::triggered, new ListenerEditLook0(this, "ListenerEditLook0"));
    attach(editMenuLook1, &QAction::triggered, new ListenerEditLook1(this, "ListenerEditLook1"));
    attach(helpMenuAbout, &QAction::triggered, new ListenerHelpAbout(this, "ListenerHelpAbout"));
    attach(helpMenuWebsite, &QAction::triggered,
           new ListenerHelpWebsite(this, "ListenerHelpWebsite"));
    attach(helpMenuDonate, &QAction::triggered, new ListenerHelpDonate(this, "ListenerHelpDonate"));
    attach(helpMenuForum, &QAction::triggered, new ListenerHelpForum(this, "ListenerHelpForum"));
}

MorvalineGUI::CommandHandler::CommandHandler(QObject *parent, const char *name) : QObject(parent) {
    setObjectName(QLatin1String(name));
}

void MorvalineGUI::CommandHandler::activate() {
    // An empty std::function tests false here; calling it without the test would throw
    // std::bad_function_call.
    if (observer)
        observer(this);
    actionPerformed();
}

// Closing the main window ends the run like "Exit", About boxes open or not.
void MorvalineGUI::closeEvent(QCloseEvent *event) {
    event->accept();
    // Only asks the event loop to stop and then returns, so the accepted close still completes;
    // the loop ends with code 0.
    QCoreApplication::exit(0);
}
