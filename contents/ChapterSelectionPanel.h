#pragma once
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
QString chosenChapter(const frmContents& w);

// A chapter name typed into a field, trimmed there once so that what the
// field shows is what is stored, listed and looked up.
QString typedName(plat::TextField& field);

} // namespace contents
