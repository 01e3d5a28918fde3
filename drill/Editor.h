#pragma once
// What the question editor's files share: which question is shown, by its
// row identity, and the one way back to it after the bank changed.
#include "drill/frmMain.h"

#include <QString>

namespace drill {

// The drill set is a loaded saved session (Clone rows), not bank questions.
bool drillingSavedSession(const frmMain& w);
// Unlocking, deleting and renumbering would land in the session's copy:
// they are refused with a notice. True when refused.
bool refuseInSavedSession(const frmMain& w);

// The row identity (Questions.ID) of the question shown; -1 when none is
// shown or the drill set is a saved session.
qint64 shownQuestionId(const frmMain& w);

// The drill set read afresh for the chapter key (the whole bank for "All"),
// standing on the question `id`; the position, mark cursor and display
// follow it. A question no longer in the set leaves the set on `fallback`
// (1-based, clamped to the set).
void showDrillSetAt(frmMain& w, qint64 id, int fallback = 1);

// The bank counted again (COUNT(*)) into txtSqlCall.
void recountBank(frmMain& w);

// The new question being typed is over: stored as `storedId`, or dropped
// (-1). AddMode and the attachments chosen for it end with it.
void endNewQuestion(frmMain& w, qint64 storedId);

// The copy-button rule: with the notes open, "Copy" is offered only while unlocked.
void applyCopyButtonRule(frmMain& w);

} // namespace drill
