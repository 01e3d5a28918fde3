// Every window's control table holds only settings some control kind reads:
// a misspelt key stops the program when the window is built.
#include "app/frmAbout.h"
#include "app/frmSplash.h"
#include "contents/frmContents.h"
#include "drill/frmInput.h"
#include "drill/frmMain.h"
#include "drill/frmTeach.h"
#include "platform/ControlTable.h"
#include "registry/frmNR.h"
#include "registry/frmSkill.h"
#include "terms/frmTerms.h"
#include "terms/frmVocab.h"

#include <gtest/gtest.h>

namespace {

TEST(ControlTables, MisspeltSettingKeysAreFound)
{
    EXPECT_TRUE(plat::unknownSettingKeys("Bold; TextSize=20; TextColor=#FF0000; ColumnWidths=\"1; 2\"").isEmpty());
    EXPECT_EQ(plat::unknownSettingKeys("Bold; TextSzie=20"), QStringList{QStringLiteral("TextSzie")});
    EXPECT_EQ(plat::unknownSettingKeys("bold"), QStringList{QStringLiteral("bold")});
    EXPECT_TRUE(plat::unknownSettingKeys(nullptr).isEmpty());
}

// Building a window reads its whole table; a slip would end this program.
template <typename W>
int controlsBuilt()
{
    W window;
    return static_cast<int>(window.controls().size());
}

TEST(ControlTables, EveryWindowsTableReadsCleanly)
{
    EXPECT_GT(controlsBuilt<frmMain>(), 200);
    EXPECT_GT(controlsBuilt<frmContents>(), 50);
    EXPECT_GT(controlsBuilt<frmInput>(), 0);
    EXPECT_GT(controlsBuilt<frmAbout>(), 0);
    EXPECT_GT(controlsBuilt<frmSplash>(), 0);
    EXPECT_GT(controlsBuilt<frmTeach>(), 0);
    EXPECT_EQ(controlsBuilt<frmTerms>(), 22);
    EXPECT_EQ(controlsBuilt<frmVocab>(), 20);
    EXPECT_EQ(controlsBuilt<frmNR>(), 29);
    EXPECT_EQ(controlsBuilt<frmSkill>(), 7);
}

} // namespace
