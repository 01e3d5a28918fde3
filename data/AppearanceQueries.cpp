// The appearance settings of the Settings1 row: the row write.
#include "data/AppearanceQueries.h"

namespace data {

bool storeSettings(const RecordSetPtr& row, std::initializer_list<std::pair<const char*, QString>> columns)
{
    // The writes assume the installed row; a bank without it keeps working
    // and simply remembers nothing.
    if (!row || row->EOF_())
        return false;
    row->Edit();
    for (const auto& [column, value] : columns)
        row->setField(QString::fromLatin1(column), value);
    return row->Update();
}

} // namespace data
