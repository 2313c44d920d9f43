// Target 1 Dragonmaid monster you control: Special Summon 1 Dragonmaid with another name from
// your hand in Defense Position, then return the target to your hand. Until the end of the next
// turn the summoned monster cannot be destroyed by battle or card effects. Once per turn by name.
#include "card_script.h"
#include "families/dragonmaid.h"

namespace c15754711 {

constexpr Passcode id = 15754711;
constexpr SummonOptions kInDefense = {.position = POS_FACEUP_DEFENSE};

// The name is read once, when the query is built. `target` builds one query for each candidate and
// `activate` one for the chosen target, so both apply the same rule.
static Query replacements(const Call& call, Card returned) {
  return Own(call.tp, LOCATION_HAND).Where([code = returned.GetCode()](Card c) {
    return dragonmaid::IsDragonmaid(c) && !c.IsCode(code);
  });
}

static bool target(const Call& call) {
  // A monster qualifies only if the hand holds a partner for it: with just a copy of A in hand, A
  // on the field is no legal target, but a face-up B is.
  Query monsters = Own(call.tp, LOCATION_MZONE).Where([&call](Card c) {
    return dragonmaid::IsFaceupDragonmaid(c) && c.IsAbleToHand() &&
           Duel::IsExistingMatchingCard(
               replacements(call, c).Where(step::Summonable(call, kInDefense)));
  });
  if (call.IsProbe()) return step::CanTargetWithRoom(call, monsters);
  Card tc = step::Target(call.tp, HINTMSG_RTOHAND, monsters).GetFirst();
  step::Declare(call, CATEGORY_TOHAND, TheCards(tc));
  return step::Declare(call, CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_HAND));
}

static void activate(const Call& call) {
  // The target leaves only after the summon, so its own zone cannot make the room.
  if (!step::HasRoom(call.tp)) return;
  Card tc = Duel::GetFirstTarget();
  if (!tc) return;
  Card c = call.Handler();
  Card summoned = step::SummonOne(call, replacements(call, tc), kInDefense);
  if (summoned) {
    SingleEffect(c, EFFECT_INDESTRUCTABLE_EFFECT)
        .SetDescription(aux::SystemString(3008))
        .SetProperty(EFFECT_FLAG_CLIENT_HINT)
        .SetValue(1)
        .SetReset(RESETS_STANDARD_PHASE_END, 2)
        .RegisterOn(summoned);
    // The count of 2 runs past this turn's End Phase to the next turn's; the other protection and
    // the hint below use the same count, so all three end together.
    SingleEffect(c, EFFECT_INDESTRUCTABLE_BATTLE)
        .SetValue(1)
        .SetReset(RESETS_STANDARD_PHASE_END, 2)
        .RegisterOn(summoned);
    summoned.RegisterFlagEffect(0, RESETS_STANDARD_PHASE_END,
                                {.property = EFFECT_FLAG_CLIENT_HINT,
                                 .reset_count = 2,
                                 .description = aux::Stringid(id, 0)});
  }
  // A target that has left the field or been turned face-down since it was chosen is not returned.
  if (tc && tc.IsRelateToEffect(call.e) && tc.IsFaceup()) {
    Duel::SendtoHand(tc, REASON_EFFECT, call.tp);
  }
}

static void initial_effect(Card c) {
  // Using the id as the count code makes all copies share one activation per turn.
  Activation(c)
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOHAND)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetHintTiming(TIMING_NONE, TIMING_END_PHASE)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_DRAGONMAID}};
}

}  // namespace c15754711
