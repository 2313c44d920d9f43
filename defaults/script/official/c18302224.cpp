// When a face-up Neos Fusion Monster you control is destroyed: Special Summon 1 CARD_NEOS from your
// Deck in Attack Position. It gains 1000 ATK, and is destroyed during the End Phase of this turn.
#include "card_script.h"

namespace c18302224 {

constexpr Passcode id = 18302224;

// The destroyed monsters are kept as they left the field: one that has moved on since (banished
// from the Graveyard by an earlier link's cost, say) still counts as it left.
static bool destroyed_face_up(Card c, Player tp) {
  return c.IsPreviousPosition(POS_FACEUP) && c.IsPreviousLocation(LOCATION_MZONE) &&
         c.IsPreviousControler(tp);
}

// Its set code and Type are what an effect may change while it lies where the destruction sent it:
// one that has not moved since is asked as the Trap is offered, and one that has moved on as the
// destruction left it.
static bool neos_fusion(Card c, Player) { return c.IsSetCard(SET_NEOS) && c.IsType(TYPE_FUSION); }

static bool condition(const Call& call) { return step::CountEventCardsAsOffered(call) > 0; }

static Query neos(const Call& call) {
  return Own(call.tp, LOCATION_DECK).Where([summonable = step::Summonable(call)](Card c) {
    return c.IsCode(CARD_NEOS) && summonable(c);
  });
}

static bool target(const Call& call) { return step::FindToSummon(call, neos(call), PLAYER_0); }

static void destroy_self(const Call& call) { Duel::Destroy(call.Handler(), REASON_EFFECT); }

static void activate(const Call& call) {
  if (!step::HasRoom(call.tp)) return;
  Card tc = step::SelectOne(call.tp, HINTMSG_SPSUMMON, neos(call));
  if (!tc) return;
  if (Duel::SpecialSummonStep(tc, call.tp, {.position = POS_FACEUP_ATTACK})) {
    Card c = call.Handler();
    step::Give(c, tc, EFFECT_UPDATE_ATTACK, 1000, RESETS_STANDARD_PHASE_END);
    Effect end = Watcher(c, LOCATION_MZONE, EVENT_PHASE + PHASE_END)
                     .SetProperty(EFFECT_FLAG_IGNORE_IMMUNE)
                     .SetCountLimit(1)
                     .SetReset(RESETS_STANDARD_PHASE_END)
                     .SetOperation(destroy_self);
    tc.RegisterEffect(end, true);
  }
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  Effect avenge = Activation(c, EVENT_DESTROYED)
                      .SetCategory(CATEGORY_SPECIAL_SUMMON)
                      .SetCondition(condition)
                      .SetTarget(target)
                      .SetOperation(activate)
                      .Register();
  step::KeepEventCardsFor(avenge, destroyed_face_up, neos_fusion);
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {CARD_NEOS},
          .listed_series = {SET_NEOS}};
}

}  // namespace c18302224
