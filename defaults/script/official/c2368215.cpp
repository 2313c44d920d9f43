// 1 Abyss Actor Pendulum monster. Target 1 card in your Pendulum Zone: Special Summon it, then you
// can place 1 Abyss Actor Pendulum monster of another name from your Deck or face-up Extra Deck in
// your Pendulum Zone. For the rest of this turn you cannot Normal or Special Summon monsters,
// except Abyss Actor monsters.
#include "families/abyss_actor.h"

namespace c2368215 {

constexpr Passcode id = 2368215;

static Filter placing(Passcode name) {
  return [name](Card c) {
    return abyss_actor::IsPendulum(c) && (c.IsLocation(LOCATION_DECK) || c.IsFaceup()) &&
           !c.IsForbidden() && !c.IsCode(name);
  };
}

static Query placeable(Player tp, Passcode name) {
  return Own(tp, LOCATION_DECK | LOCATION_EXTRA).Where(placing(name));
}

static Query summonable(const Call& call) {
  return Own(call.tp, LOCATION_PZONE).Where(step::Summonable(call)).Where([tp = call.tp](Card c) {
    return Duel::IsExistingMatchingCard(placeable(tp, c.GetCode()));
  });
}

static bool sptg(const Call& call) {
  if (call.chkc) return summonable(call).Matches(call.chkc);
  if (call.IsProbe()) return step::HasRoom(call.tp) && Duel::IsExistingTarget(summonable(call));
  Group target = step::Target(call.tp, HINTMSG_SPSUMMON, summonable(call));
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, TheCards(target));
  return true;
}

static bool outsider(Effect, Card c) { return !abyss_actor::IsMember(c); }

static void spop(const Call& call) {
  Card tc = step::RelatedTarget(call);
  if (tc && Duel::SpecialSummon(tc, call.tp) > 0) {
    Card placed = step::SelectOne(call.tp, HINTMSG_TOFIELD, placeable(call.tp, tc.GetCode()));
    if (placed) {
      Duel::BreakEffect();
      Duel::MoveToField(placed, call.tp, {.to = call.tp, .location = LOCATION_PZONE});
    }
  }
  Card c = call.Handler();
  Effect lock = PlayerEffect(c, EFFECT_CANNOT_SPECIAL_SUMMON, Side::You)
                    .SetTarget(outsider)
                    .SetReset(RESET_PHASE | PHASE_END)
                    .RegisterFor(call.tp);
  lock.Clone().SetCode(EFFECT_CANNOT_SUMMON).RegisterFor(call.tp);
  aux::RegisterClientHint(c, call.tp, aux::Stringid(id, 1));
}

static void initial_effect(Card c) {
  c.EnableReviveLimit();
  Link::AddProcedure(
      c, {.filter = material::OfArchetype(SET_ABYSS_ACTOR) & material::OfType(TYPE_PENDULUM),
          .min = 1,
          .max = 1});

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id)
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() {
  return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_ABYSS_ACTOR}};
}

}  // namespace c2368215
