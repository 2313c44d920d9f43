// 2+ monsters other than Tokens. Once per turn by name, if Link Summoned: for each monster in the
// Graveyards that is a Dragon, inflict 100 damage; a Dinosaur, this card gains 200 ATK; a Sea
// Serpent, the opponent's monsters lose 300 ATK; a Wyrm, gain 400 Life Points.
#include "card_script.h"
#include "families/link_monsters.h"

namespace c2411269 {

constexpr Passcode id = 2411269;

static int buried(Race race) {
  auto is_of_race = [race](Card c) { return c.IsRace(race); };
  return Duel::GetMatchingGroupCount(Both(LOCATION_GRAVE).Where(is_of_race));
}

static Group weakened(Player tp) {
  return Duel::GetMatchingGroup(Opposing(tp, LOCATION_MZONE).Where(&Card::IsFaceup));
}

static bool target(const Call& call) {
  if (call.IsProbe()) {
    int all = buried(RACE_DRAGON | RACE_DINOSAUR | RACE_SEASERPENT | RACE_WYRM);
    return all > 0 && (buried(RACE_SEASERPENT) < all || !weakened(call.tp).empty());
  }
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.Opponent(), 100 * buried(RACE_DRAGON)));
  Duel::SetOperationInfo(CATEGORY_RECOVER, Amount(call.tp, 400 * buried(RACE_WYRM)));
  return true;
}

static void operation(const Call& call) {
  int dragons = buried(RACE_DRAGON);
  int dinosaurs = buried(RACE_DINOSAUR);
  int serpents = buried(RACE_SEASERPENT);
  int wyrms = buried(RACE_WYRM);
  Card c = call.Handler();
  if (dragons > 0) Duel::Damage(call.Opponent(), 100 * dragons, REASON_EFFECT);
  if (dinosaurs > 0 && step::FaceupSelf(call))
    step::Give(c, c, EFFECT_UPDATE_ATTACK, 200 * dinosaurs);
  if (serpents > 0) {
    for (Card monster : weakened(call.tp))
      step::Give(c, monster, EFFECT_UPDATE_ATTACK, -300 * serpents);
  }
  if (wyrms > 0) Duel::Recover(call.tp, 400 * wyrms, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::NotOfType(TYPE_TOKEN), .min = 2});

  link_monsters::LinkSummonTrigger(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DAMAGE | CATEGORY_RECOVER | CATEGORY_ATKCHANGE)
      .SetCountLimit(1, id)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2411269
