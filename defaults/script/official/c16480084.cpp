// If this card is Special Summoned by an Evoltile's effect: it gains 500 DEF. If this card, so
// summoned, is destroyed by battle and sent to the Graveyard: you can add 1 Evoltile monster from
// your Deck to your hand.
#include "families/evolsaur.h"

namespace c16480084 {

constexpr Passcode id = 16480084;

// Turned face-down before it resolves, it would keep the gain once flipped: it gains nothing.
static void defop(const Call& call) {
  Card c = step::FaceupSelf(call);
  if (!c) return;
  SingleEffect(c, EFFECT_UPDATE_DEFENSE)
      .SetValue(500)
      .SetReset(RESET_EVENT | RESETS_STANDARD_DISABLE)
      .Register();
}

// Remembers, as the card leaves the field, whether it had been summoned in the band.
static void leaveop(const Call& call) { call.e.SetLabel(aux::evospcon(call.e) ? 1 : 0); }

static bool thcon(const Call& call) {
  Card c = call.Handler();
  return c.IsLocation(LOCATION_GRAVE) && c.IsReason(REASON_BATTLE) &&
         call.e.GetLabelObject<Effect>().GetLabel() == 1;
}

static bool thfilter(Card c) { return c.IsSetCard(SET_EVOLTILE) && c.IsMonster(); }

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCondition(aux::evospcon)
      .SetOperation(defop)
      .Register();

  Effect leaving = Watcher(c, EVENT_LEAVE_FIELD_P)
                       .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
                       .SetOperation(leaveop)
                       .Register();

  OptionalTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::Search(Yours(LOCATION_DECK, thfilter), action::Chosen::kForNoPlayer))
      .SetLabelObject(leaving)
      .SetCondition(thcon)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_EVOLTILE}};
}

}  // namespace c16480084
