// The Fusion Monster of 3 Machine monsters with 2100 or more ATK; must be Fusion Summoned. If it
// is Fusion Summoned with only LIGHT materials: you can pay 4000 LP; add 1 card 23171610 from your
// Deck to your hand; once per turn by name. It inflicts piercing battle damage. While its ATK is
// higher than its original ATK, it can make up to 3 attacks in each Battle Phase.
#include "families/cyber_dragon.h"

namespace c30275298 {

constexpr Passcode id = 30275298;
constexpr Passcode kDoubler = 23171610;

static bool ffilter(Card c, const AsMaterial& as) {
  return c.IsRace(RACE_MACHINE, as) && c.GetAttack() >= 2100;
}

static void matcheck(Effect e, Card c) {
  Group materials = c.GetMaterial();
  e.SetLabel(materials.FilterCount([](Card m) { return m.IsAttribute(ATTRIBUTE_LIGHT); }) ==
                     static_cast<int>(materials.size())
                 ? 1
                 : 0);
}

// A summon only treated as a Fusion Summon runs no material check and leaves the label of an
// earlier one; its empty material group counts as all LIGHT.
static bool thcon(const Call& call) {
  Card c = call.Handler();
  return c.IsFusionSummoned() &&
         (c.GetMaterialCount() == 0 || call.e.GetLabelObject<Effect>().GetLabel() == 1);
}

static bool thfilter(Card c) { return c.IsCode(kDoubler); }

static bool atkcon(Effect e) {
  Card c = e.GetHandler();
  return c.GetAttack() > c.GetBaseAttack();
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixN(c, ffilter, 3);
  c.AddMustBeFusionSummoned();

  Effect check = SingleEffect(c, EFFECT_MATERIAL_CHECK)
                     .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
                     .SetValue(matcheck)
                     .Register();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, thfilter), action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(thcon)
      .SetCost(Cost::PayLP(4000))
      .SetLabelObject(check)
      .Register();

  SingleEffect(c, EFFECT_PIERCE).Register();
  SingleEffect(c, EFFECT_EXTRA_ATTACK).SetCondition(atkcon).SetValue(2).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kDoubler}}; }

}  // namespace c30275298
