#pragma once
#include "contents/MenuBar1.h"
#include "contents/frmContents.h"
#include "support/TestEnv.h"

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

} // namespace contentstest
