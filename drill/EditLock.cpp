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

QString state(const frmMain& w) { return label(w, "lblState").Text(); }

void setFieldsReadOnly(frmMain& w, bool on)
{
    for (const char* name : {"txtQuestion", "txtA", "txtB", "txtC", "txtD", "txtNotes"})
        area(w, name).setReadOnly(on);
    for (const char* name : {"txtAnswer", "txtLevel"})
        field(w, name).setReadOnly(on);
}

void setEditorButtons(frmMain& w, bool unlocked)
{
    button(w, "cmdSave").setEnabled(false);
    button(w, "cmdSave2").setVisible(false);
    button(w, "cmdDelete").setEnabled(unlocked);
    button(w, "cmdNew").setEnabled(unlocked);
}

void showLockItems(frmMain& w, bool unlocked)
{
    w.menuItem(QStringLiteral("QuestionsUnlockQuestions")).setVisible(!unlocked);
    w.menuItem(QStringLiteral("QuestionsLockQuestions")).setVisible(unlocked);
}

// Both refusals come before any change, whatever the state.
bool unlockRefused(frmMain& w)
{
    if (isAll(field(w, "txtK").Text())) {
        plat::MsgBox(QString::fromLatin1(kAllRefused));
        return true;
    }
    return refuseInSavedSession(w);
}

void unlock(frmMain& w)
{
    label(w, "lblState").setText(QStringLiteral("Unlocked"));
    setFieldsReadOnly(w, false);
    for (const char* name : {"cmdTeach", "cmdSpell", "cmdImage"})
        button(w, name).setVisible(true);
    showLockItems(w, true);
    field(w, "txtAnswer").setVisible(true);
    setEditorButtons(w, true);
    applyCopyButtonRule(w);
}

void lock(frmMain& w)
{
    setFieldsReadOnly(w, true);
    for (const char* name : {"cmdTeach", "cmdSpell", "cmdImage"})
        button(w, name).setVisible(false);
    showLockItems(w, false);
    setEditorButtons(w, false);
    label(w, "lblState").setText(QStringLiteral("Locked"));
    applyCopyButtonRule(w);
}

void setNavigation(frmMain& w, bool on)
{
    for (const char* name : {"cmdFirst", "cmdPrevious", "cmdNext", "cmdLast", "cmdExit"})
        button(w, name).setEnabled(on);
}

// A key in any editable field, before the field takes it.
bool editKey(frmMain& w)
{
    if (plat::sameText(state(w), "Unlocked"))
        w.LockStuff();
    if (plat::sameText(state(w), "New")) {
        setNavigation(w, false);
        button(w, "cmdSave").setVisible(true);
        button(w, "cmdSave").setEnabled(true);
        button(w, "cmdSave2").setVisible(false);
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
    if (control(w, "grpNotes").Visible())
        button(w, "cmdCopy").setVisible(plat::sameText(state(w), "Unlocked"));
}

bool frmMain::lblState_MouseDown(int, int)
{
    if (isAll(field(*this, "txtK").Text())) {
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
    auto& level = field(*this, "txtLevel");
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
    button(*this, "cmdNew").setEnabled(false);
    button(*this, "cmdSave").setVisible(false);
    button(*this, "cmdDelete").setEnabled(false);
    button(*this, "cmdSave2").setVisible(true);
    button(*this, "cmdSave2").setEnabled(true);
    for (const char* name : {"cmdExit", "cmdFirst", "cmdPrevious", "cmdLast"})
        button(*this, name).setEnabled(false);
    button(*this, "cmdNext").setVisible(false);
}

// After a question was stored.
void frmMain::UnlockStuff()
{
    button(*this, "cmdNew").setEnabled(true);
    button(*this, "cmdSave").setVisible(false);
    button(*this, "cmdSave").setEnabled(false);
    button(*this, "cmdDelete").setEnabled(true);
    button(*this, "cmdSave2").setVisible(true);
    button(*this, "cmdSave2").setEnabled(true);
    setNavigation(*this, true);
}
