// 2 Level 8 Winged Beast monsters. If this card is Xyz Summoned using a Raidraptor card as
// material: you can destroy all Spells and Traps your opponent controls; only you can respond. You
// can detach 1 material from this card, then target 1 face-up monster your opponent controls; it
// loses 800 ATK for each Raidraptor monster in your Graveyard.
#include "families/raidraptor.h"

namespace c23603403 {

constexpr Passcode id = 23603403;

static void valcheck(Effect e, Card c) {
  e.GetLabelObject<Effect>().SetLabel(c.GetMaterial().IsExists(raidraptor::Is) ? 1 : 0);
}

// A summon only treated as an Xyz Summon runs no material check and leaves the label of an earlier
// one.
static bool descon(const Call& call) {
  Card c = call.Handler();
  return c.IsXyzSummoned() && c.GetMaterialCount() > 0 && call.e.GetLabel() == 1;
}

static Query spells_and_traps(const Call& call) {
  return Opposing(call.tp, LOCATION_ONFIELD).Where(&Card::IsSpellTrap);
}

static bool only_its_player(Effect, Player responding, Player limiting) {
  return responding == limiting;
}

static bool destg(const Call& call) {
  Group cards = Duel::GetMatchingGroup(spells_and_traps(call));
  if (call.IsProbe()) return !cards.empty();
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(cards));
  Duel::SetChainLimit(only_its_player);
  return true;
}

static void desop(const Call& call) {
  Group cards = Duel::GetMatchingGroup(spells_and_traps(call));
  if (!cards.empty()) Duel::Destroy(cards, REASON_EFFECT);
}

static Query in_grave(Player tp) { return Own(tp, LOCATION_GRAVE).Where(raidraptor::IsMonster); }

static bool atktg(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup);
  if (call.IsProbe()) {
    return step::CanTarget(call, monsters) &&
           (call.chkc || Duel::IsExistingMatchingCard(in_grave(call.tp)));
  }
  step::Target(call.tp, HINTMSG_FACEUP, monsters);
  return true;
}

static void atkop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  int count = Duel::GetMatchingGroupCount(in_grave(call.tp));
  step::Give(call.Handler(), tc, EFFECT_UPDATE_ATTACK, count * -800);
}

static void initial_effect(Card c) {
  Xyz::AddProcedure(c, {.filter = material::OfRace(RACE_WINGEDBEAST), .level = 8, .count = 2});
  c.EnableReviveLimit();

  Effect destroy = OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
                       .SetDescription(aux::Stringid(id, 0))
                       .SetCategory(CATEGORY_DESTROY)
                       .SetProperty(EFFECT_FLAG_DELAY)
                       .SetCondition(descon)
                       .SetTarget(destg)
                       .SetOperation(desop)
                       .Register();
  SingleEffect(c, EFFECT_MATERIAL_CHECK).SetValue(valcheck).SetLabelObject(destroy).Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DAMAGE_STEP)
      .SetCondition(aux::StatChangeDamageStepCondition)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_RAIDRAPTOR}};
}

}  // namespace c23603403
