/*
 * Builds each of the program's controls on a Qt widget, names the widget and routes its events to
 * the control through place(), then turns the control's properties and numeric codes into widget
 * calls. Widget signals are passed on to the control's Action, Change or edited handlers. Flags
 * raised while the program itself sets a text (showing_, shownAsSet_) keep those handlers from
 * taking it for a user's edit. A text area kept to one line joins whatever line breaks reach it,
 * and a multi-line one stops wrapping when a line cannot be wrapped in time. Radio buttons of one
 * parent share one button group, found or made by the first button.
 */
#include "platform/Controls.h"
#include "platform/AreaEdit.h"
#include "platform/ControlWidgets.h"
#include "platform/Graphics.h"
#include "platform/MoviePlayerWidget.h"
#include "platform/SpellTextArea.h"
#include "platform/Text.h"
#include "platform/Window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

namespace plat {

namespace {

// The colour a label's text or a button's caption is drawn in.
void setInk(QWidget* widget, const QColor& c)
{
    // Only WindowText is set, so any other colour the widget's palette holds stays as it was.
    QPalette pal = widget->palette();
    pal.setColor(QPalette::WindowText, c);
    widget->setPalette(pal);
}

} // namespace

// ---- PushButton ----------------------------------------------------------------

PushButton::PushButton(Window* w, const QString& name, QWidget* parent)
    : Control(w, name, Kind::PushButton), button_(place(this, new QPushButton(parent), name))
{
    // An auto-default button turns default whenever it takes the focus; with this off, Enter
    // presses only the button given setDefault.
    button_->setAutoDefault(false);
    // The button is the connection's context, so the lambda is dropped once the button is
    // destroyed.
    QObject::connect(button_, &QPushButton::clicked, button_, [this] { Push(); });
}
QWidget* PushButton::widget() { return button_; }
QString PushButton::Caption() const { return button_->text(); }
void PushButton::setCaption(const QString& caption) { button_->setText(caption); }
void PushButton::setDefault(bool on)
{
    default_ = on;
    // The flag is kept in default_ and also handed to the button.
    button_->setDefault(on);
}

// ---- TextField -------------------------------------------------------------------

TextField::TextField(Window* w, const QString& name, QWidget* parent)
    : Control(w, name, Kind::TextField), edit_(place(this, new QLineEdit(parent), name))
{
    // textChanged fires for setText as well as for typing: showing_ keeps edited_ to the user's
    // changes, while Change hears both.
    QObject::connect(edit_, &QLineEdit::textChanged, edit_, [this] {
        if (!showing_ && edited_)
            edited_();
        if (Change)
            Change();
    });
    // A NUL ends a text for SQLite's own functions and for other programs
    // reading the bank: one typed or pasted is dropped, the rest kept.
    QObject::connect(edit_, &QLineEdit::textEdited, edit_, [this](const QString& text) {
        if (!text.contains(QChar(0)))
            return;
        // Worked example: text "ab\0c\0d" with the cursor at 4 has one NUL before the cursor, so
        // the field becomes "abcd" with the cursor at 3, between c and d. The setText below raises
        // textChanged but not textEdited, so this handler does not run again.
        const int cursor = edit_->cursorPosition();
        const int before = int(QStringView(text).left(cursor).count(QChar(0)));
        QString kept = text;
        kept.remove(QChar(0));
        edit_->setText(kept);
        edit_->setCursorPosition(cursor - before);
    });
}
QWidget* TextField::widget() { return edit_; }
QString TextField::Text() const { return edit_->text(); }
// A text the program shows is shown whole: the bound is on what the user adds.
void TextField::setText(const QString& text)
{
    // With no bound of the program's own, the length limit grows to the shown text's length
    // whenever that is over kMostInLine, so QLineEdit does not cut the text short.
    if (limit_ <= 0)
        edit_->setMaxLength(int(std::max<qsizetype>(kMostInLine, text.size())));
    // showing_ is up only while setText runs, which keeps edited_ from firing for this change.
    showing_ = true;
    edit_->setText(text);
    showing_ = false;
}
QColor TextField::TextColor() const { return edit_->palette().color(QPalette::Text); }
void TextField::setTextColor(const QColor& c)
{
    QPalette pal = edit_->palette();
    pal.setColor(QPalette::Text, c);
    edit_->setPalette(pal);
}
void TextField::setBackColor(const QColor& c)
{
    QPalette pal = edit_->palette();
    pal.setColor(QPalette::Base, c);
    edit_->setPalette(pal);
}
void TextField::setBorder(bool on) { edit_->setFrame(on); }
bool TextField::ReadOnly() const { return edit_->isReadOnly(); }
void TextField::setReadOnly(bool on) { edit_->setReadOnly(on); }
void TextField::setPassword(bool on) { edit_->setEchoMode(on ? QLineEdit::Password : QLineEdit::Normal); }
void TextField::setLimitText(int n)
{
    limit_ = n;
    // A bound of zero or less puts back the default limit, kMostInLine.
    edit_->setMaxLength(n > 0 ? n : int(kMostInLine));
}
void TextField::setAlignment(int code)
{
    // Codes 2 and 3 centre and right-align; any other code aligns left.
    edit_->setAlignment(code == 2 ? Qt::AlignHCenter : code == 3 ? Qt::AlignRight : Qt::AlignLeft);
}
// With nothing selected, the cursor position is the start.
int TextField::SelStart() const { return edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition(); }
// Zero when nothing is selected.
int TextField::SelLength() const { return edit_->selectedText().size(); }
QString TextField::SelText() const { return edit_->selectedText(); }
void TextField::setSelection(int start, int length) { edit_->setSelection(start, length); }
void TextField::SelectAll() { edit_->selectAll(); }

// ---- Label ---------------------------------------------------------------------------

Label::Label(Window* w, const QString& name, QWidget* parent)
    : Control(w, name, Kind::Label), label_(place(this, new Captioned<FittedLabel>(parent), name))
{
    // Plain text, so markup characters in the text are shown as typed.
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setTextFormat(Qt::PlainText);
    restyle();
}
QWidget* Label::widget() { return label_; }
QLabel* Label::label() const { return label_; }
// The program breaks lines with CR, which QLabel does not: the label shows
// the breaks and hands back the text exactly as it was given.
QString Label::Text() const { return text_; }
void Label::setText(const QString& text)
{
    text_ = text;
    // The label is given the whole text and shows only the part that fits.
    label_->setWholeText(text);
}
void Label::setTextColor(const QColor& c)
{
    colour_ = c;
    restyle();
}
void Label::setTextAlign(int code)
{
    // Codes 1 and 2 centre and right-align, unlike a field's 2 and 3; the text always sits at the
    // top.
    label_->setAlignment((code == 1 ? Qt::AlignHCenter : code == 2 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
}
void Label::setMultiline(bool on) { label_->setWrapping(on); }
void Label::setTransparent(bool on)
{
    transparent_ = on;
    restyle();
}
void Label::setBackColor(const QColor& c)
{
    back_ = c;
    restyle();
}
// Each call fits the label with a new KeptBackdrop.
void Label::keepBackdrop() { new KeptBackdrop(label_); }
void Label::setTextInset(int left, int top, int right, int bottom)
{
    // Insets are kept unscaled; applying them at scale 1 sets the margins at once.
    inset_[0] = left, inset_[1] = top, inset_[2] = right, inset_[3] = bottom;
    scaled(1, 1);
}
void Label::scaled(double sx, double sy)
{
    // Example: a left inset of 3 at sx 1.5 gives 4.5, which qRound makes 5.
    label_->setContentsMargins(qRound(inset_[0] * sx), qRound(inset_[1] * sy), qRound(inset_[2] * sx),
                               qRound(inset_[3] * sy));
}
void Label::restyle()
{
    QPalette pal = label_->palette();
    pal.setColor(QPalette::WindowText, colour_);
    if (back_.isValid())
        pal.setColor(QPalette::Window, back_);
    // A skin change sets every label's colour, most often to the one it has:
    // a palette set anew repaints and re-resolves the label for nothing.
    if (pal != label_->palette() || pal.resolveMask() != label_->palette().resolveMask())
        label_->setPalette(pal);
    // Without auto-fill, Captioned paints the caption's backing itself; a valid back colour that
    // is not transparent fills the label and makes that backing unneeded.
    label_->setAutoFillBackground(back_.isValid() && !transparent_);
}

// ---- GroupBox ------------------------------------------------------------------------

GroupBox::GroupBox(Window* w, const QString& name, QWidget* parent)
    : Control(w, name, Kind::GroupBox), box_(place(this, new FrameBox(parent), name))
{
}
QWidget* GroupBox::widget() { return box_; }
QString GroupBox::Caption() const { return box_->title(); }
void GroupBox::setCaption(const QString& caption) { box_->setTitle(caption); }

// ---- Canvas, ImageWell ---------------------------------------------------------------

Canvas::Canvas(Window* w, const QString& name, QWidget* parent)
    : Control(w, name, Kind::Canvas), canvas_(place(this, new CanvasWidget(this, parent), name))
{
}
QWidget* Canvas::widget() { return canvas_; }
// The picture may come from a source set with setDesignedBackdrop, fetched on this call if no
// paint has fetched it yet.
PicturePtr Canvas::Backdrop() const { return canvas_->picture(); }
void Canvas::setBackdrop(PicturePtr pic) { canvas_->setPicture(std::move(pic)); }
// The accessor replaces any picture set before and is called only once the picture is needed.
void Canvas::setDesignedBackdrop(PicturePtr (*accessor)()) { canvas_->setPictureSource(accessor); }
void Canvas::setStretch(bool on) { canvas_->setStretch(on); }

ImageWell::ImageWell(Window* w, const QString& name, QWidget* parent)
    : Control(w, name, Kind::ImageWell), well_(place(this, new CanvasWidget(nullptr, parent), name))
{
    well_->setStretch(true);
}
QWidget* ImageWell::widget() { return well_; }
void ImageWell::setImage(PicturePtr pic)
{
    // image_ keeps the picture as well as the well.
    image_ = pic;
    well_->setPicture(std::move(pic));
}

// ---- Timer -----------------------------------------------------------------------------

Timer::Timer(Window* w, const QString& name) : Control(w, name, Kind::Timer), timer_(std::make_unique<QTimer>())
{
    timer_->setObjectName(name);
    QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] { fire(); });
}
Timer::~Timer() = default;
void Timer::setMode(int mode)
{
    // Mode 0 stops the timer, 1 fires once and any other value repeats; setting a mode restarts
    // the count, even when the mode is unchanged.
    mode_ = mode;
    restart();
}
void Timer::setPeriod(int ms)
{
    period_ = ms;
    // A stopped timer stays stopped and takes the new period when it is next started.
    if (timer_->isActive())
        restart();
}
void Timer::Reset() { restart(); }
void Timer::restart()
{
    timer_->stop();
    if (mode_ == 0)
        return;
    timer_->setSingleShot(mode_ == 1);
    // A negative period starts as zero.
    timer_->start(std::max(0, period_));
}
void Timer::fire()
{
    // After a one-shot fires, mode_ is 0, so Reset does nothing until setMode arms it again.
    if (mode_ == 1) {
        mode_ = 0;
        timer_->stop();
    }
    // The handler runs after the state has changed, so it may call setMode or Reset to arm the
    // timer again.
    if (Action)
        Action();
}

// ---- TextArea ---------------------------------------------------------------------------

TextArea::TextArea(Window* w, const QString& name, QWidget* parent, Kind kind)
    : Control(w, name, kind),
      edit_(kind == Kind::MagicSpellerTA ? new SpellTextEdit(parent) : new AreaEdit(parent))
{
    place(this, edit_, name);
    // contentsChange gives the position and the count of characters added, which is all
    // unwrapLongLines needs.
    QObject::connect(edit_->document(), &QTextDocument::contentsChange, edit_,
                     [this](int position, int, int added) { unwrapLongLines(position, added); });
    // Pasted rich text comes in as plain text unless setStyled turns this back on.
    edit_->setAcceptRichText(false);
    // Tab moves the focus on from a text area, as from a field.
    edit_->setTabChangesFocus(true);
    // joinLines edits the document and so raises textChanged again: joining_ drops those nested
    // calls. Text the program sets is neither joined nor taken as an edit, but Change still fires
    // for it.
    QObject::connect(edit_, &QTextEdit::textChanged, edit_, [this] {
        if (joining_)
            return;
        if (!multiline_ && !shownAsSet_)
            joinLines();
        if (!shownAsSet_)
            noteEdit();
        if (Change)
            Change();
    });
}
QWidget* TextArea::widget() { return edit_; }
QString TextArea::Text() const { return edit_->toPlainText(); }
void TextArea::setText(const QString& text)
{
    // shownAsSet_ stays up through setPlainText, so the textChanged and contentsChange handlers
    // pass over this change.
    shownAsSet_ = true;
    // A single-line area never wraps; a multi-line one wraps unless a line
    // of the text cannot be wrapped in time.
    const bool unwrapped = multiline_ && hasUnwrappableRun(text);
    if (multiline_ && !unwrapped && edit_->lineWrapMode() == QTextEdit::NoWrap) {
        // Emptied first: the long line must not be laid out wrapped.
        const QSignalBlocker quiet(edit_);
        // The signals are blocked so that emptying the area reaches no handler.
        edit_->clear();
        edit_->setLineWrapMode(QTextEdit::WidgetWidth);
    } else if (unwrapped) {
        edit_->setLineWrapMode(QTextEdit::NoWrap);
    }
    edit_->setPlainText(text);
    shownAsSet_ = false;
    // The shown text becomes the baseline, so noteEdit reports only later changes to it.
    if (edited_)
        held_ = edit_->toPlainText();
    if (colour_ != Qt::black)
        setTextColor(colour_);
}
void TextArea::setEditedHandler(std::function<void()> handler)
{
    edited_ = std::move(handler);
    // With no handler, the baseline is emptied; with one, the current text is the baseline.
    held_ = edited_ ? edit_->toPlainText() : QString();
}
// The text view reports a change of formats (the spelling marks) as a
// change of its contents too: only a text that differs is an edit.
void TextArea::noteEdit()
{
    if (!edited_)
        return;
    QString now = edit_->toPlainText();
    if (now == held_)
        return;
    held_ = std::move(now);
    edited_();
}
// A line typed, pasted or added that cannot be wrapped in time unwraps the
// area until the program sets its text again. This runs before the change
// is laid out.
void TextArea::unwrapLongLines(int position, int added)
{
    // Nothing to do for a single-line area, for text the program sets, for a change that only
    // removes, or when wrapping is already off.
    if (!multiline_ || shownAsSet_ || added <= 0 || edit_->lineWrapMode() == QTextEdit::NoWrap)
        return;
    // Every block from the one holding the change's start to the one holding its end is checked:
    // 200 characters added at position 10 check each block that starts at or before 210.
    for (QTextBlock block = edit_->document()->findBlock(position);
         block.isValid() && block.position() <= position + added; block = block.next()) {
        if (hasUnwrappableRun(block.text())) {
            edit_->setLineWrapMode(QTextEdit::NoWrap);
            return;
        }
    }
}
void TextArea::joinLines()
{
    QTextDocument* doc = edit_->document();
    // U+2028 breaks a line inside a block; setReadingText puts it in place of most newlines.
    const QString lineBreak(QChar::LineSeparator);
    // One block with no line separator holds no break, and the document is left alone.
    if (doc->blockCount() < 2 && doc->find(lineBreak).isNull())
        return;
    // joining_ keeps the textChanged handler from running for the spaces put in below.
    joining_ = true;
    // One undo step with the paste that brought the breaks in.
    QTextCursor cur(doc);
    // joinPreviousEditBlock merges these edits into the previous undo step.
    cur.joinPreviousEditBlock();
    while (doc->blockCount() > 1) {
        // The character before the second block's start is the break ending the first; a space put
        // over it merges the two. "ab\ncd\nef": the break at 2 gives "ab cd\nef", then the break
        // at 5 gives "ab cd ef".
        const int breakAt = doc->firstBlock().next().position() - 1;
        cur.setPosition(breakAt);
        cur.setPosition(breakAt + 1, QTextCursor::KeepAnchor);
        cur.insertText(QStringLiteral(" "));
    }
    // Line separators inside the single block left are then each replaced by a space, each search
    // starting where the last one ended.
    for (QTextCursor found = doc->find(lineBreak); !found.isNull(); found = doc->find(lineBreak, found))
        found.insertText(QStringLiteral(" "));
    cur.endEditBlock();
    joining_ = false;
}
void TextArea::setMultiline(bool on)
{
    multiline_ = on;
    // The paste bound follows the mode; switching multiline on changes only this bound and leaves
    // wrapping, scroll bars and margin as they were.
    static_cast<AreaEdit*>(edit_)->mostPasted = on ? kMostInArea : kMostInLine;
    if (on)
        return;
    edit_->setLineWrapMode(QTextEdit::NoWrap);
    edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit_->document()->setDocumentMargin(1);
}
void TextArea::setReadingText(QString text)
{
    constexpr int kLinesPerParagraph = 32;
    int lines = 0;
    for (QChar& c : text)
        if (c == QLatin1Char('\n') && ++lines % kLinesPerParagraph != 0)
            c = QChar::LineSeparator;
    // The scroll bar stays while the text is replaced: emptying the area
    // would take it away, and the new text would be laid out at the full
    // width, then all over again beside the bar. A text that fits gives it
    // up afterwards, at the cost of laying out what fits.
    const Qt::ScrollBarPolicy policy = edit_->verticalScrollBarPolicy();
    // Only an as-needed bar is held on; a bar set always off stays off, and an empty text changes
    // nothing.
    if (policy == Qt::ScrollBarAsNeeded && !text.isEmpty())
        edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setText(text);
    edit_->setVerticalScrollBarPolicy(policy);
}
void TextArea::AppendText(const QString& text)
{
    // Added through a cursor and not through setText, so shownAsSet_ is down and the textChanged
    // handler takes the addition for an edit.
    QTextCursor cur(edit_->document());
    cur.movePosition(QTextCursor::End);
    cur.insertText(text);
}
void TextArea::setTextColor(const QColor& c)
{
    // colour_ is remembered so setText can apply it again after replacing the text.
    colour_ = c;
    QPalette pal = edit_->palette();
    pal.setColor(QPalette::Text, c);
    edit_->setPalette(pal);
}
void TextArea::setBackColor(const QColor& c)
{
    QPalette pal = edit_->palette();
    pal.setColor(QPalette::Base, c);
    edit_->setPalette(pal);
}
bool TextArea::ReadOnly() const { return edit_->isReadOnly(); }
void TextArea::setReadOnly(bool on) { edit_->setReadOnly(on); }
void TextArea::setBorder(bool on) { edit_->setFrameShape(on ? QFrame::StyledPanel : QFrame::NoFrame); }
void TextArea::setStyled(bool on) { edit_->setAcceptRichText(on); }
void TextArea::setScrollbarVertical(bool on)
{
    edit_->setVerticalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}
void TextArea::setAlignment(int code)
{
    edit_->setAlignment(code == 2 ? Qt::AlignHCenter : code == 3 ? Qt::AlignRight : Qt::AlignLeft);
}
int TextArea::SelStart() const { return edit_->textCursor().selectionStart(); }
int TextArea::SelLength() const
{
    const QTextCursor c = edit_->textCursor();
    return c.selectionEnd() - c.selectionStart();
}
// selectedText marks paragraph breaks with U+2029, turned here into newlines; line separators stay
// as they are.
QString TextArea::SelText() const { return edit_->textCursor().selectedText().replace(QChar(0x2029), QLatin1Char('\n')); }
void TextArea::setSelection(int start, int length)
{
    QTextCursor c(edit_->document());
    // characterCount includes the document's closing paragraph separator, hence the -1: "abc"
    // counts 4, so setSelection(2, 10) selects from 2 to 3.
    c.setPosition(std::clamp(start, 0, edit_->document()->characterCount() - 1));
    c.setPosition(std::clamp(start + length, 0, edit_->document()->characterCount() - 1), QTextCursor::KeepAnchor);
    edit_->setTextCursor(c);
}
// The text replaces the current selection, or goes in at the cursor when nothing is selected.
void TextArea::setSelText(const QString& text) { edit_->textCursor().insertText(text); }
void TextArea::SelectAll() { edit_->selectAll(); }
void TextArea::Copy() { edit_->copy(); }
void TextArea::Paste() { edit_->paste(); }
void TextArea::ScrollToTop() { edit_->verticalScrollBar()->setValue(0); }

MagicSpellerTA::MagicSpellerTA(Window* w, const QString& name, QWidget* parent)
    : TextArea(w, name, parent, Kind::MagicSpellerTA)
{
}
// The cast holds because the constructor makes a SpellTextEdit for Kind::MagicSpellerTA.
SpellTextEdit* MagicSpellerTA::speller() const { return static_cast<SpellTextEdit*>(edit_); }
void MagicSpellerTA::setContextualMenuHandler(std::function<bool(QMenu*, int, int)> handler)
{
    if (!handler) {
        speller()->contextMenuHook = nullptr;
        return;
    }
    // The point is handed on as x and y, and the handler's bool is returned as the hook's own
    // result.
    speller()->contextMenuHook = [handler](QMenu* menu, const QPoint& at) { return handler(menu, at.x(), at.y()); };
}

// ---- RadioButton, CheckBox ----------------------------------------------------------------

RadioButton::RadioButton(Window* w, const QString& name, QWidget* parent)
    : Control(w, name, Kind::RadioButton), button_(place(this, new Captioned<QRadioButton>(parent), name))
{
    // Radio buttons of one parent form one group; the group can be cleared.
    auto* group = parent->findChild<QButtonGroup*>(QStringLiteral("radioGroup"), Qt::FindDirectChildrenOnly);
    if (!group) {
        group = new QButtonGroup(parent);
        group->setObjectName(QStringLiteral("radioGroup"));
    }
    group->addButton(button_);
    // toggled fires on both checking and unchecking; Action runs only for a button turned on.
    QObject::connect(button_, &QRadioButton::toggled, button_, [this](bool on) {
        if (on && Action)
            Action();
    });
}
QWidget* RadioButton::widget() { return button_; }
void RadioButton::setTextColor(const QColor& c) { setInk(button_, c); }
QString RadioButton::Caption() const { return button_->text(); }
void RadioButton::setCaption(const QString& caption) { button_->setText(caption); }
bool RadioButton::Value() const { return button_->isChecked(); }
void RadioButton::setValue(bool on)
{
    if (on) {
        // In an exclusive group, checking this button unchecks the one checked before.
        button_->setChecked(true);
        return;
    }
    if (!button_->isChecked())
        return;
    // An exclusive group will not let its checked button be unchecked, so exclusivity is lifted
    // while it is and then restored.
    QButtonGroup* group = button_->group();
    if (group)
        group->setExclusive(false);
    button_->setChecked(false);
    if (group)
        group->setExclusive(true);
}
// Unchecks every button of the member's group, leaving none chosen; a button with no group is just
// unchecked.
void clearRadioGroup(RadioButton& member)
{
    QButtonGroup* group = member.button()->group();
    if (!group)
        return member.setValue(false);
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons())
        b->setChecked(false);
    group->setExclusive(true);
}

CheckBox::CheckBox(Window* w, const QString& name, QWidget* parent)
    : Control(w, name, Kind::CheckBox), box_(place(this, new Captioned<QCheckBox>(parent), name))
{
    // Unlike a radio button's, Action runs on both checking and unchecking.
    QObject::connect(box_, &QCheckBox::toggled, box_, [this] { if (Action) Action(); });
}
QWidget* CheckBox::widget() { return box_; }
void CheckBox::setTextColor(const QColor& c) { setInk(box_, c); }
QString CheckBox::Caption() const { return box_->text(); }
void CheckBox::setCaption(const QString& caption) { box_->setText(caption); }
bool CheckBox::Value() const { return box_->isChecked(); }
void CheckBox::setValue(bool on) { box_->setChecked(on); }

// ---- ProgressBar, PopupArrow, Rectangle, MoviePlayer, Line ------------------------------------

ProgressBar::ProgressBar(Window* w, const QString& name, QWidget* parent)
    : Control(w, name, Kind::ProgressBar), bar_(place(this, new QProgressBar(parent), name))
{
    // The bar starts at 0 out of 100, with no percentage shown.
    bar_->setRange(0, 100);
    bar_->setValue(0);
    bar_->setTextVisible(false);
}
QWidget* ProgressBar::widget() { return bar_; }
int ProgressBar::Value() const { return bar_->value(); }
// Example: with a maximum of 100, 150 becomes 100 and -5 becomes 0.
void ProgressBar::setValue(int v) { bar_->setValue(std::clamp(v, 0, bar_->maximum())); }
int ProgressBar::Maximum() const { return bar_->maximum(); }
// A negative maximum becomes 0; with a range of 0 to 0, QProgressBar shows a busy indicator.
void ProgressBar::setMaximum(int v) { bar_->setMaximum(std::max(0, v)); }

PopupArrow::PopupArrow(Window* w, const QString& name, QWidget* parent)
    : Control(w, name, Kind::PopupArrow), arrow_(place(this, new QToolButton(parent), name))
{
    arrow_->setArrowType(Qt::RightArrow);
    // Auto-raise draws the button flat until the pointer is over it.
    arrow_->setAutoRaise(true);
}
QWidget* PopupArrow::widget() { return arrow_; }
void PopupArrow::setFacing(int code)
{
    // Codes 0 and 1 point opposite ways, as a pair of arrows either side of a display.
    static const Qt::ArrowType types[] = {Qt::RightArrow, Qt::LeftArrow, Qt::LeftArrow, Qt::DownArrow, Qt::UpArrow};
    // Codes outside 0 to 4 are clamped: -1 points right and 9 points up.
    arrow_->setArrowType(types[std::clamp(code, 0, 4)]);
}

Rectangle::Rectangle(Window* w, const QString& name, QWidget* parent)
    : Control(w, name, Kind::Rectangle), rect_(place(this, new RectangleWidget(parent), name))
{
}
QWidget* Rectangle::widget() { return rect_; }
QColor Rectangle::FillColor() const { return rect_->fill; }
void Rectangle::setFillColor(const QColor& c)
{
    rect_->fill = c;
    // The widget's fields are plain members read when it paints, so each setter asks for a
    // repaint.
    rect_->update();
}
void Rectangle::setBorderWidth(int w)
{
    rect_->border = w;
    rect_->update();
}
void Rectangle::setBorderColors(const QColor& topLeft, const QColor& bottomRight)
{
    rect_->topLeft = topLeft;
    rect_->bottomRight = bottomRight;
    rect_->update();
}

MoviePlayer::MoviePlayer(Window* w, const QString& name, QWidget* parent)
    : Control(w, name, Kind::MoviePlayer), player_(place(this, new MoviePlayerWidget(parent), name))
{
}
QWidget* MoviePlayer::widget() { return player_; }
// Returns whether the player could open the movie.
bool MoviePlayer::setMovie(const QString& path) { return player_->openMovie(path); }
void MoviePlayer::Play() { player_->play(); }
void MoviePlayer::Stop() { player_->stop(); }

Line::Line(Window* w, const QString& name, QWidget* parent)
    : Control(w, name, Kind::Line), line_(place(this, new QFrame(parent), name))
{
    // A horizontal line until the frame shape is changed.
    line_->setFrameShape(QFrame::HLine);
}
QWidget* Line::widget() { return line_; }

void Line::setLineColor(const QColor& c)
{
    // A plain line is drawn in the text colour; a sunken one ignores it.
    line_->setFrameShadow(QFrame::Plain);
    QPalette palette = line_->palette();
    palette.setColor(QPalette::WindowText, c);
    line_->setPalette(palette);
}

void Line::setLineWidth(int pixels)
{
    line_->setLineWidth(pixels);
}

} // namespace plat

