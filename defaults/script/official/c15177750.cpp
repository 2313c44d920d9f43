// Once per turn, you can use one of these effects. Send 1 Plant monster from your hand or face-up
// field to the Graveyard; gain 500 Life Points. Target 1 Plant in your Graveyard: shuffle it into
// the Deck, then gain 500 Life Points. Pay 1000 Life Points; Special Summon 1 Aroma monster from
// your Graveyard.
#include "card_script.h"
#include "families/aroma.h"

namespace c15177750 {

// Gives a card in the Spell & Trap Zone three quick effects: a Life Point gain paid for with a
// Plant, a Graveyard Plant shuffled back for the same gain, and a paid revival. Each one registers
// its count limit under the same id, so using one spends the turn's use for all three. Targets and
// costs first answer a probe without changing anything, then run for real.
constexpr Passcode id = 15177750;

// A card in the hand is not face-up, so the hand is accepted by location and only field monsters
// must pass the face-up test.
static bool sendable_plant(Card c) {
  return aroma::IsPlant(c) && c.IsMonster() && (c.IsLocation(LOCATION_HAND) || c.IsFaceup());
}

static bool tdtg(const Call& call) {
  Query plants = Own(call.tp, LOCATION_GRAVE).Where([](Card c) {
    return aroma::IsPlant(c) && c.IsAbleToDeck();
  });
  if (call.IsProbe()) return step::CanTarget(call, plants);
  Cost::HintSelectedEffect(call);
  Group target = step::Target(call.tp, HINTMSG_TODECK, plants);
  Duel::SetOperationInfo(CATEGORY_TODECK, TheCards(target));
  aroma::DeclareGain(call.tp, 500);
  return true;
}

static void tdop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  // A nonzero result is not enough: the card must really have arrived. The Extra Deck counts too,
  // since a Fusion or similar monster returns there instead of the Main Deck.
  if (!tc || Duel::SendtoDeck(tc, SEQ_DECKSHUFFLE, REASON_EFFECT) == 0 ||
      !tc.IsLocation(LOCATION_DECK | LOCATION_EXTRA)) {
    return;
  }
  // Splits the shuffle from the gain, so the two do not count as simultaneous.
  Duel::BreakEffect();
  Duel::Recover(call.tp, 500, REASON_EFFECT);
}

static bool spcost(const Call& call) {
  if (call.IsProbe()) return Duel::CheckLPCost(call.tp, 1000);
  Cost::HintSelectedEffect(call);
  Duel::PayLPCost(call.tp, 1000);
  return true;
}

static bool revivable(Card c) { return aroma::IsMember(c); }

// Used for both the activation check and the resolution, so the choice is made from the Graveyard
// as it stands when the effect resolves.
static Query revived(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where(revivable).Where(step::Summonable(call));
}

static bool sptg(const Call& call) { return step::FindToSummon(call, revived(call), PLAYER_0); }

static void spop(const Call& call) {
  step::SummonOne(call, step::GraveGuarded(call, revived(call)));
}

static void initial_effect(Card c) {
  // The card's own activation does nothing further; the effects below are activated separately.
  Activation(c).Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 1))
      .Does(action::Recover(500))
      .SetCountLimit(1, id)
      .SetCost(Cost::AND({Cost::HintSelectedEffect,
                          Cost::ToGrave(Yours(LOCATION_HAND | LOCATION_MZONE, sendable_plant))}))
      .Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 2))
      .SetCategory(CATEGORY_RECOVER | CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();

  Quick(c, LOCATION_SZONE)
      .SetDescription(aux::Stringid(id, 3))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
      .SetCountLimit(1, id)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_AROMA}}; }

}  // namespace c15177750
