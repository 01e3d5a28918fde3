// The Examforge panel: the question shown copied into another chapter as a
// new question, with the destination's and the bank's counts.
#include "data/ContentsQueries.h"
#include "data/DrillQueries.h"
#include "data/EditingQueries.h"
#include "data/Transaction.h"
#include "drill/ContentsLink.h"
#include "drill/DrillSupport.h"
#include "drill/Editor.h"
#include "drill/Launch.h"
#include "platform/Services.h"

#include <QColor>

using namespace drill;

namespace {

void showStatus(frmMain& window, const char* text, QColor back)
{
    auto& message = window.txtMessage();
    message.setText(QLatin1String(text));
    message.setBackColor(back);
}

void showReady(frmMain& window) { showStatus(window, "Ready", QColor(0x40, 0x80, 0x00)); }

// The chapters listed anew; a list the bank would not give (it said why)
// leaves the rows shown and gives false.
bool listChapters(frmMain& window)
{
    const data::Read<data::RecordSet> rows = data::chapterList(window.QZ7CD);
    if (!rows)
        return false;
    auto& chapters = window.List1();
    chapters.DeleteAllRows();
    for (; !rows->EOF_(); rows->MoveNext())
        chapters.AddRow(data::chapterName(&*rows));
    return true;
}

} // namespace

// The panel opens on the chapters as the bank lists them: refused, it stays
// closed rather than offer no chapter at all. It always closes.
void frmMain::cmdTransfer_Action()
{
    auto& panel = grpExamforge();
    if (!panel.Visible() && !listChapters(*this))
        return;
    panel.setVisible(!panel.Visible());
}

// Emptying the list leaves no row chosen: the destination stays as it was.
// A chapter the bank would not read (it said why) is not chosen: the list
// goes back to the row it showed, and the counts and Add stay as they were.
void frmMain::List1_Change()
{
    auto& chapters = List1();
    if (chapters.ListIndex() < 0)
        return;
    const data::Read<data::RecordSet> questions = data::chapterQuestions(QZ7CD, chapters.Text());
    if (!questions) {
        chapters.takeBackChoice();
        return;
    }
    showReady(*this);
    txtSelectChapter().setText(chapters.Text());
    xc = questions.set();
    txtQuestionCount().setText(plat::Str(xc->RecordCount()));
    txtDatabaseCount().setText(txtSqlCall().Text());
    cmdAdd().setEnabled(true);
}

// The destination is a chapter of the list, matched as the lists match
// names and stored under the name the list shows, or a chapter made with the
// user's word in the same step as the copy.
void frmMain::cmdAdd_Action()
{
    const QString typed = txtSelectChapter().Text().trimmed();
    if (typed.isEmpty()) {
        plat::MsgBox(QStringLiteral("Please choose the chapter to copy the question into."));
        return;
    }
    if (refuseReservedChapterName(typed))
        return;
    const data::ChapterLookup found = data::listedChapter(QZ7CD, typed);
    if (!found || (!*found && !agreeToMakeChapter(typed)))
        return;
    // A step the bank refuses has been told once, where it was refused:
    // nothing more is said or done, and the panel stays as it was.
    bool made = false;
    {
        // The numbers are counted when the copy is stored, not when the
        // chapter was chosen: a name typed since then counts too.
        data::Transaction transaction(QZ7CD);
        const std::optional<data::ListedChapter> destination = *found ? *found : data::makeChapter(QZ7CD, typed);
        if (!destination)
            return;   // the bank refused the new chapter, and the user has been told
        const data::Read<data::NewNumbers> call = data::nextBankNumber(QZ7CD);
        const data::Read<long long> held =
            call ? data::countChapter(QZ7CD, destination->name()) : data::Read<long long>();
        if (!call || !held)
            return;   // refused, and told
        if (!call->first) {
            plat::MsgBox(data::noNumberLeftNotice(*call));
            return;
        }
        const QString qnum = plat::Str(*held + 1);
        const QString number = plat::Str(*call->first);
        using Col = data::QuestionColumn;
        const data::QuestionColumns copy = {
            {Col::Question, txtQuestion().Text().trimmed()},
            {Col::Answer, txtAnswer().Text().trimmed()},
            {Col::Qnum, qnum},
            {Col::Call, number},
            {Col::A, txtA().Text().trimmed()},
            {Col::B, txtB().Text().trimmed()},
            {Col::C, txtC().Text().trimmed()},
            {Col::D, txtD().Text().trimmed()},
            {Col::Notes, txtNotes().Text().trimmed()},
            {Col::Level, txtLevel().Text().trimmed()},
            {Col::Teach, txtTeach().Text().trimmed()},
            {Col::Remember, QStringLiteral("R")},
        };
        if (data::insertQuestion(QZ7CD, *destination, copy) < 0 || !transaction.commit())
            return;
        txtAddChapter().setText(qnum);
        txtAddData().setText(number);
        txtSelectChapter().setText(destination->name());
        made = !*found;
    }
    Timer2().setMode(1);
    showStatus(*this, "Working", QColor(0x00, 0x80, 0xFF));
    if (made) {
        listChapters(*this);
        cmb1().AddRow(txtSelectChapter().Text());
        if (ContentsLink* contents = contentsWindowIfOpen())
            contents->chaptersChanged();
    }
    GetDataBaseNumber();
    cmdSave2().Push();
}

void drill::takeTypedDestination(frmMain& window)
{
    if (window.txtSelectChapter().Text().trimmed().isEmpty())
        return;
    showReady(window);
    window.GetDataBaseNumber();
    window.cmdAdd().setEnabled(true);
}

void frmMain::Timer2_Action() { showReady(*this); }

void frmMain::cmdCancel_Action() { grpExamforge().setVisible(false); }

void frmMain::GetDataBaseNumber()
{
    recountBank(*this);
    txtDatabaseCount().setText(txtSqlCall().Text());
    // Refused (the bank said why), the chapter's count shown stays.
    const data::Read<data::RecordSet> questions = data::chapterQuestions(QZ7CD, txtSelectChapter().Text().trimmed());
    if (!questions)
        return;
    xc = questions.set();
    txtQuestionCount().setText(plat::Str(xc->RecordCount()));
}
