// The chapter-management group ("Examforge Upgrade Module"): its resting
// state, the choice of a mode and the chapter list it reloads.
#include "contents/frmContents.h"

void frmContents::cmdNew_Action()
{
    txtNewChapter().setText(QString());
    txtNewChapter().setEnabled(true);
    cmdNew().setEnabled(false);
    cmdSave().setEnabled(true);
    cmdDelete().setEnabled(false);
    txtNewChapter().SetFocus();
    lblSource().setText(QStringLiteral("Enter New Chapter Name Below"));
}

namespace {

void chooseMode(frmContents& w, const QString& mode)
{
    w.lblSelect().setText(mode);
    w.lblSource().setText(QStringLiteral("Source Chapter"));
    w.txtRename().setVisible(true);
    w.txtRename().SetFocus();
    w.lblDes().setVisible(true);
    w.cmdRename().setVisible(true);
    w.cmdRename().setEnabled(true);
    for (plat::PushButton* b : {&w.cmdDelete(), &w.cmdNew(), &w.cmdInput(), &w.cmdMerge(), &w.cmdCopy()})
        b->setEnabled(false);
}

} // namespace

void frmContents::cmdInput_Action() { chooseMode(*this, QStringLiteral("Rename")); }
void frmContents::cmdMerge_Action() { chooseMode(*this, QStringLiteral("Merge")); }
void frmContents::cmdCopy_Action() { chooseMode(*this, QStringLiteral("Copy")); }

void frmContents::cmdCancel_Action()
{
    for (plat::PushButton* b : {&cmdNew(), &cmdDelete(), &cmdInput(), &cmdMerge(), &cmdCopy()})
        b->setEnabled(true);
    txtRename().setText(QString());
    txtRename().setVisible(false);
    lblDes().setVisible(false);
    cmdRename().setVisible(false);
    lblSelect().setText(QString());
    lblSource().setText(QStringLiteral("Source"));
    List1().SetFocus();
}

void frmContents::LoadList()
{
    List1().DeleteAllRows();
    rs = QZ7CD->SQLSelect(QStringLiteral("select ID, Chapter, Line from Chapters"));
    for (; rs && !rs->EOF_(); rs->MoveNext())
        List1().AddRow(rs->Field(QStringLiteral("Chapter")));
}

void frmContents::CheckList()
{
    const data::RecordSetPtr found =
        QZ7CD->SQLSelect(QStringLiteral("SELECT Chapter FROM Chapters WHERE UPPER(Chapter) = UPPER(?)"),
                         {txtRename().Text()});
    txtCheck().setText(found ? found->Field(QStringLiteral("Chapter")) : QString());
}

// Saving, deleting, renaming, merging and copying chapters and resetting the
// question memory change the bank; they come with the chapter functions and
// do nothing until then.
void frmContents::cmdSave_Action() {}
void frmContents::cmdDelete_Action() {}
void frmContents::cmdRename_Action() {}
void frmContents::CallCopy() {}
void frmContents::cmdReset_Action() {}
