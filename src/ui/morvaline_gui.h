// Morvaline's one window and all of its state.
//
//   typed words + slider --Generate--> wordgen::generateWord --> result field --> top table row
//   "Clear Table" drops the rows whose Keep is unticked; Theme, Help and Exit act on the window.
//
// Everything lives in class-level (static) fields, made once by classInit() at the start of
// main(), because the process has exactly one window, one table and one random source.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QStringList>
#include <QTableView>

#include "random_source.h"

#include <functional>
#include <memory>

class QAction;
class QDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QSlider;
class QStandardItemModel;
class QAbstractScrollArea;


class MorvalineGUI : public QMainWindow {
    Q_OBJECT

public:
    // The window constructor: lays out the window, builds the table, attaches the handlers.
    MorvalineGUI();

    // Start-up: builds, titles, sizes, skins and shows the window, then returns.
    static void main(const QStringList &args);
    // Class-level initialisation; runs once per process, later calls do nothing.
    static void classInit();

    static QString orderWords(const QString &first, const QString &second);
    static QString processWord(const QString &word);
    static QString addPrefix(const QString &word);
    static QString addSuffix(const QString &word);
    static void addResult(const QString &word1, const QString &word2, const QString &result);

    static void setLook(int n);
    static void setLogo(QMainWindow *window);
    static void setLogo(QDialog *window);

    // A command's handler: one operation, run on the event thread at each activation.
    class CommandHandler : public QObject {
    public:
        explicit CommandHandler(QObject *parent, const char *name);
        // What the toolkit calls; ends in actionPerformed().
        void activate();
        virtual void actionPerformed() = 0;
        // Sees every activation before it runs (tests count activations with it).
        static inline std::function<void(const CommandHandler *)> observer;
    };

    class ListenerGenerate : public CommandHandler {
    public:
        using CommandHandler::CommandHandler;
        void actionPerformed() override;
    };
    class ListenerFileExit : public CommandHandler {
    public:
        using CommandHandler::CommandHandler;
        void actionPerformed() override;
    };
    class ListenerEditClear : public CommandHandler {
    public:
        using CommandHandler::CommandHandler;
        void actionPerformed() override;
    };
    class ListenerEditLook0 : public CommandHandler {
    public:
        using CommandHandler::CommandHandler;
        void actionPerformed() override;
    };
    class ListenerEditLook1 : public CommandHandler {
    public:
        using CommandHandler::CommandHandler;
        void actionPerformed() override;
    };
    class ListenerHelpAbout : public CommandHandler {
    public:
        using CommandHandler::CommandHandler;
        void actionPerformed() override;
    };
    class ListenerHelpWebsite : public CommandHandler {
    public:
        using CommandHandler::CommandHandler;
        void actionPerformed() override;
    };
    class ListenerHelpDonate : public CommandHandler {
    public:
        using CommandHandler::CommandHandler;
        void actionPerformed() override;
    };
    class ListenerHelpForum : public CommandHandler {
    public:
        using CommandHandler::CommandHandler;
        void actionPerformed() override;
    };

    // The results table: Qt's table view, answering the column-type query itself.
    class customTable : public QTableView {
    public:
        // The value type of a column: bool for "Keep", the generic type for every other index.
        // Looked up by name at every call; a failed lookup is traced and answers no type.
        QMetaType getColumnClass(int column) const;
        static QMetaType lookUpType(const char *name);
        QSize sizeHint() const override;
    };

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    static void buildTable();

    static inline QString version;
    static inline int padX = 0;
    static inline int padY = 0;
    static inline QStringList tableColumns;

    static inline QMenuBar *menuBar = nullptr;
    static inline QMenu *fileMenu = nullptr;
    static inline QAction *fileMenuExit = nullptr;
    static inline QMenu *editMenu = nullptr;
    static inline QAction *editMenuClear = nullptr;
    static inline QMenu *editMenuLook = nullptr;
    static inline QAction *editMenuLook0 = nullptr;
    static inline QAction *editMenuLook1 = nullptr;
    static inline QMenu *helpMenu = nullptr;
    static inline QAction *helpMenuAbout = nullptr;
    static inline QAction *helpMenuWebsite = nullptr;
    static inline QAction *helpMenuDonate = nullptr;
    static inline QAction *helpMenuForum = nullptr;

    static inline QString logoUrl;
    static inline QString bannerUrl;
    static inline QString aboutUrl;
    static inline QImage logoImage;
    static inline QImage bannerImage;
    static inline QImage aboutImage;
    static inline QLabel *jlblBanner = nullptr;
    static inline QLabel *jlblaboutImage = nullptr;

    static inline QWidget *panel1 = nullptr;
    static inline QWidget *panel2 = nullptr;
    static inline QWidget *panel2generate = nullptr;
    static inline QWidget *panel3 = nullptr;
    static inline QLabel *jlblWord1 = nullptr;
    static inline QLabel *jlblWord2 = nullptr;
    static inline QLabel *jlblRandom = nullptr;
    static inline QLineEdit *jtfWord1 = nullptr;
    static inline QLineEdit *jtfWord2 = nullptr;
    static inline QLineEdit *jtfResult = nullptr;
    static inline QPushButton *jbtGenerate = nullptr;
    static inline QSlider *jsRandom = nullptr;

    static inline QStringList prefixs;
    static inline QStringList suffixs;
    static inline std::unique_ptr<wordgen::RandomSource> random;

    static inline QStandardItemModel *tableModel = nullptr;
    static inline customTable *table = nullptr;
    static inline QAbstractScrollArea *scrollPane = nullptr;

    static inline MorvalineGUI *frame = nullptr;

    // Tests only: raised inside setLogo's guard, standing in for an icon the platform refuses.
    static inline void (*iconFault)() = nullptr;

    friend struct MorvalineGUITestAccess;
};
