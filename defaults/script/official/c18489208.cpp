// When this card is destroyed by battle and sent to the Graveyard: target 2 Set cards in the Spell
// & Trap Zones; they cannot be activated while this card stays in the Graveyard.
#include "card_script.h"

namespace c18489208 {

constexpr Passcode id = 18489208;

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEDOWN,
                                Both(LOCATION_SZONE).Where(&Card::IsFacedown), 2);
}

static void operation(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || !c.IsLocation(LOCATION_GRAVE)) return;
  for (Card tc : Duel::GetTargetCards(call.e).Filter(&Card::IsFacedown)) {
    c.SetCardTarget(tc);
    SingleEffect(c, EFFECT_CANNOT_TRIGGER)
        .SetCondition([](Effect e) { return e.GetOwner().IsHasCardTarget(e.GetHandler()); })
        .SetValue(1)
        .SetReset(RESET_EVENT | RESETS_STANDARD)
        .RegisterOn(tc);
  }
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(aux::SentToGraveByBattle)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18489208
