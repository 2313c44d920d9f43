// 2 Runick monsters. If this card is Special Summoned from the Extra Deck: you can target 1 Runick
// Spell in your Graveyard, except a Quick-Play Spell; add it to your hand. It cannot be destroyed
// by card effects. If it is destroyed by battle: you can target 1 card on the field; destroy it.
#include "card_script.h"

namespace c28373620 {

constexpr Passcode id = 28373620;

static bool thcon(const Call& call) { return call.Handler().IsSummonLocation(LOCATION_EXTRA); }

static bool recovered(Card c) {
  return c.IsSetCard(SET_RUNICK) && c.IsSpell() && !c.IsType(TYPE_QUICKPLAY) && c.IsAbleToHand();
}

static bool thtg(const Call& call) {
  Query spells = Own(call.tp, LOCATION_GRAVE).Where(recovered);
  if (call.IsProbe()) return step::CanTarget(call, spells);
  Group target = step::Target(call.tp, HINTMSG_ATOHAND, spells);
  Duel::SetOperationInfo(CATEGORY_TOHAND, {.cards = target, .count = 1, .param = LOCATION_GRAVE});
  return true;
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixN(c, material::OfArchetype(SET_RUNICK), 2);

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(step::SendTargetsToHand)
      .Register();

  SingleEffect(c, EFFECT_INDESTRUCTABLE_EFFECT).WhileIn(LOCATION_MZONE).SetValue(1).Register();

  OptionalTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::DestroyTarget(Anyones(LOCATION_ONFIELD)))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_RUNICK}};
}

}  // namespace c28373620
