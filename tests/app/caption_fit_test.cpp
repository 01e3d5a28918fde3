// Every caption a window shows fits its control, at the designed size and
// with the window made smaller: each text measured in its control's own font
// against the room the control's kind leaves it.
#include "drill/drill_fixture.h"
#include "platform/CaptionBacking.h"
#include "printing/frmBuild.h"
#include "registry/frmSkill.h"
#include "review/frmRead.h"
#include "terms/frmTerms.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTreeWidget>

#include <cmath>
#include <functional>
#include <string>

namespace {

// A text drawn in `room` (widget coordinates) of a widget.
struct Caption {
    QString text;
    QRect room;
    bool wraps = false;
};

// Lines are cut at the sides of their room, and at the widget's own edges
// above and below (a caption may use the frame's margins there).
bool fits(const QWidget& widget, const Caption& c)
{
    const QFontMetrics fm(widget.font());
    if (c.wraps) {
        for (const QString& word : c.text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            if (fm.horizontalAdvance(word) > c.room.width())
                return false;
        return fm.boundingRect(c.room, Qt::TextWordWrap, c.text).height() <= c.room.height();
    }
    const QStringList lines = c.text.split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, fm.horizontalAdvance(line.trimmed()));
    return widest <= c.room.width() && fm.lineSpacing() * int(lines.size() - 1) + fm.height() <= c.room.height();
}

QRect fullHeight(const QWidget& widget, QRect room)
{
    return room.isValid() ? QRect(room.left(), 0, room.width(), widget.height()) : room;
}

// The captions a widget shows, each with its room, as its style lays them out.
QList<Caption> captionsOf(QWidget& widget)
{
    QList<Caption> out;
    if (auto* label = qobject_cast<QLabel*>(&widget)) {
        out.push_back({label->text(), label->contentsRect(), label->wordWrap()});
    } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QStyle::SubElement part = qobject_cast<QRadioButton*>(button) ? QStyle::SE_RadioButtonContents
                                        : qobject_cast<QCheckBox*>(button)  ? QStyle::SE_CheckBoxContents
                                                                            : QStyle::SE_PushButtonContents;
        out.push_back({button->text(), fullHeight(widget, button->style()->subElementRect(part, &option, button))});
    } else if (auto* popup = qobject_cast<QComboBox*>(&widget)) {
        QStyleOptionComboBox option;
        option.initFrom(popup);
        option.editable = popup->isEditable();
        const QRect field = popup->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, popup);
        if (!popup->isEditable())
            out.push_back({popup->currentText(), fullHeight(widget, field)});
    } else if (auto* list = qobject_cast<QTreeWidget*>(&widget)) {
        // Each cell in its column; a list that wraps its rows gives a row the
        // lines it needs.
        const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        const QRect shown = list->viewport()->rect();
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            for (int col = 0; col < list->columnCount(); ++col) {
                const QModelIndex index = list->model()->index(row, col);
                const QRect cell = list->visualRect(index).intersected(shown).adjusted(margin, 0, -margin, 0);
                if (cell.width() > 0)
                    out.push_back({index.data().toString(), QRect(0, 0, cell.width(), list->visualRect(index).height()),
                                   list->wordWrap()});
            }
    }
    // Blank lines at the end show nothing; those at the start place the rest.
    for (Caption& c : out)
        while (!c.text.isEmpty() && c.text.back().isSpace())
            c.text.chop(1);
    out.removeIf([](const Caption& c) { return c.text.trimmed().isEmpty(); });
    return out;
}

// "control: text", one a line, for every caption of the window's shown
// controls that its room cuts.
QString cutCaptions(plat::Window& w)
{
    testenv::processEvents();
    QStringList cut;
    for (const auto& c : w.controls()) {
        QWidget* widget = c->widget();
        if (!widget || !widget->isVisibleTo(&w))
            continue;
        for (const Caption& caption : captionsOf(*widget))
            if (!fits(*widget, caption))
                cut << c->Name() + QStringLiteral(": ") + caption.text;
    }
    return cut.join(QLatin1Char('\n'));
}

void keep(plat::Window& w, const QString& name)
{
    const QString folder = qEnvironmentVariable("TARVENOR_SHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        w.grab().toImage().save(QDir(folder).filePath(name + QStringLiteral(".png")));
    }
}

class CaptionFit : public drilltest::DrillTest {
protected:
    void SetUp() override
    {
        DrillTest::SetUp();
        // A wide long date and time, in the program's own locale.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        fakes.clock->when = QDateTime(QDate(2026, 9, 30), QTime(22, 58, 58));
    }
    void TearDown() override
    {
        QLocale::setDefault(QLocale::system());
        DrillTest::TearDown();
    }
    // The window's cut captions at the designed size and at 1000 x 500.
    void expectNothingCut(plat::Window& w, const QString& name)
    {
        keep(w, name);
        EXPECT_EQ(cutCaptions(w).toStdString(), "") << name.toStdString() << " at the designed size";
        w.setSize(1000, 500);
        keep(w, name + QStringLiteral("-1000x500"));
        EXPECT_EQ(cutCaptions(w).toStdString(), "") << name.toStdString() << " at 1000 x 500";
        w.setSize(w.designWidth(), w.designHeight());
    }
};

TEST_F(CaptionFit, ContentsWindowAfterANewHighScore)
{
    frmContents& c = contents(QString::fromLatin1(drilltest::kFire));
    c.txtLastScore().setText(QStringLiteral("100"));
    c.SaveLastScore();
    expectNothingCut(c, QStringLiteral("contents"));
}

TEST_F(CaptionFit, DrillWindowAndItsSavedSessions)
{
    open(QString::fromLatin1(drilltest::kFire));
    expectNothingCut(w(), QStringLiteral("drill"));
    push("cmdClone");
    push("cmdRecall");
    ASSERT_GT(w().List2().ListCount(), 0);
    expectNothingCut(w(), QStringLiteral("drill-saved-sessions"));
}

TEST_F(CaptionFit, PrintingCenterReviewAndTerminologyWindows)
{
    open(QString::fromLatin1(drilltest::kFire));
    expectNothingCut(plat::instance<frmBuild>(), QStringLiteral("printing-center"));
    push("cmdReview1");
    expectNothingCut(*plat::ifOpen<frmRead>(), QStringLiteral("review"));
    expectNothingCut(plat::instance<frmTerms>(), QStringLiteral("terminology"));
}

TEST_F(CaptionFit, SkillSheetsList)
{
    contents(QString::fromLatin1(drilltest::kFire)).cmdSkill().Push();
    frmSkill* sheets = plat::ifOpen<frmSkill>();
    ASSERT_NE(sheets, nullptr);
    expectNothingCut(*sheets, QStringLiteral("skill-sheets"));
}

// How much of a canvas's picture differs from the whole picture drawn to the
// canvas's size: none when the canvas shows all of it, scaled as it is.
double pictureCut(plat::Canvas& canvas)
{
    QWidget* widget = canvas.widget();
    QImage shown(widget->size(), QImage::Format_RGB32);
    shown.fill(Qt::black);
    widget->render(&shown, QPoint(), QRegion(), QWidget::RenderFlags());
    const QImage whole = canvas.Backdrop()->image().scaled(widget->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            sum += std::abs(qGray(shown.pixel(x, y)) - qGray(whole.pixel(x, y)));
    return sum / (255.0 * shown.width() * shown.height());
}

// The terminology window's title and picture show whole, the definition's
// lines keep within the picture they are written over, and the one-line term
// field shows its line without a scroll bar, at both sizes.
TEST_F(CaptionFit, TerminologyPicturesDefinitionAndTermField)
{
    contents(QString::fromLatin1(drilltest::kFire));
    frmTerms& t = plat::instance<frmTerms>();
    t.List1().setListIndex(0);
    for (const QSize size : {QSize(t.designWidth(), t.designHeight()), QSize(1000, 500)}) {
        t.setSize(size.width(), size.height());
        testenv::processEvents();
        const std::string at = std::to_string(size.width()) + " x " + std::to_string(size.height());
        for (plat::Canvas* canvas : {&t.Canvas1(), &t.Canvas2()})
            EXPECT_LT(pictureCut(*canvas), 0.02) << canvas->Name().toStdString() << " at " << at;

        QWidget* picture = t.Canvas1().widget();
        QLabel* def = t.lblDef().label();
        ASSERT_FALSE(def->text().isEmpty());
        for (const QRect& line : plat::captionLines(def)) {
            const QRect onWindow(def->mapTo(t.surface(), line.topLeft()), line.size());
            EXPECT_GE(onWindow.left(), picture->geometry().left()) << at;
            EXPECT_LE(onWindow.right(), picture->geometry().right()) << at;
        }

        QTextEdit* term = t.txtTerm().edit();
        EXPECT_FALSE(term->verticalScrollBar()->isVisible()) << at;
        EXPECT_LE(term->document()->size().height(), term->viewport()->height()) << at;
    }
}

// A popup draws at its own height in a taller designed rectangle: the
// printing center's typeface popup stays clear of "Defaults" below it.
TEST_F(CaptionFit, PopupsKeepTheirOwnHeight)
{
    open(QString::fromLatin1(drilltest::kFire));
    frmBuild& b = plat::instance<frmBuild>();
    testenv::processEvents();
    const QRect popup = b.popFont().widget()->geometry();
    const QRect defaults = b.cmdRestore().widget()->geometry();
    EXPECT_EQ(popup.top(), 360 - b.GroupBox5().Top());
    EXPECT_LE(popup.height(), b.popFont().widget()->sizeHint().height());
    EXPECT_FALSE(popup.intersects(defaults));
}

} // namespace
