// The results table: its model, its view with the column-type query, adding and clearing rows.
#include "morvaline_gui.h"
#include "trace.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

#include <limits>

namespace {

const QSize viewportSize(570, 180);

// Draws and edits each column by the type the table answers for it: a check box for bool,
// text for everything else (a column whose type is unknown included).
class ColumnTypeDelegate : public QStyledItemDelegate {
public:
    explicit ColumnTypeDelegate(MorvalineGUI::customTable *table)
        : QStyledItemDelegate(table), table(table) {}

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override {
        if (isBoolColumn(index))
            return nullptr; // toggled in place, never through an editor
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        // Qt's line edit cuts at 32,767 units; an edit must not shorten a long cell.
        if (auto *line = qobject_cast<QLineEdit *>(editor))
            line->setMaxLength(std::numeric_limits<int>::max());
        return editor;
    }

    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override {
        if (!isBoolColumn(index))
            return QStyledItemDelegate::editorEvent(event, model, option, index);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return onIndicator(event, option, index);
        case QEvent::MouseButtonRelease:
            if (!onIndicator(event, option, index))
                return false;
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key != Qt::Key_Space && key != Qt::Key_Select)
                return false;
            break;
        }
        default:
            return false;
        }
        return model->setData(index, !index.data(Qt::EditRole).toBool(), Qt::EditRole);
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!isBoolColumn(index)) {
            cutForDisplay(option);
            return;
        }
        option->features |= QStyleOptionViewItem::HasCheckIndicator;
        option->features &= ~QStyleOptionViewItem::HasDisplay;
        option->checkState = index.data(Qt::EditRole).toBool() ? Qt::Checked : Qt::Unchecked;
        option->text.clear();
    }

private:
    // The style lays out a cell's whole text, wrapped, though the cell shows a line of it: a
    // megabyte takes seconds. Far more units than the cell can show are kept, so what is drawn
    // stays the same; the ellipsis marks the cut should the kept part fit all the same.
    static void cutForDisplay(QStyleOptionViewItem *option) {
        const qsizetype keep = 64 + 4 * qsizetype(qMax(option->rect.width(), 0));
        if (option->text.size() <= keep)
            return;
        const bool splitsPair = option->text.at(keep - 1).isHighSurrogate();
        option->text.truncate(splitsPair ? keep - 1 : keep);
        option->text.append(QChar(0x2026));
    }

    bool isBoolColumn(const QModelIndex &index) const {
        return table->getColumnClass(index.column()) == QMetaType::fromType<bool>();
    }

    bool onIndicator(QEvent *event, const QStyleOptionViewItem &option,
                     const QModelIndex &index) const {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QWidget *widget = option.widget;
        const QStyle *style = widget ? widget->style() : QApplication::style();
        const QRect box =
            style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, widget);
        return box.contains(mouse->position().toPoint());
    }

    MorvalineGUI::customTable *table;
};

} // namespace

QMetaType MorvalineGUI::customTable::lookUpType(const char *name) {
    const QMetaType type = QMetaType::fromName(name);
    if (!type.isValid())
        writeTrace(QStringLiteral("TypeNotFound"),
                   QStringLiteral("no value type named ") + QLatin1String(name));
    return type;
}

QMetaType MorvalineGUI::customTable::getColumnClass(int column) const {
    return lookUpType(column == 3 ? "bool" : "QVariant");
}

QSize MorvalineGUI::customTable::sizeHint() const {
    // The 570 x 180 viewport plus what surrounds it: frame, header and the scroll bar.
    const int frame = 2 * frameWidth();
    const int header = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->sizeHint().height();
    const int rowHeader = verticalHeader()->isHidden() ? 0 : verticalHeader()->sizeHint().width();
    const int bar = verticalScrollBar()->sizeHint().width();
    return viewportSize + QSize(frame + rowHeader + bar, frame + header);
}

void MorvalineGUI::buildTable() {
    tableModel = new QStandardItemModel(0, int(tableColumns.size()));
    tableModel->setHorizontalHeaderLabels(tableColumns);
    tableModel->setObjectName(QStringLiteral("tableModel"));

    table = new customTable;
    table->setObjectName(QStringLiteral("table"));
    table->setAccessibleName(QStringLiteral("Results"));
    table->setModel(tableModel);
    tableModel->setParent(table);
    table->setItemDelegate(new ColumnTypeDelegate(table));
    table->verticalHeader()->hide(); // the rows carry no numbers
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->horizontalHeader()->setSectionsMovable(false);

    // Preferred widths of "Keep", then "Result"; the first two columns share the rest of the
    // viewport, as the window never changes its width.
    QHeaderView *header = table->horizontalHeader();
    header->resizeSection(3, 10);
    header->resizeSection(2, 200);
    const int rest = viewportSize.width() - header->sectionSize(3) - header->sectionSize(2);
    header->resizeSection(0, rest / 2);
    header->resizeSection(1, rest - rest / 2);

    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scrollPane = table; // a Qt table view is its own scroll area
}

void MorvalineGUI::addResult(const QString &word1, const QString &word2, const QString &result) {
    QList<QStandardItem *> row;
    for (const QString &text : {word1, word2, result})
        row.append(new QStandardItem(text));
    auto *keep = new QStandardItem;
    keep->setData(false, Qt::EditRole);
    row.append(keep);
    tableModel->insertRow(0, row);
}

void MorvalineGUI::ListenerEditClear::actionPerformed() {
    const int n = tableModel->rowCount();
    if (n <= 0)
        return;
    int r = 0;
    for (int i = 0; i < n; ++i) {
        if (tableModel->data(tableModel->index(r, 3)) == QVariant(false))
            tableModel->removeRow(r);
        else
            ++r;
    }
}
