// If this card is Normal, Flip or Special Summoned in face-up Attack Position: change it to Defense
// Position, then your opponent sends 1 card from the top of their Deck to the Graveyard for each
// face-up Insect you control.
#include "card_script.h"

namespace c15939448 {

constexpr Passcode id = 15939448;

static int insects(Player tp) {
  return Duel::GetMatchingGroupCount(Own(tp, LOCATION_MZONE).Where(aux::FaceupFilter([](Card c) {
    return c.IsRace(RACE_INSECT);
  })));
}

static bool condition(const Call& call) { return call.Handler().IsPosition(POS_FACEUP_ATTACK); }

static bool target(const Call& call) {
  return step::Declare(call, CATEGORY_DECKDES,
                       {.player = call.Opponent(), .param = insects(call.tp)});
}

// The mill does not wait on the change of position.
static void operation(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (!c || !c.IsPosition(POS_FACEUP_ATTACK)) return;
  Duel::ChangePosition(c, POS_FACEUP_DEFENSE);
  Duel::DiscardDeck(call.Opponent(), insects(call.tp), REASON_EFFECT);
}

static void initial_effect(Card c) {
  ForcedTrigger(c, EVENT_SUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_POSITION | CATEGORY_DECKDES)
      .SetCondition(condition)
      .SetTarget(target)
      .SetOperation(operation)
      .RegisterWithClones({EVENT_FLIP_SUMMON_SUCCESS, EVENT_SPSUMMON_SUCCESS});
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15939448
