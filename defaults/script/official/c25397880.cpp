// You can target 1 Nephthys card in your Graveyard, except a card of this name; destroy 1 card in
// your hand, and if you do, add that target to your hand. You can use this effect of this card's
// name only once per turn. If this card is destroyed by a card effect and sent to the Graveyard:
// during your next Standby Phase, you can add 1 Nephthys card from your Graveyard to your hand,
// except a card of this name. You can use this effect of this card's name only once per turn.
#include "families/nephthys.h"

namespace c25397880 {

constexpr Passcode id = 25397880;

static Query returned(Player tp) {
  return Own(tp, LOCATION_GRAVE).Where([](Card c) {
    return nephthys::Is(c) && !c.IsCode(id) && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  Query targets = returned(call.tp);
  if (call.chkc) return targets.Matches(call.chkc);
  if (call.IsProbe()) {
    return Duel::IsExistingTarget(targets) && Duel::GetFieldGroupCount(call.tp, LOCATION_HAND) > 0;
  }
  Group tc = step::Target(call.tp, HINTMSG_ATOHAND, targets);
  Duel::SetOperationInfo(CATEGORY_DESTROY, CardsFrom(1, call.tp, LOCATION_HAND));
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(tc));
  return true;
}

static void thop(const Call& call) {
  Card destroyed = step::SelectOne(call.tp, HINTMSG_DESTROY, Own(call.tp, LOCATION_HAND));
  if (!destroyed || Duel::Destroy(destroyed, REASON_EFFECT) == 0) return;
  Card tc = step::RelatedTarget(call);
  if (tc) Duel::SendtoHand(tc, REASON_EFFECT);
}

static bool standbycon(const Call& call) { return nephthys::CanReturn(call, id); }

static bool standbytg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(returned(call.tp));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_GRAVE));
  call.Handler().ResetFlagEffect(id);
  return true;
}

static void standbyop(const Call& call) { step::AddToHand(call.tp, returned(call.tp)); }

static void initial_effect(Card c) {
  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_DESTROY)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  Effect watcher = nephthys::AddReturnWatcher(c, id, REASON_DESTROY | REASON_EFFECT, true);
  watcher.Register();
  OptionalTrigger(c, LOCATION_GRAVE, EVENT_PHASE + PHASE_STANDBY)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND)
      .SetCountLimit(1, {id, 1})
      .SetLabelObject(watcher)
      .SetCondition(standbycon)
      .SetTarget(standbytg)
      .SetOperation(standbyop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_NEPHTHYS}};
}

}  // namespace c25397880
