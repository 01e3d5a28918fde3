#pragma once
#include "platform/Window.h"

#include <QString>

class frmContents;
namespace plat {
class TextField;
}

// What the chapter-management group's handlers share.
namespace contents {

// "All", in any letter case, is the whole bank rather than a chapter.
bool isAllKey(const QString& key);

// The chapter the user chose in the chapter list: the one every chapter
// function names in its question and acts on; empty when none is chosen.
QString chosenChapter(const frmContents& window);

// A chapter name typed into a field, trimmed there once so that what the
// field shows is what is stored, listed and looked up.
QString typedName(plat::TextField& field);

// The wait cursor over the window while a chapter's rows are written, the
// arrow again once the writing ends, however it ends.
class WaitCursor {
public:
    explicit WaitCursor(plat::Window& window) : window_(window) { window_.setMouseCursor(plat::Cursor::Wait); }
    ~WaitCursor() { window_.setMouseCursor(plat::Cursor::Arrow); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    plat::Window& window_;
};

// A chapter the drill window is drilling is neither deleted, renamed nor
// merged away under it: the user is told to leave the drill first.
bool refuseWhileDrilled(const QString& chapter);

} // namespace contents
