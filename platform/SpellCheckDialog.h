#pragma once
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace plat {

class SpellKit;

// The checking dialog: walks the unknown words of a list of text fields
// (QTextEdit or QLineEdit), shows each with its suggestions and lets the user
// change it, ignore it, add it to the user dictionary or stop. The buttons'
// operations are public, so the walk can be driven without a modal loop.
class SpellCheckDialog : public QDialog {
public:
    SpellCheckDialog(SpellKit& kit, QList<QWidget*> fields, QWidget* parent = nullptr);

    // Goes to the first unknown word; false when there is none.
    bool start();
    bool atEnd() const { return fieldIndex_ >= fields_.size(); }
    QString word() const { return word_; }
    QWidget* field() const;
    QStringList suggestions() const { return suggestions_; }
    // The text that "Change" writes: the first suggestion, or the user's own.
    QString replacement() const;
    void setReplacement(const QString& text);

    void change();                               // writes replacement() in place of the word
    void changeTo(const QString& replacement);
    void ignore();
    void add();
    void finish();                               // "Done"

    static QString completeText();

private:
    QString fieldText(int index) const;
    bool findNext();
    void display(bool found);
    void moveOn();

    SpellKit& kit_;
    QList<QPointer<QWidget>> fields_;
    int fieldIndex_ = 0;
    int position_ = 0;        // where the search goes on in the current field
    int start_ = 0;           // the current word in it
    QString word_;
    QStringList suggestions_;

    QLabel* context_;
    QLineEdit* changeTo_;
    QListWidget* list_;
    QPushButton* changeButton_;
    QPushButton* ignoreButton_;
    QPushButton* addButton_;
    QPushButton* doneButton_;
};

} // namespace plat
