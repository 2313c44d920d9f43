// Tribute Summon or Set 1 monster from your hand; your opponent's monsters can be Tributed for it,
// and it cannot be Tributed this turn. If this card on the field is sent to the Graveyard, your
// opponent can do the same. You can activate only 1 card with this name per turn.
#include "card_script.h"

namespace c15735108 {

constexpr Passcode id = 15735108;
constexpr NormalSummonOptions kWithTributes = {.min_tributes = 1};

// The summoning player may Tribute the other player's monsters, in any position.
static Effect tribute_permission(Card source, EffectFlag property, ResetFlags reset) {
  return SingleEffect(source, EFFECT_ADD_EXTRA_TRIBUTE)
      .SetProperty(property)
      .SetTargetRange(LOCATION_NONE, LOCATION_MZONE)
      .SetValue(POS_FACEUP | POS_FACEDOWN)
      .SetReset(reset);
}

static Filter candidate(Card source) {
  return [source](Card c) {
    Effect trial = tribute_permission(
        source, EFFECT_FLAG_CANNOT_DISABLE | EFFECT_FLAG_UNCOPYABLE | EFFECT_FLAG_SET_AVAILABLE,
        RESET_CHAIN);
    c.RegisterEffect(trial, /*forced=*/true);
    bool possible = c.CanSummonOrSet(kWithTributes);
    trial.Reset();
    return possible;
  };
}

static Query candidates(Card source, Player summoner) {
  return Own(summoner, LOCATION_HAND).Where(candidate(source));
}

static bool target(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_SUMMON, candidates(call.Handler(), call.tp));
}

static void summon_for(Card source, Player summoner) {
  Card tc = step::SelectOne(summoner, HINTMSG_SUMMON, candidates(source, summoner));
  if (!tc) return;
  Effect permission =
      tribute_permission(source, EFFECT_FLAG_CANNOT_DISABLE, RESET_EVENT | RESETS_STANDARD);
  tc.RegisterEffect(permission, /*forced=*/true);
  Duel::SummonOrSet(summoner, tc, kWithTributes);
  // Not ended by the summon that puts it on the field.
  Effect ban =
      SingleEffect(source, EFFECT_UNRELEASABLE_SUM)
          .SetDescription(aux::SystemString(3303))
          .SetProperty(EFFECT_FLAG_CLIENT_HINT)
          .SetValue(1)
          .SetReset(RESET_EVENT | (RESETS_STANDARD & ~RESET_TOFIELD) | RESET_PHASE | PHASE_END);
  tc.RegisterEffect(ban, /*forced=*/true);
  tc.RegisterEffect(ban.Clone().SetCode(EFFECT_UNRELEASABLE_NONSUM), /*forced=*/true);
}

static void activate(const Call& call) { summon_for(call.Handler(), call.tp); }

static bool repcon(const Call& call) { return call.Handler().IsPreviousLocation(LOCATION_ONFIELD); }

static void repop(const Call& call) {
  Player summoner = call.Opponent();
  if (!Duel::IsExistingMatchingCard(candidates(call.Handler(), summoner))) return;
  if (!Duel::SelectYesNo(summoner, aux::Stringid(id, 2))) return;
  summon_for(call.Handler(), summoner);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SUMMON | CATEGORY_SET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();

  ForcedTrigger(c, EVENT_TO_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCondition(repcon)
      .SetOperation(repop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c15735108
