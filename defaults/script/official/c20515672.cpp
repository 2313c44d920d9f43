// 1 non-Link S-Force monster. Your opponent's monsters in the same column as a face-up S-Force
// monster you control cannot attack monsters in their own column. Once per turn by name, during the
// Main Phase (quick effect): you can target 1 face-up S-Force monster you control; shuffle it into
// the Deck, and if you do, you can Special Summon 1 of your banished face-up S-Force cards.
#include "families/s_force.h"

namespace c20515672 {

constexpr Passcode id = 20515672;

static Query returned(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where(s_force::IsFaceupMonster).Where(&Card::IsAbleToDeck);
}

static Query banished(const Call& call) {
  return Own(call.tp, LOCATION_REMOVED)
      .Where([](Card c) { return c.IsFaceup() && s_force::Is(c); })
      .Where(step::Summonable(call));
}

static bool tdtg(const Call& call) {
  if (call.chkc || call.IsProbe()) return step::CanTarget(call, returned(call));
  Group targets = step::Target(call.tp, HINTMSG_TODECK, returned(call));
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(targets));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_REMOVED));
  return true;
}

static void tdop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::SendtoDeck(tc, SEQ_DECKSHUFFLE, REASON_EFFECT) == 0) return;
  if (!tc.IsLocation(LOCATION_DECK | LOCATION_EXTRA) || !step::HasRoom(call.tp)) return;
  if (!Duel::IsExistingMatchingCard(banished(call))) return;
  if (!Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) return;
  Card card = step::SelectOne(call.tp, HINTMSG_SPSUMMON, banished(call));
  if (!card) return;
  Duel::BreakEffect();
  Duel::SpecialSummon(card, call.tp);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c,
                     {.filter = material::OfArchetype(SET_S_FORCE) & material::NotOfType(TYPE_LINK),
                      .min = 1,
                      .max = 1});

  s_force::AddColumnAttackLock(c, true);

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK | CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMINGS_CHECK_MONSTER)
      .SetCondition([](const Call&) { return Duel::IsMainPhase(); })
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_S_FORCE}};
}

}  // namespace c20515672
