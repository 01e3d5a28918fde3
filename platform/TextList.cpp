// The one-column list box over a model of plain texts, and the sort order
// every list box shares.
#include "platform/TextList.h"
#include "platform/ControlWidgets.h"

#include <QAbstractListModel>
#include <QCollator>
#include <QListView>
#include <QSignalBlocker>
#include <algorithm>
#include <numeric>

namespace plat {

namespace {

// The next code point of `s` from `i` on, as the text's UTF-8 has it: a
// lone surrogate is written as "?". The end reads as NUL.
char32_t nextCodePoint(QStringView s, qsizetype& i)
{
    if (i >= s.size())
        return 0;
    const char16_t unit = s[i++].unicode();
    if (!QChar::isSurrogate(unit))
        return unit;
    if (QChar::isHighSurrogate(unit) && i < s.size() && QChar::isLowSurrogate(s[i].unicode()))
        return QChar::surrogateToUcs4(unit, s[i++].unicode());
    return u'?';
}

// The C locale's collation: the order of the texts' UTF-8 bytes up to their
// first NUL, which is the order of their code points up to it. Below zero
// when `a` goes first, zero when the two are equal.
int codePointCompare(QStringView a, QStringView b)
{
    // Equal units are equal code points, unless a pair is split at the end.
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype k = 0;
    for (; k < n && a[k] == b[k]; ++k)
        if (a[k].isNull())
            return 0;
    if (k > 0 && a[k - 1].isHighSurrogate())
        --k;
    qsizetype i = k, j = k;
    for (;;) {
        const char32_t x = nextCodePoint(a, i), y = nextCodePoint(b, j);
        if (x != y)
            return x < y ? -1 : 1;
        if (x == 0)
            return 0;
    }
}

// The code units every text begins with, cut before a NUL and never inside
// a surrogate pair: the texts' order is decided after them.
qsizetype sharedStart(const QStringList& texts)
{
    if (texts.isEmpty())
        return 0;
    const QStringView first = texts.first();
    qsizetype n = first.size();
    for (const QString& text : texts) {
        qsizetype k = 0;
        const qsizetype most = std::min(n, text.size());
        while (k < most && text[k] == first[k])
            ++k;
        n = k;
    }
    if (const qsizetype nul = first.left(n).indexOf(QChar(0)); nul >= 0)
        n = nul;
    if (n > 0 && first[n - 1].isHighSurrogate())
        --n;
    return n;
}

// The first three code points from `from` on, 21 bits each, so that keys
// compare as the code points do; a text that ends leaves zeros.
quint64 leadingKey(QStringView s, qsizetype from)
{
    quint64 key = 0;
    bool ended = false;
    for (int c = 0; c < 3; ++c) {
        const char32_t point = ended ? 0 : nextCodePoint(s, from);
        ended = point == 0;
        key = (key << 21) | point;
    }
    return key;
}

// The C locale's order: first by the leading code points after the shared
// start, held side by side, and only where those tie by the whole texts.
std::vector<int> codePointOrder(const QStringList& texts)
{
    const qsizetype from = sharedStart(texts);
    std::vector<std::pair<quint64, int>> keyed;
    keyed.reserve(static_cast<size_t>(texts.size()));
    for (int i = 0; i < texts.size(); ++i)
        keyed.emplace_back(leadingKey(texts.at(i), from), i);
    std::stable_sort(keyed.begin(), keyed.end(), [&texts, from](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first < b.first;
        const QStringView x = QStringView(texts.at(a.second)).mid(from);
        return codePointCompare(x, QStringView(texts.at(b.second)).mid(from)) < 0;
    });
    std::vector<int> order;
    order.reserve(keyed.size());
    for (const auto& k : keyed)
        order.push_back(k.second);
    return order;
}

} // namespace

std::vector<int> listSortOrder(const QStringList& texts)
{
    const QCollator collator;
    if (collator.locale().language() == QLocale::C)
        return codePointOrder(texts);
    // Texts are compared as they stand: a collation key per text would be
    // allocated one by one, which costs more than the comparisons it saves.
    std::vector<int> order(static_cast<size_t>(texts.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return collator.compare(texts.at(a), texts.at(b)) < 0; });
    return order;
}

class TextListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !has(index.row()))
            return {};
        return rows_.at(index.row());
    }
    bool has(int row) const { return row >= 0 && row < rows_.size(); }
    const QString& at(int row) const { return rows_.at(row); }
    const QStringList& rows() const { return rows_; }

    void append(QStringList texts)
    {
        if (texts.isEmpty())
            return;
        beginInsertRows({}, int(rows_.size()), int(rows_.size() + texts.size() - 1));
        if (rows_.isEmpty())
            rows_ = std::move(texts);
        else
            rows_.append(texts);
        endInsertRows();
    }
    void remove(int row)
    {
        beginRemoveRows({}, row, row);
        rows_.removeAt(row);
        endRemoveRows();
    }
    void clear()
    {
        beginResetModel();
        rows_.clear();
        endResetModel();
    }
    void set(int row, const QString& text)
    {
        rows_[row] = text;
        const QModelIndex i = index(row);
        emit dataChanged(i, i, {Qt::DisplayRole});
    }
    // Takes the rows in `order`; the views' chosen and current rows move with them.
    void permute(const std::vector<int>& order)
    {
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        const QModelIndexList from = persistentIndexList();
        std::vector<int> newRow(from.isEmpty() ? 0 : order.size());
        for (size_t i = 0; i < newRow.size(); ++i)
            newRow[static_cast<size_t>(order[i])] = int(i);
        // In place, cycle by cycle: row i takes the text of row order[i].
        std::vector<bool> placed(order.size());
        for (size_t start = 0; start < order.size(); ++start) {
            if (placed[start])
                continue;
            QString first = std::move(rows_[qsizetype(start)]);
            size_t i = start;
            for (size_t from = size_t(order[i]); from != start; i = from, from = size_t(order[i])) {
                rows_[qsizetype(i)] = std::move(rows_[qsizetype(from)]);
                placed[i] = true;
            }
            rows_[qsizetype(i)] = std::move(first);
            placed[i] = true;
        }
        QModelIndexList to;
        to.reserve(from.size());
        for (const QModelIndex& i : from)
            to.append(index(newRow[static_cast<size_t>(i.row())]));
        changePersistentIndexList(from, to);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }

private:
    QStringList rows_;
};

TextList::TextList(Window* w, const QString& name, QWidget* parent)
    : Control(w, name, Kind::TextList), view_(place(this, new QListView(parent), name)),
      model_(new TextListModel(view_))
{
    view_->setModel(model_);
    view_->setUniformItemSizes(true);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QObject::connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, view_,
                     [this] { if (Change) Change(); });
    QObject::connect(view_, &QListView::doubleClicked, view_, [this] { if (DoubleClick) DoubleClick(); });
}
QWidget* TextList::widget() { return view_; }
void TextList::AddRow(const QString& text) { model_->append(QStringList{text}); }
void TextList::AddRows(QStringList texts) { model_->append(std::move(texts)); }
void TextList::RemoveRow(int row)
{
    if (model_->has(row))
        model_->remove(row);
}
void TextList::DeleteAllRows() { model_->clear(); }
int TextList::ListCount() const { return model_->rowCount({}); }
QString TextList::List(int row) const { return model_->has(row) ? model_->at(row) : QString(); }
void TextList::setList(int row, const QString& text)
{
    if (model_->has(row))
        model_->set(row, text);
}
int TextList::ListIndex() const
{
    const QModelIndexList chosen = view_->selectionModel()->selectedRows();
    return chosen.isEmpty() ? -1 : chosen.first().row();
}
void TextList::setListIndex(int row)
{
    if (!model_->has(row)) {
        view_->clearSelection();
        view_->setCurrentIndex({});
        return;
    }
    view_->setCurrentIndex(model_->index(row));
    view_->selectionModel()->select(model_->index(row), QItemSelectionModel::ClearAndSelect);
}
bool TextList::Selected(int row) const
{
    return model_->has(row) && view_->selectionModel()->isRowSelected(row);
}
QString TextList::Text() const { return List(ListIndex()); }
void TextList::Sort()
{
    if (sortColumn_ < 0)
        return;
    const std::vector<int> order = listSortOrder(model_->rows());
    const QSignalBlocker quiet(view_->selectionModel());
    model_->permute(order);
}

} // namespace plat
