// Banish a monster from your Graveyard, then target the named monster that you control: until the
// end of the turn, its ATK and DEF become the printed ones of the banished monster.
#include "card_script.h"
#include "families/statistic_changes.h"

namespace c15471265 {

constexpr Passcode id = 15471265;
constexpr Passcode kBearer = 57116033;

static Query bearers(Player tp) {
  return Own(tp, LOCATION_MZONE).Where([](Card c) { return c.IsFaceup() && c.IsCode(kBearer); });
}

// A cost that is paid from the field must leave a target there.
static bool cost(const Call& call) {
  Query monsters = Own(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Where([tp = call.tp](Card c) {
    return c.IsMonster() && c.IsAbleToRemoveAsCost() && aux::SpElimFilter(c) &&
           (!c.IsOnField() || Duel::IsExistingTarget(bearers(tp).Except(c)));
  });
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(monsters);
  Card chosen = step::SelectOne(call.tp, HINTMSG_REMOVE, monsters);
  call.e.SetLabelObject(chosen);
  Duel::Remove(chosen, POS_FACEUP, REASON_COST);
  return true;
}

static bool target(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP, bearers(call.tp));
}

static void activate(const Call& call) {
  Card tc = step::FaceupTarget(call);
  Card banished = call.e.GetLabelObject<Card>();
  if (!tc || !banished) return;  // a card that copies this effect pays no cost
  int attack = std::max(banished.GetTextAttack(), 0);
  int defense = std::max(banished.GetTextDefense(), 0);
  statistic_changes::Change(call, tc, EFFECT_SET_ATTACK_FINAL, attack);
  statistic_changes::Change(call, tc, EFFECT_SET_DEFENSE_FINAL, defense);
}

static void initial_effect(Card c) {
  statistic_changes::CombatActivation(c)
      .SetCategory(CATEGORY_ATKCHANGE)
      .AddProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCost(cost)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kBearer}}; }

}  // namespace c15471265
