// Each time a Spell Card is activated, place 1 Spell Counter on this card when it resolves. Target
// 1 face-up monster and remove 1 Spell Counter from this card for each 700 of its ATK, rounded up
// and at least 1: destroy it.
#include "card_script.h"

namespace c21051146 {

constexpr Passcode id = 21051146;
constexpr int kAttackPerCounter = 700;

static void add_counter(const Call& call) {
  // Flag 1 is that of aux::chainreg: this card was there when the Spell was activated.
  if (call.re.IsHasType(EFFECT_TYPE_ACTIVATE) && call.re.IsSpellEffect() &&
      call.Handler().HasFlagEffect(1)) {
    call.Handler().AddCounter(COUNTER_SPELL, 1);
  }
}

static int price_of(Card monster) {
  return std::max(1, (monster.GetAttack() + kAttackPerCounter - 1) / kAttackPerCounter);
}

// The price depends on the target, so it is paid here and not in a cost.
static bool destg(const Call& call) {
  Card c = call.Handler();
  Query affordable = Both(LOCATION_MZONE).Where([c, tp = call.tp](Card monster) {
    return monster.IsFaceup() &&
           c.IsCanRemoveCounter(tp, COUNTER_SPELL, price_of(monster), REASON_COST);
  });
  if (call.IsProbe()) return step::CanTarget(call, affordable);
  Card tc = step::Target(call.tp, HINTMSG_DESTROY, affordable).GetFirst();
  c.RemoveCounter(call.tp, COUNTER_SPELL, price_of(tc), REASON_COST);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(tc));
  return true;
}

static void initial_effect(Card c) {
  c.EnableCounterPermit(COUNTER_SPELL);
  Watcher(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation(aux::chainreg)
      .Register();
  Watcher(c, LOCATION_MZONE, EVENT_CHAIN_SOLVED).SetOperation(add_counter).Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::DestroyTarget(Anyones(LOCATION_MZONE)))
      .SetTarget(destg)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .counter_list = {COUNTER_SPELL}};
}

}  // namespace c21051146
