// The editor's text tools: the spell check over the question, options and
// notes, the red marking of misspelt words, the notes panel with its
// contextual menu and its Copy into the teach text.
#include "drill/DrillSupport.h"
#include "drill/Editor.h"
#include "platform/Menu.h"
#include "platform/SpellKit.h"

#include <QMenu>

using namespace drill;

namespace {

void checkSpelling(frmMain& w)
{
    auto& kit = plat::spellKit();
    for (const char* name : {"txtQuestion", "txtA", "txtB", "txtC", "txtD", "txtNotes"})
        kit.addFieldToCheck(area(w, name).widget());
    kit.checkSpelling();
}

void markMisspelt(frmMain& w, const char* name)
{
    auto& kit = plat::spellKit();
    kit.addFieldToCheck(area(w, name).widget());
    kit.hiliteErrors();
}

} // namespace

void frmMain::cmdSpell_Action() { checkSpelling(*this); }

bool frmMain::SpellCheck_Action()
{
    checkSpelling(*this);
    return false;
}

void frmMain::txtQuestion_GotFocus() { markMisspelt(*this, "txtQuestion"); }
void frmMain::txtA_GotFocus() { markMisspelt(*this, "txtA"); }
void frmMain::txtB_GotFocus() { markMisspelt(*this, "txtB"); }
void frmMain::txtD_GotFocus() { markMisspelt(*this, "txtD"); }

// The Edit menu's own copy, paste and cut follow the kit's items.
bool frmMain::txtNotes_MagicSpeller_ConstructContextualMenu(QMenu* base, int, int)
{
    if (base)
        for (const char* item : {"EditCopy", "EditPaste", "EditCut"})
            base->addAction(menuItem(QLatin1String(item)).action());
    return true;
}

void frmMain::cmdNotes_Action()
{
    auto& notes = control(*this, "grpNotes");
    if (notes.Visible()) {
        notes.setVisible(false);
        control(*this, "grp2").setVisible(false);
        button(*this, "cmdCopy").setVisible(false);
        return;
    }
    notes.setVisible(true);
    control(*this, "grp2").setVisible(true);
    button(*this, "cmdCopy").setVisible(plat::sameText(label(*this, "lblState").Text(), "Unlocked"));
}

// The selected notes become the teach text and the question is stored. With
// nothing selected nothing is copied: the clipboard may hold anything.
void frmMain::cmdCopy_Action()
{
    auto& notes = area(*this, "txtNotes");
    const QString selected = notes.SelText();
    if (selected.isEmpty())
        return;
    notes.Copy();
    field(*this, "txtTeach").setText(selected);
    button(*this, "cmdSave2").setVisible(true);
    button(*this, "cmdSave2").setEnabled(true);
    push(QStringLiteral("cmdSave2"));
    button(*this, "cmdTeach2").setVisible(true);
}
