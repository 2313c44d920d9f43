// When a card or effect of another name is activated: target 1 monster on the field and destroy it,
// or target 1 Spell or Trap on the field and destroy it. Each once per turn.
#include "card_script.h"
#include "families/chain_answers.h"

namespace c19025379 {

constexpr Passcode id = 19025379;
constexpr Passcode kRitualSpell = 45410988;

static bool condition(const Call& call) {
  return !call.re.GetHandler().IsCode(id) && chain_answers::IsStanding(call);
}

static bool announce_and_target(const Call& call, const Query& targets) {
  if (!call.IsProbe()) Duel::Hint(HINT_OPSELECTED, call.Opponent(), call.e.GetDescription());
  return step::TargetAndDeclare(call, CATEGORY_DESTROY, HINTMSG_DESTROY, targets);
}

static bool monstertg(const Call& call) { return announce_and_target(call, Both(LOCATION_MZONE)); }

static void monsterop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && tc.IsMonster()) Duel::Destroy(tc, REASON_EFFECT);
}

static bool spelltraptg(const Call& call) {
  return announce_and_target(call, Both(LOCATION_ONFIELD).Where(&Card::IsSpellTrap));
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Effect destroy = Quick(c, LOCATION_MZONE, EVENT_CHAINING)
                       .SetDescription(aux::Stringid(id, 0))
                       .SetCategory(CATEGORY_DESTROY)
                       .SetProperty(EFFECT_FLAG_CARD_TARGET)
                       .SetCountLimit(1)
                       .SetCondition(condition)
                       .SetTarget(monstertg)
                       .SetOperation(monsterop)
                       .Register();
  destroy.Clone()
      .SetDescription(aux::Stringid(id, 1))
      .SetTarget(spelltraptg)
      .SetOperation(step::DestroyTargets)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kRitualSpell, id}};
}

}  // namespace c19025379
