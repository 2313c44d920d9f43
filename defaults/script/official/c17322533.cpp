// Once per turn, if a monster is Special Summoned from your hand to your field, and it is the only
// one: you can draw 1 card. In your End Phase, send this card to the Graveyard unless it drew since
// the last Draw Phase.
#include "card_script.h"

namespace c17322533 {

constexpr Passcode id = 17322533;

static bool drcon(const Call& call) {
  if (call.eg.size() != 1) return false;
  Card c = call.eg.GetFirst();
  return c.IsPreviousLocation(LOCATION_HAND) && c.IsControler(call.tp);
}

static void drop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c) return;
  // The mark that it drew ends as it turns face-down, and so is not given to a Set card.
  if (step::DrawTargetPlayer() == 0 || !c.IsFaceup()) return;
  c.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD | RESET_PHASE | PHASE_DRAW,
                       {.reset_count = Duel::IsPhase(PHASE_DRAW) ? 2 : 1});
}

static bool tgcon(const Call& call) {
  return Duel::IsTurnPlayer(call.tp) && !call.Handler().HasFlagEffect(id);
}

static void tgop(const Call& call) { Duel::SendtoGrave(call.Handler(), REASON_EFFECT); }

static void initial_effect(Card c) {
  Activation(c).Register();
  OptionalTrigger(c, LOCATION_SZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Draw(1))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetCondition(drcon)
      .SetOperation(drop)
      .Register();
  Watcher(c, LOCATION_SZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1)
      .SetCondition(tgcon)
      .SetOperation(tgop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17322533
