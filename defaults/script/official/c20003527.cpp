// Cannot be destroyed by battle; destroyed while in face-up Defense Position. It can be Tribute
// Summoned with any number of Tributes. When Tribute Summoned: place 1 fog counter on it for each
// WATER monster Tributed for it. Gains 500 ATK for each fog counter on the field.
#include "card_script.h"
#include "families/cloudian.h"

namespace c20003527 {

constexpr Passcode id = 20003527;

static void matcheck(Effect e, Card c) {
  e.SetLabel(c.GetMaterial().FilterCount([](Card m) { return m.IsAttribute(ATTRIBUTE_WATER); }));
}

static void ctop(const Call& call) {
  Card self = step::RelatedSelf(call);
  if (!self) return;
  // A summon without materials ran no check: the label is an earlier summon's.
  int count = self.GetMaterialCount() > 0 ? call.e.GetLabelObject<Effect>().GetLabel() : 0;
  if (count > 0) self.AddCounter(COUNTER_FOG | COUNTER_NEED_ENABLE, count);
}

static void initial_effect(Card c) {
  cloudian::AddBase(c);

  aux::AddNormalSummonProcedure(c, {.min = 1, .max = 99, .description = aux::Stringid(id, 0)});

  Effect check = SingleEffect(c, EFFECT_MATERIAL_CHECK).SetValue(matcheck).Register();

  ForcedTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_COUNTER)
      .SetLabelObject(check)
      .SetCondition([](Effect e) { return e.GetHandler().IsTributeSummoned(); })
      .SetOperation(ctop)
      .Register();

  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetValue([](Effect) { return 500 * Duel::GetCounter(PLAYER_0, Side::Both, COUNTER_FOG); })
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .counter_place_list = {COUNTER_FOG}};
}

}  // namespace c20003527
