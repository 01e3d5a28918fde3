/*
 * Builds the About box from a control table and a single event binding. The constructor sets the
 * White picture as backdrop and sets the title. It then hands the table, the frame settings and
 * the binding to plat::buildWindow. The frame is type 11, with no maximise box and no resizing.
 * The OK button's action closes the window again.
 */
#include "app/frmAbout.h"
#include "appearance/PictureResources.h"
#include "platform/WindowTables.h"


namespace {

using K = plat::Kind;

// Literal concatenation puts this grey text colour at the front of each label's style string. It
// is undefined after the table, so it stays out of the rest of the file.
#define GREY "TextColor=#666666; "

// "OK" is neither the default nor the cancel button: Return and Escape leave
// the box open.
const plat::ControlSpec kControls[] = {
    {K::Canvas, "Canvas1", "", 223, 20, 349, 238, 0, "", true, true, "", &x_AboutQZ7C},
    {K::PushButton, "cmdExit", "", 686, 536, 71, 20, 1, "OK", true, true, ""},
    {K::Label, "StaticText1", "", 34, 282, 743, 32, 2, "About Tarvenor Version 4.0", true, true,
     GREY "TextSize=14; Bold; Multiline"},
    {K::Label, "StaticText2", "", 34, 311, 433, 24, 3, "Apple OS X  Version - Updated For Mountain Lion", true, true,
     GREY "TextSize=15; Bold; Multiline"},
    {K::Label, "StaticText3", "", 34, 553, 426, 24, 4, "Halvek Build 3.03 - Last Updated August 21, 2012", true, true,
     GREY "TextSize=15"},
    {K::Label, "StaticText4", "", 34, 338, 564, 22, 5, "Copyright \xC2\xA9 2012 Quillmoor Software. All rights reserved.",
     true, true, GREY "TextSize=15; Bold; Multiline"},
    {K::Label, "StaticText5", "", 34, 365, 647, 24, 6, "Written by Tomas Verrill", true, true,
     GREY "TextSize=15; Multiline"},
    {K::Label, "StaticText6", "", 34, 483, 708, 52, 7,
     "Special thanks to Mara Lindqvist of Eastfold Training Press (www.eastfold.example).\n"
     "Her patient testing of early builds helped shape this program.",
     true, true, GREY "TextSize=13; Multiline"},
    {K::Label, "StaticText7", "", 34, 394, 708, 87, 8,
     "Quillmoor Software - www.quillmoor.example\n"
     "\n"
     "Sales: (555) 010-4417\n"
     "Technical Support (toll free): 1-800-555-0142\n"
     "Sealed August 21, 2012\n",
     true, true, GREY "TextSize=13; Multiline"},
};

#undef GREY

// The only event handled: the OK button's action calls cmdExit_Action.
const plat::Binding<frmAbout> kBindings[] = {
    {"cmdExit", plat::Ev::Action, &frmAbout::cmdExit_Action},
};

} // namespace

frmAbout::frmAbout() : plat::Window(QString::fromLatin1(kClassName), 777, 597)
{
    setBackdrop(x_White());
    setTitle(QString::fromLatin1(kTitle));
    // With no maximise box and resizing off, the box stays at the 777 by 597 size given above.
    plat::buildWindow(*this, {.frameType = 11, .maximiseBox = false, .resizable = false}, kControls, kBindings);
}

void frmAbout::cmdExit_Action()
{
    // Closes the window through plat::instance, the same lookup the window links use to show it.
    plat::instance<frmAbout>().Close();
}
