// Special Summon 1 Insect with 1000 or less ATK from your hand or Deck; if it came from the Deck,
// send 1 monster you control to the Graveyard. For the rest of this turn you can Special Summon
// only Insects. You can activate only 1 card of this name per turn. If a face-up Insect Synchro
// Monster you control is destroyed by battle or an effect: banish this card from your Graveyard;
// add the card that it names from your Deck to your hand.
#include "card_script.h"

namespace c21056275 {

constexpr Passcode id = 21056275;
constexpr Passcode kSearched = 52838896;

static Query insects(Player tp) {
  return Own(tp, LOCATION_HAND | LOCATION_DECK).Where([](Card c) {
    return c.IsRace(RACE_INSECT) && c.IsAttackBelow(1000);
  });
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) return step::CanSummonOne(call, insects(call.tp));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_DECK));
  Duel::SetPossibleOperationInfo(CATEGORY_TOGRAVE, CardsFrom(1, call.tp, LOCATION_MZONE));
  return true;
}

static void send_a_monster(Player tp) {
  Query monsters = Own(tp, LOCATION_MZONE).Where(&Card::IsAbleToGrave);
  Card monster = step::SelectOne(tp, HINTMSG_TOGRAVE, monsters);
  if (!monster) return;
  Duel::HintSelection(monster);
  Duel::BreakEffect();
  Duel::SendtoGrave(monster, REASON_EFFECT);
}

static void spop(const Call& call) {
  Card insect = step::SummonOne(call, insects(call.tp));
  if (insect && insect.IsSummonLocation(LOCATION_DECK)) send_a_monster(call.tp);
  if (!call.e.IsHasType(EFFECT_TYPE_ACTIVATE)) return;
  step::LockSpecialSummons(
      call, [](Card c) { return !c.IsRace(RACE_INSECT); }, aux::Stringid(id, 2));
}

static bool thcon(const Call& call) {
  return !call.eg.IsContains(call.Handler()) && call.eg.IsExists([tp = call.tp](Card c) {
    return c.IsPreviousPosition(POS_FACEUP) && c.IsPreviousLocation(LOCATION_MZONE) &&
           c.IsPreviousControler(tp) && c.IsPreviousRaceOnField(RACE_INSECT) &&
           c.IsPreviousTypeOnField(TYPE_SYNCHRO) && c.IsReason(REASON_BATTLE | REASON_EFFECT);
  });
}

static bool thfilter(Card c) { return c.IsCode(kSearched); }

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOGRAVE)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();

  OptionalTrigger(c, LOCATION_GRAVE, EVENT_DESTROYED)
      .SetDescription(aux::Stringid(id, 1))
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY, EFFECT_FLAG2_CHECK_SIMULTANEOUS)
      .SetCondition(thcon)
      .SetCost(Cost::SelfBanish)
      .Does(action::Search(Yours(LOCATION_DECK, thfilter)))
      .SetCategory(CATEGORY_TOHAND)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kSearched}}; }

}  // namespace c21056275
