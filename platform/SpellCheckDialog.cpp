/*
 * A modal dialog that walks the unknown words of a list of text widgets, one at a time. findNext()
 * scans the fields from fieldIndex_ and position_ and stores the hit's offset, text and
 * suggestions. display() shows the word in its context along with the suggestions. change(),
 * ignore() and add() each move position_ past the word and call moveOn(), which searches again
 * and, at the end, shows the completion notice and accepts. fieldIndex_ equal to the field count
 * means the walk is over.
 */
#include "platform/SpellCheckDialog.h"
#include "platform/Services.h"
#include "platform/SpellKit.h"
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace plat {

SpellCheckDialog::SpellCheckDialog(SpellKit& kit, QList<QWidget*> fields, QWidget* parent)
    : QDialog(parent), kit_(kit)
{
    // Only QTextEdit and QLineEdit are kept, so fieldText() and changeTo() handle every stored
    // field. The guarded pointers make a field deleted during the walk read as null.
    for (QWidget* field : fields) {
        if (qobject_cast<QTextEdit*>(field) || qobject_cast<QLineEdit*>(field))
            fields_.push_back(field);
    }
    setObjectName(QStringLiteral("dlgSpelling"));
    setWindowTitle(tr("Spelling"));
    setModal(true);

    context_ = new QLabel(this);
    context_->setObjectName(QStringLiteral("lblContext"));
    context_->setWordWrap(true);
    context_->setTextFormat(Qt::RichText);
    changeTo_ = new QLineEdit(this);
    changeTo_->setObjectName(QStringLiteral("txtChangeTo"));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("lstSuggestions"));
    // Auto-default is off, so Enter goes only to Change, the one default button.
    auto button = [this](const char* name, const QString& caption) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(QLatin1String(name));
        button->setAutoDefault(false);
        return button;
    };
    changeButton_ = button("cmdChange", tr("Change"));
    ignoreButton_ = button("cmdIgnore", tr("Ignore"));
    addButton_ = button("cmdAdd", tr("Add"));
    doneButton_ = button("cmdDone", tr("Done"));
    changeButton_->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Not in dictionary:"), this), 0, 0, 1, 2);
    grid->addWidget(context_, 1, 0, 1, 2);
    grid->addWidget(new QLabel(tr("Change to:"), this), 2, 0, 1, 2);
    grid->addWidget(changeTo_, 3, 0);
    // The list spans rows 4 to 7 beside Ignore, Add and Done, with row 6 left empty.
    grid->addWidget(list_, 4, 0, 4, 1);
    grid->addWidget(changeButton_, 3, 1);
    grid->addWidget(ignoreButton_, 4, 1);
    grid->addWidget(addButton_, 5, 1);
    grid->addWidget(doneButton_, 7, 1);

    // Choosing a suggestion copies it into the Change to box, so change() writes the chosen
    // suggestion.
    connect(list_, &QListWidget::currentTextChanged, changeTo_, &QLineEdit::setText);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { change(); });
    connect(changeButton_, &QPushButton::clicked, this, [this] { change(); });
    connect(ignoreButton_, &QPushButton::clicked, this, [this] { ignore(); });
    connect(addButton_, &QPushButton::clicked, this, [this] { add(); });
    connect(doneButton_, &QPushButton::clicked, this, [this] { finish(); });
}

QString SpellCheckDialog::completeText()
{
    return tr("The spelling check is complete.");
}

QWidget* SpellCheckDialog::field() const
{
    return atEnd() ? nullptr : fields_[fieldIndex_].data();
}

QString SpellCheckDialog::fieldText(int index) const
{
    QWidget* target = fields_[index].data();
    if (auto* edit = qobject_cast<QTextEdit*>(target))
        return edit->toPlainText();
    if (auto* line = qobject_cast<QLineEdit*>(target))
        return line->text();
    return {};
}

bool SpellCheckDialog::start()
{
    fieldIndex_ = 0;
    position_ = 0;
    const bool found = findNext();
    display(found);
    return found;
}

bool SpellCheckDialog::findNext()
{
    // Moving to the next field resets position_ to 0; a field whose widget was deleted is skipped.
    for (; fieldIndex_ < fields_.size(); ++fieldIndex_, position_ = 0) {
        if (!fields_[fieldIndex_])
            continue;
        const QString text = fieldText(fieldIndex_);
        for (const SpellKit::Span& span : SpellKit::words(text)) {
            // Words before position_ have already been dealt with. For example, after ignoring a
            // 4-letter word at offset 10, position_ is 14 and the scan resumes at the next word.
            if (span.start < position_)
                continue;
            if (kit_.check(text, span))
                continue;
            const QString w = text.mid(span.start, span.length);
            start_ = span.start;
            word_ = w;
            suggestions_ = kit_.suggest(w);
            return true;
        }
    }
    word_.clear();
    suggestions_.clear();
    return false;
}

void SpellCheckDialog::display(bool found)
{
    list_->clear();
    changeTo_->clear();
    if (!found) {
        context_->clear();
        return;
    }
    const QString text = fieldText(fieldIndex_);
    // Up to 40 characters are shown on either side, clipped to the text. A word at offset 5 with
    // length 4, in a 100-character text, shows offsets 0 to 49.
    const int from = std::max(0, start_ - 40);
    const int to = std::min(int(text.size()), start_ + int(word_.size()) + 40);
    // Each piece is HTML-escaped because the label is rich text; only the word itself is wrapped
    // in bold red.
    context_->setText(text.mid(from, start_ - from).toHtmlEscaped() + QStringLiteral("<b><font color=\"#ff0000\">")
                      + word_.toHtmlEscaped() + QStringLiteral("</font></b>")
                      + text.mid(start_ + word_.size(), to - start_ - word_.size()).toHtmlEscaped());
    list_->addItems(suggestions_);
    // With no suggestions the word itself is offered, so Change leaves it as it is.
    changeTo_->setText(suggestions_.isEmpty() ? word_ : suggestions_.first());
    if (!suggestions_.isEmpty())
        list_->setCurrentRow(0);
}

QString SpellCheckDialog::replacement() const
{
    return changeTo_->text();
}

void SpellCheckDialog::setReplacement(const QString& text)
{
    changeTo_->setText(text);
}

void SpellCheckDialog::change()
{
    changeTo(replacement());
}

void SpellCheckDialog::changeTo(const QString& replacement)
{
    if (atEnd())
        return;
    QWidget* target = field();
    const int length = int(word_.size());
    if (auto* edit = qobject_cast<QTextEdit*>(target)) {
        // Through a cursor, so the word's own character format is kept.
        QTextCursor cursor(edit->document());
        cursor.setPosition(start_);
        cursor.setPosition(start_ + length, QTextCursor::KeepAnchor);
        cursor.insertText(replacement);
    } else if (auto* line = qobject_cast<QLineEdit*>(target)) {
        QString text = line->text();
        text.replace(start_, length, replacement);
        line->setText(text);
    }
    // The search resumes after the inserted text, so a replacement that is itself unknown is not
    // offered again.
    position_ = start_ + int(replacement.size());
    moveOn();
}

void SpellCheckDialog::ignore()
{
    if (atEnd())
        return;
    // This skips only this occurrence; the same word later in the text is found again.
    position_ = start_ + int(word_.size());
    moveOn();
}

void SpellCheckDialog::add()
{
    if (atEnd())
        return;
    kit_.addToUserDictionary(word_);
    position_ = start_ + int(word_.size());
    moveOn();
}

void SpellCheckDialog::finish()
{
    // Setting the index to the field count makes atEnd() true, so later button operations do
    // nothing.
    fieldIndex_ = int(fields_.size());
    word_.clear();
    suggestions_.clear();
    accept();
}

void SpellCheckDialog::moveOn()
{
    const bool found = findNext();
    display(found);
    if (!found) {
        // The notice is shown before accept(), so the dialog is still up behind it.
        MsgBox(completeText());
        accept();
    }
}

} // namespace plat
