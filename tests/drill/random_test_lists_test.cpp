// The random-test panel's chapter lists: rows can be dragged out of both, and
// "Chapters To Include In Random Test" takes a drop without moving anything.
#include "drill/frmMain.h"
#include "platform/Controls.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

class RandomTestLists : public testenv::ProgramTest {
protected:
    void SetUp() override
    {
        testenv::ProgramTest::SetUp();
        w = &frmMainWindow();
        available = &w->List11();
        chosen = &w->List12();
        available->DeleteAllRows();
        chosen->DeleteAllRows();
        available->AddRow(QStringLiteral("Fire Behavior"));
        available->AddRow(QStringLiteral("Officer's Duties"));
        chosen->AddRow(QStringLiteral("Hazardous Materials"));
    }

    // What dragging a row of a list carries.
    static std::unique_ptr<QMimeData> dragOf(plat::Listbox& list, int row)
    {
        QAbstractItemModel* model = list.tree()->model();
        return std::unique_ptr<QMimeData>(model->mimeData({model->index(row, 0)}));
    }

    struct Outcome {
        bool accepted;
        Qt::DropAction action;
    };
    // Sends a drag event to the list as the platform delivers one.
    static Outcome dropOn(plat::Listbox& list, const QMimeData& data, QEvent::Type type)
    {
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
        if (type == QEvent::DragEnter) {
            QDragEnterEvent enter(QPoint(20, 20), offered, &data, Qt::LeftButton, Qt::NoModifier);
            enter.setAccepted(false);
            QCoreApplication::sendEvent(list.tree()->viewport(), &enter);
            return {enter.isAccepted(), enter.dropAction()};
        }
        QDropEvent drop(QPointF(20, 20), offered, &data, Qt::LeftButton, Qt::NoModifier);
        drop.setAccepted(false);
        QCoreApplication::sendEvent(list.tree()->viewport(), &drop);
        return {drop.isAccepted(), drop.dropAction()};
    }

    QStringList rows(plat::Listbox& list)
    {
        QStringList out;
        for (int i = 0; i < list.ListCount(); ++i)
            out << list.List(i);
        return out;
    }

    frmMain* w = nullptr;
    plat::Listbox* available = nullptr;
    plat::Listbox* chosen = nullptr;
};

TEST_F(RandomTestLists, RowsAreDraggedOutAsTheirText)
{
    EXPECT_TRUE(available->tree()->dragEnabled());
    EXPECT_TRUE(chosen->tree()->dragEnabled());
    EXPECT_EQ(dragOf(*available, 1)->text(), QStringLiteral("Officer's Duties"));
    EXPECT_EQ(dragOf(*chosen, 0)->text(), QStringLiteral("Hazardous Materials"));
    // Rows are not reordered by dragging.
    EXPECT_NE(available->tree()->dragDropMode(), QAbstractItemView::InternalMove);
    EXPECT_NE(chosen->tree()->dragDropMode(), QAbstractItemView::InternalMove);
}

TEST_F(RandomTestLists, OnlyTheChosenListTakesDrops)
{
    EXPECT_TRUE(chosen->acceptsTextDrop());
    EXPECT_TRUE(chosen->tree()->viewport()->acceptDrops());
    EXPECT_FALSE(available->acceptsTextDrop());
    EXPECT_FALSE(available->tree()->acceptDrops());
    EXPECT_FALSE(available->tree()->viewport()->acceptDrops());
}

TEST_F(RandomTestLists, ADroppedChapterMovesNothing)
{
    const auto dragged = dragOf(*available, 0);
    EXPECT_TRUE(dropOn(*chosen, *dragged, QEvent::DragEnter).accepted);
    const Outcome drop = dropOn(*chosen, *dragged, QEvent::Drop);
    EXPECT_TRUE(drop.accepted);
    // A copy, so the list the row came from keeps it.
    EXPECT_EQ(drop.action, Qt::CopyAction);
    EXPECT_EQ(rows(*chosen), (QStringList{"Hazardous Materials"}));
    EXPECT_EQ(rows(*available), (QStringList{"Fire Behavior", "Officer's Duties"}));
    EXPECT_EQ(w->NZ, 0);

    // A row of the list itself, dropped back on it, stays where it was.
    const auto own = dragOf(*chosen, 0);
    dropOn(*chosen, *own, QEvent::Drop);
    EXPECT_EQ(rows(*chosen), (QStringList{"Hazardous Materials"}));
}

TEST_F(RandomTestLists, DataWithoutTextIsRefused)
{
    QMimeData picture;
    picture.setData(QStringLiteral("image/png"), QByteArray("png"));
    EXPECT_FALSE(dropOn(*chosen, picture, QEvent::DragEnter).accepted);
    dropOn(*chosen, picture, QEvent::Drop);
    EXPECT_EQ(rows(*chosen), (QStringList{"Hazardous Materials"}));
}

} // namespace
