// An answer the bank refuses (another program holds it locked past the wait):
// one clear notice, nothing counted or shown as graded, nothing written, no
// option left chosen, and the same option can be chosen again once the bank
// is free.
#include "drill_fixture.h"

#include <sqlite3.h>

namespace {

using drilltest::DrillTest;
using drilltest::kFire;

// Another program in the middle of writing the bank, for as long as it lives.
class OtherWriter {
public:
    OtherWriter()
    {
        sqlite3_open(data::bankPath().toUtf8().constData(), &db_);
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~OtherWriter() { release(); }
    void release()
    {
        if (!db_)
            return;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
};

class RefusedAnswer : public DrillTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RefusedAnswer, IsNeitherCountedNorShownAsGradedNorWritten)
{
    open(kFire, GetParam());
    const QString call = text("txtCall");
    const QString position = this->position();
    const QString row = value("SELECT X || '|' || Elephant || '|' || Remember || '|' || IFNULL(Snoop, '') "
                              "FROM Questions WHERE Call = ?", {call});
    fakes.messages->shown.clear();

    const QString wrong = wrongLetter();
    {
        OtherWriter other;
        choose(wrong);
    }

    ASSERT_EQ(fakes.messages->shown.size(), 1) << fakes.messages->shown.join('\n').toStdString();
    EXPECT_TRUE(fakes.messages->shown.front().contains("could not be written: another program holds it locked"))
        << fakes.messages->shown.front().toStdString();
    for (const char* figure : {"txtCorrect", "txtIncorrect", "txtCount1", "txtScore"})
        EXPECT_EQ(text(figure), "0") << figure;
    EXPECT_EQ(text("txtSA"), "");
    EXPECT_EQ(this->position(), position) << "the drill does not move on";
    EXPECT_EQ(value("SELECT X || '|' || Elephant || '|' || Remember || '|' || IFNULL(Snoop, '') "
                    "FROM Questions WHERE Call = ?", {call}),
              row);
    EXPECT_EQ(markedCount(), 0);

    // The question is as it was before the choice: no option chosen.
    for (const char* letter : {"A", "B", "C", "D"})
        EXPECT_FALSE(w().ctl<plat::RadioButton>(QStringLiteral("opt") + letter).Value()) << letter;
    EXPECT_FALSE(shown("txtAnswer"));

    // Once the other program lets go, the same option chosen again is graded and kept.
    fakes.messages->shown.clear();
    choose(wrong);
    if (QString(GetParam()) == "Use Answer Button")
        push("cmdAnswer2");
    EXPECT_EQ(text("txtIncorrect"), "1");
    EXPECT_TRUE(fakes.messages->shown.isEmpty());
    EXPECT_EQ(column("Remember", call), "X");
    EXPECT_EQ(column("Snoop", call), wrong);
}

INSTANTIATE_TEST_SUITE_P(Modes, RefusedAnswer,
                         ::testing::Values("Use Answer Button", "Bypass Answer Button", "Turbo-Answer"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::erase_if(name, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); });
                             return name;
                         });

} // namespace
