// If a face-up Chronomaly monster you control would be destroyed by your opponent's card effect or
// by battle with your opponent's monster, you can discard this card instead. You can pay 1000 Life
// Points; Special Summon this card from your Graveyard, but return it to the hand during the End
// Phase. You can use this effect of this card's name only once per turn, and you cannot Special
// Summon monsters, except Chronomaly monsters, the turn you use it.
#include "families/chronomaly.h"

namespace c24506253 {

constexpr Passcode id = 24506253;

static bool is_protected(Card c, Player p) {
  return c.IsFaceup() && c.IsLocation(LOCATION_MZONE) && c.IsControler(p) && chronomaly::Is(c) &&
         !c.IsReason(REASON_REPLACE) && c.IsReason(REASON_EFFECT | REASON_BATTLE) &&
         c.GetReasonPlayer() == p.Opponent();
}

static bool reptg(const Call& call) {
  if (call.IsProbe()) {
    return call.Handler().IsDiscardable() &&
           call.eg.IsExists([tp = call.tp](Card c) { return is_protected(c, tp); });
  }
  return Duel::SelectEffectYesNo(call.tp, call.Handler(), aux::SystemString(96));
}

static bool repval(Effect e, Card c) { return is_protected(c, e.GetHandlerPlayer()); }

static void repop(const Call& call) {
  Duel::SendtoGrave(call.Handler(), REASON_EFFECT | REASON_DISCARD);
}

static bool spcost(const Call& call) {
  if (call.IsProbe()) {
    return Duel::CheckLPCost(call.tp, 1000) &&
           Duel::GetCustomActivityCount(id, call.tp, ACTIVITY_SPSUMMON) == 0;
  }
  Duel::PayLPCost(call.tp, 1000);
  step::LockSpecialSummons(call, std::not_fn(chronomaly::Is), STRING_NONE, EFFECT_FLAG_OATH);
  aux::RegisterClientHint(call.Handler(), call.tp, aux::Stringid(id, 2));
  return true;
}

static bool sptg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) return step::CanSummonSelf(call);
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         {.cards = c, .count = 1, .player = call.tp, .param = LOCATION_GRAVE});
  return true;
}

// Back to the hand in the End Phase, unless the card left the field meanwhile.
static bool retcon(const Call& call) {
  Card c = call.e.GetLabelObject<Card>();
  if (c.GetFlagEffectLabel(id) != call.e.GetLabel()) {
    call.e.Reset();
    return false;
  }
  return true;
}

static void retop(const Call& call) {
  Duel::SendtoHand(call.e.GetLabelObject<Card>(), REASON_EFFECT);
}

static void spop(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card c = step::RelatedSelf(call);
  if (!c || Duel::SpecialSummon(c, call.tp, {.ignore_conditions = true}) == 0) return;
  int field_id = c.GetFieldID();
  c.RegisterFlagEffect(id, RESET_EVENT | RESETS_STANDARD, {.label = field_id});
  DuelWatcher(c, EVENT_PHASE + PHASE_END)
      .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
      .SetCountLimit(1)
      .SetLabel(field_id)
      .SetLabelObject(c)
      .SetCondition(retcon)
      .SetOperation(retop)
      .RegisterFor(call.tp);
}

static void initial_effect(Card c) {
  Watcher(c, LOCATION_HAND, EFFECT_DESTROY_REPLACE)
      .SetTarget(reptg)
      .SetValue(repval)
      .SetOperation(repop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
  Duel::AddCustomActivityCounter(id, ACTIVITY_SPSUMMON, chronomaly::Is);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_CHRONOMALY}};
}

}  // namespace c24506253
