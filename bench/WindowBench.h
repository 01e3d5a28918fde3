#pragma once
// What the window benches share: a bank with some history, putting a bank
// where the program looks for it, painting a window as the screen would and
// dropping closed windows between runs.
#include <QString>
#include <QStringList>

class QWidget;

namespace plat {
class Window;
}

namespace benchsupport {

constexpr int kChapters = 20;

// A bank of `questions` with some history: a tenth of the questions answered,
// a third of those wrongly, a last session on `lastChapter`, a high score on
// Chapter 7, and the answer mode "Use Answer Button".
QString preparedBank(int questions, const QString& lastChapter);
// Gives the bank file at `path` that history.
void addHistory(const QString& path, const QString& lastChapter);

// Points the program's bank path at `file` (a link: nothing is copied).
void linkBank(const QString& file);

// Delivers what is pending and paints the window at once, children included.
void paintNow(plat::Window& window);
void dropClosedWindows();

// The floors of the window figures, shown and painted, then closed: a bare Qt
// window of that size holding a button, a line edit and a list of `rows`;
// an empty window of that size.
void bareWindow(int width, int height, const QStringList& rows);
// That bare window, made but not shown.
QWidget* newBareWindow(int width, int height, const QStringList& rows);
void emptyWindow(int width, int height);

// Starts a headless process with the fakes installed and the contents
// window's menu bar ready; the objects live until the process ends.
void startHeadless(int& argc, char** argv);

} // namespace benchsupport
