// When a card or effect is activated that targets this card: you can discard 1 card; negate that
// effect. If this card is added from your Deck to your hand, or a monster you control is destroyed
// by battle: you can reveal this card; Special Summon it from your hand (once per turn for either).
// If this card is Special Summoned from the hand or Deck: you can destroy all monsters your
// opponent controls, and only Blue-Eyes monsters can attack directly this turn (once per turn).
#include "families/blue_eyes.h"

namespace c30397786 {

constexpr Passcode id = 30397786;

static bool negcon(const Call& call) {
  return step::AnsweredTargets(call).IsContains(call.Handler()) && Duel::IsChainDisablable(call.ev);
}

static bool battle_destroyed_yours(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) { return c.IsPreviousControler(tp); });
}

static void desop(const Call& call) {
  Group monsters = Duel::GetMatchingGroup(Opposing(call.tp, LOCATION_MZONE));
  if (!monsters.empty()) Duel::Destroy(monsters, REASON_EFFECT);
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 3));
  FieldEffect(call.Handler(), EFFECT_CANNOT_DIRECT_ATTACK)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget([](Effect, Card c) { return !blue_eyes::IsMember(c); })
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(negcon)
      .SetCost(Cost::Discard())
      .Does(action::NegateEffect())
      .Register();

  Effect drawn = OptionalTrigger(c, EVENT_TO_HAND)
                     .SetDescription(aux::Stringid(id, 1))
                     .AddProperty(EFFECT_FLAG_DELAY)
                     .SetCountLimit(1, {id, 0})
                     .SetCondition([](const Call& call) {
                       return call.Handler().IsPreviousLocation(LOCATION_DECK);
                     })
                     .SetCost(Cost::SelfReveal)
                     .Does(action::SummonSelf())
                     .Register();
  drawn.Clone()
      .SetType(EFFECT_TYPE_FIELD | EFFECT_TYPE_TRIGGER_O)
      .SetCode(EVENT_BATTLE_DESTROYED)
      .SetRange(LOCATION_HAND)
      .SetCondition(battle_destroyed_yours)
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 2))
      .Does(action::DestroyAll(Theirs(LOCATION_MZONE)))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition([](const Call& call) {
        return call.Handler().IsSummonLocation(LOCATION_HAND | LOCATION_DECK);
      })
      .SetOperation(desop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_BLUE_EYES}};
}

}  // namespace c30397786
