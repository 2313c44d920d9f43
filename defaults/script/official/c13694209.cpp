// If a Fusion, Synchro, Xyz or Link Monster is sent to the Graveyard: you can Special Summon this
// card from your hand. If this card is Special Summoned from the hand: you can target 1 Dogmatika
// card in your Graveyard, except a card of this name; add it to your hand. When an opponent's
// monster declares an attack: you can have all face-up Dogmatika monsters you control gain 500
// ATK. Each once per turn.
#include "families/branded.h"

namespace c13694209 {

constexpr Passcode id = 13694209;

static bool faceupdogmatika(Card c) {
  return c.IsFaceup() && c.IsSetCard(SET_DOGMATIKA) && c.IsMonster();
}

static bool thfilter(Card c) {
  return c.IsSetCard(SET_DOGMATIKA) && !c.IsCode(id) && c.IsAbleToHand();
}

static Query dogmatikas(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where(faceupdogmatika);
}

static bool atktg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(dogmatikas(call));
  Duel::SetOperationInfo(CATEGORY_ATKCHANGE, TheCards(Duel::GetMatchingGroup(dogmatikas(call))));
  return true;
}

static void atkop(const Call& call) {
  for (Card monster : Duel::GetMatchingGroup(dogmatikas(call))) {
    step::Give(call.Handler(), monster, EFFECT_UPDATE_ATTACK, 500, RESET_EVENT | RESETS_STANDARD,
               EFFECT_FLAG_CANNOT_DISABLE);
  }
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_HAND, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 0))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition([](const Call& call) { return call.eg.IsExists(branded::IsExtraDeckKind); })
      .Does(action::SummonSelf())
      .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition([](const Call& call) { return call.Handler().IsSummonLocation(LOCATION_HAND); })
      .Does(action::AddTargetToHand(Yours(LOCATION_GRAVE, thfilter)))
      .SetOperation(step::SendTargetsToHand)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_ATTACK_ANNOUNCE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCountLimit(1, {id, 2})
      .SetCondition(
          [](const Call& call) { return Duel::GetAttacker().IsControler(call.Opponent()); })
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_DOGMATIKA}};
}

}  // namespace c13694209
