// Your opponent's monsters cannot target other face-up Ninja monsters for attacks, and your
// opponent cannot target other Ninja monsters with card effects. If this card is sent to the
// Graveyard by battle, or destroyed by your opponent while you control it: you can add 1 Ninja
// monster from your Deck to your hand, except a card of this name. You can only use this effect of
// this card's name once per turn.
#include "card_script.h"

namespace c14541657 {

constexpr Passcode id = 14541657;

static bool IsNinja(Card c) { return c.IsSetCard(SET_NINJA); }

static bool atkval(Effect e, Card c) {
  return c.IsFaceup() && c.IsMonster() && IsNinja(c) && c != e.GetHandler();
}

static bool tgtarget(Effect e, Card c) { return IsNinja(c) && c != e.GetHandler(); }

static bool thcon(const Call& call) {
  Card c = call.Handler();
  return c.IsReason(REASON_BATTLE) ||
         (c.IsReason(REASON_DESTROY) && c.IsPreviousControler(call.tp) &&
          c.IsReasonPlayer(call.Opponent()));
}

static void initial_effect(Card c) {
  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SELECT_BATTLE_TARGET)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetValue(atkval)
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetTarget(tgtarget)
      .SetValue(aux::tgoval)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .Does(action::Search(
          Yours(LOCATION_DECK, [](Card c) { return IsNinja(c) && c.IsMonster() && !c.IsCode(id); }),
          action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_NINJA}};
}

}  // namespace c14541657
