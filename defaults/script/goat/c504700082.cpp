// Negate the effects of Spell cards that target this card, and destroy them. In your Draw Phase,
// instead of conducting your normal draw, you can add 1 Level 4 or lower Warrior monster from your
// Deck to your hand. If there is none, show your Deck.
#include "families/goat.h"

namespace c504700082 {

constexpr Passcode id = 504700082;
constexpr Location kEverywhere = static_cast<Location>(0xff);

static void disop(const Call& call) {
  step::NegateTargetingAndDestroy(call, [](Effect re) { return re.IsActiveType(TYPE_SPELL); });
}

static bool thcon(const Call& call) {
  return Duel::GetTurnPlayer() == call.tp && Duel::GetFieldGroupCount(call.tp, LOCATION_DECK) > 0 &&
         Duel::GetDrawCount(call.tp) > 0;
}

static bool thfilter(Card c) {
  return c.IsLevelBelow(4) && c.IsRace(RACE_WARRIOR) && c.IsMonster() && c.IsAbleToHand();
}

static bool thtg(const Call& call) {
  if (call.IsProbe()) return true;
  if (int draws = Duel::GetDrawCount(call.tp); draws != 0) {
    Duel::State<DrawReplacements>() = {.count = 0, .max = draws};
    PlayerEffect(call.Handler(), EFFECT_DRAW_COUNT, Side::You)
        .SetValue(0)
        .SetReset(RESET_PHASE | PHASE_DRAW)
        .RegisterFor(call.tp);
  }
  Duel::SetOperationInfo(CATEGORY_TOHAND, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void thop(const Call& call) {
  DrawReplacements& replacements = Duel::State<DrawReplacements>();
  ++replacements.count;
  if (replacements.count > replacements.max || !step::FaceupSelf(call)) return;
  goat::AddToHandOrReveal(Own(call.tp, LOCATION_DECK).Where(thfilter));
}

static void initial_effect(Card c) {
  // A Spell that holds this monster as a lasting card target.
  Callback bound_spell = aux::HoldsHandlerAsTarget(&Card::IsSpell);
  FieldEffect(c, LOCATION_MZONE, EFFECT_DISABLE)
      .SetTargetRange(kEverywhere, kEverywhere)
      .SetTarget(bound_spell)
      .Register();

  Watcher(c, LOCATION_MZONE, EVENT_CHAIN_SOLVING).SetOperation(disop).Register();

  FieldEffect(c, LOCATION_MZONE, EFFECT_SELF_DESTROY)
      .SetTargetRange(LOCATION_SZONE, LOCATION_SZONE)
      .SetTarget(bound_spell)
      .Register();

  OptionalTrigger(c, LOCATION_MZONE, EVENT_PREDRAW)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOHAND | CATEGORY_SEARCH)
      .SetCondition(thcon)
      .SetTarget(thtg)
      .SetOperation(thop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c504700082
