// The least of question editing that the drill relies on: the editor opened
// on a new question of an empty chapter, "Update" storing the question shown,
// the Examforge panel's Transport button, and the navigation locked while a
// question is edited.
#include "data/DrillQueries.h"
#include "drill/DrillSupport.h"
#include "platform/Text.h"

using namespace drill;

namespace {

void setNavigation(frmMain& w, bool on)
{
    for (const char* name : {"cmdFirst", "cmdPrevious", "cmdLast", "cmdExit"})
        button(w, name).setEnabled(on);
}

} // namespace

// A new question of the drill window's chapter; nothing is written until Save.
void frmMain::cmdNew_Action()
{
    lblState().setText(QStringLiteral("New"));
    AddMode = true;
    cmdNew().setEnabled(false);
    cmdSave().setVisible(true);
    cmdSave().setEnabled(true);
    cmdDelete().setEnabled(false);
    for (const char* name : {"cmdSave2", "cmdTeach", "cmdTeach2"})
        button(*this, name).setVisible(false);
    for (const char* name : {"txtQuestion", "txtA", "txtB", "txtC", "txtD"})
        area(*this, name).setText(QString());
    txtAnswer().setText(QString());
    txtRemember().setText(QStringLiteral("R"));
    txtLevel().setText(QStringLiteral("2"));
    txtNotes().setText(txtTemp().Text());
    txtAnswer().setVisible(true);
    txtQNUM().setText(plat::Str((rs ? rs->RecordCount() : 0) + 1));
    txtCall().setText(plat::Str((cs ? cs->RecordCount() : 0) + 1));
    txtQuestion().SetFocus();
}

// "Update": the question shown is written back to its row, and the chapter
// is read again, standing on the same question.
void frmMain::cmdSave2_Action()
{
    txtTemp().setText(txtNotes().Text());
    lblB().setText(plat::Str(plat::toWhole(plat::Val(txtQNUM().Text()))));
    if (hasCurrentRow(*this)) {
        const std::pair<const char*, QString> columns[] = {
            {"Question", txtQuestion().Text()}, {"Answer", txtAnswer().Text()},
            {"QNUM", txtQNUM().Text()},         {"Call", txtCall().Text()},
            {"A", txtA().Text()},                {"B", txtB().Text()},
            {"C", txtC().Text()},                {"D", txtD().Text()},
            {"Chapter", txtChapter().Text()},   {"Memo", txtNotes().Text()},
            {"Teach", txtTeach().Text()},       {"XX", lblX().Text()},
            {"Picture", txtImage().Text()},     {"FF", txtLevel().Text()},
        };
        rs->Edit();
        for (const auto& [column, value] : columns)
            rs->setField(QLatin1String(column), value.trimmed());
        rs->Update();
    }
    showChapterAt(*this, txtK().Text(), lblB().Text());
    UnlockStuff();
}

void frmMain::cmdTransfer_Action()
{
    auto& chapters = List1();
    chapters.DeleteAllRows();
    auto& panel = grpExamforge();
    panel.setVisible(!panel.Visible());
    for (auto rows = data::chapterList(QZ7CD); rows && !rows->EOF_();
         rows->MoveNext())
        chapters.AddRow(rows->Field(QStringLiteral("Chapter")));
}

void frmMain::LockStuff()
{
    setNavigation(*this, false);
    cmdNext().setVisible(false);
}

void frmMain::UnlockStuff()
{
    setNavigation(*this, true);
    cmdNext().setEnabled(true);
}
