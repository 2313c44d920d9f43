// 3 Level 4 monsters, or once per turn, you can also Xyz Summon this card by discarding 1
// Spell/Trap and using 1 Rank 4 or lower Xyz Monster you control. Monsters your opponent controls
// lose 500 ATK. Once per turn, at the start of the Battle Phase: you can negate the effects of the
// Attack Position monsters your opponent controls, as long as they stay on the field. When this
// card destroys an opponent's monster by battle: you can detach 1 material from this card; it can
// attack again in a row.
#include "card_script.h"

namespace c1269512 {

constexpr Passcode id = 1269512;

static bool ovfilter(Card c, const AsMaterial& as) {
  return c.IsFaceup() && c.IsType(TYPE_XYZ, as) && c.IsRankBelow(4);
}

static Query discarded(Player tp) {
  return Own(tp, LOCATION_HAND).Where([](Card c) { return c.IsSpellTrap() && c.IsDiscardable(); });
}

static bool ovcost(const Call& call) {
  if (call.IsProbe()) {
    return !Duel::HasFlagEffect(call.tp, id) && Duel::IsExistingMatchingCard(discarded(call.tp));
  }
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_DISCARD);
  Card card = Duel::GetMatchingGroup(discarded(call.tp))
                  .SelectUnselect(Group(), call.tp, Xyz::ProcCancellable());
  if (!card) return false;
  Duel::SendtoGrave(card, REASON_DISCARD | REASON_COST);
  Duel::RegisterFlagEffect(call.tp, id, RESET_PHASE | PHASE_END, {.property = EFFECT_FLAG_OATH});
  return true;
}

static bool negatable(Card c) { return c.IsAttackPos() && c.IsNegatableMonster(); }

static bool distg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsExistingMatchingCard(Opposing(call.tp, LOCATION_MZONE).Where(negatable));
  }
  Duel::SetOperationInfo(CATEGORY_DISABLE, CardsFrom(1, call.Opponent(), LOCATION_MZONE));
  return true;
}

static void disop(const Call& call) {
  for (Card monster : Duel::GetMatchingGroup(Opposing(call.tp, LOCATION_MZONE).Where(negatable))) {
    monster.NegateEffects(call.Handler());
  }
}

static bool atkcon(const Call& call) {
  Card c = call.Handler();
  return Duel::GetAttacker() == c && c.CanChainAttack() && aux::bdocon(call);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.level = 4,
                        .count = 3,
                        .alternative = ovfilter,
                        .description = aux::Stringid(id, 0),
                        .cost = ovcost});

  FieldEffect(c, LOCATION_MZONE, EFFECT_UPDATE_ATTACK)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetValue(-500)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_BATTLE_START)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DISABLE)
      .SetCountLimit(1)
      .SetTarget(distg)
      .SetOperation(disop)
      .Register();

  OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCondition(atkcon)
      .SetCost(Cost::DetachFromSelf(1))
      .Does(action::AttackAgain())
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c1269512
