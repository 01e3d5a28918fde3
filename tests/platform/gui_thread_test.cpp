// A box, a dialog or a window asked for on a thread other than the GUI
// thread is refused there, in a way its caller sees: a notice is not shown,
// a question reads as No, a dialog as cancelled, and where a window was to
// come back the window layer throws. Nothing is made or shown.
#include "platform/GuiThread.h"
#include "platform/Graphics.h"
#include "platform/RealServices.h"
#include "platform/Services.h"
#include "platform/Window.h"
#include "platform/testing/Fakes.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <functional>
#include <future>
#include <gtest/gtest.h>

namespace {

class frmGate : public plat::Window {
public:
    static constexpr const char* kClassName = "frmGate";
    frmGate() : plat::Window(QString::fromLatin1(kClassName), 200, 100) {}
};

class frmNotBuilt : public plat::Window {
public:
    static constexpr const char* kClassName = "frmNotBuilt";
    frmNotBuilt() : plat::Window(QString::fromLatin1(kClassName), 200, 100) {}
};

// `ask` runs on a thread of its own and says whether its caller saw the refusal.
struct OffThreadAsk {
    const char* name;
    std::function<bool()> ask;
};
void PrintTo(const OffThreadAsk& a, std::ostream* os) { *os << a.name; }

bool refusedWindow(const std::function<void()>& call)
{
    try {
        call();
    } catch (const plat::OffGuiThread&) {
        return true;
    }
    return false;
}

class OffGuiThread : public ::testing::TestWithParam<OffThreadAsk> {
protected:
    void SetUp() override { fakes = plat::testing::installFakes(); }
    void TearDown() override
    {
        plat::closeAllWindows();
        testenv::processEvents();
    }
    plat::testing::Fakes fakes{};
};

TEST_P(OffGuiThread, ABoxOrWindowAskedForIsRefused)
{
    // A window of the program built and hidden here, for the thread to show.
    frmGate& built = plat::instance<frmGate>();
    built.Hide();
    const QWidgetList before = QApplication::topLevelWidgets();
    const int refusals = plat::refusedOffGuiThread();

    const bool refused = std::async(std::launch::async, GetParam().ask).get();

    EXPECT_TRUE(refused);
    EXPECT_EQ(plat::refusedOffGuiThread(), refusals + 1);
    EXPECT_EQ(fakes.messages->shown, QStringList());
    EXPECT_EQ(QApplication::topLevelWidgets(), before) << "a widget was made on the other thread";
    EXPECT_FALSE(built.isVisible());
    EXPECT_EQ(plat::openWindows().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Asks, OffGuiThread,
    ::testing::Values(
        OffThreadAsk{"Notice",
                     [] {
                         plat::MsgBox(QStringLiteral("The question bank is damaged."));
                         return true;
                     }},
        OffThreadAsk{"Question", [] { return plat::MsgBoxQuestion(QStringLiteral("Delete it?")) == plat::kNo; }},
        OffThreadAsk{"WindowBuilt", [] { return refusedWindow([] { plat::instance<frmNotBuilt>(); }); }},
        OffThreadAsk{"WindowShown", [] { return refusedWindow([] { plat::ifOpen<frmGate>()->Show(); }); }},
        OffThreadAsk{"OpenFileDialog",
                     [] { return plat::QtDialogService().openFile(QStringLiteral("Open"), {}, {}).isEmpty(); }},
        OffThreadAsk{"ColourChooser",
                     [] {
                         QColor colour = Qt::red;
                         return !plat::QtDialogService().selectColor(colour, QStringLiteral("Choose")) &&
                                colour == Qt::red;
                     }},
        OffThreadAsk{"PrinterDialog", [] { return plat::QtPrinterService().openPrinter() == nullptr; }}),
    testenv::CaseName());

} // namespace
