// If this card is in Attack Position: you can discard 1 Heroic card; Special Summon 1 Heroic
// monster from your Deck, then change this card to Defense Position. You cannot Special Summon
// monsters for the rest of this turn, except Heroic monsters. You can use this effect only once per
// turn. If you take damage while this card is in your Graveyard: you can Special Summon it in
// Attack Position. You can use this effect of this card's name only once per turn.
#include "families/heroic.h"

namespace c1833916 {

constexpr Passcode id = 1833916;

static bool spcon(const Call& call) { return call.Handler().IsAttackPos(); }

static Query heroes(const Call& call) { return Own(call.tp, LOCATION_DECK).Where(heroic::Is); }

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card monster =
      step::SelectOne(call.tp, HINTMSG_SPSUMMON, heroes(call).Where(step::Summonable(call)));
  if (monster) {
    Duel::SpecialSummon(monster, call.tp);
    if (Card c = step::RelatedSelf(call)) Duel::ChangePosition(c, POS_FACEUP_DEFENSE);
  }
  step::LockSpecialSummons(
      call, [](Card c) { return !heroic::Is(c); }, aux::Stringid(id, 2));
}

static bool damcon(const Call& call) { return call.ep == call.tp; }

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCondition(spcon)
      .SetCost(Cost::Discard(heroic::Is))
      .Does(action::Summon(heroes, {}, action::Chosen::kForNoPlayer))
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_DAMAGE)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::SummonSelf({.position = POS_FACEUP_ATTACK}))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DAMAGE_CAL)
      .SetCountLimit(1, id)
      .SetCondition(damcon)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_HEROIC}};
}

}  // namespace c1833916
