// 2+ Level 6 monsters. Once per turn: you can detach 2 materials from this card, then target 1
// face-up card your opponent controls and 1 card in either Graveyard; banish them. If this Xyz
// Summoned card you control is destroyed by your opponent, by battle while your opponent's monster
// attacked or by their card effect: you can Special Summon 2 Virtual World monsters with the same
// Type and Attribute from your Deck. You can use this effect of this card's name only once per
// turn.
#include "families/virtual_world.h"

namespace c27069566 {

constexpr Passcode id = 27069566;

static Query opposing(const Call& call) {
  return Opposing(call.tp, LOCATION_ONFIELD).Where([](Card c) {
    return c.IsFaceup() && c.IsAbleToRemove();
  });
}

static Query graves(const Call& call) {
  return Places(call.tp, LOCATION_GRAVE, LOCATION_GRAVE).Where(&Card::IsAbleToRemove);
}

static bool rmtg(const Call& call) {
  if (call.chkc) return false;
  if (call.IsProbe()) {
    return Duel::IsExistingTarget(opposing(call)) && Duel::IsExistingTarget(graves(call));
  }
  Group targets = step::Target(call.tp, HINTMSG_REMOVE, opposing(call));
  targets.Merge(step::Target(call.tp, HINTMSG_REMOVE, graves(call)));
  Duel::SetOperationInfo(CATEGORY_REMOVE, TheCards(targets));
  return true;
}

static bool spcon(const Call& call) {
  Card c = call.Handler();
  Player opponent = call.Opponent();
  // An attacker destroyed in the same battle no longer tells by itself whose it was.
  bool by_battle = c.IsReason(REASON_BATTLE) && step::BattleSideOf(Duel::GetAttacker()) == opponent;
  return c.IsPreviousControler(call.tp) && c.IsPreviousLocation(LOCATION_MZONE) &&
         (c.IsReason(REASON_EFFECT) || by_battle) && c.IsXyzSummoned() && call.rp == opponent;
}

static Verdict alike(const Group& pair) {
  return {pair.GetClassCount([](Card c) { return c.GetRace(); }) == 1 &&
          pair.GetClassCount([](Card c) { return c.GetAttribute(); }) == 1};
}

static const Pick& pair_pick() {
  static const Pick pick = {.min = 2, .check = alike, .hint = HINTMSG_SPSUMMON};
  return pick;
}

static Group candidates(const Call& call) {
  return Duel::GetMatchingGroup(
      Own(call.tp, LOCATION_DECK).Where([summonable = step::Summonable(call)](Card c) {
        return c.IsMonster() && virtual_world::Is(c) && summonable(c);
      }));
}

static bool can_summon_two(Player tp) {
  return !step::IsOneAtATime(tp) && Duel::GetLocationCount(tp, LOCATION_MZONE) >= 2;
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return can_summon_two(call.tp) && aux::CanSelectGroup(candidates(call), pair_pick());
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(2, PLAYER_0, LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  if (!can_summon_two(call.tp)) return;
  Group pair = aux::SelectUnselectGroup(call.tp, candidates(call), pair_pick());
  if (pair.size() == 2) Duel::SpecialSummon(pair, call.tp);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 6, .count = 2, .max = Xyz::InfiniteMats});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetCost(Cost::DetachFromSelf(2))
      .SetTarget(rmtg)
      .SetOperation(step::BanishTargets)
      .Register();

  OptionalTrigger(c, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_VIRTUAL_WORLD}};
}

}  // namespace c27069566
