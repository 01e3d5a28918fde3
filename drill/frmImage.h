#pragma once
#include "platform/Controls.h"
#include "platform/Window.h"

class frmMain;

// The picture-and-video window: attaches a picture from the application's
// folder "Pictures" and a video from its folder "Video" to the question the
// drill window showed when it opened (held by its row identity), and
// removes them again. It closes with the drill window.
class frmImage : public plat::Window {
public:
    static constexpr const char* kClassName = "frmImage";
    static constexpr const char* kTitle = "Add Images And Videos To Questions";
    frmImage();

    // Shows the window on a question of the drill window: its row identity
    // (-1 none) and its picture and video names. While a new question is
    // typed there, the window serves that one instead.
    void openFor(frmMain& drill, qint64 questionId);
    qint64 questionId() const { return questionId_; }
    // The new question the window served was stored as `storedId`, or
    // dropped (-1): the window goes on with the stored one, or with the
    // question it held before; with none, it closes.
    void newQuestionEnded(qint64 storedId);

    plat::Canvas& Canvas3() const { return ctl<plat::Canvas>(QStringLiteral("Canvas3")); }
    plat::TextField& txtImage() const { return ctl<plat::TextField>(QStringLiteral("txtImage")); }
    plat::PushButton& cmdLoad() const { return ctl<plat::PushButton>(QStringLiteral("cmdLoad")); }
    plat::Canvas& Canvas1() const { return ctl<plat::Canvas>(QStringLiteral("Canvas1")); }
    plat::PushButton& cmdDelete() const { return ctl<plat::PushButton>(QStringLiteral("cmdDelete")); }
    plat::Label& StaticText1() const { return ctl<plat::Label>(QStringLiteral("StaticText1")); }
    plat::PushButton& cmdLoadVideo() const { return ctl<plat::PushButton>(QStringLiteral("cmdLoadVideo")); }
    plat::TextField& txtVideo() const { return ctl<plat::TextField>(QStringLiteral("txtVideo")); }
    plat::Label& StaticText2() const { return ctl<plat::Label>(QStringLiteral("StaticText2")); }
    plat::MoviePlayer& mov1() const { return ctl<plat::MoviePlayer>(QStringLiteral("mov1")); }
    plat::PushButton& cmdDeleteVideo() const { return ctl<plat::PushButton>(QStringLiteral("cmdDeleteVideo")); }
    plat::PushButton& cmdRead() const { return ctl<plat::PushButton>(QStringLiteral("cmdRead")); }
    plat::PushButton& cmdExit() const { return ctl<plat::PushButton>(QStringLiteral("cmdExit")); }

    void cmdLoad_Action();
    void cmdDelete_Action();
    void cmdLoadVideo_Action();
    void cmdDeleteVideo_Action();
    void cmdRead_Action();
    void cmdExit_Action();

private:
    enum class Kind { Picture, Video };
    // Stores a name (empty: none) in the held question, then lets the drill
    // window show it when it still shows that question.
    void store(Kind kind, const QString& name);
    void remove(Kind kind);

    qint64 questionId_ = -1;        // the question its commands write to (its row ID)
    bool followsDrill_ = false;     // set to close with the drill window it was opened from
    bool forNewQuestion_ = false;   // it serves the new question being typed
};
