// If this card is Normal or Special Summoned: you can add 1 card with the prologue's name from your
// Deck to your hand, or, if that card is face-up on your field or in your Graveyard, draw 1 card
// instead. You can use this effect of this card's name only once per turn. While any card is in a
// Field Zone, your opponent's monsters cannot target other monsters for attacks. If this card is
// destroyed by battle: you can make the monster that destroyed it lose 500 ATK.
#include "card_script.h"

namespace c17832359 {

constexpr Passcode id = 17832359;

static Query prologue_in_deck(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return c.IsCode(CARD_FAIRY_TALE_PROLOGUE) && c.IsAbleToHand();
  });
}

static bool can_search(const Call& call) {
  return Duel::IsExistingMatchingCard(prologue_in_deck(call));
}

static bool can_draw(const Call& call) {
  return Duel::IsExistingMatchingCard(
             Own(call.tp, LOCATION_ONFIELD | LOCATION_GRAVE).Where([](Card c) {
               return c.IsFaceup() && c.IsCode(CARD_FAIRY_TALE_PROLOGUE);
             })) &&
         Duel::IsPlayerCanDraw(call.tp, 1);
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return can_search(call) || can_draw(call);
  Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  Duel::SetPossibleOperationInfo(CATEGORY_DRAW, Amount(call.tp, 1));
  return true;
}

static void thop(const Call& call) {
  bool search = can_search(call);
  bool draw = can_draw(call);
  if (search && (!draw || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2)))) {
    step::AddToHand(call.tp, prologue_in_deck(call));
  } else if (draw) {
    Duel::Draw(call.tp, 1, REASON_EFFECT);
  }
}

static bool lockcon(Effect) {
  return Duel::GetFieldGroupCount(PLAYER_0, LOCATION_FZONE, LOCATION_FZONE) > 0;
}

static bool others(Effect e, Card c) { return c != e.GetHandler(); }

// The monster that destroyed this card is kept as it holds: this card forgets it once it moves
// again, as it may before the trigger resolves.
static bool atkcon(const Call& call) {
  Card victor = call.Handler().GetReasonCard();
  if (!victor || !victor.IsRelateToBattle()) return false;
  call.e.SetLabelObject(victor);
  return true;
}

static void atkop(const Call& call) {
  Card victor = call.e.GetLabelObject<Card>();
  if (!victor || !victor.IsRelateToBattle() || !victor.IsFaceup()) return;
  step::Give(call.Handler(), victor, EFFECT_UPDATE_ATTACK, -500, RESET_EVENT | RESETS_STANDARD,
             EFFECT_FLAG_CANNOT_DISABLE);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_DRAW)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetTarget(thtg)
      .SetOperation(thop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  FieldEffect(c, LOCATION_MZONE, EFFECT_CANNOT_SELECT_BATTLE_TARGET)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetCondition(lockcon)
      .SetValue(others)
      .Register();

  OptionalTrigger(c, EVENT_BATTLE_DESTROYED)
      .SetCategory(CATEGORY_ATKCHANGE)
      .SetCondition(atkcon)
      .SetOperation(atkop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {CARD_FAIRY_TALE_PROLOGUE}};
}

}  // namespace c17832359
