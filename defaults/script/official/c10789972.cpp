// A Ritual Monster. Once per turn: target 1 Normal Monster in your Graveyard; banish it, and this
// card gains its base ATK until the second Standby Phase from now.
#include "card_script.h"

namespace c10789972 {

constexpr Passcode id = 10789972;
constexpr Passcode kRitualSpell = 9845733;

static bool rmfilter(Card c) {
  return c.IsType(TYPE_NORMAL) && aux::SpElimFilter(c, {.faceup = true});
}

static void operation(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::Remove(tc, POS_FACEUP, REASON_EFFECT) == 0) return;
  Card c = step::FaceupSelf(call);
  if (!c) return;
  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .SetProperty(EFFECT_FLAG_COPY_INHERIT)
      .SetValue(tc.GetBaseAttack())
      .SetReset(RESET_EVENT | RESETS_STANDARD_DISABLE | RESET_PHASE | PHASE_STANDBY, 2)
      .Register();
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .Does(action::BanishTarget(Yours(LOCATION_MZONE | LOCATION_GRAVE, rmfilter)))
      .AddCategory(CATEGORY_ATKCHANGE)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kRitualSpell}};
}

}  // namespace c10789972
