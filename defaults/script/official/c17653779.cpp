// When your opponent activates a Spell that targets exactly 1 monster: target another monster that
// would be a valid target; that Spell now targets it.
#include "card_script.h"

namespace c17653779 {

// Redirects an opponent's Spell by replacing the target list of its chain link. The condition
// stores the Spell's single target as the effect's label object, the target step offers other
// monsters that Spell accepts, and the operation hands over the pick.
constexpr Passcode id = 17653779;

static bool condition(const Call& call) {
  if (call.rp == call.tp || !call.re.IsHasType(EFFECT_TYPE_ACTIVATE) || !call.re.IsSpellEffect() ||
      !call.re.IsHasProperty(EFFECT_FLAG_CARD_TARGET))
    return false;
  Group targets = Duel::GetChainInfo(call.ev).target_cards;
  if (targets.size() != 1) return false;
  call.e.SetLabelObject(targets.GetFirst());
  // A Spell aimed at one card in a Graveyard fails here.
  return targets.GetFirst().IsLocation(LOCATION_MZONE);
}

static bool target(const Call& call) {
  int link = call.ev;
  Query valid = Both(LOCATION_MZONE)
                    .Where([link](Card c) { return Duel::CheckChainTarget(link, c); })
                    .Except(call.e.GetLabelObject<Card>());
  if (call.chkc) return valid.Matches(call.chkc);
  if (call.IsProbe()) return Duel::IsExistingTarget(valid);
  step::Target(call.tp, HINTMSG_TARGET, valid);
  return true;
}

static void activate(const Call& call) {
  // Link 0 is the one now resolving, so this reads the pick from target(), while call.ev is the
  // Spell's link.
  Group targets = Duel::GetChainInfo(0).target_cards;
  // If the pick no longer relates to this effect, the Spell keeps its old target.
  if (targets.GetFirst().IsRelateToEffect(call.e)) Duel::ChangeTargetCard(call.ev, targets);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_CHAINING)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17653779
