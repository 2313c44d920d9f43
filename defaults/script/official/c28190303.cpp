// If the only face-up monster you control is a Blackwing monster of another name, you can Special
// Summon this card from your hand. Once per turn, it is not destroyed by battle.
#include "families/blackwing.h"

namespace c28190303 {

constexpr Passcode id = 28190303;

static bool spcon(Effect, Card c) {
  Player tp = c.GetControler();
  Group faceup = Duel::GetMatchingGroup(Own(tp, LOCATION_MZONE).Where(&Card::IsFaceup));
  return step::HasRoom(tp) && faceup.size() == 1 && blackwing::IsMember(faceup[0]) &&
         faceup[0].GetCode() != id;
}

static void initial_effect(Card c) {
  SummonProcedure(c, LOCATION_HAND).SetCondition(spcon).Register();
  blackwing::AddBattleProtection(c, 1);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_BLACKWING}};
}

}  // namespace c28190303
