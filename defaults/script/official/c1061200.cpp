// F.A. Field Spell. During the Main and Battle Phases, F.A. monsters on the field gain 2 Levels.
// The opponent's effects cannot target F.A. monsters you control. Once per turn by name, if it is
// destroyed face-up on the field by an effect: add another F.A. card from the Deck to the hand.
#include "families/fa.h"

namespace c1061200 {

constexpr Passcode id = 1061200;

static void initial_effect(Card c) {
  Activation(c).Register();

  fa::AddLevelBoost(c, [](Effect) { return Duel::IsMainPhase() || Duel::IsBattlePhase(); });

  FieldEffect(c, LOCATION_FZONE, EFFECT_CANNOT_BE_EFFECT_TARGET)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
      .SetTarget(aux::TargetBoolFunction(fa::IsFA))
      .SetValue(aux::tgoval)
      .Register();

  fa::AddSearchWhenDestroyed(c, id, id).Register();
}

Module Load() {
  return {
      .id = id, .initial_effect = initial_effect, .listed_names = {id}, .listed_series = {SET_FA}};
}

}  // namespace c1061200
