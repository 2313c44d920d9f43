// When a monster effect or a Spell or Trap Card is activated, while you control a face-up Machine
// TG monster: negate the activation, and if you do, destroy that card. If a Synchro monster is
// banished face-up: you can Set this card from your Graveyard, but banish it when it leaves the
// field. You can use only one of this card's effects per turn, and only once that turn.
#include "families/tg.h"

namespace c2339825 {

constexpr Passcode id = 2339825;

static bool negcon(const Call& call) {
  return aux::CanNegateCardOrMonsterEffect(call) && tg::ControlsMachine(call.tp);
}

static bool setcon(const Call& call) {
  return call.eg.IsExists(aux::FaceupFilter([](Card c) { return c.IsType(TYPE_SYNCHRO); }));
}

static bool settg(const Call& call) {
  if (call.IsProbe()) return call.Handler().IsSSetable();
  Duel::SetOperationInfo(CATEGORY_LEAVE_GRAVE, TheCards(call.Handler(), call.tp));
  return true;
}

static void setop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (c && c.IsSSetable() && Duel::SSet(call.tp, c) > 0)
    step::BanishOnLeavingUnlessUnaffected(c, c);
}

static void initial_effect(Card c) {
  Activation(c, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::NegateAndDestroy())
      .SetCountLimit(1, id)
      .SetCondition(negcon)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_REMOVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_DELAY, EFFECT_FLAG2_CHECK_SIMULTANEOUS)
      .SetCountLimit(1, id)
      .SetCondition(setcon)
      .SetTarget(settg)
      .SetOperation(setop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_TG}}; }

}  // namespace c2339825
