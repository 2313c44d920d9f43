// When a Psychic monster you control with a Level is destroyed by battle with an opponent's
// attacking monster and sent to the Graveyard: destroy that attacking monster, and if you do,
// inflict 300 damage to your opponent for each Level the destroyed monster had.
#include "card_script.h"
#include "families/battle_aftermath.h"

namespace c16678947 {

constexpr Passcode id = 16678947;

// The destroyed monster is kept as the battle sends it to the Graveyard: one that has moved on
// since (banished from the Graveyard by an earlier link's cost, say) still counts as the player's
// Psychic sent there, as it was then.
static bool destroyed_psychic(Card c, Player tp) {
  return c.IsPreviousControler(tp) && c.IsLocation(LOCATION_GRAVE) && c.IsRace(RACE_PSYCHIC) &&
         c.IsPreviousRaceOnField(RACE_PSYCHIC) && c.GetPreviousLevelOnField() > 0;
}

// Its Type is what an effect may change while it lies in the Graveyard: one that has not moved
// since is asked again whether it is a Psychic.
static bool still_psychic(const Call& call) {
  Group unmoved = step::KeptEventCards(call, call.eg);
  if (unmoved.empty()) return step::CountKeptEventCards(call) > 0;
  return unmoved.IsExists([](Card c) { return c.IsRace(RACE_PSYCHIC); });
}

static bool condition(const Call& call) {
  return still_psychic(call) &&
         battle_aftermath::DestroyedByTheirAttacker(call, call.eg.GetFirst());
}

static bool target(const Call& call) {
  if (call.IsProbe()) return battle_aftermath::AimAtAttacker(call);
  int level = step::Found(call.eg.GetFirst()).GetPreviousLevelOnField();
  call.e.SetLabel(level);
  battle_aftermath::AimAtAttacker(call);
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), 300 * level));
  return true;
}

static void activate(const Call& call) {
  Card attacker = battle_aftermath::TheirAttacker(call);
  if (attacker && Duel::Destroy(attacker, REASON_EFFECT) > 0) {
    Duel::Damage(call.Opponent(), 300 * call.e.GetLabel(), REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Effect strike = Activation(c, EVENT_BATTLE_DESTROYED)
                      .SetDescription(aux::Stringid(id, 0))
                      .SetCategory(CATEGORY_DESTROY | CATEGORY_DAMAGE)
                      .SetProperty(EFFECT_FLAG_CARD_TARGET)
                      .SetCondition(condition)
                      .SetTarget(target)
                      .SetOperation(activate)
                      .Register();
  step::KeepEventCardsFor(strike, destroyed_psychic);
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16678947
