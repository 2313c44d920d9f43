// If Normal Summoned: add the named card from the Deck or Graveyard to the hand, then you can
// Normal Summon a Level 4 or lower Thunder monster; this turn you cannot Special Summon from the
// Extra Deck, except LIGHT Xyz monsters. Target another Thunder monster you control: this card
// takes its Level until the end of the turn. Each once per turn.
#include "card_script.h"

namespace c21291696 {

constexpr Passcode id = 21291696;
constexpr Passcode kSearched = 58680635;

static bool thfilter(Card c) { return c.IsCode(kSearched) && c.IsAbleToHand(); }
static bool sumfilter(Card c) {
  return c.IsLevelBelow(4) && c.IsRace(RACE_THUNDER) && c.IsSummonable();
}

static Query searched(const Call& call) {
  return step::GraveGuarded(call, Own(call.tp, LOCATION_DECK | LOCATION_GRAVE).Where(thfilter));
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(searched(call));
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, call.tp, LOCATION_DECK | LOCATION_GRAVE));
  Duel::SetPossibleOperationInfo(CATEGORY_SUMMON,
                                 CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_MZONE));
  return true;
}

static void thop(const Call& call) {
  step::LockExtraDeckExcept(call, {.type = TYPE_XYZ, .attribute = ATTRIBUTE_LIGHT},
                            aux::Stringid(id, 2));
  if (!step::SearchOne(call.tp, searched(call))) return;
  Duel::ShuffleHand(call.tp);
  Query thunders = Own(call.tp, LOCATION_HAND | LOCATION_MZONE).Where(sumfilter);
  Card monster = step::OfferFollowUp(call.tp, aux::Stringid(id, 3), HINTMSG_SUMMON, thunders);
  if (monster) Duel::Summon(call.tp, monster);
}

static bool lvtg(const Call& call) {
  auto filter = [level = call.Handler().GetLevel()](Card c) {
    return c.IsFaceup() && c.IsRace(RACE_THUNDER) && c.HasLevel() && !c.IsLevel(level);
  };
  Query others = Own(call.tp, LOCATION_MZONE).Where(filter).Except(call.Handler());
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_TARGET, others);
}

static void lvop(const Call& call) {
  Card c = step::FaceupSelf(call);
  Card tc = step::FaceupTarget(call);
  if (!c || !tc) return;
  step::Give(c, c, EFFECT_CHANGE_LEVEL, tc.GetLevel(), RESETS_STANDARD_DISABLE_PHASE_END);
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH | CATEGORY_SUMMON)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_LVCHANGE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, {id, 1})
      .SetTarget(lvtg)
      .SetOperation(lvop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kSearched}}; }

}  // namespace c21291696
