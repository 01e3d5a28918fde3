#pragma once
#include "data/Database.h"
#include "data/RecordSet.h"

#include <QString>
#include <initializer_list>
#include <utility>

// The appearance settings of the Settings1 row: the skin, and the question
// text's face, size and colour (with the printer text size that "Defaults"
// resets). The windows read the row with settingsRow (DrillQueries) and keep
// it in their rs2.
namespace data {

// One row write of the settings row held in `row`: edit, the assignments in
// order, update. Returns false, writing nothing, when there is no row.
bool storeSettings(const RecordSetPtr& row, std::initializer_list<std::pair<const char*, QString>> columns);

} // namespace data
