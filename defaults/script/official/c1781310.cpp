// If WIND, WATER, FIRE and EARTH monsters are all face-up on the field, apply one of these: destroy
// all monsters your opponent controls; destroy all their Spells and Traps; they discard 2 cards at
// random; draw 2 cards.
#include "card_script.h"

namespace c1781310 {

// Offers a choice of four effects while the face-up monsters on both sides together show four
// Attributes. The same list of choices is built twice: once on the probe, to see whether anything
// could be done, and again at resolution, when the player picks. Nothing is fixed at activation,
// so the options follow the board as it stands when the effect resolves.
constexpr Passcode id = 1781310;

static bool condition() {
  constexpr Attribute kElements =
      ATTRIBUTE_WIND | ATTRIBUTE_WATER | ATTRIBUTE_FIRE | ATTRIBUTE_EARTH;
  Group faceup = Duel::GetMatchingGroup(Both(LOCATION_MZONE).Where(&Card::IsFaceup));
  // The mask drops other Attributes, and equality demands all four bits: WIND, WATER, FIRE and
  // DARK monsters leave EARTH unset, so this fails.
  return (static_cast<Attribute>(faceup.GetBitwiseOr(&Card::GetAttribute)) & kElements) ==
         kElements;
}

static Query spells_and_traps(Player tp) {
  return Opposing(tp, LOCATION_ONFIELD).Where(&Card::IsSpellTrap);
}

static std::vector<EffectChoice> choices(Player tp) {
  // Row order must match the case numbers in activate: the first row is case 1, the fourth is case
  // 4.
  return {{Duel::GetFieldGroupCount(tp.Opponent(), LOCATION_MZONE) > 0, aux::Stringid(id, 0)},
          {Duel::IsExistingMatchingCard(spells_and_traps(tp)), aux::Stringid(id, 1)},
          {Duel::GetFieldGroupCount(tp.Opponent(), LOCATION_HAND) >= 2, aux::Stringid(id, 2)},
          {Duel::IsPlayerCanDraw(tp, 2), aux::Stringid(id, 3)}};
}

static bool target(const Call& call) {
  return !call.IsProbe() || std::ranges::any_of(choices(call.tp), &EffectChoice::available);
}

static void activate(const Call& call) {
  Player opponent = call.Opponent();
  switch (Duel::SelectEffect(call.tp, choices(call.tp))) {
    case 1:
      Duel::Destroy(Duel::GetFieldGroup(opponent, LOCATION_MZONE), REASON_EFFECT);
      break;
    case 2:
      Duel::Destroy(Duel::GetMatchingGroup(spells_and_traps(call.tp)), REASON_EFFECT);
      break;
    case 3:
      // The third row requires at least 2 cards in hand, so a hand of 1 never reaches this random
      // pick.
      Duel::SendtoGrave(Duel::GetFieldGroup(opponent, LOCATION_HAND).RandomSelect(opponent, 2),
                        REASON_EFFECT | REASON_DISCARD);
      break;
    case 4:
      Duel::Draw(call.tp, 2, REASON_EFFECT);
      break;
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DESTROY | CATEGORY_HANDES | CATEGORY_DRAW)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER_E | TIMING_TOHAND)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1781310
