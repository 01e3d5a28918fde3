// What the simulated exam window does: list the categories, show their high
// scores with the two averages, launch a category into the drill window and
// read the About text aloud.
#include "data/Bank.h"
#include "data/ContentsQueries.h"
#include "data/RegistryQueries.h"
#include "drill/ContentsLink.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "registry/DrillLaunch.h"
#include "registry/frmNR.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace {

// The category rows in list order; each label's caption is its category's
// chapter name and the score field beside it shows its high score.
struct Category {
    plat::Label& (frmNR::*label)() const;
    plat::TextField& (frmNR::*score)() const;
};
const Category kCategories[] = {
    {&frmNR::txtAir, &frmNR::txt1},  {&frmNR::txtHeart, &frmNR::txt2}, {&frmNR::txtTra, &frmNR::txt3},
    {&frmNR::txtMed, &frmNR::txt4},  {&frmNR::txtEMS, &frmNR::txt5},   {&frmNR::txtAll, &frmNR::txtScore1},
};
constexpr int kSubjects = 5;   // the first five rows; the sixth is the whole test

// The exam's figures drop the fraction (82.6 gives 82, 42.5 gives 42).
int dropFraction(double value)
{
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::clamp(std::trunc(value), -2147483648.0, 2147483647.0));
}

int wholeValue(const QString& text)
{
    return dropFraction(plat::Val(text));
}

} // namespace

void frmNR::Event_Open()
{
    txtK().setText(drill::contentsWindow().txtK().Text());
    for (const Category& category : kCategories)
        List1().AddRow((this->*category.label)().Text());
    // Scores the bank would not give are not shown as none: the window does not open.
    if (!GetScore())
        Close();
}

void frmNR::List1_Change()
{
    txtChapter().setText(List1().Text());
    txtK().setText(txtChapter().Text());
    // Refused, the scores shown stay; the bank has said why.
    GetScore();
}

bool frmNR::GetScore()
{
    if (!data::connectBank(QZ7CD))
        return false;
    // Every score is read before any is shown: a refusal half way shows none.
    QStringList scores;
    for (const Category& category : kCategories) {
        const data::Read<data::RecordSet> chapter = data::categoryChapter(QZ7CD, (this->*category.label)().Text());
        if (!chapter)
            return false;
        rs = chapter.set();
        // A category the bank lacks shows no score, as one never drilled.
        scores << data::highScore(rs.get());
    }
    qsizetype row = 0;
    for (const Category& category : kCategories)
        (this->*category.score)().setText(scores.at(row++));

    long long sum = 0;
    for (const Category& category : std::span(kCategories).first<kSubjects>())
        sum += wholeValue((this->*category.score)().Text());
    // The divisor is five however many categories have a score.
    txtScore().setText(plat::Format(dropFraction(sum / 5.0), 1));

    const int subjects = wholeValue(txtScore().Text());
    const QString wholeTest = txtScore1().Text();
    const int total = wholeTest.isEmpty() ? subjects : dropFraction((subjects + wholeValue(wholeTest)) / 2.0);
    txtTotal().setText(plat::Format(total, 1));
    return true;
}

void frmNR::cmdLaunch_Action()
{
    if (txtChapter().Text().isEmpty()) {
        plat::MsgBox(QStringLiteral("Please Select A Chapter"));
        return;
    }
    launch();
}

void frmNR::List1_DoubleClick() { launch(); }

void frmNR::launch()
{
    registry::launchDrill(txtChapter().Text());
    Close();
}

void frmNR::cmdExit_Action()
{
    drill::contentsWindow().Show();
    Close();
}

void frmNR::cmdRead_Action() { plat::Speak(txtRead().Text(), false); }
