// During each of your End Phases, destroy this card unless you send 1 core from your hand to the
// Graveyard or reveal 1 Warrior monster in your hand. You can Tribute Summon or Set this card by
// Tributing 1 Koa'ki Meiru monster. When this card is Normal Summoned: you can banish 1 Koa'ki
// Meiru card from your Graveyard, then target 1 or 2 cards your opponent controls; destroy them.
#include "families/koaki_meiru.h"

namespace c10060427 {

constexpr Passcode id = 10060427;

static bool warrior(Card c) { return c.IsMonster() && c.IsRace(RACE_WARRIOR); }

static bool tribute(Card c, Player summoner) {
  return koaki_meiru::Is(c) && (c.IsControler(summoner) || c.IsFaceup());
}

static bool banished(Card c) {
  return koaki_meiru::Is(c) && aux::SpElimFilter(c, {.faceup = true});
}

static bool destg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY,
                                Opposing(call.tp, LOCATION_ONFIELD), 1, 2);
}

static void initial_effect(Card c) {
  koaki_meiru::AddCoreUpkeep(c, id, warrior);
  const TributeProcedure one = {.min = 1, .description = aux::Stringid(id, 3), .filter = tribute};
  aux::AddNormalSummonProcedure(c, one);
  aux::AddNormalSetProcedure(c, one);
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 4))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(Cost::Banish(Yours(LOCATION_MZONE | LOCATION_GRAVE, banished)))
      .SetTarget(destg)
      .SetOperation(step::DestroyTargets)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {koaki_meiru::kCore},
          .listed_series = {SET_KOAKI_MEIRU}};
}

}  // namespace c10060427
