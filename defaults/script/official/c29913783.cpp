// You can only control 1 Kaiju monster. During the Main Phase (Quick Effect): you can discard this
// card; banish 1 Kaiju monster you control but do not own, then you can Special Summon 1 monster
// from your Graveyard. Cannot be destroyed by battle with a Kaiju monster. Unaffected by the
// effects of Kaiju cards. Once per Duel, during your End Phase, if this card is in your Graveyard:
// you can Special Summon it.
#include "families/kaiju.h"

namespace c29913783 {

constexpr Passcode id = 29913783;

static bool rmcon(const Call&) { return Duel::IsMainPhase(); }

static Query banished(const Call& call) {
  return Own(call.tp, LOCATION_MZONE).Where([tp = call.tp](Card c) {
    return c.IsFaceup() && kaiju::Is(c) && c.IsAbleToRemove() && c.GetOwner() != tp;
  });
}

static bool rmtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(banished(call));
  Duel::SetOperationInfo(CATEGORY_REMOVE, CardsFrom(1, call.tp, LOCATION_MZONE));
  Duel::SetPossibleOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_GRAVE));
  return true;
}

static void rmop(const Call& call) {
  Card picked = step::SelectOne(call.tp, HINTMSG_REMOVE, banished(call));
  if (!picked || Duel::Remove(picked, POS_FACEUP, REASON_EFFECT) == 0) return;
  Query revived = Own(call.tp, LOCATION_GRAVE)
                      .Where(aux::NecroValleyFilter(step::Summonable(call)))
                      .Where(&Card::IsMonster);
  if (!step::HasRoom(call.tp) || !Duel::IsExistingMatchingCard(revived) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) {
    return;
  }
  Duel::BreakEffect();
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, revived);
  if (monster) Duel::SpecialSummon(monster, call.tp);
}

static bool spcon(const Call& call) { return Duel::GetTurnPlayer() == call.tp; }

static bool sptg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsCanBeSpecialSummoned(call.e, call.tp);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(call.Handler()));
  return true;
}

static void initial_effect(Card c) {
  c.SetUniqueOnField(Side::You, kaiju::Is, LOCATION_MZONE);

  Quick(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_REMOVE)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END)
      .SetCondition(rmcon)
      .SetCost(Cost::SelfDiscard)
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .Register();

  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE)
      .SetValue([](Effect, Card opposing) { return kaiju::Is(opposing); })
      .Register();
  SingleEffect(c, EFFECT_IMMUNE_EFFECT)
      .WhileIn(LOCATION_MZONE)
      .SetValue([](Effect, Effect applying) { return kaiju::Is(applying.GetHandler()); })
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_DUEL)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(step::SummonSelf)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_KAIJU}}; }

}  // namespace c29913783
