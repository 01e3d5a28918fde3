#include "platform/Controls.h"
#include "platform/ControlWidgets.h"

#include "platform/Graphics.h"
#include "platform/TextList.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QStyledItemDelegate>
#include <QHash>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QTextLayout>
#include <QTreeWidget>
#include <algorithm>
#include <memory>
#include <vector>

namespace plat {

namespace {

// A list box's tree: rows dragged out of it carry their text.
class ListTree : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;
    // Wrapped rows take their heights from their column's width: they are
    // measured again whenever it changes.
    void measureRowsOnResize()
    {
        connect(header(), &QHeaderView::sectionResized, this, [this] { scheduleDelayedItemsLayout(); });
    }
protected:
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override
    {
        QMimeData* data = QTreeWidget::mimeData(items);
        if (!data)
            return data;
        QStringList rows;
        for (const QTreeWidgetItem* item : items)
            rows << item->text(0);
        data->setText(rows.join(QLatin1Char('\n')));
        return data;
    }
};

// A list's scroll bar, whose picture is kept while it stands as it is. A
// window repainted whole (a new skin) repaints every list's scroll bar with
// it, and the style's gradients, filled on Qt's helper threads, cost more
// than the rows the bar scrolls. The picture is the style's own drawing of
// the bar; it is drawn afresh whenever anything it shows changes, and never
// kept while the pointer is over the bar or a button is down, nor where the
// style's bar is not opaque.
class KeptScrollBar : public QScrollBar {
public:
    explicit KeptScrollBar(Qt::Orientation orientation) : QScrollBar(orientation) {}

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (underMouse() || isSliderDown() || QGuiApplication::mouseButtons() != Qt::NoButton
            || style()->styleHint(QStyle::SH_ScrollBar_Transient, nullptr, this)) {
            kept_ = QImage();
            QScrollBar::paintEvent(event);
            return;
        }
        QStyleOptionSlider option;
        initStyleOption(&option);
        option.subControls = QStyle::SC_All;
        option.activeSubControls = QStyle::SC_None;
        const Look look{option.rect,          int(option.state),       option.palette.cacheKey(),
                        option.minimum,       option.maximum,          option.sliderPosition,
                        option.pageStep,      option.singleStep,       int(option.orientation),
                        option.upsideDown,    int(option.direction),   devicePixelRatio(),
                        style()};
        if (kept_.isNull() || !(look == look_)) {
            look_ = look;
            kept_ = QImage(size() * devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
            kept_.setDevicePixelRatio(devicePixelRatio());
            kept_.fill(Qt::transparent);
            QPainter onto(&kept_);
            style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &onto, this);
            onto.end();
            opaque_ = !kept_.hasAlphaChannel() || std::all_of(
                reinterpret_cast<const QRgb*>(kept_.constBits()),
                reinterpret_cast<const QRgb*>(kept_.constBits()) + kept_.sizeInBytes() / sizeof(QRgb),
                [](QRgb pixel) { return qAlpha(pixel) == 255; });
        }
        QPainter painter(this);
        if (opaque_) {
            painter.drawImage(0, 0, kept_);
        } else {
            style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
        }
    }

private:
    struct Look {
        QRect rect;
        int state;
        qint64 palette;
        int minimum, maximum, position, pageStep, singleStep, orientation;
        bool upsideDown;
        int direction;
        qreal ratio;
        const QStyle* style;
        bool operator==(const Look&) const = default;
    };
    Look look_{};
    QImage kept_;
    bool opaque_ = false;
};

// Runs a list box's cell paint events around the standard drawing of a cell.
class CellPaintDelegate : public QStyledItemDelegate {
public:
    CellPaintDelegate(Listbox* list, QObject* parent) : QStyledItemDelegate(parent), list_(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!list_->CellBackgroundPaint && !list_->CellTextPaint) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem cell(option);
        initStyleOption(&cell, index);
        const QRect r = cell.rect;
        bool backgroundDrawn = false;
        if (list_->CellBackgroundPaint) {
            painter->save();
            painter->setClipRect(r);
            painter->translate(r.topLeft());
            Graphics g(painter, r.width(), r.height());
            backgroundDrawn = list_->CellBackgroundPaint(g, index.row(), index.column());
            painter->restore();
        }
        QColor text = cell.palette.color((cell.state & QStyle::State_Selected) ? QPalette::HighlightedText
                                                                                 : QPalette::Text);
        if (list_->CellTextPaint) {
            painter->save();
            painter->translate(r.topLeft());
            Graphics g(painter, r.width(), r.height());
            g.setForeColor(text);
            const bool drawn = list_->CellTextPaint(g, index.row(), index.column(), 0, 0);
            painter->restore();
            if (drawn)
                return;
            text = g.ForeColor();
        }
        if (backgroundDrawn) {
            // The handler's background stands: no selection band over it,
            // nor the style's tinted focus frame.
            cell.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
            cell.backgroundBrush = QBrush();
        }
        // A blank plain cell under the handler's background: nothing is left
        // for the style to draw.
        if (backgroundDrawn && plainCell(cell) && cell.text.isEmpty())
            return;
        const QWidget* widget = cell.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        if (const KeptText* kept = keptText(cell, style, index.column()); kept && kept->laid) {
            // The style draws the cell but its text (of a plain cell under
            // the handler's background, nothing is left for it to draw); the
            // text, cut and laid out once, goes where the style puts it, in
            // its colour.
            if (!backgroundDrawn) {
                cell.text.clear();
                style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
            }
            painter->save();
            painter->setClipRect(cell.rect);
            painter->setPen(text);
            const QRect area = textBox(cell, style);
            const QRect box = QStyle::alignedRect(Qt::LayoutDirectionAuto, cell.displayAlignment & Qt::AlignVertical_Mask,
                                                  QSize(area.width(), kept->height), area);
            kept->laid->draw(painter, QPointF(area.x(), box.top()));
            painter->restore();
            return;
        }
        cell.palette.setColor(QPalette::Text, text);
        cell.palette.setColor(QPalette::HighlightedText, text);
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    }

    // A wrapped row is as high as its text needs across its column; the
    // style measures wrapped text only within a given width.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QTreeWidget* tree = list_->tree();
        if (!tree->wordWrap())
            return QStyledItemDelegate::sizeHint(option, index);
        QStyleOptionViewItem cell(option);
        cell.rect = QRect(0, 0, tree->header()->sectionSize(index.column()), 1);
        return QStyledItemDelegate::sizeHint(cell, index);
    }

private:
    static bool plainCell(const QStyleOptionViewItem& cell)
    {
        return !(cell.features & (QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasCheckIndicator
                                  | QStyleOptionViewItem::WrapText))
               && cell.textElideMode == Qt::ElideRight
               && (cell.displayAlignment & Qt::AlignHorizontal_Mask) == Qt::AlignLeft;
    }

    // Where the style draws a plain cell's text: the cell less its margins.
    static QRect textBox(const QStyleOptionViewItem& cell, const QStyle* style)
    {
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cell.widget) + 1;
        return cell.rect.adjusted(margin, 0, -margin, 0);
    }

    // A plain one-line cell's text cut to its box as the style cuts it, and
    // laid out as the style lays the cut text out to draw it, kept per
    // column: the style lays the whole text out twice and shapes it afresh
    // at every paint, which for the rows of a window repainted whole (a new
    // skin) costs more than the rest of the window. The style places the cut
    // text by the height of the whole one, whose later letters may come
    // from a fallback face of another height than the cut text's: the kept
    // text is placed by that height too.
    struct KeptText {
        std::shared_ptr<QTextLayout> laid;   // null where the style draws the text itself
        int height = 0;                      // of the whole text's line
    };

    static QTextOption lineOption(const QStyleOptionViewItem& cell)
    {
        QTextOption option;
        option.setWrapMode(QTextOption::ManualWrap);
        option.setTextDirection(cell.direction);
        option.setAlignment(QStyle::visualAlignment(cell.direction, cell.displayAlignment));
        return option;
    }

    // `text` laid out on one line of `width`, as the style lays it out; its
    // height is -1 where it takes more than one line.
    static int layOutLine(QTextLayout& layout, const QString& text, const QStyleOptionViewItem& cell, int width)
    {
        layout.setText(text);
        layout.setFont(cell.font);
        layout.setTextOption(lineOption(cell));
        layout.beginLayout();
        QTextLine line = layout.createLine();
        if (line.isValid()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, 0));
        }
        const bool oneLine = line.isValid() && !layout.createLine().isValid();
        layout.endLayout();
        return oneLine ? layout.boundingRect().size().toSize().height() : -1;
    }

    const KeptText* keptText(const QStyleOptionViewItem& cell, const QStyle* style, int column) const
    {
        if (!plainCell(cell) || column < 0 || cell.text.isEmpty() || cell.text.contains(QLatin1Char('\n'))
            || cell.text.contains(QChar::LineSeparator) || cell.direction != Qt::LeftToRight
            || (cell.state & QStyle::State_Editing))
            return nullptr;
        const int width = textBox(cell, style).width();
        if (width <= 0)
            return nullptr;
        if (static_cast<size_t>(column) >= kept_.size())
            kept_.resize(column + 1);
        Cut& cut = kept_[column];
        if (width != cut.width || cell.font != cut.font || cut.texts.size() >= 512) {
            cut.texts.clear();
            cut.width = width;
            cut.font = cell.font;
        }
        auto it = cut.texts.constFind(cell.text);
        if (it == cut.texts.constEnd()) {
            KeptText kept;
            auto laid = std::make_shared<QTextLayout>();
            laid->setCacheEnabled(true);   // the glyphs kept for the next paint
            const QString shown = cell.fontMetrics.elidedText(cell.text, Qt::ElideRight, width);
            kept.height = layOutLine(*laid, shown, cell, width);
            // A text still wider than its box the style cuts again: it draws that.
            if (kept.height >= 0 && laid->lineAt(0).naturalTextWidth() <= width) {
                if (shown != cell.text) {
                    QTextLayout whole;
                    kept.height = layOutLine(whole, cell.text, cell, width);
                }
                if (kept.height >= 0)
                    kept.laid = std::move(laid);
            }
            it = cut.texts.insert(cell.text, kept);
        }
        return &*it;
    }

    struct Cut {
        int width = -1;
        QFont font;
        QHash<QString, KeptText> texts;   // by the whole text
    };
    Listbox* list_;
    mutable std::vector<Cut> kept_;
};

} // namespace

// ---- Listbox ------------------------------------------------------------------------------

Listbox::Listbox(Window* w, const QString& name, QWidget* parent)
    : Control(w, name, Kind::Listbox), tree_(place(this, new ListTree(parent), name))
{
    tree_->setRootIsDecorated(false);
    tree_->setHeaderHidden(true);
    tree_->setColumnCount(1);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setUniformRowHeights(true);
    // A list box has no horizontal scroll bar unless its design asks for one.
    tree_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tree_->header()->setStretchLastSection(true);
    tree_->setItemDelegate(new CellPaintDelegate(this, tree_));
    tree_->setVerticalScrollBar(new KeptScrollBar(Qt::Vertical));
    tree_->setHorizontalScrollBar(new KeptScrollBar(Qt::Horizontal));
    useLegibleSelection(tree_);
    QObject::connect(tree_, &QTreeWidget::itemSelectionChanged, tree_, [this] { if (Change) Change(); });
    QObject::connect(tree_, &QTreeWidget::itemDoubleClicked, tree_, [this] { if (DoubleClick) DoubleClick(); });
    // Connected after the view's own handling, which raises Change: during
    // a Change the row kept is still the one chosen before. The selection
    // model says so even while the list's own signals are blocked.
    QObject::connect(tree_->selectionModel(), &QItemSelectionModel::selectionChanged, tree_, [this] {
        const QModelIndexList rows = tree_->selectionModel()->selectedRows();
        chosen_ = rows.isEmpty() ? QPersistentModelIndex() : QPersistentModelIndex(rows.first());
    });
}
QWidget* Listbox::widget() { return tree_; }
void Listbox::AddRow(const QString& text) { AddRow(QStringList{text}); }
void Listbox::AddRow(const QStringList& cells) { tree_->addTopLevelItem(new QTreeWidgetItem(cells)); }
void Listbox::AddRows(const QStringList& texts)
{
    QList<QTreeWidgetItem*> items;
    items.reserve(texts.size());
    for (const QString& text : texts)
        items.append(new QTreeWidgetItem(QStringList{text}));
    tree_->addTopLevelItems(items);
}
void Listbox::InsertRow(int row, const QString& text)
{
    tree_->insertTopLevelItem(std::clamp(row, 0, ListCount()), new QTreeWidgetItem(QStringList{text}));
}
void Listbox::RemoveRow(int row)
{
    if (row >= 0 && row < ListCount())
        delete tree_->takeTopLevelItem(row);
}
void Listbox::DeleteAllRows() { tree_->clear(); }
int Listbox::ListCount() const { return tree_->topLevelItemCount(); }
QString Listbox::List(int row) const { return Cell(row, 0); }
QString Listbox::Cell(int row, int column) const
{
    QTreeWidgetItem* item = tree_->topLevelItem(row);
    return item ? item->text(column) : QString();
}
void Listbox::setCell(int row, int column, const QString& text)
{
    if (QTreeWidgetItem* item = tree_->topLevelItem(row))
        item->setText(column, text);
}
int Listbox::ListIndex() const
{
    const auto sel = tree_->selectedItems();
    return sel.isEmpty() ? -1 : tree_->indexOfTopLevelItem(sel.first());
}
void Listbox::setListIndex(int row)
{
    if (row < 0 || row >= ListCount()) {
        tree_->clearSelection();
        tree_->setCurrentItem(nullptr);
        return;
    }
    QTreeWidgetItem* item = tree_->topLevelItem(row);
    tree_->setCurrentItem(item);
    item->setSelected(true);
}
void Listbox::takeBackChoice()
{
    const QSignalBlocker quiet(tree_);
    setListIndex(chosen_.isValid() ? chosen_.row() : -1);
}
bool Listbox::Selected(int row) const
{
    QTreeWidgetItem* item = tree_->topLevelItem(row);
    return item && item->isSelected();
}
QString Listbox::Text() const { return List(ListIndex()); }
int Listbox::ColumnCount() const { return tree_->columnCount(); }
void Listbox::setColumnCount(int n) { tree_->setColumnCount(std::max(1, n)); }
void Listbox::setColumnWidths(const QString& widths)
{
    const QStringList parts = widths.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (int i = 0; i < parts.size(); ++i) {
        const QString p = parts[i].trimmed();
        if (p.endsWith(QLatin1Char('%')))
            tree_->setColumnWidth(i, Width() * p.chopped(1).toInt() / 100);
        else if (p != QLatin1String("*"))
            tree_->setColumnWidth(i, p.toInt());
    }
}
void Listbox::setHasHeading(bool on) { tree_->setHeaderHidden(!on); }
QString Listbox::Heading(int column) const { return tree_->headerItem()->text(column); }
void Listbox::setHeading(int column, const QString& text) { tree_->headerItem()->setText(column, text); }
void Listbox::setHeadingIndex(int column)
{
    if (column >= 0)
        tree_->header()->setSortIndicator(column, Qt::AscendingOrder);
    sortColumn_ = column;
}
// The rows go in listSortOrder (locale-aware text order, equal texts kept in
// place): the tree's own sort compares code points, and copies two variants
// per comparison, which takes seconds on tens of thousands of rows.
void Listbox::Sort()
{
    if (sortColumn_ < 0)
        return;
    QTreeWidgetItem* chosen = tree_->currentItem();
    const bool wasSelected = chosen && chosen->isSelected();
    const QSignalBlocker quiet(tree_);
    QList<QTreeWidgetItem*> items = tree_->invisibleRootItem()->takeChildren();
    QStringList texts;
    texts.reserve(items.size());
    for (QTreeWidgetItem* item : items)
        texts.append(item->text(sortColumn_));
    const std::vector<int> order = listSortOrder(texts);
    QList<QTreeWidgetItem*> sorted;
    sorted.reserve(items.size());
    for (const int i : order)
        sorted.append(items.at(i));
    tree_->invisibleRootItem()->addChildren(sorted);
    tree_->header()->setSortIndicator(sortColumn_, Qt::AscendingOrder);
    if (chosen) {
        tree_->setCurrentItem(chosen);
        chosen->setSelected(wasSelected);
    }
}
void Listbox::setCellBackground(int row, int column, const QColor& colour)
{
    if (QTreeWidgetItem* item = tree_->topLevelItem(row))
        item->setBackground(column, colour);
}
void Listbox::setCellTextColor(int row, int column, const QColor& colour)
{
    if (QTreeWidgetItem* item = tree_->topLevelItem(row))
        item->setForeground(column, colour);
}
void Listbox::setRowTextColor(int row, const QColor& colour)
{
    for (int c = 0; c < ColumnCount(); ++c)
        setCellTextColor(row, c, colour);
}
void Listbox::setScrollbarHorizontal(bool on)
{
    tree_->setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}
void Listbox::setWrapRows(bool on)
{
    tree_->setUniformRowHeights(!on);
    tree_->setWordWrap(on);
    tree_->setTextElideMode(on ? Qt::ElideNone : Qt::ElideRight);
    if (on)
        static_cast<ListTree*>(tree_)->measureRowsOnResize();
}
void Listbox::InvalidateCell(int row, int column)
{
    QTreeWidgetItem* item = row >= 0 ? tree_->topLevelItem(row) : nullptr;
    if (item)
        tree_->viewport()->update(tree_->visualItemRect(item));
    else
        tree_->viewport()->update();
    (void)column;
}
void Listbox::setEnableDrag(bool on) { tree_->setDragEnabled(on); }
void Listbox::setReorderByDrag(bool on)
{
    tree_->setDragDropMode(on ? QAbstractItemView::InternalMove : QAbstractItemView::NoDragDrop);
    tree_->setDefaultDropAction(on ? Qt::MoveAction : Qt::IgnoreAction);
}
void Listbox::AcceptTextDrop()
{
    acceptTextDrop_ = true;
    tree_->setAcceptDrops(true);
    tree_->viewport()->setAcceptDrops(true);
}

// ---- PopupMenu, ComboBox ---------------------------------------------------------------------

namespace {

// An editable box's rows are the program's, and a row is chosen only from the
// list. Qt's box would complete a typed text from its rows, add the text as a
// row on Return, and choose the row whose text the box holds on Return or when
// it loses the focus. Return itself is the window's Return rule's (the event
// router hands it on before the box sees it).
void keepRowsToTheProgram(QComboBox* combo)
{
    combo->setCompleter(nullptr);
    combo->setInsertPolicy(QComboBox::NoInsert);
    QLineEdit* edit = combo->lineEdit();
    QObject::disconnect(edit, &QLineEdit::returnPressed, combo, nullptr);
    QObject::disconnect(edit, &QLineEdit::editingFinished, combo, nullptr);
}

} // namespace

PopupMenu::PopupMenu(Window* w, const QString& name, QWidget* parent, bool editable)
    : Control(w, name, editable ? Kind::ComboBox : Kind::PopupMenu),
      combo_(place(this, new QComboBox(parent), name))
{
    combo_->setEditable(editable);
    if (editable)
        keepRowsToTheProgram(combo_);
    combo_->setMaxVisibleItems(25);
    QObject::connect(combo_, &QComboBox::currentIndexChanged, combo_, [this](int row) {
        // Back on the row chosen: a choice taken back while it was being
        // made (a combo box raises Change for its text first).
        if (row == chosen_)
            return;
        if (Change)
            Change();
        chosen_ = combo_->currentIndex();
    });
    if (editable)
        QObject::connect(combo_, &QComboBox::editTextChanged, combo_, [this] { if (Change) Change(); });
}
QWidget* PopupMenu::widget() { return combo_; }
int PopupMenu::heightIn(int height) { return std::min(height, combo_->sizeHint().height()); }
void PopupMenu::AddRow(const QString& text)
{
    const QSignalBlocker block(combo_);   // adding rows is not a choice
    const bool first = combo_->count() == 0 && !combo_->isEditable();
    combo_->addItem(text);
    if (first)
        combo_->setCurrentIndex(-1);
    chosen_ = combo_->currentIndex();
}
void PopupMenu::DeleteAllRows()
{
    const QSignalBlocker block(combo_);
    combo_->clear();
    chosen_ = -1;
}
void PopupMenu::RemoveRow(int row)
{
    const QSignalBlocker block(combo_);
    combo_->removeItem(row);
    chosen_ = combo_->currentIndex();
}
int PopupMenu::ListCount() const { return combo_->count(); }
QString PopupMenu::List(int row) const { return combo_->itemText(row); }
int PopupMenu::ListIndex() const { return combo_->currentIndex(); }
void PopupMenu::setListIndex(int row)
{
    if (row == combo_->currentIndex()) {
        // Choosing the chosen row again still counts as a choice.
        if (row >= 0 && Change)
            Change();
        return;
    }
    combo_->setCurrentIndex(row);
}
void PopupMenu::showRow(int row)
{
    const QSignalBlocker quiet(combo_);
    combo_->setCurrentIndex(row);
    chosen_ = combo_->currentIndex();
}
void PopupMenu::takeBackChoice() { showRow(chosen_); }
QString PopupMenu::Text() const { return combo_->isEditable() ? combo_->currentText() : combo_->itemText(combo_->currentIndex()); }
void PopupMenu::setText(const QString& text)
{
    if (combo_->isEditable())
        combo_->setEditText(text);
}
void PopupMenu::setInitialValue(const QString& rows)
{
    const QSignalBlocker block(combo_);
    combo_->clear();
    for (const QString& r : rows.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        combo_->addItem(r);
    chosen_ = combo_->currentIndex();
}

ComboBox::ComboBox(Window* w, const QString& name, QWidget* parent) : PopupMenu(w, name, parent, true) {}

} // namespace plat
