// 1 Watt Tuner + 1 or more non-Tuner Thunder monsters. This card can attack directly. If this card
// inflicts battle damage to your opponent by a direct attack: banish 1 card from your Deck,
// face-up. During your second Standby Phase after that, add it to your hand.
#include "families/watt.h"

namespace c29765339 {

constexpr Passcode id = 29765339;

static bool rmcon(const Call& call) { return watt::DirectHit(call); }

static bool rmtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetOperationInfo(CATEGORY_REMOVE, CardsFrom(1, call.tp, LOCATION_DECK));
  return true;
}

static bool retcon(const Call& call) { return Duel::IsTurnPlayer(call.Handler().GetControler()); }

// The first of those Standby Phases only counts; the second brings the card back.
static void retop(const Call& call) {
  Card tc = call.Handler();
  if (call.e.GetLabel() == 1) {
    step::AddToHand(tc.GetOwner(), tc);
  } else {
    call.e.SetLabel(1);
  }
}

static void rmop(const Call& call) {
  Card tc =
      step::SelectOne(call.tp, HINTMSG_REMOVE,
                      Own(call.tp, LOCATION_DECK).Where([](Card t) { return t.IsAbleToRemove(); }));
  if (!tc || Duel::Remove(tc, POS_FACEUP, REASON_EFFECT) == 0) return;
  Watcher(call.Handler(), LOCATION_REMOVED, EVENT_PHASE + PHASE_STANDBY)
      .SetCountLimit(1)
      .SetLabel(0)
      .SetCondition(retcon)
      .SetOperation(retop)
      .SetReset(RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_STANDBY | RESET_SELF_TURN, 2)
      .RegisterOn(tc);
}

static void initial_effect(Card c) {
  watt::AddSynchroProcedure(c);

  SingleEffect(c, EFFECT_DIRECT_ATTACK).Register();

  ForcedTrigger(c, EVENT_BATTLE_DAMAGE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_REMOVE)
      .SetCondition(rmcon)
      .SetTarget(rmtg)
      .SetOperation(rmop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_WATT}}; }

}  // namespace c29765339
