// The sample bank: well formed, content rich enough to exercise the program
// (apostrophes, accented letters, levels, markers, teach texts), and spelled
// as the program's dictionary spells.
#include "BankFile.h"

#include "bank/BankBuilder.h"
#include "platform/Files.h"
#include "platform/SpellKit.h"

#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <map>

namespace {

using banktest::BankFile;
using banktest::Row;

class SampleBank : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir_ = new QTemporaryDir;
        path_ = dir_->filePath("QZ7CD.rsd").toStdString();
        std::string error;
        ASSERT_TRUE(bank::writeSampleBank(path_, &error)) << error;
    }
    static void TearDownTestSuite()
    {
        delete dir_;
        dir_ = nullptr;
    }
    void SetUp() override { bank_ = std::make_unique<BankFile>(path_); }

    static QTemporaryDir* dir_;
    static std::string path_;
    std::unique_ptr<BankFile> bank_;
};

QTemporaryDir* SampleBank::dir_ = nullptr;
std::string SampleBank::path_;

TEST_F(SampleBank, IsWellFormed)
{
    banktest::expectWellFormedBank(*bank_);
}

TEST_F(SampleBank, HasEnoughQuestionsChaptersAndTerms)
{
    EXPECT_GE(bank_->count("Questions"), 150);
    EXPECT_GE(bank_->count("Chapters"), 6);
    EXPECT_GE(bank_->count("Terms"), 60);
    EXPECT_EQ(bank_->value("SELECT COUNT(*) FROM Chapters WHERE UPPER(Chapter) NOT IN"
                           " (SELECT UPPER(Chapter) FROM Questions)"), "0")
        << "every sample chapter holds questions";
}

TEST_F(SampleBank, QuestionsUseEveryLetterBothLevelsAndTheSpecialTexts)
{
    for (const char* letter : {"A", "B", "C", "D"})
        EXPECT_GE(std::stoi(bank_->value("SELECT COUNT(*) FROM Questions WHERE Answer = ?", {letter})), 20) << letter;
    for (const char* level : {"1", "2"})
        EXPECT_GE(std::stoi(bank_->value("SELECT COUNT(*) FROM Questions WHERE FF = ?", {level})), 20) << level;
    // The same LIKE forms the program's memo-marker sets use.
    for (const char* marker : {"%CodeRQ%", "%NTQ%", "%SCQ%"})
        EXPECT_GT(bank_->rows("SELECT * FROM Questions WHERE  (Memo) Like ?", {marker}).size(), 0u) << marker;
    EXPECT_GE(std::stoi(bank_->value("SELECT COUNT(*) FROM Questions WHERE Memo <> ''")), 50);
    EXPECT_GE(std::stoi(bank_->value("SELECT COUNT(*) FROM Questions WHERE Teach <> ''")), 5);
    EXPECT_GT(std::stoi(bank_->value("SELECT COUNT(*) FROM Questions WHERE D IN ('All of the above.', 'All the above.')")), 2);
    EXPECT_EQ(bank_->value("SELECT COUNT(*) FROM (SELECT Question FROM Questions GROUP BY Question HAVING COUNT(*) > 1)"), "0");
}

TEST_F(SampleBank, TermsAreUniqueAndDefined)
{
    EXPECT_EQ(bank_->value("SELECT COUNT(*) FROM Terms WHERE terms = '' OR def = '' OR terms IS NULL OR def IS NULL"), "0");
    EXPECT_EQ(bank_->value("SELECT COUNT(*) FROM (SELECT 1 FROM Terms GROUP BY UPPER(terms) HAVING COUNT(*) > 1)"), "0");
}

// Chapter names the program must store and find like any other, typed in
// another letter case as a user would.
TEST_F(SampleBank, AwkwardChapterNamesMatchAsTheProgramMatchesKeys)
{
    std::vector<std::string> names;
    for (const Row& r : bank_->rows("SELECT Chapter FROM Chapters"))
        names.push_back(r[0]);
    const auto withApostrophe = std::find_if(names.begin(), names.end(),
                                             [](const std::string& n) { return n.find('\'') != std::string::npos; });
    const auto withAccent = std::find_if(names.begin(), names.end(), [](const std::string& n) {
        return std::any_of(n.begin(), n.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    });
    ASSERT_NE(withApostrophe, names.end());
    ASSERT_NE(withAccent, names.end());

    for (const std::string& name : {*withApostrophe, *withAccent}) {
        SCOPED_TRACE(name);
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return c < 0x80 ? char(std::tolower(c)) : char(c); });
        const std::string inChapter = bank_->value("SELECT COUNT(*) FROM Questions WHERE Chapter = ?", {name});
        EXPECT_GT(std::stoi(inChapter), 0);
        EXPECT_EQ(bank_->value("SELECT COUNT(*) FROM Questions WHERE UPPER(Chapter) = UPPER(?)", {lower}), inChapter);
        EXPECT_EQ(bank_->value("SELECT COUNT(*) FROM Chapters WHERE UPPER(Chapter) = UPPER(?)", {lower}), "1");
    }
}

// The sample bank is ours: every text the program checks the spelling of
// (questions, options, notes, teach texts, terms, definitions, review titles
// and texts) is written as the program's own dictionary spells, and the
// fire service's words it uses are in the word list shipped beside it.
// Chapter names are names, stored as they were given.
TEST_F(SampleBank, ItsTextPassesItsOwnSpellCheck)
{
    plat::SpellKit& kit = plat::spellKit();
    ASSERT_TRUE(kit.prepare(plat::files::childOf(plat::files::applicationFolder(), QStringLiteral("base dictionary")),
                            QStringLiteral("MagicSpeller SCOWL-6 base dict"), 5));
    std::map<QString, int> flagged;
    const char* texts[] = {
        "SELECT Question, A, B, C, D, Memo, Teach FROM Questions",
        "SELECT terms, def FROM Terms",
        "SELECT Chapter, Time FROM Recall WHERE Time <> ''",
    };
    for (const char* sql : texts)
        for (const Row& row : bank_->rows(sql))
            for (const std::string& cell : row) {
                const QString text = QString::fromStdString(cell);
                for (const plat::SpellKit::Span& word : plat::SpellKit::words(text))
                    if (!kit.check(text, word))
                        ++flagged[text.mid(word.start, word.length)];
            }
    kit.unprepare();
    QStringList words;
    for (const auto& [word, count] : flagged)
        words << QStringLiteral("%1 (%2)").arg(word).arg(count);
    EXPECT_TRUE(words.isEmpty()) << words.join(QStringLiteral(", ")).toStdString();
}

// The schema accepts the program's fixed statements, column names that are
// SQL words (Key, Right, Count, Time, Date) included.
TEST_F(SampleBank, AcceptsTheProgramsColumnListsAndBulkForms)
{
    const char* statements[] = {
        "select ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, E, picbox, X, Memo, FF, Elephant,"
        " Snoop, Photo, D_Strip1, Video, Teach, Remember, XX from Questions",
        "select ID, Chapter, Line from Chapters",
        "select ID, Key, XX from Mark",
        "select ID, terms, def, chapter from Terms order by terms",
        "select ID, Terms, Def, Extra from Vocab",
        "select Date, Time, ID, Question, Answer, QNUM, A, B, C, D, Chapter, Picture, Call, E, picbox, X, Memo,"
        " Page, FF, Elephant, Snoop, Clone, Right, Wrong, Bookmark, Total, Score, D_Strip1, Video, Teach,"
        " Remember, XX, MarkLast from Clone",
        "select * from Recall",
        "SELECT * FROM Recall WHERE UPPER(ID) = '1'",
        "select * from questions where UPPER(chapter) in ('VENTILATION','FIRE BEHAVIOUR')order by random() limit 5",
        "SELECT * FROM Questions WHERE UPPER(Remember) = 'R'  And UPPER(Chapter) = 'VENTILATION'",
    };
    for (const char* sql : statements)
        bank_->rows(sql);   // a rejected statement fails the test inside rows()
    EXPECT_EQ(bank_->rows("select * from questions where UPPER(chapter) in ('VENTILATION','FIRE BEHAVIOUR')"
                          "order by random() limit 5").size(), 5u);
    EXPECT_EQ(bank_->value("SELECT Count FROM Recall WHERE UPPER(ID) = '1'"), "Normal");
}

} // namespace
