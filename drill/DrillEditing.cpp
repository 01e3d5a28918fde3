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
    label(*this, "lblState").setText(QStringLiteral("New"));
    AddMode = true;
    button(*this, "cmdNew").setEnabled(false);
    button(*this, "cmdSave").setVisible(true);
    button(*this, "cmdSave").setEnabled(true);
    button(*this, "cmdDelete").setEnabled(false);
    for (const char* name : {"cmdSave2", "cmdTeach", "cmdTeach2"})
        button(*this, name).setVisible(false);
    for (const char* name : {"txtQuestion", "txtA", "txtB", "txtC", "txtD"})
        area(*this, name).setText(QString());
    field(*this, "txtAnswer").setText(QString());
    field(*this, "txtRemember").setText(QStringLiteral("R"));
    field(*this, "txtLevel").setText(QStringLiteral("2"));
    area(*this, "txtNotes").setText(field(*this, "txtTemp").Text());
    field(*this, "txtAnswer").setVisible(true);
    field(*this, "txtQNUM").setText(plat::Str((rs ? rs->RecordCount() : 0) + 1));
    field(*this, "txtCall").setText(plat::Str((cs ? cs->RecordCount() : 0) + 1));
    area(*this, "txtQuestion").SetFocus();
}

// "Update": the question shown is written back to its row, and the chapter
// is read again, standing on the same question.
void frmMain::cmdSave2_Action()
{
    field(*this, "txtTemp").setText(area(*this, "txtNotes").Text());
    label(*this, "lblB").setText(plat::Str(plat::toWhole(plat::Val(field(*this, "txtQNUM").Text()))));
    if (hasCurrentRow(*this)) {
        const std::pair<const char*, QString> columns[] = {
            {"Question", area(*this, "txtQuestion").Text()}, {"Answer", field(*this, "txtAnswer").Text()},
            {"QNUM", field(*this, "txtQNUM").Text()},         {"Call", field(*this, "txtCall").Text()},
            {"A", area(*this, "txtA").Text()},                {"B", area(*this, "txtB").Text()},
            {"C", area(*this, "txtC").Text()},                {"D", area(*this, "txtD").Text()},
            {"Chapter", field(*this, "txtChapter").Text()},   {"Memo", area(*this, "txtNotes").Text()},
            {"Teach", field(*this, "txtTeach").Text()},       {"XX", label(*this, "lblX").Text()},
            {"Picture", field(*this, "txtImage").Text()},     {"FF", field(*this, "txtLevel").Text()},
        };
        rs->Edit();
        for (const auto& [column, value] : columns)
            rs->setField(QLatin1String(column), value.trimmed());
        rs->Update();
    }
    showChapterAt(*this, field(*this, "txtK").Text(), label(*this, "lblB").Text());
    UnlockStuff();
}

void frmMain::cmdTransfer_Action()
{
    auto& chapters = ctl<plat::Listbox>(QStringLiteral("List1"));
    chapters.DeleteAllRows();
    auto& panel = control(*this, "grpExamforge");
    panel.setVisible(!panel.Visible());
    for (auto rows = data::chapterList(QZ7CD); rows && !rows->EOF_();
         rows->MoveNext())
        chapters.AddRow(rows->Field(QStringLiteral("Chapter")));
}

void frmMain::LockStuff()
{
    setNavigation(*this, false);
    button(*this, "cmdNext").setVisible(false);
}

void frmMain::UnlockStuff()
{
    setNavigation(*this, true);
    button(*this, "cmdNext").setEnabled(true);
}
