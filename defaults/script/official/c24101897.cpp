// Cannot be Normal Summoned unless you control a face-up Ghostrick monster. Once per turn: you can
// change this card to face-down Defense Position. While you control another face-up Ghostrick
// monster, each Level 4 or higher monster that is Normal or Special Summoned is changed to
// face-down Defense Position.
#include "families/ghostrick.h"

namespace c24101897 {

constexpr Passcode id = 24101897;

static bool another_ghostrick(const Call& call) {
  return Duel::IsExistingMatchingCard(
      Both(LOCATION_MZONE).Where(ghostrick::IsFaceupMonster).Except(call.Handler()));
}

static bool qualifies(Card c) { return c.IsFaceup() && c.IsLevelAbove(4) && c.IsCanTurnSet(); }

// The summoned monsters are kept as they arrived: one that has moved on since is no longer one of
// them, though it may stand on the field again.
static bool poscon(const Call& call) {
  return another_ghostrick(call) && step::KeepEventCards(call, [](Card) { return true; });
}

static bool postg(const Call& call) {
  Group summoned = step::KeptEventCards(call, call.eg);
  if (call.IsProbe()) return summoned.IsExists(qualifies);
  Duel::SetTargetCard(summoned);
  Group turned = summoned.Filter(qualifies);
  Duel::SetOperationInfo(CATEGORY_POSITION,
                         {.cards = turned, .count = turned.size(), .param = POS_FACEDOWN_DEFENSE});
  return true;
}

static void posop(const Call& call) {
  if (!another_ghostrick(call)) return;
  Group turned = Duel::GetTargetCards(call.e).Filter(qualifies);
  Duel::ChangePosition(turned, POS_FACEDOWN_DEFENSE);
}

static void initial_effect(Card c) {
  ghostrick::AddHiding(c, id);

  ForcedTrigger(c, LOCATION_MZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_POSITION | CATEGORY_SET)
      .SetCondition(poscon)
      .SetTarget(postg)
      .SetOperation(posop)
      .RegisterWithClones({EVENT_SUMMON_SUCCESS});
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GHOSTRICK}};
}

}  // namespace c24101897
