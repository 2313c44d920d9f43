// If this card is Special Summoned: you can target up to 3 cards in any Graveyards; shuffle them
// into the Deck. When a monster is chosen as an attack target, or a monster on the field is
// targeted by a card effect (Quick Effect): you can Tribute 2 monsters, 1 Nouvelles monster you
// control and 1 Attack Position monster on the field, and if you do, Special Summon 1 Level 5 or 6
// Nouvelles Ritual Monster from your hand or Deck, ignoring its revive limit. You can only use each
// effect of this card's name once per turn.
#include "families/nouvelles.h"

namespace c15001940 {

constexpr Passcode id = 15001940;

static bool tdtg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_TODECK, HINTMSG_TODECK,
                                Both(LOCATION_GRAVE).Where(&Card::IsAbleToDeck), 1, 3);
}

static void tdop(const Call& call) {
  Group targets = Duel::GetTargetCards(call.e);
  if (!targets.empty()) Duel::SendtoDeck(targets, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static Group candidates(const Call& call) {
  return Duel::GetMatchingGroup(Both(LOCATION_MZONE).Where([tp = call.tp](Card c) {
    return c.IsReleasableByEffect() &&
           ((nouvelles::Is(c) && c.IsMonster() && c.IsControler(tp)) || c.IsAttackPos());
  }));
}

static Pick pair_pick(Player tp) {
  auto one_each = price::OneOfEach(&Card::IsAttackPos,
                                   [tp](Card c) { return nouvelles::Is(c) && c.IsControler(tp); });
  GroupCheck room = aux::ChkfMMZ(tp);
  return {.min = 2,
          .check = [one_each, room](const Group& g) { return one_each(g).ok && room(g).ok; },
          .hint = HINTMSG_RELEASE};
}

static bool spcon(const Call& call) {
  return call.eg.IsExists([](Card c) { return c.IsLocation(LOCATION_MZONE); });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    Group pool = candidates(call);
    return pool.size() >= 2 && aux::CanSelectGroup(pool, pair_pick(call.tp)) &&
           Duel::IsExistingMatchingCard(nouvelles::RitualCalled(call, {5, 6}));
  }
  Duel::SetOperationInfo(CATEGORY_RELEASE, {.cards = candidates(call), .count = 2});
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, PLAYER_0, LOCATION_HAND | LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  Group pool = candidates(call);
  if (pool.size() < 2) return;
  Group pair = aux::SelectUnselectGroup(call.tp, pool, pair_pick(call.tp));
  nouvelles::TributeAndCall(call, pair, {5, 6});
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  nouvelles::AddSummonedMark(c, 2);

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();

  Effect battle = Quick(c, LOCATION_MZONE, EVENT_BE_BATTLE_TARGET)
                      .SetDescription(aux::Stringid(id, 1))
                      .SetCategory(CATEGORY_RELEASE | CATEGORY_SPECIAL_SUMMON)
                      .SetCountLimit(1, {id, 1})
                      .SetTarget(sptg)
                      .SetOperation(spop);
  Effect targeted = battle.Clone().SetCode(EVENT_BECOME_TARGET).SetCondition(spcon);
  battle.Register();
  targeted.Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_RECIPE, SET_NOUVELLES}};
}

}  // namespace c15001940
