// Tribute 1 Level 2 or lower Plant: Special Summon 1 Plant from your hand or Deck whose Level is at
// most 3 higher. When this card leaves the field, destroy that monster. When that monster leaves
// the field, destroy this card.
#include "card_script.h"
#include "families/bound_cards.h"

namespace c28529976 {

constexpr Passcode id = 28529976;

static Query plants(const Call& call, int max_level) {
  return Own(call.tp, LOCATION_HAND | LOCATION_DECK).Where([max_level](Card c) {
    return c.IsRace(RACE_PLANT) && c.IsLevelBelow(max_level);
  });
}

static bool target(const Call& call) {
  int zones = Duel::GetLocationCount(call.tp, LOCATION_MZONE);
  TributeOptions tribute = {.filter = [&](Card c) {
    return c.IsLevel({1, 2}) && c.IsRace(RACE_PLANT) && (zones > 0 || c.IsInMainMZone(call.tp)) &&
           (c.IsControler(call.tp) || c.IsFaceup()) &&
           Duel::IsExistingMatchingCard(
               plants(call, c.GetLevel() + 3).Where(step::Summonable(call)));
  }};
  if (call.IsProbe()) return zones >= 0 && Duel::CheckReleaseGroup(call.tp, tribute);
  Card monster = Duel::SelectReleaseGroup(call.tp, tribute).GetFirst();
  call.e.SetLabel(monster.GetLevel() + 3);
  Duel::Release(monster, REASON_COST);
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON,
                       CardsFrom(1, call.tp, LOCATION_HAND | LOCATION_DECK));
}

static void activate(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Card monster = step::SummonOne(call, plants(call, call.e.GetLabel()));
  if (monster) call.Handler().SetCardTarget(monster);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  bound_cards::ShareFate(c, {});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c28529976
