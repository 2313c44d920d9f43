// 2 Fiend, Illusion or Spellcaster monsters with no race in common
// Once per turn by name, if this card is Special Summoned, or at the end of a Battle Phase in which
// it battled: you can equip 1 monster your opponent controls to this card. It gains the original
// ATK of the monsters equipped by this effect. Neither it nor a monster battling it can be
// destroyed by battle. Your opponent's monsters cannot target other monsters for attacks.
#include "card_script.h"

namespace c30138615 {

constexpr Passcode id = 30138615;

static bool matfilter(Card c, const AsMaterial& as, const Group& chosen) {
  if (!c.IsRace(RACE_FIEND | RACE_ILLUSION | RACE_SPELLCASTER, as)) return false;
  Group others = chosen - c;
  return others.empty() ||
         !others.IsExists([&](Card other) { return other.IsRace(c.GetRace(), as); });
}

static bool battled(const Call& call) { return call.Handler().GetBattledGroupCount() > 0; }

static Query takeable(Player tp) {
  return Opposing(tp, LOCATION_MZONE).Where(&Card::IsAbleToChangeControler);
}

static bool eqtg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 &&
           Duel::IsExistingMatchingCard(takeable(call.tp));
  }
  Duel::SetOperationInfo(CATEGORY_EQUIP, CardsFrom(1, call.Opponent(), LOCATION_MZONE));
  return true;
}

static void equip(Card c, Effect e, Player tp, Card monster) {
  c.EquipByEffectAndLimitRegister(e, tp, monster, id);
}

static void eqop(const Call& call) {
  if (Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0) return;
  Card c = step::FaceupSelf(call);
  if (!c) return;
  Card monster = step::SelectOne(call.tp, HINTMSG_EQUIP, takeable(call.tp));
  if (!monster) return;
  Duel::HintSelection(monster);
  equip(c, call.e, call.tp, monster);
}

static bool taken(Card ec, Card, Player tp) { return ec.IsControler(tp.Opponent()); }

static bool flagged(Card c) { return c.IsFaceup() && c.HasFlagEffect(id); }

static bool atkcon(Effect e) { return e.GetHandler().GetEquipGroup().IsExists(flagged); }

static int atkval(Effect, Card c) {
  int total = 0;
  for (Card ec : c.GetEquipGroup()) {
    if (flagged(ec) && ec.GetTextAttack() > 0) total += ec.GetTextAttack();
  }
  return total;
}

static bool in_battle(Effect e, Card c) {
  Card self = e.GetHandler();
  return c == self || c == self.GetBattleTarget();
}

static bool not_self(Effect e, Card c) { return c != e.GetHandler(); }

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixN(c, {{matfilter, 2}});

  Effect summoned = OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
                        .SetDescription(aux::Stringid(id, 0))
                        .SetCategory(CATEGORY_EQUIP)
                        .SetProperty(EFFECT_FLAG_DELAY)
                        .SetCountLimit(1, id)
                        .SetTarget(eqtg)
                        .SetOperation(eqop)
                        .Register();
  Effect after_battle = OptionalTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_BATTLE)
                            .SetDescription(aux::Stringid(id, 0))
                            .SetCategory(CATEGORY_EQUIP)
                            .SetProperty(EFFECT_FLAG_DELAY)
                            .SetCountLimit(1, id)
                            .SetCondition(battled)
                            .SetTarget(eqtg)
                            .SetOperation(eqop)
                            .Register();
  aux::AddEREquipLimit(c, summoned, {.accepts = taken, .equip = equip});
  aux::AddEREquipLimit(c, after_battle, {.accepts = taken, .equip = equip});

  SingleEffect(c, EFFECT_UPDATE_ATTACK)
      .WhileIn(LOCATION_MZONE)
      .SetCondition(atkcon)
      .SetValue(atkval)
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_INDESTRUCTABLE_BATTLE)
      .SetTargetRange(LOCATION_MZONE, LOCATION_MZONE)
      .SetTarget(in_battle)
      .SetValue(1)
      .Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SELECT_BATTLE_TARGET)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetValue(not_self)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c30138615
