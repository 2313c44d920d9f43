// Target 1 face-up Machine monster you control: equip 1 Machine Union monster from your hand or
// Deck to it, as by its own effect. It cannot be Special Summoned this turn. You can activate only
// 1 card of this name per turn.
#include "card_script.h"

namespace c12524259 {

// Equips a Machine Union monster from the hand or Deck to a targeted Machine monster, then bars
// that Union from being Special Summoned for the turn. One query, candidates(), serves both ends:
// targets() uses it to offer just those monsters that some Union can be equipped to, and
// activate() uses it to pick the Union at resolution.
constexpr Passcode id = 12524259;

static Query candidates(Player tp, Card monster) {
  return Own(tp, LOCATION_HAND | LOCATION_DECK).Where([monster](Card c) {
    return c.IsRace(RACE_MACHINE) && c.IsType(TYPE_UNION) && c.CheckUnionTarget(monster) &&
           aux::CheckUnionEquip(c, monster);
  });
}

static Query targets(Player tp) {
  return Own(tp, LOCATION_MZONE).Where([tp](Card m) {
    return m.IsFaceup() && m.IsRace(RACE_MACHINE) &&
           Duel::IsExistingMatchingCard(candidates(tp, m));
  });
}

static bool target(const Call& call) {
  if (call.chkc) return targets(call.tp).Matches(call.chkc);
  if (call.IsProbe()) {
    int zones = Duel::GetLocationCount(call.tp, LOCATION_SZONE);
    // Activated from the hand, this card takes up a Spell & Trap Zone itself: with 1 zone free, 1
    // - 1 = 0 and activation is refused, while a Set copy already has its zone and needs just 1
    // more.
    if (call.Handler().IsLocation(LOCATION_HAND)) --zones;
    return zones > 0 && Duel::IsExistingTarget(targets(call.tp));
  }
  step::Target(call.tp, HINTMSG_TARGET, targets(call.tp), 1);
  Duel::SetOperationInfo(CATEGORY_EQUIP, CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_DECK));
  return true;
}

static void activate(const Call& call) {
  // Zones may have filled up since activation, so the room is counted again.
  if (Duel::GetLocationCount(call.tp, LOCATION_SZONE) <= 0) return;
  Card monster = step::RelatedTarget(call);
  if (!monster || monster.IsFacedown()) return;
  Card unit = step::SelectOne(call.tp, HINTMSG_EQUIP, candidates(call.tp, monster));
  if (!unit || !Duel::Equip(call.tp, unit, monster)) return;
  // Has to follow a successful equip: it marks the card as equipped in the Union manner, not as an
  // ordinary Equip Card.
  aux::SetUnionState(unit);
  SingleEffect(call.Handler(), EFFECT_CANNOT_SPECIAL_SUMMON)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
      .SetReset(RESETS_STANDARD_PHASE_END)
      .RegisterOn(unit);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_EQUIP)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_card_types = {TYPE_UNION}};
}

}  // namespace c12524259
