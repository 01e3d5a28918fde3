// Saved sessions: the drill set saved as numbered Clone rows ("CL"), listed
// in the saved-session panel ("R"), loaded back into the drill window or
// deleted, one or all.
#include "data/DrillQueries.h"
#include "data/SetWalk.h"
#include "data/Transaction.h"
#include "drill/DrillSupport.h"
#include "drill/frmMain.h"
#include "platform/Controls.h"
#include "platform/Services.h"
#include "platform/Text.h"

#include <QWidget>

using namespace drill;

namespace {

plat::Listbox& sessions(frmMain& window) { return window.List2(); }

void addSessionRow(plat::Listbox& list, const data::SavedSessionRow& row)
{
    list.AddRow(QStringList{row.bookmark, row.time, row.date, row.chapter, row.score});
}

// Load and Delete act on a chosen session only.
void chooseSession(frmMain& window, const QString& sessionId, const QString& chapter)
{
    window.txtID().setText(sessionId);
    window.txtChapter2().setText(chapter);
    const bool loadable = !chapter.isEmpty();
    window.cmdLoad().setEnabled(loadable);
    window.cmdDelete2().setEnabled(loadable);
}

// The panel gives the question area and the command bar back.
void closePanel(frmMain& window)
{
    window.CanRecall().setVisible(false);
    window.GroupBox14().setVisible(true);
    window.Canvas1().setVisible(true);
    window.cmdRecall().setEnabled(true);
    window.cmdClone().setEnabled(true);
}

} // namespace

// --- saving ------------------------------------------------------------------------------

// Each row of the drill set becomes a Clone row under the next session
// number, with the session's figures as the score box shows them. The
// question's texts are copied from the row itself, trimmed, so they keep
// their line breaks as stored.
void frmMain::cmdClone_Action()
{
    if (!rs)
        return;
    // The next session number is read first: refused (the bank said why),
    // nothing is saved or shown.
    const data::Read<data::RecordSet> numbering = data::savedSessionNumbering(QZ7CD);
    if (!numbering)
        return;
    setMouseCursor(plat::Cursor::Wait);
    cl = numbering.set();
    cl->MoveLast();
    const QString lastNumber = data::readSavedSessionRow(cl.get()).bookmark;
    const int last = lastNumber.isEmpty() ? 0 : plat::toWhole(plat::Val(lastNumber));
    const QString sessionNumber = plat::Str(last + 1);

    // The session is saved whole or not at all; the walk over the set comes
    // back to the question the user stands on. The fields show the session
    // once it is saved.
    const data::SavedSessionTally tally{txtCorrect().Text(), txtIncorrect().Text(), lblDate().Text(),
                                        lblTime().Text(),    txtScore().Text(),     sessionNumber,
                                        txtCall().Text()};
    data::Transaction batch(QZ7CD);
    const data::Read<int> walked = data::walkAndPutBack(*rs, data::WalkFrom::FirstRow, [&](const data::RecordSet&) {
        if (!batch.ok())
            return false;
        data::partOfStep(QZ7CD, data::addSavedSessionRow(QZ7CD, *rs, tally));
        return true;
    });
    // A set the bank would not give whole saves no part of the session.
    data::partOfStep(QZ7CD, !walked.refused());
    const bool stored = batch.commit();
    ShowDrillSetPosition();
    if (stored) {
        txtLastClone().setText(tally.markLast);
        lblB().setText(plat::Str(plat::toWhole(plat::Val(txtSet().Text()))));
        txtCloneNum().setText(sessionNumber);
        plat::MsgBox(QStringLiteral("Cloning Operation Completed"));
    }
    setMouseCursor(plat::Cursor::Arrow);
}

// --- the saved-session panel -------------------------------------------------------------

// One list row per run of rows with one session number, from the run's first row.
void frmMain::cmdRecall_Action()
{
    // Sessions the bank would not list (it said why) are no empty list: the
    // panel does not open.
    const data::Read<data::RecordSet> rows = data::savedSessionRows(QZ7CD);
    if (!rows)
        return;
    cmdCancel1().Push();
    Canvas1().setVisible(false);
    GroupBox14().setVisible(false);
    cmdRecall().setEnabled(false);
    cmdClone().setEnabled(false);
    CanRecall().setVisible(true);

    auto& list = sessions(*this);
    list.DeleteAllRows();
    const char* const headings[] = {"ID", "Time", "Date", "Chapter", "Score"};
    for (int column = 0; column < 5; ++column)
        list.setHeading(column, QString::fromLatin1(headings[column]));
    auto& look = txtLook();
    const data::SavedSessionRow first = data::readSavedSessionRow(&*rows);
    addSessionRow(list, first);
    look.setText(first.bookmark);
    for (rows->MoveFirst(); !rows->EOF_(); rows->MoveNext()) {
        const data::SavedSessionRow row = data::readSavedSessionRow(&*rows);
        if (row.bookmark != look.Text())
            addSessionRow(list, row);
        look.setText(row.bookmark);
    }
}

void frmMain::CanRecall_MouseEnter()
{
    if (QWidget* panel = CanRecall().widget())
        panel->setCursor(Qt::ArrowCursor);
}

void frmMain::List2_MouseEnter()
{
    if (QWidget* list = sessions(*this).widget())
        list->setCursor(Qt::PointingHandCursor);
}

// No row chosen (the list emptied, the chosen row removed) is no session.
void frmMain::List2_Change()
{
    auto& list = sessions(*this);
    const int row = list.ListIndex();
    if (row < 0)
        chooseSession(*this, QString(), QString());
    else
        chooseSession(*this, list.Cell(row, 0), list.Cell(row, 3));
}

// Load, when a session is chosen; its panel closes once the session is
// loaded, and stays while a refused load (the bank said why) leaves it.
void frmMain::List2_DoubleClick()
{
    if (cmdLoad().Enabled())
        cmdLoad().Push();
    else
        Canvas1().setVisible(true);
}

// The session's rows become the drill set, standing on the question that
// was shown when it was saved, with the score box as it was then.
void frmMain::cmdLoad_Action()
{
    const QString sessionId = txtID().Text();
    if (sessionId.isEmpty())
        return;
    if (plat::MsgBoxQuestion(QStringLiteral("Are you sure you would like to resume Saved Session ") + sessionId +
                             QStringLiteral("? ")) != plat::kYes)
        return;
    const QString tell = txtCloneTell().Text();
    txtCloneTell().setText(QStringLiteral("Clone"));
    if (!ReplaceDrillSet(data::savedSession(QZ7CD, sessionId))) {
        txtCloneTell().setText(tell);
        return;
    }
    const QString shownWhenSaved = data::readSavedSessionRow(rs.get()).markLast;
    while (!rs->EOF_() && data::readSavedSessionRow(rs.get()).call != shownWhenSaved)
        rs->MoveNext();
    ShowDrillSetPosition();
    closePanel(*this);
    const data::SavedSessionRow shown = data::readSavedSessionRow(rs.get());
    txtK().setText(shown.chapter);
    cmdTeach2().setVisible(!shown.teach.isEmpty());
}

// Deleting goes by its own statement: the drill set is not touched.
void frmMain::cmdDelete2_Action()
{
    const QString sessionId = txtID().Text();
    if (sessionId.isEmpty())
        return;
    if (plat::MsgBoxQuestion(QStringLiteral("Do you really want to delete Session ID ") + sessionId +
                             QStringLiteral("? ")) != plat::kYes)
        return;
    if (!data::deleteSavedSession(QZ7CD, sessionId))
        return;   // refused, and told: the session stays listed
    auto& list = sessions(*this);
    for (int row = list.ListCount() - 1; row >= 0; --row)
        if (plat::sameText(list.Cell(row, 0), sessionId))
            list.RemoveRow(row);
    chooseSession(*this, QString(), QString());
}

void frmMain::cmdDeleteAll_Action()
{
    if (plat::MsgBoxQuestion(QStringLiteral("Do you really want to delete all save Sessions? ")) != plat::kYes)
        return;
    if (!data::deleteAllSavedSessions(QZ7CD))
        return;   // refused, and told: the sessions stay listed
    sessions(*this).DeleteAllRows();
    chooseSession(*this, QString(), QString());
}

void frmMain::cmdCancel2_Action()
{
    closePanel(*this);
}
