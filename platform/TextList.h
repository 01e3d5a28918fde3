#pragma once
#include "platform/Control.h"

#include <QPersistentModelIndex>
#include <QStringList>
#include <vector>

class QListView;

namespace plat {

class TextListModel;

// The order a list box sorts its rows in: the positions of `texts`, taken in
// the order of the locale's collation, equal texts kept in place. In every
// locale letter case counts for nothing and an accented letter goes beside
// its base letter; in the C locale texts equal but for case and accents are
// equal and keep their places. A `hint`
// that is already that order (an earlier sort of the same rows) is checked
// with one comparison a row and returned; any other hint is ignored.
std::vector<int> listSortOrder(const QStringList& texts, const std::vector<int>& hint = {});

// A one-column list box for long lists of plain texts: its rows are held as
// texts in a model of their own, so tens of thousands of rows cost one text
// each, where the general list box (Listbox) keeps an item per row with
// cells, colours and drag and drop. It speaks the list box's names for what
// it offers, with the same meaning; a selection change runs Change, a double
// click DoubleClick.
class TextList : public Control {
public:
    TextList(Window* w, const QString& name, QWidget* parent);
    QWidget* widget() override;
    void AddRow(const QString& text);
    // Rows handed over whole (std::move) into an empty list are not copied.
    void AddRows(QStringList texts);
    void RemoveRow(int row);
    void DeleteAllRows();
    int ListCount() const;
    QString List(int row) const;          // "" outside the rows
    void setList(int row, const QString& text);
    int ListIndex() const;                // -1 none
    void setListIndex(int row);
    // From a Change handler: the row chosen before this choice is chosen
    // again, without a Change (see Listbox::takeBackChoice).
    void takeBackChoice();
    bool Selected(int row) const;
    QString Text() const;                 // the selected row's text
    int SortedColumn() const { return sortColumn_; }
    void setSortedColumn(int column) { sortColumn_ = column; }
    // Puts the rows in listSortOrder; the chosen row stays chosen, and no
    // Change runs.
    void Sort();
    QListView* view() const { return view_; }

private:
    QListView* view_;
    TextListModel* model_;
    // The row chosen as of the last change of the selection: while a Change
    // handler runs, the one chosen before.
    QPersistentModelIndex chosen_;
    bool takingBack_ = false;
    int sortColumn_ = -1;
};

} // namespace plat
