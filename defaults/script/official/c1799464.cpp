// If this card is Special Summoned: you can Special Summon 1 Insect Token (Insect/EARTH/Level 3/ATK
// 0/DEF 0). While that Token is in the Monster Zone, you cannot Special Summon monsters from the
// Extra Deck, except Insects. Once per turn.
#include "card_script.h"
#include "families/summon_tokens.h"

namespace c1799464 {

constexpr Passcode id = 1799464;
constexpr MonsterData kToken = {
    .code = id + 1, .level = 3, .race = RACE_INSECT, .attribute = ATTRIBUTE_EARTH};

static bool target(const Call& call) { return summon_tokens::TokenTarget(call, kToken); }

static bool locked(Effect, Card c) {
  return c.IsLocation(LOCATION_EXTRA) && !c.IsRace(RACE_INSECT);
}

// The lock binds you, whoever controls the Token.
static void operation(const Call& call) {
  if (summon_tokens::CanMakeOne(call.tp, kToken)) {
    Card token = Duel::CreateToken(call.tp, kToken.code);
    Duel::SpecialSummonStep(token, call.tp);
    Effect lock = FieldEffect(call.Handler(), LOCATION_MZONE, EFFECT_CANNOT_SPECIAL_SUMMON)
                      .SetProperty(EFFECT_FLAG_PLAYER_TARGET)
                      .SetAbsoluteRange(call.tp, Side::You)
                      .SetTarget(locked)
                      .SetReset(RESET_EVENT | RESETS_STANDARD);
    token.RegisterEffect(lock, /*forced=*/true);
    Effect marker = aux::createContinuousLizardCheck(call.Handler(), LOCATION_MZONE, [](Card c) {
                      return !c.IsOriginalRace(RACE_INSECT);
                    }).SetReset(RESET_EVENT | RESETS_STANDARD);
    token.RegisterEffect(marker, /*forced=*/true);
  }
  Duel::SpecialSummonComplete();
}

static void initial_effect(Card c) {
  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON | CATEGORY_TOKEN)
      .AddProperty(EFFECT_FLAG_DELAY)
      .SetCountLimit(1, id)
      .SetTarget(target)
      .SetOperation(operation)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_names = {kToken.code}};
}

}  // namespace c1799464
