// You can reveal 1 Ritual Monster in your hand, other than this card; Special Summon this card from
// your hand. You can use this effect of this card's name only once per turn. You can target 1
// Libromancer card in your Graveyard, other than a card of this name; add it to your hand, then, if
// it was a Spell or Trap, place 1 card from your hand on the bottom of the Deck. You can use this
// effect of this card's name only once per turn.
#include "families/libromancer.h"

namespace c19516687 {

constexpr Passcode id = 19516687;

static bool thtg(const Call& call) {
  Query cards = Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return libromancer::Is(c) && !c.IsCode(id) && c.IsAbleToHand();
  });
  if (call.IsProbe()) return step::CanTarget(call, cards);
  Group target = step::Target(call.tp, HINTMSG_ATOHAND, cards);
  Duel::SetOperationInfo(CATEGORY_TOHAND, TheCards(target));
  if (target.GetFirst().IsSpellTrap()) {
    Duel::SetOperationInfo(CATEGORY_TODECK, CardsFrom(1, PLAYER_0, LOCATION_HAND));
  }
  return true;
}

static void thop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (!tc || Duel::SendtoHand(tc, REASON_EFFECT) == 0 || !tc.IsLocation(LOCATION_HAND) ||
      !tc.IsSpellTrap()) {
    return;
  }
  Duel::ShuffleHand(call.tp);
  Card returned = step::SelectOne(call.tp, HINTMSG_TODECK,
                                  Own(call.tp, LOCATION_HAND).Where(&Card::IsAbleToDeck));
  if (!returned) return;
  Duel::BreakEffect();
  Duel::SendtoDeck(returned, SEQ_DECKBOTTOM, REASON_EFFECT);
}

static void initial_effect(Card c) {
  libromancer::AddRevealSummon(c, id);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_LIBROMANCER}};
}

}  // namespace c19516687
