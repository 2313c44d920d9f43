// 1 Amazoness Fusion Monster + 1 Amazoness monster. If this card is Fusion Summoned: you can
// Special Summon 1 Amazoness card from your Deck. Your opponent cannot target your other face-up
// Amazoness cards with card effects, nor destroy them with card effects. If it was Fusion Summoned
// with 15951532 or 4591250 as material, it can make a second attack in each Battle Phase.
#include "families/amazoness.h"

namespace c23965033 {

constexpr Passcode id = 23965033;
constexpr Passcode kTrainers[] = {15951532, 4591250};

static bool amazoness_fusion(Card c, const AsMaterial& as) {
  return c.IsType(TYPE_FUSION, as) && c.IsSetCard(SET_AMAZONESS, as);
}

static bool spcon(const Call& call) { return call.Handler().IsFusionSummoned(); }

static bool shielded(Effect e, Card c) { return amazoness::IsFaceup(c) && c != e.GetHandler(); }

static bool atkcon(Effect e) {
  Card c = e.GetHandler();
  return c.IsFusionSummoned() && c.HasFlagEffect(id);
}

static void valcheck(Effect, Card c) {
  AsMaterial as = {.summoned = c, .type = SUMMON_TYPE_FUSION, .player = c.GetControler()};
  auto trainer = [&](Card m) { return m.IsSummonCode({kTrainers[0], kTrainers[1]}, as); };
  if (!c.GetMaterial().IsExists(trainer)) return;
  constexpr ResetFlags kKept = RESETS_STANDARD & ~(RESET_TOFIELD | RESET_LEAVE | RESET_TEMP_REMOVE);
  c.RegisterFlagEffect(id, RESET_EVENT | kKept,
                       {.property = EFFECT_FLAG_CLIENT_HINT,
                        .reset_count = 1,
                        .label = 0,
                        .description = aux::Stringid(id, 1)});
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMix(c, {amazoness_fusion, material::OfArchetype(SET_AMAZONESS)});

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(spcon)
      .Does(action::Summon(Yours(LOCATION_DECK, amazoness::IsMember), {},
                           action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .Register();

  Effect shield = FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_BE_EFFECT_TARGET)
                      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
                      .SetTargetRange(LOCATION_ONFIELD, LOCATION_NONE)
                      .SetTarget(shielded)
                      .SetValue(aux::tgoval)
                      .Register();
  shield.Clone().SetCode(EFFECT_INDESTRUCTABLE_EFFECT).SetValue(aux::indoval).Register();

  SingleEffect(c, EFFECT_EXTRA_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(atkcon)
      .SetValue(1)
      .Register();

  SingleEffect(c, EFFECT_MATERIAL_CHECK).SetValue(valcheck).Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {kTrainers[0], kTrainers[1]},
          .listed_series = {SET_AMAZONESS},
          .material_setcode = {SET_AMAZONESS}};
}

}  // namespace c23965033
