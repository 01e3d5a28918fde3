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

// The Examforge panel's check (the question stored, then the answer graded)
// is one answer as well: refused at its start (the bank locked) or part way
// (the disk fills when the chosen letter is written), it is told once and
// nothing of it is kept, in the bank or in the figures.
class RefusedCheck : public DrillTest, public ::testing::WithParamInterface<bool> {
protected:
    QString flags(const QString& call)
    {
        return value("SELECT Remember || '|' || X || '|' || Elephant || '|' || E || '|' || IFNULL(Snoop, '') "
                     "|| '|' || IFNULL(XX, '') FROM Questions WHERE Call = ?", {call});
    }
};

TEST_P(RefusedCheck, KeepsNothingOfTheCheck)
{
    const bool partWay = GetParam();
    open(kFire, "Show Only Correct Answer");
    push("cmdTransfer");
    w().ctl<plat::RadioButton>(QStringLiteral("opt") + wrongLetter()).setValue(true);
    const QString call = text("txtCall");
    exec("UPDATE Questions SET Remember = 'R', X = '', Elephant = '', E = '', Snoop = '', XX = '' WHERE Call = ?",
         {call});
    const QString before = flags(call);
    const QStringList figures = {"txtCorrect", "txtIncorrect", "txtCount1", "txtScore", "txtSA", "lblX"};
    QStringList shownBefore;
    for (const QString& f : figures)
        shownBefore << text(f.toLatin1().constData());
    fakes.messages->shown.clear();

    if (partWay) {
        exec("CREATE TABLE Filler (b BLOB)");
        exec("CREATE TRIGGER FillUp AFTER UPDATE OF Snoop ON Questions "
             "BEGIN INSERT INTO Filler VALUES (zeroblob(400000)); END");
        const QString pages = w().QZ7CD->SQLSelect(QStringLiteral("PRAGMA page_count"))->cell(0);
        ASSERT_TRUE(w().QZ7CD->SQLExecute(QStringLiteral("PRAGMA max_page_count = %1").arg(pages)));
        push("cmdAnswer");
    } else {
        OtherWriter other;
        push("cmdAnswer");
    }

    ASSERT_EQ(fakes.messages->shown.size(), 1) << fakes.messages->shown.join('\n').toStdString();
    EXPECT_TRUE(fakes.messages->shown.front().contains("could not be written"))
        << fakes.messages->shown.front().toStdString();
    EXPECT_EQ(flags(call), before);
    for (qsizetype i = 0; i < figures.size(); ++i)
        EXPECT_EQ(text(figures[i].toLatin1().constData()), shownBefore[i]) << figures[i].toStdString();

    // With the bank free again the same check is kept whole.
    if (partWay) {
        ASSERT_TRUE(w().QZ7CD->SQLExecute(QStringLiteral("PRAGMA max_page_count = 1000000")));
    }
    fakes.messages->shown.clear();
    push("cmdAnswer");
    EXPECT_TRUE(fakes.messages->shown.isEmpty());
    EXPECT_EQ(flags(call), QStringLiteral("X|X|X|X|%1|X").arg(wrongLetter()));
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusedCheck, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "PartWay" : "AtItsStart"); });

} // namespace
