#pragma once
#include "contents/MenuBar1.h"
#include "contents/frmContents.h"
#include "support/TestEnv.h"

#include <QApplication>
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

// How many times each widget is painted while this lives.
class PaintCounts : public QObject {
public:
    PaintCounts() { qApp->installEventFilter(this); }
    ~PaintCounts() override { qApp->removeEventFilter(this); }
    int operator[](const QObject* widget) const
    {
        const auto it = counts_.find(widget);
        return it == counts_.end() ? 0 : it->second;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++counts_[object];
        return false;
    }

private:
    std::map<const QObject*, int> counts_;
};

} // namespace contentstest
