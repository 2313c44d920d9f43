// You can target 1 face-up card on the field; shuffle 2 of your banished Virtual World cards with
// different names into the Deck, and if you do, destroy that card. You can use this effect of this
// card's name only once per turn. During your Main Phase: you can banish this card from your
// Graveyard, then target 1 Virtual World monster you control; increase or decrease its Level or
// Rank by 3 until the end of this turn. You can use this effect of this card's name only once per
// turn.
#include "families/virtual_world.h"

namespace c13364097 {

constexpr Passcode id = 13364097;

static Group returnable(Player tp) {
  return Duel::GetMatchingGroup(Own(tp, LOCATION_REMOVED).Where([](Card c) {
    return c.IsFaceup() && virtual_world::Is(c) && c.IsAbleToDeck();
  }));
}

static const Pick& pair_pick() {
  static const Pick pick = {.min = 2, .check = aux::dncheck, .hint = HINTMSG_TODECK};
  return pick;
}

static Query destroyed(const Call& call) {
  Card c = call.Handler();
  Query faceup = Both(LOCATION_ONFIELD).Where(&Card::IsFaceup);
  return c.IsStatus(STATUS_EFFECT_ENABLED) ? faceup : faceup.Except(c);
}

static bool destg(const Call& call) {
  if (call.chkc) return destroyed(call).Matches(call.chkc);
  if (call.IsProbe()) {
    return step::CanTarget(call, destroyed(call)) &&
           aux::CanSelectGroup(returnable(call.tp), pair_pick());
  }
  Group target = step::Target(call.tp, HINTMSG_DESTROY, destroyed(call));
  Duel::SetOperationInfo(CATEGORY_TODECK, CardsFrom(2, call.tp, LOCATION_REMOVED));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(target));
  return true;
}

static void desop(const Call& call) {
  Group pool = returnable(call.tp);
  if (pool.size() < 2) return;
  Group pair = aux::SelectUnselectGroup(call.tp, pool, pair_pick());
  if (pair.size() < 2) return;
  Duel::HintSelection(pair);
  if (Duel::SendtoDeck(pair, SEQ_DECKSHUFFLE, REASON_EFFECT) != 2) return;
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  Duel::BreakEffect();
  Duel::Destroy(tc, REASON_EFFECT);
}

static bool has_level_or_rank(Card c) { return c.HasLevel() || c.HasRank(); }

static bool lvcon(const Call& call) { return Duel::IsMainPhase(call.tp); }

static bool lvtg(const Call& call) {
  return step::TargetAndDeclare(
      call, CATEGORY_LVCHANGE, HINTMSG_FACEUP, Own(call.tp, LOCATION_MZONE).Where([](Card c) {
        return c.IsFaceup() && virtual_world::Is(c) && has_level_or_rank(c);
      }));
}

static void lvop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc || !has_level_or_rank(tc)) return;
  bool by_level = tc.HasLevel();
  int value = by_level ? tc.GetLevel() : tc.GetRank();
  int change = 3;
  if (value > 3) {
    int choice =
        Duel::SelectEffect(call.tp, {{true, aux::Stringid(id, 2)}, {true, aux::Stringid(id, 3)}});
    if (choice == 2) change = -3;
  }
  Card c = call.Handler();
  if (by_level) {
    tc.UpdateLevel(change, RESETS_STANDARD_PHASE_END, c);
  } else {
    tc.UpdateRank(change, RESETS_STANDARD_PHASE_END, c);
  }
}

static void initial_effect(Card c) {
  Activation(c).Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E | TIMING_EQUIP)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_LVCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::SelfBanish)
      .SetCondition(lvcon)
      .SetTarget(lvtg)
      .SetOperation(lvop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_VIRTUAL_WORLD}};
}

}  // namespace c13364097
