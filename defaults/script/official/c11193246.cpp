// When a monster you control is destroyed by battle or card effect: add 1 or 2 Lunalight monsters
// from your Deck to your hand. You can activate only one card of this name per turn.
#include "families/lunalight.h"

namespace c11193246 {

constexpr Passcode id = 11193246;

// The destroyed monsters are kept as they left the field: one that has moved on since (banished
// from the Graveyard by an earlier link's cost, say) still counts as it left.
static bool destroyed_mine(Card c, Player tp) {
  return c.IsReason(REASON_BATTLE | REASON_EFFECT) && c.IsPreviousLocation(LOCATION_MZONE) &&
         c.IsPreviousControler(tp);
}

static bool condition(const Call& call) { return step::CountKeptEventCards(call) > 0; }

static Query searched(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([](Card c) {
    return lunalight::IsMonster(c) && c.IsAbleToHand();
  });
}

static bool target(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_TOHAND, searched(call), PLAYER_0);
}

static void activate(const Call& call) { step::AddToHand(call.tp, searched(call), 1, 2); }

static void initial_effect(Card c) {
  Effect search = Activation(c, EVENT_DESTROYED)
                      .SetCategory(CATEGORY_SEARCH | CATEGORY_TOHAND)
                      .SetProperty(EFFECT_FLAG_DAMAGE_STEP | EFFECT_FLAG_DELAY)
                      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
                      .SetCondition(condition)
                      .SetTarget(target)
                      .SetOperation(activate)
                      .Register();
  step::KeepEventCardsFor(search, destroyed_mine);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_LUNALIGHT}};
}

}  // namespace c11193246
