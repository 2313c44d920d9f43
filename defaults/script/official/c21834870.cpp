// When a Spell or Trap Card, or a monster effect, is activated while you control a face-up non-
// Effect Monster: negate the activation, and send a Spell or Trap so negated to the Graveyard. If
// this Set card is destroyed by an opponent's effect: you can Special Summon 1 non-Effect Monster
// from your Extra Deck.
#include "card_script.h"

namespace c21834870 {

constexpr Passcode id = 21834870;

static bool filter(Card c) { return c.IsFaceup() && c.IsNonEffectMonster(); }

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(filter)) &&
         aux::CanNegateCardOrMonsterEffect(call);
}

static void activate(const Call& call) {
  if (Duel::NegateActivation(call.ev) && call.re.IsHasType(EFFECT_TYPE_ACTIVATE) &&
      step::AnsweredCard(call)) {
    Duel::SendtoGrave(call.eg, REASON_EFFECT);
  }
}

static bool spcon(const Call& call) {
  Card c = call.Handler();
  return c.IsReason(REASON_EFFECT) && call.rp == call.Opponent() &&
         c.IsPreviousLocation(LOCATION_ONFIELD) && c.IsPreviousPosition(POS_FACEDOWN);
}

static Query spcards(const Call& call) {
  auto spfilter = [tp = call.tp](Card c) {
    return !c.IsType(TYPE_EFFECT) && Duel::GetLocationCountFromEx(tp, {}, c) > 0;
  };
  return Own(call.tp, LOCATION_EXTRA).Where(spfilter).Where(step::Summonable(call));
}

static bool sptg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_SPECIAL_SUMMON, spcards(call));
}

static void spop(const Call& call) {
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, spcards(call));
  if (monster) Duel::SpecialSummon(monster, call.tp);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(condition)
      .Does(action::NegateActivation())
      .SetOperation(activate)
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c21834870
