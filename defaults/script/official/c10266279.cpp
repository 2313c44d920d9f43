// Pendulum Scale: if a Power Patron or Elfnote monster is Special Summoned face-up to your field:
// you can destroy this card, and if you do, draw 2 cards, then discard 1 card. Monster effect: you
// can banish the top 3 cards of your Deck face-down; destroy this card, and if you do, Special
// Summon 1 monster of the passcode 5914858 from your Extra Deck, treated as a Synchro Summon. If
// this card is added to your Extra Deck face-up: you can add 1 face-up Power Patron or Elfnote
// card, except a card of this name, from your Extra Deck or Graveyard to your hand. You can only
// use each effect of this card's name once per turn.
#include "families/power_patron.h"

namespace c10266279 {

constexpr Passcode id = 10266279;
constexpr Passcode kSynchro = 5914858;

static bool drcon(const Call& call) {
  Player tp = call.tp;
  return call.eg.IsExists([tp](Card c) {
    return c.IsFaceup() && c.IsControler(tp) && c.IsSetCard({SET_POWER_PATRON, SET_ELFNOTE});
  });
}

static bool drtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsPlayerCanDraw(call.tp, 2);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(call.Handler()));
  Duel::SetOperationInfo(CATEGORY_DRAW, Amount(call.tp, 2));
  Duel::SetOperationInfo(CATEGORY_HANDES, Amount(call.tp, 1));
  return true;
}

static void drop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || Duel::Destroy(c, REASON_EFFECT) == 0) return;
  if (Duel::Draw(call.tp, 2, REASON_EFFECT) != 2) return;
  Duel::ShuffleHand(call.tp);
  Duel::BreakEffect();
  Duel::DiscardHand(call.tp, {}, 1, 1, REASON_EFFECT | REASON_DISCARD);
}

static Query returnable(const Call& call) {
  return Own(call.tp, LOCATION_EXTRA | LOCATION_GRAVE).Where([](Card c) {
    return c.IsFaceup() && c.IsSetCard({SET_POWER_PATRON, SET_ELFNOTE}) && !c.IsCode(id) &&
           c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOHAND, returnable(call), PLAYER_0);
}

static void thop(const Call& call) {
  Card card = step::SelectOne(call.tp, HINTMSG_ATOHAND, step::GraveGuarded(call, returnable(call)));
  if (!card) return;
  Duel::HintSelection(card);
  Duel::SendtoHand(card, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Pendulum::AddProcedure(c);

  OptionalTrigger(c, LOCATION_PZONE, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY | CATEGORY_DRAW | CATEGORY_HANDES)
      .SetProperty(EFFECT_FLAG_DELAY, EFFECT_FLAG2_CHECK_SIMULTANEOUS)
      .SetCountLimit(1, {id, 0})
      .SetCondition(drcon)
      .SetTarget(drtg)
      .SetOperation(drop)
      .Register();

  power_patron::AddTransformation(
      c, {.id = id, .slot = 1, .description = 1, .into = kSynchro, .type = SUMMON_TYPE_SYNCHRO});

  OptionalTrigger(c, EVENT_TO_DECK)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 2})
      .SetCondition(power_patron::AddedFaceupToExtra)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id, kSynchro},
          .listed_series = {SET_POWER_PATRON, SET_ELFNOTE}};
}

}  // namespace c10266279
