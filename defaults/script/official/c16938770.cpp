// If you control an Xyz monster that has an Xyz monster as material: declare an Attribute, and
// destroy all face-up monsters of it that have no card equipped. Banish this card from your
// Graveyard and detach 1 material from a monster you control: Special Summon 1 Fish, Sea Serpent or
// Aqua monster from your Graveyard to either field. You can use only one of these effects per turn,
// and only once.
#include "card_script.h"

namespace c16938770 {

constexpr Passcode id = 16938770;

static bool is_xyz(Card c) { return c.IsType(TYPE_XYZ); }

static bool cfilter(Card c) {
  return c.IsFaceup() && is_xyz(c) && c.GetOverlayGroup().IsExists(is_xyz);
}

static bool descon(const Call& call) {
  return Duel::IsExistingMatchingCard(Own(call.tp, LOCATION_MZONE).Where(cfilter));
}

static bool desfilter(Card c) { return c.IsFaceup() && !c.HasEquipCard(); }

static Group victims(Attribute attribute) {
  return Duel::GetMatchingGroup(Both(LOCATION_MZONE).Where([attribute](Card c) {
    return desfilter(c) && c.IsAttribute(attribute);
  }));
}

static bool destg(const Call& call) {
  Group pool = Duel::GetMatchingGroup(Both(LOCATION_MZONE).Where(desfilter));
  if (call.IsProbe()) return !pool.empty();
  auto present = static_cast<Attribute>(pool.GetBitwiseOr(&Card::GetAttribute));
  Duel::Hint(HINT_SELECTMSG, call.tp, HINTMSG_ATTRIBUTE);
  Attribute declared = Duel::AnnounceAttribute(call.tp, 1, present);
  call.e.SetLabel(declared);
  Duel::SetOperationInfo(CATEGORY_DESTROY, TheCards(victims(declared), call.tp));
  return true;
}

static void desop(const Call& call) {
  Duel::Destroy(victims(call.e.GetLabel<Attribute>()), REASON_EFFECT);
}

static bool detachcost(const Call& call) {
  if (call.IsProbe()) return Duel::CheckRemoveOverlayCard(call.tp, Side::You, 1, REASON_COST);
  Duel::RemoveOverlayCard(call.tp, Side::You, 1, 1, REASON_COST);
  return true;
}

static bool can_summon(const Call& call, Card monster, Player to) {
  return step::HasRoom(to) && monster.IsCanBeSpecialSummoned(call.e, call.tp, {.to = to});
}

static Query revivable(const Call& call) {
  return Own(call.tp, LOCATION_GRAVE).Where([call](Card c) {
    return c.IsRace(RACE_FISH | RACE_SEASERPENT | RACE_AQUA) &&
           (can_summon(call, c, call.tp) || can_summon(call, c, call.Opponent()));
  });
}

static bool sptg(const Call& call) {
  return step::FindOrDeclare(call, CATEGORY_SPECIAL_SUMMON, revivable(call));
}

static void spop(const Call& call) {
  Card monster = step::SelectOne(call.tp, HINTMSG_SPSUMMON, revivable(call));
  if (!monster) return;
  int choice = Duel::SelectEffect(
      call.tp, {{can_summon(call, monster, call.tp), aux::Stringid(id, 2)},
                {can_summon(call, monster, call.Opponent()), aux::Stringid(id, 3)}});
  if (choice == 0) return;
  Duel::SpecialSummon(monster, call.tp, {.to = choice == 1 ? call.tp : call.Opponent()});
}

static void initial_effect(Card c) {
  Activation(c)
      .SetDescription(aux::Stringid(id, 0))
      .SetCategory(CATEGORY_DESTROY)
      .SetCountLimit(1, id)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCondition(descon)
      .SetTarget(destg)
      .SetOperation(desop)
      .Register();

  Quick(c, LOCATION_GRAVE)
      .SetDescription(aux::Stringid(id, 1))
      .SetCategory(CATEGORY_SPECIAL_SUMMON)
      .SetCountLimit(1, id)
      .SetHintTiming(TIMING_NONE, TIMING_MAIN_END | TIMINGS_CHECK_MONSTER_E)
      .SetCost(Cost::AND({Cost::SelfBanish, detachcost}))
      .SetTarget(sptg)
      .SetOperation(spop)
      .Register();
}

Module Load() { return {.id = id, .initial_effect = initial_effect}; }

}  // namespace c16938770
