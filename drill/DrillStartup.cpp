// The drill window's start-up: it takes the contents window's hand-off
// fields, opens its own connection, readies the session marks, the chapter
// popup and the stopwatch, selects the drill set and shows its first
// question with the stored text settings and answer mode. Also the two
// small handlers that belong to its states: the empty-chapter question and
// the contextual click.
#include "data/AppearanceQueries.h"
#include "data/ContentsQueries.h"
#include "data/DrillQueries.h"
#include "data/Bank.h"
#include "drill/DrillSupport.h"
#include "drill/Editor.h"
#include "platform/Services.h"
#include "platform/Text.h"

using namespace drill;

namespace {

// Every position of the largest drill set needs its Mark row. A bank whose
// questions have outgrown the table gets the missing rows, unmarked, so that
// the session-mark cursor can follow the drill set to its last row.
// False when the bank refused the count or the rows (the user has been told).
bool addMissingMarkRows(frmMain& window, long long questions)
{
    const data::Read<long long> rows = data::countSessionMarkRows(window.QZ7CD);
    if (!rows)
        return false;
    if (questions <= *rows)
        return true;
    return data::addSessionMarkRows(window.QZ7CD, static_cast<int>(*rows + 1), static_cast<int>(questions));
}

// A chapter without questions: the editor opens on a new question of the
// chapter, and a moment later the user is asked whether to add some.
void openEditorOnEmptyChapter(frmMain& window)
{
    window.cmdNew().setEnabled(true);
    window.txtChapter().setText(window.txtK().Text());
    window.txtQuestion().SetFocus();
    setQuestionEditable(window, true);
    window.QuestionsUnlockQuestions().setVisible(false);
    window.QuestionsLockQuestions().setVisible(true);
    window.txtAnswer().setVisible(true);
    window.cmdNew().Push();
    window.Timer8().setMode(1);
}

} // namespace

void drill::startSessionClock(frmMain& window)
{
    window.txtTimer2().setText(QStringLiteral("00:00"));
    window.cmdReset().Push();
    window.elapsedTime = 0;
    window.StartStopWatch();
    // The reset just showed the clock's own reading; the session starts at zero.
    window.UpdateStopWatch();

    const QDateTime now = plat::Now();
    window.lblDate().setText(plat::LongDate(now));
    window.lblTime().setText(plat::LongTime(now));
}

void frmMain::Event_Open()
{
    setElastic(true);
    ContentsLink& contents = contentsWindow();
    if (plat::sameText(contents.txtDetect().Text(), "Max"))
        Maximize();
    else
        Restore();
    for (plat::Control* hidden : std::initializer_list<plat::Control*>{&recTextColor(), &mov1()}) {
        hidden->setHeight(0);
        hidden->setWidth(0);
    }

    if (!data::connectBank(QZ7CD)) {
        // Leave no half-built window to be shown: the bank is held by another
        // program (the user has been told, and the launch is not done) or the
        // program is ending.
        Close();
        return;
    }
    txtCloneTell().setText(QString());
    txtSet().setText(QStringLiteral("1"));

    // A session that ended without Exit left its marks behind; a new session
    // counts every position afresh. Marks the bank would not clear would
    // keep the new session's answers from being counted: the drill does not
    // open (the user has been told why).
    if (!data::clearSessionMarks(QZ7CD)) {
        Close();
        return;
    }

    cmdTransfer().setVisible(true);

    txtSkin().setText(contents.txtSkin().Text());
    GetColors();

    // The chapters follow the popup's heading row "List Of Chapters", which
    // stays chosen: filling the popup is no choice of a chapter. A list the
    // bank would not give (it said why) is no bank without chapters.
    auto& popup = cmb1();
    const data::Read<data::RecordSet> chapters = data::chapterList(QZ7CD);
    if (!chapters) {
        Close();
        return;
    }
    for (; !chapters->EOF_(); chapters->MoveNext())
        popup.AddRow(data::chapterName(&*chapters));
    txtK().setText(contents.txtK().Text());
    const QString key = txtK().Text();

    startSessionClock(*this);

    const bool all = isAll(key);
    RenumberDatabase().setVisible(all);
    RenumberDatabase().setEnabled(all);
    RenumberQuestions().setVisible(!all);
    RenumberQuestions().setEnabled(!all);

    // The bank is counted, not read: only the drill set's own rows are held.
    // One chapter is selected by its key, whatever its letter case or quotes.
    // A read the bank refused is no empty chapter: the drill does not open.
    const data::Read<data::RecordSet> set = all ? data::wholeBank(QZ7CD) : data::chapterQuestions(QZ7CD, key);
    data::Read<long long> bankCount;
    if (set)
        bankCount = all ? data::Read<long long>(set->RecordCount()) : data::countBank(QZ7CD);
    const data::Read<data::RecordSet> marks =
        bankCount && addMissingMarkRows(*this, *bankCount) ? data::sessionMarks(QZ7CD) : data::Read<data::RecordSet>();
    if (!marks) {
        Close();
        return;
    }
    rs = set.set();
    wq = marks.set();
    txtSqlCall().setText(plat::Str(*bankCount));

    UpdateDisplay();
    cmdPicture().setVisible(!txtImage().Text().isEmpty());
    mov1().setVisible(false);
    cmdVideo().setVisible(!txtVideo().Text().isEmpty());

    txtCount().setText(plat::Str(rs->RecordCount()));
    QuestionsLockQuestions().setVisible(false);
    cmdSave2().setVisible(false);
    cmdTeach2().setVisible(!txtTeach().Text().isEmpty());

    for (const FieldAccessor counter : kCounters)
        (this->*counter)().setText(QStringLiteral("0"));
    ProgressBar1().setMaximum(plat::toWhole(plat::Val(txtCount().Text())));

    const data::Read<data::RecordSet> settingsRead = data::settingsRow(QZ7CD);
    if (!settingsRead) {
        Close();
        return;
    }
    rs2 = settingsRead.set();
    const data::SettingsRow settings = data::readSettings(rs2.get());
    const QColor colour(settings.textColour);
    recTextColor().setFillColor(colour.isValid() ? colour : QColor(Qt::black));
    txtFont().setText(settings.face);
    txtFontSize().setText(settings.size);
    applyTextSettings(*this);

    const bool settingsKept = !rs2->EOF_();
    showAnswerMode(*this, settingsKept ? answerModeOf(settings.answerMode) : kFreshBankMode, false);

    if (txtChapter().Text().isEmpty())
        openEditorOnEmptyChapter(*this);

    txtLastScore().setText(contents.txtLastScore().Text());

    showOptionTexts(*this);

    const bool review = !isAll(contents.txtChapter().Text());
    OptionsReviewMode().setVisible(review);
    bar3().setVisible(review);

    recTextColor().setVisible(false);
    recTextColor().setEnabled(false);
    cmdOk().Push();
}

void frmMain::Timer8_Action()
{
    const QString question = QStringLiteral("There are no questions in Chapter ") + txtK().Text()
                           + QStringLiteral(", would you like to add some?");
    if (plat::MsgBoxQuestion(question) == plat::kYes)
        return;
    contentsWindow().Show();
    Close();
}

// A contextual click on the window itself moves on while the questions are
// locked; nothing claims the click.
bool frmMain::Event_MouseDown(int, int)
{
    if (plat::sameText(lblState().Text(), "Locked") && IsContextualClick())
        cmdNext().Push();
    return false;
}
