#pragma once
#include <QObject>

class QTextEdit;

namespace plat {

// Checking as one types, for a read-only text area: the unknown words of a
// paragraph are underlined when the paragraph comes into view, not when the
// text is set. A long text the program writes into such an area (a review of
// thousands of questions) is shown a page at a time, and checking all of it
// at every change would cost several times what showing it does. A paragraph
// whose text changes, or every paragraph when the dictionary changes, is
// checked again the next time it is shown.
class ShownSpellMarks : public QObject {
public:
    // Lives as long as `edit`, or until deleted after removeMarks().
    explicit ShownSpellMarks(QTextEdit* edit);
    // Takes away the marks set so far, before checking stops.
    void removeMarks();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void markShownParagraphs();
    // Forgets the marks of the paragraphs from `from` to `to` (positions).
    void forget(int from, int to);
    void forgetAll();
    QTextEdit* edit_;
};

} // namespace plat
