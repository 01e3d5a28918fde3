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
    for (QTextBlock block = edit_->document()->begin(); block.isValid(); block = block.next())
        if (block.userState() == kMarked) {
            setMarks(edit_->document(), block, {});
            block.setUserState(-1);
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
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const QRectF place = layout->blockBoundingRect(block);
        if (place.top() > bottom)
            break;
        if (place.bottom() < top || block.userState() == kMarked)
            continue;
        setMarks(doc, block, spellMarks(block.text(), false, true));
        block.setUserState(kMarked);
    }
}

void ShownSpellMarks::forget(int from, int to)
{
    const QTextDocument* doc = edit_->document();
    const QTextBlock last = doc->findBlock(to);
    for (QTextBlock block = doc->findBlock(from); block.isValid(); block = block.next()) {
        block.setUserState(-1);
        if (block == last)
            break;
    }
}

void ShownSpellMarks::forgetAll()
{
    for (QTextBlock block = edit_->document()->begin(); block.isValid(); block = block.next())
        block.setUserState(-1);
}

} // namespace plat
