// 2 Level 4 Madolche monsters
// Once per turn, during either player's turn: you can detach 1 material from this card, then target
// 1 face-up Madolche monster on the field; until the end of this turn, it is unaffected by other
// monsters' effects. If a Madolche card you control is sent to your Graveyard: you can shuffle 1 or
// 2 cards from either Graveyard into the Deck. You can use each effect of this card's name only
// once per turn.
#include "families/madolche.h"

namespace c20343502 {

constexpr Passcode id = 20343502;

static bool unaffected(Effect e, Effect re) {
  return re.IsMonsterEffect() && re.GetOwner() != e.GetHandler();
}

static void immop(const Call& call) {
  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  Effect immune = SingleEffect(call.Handler(), EFFECT_IMMUNE_EFFECT)
                      .SetDescription(aux::SystemString(3101))
                      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_CLIENT_HINT)
                      .SetValue(unaffected)
                      .SetReset(RESETS_STANDARD_PHASE_END);
  tc.RegisterEffect(immune);
}

static bool tdcon(const Call& call) {
  return call.eg.IsExists([tp = call.tp](Card c) {
    return madolche::Is(c) && c.IsControler(tp) && c.IsLocation(LOCATION_GRAVE);
  });
}

static Query returned() { return Both(LOCATION_GRAVE).Where(&Card::IsAbleToDeck); }

static bool tdtg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(returned());
  Duel::SetOperationInfo(CATEGORY_TODECK, CardsFrom(1, PLAYER_EITHER, LOCATION_GRAVE));
  return true;
}

static void tdop(const Call& call) {
  Group g = step::Select(call.tp, HINTMSG_TODECK, step::GraveGuarded(call, returned()), 1, 2);
  if (g.empty()) return;
  Duel::HintSelection(g);
  Duel::SendtoDeck(g, SEQ_DECKSHUFFLE, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Xyz::AddProcedure(c, {.filter = material::OfArchetype(SET_MADOLCHE), .level = 4, .count = 2});

  Quick(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetHintTiming(TIMING_NONE, TIMING_STANDBY_PHASE | TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCost(Cost::DetachFromSelf(1))
      .SetTarget([](const Call& call) {
        return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_APPLYTO,
                                      Both(LOCATION_MZONE).Where(madolche::IsFaceupMonster));
      })
      .SetOperation(immop)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_TODECK)
      .SetProperty(EFFECT_FLAG_DELAY, EFFECT_FLAG2_CHECK_SIMULTANEOUS)
      .SetCountLimit(1, {id, 1})
      .SetCondition(tdcon)
      .SetTarget(tdtg)
      .SetOperation(tdop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_MADOLCHE}};
}

}  // namespace c20343502
