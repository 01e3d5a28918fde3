// The question search: the search field, Return, what is found, a search
// that finds nothing, and the field's closing.
#include "sets_fixture.h"
#include "support/HostileTexts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLineEdit>
#include <vector>

namespace {

using namespace setstest;

class QuestionSearch : public SetsTest {
protected:
    plat::TextField& searchField() const { return w().txtInput(); }
    // Types a text into the open search field, key by key, as the user does.
    void type(const QString& typed)
    {
        QTest::keyClicks(searchField().edit(), typed);
    }
    void pressReturn() { QTest::keyClick(searchField().edit(), Qt::Key_Return); }
    // Search, the text, Return.
    void search(const QString& typed)
    {
        push("cmdSearch");
        searchField().setText(QString());
        type(typed);
        pressReturn();
    }
    // The first question shown once Timer5 has fired.
    void letTimer5Fire()
    {
        auto& t = w().Timer5();
        EXPECT_EQ(t.Mode(), 1);
        t.fire();
    }
};

TEST_F(QuestionSearch, SearchOpensTheFieldAndRemembersThePosition)
{
    openOn(kFire);
    next(6);
    EXPECT_FALSE(shown("txtInput"));
    push("cmdSearch");
    EXPECT_TRUE(shown("txtInput"));
    EXPECT_FALSE(enabled("cmdSearch"));
    EXPECT_EQ(text("lblB"), QStringLiteral("7"));
}

TEST_F(QuestionSearch, FindsTheTextInQuestionsOptionsAndNotesOfEveryChapter)
{
    exec("UPDATE Questions SET Question = 'Where is the ZEBRA crossing?' WHERE Call = '50'");
    exec("UPDATE Questions SET C = 'a zebra hose' WHERE Call = '3'");
    exec("UPDATE Questions SET Memo = 'Zebra note' WHERE Call = '120'");
    exec("UPDATE Questions SET Teach = 'zebra' WHERE Call = '9'");   // not searched
    openOn(kFire);
    search(QStringLiteral("zebra"));
    EXPECT_EQ(calls(), (QStringList{"3", "50", "120"}));
    EXPECT_EQ(position(), QStringLiteral("1"));
    EXPECT_EQ(text("txtCall"), QStringLiteral("3"));
    EXPECT_EQ(text("txtK"), QString::fromLatin1(kFire)) << "the chapter key stays";
    EXPECT_FALSE(shown("txtInput"));
    EXPECT_TRUE(enabled("cmdSearch"));
    EXPECT_EQ(searchField().Text(), QString());
    letTimer5Fire();
    EXPECT_EQ(text("txtCall"), QStringLiteral("3"));
}

TEST_F(QuestionSearch, TextThatLooksLikeSqlOrHoldsQuotesIsSearchedAsText)
{
    exec("UPDATE Questions SET A = 'the officer''s helmet' WHERE Call = '4'");
    openOn(kFire);
    search(QStringLiteral("officer's helmet"));
    EXPECT_EQ(calls(), (QStringList{"4"}));
    search(QStringLiteral("x' OR '1'='1"));
    EXPECT_EQ(count(), 21) << "nothing found: the chapter comes back";
    EXPECT_EQ(value("SELECT COUNT(*) FROM Questions"), QString::number(kBankSize));
}

TEST_F(QuestionSearch, AnEmptySearchFindsTheWholeBank)
{
    openOn(kVentilation);
    search(QString());
    EXPECT_EQ(count(), kBankSize);
}

TEST_F(QuestionSearch, NothingFoundBringsBackTheChapterWithTheSessionKept)
{
    for (const char* key : {kVentilation, "All"}) {
        SCOPED_TRACE(key);
        openOn(key);
        choose(rightLetter());
        push("cmdAnswer2");
        next(3);
        search(QStringLiteral("no question says this"));
        EXPECT_EQ(count(), QString::fromLatin1(key) == QLatin1String("All") ? kBankSize : 20);
        letTimer5Fire();
        EXPECT_EQ(position(), QStringLiteral("1"));
        EXPECT_FALSE(text("txtQuestion").isEmpty());
        EXPECT_EQ(text("txtCorrect"), QStringLiteral("1"));
        EXPECT_TRUE(notices().isEmpty());
        plat::closeAllWindows();
        testenv::processEvents();
    }
}

// Fault mended: only Return searches; typing walks no set and Return does not
// also push the window's default button (Next).
TEST_F(QuestionSearch, TypingOnlyTypesAndReturnSearchesOnce)
{
    openOn(kFire);
    next(4);
    push("cmdSearch");
    searchField().setText(QString());
    type(QStringLiteral("smoke 1"));
    EXPECT_EQ(searchField().Text(), QStringLiteral("smoke 1"));
    EXPECT_EQ(position(), QStringLiteral("5"));
    EXPECT_EQ(text("txtCall"), QStringLiteral("5"));
    EXPECT_EQ(w().rs->position(), 4) << "the drill set stands where the display is";
    EXPECT_EQ(count(), 21);

    exec("UPDATE Questions SET Question = 'unique walrus' WHERE Call IN ('30', '31')");
    searchField().setText(QString());
    type(QStringLiteral("walrus"));
    pressReturn();
    EXPECT_EQ(calls(), (QStringList{"30", "31"}));
    EXPECT_EQ(position(), QStringLiteral("1"));
    EXPECT_EQ(text("txtCall"), QStringLiteral("30"));
    EXPECT_TRUE(notices().isEmpty());
}

TEST_F(QuestionSearch, LosingTheFocusClosesTheFieldAndKeepsTheText)
{
    openOn(kFire);
    push("cmdSearch");
    type(QStringLiteral("pump"));
    QFocusEvent away(QEvent::FocusOut, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(searchField().edit(), &away);
    EXPECT_FALSE(shown("txtInput"));
    EXPECT_TRUE(enabled("cmdSearch"));
    EXPECT_EQ(count(), 21);
    push("cmdSearch");
    EXPECT_EQ(searchField().Text(), QStringLiteral("pump"));
}

// A pasted search is run as the field keeps it (NULs dropped, at most a
// field's length), as text: the question holding that text is found, and the
// bank is left as it was.
class PastedSearch : public QuestionSearch, public ::testing::WithParamInterface<testenv::HostileText> {};

TEST_P(PastedSearch, FindsTheQuestionHoldingItAndWritesNothing)
{
    QString kept = GetParam().text;
    kept.remove(QChar(0));
    kept.truncate(32767);
    exec("UPDATE Questions SET Memo = ? WHERE Call = '7'", {QStringLiteral("[") + kept + QStringLiteral("]")});
    openOn(kFire);
    const QByteArray before = testenv::folderDigest(QFileInfo(data::bankPath()).path());
    push("cmdSearch");
    testenv::pasteOver(searchField().edit(), GetParam().text);
    EXPECT_TRUE(searchField().Text() == kept) << "the field holds " << searchField().Text().size() << " characters";
    pressReturn();

    EXPECT_TRUE(notices().isEmpty()) << notices().join('\n').left(200).toStdString();
    if (kept.isEmpty())
        EXPECT_EQ(count(), kBankSize);
    else
        EXPECT_EQ(calls(), QStringList{"7"});
    EXPECT_EQ(testenv::folderDigest(QFileInfo(data::bankPath()).path()), before);
}

// SQLite's LIKE takes a pattern of at most 50,000 bytes, fewer than a field's
// 32,767 accented letters make: such a search is left out here.
std::vector<testenv::HostileText> searchableTexts()
{
    std::vector<testenv::HostileText> texts;
    for (const testenv::HostileText& t : testenv::hostileTexts())
        if (t.text.left(32767).toUtf8().size() + 2 <= 50000)
            texts.push_back(t);
    return texts;
}

INSTANTIATE_TEST_SUITE_P(Hostile, PastedSearch, ::testing::ValuesIn(searchableTexts()), testenv::hostileName);

} // namespace
