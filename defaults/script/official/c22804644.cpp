// Cannot be Special Summoned except by an effect. If this card is Special Summoned: look at the
// opponent's hand and the monsters they control, and destroy each monster among them with 1500 or
// more ATK. Until the end of the opponent's third turn, each time they draw, they show you what
// they drew, and each monster among it with 1500 or more ATK is destroyed.
#include "card_script.h"

namespace c22804644 {

constexpr Passcode id = 22804644;
constexpr Passcode kMaterialTrap = 57728570;
constexpr Code kCountdown = 1082946;
constexpr int kTurns = 3;
constexpr ResetFlags kReset = RESET_PHASE | PHASE_END | RESET_OPPO_TURN;

static bool is_strong_monster(Card c) { return c.IsMonster() && c.IsAttackAbove(1500); }

static bool target(const Call& call) {
  if (call.IsProbe()) return true;
  Group strong = Duel::GetMatchingGroup(Opposing(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFaceup() && c.GetAttack() >= 1500;
  }));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(strong));
  return true;
}

static void drawop(const Call& call) {
  if (call.ep == call.e.GetOwnerPlayer()) return;
  Group drawn = call.eg.Filter([](Card c) { return c.IsLocation(LOCATION_HAND); });
  if (drawn.empty()) return;
  Duel::ConfirmCards(call.ep.Opponent(), drawn);
  Duel::Destroy(drawn.Filter(is_strong_monster), REASON_EFFECT);
  Duel::ShuffleHand(call.ep);
}

// One more turn counted. `hook` is the countdown hook when it made the advance.
static void advance(Effect count, Effect hook) {
  int turns = count.GetLabel() + 1;
  count.SetLabel(turns);
  count.GetHandler().SetTurnCounter(turns);
  if (turns != kTurns) return;
  if (Effect watch = count.GetLabelObject<Effect>(); !watch.IsDeleted()) watch.Reset();
  if (hook && !hook.IsDeleted()) hook.Reset();
}

static bool countcon(const Call& call) { return Duel::IsTurnPlayer(call.tp.Opponent()); }

static void countop(const Call& call) { advance(call.e, Effect()); }

static void hookop(const Call& call) { advance(call.e.GetLabelObject<Effect>(), call.e); }

static void operation(const Call& call) {
  Card c = call.Handler();
  Player opp = call.Opponent();
  Group seen = Duel::GetFieldGroup(opp, LOCATION_MZONE | LOCATION_HAND);
  if (!seen.empty()) {
    Duel::ConfirmCards(call.tp, seen);
    Duel::Destroy(seen.Filter(is_strong_monster), REASON_EFFECT);
    Duel::ShuffleHand(opp);
  }
  Effect watch = DuelWatcher(c, EVENT_DRAW)
                     .SetProperty(EFFECT_FLAG_DELAY)
                     .SetOperation(drawop)
                     .SetReset(kReset, kTurns)
                     .RegisterFor(call.tp);
  Effect count = DuelWatcher(c, EVENT_PHASE + PHASE_END)
                     .SetCountLimit(1)
                     .SetCondition(countcon)
                     .SetOperation(countop)
                     .SetReset(kReset, kTurns)
                     .SetLabel(0)
                     .SetLabelObject(watch)
                     .RegisterFor(call.tp);
  SingleEffect(c, kCountdown)
      .SetDescription(aux::Stringid(id, call.tp == c.GetOwner() ? 0 : 1))
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE | EFFECT_FLAG_IGNORE_IMMUNE |
                   EFFECT_FLAG_SET_AVAILABLE)
      .SetOwnerPlayer(call.tp)
      .SetLabelObject(count)
      .SetOperation(hookop)
      .SetReset(kReset, kTurns)
      .Register();
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  SingleEffect(c, EFFECT_SPSUMMON_CONDITION)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE)
      .Register();
  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetCategory(CATEGORY_DESTROY)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .material_trap = kMaterialTrap};
}

}  // namespace c22804644
