// The five answer modes: stored in Settings1.state, shown in txtOption, and
// each with its state of the window (menu items, Answer, score box, Cheat
// and which option texts show). Also the Cheat button.
#include "data/AppearanceQueries.h"
#include "data/DrillQueries.h"
#include "drill/DrillSupport.h"
#include "drill/Editor.h"
#include "platform/Services.h"

using namespace drill;

namespace {

// The answer-mode table, in the order of AnswerMode: for each mode, what is
// shown. The mode's own item is hidden; "Show Only Correct Answers" stays in
// the menu in every mode.
struct ModeRow {
    bool use, bypass, turbo, dontTell;   // the four mode items
    bool answer, scoreBox, cheat;
};
const ModeRow kModes[] = {
    {false, true, true, true, true, true, false},
    {true, false, true, true, false, true, false},
    {true, true, false, true, false, true, false},
    {true, true, true, false, false, false, true},
    {true, true, true, true, false, true, false},
};
static_assert(std::size(kModes) == std::size(kModeTexts));

// Stores the mode, and sets the window for the mode the bank holds then.
bool chooseMode(frmMain& window, AnswerMode chosen)
{
    const data::Read<data::RecordSet> row = data::settingsRow(window.QZ7CD);
    // A bank that would not be read (it said why) keeps the mode shown.
    AnswerMode shown = row ? chosen : mode(window);
    if (row)
        window.rs2 = row.set();
    if (row && !row->EOF_()) {
        // Stored or refused (the bank said why), the row holds the bank's mode.
        const bool stored = data::storeSettings(window.rs2, {.answerMode = QString::fromLatin1(modeText(chosen))});
        shown = stored ? chosen : answerModeOf(data::readSettings(window.rs2.get()).answerMode);
    }
    showAnswerMode(window, shown, true);
    return false;
}

} // namespace

AnswerMode drill::answerModeOf(const QString& text)
{
    for (size_t at = 0; at < std::size(kModeTexts); ++at)
        if (plat::sameText(text, kModeTexts[at]))
            return static_cast<AnswerMode>(at);
    return kFreshBankMode;
}

void drill::showAnswerMode(frmMain& window, AnswerMode answerMode, bool optionTexts)
{
    window.txtOption().setText(QString::fromLatin1(modeText(answerMode)));
    const ModeRow& row = kModes[static_cast<int>(answerMode)];
    window.mnuUserAnswerButton().setVisible(row.use);
    window.mnuBipassAnswerButton().setVisible(row.bypass);
    window.OptionsTurboAnswer().setVisible(row.turbo);
    window.OptionsDontTell().setVisible(row.dontTell);
    window.cmdAnswer2().setVisible(row.answer);
    window.grp1().setVisible(row.scoreBox);
    window.cmdCheat().setVisible(row.cheat);
    if (optionTexts)
        showOptionTexts(window);
}

void drill::showOptionTexts(frmMain& window)
{
    if (inMode(window, AnswerMode::ShowOnlyCorrect)) {
        window.CallAnswerShow();
        return;
    }
    for (const AreaAccessor text : kOptionTexts)
        (window.*text)().setVisible(true);
}

bool frmMain::mnuUserAnswerButton_Action() { return chooseMode(*this, AnswerMode::UseAnswerButton); }
bool frmMain::mnuBipassAnswerButton_Action() { return chooseMode(*this, AnswerMode::BypassAnswerButton); }
bool frmMain::OptionsTurboAnswer_Action() { return chooseMode(*this, AnswerMode::TurboAnswer); }
bool frmMain::OptionsDontTell_Action() { return chooseMode(*this, AnswerMode::DontTell); }
bool frmMain::OptionShowCorrect_Action() { return chooseMode(*this, AnswerMode::ShowOnlyCorrect); }

// Only the correct option's text stays in view; "All the above" and "All of
// the above" answers need all four, and so does a question that can be
// edited: unlocked, new or changed.
void frmMain::CallAnswerShow()
{
    if (drill::questionEditable(*this)) {
        for (const AreaAccessor text : kOptionTexts)
            (this->*text)().setVisible(true);
        return;
    }
    const QString letter = txtAnswer().Text();
    const char* const letters[] = {"A", "B", "C", "D"};
    int shown = -1;
    for (int row = 0; row < 4; ++row)
        if (plat::sameText(letter, letters[row]))
            shown = row;
    if (shown < 0)
        return;
    const QString optionD = txtD().Text();
    const bool all =
        shown == 3 && (plat::sameText(optionD, "All the above.") || plat::sameText(optionD, "All of the above"));
    for (int row = 0; row < 4; ++row)
        (this->*kOptionTexts[row])().setVisible(all || row == shown);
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
