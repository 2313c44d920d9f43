// You can Normal Summon this card without Tributing. If you do, destroy it during the End Phase,
// and you take 1000 damage.
#include "card_script.h"
#include "families/archfiend.h"

namespace c28601770 {

// Summoning through the procedure without Tributes runs ntop, which puts the End Phase trigger on
// the card itself, so a summon that does not use the procedure brings no drawback.
constexpr Passcode id = 28601770;
constexpr int kDamage = 1000;

static bool ntcon(Effect, Card c, int min_tributes) {
  return archfiend::MayGoWithoutTributes(c, min_tributes);
}

static bool destg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(call.Handler()));
  Duel::SetOperationInfo(CATEGORY_DAMAGE, Amount(call.tp, kDamage));
  return true;
}

static void desop(const Call& call) {
  Card c = step::FaceupSelf(call);
  // The damage hangs on the destruction: a card that survives costs its player no LP.
  if (c && Duel::Destroy(c, REASON_EFFECT) > 0) Duel::Damage(call.tp, kDamage, REASON_EFFECT);
}

static void ntop(const Call& call) {
  // The operation runs while the card is still on its way to the field, so RESET_TOFIELD is masked
  // out, or the arrival itself would erase this trigger.
  ForcedTrigger(call.c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_DAMAGE)
      .SetCountLimit(1)
      .SetTarget(destg)
      .SetOperation(desop)
      .SetReset(RESET_EVENT | (RESETS_STANDARD & ~(RESET_TOFIELD | RESET_TEMP_REMOVE)))
      .Register();
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_SUMMON_PROC)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetCondition(ntcon)
      .SetOperation(ntop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28601770
