#pragma once
#include "contents/MenuBar1.h"
#include "contents/frmContents.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QPaintEvent>
#include <map>

namespace contentstest {

// Opens the contents window as the start-up window's launch does, on the
// bank as the test has left it.
class ContentsTest : public testenv::ProgramTest {
protected:
    frmContents& open()
    {
        contents::installMenuBar1();
        return plat::instance<frmContents>();
    }
    // A statement on the test's own connection, to set the bank up or read it.
    void exec(const QString& sql, const data::Params& params = {})
    {
        ASSERT_TRUE(testenv::openBank()->SQLExecute(sql, params)) << sql.toStdString();
    }
    QString value(const QString& sql, const data::Params& params = {})
    {
        auto rs = testenv::openBank()->SQLSelect(sql, params);
        return rs ? rs->cell(0) : QStringLiteral("<rejected>");
    }
};

// How many times each widget is painted while this lives (but for paints
// within a control left out, such as a clock that ticks whatever happens).
class PaintCounts : public QObject {
public:
    PaintCounts() { qApp->installEventFilter(this); }
    void leaveOut(const QWidget* control) { leftOut_ = control; }
    ~PaintCounts() override { qApp->removeEventFilter(this); }
    int operator[](const QObject* widget) const
    {
        const auto it = counts_.find(widget);
        return it == counts_.end() ? 0 : it->second;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !within(object, static_cast<QPaintEvent*>(event)->rect(), leftOut_))
            ++counts_[object];
        return false;
    }

private:
    static bool within(const QObject* object, const QRect& painted, const QWidget* control)
    {
        const auto* widget = qobject_cast<const QWidget*>(object);
        if (!control || !widget || widget->window() != control->window())
            return false;
        const QWidget* window = control->window();
        const QRect area(control->mapTo(window, QPoint(0, 0)), control->size());
        return area.contains(painted.translated(widget->mapTo(window, QPoint(0, 0))));
    }
    const QWidget* leftOut_ = nullptr;
    std::map<const QObject*, int> counts_;
};

} // namespace contentstest
