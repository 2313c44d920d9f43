// If you have 2 or more WIND cards in your Graveyard: you can Special Summon this card from your
// hand, then shuffle 1 WIND card from your Graveyard into the Deck. If this card is Normal or
// Special Summoned: reveal the top card of your opponent's Deck; if it is a monster, place it
// face-up in their Spell & Trap Zone as a Continuous Spell, otherwise banish it. You can only use
// each effect once per turn.
#include "card_script.h"

namespace c18300894 {

constexpr Passcode id = 18300894;

static bool is_wind(Card c) { return c.IsAttribute(ATTRIBUTE_WIND); }
static bool wind_to_deck(Card c) { return is_wind(c) && c.IsAbleToDeck(); }

static bool spcon(const Call& call) {
  return Duel::GetMatchingGroupCount(Own(call.tp, LOCATION_GRAVE).Where(is_wind)) >= 2;
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return step::CanSummonSelf(call) &&
           Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_GRAVE).Where(wind_to_deck));
  }
  step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
  Duel::SetOperationInfo(CATEGORY_TODECK, CardsFrom(1, call.tp, LOCATION_GRAVE));
  return true;
}

static void spop(const Call& call) {
  if (!step::SummonSelf(call)) return;
  Group card =
      step::Select(call.tp, HINTMSG_TODECK, Own(call.tp, LOCATION_GRAVE).Where(wind_to_deck));
  if (card.empty()) return;
  Duel::HintSelection(card);
  Duel::SendtoDeck(card, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static bool revealtg(const Call& call) {
  if (call.IsProbe()) return Duel::GetFieldGroupCount(call.Opponent(), LOCATION_DECK) > 0;
  Duel::SetPossibleOperationInfo(CATEGORY_REMOVE, CardsFrom(1, call.Opponent(), LOCATION_DECK));
  return true;
}

static void revealop(const Call& call) {
  if (Duel::GetFieldGroupCount(call.Opponent(), LOCATION_DECK) == 0) return;
  Duel::DisableShuffleCheck();
  Duel::ConfirmDecktop(call.Opponent(), 1);
  Card top = Duel::GetDecktopGroup(call.Opponent(), 1).GetFirst();
  if (!top.IsMonster()) {
    Duel::Remove(top, POS_FACEUP, REASON_EFFECT);
    return;
  }
  Duel::Placement placement = {
      .to = call.Opponent(), .location = LOCATION_SZONE, .position = POS_FACEUP, .enabled = true};
  if (!Duel::MoveToField(top, call.tp, placement)) return;
  step::Give(call.Handler(), top, EFFECT_CHANGE_TYPE, TYPE_SPELL | TYPE_CONTINUOUS,
             RESET_EVENT | (RESETS_STANDARD & ~RESET_TURN_SET), EFFECT_FLAG_CANNOT_DISABLE);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TODECK)
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_REMOVE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetTarget(revealtg)
      .SetOperation(revealop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c18300894
