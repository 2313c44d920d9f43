/*
 * Narrows the lasting effects on a card or player by count limit, target or value. RulesOn joins a
 * monster's own effects with its controller's, and the last two functions ask their questions of
 * that list.
 */
#include "locks.h"

namespace engine {

bool IsWhollyLocked(EffectCode code, Player player) {
  return std::ranges::any_of(EffectsOn(player, code), [](Effect lock) { return !lock->target; });
}

Effects UsableEffectsOn(Card card, Code code, Player user) {
  Effects effects = EffectsOn(card, code);
  std::erase_if(effects, [user](Effect effect) { return !effect.CheckCountLimit(user); });
  return effects;
}

Effects RulesOn(Card monster, Code code) {
  if (game().index[code].empty()) return {};
  Effects rules = EffectsOn(monster, code);
  // Only the controller's effects have their target asked; those on the monster itself are already
  // in.
  for (Effect effect : EffectsOn(monster->place.controler, code)) {
    if (Passes(effect, effect->target, monster)) rules.push_back(effect);
  }
  return rules;
}

bool HoldsAgainst(Card monster, Code code, Card other) {
  return std::ranges::any_of(RulesOn(monster, code),
                             [&](Effect effect) { return Passes(effect, effect->value, other); });
}

bool IsUnder(Card monster, Code code) { return !RulesOn(monster, code).empty(); }

}  // namespace engine
