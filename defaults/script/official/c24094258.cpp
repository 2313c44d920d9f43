// 2 Pendulum monsters
// If this card is Link Summoned: you can place 1 Pendulum monster from your Deck face-up in your
// Extra Deck. Once per turn: you can target 1 other face-up card you control; destroy it, and if
// you do, add 1 face-up Pendulum monster from your Extra Deck to your hand. If a card in your
// Pendulum Zone leaves the field: draw 1 card. You can use this effect of this card's name only
// once per turn.
#include "card_script.h"

namespace c24094258 {

constexpr Passcode id = 24094258;

static Query placed(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card c) {
    return c.IsType(TYPE_PENDULUM) && !c.IsForbidden();
  });
}

static bool extg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(placed(call.tp));
  return true;
}

static void exop(const Call& call) {
  Duel::Hint(HINT_SELECTMSG, call.tp, aux::Stringid(id, 3));
  Group g = Duel::SelectMatchingCard(call.tp, placed(call.tp));
  if (!g.empty()) Duel::SendtoExtraP(g, REASON_EFFECT, call.tp);
}

static Query fetched(Player tp) {
  return Own(tp, LOCATION_EXTRA).Where([](Card c) {
    return c.IsFaceup() && c.IsType(TYPE_PENDULUM) && c.IsAbleToHand();
  });
}

static Query destroyed(const Call& call) {
  return Own(call.tp, LOCATION_ONFIELD).Except(call.Handler()).Where(&Card::IsFaceup);
}

static bool thtg(const Call& call) {
  if (call.chkc) return destroyed(call).Matches(call.chkc);
  if (call.IsProbe()) {
    return step::CanTarget(call, destroyed(call)) && Duel::IsExistingMatchingCard(fetched(call.tp));
  }
  Group tg = step::Target(call.tp, HINTMSG_DESTROY, destroyed(call));
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(tg));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_EXTRA));
  return true;
}

static void thop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::Destroy(tc, REASON_EFFECT) == 0) return;
  Card card = step::SelectFollowUp(call.tp, HINTMSG_ATOHAND, fetched(call.tp));
  if (card) step::AddToHand(call.tp, card);
}

static bool drcon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return c.IsPreviousLocation(LOCATION_PZONE) && c.IsPreviousControler(tp);
  });
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(c, {.filter = material::OfType(TYPE_PENDULUM), .min = 2, .max = 2});

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition([](const Call& call) { return call.Handler().IsLinkSummoned(); })
      .SetTarget(extg)
      .SetOperation(exop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  ForcedTrigger(c, LOCATION_MZONE, EVENT_LEAVE_FIELD)
      .SetDescription(aux::Stringid(id, 2))
      .Does(action::Forced(action::Draw(1)))
      .SetCountLimit(1, id)
      .SetCondition(drcon)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c24094258
