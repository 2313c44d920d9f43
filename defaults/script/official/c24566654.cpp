// While you control CARD_RED_DRAGON_ARCHFIEND, when your opponent activates a card that would
// inflict damage to you: your opponent takes that damage instead, doubled.
#include "card_script.h"

namespace c24566654 {

// Answers an opponent's card activation with two player effects that last until the chain ends:
// one reflects the damage, the other doubles it on the opponent's side. Both carry the answered
// link's chain id as their label and ask the same helper about the damage, so they agree on which
// damage counts.
constexpr Passcode id = 24566654;

static bool condition(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_ONFIELD).Where([](Card c) {
           return c.IsFaceup() && c.IsCode(CARD_RED_DRAGON_ARCHFIEND);
         })) &&
         call.ep == call.Opponent() && call.re.IsHasType(EFFECT_TYPE_ACTIVATE) &&
         aux::damcon1(call);
}

static bool reflect(Effect e, Effect, int, Reason r) { return aux::DealtByAnsweredLink(e, r); }

// Damage of 800 from the answered link becomes 1600; any other damage keeps its amount.
static int doubled(Effect e, Effect, int amount, Reason r) {
  return aux::DealtByAnsweredLink(e, r) ? amount * 2 : amount;
}

static void activate(const Call& call) {
  // Read now from the link in call.ev, because the value functions run later and are not given
  // this call.
  int chain_id = Duel::GetChainInfo(call.ev).chain_id;
  PlayerEffect(call.Handler(), EFFECT_REFLECT_DAMAGE, Side::You)
      .SetLabel(chain_id)
      .SetValue(reflect)
      .SetReset(RESET_CHAIN)
      .RegisterFor(call.tp);
  PlayerEffect(call.Handler(), EFFECT_CHANGE_DAMAGE, Side::Opponent)
      .SetLabel(chain_id)
      .SetValue(doubled)
      .SetReset(RESET_CHAIN)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(condition)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_RED_DRAGON_ARCHFIEND}};
}

}  // namespace c24566654
