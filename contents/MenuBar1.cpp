#include "contents/MenuBar1.h"
#include "platform/Window.h"

#include <iterator>

namespace contents {

namespace {

// Not const: the enabled column is where the bar keeps its auto-enable flags,
// so that a window built later shows the bar as it stands.
plat::MenuSpec kMenuBar1Specs[] = {
    {"FileMenu", "", "&File"},
    {"FileQuit", "FileMenu", "&Quit", "Quit"},
    {"FileEnd", "FileMenu", "End"},
    {"OptionsMenu", "", "Options"},
    {"mnuMax", "OptionsMenu", "Maximize Window"},
    {"mnuNormal", "OptionsMenu", "Normal Window Size"},
    {"UntitledSeparator1", "OptionsMenu", "-"},
    {"Options_Upgrade", "OptionsMenu", "Replace Datebase With New Copy"},
    {"mnuHelp", "", "Help"},
    {"AccessC", "mnuHelp", "Access Quillmoor Website"},
    {"Help_User_Guide", "mnuHelp", "Download Quillmoor User Guide"},
    {"HelpAccessInstructionVideos", "mnuHelp", "Access Instruction Videos"},
    {"UntitledSeparator", "mnuHelp", "-"},
    {"HelpAboutMorrowfield", "mnuHelp", "About Tarvenor 4.0"},
};

plat::MenuSpec* specNamed(const QString& item)
{
    for (auto& spec : kMenuBar1Specs)
        if (item == QLatin1String(spec.name))
            return &spec;
    return nullptr;
}

} // namespace

const plat::MenuSpec* menuBar1Specs() { return kMenuBar1Specs; }
int menuBar1Count() { return static_cast<int>(std::size(kMenuBar1Specs)); }

void installMenuBar1()
{
    // The bar is built afresh: every item starts with its flag on.
    for (auto& spec : kMenuBar1Specs)
        spec.enabled = true;
    plat::app()->setMenuBarSpec(QString::fromLatin1(kMenuBar1), menuBar1Specs(), menuBar1Count());
}

bool autoEnable(const QString& item)
{
    const plat::MenuSpec* spec = specNamed(item);
    return spec && spec->enabled;
}

void setAutoEnable(const QString& item, bool on)
{
    plat::MenuSpec* spec = specNamed(item);
    if (!spec)
        qFatal("MenuBar1 has no item %s", qPrintable(item));
    spec->enabled = on;
    for (plat::Window* window : plat::openWindows()) {
        plat::MenuBar* bar = window->menuBarObject();
        if (bar && bar->Name() == QLatin1String(kMenuBar1))
            if (plat::MenuItem* menuItem = bar->item(item))
                menuItem->setEnabled(on);
    }
}

} // namespace contents
