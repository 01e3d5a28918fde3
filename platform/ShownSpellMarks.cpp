// The underlining of unknown words in the paragraphs of a read-only text
// area that are in view.
#include "platform/ShownSpellMarks.h"
#include "platform/SpellHighlighter.h"
#include "platform/SpellKit.h"
#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace plat {

namespace {

// A paragraph's user state once its marks are set; new paragraphs start at -1.
constexpr int kMarked = 1;

void setMarks(QTextDocument* doc, QTextBlock block, const QList<QTextLayout::FormatRange>& marks)
{
    QTextLayout* layout = block.layout();
    if (marks.isEmpty() && layout->formats().isEmpty())
        return;
    layout->setFormats(marks);
    // The paragraph is laid out again with its marks, as a highlighter's is.
    doc->markContentsDirty(block.position(), block.length());
}

} // namespace

ShownSpellMarks::ShownSpellMarks(QTextEdit* edit) : QObject(edit), edit_(edit)
{
    edit_->viewport()->installEventFilter(this);
    connect(edit_->document(), &QTextDocument::contentsChange, this,
            [this](int from, int, int added) { forget(from, from + added); });
    connect(&spellKit(), &SpellKit::dictionaryChanged, this, [this] {
        forgetAll();
        edit_->viewport()->update();
    });
    forgetAll();
    edit_->viewport()->update();
}

void ShownSpellMarks::removeMarks()
{
    for (QTextBlock b = edit_->document()->begin(); b.isValid(); b = b.next())
        if (b.userState() == kMarked) {
            setMarks(edit_->document(), b, {});
            b.setUserState(-1);
        }
}

bool ShownSpellMarks::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched == edit_->viewport())
        markShownParagraphs();
    return false;
}

// The paragraphs are walked from the top of the text, a quick look at each
// one's place: finding the paragraph at a point of the view costs a search
// of the whole layout, and its answer is not to be trusted while the text is
// still being laid out.
void ShownSpellMarks::markShownParagraphs()
{
    QTextDocument* doc = edit_->document();
    const QAbstractTextDocumentLayout* layout = doc->documentLayout();
    const int top = edit_->verticalScrollBar()->value();
    const int bottom = top + edit_->viewport()->height();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const QRectF place = layout->blockBoundingRect(b);
        if (place.top() > bottom)
            break;
        if (place.bottom() < top || b.userState() == kMarked)
            continue;
        setMarks(doc, b, spellMarks(b.text(), false, true));
        b.setUserState(kMarked);
    }
}

void ShownSpellMarks::forget(int from, int to)
{
    const QTextDocument* doc = edit_->document();
    const QTextBlock last = doc->findBlock(to);
    for (QTextBlock b = doc->findBlock(from); b.isValid(); b = b.next()) {
        b.setUserState(-1);
        if (b == last)
            break;
    }
}

void ShownSpellMarks::forgetAll()
{
    for (QTextBlock b = edit_->document()->begin(); b.isValid(); b = b.next())
        b.setUserState(-1);
}

} // namespace plat
