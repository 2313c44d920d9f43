// Activate only while your opponent controls a monster. Discard 1 Zombie card; Special Summon 1
// Shiranui monster with a different name from the discarded card from your Deck or Graveyard. You
// cannot Special Summon monsters, except Zombie monsters, for the rest of this turn. You can
// activate only 1 card of this name per turn.
#include "card_script.h"

namespace c13965201 {

constexpr Passcode id = 13965201;

static bool condition(const Call& call) {
  return Duel::GetFieldGroupCount(call.tp, LOCATION_NONE, LOCATION_MZONE) > 0;
}

static Query shiranui(const Call& call, Passcode other_than) {
  return Own(call.tp, LOCATION_DECK | LOCATION_GRAVE)
      .Where([other_than](Card c) {
        return c.IsSetCard(SET_SHIRANUI) && c.IsMonster() && !c.IsCode(other_than);
      })
      .Where(step::Summonable(call));
}

static Query discardable(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([call](Card c) {
    return c.IsRace(RACE_ZOMBIE) && c.IsDiscardable() &&
           Duel::IsExistingMatchingCard(shiranui(call, c.GetCode()));
  });
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    if (!Cost::UseMark(call)) return false;
    return step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(discardable(call));
  }
  Card discarded = step::SelectOne(call.tp, HINTMSG_DISCARD, discardable(call));
  call.e.SetLabelObject(discarded);
  Duel::SendtoGrave(discarded, REASON_COST | REASON_DISCARD);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, PLAYER_0, LOCATION_DECK | LOCATION_GRAVE));
  return true;
}

static void activate(const Call& call) {
  Card discarded = call.e.GetLabelObject<Card>();
  Query candidates = shiranui(call, discarded.GetCode()).Where(aux::NecroValleyFilter());
  if (step::HasRoom(call.tp)) {
    Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, candidates);
    if (monster) Duel::SpecialSummon(monster, call.tp);
  }
  step::LockSpecialSummons(
      call, [](Card c) { return !c.IsRace(RACE_ZOMBIE); }, aux::Stringid(id, 1));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(condition)
      .SetCost(Cost::Mark)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_SHIRANUI}};
}

}  // namespace c13965201
