// Target 1 face-up monster your opponent controls: send 1 LIGHT and 1 DARK card from your Deck to
// the Graveyard whose combined ATK is at most that monster's. For the rest of this turn, after you
// activate a monster effect in the Graveyard, you cannot activate another. You can activate only
// one of these a turn.
#include "families/chaos.h"

namespace c25750986 {

constexpr Passcode id = 25750986;

static Pick pair(int attack, StringId hint = STRING_NONE) {
  return {.min = 2,
          .check =
              [attack](const Group& g) {
                return Verdict(g.IsExists(chaos::IsDark) && g.IsExists(chaos::IsLight) &&
                               g.GetSum(&Card::GetAttack) <= attack);
              },
          .hint = hint};
}

static Group pool(Player tp) {
  return Duel::GetMatchingGroup(Own(tp, LOCATION_DECK).Where([](Card c) {
    return chaos::IsLightOrDark(c) && c.IsAbleToGrave();
  }));
}

static bool target(const Call& call) {
  Query monsters = Opposing(call.tp, LOCATION_MZONE).Where([tp = call.tp](Card c) {
    return c.IsFaceup() && aux::CanSelectGroup(pool(tp), pair(c.GetAttack()));
  });
  if (call.chkc) return monsters.Matches(call.chkc);
  if (call.IsProbe()) return step::CanTarget(call, monsters);
  step::Target(call.tp, HINTMSG_FACEUP, monsters);
  Duel::SetOperationInfo(CATEGORY_TOGRAVE, CardsFrom(2, call.tp, LOCATION_DECK));
  return true;
}

static bool graveyard_monster_effect(Effect e) {
  return e.IsMonsterEffect() && e.GetActivateLocation() == LOCATION_GRAVE;
}

static void activate(const Call& call) {
  DuelWatcher(call.Handler(), EVENT_CHAINING)
      .SetOperation([](const Call& chained) {
        if (chained.ep == chained.tp && graveyard_monster_effect(chained.re)) {
          Duel::RegisterFlagEffect(chained.tp, id, RESET_PHASE | PHASE_END);
        }
      })
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);
  PlayerEffect(call.Handler(), EFFECT_CANNOT_ACTIVATE, Side::You)
      .SetDescription(aux::Stringid(id, 1))
      .AddProperty(EFFECT_FLAG_CLIENT_HINT)
      .SetCondition([](Effect e) { return Duel::HasFlagEffect(e.GetHandlerPlayer(), id); })
      .SetValue([](Effect, Effect activated) { return graveyard_monster_effect(activated); })
      .SetReset(RESET_PHASE | PHASE_END)
      .RegisterFor(call.tp);

  Card tc = step::FaceupTarget(call);
  if (!tc) return;
  Group picked =
      aux::SelectUnselectGroup(call.tp, pool(call.tp), pair(tc.GetAttack(), HINTMSG_TOGRAVE));
  if (!picked.empty()) Duel::SendtoGrave(picked, REASON_EFFECT);
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_TOGRAVE)
      .SetProperty(EFFECT_FLAG_CARD_TARGET)
      .SetCountLimit(1, id, EFFECT_COUNT_CODE_OATH)
      .SetHintTiming(TIMING_NONE, TIMINGS_CHECK_MONSTER | TIMING_END_PHASE)
      .SetTarget(target)
      .SetOperation(activate)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c25750986
