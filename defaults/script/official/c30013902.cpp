// If you control a Plant Normal monster: you can Special Summon this card from your hand. You can
// use this effect of this card's name only once per turn. You can banish this card from your
// Graveyard, then target 1 Link-2 or lower Sunavalon or Sunvine Link monster you control that is
// linked; Special Summon 1 monster with the same name from your Extra Deck, but its effects are
// negated. For the rest of this turn after this effect resolves, you can only Special Summon Plant
// monsters. You can use this effect of this card's name only once per turn.
#include "families/sunavalon.h"

namespace c30013902 {

constexpr Passcode id = 30013902;

static bool spcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && sunavalon::IsPlantNormal(c);
  }));
}

static Query copies(const Call& call, Passcode code) {
  return Own(call.tp, LOCATION_EXTRA).Where([code, summonable = step::Summonable(call)](Card c) {
    return c.IsLinkMonster() && c.IsCode(code) && summonable(c);
  });
}

static bool cltg(const Call& call) {
  Query twins = Own(call.tp, LOCATION_MZONE).Where([call](Card c) {
    return c.IsLinkMonster() && c.IsLinkBelow(2) && c.IsLinked() &&
           c.IsSetCard({SET_SUNAVALON, SET_SUNVINE}) &&
           Duel::IsExistingMatchingCard(copies(call, c.GetCode()));
  });
  if (call.IsProbe()) {
    return step::CanTarget(call, twins) && (call.chkc || Duel::GetLocationCountFromEx(call.tp) > 0);
  }
  step::Target(call.tp, HINTMSG_TARGET, twins);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_EXTRA));
  return true;
}

static bool not_plant(Card c) { return !c.IsRace(RACE_PLANT); }

static void clop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && Duel::GetLocationCountFromEx(call.tp) > 0) {
    Card copy = step::SelectOne(call.tp, HINTMSG_SPSUMMON, copies(call, tc.GetCode()));
    if (copy && Duel::SpecialSummonStep(copy, call.tp)) {
      step::NegateMonster(call.Handler(), copy);
      Duel::SpecialSummonComplete();
    }
  }
  step::LockSpecialSummons(call, not_plant, aux::Stringid(id, 2));
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SummonSelf())
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::SelfBanish)
      .SetTarget(cltg)
      .SetOperation(clop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30013902
