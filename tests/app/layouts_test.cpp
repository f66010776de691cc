#include "app/client_test.h"
#include "host/window/item_finder.h"

namespace taldris::test {
namespace {

// Shows every widget of a view, and gives each list a row.
void showEverything(Node& node) {
    if (auto* rows = dynamic_cast<RowList*>(&node); rows && rows->empty()) rows->add();
    for (Node* child : node.children()) {
        static_cast<Widget*>(child)->setActive(true);
        showEverything(*child);
    }
}

// All rows of a list share a layout, so the first stands for them.
void expectShown(Desktop& desktop, const Node& node) {
    for (Node* child : node.children()) {
        if (!dynamic_cast<Row*>(child)) {
            EXPECT_NE(revealItem(desktop, *child), nullptr) << "no layout shows " << child->path();
        }
        expectShown(desktop, *child);
        if (dynamic_cast<Row*>(child)) break;
    }
}

// The layouts are loaded for screens that were never opened, so no screen's rules get in the way. They are all being
// read in the background when the first is made, so each is made whether or not its reading has ended.
TEST_F(ClientTest, EveryLayoutLoadsAndShowsExactlyTheWidgetsOfItsScreen) {
    Desktop& desktop = client.desktop();
    for (SceneObject* view : scene().shownViews()) view->setActive(false);
    driver.settle();
    for (const auto& view : scene().objects()) {
        if (!view->layout().empty()) desktop.prepareLayout(*view);
    }

    for (const auto& view : scene().objects()) {
        if (view->layout().empty()) continue;
        showEverything(*view);
        desktop.bridge().publishChanges();
        const auto layout = desktop.createLayout(*view);
        ASSERT_NE(layout, nullptr) << view->name() << ": " << warnings.take().join("\n").toStdString();
        expectShown(desktop, *view);
        EXPECT_EQ(warnings.take().join("\n").toStdString(), "") << view->name();
    }
}

}  // namespace
}  // namespace taldris::test
