// 2 Insect monsters. You cannot Special Summon monsters, except Insect monsters, while this card is
// in your Monster Zone. You can Normal Summon 1 Insect monster. You can banish 3 other Insect
// monsters from your Graveyard; Special Summon this card from your Graveyard, but banish it when it
// leaves the field. You can use each effect of this card's name only once per turn.
#include "families/beetrooper.h"

namespace c2834264 {

constexpr Passcode id = 2834264;

static Query summonable(Player tp) {
  return Own(tp, LOCATION_HAND | LOCATION_MZONE).Where([](Card c) {
    return beetrooper::IsInsect(c) && c.IsSummonable();
  });
}

static bool nstg(const Call& call) {
  if (call.IsProbe()) return Duel::IsExistingMatchingCard(summonable(call.tp));
  return step::Declare(call, CATEGORY_SUMMON, CardsFrom(1, PLAYER_0, LOCATION_NONE));
}

static void nsop(const Call& call) { step::NormalSummonOne(call.tp, summonable(call.tp)); }

static void initial_effect(Card c) {
  Link::AddProcedure(c, {.filter = material::OfRace(RACE_INSECT), .min = 2, .max = 2});
  c.EnableReviveLimit();

  beetrooper::LockNonInsects(c);

  Ignition(c, LOCATION_MZONE)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_SUMMON)
      .SetCountLimit(1, id)
      .SetTarget(nstg)
      .SetOperation(nsop)
      .Register();

  Ignition(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCountLimit(1, {id, 1})
      .SetCost(beetrooper::BanishInsects(3))
      .Does(action::SummonSelfBanishedOnLeaving())
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c2834264
