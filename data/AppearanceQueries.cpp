// The appearance settings of the Settings1 row: the row read and write.
#include "data/AppearanceQueries.h"
#include "data/ColumnTable.h"
#include "data/DrillQueries.h"
#include "bank/EmbeddedSql.h"

#include <QStringList>
#include <sqlite3.h>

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

SettingsRow freshBankSettings()
{
    // The installer's own schema and seed, run once in a bank held in memory:
    // the values are those every new bank gets, with no copy of them here.
    static const SettingsRow fresh = [] {
        SettingsRow row;
        QStringList names;
        for (const ReadColumn& column : kReadColumns)
            names << QLatin1String(column.name);
        const QByteArray select = QStringLiteral("SELECT %1 FROM Settings1").arg(names.join(QStringLiteral(", "))).toUtf8();
        sqlite3* db = nullptr;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK
            && sqlite3_exec(db, bank::embedded::schemaSql, nullptr, nullptr, nullptr) == SQLITE_OK
            && sqlite3_exec(db, bank::embedded::seedSql, nullptr, nullptr, nullptr) == SQLITE_OK
            && sqlite3_prepare_v2(db, select.constData(), select.size(), &stmt, nullptr) == SQLITE_OK
            && sqlite3_step(stmt) == SQLITE_ROW) {
            int at = 0;
            for (const ReadColumn& column : kReadColumns)
                row.*column.member = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, at++)));
        }
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return row;
    }();
    return fresh;
}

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
