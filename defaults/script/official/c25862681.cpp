// In Main Phase 1: Special Summon 1 Level 4 or lower monster from your hand; you have no Battle
// Phase this turn. Destroy the cards in the Field Zones and gain 1000 Life Points, then you can add
// 1 Field Spell of another name than theirs from the Deck to the hand. Each once per turn by name.
#include "card_script.h"

namespace c25862681 {

constexpr Passcode id = 25862681;

static bool spcost(const Call& call) {
  if (!call.IsProbe())
    step::LockPlayer(call, EFFECT_CANNOT_BP, aux::Stringid(id, 2), EFFECT_FLAG_OATH);
  return true;
}

static Query small_monsters(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([](Card c) { return c.IsLevelBelow(4); });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return step::HasRoom(call.tp) &&
           Duel::IsExistingMatchingCard(small_monsters(call).Where(step::Summonable(call)));
  }
  Duel::Hint(HINT_OPSELECTED, call.Opponent(), call.e.GetDescription());
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_HAND));
}

static void spop(const Call& call) { step::SummonOne(call, small_monsters(call)); }

static bool destg(const Call& call) {
  Group fields = Duel::GetMatchingGroup(Both(LOCATION_FZONE));
  if (call.IsProbe()) return !fields.empty();
  Duel::Hint(HINT_OPSELECTED, call.Opponent(), call.e.GetDescription());
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(fields));
  Duel::SetOperationInfo(CATEGORY_RECOVER, Amount(call.tp, 1000));
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static void desop(const Call& call) {
  if (Duel::Destroy(Duel::GetMatchingGroup(Both(LOCATION_FZONE)), REASON_EFFECT) == 0) return;
  Group destroyed = Duel::GetOperatedGroup();
  if (Duel::Recover(call.tp, 1000, REASON_EFFECT) == 0) return;
  Group others = Duel::GetMatchingGroup(Own(call.tp, LOCATION_DECK).Where([&destroyed](Card c) {
    return c.IsFieldSpell() && c.IsAbleToHand() &&
           !destroyed.IsExists([c](Card gone) { return gone.IsCode(c.GetCodes()); });
  }));
  if (others.empty() || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 3))) return;
  Group chosen = step::Select(call.tp, HINTMSG_ATOHAND, others);
  Duel::BreakEffect();
  step::AddToHand(call.tp, chosen);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, {id, 0})
      .SetCondition([](const Call&) { return Duel::IsPhase(PHASE_MAIN1); })
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_RECOVER | CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCountLimit(1, {id, 1})
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25862681
