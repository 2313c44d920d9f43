// If this card is Tribute Summoned by Tributing a Dragon: target 1 or 2 Set cards in the opponent's
// Spell & Trap Zones; destroy them.
#include "card_script.h"

namespace c10097168 {

// Destroys one or two Set cards after a Tribute Summon that used a Dragon. The material check
// leaves its result in the trigger's label, descon reads it once the summon succeeds, and destg
// and desop then pick and destroy the targets.
constexpr Passcode id = 10097168;

static void matcheck(Effect e, Card c) {
  // A Dragon gives label 1 and none gives 0; each check overwrites the last, so an earlier
  // summon's Dragon does not count again.
  e.GetLabelObject<Effect>().SetLabel(
      c.GetMaterial().IsExists([](Card m) { return m.IsRace(RACE_DRAGON); }));
}

static bool descon(const Call& call) {
  Card c = call.Handler();
  return c.IsTributeSummoned() && c.GetMaterialCount() > 0 && call.e.GetLabel() == 1;
}

// Sequence 5 here is the Field Zone, so a Set Field Spell is left out.
static bool desfilter(Card c) { return c.IsFacedown() && c.GetSequence() != 5; }

static bool destg(const Call& call) {
  if (call.chkc)
    return call.chkc->IsLocation(LOCATION_SZONE) && call.chkc->IsControler(call.Opponent());
  Query sets = Opposing(call.tp, LOCATION_SZONE).Where(desfilter);
  if (call.IsProbe()) return Duel::IsExistingTarget(sets);
  Group targets = step::Target(call.tp, HINTMSG_DESTROY, sets, 1, 2);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(targets));
  return true;
}

static void desop(const Call& call) {
  // A target turned face-up in the meantime is dropped, and a second one still Set is destroyed
  // alone.
  Group targets = Duel::GetChainInfo().target_cards.Filter(
      [e = call.e](Card c) { return c.IsRelateToEffect(e) && c.IsFacedown(); });
  if (!targets.empty()) Duel::Destroy(targets, REASON_EFFECT);
}

static void initial_effect(Card c) {
  // Registered first because the material check below needs this effect as its label object.
  Effect trigger = OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
                       .SetDescription(aux::Stringid(id, 0))
                       .SetCategory(CATEGORY_DESTROY)
                       .SetProperty(EFFECT_FLAG_CARD_TARGET)
                       .SetCondition(descon)
                       .SetTarget(destg)
                       .SetOperation(desop)
                       .Register();
  SingleEffect(c, EFFECT_MATERIAL_CHECK).SetValue(matcheck).SetLabelObject(trigger).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c10097168
