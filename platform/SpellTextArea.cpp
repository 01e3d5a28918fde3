/*
 * Implements a text area that marks unknown words as they are typed and offers spelling items in
 * its contextual menu. An editable area, or one with checking off, sets underlining on the
 * document's highlighter. A read-only area with checking on uses ShownSpellMarks instead. The menu
 * asks the shared kit about the word under the pointer, then either hands the menu to
 * contextMenuHook or appends the standard edit actions.
 */
#include "platform/SpellTextArea.h"
#include "platform/ShownSpellMarks.h"
#include "platform/SpellHighlighter.h"
#include "platform/SpellKit.h"
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTextBlock>
#include <QTextCursor>

namespace plat {

SpellTextEdit::SpellTextEdit(QWidget* parent) : AreaEdit(parent) {}

void SpellTextEdit::setCheckSpellingAsYouType(bool on)
{
    asYouType_ = on;
    // The page-at-a-time path applies only when the area is read-only at the moment checking is
    // switched on.
    const bool onShow = on && isReadOnly();
    // Leaving that mode clears the shown marks before deleting them; shownMarks_ then becomes null
    // by itself.
    if (!onShow && shownMarks_) {
        shownMarks_->removeMarks();
        delete shownMarks_;
    }
    if (!onShow) {
        // forDocument makes a highlighter even when only turning underlining off.
        SpellHighlighter::forDocument(document())->setUnderline(on);
        return;
    }
    // No highlighter is made here: one would go over the whole text at every change.
    if (SpellHighlighter* highlighter = SpellHighlighter::find(document()))
        highlighter->setUnderline(false);
    if (!shownMarks_)
        shownMarks_ = new ShownSpellMarks(this);
}

void SpellTextEdit::keyPressEvent(QKeyEvent* event)
{
    // The hook sees the key before the text does, but cannot stop it.
    if (keyDownHook)
        keyDownHook(event);
    QTextEdit::keyPressEvent(event);
}

std::unique_ptr<QMenu> SpellTextEdit::contextMenuAt(const QPoint& pos)
{
    auto menu = std::make_unique<QMenu>(this);
    SpellKit& kit = spellKit();

    // The word under the pointer, as the kit cuts words.
    const QTextCursor at = cursorForPosition(pos);
    const QTextBlock block = at.block();
    const int offset = at.position() - block.position();
    for (const SpellKit::Span& span : SpellKit::words(block.text())) {
        // An offset equal to the span's end counts, so a pointer just after a word's last letter
        // still picks that word.
        if (offset < span.start || offset > span.start + span.length)
            continue;
        // A known word gives no spelling items.
        if (kit.check(block.text(), span))
            break;
        const QString word = block.text().mid(span.start, span.length);
        const int start = block.position() + span.start;
        const QStringList suggestions = kit.suggest(word);
        for (const QString& suggestion : suggestions) {
            QAction* a = menu->addAction(suggestion);
            // In a read-only area the suggestions show, but disabled.
            a->setEnabled(!isReadOnly());
            connect(a, &QAction::triggered, this, [this, start, word, suggestion] {
                QTextCursor c(document());
                c.setPosition(start);
                c.setPosition(start + int(word.size()), QTextCursor::KeepAnchor);
                // The text is replaced only if the word still stands at that position; it may have
                // changed since the menu was built.
                if (c.selectedText() == word)
                    c.insertText(suggestion);
            });
        }
        if (suggestions.isEmpty())
            menu->addAction(tr("(no suggestions)"))->setEnabled(false);
        QAction* add = menu->addAction(tr("Add to dictionary"));
        add->setObjectName(QStringLiteral("SpellAddToDictionary"));
        connect(add, &QAction::triggered, this, [word] { spellKit().addToUserDictionary(word); });
        menu->addSeparator();
        break;
    }
    // True when any spelling item was added.
    const bool spelling = !menu->actions().isEmpty();

    if (contextMenuHook) {
        // The hook decides: when it returns false, no menu is shown.
        if (!contextMenuHook(menu.get(), pos))
            return nullptr;
        return menu;
    }
    std::unique_ptr<QMenu> standard(createStandardContextMenu(pos));
    for (QAction* a : standard->actions()) {
        // The actions are reparented to the menu, so they survive the deletion of `standard` when
        // this function returns.
        a->setParent(menu.get());
        menu->addAction(a);
    }
    if (!spelling && menu->actions().isEmpty())
        return nullptr;
    return menu;
}

void SpellTextEdit::contextMenuEvent(QContextMenuEvent* event)
{
    if (auto menu = contextMenuAt(event->pos()))
        menu->exec(event->globalPos());
    // The event is accepted even when no menu is shown, so it does not reach the parent.
    event->accept();
}

} // namespace plat
