// Cannot be Special Summoned except by its own ways. If this card is Special Summoned: you can
// destroy all monsters your opponent controls. When your opponent activates a card or effect: you
// can make them choose: discard 1 card, or have that effect negated. If this card is Tributed: you
// can add 1 Mitsurugi card of another name from your Deck to your hand, then you can Special Summon
// this card. You can only use each effect of this card's name once per turn.
#include "families/mitsurugi.h"

namespace c19899073 {

constexpr Passcode id = 19899073;
constexpr Passcode kNamed = 81560239;

static Query discardable(Player p) {
  return Own(p, LOCATION_HAND).Where([](Card c) { return c.IsDiscardable(REASON_EFFECT); });
}

static bool negcon(const Call& call) {
  return call.rp == call.Opponent() &&
         (Duel::IsExistingMatchingCard(discardable(call.Opponent())) ||
          Duel::IsChainDisablable(call.ev));
}

static bool negtg(const Call& call) {
  if (call.IsProbe()) return true;
  Duel::SetPossibleOperationInfo(CATEGORY_DISABLE, TheCards(call.eg));
  Duel::SetPossibleOperationInfo(CATEGORY_HANDES, CardsFrom(1, call.Opponent(), LOCATION_HAND));
  return true;
}

static void negop(const Call& call) {
  Player opp = call.Opponent();
  int choice = 2;
  if (Duel::IsExistingMatchingCard(discardable(opp))) {
    choice = Duel::SelectEffect(opp, {{true, aux::Stringid(id, 3)}, {true, aux::Stringid(id, 4)}});
  }
  if (choice == 1) {
    Duel::DiscardHand(opp, {}, 1, 1, REASON_EFFECT | REASON_DISCARD);
  } else {
    Duel::NegateEffect(call.ev);
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::DestroyAll(Theirs(LOCATION_MZONE)))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .Register();

  Quick(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_DISABLE | CATEGORY_HANDES)
      .SetCountLimit(1, {id, 1})
      .SetCondition(negcon)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();

  mitsurugi::AddTributedSearch(c, id, {id, 2}, aux::Stringid(id, 2), aux::Stringid(id, 5));
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id, kNamed},
          .listed_series = {SET_MITSURUGI}};
}

}  // namespace c19899073
