// If this card is Special Summoned: you can target 1 S-Force card with another name in your
// Graveyard; Special Summon it. You can banish 1 S-Force card from your hand: destroy all your
// opponent's monsters in the same column as a face-up S-Force monster you control. You can use each
// effect of this card's name only once per turn.
#include "families/s_force.h"

namespace c27383719 {

constexpr Passcode id = 27383719;

static bool sptg(const Call& call) {
  Query revived = Own(call.tp, LOCATION_GRAVE)
                      .Where([](Card c) { return s_force::Is(c) && !c.IsCode(id); })
                      .Where(step::Summonable(call));
  if (call.IsProbe() && !call.chkc && !step::HasRoom(call.tp)) return false;
  return step::TargetAndDeclare(call, CATEGORY_SPECIAL_SUMMON, HINTMSG_SPSUMMON, revived);
}

static Group purged(const Call& call) {
  return Duel::GetMatchingGroup(Opposing(call.tp, LOCATION_MZONE).Where([e = call.e](Card c) {
    return SForce::ColumnTarget(e, c);
  }));
}

static bool destg(const Call& call) {
  Group monsters = purged(call);
  if (call.IsProbe()) return !monsters.empty();
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(monsters));
  return true;
}

static void desop(const Call& call) {
  Group monsters = purged(call);
  if (!monsters.empty()) Duel::Destroy(monsters, REASON_EFFECT);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET | EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(step::SummonTarget)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetCountLimit(1, {id, 1})
      .SetCost(SForce::BanishCost)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_S_FORCE}};
}

}  // namespace c27383719
