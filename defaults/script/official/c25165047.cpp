// 1 Tuner + the named Synchro Monster. When Synchro Summoned: you can make your Life Points 4000.
// You take no effect damage. If this card would be destroyed, you can banish 1 Equip Spell from
// your Graveyard instead.
#include "card_script.h"
#include "families/synchro_triggers.h"

namespace c25165047 {

// Builds the Synchro procedure and the effects around it, which keep no shared state. Damage is
// altered by a value function, destruction by a replacement check that also pays its price, and
// the materials are inspected by a function that may mark the card as made with several Tuners.
constexpr Passcode id = 25165047;
constexpr Passcode kNamedMaterial = 2403771;

static int damval(Effect, Effect, int amount, Reason reason) {
  return reason & REASON_EFFECT ? 0 : amount;
}

static bool reptg(const Call& call) {
  Callback banish = Cost::Banish(Yours(LOCATION_GRAVE, &Card::IsEquipSpell));
  // A destruction that is itself a replacement is refused, so one replacement cannot set off
  // another.
  if (call.IsProbe()) return !call.Handler().IsReason(REASON_REPLACE) && banish(call);
  // Outside a probe the same callback does the banishing, so it must come after the question: a
  // refusal stops at && and costs nothing.
  return Duel::SelectEffectYesNo(call.tp, call.Handler(), aux::SystemString(96)) && banish(call);
}

static void mark_multiple_tuners(Effect, Card c) {
  if (!c.GetMaterial().IsExists([](Card m) { return m.IsType(TYPE_TUNER); }, 2)) return;
  // Taking RESET_TOFIELD out lets the mark survive the card's arrival on the field, since the
  // materials are checked before that.
  step::Give(c, c, EFFECT_MULTIPLE_TUNERS, {}, RESETS_STANDARD_PHASE_END & ~RESET_TOFIELD,
             EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Synchro::AddProcedure(c, {.others = material::Named(kNamedMaterial), .max_others = 1});

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(synchro_triggers::WasSynchroSummoned)
      .SetOperation([](const Call& call) { Duel::SetLP(call.tp, 4000); })
      .Register();

  PlayerEffect(c, LOCATION_MZONE, EFFECT_CHANGE_DAMAGE, Side::You)
      .SetValue(damval)
      .RegisterWithClones({EFFECT_NO_EFFECT_DAMAGE});

  Watcher(c, EFFECT_DESTROY_REPLACE).WhileIn(LOCATION_MZONE).SetTarget(reptg).Register();

  SingleEffect(c, EFFECT_MATERIAL_CHECK).SetValue(mark_multiple_tuners).Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kNamedMaterial},
          .material = {kNamedMaterial},
          .synchro_nt_required = 1};
}

}  // namespace c25165047
