// The record set: moving over the rows of a select, reading fields, and
// writing the current row back by its rowid.
#include "data/RecordSet.h"
#include "data/Database.h"
#include "data/SqlText.h"
#include "data/StoredText.h"
#include "platform/LargePages.h"

#include <QStringList>
#include <algorithm>
#include <cstring>
#include <limits>

namespace data {

RecordSet::RecordSet(const RecordSet& other) : std::enable_shared_from_this<RecordSet>()
{
    *this = other;
}

RecordSet& RecordSet::operator=(const RecordSet& other)
{
    if (this == &other)
        return *this;
    blocks_ = other.blocks_;
    // The free end of the last block stays the other set's: this set's next
    // row goes into a block of its own.
    blockLeft_ = 0;
    blockStart_ = nullptr;
    db_ = other.db_;
    table_ = other.table_;
    names_ = other.names_;
    rows_ = other.rows_;
    pos_ = other.pos_;
    editing_ = other.editing_;
    pending_ = other.pending_;
    pages_ = other.pages_;
    cells_ = other.cells_;
    return *this;
}

void RecordSet::MoveNext()
{
    moving();
    if (pos_ < static_cast<int>(rows_.size()))
        ++pos_;
    readTo(pos_);
    readCells(pos_);
}

void RecordSet::MovePrevious()
{
    moving();
    if (pos_ >= 0)
        --pos_;
    readCells(pos_, true);
}

void RecordSet::MoveFirst()
{
    moving();
    pos_ = 0;
    readTo(pos_);
    readCells(pos_);
}

void RecordSet::MoveLast()
{
    moving();
    readTo(std::numeric_limits<int>::max());
    pos_ = rows_.empty() ? 0 : static_cast<int>(rows_.size()) - 1;
    readCells(pos_, true);
}

void RecordSet::MoveTo(int position)
{
    moving();
    readTo(position);
    pos_ = std::clamp(position, -1, static_cast<int>(rows_.size()));
    readCells(pos_);
}

int RecordSet::columnIndex(const QString& column) const
{
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i].compare(column, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

namespace {

// A block for rows. From 2 MB on, blocks are mapped on their own, on huge
// pages where the system gives them: every first touch of a 4 KB page of
// fresh memory costs a fault, and a whole bank's rows would touch some twelve
// thousand. Smaller blocks come from the heap, which reuses what the last
// set freed (a chapter's rows, switching chapters).
std::shared_ptr<char[]> newBlock(size_t size)
{
    if (size >= plat::kLargePage)
        if (plat::LargeBlock block = plat::mapLargePages(size); block.memory)
            return std::move(block.memory);
    return std::make_shared_for_overwrite<char[]>(size);
}

std::uint32_t endOf(const char* data, int column)
{
    std::uint32_t end;
    std::memcpy(&end, data + column * sizeof end, sizeof end);
    return end;
}

} // namespace

RecordSet::Row RecordSet::makeRow(std::int64_t rowid, int columns, const char* const* cells, const int* sizes)
{
    const size_t header = columns * sizeof(std::uint32_t);
    size_t total = header;
    for (int c = 0; c < columns; ++c)
        total += sizes[c];
    if (total > blockLeft_ || !blockStart_) {
        // Small sets stay small: blocks start at 4 KB and double up to 2 MB.
        const size_t size = std::max(total, size_t{4096} << std::min<size_t>(blocks_.size(), 9));
        blocks_.push_back(newBlock(size));
        blockLeft_ = size;
        blockStart_ = blocks_.back().get();
    }
    char* out = blockStart_;
    blockStart_ += total;
    blockLeft_ -= total;
    Row row;
    row.rowid = rowid;
    row.data = out;
    std::uint32_t end = 0;
    for (int c = 0; c < columns; ++c) {
        if (sizes[c] > 0)
            std::memcpy(out + header + end, cells[c], sizes[c]);
        end += static_cast<std::uint32_t>(sizes[c]);
        std::memcpy(out + c * sizeof end, &end, sizeof end);
    }
    return row;
}

QString RecordSet::cellText(const Row& row, int column) const
{
    const char* data = row.data;
    if (!data)
        return {};
    const char* cells = data + names_.size() * sizeof(std::uint32_t);
    const std::uint32_t begin = column == 0 ? 0 : endOf(data, column - 1);
    return fromStored(cells + begin, endOf(data, column) - begin);
}

QString RecordSet::cell(int column) const
{
    if (!current() || column < 0 || column >= columnCount())
        return {};
    return cellText(rows_[pos_], column);
}

QString RecordSet::Field(const QString& column) const
{
    const int index = columnIndex(column);
    if (!current() || index < 0)
        return {};
    for (const auto& [pendingIndex, value] : pending_)
        if (editing_ && pendingIndex == index)
            return value;
    return cellText(rows_[pos_], index);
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
    const int index = columnIndex(column);
    if (!current() || index < 0)
        return;
    if (!editing_) {
        editing_ = true;
        pending_.clear();
    }
    for (auto& [pendingIndex, pendingValue] : pending_)
        if (pendingIndex == index) {
            pendingValue = value;
            return;
        }
    pending_.emplace_back(index, value);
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
    for (const auto& [index, value] : pending_) {
        sets << data::quotedIdentifier(names_[index]) + QStringLiteral(" = ?");
        values.emplace_back(value);
    }
    values.emplace_back(static_cast<qlonglong>(rows_[pos_].rowid));
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                            .arg(data::quotedIdentifier(table_), sets.join(QStringLiteral(", ")));
    const bool ok = db->SQLExecute(sql, values);
    if (ok) {
        // Keep the cached row in step with what was written; the cells not
        // set keep their stored bytes, and a transaction rolled back puts the
        // row back.
        Row& row = rows_[pos_];
        db->rowChanged(*this, pos_, row);
        const int columns = columnCount();
        const char* stored = row.data + columns * sizeof(std::uint32_t);
        std::vector<const char*> texts(columns);
        std::vector<int> sizes(columns);
        for (int c = 0; c < columns; ++c) {
            const std::uint32_t begin = c == 0 ? 0 : endOf(row.data, c - 1);
            texts[c] = stored + begin;
            sizes[c] = static_cast<int>(endOf(row.data, c) - begin);
        }
        std::vector<QByteArray> written;
        written.reserve(pending_.size());
        for (const auto& [index, value] : pending_) {
            written.push_back(toStored(value));
            texts[index] = written.back().constData();
            sizes[index] = static_cast<int>(written.back().size());
        }
        row = makeRow(row.rowid, columns, texts.data(), sizes.data());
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
    if (ok) {
        rows_.erase(rows_.begin() + pos_);   // the next row becomes current
        readCells(pos_);
    }
    editing_ = false;
    pending_.clear();
    return ok;
}

} // namespace data
