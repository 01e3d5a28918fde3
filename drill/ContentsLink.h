#pragma once
// The contents window as the windows below it in the folder order reach it
// (the drill window, the printing center, the National Registry windows):
// the hidden fields they hand over, the session figures the reports print,
// and the few steps they take there. The contents window supplies it
// (contents/ContentsLink.cpp) and app/ installs it at start-up, so that none
// of these folders includes or links the contents window; each call reaches
// the contents window as it is then.
#include "data/Database.h"
#include "platform/Picture.h"

#include <memory>

namespace plat {
class CheckBox;
class Label;
class PushButton;
class TextField;
} // namespace plat

namespace drill {

class ContentsLink {
public:
    virtual ~ContentsLink() = default;

    // The hidden fields handed to and from the drill (drill/DESIGN.md).
    virtual plat::TextField& txtK() = 0;
    virtual plat::TextField& txtChapter() = 0;
    virtual plat::TextField& txtQuestion() = 0;
    virtual plat::TextField& txtSkin() = 0;
    virtual plat::TextField& txtDetect() = 0;
    virtual plat::Label& txtLastScore() = 0;
    // The caption beside the high score ("New High Score --> " once one is stored).
    virtual plat::Label& lblScore() = 0;

    // What the session reports print beside the drill's own figures.
    virtual plat::CheckBox& chkQuestions() = 0;
    virtual plat::Label& staCount() = 0;
    virtual plat::TextField& txtUser() = 0;

    virtual plat::PushButton& cmdGet() = 0;
    virtual plat::PicturePtr Backdrop() = 0;
    virtual void Show() = 0;
    virtual void GetScore() = 0;
    // Stores the label txtLastScore as the high score of the chapter txtK,
    // through `through`: the drill window's connection, so that it is one
    // step with the drill's last session.
    virtual void SaveLastScore(const data::DatabasePtr& through) = 0;
    // A chapter was made: the contents window's chapter list and the fields
    // that name a chapter show the bank as it is now.
    virtual void chaptersChanged() = 0;
    // Whether the contents window is open now (reaching it opens it).
    virtual bool isOpen() = 0;
};

void setContentsLink(std::unique_ptr<ContentsLink> link);

// The contents window, built and opened first when it is not open. The link
// must be installed.
ContentsLink& contentsWindow();
// The contents window if it is open, else nullptr: never builds it.
ContentsLink* contentsWindowIfOpen();

} // namespace drill
