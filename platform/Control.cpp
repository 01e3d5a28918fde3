/*
 * Holds the part every control shares: geometry, visibility, enabled state and font settings go
 * straight to the control's widget, or, for a control with no widget, into its stored design.
 * Callers use window coordinates, while a widget sits in its parent control's coordinates, so
 * reads add the parent's origin and writes subtract it. The text size is stored unscaled and shown
 * through showTextSize, which multiplies it by the scale applyScale sets. recordDesign has to run
 * before applyScale, because applyScale places the widget from design_.
 */
#include "platform/Control.h"
#include "platform/Graphics.h"
#include "platform/Window.h"

#include <QApplication>
#include <QFont>
#include <QWidget>

namespace plat {

// Each name is spelled as its enumerator; only a value outside the enum gets "?".
const char* kindName(Kind kind)
{
    switch (kind) {
    case Kind::PushButton: return "PushButton";
    case Kind::TextField: return "TextField";
    case Kind::Label: return "Label";
    case Kind::GroupBox: return "GroupBox";
    case Kind::Canvas: return "Canvas";
    case Kind::Timer: return "Timer";
    case Kind::MagicSpellerTA: return "MagicSpellerTA";
    case Kind::Listbox: return "Listbox";
    case Kind::RadioButton: return "RadioButton";
    case Kind::PopupArrow: return "PopupArrow";
    case Kind::TextArea: return "TextArea";
    case Kind::ProgressBar: return "ProgressBar";
    case Kind::PopupMenu: return "PopupMenu";
    case Kind::ComboBox: return "ComboBox";
    case Kind::CheckBox: return "CheckBox";
    case Kind::Rectangle: return "Rectangle";
    case Kind::MoviePlayer: return "MoviePlayer";
    case Kind::ImageWell: return "ImageWell";
    case Kind::Line: return "Line";
    case Kind::TextList: return "TextList";
    }
    return "?";
}

Control::Control(Window* window, QString name, Kind kind)
    : window_(window), name_(std::move(name)), kind_(kind)
{
}

Control::~Control() = default;

QPoint Control::parentOrigin() const
{
    // The parent's own Left and Top add its parent's origin in turn, so nesting of any depth
    // resolves to window coordinates.
    return parent_ ? QPoint(parent_->Left(), parent_->Top()) : QPoint(0, 0);
}

int Control::Left() const
{
    // widget() is a non-const virtual, hence the cast. For a widget at x 10 inside a parent at
    // window left 40, Left is 50.
    auto* self = const_cast<Control*>(this);
    QWidget* w = self->widget();
    return w ? w->x() + parentOrigin().x() : design_.left;
}

int Control::Top() const
{
    auto* self = const_cast<Control*>(this);
    QWidget* w = self->widget();
    return w ? w->y() + parentOrigin().y() : design_.top;
}

int Control::Width() const
{
    QWidget* w = const_cast<Control*>(this)->widget();
    return w ? w->width() : design_.width;
}

int Control::Height() const
{
    QWidget* w = const_cast<Control*>(this)->widget();
    return w ? w->height() : design_.height;
}

void Control::setBounds(int left, int top, int width, int height)
{
    if (QWidget* w = widget()) {
        const QPoint origin = parentOrigin();
        // The width and the height clamp at 0, and the height goes through heightIn, so a kind can
        // take less than it is given. Left 50 under a parent at 40 puts the widget at x 10.
        w->setGeometry(left - origin.x(), top - origin.y(), std::max(0, width), std::max(0, heightIn(height)));
    } else {
        // Without a widget, the bounds become the design, which Left, Top, Width and Height then
        // return.
        design_.left = left;
        design_.top = top;
        design_.width = width;
        design_.height = height;
    }
}

// Each single-edge setter rereads the other three values, so only one edge changes.
void Control::setLeft(int v) { setBounds(v, Top(), Width(), Height()); }
void Control::setTop(int v) { setBounds(Left(), v, Width(), Height()); }
void Control::setWidth(int v) { setBounds(Left(), Top(), v, Height()); }
void Control::setHeight(int v) { setBounds(Left(), Top(), Width(), v); }

void Control::setVisible(bool visible)
{
    // The flag is kept even without a widget, so Visible reports what was asked.
    visible_ = visible;
    if (QWidget* w = widget())
        w->setVisible(visible);
}

void Control::setEnabled(bool enabled)
{
    enabled_ = enabled;
    if (QWidget* w = widget())
        w->setEnabled(enabled);
}

void Control::setTextSize(double points)
{
    textSize_ = points;
    showTextSize();
}

void Control::showTextSize()
{
    QWidget* w = widget();
    if (!w)
        return;
    // A textSize_ of 0 reads the application's font for this widget on every call, so the system
    // size scales too. Size 12 at scale 0.5 gives 6 points; the floor of 1 keeps a tiny scale from
    // giving a zero size.
    const double points = textSize_ > 0 ? textSize_ : QApplication::font(w).pointSizeF();
    QFont f = w->font();
    f.setPointSizeF(std::max(1.0, points * textScale_));
    w->setFont(f);
}

bool Control::Bold() const
{
    QWidget* w = const_cast<Control*>(this)->widget();
    // Without a widget, Bold is false and the font setters do nothing, because fonts live only on
    // the widget.
    return w && w->font().bold();
}

void Control::setBold(bool bold)
{
    if (QWidget* w = widget()) {
        QFont f = w->font();
        f.setBold(bold);
        w->setFont(f);
    }
}

QString Control::TextFont() const
{
    QWidget* w = const_cast<Control*>(this)->widget();
    return w ? w->font().family() : QString();
}

void Control::setTextFont(const QString& face)
{
    if (QWidget* w = widget()) {
        QFont f = w->font();
        f.setFamily(resolveFontFace(face));
        w->setFont(f);
    }
}

QString Control::HelpTag() const
{
    QWidget* w = const_cast<Control*>(this)->widget();
    return w ? w->toolTip() : QString();
}

void Control::setHelpTag(const QString& tip)
{
    if (QWidget* w = widget())
        w->setToolTip(tip);
}

void Control::SetFocus()
{
    if (QWidget* w = widget())
        w->setFocus(Qt::OtherFocusReason);
}

void Control::Refresh()
{
    if (QWidget* w = widget())
        w->update();
}

void Control::recordDesign()
{
    // Takes the current window-coordinate geometry and the unscaled text size.
    design_ = {Left(), Top(), Width(), Height(), textSize_};
}

void Control::applyScale(double sx, double sy)
{
    QWidget* w = widget();
    if (!w)
        return;
    // The parent's designed origin is scaled the same way as the child. A parent designed at 100
    // and a child at 120, with sx 0.5, land at 50 and 60, so the widget sits at x 10.
    const QPoint origin = parent_ ? QPoint(qRound(parent_->design().left * sx), qRound(parent_->design().top * sy))
                                  : QPoint(0, 0);
    // Texts at the system size scale too, else they outgrow their shrunken controls.
    textScale_ = std::min(sx, sy);
    // The font is scaled before the geometry is set and before heightIn is asked.
    showTextSize();
    w->setGeometry(qRound(design_.left * sx) - origin.x(), qRound(design_.top * sy) - origin.y(),
                   qRound(design_.width * sx), heightIn(qRound(design_.height * sy)));
    // Runs only after the widget has its new geometry.
    scaled(sx, sy);
}

void Push(Control& button)
{
    // Only a bound Action runs.
    if (button.Action)
        button.Action();
}

} // namespace plat
