// 2 or 3 monsters, including a Link Monster. Cannot be destroyed by battle with an Effect Monster.
// Once per turn by name, if you control no other face-up Effect Monster: destroy the opponent's
// face-up Effect Monsters, up to the number of non-Effect Monsters on your field and in your
// Graveyard.
#include "card_script.h"

namespace c23935886 {

constexpr Passcode id = 23935886;

static bool has_effects(Card c) { return c.IsType(TYPE_EFFECT); }

static Query effect_monsters(Player player) {
  return Own(player, LOCATION_MZONE).Where(aux::FaceupFilter(has_effects));
}

static int most_to_destroy(Player tp) {
  return Duel::GetMatchingGroupCount(
      Own(tp, LOCATION_MZONE | LOCATION_GRAVE).Where(aux::FaceupFilter(&Card::IsNonEffectMonster)));
}

static bool descon(const Call& call) {
  return !Duel::IsExistingMatchingCard(effect_monsters(call.tp).Except(call.Handler()));
}

static bool destg(const Call& call) {
  Group monsters = Duel::GetMatchingGroup(effect_monsters(call.Opponent()));
  if (call.IsProbe()) return most_to_destroy(call.tp) > 0 && !monsters.empty();
  return step::Declare(call, CATEGORY_DESTROY, {.cards = monsters, .count = 1});
}

static void desop(const Call& call) {
  int most = most_to_destroy(call.tp);
  if (most == 0) return;
  Group chosen = step::Select(call.tp, HINTMSG_DESTROY, effect_monsters(call.Opponent()), 1, most);
  Duel::Destroy(chosen, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(
      c, {.min = 2, .max = 3, .check = material::Including(material::OfType(TYPE_LINK))});

  SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE)
      .SetValue(aux::TargetBoolFunction(has_effects))
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetCountLimit(1, id)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c23935886
