// When your opponent Special Summons a monster: you can Special Summon this card from your hand in
// face-down Defense Position, and show it to your opponent; in the End Phase of this turn, change
// it to face-up Defense Position. Once per turn. If this card is flipped face-up during the End
// Phase: destroy all Special Summoned monsters on the field.
#include "card_script.h"

namespace c25137581 {

constexpr Passcode id = 25137581;

constexpr SummonOptions kFacedown = {.position = POS_FACEDOWN_DEFENSE};

static bool spcon(const Call& call) {
  return call.eg.IsExists([&](Card c) { return c.IsSummonPlayer(call.Opponent()); });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonSelf(call, kFacedown);
  Group self = Group().AddCard(call.Handler());
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(self, call.tp));
  Duel::SetPossibleOperationInfo(CATEGORY_POSITION, TheCards(self, call.tp));
  return true;
}

static void flip(const Group& cards, const Call&) {
  Duel::ChangePosition(cards, POS_FACEUP_DEFENSE);
}

static void spop(const Call& call) {
  if (!step::SummonSelfWith(call, kFacedown)) return;
  Group self = Group().AddCard(call.Handler());
  Duel::ConfirmCards(call.Opponent(), self);
  aux::DelayedOperation(self, call,
                        {.phase = PHASE_END,
                         .flag = id,
                         .operation = flip,
                         .reset_count = 1,
                         .hint = aux::Stringid(id, 2)});
}

static bool special_summoned(Card c) { return c.IsSummonType(SUMMON_TYPE_SPECIAL); }

static bool descon(const Call&) { return Duel::IsPhase(PHASE_END); }

static bool destg(const Call& call) {
  if (call.IsProbe()) return true;
  Group monsters = Duel::GetMatchingGroup(Both(LOCATION_MZONE).Where(special_summoned));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(monsters, call.tp));
  return true;
}

static void desop(const Call&) {
  Group monsters = Duel::GetMatchingGroup(Both(LOCATION_MZONE).Where(special_summoned));
  if (!monsters.empty()) Duel::Destroy(monsters, REASON_EFFECT);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, LOCATION_HAND, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_POSITION | CATEGORY_SET)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  ForcedTrigger(c, EVENT_FLIP)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25137581
