// Pay half your Life Points and Tribute 1 monster: Special Summon the named divine monster from
// your hand or banishment, ignoring its summoning conditions, with 4000 ATK and DEF; it cannot
// attack, and returns to the hand during the End Phase of the next turn. Once per turn. If this
// card is sent from the field to the Graveyard: keep 1 of your face-up divine monsters and send
// every other monster on the field to the Graveyard. Once per turn.
#include "families/paid_summoning_spells.h"

namespace c22082432 {

constexpr Passcode id = 22082432;
constexpr SummonOptions kIgnoringConditions = {.ignore_conditions = true};

static bool tribute(const Call& call) {
  Player tp = call.tp;
  return aux::PayWithTributes(call,
                              {.filter = [tp](Card c) { return Duel::GetMZoneCount(tp, c) > 0; }});
}

static Query divine(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_REMOVED)
      .Where([](Card c) { return c.IsCode(CARD_RA); })
      .Where(step::Summonable(call, kIgnoringConditions));
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(divine(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_REMOVED));
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_MZONE));
  return true;
}

static void give(Card source, Card monster, Code code, Callback value = {}) {
  Effect e = SingleEffect(source, code)
                 .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_IGNORE_IMMUNE)
                 .SetReset(RESET_EVENT | RESETS_STANDARD);
  if (value) e.SetValue(value);
  monster.RegisterEffect(e);
}

static void thop(const Group& cards, const Call&) { Duel::SendtoHand(cards, REASON_EFFECT); }

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card tc = step::SelectOne(call.tp, HINTMSG_SPSUMMON, divine(call));
  if (tc && Duel::SpecialSummonStep(tc, call.tp, kIgnoringConditions)) {
    int turn = Duel::GetTurnCount();
    give(call.Handler(), tc, EFFECT_SET_ATTACK, 4000);
    give(call.Handler(), tc, EFFECT_SET_DEFENSE, 4000);
    give(call.Handler(), tc, EFFECT_CANNOT_ATTACK);
    aux::DelayedOperation(tc, call,
                          {.phase = PHASE_END,
                           .flag = id,
                           .operation = thop,
                           .condition = aux::InNextTurn(turn),
                           .reset_count = 2,
                           .hint = aux::Stringid(id, 2)});
  }
  Duel::SpecialSummonComplete();
}

static bool tgcon(const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_ONFIELD); }

static bool tgtg(const Call& call) {
  if (!call.IsProbe()) {
    Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, PLAYER_ALL, LOCATION_MZONE));
  }
  return true;
}

static bool keeper(Card c) {
  return c.IsFaceup() && c.IsCode(CARD_RA) &&
         Duel::IsExistingMatchingCard(Both(LOCATION_MZONE).Where(&Card::IsAbleToGrave).Except(c));
}

static void tgop(const Call& call) {
  Card kept = step::SelectOne(call.tp, HINTMSG_SELF, Own(call.tp, LOCATION_MZONE).Where(keeper));
  if (!kept) return;
  Duel::HintSelection(kept);
  Group others =
      Duel::GetMatchingGroup(Both(LOCATION_MZONE).Where(&Card::IsAbleToGrave).Except(kept));
  if (!others.empty()) Duel::SendtoGrave(others, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_ATKCHANGE | CATEGORY_DEFCHANGE |
                   CATEGORY_TOHAND)
      .SetCountLimit(1, id)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCost(Cost::AND({Cost::PayHalfLP, tribute}))
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOGRAVE)
      .SetCountLimit(1, {id, 1})
      .SetCondition(tgcon)
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_RA}}; }

}  // namespace c22082432
