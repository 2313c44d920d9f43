// Activate only while you control a face-up GMX monster. Once per turn, when your opponent
// activates a monster effect on the field (Quick Effect): you can excavate the top 5 cards of your
// Deck, and if there is a GMX card among them, negate that effect. Then place the excavated cards
// on the top or the bottom of your Deck in any order.
#include "families/gmx.h"

namespace c1463589 {

constexpr Passcode id = 1463589;
constexpr int kExcavated = 5;

static bool actcon(const Call& call) {
  return Duel::IsExistingMatchingCard(
      Own(call.tp, LOCATION_MZONE).Where(aux::FaceupFilter(gmx::IsMonster)));
}

static bool negcon(const Call& call) {
  return call.rp == call.Opponent() && call.re.IsMonsterEffect() &&
         Chain::GetTriggeringLocation(call.ev) == LOCATION_MZONE;
}

static bool negtg(const Call& call) {
  if (call.IsProbe()) return Duel::GetFieldGroupCount(call.tp, LOCATION_DECK) >= kExcavated;
  Duel::SetPossibleOperationInfo(CATEGORY_DISABLE,
                                 {.cards = call.eg, .count = 1, .player = call.tp});
  return true;
}

static void negop(const Call& call) {
  if (Duel::GetDecktopGroup(call.tp, kExcavated).empty()) return;
  Group excavated = gmx::Excavate(call, kExcavated);
  if (excavated.IsExists(gmx::Is)) {
    Duel::BreakEffect();
    Duel::NegateEffect(call.ev);
  }
  int count = excavated.size();
  bool top = Duel::GetFieldGroupCount(call.tp, LOCATION_DECK) <= kExcavated ||
             Duel::SelectOption(call.tp, {aux::Stringid(id, 1), aux::Stringid(id, 2)}) == 0;
  if (top) {
    Duel::SortDecktop(call.tp, call.tp, count);
  } else {
    Duel::MoveToDeckBottom(excavated);
    Duel::SortDeckbottom(call.tp, call.tp, count);
  }
}

static void initial_effect(Card c) {
  Activation(c).SetCondition(actcon).Register();

  Quick(c, LOCATION_SZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DISABLE)
      .SetCountLimit(1)
      .SetCondition(negcon)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_GMX}}; }

}  // namespace c1463589
