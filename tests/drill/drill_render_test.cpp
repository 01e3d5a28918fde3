// The drill window as the user first sees it after a launch on the sample
// bank, drawn offscreen and saved beside the build's programs
// (drill_startup.png) to be looked at; the captions the skin colours must
// stand out from what is drawn behind them.
#include "drill_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QWidget>

namespace {

using drilltest::DrillTest;
using drilltest::kFire;

class DrillPicture : public DrillTest {};

double luminance(QRgb c)
{
    auto lin = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(qRed(c)) + 0.7152 * lin(qGreen(c)) + 0.0722 * lin(qBlue(c));
}

double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// The median luminance of what is drawn behind a label, its own text aside:
// the pixels of the label's box that differ most from the text colour.
double backgroundBehind(const QImage& surface, const QRect& box, QRgb text)
{
    std::vector<double> values;
    const double t = luminance(text);
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (surface.rect().contains(x, y))
                values.push_back(luminance(surface.pixel(x, y)));
    std::sort(values.begin(), values.end(), [t](double a, double b) { return std::abs(a - t) > std::abs(b - t); });
    values.resize(std::max<std::size_t>(1, values.size() / 2));
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

TEST_F(DrillPicture, TheFirstQuestionAndLegibleCaptions)
{
    ASSERT_EQ(setting("skin"), "Quillmoor 2");
    open(kFire);
    testenv::processEvents();

    const QImage whole = w().grab().toImage();
    const QString file = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../drill_startup.png");
    ASSERT_TRUE(whole.save(file));

    EXPECT_FALSE(text("txtQuestion").isEmpty());
    for (const char* o : {"txtQuestion", "txtA", "txtB", "txtC", "txtD"})
        EXPECT_TRUE(w().findControl(o)->widget()->isVisible()) << o;

    const QImage surface = w().surface()->grab().toImage();
    for (const char* name : {"lblChapter", "lblChapter3", "lblCorrect", "lblScore", "lblSpeak", "txtTimer2",
                             "lbl2", "lblDate", "lblTime", "lblQuillmoor", "lblState", "txtOption", "txtSet"}) {
        SCOPED_TRACE(name);
        auto& l = w().ctl<plat::Label>(name);
        QWidget* widget = l.widget();
        const QRect box(widget->mapTo(w().surface(), QPoint(0, 0)), widget->size());
        const double behind = backgroundBehind(surface, box, l.TextColor().rgb());
        EXPECT_GE(contrast(luminance(l.TextColor().rgb()), behind), 3.0);
    }
}

} // namespace
