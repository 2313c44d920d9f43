// 3 "Gladiator" monsters. Must first be Special Summoned from the Extra Deck by shuffling those
// monsters you control into the Deck. It cannot be destroyed by battle. Your opponent cannot
// activate cards or effects while it battles. At the end of the Battle Phase, if it battled: you
// can return it to the Extra Deck; Special Summon 2 "Gladiator" monsters from your Deck.
#include "families/gladiator.h"

namespace c29357956 {

constexpr Passcode id = 29357956;
constexpr int kPair = 122;

// Back on the field after it left, this card is a new card outside the battle, though the battle
// still names it; taken by the other player, it battles for no one: the attacker fights for the
// turn player, the attacked monster for the other one.
static bool lockcon(Effect e) {
  Card c = e.GetHandler();
  if (!c.IsRelateToBattle()) return false;
  if (Duel::GetAttacker() == c) return c.IsControler(Duel::GetTurnPlayer());
  return Duel::GetAttackTarget() == c && !c.IsControler(Duel::GetTurnPlayer());
}

static bool spcost(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return c.IsAbleToExtraAsCost();
  Duel::SendtoDeck(c, SEQ_DECKTOP, REASON_COST);
  return true;
}

static Query pair(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([call](Card card) {
    return card.IsSetCard(SET_GLADIATOR) &&
           card.IsCanBeSpecialSummoned(call.e, call.tp, gladiator::BeastSummonOptions(kPair));
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    Card c = call.Handler();
    int ft = Duel::GetLocationCount(call.tp, LOCATION_MZONE) + (c.GetSequence() < 5 ? 1 : 0);
    return ft > 1 && !Duel::IsPlayerAffectedByEffect(call.tp, CARD_BLUEEYES_SPIRIT) &&
           Duel::IsExistingMatchingCard(pair(call), 2);
  }
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(2, call.tp, LOCATION_DECK));
}

static void spop(const Call& call) {
  if (Duel::IsPlayerAffectedByEffect(call.tp, CARD_BLUEEYES_SPIRIT) ||
      Duel::GetLocationCount(call.tp, LOCATION_MZONE) < 2)
    return;
  Group candidates = Duel::GetMatchingGroup(pair(call));
  if (candidates.size() < 2) return;
  Group chosen = step::Select(call.tp, HINTMSG_SPSUMMON, candidates, 2);
  for (Card card : chosen) {
    if (Duel::SpecialSummonStep(card, call.tp,
                                {.type = gladiator::BeastSummon(kPair), .to = call.tp}))
      gladiator::Mark(card, 0);
  }
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixN(c, material::OfArchetype(SET_GLADIATOR), 3);
  gladiator::AddContactByReturn(c);

  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE).SetValue(1).Register();

  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_ACTIVATE, Side::Opponent)
      .SetCondition(lockcon)
      .SetValue(1)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_BATTLE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCondition([](const Call& call) { return call.Handler().GetBattledGroupCount() > 0; })
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_series = {SET_GLADIATOR},
          .material_setcode = {SET_GLADIATOR}};
}

}  // namespace c29357956
