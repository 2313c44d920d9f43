// If you activate a Counter Trap Card, or negate the activation of a card or a monster's effect:
// you can banish 2 Fairy monsters from your hand, field and/or Graveyard, except this card; Special
// Summon this card from your hand or Graveyard. If this card attacks a Defense Position monster,
// inflict piercing battle damage. If this card inflicts battle damage to your opponent: you can add
// 1 Parshath card or 1 Counter Trap from your Deck to your hand.
#include "card_script.h"

namespace c16261341 {

constexpr Passcode id = 16261341;

static bool counter_con(const Call& call) {
  return call.rp == call.tp && call.re.IsHasType(EFFECT_TYPE_ACTIVATE) &&
         call.re.IsActiveType(TYPE_COUNTER);
}

static bool negated_con(const Call& call) {
  return Duel::GetChainInfo(call.ev).disable_player == call.tp &&
         (call.re.IsMonsterEffect() || call.re.IsHasType(EFFECT_TYPE_ACTIVATE));
}

static Group candidates(const Call& call) {
  return Duel::GetMatchingGroup(
      Own(call.tp, LOCATION_HAND | LOCATION_MZONE | LOCATION_GRAVE)
          .Where([](Card c) {
            return c.IsRace(RACE_FAIRY) && c.IsMonster() && c.IsAbleToRemoveAsCost() &&
                   (c.IsLocation(LOCATION_HAND) ||
                    aux::SpElimFilter(c, {.faceup = true, .field_anyway = true}));
          })
          .Except(call.Handler()));
}

static bool in_main_zone(Card c) { return c.IsLocation(LOCATION_MZONE) && c.GetSequence() < 5; }

static bool spcost(const Call& call) {
  int free = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  Group pool = candidates(call);
  if (call.IsProbe()) {
    return free > -2 && pool.size() >= 2 &&
           (free > 0 || pool.FilterCount(in_main_zone) >= 1 - free);
  }
  Group banished;
  if (free > 0) {
    banished = step::Select(call.tp, HINTMSG_REMOVE, pool, 2);
  } else if (free == 0) {
    banished = step::Select(call.tp, HINTMSG_REMOVE, pool.Filter(in_main_zone), 1);
    banished = banished + step::Select(call.tp, HINTMSG_REMOVE, pool - banished, 1);
  } else {
    banished = step::Select(call.tp, HINTMSG_REMOVE, pool.Filter(in_main_zone), 2);
  }
  Duel::Remove(banished, POS_FACEUP, REASON_COST);
  return true;
}

static bool sptg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return c.IsCanBeSpecialSummoned(call.e, call.tp);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(c));
  return true;
}

static void spop(const Call& call) {
  if (Card c = step::RelatedSelf(call)) Duel::SpecialSummon(c, call.tp);
}

static bool thcon(const Call& call) { return call.ep == call.Opponent(); }

static bool searched(Card c) { return c.IsSetCard(SET_PARSHATH) || c.IsType(TYPE_COUNTER); }

static void initial_effect(Card c) {
  Effect summon = OptionalTrigger(c, LOCATION_HAND | LOCATION_GRAVE, EVENT_CHAINING)
                      .SetDescription(aux::Stringid(id, 0))
                      .SetCategory(CATEGORY_SPECIAL_SUMMON)
                      .SetProperty(EFFECT_FLAG_DELAY)
                      .SetCondition(counter_con)
                      .SetCost(spcost)
                      .SetTarget(sptg)
                      .SetOperation(spop)
                      .Register();
  summon.Clone().SetCode(EVENT_CHAIN_NEGATED).SetCondition(negated_con).Register();

  SingleEffect(c, EFFECT_PIERCE).Register();

  OptionalTrigger(c, EVENT_BATTLE_DAMAGE)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Search(Yours(LOCATION_DECK, searched), action::Chosen::kForNoPlayer))
      .SetCondition(thcon)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_PARSHATH}};
}

}  // namespace c16261341
