#pragma once
#include <QTextEdit>

namespace plat {

// What a text field holds (QLineEdit's own bound), and so a single-line text
// area too.
inline constexpr qsizetype kMostInLine = 32767;
// What a paste or a drop may bring a text area to: a megabyte of text takes
// the text view seconds already.
inline constexpr qsizetype kMostInArea = 1 << 20;

// The text edit of a text area. A paste or a drop brings no NUL (it is
// dropped, the rest kept) and no more than the area holds (the rest is left
// out, and the user told so). A text the program sets is taken whole.
class AreaEdit : public QTextEdit {
public:
    explicit AreaEdit(QWidget* parent = nullptr);
    qsizetype mostPasted = kMostInArea;

protected:
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace plat
