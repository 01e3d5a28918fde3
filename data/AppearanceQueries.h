#pragma once
#include "data/Database.h"
#include "data/RecordSet.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

// The appearance settings of the Settings1 row: the skin, and the question
// text's face, size and colour (with the printer text size that "Defaults"
// resets). The windows read the row with settingsRow (DrillQueries) and keep
// it in their rs2.
namespace data {

// The appearance columns of the settings row as the windows read them. With
// no set or no current row every text reads empty.
struct SettingsRow {
    QString skin, face, size, printSize, textColour, titleColour, answerMode;
};
[[nodiscard]] SettingsRow readSettings(const RecordSet* rs);
// The appearance columns as a freshly installed bank holds them: what a
// window shows in place of a settings row the bank has lost.
[[nodiscard]] SettingsRow freshBankSettings();

// The columns one write stores: only those given are assigned.
struct SettingsWrite {
    // Only the columns named are written; every one left out stays as stored.
    std::optional<QString> skin{}, face{}, size{}, printSize{}, textColour{}, titleColour{}, answerMode{};
};

// One row write of the settings row held in `row`: edit, the assignments,
// update. Returns false, writing nothing, when there is no row.
[[nodiscard]] bool storeSettings(const RecordSetPtr& row, const SettingsWrite& columns);

// The settings row as last read through one connection, kept for a window
// that shows it at every question: read again only once settings have been
// stored (storeSettings, through any connection of this program) or another
// connection has changed the bank since.
class KeptSettings {
public:
    // The row, none when the bank has none, or a refusal when the bank
    // refused the read, or when another program holds it and a store of
    // ours changed the row since it was kept (nothing is read then, and
    // nothing said): the window keeps what it shows, and the row is read
    // again the next time.
    [[nodiscard]] Read<std::optional<SettingsRow>> read(const DatabasePtr& db);
private:
    std::optional<SettingsRow> row_;
    bool kept_ = false;
    std::weak_ptr<Database> from_;
    std::uint64_t stores_ = 0;
    std::int64_t othersVersion_ = -1;
};

} // namespace data
