// Cannot be Normal Summoned or Set. Must first be Special Summoned from your hand by banishing 2
// Dinosaurs from your Graveyard. Once per turn, in a Main Phase (Quick Effect): destroy 1 monster
// in your hand or field, and if you do, turn the opponent's monsters face-down. It can attack each
// of the opponent's monsters. At the start of the Damage Step, if it attacks a Defense Position
// monster: inflict 1000 damage, and if you do, send that monster to the Graveyard.
#include "card_script.h"

namespace c18940556 {

constexpr Passcode id = 18940556;

static bool sprfilter(Card c) {
  return c.IsRace(RACE_DINOSAUR) && aux::SpElimFilter(c, {.faceup = true});
}

static Group own_monsters(Player tp) {
  return Duel::GetMatchingGroup(Own(tp, LOCATION_HAND | LOCATION_MZONE).Where(&Card::IsMonster));
}

static Group turnable(Player tp) {
  return Duel::GetMatchingGroup(
      Opposing(tp, LOCATION_MZONE).Where(aux::FaceupFilter(&Card::IsCanTurnSet)));
}

static bool may_be_monster(Card c) { return !c.IsPublic() || c.IsMonster(); }

static bool destg(const Call& call) {
  Group mine = own_monsters(call.tp);
  Group theirs = turnable(call.tp);
  if (call.IsProbe()) return !mine.empty() && !theirs.empty();
  OperationInfo destroyed = CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_MZONE);
  // The candidates are named only when the opponent can tell that all are on the field.
  if (!Duel::GetFieldGroup(call.tp, LOCATION_HAND).IsExists(may_be_monster)) destroyed.cards = mine;
  Duel::SetOperationInfo(CATEGORY_DESTROY, destroyed);
  Duel::SetOperationInfo(CATEGORY_POSITION,
                         {.cards = theirs, .count = theirs.size(), .param = POS_FACEDOWN_DEFENSE});
  return true;
}

static void desop(const Call& call) {
  Card monster = step::SelectOne(call.tp, HINTMSG_DESTROY, own_monsters(call.tp));
  if (monster && Duel::Destroy(monster, REASON_EFFECT)) {
    Duel::ChangePosition(turnable(call.tp), POS_FACEDOWN_DEFENSE);
  }
}

static bool tgtg(const Call& call) {
  Card defender = Duel::GetAttackTarget();
  if (call.IsProbe()) {
    Card c = call.Handler();
    return Duel::GetAttacker() == c && c.IsRelateToBattle() && defender && defender.IsDefensePos();
  }
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), 1000));
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, TheCards(defender));
  return true;
}

// The damage is dealt wherever this card is. The monster it attacks is sent only while this card
// still attacks: once it has left the field, even to come back, it has left the battle.
static void tgop(const Call& call) {
  if (!Duel::Damage(call.Opponent(), 1000, REASON_EFFECT)) return;
  if (!call.Handler().IsRelateToBattle()) return;
  Card defender = Duel::GetAttackTarget();
  if (defender && defender.IsRelateToBattle() && defender.IsDefensePos()) {
    Duel::SendtoGrave(defender, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Price two = price::Banish(Yours(LOCATION_MZONE | LOCATION_GRAVE, sprfilter),
                            {.min = 2, .cancelable = false});
  PaidProcedure(c, LOCATION_HAND, two).AddProperty(EFFECT_FLAG_CANNOT_DISABLE).Register();

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_POSITION | CATEGORY_SET)
      .SetCountLimit(1)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER | TIMING_MAIN_END)
      .SetCondition([] { return Duel::IsMainPhase(); })
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();

  SingleEffect(c, EFFECT_ATTACK_ALL).SetValue(1).Register();

  OptionalTrigger(c, EVENT_BATTLE_START)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DAMAGE | CATEGORY_TOGRAVE)
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18940556
