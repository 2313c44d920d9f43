// If this card is Special Summoned: you can excavate the top 5 cards of your Deck, and you can add
// 1 excavated Nouvelles card to your hand; shuffle the rest into the Deck. When this card is
// targeted by a card effect, or chosen as an attack target (Quick Effect): you can Tribute this
// card and 1 Attack Position monster on the field, and if you do, Special Summon 1 Level 2 or 3
// Nouvelles Ritual Monster from your hand or Deck, ignoring its revive limit. You can only use each
// effect of this card's name once per turn.
#include "families/nouvelles.h"

namespace c26223582 {

constexpr Passcode id = 26223582;

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::GetFieldGroupCount(call.tp, LOCATION_DECK) > 4;
  Duel::SetTargetPlayer(call.tp);
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void thop(const Call&) {
  Player p = Duel::GetChainInfo(0).target_player;
  Duel::ConfirmDecktop(p, 5);
  Group top = Duel::GetDecktopGroup(p, 5);
  Group found = top.Filter([](Card c) { return nouvelles::Is(c) && c.IsAbleToHand(); });
  if (!found.empty() && Duel::SelectYesNo(p, aux::Stringid(id, 2))) {
    Card card = step::SelectOne(p, HINTMSG_ATOHAND, found);
    step::AddToHand(p, card);
    Duel::ShuffleHand(p);
  }
  Duel::ShuffleDeck(p);
}

static Group candidates(const Call& call) {
  Card c = call.Handler();
  Group pool = Duel::GetMatchingGroup(
      Both(LOCATION_MZONE)
          .Where([](Card m) { return m.IsAttackPos() && m.IsReleasableByEffect(); })
          .Except(c));
  return pool + c;
}

static Pick pair_pick(const Call& call) {
  Card c = call.Handler();
  GroupCheck room = aux::ChkfMMZ(call.tp);
  return {.min = 2,
          .check = [c, room](const Group& g) { return g.IsContains(c) && room(g).ok; },
          .hint = HINTMSG_RELEASE};
}

static bool spcon(const Call& call) { return call.eg.IsContains(call.Handler()); }

// The attack target only while it is still in the battle: back on the field after it left, it is a
// new card that no attack chose, though the battle still names it.
static bool attacked_con(const Call& call) {
  return spcon(call) && call.Handler().IsRelateToBattle();
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    Group pool = candidates(call);
    return call.Handler().IsReleasableByEffect() && pool.size() >= 2 &&
           aux::CanSelectGroup(pool, pair_pick(call)) &&
           Duel::IsExistingMatchingCard(nouvelles::RitualCalled(call, {2, 3}));
  }
  Duel::SetOperationInfo(CATEGORY_RELEASE, {.cards = candidates(call), .count = 2});
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, PLAYER_0, LOCATION_HAND | LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Group pool = candidates(call);
  if (pool.size() < 2) return;
  Group pair = aux::SelectUnselectGroup(call.tp, pool, pair_pick(call));
  nouvelles::TributeAndCall(call, pair, {2, 3});
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  nouvelles::AddSummonedMark(c, 3);

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  Effect targeted = Quick(c, LOCATION_MZONE, EVENT_BECOME_TARGET)
                        .SetDescription(aux::Stringid(id, 1))
                        .SetCategory(CATEGORY_RELEASE | CATEGORY_SPECIAL_SUMMON)
                        .SetCountLimit(1, {id, 1})
                        .SetCondition(spcon)
                        .SetTarget(sptg)
                        .SetOperation(spop);
  Effect battle = targeted.Clone().SetCode(EVENT_BE_BATTLE_TARGET).SetCondition(attacked_con);
  targeted.Register();
  battle.Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_NOUVELLES, SET_RECIPE}};
}

}  // namespace c26223582
