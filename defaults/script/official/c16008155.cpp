// If another face-up monster is on the field, destroy this card. If this card is targeted by a
// Spell or Trap effect, destroy it after that effect resolves (right after damage calculation, if
// that effect resolved during the Damage Step before it). Neither player can Normal Summon.
#include "families/reptilianne.h"

namespace c16008155 {

constexpr Passcode id = 16008155;

static bool sdcon(Effect e) {
  Card c = e.GetHandler();
  return c.GetOwnerTargetCount() > 0 ||
         Duel::IsExistingMatchingCard(Both(LOCATION_MZONE).Except(c).Where(&Card::IsFaceup));
}

// The notice remembers the Spell or Trap effect that targeted this card; its label is the pending
// destruction, due after the next damage calculation, with this card's field id beside it.
static void noticeop(const Call& call) {
  Card c = call.Handler();
  if (!call.re.GetHandler().IsSpellTrap() || !c.IsFaceup() || !c.IsLocation(LOCATION_MZONE)) {
    return;
  }
  call.e.SetLabelObject(call.re);
  call.e.SetLabel(0);
}

static void solvedop(const Call& call) {
  Effect notice = call.e.GetLabelObject<Effect>();
  Card c = call.Handler();
  if (!notice.HasLabelObject() || call.re != notice.GetLabelObject<Effect>() ||
      !c.IsRelateToEffect(call.re)) {
    return;
  }
  if (Duel::IsPhase(PHASE_DAMAGE) && !Duel::IsDamageCalculated()) {
    notice.SetLabel({1, c.GetRealFieldID()});
  } else if (!c.IsDisabled()) {
    Duel::Destroy(c, REASON_EFFECT);
  }
}

static void battledop(const Call& call) {
  Effect notice = call.e.GetLabelObject<Effect>();
  int pending = notice.GetLabel();
  Card c = call.Handler();
  // Once this card has left the field, even to come back, it is another card, which owes nothing.
  bool same = notice.GetLabel(1) == c.GetRealFieldID();
  notice.SetLabel(0);
  if (pending == 1 && same && !c.IsDisabled()) Duel::Destroy(c, REASON_EFFECT);
}

static void initial_effect(Card c) {
  SingleEffect(c, EFFECT_SELF_DESTROY).WhileIn(LOCATION_MZONE).SetCondition(sdcon).Register();

  Effect notice = Watcher(c, EVENT_BECOME_TARGET)
                      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
                      .SetOperation(noticeop)
                      .Register();
  Watcher(c, LOCATION_MZONE, EVENT_CHAIN_SOLVED)
      .SetLabelObject(notice)
      .SetOperation(solvedop)
      .Register();
  Watcher(c, LOCATION_MZONE, EVENT_BATTLED)
      .SetLabelObject(notice)
      .SetOperation(battledop)
      .Register();

  PlayerEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SUMMON, Side::Both).SetValue(1).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16008155
