// You can Tribute this card; Special Summon 1 Cyberse monster of another name from your Deck, with
// its effects negated. You cannot Special Summon monsters for the rest of this turn, except Cyberse
// monsters. If a Link-3 or higher monster you control is destroyed by battle, or by your opponent's
// card effect, while this card is in your Graveyard: you can Special Summon this card, but banish
// it when it leaves the field. Each once per turn.
#include "card_script.h"
#include "families/graveyard_revivers.h"

namespace c29374928 {

constexpr Passcode id = 29374928;

static Query cyberses(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.IsRace(RACE_CYBERSE) && !c.IsCode(id);
  });
}

// The summon names no player.
static bool sptg(const Call& call) {
  return step::FindToSummonInFreedZone(call, cyberses(call).Where(step::Summonable(call)),
                                       PLAYER_0);
}

static void spop(const Call& call) {
  step::LockSpecialSummons(
      call, [](Card c) { return !c.IsRace(RACE_CYBERSE); }, aux::Stringid(id, 2));
  step::SummonOneWith(call, cyberses(call), step::ForceNegateOnArrival);
}

static bool revcon(const Call& call) {
  Player tp = call.tp;
  bool by_opponent = call.rp != tp;
  return !call.eg.IsContains(call.Handler()) && call.eg.IsExists([tp, by_opponent](Card c) {
    return c.IsLinkMonster() && c.IsLinkAbove(3) && c.IsPreviousControler(tp) &&
           c.IsPreviousLocation(LOCATION_MZONE) &&
           (c.IsReason(REASON_BATTLE) || (by_opponent && c.IsReason(REASON_EFFECT)));
  });
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfTribute)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(revcon)
      .Does(graveyard_revivers::ReviveBanishedOnLeaving())
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c29374928
