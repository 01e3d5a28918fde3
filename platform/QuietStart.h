#pragma once
#include <QtGlobal>

class QString;

namespace plat {

// Call before the QApplication is made. A desktop session gives each program
// a private runtime folder; started without one (a plain console, su, ssh),
// Qt makes the usual one itself but warns on the terminal, twice. This makes
// the same folder without a word; a folder that cannot be used is still told.
void provideRuntimeFolder();

// Keeps off the terminal what a machine without a running sound server says
// at every start (no fault of the program's: it only stays silent); every
// other message goes on to the handler before it.
void quietStartNotes();
// Whether a message is one of those notes.
bool isStartNote(QtMsgType type, const QString& text);

} // namespace plat
