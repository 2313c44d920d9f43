// You can return 1 Tribute Summoned monster you control to the hand; Special Summon this card from
// your hand, and for the rest of the turn you cannot Special Summon from the Extra Deck. If this
// card is Tributed for a summon: you can add 1 monster with 800 ATK and 1000 DEF from your Deck to
// your hand, except one of this name. Each effect once per turn.
#include "card_script.h"

namespace c22382087 {

constexpr Passcode id = 22382087;

static Query returnable(const Call& call) {
  bool room = Duel::GetLocationCount(call.tp, LOCATION_MZONE) > 0;
  Player tp = call.tp;
  return Own(call.tp, LOCATION_MZONE).Where([room, tp](Card c) {
    return c.IsSummonType(SUMMON_TYPE_TRIBUTE) && c.IsAbleToHandAsCost() &&
           (room || c.IsInMainMZone(tp));
  });
}

static bool spcost(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(returnable(call));
  Card c = step::SelectOne(call.tp, HINTMSG_RTOHAND, returnable(call));
  Duel::SendtoHand(c, REASON_COST);
  return true;
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    return Duel::GetLocationCount(call.tp, LOCATION_MZONE) > -1 &&
           call.Handler().IsCanBeSpecialSummoned(call.e, call.tp);
  }
  return step::DeclareSelf(call, CATEGORY_SPECIAL_SUMMON, PLAYER_0);
}

static void spop(const Call& call) {
  step::LockSpecialSummons(
      call, [](Card m) { return m.IsLocation(LOCATION_EXTRA); }, aux::Stringid(id, 1));
  aux::addTempLizardCheck(call.Handler(), call.tp);
  step::SummonSelf(call);
}

static bool thcon(const Call& call) { return call.Handler().IsReason(REASON_SUMMON); }

static bool thfilter(Card c) {
  return c.IsMonster() && c.IsAttack(800) && c.IsDefense(1000) && !c.IsCode(id);
}

static void initial_effect(Card c) {
  Ignition(c, LOCATION_HAND)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCost(spcost)
      .SetTarget(sptg)
      .SetOperation(spop)
      .SetCountLimit(1, id)
      .Register();

  OptionalTrigger(c, EVENT_RELEASE)
      .SetCondition(thcon)
      .Does(action::Search(Yours(LOCATION_DECK, thfilter), action::Chosen::kForNoPlayer))
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, {id, 1})
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {id}}; }

}  // namespace c22382087
