#pragma once
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include "data/Database.h"
#include "data/RecordSet.h"
#include "platform/testing/Fakes.h"
#include "support/CaseName.h"

namespace testenv {

// Writes a fresh sample bank (or a synthetic one) at the program's bank path.
void installSampleBank();
void installSyntheticBank(int questions, int chapters);
void removeBank();
// The sample bank's installer, which the build puts beside every test program.
QString installerBesideTests();
// What the program says when no bank is at the bank's place.
QString missingBankNotice();
// A connection on the installed bank, for checking what the program wrote.
data::DatabasePtr openBank();
// Runs `sql` (one statement or several) on a connection of the test's own,
// outside the program, making the bank file when there is none.
void rawExec(const QString& path, const QString& sql);
// Runs pending events (deferred deletes, zero-period timers).
void processEvents(int rounds = 3);
// One column of every row of a record set, in order; the set is put back on
// the row it stood on.
QStringList columnOfRows(data::RecordSet& rs, const QString& column);

// Base fixture: fakes installed, a fresh sample bank, every window closed after.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    plat::testing::Fakes fakes{};
};

} // namespace testenv
