// What the skill sheets window does: list the skills, show the chosen
// skill's sheet scaled into the canvas beside the list, print it on a page.
#include "appearance/SkillSheets.h"
#include "drill/ContentsLink.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Services.h"
#include "registry/frmSkill.h"

#include <algorithm>

namespace {

// The sheet on screen: stretched to this size at the canvas's top left
// corner, whatever its own proportions; the canvas's last column and rows
// stay blank.
constexpr int kShownWidth = 400;
constexpr int kShownHeight = 500;

} // namespace

void frmSkill::Event_Open()
{
    // Taken once: a later change of skin in the contents window stays there.
    setBackdrop(drill::contentsWindow().Backdrop());
    for (const appearance::Skill& skill : appearance::kSkills)
        List1().AddRow(QString::fromUtf8(skill.name));
}

void frmSkill::List1_Change()
{
    const QString chosen = List1().Text();
    for (const appearance::Skill& skill : appearance::kSkills) {
        if (chosen == QLatin1String(skill.name)) {
            txtImage().setText(QString::fromLatin1(skill.file));
            break;
        }
    }
    txtTitle().setText(chosen);
    if (txtTitle().Text().isEmpty()) {
        // The last sheet stays on show until another is chosen.
        cmdPrint().setEnabled(false);
        return;
    }
    cmdPrint().setEnabled(true);
    const plat::PicturePtr sheet = openSheet();
    plat::PicturePtr shown = plat::Picture::create(Canvas4().Width(), Canvas4().Height(), 32);
    if (sheet)
        shown->graphics()->DrawPicture(sheet, 0, 0, kShownWidth, kShownHeight);
    Canvas4().setBackdrop(shown);
}

void frmSkill::cmdPrint_Action()
{
    // The file is read before the printer is asked for, so that a missing
    // sheet does not start a job that prints an empty page.
    const plat::PicturePtr sheet = openSheet();
    if (!sheet)
        return;
    std::unique_ptr<plat::Graphics> page = plat::services().printer->openPrinter();
    if (!page)
        return;
    // The whole sheet, as large as the printable page allows with its
    // proportions kept, centred on the page.
    const double scale = std::min(double(page->Width()) / sheet->Width(), double(page->Height()) / sheet->Height());
    const double printedWidth = sheet->Width() * scale;
    const double printedHeight = sheet->Height() * scale;
    page->DrawPicture(sheet, (page->Width() - printedWidth) / 2, (page->Height() - printedHeight) / 2, printedWidth,
                      printedHeight);
}

void frmSkill::PushButton1_Action() { Close(); }

plat::PicturePtr frmSkill::openSheet() const
{
    const QString name = txtImage().Text();
    const QString folder = plat::files::childOf(plat::files::applicationFolder(), QStringLiteral("Pictures"));
    const QString path = plat::files::childOf(folder, name);
    plat::PicturePtr sheet = path.isEmpty() ? nullptr : plat::Picture::open(path);
    if (!sheet)
        plat::MsgBox(QStringLiteral("The skill sheet \"") + name + QStringLiteral("\" cannot be found in the Pictures folder."));
    return sheet;
}
