// If this card is Normal or Special Summoned: you can add 1 Level 4 or lower Ignister monster,
// except one of this card's name, from your Deck to your hand. At the start of the Damage Step, if
// a face-up Cyberse monster you control battles: you can banish this card from your Graveyard;
// destroy that monster. You can use each effect of this card's name once per turn.
#include "families/ignister.h"

namespace c15808381 {

constexpr Passcode id = 15808381;

static bool searched(Card c) {
  return ignister::Is(c) && c.IsMonster() && c.IsLevelBelow(4) && !c.IsCode(id);
}

static bool descon(const Call& call) {
  Card attacker = Duel::GetAttacker();
  Card target = Duel::GetAttackTarget();
  Card mine = attacker;
  if (step::BattleSideOf(attacker) == call.Opponent()) {
    if (!target) return false;
    mine = target;
  }
  if (!mine.IsFaceup() || !mine.IsRace(RACE_CYBERSE)) return false;
  call.e.SetLabelObject(mine);
  return true;
}

static bool destg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(call.e.GetLabelObject<Card>()));
  return true;
}

static void desop(const Call& call) {
  Card mine = call.e.GetLabelObject<Card>();
  if (mine && mine.IsRelateToBattle() && mine.IsControler(call.tp)) {
    Duel::Destroy(mine, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  ignister::AddSummonSearch(c, id, searched);

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_BATTLE_START)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP)
      .SetCountLimit(1, {id, 1})
      .SetCondition(descon)
      .SetCost(Cost::SelfBanish)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_IGNISTER}};
}

}  // namespace c15808381
