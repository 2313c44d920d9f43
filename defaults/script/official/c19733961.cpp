// While every face-up card of this name you control is in Attack Position, Machine monsters you
// control gain 500 ATK for each of them; while every one is in Defense Position, 500 DEF for each.
#include "card_script.h"

namespace c19733961 {

constexpr Passcode id = 19733961;

static bool is_faceup_copy(Card c) { return c.IsFaceup() && c.IsCode(id); }

static Callback all_in(bool (Card::*position)() const) {
  return [position](Effect e) {
    Group copies =
        Duel::GetMatchingGroup(Own(e.GetHandlerPlayer(), LOCATION_ONFIELD).Where(is_faceup_copy));
    return !copies.empty() && !copies.IsExists([position](Card c) { return !(c.*position)(); });
  };
}

static int value(Effect e) {
  return 500 * Duel::GetMatchingGroupCount(
                   Own(e.GetHandlerPlayer(), LOCATION_MZONE).Where(is_faceup_copy));
}

static void initial_effect(Card c) {
  Effect attack =
      FieldEffect(c, LOCATION_MZONE, EFFECT_UPDATE_ATTACK)
          .SetTargetRange(LOCATION_MZONE, LOCATION_NONE)
          .SetTarget(aux::TargetBoolFunction([](Card m) { return m.IsRace(RACE_MACHINE); }))
          .SetCondition(all_in(&Card::IsAttackPos))
          .SetValue(value)
          .Register();
  attack.Clone()
      .SetCode(EFFECT_UPDATE_DEFENSE)
      .SetCondition(all_in(&Card::IsDefensePos))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c19733961
