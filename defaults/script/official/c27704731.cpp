// You can reveal this card in your hand; add 1 card that mentions CARD_MAX_METALMORPH from your
// Deck to your hand, except a card of this name, then shuffle this card into the Deck. You can use
// this effect of this card's name only once per turn. Each time a chain link activated by your
// opponent resolves, in a chain in which your opponent activated a card or effect while this card
// was face-up on the field: this card gains 300 ATK, and if it does, inflict 500 damage to your
// opponent.
#include "card_script.h"

namespace c27704731 {

constexpr Passcode id = 27704731;

static Query searched(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card c) {
    return c.ListsCode(CARD_MAX_METALMORPH) && !c.IsCode(id) && c.IsAbleToHand();
  });
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) {
    return call.Handler().IsAbleToDeck() && Duel::IsExistingMatchingCard(searched(call.tp));
  }
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return step::DeclareSelf(call, CATEGORY_TODECK, PLAYER_0);
}

static void thop(const Call& call) {
  if (!step::SearchOne(call.tp, searched(call.tp))) return;
  if (Card c = step::RelatedSelf(call)) Duel::SendtoDeck(c, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static bool by_opponent(const Call& call) { return call.rp == call.Opponent(); }

static void mark(const Call& call) {
  call.Handler().RegisterFlagEffect(
      id, RESET_EVENT | (RESETS_STANDARD & ~RESET_TURN_SET) | RESET_CHAIN);
}

static bool growcon(const Call& call) {
  return by_opponent(call) && call.Handler().HasFlagEffect(id);
}

static void grow(const Call& call) {
  Duel::Hint(HINT_CARD, PLAYER_0, id);
  if (call.Handler().UpdateAttack(300) > 0) {
    Duel::Damage(call.Opponent(), 500, REASON_EFFECT);
  }
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_TODECK)
      .SetCountLimit(1, id)
      .SetCost(Cost::SelfReveal)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  Watcher(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetCondition(by_opponent)
      .SetOperation(mark)
      .Register();

  Watcher(c, LOCATION_MZONE, EVENT_CHAIN_SOLVED)
      .SetCondition(growcon)
      .SetOperation(grow)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_MAX_METALMORPH, id},
          .max_metalmorph_stats = Module::LevelAndRace{5, RACE_WARRIOR}};
}

}  // namespace c27704731
