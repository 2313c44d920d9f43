// You can Special Summon this card from your hand by Tributing 1 Normal Summoned monster. In the
// turn in which it was Normal or Special Summoned: Normal Summon 1 monster, and for the rest of the
// turn Special Summon only monsters of that one's original Type. If Tributed after being summoned
// by its own procedure: gain 2050 LP. Each effect once per turn.
#include "card_script.h"

namespace c13224603 {

constexpr Passcode id = 13224603;

static bool spfilter(Card c) { return c.IsSummonType(SUMMON_TYPE_NORMAL); }

static bool nscon(Effect e) { return e.GetHandler().HasFlagEffect(id); }

static Query summonable(Player tp) {
  return Own(tp, LOCATION_HAND | LOCATION_MZONE).Where(&Card::IsSummonable);
}

static bool nstg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(summonable(call.tp));
  return step::Declare(call, CATEGORY_SUMMON, {.count = 1});
}

static void nsop(const Call& call) {
  Card monster = step::NormalSummonOne(call.tp, summonable(call.tp));
  if (!monster) return;
  auto splimit = [monster](Card c) { return c.GetOriginalRace() != monster.GetOriginalRace(); };
  step::LockSpecialSummons(call, splimit, aux::Stringid(id, 2));
}

static bool rccon(Effect e) {
  Card c = e.GetHandler();
  return c.IsPreviousLocation(LOCATION_MZONE) && c.GetSummonType() == SUMMON_TYPE_SPECIAL + 1;
}

static void initial_effect(Card c) {
  PaidProcedure(c, LOCATION_HAND, price::Tribute(spfilter)).SetValue(1).Register();

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SUMMON)
      .SetCountLimit(1, id)
      .SetCondition(nscon)
      .SetTarget(nstg)
      .SetOperation(nsop)
      .Register();

  ForcedTrigger(c, EVENT_RELEASE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetCondition(rccon)
      .Does(action::Recover(2050))
      .Register();

  aux::GlobalCheck(id, [c] {
    Effect watcher = DuelWatcher(c, EVENT_SUMMON_SUCCESS)
                         .SetProperty(EFFECT_FLAG_CANNOT_DISABLE)
                         .SetLabel(id)
                         .SetOperation(aux::sumreg)
                         .RegisterFor(PLAYER_0);
    watcher.Clone().SetCode(EVENT_SPSUMMON_SUCCESS).RegisterFor(PLAYER_0);
  });
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c13224603
