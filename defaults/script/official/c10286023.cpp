// If Special Summoned by the effect of an Adamancipator card: draw 1 card. From the Graveyard,
// target 1 WATER Synchro Monster you control or in your Graveyard: return it to the Extra Deck,
// then put this card on top of your Deck and reveal it. Each once per turn.
#include "families/adamancipator.h"

namespace c10286023 {

constexpr Passcode id = 10286023;

static bool drcon(const Call& call) {
  return call.re && adamancipator::IsMember(call.re.GetHandler());
}

static bool tdfilter(Card c) {
  return c.IsAttribute(ATTRIBUTE_WATER) && c.IsType(TYPE_SYNCHRO) &&
         (c.IsFaceup() || c.IsLocation(LOCATION_GRAVE)) && c.IsAbleToExtra();
}

static bool tdtg(const Call& call) {
  Query synchros = Own(call.tp, LOCATION_MZONE | LOCATION_GRAVE).Where(tdfilter);
  if (call.chkc) return synchros.Matches(call.chkc);
  if (call.IsProbe()) return step::CanTarget(call, synchros) && call.Handler().IsAbleToDeck();
  Card target = step::Target(call.tp, HINTMSG_TODECK, synchros).GetFirst();
  Duel::SetOperationInfo(
      CATEGORY_TODECK,
      {.cards = call.Handler(), .count = 1, .player = call.tp, .param = LOCATION_GRAVE});
  if (target.IsLocation(LOCATION_GRAVE)) {
    Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, {.cards = target, .count = 1, .player = call.tp});
  }
  return true;
}

static void tdop(const Call& call) {
  Card target = step::RelatedTarget(call);
  if (!target || Duel::SendtoDeck(target, SEQ_DECKTOP, REASON_EFFECT) == 0) return;
  if (!target.IsLocation(LOCATION_EXTRA)) return;
  Card c = step::RelatedSelf(call);
  if (!c || Duel::SendtoDeck(c, SEQ_DECKTOP, REASON_EFFECT) == 0) return;
  Duel::ConfirmDecktop(call.tp, 1);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP)
      .SetCountLimit(1, id)
      .SetCondition(drcon)
      .Does(action::DrawUntargeted(1))
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ADAMANCIPATOR}};
}

}  // namespace c10286023
