// You can Special Summon this card from your hand by Tributing 2 face-up Defense Position monsters
// your opponent controls, while every monster in your Graveyard is an Insect (min. 1).
#include "card_script.h"

namespace c17021204 {

constexpr Passcode id = 17021204;

static bool spfilter(Card c) { return c.IsPosition(POS_FACEUP_DEFENSE); }

static bool only_insects(const Call& call) {
  Group monsters = Duel::GetMatchingGroup(Own(call.tp, LOCATION_GRAVE).Where(&Card::IsMonster));
  return !monsters.empty() &&
         monsters.FilterCount([](Card c) { return c.GetRace() != RACE_INSECT; }) == 0;
}

static void tribute(const Call&, const Group& picked) { Duel::Release(picked, REASON_COST); }

static void initial_effect(Card c) {
  Price two = price::Picked(
      Theirs(LOCATION_MZONE, [](Card m) { return spfilter(m) && m.IsAbleToGraveAsCost(); }),
      HINTMSG_RELEASE, tribute, {.min = 2});
  PaidProcedure(c, LOCATION_HAND, two.If(only_insects)).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c17021204
