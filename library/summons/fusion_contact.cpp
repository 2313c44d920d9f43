// Fusion Monsters that summon themselves from the Extra Deck.
#include "fusion.h"
#include "makers.h"
#include "own_procedures.h"

Effect Fusion::AddContactProc(Card c, std::function<Group(Player)> pool, MaterialsStep dispose,
                              Callback condition) {
  // The condition and the choice use the same pool and contact flag. Only the choice may be
  // cancelled, and its empty group then ends the procedure unpaid.
  auto payable = [pool](const Call& call) {
    FusionRequest request = {.player = call.tp, .flags = FUSPROC_CONTACTFUS};
    return call.c.CheckFusionMaterial(pool(call.tp), request);
  };
  auto pick = [pool](const Call& call) {
    FusionRequest request = {.player = call.tp, .flags = FUSPROC_CONTACTFUS | FUSPROC_CANCELABLE};
    return Duel::SelectFusionMaterial(call.tp, call.c, pool(call.tp), request);
  };
  auto pay = [dispose](const Call& call, const Group& materials) {
    // Recorded before `dispose` moves the cards, so that the step already finds them set as the
    // monster's materials.
    call.c.SetMaterial(materials);
    dispose(call, materials, call.c);
  };
  // This effect is registered here but not returned: the caller gets the procedure alone.
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(std::move(condition))
      .Register();
  return PaidProcedure(c, LOCATION_EXTRA, {payable, pick, pay}).Register();
}

void Fusion::BanishAsCost(const Call&, const Group& materials, Card) {
  Duel::Remove(materials, POS_FACEUP, REASON_COST | REASON_MATERIAL);
}
