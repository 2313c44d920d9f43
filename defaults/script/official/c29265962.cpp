// Target 1 face-up monster you control: equip 2 cards with its original name from your hand, Deck
// or Graveyard to it. While it is equipped with both, it cannot attack and cannot be destroyed by
// battle. For the rest of this turn, you cannot Special Summon monsters, except those with the
// target's original Type. You can activate only 1 card of this name per turn.
#include "card_script.h"

namespace c29265962 {

constexpr Passcode id = 29265962;

static Query candidates(Player tp, Card monster) {
  Passcode name = monster.GetOriginalCodeRule();
  return Own(tp, LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE).Where([tp, name](Card c) {
    return c.IsOriginalCodeRule(name) && c.CheckUniqueOnField(tp) && !c.IsForbidden();
  });
}

static Query targets(Player tp) {
  return Own(tp, LOCATION_MZONE).Where([tp](Card m) {
    return m.IsFaceup() && Duel::IsExistingMatchingCard(candidates(tp, m), 2);
  });
}

static bool target(const Call& call) {
  if (call.chkc) return targets(call.tp).Matches(call.chkc);
  if (call.IsProbe()) {
    int zones = Duel::GetLocationCount(call.tp, LOCATION_SZONE);
    if (call.Handler().IsLocation(LOCATION_HAND)) --zones;
    return zones >= 2 && Duel::IsExistingTarget(targets(call.tp));
  }
  step::Target(call.tp, HINTMSG_TARGET, targets(call.tp), 1);
  Duel::SetOperationInfo(CATEGORY_EQUIP,
                         CardsFrom(2, call.tp, LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE));
  return true;
}

// At least two of the cards equipped by that one resolution are still on the monster.
static bool both_equipped(Effect e) {
  int field_id = e.GetLabel();
  return e.GetHandler().GetEquipGroup().FilterCount(
             [field_id](Card c) { return c.GetFlagEffectLabel(id) == field_id; }) >= 2;
}

static void activate(const Call& call) {
  Player tp = call.tp;
  Card monster = step::RelatedTarget(call);
  if (!monster || monster.IsFacedown()) return;
  Group picked =
      step::Select(tp, HINTMSG_EQUIP, candidates(tp, monster).Where(aux::NecroValleyFilter()), 2);
  if (picked.size() == 2) {
    int field_id = call.e.GetFieldID();
    int equipped = 0;
    for (Card equip : picked) {
      if (!Duel::Equip(tp, equip, monster, {.face_up = true, .step = true})) continue;
      ++equipped;
      equip.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD,
                               {.reset_count = 1, .label = field_id});
      step::LimitEquip(equip, [monster](Effect, Card m) { return m == monster; });
    }
    Duel::EquipComplete();
    if (equipped > 0) {
      Effect bound = SingleEffect(call.Handler(), EFFECT_CANNOT_ATTACK)
                         .SetDescription(aux::Stringid(id, 1))
                         .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
                         .SetLabel(field_id)
                         .SetCondition(both_equipped)
                         .SetReset(RESET_EVENT | RESETS_STANDARD)
                         .RegisterOn(monster);
      bound.Clone().SetCode(EFFECT_INDESTRUCTABLE_BATTLE).SetValue(1).RegisterOn(monster);
    }
  }
  if (!call.e.IsHasType(EFFECT_TYPE_ACTIVATE)) return;
  Race race = monster.GetOriginalRace();
  step::LockSpecialSummons(
      call, [race](Card c) { return !c.IsOriginalRace(race); }, aux::Stringid(id, 2));
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_EQUIP)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c29265962
