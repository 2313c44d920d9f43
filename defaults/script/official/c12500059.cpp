// If you control no monsters, or only face-up Fairies: you can Special Summon this card from your
// hand. You can Tribute this card and any other Fairies you control; Special Summon 1 Fairy from
// your Deck whose Level equals their total Levels. You cannot Special Summon monsters, except
// Fairies, the turn you activate that effect. Each effect once per turn.
#include "card_script.h"

namespace c12500059 {

constexpr Passcode id = 12500059;
constexpr int kCostRan = -100;

static bool fairy(Card c) { return c.IsRace(RACE_FAIRY); }

static bool spcon(const Call& call) {
  return !Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where([](Card m) {
    return m.IsFacedown() || !m.IsRace(RACE_FAIRY);
  }));
}

static Query summonable_fairies(const Call& call, int level) {
  return Own(call.tp, LOCATION_DECK)
      .Where([level](Card m) { return fairy(m) && m.IsLevel(level); })
      .Where(step::Summonable(call));
}

static TributeOptions tributes(const Call& call) {
  Card c = call.Handler();
  Call copy = call;
  return {.filter = [](Card m) { return fairy(m) && m.HasLevel(); },
          .min = 1,
          .max = 99,
          .check = [c, copy](const Group& g) -> Verdict {
            bool ok = g.IsContains(c) && Duel::GetMZoneCount(copy.tp, g) > 0 &&
                      Duel::IsExistingMatchingCard(
                          summonable_fairies(copy, g.GetSum([](Card m) { return m.GetLevel(); })));
            return ok;
          }};
}

static bool spcost(const Call& call, const Callback& gate) {
  call.e.SetLabel(kCostRan);
  Card c = call.Handler();
  if (call.IsProbe()) {
    return c.IsReleasable() && c.HasLevel() && static_cast<bool>(gate(call)) &&
           Duel::CheckReleaseGroupCost(call.tp, tributes(call));
  }
  Group g = Duel::SelectReleaseGroupCost(call.tp, tributes(call));
  if (!g.IsContains(c)) g.AddCard(c);
  call.e.SetLabel(g.GetSum([](Card m) { return m.GetLevel(); }));
  Duel::Release(g, REASON_COST);
  gate(call);
  return true;
}

static bool sptg(const Call& call) {
  if (call.IsProbe()) {
    bool ran = call.e.GetLabel() == kCostRan;
    call.e.SetLabel(0);
    return ran;
  }
  Duel::SetOperationInfo(CATEGORY_SPECIAL_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_DECK));
  return true;
}

static void spop(const Call& call) {
  step::SummonOne(call, summonable_fairies(call, call.e.GetLabel()));
}

static void initial_effect(Card c) {
  Callback gate = Cost::SummonOnly(id, fairy, aux::Stringid(id, 2));

  Ignition(c, LOCATION_HAND)
      .SetDescription(aux::Stringid(id, 0))
      .SetCondition(spcon)
      .Does(action::SummonSelf())
      .SetCountLimit(1, id)
      .Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCost([gate](const Call& call) { return spcost(call, gate); })
      .SetTarget(sptg)
      .SetOperation(spop)
      .SetCountLimit(1, {id, 1})
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c12500059
