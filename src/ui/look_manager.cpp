#include "look_manager.h"

#include "tinylaf.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QMenu>
#include <QSet>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include <algorithm>

namespace {

bool isPopup(const QWidget *widget) {
    const Qt::WindowType type = widget->windowType();
    return type == Qt::Popup || type == Qt::ToolTip;
}

} // namespace

LookManager &LookManager::instance() {
    // Never destroyed: widgets may use its styles up to the very end of the process.
    static LookManager *const manager = new LookManager;
    return *manager;
}

LookManager::LookManager() {
    // The style QApplication started with is the system's own look; nothing here ever replaces
    // the application's style, so it can be read at any time.
    auto system = std::make_unique<Look>();
    system->style = QApplication::style();
    system->name = system->style ? system->style->name() : QString();
    system->appPalette = true;
    current = system.get();
    looks.push_back(std::move(system));
    lookClasses.push_back(&tinylaf::TinyLookAndFeel::staticMetaObject);
}

QString LookManager::systemLookName() const {
    return looks.front()->name;
}

QString LookManager::currentLookName() const {
    return current->name;
}

QStyle *LookManager::currentStyle() const {
    return current->style;
}

void LookManager::registerLook(const QMetaObject *lookClass) {
    if (lookClass &&
        std::find(lookClasses.begin(), lookClasses.end(), lookClass) == lookClasses.end())
        lookClasses.push_back(lookClass);
}

void LookManager::unregisterLook(const QString &className) {
    std::erase_if(lookClasses, [&className](const QMetaObject *meta) {
        return QLatin1String(meta->className()) == className;
    });
}

QStringList LookManager::registeredLooks() const {
    QStringList names;
    for (const QMetaObject *meta : lookClasses)
        names << QLatin1String(meta->className());
    return names;
}

// Class names are exact; style-factory keys are not case-sensitive ("Fusion", "fusion").
QString LookManager::keyOf(const QString &name) const {
    return registeredLooks().contains(name) ? name : name.toLower();
}

const LookManager::Look *LookManager::find(const QString &key) const {
    for (const auto &look : looks)
        if (keyOf(look->name) == key)
            return look.get();
    return nullptr;
}

QStyle *LookManager::styleOf(const QString &name) const {
    const Look *look = find(keyOf(name));
    return look ? look->style : nullptr;
}

const LookManager::Look &LookManager::make(const QString &name) {
    auto look = std::make_unique<Look>();
    look->name = name;
    const auto meta =
        std::find_if(lookClasses.begin(), lookClasses.end(), [&name](const QMetaObject *m) {
            return QLatin1String(m->className()) == name;
        });
    if (meta != lookClasses.end()) {
        QObject *made = (*meta)->newInstance();
        if (!made)
            throw LookRefused("the look class cannot be made: " + name.toStdString());
        look->style = qobject_cast<QStyle *>(made);
        if (!look->style) {
            delete made;
            throw LookRefused("not a look: " + name.toStdString());
        }
    } else {
        look->style = QStyleFactory::create(name);
        if (!look->style)
            throw LookRefused("no look named " + name.toStdString());
    }
    look->palette = look->style->standardPalette();
    looks.push_back(std::move(look));
    return *looks.back();
}

void LookManager::install(const QString &name) {
    const QString key = keyOf(name);
    const bool styleKey =
        QStyleFactory::keys().contains(name, Qt::CaseInsensitive) || key == keyOf(systemLookName());
    // Checked before the made looks are searched: a withdrawn look class is refused too.
    if (!registeredLooks().contains(name) && !styleKey)
        throw LookRefused("no look named " + name.toStdString());
    const Look *look = find(key);
    if (!look)
        look = &make(name);

    // Widgets that exist but were never given a look were made under the current one and keep
    // it: a dialog or label built but not yet shown must not take a look chosen after it.
    for (QWidget *widget : QApplication::allWidgets())
        if (!widget->testAttribute(Qt::WA_SetStyle) && widget->windowType() != Qt::Desktop)
            give(widget, *current);
    if (!filtering) {
        qApp->installEventFilter(this);
        filtering = true;
    }
    current = look;
}

// A palette the program set itself (the About panel's colour) stays; the rest of its roles
// still follow the look through the parent.
void LookManager::give(QWidget *widget, const Look &look) {
    static const char *const lookPalette = "_lookManagerPalette";
    widget->setStyle(look.style);
    if (widget->testAttribute(Qt::WA_SetPalette) && !widget->property(lookPalette).toBool())
        return;
    widget->setPalette(look.appPalette ? QApplication::palette(widget) : look.palette);
    widget->setProperty(lookPalette, true);
}

const LookManager::Look *LookManager::lookOf(const QStyle *style) const {
    for (const auto &look : looks)
        if (look->style == style)
            return look.get();
    return nullptr;
}

// A child, or a popup such as a context menu, takes its owner's look; any other new window
// takes the current look.
const LookManager::Look &LookManager::lookForNewWidget(const QWidget *widget) const {
    const QWidget *owner = widget->parentWidget();
    if (owner && (!widget->isWindow() || isPopup(widget)) && owner->testAttribute(Qt::WA_SetStyle))
        if (const Look *look = lookOf(owner->style()))
            return *look;
    return *current;
}

bool LookManager::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Polish && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (!widget->testAttribute(Qt::WA_SetStyle) && widget->windowType() != Qt::Desktop)
            give(widget, lookForNewWidget(widget));
    }
    return QObject::eventFilter(watched, event);
}

void LookManager::applyTo(QWidget *window) {
    if (!window)
        return;
    QList<QWidget *> pending{window};
    QSet<QWidget *> seen;
    while (!pending.isEmpty()) {
        QWidget *widget = pending.takeLast();
        if (seen.contains(widget))
            continue;
        seen.insert(widget);
        give(widget, *current);
        for (QObject *child : widget->children())
            if (auto *childWidget = qobject_cast<QWidget *>(child);
                childWidget && !childWidget->isWindow())
                pending.append(childWidget);
        // Menus are windows of their own and are reached through the actions that open them.
        for (QAction *action : widget->actions())
            if (QMenu *menu = action->menu())
                pending.append(menu);
    }
    if (QLayout *layout = window->layout()) {
        layout->invalidate();
        layout->activate();
    }
    window->update();
}
