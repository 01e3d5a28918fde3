#pragma once
#include "platform/Control.h"
#include "platform/Picture.h"
#include <QColor>
#include <QPersistentModelIndex>
#include <QStringList>
#include <memory>

class QPushButton;
class QLineEdit;
class QLabel;
class QGroupBox;
class QTextEdit;
class QTreeWidget;
class QRadioButton;
class QCheckBox;
class QComboBox;
class QProgressBar;
class QToolButton;
class QTimer;
class QFrame;
class QMenu;

namespace plat {

class SpellTextEdit;
class MoviePlayerWidget;
class CanvasWidget;
class FittedLabel;
class RectangleWidget;

class PushButton : public Control {
public:
    PushButton(Window* w, const QString& name, QWidget* parent);
    QWidget* widget() override;
    QString Caption() const;
    void setCaption(const QString& caption);
    bool Default() const { return default_; }
    void setDefault(bool on);
    bool Cancel() const { return cancel_; }
    void setCancel(bool on) { cancel_ = on; }
    void Push() { if (Action) Action(); }
    QPushButton* button() const { return button_; }
private:
    QPushButton* button_;
    bool default_ = false;
    bool cancel_ = false;
};

class TextField : public Control {
public:
    TextField(Window* w, const QString& name, QWidget* parent);
    QWidget* widget() override;
    QString Text() const;
    void setText(const QString& text);
    QColor TextColor() const;
    void setTextColor(const QColor& c);
    void setBackColor(const QColor& c);
    void setBorder(bool on);
    bool ReadOnly() const;
    void setReadOnly(bool on);
    void setPassword(bool on);
    void setLimitText(int n);
    void setAlignment(int code);          // 0 default, 1 left, 2 centre, 3 right
    int SelStart() const;
    int SelLength() const;
    QString SelText() const;
    void setSelection(int start, int length);
    void SelectAll();
    // Runs after each change of the text that setText did not make: typed,
    // pasted, cut, cleared, undone, dropped or written by a tool.
    void setEditedHandler(std::function<void()> handler) { edited_ = std::move(handler); }
    QLineEdit* edit() const { return edit_; }
private:
    QLineEdit* edit_;
    int limit_ = 0;   // LimitText: 0 for none of its own
    std::function<void()> edited_;
    bool showing_ = false;   // setText is filling the field
};

class Label : public Control {
public:
    Label(Window* w, const QString& name, QWidget* parent);
    QWidget* widget() override;
    QString Text() const;
    void setText(const QString& text);
    QColor TextColor() const { return colour_; }
    void setTextColor(const QColor& c);
    void setTextAlign(int code);          // 0 left, 1 centre, 2 right
    void setMultiline(bool on);
    void setTransparent(bool on);
    void setBackColor(const QColor& c);
    // Repaints without its parents: for a label changed often (a clock). Once.
    void keepBackdrop();
    // Room kept clear between the label's edges and its text, in designed
    // pixels: it scales with the window like the label itself.
    void setTextInset(int left, int top, int right, int bottom);
    QLabel* label() const;
protected:
    void scaled(double sx, double sy) override;
private:
    void restyle();
    int inset_[4] = {0, 0, 0, 0};
    FittedLabel* label_;
    QString text_;                        // as given, CRs and all
    QColor colour_ = Qt::black;
    QColor back_;
    bool transparent_ = false;
};

class GroupBox : public Control {
public:
    GroupBox(Window* w, const QString& name, QWidget* parent);
    QWidget* widget() override;
    QString Caption() const;
    void setCaption(const QString& caption);
private:
    QGroupBox* box_;
};

// A drawing surface: paints its backdrop, then raises Paint.
class Canvas : public Control {
public:
    Canvas(Window* w, const QString& name, QWidget* parent);
    QWidget* widget() override;
    PicturePtr Backdrop() const;
    void setBackdrop(PicturePtr pic);
    // A designed backdrop is read only when the canvas is first painted or
    // asked for it: many are hidden or given another picture before they show.
    void setDesignedBackdrop(PicturePtr (*accessor)());
    void setEraseBackground(bool on) { erase_ = on; }
    // The backdrop drawn scaled to the canvas, as the canvas scales with its
    // window, rather than at its own size from the top left.
    void setStretch(bool on);
    bool eraseBackground() const { return erase_; }
private:
    CanvasWidget* canvas_;
    bool erase_ = true;
};

// Mode 0 off, 1 fires once and turns itself off, 2 fires every Period ms.
class Timer : public Control {
public:
    Timer(Window* w, const QString& name);
    ~Timer() override;
    QWidget* widget() override { return nullptr; }
    int Mode() const { return mode_; }
    void setMode(int mode);
    int Period() const { return period_; }
    void setPeriod(int ms);
    void Reset();                         // restart the wait of a running timer
    void fire();                          // tests and the timer itself
private:
    void restart();
    std::unique_ptr<QTimer> timer_;
    int mode_ = 0;
    int period_ = 1000;
};

class TextArea : public Control {
public:
    TextArea(Window* w, const QString& name, QWidget* parent, Kind kind = Kind::TextArea);
    QWidget* widget() override;
    QString Text() const;
    void setText(const QString& text);
    // A long text to read rather than edit, shown as setText shows it: its
    // lines go into paragraphs of several lines each (joined by line
    // separators), because the text view pays per paragraph and a text of
    // thousands of lines would otherwise take far longer to build than to
    // compose. Text() gives back the lines as they came.
    void setReadingText(QString text);
    void AppendText(const QString& text);
    QColor TextColor() const { return colour_; }
    void setTextColor(const QColor& c);
    void setBackColor(const QColor& c);
    bool ReadOnly() const;
    void setReadOnly(bool on);
    void setBorder(bool on);
    void setStyled(bool on);
    void setScrollbarVertical(bool on);
    void setAlignment(int code);
    // A single-line area keeps what the user types or pastes on one line:
    // Return and Enter break no line, and a pasted or dropped line break
    // becomes a blank; a paste brings it to no more than a text field holds.
    // A text set by the program is shown as it is. Its line runs on
    // sideways, like a text field's, with no scroll bars, and sits close to
    // its edges, so that it fits the area however small the window.
    bool Multiline() const { return multiline_; }
    void setMultiline(bool on);
    int SelStart() const;
    int SelLength() const;
    QString SelText() const;
    void setSelection(int start, int length);
    void setSelText(const QString& text);
    void SelectAll();
    void Copy();
    void Paste();
    void ScrollToTop();
    // Runs after each change of the text that setText did not make: typed,
    // pasted, cut, cleared, undone, dropped, a spelling replaced. A change
    // of the text's look alone (the spelling marks) is none.
    void setEditedHandler(std::function<void()> handler);
    QTextEdit* edit() const { return edit_; }
protected:
    QTextEdit* edit_;
    QColor colour_ = Qt::black;

private:
    void joinLines();
    void unwrapLongLines(int position, int added);
    void noteEdit();
    std::function<void()> edited_;
    QString held_;              // the text as last set or edited, kept only for edited_
    bool multiline_ = true;
    bool shownAsSet_ = false;   // setText is filling the area
    bool joining_ = false;
};

// The spell-checking text area: misspelt words marked red, suggestions and
// "add to dictionary" in its contextual menu.
class MagicSpellerTA : public TextArea {
public:
    MagicSpellerTA(Window* w, const QString& name, QWidget* parent);
    SpellTextEdit* speller() const;
    // The kit's contextual-menu event: runs after the spelling items are in
    // the menu, with the click's position; true shows the menu.
    void setContextualMenuHandler(std::function<bool(QMenu*, int, int)> handler);
};

class Listbox : public Control {
public:
    Listbox(Window* w, const QString& name, QWidget* parent);
    QWidget* widget() override;
    void AddRow(const QString& text);
    void AddRow(const QStringList& cells);
    // One row per text, added in one go: adding rows one by one makes the
    // list redo its bookkeeping for each, which tells on thousands of rows.
    void AddRows(const QStringList& texts);
    void InsertRow(int row, const QString& text);
    void RemoveRow(int row);
    void DeleteAllRows();
    int ListCount() const;
    QString List(int row) const;          // first cell
    QString Cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    int ListIndex() const;                // -1 none
    void setListIndex(int row);
    // From a Change handler: the row chosen before this choice is chosen
    // again, without a Change, for a choice the program could not carry out
    // (the bank refused it, say), so that the list shows what is loaded and
    // the same choice is a change again.
    void takeBackChoice();
    bool Selected(int row) const;
    QString Text() const;                 // first cell of the selected row
    int ColumnCount() const;
    void setColumnCount(int n);
    void setColumnWidths(const QString& widths);   // "120, 60, 40"
    void setHasHeading(bool on);
    QString Heading(int column) const;
    void setHeading(int column, const QString& text);
    void setHeadingIndex(int column);
    int SortedColumn() const { return sortColumn_; }
    void setSortedColumn(int column) { sortColumn_ = column; }
    void Sort();
    void setCellBackground(int row, int column, const QColor& colour);
    void setCellTextColor(int row, int column, const QColor& colour);
    void setRowTextColor(int row, const QColor& colour);
    void setEnableDrag(bool on);
    // The user may reorder the rows by dragging them within the list.
    void setReorderByDrag(bool on);
    void setScrollbarHorizontal(bool on);
    // A row wider than the list goes on onto further lines rather than being
    // cut short; for short lists, whose rows are then measured one by one.
    void setWrapRows(bool on);
    // Rows dragged out carry their first cells as text. Once a list accepts
    // dropped text, a drop runs DropObject and never changes the rows.
    void AcceptTextDrop();
    bool acceptsTextDrop() const { return acceptTextDrop_; }
    // Cell paint events, run for every cell drawn. CellBackgroundPaint draws
    // on the cell's own surface (row, column) and returns true when the list
    // is to draw no background of its own. CellTextPaint (row, column, text
    // x, y) sets the surface's ForeColor for the text and returns true when
    // it drew the text itself.
    std::function<bool(Graphics&, int, int)> CellBackgroundPaint;
    std::function<bool(Graphics&, int, int, int, int)> CellTextPaint;
    // Marks a cell (row and column -1: every cell) for redrawing.
    void InvalidateCell(int row, int column);
    QTreeWidget* tree() const { return tree_; }
private:
    QTreeWidget* tree_;
    // The row chosen as of the last change of the selection, made quietly
    // or not: while a Change handler runs, the one chosen before.
    QPersistentModelIndex chosen_;
    bool acceptTextDrop_ = false;
    int sortColumn_ = -1;
};

class RadioButton : public Control {
public:
    RadioButton(Window* w, const QString& name, QWidget* parent);
    QWidget* widget() override;
    QString Caption() const;
    void setCaption(const QString& caption);
    bool Value() const;
    // Choosing runs Action (once); unchoosing or choosing the chosen runs nothing.
    void setValue(bool on);
    void setTextColor(const QColor& c);
    QRadioButton* button() const { return button_; }
private:
    QRadioButton* button_;
};
// Clears every radio button of the group that `member` belongs to.
void clearRadioGroup(RadioButton& member);

class CheckBox : public Control {
public:
    CheckBox(Window* w, const QString& name, QWidget* parent);
    QWidget* widget() override;
    QString Caption() const;
    void setCaption(const QString& caption);
    bool Value() const;
    void setValue(bool on);
    void setTextColor(const QColor& c);
    QCheckBox* box() const { return box_; }
private:
    QCheckBox* box_;
};

class PopupMenu : public Control {
public:
    PopupMenu(Window* w, const QString& name, QWidget* parent, bool editable = false);
    QWidget* widget() override;
    void AddRow(const QString& text);
    void DeleteAllRows();
    void RemoveRow(int row);
    int ListCount() const;
    QString List(int row) const;
    int ListIndex() const;
    void setListIndex(int row);           // raises Change
    // Chooses a row without a Change: a row shown, not a choice made.
    void showRow(int row);
    // The row chosen as of the last choice or row shown: while a Change
    // handler runs, the one chosen before.
    int chosenRow() const { return chosen_; }
    // From a Change handler: the row chosen before this choice is chosen
    // again, without a Change (see Listbox::takeBackChoice).
    void takeBackChoice();
    QString Text() const;                 // the chosen row, or the typed text of a combo box
    void setText(const QString& text);
    void setInitialValue(const QString& rows);   // one row per line
protected:
    // A popup keeps its own height in a taller rectangle, as the system draws one.
    int heightIn(int height) override;
private:
    QComboBox* combo_;
    int chosen_ = -1;   // the row chosen as of the last choice or row shown
};

class ComboBox : public PopupMenu {
public:
    ComboBox(Window* w, const QString& name, QWidget* parent);
};

class ProgressBar : public Control {
public:
    ProgressBar(Window* w, const QString& name, QWidget* parent);
    QWidget* widget() override;
    int Value() const;
    void setValue(int v);
    int Maximum() const;
    void setMaximum(int v);
private:
    QProgressBar* bar_;
};

class PopupArrow : public Control {
public:
    PopupArrow(Window* w, const QString& name, QWidget* parent);
    QWidget* widget() override;
    void setFacing(int code);
private:
    QToolButton* arrow_;
};

class Rectangle : public Control {
public:
    Rectangle(Window* w, const QString& name, QWidget* parent);
    QWidget* widget() override;
    QColor FillColor() const;
    void setFillColor(const QColor& c);
    void setBorderWidth(int w);
    void setBorderColors(const QColor& topLeft, const QColor& bottomRight);
private:
    RectangleWidget* rect_;
};

class MoviePlayer : public Control {
public:
    MoviePlayer(Window* w, const QString& name, QWidget* parent);
    QWidget* widget() override;
    // Opens a movie file; false (and nothing shown) when missing or unplayable.
    bool setMovie(const QString& path);
    void Play();
    void Stop();
    MoviePlayerWidget* player() const { return player_; }
private:
    MoviePlayerWidget* player_;
};

class ImageWell : public Control {
public:
    ImageWell(Window* w, const QString& name, QWidget* parent);
    QWidget* widget() override;
    PicturePtr Image() const { return image_; }
    void setImage(PicturePtr pic);
private:
    CanvasWidget* well_;
    PicturePtr image_;
};

class Line : public Control {
public:
    Line(Window* w, const QString& name, QWidget* parent);
    QWidget* widget() override;
    void setLineColor(const QColor& c);
    void setLineWidth(int pixels);
private:
    QFrame* line_;
};

} // namespace plat
