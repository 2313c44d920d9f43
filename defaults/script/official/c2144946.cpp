// F.A. Field Spell. During the Main Phases, F.A. monsters on the field gain 2 Levels. Once per turn
// by name, when an F.A. monster you controlled is destroyed by battle: discard a random card from
// the opponent's hand. Once per turn by name, if it is destroyed face-up on the field by an effect:
// add another F.A. card from the Deck to the hand.
#include "families/fa.h"

namespace c2144946 {

constexpr Passcode id = 2144946;

static bool discon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card m) {
    return m.IsReason(REASON_BATTLE) && m.IsPreviousControler(tp) && m.IsPreviousSetCard(SET_FA);
  });
}

static bool distg(const Call& call) {
  if (call.IsProbe()) return Duel::GetFieldGroupCount(call.Opponent(), LOCATION_HAND) > 0;
  Duel::SetOperationInfo(CATEGORY_HANDES, {.count = 0, .player = call.Opponent(), .param = 1});
  return true;
}

static void disop(const Call& call) {
  Group hand = Duel::GetFieldGroup(call.Opponent(), LOCATION_HAND);
  if (hand.empty()) return;
  Group picked = hand.RandomSelect(call.Opponent(), 1);
  Duel::SendtoGrave(picked, REASON_DISCARD | REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c).Register();

  fa::AddLevelBoost(c, [](Effect) { return Duel::IsMainPhase(); });

  OptionalTrigger(c, LOCATION_FZONE, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_HANDES)
      .SetCountLimit(1, id)
      .SetCondition(discon)
      .SetTarget(distg)
      .SetOperation(disop)
      .Register();

  fa::AddSearchWhenDestroyed(c, id, {id, 1}).SetDescription(aux::Stringid(id, 1)).Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_names = {id}, .listed_series = {SET_FA}};
}

}  // namespace c2144946
