// Choose 1 card that is counting turns: its count moves on by one turn.
#include "card_script.h"

namespace c1082946 {

constexpr Passcode id = 1082946;

// Such a card bears a countdown hook: an effect whose code is this card's passcode and whose
// operation advances the count.
static Query counting() {
  return Both(LOCATION_ALL).Where([](Card c) { return static_cast<bool>(c.IsHasEffect(id)); });
}

static bool target(const Call& call) {
  return !call.IsProbe() || Duel::IsExistingMatchingCard(counting());
}

static Effect choose_hook(Player player, const std::vector<Effect>& hooks) {
  if (hooks.size() == 1) return hooks.front();
  std::vector<StringId> descriptions;
  for (Effect hook : hooks) descriptions.push_back(hook.GetDescription());
  Duel::Hint(HINT_SELECTMSG, player, HINTMSG_EFFECT);
  return hooks[Duel::SelectOption(player, descriptions)];
}

static void activate(const Call& call) {
  Card card = step::SelectOne(call.tp, aux::Stringid(id, 0), counting());
  if (!card) return;
  std::vector<Effect> hooks = card.GetCardEffect(id);
  if (hooks.empty()) return;
  Effect hook = choose_hook(call.tp, hooks);
  hook.GetOperation()(
      Call{.e = hook, .tp = hook.GetOwnerPlayer(), .ep = PLAYER_0, .ev = id, .rp = PLAYER_0});
}

static void initial_effect(Card c) {
  Activation(c).SetTarget(target).SetOperation(activate).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1082946
