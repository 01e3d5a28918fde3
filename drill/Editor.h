#pragma once
// What the question editor's files share: which question is shown, by its
// row identity, and the one way back to it after the bank changed.
#include "drill/frmMain.h"

#include <QString>

namespace drill {

// The drill set is a loaded saved session (Clone rows), not bank questions.
bool drillingSavedSession(const frmMain& window);
// Unlocking, deleting and renumbering would land in the session's copy:
// they are refused with a notice. True when refused.
bool refuseInSavedSession(const frmMain& window);

// The row identity (Questions.ID) of the question shown; -1 when none is
// shown or the drill set is a saved session.
qint64 shownQuestionId(const frmMain& window);

// The drill set read afresh for the chapter key (the whole bank for "All"),
// standing on the question `questionId`; the position, mark cursor and display
// follow it. A question no longer in the set leaves the set on `fallback`
// (1-based, clamped to the set).
void showDrillSetAt(frmMain& window, qint64 questionId, int fallback = 1);

// The bank counted again (COUNT(*)) into txtSqlCall.
void recountBank(frmMain& window);

// The new question being typed is over: stored as `storedId`, or dropped
// (-1). AddMode and the attachments chosen for it end with it.
void endNewQuestion(frmMain& window, qint64 storedId);

// The copy-button rule: with the notes open, "Copy" is offered only while unlocked.
void applyCopyButtonRule(frmMain& window);

// What every command that would show, grade, copy or store another question
// than the new one being typed goes through first. True when the command may
// go on: no new question is typed, or it was ended here (the editor is left
// unlocked on the stored question), after the user agreed to discard
// whatever was typed. False when the user keeps it.
bool leaveNewQuestion(frmMain& window);

// Puts every such command of the drill window behind leaveNewQuestion, or
// refuses it while a new question is typed (NewQuestionGuard.cpp).
void guardNewQuestion(frmMain& window);

} // namespace drill
