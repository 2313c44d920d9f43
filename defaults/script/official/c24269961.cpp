// 2 Fiend monsters. If this card is Special Summoned: you can add 1 Unchained monster from your
// Deck or Graveyard to your hand. You can only use this effect of this card's name once per turn.
// Once per turn, if a card you control is destroyed by battle or card effect, while this card is in
// your Graveyard: you can banish this card; Special Summon 1 Fiend monster from your hand or
// Graveyard, then you can destroy 1 card you control.
#include "families/unchained.h"

namespace c24269961 {

constexpr Passcode id = 24269961;

static Query searched(const Call& call) {
  return step::GraveGuarded(call, Own(call.tp, LOCATION_DECK | LOCATION_GRAVE).Where([](Card c) {
    return unchained::Is(c) && c.IsMonster();
  }));
}

static bool spcon(const Call& call) {
  return unchained::AnyDestroyedOnYourField(call) && !call.eg.IsContains(call.Handler());
}

static Query fiends(const Call& call) {
  return step::GraveGuarded(call, Own(call.tp, LOCATION_HAND | LOCATION_GRAVE)
                                      .Where([](Card c) { return c.IsRace(RACE_FIEND); })
                                      .Where(step::Summonable(call))
                                      .Except(call.Handler()));
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(fiends(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, PLAYER_0, LOCATION_HAND | LOCATION_GRAVE));
  Duel::SetPossibleOperationInfo(CATEGORY_DESTROY, CardsFrom(1, PLAYER_0, LOCATION_ONFIELD));
  return true;
}

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card fiend = step::SelectOne(call.tp, HINTMSG_SPSUMMON, fiends(call));
  if (!fiend || Duel::SpecialSummon(fiend, call.tp) == 0) return;
  Query yours = Own(call.tp, LOCATION_ONFIELD);
  if (!Duel::IsExistingMatchingCard(yours) || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    return;
  }
  Group destroyed = step::Select(call.tp, HINTMSG_DESTROY, yours);
  Duel::BreakEffect();
  Duel::Destroy(destroyed, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfRace(RACE_FIEND), .min = 2, .max = 2});

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(searched, action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY, EFFECT_FLAG2_CHECK_SIMULTANEOUS)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::SelfBanish)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_UNCHAINED}};
}

}  // namespace c24269961
