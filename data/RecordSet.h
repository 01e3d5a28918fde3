#pragma once
#include <QString>
#include <QVariant>
#include <cstdint>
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
class RecordSet {
public:
    bool EOF_() const { return pos_ < 0 || pos_ >= static_cast<int>(rows_.size()); }
    bool AtEnd() const { return EOF_(); }
    void MoveNext();
    void MovePrevious();
    void MoveFirst();
    void MoveLast();
    int RecordCount() const { return static_cast<int>(rows_.size()); }
    int position() const { return pos_; }   // 0-based current row, may be out of range
    // The current row's identity in its table (its rowid); 0 with no current
    // row or when the select read no single table.
    std::int64_t rowId() const { return current() ? rows_[pos_].rowid : 0; }

    // Field by column name, letter case ignored. Null and missing read as "".
    QString Field(const QString& column) const;
    bool hasColumn(const QString& column) const { return columnIndex(column) >= 0; }
    int columnCount() const { return static_cast<int>(names_.size()); }
    QString columnName(int i) const { return names_.at(i); }
    QString cell(int column) const;         // current row by column index

    // Editing the current row: Edit, assign fields, Update writes them.
    void Edit();
    void setField(const QString& column, const QString& value);
    bool Update();
    bool DeleteRecord();
    bool editable() const { return !table_.isEmpty(); }
    // The table an editable set was read from; empty when not editable.
    const QString& tableName() const { return table_; }

private:
    friend class Database;
    struct Row {
        std::int64_t rowid = 0;
        std::string bytes;                   // all cells, UTF-8, back to back
        std::vector<std::uint32_t> ends;     // end offset of each cell
        std::vector<bool> nulls;
    };
    int columnIndex(const QString& column) const;
    static QString cellText(const Row& row, int column);
    bool current() const { return !EOF_(); }

    std::weak_ptr<Database> db_;
    QString table_;                          // empty: not editable
    std::vector<QString> names_;
    std::vector<QString> upperNames_;
    std::vector<Row> rows_;
    int pos_ = 0;
    bool editing_ = false;
    std::vector<std::pair<int, QString>> pending_;
};

using RecordSetPtr = std::shared_ptr<RecordSet>;

} // namespace data
