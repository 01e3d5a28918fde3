#pragma once
#include "platform/CaptionBacking.h"
#include "platform/Control.h"
#include "platform/Picture.h"
#include <QCheckBox>
#include <QColor>
#include <QGroupBox>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QRegion>
#include <QObject>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QWidget>
#include <vector>

class QPainter;

namespace plat {

// Routes a widget's mouse, key and focus events to its control's handlers.
class EventRouter : public QObject {
public:
    EventRouter(Control* control, QWidget* widget);
    bool eventFilter(QObject* watched, QEvent* event) override;
private:
    Control* control_;
};

// Names a control's widget and routes its events to the control.
template <class W>
W* place(Control* c, W* widget, const QString& name)
{
    widget->setObjectName(name);
    new EventRouter(c, widget);
    return widget;
}

// Draws a backdrop picture at its top-left corner, then the control's Paint.
class CanvasWidget : public QWidget {
public:
    CanvasWidget(Control* control, QWidget* parent);
    void setPicture(PicturePtr pic) { source_ = nullptr; pic_ = std::move(pic); update(); }
    // The picture comes from `source` on the first paint or picture() call.
    void setPictureSource(PicturePtr (*source)()) { source_ = source; pic_ = nullptr; update(); }
    const PicturePtr& picture() const;
    void setStretch(bool on) { stretch_ = on; }
protected:
    void paintEvent(QPaintEvent*) override;
private:
    Control* control_;
    mutable PicturePtr pic_;
    mutable PicturePtr (*source_)() = nullptr;
    bool stretch_ = false;
};

// Makes a widget without a background of its own opaque: it paints a copy of
// what its parents drew under it, taken again after any of them has painted,
// so that its own repaints (a clock's tick) leave them alone.
class KeptBackdrop : public QObject {
public:
    explicit KeptBackdrop(QWidget* widget);
    bool eventFilter(QObject* watched, QEvent* event) override;
private:
    void capture();
    QWidget* widget_;
    QPixmap under_;
    bool stale_ = true;
    bool capturing_ = false;
};

// A group box drawn as a thin frame line only: no shading over the picture
// behind it, and the line breaks where a caption of one of its labels
// crosses it, as it does for the box's own title.
class FrameBox : public QGroupBox {
public:
    explicit FrameBox(QWidget* parent) : QGroupBox(parent) {}
protected:
    void paintEvent(QPaintEvent*) override;
    void childEvent(QChildEvent* event) override;
private:
    static void drawFrameLines(QPainter& p, const QRectF& frame, const QRegion& open);
    // Where the labels' captions cross the box, each kept with what it was
    // measured from and measured again only when that changes.
    struct CaptionGap {
        QPointer<QLabel> label{};
        bool shown = false;
        QString text{};
        QFont font{};
        QRect place{};    // the label's geometry
        QRect contents{}; // its contents rectangle
        int flags = 0;
        QRect gap{};      // in the box's coordinates; empty when not shown
    };
    QRegion captionGaps();
    std::vector<CaptionGap> gaps_;
    bool gapsListed_ = false;
    struct KeptLines {
        QSize size;
        QRectF frame;
        QRegion open;
        QImage edges[4];   // above, below, left and right of the clear middle
        QPoint at[4];
    };
    KeptLines lines_;
};

// The selected row of a list the program draws no colours for: white text
// on a blue deep enough to read at 5:1 (the style's own blue reads at 3.7:1).
void useLegibleSelection(QWidget* list);

// A label that shows of its whole text what fits its contents (shownText):
// however long the text, the label holds, lays out and draws no more than
// it shows.
class FittedLabel : public QLabel {
public:
    explicit FittedLabel(QWidget* parent) : QLabel(parent) {}
    void setWholeText(const QString& text);
    void setWrapping(bool on);
protected:
    bool event(QEvent* event) override;
private:
    void fit();
    QString whole_;
};

// A label's text, or a radio button's or check box's caption, drawn over
// what lies behind it, toned there as its ink needs (CaptionBacking.h). A
// label with a background of its own needs nothing.
template <class Base>
class Captioned : public Base {
public:
    using Base::Base;
protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (!this->autoFillBackground()) {
            QPainter p(this);
            // A widget drawn while hidden (into a picture) shows all of itself.
            QRegion visible = this->visibleRegion();
            if (visible.isEmpty())
                visible = this->rect();
            backing_.paint(p, visible, event->region(), captionLines(this),
                           this->palette().color(this->foregroundRole()));
        }
        Base::paintEvent(event);
    }
public:
    const CaptionBacking& backing() const { return backing_; }
private:
    CaptionBacking backing_;
};

class RectangleWidget : public QWidget {
public:
    explicit RectangleWidget(QWidget* parent);
    QColor fill = Qt::white;
    QColor topLeft = Qt::black;
    QColor bottomRight = Qt::black;
    int border = 1;
protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace plat
