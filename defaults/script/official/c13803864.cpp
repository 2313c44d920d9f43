// 3 of one named monster. When this face-up card leaves the field: you can Special Summon as many
// of them as possible from your Graveyard.
#include "card_script.h"

namespace c13803864 {

// A leave-field trigger whose target check and resolution share one query, revivable. No cards are
// targeted: the Graveyard is searched again on resolution, so the choice reflects what is there by
// then.
constexpr Passcode id = 13803864;
constexpr Passcode kMaterial = 27288416;

static bool condition(const Call& call) {
  Card c = call.Handler();
  // The card has already moved when this runs, so its previous position and location are tested
  // instead of its current ones.
  return c.IsPreviousPosition(POS_FACEUP) && c.IsPreviousLocation(LOCATION_ONFIELD);
}

static Query revivable(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE)
      .Where([](Card c) { return c.IsCode(kMaterial); })
      .Where(step::Summonable(call));
}

static bool target(const Call& call) { return step::FindToSummon(call, revivable(call), PLAYER_0); }

static void operation(const Call& call) {
  Group monsters = Duel::GetMatchingGroup(revivable(call));
  // The number of matches goes in as the upper bound; a result of zero or less ends the effect
  // before any selection prompt.
  int count = step::MostAtOnce(call.tp, monsters.size());
  if (count <= 0) return;
  // Passing count makes the player pick that exact number, not fewer.
  Duel::SpecialSummon(step::Select(call.tp, HINTMSG_SPSUMMON, monsters, count), call.tp);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Fusion::AddProcMixN(c, kMaterial, 3);

  OptionalTrigger(c, EVENT_LEAVE_FIELD)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_DAMAGE_STEP)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kMaterial}}; }

}  // namespace c13803864
