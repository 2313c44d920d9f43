// This card can attack directly. At the end of the Damage Step, if a monster you control inflicted
// battle damage to your opponent: you can Special Summon this card from your hand. If this card
// inflicts battle damage to your opponent by a direct attack: you can Tribute this card and other
// non-Tuner monsters from your hand or field; Special Summon 1 Watt Synchro Monster from your
// Extra Deck whose Level equals the total Levels of the Tributed monsters. You can only use each
// effect of this card's name once per turn.
#include "families/watt.h"

namespace c10113611 {

constexpr Passcode id = 10113611;

// The player whose monster hurt the opponent in this Damage Step bears the flag.
static void watch(const Call& call) {
  Player controller = call.eg.GetFirst().GetControler();
  if (call.ep == controller.Opponent()) {
    Duel::RegisterFlagEffect(controller, id, RESET_PHASE | PHASE_DAMAGE);
  }
}

static bool spcon(const Call& call) { return Duel::HasFlagEffect(call.tp, id); }

static Group candidates(const Call& call) {
  Card c = call.Handler();
  Group pool =
      Duel::GetMatchingGroup(Own(call.tp, LOCATION_HAND | LOCATION_MZONE).Where([](Card tc) {
        return tc.HasLevel() && !tc.IsType(TYPE_TUNER) && tc.IsReleasableByEffect() &&
               (tc.IsLocation(LOCATION_HAND) || tc.IsFaceup());
      }));
  return pool.AddCard(c);
}

static Query synchros(const Call& call, int level, const Group& leaving) {
  return Own(call.tp, LOCATION_EXTRA).Where([tp = call.tp, e = call.e, level, leaving](Card sc) {
    return watt::Is(sc) && sc.IsType(TYPE_SYNCHRO) && sc.IsLevel(level) &&
           Duel::GetLocationCountFromEx(tp, leaving, sc) > 0 && sc.IsCanBeSpecialSummoned(e, tp);
  });
}

// The check reads the Levels, and where the cards on the field lie for the Extra Deck zone.
static Pick tributes(const Call& call) {
  Card c = call.Handler();
  int highest = 0;
  for (Card sc : Duel::GetMatchingGroup(Own(call.tp, LOCATION_EXTRA))) {
    if (watt::Is(sc) && sc.IsType(TYPE_SYNCHRO)) highest = std::max(highest, sc.GetLevel());
  }
  auto check = [call, c](int levels, const Group& g) {
    return g.IsContains(c) && Duel::IsExistingMatchingCard(synchros(call, levels, g));
  };
  auto reads = [c](Card tc) { return tc == c ? -2 : aux::FieldPlace(tc); };
  return {.min = 2,
          .max = 99,
          .check = aux::SumCheck(&Card::GetLevel, highest, check, reads),
          .required = c,
          .hint = HINTMSG_RELEASE};
}

static bool syncon(const Call& call) { return watt::DirectHit(call); }

static bool syntg(const Call& call) {
  Card c = call.Handler();
  if (call.IsProbe()) {
    Group pool = candidates(call);
    return c.HasLevel() && pool.size() >= 2 && aux::CanSelectGroup(pool, tributes(call));
  }
  Duel::SetOperationInfo(
      CATEGORY_RELEASE,
      {.cards = c, .count = 1, .player = call.tp, .param = LOCATION_HAND | LOCATION_MZONE});
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, call.tp, LOCATION_EXTRA));
  return true;
}

static void synop(const Call& call) {
  if (!step::RelatedSelf(call)) return;
  Group pool = candidates(call);
  if (pool.size() < 2) return;
  Group chosen = aux::SelectUnselectGroup(call.tp, pool, tributes(call));
  if (chosen.size() < 2) return;
  int level = chosen.GetSum(&Card::GetLevel);
  if (Duel::Release(chosen, REASON_EFFECT) == 0) return;
  Card sc = step::SelectOne(call.tp, HINTMSG_SPSUMMON, synchros(call, level, Group()));
  if (sc) Duel::SpecialSummon(sc, call.tp);
}

static void initial_effect(Card c) {
  aux::GlobalCheck(
      id, [c] { DuelWatcher(c, EVENT_BATTLE_DAMAGE).SetOperation(watch).RegisterFor(PLAYER_0); });

  SingleEffect(c, EFFECT_DIRECT_ATTACK).Register();

  OptionalTrigger(c, LOCATION_HAND, EVENT_DAMAGE_STEP_END)
      .SetDescription(aux::Stringid(id, 0))
      .Does(action::SummonSelf())
      .SetCountLimit(1, id)
      .SetCondition(spcon)
      .Register();

  OptionalTrigger(c, EVENT_BATTLE_DAMAGE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_RELEASE | CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, {id, 1})
      .SetCondition(syncon)
      .SetTarget(syntg)
      .SetOperation(synop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect, .listed_series = {SET_WATT}}; }

}  // namespace c10113611
