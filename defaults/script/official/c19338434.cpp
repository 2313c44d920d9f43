// Target 1 face-down monster your opponent controls; your opponent chooses: you turn it face-up, or
// it is sent to the Graveyard and its owner draws 2 cards. You can only activate this card's name
// once per turn. You can banish this card from your Graveyard; add 1 card of this name from your
// Deck to your hand. You can only use this effect of this card's name once per turn.
#include "card_script.h"
#include "families/mimighoul.h"

namespace c19338434 {

constexpr Passcode id = 19338434;

static bool can_turn(Card c) { return c.IsCanChangePosition(); }

static bool can_send(Card c) { return c.IsAbleToGrave() && Duel::IsPlayerCanDraw(c.GetOwner(), 2); }

static bool target(const Call& call) {
  Query facedown = Opposing(call.tp, LOCATION_MZONE).Where([](Card c) {
    return c.IsFacedown() && (can_turn(c) || can_send(c));
  });
  if (call.IsProbe()) return step::CanTarget(call, facedown);
  Group targets = step::Target(call.tp, HINTMSG_TARGET, facedown);
  Card tc = targets.GetFirst();
  Duel::SetPossibleOperationInfo(CATEGORY_POSITION,
                                 {.cards = targets, .count = 1, .param = POS_FACEUP});
  Duel::SetPossibleOperationInfo(CATEGORY_TOGRAVE, TheCards(targets));
  Duel::SetPossibleOperationInfo(CATEGORY_DRAW, Amount(tc.GetOwner(), 2));
  return true;
}

static void activate(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  bool turn = can_turn(tc), send = can_send(tc);
  if (!turn && !send) return;
  int choice = Duel::SelectEffect(call.Opponent(),
                                  {{turn, aux::Stringid(id, 2)}, {send, aux::Stringid(id, 3)}});
  if (choice == 1) {
    mimighoul::TurnFaceup(call.tp, tc);
  } else if (choice == 2) {
    Player owner = tc.GetOwner();
    if (Duel::SendtoGrave(tc, REASON_EFFECT) == 0 || !tc.IsLocation(LOCATION_GRAVE)) return;
    Duel::BreakEffect();
    Duel::Draw(owner, 2, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_POSITION | CATEGORY_TOGRAVE | CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetCost(Cost::SelfBanish)
      .Does(action::Search(Yours(LOCATION_DECK, [](Card t) { return t.IsCode(id); }),
                           action::Chosen::kForNoPlayer))
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c19338434
