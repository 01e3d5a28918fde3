// The record set: moving over the rows of a select, reading fields, and
// writing the current row back by its rowid.
#include "data/RecordSet.h"
#include "data/Database.h"
#include "data/SqlText.h"
#include "data/StoredText.h"

#include <QStringList>

namespace data {

void RecordSet::MoveNext()
{
    if (pos_ < static_cast<int>(rows_.size()))
        ++pos_;
    editing_ = false;
}

void RecordSet::MovePrevious()
{
    if (pos_ >= 0)
        --pos_;
    editing_ = false;
}

void RecordSet::MoveFirst()
{
    pos_ = 0;
    editing_ = false;
}

void RecordSet::MoveLast()
{
    pos_ = rows_.empty() ? 0 : static_cast<int>(rows_.size()) - 1;
    editing_ = false;
}

int RecordSet::columnIndex(const QString& column) const
{
    const QString upper = column.toUpper();
    for (size_t i = 0; i < upperNames_.size(); ++i)
        if (upperNames_[i] == upper)
            return static_cast<int>(i);
    return -1;
}

QString RecordSet::cellText(const Row& row, int column)
{
    const std::uint32_t begin = column == 0 ? 0 : row.ends[column - 1];
    return fromStored(row.bytes.data() + begin, row.ends[column] - begin);
}

QString RecordSet::cell(int column) const
{
    if (!current() || column < 0 || column >= columnCount())
        return {};
    return cellText(rows_[pos_], column);
}

QString RecordSet::Field(const QString& column) const
{
    const int c = columnIndex(column);
    if (!current() || c < 0)
        return {};
    for (const auto& [i, value] : pending_)
        if (editing_ && i == c)
            return value;
    return cellText(rows_[pos_], c);
}

void RecordSet::Edit()
{
    if (!current())
        return;
    editing_ = true;
    pending_.clear();
}

void RecordSet::setField(const QString& column, const QString& value)
{
    const int c = columnIndex(column);
    if (!current() || c < 0)
        return;
    if (!editing_) {
        editing_ = true;
        pending_.clear();
    }
    for (auto& [i, v] : pending_)
        if (i == c) {
            v = value;
            return;
        }
    pending_.emplace_back(c, value);
}

bool RecordSet::Update()
{
    auto db = db_.lock();
    if (!current() || !editing_ || table_.isEmpty() || !db) {
        editing_ = false;
        pending_.clear();
        return false;
    }
    editing_ = false;
    if (pending_.empty())
        return true;
    QStringList sets;
    Params values;
    for (const auto& [i, value] : pending_) {
        sets << data::quotedIdentifier(names_[i]) + QStringLiteral(" = ?");
        values.emplace_back(value);
    }
    values.emplace_back(static_cast<qlonglong>(rows_[pos_].rowid));
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                            .arg(data::quotedIdentifier(table_), sets.join(QStringLiteral(", ")));
    const bool ok = db->SQLExecute(sql, values);
    if (ok) {
        // Keep the cached row in step with what was written.
        Row& row = rows_[pos_];
        std::vector<QString> cells(names_.size());
        for (size_t c = 0; c < names_.size(); ++c)
            cells[c] = cellText(row, static_cast<int>(c));
        for (const auto& [i, value] : pending_) {
            cells[i] = value;
            row.nulls[i] = false;
        }
        row.bytes.clear();
        for (size_t c = 0; c < cells.size(); ++c) {
            row.bytes += toStored(cells[c]).toStdString();
            row.ends[c] = static_cast<std::uint32_t>(row.bytes.size());
        }
    }
    pending_.clear();
    return ok;
}

bool RecordSet::DeleteRecord()
{
    auto db = db_.lock();
    if (!current() || table_.isEmpty() || !db)
        return false;
    const bool ok = db->SQLExecute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(data::quotedIdentifier(table_)),
                                   {static_cast<qlonglong>(rows_[pos_].rowid)});
    if (ok)
        rows_.erase(rows_.begin() + pos_);   // the next row becomes current
    editing_ = false;
    pending_.clear();
    return ok;
}

} // namespace data
