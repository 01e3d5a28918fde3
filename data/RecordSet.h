#pragma once
#include <QString>
#include <QVariant>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace data {

class Database;

// The rows of one select, held in memory in the order the statement returned
// them. The current row can be edited, updated and deleted when the select
// read a single table: each row remembers its rowid for that.
// With no current row (empty result, moved past either end) every field reads
// as the empty text and Edit/Update/DeleteRecord do nothing.
class RecordSet : public std::enable_shared_from_this<RecordSet> {
public:
    RecordSet() = default;
    // A copy shares the rows read so far and keeps rows it updates to itself.
    RecordSet(const RecordSet& other);
    RecordSet& operator=(const RecordSet& other);
    RecordSet(RecordSet&&) = default;
    RecordSet& operator=(RecordSet&&) = default;

    bool EOF_() const { return pos_ < 0 || pos_ >= static_cast<int>(rows_.size()); }
    bool AtEnd() const { return EOF_(); }
    void MoveNext();
    void MovePrevious();
    void MoveFirst();
    void MoveLast();
    // A set read as walked (Database::SQLSelectAsWalked) counts the rows read
    // so far: none only when it has none, all once it stood on its last row.
    int RecordCount() const { return static_cast<int>(rows_.size()); }
    int position() const { return pos_; }   // 0-based current row, may be out of range
    // Back to a position position() gave, past either end included.
    void MoveTo(int position);
    // The current row's identity in its table (its rowid); 0 with no current
    // row or when the select read no single table.
    std::int64_t rowId() const { return current() ? rows_[pos_].rowid : 0; }
    // The rows the last move needed could not be read (another program held
    // the bank locked): a row that stays unread reads as no current row, and
    // a later move that reaches it reads it again.
    bool readRefused() const { return readRefused_; }
    // The current row is one whose cells could not be read yet.
    bool rowUnread() const { return !EOF_() && !rows_[pos_].data; }

    // Field by column name, letter case ignored. Null and missing read as "".
    QString Field(const QString& column) const;
    bool hasColumn(const QString& column) const { return columnIndex(column) >= 0; }
    // A column's index for cell(), looked up once for a walk; -1 when missing.
    int columnIndex(const QString& column) const;
    int columnCount() const { return static_cast<int>(names_.size()); }
    QString columnName(int i) const { return names_.at(i); }
    QString cell(int column) const;         // current row by column index

    // Editing the current row: Edit, assign fields, Update writes them.
    void Edit();
    void setField(const QString& column, const QString& value);
    [[nodiscard]] bool Update();
    // The connection the set was read through, while it is open.
    std::shared_ptr<Database> database() const { return db_.lock(); }
    [[nodiscard]] bool DeleteRecord();
    bool editable() const { return !table_.isEmpty(); }
    // The table an editable set was read from; empty when not editable.
    const QString& tableName() const { return table_; }

private:
    friend class Database;
    // A row: the end offset of each cell (32 bits each), then the cells'
    // UTF-8 back to back, in one of the set's blocks. Null cells read as empty.
    // A set whose cells are read when reached holds rows without data until
    // a move reaches them; the current row always has its data.
    struct Row {
        std::int64_t rowid = 0;
        const char* data = nullptr;
    };
    // Copies a row into the blocks; an updated row is copied anew.
    Row makeRow(std::int64_t rowid, int columns, const char* const* cells, const int* sizes);
    QString cellText(const Row& row, int column) const;
    // Rows are copied into large blocks, one after another, rather than each
    // into an allocation of its own: a select of many rows asks for a few
    // blocks, the large ones on huge pages where the system gives them,
    // which is what makes its first run nearly as quick as the next.
    // Rows are never written once copied, so copies of the set share blocks.
    std::vector<std::shared_ptr<char[]>> blocks_;
    size_t blockLeft_ = 0;
    char* blockStart_ = nullptr;
    bool current() const { return !EOF_() && rows_[pos_].data; }

    // A set read as walked: the statement of its next page (empty once its
    // last row is read), the rowid that page starts after, and its size.
    struct Pages {
        QByteArray sql;
        std::int64_t after = 0;
        int size = 64;
    };
    Pages pages_;
    // Reads pages until the row at `position` is read or the rows run out.
    void readTo(int position);
    // After a page of `read` rows: where the next one starts, and its size.
    void pageRead(size_t read);

    // A set whose cells are read when reached: the statement reading the
    // cells of the rows between two rowids (empty for any other set), and how
    // many rows the next read takes.
    struct Cells {
        QByteArray sql;
        int size = 64;
    };
    Cells cells_;
    // Reads the cells of the row at `position` if they are not read yet,
    // with the unread rows after it (before it, walking back).
    void readCells(int position, bool back = false);

    bool readRefused_ = false;
    // A move starts afresh: nothing it needs was refused yet.
    void moving()
    {
        readRefused_ = false;
        editing_ = false;
    }
    std::weak_ptr<Database> db_;
    QString table_;                          // empty: not editable
    std::vector<QString> names_;             // the column names, in the select's order
    std::deque<Row> rows_;                   // a deque: deleting from the front moves no rows
    int pos_ = 0;                            // the current row's index in rows_
    bool editing_ = false;
    std::vector<std::pair<int, QString>> pending_;   // column index and new text of each field set since Edit
};

using RecordSetPtr = std::shared_ptr<RecordSet>;

} // namespace data
