#pragma once
#include "data/RecordSet.h"

#include <QLatin1String>
#include <QString>
#include <cstddef>
#include <optional>

// A typed row read by a table of its members beside the columns that store them.
namespace data {

template <typename Row, typename Member>
struct Column {
    const char* name;
    Member Row::*member;
};

// The row's texts from the current row of `rs`; every text empty with no set
// or no current row.
template <typename Row, std::size_t N>
[[nodiscard]] Row readColumns(const RecordSet* rs, const Column<Row, QString> (&columns)[N])
{
    Row row;
    if (!rs)
        return row;
    for (const Column<Row, QString>& column : columns)
        row.*column.member = rs->Field(QLatin1String(column.name));
    return row;
}

// One row write of the current row of `row`: edit, the columns for which
// `valueOf` gives a value, update. False, writing nothing, with no set or no
// current row.
template <typename Row, typename Member, std::size_t N, typename ValueOf>
[[nodiscard]] bool writeColumns(const RecordSetPtr& row, const Row& values, const Column<Row, Member> (&columns)[N], ValueOf valueOf)
{
    if (!row || row->EOF_())
        return false;
    row->Edit();
    for (const Column<Row, Member>& column : columns)
        if (const std::optional<QString> value = valueOf(values.*column.member))
            row->setField(QLatin1String(column.name), *value);
    return row->Update();
}

} // namespace data
