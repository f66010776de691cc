/*
 * Checks the tree of widgets that hangs below a scene object: how its nodes are found by path,
 * clicked, watched and changed. Shop is a small screen with a panel that holds an input field and
 * a list of rows, and each row brings a button of its own. Widgets join the tree by naming their
 * parent when they are built, so a row's button comes and goes with its row.
 */
#include "engine/widgets.h"

#include "engine/probe.h"

namespace taldris::test {
namespace {

struct OfferRow : Row {
    using Row::Row;
    Button buy{this, "buy"};
};

struct Shop : SceneObject {
    explicit Shop(Scene& scene) : SceneObject(scene, "shop", "Shop") {}

    // Declared before its children, which take its address; members are built in this order and
    // destroyed in reverse.
    Panel counter{this, "counter"};
    InputField amount{&counter, "amount"};
    Rows<OfferRow> offers{&counter, "offers"};
};

struct CountingObserver : NodeObserver {
    int changes = 0;
    bool destroyed = false;

    void nodeChanged() override { ++changes; }
    void nodeDestroyed() override { destroyed = true; }
};

struct Widgets : SceneTest {
    Shop& shop = scene->add<Shop>();

    Widgets() { shop.setActive(true); }
};

TEST_F(Widgets, APathNamesRowsByNameOrPositionAndSkipsPanels) {
    Button& wood = shop.offers.add("Wood").buy;
    // A row added without a name is found by its position, counted from 0, hence offers/1 below.
    Button& second = shop.offers.add().buy;
    EXPECT_EQ(wood.path(), "shop/offers/Wood/buy");
    EXPECT_EQ(scene->findNode("shop/offers/Wood/buy"), &wood);
    EXPECT_EQ(scene->findNode("offers/1/buy"), &second);
    EXPECT_EQ(scene->findNode("shop/buy"), nullptr);

    shop.setActive(false);
    // A path without the object's name finds nothing in a hidden object; the full path still does.
    EXPECT_EQ(scene->findNode("offers/1/buy"), nullptr);
    EXPECT_EQ(scene->findNode("shop/offers/1/buy"), &second);
}

TEST_F(Widgets, AButtonMayDestroyItsOwnRow) {
    CountingObserver observer;
    Button& buy = shop.offers.add().buy;
    buy.setObserver(&observer);
    // The text is too long to fit inside the string object itself, so it is read from memory that
    // the handler owns. The handler must therefore outlive the button that clear() destroys.
    buy.setOnClick([this, receipt = std::string(100, 'x')] {
        shop.offers.clear();
        events.push_back(receipt);
    });
    EXPECT_TRUE(buy.click());
    EXPECT_EQ(happened(), Events{std::string(100, 'x')});
    EXPECT_TRUE(observer.destroyed);
    EXPECT_TRUE(shop.offers.children().empty());
    EXPECT_EQ(shop.offers.add().name(), "0");
}

TEST_F(Widgets, AHiddenOrDisabledButtonTakesNoClickAndNoEnterKey) {
    int clicks = 0;
    Button& buy = shop.offers.add().buy;
    buy.setOnClick([&] { ++clicks; });
    shop.amount.setSubmitButton(buy);

    shop.counter.setActive(false);
    EXPECT_FALSE(buy.click());
    shop.counter.setActive(true);
    buy.setInteractable(false);
    shop.amount.submit();
    EXPECT_EQ(clicks, 0);

    buy.setInteractable(true);
    shop.amount.submit();
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, AnObserverHearsOnlyOfRealChanges) {
    CountingObserver observer;
    shop.amount.setObserver(&observer);
    shop.amount.setText("5");
    shop.amount.setText("5");
    // The panel is already shown, so this is no change. Hiding it is one for the field below it
    // too.
    shop.counter.setActive(true);
    EXPECT_EQ(observer.changes, 1);
    shop.counter.setActive(false);
    EXPECT_EQ(observer.changes, 2);
    // The observer is a local and dies before the shop, which would otherwise report its
    // destruction to it.
    shop.amount.setObserver(nullptr);
}

TEST_F(Widgets, TheLimitOfAnInputCountsCharactersAndNotBytes) {
    shop.amount.setCharacterLimit(3);
    // In UTF-8 these characters take 1, 2, 3 and 1 bytes; the three that stay fill 6 bytes.
    shop.amount.setText("aж語b");
    EXPECT_EQ(shop.amount.text(), "aж語");
}

}  // namespace
}  // namespace taldris::test
