// When a face-up "72677437" you control is destroyed: Special Summon 1 "8062132" from your Deck or
// hand, ignoring its Summoning Conditions.
#include "card_script.h"

namespace c16067089 {

constexpr Passcode id = 16067089;
constexpr Passcode kFallen = 72677437, kRisen = 8062132;

// The cards are kept as the move left them: one that has moved on since (banished from the
// Graveyard by an earlier link's cost, say) still counts as it left the field.
static bool destroyed_face_up(Card c, Player tp) {
  return c.IsPreviousControler(tp) && c.IsPreviousPosition(POS_FACEUP) &&
         c.IsPreviousLocation(LOCATION_ONFIELD);
}

// Its name is what an effect may change while it lies where the destruction sent it: one that has
// not moved since is asked as the Trap is offered, and one that has moved on as the destruction
// left it.
static bool fallen(Card c, Player) { return c.IsCode(kFallen); }

static bool condition(const Call& call) { return step::CountEventCardsAsOffered(call) > 0; }

constexpr SummonOptions kIgnoring = {.ignore_conditions = true};

static Query candidates(const Call& call) {
  return Own(call.tp, LOCATION_DECK | LOCATION_HAND)
      .Where([](Card c) { return c.IsCode(kRisen); })
      .Where(step::Summonable(call, kIgnoring));
}

static bool target(const Call& call) {
  if (call.IsProbe())
    return step::HasRoom(call.tp) && Duel::IsExistingMatchingCard(candidates(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON,
                         CardsFrom(1, PLAYER_0, LOCATION_DECK | LOCATION_HAND));
  return true;
}

static void activate(const Call& call) {
  if (Card monster = step::SummonOne(call, candidates(call), kIgnoring))
    monster.CompleteProcedure();
}

static void initial_effect(Card c) {
  Effect heir = Activation(c, EVENT_DESTROYED)
                    .SetCategory(CATEGORY_SPECIAL_SUMMON)
                    .SetCondition(condition)
                    .SetTarget(target)
                    .SetOperation(activate)
                    .Register();
  step::KeepEventCardsFor(heir, destroyed_face_up, fallen);
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kFallen, kRisen}};
}

}  // namespace c16067089
