/*
 * Limits what a paste or drop brings into a text area: text with no NUL that fits the room left
 * goes through QTextEdit's own handling, and anything else has its NULs removed, is cut to the
 * room, is inserted as plain text at the cursor and, if cut, is reported to the user.
 */
#include "platform/AreaEdit.h"
#include "platform/Services.h"

#include <QMimeData>
#include <QTextCursor>
#include <algorithm>

namespace plat {

AreaEdit::AreaEdit(QWidget* parent) : QTextEdit(parent) {}

void AreaEdit::insertFromMimeData(const QMimeData* source)
{
    QString text = source->text();
    QTextCursor cursor = textCursor();
    // The room counts the characters outside the selection, since the paste replaces it;
    // characterCount includes one closing paragraph separator, hence the minus one. Example: 100
    // characters with 10 selected and mostPasted 95 give kept 90 and room 5.
    const qsizetype kept = document()->characterCount() - 1 - (cursor.selectionEnd() - cursor.selectionStart());
    const qsizetype room = std::max<qsizetype>(0, mostPasted - kept);
    if (!text.contains(QChar(0)) && text.size() <= room) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    // A NUL ends a text for SQLite's own functions and for other programs
    // reading the bank.
    text.remove(QChar(0));
    const bool cut = text.size() > room;
    if (cut) {
        text.truncate(room);
        // A cut between the two halves of a surrogate pair would leave a lone high surrogate, so
        // it goes too.
        if (!text.isEmpty() && text.back().isHighSurrogate())
            text.chop(1);
    }
    cursor.insertText(text);
    setTextCursor(cursor);
    ensureCursorVisible();
    if (cut)
        MsgBox(QStringLiteral("The text pasted is too long for this box, which holds at most %1 characters: only "
                              "its first %2 characters were taken.")
                   .arg(mostPasted)
                   .arg(text.size()));
}

} // namespace plat
