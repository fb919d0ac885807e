/*
 * Shows the nickname prompt and closes it through one of two buttons. Both ways out hide it and
 * fire the same closed event, so a listener cannot tell Apply from Cancel from the event itself;
 * of the two, only Apply writes to the profile.
 */
#include "LoginFramwork/ChangeNickName.h"

#include "LoginFramwork/WhileAlive.h"
#include "foundation/PreferenceKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/kit/PlayerProfile.h"

namespace Orvane::Script::LoginFramwork {

void ChangeNickName::AwakeSingleton() {
  if (engine().preferences().hasKey(foundation::keys::nn)) {
    if (Holder) Holder->setActive(false);
  } else {
    Show();
  }
  if (ApplyButton) ApplyButton->onClick().addListener(whileAlive(*this, &ChangeNickName::Apply));
  if (CancelButton) CancelButton->onClick().addListener(whileAlive(*this, &ChangeNickName::Cancel));
}

void ChangeNickName::Show() {
  if (InputField) InputField->setText(kit::PlayerProfile::nickname());
  if (Holder) Holder->setActive(true);
}

void ChangeNickName::Apply() {
  // The text goes to the profile as typed, an empty one included, before the listeners are told.
  if (InputField) kit::PlayerProfile::setNickname(InputField->text());
  if (Holder) Holder->setActive(false);
  closed_.invoke();
}

void ChangeNickName::Cancel() {
  if (Holder) Holder->setActive(false);
  closed_.invoke();
}

}  // namespace Orvane::Script::LoginFramwork
