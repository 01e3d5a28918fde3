#pragma once
#include <QList>
#include <QSyntaxHighlighter>
#include <QTextLayout>

class QTextDocument;

namespace plat {

// The marks of one paragraph's text: with `markRed` the whole text in black
// and its unknown words in red; with `underline` a red wavy line under each
// unknown word.
QList<QTextLayout::FormatRange> spellMarks(const QString& text, bool markRed, bool underline);

// Marks the words of a text that the spell-check kit does not know, without
// touching the text itself: in red type (the kit's marking of a field) and/or
// with a red wavy underline (checking as the user types).
class SpellHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    // The document's highlighter, made on first use; it lives as long as the document.
    static SpellHighlighter* forDocument(QTextDocument* document);
    // The document's highlighter, or nullptr when it has none.
    static SpellHighlighter* find(QTextDocument* document);

    bool markRed() const { return markRed_; }
    void setMarkRed(bool on);
    bool underline() const { return underline_; }
    void setUnderline(bool on);

protected:
    void highlightBlock(const QString& text) override;

private:
    explicit SpellHighlighter(QTextDocument* document);
    bool markRed_ = false;
    bool underline_ = false;
};

} // namespace plat
