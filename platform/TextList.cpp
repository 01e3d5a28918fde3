// The one-column list box over a model of plain texts, and the sort order
// every list box shares.
#include "platform/TextList.h"
#include "platform/ControlWidgets.h"
#include "platform/Window.h"

#include <QAbstractListModel>
#include <QCollator>
#include <QListView>
#include <QSignalBlocker>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <thread>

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

// Each row as one number: the first six UTF-16 units from `from` on, above
// the row's position. The units are shifted so that they compare as the
// code points do (those above the surrogates 0x800 lower, the two halves of
// a pair 0x2000 higher), a lone surrogate stands as "?", and a text that
// ends leaves zeros; the numbers compare as the texts' starts, then by
// position.
using KeyedRow = unsigned __int128;
constexpr int kKeyUnits = 6;

KeyedRow keyedRow(QStringView s, qsizetype from, int row)
{
    KeyedRow key = 0;
    int units = 0;
    const auto push = [&key, &units](char32_t unit) {
        if (units++ < kKeyUnits)
            key = (key << 16) | unit;
    };
    for (bool ended = false; units < kKeyUnits;) {
        const char32_t point = ended ? 0 : nextCodePoint(s, from);
        ended = point == 0;
        if (point >= 0x10000) {
            push(QChar::highSurrogate(point) + 0x2000);
            push(QChar::lowSurrogate(point) + 0x2000);
        } else {
            push(point >= 0xE000 ? point - 0x800 : point);
        }
    }
    return (key << 32) | static_cast<quint32>(row);
}

int rowOf(KeyedRow k) { return static_cast<int>(static_cast<quint32>(k)); }

// The C locale's order: first by the leading code points after the shared
// start, held in one number with the row, and only where those tie by the
// whole texts, then by position. The numbers are sorted in place, with no
// second buffer: fresh memory costs more here than the comparisons.
std::vector<int> codePointOrder(const QStringList& texts)
{
    const qsizetype from = sharedStart(texts);
    std::vector<KeyedRow> keyed;
    keyed.reserve(static_cast<size_t>(texts.size()));
    for (int i = 0; i < texts.size(); ++i)
        keyed.push_back(keyedRow(texts.at(i), from, i));
    std::sort(keyed.begin(), keyed.end(), [&texts, from](KeyedRow a, KeyedRow b) {
        if ((a >> 32) != (b >> 32))
            return a < b;
        const QStringView x = QStringView(texts.at(rowOf(a))).mid(from);
        const int c = codePointCompare(x, QStringView(texts.at(rowOf(b))).mid(from));
        return c != 0 ? c < 0 : a < b;
    });
    std::vector<int> order;
    order.reserve(keyed.size());
    for (const KeyedRow k : keyed)
        order.push_back(rowOf(k));
    return order;
}

// Sorts the positions in [first, last) stably by `less`. Rows read in the
// order they were entered often come sorted, wholly or for the most part: a
// sorted start costs one comparison a row, and only the rest is sorted and
// merged in after it.
template <class Less>
void sortRun(int* first, int* last, const Less& less)
{
    int* const sorted = std::is_sorted_until(first, last, less);
    if (sorted == last)
        return;
    if (sorted - first < (last - first) / 2) {
        std::stable_sort(first, last, less);
        return;
    }
    std::stable_sort(sorted, last, less);
    std::inplace_merge(first, sorted, last, less);
}

// Tasks run in steps, each step's tasks only once the step before is done.
// The caller takes tasks in turn with helper threads; a helper the system
// has not got round to starting finds nothing left to do, and the caller
// never waits for it, only for tasks under way.
class Steps {
public:
    Steps(unsigned steps, unsigned tasksPerStep, std::function<void(unsigned step, unsigned task)> run)
        : state_(std::make_shared<State>(steps * tasksPerStep, tasksPerStep, std::move(run)))
    {
    }
    void runWith(unsigned helpers)
    {
        // The helpers are the shared pool's threads, which stay for the next
        // sort: a thread started afresh takes longer to come than a part
        // takes to sort.
        for (unsigned h = 0; h < helpers; ++h)
            if (!QThreadPool::globalInstance()->tryStart([state = state_] { work(*state); }))
                break;
        work(*state_);
        for (unsigned done = state_->done; done < state_->total; done = state_->done)
            state_->done.wait(done);
    }

private:
    struct State {
        State(unsigned total, unsigned perStep, std::function<void(unsigned, unsigned)> run)
            : total(total), perStep(perStep), run(std::move(run))
        {
        }
        const unsigned total, perStep;
        const std::function<void(unsigned, unsigned)> run;
        std::atomic<unsigned> next{0}, done{0};
    };
    static void work(State& s)
    {
        for (unsigned i = s.next++; i < s.total; i = s.next++) {
            const unsigned stepStart = i - i % s.perStep;
            for (unsigned done = s.done; done < stepStart; done = s.done)
                s.done.wait(done);
            s.run(i / s.perStep, i % s.perStep);
            ++s.done;
            s.done.notify_all();
        }
    }
    std::shared_ptr<State> state_;
};

// Long lists are sorted in parts, then merged pairwise, each merge cut into
// as many pieces as there are parts; the parts and pieces are shared out
// among threads. Every task has a collator of its own, since one must not
// serve two threads.
constexpr qsizetype kRowsPerPart = 2048;
constexpr unsigned kMostParts = 8;

std::vector<int> collatedOrder(const QStringList& texts, const QCollator& collator)
{
    const size_t n = static_cast<size_t>(texts.size());
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    const auto lessBy = [&texts](const QCollator& c) {
        return [&texts, &c](int a, int b) { return c.compare(texts.at(a), texts.at(b)) < 0; };
    };
    unsigned parts = 1, levels = 0;
    while (parts < kMostParts && qsizetype(2 * parts) * kRowsPerPart <= texts.size())
        parts *= 2, ++levels;
    if (parts < 2) {
        sortRun(order.data(), order.data() + n, lessBy(collator));
        return order;
    }
    std::vector<QCollator> collators;   // made one by one: a copy shares its original's
    collators.reserve(parts);
    for (unsigned t = 0; t < parts; ++t)
        collators.emplace_back(collator.locale());
    std::vector<int> buffers[2] = {std::move(order), std::vector<int>(n)};
    const auto bound = [n, parts](unsigned p) { return n * p / parts; };
    Steps steps(1 + levels, parts, [&](unsigned step, unsigned t) {
        const auto less = lessBy(collators[t]);
        if (step == 0) {
            sortRun(buffers[0].data() + bound(t), buffers[0].data() + bound(t + 1), less);
            return;
        }
        // Runs of `width` parts merge in pairs, cut at points of the earlier
        // run, each found in the later one past the rows that go before it;
        // ties go to the earlier run, so equal texts stay in place.
        const unsigned width = 1u << (step - 1), pieces = 2 * width, pair = t - t % pieces, piece = t % pieces;
        const int* const from = buffers[(step - 1) % 2].data();
        const int* const a = from + bound(pair);
        const int* const b = from + bound(pair + width);
        const int* const end = from + bound(pair + pieces);
        const auto cut = [&](unsigned k) {
            const int* const at = a + (b - a) * k / pieces;
            const int* const in = k == pieces ? end : k == 0 ? b : std::lower_bound(b, end, *at, less);
            return std::pair(at, in);
        };
        const auto [a1, b1] = cut(piece);
        const auto [a2, b2] = cut(piece + 1);
        std::merge(a1, a2, b1, b2, buffers[step % 2].data() + bound(pair) + (a1 - a) + (b1 - b), less);
    });
    steps.runWith(std::clamp(std::thread::hardware_concurrency(), 1u, parts) - 1);
    return std::move(buffers[levels % 2]);
}

// True when `hint` is the order `compare` puts the rows in: a permutation
// of them in which each row goes before the next, or ties with it and came
// first. The check costs one comparison a row.
template <class Compare>
bool isOrderOf(const std::vector<int>& hint, qsizetype rows, const Compare& compare)
{
    if (hint.size() != static_cast<size_t>(rows))
        return false;
    std::vector<bool> seen(hint.size());
    for (const int row : hint) {
        if (row < 0 || row >= rows || seen[static_cast<size_t>(row)])
            return false;
        seen[static_cast<size_t>(row)] = true;
    }
    for (size_t i = 1; i < hint.size(); ++i) {
        const int r = compare(hint[i - 1], hint[i]);
        if (r > 0 || (r == 0 && hint[i - 1] > hint[i]))
            return false;
    }
    return true;
}

// A text as the C locale's order compares it: its letters without letter
// case and without accents ("Ménière's" as "meniere's"). That order is
// otherwise the code points', which puts capitals before small letters and
// accented letters after "z".
QString caseBlindKey(const QString& text)
{
    const bool ascii = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
    if (ascii)
        return text.toLower();
    QString bare = text.normalized(QString::NormalizationForm_D);
    bare.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    return bare.toCaseFolded();
}

} // namespace

std::vector<int> listSortOrder(const QStringList& texts, const std::vector<int>& hint)
{
    const QCollator collator;
    if (collator.locale().language() == QLocale::C) {
        QStringList keys;
        keys.reserve(texts.size());
        for (const QString& text : texts)
            keys.append(caseBlindKey(text));
        if (isOrderOf(hint, keys.size(), [&keys](int a, int b) { return codePointCompare(keys.at(a), keys.at(b)); }))
            return hint;
        return codePointOrder(keys);
    }
    if (isOrderOf(hint, texts.size(), [&](int a, int b) { return collator.compare(texts.at(a), texts.at(b)); }))
        return hint;
    // Texts are compared as they stand: a collation key per text would be
    // allocated one by one, which costs more than the comparisons it saves.
    return collatedOrder(texts, collator);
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
    useLegibleSelection(view_);
    QObject::connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, view_,
                     [this] { if (Change && !takingBack_) Change(); });
    // Connected after Change: during a Change the row kept is the one chosen before.
    QObject::connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, view_, [this] {
        const QModelIndexList rows = view_->selectionModel()->selectedRows();
        chosen_ = rows.isEmpty() ? QPersistentModelIndex() : QPersistentModelIndex(rows.first());
    });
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
void TextList::takeBackChoice()
{
    takingBack_ = true;
    setListIndex(chosen_.isValid() ? chosen_.row() : -1);
    takingBack_ = false;
}
bool TextList::Selected(int row) const
{
    return model_->has(row) && view_->selectionModel()->isRowSelected(row);
}
QString TextList::Text() const { return List(ListIndex()); }
namespace {
constexpr size_t kRememberedRows = 2 * kRowsPerPart;
std::map<QString, std::vector<int>> lastOrders;
} // namespace

void TextList::Sort()
{
    if (sortColumn_ < 0)
        return;
    // A long list keeps its order for the next time a window of its name
    // sorts it: rows read again as they stood sort with one check a row.
    std::vector<int>& last = lastOrders[window()->className() + QLatin1Char('.') + Name()];
    std::vector<int> order = listSortOrder(model_->rows(), last);
    {
        const QSignalBlocker quiet(view_->selectionModel());
        model_->permute(order);
    }
    if (order.size() >= kRememberedRows)
        last = std::move(order);
    else
        last.clear();
}

} // namespace plat
