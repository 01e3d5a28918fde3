// Marking the unknown words of a text: the marks of one paragraph, and the
// highlighter that keeps a document's paragraphs marked as they change.
#include "platform/SpellHighlighter.h"
#include "platform/SpellKit.h"
#include <QTextDocument>

namespace plat {

SpellHighlighter::SpellHighlighter(QTextDocument* document) : QSyntaxHighlighter(document)
{
    connect(&spellKit(), &SpellKit::dictionaryChanged, this, [this] {
        // Only a highlighter that is marking something rechecks its paragraphs when the dictionary
        // changes.
        if (markRed_ || underline_)
            rehighlight();
    });
}

SpellHighlighter* SpellHighlighter::find(QTextDocument* document)
{
    // This searches direct children only; the highlighter is parented to its document, so it finds
    // one made by forDocument().
    return document->findChild<SpellHighlighter*>(QString(), Qt::FindDirectChildrenOnly);
}

SpellHighlighter* SpellHighlighter::forDocument(QTextDocument* document)
{
    // Reusing an existing highlighter keeps a document from getting two that write the same
    // formats.
    if (auto* existing = find(document))
        return existing;
    return new SpellHighlighter(document);
}

void SpellHighlighter::setMarkRed(bool on)
{
    // Unlike setUnderline(), this rehighlights even when the value is unchanged.
    markRed_ = on;
    rehighlight();
}

void SpellHighlighter::setUnderline(bool on)
{
    if (underline_ == on)
        return;
    underline_ = on;
    rehighlight();
}

void SpellHighlighter::highlightBlock(const QString& text)
{
    for (const QTextLayout::FormatRange& mark : spellMarks(text, markRed_, underline_))
        setFormat(mark.start, mark.length, mark.format);
}

QList<QTextLayout::FormatRange> spellMarks(const QString& text, bool markRed, bool underline)
{
    QList<QTextLayout::FormatRange> marks;
    // With both options off the list is empty, so highlightBlock() sets no format.
    if (!markRed && !underline)
        return marks;
    QTextCharFormat normal;
    // With red marking, the whole paragraph is first set to black, and each unknown word's range,
    // pushed later, overrides it. For example, "teh cat" gives a black range 0–7 and a red range
    // 0–3.
    if (markRed) {
        normal.setForeground(QColor(0, 0, 0));
        marks.push_back({0, int(text.size()), normal});
    }
    const QColor red(255, 0, 0);
    const SpellKit& kit = spellKit();
    for (const SpellKit::Span& span : SpellKit::words(text)) {
        if (kit.check(text, span))
            continue;
        QTextCharFormat mark = normal;
        if (markRed)
            mark.setForeground(red);
        if (underline) {
            mark.setUnderlineStyle(QTextCharFormat::WaveUnderline);
            mark.setUnderlineColor(red);
        }
        marks.push_back({span.start, span.length, mark});
    }
    return marks;
}

} // namespace plat
