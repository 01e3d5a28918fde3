#include "platform/SpellHighlighter.h"
#include "platform/SpellKit.h"
#include <QTextDocument>

namespace plat {

SpellHighlighter::SpellHighlighter(QTextDocument* document) : QSyntaxHighlighter(document)
{
    connect(&spellKit(), &SpellKit::dictionaryChanged, this, [this] {
        if (markRed_ || underline_)
            rehighlight();
    });
}

SpellHighlighter* SpellHighlighter::forDocument(QTextDocument* document)
{
    if (auto* existing = document->findChild<SpellHighlighter*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new SpellHighlighter(document);
}

void SpellHighlighter::setMarkRed(bool on)
{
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
    if (!markRed_ && !underline_)
        return;
    const QColor red(255, 0, 0);
    if (markRed_) {
        QTextCharFormat normal;
        normal.setForeground(QColor(0, 0, 0));
        setFormat(0, int(text.size()), normal);
    }
    const SpellKit& kit = spellKit();
    for (const SpellKit::Span& span : SpellKit::words(text)) {
        if (kit.check(text.mid(span.start, span.length)))
            continue;
        QTextCharFormat mark = format(span.start);
        if (markRed_)
            mark.setForeground(red);
        if (underline_) {
            mark.setUnderlineStyle(QTextCharFormat::WaveUnderline);
            mark.setUnderlineColor(red);
        }
        setFormat(span.start, span.length, mark);
    }
}

} // namespace plat
