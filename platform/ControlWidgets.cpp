#include "platform/ControlWidgets.h"
#include "platform/Controls.h"
#include "platform/Graphics.h"
#include "platform/Window.h"

#include <QAbstractScrollArea>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <algorithm>
#include <vector>

namespace plat {

namespace {

QString keyText(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("\r");
    case Qt::Key_Tab: return QStringLiteral("\t");
    case Qt::Key_Backspace: return QString(QChar(8));
    case Qt::Key_Escape: return QString(QChar(27));
    case Qt::Key_Delete: return QString(QChar(127));
    case Qt::Key_Left: return QString(QChar(28));
    case Qt::Key_Right: return QString(QChar(29));
    case Qt::Key_Up: return QString(QChar(30));
    case Qt::Key_Down: return QString(QChar(31));
    default: return e->text();
    }
}


// A drop on a list box that accepts dropped text: the rows never change.
bool listDrop(Control* c, QEvent* event)
{
    auto* list = dynamic_cast<Listbox*>(c);
    if (!list || !list->acceptsTextDrop())
        return false;
    auto* drop = static_cast<QDropEvent*>(event);
    if (!drop->mimeData() || !drop->mimeData()->hasText()) {
        drop->ignore();
        return true;
    }
    // Copy, so that the list the row came from keeps it too.
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (event->type() == QEvent::Drop && c->DropObject)
        c->DropObject(drop->mimeData()->text(), int(Qt::CopyAction));
    return true;
}

// Qt hands a fill of 96 rows (spans) or more to its thread pool and waits
// for it, which for a plain copy costs more than the work; this draws in
// bands well below that.
constexpr int kRowsPerFill = 24;

void drawInBands(QPainter& p, const QPoint& at, const QImage& image)
{
    for (int y = 0; y < image.height(); y += kRowsPerFill)
        p.drawImage(at + QPoint(0, y), image, QRect(0, y, image.width(), std::min(kRowsPerFill, image.height() - y)));
}

} // namespace

void useLegibleSelection(QWidget* list)
{
    QPalette pal = list->palette();
    pal.setColor(QPalette::Highlight, QColor(0x25, 0x72, 0xA2));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    list->setPalette(pal);
}

// ---- event routing -----------------------------------------------------------

EventRouter::EventRouter(Control* control, QWidget* widget) : QObject(widget), control_(control)
{
    widget->installEventFilter(this);
    // List boxes get their mouse events on the viewport.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
        area->viewport()->installEventFilter(this);
}

bool EventRouter::eventFilter(QObject* watched, QEvent* event)
{
    Control* c = control_;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* me = static_cast<QMouseEvent*>(event);
        if (c->MouseDown) {
            const QPoint p = me->position().toPoint();
            if (c->MouseDown(p.x(), p.y()))
                return c->kind() != Kind::Listbox && c->kind() != Kind::TextList && c->kind() != Kind::TextField;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        if (c->MouseUp) {
            const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
            c->MouseUp(p.x(), p.y());
        }
        break;
    case QEvent::Enter:
        if (c->MouseEnter)
            c->MouseEnter();
        break;
    case QEvent::Leave:
        if (c->MouseExit)
            c->MouseExit();
        break;
    case QEvent::KeyPress: {
        auto* ke = static_cast<QKeyEvent*>(event);
        if (c->KeyDown) {
            const bool consumed = c->KeyDown(keyText(ke));
            // The spelling text area lets every key on into its text.
            if (consumed && c->kind() != Kind::MagicSpellerTA)
                return true;
        }
        // What Return does is the window's to decide, also where the widget
        // would take it itself: a default button clicks itself, a text area
        // that takes one line would take it in, and an editable popup would
        // add or choose a row by it.
        if ((ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) && watched == c->widget()) {
            auto* area = dynamic_cast<TextArea*>(c);
            if (c->kind() == Kind::PushButton || c->kind() == Kind::ComboBox || (area && !area->Multiline())) {
                c->window()->answerReturn(c);
                return true;
            }
        }
        break;
    }
    case QEvent::KeyRelease:
        if (c->KeyUp)
            c->KeyUp(keyText(static_cast<QKeyEvent*>(event)));
        break;
    case QEvent::FocusIn:
        if (c->GotFocus)
            c->GotFocus();
        break;
    case QEvent::FocusOut:
        if (c->LostFocus)
            c->LostFocus();
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return listDrop(c, event);
    default:
        break;
    }
    return false;
}

CanvasWidget::CanvasWidget(Control* control, QWidget* parent) : QWidget(parent), control_(control) {}

const PicturePtr& CanvasWidget::picture() const
{
    if (source_) {
        pic_ = source_();
        source_ = nullptr;
    }
    return pic_;
}

void CanvasWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (const PicturePtr& pic = picture()) {
        if (stretch_) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(rect(), pic->image());
        }
        else
            drawInBands(p, QPoint(0, 0), pic->image());
    }
    if (control_ && control_->Paint) {
        Graphics g(&p, width(), height());
        control_->Paint(g);
    }
}

KeptBackdrop::KeptBackdrop(QWidget* widget) : QObject(widget), widget_(widget)
{
    widget->setAttribute(Qt::WA_OpaquePaintEvent);
    widget->installEventFilter(this);
    for (QWidget* w = widget->parentWidget(); w; w = w->isWindow() ? nullptr : w->parentWidget())
        w->installEventFilter(this);
}

bool KeptBackdrop::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint || capturing_)
        return false;
    if (watched != widget_) {
        // The parents leave out an opaque child's area when they paint, so any
        // paint of theirs may have changed what lies under it.
        stale_ = true;
        return false;
    }
    const qreal ratio = widget_->devicePixelRatioF();
    if (stale_ || under_.deviceIndependentSize().toSize() != widget_->size() || under_.devicePixelRatio() != ratio)
        capture();
    QPainter p(widget_);
    p.drawPixmap(0, 0, under_);
    return false;   // the widget paints itself over it
}

void KeptBackdrop::capture()
{
    const qreal ratio = widget_->devicePixelRatioF();
    under_ = QPixmap(widget_->size() * ratio);
    under_.setDevicePixelRatio(ratio);
    under_.fill(Qt::transparent);
    std::vector<QWidget*> parents;
    for (QWidget* w = widget_->parentWidget(); w; w = w->isWindow() ? nullptr : w->parentWidget())
        parents.push_back(w);
    capturing_ = true;
    for (auto it = parents.rbegin(); it != parents.rend(); ++it) {
        QWidget* w = *it;
        const QRegion area(QRect(widget_->mapTo(w, QPoint(0, 0)), widget_->size()));
        w->render(&under_, QPoint(), area, w->isWindow() ? QWidget::DrawWindowBackground : QWidget::RenderFlags());
    }
    capturing_ = false;
    stale_ = false;
}

void FittedLabel::setWholeText(const QString& text)
{
    if (text == whole_)
        return;
    whole_ = text;
    fit();
}

void FittedLabel::setWrapping(bool on)
{
    setWordWrap(on);
    fit();
}

bool FittedLabel::event(QEvent* event)
{
    const bool done = QLabel::event(event);
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::FontChange:
    case QEvent::ContentsRectChange:
        fit();
        break;
    default:
        break;
    }
    return done;
}

void FittedLabel::fit()
{
    const int flags = int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : 0);
    setText(shownText(font(), contentsRect(), flags, whole_));
}

// A rectangle is in the tab order: its key handler is reached by keyboard.
RectangleWidget::RectangleWidget(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }

void RectangleWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), fill);
    for (int i = 0; i < border; ++i) {
        p.setPen(topLeft);
        p.drawLine(i, i, width() - 1 - i, i);
        p.drawLine(i, i, i, height() - 1 - i);
        p.setPen(bottomRight);
        p.drawLine(i, height() - 1 - i, width() - 1 - i, height() - 1 - i);
        p.drawLine(width() - 1 - i, i, width() - 1 - i, height() - 1 - i);
    }
    if (hasFocus()) {
        // The focus ring, inside the border.
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.drawRect(QRectF(border + 1, border + 1, width() - 2 * border - 2, height() - 2 * border - 2));
    }
}

void FrameBox::drawFrameLines(QPainter& p, const QRectF& frame, const QRegion& open)
{
    p.setClipRegion(open);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0, 0, 0, 72));
    p.drawRoundedRect(frame, 2, 2);
    p.setPen(QColor(255, 255, 255, 56));
    p.drawRoundedRect(frame.adjusted(1, 1, -1, -1), 2, 2);
    p.setClipping(false);
}

void FrameBox::childEvent(QChildEvent* event)
{
    QGroupBox::childEvent(event);
    gapsListed_ = false;
}

QRegion FrameBox::captionGaps()
{
    if (!gapsListed_) {
        gaps_.clear();
        for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            gaps_.push_back({label});
        gapsListed_ = true;
    }
    QRegion gaps;
    for (CaptionGap& kept : gaps_) {
        QLabel* label = kept.label;
        if (!label)
            continue;
        const bool shown = label->isVisible() && !label->text().trimmed().isEmpty();
        int flags = int(label->alignment());
        if (label->wordWrap())
            flags |= Qt::TextWordWrap;
        if (shown != kept.shown || label->text() != kept.text || label->font() != kept.font
            || label->geometry() != kept.place || label->contentsRect() != kept.contents || flags != kept.flags) {
            kept = {label, shown, label->text(), label->font(), label->geometry(), label->contentsRect(), flags, {}};
            if (shown) {
                QRect text;
                for (const QRect& line : captionLines(label))
                    text |= line;
                kept.gap = QRect(label->mapToParent(text.topLeft()), text.size()).adjusted(-3, -1, 3, 1);
            }
        }
        if (kept.shown)
            gaps += kept.gap;
    }
    return gaps;
}

void FrameBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionGroupBox opt;
    initStyleOption(&opt);

    // Where the style puts the frame: below the title's line, or near the top.
    const QRect title = style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, this);
    const int top = title.isEmpty() ? 2 : title.center().y();
    const QRectF frame = QRectF(rect().adjusted(0, top, -1, -1)).adjusted(0.5, 0.5, -0.5, -0.5);

    QRegion open(rect());
    if (!title.isEmpty())
        open -= title.adjusted(-2, 0, 2, 0);
    open -= captionGaps();
    if (devicePixelRatioF() != 1.0) {
        drawFrameLines(p, frame, open);
    } else {
        // Stroking the lines anew cost more than the rest of the window's
        // paint together: they are kept per size and opening, drawn once on
        // a clear picture. Blending that copy differs from stroking in place
        // by at most one level of one channel, on a few line pixels.
        if (lines_.size != size() || lines_.frame != frame || lines_.open != open) {
            lines_ = {size(), frame, open, {}, {}};
            // Only the bands the lines lie in are drawn and kept: within a
            // pixel of the frame, outside the clear middle.
            const QRect whole = rect();
            const QRect band = frame.toAlignedRect().adjusted(-1, -1, 1, 1) & whole;
            const QRect m = frame.toAlignedRect().adjusted(3, 3, -3, -3) & band;
            const QRect edges[4] = {
                m.isEmpty() ? band : QRect(band.left(), band.top(), band.width(), m.top() - band.top()),
                m.isEmpty() ? QRect() : QRect(band.left(), m.bottom() + 1, band.width(), band.bottom() - m.bottom()),
                m.isEmpty() ? QRect() : QRect(band.left(), m.top(), m.left() - band.left(), m.height()),
                m.isEmpty() ? QRect() : QRect(m.right() + 1, m.top(), band.right() - m.right(), m.height())};
            for (int i = 0; i < 4; ++i) {
                if (edges[i].isEmpty())
                    continue;
                QImage drawn(edges[i].size(), QImage::Format_ARGB32_Premultiplied);
                drawn.fill(Qt::transparent);
                QPainter onto(&drawn);
                onto.translate(-edges[i].topLeft());
                drawFrameLines(onto, frame, open);
                onto.end();
                lines_.edges[i] = std::move(drawn);
                lines_.at[i] = edges[i].topLeft();
            }
        }
        for (int i = 0; i < 4; ++i)
            drawInBands(p, lines_.at[i], lines_.edges[i]);
        p.setRenderHint(QPainter::Antialiasing);   // as the title has always been drawn
    }

    opt.subControls &= ~QStyle::SC_GroupBoxFrame;
    style()->drawComplexControl(QStyle::CC_GroupBox, &opt, &p, this);
}

} // namespace plat
