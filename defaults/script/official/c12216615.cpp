// Activate only when an opponent's monster declares an attack, during your opponent's turn, while
// there are 2 or more cores in your Graveyard: destroy all face-up Attack Position monsters your
// opponent controls.
#include "families/koaki_meiru.h"

namespace c12216615 {

constexpr Passcode id = 12216615;

static bool condition(const Call& call) {
  return Duel::IsTurnPlayer(call.Opponent()) &&
         Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
           return c.IsCode(koaki_meiru::kCore);
         }),
                                      2);
}

static bool attacking(Card c) { return c.IsPosition(POS_FACEUP_ATTACK); }

static void initial_effect(Card c) {
  Activation(c, EVENT_ATTACK_ANNOUNCE)
      .SetCondition(condition)
      .Does(action::DestroyAll(Theirs(LOCATION_MZONE, attacking)))
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {koaki_meiru::kCore}};
}

}  // namespace c12216615
