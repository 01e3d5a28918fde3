// The settings row kept for the question display: whatever changed the
// stored face, size and colour, the next read gives the row as stored.
#include "data/AppearanceQueries.h"
#include "data/DrillQueries.h"
#include "platform/Services.h"
#include "support/TestEnv.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Checks that data::KeptSettings, read through one connection, gives the Settings1 row as it now
// stands after each kind of change: a store through the same connection, a store through a second
// one, or raw SQL. SetUp installs the platform fakes and a sample bank, then opens two connections
// with testenv::openBank. face() reads through the first one. The cases run in order and each
// starts from the row the one before left, so the insert follows the delete.
class KeptSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The fakes and the sample bank go in before either connection opens.
        fakes = plat::testing::installFakes();
        testenv::installSampleBank();
        window = testenv::openBank();
        other = testenv::openBank();
    }
    void TearDown() override
    {
        // Both connections are released before the bank is removed.
        window.reset();
        other.reset();
        testenv::removeBank();
    }
    QString face()
    {
        const data::Read<std::optional<data::SettingsRow>> row = kept.read(window);
        // A refused read, a missing row and a stored face give three distinct strings, so a case
        // can tell them apart.
        if (!row)
            return QStringLiteral("<refused>");
        return *row ? (*row)->face : QStringLiteral("<no row>");
    }

    plat::testing::Fakes fakes{};
    data::DatabasePtr window, other;
    data::KeptSettings kept;
};

TEST_F(KeptSettingsTest, EveryChangeToTheRowShowsAtTheNextRead)
{
    ASSERT_TRUE(window->SQLExecute(QStringLiteral("UPDATE Settings1 SET fontmain = 'Arial'")));
    EXPECT_EQ(face(), "Arial");
    // A second read with no change between them must give the same face.
    EXPECT_EQ(face(), "Arial");

    const struct {
        const char* how;
        std::function<void()> change;
        QString face;
    } cases[] = {
        {"stored through the same connection",
         [&] { EXPECT_TRUE(data::storeSettings(data::settingsRow(window).set(), {.face = QStringLiteral("Courier")})); }, "Courier"},
        {"stored through another connection of the program",
         [&] { EXPECT_TRUE(data::storeSettings(data::settingsRow(other).set(), {.face = QStringLiteral("Times")})); }, "Times"},
        {"written by another connection",
         [&] { EXPECT_TRUE(other->SQLExecute(QStringLiteral("UPDATE Settings1 SET fontmain = 'Verdana'"))); }, "Verdana"},
        {"the row deleted by another connection",
         [&] { EXPECT_TRUE(other->SQLExecute(QStringLiteral("DELETE FROM Settings1"))); }, "<no row>"},
        {"a row added again", [&] { EXPECT_TRUE(other->SQLExecute(QStringLiteral("INSERT INTO Settings1 (fontmain) VALUES ('Georgia')"))); },
         "Georgia"},
    };
    for (const auto& c : cases) {
        c.change();
        EXPECT_EQ(face(), c.face) << c.how;
    }
}

} // namespace
