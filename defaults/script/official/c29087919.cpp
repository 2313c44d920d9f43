// Target 2 or more Geargiano monsters with different names in your Graveyard; Special Summon them,
// then immediately after this effect resolves, Xyz Summon 1 Xyz Monster using only those monsters.
// You can only activate 1 of this card per turn.
#include "card_script.h"
#include "families/geargia.h"

namespace c29087919 {

constexpr Passcode id = 29087919;

static Group candidates(const Call& call) {
  Filter summonable = step::Summonable(call);
  Effect e = call.e;
  return Duel::GetMatchingGroup(Own(call.tp, LOCATION_GRAVE).Where([=](Card c) {
    return c.IsSetCard(SET_GEARGIANO) && c.IsCanBeEffectTarget(e) && summonable(c);
  }));
}

// Whether some Xyz Monster of the Extra Deck can be made from exactly the cards of the group.
static bool makes_an_xyz(Player tp, const Group& materials) {
  int n = materials.size();
  return Duel::IsExistingMatchingCard(Own(tp, LOCATION_EXTRA).Where([=](Card c) {
    return c.IsXyzSummonable({.required = materials, .pool = materials, .min = n, .max = n});
  }));
}

static bool target(const Call& call) {
  if (call.chkc) return false;
  Player tp = call.tp;
  Group pool = candidates(call);
  int zones = Duel::GetLocationCount(tp, LOCATION_MZONE);
  Pick pick{.min = 2,
            .max = std::min<int>(pool.size(), zones),
            .check =
                [tp](const Group& s) {
                  return s.CheckDifferentProperty(&Card::GetCode) && makes_an_xyz(tp, s);
                },
            .hint = HINTMSG_SPSUMMON};
  if (call.IsProbe()) {
    int most = zones;
    bool some_xyz = Duel::IsExistingMatchingCard(Own(tp, LOCATION_EXTRA).Where([=](Card c) {
      return c.IsXyzSummonable({.pool = pool, .min = 1, .max = most});
    }));
    return Duel::IsPlayerCanSpecialSummonCount(tp, 2) &&
           !Duel::IsPlayerAffectedByEffect(tp, CARD_BLUEEYES_SPIRIT) && zones >= 2 && some_xyz &&
           aux::CanSelectGroup(pool, pick);
  }
  Group picked = aux::SelectUnselectGroup(tp, pool, pick);
  Duel::SetTargetCard(picked);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(picked, tp));
  return true;
}

static void activate(const Call& call) {
  Player tp = call.tp;
  Group targets = Duel::GetTargetCards(call.e).Filter(step::Summonable(call));
  if (targets.size() >= 2 && step::IsOneAtATime(tp)) return;
  int zones = Duel::GetLocationCount(tp, LOCATION_MZONE);
  if (zones <= 0) return;
  if (static_cast<int>(targets.size()) > zones) {
    targets = step::Select(tp, HINTMSG_SPSUMMON, targets, zones, zones);
  }
  if (Duel::SpecialSummon(targets, tp) == 0) return;
  // Only the monsters that arrived are the materials, however many of the targets stayed behind.
  Group summoned = Duel::GetOperatedGroup().Clone();
  int n = summoned.size();
  Query xyzs = Own(tp, LOCATION_EXTRA).Where([=](Card c) {
    return c.IsXyzSummonable({.pool = summoned, .min = n, .max = n});
  });
  if (!Duel::IsExistingMatchingCard(xyzs)) return;
  Duel::BreakEffect();
  Card xyz = step::SelectOne(tp, HINTMSG_SPSUMMON, xyzs);
  if (xyz) Duel::XyzSummon(tp, xyz, {.required = summoned, .min = n, .max = n});
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GEARGIANO}};
}

}  // namespace c29087919
