// The appearance settings of the Settings1 row: the row read and write.
#include "data/AppearanceQueries.h"
#include "data/ColumnTable.h"
#include "data/DrillQueries.h"

#include <atomic>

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

// Settings stored by this program, through any of its connections.
std::atomic<std::uint64_t> settingsStores{0};

} // namespace

SettingsRow readSettings(const RecordSet* rs) { return readColumns(rs, kReadColumns); }

bool storeSettings(const RecordSetPtr& row, const SettingsWrite& columns)
{
    // The writes assume the installed row; a bank without it keeps working
    // and simply remembers nothing.
    ++settingsStores;  // a kept copy reads the row again after any store
    return writeColumns(row, columns, kWriteColumns, [](const std::optional<QString>& value) { return value; });
}

Read<std::optional<SettingsRow>> KeptSettings::read(const DatabasePtr& db)
{
    if (!db)
        return {};
    const std::uint64_t stores = settingsStores;
    const bool current = kept_ && from_.lock() == db && stores == stores_;
    // While another program holds the bank the version cannot be read: the
    // row kept serves when no store of ours has changed it since, and
    // otherwise nothing is read (it would be refused too) and nothing said,
    // for a step that only shows a question has nothing to be refused.
    const std::int64_t othersVersion = db->othersVersion();
    if (othersVersion < 0) {
        if (current)
            return row_;
        kept_ = false;
        return {};
    }
    if (!current || othersVersion != othersVersion_) {
        const Read<RecordSet> rs = settingsRow(db);
        kept_ = false;
        if (!rs)
            return {};
        row_.reset();
        if (!rs->EOF_())
            row_ = readSettings(&*rs);
        kept_ = true;
        from_ = db;
        stores_ = stores;
        othersVersion_ = othersVersion;
    }
    return row_;
}

} // namespace data
