// You can Special Summon this card from your hand by Tributing 1 of the monster that it names. Its
// ATK and DEF are 300 times the face-up banished monsters. At the end of the turn in which it was
// destroyed by battle: Special Summon it from the Graveyard; it gains 500 ATK and DEF. While your
// opponent controls a monster, it can attack twice during each Battle Phase.
#include "card_script.h"

namespace c17286057 {

constexpr Passcode id = 17286057;
constexpr Passcode kTribute = 80887952;

static bool hspfilter(Card c) { return c.IsCode(kTribute); }

static int banished_value(Effect) {
  Group banished = Duel::GetMatchingGroup(
      Both(LOCATION_REMOVED).Where([](Card c) { return c.IsFaceup() && c.IsMonsterCard(); }));
  return 300 * static_cast<int>(banished.size());
}

static bool spcon(const Call& call) {
  Card c = call.Handler();
  return c.IsReason(REASON_BATTLE) && c.GetTurnID() == Duel::GetTurnCount();
}

static void spop(const Call& call) {
  Card c = step::RelatedSelf(call);
  if (c && Duel::SpecialSummonStep(c, call.tp)) {
    for (Code code : {EFFECT_UPDATE_ATTACK, EFFECT_UPDATE_DEFENSE}) {
      SingleEffect(c, code)
          .WhileIn(LOCATION_MZONE)
          .SetValue(500)
          .SetReset(RESET_EVENT | RESETS_STANDARD)
          .Register();
    }
  }
  Duel::SpecialSummonComplete();
}

static bool atcon(Effect e) {
  return Duel::GetFieldGroupCount(e.GetHandlerPlayer().Opponent(), LOCATION_MZONE) > 0;
}

static void initial_effect(Card c) {
  PaidProcedure(c, LOCATION_HAND, price::Tribute(hspfilter)).Register();

  SingleEffect(c, EFFECT_SET_ATTACK).WhileIn(LOCATION_MZONE).SetValue(banished_value).Register();
  SingleEffect(c, EFFECT_SET_DEFENSE).WhileIn(LOCATION_MZONE).SetValue(banished_value).Register();

  ForcedTrigger(c, LOCATION_GRAVE, EVENT_PHASE + PHASE_END)
      .SetDescription(aux::Stringid(id, 0))
      .SetCountLimit(1)
      .SetCondition(spcon)
      .Does(action::Checked(action::SummonSelf()))
      .SetOperation(spop)
      .Register();

  SingleEffect(c, EFFECT_EXTRA_ATTACK).SetCondition(atcon).SetValue(1).Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_names = {kTribute}}; }

}  // namespace c17286057
