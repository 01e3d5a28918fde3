// The appearance settings of the Settings1 row: the row read and write.
#include "data/AppearanceQueries.h"
#include "data/ColumnTable.h"

#include <utility>

namespace data {

namespace {

using ReadColumn = Column<SettingsRow, QString>;
using WriteColumn = Column<SettingsWrite, std::optional<QString>>;

constexpr ReadColumn kReadColumns[] = {
    {"skin", &SettingsRow::skin},           {"fontmain", &SettingsRow::face},
    {"fontbold", &SettingsRow::size},       {"fontItal", &SettingsRow::printSize},
    {"backcolor", &SettingsRow::textColour}, {"fontColor", &SettingsRow::titleColour},
    {"state", &SettingsRow::answerMode},
};

constexpr WriteColumn kWriteColumns[] = {
    {"skin", &SettingsWrite::skin},           {"fontmain", &SettingsWrite::face},
    {"fontbold", &SettingsWrite::size},       {"fontItal", &SettingsWrite::printSize},
    {"backcolor", &SettingsWrite::textColour}, {"fontColor", &SettingsWrite::titleColour},
    {"state", &SettingsWrite::answerMode},
};

} // namespace

SettingsRow readSettings(const RecordSet* rs) { return readColumns(rs, kReadColumns); }

bool storeSettings(const RecordSetPtr& row, const SettingsWrite& columns)
{
    // The writes assume the installed row; a bank without it keeps working
    // and simply remembers nothing.
    return writeColumns(row, columns, kWriteColumns, [](const std::optional<QString>& value) { return value; });
}

} // namespace data
