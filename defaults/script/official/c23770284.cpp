// If this card is Tribute Summoned by Tributing a Dragon: it gains ATK equal to half that monster's
// original ATK. It cannot be destroyed by battle with a monster whose ATK equals its own. If it
// attacks a Defense Position monster, inflict piercing battle damage.
#include <algorithm>

#include "card_script.h"

namespace c23770284 {

constexpr Passcode id = 23770284;

static void matcheck(Effect e, Card c) {
  Card first = c.GetMaterial().GetFirst();
  e.GetLabelObject<Effect>().SetLabel(first && first.IsRace(RACE_DRAGON));
}

static bool atkcon(const Call& call) {
  Card c = call.Handler();
  return c.IsTributeSummoned() && c.GetMaterialCount() > 0 && call.e.GetLabel() == 1;
}

static void atkop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  Card first = c.GetMaterial().GetFirst();
  int printed = first ? std::max(first.GetTextAttack(), 0) : 0;
  if (printed > 0) {
    step::Give(c, c, EFFECT_UPDATE_ATTACK, Half(printed), RESET_EVENT | RESETS_STANDARD_DISABLE);
  }
}

static bool even_match(Effect e, Card opposing) {
  return opposing.GetAttack() == e.GetHandler().GetAttack();
}

static void initial_effect(Card c) {
  Effect trigger = ForcedTrigger(c, EVENT_SUMMON_SUCCESS)
                       .SetDescription(aux::Stringid(id, 0))
                       .SetCategory(CATEGORY_ATKCHANGE)
                       .SetCondition(atkcon)
                       .SetOperation(atkop)
                       .Register();
  SingleEffect(c, EFFECT_MATERIAL_CHECK).SetValue(matcheck).SetLabelObject(trigger).Register();
  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE).SetValue(even_match).Register();
  SingleEffect(c, EFFECT_PIERCE).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23770284
