// If this card is Normal or Special Summoned: you can place 1 Destiny HERO monster from your Deck,
// Graveyard or banishment on top of your Deck. You can only use this effect of this card's name
// once per turn. While you have a face-up Destiny HERO monster of another name on your field or in
// your Graveyard, you can Special Summon this card from your Graveyard. You can only use this
// effect of this card's name once per Duel.
#include "card_script.h"

namespace c16605586 {

constexpr Passcode id = 16605586;

static Query stacked(const Call& call) {
  return Own(call.tp, LOCATION_DECK | LOCATION_GRAVE | LOCATION_REMOVED).Where([](Card c) {
    return c.IsSetCard(SET_DESTINY_HERO) && c.IsMonster() &&
           (c.IsLocation(LOCATION_DECK | LOCATION_GRAVE) || c.IsFaceup());
  });
}

static bool tdtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(stacked(call));
  Duel::SetOperationInfo(CATEGORY_TODECK,
                         CardsFrom(1, PLAYER_0, LOCATION_DECK | LOCATION_GRAVE | LOCATION_REMOVED));
  return true;
}

static void tdop(const Call& call) {
  Card tc = step::SelectOne(call.tp, aux::Stringid(id, 2), step::GraveGuarded(call, stacked(call)));
  if (!tc) return;
  if (tc.IsLocation(LOCATION_DECK)) {
    Duel::ShuffleDeck(call.tp);
    Duel::MoveToDeckTop(tc);
  } else {
    Duel::HintSelection(tc);
    Duel::SendtoDeck(tc, SEQ_DECKTOP, REASON_EFFECT);
  }
  if (!tc.IsLocation(LOCATION_EXTRA)) Duel::ConfirmDecktop(call.tp, 1);
}

static bool spcon(const Call& call) {
  return Duel::IsExistingMatchingCard(
      Own(call.tp, LOCATION_ONFIELD | LOCATION_GRAVE).Where([](Card c) {
        return c.IsFaceup() && c.IsSetCard(SET_DESTINY_HERO) && c.IsMonsterCard() && !c.IsCode(id);
      }));
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_DAMAGE_STEP)
      .SetCountLimit(1, id)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1}, EFFECT_COUNT_CODE_DUEL)
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_DESTINY_HERO}};
}

}  // namespace c16605586
