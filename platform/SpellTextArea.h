#pragma once
#include "platform/AreaEdit.h"
#include <QPointer>
#include <functional>
#include <memory>

class QMenu;

namespace plat {

class ShownSpellMarks;

// The spell-checking text area: a QTextEdit whose unknown words can be marked
// (SpellHighlighter) and whose contextual menu offers the kit's suggestions
// for the word under the pointer and "Add to dictionary".
class SpellTextEdit : public AreaEdit {
public:
    explicit SpellTextEdit(QWidget* parent = nullptr);

    // AutomaticallyCheckSpelling: a red wavy line under unknown words as the
    // user types. An area read-only when checking is switched on is checked
    // a page at a time, as its text comes into view (ShownSpellMarks).
    bool checkSpellingAsYouType() const { return asYouType_; }
    void setCheckSpellingAsYouType(bool on);

    // Runs for every key before the key goes into the text; whatever the
    // handler does, the key goes on.
    std::function<void(QKeyEvent*)> keyDownHook;
    // Runs after the spelling items are in the menu; true shows the menu.
    // Without a hook the standard edit items follow the spelling items.
    std::function<bool(QMenu*, const QPoint&)> contextMenuHook;

    // The contextual menu for a point of the viewport, or nullptr when none
    // is to be shown.
    std::unique_ptr<QMenu> contextMenuAt(const QPoint& pos);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool asYouType_ = false;
    QPointer<ShownSpellMarks> shownMarks_;
};

} // namespace plat
