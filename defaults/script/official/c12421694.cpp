// 1 non-EARTH Sky Striker Ace monster. You can Special Summon only 1 card of this name per turn. If
// this card is Special Summoned: you can target 1 face-up monster your opponent controls; it cannot
// attack until the end of your opponent's next turn. Each time your Sky Striker Spell effect
// resolves while this card is in the Monster Zone: gain 100 LP.
#include "families/sky_striker.h"

namespace c12421694 {

constexpr Passcode id = 12421694;

static bool material(Card m, const AsMaterial& as) {
  return material::OfArchetype(SET_SKY_STRIKER_ACE)(m, as) &&
         !material::OfAttribute(ATTRIBUTE_EARTH)(m, as);
}

static bool locktg(const Call& call) {
  return step::TargetAndDeclare(call, CATEGORY_NONE, HINTMSG_FACEUP,
                                Opposing(call.tp, LOCATION_MZONE).Where(&Card::IsFaceup));
}

static void lockop(const Call& call) {
  // Its face-up state is not asked again.
  Card tc = step::RelatedTarget(call);
  if (!tc) return;
  SingleEffect(call.Handler(), EFFECT_CANNOT_ATTACK)
      .SetDescription(aux::SystemString(3206))
      .SetProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetReset(RESETS_STANDARD_PHASE_END, Duel::IsTurnPlayer(call.tp) ? 2 : 1)
      .RegisterOn(tc);
}

static bool flagged(const Call& call) { return call.Handler().HasFlagEffect(1); }

static void gain(const Call& call) {
  Card c = call.Handler();
  if (!call.re.IsSpellEffect() || call.rp != c.GetControler() ||
      !sky_striker::Is(call.re.GetHandler())) {
    return;
  }
  Duel::Hint(HINT_CARD, PLAYER_0, id);
  Duel::Recover(c.GetControler(), 100, REASON_EFFECT);
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  c.SetSPSummonOnce(id);
  Link::AddProcedure(c, {.filter = material, .min = 1, .max = 1});

  OptionalTrigger(c, EVENT_SPSUMMON_SUCCESS)
      .SetDescription(aux::Stringid(id, 0))
      .SetProperty(EFFECT_FLAG_DELAY | EFFECT_FLAG_CARD_TARGET)
      .SetTarget(locktg)
      .SetOperation(lockop)
      .Register();

  Watcher(c, LOCATION_MZONE, EVENT_CHAINING)
      .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
      .SetOperation(aux::chainreg)
      .Register();
  Watcher(c, LOCATION_MZONE, EVENT_CHAIN_SOLVED)
      .SetProperty(EFFECT_FLAG_DELAY)
      .SetCondition(flagged)
      .SetOperation(gain)
      .Register();
}

Module Load() {
  return {.id = id,
          .initial_effect = initial_effect,
          .listed_names = {id},
          .listed_series = {SET_SKY_STRIKER_ACE, SET_SKY_STRIKER}};
}

}  // namespace c12421694
