// During the Main Phase: you can Link Summon 1 Prank-Kids Link Monster using face-up Prank-Kids
// monsters you control as material. You can only use this effect once per turn. When an opponent's
// monster declares an attack: you can banish this card from your Graveyard; shuffle Prank-Kids
// cards from your Graveyard into the Deck, up to the attacking monster's ATK divided by 100, and if
// you do, it loses 100 ATK for each. You can only use this effect of this card's name once per
// turn.
#include "families/prank_kids.h"

namespace c15447747 {

constexpr Passcode id = 15447747;

static bool lkcon(const Call&) { return Duel::IsMainPhase(); }

static bool lkcost(const Call& call) {
  if (call.IsProbe()) return Duel::GetFlagEffect(call.tp, id) == 0;
  Duel::RegisterFlagEffect(call.tp, id, RESET_PHASE | PHASE_END);
  return true;
}

static Group materials(Player tp) {
  return Duel::GetMatchingGroup(
      Own(tp, LOCATION_MZONE).Where([](Card c) { return c.IsFaceup() && prank_kids::Is(c); }));
}

static Query links(Player tp) {
  return Own(tp, LOCATION_EXTRA).Where([pool = materials(tp)](Card c) {
    return prank_kids::Is(c) && c.IsLinkSummonable({.pool = pool});
  });
}

static bool lktg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_SPECIAL_SUMMON, links(call.tp));
}

static void lkop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Card link = step::SelectOne(call.tp, HINTMSG_SPSUMMON, links(call.tp));
  if (link) Duel::LinkSummon(call.tp, link, {.pool = materials(call.tp)});
}

static Query returned(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return prank_kids::Is(c) && c.IsAbleToDeck();
  });
}

static bool tdtg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(returned(call).Except(call.Handler()));
  }
  Duel::SetOperationInfo(CATEGORY_TODECK, CardsFrom(1, call.tp, LOCATION_GRAVE));
  return true;
}

static void tdop(const Call& call) {
  Card attacker = Duel::GetAttacker();
  if (!attacker) return;
  Group pool = Duel::GetMatchingGroup(returned(call));
  // An attacker below 100 ATK allows no card at all, so nothing is asked.
  int bound = std::min(pool.size(), attacker.GetAttack() / 100);
  if (bound < 1) return;
  Group cards = step::Select(call.tp, HINTMSG_TODECK, pool, 1, bound);
  if (Duel::SendtoDeck(cards, SEQ_DECKSHUFFLE, REASON_EFFECT) == 0) return;
  int moved = Duel::GetOperatedGroup().size();
  if (attacker.IsFaceup() && attacker.IsRelateToBattle()) {
    step::Give(call.Handler(), attacker, EFFECT_UPDATE_ATTACK, -100 * moved,
               RESETS_STANDARD_PHASE_END);
  }
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER | TIMING_MAIN_END)
      .SetCondition(lkcon)
      .SetCost(lkcost)
      .SetTarget(lktg)
      .SetOperation(lkop)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_ATTACK_ANNOUNCE)
      .SetCategory(CATEGORY_TODECK | CATEGORY_ATKCHANGE)
      .SetCountLimit(1, id)
      .SetCondition(aux::OpponentAttacks)
      .SetCost(Cost::SelfBanish)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_PRANK_KIDS}};
}

}  // namespace c15447747
