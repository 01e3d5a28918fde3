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

void checkSpelling(frmMain& window)
{
    auto& kit = plat::spellKit();
    for (plat::TextArea* text : questionTexts(window))
        kit.addFieldToCheck(text->widget());
    kit.checkSpelling();
}

void markMisspelt(plat::TextArea& field)
{
    auto& kit = plat::spellKit();
    kit.addFieldToCheck(field.widget());
    kit.hiliteErrors();
}

} // namespace

void frmMain::cmdSpell_Action() { checkSpelling(*this); }

bool frmMain::SpellCheck_Action()
{
    checkSpelling(*this);
    return false;
}

void frmMain::txtQuestion_GotFocus() { markMisspelt(txtQuestion()); }
void frmMain::txtA_GotFocus() { markMisspelt(txtA()); }
void frmMain::txtB_GotFocus() { markMisspelt(txtB()); }
void frmMain::txtD_GotFocus() { markMisspelt(txtD()); }

// The Edit menu's own copy, paste and cut follow the kit's items.
bool frmMain::txtNotes_MagicSpeller_ConstructContextualMenu(QMenu* base, int, int)
{
    if (base)
        for (plat::MenuItem* item : {&EditCopy(), &EditPaste(), &EditCut()})
            base->addAction(item->action());
    return true;
}

void frmMain::cmdNotes_Action()
{
    auto& notes = grpNotes();
    if (notes.Visible()) {
        notes.setVisible(false);
        grp2().setVisible(false);
        cmdCopy().setVisible(false);
        return;
    }
    notes.setVisible(true);
    grp2().setVisible(true);
    cmdCopy().setVisible(plat::sameText(lblState().Text(), "Unlocked"));
}

// The selected notes become the teach text and the question is stored. With
// nothing selected nothing is copied: the clipboard may hold anything.
void frmMain::cmdCopy_Action()
{
    auto& notes = txtNotes();
    const QString selected = notes.SelText();
    if (selected.isEmpty())
        return;
    notes.Copy();
    txtTeach().setText(selected);
    cmdSave2().setVisible(true);
    cmdSave2().setEnabled(true);
    cmdSave2().Push();
    cmdTeach2().setVisible(true);
}
