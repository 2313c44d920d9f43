// You can Tribute this card; Special Summon 2 BUJIN monsters with different Types from your Deck in
// Defense Position, except this card's name. You can use this effect of this card's name only once
// per turn. If you Xyz Summon a BUJIN Xyz monster while this card is in your Graveyard: you can
// equip this card to it. Each once per turn. A monster equipped with this card banishes the
// monsters it destroys by battle.
#include "families/bujin.h"

namespace c29981935 {

constexpr Passcode id = 29981935;
constexpr SummonOptions kInDefense = {.position = POS_FACEUP_DEFENSE};

static Group candidates(const Call& call) {
  return Duel::GetMatchingGroup(
      Own(call.tp, LOCATION_DECK)
          .Where([](Card c) { return bujin::IsMember(c) && !c.IsCode(id); })
          .Where(step::Summonable(call, kInDefense)));
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    Card c = call.Handler();
    int zones = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
    if (c.IsLocation(LOCATION_MZONE) && c.GetSequence() < 5) ++zones;
    return zones >= 2 && !step::IsOneAtATime(call.tp) &&
           candidates(call).GetClassCount(&Card::GetRace) >= 2;
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(2, call.tp, LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  if (step::IsOneAtATime(call.tp) || Duel::GetLocationCount(call.tp, LOCATION_MZONE) < 2) return;
  Group pool = candidates(call);
  if (pool.size() < 2 || pool.GetClassCount(&Card::GetRace) < 2) return;
  Group pair = aux::SelectUnselectGroup(
      call.tp, pool,
      {.min = 2, .max = 2, .check = aux::dpcheck(&Card::GetRace), .hint = HINTMSG_SPSUMMON});
  if (!pair.empty()) Duel::SpecialSummon(pair, call.tp, kInDefense);
}

// The summoned monsters are kept as they arrived: one that has moved on since is no longer the one
// summoned, though it may stand on the field again.
static bool eqcon(const Call& call) {
  Player tp = call.tp;
  return call.eg.IsExists([tp](Card c) {
    return bujin::IsMember(c) && c.IsType(TYPE_XYZ) && c.IsXyzSummoned() &&
           c.GetSummonPlayer() == tp;
  }) && step::KeepEventCards(call, [](Card) { return true; });
}

static bool eqtg(const Call& call) {
  Group summoned = step::KeptEventCards(call, call.eg);
  if (summoned.empty()) return false;
  Card tc = summoned.GetFirst();
  if (call.chkc) return false;
  if (call.IsProbe()) {
    return tc.IsFaceup() && Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0;
  }
  Duel::SetTargetCard(summoned);
  step::DeclareSelf(call, CATEGORY_EQUIP, PLAYER_0);
  return step::DeclareSelf(call, CATEGORY_LEAVE_GRAVE, PLAYER_0);
}

static bool eqlimit(Effect e, Card c) { return c == e.GetLabelObject<Card>(); }

// Only the summoned monster while it is still the target: one that has left the field, even to
// come back to it, is another card.
static void eqop(const Call& call) {
  Card tc = call.eg.GetFirst();
  Card c = call.Handler();
  if (!tc.IsRelateToEffect(call.e) || !tc.IsFaceup() || !c.IsRelateToEffect(call.e) ||
      !c.IsLocation(LOCATION_GRAVE)) {
    return;
  }
  Duel::Equip(call.tp, c, tc);
  SingleEffect(c, EFFECT_EQUIP_LIMIT)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .SetLabelObject(tc)
      .SetValue(eqlimit)
      .RegisterOn(c);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfTribute)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetCondition(eqcon)
      .SetTarget(eqtg)
      .SetOperation(eqop)
      .Register();

  EquipEffect(c, EFFECT_BATTLE_DESTROY_REDIRECT).SetValue(LOCATION_REMOVED).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_BUJIN}}; }

}  // namespace c29981935
