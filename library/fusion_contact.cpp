// Fusion Monsters that summon themselves from the Extra Deck.
#include "fusion.h"
#include "makers.h"

// Registers a summon from the Extra Deck whose materials are moved as its cost. The condition
// tests whether the current pool can make the monster, the target lets the player choose from a
// freshly built pool and keeps the choice in the effect's label object, and the operation hands
// that choice to `dispose`, for which the two functions at the end are ready-made steps.
Effect Fusion::AddContactProc(Card c, std::function<Group(Player)> pool, MaterialsStep dispose,
                              Callback condition) {
  auto is_possible = [pool](Effect, Card monster) {
    Player tp = monster.GetControler();
    return monster.CheckFusionMaterial(pool(tp), {.player = tp, .flags = FUSPROC_CONTACTFUS});
  };
  auto choose = [pool](const Call& call) {
    FusionRequest request = {.player = call.tp, .flags = FUSPROC_CONTACTFUS | FUSPROC_CANCELABLE};
    Group materials = Duel::SelectFusionMaterial(call.tp, call.c, pool(call.tp), request);
    call.e.SetLabelObject(materials);
    return !materials.empty();
  };
  auto pay = [dispose](const Call& call) {
    Group materials = call.e.GetLabelObject<Group>();
    // Cleared once read, so the effect doesn't keep hold of the chosen cards after the summon.
    call.e.ClearLabelObject();
    call.c.SetMaterial(materials);
    dispose(call, materials, call.c);
  };
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(std::move(condition))
      .Register();
  return SummonProcedure(c, LOCATION_EXTRA)
      .SetCondition(is_possible)
      .SetTarget(choose)
      .SetOperation(pay)
      .Register();
}

void Fusion::BanishAsCost(const Call&, const Group& materials, Card) {
  Duel::Remove(materials, POS_FACEUP, REASON_COST | REASON_MATERIAL);
}

void Fusion::TributeAsCost(const Call&, const Group& materials, Card) {
  Duel::Release(materials, REASON_COST | REASON_MATERIAL);
}
