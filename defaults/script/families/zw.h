// What the ZW cards share: each equips itself to a face-up Utopia monster of its player's, and
// publishes that equip so that other cards' effects can make it with the same routine.
#pragma once

#include "card_script.h"

namespace zw {

inline bool IsUtopiaOf(Card monster, Player tp) {
  return monster.IsFaceup() && monster.IsSetCard(SET_UTOPIA) && monster.IsControler(tp);
}

// Whether the card could come face-up on its player's field without breaking its uniqueness.
inline bool UniqueForHandler(Effect e) {
  return e.GetHandler().CheckUniqueOnField(e.GetHandlerPlayer());
}

// What one ZW card's equip is: where it starts, whether it is unique, and what it gives.
struct SelfEquip {
  StringId description;
  Location range;
  bool unique = false;
  Code bonus = EFFECT_NONE;  // EFFECT_NONE: no bonus
  int amount = 0;
};

// Equips `c` to the monster under `e`'s private limit, then gives the monster the bonus.
inline void EquipWithBonus(Card c, Effect e, Player tp, Card monster, Code bonus, int amount) {
  if (!aux::EquipAndLimitRegister(c, e, tp, monster)) return;
  if (bonus == EFFECT_NONE) return;
  EquipEffect(c, bonus).SetValue(amount).SetReset(RESET_EVENT | RESETS_STANDARD).Register();
}

inline Query Utopias(Player tp) {
  return Own(tp, LOCATION_MZONE).Where([tp](Card m) { return IsUtopiaOf(m, tp); });
}

inline bool eqtg(const Call& call) {
  if (call.chkc) return call.chkc->IsLocation(LOCATION_MZONE) && IsUtopiaOf(call.chkc, call.tp);
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_SZONE) > 0 &&
           Duel::IsExistingTarget(Utopias(call.tp));
  }
  step::Target(call.tp, HINTMSG_EQUIP, Utopias(call.tp));
  return true;
}

inline constexpr bool (*kEquipAndLimit)(Card, Effect, Player, Card) = aux::EquipAndLimitRegister;

// The equip effect, and the two markers that publish it.
inline Effect AddSelfEquip(Card c, const SelfEquip& equip) {
  Code bonus = equip.bonus;
  int amount = equip.amount;
  bool unique = equip.unique;
  auto routine = [bonus, amount](Card card, Effect e, Player tp, Card monster) {
    EquipWithBonus(card, e, tp, monster, bonus, amount);
  };
  auto operation = [routine, unique](const Call& call) {
    Card c = call.Handler();
    if (!c.IsRelateToEffect(call.e) || (c.IsLocation(LOCATION_MZONE) && c.IsFacedown())) return;
    Card tc = Duel::GetFirstTarget();
    if (Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0 || !tc ||
        !tc.IsRelateToEffect(call.e) || tc.IsFacedown() || !tc.IsControler(call.tp) ||
        (unique && !c.CheckUniqueOnField(call.tp))) {
      Duel::SendtoGrave(c, REASON_EFFECT);
      return;
    }
    routine(c, call.e, call.tp, tc);
  };
  Effect effect = Ignition(c, equip.range)
                      .SetDescription(equip.description)
                      .SetCategory(CATEGORY_EQUIP)
                      .SetProperty(EFFECT_FLAG_CARD_TARGET)
                      .SetTarget(eqtg)
                      .SetOperation(operation);
  std::function<bool(Effect)> condition = {};
  if (unique) {
    effect.SetCondition(UniqueForHandler);
    condition = UniqueForHandler;
  }
  effect.Register();
  aux::AddZWEquipLimit(
      c, effect,
      {.condition = condition,
       .accepts = [](Card monster, Card, Player tp) { return IsUtopiaOf(monster, tp); },
       .equip = bonus == EFFECT_NONE ? EquipAction(kEquipAndLimit) : EquipAction(routine)});
  return effect;
}

// The monster this card is equipped to destroyed an opponent's monster by battle; the monster it
// battled, if any, is given back.
inline Card BeatenByEquippedMonster(const Call& call) {
  Card monster = call.Handler().GetEquipTarget();
  if (!monster || call.eg.GetFirst() != monster || !monster.IsStatus(STATUS_OPPO_BATTLE)) return {};
  return monster.GetBattleTarget();
}

}  // namespace zw
