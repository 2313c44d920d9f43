// If your opponent adds a monster from their Deck to their hand, except by drawing it: you can
// Special Summon this card from your hand. If this card is Normal or Special Summoned: you can
// Special Summon 1 Level 7 EARTH Warrior from your hand or Graveyard; if it is that named card,
// EARTH Warriors you control gain 1000 ATK until the end of your next turn. You can only use this
// effect once per turn.
#include "families/moved_card_summons.h"

namespace c15001619 {

constexpr Passcode id = 15001619;
constexpr Passcode kNamed = 3167573;

static bool filter(Card moved, Player tp) {
  return moved.IsControler(tp.Opponent()) && moved.IsPreviousLocation(LOCATION_DECK) &&
         !moved.IsReason(REASON_DRAW) && moved.IsMonster() &&
         moved.IsPreviousControler(tp.Opponent());
}

static bool earth_warrior(Card c) {
  return c.IsRace(RACE_WARRIOR) && c.IsAttribute(ATTRIBUTE_EARTH);
}
static bool is_candidate(Card c) { return c.IsLevel(7) && earth_warrior(c); }

static Query candidates(const Call& call) {
  return step::GraveGuarded(call, Own(call.tp, LOCATION_GRAVE | LOCATION_HAND)).Where(is_candidate);
}

static void spop(const Call& call) {
  Card monster = step::SummonOne(call, candidates(call));
  if (!monster || !monster.IsCode(kNamed)) return;
  Group warriors =
      Duel::GetMatchingGroup(Own(call.tp, LOCATION_MZONE).Where(aux::FaceupFilter(earth_warrior)));
  for (Card warrior : warriors) {
    SingleEffect(call.Handler(), EFFECT_UPDATE_ATTACK)
        .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
        .SetValue(1000)
        .SetReset(RESETS_STANDARD_PHASE_END, 2)
        .RegisterOn(warrior);
  }
}

static void initial_effect(Card c) {
  moved_card_summons::SummonOnMove(c, id, LOCATION_HAND, EVENT_TOHAND_CONFIRM, filter).Register();

  OptionalTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_ATKCHANGE)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .Does(action::Summon(candidates))
      .SetOperation(spop)
      .RegisterWithClones({EVENT_SPSUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kNamed}}; }

}  // namespace c15001619
