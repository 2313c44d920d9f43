// You can target 1 face-up monster on the field (quick effect): equip this card from your hand to
// it. The equipped monster becomes an Insect, cannot target Insect monsters for attacks, and its
// effects that target an Insect monster are negated. If this card is sent from the Spell & Trap
// Zone to the GY while equipped: you can Special Summon 1 Level 7 or higher Insect monster from
// your hand, ignoring its Summoning conditions. You can only use the first effect of this card's
// name once per turn.
#include "card_script.h"

namespace c14457896 {

constexpr Passcode id = 14457896;

static bool is_insect(Card c) { return c.IsFaceup() && c.IsRace(RACE_INSECT); }

static Query monsters() { return Both(LOCATION_MZONE).Where(&Card::IsFaceup); }

static bool eqtg(const Call& call) {
  if (call.chkc) return monsters().Matches(call.chkc);
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 && step::CanTarget(call, monsters());
  }
  step::Target(call.tp, HINTMSG_EQUIP, monsters());
  return true;
}

static bool only_the_target(Effect e, Card monster) { return monster == e.GetLabelObject<Card>(); }

static bool cannot_select(Effect, Card target) { return is_insect(target); }

static bool targets_insect(const Call& call) {
  if (call.re.GetHandler() != call.e.GetLabelObject<Card>()) return false;
  if (!call.re.IsHasProperty(EFFECT_FLAG_CARD_TARGET)) return false;
  Group targets = Duel::GetChainInfo(call.ev).target_cards;
  return targets.IsExists([](Card c) { return is_insect(c) && c.IsLocation(LOCATION_MZONE); }) &&
         Duel::IsChainNegatable(call.ev);
}

static void negate(const Call& call) { Duel::NegateEffect(call.ev); }

static void end_restriction(const Call& call) {
  call.e.GetLabelObject<Effect>().Reset();
  call.e.Reset();
}

static void eqop(const Call& call) {
  Card c = call.Handler();
  if (!c.IsRelateToEffect(call.e) || (c.IsLocation(LOCATION_MZONE) && c.IsFacedown())) return;
  Card tc = Duel::GetFirstTarget();
  if (Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0 || !tc || tc.IsFacedown() ||
      !tc.IsRelateToEffect(call.e)) {
    Duel::SendtoGrave(c, REASON_EFFECT);
    return;
  }
  Duel::Equip(call.tp, c, tc);
  constexpr ResetFlags kWhileEquipped = RESET_EVENT | RESETS_STANDARD;
  SingleEffect(c, EFFECT_EQUIP_LIMIT)
      .SetValue(only_the_target)
      .SetLabelObject(tc)
      .SetReset(kWhileEquipped)
      .Register();
  EquipEffect(c, EFFECT_CHANGE_RACE).SetValue(RACE_INSECT).SetReset(kWhileEquipped).Register();
  EquipEffect(c, EFFECT_CANNOT_SELECT_BATTLE_TARGET)
      .SetValue(cannot_select)
      .SetReset(kWhileEquipped)
      .Register();
  Watcher(c, LOCATION_SZONE, EVENT_CHAIN_SOLVING)
      .SetLabelObject(tc)
      .SetCondition(targets_insect)
      .SetOperation(negate)
      .SetReset(kWhileEquipped)
      .Register();
  // The battle's records still name a monster that has left the battle since: such a one is no
  // longer attacking, or no longer attacked.
  Card attacker = Duel::GetAttacker();
  if (!attacker || attacker != tc || !attacker.IsRelateToBattle()) return;
  Card battle_target = attacker.GetBattleTarget();
  if (!battle_target || !battle_target.IsRelateToBattle() || !is_insect(battle_target)) return;
  Effect no_attack = EquipEffect(c, EFFECT_CANNOT_ATTACK).SetReset(kWhileEquipped).Register();
  Watcher(c, kEveryPlace, EVENT_ADJUST)
      .SetProperty(EFFECT_FLAG_UNCOPYABLE | EFFECT_FLAG_CANNOT_DISABLE)
      .SetLabelObject(no_attack)
      .SetOperation(end_restriction)
      .SetReset(kWhileEquipped)
      .Register();
  Duel::AdjustInstantly();
}

static bool spcon(const Call& call) {
  Card c = call.Handler();
  return c.IsPreviousLocation(LOCATION_SZONE) && (c.GetPreviousTypeOnField() & TYPE_EQUIP);
}

static constexpr SummonOptions kIgnoringConditions = {.ignore_conditions = true};

static Query insects(const Call& call) {
  return Own(call.tp, LOCATION_HAND).Where([](Card c) {
    return c.IsRace(RACE_INSECT) && c.IsLevelAbove(7);
  });
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_HAND)
      .SetCategory(CATEGORY_EQUIP)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(eqtg)
      .SetOperation(eqop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(spcon)
      .Does(action::Summon(insects, kIgnoringConditions))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c14457896
