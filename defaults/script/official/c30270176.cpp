// Cannot be Special Summoned except from your hand by revealing 3 Cubic cards with different names
// in your hand. Unaffected by activated monster effects of other cards with 3000 or less original
// ATK. If this card attacks and destroys a monster by battle: it can attack again in this Battle
// Phase. Once per turn by name, during the End Phase of your turn: each player takes 3000 damage.
#include "families/cubic.h"

namespace c30270176 {

constexpr Passcode id = 30270176;

static bool revealable(Card c) { return cubic::IsMember(c) && !c.IsPublic(); }

static void reveal(const Call& call, const Group& picked) {
  Duel::ConfirmCards(call.Opponent(), picked);
  Duel::ShuffleHand(call.tp);
}

static bool immune(Effect e, Effect te) {
  Card owner = te.GetOwner();
  int base = owner.GetBaseAttack();
  return owner != e.GetOwner() && te.IsMonsterEffect() && te.IsActivated() && base >= 0 &&
         base <= 3000;
}

static bool atkcon(const Call& call) {
  return Duel::GetAttacker() == call.Handler() && aux::bdcon(call);
}

static bool atktg(const Call& call) {
  Card c = call.Handler();
  return !call.IsProbe() || (c.IsRelateToBattle() && !c.IsHasEffect(EFFECT_EXTRA_ATTACK));
}

static void atkop(const Call& call) {
  Card c = call.Handler();
  if (!c.IsRelateToBattle() || !c.IsFaceup()) return;
  SingleEffect(c, EFFECT_EXTRA_ATTACK)
      .SetDescription(aux::SystemString(3201))
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
      .SetValue(1)
      .SetReset(RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_BATTLE)
      .Register();
}

static bool damcon(const Call& call) { return Duel::IsTurnPlayer(call.tp); }

static bool damtg(const Call& call) {
  return step::Declare(call, CATEGORY_DAMAGE, Amount(PLAYER_ALL, 3000));
}

static void damop(const Call& call) {
  Duel::Damage(call.tp, 3000, REASON_EFFECT, true);
  Duel::Damage(call.Opponent(), 3000, REASON_EFFECT, true);
  Duel::RDComplete();
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .SetValue(aux::FALSE)
      .Register();

  Price price = price::Picked(Yours(LOCATION_HAND, revealable), HINTMSG_CONFIRM, reveal,
                              {.min = 3, .check = aux::dncheck});
  PaidProcedure(c, LOCATION_HAND, price).AddProperty(EFFECT_FLAG_CANNOT_DISABLE).Register();

  SingleEffect(c, EFFECT_IMMUNE_EFFECT).WhileIn(LOCATION_MZONE).SetValue(immune).Register();

  OptionalTrigger(c, EVENT_BATTLE_DESTROYING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(atkcon)
      .SetTarget(atktg)
      .SetOperation(atkop)
      .Register();

  ForcedTrigger(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DAMAGE)
      .SetCountLimit(1, id)
      .SetCondition(damcon)
      .SetTarget(damtg)
      .SetOperation(damop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_CUBIC}}; }

}  // namespace c30270176
