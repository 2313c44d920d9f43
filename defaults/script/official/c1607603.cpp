// Activate 1 of these effects. If you control no monsters: Special Summon 1 Level 4 Warrior from
// your Deck. Or target 1 Warrior you control: Special Summon 1 EARTH Warrior of its Level or lower
// from your Deck or Graveyard. You can activate only 1 card of this name per turn.
#include "card_script.h"

namespace c1607603 {

// Offers two ways to summon from one activation and carries the player's choice to resolution in
// the effect's label. target works out which options are open, asks for one, then sets the label,
// property and operation info to match. activate reads that label and builds its candidates
// afresh, so they reflect the game as it stands at resolution.
constexpr Passcode id = 1607603;

enum Option { kToEmptyField = 1, kByTarget };

static Query level_fours(Player tp) {
  return Own(tp, LOCATION_DECK).Where([](Card c) {
    return c.IsLevel(4) && c.IsRace(RACE_WARRIOR);
  });
}

static Query followers(Player tp, Card leader) {
  // The Level is read once, when the query is built: a Level 4 leader admits Levels 4 and lower.
  return Own(tp, LOCATION_DECK | LOCATION_GRAVE).Where([level = leader.GetLevel()](Card c) {
    return c.IsAttribute(ATTRIBUTE_EARTH) && c.IsRace(RACE_WARRIOR) && c.IsLevelBelow(level);
  });
}

static bool target(const Call& call) {
  // A Warrior qualifies only if at least one follower could be summoned for it.
  Query leaders = Own(call.tp, LOCATION_MZONE).Where([&call](Card c) {
    return c.IsFaceup() && c.IsRace(RACE_WARRIOR) && c.HasLevel() &&
           Duel::IsExistingMatchingCard(followers(call.tp, c).Where(step::Summonable(call)));
  });
  // Only the second option targets, so the stored label must agree before a candidate is accepted.
  if (call.chkc) return call.e.GetLabel() == kByTarget && leaders.Matches(call.chkc);
  bool to_empty_field = Duel::GetFieldGroupCount(call.tp, LOCATION_MZONE) == 0 &&
                        step::CanSummonOne(call, level_fours(call.tp));
  // The target stays on the field and frees no zone, so room is needed beforehand.
  bool by_target = step::HasRoom(call.tp) && Duel::IsExistingTarget(leaders);
  if (call.IsProbe()) return to_empty_field || by_target;
  int option = Duel::SelectEffect(
      call.tp, {{to_empty_field, aux::Stringid(id, 1)}, {by_target, aux::Stringid(id, 2)}});
  call.e.SetLabel(option);
  if (option == kToEmptyField) {
    call.e.SetProperty(EFFECT_FLAG_NONE);
    Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_DECK));
  } else if (option == kByTarget) {
    call.e.SetProperty(EFFECT_FLAG_CARD_TARGET);
    step::Target(call.tp, HINTMSG_TARGET, leaders);
    Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                           CardsFrom(1, call.tp, LOCATION_DECK | LOCATION_GRAVE));
  }
  return true;
}

static void activate(const Call& call) {
  if (call.e.GetLabel() == kToEmptyField) {
    step::SummonOne(call, level_fours(call.tp));
  } else if (Card tc = step::FaceupTarget(call); tc && tc.HasLevel()) {
    // The target's Level is taken again here: if it fell from 4 to 3, a Level 4 follower no longer
    // qualifies.
    step::SummonOne(call, step::GraveGuarded(call, followers(call.tp, tc)));
  }
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c1607603
