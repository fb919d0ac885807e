/*
 * Gives a shop window content that is unlocked, costs money or waits for a track, and checks what
 * the player sees and what a click does. RefreshButtonState picks one of three button states from
 * the content and the player's profile, shows the matching holders and sets the click action anew.
 * A change made to the profile from outside shows after another refresh.
 */
#include <string>

#include "MenuFixture.h"
#include "menus/WindowWithShopLogic.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/kit/PlayerProfile.h"
#include "platform/kit/Presets.h"

namespace {

using Lock = kit::LockedContent::UnlockType;

// Counting the OnSelect calls separates a real selection from a click that only bought something.
struct CarMenu final : menus::WindowWithShopLogic {
  int selected = 0;
  void OnSelect() override { ++selected; }
};

// A car window with its holders, texts and select button, and three lock states told apart by
// caption and normal colour.
class ShopLogicTest : public menutest::MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    engine::SceneObject& object = engine_->createObject("Cars");
    menu_ = &object.addComponent<CarMenu>();
    const auto holder = [&](const char* name) -> engine::SceneObject& {
      return engine_->createObject(name, &object.transform());
    };
    const auto text = [&](const char* name) -> engine::ui::Text& {
      return holder(name).addComponent<engine::ui::Text>();
    };
    menu_->LockedHolder = holder("Locked");
    menu_->PriceHolder = holder("Price");
    menu_->CompleteTrackHolder = holder("Track");
    menu_->PriceText = text("PriceText");
    menu_->CompleteTrackText = text("TrackText");
    menu_->ButtonText = text("ButtonText");
    menu_->SelectButton = holder("Select").addComponent<engine::ui::Button>();
    // Each state has its own red value, so the button's colour tells which one was applied: 0.1
    // for select, 0.2 for buy, 0.3 for the track lock.
    menu_->UnlockedState = state("Select", 0.1f);
    menu_->MoneyLockState = state("Buy", 0.2f);
    menu_->TrackLockState = state("Locked", 0.3f);

    regime_.caption = "Race";
    track_.objectName = "QuarryEsses";
    track_.displayName = "Quarry Esses";
    // The track holds only a pointer to the regime; both are fixture members, so the pointer stays
    // valid throughout a test.
    track_.regime = &regime_;
  }

  static menus::ButtonState state(const char* caption, float red) {
    menus::ButtonState made{caption, {}};
    made.ColorBlock.normal = {red, 0.0f, 0.0f, 1.0f};
    return made;
  }

  // What the player sees: holders shown (L, P, T), the caption, and whether select can be pressed.
  std::string seen() const {
    // Each holder has a fixed place, with a dash when hidden: "LP- Buy disabled" means lock and
    // price shown, no track, and a button that cannot be pressed.
    std::string holders;
    holders += menu_->LockedHolder->activeSelf() ? "L" : "-";
    holders += menu_->PriceHolder->activeSelf() ? "P" : "-";
    holders += menu_->CompleteTrackHolder->activeSelf() ? "T" : "-";
    return holders + " " + menu_->ButtonText->text() + (menu_->SelectButton->interactable() ? " enabled" : " disabled");
  }

  kit::LockedContent money(int price) const {
    kit::LockedContent content;
    content.unlockType = Lock::Money;
    content.price = price;
    content.id = "car:Sprinter";
    return content;
  }

  CarMenu* menu_ = nullptr;
  kit::RegimeSettings regime_;
  kit::TrackPreset track_;
};

TEST_F(ShopLogicTest, UnlockedContentSelects) {
  // Content left at its defaults counts as unlocked.
  const kit::LockedContent content;
  menu_->RefreshButtonState(content);
  EXPECT_EQ(seen(), "--- Select enabled");
  EXPECT_FLOAT_EQ(menu_->SelectButton->colors().normal.r, 0.1f);
  menu_->SelectButton->click();
  menu_->SelectButton->click();
  EXPECT_EQ(menu_->selected, 2);
}

TEST_F(ShopLogicTest, ContentTooDearShowsItsPriceWithADisabledButton) {
  // One short of the price of 500, the largest whole amount that must still be refused.
  kit::PlayerProfile::setMoney(499);
  const kit::LockedContent content = money(500);
  menu_->RefreshButtonState(content);
  EXPECT_EQ(seen(), "LP- Buy disabled");
  EXPECT_EQ(menu_->PriceText->text(), "$500");
  EXPECT_FLOAT_EQ(menu_->SelectButton->colors().normal.r, 0.2f);
  // A disabled button reports false, and the unchanged balance confirms that no purchase ran.
  EXPECT_FALSE(menu_->SelectButton->click());
  EXPECT_EQ(kit::PlayerProfile::money(), 499);
}

TEST_F(ShopLogicTest, BuyingSpendsThePriceOnceAndTurnsTheButtonIntoSelect) {
  kit::PlayerProfile::setMoney(800);
  const kit::LockedContent content = money(500);
  menu_->RefreshButtonState(content);
  EXPECT_EQ(seen(), "LP- Buy enabled");
  // This click takes 500 from the 800 and also refreshes the window; the test does not call
  // RefreshButtonState again.
  menu_->SelectButton->click();
  EXPECT_EQ(kit::PlayerProfile::money(), 300);
  EXPECT_EQ(seen(), "--- Select enabled");
  EXPECT_EQ(menu_->selected, 0) << "buying does not select yet";
  menu_->SelectButton->click();
  EXPECT_EQ(menu_->selected, 1);
  EXPECT_EQ(kit::PlayerProfile::money(), 300);
  // A refresh replaces the click action: had the buying action stayed beside the new one, there
  // would be two listeners here.
  EXPECT_EQ(menu_->SelectButton->onClick().listenerCount(), 1u) << "earlier click actions were removed";
}

TEST_F(ShopLogicTest, ATrackLockNamesTheTrackAndItsRegimeAndCannotBePressed) {
  // There is plenty of money, so the disabled button comes from the track lock alone.
  kit::PlayerProfile::setMoney(100000);
  kit::LockedContent content;
  content.unlockType = Lock::CompleteTrack;
  content.trackToComplete = &track_;
  menu_->RefreshButtonState(content);
  EXPECT_EQ(seen(), "L-T Locked disabled");
  EXPECT_EQ(menu_->CompleteTrackText->text(), "Quarry Esses: Race");
  EXPECT_EQ(menu_->SelectButton->onClick().listenerCount(), 0u);

  // The race is recorded under the track's objectName, not its displayName, and the same content
  // is unlocked at the next refresh.
  kit::PlayerProfile::recordRace("Sprinter", "QuarryEsses", 10, 90.0f, 3000.0f, true);
  menu_->RefreshButtonState(content);
  EXPECT_EQ(seen(), "--- Select enabled");
}

}  // namespace
