// Send an Illusion monster from the Deck to the Graveyard. If you control a Level 5 or higher
// Illusion monster: banish this card from the Graveyard and target a monster in the opponent's
// Graveyard; Special Summon it, but banish it in the End Phase of the next turn. Only 1 of these
// effects per turn, and only once.
#include "card_script.h"

namespace c25224340 {

constexpr Passcode id = 25224340;

static bool is_illusion(Card c) { return c.IsRace(RACE_ILLUSION); }
static bool confilter(Card c) { return c.IsFaceup() && c.IsLevelAbove(5) && is_illusion(c); }

static bool spcon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(confilter));
}

static bool sptg(const Call& call) {
  if (call.IsProbe() && !call.chkc && !step::HasRoom(call.tp)) return false;
  if (!call.IsProbe()) {
    Duel::SetPossibleOperationInfo(CATEGORY_REMOVE, CardsFrom(1, call.tp, LOCATION_MZONE));
  }
  return step::TargetToSummon(call, Opposing(call.tp, LOCATION_GRAVE), {}, call.tp);
}

static void banish(const Group& cards, const Call&) {
  Duel::Remove(cards, POS_FACEUP, REASON_EFFECT);
}

static void spop(const Call& call) {
  if (!step::SummonTarget(call)) return;
  aux::DelayedOperation(Duel::GetFirstTarget(), call,
                        {.phase = PHASE_END,
                         .flag = id,
                         .operation = banish,
                         .condition = aux::InNextTurn(Duel::GetTurnCount()),
                         .reset_count = 2,
                         .hint = aux::Stringid(id, 2)});
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SendToGrave(Yours(LOCATION_DECK, is_illusion)))
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCountLimit(1, id)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetCost(Cost::SelfBanish)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25224340
