// The statistics every chapter choice shows, for awkward chapter names and
// awkward memory states, and when a new high score is announced.
#include "chapters_support.h"

#include "contents/ChapterSelectionPanel.h"
#include "data/ContentsQueries.h"

#include <QFile>
#include <memory>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using chapterstest::ChaptersTest;
using chapterstest::CR;

// Names that must reach the statements as data, whatever they hold.
const testenv::NamedText kOddNames[] = {
    {"Apostrophe", "Officer's Duties"},                           // in the sample bank
    {"AmpersandAndAccent", "Building Construction & Façades"},    // in the sample bank
    {"Umlauts", "Löschzug Überblick"},
    {"QuotedCondition", "x' OR '1'='1"},
    {"InjectedStatement", "Hose'); DROP TABLE Questions; --"},
};

class OddName : public ChaptersTest, public ::testing::WithParamInterface<testenv::NamedText> {};

TEST_P(OddName, ChoosingItCountsOnlyItsQuestions)
{
    const QString name = QString::fromUtf8(GetParam().text);
    if (chapterRows(name) == 0)
        addChapter(name, 3);
    exec("UPDATE Questions SET X = 'X', Remember = 'X' WHERE ID = (SELECT MIN(ID) FROM Questions WHERE Chapter = ?)",
         {name});
    const int inChapter = questionsOf(name);
    const int bank = bankSize();
    frmContents& w = open();
    choose(w, name);

    EXPECT_EQ(w.txtK().Text(), name);
    EXPECT_EQ(w.txtN().Text(), "1");
    EXPECT_EQ(w.txtCC().Text(), "1");
    EXPECT_EQ(w.txtTC().Text(), "0");
    EXPECT_EQ(w.txtUn().Text(), QString::number(inChapter - 1));
    EXPECT_TRUE(w.staCount().Text().startsWith(name + " has " + QString::number(inChapter) + " questions." + CR))
        << w.staCount().Text().toStdString();
    EXPECT_EQ(w.List2().ListCount(), 2);
    EXPECT_EQ(bankSize(), bank) << "the bank is untouched";
}

INSTANTIATE_TEST_SUITE_P(Names, OddName, ::testing::ValuesIn(kOddNames), testenv::CaseName());

// Another program may store a chapter's questions under the name in other
// letter cases (accented letters included): they are the chapter's, found
// through the chapter index as by comparing the names' capitals; a longer
// name that begins the same is not.
TEST_F(ChaptersTest, QuestionsStoredInOtherLetterCasesCountAsTheChapters)
{
    const QString name = QStringLiteral("Löschzug Überblick");
    addChapter(name, 5);
    addChapter(name + QStringLiteral(" II"), 2);
    const QString pick = "SELECT ID FROM Questions WHERE Chapter = ? ORDER BY ID LIMIT ?";
    exec("UPDATE Questions SET Chapter = 'LÖSCHZUG ÜBERBLICK', X = 'X', Remember = 'X' WHERE ID IN (" + pick + ")",
         {name, 2});
    exec("UPDATE Questions SET Chapter = 'löschzug überblick' WHERE ID IN (" + pick + ")", {name, 1});
    frmContents& w = open();

    for (const QString& key : {name, QStringLiteral("LÖSCHZUG überblick")}) {
        SCOPED_TRACE(key.toStdString());
        w.txtK().setText(key);
        w.txtChapter().setText(key);
        w.push(QStringLiteral("cmdGet"));
        EXPECT_TRUE(w.staCount().Text().startsWith(key + " has 5 questions." + CR)) << w.staCount().Text().toStdString();
        EXPECT_EQ(w.txtN().Text(), "2");
        EXPECT_EQ(w.txtCC().Text(), "2");
        EXPECT_EQ(w.txtUn().Text(), "3");
        EXPECT_EQ(w.List2().ListCount(), 4);
    }
}

// Questions of no chapter, of an empty name, of a name stored as a number or
// as a blob, lie among the chapter names in the index: the chapter's other
// spellings beyond them are still its own, and the bank counts them all.
TEST_F(ChaptersTest, OddlyStoredChapterNamesLeaveTheChaptersSpellingsFound)
{
    exec("UPDATE Questions SET X = '', Remember = 'R'");
    const int inChapter = questionsOf("Ventilation");
    const QString one = "INSERT INTO Questions (Question, Chapter, X, Remember) VALUES ('odd', %1, 'X', 'X')";
    for (const char* chapter : {"NULL", "''", "7", "x'00ff'", "'VENTILATION'", "'ventilation'", "'zzz'"})
        exec(one.arg(QLatin1String(chapter)));
    const int bank = bankSize();
    frmContents& w = open();
    choose(w, "Ventilation");

    EXPECT_TRUE(w.staCount().Text().startsWith("Ventilation has " + QString::number(inChapter + 2) + " questions."))
        << w.staCount().Text().toStdString();
    EXPECT_TRUE(w.staCount().Text().contains("There are " + QString::number(bank) + " Questions"));
    EXPECT_EQ(w.txtN().Text(), "2");
    EXPECT_EQ(w.txtCC().Text(), "2");
    EXPECT_EQ(w.List2().ListCount(), 4);
}

// Another program may store the markers in small letters (or as blobs):
// they count as their capitals do, and a marker that only looks like one
// (another letter's capital, a longer text, a number) counts as nothing.
TEST_F(ChaptersTest, MarkersStoredInOtherLetterCasesCountAsTheirCapitals)
{
    exec("UPDATE Questions SET X = '', Remember = 'R'");
    const char* const markers[] = {
        "'x', 'r'",    "'X', 'x'",   "'', 'x'",  "NULL, 'X'",
        "'ẋ', 'ｘ'",   "' x', 'X'",  "x'78', x'72'", "1, 1",
    };
    const QString pick = "(SELECT ID FROM Questions WHERE Chapter = 'Ventilation' ORDER BY ID LIMIT 1 OFFSET %1)";
    int offset = 0;
    for (const char* m : markers)
        exec(QStringLiteral("UPDATE Questions SET (X, Remember) = (%1) WHERE ID = %2")
                 .arg(QString::fromUtf8(m), pick.arg(offset++)));
    const auto expect = [](frmContents& w, int unanswered) {
        EXPECT_EQ(w.txtN().Text(), "3");
        EXPECT_EQ(w.txtCC().Text(), "4");
        EXPECT_EQ(w.txtTC().Text(), "3");
        EXPECT_EQ(w.txtUn().Text(), QString::number(unanswered));
    };
    const int unansweredInChapter = questionsOf("Ventilation") - 6;
    exec("UPDATE Settings1 SET Chapter = 'ALL'");
    frmContents& w = open();
    expect(w, bankSize() - 6);
    choose(w, "Ventilation");
    expect(w, unansweredInChapter);
}

// The window reads the figures of the chapter it opens on apart while it
// builds itself: they are those read in place, for the key the last session
// names; a file that is no bank gives none, and the window reads them itself.
TEST_F(ChaptersTest, FiguresReadApartAtOpeningAreThoseReadInPlace)
{
    exec("UPDATE Questions SET X = 'X', Remember = 'X' WHERE ID IN "
         "(SELECT ID FROM Questions WHERE Chapter = 'Ventilation' ORDER BY ID LIMIT 2)");
    exec("UPDATE Questions SET Remember = 'X' WHERE ID = (SELECT MAX(ID) FROM Questions)");
    for (const char* key : {"Ventilation", "ALL", "No Such Chapter"}) {
        SCOPED_TRACE(key);
        exec("UPDATE Settings1 SET Chapter = ?", {QString::fromUtf8(key)});
        const std::optional<data::OpeningStatistics> apart =
            data::openingStatistics(data::bankPath(), &contents::isAllKey).get().statistics;
        ASSERT_TRUE(apart);
        EXPECT_EQ(apart->key, QString::fromUtf8(key));
        const bool whole = contents::isAllKey(apart->key);
        const data::Read<data::ChapterStatistics> read = data::chapterStatistics(testenv::openBank(), apart->key, whole);
        ASSERT_TRUE(read);
        const data::ChapterStatistics& inPlace = *read;
        EXPECT_EQ(apart->figures.bank, inPlace.bank);
        EXPECT_EQ(apart->figures.questions, inPlace.questions);
        EXPECT_EQ(apart->figures.unanswered, inPlace.unanswered);
        EXPECT_EQ(apart->figures.answered, inPlace.answered);
        EXPECT_EQ(apart->figures.answeredCorrectly, inPlace.answeredCorrectly);
        EXPECT_EQ(apart->figures.incorrect, inPlace.incorrect);
    }
    QTemporaryDir dir;
    const QString notABank = dir.filePath(QStringLiteral("QZ7CD.rsd"));
    {
        QFile file(notABank);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("not a question bank") > 0);
    }
    EXPECT_FALSE(data::openingStatistics(notABank, &contents::isAllKey).get().statistics);
    EXPECT_FALSE(
        data::openingStatistics(dir.filePath(QStringLiteral("missing.rsd")), &contents::isAllKey).get().statistics);

    // Opened on the whole bank, the window shows what was read apart.
    exec("UPDATE Settings1 SET Chapter = 'ALL'");
    frmContents& w = open();
    EXPECT_EQ(w.txtN().Text(), "2");
    EXPECT_EQ(w.txtCC().Text(), "3");
    EXPECT_EQ(w.txtTC().Text(), "1");
}

// The thread that reads the opening figures tells nothing of a bank it finds
// damaged or locked: it hands back what it met, with no figures, for the
// window to tell.
TEST_F(ChaptersTest, FiguresReadApartHandBackTheTroubleTheyMetUntold)
{
    const testenv::ShortLockWait shortWait;
    for (const bool locked : {false, true}) {
        SCOPED_TRACE(locked ? "locked" : "damaged");
        fakes = plat::testing::installFakes();
        testenv::installSampleBank();
        // The last session drilled the whole bank: every question is read.
        exec("UPDATE Settings1 SET Chapter = 'ALL'");
        std::unique_ptr<testenv::OtherProgram> other;
        if (locked)
            other = std::make_unique<testenv::OtherProgram>(testenv::OtherProgram::Hold::Exclusive);
        else
            testenv::zeroFirstPageOf("Questions");

        const data::OpeningRead apart = data::openingStatistics(data::bankPath(), &contents::isAllKey).get();

        EXPECT_FALSE(apart.statistics);
        EXPECT_EQ(apart.trouble, locked ? data::BankTrouble::InUse : data::BankTrouble::Damaged);
        EXPECT_FALSE(apart.words.isEmpty());
        EXPECT_TRUE(said().isEmpty()) << said().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(fakes.quit->quits, 0);
    }
}

TEST_F(ChaptersTest, AChapterOfOneQuestionSaysQuestionInTheSingular)
{
    addChapter("Pump Theory", 1);
    addChapter("Pump Practice", 11);
    frmContents& w = open();
    choose(w, "Pump Theory");
    EXPECT_TRUE(w.staCount().Text().startsWith("Pump Theory has 1 question." + QString(CR) + CR));

    choose(w, "Pump Practice");
    EXPECT_TRUE(w.staCount().Text().startsWith("Pump Practice has 11 questions."));
}

// Clearing only the question markers leaves questions in the Question Memory
// that are no longer counted as answered; a correct answer is one given since
// the last reset and not remembered as wrong.
struct MemoryState {
    const char* name;
    const char* key;
    int wrongUnmarked;     // X = 'X', Remember = 'R'
    int wrongAnswered;     // X = 'X', Remember = 'X'
    int rightAnswered;     // X = '',  Remember = 'X'
    const char* correct;
    const char* answered;
    const char* percent;   // "" when the line is left out
};
void PrintTo(const MemoryState& c, std::ostream* os) { *os << c.name; }

class CorrectCount : public ChaptersTest, public ::testing::WithParamInterface<MemoryState> {};

TEST_P(CorrectCount, NeverGoesBelowZero)
{
    const MemoryState s = GetParam();
    const QString in = "SELECT ID FROM Questions WHERE Chapter = 'Ventilation' ORDER BY ID LIMIT ? OFFSET ?";
    int offset = 0;
    auto mark = [&](int n, const char* x, const char* remember) {
        exec("UPDATE Questions SET X = ?, Remember = ? WHERE ID IN (" + in + ")",
             {QString::fromLatin1(x), QString::fromLatin1(remember), n, offset});
        offset += n;
    };
    mark(s.wrongUnmarked, "X", "R");
    mark(s.wrongAnswered, "X", "X");
    mark(s.rightAnswered, "", "X");
    exec("UPDATE Settings1 SET Chapter = ?", {QString::fromLatin1(s.key)});
    frmContents& w = open();

    const int wrong = s.wrongUnmarked + s.wrongAnswered;
    EXPECT_EQ(w.txtN().Text(), QString::number(wrong));
    EXPECT_EQ(w.txtTC().Text(), s.correct);
    EXPECT_EQ(w.txtCC().Text(), s.answered);
    EXPECT_TRUE(w.staCount().Text().contains(QString(CR) + s.correct + "  Correctly Answered Questions."));
    EXPECT_FALSE(w.staCount().Text().contains(QRegularExpression("(^|\r)-\\d"))) << w.staCount().Text().toStdString();
    if (*s.percent)
        EXPECT_TRUE(w.staCount().Text().contains(QString(CR) + s.percent + "%  From All Questions Answered"));
    else
        EXPECT_FALSE(w.staCount().Text().contains("From All Questions Answered"));
}

INSTANTIATE_TEST_SUITE_P(
    States, CorrectCount,
    ::testing::Values(MemoryState{"MarkersClearedMemoryKept", "Ventilation", 2, 0, 0, "0", "0", ""},
                      MemoryState{"MoreRememberedThanAnswered", "Ventilation", 3, 0, 1, "1", "1", "100"},
                      MemoryState{"OrdinarySession", "Ventilation", 0, 2, 1, "1", "3", "33"},
                      MemoryState{"WholeBank", "ALL", 3, 1, 1, "1", "2", "50"}),
    testenv::CaseName());

// "New High Score --> " tells that a score was stored; the whole bank and a
// name without a Chapters row keep none.
struct ScoreKey {
    const char* name;
    const char* key;
    bool stored;
};
void PrintTo(const ScoreKey& c, std::ostream* os) { *os << c.name; }

class NewHighScore : public ChaptersTest, public ::testing::WithParamInterface<ScoreKey> {};

TEST_P(NewHighScore, IsAnnouncedOnlyWhenStored)
{
    const ScoreKey c = GetParam();
    exec("UPDATE Chapters SET Line = '40'");
    frmContents& w = open();
    const QString key = QString::fromUtf8(c.key);
    w.txtK().setText(key);
    w.GetLastScore();
    const QString captionBefore = w.lblScore().Text();

    w.txtLastScore().setText("85");
    w.SaveLastScore();

    EXPECT_EQ(count("SELECT COUNT(*) FROM Chapters WHERE Line = '85'"), c.stored ? 1 : 0);
    if (c.stored) {
        EXPECT_EQ(value("SELECT Line FROM Chapters WHERE Chapter = ?", {key}), "85");
        EXPECT_EQ(w.lblScore().Text(), "New High Score --> ");
    } else {
        EXPECT_EQ(w.lblScore().Text(), captionBefore);
    }
    EXPECT_EQ(w.txtLastScore().Text(), "85");
}

INSTANTIATE_TEST_SUITE_P(Keys, NewHighScore,
                         ::testing::Values(ScoreKey{"Apostrophe", "Officer's Duties", true},
                                           ScoreKey{"Accent", "Building Construction & Façades", true},
                                           ScoreKey{"WholeBank", "All", false},
                                           ScoreKey{"NoSuchChapter", "Pump Theory", false},
                                           ScoreKey{"EmptyKey", "", false}),
                         testenv::CaseName());

TEST_F(ChaptersTest, StoredHighScoreIsShownAtTheNextChoice)
{
    frmContents& w = open();
    choose(w, "Incident Command");
    EXPECT_EQ(w.lblScore().Text(), "");
    EXPECT_FALSE(w.lblPercent().Visible());

    w.txtLastScore().setText("85");
    w.SaveLastScore();
    EXPECT_EQ(w.lblScore().Text(), "New High Score --> ");
    EXPECT_FALSE(w.lblPercent().Visible());

    choose(w, "Ventilation");
    choose(w, "Incident Command");
    EXPECT_EQ(w.txtLastScore().Text(), "85");
    EXPECT_EQ(w.lblScore().Text(), "High Score -->");
    EXPECT_TRUE(w.lblPercent().Visible());
}

} // namespace
