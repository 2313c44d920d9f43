// The named monster + 1 Thunder monster. Must first be Fusion Summoned, or Special Summoned from
// your Extra Deck by Tributing 1 Thunder Effect monster that is not a Fusion monster, in a turn in
// which a Thunder monster's effect was activated in the hand. Your opponent cannot add cards from
// their Deck to their hand. If this card would be destroyed, you can banish 1 other Thunder monster
// from your field or Graveyard instead.
#include "families/thunder_dragon.h"

namespace c15291624 {

constexpr Passcode id = 15291624;
constexpr Passcode kMaterial = 31786629;

// The activations that the counter counts: those of a Thunder monster's effect in the hand.
static bool not_from_hand(Effect re, Player, int chain_id) {
  if (!re.IsMonsterEffect() || !re.GetHandler().IsRace(RACE_THUNDER)) return true;
  for (int link = Duel::GetCurrentChain(); link > 0; --link) {
    LinkInfo info = Duel::GetChainInfo(link);
    if (info.chain_id == chain_id) return info.triggering.location != LOCATION_HAND;
  }
  return true;
}

static TributeOptions tributes(Player tp, Card c) {
  auto filter = [tp, c](Card m) {
    AsMaterial as = {.summoned = c, .type = MATERIAL_FUSION, .player = tp};
    return m.IsRace(RACE_THUNDER) && !m.IsType(TYPE_FUSION, as) && m.IsType(TYPE_EFFECT, as) &&
           Duel::GetLocationCountFromEx(tp, m, c) > 0;
  };
  return {.filter = filter, .min = 1, .max = 1, .summoned = c};
}

static bool activated_in_hand() {
  return Duel::GetCustomActivityCount(id, PLAYER_0, ACTIVITY_CHAIN) != 0 ||
         Duel::GetCustomActivityCount(id, PLAYER_1, ACTIVITY_CHAIN) != 0;
}

static bool proccon(Effect, Card c) {
  if (!c) return true;
  return Duel::CheckReleaseGroup(c.GetControler(), tributes(c.GetControler(), c)) &&
         activated_in_hand();
}

static bool proctg(const Call& call) {
  Group g = Duel::SelectReleaseGroup(call.tp, tributes(call.tp, call.c));
  if (g.empty()) return false;
  call.e.SetLabelObject(g);
  return true;
}

static void procop(const Call& call) {
  if (!call.e.HasLabelObject()) return;
  Group g = call.e.GetLabelObject<Group>();
  call.e.ClearLabelObject();
  Duel::Release(g, REASON_COST | REASON_MATERIAL);
  call.c.SetMaterial(g);
}

static Query substitutes(const Call& call) {
  return Own(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Except(call.Handler()).Where([](Card m) {
    return thunder_dragon::IsThunder(m) && m.IsAbleToRemove() &&
           aux::SpElimFilter(m, {.faceup = true});
  });
}

static bool reptg(const Call& call) {
  if (call.IsProbe()) {
    return !call.Handler().IsReason(REASON_REPLACE) &&
           Duel::IsExistingMatchingCard(substitutes(call));
  }
  if (!Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) return false;
  Group banished = step::Select(call.tp, HINTMSG_DESREPLACE, substitutes(call));
  Duel::Remove(banished, POS_FACEUP, REASON_EFFECT);
  return true;
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixRep(c, material::OfRace(RACE_THUNDER), 1, 1, {kMaterial});

  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(aux::fuslimit)
      .Register();

  SummonProcedure(c, LOCATION_EXTRA)
      .SetCondition(proccon)
      .SetTarget(proctg)
      .SetOperation(procop)
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_TO_HAND)
      .SetTargetRange(LOCATION_NONE, LOCATION_DECK)
      .Register();

  Watcher(c, EFFECT_DESTROY_REPLACE).WhileIn(LOCATION_MZONE).SetTarget(reptg).Register();

  Duel::AddCustomActivityCounter(id, ACTIVITY_CHAIN, not_from_hand);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15291624
