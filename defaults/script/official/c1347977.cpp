// FLIP: target 1 face-up monster and place it on top of the Deck; or, if you control a Warrior,
// target 2 face-up monsters, place one on top of the Deck, then return the other to the hand.
#include "card_script.h"

namespace c1347977 {

constexpr Passcode id = 1347977;

enum Option { kNone, kOneTarget, kTwoTargets };

static bool controls_warrior(Player tp) {
  return Duel::IsExistingMatchingCard(Own(tp, LOCATION_MZONE).Where(aux::FaceupFilter([](Card c) {
    return c.IsRace(RACE_WARRIOR);
  })));
}

static bool one_for_each(const Group& pair) {
  return pair.IsExists(&Card::IsAbleToDeck) && pair.IsExists(&Card::IsAbleToHand);
}

static bool target(const Call& call) {
  if (call.IsProbe()) return !call.chkc;
  Group pool = Duel::GetMatchingGroup(Both(LOCATION_MZONE).Where([e = call.e](Card c) {
    return c.IsFaceup() && c.IsCanBeEffectTarget(e) && (c.IsAbleToDeck() || c.IsAbleToHand());
  }));
  Group for_deck = pool.Filter(&Card::IsAbleToDeck);
  Pick pair = {.min = 2, .check = one_for_each, .hint = HINTMSG_TARGET};
  bool has_pair = controls_warrior(call.tp) && aux::CanSelectGroup(pool, pair);
  int option = Duel::SelectEffect(
      call.tp, {{!for_deck.empty(), aux::Stringid(id, 1)}, {has_pair, aux::Stringid(id, 2)}});
  call.e.SetLabel(option);
  if (option == kNone) return true;

  Group chosen = option == kOneTarget ? step::Select(call.tp, HINTMSG_TODECK, for_deck)
                                      : aux::SelectUnselectGroup(call.tp, pool, pair);
  if (option == kTwoTargets) Duel::SetOperationInfo(CATEGORY_TOHAND, {.cards = chosen, .count = 1});
  Duel::SetTargetCard(chosen);
  Duel::SetOperationInfo(CATEGORY_TODECK, {.cards = chosen, .count = 1});
  return true;
}

// Either option may be down to one target, which is then the one for the Deck.
static void operation(const Call& call) {
  if (call.e.GetLabel() == kNone) return;
  Group targets = Duel::GetTargetCards(call.e).Filter(&Card::IsFaceup);
  Card to_deck = targets.GetFirst();
  if (targets.size() > 1) {
    Group candidates = targets.Filter(
        [&](Card c) { return c.IsAbleToDeck() && (targets - c).IsExists(&Card::IsAbleToHand); });
    to_deck = step::SelectOne(call.tp, HINTMSG_TODECK, candidates);
    if (to_deck) Duel::HintSelection(to_deck);
  }
  if (!to_deck || Duel::SendtoDeck(to_deck, SEQ_DECKTOP, REASON_EFFECT) == 0) return;
  Group other = targets - to_deck;
  if (!to_deck.IsLocation(LOCATION_DECK) || other.empty() || !controls_warrior(call.tp)) return;
  Duel::BreakEffect();
  Duel::SendtoHand(other, REASON_EFFECT);
}

static void initial_effect(Card c) {
  FlipEffect(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK | CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1347977
