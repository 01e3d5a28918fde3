#pragma once
#include "data/RecordSet.h"

#include <QLatin1String>
#include <QString>
#include <cstddef>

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
Row readColumns(const RecordSet* rs, const Column<Row, QString> (&columns)[N])
{
    Row row;
    if (!rs)
        return row;
    for (const Column<Row, QString>& column : columns)
        row.*column.member = rs->Field(QLatin1String(column.name));
    return row;
}

} // namespace data
