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

// The picture and the player show the attachments of the question in the
// fields: they close when another question takes the fields (DrillMedia.cpp).
void closeAttachmentViewers(frmMain& window);

// The copy-button rule: with the notes open, "Copy" is offered only while unlocked.
void applyCopyButtonRule(frmMain& window);

// A question is being edited: a new one typed (AddMode), or the stored one
// shown changed and not yet updated.
bool editingQuestion(const frmMain& window);

// The question's fields take typing: the editor is unlocked, or a new
// question is typed. All four option fields are in view then, in every
// answer mode.
bool questionEditable(const frmMain& window);
// The one switch of the editor between "Locked" and "Unlocked": the label,
// the question's fields read-only or not, and the option fields shown as
// the state and the answer mode want them.
void setQuestionEditable(frmMain& window, bool editable);
// Any change of the question's fields, however it is made (typed, pasted,
// cut, cleared, dropped, a spelling replaced), is an edit: installed once,
// when the window is built (EditLock.cpp).
void watchQuestionFields(frmMain& window);

// Return in a field of the window (ReturnKey.cpp): the question's fields
// hand it to the default button in view, a few fields do their own work,
// and every other field does nothing.
void routeReturn(frmMain& window);
// Return in the Examforge destination field takes the typed name as a
// chosen row is taken: its counts shown and Add offered (Examforge.cpp).
void takeTypedDestination(frmMain& window);

// What every command that leaves the question being edited goes through
// first. True when the command may go on: nothing is edited, or the edit was
// ended here -- stored (Save or Update) or discarded, each with the user's
// word, and every control then as browsing the stored question shown needs.
// False when the user stays with the edit (or storing it was refused).
bool leaveEditedQuestion(frmMain& window);

// The drill window's gate while a question is edited (EditingGuard.cpp):
// only what editing it needs runs; every other control event and menu
// command ends the edit first or is refused.
void guardEditing(frmMain& window);

} // namespace drill
