// If you take battle or effect damage: you can Special Summon this card from your hand. Once per
// turn, before damage calculation, if this card battles: it gains DEF equal to that monster's ATK
// during that damage calculation only. If this card is sent from the hand or field to the
// Graveyard: you can add 1 Spell/Trap that mentions the sun god from your Deck to your hand. You
// can only use each effect of 15771991 once per turn.
#include "card_script.h"

namespace c15771991 {

constexpr Passcode id = 15771991;

static bool spcon(const Call& call) {
  return call.ep == call.tp && (call.r & (REASON_BATTLE | REASON_EFFECT));
}

static bool defcon(const Call& call) { return bool(call.Handler().GetBattleTarget()); }

static void defop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  // The battle's records still name a monster that has left the battle; this card has no battle
  // target any more then.
  Card bc = c.GetBattleTarget();
  if (!bc || !bc.IsRelateToBattle()) return;
  step::Give(c, c, EFFECT_UPDATE_DEFENSE, bc.GetAttack(), RESET_PHASE | PHASE_DAMAGE_CAL);
}

static bool thcon(const Call& call) {
  return call.Handler().IsPreviousLocation(LOCATION_HAND | LOCATION_ONFIELD);
}

static bool thfilter(Card c) { return c.IsSpellTrap() && c.ListsCode(CARD_RA); }

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_HAND, EVENT_DAMAGE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .Register();

  OptionalTrigger(c, EVENT_PRE_DAMAGE_CALCULATE)
      .SetCategory(CATEGORY_DEFCHANGE)
      .SetCountLimit(1, {id, 1})
      .SetCondition(defcon)
      .SetOperation(defop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 2})
      .SetCondition(thcon)
      .Does(action::Search(Yours(LOCATION_DECK, thfilter), action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {id, CARD_RA}};
}

}  // namespace c15771991
