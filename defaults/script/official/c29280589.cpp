// During your opponent's Main Phase, while this card is in your hand and not revealed: you can
// Fusion Summon 1 Frightfur Fusion monster, using this card as one of its materials. Once per turn
// by name, from the Graveyard: if a face-up Frightfur Fusion monster you control would be destroyed
// by battle or card effect, you can banish this card instead.
#include "card_script.h"

namespace c29280589 {

constexpr Passcode id = 29280589;

static bool frightfur(Card c) { return c.IsSetCard(SET_FRIGHTFUR); }

static const Fusion::Options& fusion_options() {
  static const Fusion::Options options = {.fusfilter = frightfur, .with_handler = true};
  return options;
}

static bool condition(const Call& call) {
  return Duel::IsTurnPlayer(call.Opponent()) && Duel::IsMainPhase();
}

static bool protects(Effect e, Card c) {
  return c.IsFaceup() && c.IsSetCard(SET_FRIGHTFUR) && c.IsType(TYPE_FUSION) &&
         c.IsLocation(LOCATION_MZONE) && c.IsControler(e.GetHandlerPlayer()) &&
         c.IsReason(REASON_EFFECT | REASON_BATTLE) && !c.IsReason(REASON_REPLACE);
}

static void initial_effect(Card c) {
  Quick(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER | TIMING_MAIN_END)
      .SetCountLimit(1, id)
      .SetCondition(condition)
      .SetCost(Cost::SelfNotPublic)
      .Does(Fusion::Summon(fusion_options()))
      .Register();

  step::BanishFromGraveInstead(c, protects, {id, 1}, aux::Stringid(id, 1));
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_FRIGHTFUR}};
}

}  // namespace c29280589
