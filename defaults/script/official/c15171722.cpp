// If this card is Normal or Special Summoned: you can Set 1 of the two named cards from your Deck.
// Once per turn, if this card was Normal Summoned, or Special Summoned by a FIRE monster's effect:
// you can send 1 FIRE Reptile or Dinosaur monster from your Deck to the Graveyard, and if you do,
// you can make 2 face-up monsters on the field become its Level and Type.
#include "families/evolsaur.h"

namespace c15171722 {

constexpr Passcode id = 15171722;
constexpr Passcode kFirst = 93504463, kSecond = 74100225;

static bool setfilter(Card c) { return c.IsCode({kFirst, kSecond}) && c.IsSSetable(); }

static bool settg(const Call& call) {
  if (call.IsProbe())
    return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_DECK).Where(setfilter));
  return true;
}

static void setop(const Call& call) {
  Card card = step::SelectOne(call.tp, HINTMSG_SET, Own(call.tp, LOCATION_DECK).Where(setfilter));
  if (card) Duel::SSet(call.tp, card);
}

static bool tgcon(const Call& call) {
  Card c = call.Handler();
  return c.IsNormalSummoned() || (c.IsSpecialSummoned() && c.HasFlagEffect(id));
}

static bool tgfilter(Card c) {
  return c.IsMonster() && c.IsAttribute(ATTRIBUTE_FIRE) && c.IsRace(RACE_REPTILE | RACE_DINOSAUR) &&
         c.IsAbleToGrave();
}

static bool tgtg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOGRAVE, Own(call.tp, LOCATION_DECK).Where(tgfilter),
                             PLAYER_0);
}

static void tgop(const Call& call) {
  Card c = call.Handler();
  Card sent =
      step::SelectOne(call.tp, HINTMSG_TOGRAVE, Own(call.tp, LOCATION_DECK).Where(tgfilter));
  if (!sent || Duel::SendtoGrave(sent, REASON_EFFECT) != 1 || !sent.IsLocation(LOCATION_GRAVE)) {
    return;
  }
  int level = sent.GetLevel();
  Race race = sent.GetRace();
  Group unlike = Duel::GetMatchingGroup(Both(LOCATION_MZONE).Where([level, race](Card m) {
    return m.IsFaceup() && m.HasLevel() && (!m.IsRace(race) || !m.IsLevel(level));
  }));
  if (unlike.size() < 2 || !Duel::SelectYesNo(call.tp, aux::Stringid(id, 2))) return;
  Group chosen = step::Select(call.tp, HINTMSG_APPLYTO, unlike, 2);
  Duel::HintSelection(chosen);
  Duel::BreakEffect();
  for (Card m : chosen) {
    if (!m.IsLevel(level)) step::Give(c, m, EFFECT_CHANGE_LEVEL, level);
    if (!m.IsRace(race)) step::Give(c, m, EFFECT_CHANGE_RACE, race);
  }
}

// Marks the card when a FIRE monster's effect Special Summons it.
static void flagop(const Call& call) {
  if (!call.re || !call.re.IsMonsterEffect() || !call.re.GetHandler().IsAttribute(ATTRIBUTE_FIRE)) {
    return;
  }
  call.Handler().RegisterFlagEffect(
      id, RESET_EVENT | (RESETS_STANDARD & ~(RESET_LEAVE | RESET_TEMP_REMOVE)));
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SET)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetTarget(settg)
      .SetOperation(setop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TOGRAVE | CATEGORY_LVCHANGE)
      .SetCountLimit(1, {id, 1})
      .SetCondition(tgcon)
      .SetTarget(tgtg)
      .SetOperation(tgop)
      .Register();

  Watcher(c, EVENT_SPSUMMON_SUCCESS)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation(flagop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kFirst, kSecond}};
}

}  // namespace c15171722
