// Generated banks of any size, for tests and benchmarks of the program.
#include "BankFile.h"

#include "bank/BankBuilder.h"

#include <QTemporaryDir>

namespace {

using banktest::BankFile;
using banktest::Row;

// One bank size to generate. The rejection test below also builds these with negative or zero
// entries, which the writer must refuse.
struct Size {
    int questions;
    int chapters;
};

// Lets googletest print a parameter as its two counts in failure messages.
void PrintTo(const Size& size, std::ostream* out)
{
    *out << size.questions << " questions, " << size.chapters << " chapters";
}

// Each test gets its own temporary directory, which QTemporaryDir removes with the fixture.
class SyntheticBank : public ::testing::TestWithParam<Size> {
protected:
    QTemporaryDir dir_;
    // Both the write and the later read call this with the same default name, so they refer to one
    // file.
    std::string path(const char* name = "QZ7CD.rsd") const { return dir_.filePath(name).toStdString(); }
};

TEST_P(SyntheticBank, HoldsTheRequestedQuestionsSpreadEvenly)
{
    const auto [questions, chapters] = GetParam();
    std::string error;
    ASSERT_TRUE(bank::writeSyntheticBank(path(), questions, chapters, &error)) << error;
    BankFile bank(path());
    banktest::expectWellFormedBank(bank);

    EXPECT_EQ(bank.count("Questions"), questions);
    // The Terms table holds 100 rows whatever the size, even for a bank of zero questions.
    EXPECT_EQ(bank.count("Terms"), 100);
    const auto names = bank.rows("SELECT Chapter FROM Chapters ORDER BY rowid");
    // Chapters are named "Chapter 1" to "Chapter n" in rowid order, which the next loop checks one
    // by one.
    ASSERT_EQ(names.size(), std::size_t(chapters));
    for (int c = 0; c < chapters; ++c)
        EXPECT_EQ(names[c][0], "Chapter " + std::to_string(c + 1));

    // Chapter sizes differ by at most one; the chapters are stored in order.
    for (int c = 0; c < chapters; ++c) {
        const int size = std::stoi(bank.value("SELECT COUNT(*) FROM Questions WHERE Chapter = ?", {names[c][0]}));
        // Earlier chapters take the remainder one each. For 10 questions in 3 chapters: 10/3 = 3
        // with remainder 1, so the counts are 4, 3, 3. For 3 in 5: 1, 1, 1, 0, 0.
        const int expected = questions / chapters + (c < questions % chapters ? 1 : 0);
        EXPECT_EQ(size, expected) << names[c][0];
    }
    // With fewer than two questions, two distinct FF values cannot exist; four distinct answers
    // likewise need four questions.
    if (questions >= 2) {
        EXPECT_EQ(bank.value("SELECT COUNT(DISTINCT FF) FROM Questions"), "2");
    }
    if (questions >= 4) {
        EXPECT_EQ(bank.value("SELECT COUNT(DISTINCT Answer) FROM Questions"), "4");
    }
}

// The sizes cover an empty bank, one question, uneven spreads, one question per chapter, more
// chapters than questions, and two large banks.
INSTANTIATE_TEST_SUITE_P(Sizes, SyntheticBank,
                         ::testing::Values(Size{0, 1}, Size{1, 1}, Size{10, 3}, Size{7, 7}, Size{3, 5},
                                           Size{1000, 12}, Size{50000, 20}),
                         [](const auto& info) {
                             // Gives case names such as "10q_3c", since googletest names allow
                             // only letters, digits and underscores.
                             return std::to_string(info.param.questions) + "q_" +
                                    std::to_string(info.param.chapters) + "c";
                         });

// The same size is written twice into two files, and every question row is compared in rowid
// order, so any variation between runs fails.
TEST(SyntheticBankContent, IsTheSameEveryTimeAndCarriesMarkersAndTeachTexts)
{
    QTemporaryDir dir;
    const std::string first = dir.filePath("a.rsd").toStdString();
    const std::string second = dir.filePath("b.rsd").toStdString();
    ASSERT_TRUE(bank::writeSyntheticBank(first, 200, 4));
    ASSERT_TRUE(bank::writeSyntheticBank(second, 200, 4));
    const char* everything = "SELECT * FROM Questions ORDER BY rowid";
    EXPECT_EQ(BankFile(first).rows(everything), BankFile(second).rows(everything));

    BankFile bank(first);
    for (const char* marker : {"%CodeRQ%", "%NTQ%", "%SCQ%"})
        EXPECT_GT(bank.rows("SELECT * FROM Questions WHERE  (Memo) Like ?", {marker}).size(), 0u) << marker;
    EXPECT_NE(bank.value("SELECT COUNT(*) FROM Questions WHERE Teach <> ''"), "0");
    EXPECT_NE(bank.value("SELECT COUNT(*) FROM Questions WHERE D = 'All of the above.'"), "0");
}

TEST(SyntheticBankContent, RejectsImpossibleSizesWithoutLeavingAFile)
{
    QTemporaryDir dir;
    // The sizes are negative questions, zero chapters and negative chapters. One path serves all
    // three, since none may leave a file behind.
    for (const Size size : {Size{-1, 3}, Size{10, 0}, Size{10, -2}}) {
        const std::string path = dir.filePath("bad.rsd").toStdString();
        std::string error;
        EXPECT_FALSE(bank::writeSyntheticBank(path, size.questions, size.chapters, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
    }
}

} // namespace
