// Random tests of a typed size from the chapter or the whole bank: the
// number prompt frmInput, its OK and Cancel, and the tests it draws.
#include "sets_fixture.h"
#include "support/HostileTexts.h"

#include <QImage>
#include <QLineEdit>
#include <QPixmap>

namespace {

using namespace setstest;

class RandomTests : public SetsTest {
protected:
    // The Questions menu item, then a count typed into the prompt and OK.
    frmInput& ask(const char* item)
    {
        menu(item);
        frmInput* prompt = plat::ifOpen<frmInput>();
        EXPECT_NE(prompt, nullptr);
        return *prompt;
    }
    void typeCount(frmInput& prompt, const QString& typed)
    {
        prompt.txtInput().setText(QString());
        QTest::keyClicks(prompt.txtInput().edit(), typed);
    }
    static bool promptOpen() { return plat::ifOpen<frmInput>() != nullptr; }
};

TEST_F(RandomTests, ThePromptAsksForTheNumber)
{
    openOn(kFire);
    frmInput& prompt = ask("RandomFromCurrent");
    EXPECT_EQ(prompt.Title(), QStringLiteral("Quillmoor Software"));
    EXPECT_EQ(prompt.lblTitle().Text(), QStringLiteral("How Many Questions Would Like For This Test?"));
    EXPECT_EQ(prompt.txtTrace().Text(), QStringLiteral("1"));
    EXPECT_FALSE(prompt.txtTrace().Visible());
    EXPECT_EQ(prompt.cmdOK().Caption(), QStringLiteral("Ok"));
    EXPECT_TRUE(prompt.cmdOK().Default());
    EXPECT_TRUE(prompt.cmdCancel().Cancel());
    EXPECT_EQ(prompt.txtInput().Text(), QString());
    EXPECT_TRUE(prompt.isModal());
    EXPECT_EQ(prompt.surface()->size(), QSize(421, 190));
    EXPECT_FALSE(prompt.windowFlags() & Qt::WindowMaximizeButtonHint);

    // Reaching it again while open keeps it; the other item sets the mode.
    menu("RandomAll");
    EXPECT_EQ(&frmInputWindow(), &prompt);
    EXPECT_EQ(prompt.txtTrace().Text(), QStringLiteral("2"));

    const QString file = QCoreApplication::applicationDirPath() + QStringLiteral("/../sets_number_prompt.png");
    EXPECT_TRUE(prompt.grab().toImage().save(file));
}

TEST_F(RandomTests, ATestFromTheChapterKeepsTheSession)
{
    openOn(kVentilation);
    choose(rightLetter());
    push("cmdAnswer2");
    next(6);
    frmInput& prompt = ask("RandomFromCurrent");
    typeCount(prompt, QStringLiteral("10"));
    prompt.cmdOK().Push();
    EXPECT_FALSE(promptOpen());
    const QStringList drawn = calls();
    EXPECT_EQ(drawn.size(), 10);
    EXPECT_EQ(asSet(drawn).size(), 10);
    EXPECT_TRUE(asSet(bankCalls("SELECT Call FROM Questions WHERE Chapter = 'Ventilation'")).contains(asSet(drawn)));
    EXPECT_EQ(count(), 10);
    EXPECT_EQ(position(), QStringLiteral("1"));
    EXPECT_EQ(progress().Value(), 1);
    EXPECT_EQ(progress().Maximum(), 10);
    EXPECT_EQ(text("txtCorrect"), QStringLiteral("1"));
    EXPECT_EQ(text("txtK"), QString::fromLatin1(kVentilation));
    EXPECT_EQ(text("txtInput"), QStringLiteral("10")) << "the number stays in the search field";

    // More than the chapter holds: all of it.
    typeCount(ask("RandomFromCurrent"), QStringLiteral("500"));
    plat::ifOpen<frmInput>()->cmdOK().Push();
    EXPECT_EQ(count(), 20);
}

TEST_F(RandomTests, ATestFromTheWholeBankMakesTheKeyAll)
{
    openOn(kOfficers);
    frmInput& prompt = ask("RandomAll");
    typeCount(prompt, QStringLiteral("25"));
    prompt.cmdOK().Push();
    EXPECT_EQ(count(), 25);
    EXPECT_EQ(text("txtK"), QStringLiteral("All"));
    QSet<QString> chapters;
    for (auto& rs = *w().rs; !rs.EOF_(); rs.MoveNext())
        chapters << rs.Field(QStringLiteral("Chapter"));
    w().rs->MoveFirst();
    EXPECT_GT(chapters.size(), 1);
}

TEST_F(RandomTests, AChapterWithAQuoteGetsItsTest)
{
    openOn(kOfficers);
    frmInput& prompt = ask("RandomFromCurrent");
    typeCount(prompt, QStringLiteral("5"));
    QTest::keyClick(prompt.txtInput().edit(), Qt::Key_Return);   // Return answers OK
    EXPECT_FALSE(promptOpen());
    EXPECT_EQ(count(), 5);
    EXPECT_EQ(text("txtChapter"), QString::fromLatin1(kOfficers));
}

// Fault mended: a count that is not a whole number above 0 is refused with a
// notice, no test is drawn and the prompt stays open with the text as typed.
TEST_F(RandomTests, CountsThatAreNotWholeNumbersAboveZeroAreRefused)
{
    openOn(kFire);
    next(3);
    const QString notNumber = QStringLiteral("You must enter a numeric value.");
    const QString notWhole = QStringLiteral("The number of questions must be a whole number above 0.");
    const std::pair<const char*, QString> cases[] = {
        {"abc", notNumber},     {"1e2", notNumber},     {"12 of 40", notNumber},
        {"0", notWhole},        {"-3", notWhole},       {"2.5", notWhole},
        {"99999999999", notWhole}, {"4294967297", notWhole}};
    for (const auto& [typed, notice] : cases) {
        SCOPED_TRACE(typed);
        fakes.messages->notices.clear();
        frmInput& prompt = ask("RandomFromCurrent");
        typeCount(prompt, QString::fromLatin1(typed));
        prompt.cmdOK().Push();
        EXPECT_EQ(notices(), QStringList{notice});
        EXPECT_TRUE(promptOpen());
        EXPECT_EQ(prompt.txtInput().Text(), QString::fromLatin1(typed));
        EXPECT_EQ(count(), 21);
        EXPECT_EQ(position(), QStringLiteral("4"));
        EXPECT_EQ(text("txtInput"), QString());
    }

    // More than the chapter holds draws every question of it.
    fakes.messages->notices.clear();
    frmInput& more = ask("RandomFromCurrent");
    typeCount(more, QStringLiteral("500"));
    more.cmdOK().Push();
    EXPECT_TRUE(notices().isEmpty());
    EXPECT_EQ(count(), 21);
    EXPECT_EQ(text("txtK"), QString::fromLatin1(kFire));

    // Nothing typed is no answer yet: no notice, the prompt waits.
    fakes.messages->notices.clear();
    frmInput& prompt = ask("RandomAll");
    typeCount(prompt, QString());
    prompt.cmdOK().Push();
    EXPECT_TRUE(notices().isEmpty());
    EXPECT_TRUE(promptOpen());
    EXPECT_EQ(text("txtK"), QString::fromLatin1(kFire));

    // Blanks around a whole number are fine.
    typeCount(prompt, QStringLiteral(" 3 "));
    prompt.cmdOK().Push();
    EXPECT_EQ(count(), 3);
}

// Fault mended: with the key "All" the current chapter is the whole bank.
TEST_F(RandomTests, ATestFromTheCurrentChapterOfAllDrawsFromTheWholeBank)
{
    openOn("All");
    frmInput& prompt = ask("RandomFromCurrent");
    typeCount(prompt, QStringLiteral("3"));
    prompt.cmdOK().Push();
    EXPECT_TRUE(notices().isEmpty());
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(position(), QStringLiteral("1"));
    EXPECT_FALSE(text("txtQuestion").isEmpty());
}

TEST_F(RandomTests, CancelChangesNothing)
{
    openOn(kFire);
    next(2);
    frmInput& prompt = ask("RandomAll");
    typeCount(prompt, QStringLiteral("7"));
    prompt.cmdCancel().Push();
    EXPECT_FALSE(promptOpen());
    EXPECT_EQ(count(), 21);
    EXPECT_EQ(text("txtK"), QString::fromLatin1(kFire));
    EXPECT_EQ(text("txtInput"), QString());
    EXPECT_EQ(position(), QStringLiteral("3"));

    // Opened afresh, the field is empty again.
    EXPECT_EQ(ask("RandomFromCurrent").txtInput().Text(), QString());
}

TEST_F(RandomTests, TheHiddenInputButtonDrawsTenAtOnce)
{
    openOn(kFire);
    push("cmdInput");
    EXPECT_TRUE(promptOpen());
    EXPECT_EQ(plat::ifOpen<frmInput>()->txtTrace().Text(), QStringLiteral("1"));
    EXPECT_EQ(count(), 10);
    typeCount(*plat::ifOpen<frmInput>(), QStringLiteral("4"));
    plat::ifOpen<frmInput>()->cmdOK().Push();
    EXPECT_EQ(count(), 4);
}

// A pasted text that is no number is refused with the notice, once; the
// prompt keeps what the field took (NULs dropped, at most a field's length)
// and no test is drawn. A NUL alone leaves the field empty: no answer yet.
class PastedCount : public RandomTests, public ::testing::WithParamInterface<testenv::HostileText> {};

TEST_P(PastedCount, IsRefusedAsNoNumber)
{
    QString kept = GetParam().text;
    kept.remove(QChar(0));
    kept.truncate(32767);
    openOn(kFire);
    next(3);
    frmInput& prompt = ask("RandomFromCurrent");
    testenv::pasteOver(prompt.txtInput().edit(), GetParam().text);
    prompt.cmdOK().Push();

    EXPECT_EQ(notices(), kept.isEmpty() ? QStringList{} : QStringList{"You must enter a numeric value."});
    EXPECT_TRUE(promptOpen());
    EXPECT_TRUE(prompt.txtInput().Text() == kept) << "the field holds " << prompt.txtInput().Text().size()
                                                  << " characters";
    EXPECT_EQ(count(), 21);
    EXPECT_EQ(position(), QStringLiteral("4"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM Questions"), QString::number(kBankSize));
}

INSTANTIATE_TEST_SUITE_P(Hostile, PastedCount, ::testing::ValuesIn(testenv::hostileTexts()), testenv::hostileName);

} // namespace
