// If this card is used as Synchro Material, you can also use 1 Tuner in your hand as material.
// You can reveal this card and 1 other Tuner in your hand; immediately after this effect resolves,
// Normal Summon 1 Tuner. You can use this effect of this card's name only once per turn.
// If this card is sent to the Graveyard as Synchro Material: you can activate 1 of these effects;
// - Place 1 card from your opponent's Graveyard on the bottom of the Deck.
// - Look at your opponent's hand, then you can add 1 Kewl Tune Spell/Trap from your Deck to your
//   hand.
// You can use this effect of this card's name only once per turn.
#include "families/kewl_tune.h"

namespace c17209452 {

constexpr Passcode id = 17209452;

struct Mode {
  int choice = 0;
};

static Query summoned(const Call& call) {
  return Own(call.tp, LOCATION_HAND | LOCATION_MZONE).Where([](Card c) {
    return kewl_tune::IsTuner(c) && c.IsSummonable();
  });
}

static bool nstg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_SUMMON, summoned(call), PLAYER_0);
}

static void nsop(const Call& call) { step::NormalSummonOne(call.tp, summoned(call)); }

static Query returned(const Call& call) {
  return Opposing(call.tp, LOCATION_GRAVE).Where(&Card::IsAbleToDeck);
}

static bool efftg(const Call& call) {
  bool to_deck = Duel::IsExistingMatchingCard(returned(call));
  bool look = Duel::GetFieldGroupCount(call.Opponent(), LOCATION_HAND) > 0;
  if (call.IsProbe()) return to_deck || look;
  int choice =
      Duel::SelectEffect(call.tp, {{to_deck, aux::Stringid(id, 2)}, {look, aux::Stringid(id, 3)}});
  call.e.GetChainData<Mode>().choice = choice;
  if (choice == 1) {
    call.e.SetCategory(CATEGORY_TODECK);
    Duel::SetOperationInfo(CATEGORY_TODECK, CardsFrom(1, call.Opponent(), LOCATION_GRAVE));
  } else {
    call.e.SetCategory(CATEGORY_SEARCH | CATEGORY_TOHAND);
    Duel::SetPossibleOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  }
  return true;
}

static Query searched(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return kewl_tune::Is(c) && c.IsSpellTrap() && c.IsAbleToHand();
  });
}

static void effop(const Call& call) {
  if (call.e.GetChainData<Mode>().choice == 1) {
    Card card = step::SelectOne(call.tp, HINTMSG_TODECK, returned(call));
    if (!card) return;
    Duel::HintSelection(card);
    Duel::SendtoDeck(card, SEQ_DECKBOTTOM, REASON_EFFECT);
    return;
  }
  Player opp = call.Opponent();
  Group hand = Duel::GetFieldGroup(opp, LOCATION_HAND);
  if (hand.empty()) return;
  Duel::ConfirmCards(call.tp, hand);
  Duel::ShuffleHand(opp);
  if (!Duel::IsExistingMatchingCard(searched(call)) ||
      !Duel::SelectYesNo(call.tp, aux::Stringid(id, 4))) {
    return;
  }
  Card card = step::SelectOne(call.tp, HINTMSG_ATOHAND, searched(call));
  if (!card) return;
  Duel::BreakEffect();
  step::AddToHand(call.tp, card);
}

static void initial_effect(Card c) {
  kewl_tune::AddHandTuner(c, id);

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SUMMON)
      .SetCountLimit(1, {id, 0})
      .SetCost(Cost::RevealWithSelf(Yours(LOCATION_HAND, kewl_tune::IsTuner)))
      .SetTarget(nstg)
      .SetOperation(nsop)
      .Register();

  OptionalTrigger(c, EVENT_BE_MATERIAL)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .SetCondition(step::SentAsSynchroMaterial)
      .SetTarget(efftg)
      .SetOperation(effop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_KEWL_TUNE}};
}

}  // namespace c17209452
