// The look manager: installs a look by name, names the operating system's own look and applies
// the current look to one window's widget tree. The application's own style is never changed,
// so a window keeps the look it was given until it is given another.
//
//   install(name) --> current look (one style object per name, alive until exit)
//   applyTo(window) --> style + palette on the window, its children and its menus
//   a widget polished later --> its owner's look (a new window: the current one)
#pragma once

#include <QObject>
#include <QPalette>
#include <QStringList>

#include <memory>
#include <stdexcept>
#include <vector>

class QStyle;
class QWidget;

// A look that cannot be installed: no look of that name, or its class cannot be made or makes
// no style. The look that was current stays current.
class LookRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LookManager : public QObject {
    Q_OBJECT

public:
    // The one manager of the process; made at its first use, after the QApplication.
    static LookManager &instance();

    // Makes the named look current: a registered look class by its fully qualified class name,
    // or a system style by its style-factory key. Throws LookRefused otherwise.
    void install(const QString &name);
    // The name of the style the application started with.
    QString systemLookName() const;
    QString currentLookName() const;
    QStyle *currentStyle() const;
    // The style made for a look name, or null while that look was never installed.
    QStyle *styleOf(const QString &name) const;

    // Gives the current look to the window, all of its children and every menu reachable from
    // their actions, leaving out child windows of their own; then lays it out and repaints it.
    void applyTo(QWidget *window);

    // Look classes are made through a Q_INVOKABLE default constructor.
    void registerLook(const QMetaObject *lookClass);
    void unregisterLook(const QString &className);
    QStringList registeredLooks() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Look {
        QString name;
        QStyle *style = nullptr;
        QPalette palette;
        bool appPalette = false; // the system look keeps Qt's own per-class palettes
    };

    LookManager();
    const Look *find(const QString &key) const;
    const Look &make(const QString &name);
    const Look *lookOf(const QStyle *style) const;
    const Look &lookForNewWidget(const QWidget *widget) const;
    static void give(QWidget *widget, const Look &look);
    QString keyOf(const QString &name) const;

    std::vector<std::unique_ptr<Look>> looks; // never shrinks: styles live until exit
    std::vector<const QMetaObject *> lookClasses;
    const Look *current = nullptr;
    bool filtering = false;
};
