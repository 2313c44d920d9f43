// You can Normal Summon this card without Tributing. If you do, send it to the Graveyard during the
// End Phase of your turn. If this card is destroyed and sent from the field to the Graveyard: you
// can target 1 of your banished FIRE cards; add it to your hand.
#include "card_script.h"

namespace c123709 {

constexpr Passcode id = 123709;

static bool tgcon(Effect e) { return Duel::IsTurnPlayer(e.GetHandler().GetControler()); }

static bool tgtg(const Call& call) {
  if (call.IsProbe()) return true;
  return step::DeclareSelf(call, CATEGORY_TOGRAVE, PLAYER_0);
}

static void tgop(const Call& call) {
  if (Card c = step::FaceupSelf(call)) Duel::SendtoGrave(c, REASON_EFFECT);
}

// Given as the summon is made, so the move onto the field does not end it.
static void ntop(const Call& call) {
  ForcedTrigger(call.c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOGRAVE)
      .SetCountLimit(1)
      .SetCondition(tgcon)
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .SetReset(RESET_EVENT | (RESETS_STANDARD & ~(RESET_TOFIELD | RESET_TEMP_REMOVE)))
      .Register();
}

static bool thcon(const Call& call) {
  Card c = call.Handler();
  return c.IsReason(REASON_DESTROY) && c.IsPreviousLocation(LOCATION_ONFIELD);
}

static bool thfilter(Card c) {
  return c.IsFaceup() && c.IsAttribute(ATTRIBUTE_FIRE) && c.IsAbleToHand();
}

static bool thtg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_TOHAND, HINTMSG_ATOHAND,
                                Own(call.tp, LOCATION_REMOVED).Where(thfilter));
}

static void initial_effect(Card c) {
  NoTributeProcedure(c)
      .SetDescription(aux::Stringid(id, 0))
      .AddProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation(ntop)
      .Register();

  OptionalTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 2))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetCondition(thcon)
      .Does(action::AddTargetToHand(Yours(LOCATION_REMOVED, thfilter)))
      .SetTarget(thtg)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c123709
