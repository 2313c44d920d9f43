// 2 Level 4 LIGHT monsters. Once per turn: you can detach 1 material from this card; the Constellar
// monsters you control are unaffected by Spell and Trap effects for the rest of this turn.
#include "card_script.h"
#include "families/constellar.h"

namespace c26329679 {

constexpr Passcode id = 26329679;
constexpr StringId kUnaffectedText = aux::SystemString(3104);

static void operation(const Call& call) {
  Query yours = Own(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && constellar::IsConstellar(c);
  });
  for (Card monster : Duel::GetMatchingGroup(yours)) {
    SingleEffect(call.Handler(), EFFECT_IMMUNE_EFFECT)
        .WhileIn(LOCATION_MZONE)
        .SetDescription(kUnaffectedText)
        .AddProperty(EFFECT_FLAG_CLIENT_HINT)
        .SetValue([](Effect, Effect te) { return te.IsSpellTrapEffect(); })
        .SetReset(RESETS_STANDARD_PHASE_END)
        .RegisterOn(monster);
  }
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.filter = material::OfAttribute(ATTRIBUTE_LIGHT), .level = 4, .count = 2});
  c.EnableReviveLimit();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetHintTiming(TIMING_STANDBY_PHASE | TIMING_END_PHASE)
      .SetCountLimit(1)
      .SetCost(Cost::DetachFromSelf(1))
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_CONSTELLAR}};
}

}  // namespace c26329679
