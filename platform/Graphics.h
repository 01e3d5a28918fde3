#pragma once
#include "platform/Picture.h"
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

class QPainter;
class QPagedPaintDevice;
class QPaintDevice;
class QTextBlock;

namespace plat {

// A drawing surface: a canvas or window being painted, or a printed page.
// Text size 0 means the default size. Coordinates are pixels (points on paper).
class Graphics {
public:
    // A surface over an existing painter (paint events); the painter stays the caller's.
    Graphics(QPainter* painter, int width, int height);
    virtual ~Graphics();

    int Width() const { return width_; }
    int Height() const { return height_; }

    QString TextFont() const { return font_; }
    void setTextFont(const QString& face);
    double TextSize() const { return size_; }
    void setTextSize(double points);
    bool Bold() const { return bold_; }
    void setBold(bool bold);
    bool Italic() const { return italic_; }
    void setItalic(bool italic);
    bool Underline() const { return underline_; }
    void setUnderline(bool underline);
    QColor ForeColor() const { return colour_; }
    void setForeColor(const QColor& colour);

    // Draws text with its baseline at y; a wrap width above 0 wraps it into
    // lines of that width, going down from y.
    virtual void DrawString(const QString& text, double x, double y, double wrapWidth = 0);
    double StringWidth(const QString& text) const;
    // Height of the text wrapped to the width.
    double StringHeight(const QString& text, double wrapWidth) const;
    double TextHeight() const;     // one line
    double TextAscent() const;
    void FillRect(double x, double y, double w, double h);
    void DrawRect(double x, double y, double w, double h);
    void DrawLine(double x1, double y1, double x2, double y2);
    void FillOval(double x, double y, double w, double h);
    // Draws pic (sx, sy, sw, sh of it; sw < 0 = all of it) scaled into x, y, w, h.
    virtual void DrawPicture(const PicturePtr& pic, double x, double y, double w = -1, double h = -1,
                             double sx = 0, double sy = 0, double sw = -1, double sh = -1);
    // Printed pages only: ends this page and starts the next.
    virtual void NextPage() {}
    // One line of a laid-out paragraph of styled text (StyledTextPrinter):
    // laid out at the device's own resolution; x, y is the paragraph's origin
    // in surface units.
    virtual void DrawLayoutLine(const QTextBlock& paragraph, int line, double x, double y);

    QFont currentFont() const;
    QPainter* painter() const { return painter_; }
    // Device pixels per surface unit: 1 on screens and pictures, the
    // resolution over 72 on paper, where a unit is a point.
    double unitScale() const { return unitScale_; }
    // The lines DrawString makes of a text: breaks at CR/LF, and wrapped to
    // the width when it is above 0.
    QStringList wrapLines(const QString& text, double wrapWidth) const;
    // The device text is measured on: the page's once drawing has begun.
    QPaintDevice* metricsDevice() const;

protected:
    Graphics() = default;
    void attach(QPainter* painter, int width, int height);
    void applyFont();
    // True when the surface can be drawn on now; a print run begins its first
    // page here, on the first drawing, so that a run that draws nothing
    // sends no blank sheet.
    virtual bool drawing();

    QPainter* painter_ = nullptr;
    double unitScale_ = 1.0;
    QPaintDevice* measureOn_ = nullptr;   // measures before the painter begins
    int width_ = 0;
    int height_ = 0;
    QString font_ = QStringLiteral("System");
    double size_ = 0;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
    QColor colour_ = Qt::black;

private:
    // The last texts wrapped: a printout measures the lines of a block, then
    // draws them.
    struct WrapMemo {
        QString text;
        double width = -1;
        QFont font;
        QPaintDevice* device = nullptr;
        QStringList lines;
    };
    mutable std::array<WrapMemo, 8> memos_;
    mutable std::size_t nextMemo_ = 0;
};

// A print run: the pages of a paged device (printer or PDF writer). Its
// first page begins with its first drawing: a run that draws nothing prints
// nothing, not even a blank sheet.
class PrintGraphics : public Graphics {
public:
    explicit PrintGraphics(std::unique_ptr<QPagedPaintDevice> device);
    ~PrintGraphics() override;
    void NextPage() override;
    int pageCount() const { return pages_; }
    bool begun() const { return begun_; }
    // Begins the first page now (false when the device cannot be written).
    bool begin();

protected:
    bool drawing() override { return begin(); }

private:
    bool begun_ = false;
    bool failed_ = false;
    std::unique_ptr<QPagedPaintDevice> device_;
    std::unique_ptr<QPainter> own_;
    int pages_ = 1;
};

// Default text size in points for "size 0".
double defaultTextSize();
// The face for a stored font name ("System" is the platform's UI font).
QString resolveFontFace(const QString& face);

} // namespace plat
