// The edit lock: "Locked", "Unlocked" and "New" in lblState, the two layouts
// of the editor bar, the key that starts an edit and the level check.
#include "drill/DrillSupport.h"
#include "drill/Editor.h"
#include "platform/Menu.h"
#include "platform/Services.h"

using namespace drill;

namespace {

const char* const kAllRefused =
    "You can not unlock the questions when displaying all the questions in the database.  Please select a "
    "single chapter to edit add or delete questions.";

QString state(const frmMain& w) { return w.lblState().Text(); }

void setFieldsReadOnly(frmMain& w, bool on)
{
    for (plat::TextArea* a : {&w.txtQuestion(), &w.txtA(), &w.txtB(), &w.txtC(), &w.txtD(), &w.txtNotes()})
        a->setReadOnly(on);
    w.txtAnswer().setReadOnly(on);
    w.txtLevel().setReadOnly(on);
}

void setEditorButtons(frmMain& w, bool unlocked)
{
    w.cmdSave().setEnabled(false);
    w.cmdSave2().setVisible(false);
    w.cmdDelete().setEnabled(unlocked);
    w.cmdNew().setEnabled(unlocked);
}

void showLockItems(frmMain& w, bool unlocked)
{
    w.menuItem(QStringLiteral("QuestionsUnlockQuestions")).setVisible(!unlocked);
    w.menuItem(QStringLiteral("QuestionsLockQuestions")).setVisible(unlocked);
}

// Both refusals come before any change, whatever the state.
bool unlockRefused(frmMain& w)
{
    if (isAll(w.txtK().Text())) {
        plat::MsgBox(QString::fromLatin1(kAllRefused));
        return true;
    }
    return refuseInSavedSession(w);
}

void setNavigation(frmMain& w, bool on)
{
    for (plat::PushButton* b : {&w.cmdFirst(), &w.cmdPrevious(), &w.cmdNext(), &w.cmdLast(), &w.cmdExit()})
        b->setEnabled(on);
}

// Leaving "New" by the menu drops the question being typed: the fields and
// buttons go back to the stored question the drill set stands on, so that
// it edits, updates and deletes as any other.
void dropNewQuestion(frmMain& w)
{
    if (!w.AddMode)
        return;
    endNewQuestion(w, -1);
    w.UpdateDisplay();
    w.Canvas4().setVisible(false);
    w.mov1().Stop();
    w.mov1().setVisible(false);
    w.cmdTeach2().setVisible(!w.txtTeach().Text().isEmpty());
    w.cmdPicture().setVisible(!w.txtImage().Text().isEmpty());
    w.cmdVideo().setVisible(!w.txtVideo().Text().isEmpty());
    setNavigation(w, true);
    w.cmdCopy().setEnabled(true);
}

void unlock(frmMain& w)
{
    dropNewQuestion(w);
    w.lblState().setText(QStringLiteral("Unlocked"));
    setFieldsReadOnly(w, false);
    for (plat::PushButton* b : {&w.cmdTeach(), &w.cmdSpell(), &w.cmdImage()})
        b->setVisible(true);
    showLockItems(w, true);
    w.txtAnswer().setVisible(true);
    setEditorButtons(w, true);
    applyCopyButtonRule(w);
}

void lock(frmMain& w)
{
    dropNewQuestion(w);
    setFieldsReadOnly(w, true);
    for (plat::PushButton* b : {&w.cmdTeach(), &w.cmdSpell(), &w.cmdImage()})
        b->setVisible(false);
    showLockItems(w, false);
    setEditorButtons(w, false);
    w.lblState().setText(QStringLiteral("Locked"));
    applyCopyButtonRule(w);
}

// A key in any editable field, before the field takes it.
bool editKey(frmMain& w)
{
    if (plat::sameText(state(w), "Unlocked"))
        w.LockStuff();
    if (plat::sameText(state(w), "New")) {
        setNavigation(w, false);
        w.cmdSave().setVisible(true);
        w.cmdSave().setEnabled(true);
        w.cmdSave2().setVisible(false);
    }
    return false;
}

bool isNumber(const QString& text)
{
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

} // namespace

void drill::applyCopyButtonRule(frmMain& w)
{
    if (w.grpNotes().Visible())
        w.cmdCopy().setVisible(plat::sameText(state(w), "Unlocked"));
}

bool frmMain::lblState_MouseDown(int, int)
{
    if (isAll(txtK().Text())) {
        plat::MsgBox(QString::fromLatin1(kAllRefused));
        return false;
    }
    if (plat::sameText(state(*this), "Locked")) {
        if (!refuseInSavedSession(*this))
            unlock(*this);
    } else if (plat::sameText(state(*this), "Unlocked")) {
        lock(*this);
    }
    return false;
}

bool frmMain::QuestionsUnlockQuestions_Action()
{
    if (!unlockRefused(*this))
        unlock(*this);
    return false;
}

bool frmMain::QuestionsLockQuestions_Action()
{
    lock(*this);
    return false;
}

bool frmMain::txtQuestion_MagicSpellerTA_KeyDown(const QString&) { return editKey(*this); }
bool frmMain::txtA_MagicSpellerTA_KeyDown(const QString&) { return editKey(*this); }
bool frmMain::txtB_MagicSpellerTA_KeyDown(const QString&) { return editKey(*this); }
bool frmMain::txtC_MagicSpellerTA_KeyDown(const QString&) { return editKey(*this); }
bool frmMain::txtD_MagicSpellerTA_KeyDown(const QString&) { return editKey(*this); }
bool frmMain::txtNotes_MagicSpellerTA_KeyDown(const QString&) { return editKey(*this); }
bool frmMain::txtAnswer_KeyDown(const QString&) { return editKey(*this); }
bool frmMain::txtLevel_KeyDown(const QString&) { return editKey(*this); }

// Only the levels 1 and 2 are kept; anything else goes back to "1".
void frmMain::txtLevel_KeyUp(const QString&)
{
    auto& level = txtLevel();
    if (!isNumber(level.Text())) {
        plat::MsgBox(QStringLiteral("You must enter either 1 or 2"));
        level.setText(QStringLiteral("1"));
        return;
    }
    const char* const outOfRange = "You must enter a level of either 1 or 2.";
    if (plat::Val(level.Text()) < 1) {
        plat::MsgBox(QString::fromLatin1(outOfRange));
        level.setText(QStringLiteral("1"));
    }
    if (plat::Val(level.Text()) > 2) {
        plat::MsgBox(QString::fromLatin1(outOfRange));
        level.setText(QStringLiteral("1"));
    }
}

// The editing layout: only "Update" leads on.
void frmMain::LockStuff()
{
    cmdNew().setEnabled(false);
    cmdSave().setVisible(false);
    cmdDelete().setEnabled(false);
    cmdSave2().setVisible(true);
    cmdSave2().setEnabled(true);
    for (plat::PushButton* b : {&cmdExit(), &cmdFirst(), &cmdPrevious(), &cmdLast()})
        b->setEnabled(false);
    cmdNext().setVisible(false);
}

// After a question was stored.
void frmMain::UnlockStuff()
{
    cmdNew().setEnabled(true);
    cmdSave().setVisible(false);
    cmdSave().setEnabled(false);
    cmdDelete().setEnabled(true);
    cmdSave2().setVisible(true);
    cmdSave2().setEnabled(true);
    setNavigation(*this, true);
}
