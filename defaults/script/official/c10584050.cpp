// If you control a face-up Springans monster: choose 1 of your opponent's Main Monster Zones (or,
// if you control a Fusion monster that lists the fallen dragon as material, you can choose 2);
// until the end of this turn, a face-up monster in that zone has its effects negated and cannot
// attack directly, and an empty one cannot be used. You can only activate 1 card of this name per
// turn.
#include "families/springans.h"

namespace c10584050 {

constexpr Passcode id = 10584050;

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(
      Own(call.tp, LOCATION_MZONE).Where([](Card c) { return c.IsFaceup() && springans::Is(c); }));
}

static bool has_dragon_fusion(Player tp) {
  return Duel::IsExistingMatchingCard(Own(tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.IsType(TYPE_FUSION) && c.ListsCodeAsMaterial(CARD_ALBAZ);
  }));
}

// The sequence of one of the opponent's Main Monster Zones, shown to the player.
static int choose_zone(const Call& call, Zones excluded) {
  Duel::Hint(HINT_SELECTMSG, call.tp, aux::Stringid(id, 0));
  Zones zone = Duel::SelectFieldZone(call.tp, 1, LOCATION_NONE, LOCATION_MZONE, excluded);
  Duel::Hint(HINT_ZONE, call.tp, zone);
  return std::countr_zero(zone) - 16;
}

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Zones excluded = ZONES_EMZ << 16;
  std::vector<int> chosen = {choose_zone(call, excluded)};
  if (has_dragon_fusion(call.tp) && Duel::SelectYesNo(call.tp, aux::Stringid(id, 1))) {
    excluded |= Zones{1} << (16 + chosen[0]);
    chosen.push_back(choose_zone(call, excluded));
  }
  call.e.SetLabels(chosen);
  // What the activation negates: the face-up monsters now in the chosen zones.
  Group negated;
  for (int sequence : chosen) {
    Card monster = Duel::GetFieldCard(call.Opponent(), LOCATION_MZONE, sequence);
    if (monster && monster.IsFaceup()) negated.AddCard(monster);
  }
  Duel::SetOperationInfo(CATEGORY_DISABLE, TheCards(negated));
  return true;
}

static void activate(const Call& call) {
  Card c = call.Handler();
  for (int sequence : call.e.GetLabels()) {
    Card monster = Duel::GetFieldCard(call.Opponent(), LOCATION_MZONE, sequence);
    if (!monster) {
      FieldEffect(c, EFFECT_DISABLE_FIELD)
          .SetValue(Zones{1} << (16 + sequence))
          .SetReset(RESETS_STANDARD_PHASE_END)
          .RegisterFor(call.tp);
    } else if (monster.IsFaceup()) {
      step::Give(c, monster, EFFECT_DISABLE, {}, RESETS_STANDARD_PHASE_END);
      step::Give(c, monster, EFFECT_DISABLE_EFFECT, RESET_TURN_SET, RESETS_STANDARD_PHASE_END);
      step::Give(c, monster, EFFECT_CANNOT_DIRECT_ATTACK, {}, RESETS_STANDARD_PHASE_END,
                 EFFECT_FLAG_CANNOT_DISABLE);
    }
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_DISABLE)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_ALBAZ},
          .listed_series = {SET_SPRINGANS}};
}

}  // namespace c10584050
