// When your opponent activates a monster effect, while you control a Fusion monster that names
// CARD_ALBAZ as material (Quick Effect): you can send this card from your hand or field to the
// Graveyard; negate that effect. If this card is banished: you can add 1 CARD_ALBAZ, or 1 monster
// that names it, from your Deck to your hand, except a card of this name. You can use each effect
// of this card's name only once per turn.
#include "card_script.h"

namespace c19096726 {

constexpr Passcode id = 19096726;

static bool negcon(const Call& call) {
  return call.rp == call.Opponent() && call.re.IsMonsterEffect() &&
         Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card c) {
           return c.IsFaceup() && c.IsType(TYPE_FUSION) && c.ListsCodeAsMaterial(CARD_ALBAZ);
         }));
}

static bool negtg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::IsChainDisablable(call.ev) && !call.re.GetHandler().IsStatus(STATUS_DISABLED);
  }
  Duel::SetOperationInfo(CATEGORY_DISABLE, {.cards = call.eg, .count = 1});
  return true;
}

static void negop(const Call& call) { Duel::NegateEffect(call.ev); }

static void initial_effect(Card c) {
  Quick(c, LOCATION_HAND | LOCATION_MZONE, EVENT_CHAINING)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DISABLE)
      .SetCountLimit(1, id)
      .SetCondition(negcon)
      .SetCost(Cost::SelfToGrave)
      .SetTarget(negtg)
      .SetOperation(negop)
      .Register();

  OptionalTrigger(c, EVENT_REMOVE)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Search(Yours(LOCATION_DECK,
                                 [](Card t) {
                                   return (t.IsCode(CARD_ALBAZ) ||
                                           (t.IsMonster() && t.ListsCode(CARD_ALBAZ))) &&
                                          !t.IsCode(id);
                                 })))
      .AddProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_ALBAZ, id}};
}

}  // namespace c19096726
