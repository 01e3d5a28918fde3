// The five answer modes: stored in Settings1.state, shown in txtOption, and
// each with its state of the window (menu items, Answer, score box, Cheat
// and which option texts show). Also the Cheat button.
#include "data/AppearanceQueries.h"
#include "data/DrillQueries.h"
#include "drill/DrillSupport.h"
#include "platform/Services.h"

using namespace drill;

namespace {

// The answer-mode table: for each mode, what is shown. The mode's own item
// is hidden; "Show Only Correct Answers" stays in the menu in every mode.
struct ModeRow {
    const char* mode;
    bool use, bypass, turbo, dontTell;   // the four mode items
    bool answer, scoreBox, cheat;
};
const ModeRow kModes[] = {
    {kUseAnswerButton, false, true, true, true, true, true, false},
    {kBypassAnswerButton, true, false, true, true, false, true, false},
    {kTurboAnswer, true, true, false, true, false, true, false},
    {kDontTell, true, true, true, false, false, false, true},
    {kShowOnlyCorrect, true, true, true, true, false, true, false},
};

const ModeRow* rowOf(const QString& mode)
{
    for (const ModeRow& row : kModes)
        if (plat::sameText(mode, row.mode))
            return &row;
    return nullptr;
}

// Stores the mode, reads it back into txtOption and sets the window for it.
bool chooseMode(frmMain& w, const char* mode)
{
    w.rs2 = data::settingsRow(w.QZ7CD);
    w.txtOption().setText(QString::fromLatin1(mode));
    if (w.rs2) {
        data::storeSettings(w.rs2, {.answerMode = w.txtOption().Text().trimmed()});
        w.txtOption().setText(data::readSettings(w.rs2.get()).answerMode);
    }
    applyAnswerModeRow(w, true);
    return false;
}

} // namespace

void drill::applyAnswerModeRow(frmMain& w, bool optionTexts)
{
    const ModeRow* row = rowOf(mode(w));
    if (!row)
        return;
    w.menuItem(QStringLiteral("mnuUserAnswerButton")).setVisible(row->use);
    w.menuItem(QStringLiteral("mnuBipassAnswerButton")).setVisible(row->bypass);
    w.menuItem(QStringLiteral("OptionsTurboAnswer")).setVisible(row->turbo);
    w.menuItem(QStringLiteral("OptionsDontTell")).setVisible(row->dontTell);
    w.cmdAnswer2().setVisible(row->answer);
    w.grp1().setVisible(row->scoreBox);
    w.cmdCheat().setVisible(row->cheat);
    if (!optionTexts)
        return;
    if (plat::sameText(row->mode, kShowOnlyCorrect)) {
        w.CallAnswerShow();
        return;
    }
    for (const char* name : {"txtA", "txtB", "txtC", "txtD"})
        area(w, name).setVisible(true);
}

bool frmMain::mnuUserAnswerButton_Action() { return chooseMode(*this, kUseAnswerButton); }
bool frmMain::mnuBipassAnswerButton_Action() { return chooseMode(*this, kBypassAnswerButton); }
bool frmMain::OptionsTurboAnswer_Action() { return chooseMode(*this, kTurboAnswer); }
bool frmMain::OptionsDontTell_Action() { return chooseMode(*this, kDontTell); }
bool frmMain::OptionShowCorrect_Action() { return chooseMode(*this, kShowOnlyCorrect); }

// Only the correct option's text stays in view; "All the above" and "All of
// the above" answers need all four.
void frmMain::CallAnswerShow()
{
    const QString letter = txtAnswer().Text();
    const char* const rows[] = {"A", "B", "C", "D"};
    const char* const texts[] = {"txtA", "txtB", "txtC", "txtD"};
    int shown = -1;
    for (int i = 0; i < 4; ++i)
        if (plat::sameText(letter, rows[i]))
            shown = i;
    if (shown < 0)
        return;
    const QString d = txtD().Text();
    const bool all = shown == 3 && (plat::sameText(d, "All the above.") || plat::sameText(d, "All of the above"));
    for (int i = 0; i < 4; ++i)
        area(*this, texts[i]).setVisible(all || i == shown);
}

void frmMain::cmdCheat_Action()
{
    auto& cheat = cmdCheat();
    if (plat::sameText(cheat.Caption(), "Hide score?")) {
        grp1().setVisible(false);
        cheat.setCaption(QStringLiteral("Cheat"));
        return;
    }
    if (plat::MsgBoxQuestion(QStringLiteral("Its builds character to face the unknown. Do you really want to see how "
                                            "you are doing on this test? ")) == plat::kYes) {
        plat::MsgBox(QStringLiteral("I am disappointed"));
        grp1().setVisible(true);
        cheat.setCaption(QStringLiteral("Hide score?"));
    } else {
        plat::MsgBox(QStringLiteral("You are truly bold?"));
    }
}
